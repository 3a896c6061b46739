// A private X server (Xvfb) and the real program started on it, for the
// smoke tests: find the program's top-level window, look at the screen,
// click with the real pointer, close the window as its close box does, and
// judge how the program ended.
#pragma once

#include <gtest/gtest.h>  // before Xlib, whose macros (None, Bool) clash with it
#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace smoke {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// A screenshot of the whole screen.
struct Screen {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;  // in root coordinates
};

class XSession {
 public:
  XSession();  // starts Xvfb on a free display
  ~XSession();  // ends the program (if still running) and the server
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool ok() const { return display_ != nullptr; }
  const std::string& displayName() const { return displayName_; }

  // Starts the program in the given working directory.
  void startProgram(const std::string& binary, const std::string& workDir);
  // Waits until a mapped top-level window has this caption; 0 on time-out.
  Window waitForWindow(const std::string& caption, std::chrono::milliseconds timeout);
  // All zeros when the window is gone.
  WindowGeometry geometry(Window w);
  // Fails the running test when the screen cannot be read (and is empty then).
  Screen screenshot();
  // Real pointer click (through xdotool) at root coordinates.
  void click(int x, int y);
  // Real key press (through xdotool), e.g. "Down", "Return".
  void key(const std::string& keysym);
  // Resizes a top-level window (through xdotool), as dragging its border does.
  void resizeWindow(Window w, int width, int height);
  // Sends WM_DELETE_WINDOW, as the window manager does for the close box.
  void closeWindow(Window w);
  // Waits for the program to end; true when it has.
  bool waitForExit(std::chrono::milliseconds timeout);
  // False once the program has ended; its end is then kept for programEnd.
  bool programRunning();
  pid_t programPid() const { return program_; }
  // How the program ended, as waitpid reports it; empty while it runs or
  // when the end could not be read.
  std::optional<int> programEnd() const { return programEnd_; }

 private:
  Window findWindow(Window root, const std::string& caption);
  void runXdotool(const std::vector<std::string>& args);

  pid_t server_ = -1;
  pid_t program_ = -1;  // the running program; -1 before it starts and once it has ended
  std::optional<int> programEnd_;
  std::string displayName_;
  Display* display_ = nullptr;
};

// "exit status N" or "signal S (name)", from a waitpid status.
std::string describeEnd(int status);

// Closes the window as its close box does and waits up to the timeout for
// the program to end. Succeeds only when it was still running, ended in
// time and ended with exit status 0; otherwise says how it ended. In the
// sanitizer build a report of the program, at any moment, ends it with a
// status other than 0.
::testing::AssertionResult closeAndEndCleanly(XSession& x, Window w, std::chrono::milliseconds timeout);

}  // namespace smoke
