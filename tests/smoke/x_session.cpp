/*
 * Runs an Xvfb server as a child process, connects to it through Xlib, and starts the program
 * under test on that display in its own working directory. Tests find the program's window by
 * caption, read its geometry in root coordinates, drive it with xdotool child processes for the
 * pointer and keys, and close it with WM_DELETE_WINDOW. Every child is started by one
 * fork-and-exec helper and reaped by polling waitpid. program_ holds the program's pid until a
 * poll sees it end, and its wait status then moves to programEnd_. Window, screen and close calls
 * need the connection that ok() reports.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

namespace smoke {
namespace {

// Forks. The parent gets the child's pid at once, or -1 when fork fails. The child sets itself up
// and execs args[0], which execvp searches for on PATH. keepFd names one descriptor to leave open
// past the close loop, which Xvfb needs for -displayfd.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const std::string& workDir, int keepFd = -1) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  // A failed chdir or exec ends the child with 127 through _exit, so the forked copy never runs
  // the test process's exit handlers or test code.
  if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(127);
  // putenv keeps the pointer it is given, so each entry is a strdup copy that lives until exec.
  for (const auto& e : extraEnv) putenv(const_cast<char*>(strdup(e.c_str())));
  // stdin always reads /dev/null; stdout and stderr go there too unless SMOKE_VERBOSE is set,
  // which leaves the child's output visible.
  int devnull = open("/dev/null", O_RDWR);
  if (devnull >= 0) {
    dup2(devnull, 0);
    if (!getenv("SMOKE_VERBOSE")) {
      dup2(devnull, 1);
      dup2(devnull, 2);
    }
  }
  // Closes inherited descriptors 3 to 255 so children do not hold the test's pipes or X connection
  // open; only keepFd survives.
  for (int fd = 3; fd < 256; ++fd)
    if (fd != keepFd) close(fd);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

// Waits up to the timeout for the child to end; true when it has. Its
// status is stored when waitpid gives one (not for a child it does not know).
bool waitPid(pid_t pid, std::chrono::milliseconds timeout, std::optional<int>* status) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (true) {
    int st = 0;
    // WNOHANG makes this a poll every 20 ms; a zero timeout still checks once before giving up.
    pid_t r = waitpid(pid, &st, WNOHANG);
    if (r == pid) {
      if (status) *status = st;
      return true;
    }
    // A negative result, such as for a pid already reaped, counts as ended with no status stored.
    if (r < 0) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Sends SIGTERM, then SIGKILL if the child has not ended after 3 s, waiting up to 3 s more. pid
// becomes -1, so a second stop on the same variable does nothing.
void stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (!waitPid(pid, std::chrono::seconds(3), nullptr)) {
    kill(pid, SIGKILL);
    waitPid(pid, std::chrono::seconds(3), nullptr);
  }
  pid = -1;
}

// A window that has gone (the program ended) is not a reason to end the
// test program, as Xlib's default handler would: the calls on it fail and
// the test says what it found.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

XSession::XSession() {
  // Installed before any X call, so a request on a vanished window returns a failure code instead
  // of ending the test process.
  XSetErrorHandler(ignoreXErrors);
  int fds[2];
  if (pipe(fds) != 0) return;
  // Xvfb writes its chosen display number and a newline to fds[1] once it accepts connections, so
  // no fixed display number can clash with another server.
  server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp"},
                  {}, "", fds[1]);
  // The parent closes its copy of the write end so that the read below sees end of file, and an
  // empty number, if Xvfb dies without writing.
  close(fds[1]);
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  // On any failure display_ stays null and ok() is false; server_ still holds the pid, so the
  // destructor stops it.
  if (number.empty()) return;
  displayName_ = ":" + number;
  // The server may not take connections the instant it reports its number, so connecting is
  // retried every 50 ms for up to 10 s.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!display_ && std::chrono::steady_clock::now() < end) {
    display_ = XOpenDisplay(displayName_.c_str());
    if (!display_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// The program is stopped before the server it draws on, and the connection is closed while the
// server still runs.
XSession::~XSession() {
  stop(program_);
  if (display_) XCloseDisplay(display_);
  stop(server_);
}

void XSession::startProgram(const std::string& binary, const std::string& workDir) {
  // QT_QPA_PLATFORM=xcb makes Qt use its X11 backend, which DISPLAY points at this server.
  program_ = spawn({binary}, {"DISPLAY=" + displayName_, "QT_QPA_PLATFORM=xcb"}, workDir);
}

bool XSession::waitForExit(std::chrono::milliseconds timeout) {
  if (program_ <= 0) return true;
  // On success the wait status, when there is one, is kept in programEnd_ and program_ becomes -1,
  // so later calls return true at once.
  if (!waitPid(program_, timeout, &programEnd_)) return false;
  program_ = -1;
  return true;
}

// Waits with a zero timeout, so this is a single poll that also records the end when it has
// happened.
bool XSession::programRunning() { return program_ > 0 && !waitForExit(std::chrono::milliseconds(0)); }

// Searches depth-first from w. A viewable window matches when its WM_NAME equals the caption
// exactly, or failing that its UTF-8 _NET_WM_NAME does. Otherwise each child from XQueryTree is
// searched in turn and the first match wins. Windows that are not viewable are not matched, but
// their children are still searched.
Window XSession::findWindow(Window w, const std::string& caption) {
  XWindowAttributes attrs;
  if (XGetWindowAttributes(display_, w, &attrs) && attrs.map_state == IsViewable) {
    char* name = nullptr;
    if (XFetchName(display_, w, &name) && name) {
      bool match = caption == name;
      XFree(name);
      if (match) return w;
    }
    Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    // Reads up to 1024 32-bit units, 4096 bytes of title. Xlib adds a terminating zero, so data
    // can be compared as a C string.
    if (XGetWindowProperty(display_, w, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success && data) {
      bool match = caption == reinterpret_cast<char*>(data);
      XFree(data);
      if (match) return w;
    }
  }
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(display_, w, &root, &parent, &children, &n)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < n && !found; ++i) found = findWindow(children[i], caption);
  if (children) XFree(children);
  return found;
}

Window XSession::waitForWindow(const std::string& caption, std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    // Searches again from the root every 50 ms, so a window mapped later is found on a later pass.
    if (Window w = findWindow(DefaultRootWindow(display_), caption)) return w;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

WindowGeometry XSession::geometry(Window w) {
  XWindowAttributes attrs{};
  int rx = 0, ry = 0;
  Window child;
  if (!XGetWindowAttributes(display_, w, &attrs) ||
      !XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &rx, &ry, &child))
    return {};
  return {rx, ry, attrs.width, attrs.height};
}

Screen XSession::screenshot() {
  // XSync makes the server handle every request sent so far before the pixels are read.
  XSync(display_, False);
  Window root = DefaultRootWindow(display_);
  XWindowAttributes attrs;
  XGetWindowAttributes(display_, root, &attrs);
  Screen s;
  s.width = attrs.width;
  s.height = attrs.height;
  XImage* img = XGetImage(display_, root, 0, 0, s.width, s.height, AllPlanes, ZPixmap);
  if (!img) {
    ADD_FAILURE() << "could not read the screen";
    return {};
  }
  s.pixels.resize(static_cast<std::size_t>(s.width) * s.height);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      // Channels are taken with shifts of 16, 8 and 0, which fits the 24-bit Xvfb screen started
      // here: a pixel 0x112233 gives (0x11, 0x22, 0x33).
      unsigned long p = XGetPixel(img, x, y);
      s.pixels[static_cast<std::size_t>(y) * s.width + x] = {
          static_cast<int>((p & img->red_mask) >> 16), static_cast<int>((p & img->green_mask) >> 8),
          static_cast<int>(p & img->blue_mask)};
    }
  XDestroyImage(img);
  return s;
}

void XSession::runXdotool(const std::vector<std::string>& args) {
  std::vector<std::string> all{"xdotool"};
  all.insert(all.end(), args.begin(), args.end());
  // Each action is its own xdotool process on this display, waited for up to 10 s, so actions
  // happen in the order they are called.
  pid_t pid = spawn(all, {"DISPLAY=" + displayName_}, "");
  waitPid(pid, std::chrono::seconds(10), nullptr);
}

void XSession::click(int x, int y) {
  runXdotool({"mousemove", std::to_string(x), std::to_string(y)});
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  runXdotool({"click", "1"});
}

void XSession::key(const std::string& keysym) { runXdotool({"key", keysym}); }

void XSession::resizeWindow(Window w, int width, int height) {
  runXdotool({"windowsize", std::to_string(w), std::to_string(width), std::to_string(height)});
}

void XSession::closeWindow(Window w) {
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  // Format 32 with the WM_DELETE_WINDOW atom in l[0] is the ICCCM form of this message; with no
  // event mask, XSendEvent delivers it to the client that created w.
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, w, False, NoEventMask, &ev);
  // Flushes at once, because no later Xlib call here would send the buffered event.
  XFlush(display_);
}

std::string describeEnd(int status) {
  std::ostringstream text;
  if (WIFEXITED(status))
    text << "exit status " << WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    text << "signal " << WTERMSIG(status) << " (" << strsignal(WTERMSIG(status)) << ")";
  else
    text << "waitpid status " << status;
  return text.str();
}

::testing::AssertionResult closeAndEndCleanly(XSession& x, Window w, std::chrono::milliseconds timeout) {
  // Checking first tells a program that had already ended, reported with its wait status, apart
  // from one that fails to close.
  if (!x.programRunning()) {
    const std::optional<int> end = x.programEnd();
    if (!end) return ::testing::AssertionFailure() << "the program is not running and its end is unknown";
    return ::testing::AssertionFailure() << "the program had ended before its window was closed, with "
                                         << describeEnd(*end);
  }
  if (w == 0) return ::testing::AssertionFailure() << "the program runs but shows no window to close";
  x.closeWindow(w);
  if (!x.waitForExit(timeout))
    return ::testing::AssertionFailure() << "the program did not end within " << timeout.count()
                                         << " ms of its window being closed";
  const std::optional<int> end = x.programEnd();
  if (!end) return ::testing::AssertionFailure() << "the program ended, but how could not be read";
  // Anything but a normal exit with status 0 fails, including death by a signal.
  if (!WIFEXITED(*end) || WEXITSTATUS(*end) != 0)
    return ::testing::AssertionFailure() << "the program ended with " << describeEnd(*end);
  return ::testing::AssertionSuccess() << "the program ended with exit status 0";
}

}  // namespace smoke
