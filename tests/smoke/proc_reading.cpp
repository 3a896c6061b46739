#include "proc_reading.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace smoke {
namespace {

std::optional<std::string> firstLine(pid_t pid, const char* entry) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + entry);
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  return line;
}

// The fields of /proc/<pid>/stat after the command name, which sits in
// parentheses and may hold spaces; the state comes first. Empty for a
// process that is gone or a zombie.
std::optional<std::istringstream> liveStatFields(pid_t pid) {
  const std::optional<std::string> stat = firstLine(pid, "stat");
  if (!stat) return std::nullopt;
  const std::size_t close = stat->rfind(')');
  if (close == std::string::npos || close + 2 >= stat->size()) return std::nullopt;
  const char state = (*stat)[close + 2];
  if (state == 'Z' || state == 'X') return std::nullopt;
  return std::istringstream(stat->substr(close + 2));
}

}  // namespace

std::optional<long long> cpuTicks(pid_t pid) {
  std::optional<std::istringstream> fields = liveStatFields(pid);
  if (!fields) return std::nullopt;
  // utime is the 12th field after the command name and stime the 13th.
  std::string field;
  long long utime = -1, stime = -1;
  for (int i = 1; i <= 13 && *fields >> field; ++i) {
    if (i == 12) utime = std::atoll(field.c_str());
    if (i == 13) stime = std::atoll(field.c_str());
  }
  if (utime < 0 || stime < 0) return std::nullopt;
  return utime + stime;
}

std::optional<long> statusKb(pid_t pid, const std::string& key) {
  if (!liveStatFields(pid)) return std::nullopt;
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
  return std::nullopt;
}

}  // namespace smoke
