// Shared set-up of the differential tests of the terrain collision of bank 04
// ($C000-$CFFF): a record with its collision set and previous position, the player-side
// bytes, a block attribute table at $7F:0000 holding a chosen mix of block kinds (every
// block word picks one of its bytes), and the scratch that the driver and the dispatchers
// leave for a pass, dispatcher or handler entered on its own.
#pragma once

#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank04_fixture.h"

namespace krvtest {

constexpr uint16_t kTerrainPlayer = 0x09D8;
constexpr uint16_t kTerrainSet = 0x1E80;  // the collision set of every record

// A record for the terrain collision: its positions, previous positions, speed and
// flags, the collision set it points to, the player-side bytes, and the block attribute
// table at $7F:0000 (every block word picks a byte of it) holding `kinds` with random
// slide and push bits.
inline void terrain(Bank01DiffTest &t, std::mt19937 &r, uint16_t rec, std::vector<uint8_t> kinds) {
  g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
  t.set_ram_word(rec + 0x20, kTerrainSet);
  t.rec(kTerrainSet, 0x05) = pick({0x00, 0x04, 0xFC, 0x81, 0x7F})(r);
  t.rec(kTerrainSet, 0x06) = pick({0x00, 0xF8, 0x08, 0x10})(r);
  t.rec(kTerrainSet, 0x07) = pick({0x04, 0x08, 0x10, 0x00, 0x7F})(r);
  t.rec(kTerrainSet, 0x08) = pick({0x08, 0x10, 0x04, 0x00})(r);
  t.rec(kTerrainSet, 0x09) = pick({0x02, 0x00, 0x04})(r);
  const uint16_t x = pick16({0x0100, 0x0080, 0xFFF8, 0x1234, 0x0008})(r);
  const uint16_t y = pick16({0x0100, 0x00F8, 0x0000, 0xFFF0, 0x0456})(r);
  t.set_ram_word(rec + 0x05, x);
  t.set_ram_word(rec + 0x08, y);
  t.set_ram_word(rec + 0x22, (uint16_t)(x - pick16({0, 0, 1, 0xFFFF, 0x0080, 0xFF80, 0x0100, 0xFF00, 3})(r)));
  t.set_ram_word(rec + 0x24, (uint16_t)(y - pick16({0, 0, 1, 0xFFFF, 5, 0xFFFB, 0x8000})(r)));
  t.set_ram_word(rec + 0x1C, pick16({0x0000, 0x0100, 0xFF00})(r));
  t.set_ram_word(rec + 0x1A, pick16({0x0000, 0x0180, 0xFE80})(r));
  t.rec(rec, 0x11) = pick({0x00, 0x40, 0xC0, 0x80})(r);
  t.rec(rec, 0x2F) = pick({0x00, 0x00, 0x01})(r);
  const auto adjust = pick16({0x0000, 0x0300, 0xFE00, 0x03E0, 0xFC20, 0x8000, 0x7FFF, 0x0050});
  t.set_ram_word(rec + 0xA7, adjust(r));
  t.set_ram_word(rec + 0xB4, adjust(r));
  t.ram(0x1F2E) = pick({0x00, 0x00, 0x01, 0x80})(r);
  t.ram(0x1F2F) = pick({0x00, 0x00, 0x01})(r);
  t.ram(0x0A62) = pick({0x00, 0x00, 0x01})(r);
  t.set_ram_word(0x09C2, 0x0000);
  t.set_ram_word(0x09C4, 0x007F);
  for (uint32_t a = 0x10000; a < 0x20000; a++) t.ram(a) = (uint8_t)(kinds[r() % kinds.size()] | (r() & 0xC0));
}

const std::vector<uint8_t> kSideKinds = {0, 17, 51, 55, 61, 62, 63, 3, 20, 58};
const std::vector<uint8_t> kTopKinds = {0, 13, 14, 15, 16, 17, 51, 61, 62, 63, 5, 30};
const std::vector<uint8_t> kFloorKinds = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15,
                                          17, 18, 19, 20, 51, 55, 56, 57, 58, 59, 62, 63, 0,  19, 51};

// A pass, dispatcher or handler: D = 0, X = the record, the scratch that the driver and
// the dispatchers leave.
inline auto inside(std::vector<uint8_t> kinds) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    const uint16_t rec = pick16({kTerrainPlayer, 0x1018, 0x1100})(r);
    terrain(t, r, rec, kinds);
    g_cpu.D = 0;
    g_cpu.X = rec;
    t.set_ram_word(0x0014, pick16({0x0000, 0x0000, 0x0001, 0x0100})(r));
    t.set_ram_word(0x002C, rec);
    t.rec(rec, 0x29) = pick({0x00, 0x08, 0xF8, 0x80, 0x7F})(r);
    t.rec(rec, 0x2A) = pick({0x00, 0x08, 0xF0, 0x7E, 0x10})(r);
    t.ram(0x0008) = pick({0x84, 0x86, 0x80, 0x04, 0x06, 0x00})(r);
    t.set_ram_word(0x000A, pick16({0x0100, 0xFFF0, 0x0000, 0x00F0})(r));
    t.ram(0x000C) = (uint8_t)(1 + r() % 16);
    t.ram(0x000E) = r() % 6 == 0 ? 0x80 : (uint8_t)(1 + r() % 16);
    t.ram(0x0001) = 0;
    t.set_ram_word(0x0002, (uint16_t)(int8_t)t.rec(rec, 0x2A));
    const uint8_t attr = (uint8_t)(kinds[r() % kinds.size()] | (r() & 0xC0));
    t.ram(0x0018) = attr;
    t.ram(0x001A) = (uint8_t)(pick({57, 58})(r) | (r() & 0xC0));
    t.set_ram_word(0x0028, (uint16_t)((attr & 0x3F) * 2));
  };
}

}  // namespace krvtest
