// Shared pieces of the differential tests of bank 03 $9800-$A7FF (the fixed object's
// type-0 form): 65816 stand-ins for the routines of other banks that these call, the
// ROM tables they read as seeded noise, and a noisy object record at $0CC8 whose
// fields take the values at which the routines change course.
#pragma once

#include "tests/game/bank01_high_diff.h"

namespace krvtest {

const std::initializer_list<Bank01Callee> kBank03Type0Callees = {
    {0x00872F, {0xC2, 0x20, 0x8C, 0xE6, 0x1E, 0x6B}},  // transfer list: $1EE6 = Y, 16-bit A
    {0x018000, {0x8D, 0xF2, 0x1E, 0x6B}},              // positional sound: $1EF2 = A
    {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},              // sound: $1EF0 = A
    {0x02D58A, {0xAD, 0x87, 0x0A, 0x4A, 0x6B}},        // window: carry = bit 0 of $0A87
    {0x02D6F8, {0x08, 0xE6, 0x04, 0x28, 0x6B}},        // motion step: +$04 += 1
    {0x02D719, {0x08, 0xC6, 0x04, 0x28, 0x6B}},        // mirrored motion step: +$04 -= 1
    {0x02D7F3, {0x08, 0xE6, 0x05, 0x28, 0x6B}},        // horizontal step: +$05 += 1
    {0x02D859, {0xC2, 0x10, 0xA2, 0x38, 0x18, 0xAD, 0x83, 0x0A, 0x29, 0x01, 0x6B}},  // small record
    {0x02D8C4, {0xC2, 0x10, 0xA2, 0x18, 0x11, 0xAD, 0x84, 0x0A, 0x29, 0x01, 0x6B}},  // main-list record
    {0x02D928, {0xC2, 0x20, 0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0xE2, 0x20, 0x6B}},  // delete
    {0x02D9C0, {0xEE, 0xF4, 0x1E, 0x8D, 0xF5, 0x1E, 0x6B}},                          // piece: count, last sub-type
    {0x02DF16, {0xAD, 0x86, 0x0A, 0x4A, 0x6B}},                                      // Y limit: carry = bit 0 of $0A86
    {0x04B6D0, {0xEE, 0xFC, 0x1E, 0x6B}},                                            // colours: $1EFC += 1
    {0x04B94A, {0xC6, 0x13, 0x6B}},                                                  // animation step: +$13 -= 1
    {0x04B967, {0x85, 0x17, 0x6B}},                                                  // animation start: +$17 = A
    {0x04BE35, {0x08, 0xE2, 0x20, 0xEE, 0x85, 0x0A, 0xAD, 0x85, 0x0A, 0x28, 0x6B}},  // random byte
    {0x04D5A2, {0x8E, 0xF8, 0x1E, 0x8C, 0xF9, 0x1E, 0x8D, 0xFA, 0x1E, 0x6B}},        // camera bytes: X, Y, A
    {0x04D23A, {0x8D, 0xF6, 0x1E, 0x6B}},                                            // player request: $1EF6 = A
    {0x04D6E0, {0xEE, 0xEA, 0x1E, 0x6B}},                                            // standard effect: $1EEA += 1
    {0x04D6FB, {0xAD, 0x00, 0x00, 0x8D, 0xEC, 0x1E, 0x6B}},                          // periodic effect: $1EEC = $0000
};

// One console with both units' transcriptions: the routines of one window reach
// those of the other at their addresses.
class Bank03Type0Diff : public Bank01DiffTest {
 public:
  Bank03Type0Diff() : Bank01DiffTest({"bank03_part03", "bank03_part04"}, kBank03Type0Callees, 0x03) {
    std::mt19937 fill(29);
    for (uint32_t a = 0x03B510; a < 0x03B550; a++) rom[lorom_offset(a)] = (uint8_t)fill();
  }
};

inline auto pick_word(std::initializer_list<uint16_t> values) {
  return [v = std::vector<uint16_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}

// The object record at $0CC8 (DB = $03) in state `state`, step `step` (-1: a random
// one of the usual values), its fields at the values where the routines branch.
inline void type0_object(Bank01DiffTest &t, std::mt19937 &r, int state = -1, int step = -1) {
  g_cpu.D = 0x0CC8;
  g_cpu.DB = 0x03;
  t.rec(D(), 0x02) = state >= 0 ? (uint8_t)state : pick({0x02, 0x04, 0x0A, 0x1A, 0x0E, 0x26, 0x28, 0x24, 0x16})(r);
  t.rec(D(), 0x03) = step >= 0 ? (uint8_t)step : pick({0x00, 0x00, 0x02, 0x04})(r);
  t.rec(D(), 0x0B) = pick({0x00, 0x40, 0x02, 0x42, 0x80, 0x08, 0xC0, 0x01, 0x10})(r);
  t.rec(D(), 0x0C) = pick({1, 2, 12})(r);
  t.rec(D(), 0x0D) = pick({1, 2, 3})(r);
  t.rec(D(), 0x0F) = pick({0x00, 0x80, 0x81, 0x7F, 0x01, 0x02, 0x03})(r);
  t.rec(D(), 0x10) = pick({0, 0, 1, 0x0D})(r);
  t.set_field_word(0x1A, pick_word({0x0000, 0x0040, 0xFFC0, 0xFFC1, 0x8000, 0x003F, 0x0130})(r));
  t.set_field_word(0x1C, pick_word({0xFA80, 0xFA7F, 0x0340, 0xFA81, 0x7A81, 0x7A80, 0x0000})(r));
  t.rec(D(), 0x26) = pick({0, 1, 2, 0xFF})(r);
  t.rec(D(), 0x27) = pick({8, 9, 0x90, 0x20})(r);
  t.rec(D(), 0x2B) = pick({0, 4, 8, 1, 2, 0x0C, 0})(r);
  t.rec(D(), 0x2C) = pick({0, 0, 4, 8, 3})(r);
  t.rec(D(), 0x31) = pick({0, 3, 4})(r);
  t.rec(D(), 0x32) = pick({1, 2, 0x1E, 0})(r);
  t.rec(D(), 0x33) = pick({0x00, 0x40, 0x29, 0x69})(r);
  t.set_field_word(0x34, pick_word({0x0130, 0x0040, 0x0178, 0x0131})(r));
  t.rec(D(), 0x36) = pick({0x00, 0x80})(r);
  t.rec(D(), 0x37) = pick({0x00, 0x01, 0x02, 0x03, 0x40, 0x80, 0x08, 0x41, 0xC3, 0x49})(r);
  t.rec(D(), 0x3A) = pick({0x00, 0x80})(r);
  t.rec(D(), 0x3B) = pick({0x00, 0x01, 0x02, 0x03, 0x40, 0x80, 0xC3, 0x81})(r);
  const int off = pick({0, 1, 2, 3, 0xFD, 0xFE, 0xFF, 0x80})(r);
  t.set_field_word(0x3C, (uint16_t)(t.field_word(0x05) + (int8_t)off));
  t.rec(D(), 0x3E) = pick({0, 0, 2, 4})(r);
  t.rec(D(), 0x40) = pick({0, 2, 4})(r);
  t.rec(D(), 0x47) = pick({1, 2, 0x1E})(r);
  t.rec(D(), 0x48) = pick({0, 1, 5})(r);
  t.rec(D(), 0x49) = pick({0, 2, 4})(r);
  t.rec(D(), 0x4A) = pick({0, 1, 0x10})(r);
  t.rec(D(), 0x4B) = pick({0, 1, 2, 3})(r);
  t.rec(D(), 0x4C) = pick({0x00, 0x01, 0x04, 0x40, 0x41, 0x45, 0x80, 0x20, 0x81})(r);
  t.rec(D(), 0x4D) = pick({0, 5, 6, 0x85, 0x86})(r);
  t.rec(D(), 0x4E) = pick({0, 1, 0x40, 0x41, 0xFF})(r);
  t.rec(D(), 0x4F) = pick({0, 1, 0x80, 0x81, 0x1E})(r);
  t.ram(0x0A83) = pick({0, 0, 1})(r);
  t.ram(0x0A84) = pick({0, 0, 1})(r);
  t.ram(0x0A86) = pick({0, 1})(r);
  t.ram(0x0A87) = pick({0, 1})(r);
  t.ram(0x09CC) = pick({0, 1, 4})(r);
  t.ram(0x1FD1) = pick({0, 1})(r);
  const uint16_t cx = (uint16_t)r(), cy = (uint16_t)r();
  t.set_ram_word(0x1E5D, cx);
  t.set_ram_word(0x1E60, cy);
  if (r() & 1) {
    t.set_field_word(0x05, (uint16_t)(cx + pick_word({0x0000, 0x017F, 0x0180, 0xFF80, 0xFF7F})(r)));
    t.set_field_word(0x08, (uint16_t)(cy + pick_word({0x0000, 0x013F, 0x0140, 0xFFA0, 0xFF9F})(r)));
  }
}
inline auto in_state(int state, int step = -1) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) { type0_object(t, r, state, step); };
}

}  // namespace krvtest
