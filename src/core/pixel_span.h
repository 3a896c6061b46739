// Filling a run of pixels with one value: the inner loop of clearing, box
// fills, flood-fill spans and the fill's marker conversion. Kept in one
// place so every caller gets the fast form.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace velmora {

// Sets n pixels from p on to value. Long runs go to the C library's wide
// memset (wchar_t is 32 bits here), which uses the widest stores the CPU
// has; short runs stay inline, where a call would cost more than the work.
inline void fillPixels(std::uint32_t* p, std::size_t n, std::uint32_t value) {
  if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
    if (n >= 64) {
      std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(value), n);
      return;
    }
  }
  std::fill(p, p + n, value);
}

}  // namespace velmora
