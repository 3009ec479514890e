// Shared pieces of the differential tests of bank 01 $E800-$FFFF: the transcriptions of
// $01:D000-$E7FF and their stand-ins (bank01_high_diff.h), the transcriptions of the
// upper windows copied whole over the windows they hold, and stand-ins for the further
// routines of other units that these windows call.
#pragma once

#include "tests/game/bank01_high_diff.h"

namespace krvtest {

// The further routines of other units that $E800-$FFFF call, as small 65816 stand-ins.
const std::initializer_list<Bank01Callee> kBank01TopCallees = {
    {0x018000, {0x8D, 0xEC, 0x1E, 0x6B}},  // positional sound: $1EEC = A
    // Block stamp: $1EE6 = A, $1EE8 += $002C, $1EEA += $002E.
    {0x02C411, {0x8D, 0xE6, 0x1E, 0x18, 0xAD, 0x2C, 0x00, 0x6D, 0xE8, 0x1E, 0x8D, 0xE8, 0x1E, 0xAD, 0x2E, 0x00,
                0x6D, 0xEA, 0x1E, 0x8D, 0xEA, 0x1E, 0x6B}},
};

// A console with the transcriptions of $01:D000-$FEFF (the trampoline of the near calls
// stands at $01:FF00) and the stand-ins of both lists.
class Bank01TopDiff : public Bank01HighDiff {
 public:
  Bank01TopDiff() {
    for (const Bank01Callee &c : kBank01TopCallees) {
      callees.push_back(c);
      std::copy(c.code.begin(), c.code.end(), rom.begin() + lorom_offset(c.pc24));
    }
    const struct {
      const char *unit;
      uint32_t from, to;
    } windows[] = {
        {"bank01_part0d", 0xE83D, 0xF000}, {"bank01_part0e", 0xF000, 0xF800}, {"bank01_part0f", 0xF800, 0xFF00}};
    for (const auto &w : windows) {
      std::vector<uint8_t> image = read_file(asm_program(w.unit));
      present = present && image.size() == 0x8000;
      if (image.size() != 0x8000) continue;
      for (uint32_t a = w.from; a < w.to; a++) rom[lorom_offset(0x010000 | a)] = image[a - 0x8000];
    }
  }
};

}  // namespace krvtest
