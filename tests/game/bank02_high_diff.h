// Shared pieces of the differential tests of bank 02 $F000-$FFFF: 65816 stand-ins for
// the routines of other units that these windows call, the ROM tables they read as
// seeded noise, and helpers that set up a record and the record it watches.
#pragma once

#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank02_fixture.h"

namespace krvtest {

// The routines of other banks that these call, as small 65816 stand-ins. The routines of
// bank 02 they call are the real ones, natively and as transcribed (bank02_part0a and
// bank02_part0b).
const std::initializer_list<Bank02Callee> kBank02HighCallees = {
    {0x04B94A, {0xC6, 0x13, 0xC6, 0x0F, 0x6B}},                                      // animation step
    {0x04B967, {0x85, 0x17, 0x6B}},                                                  // animation start: +$17 = A
    {0x04BCA2, {0xEE, 0xF0, 0x1E, 0x6B}},                                            // graphics queue
    {0x04BE35, {0x08, 0xE2, 0x20, 0xEE, 0x85, 0x0A, 0xAD, 0x85, 0x0A, 0x28, 0x6B}},  // random byte
    {0x04D323, {0xAD, 0x04, 0x00, 0x4D, 0x00, 0x00, 0x6B}},                          // direction: $0004 ^ $0000
    {0x00B4FF, {0xEE, 0xF2, 0x1E, 0x6B}},                                            // task slot 1
    {0x01805B, {0x8C, 0xE4, 0x1E, 0x6B}},                                            // colours: $1EE4 = Y
    {0x00872F, {0x8C, 0xE6, 0x1E, 0x6B}},                                            // transfers: $1EE6 = Y
    {0x00E97B, {0x8D, 0x46, 0x1F, 0x6B}},                                            // task with parameter A
    {0x048C86, {0xEE, 0xE8, 0x1E, 0x6B}},                                            // shadow save
    {0x048CD4, {0xCE, 0xE8, 0x1E, 0x6B}},                                            // shadow restore
    {0x04D4BF, {0xEE, 0xEA, 0x1E, 0x6B}},                                            // list clear
    {0x04BC2D, {0x8D, 0xEC, 0x1E, 0x6B}},                                            // palette start: $1EEC = A
    {0x04BC02, {0xEE, 0xED, 0x1E, 0x6B}},                                            // palette step
};

inline auto pick16(std::initializer_list<uint16_t> values) {
  return [v = std::vector<uint16_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}

// A console with the transcriptions of bank 02 $D000-$DFFF and $F000-$FFFF and the
// stand-ins above; the ROM tables the handlers read as seeded noise.
class Bank02HighDiff : public Bank02DiffTest {
 public:
  Bank02HighDiff()
      : Bank02DiffTest({"bank02_part0a", "bank02_part0b", "bank02_part0e", "bank02_part0f"}, kBank02HighCallees) {
    trampoline_pc = 0xFFB0;  // the code of $02:FF00-$FF72 is ours
    std::mt19937 fill(29);
    for (uint32_t a = 0x00D800; a < 0x00DC40; a++) rom[lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x00E200; a < 0x00E300; a++) rom[lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x06E180; a < 0x06E220; a++) rom[lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x06DAD8; a < 0x06DAE6; a++) rom[lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x0CACA0; a < 0x0CACA8; a++) rom[lorom_offset(a)] = (uint8_t)fill();
  }
  // run_all with D one of the small records and the data bank one that shows the low
  // work RAM (the setup may move D).
  void run_all(std::vector<Bank02Case> list, uint32_t seeds) {
    for (Bank02Case &c : list)
      c.setup = [inner = c.setup](Bank01DiffTest &t, std::mt19937 &r) {
        g_cpu.D = pick16({0x1818, 0x1838, 0x1A58, 0x1CF8})(r);
        g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
        // a class byte of the on-screen test's table (an odd one reads a ROM word
        // between two entries)
        t.rec(D(), 0x12) = pick({0x00, 0x02, 0x04, 0x06, 0x08, 0x0A, 0x0C, 0x80})(r);
        if (inner) inner(t, r);
        // the camera often near the record, so that the window tests find it inside
        if (r() % 2) {
          t.set_ram_word(0x1E5D, (uint16_t)(t.field_word(0x05) - pick16({0x00, 0x80, 0x100, 0x150})(r)));
          t.set_ram_word(0x1E60, (uint16_t)(t.field_word(0x08) - pick16({0x00, 0x60, 0xE0, 0x130})(r)));
        }
      };
    Bank02DiffTest::run_all(list, seeds);
  }
};

// The small object list with most records taken.
inline void small_list(Bank01DiffTest &t, std::mt19937 &r) {
  for (uint16_t rec = 0x1818; rec < 0x1D18; rec += 0x20) {
    t.ram(rec) = pick({0x01, 0x01, 0x81, 0x00})(r);
    t.ram(rec + 1) = t.ram(rec) ? (uint8_t)r() : 0;
  }
  if (r() % 4 == 0)
    for (uint16_t rec = 0x1818; rec < 0x1D18; rec += 0x20) t.set_ram_word(rec, 0x0101);
}

// A watched record at one of a few addresses, its address in the word +`field` of the
// record, with the bytes the handlers test set from `states`.
inline uint16_t watched(Bank01DiffTest &t, std::mt19937 &r, int field, std::initializer_list<uint8_t> in_use,
                        std::initializer_list<uint8_t> states) {
  const uint16_t w = pick16({0x1B18, 0x1D40, 0x0D58, 0x1E00})(r);
  t.set_ram_word((uint16_t)(g_cpu.D + field), w);
  t.ram(w) = pick(in_use)(r);
  t.ram(w + 1) = pick(states)(r);
  return w;
}

}  // namespace krvtest
