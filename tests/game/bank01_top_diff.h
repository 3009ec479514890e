// Shared pieces of the differential tests of bank 01 $E800-$FFFF: the transcriptions of
// $01:D000-$E7FF and their stand-ins (bank01_high_diff.h), the transcriptions of the
// upper windows copied whole over the windows they hold, and stand-ins for the further
// routines of other units that these windows call.
#pragma once

#include "tests/game/bank01_high_diff.h"

namespace krvtest {

// The further routines of other units that $E800-$FFFF call, as small 65816 stand-ins.
const std::initializer_list<Bank01Callee> kBank01TopCallees = {
    {0x018000, {0x8D, 0xEC, 0x1E, 0x6B}},              // positional sound: $1EEC = A
    {0x02D736, {0xC6, 0x04, 0xE6, 0x07, 0x6B}},        // rising motion: +$04 -= 1, +$07 += 1
    {0x02D7C2, {0xE6, 0x04, 0xC6, 0x07, 0x6B}},        // signed motion: +$04 += 1, +$07 -= 1
    {0x04D452, {0xE2, 0x30, 0xAC, 0xDE, 0x1E, 0x6B}},  // same-type scan: Y = $1EDE
    // Cell offset (16-bit, D = 0): X = ($0000 ^ $0002) & $0FFE.
    {0x04BF1B, {0xAD, 0x00, 0x00, 0x4D, 0x02, 0x00, 0x29, 0xFE, 0x0F, 0xAA, 0x6B}},
    // Free record of the third part of the main list: the first of $1318-$1517 whose word
    // +$00 is 0 (its +$28 = 3, Z set), else A = 1 with Z clear; 8-bit A, 16-bit X/Y.
    {0x02D8DE,
     {0xC2, 0x30, 0xA2, 0x18, 0x13, 0xBD, 0x00, 0x00, 0xF0, 0x10, 0x8A, 0x18, 0x69, 0x40, 0x00, 0xAA, 0xE0, 0x18,
      0x15, 0x90, 0xF0, 0xE2, 0x20, 0xA9, 0x01, 0x6B, 0xE2, 0x20, 0xA9, 0x03, 0x9D, 0x28, 0x00, 0xA9, 0x00, 0x6B}},
    // Block stamp: $1EE6 = A, $1EE8 += $002C, $1EEA += $002E.
    {0x02C411, {0x8D, 0xE6, 0x1E, 0x18, 0xAD, 0x2C, 0x00, 0x6D, 0xE8, 0x1E, 0x8D, 0xE8,
                0x1E, 0xAD, 0x2E, 0x00, 0x6D, 0xEA, 0x1E, 0x8D, 0xEA, 0x1E, 0x6B}},
};

// One of `values`, as `pick` gives one byte.
inline auto pick_word(std::initializer_list<uint16_t> values) {
  return [v = std::vector<uint16_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}

// The block under (X, Y - `above`) and its attribute, as the stand-in of the cell offset
// finds them.
inline void attribute_above(Bank01DiffTest &t, std::mt19937 &r, uint16_t above) {
  const uint16_t x = t.field_word(0x05), y = t.field_word(0x08);
  const uint16_t table = (uint16_t)r();
  t.set_ram_word(0x09C2, table);
  t.ram(0x09C4) = 0x7E;
  const uint16_t cell = (uint16_t)((x ^ (uint16_t)(y - above)) & 0x0FFE);
  t.ram((uint32_t)table + t.ram_word(0x2800 + cell)) = pick({0x0D, 0x0E, 0x05})(r);
}

// A console with the transcriptions of $01:D000-$FFEF (the trampoline of the near calls
// moves to $01:FFF0) and the stand-ins of both lists.
class Bank01TopDiff : public Bank01HighDiff {
 public:
  Bank01TopDiff() {
    trampoline_pc = 0xFFF0;
    for (const Bank01Callee &c : kBank01TopCallees) {
      callees.push_back(c);
      std::copy(c.code.begin(), c.code.end(), rom.begin() + lorom_offset(c.pc24));
    }
    const struct {
      const char *unit;
      uint32_t from, to;
    } windows[] = {
        {"bank01_part0d", 0xE83D, 0xF000}, {"bank01_part0e", 0xF000, 0xF805}, {"bank01_part0f", 0xF805, 0xFFF0}};
    for (const auto &w : windows) {
      std::vector<uint8_t> image = read_file(asm_program(w.unit));
      present = present && image.size() == 0x8000;
      if (image.size() != 0x8000) continue;
      for (uint32_t a = w.from; a < w.to; a++) rom[lorom_offset(0x010000 | a)] = image[a - 0x8000];
    }
    // The descriptor and count bytes of bank 06 read by the band tables, as seeded noise.
    std::mt19937 fill(11);
    for (uint32_t a = 0x06D8AC; a < 0x06D8C0; a++) rom[lorom_offset(a)] = (uint8_t)fill();
  }
};

}  // namespace krvtest
