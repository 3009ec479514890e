// Shared pieces of the differential tests of bank 03 $8000-$97FF: 65816 stand-ins for the
// routines of other banks that these windows call, the ROM tables they read through the
// data bank as seeded noise in bank $05, and noise in the Cx4 RAM.
#pragma once

#include <random>

#include "console/cart.h"
#include "console/cx4.h"
#include "tests/game/bank03_fixture.h"

namespace krvtest {

// The routines of other banks, as small 65816 stand-ins.
const std::initializer_list<Bank03Callee> kBank03LowCallees = {
    {0x01802B, {0x8D, 0xFF, 0x1E, 0x6B}},                                            // request: $1EFF = A
    {0x01804A, {0x8C, 0xFE, 0x1E, 0x6B}},                                            // colours: $1EFE = Y
    {0x00868D, {0x8D, 0xFC, 0x1E, 0xA9, 0x00, 0x6B}},                                // VRAM list: $1EFC = A
    {0x00E97B, {0x8D, 0xFD, 0x1E, 0x6B}},                                            // task: $1EFD = A
    {0x02D611, {0xE6, 0x0E, 0x6B}},                                                  // wide on-screen: +$0E += 1
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    {0x02D78E, {0xE6, 0x04, 0x6B}},                                                  // motion step: +$04 += 1
    {0x02D7F3, {0xE6, 0x05, 0x6B}},                                                  // X step: +$05 += 1
    {0x02D859, {0xC2, 0x10, 0xA2, 0x38, 0x18, 0xAD, 0x83, 0x0A, 0x29, 0x01, 0x6B}},  // free small record
    {0x02D928, {0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0x6B}},                          // free the record
    {0x04B94A, {0xC6, 0x13, 0xA5, 0x13, 0x85, 0x0F, 0x6B}},                          // animation step: +$0F = --+$13
    {0x04B967, {0x85, 0x17, 0x6B}},                                                  // animation start: +$17 = A
    {0x04BCA2, {0xA9, 0x06, 0x48, 0xAB, 0x6B}},                                      // frame graphics: DB = $06
    {0x04BE35, {0x08, 0xE2, 0x20, 0xEE, 0x85, 0x0A, 0xAD, 0x85, 0x0A, 0x28, 0x6B}},  // random byte
    {0x04C0F7, {0xE6, 0x2B, 0x6B}},                                                  // terrain: +$2B += 1
    {0x04CC5C, {0xAD, 0x88, 0x0A, 0x4A, 0x6B}},                                      // overlap: carry = bit 0 of $0A88
};

// The routines of bank 03 outside these windows that they reach: stand-ins in the
// transcription itself, which native code hands to the interpreter too.
constexpr uint32_t kBank03StandIns[] = {
    0x039815, 0x0398CF, 0x039908, 0x0399B0, 0x039A5E, 0x039ADA, 0x039B56, 0x039BD4, 0x039C28, 0x039CD8,
    0x039D03, 0x039D79, 0x039E48, 0x039F6E, 0x03A134, 0x03A144, 0x03A149, 0x03A25C, 0x03A267, 0x03A272,
    0x03A2F7, 0x03A301, 0x03A338, 0x03A389, 0x03A39E, 0x03A3B2, 0x03A419, 0x03A4A3, 0x03A4B7, 0x03A4D0,
    0x03A554, 0x03A5D4, 0x03A5EC, 0x03A678, 0x03A74D, 0x03A7B2, 0x03A7BF, 0x03A7D9,
};

inline auto pick(std::initializer_list<uint8_t> values) {
  return [v = std::vector<uint8_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
inline auto pick16(std::initializer_list<uint16_t> values) {
  return [v = std::vector<uint16_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
inline uint16_t D() { return g_cpu.D; }

// The data bank the routines read their tables through: bank $05 or its mirror $85.
constexpr uint32_t kTables = 0x050000;

class Bank03LowDiff : public Bank03DiffTest {
 public:
  Bank03LowDiff() : Bank03DiffTest({"bank03_part00_02"}, kBank03LowCallees) {
    for (uint32_t pc : kBank03StandIns) callees.push_back({pc, {}});
    std::mt19937 fill(29);
    for (uint32_t a = 0x9C00; a < 0x9DC0; a++) rom[lorom_offset(kTables | a)] = (uint8_t)fill();
    for (uint32_t a = 0xB500; a < 0xB700; a++) rom[lorom_offset(kTables | a)] = (uint8_t)fill();
    // Frame table: 24-bit pointers into ROM of bank $0E ($8000 and above).
    for (uint32_t a = 0x8000; a < 0x8303; a += 3) {
      rom[lorom_offset(0x0D0000 | a)] = (uint8_t)fill();
      rom[lorom_offset(0x0D0000 | (a + 1))] = (uint8_t)(0x80 | fill());
      rom[lorom_offset(0x0D0000 | (a + 2))] = 0x0E;
    }
    for (uint32_t a = 0x8000; a < 0x10000; a++) rom[lorom_offset(0x0E0000 | a)] = (uint8_t)fill();
    for (uint32_t a = 0x8000; a < 0x8200; a++) rom[lorom_offset(0x0F0000 | a)] = (uint8_t)fill();
  }
  // run_all with the data bank set to one that shows low work RAM, the Cx4 RAM and the
  // tables, and the Cx4 RAM filled with noise (its registers above $6BFF are left alone).
  void run_all(std::vector<Bank03Case> list, uint32_t seeds) {
    for (Bank03Case &c : list)
      c.setup = [inner = c.setup](Bank01DiffTest &t, std::mt19937 &r) {
        Cx4 *x = g_snes->cart->cx4;
        ASSERT_NE(x, nullptr) << "the image is not a Cx4 cartridge";
        for (uint8_t &b : x->ram) b = (uint8_t)r();
        g_cpu.DB = pick({0x05, 0x85})(r);
        if (inner) inner(t, r);
      };
    Bank03DiffTest::run_all(list, seeds);
  }
  void set_table(uint16_t a, uint8_t v) { set_rom(kTables | a, {v}); }
};

}  // namespace krvtest
