// The process's own memory as the kernel counts it, for the benchmarks that
// report resident sets.
#pragma once

#include <fstream>
#include <string>

namespace velmora::bench {

// A field of /proc/self/status in kB (VmHWM: peak resident set, VmRSS: now);
// 0 when it is not there.
inline double statusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == std::string(field) + ":") {
      double kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// Starts the peak resident set (VmHWM) again from the present one. False
// where the kernel refuses; the peak then holds everything before, so run
// the benchmark alone.
inline bool resetPeakResident() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5" << std::flush;
  return static_cast<bool>(clearRefs);
}

}  // namespace velmora::bench
