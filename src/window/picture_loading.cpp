#include "picture_loading.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <span>

namespace velmora {

namespace {

// An open regular file, read with pread at the offsets the decoder asks for.
class FileSource final : public BmpByteSource {
 public:
  FileSource(int fd, std::int64_t size) : fd_(fd), size_(size) {}
  std::int64_t size() const override { return size_; }
  bool read(std::int64_t offset, std::size_t count, unsigned char* out) override {
    if (offset < 0 || offset > size_ || static_cast<std::int64_t>(count) > size_ - offset)
      return false;
    while (count > 0) {
      const ssize_t got = ::pread(fd_, out, count, static_cast<off_t>(offset));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;  // an error, or the file shrank under us
      bytesRead_ += got;
      offset += got;
      out += got;
      count -= static_cast<std::size_t>(got);
    }
    return true;
  }
  std::int64_t bytesRead() const { return bytesRead_; }

 private:
  int fd_;
  std::int64_t size_;
  std::int64_t bytesRead_ = 0;
};

// Closes the file descriptor on every way out.
struct FdCloser {
  int fd;
  ~FdCloser() { ::close(fd); }
};

std::optional<Picture> decodeBytes(const QByteArray& bytes) {
  return decodeBmp(std::span<const unsigned char>(
      reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

// Non-blocking open: a named pipe with no writer would otherwise hold open()
// forever. The type is checked on the open descriptor (no race with a
// rename), and only a regular file is read.
std::optional<Picture> loadPicture(const std::string& bareName, PictureLoadReport* report) {
  if (report) *report = PictureLoadReport{};
  if (bareName.empty()) return std::nullopt;
  const int fd = ::open(bareName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  const FdCloser closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  FileSource source(fd, static_cast<std::int64_t>(status.st_size));
  auto picture = decodeBmp(source);
  if (report) report->bytesRead = source.bytesRead();
  return picture;
}

std::optional<Picture> pictureFromBmpBytes(const QByteArray& bytes) { return decodeBytes(bytes); }

std::optional<Picture> loadResourcePicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return decodeBytes(file.readAll());
}

}  // namespace velmora
