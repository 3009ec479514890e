// The text screen of the public test programs: they keep BG1's tile numbers equal to
// ASCII codes, so their result lines can be read straight from the tile map.
#pragma once

#include <string>
#include <vector>

#include "console/ppu.h"

namespace krvtest {

// The 28 lines of 32 characters of BG1's map (non-printing tiles read as blanks).
inline std::vector<std::string> screen_text_lines(const Ppu *ppu) {
  uint16_t base = (uint16_t)((ppu->bgsc[0] & 0xFC) << 8);
  std::vector<std::string> lines;
  for (int y = 0; y < 28; y++) {
    std::string line;
    for (int x = 0; x < 32; x++) {
      uint16_t t = ppu->vram[(base + y * 32 + x) & 0x7FFF] & 0x3FF;
      line += (t >= 32 && t < 127) ? (char)t : ' ';
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace krvtest
