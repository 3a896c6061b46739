/*
 * Maps a palette index to one of sixteen fixed colours, each built with rgb as a 0x00BBGGRR value.
 */
#include "colour.h"

#include <array>

namespace velmora {

ColourValue basicPalette(int index) {
  static constexpr std::array<ColourValue, 16> kPalette = {
      rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),     rgb(0, 128, 128),
      rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0),   rgb(192, 192, 192),
      rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),     rgb(0, 255, 255),
      rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0),   rgb(255, 255, 255)};
  // Indexes such as -1 or 16 return black, so the lookup below always stays within the sixteen
  // entries.
  if (index < 0 || index > 15) return kBlack;
  return kPalette[static_cast<std::size_t>(index)];
}

}  // namespace velmora
