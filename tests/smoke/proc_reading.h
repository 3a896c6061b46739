// Readings of another process from /proc/<pid>/, for the tests that measure
// the real program. Each is empty when the process is gone or has ended and
// only waits to be reaped (a zombie, whose entries are still there), so a
// test tells "gone" apart from a figure instead of comparing it with a bound.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace smoke {

// Processor time the process has used so far, user and system, in clock ticks.
std::optional<long long> cpuTicks(pid_t pid);

// A line of /proc/<pid>/status in kB ("VmRSS", "VmHWM").
std::optional<long> statusKb(pid_t pid, const std::string& key);

}  // namespace smoke
