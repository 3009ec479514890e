// Shared pieces of the differential tests of bank 01 $D000-$E7FF: 65816 stand-ins for the
// routines of other units that these windows call, the ROM tables they read as seeded
// noise, and the set-up of a pickup record with the player bytes it reads.
#pragma once

#include "tests/game/bank01_fixture.h"

namespace krvtest {

// The routines of other units that these call, as small 65816 stand-ins.
const std::initializer_list<Bank01Callee> kBank01HighCallees = {
    {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},                                            // sound: $1EF0 = A
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    {0x02D58A, {0xAD, 0x87, 0x0A, 0x4A, 0x6B}},  // wide window: carry = bit 0 of $0A87
    {0x02D6F8, {0xC2, 0x20, 0xA5, 0x1C, 0x38, 0xE9, 0x37, 0x00, 0x85, 0x1C, 0xE2, 0x20, 0x6B}},  // Y speed -= $37
    {0x02D78E, {0xE6, 0x04, 0x6B}},                                                  // motion step: +$04 += 1
    {0x02D859, {0xC2, 0x10, 0xA2, 0x38, 0x18, 0xAD, 0x83, 0x0A, 0x29, 0x01, 0x6B}},  // free small record
    {0x02D917, {0x64, 0x00, 0x64, 0x0C, 0x6B}},                                      // delete with link
    {0x02D928, {0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0x6B}},                          // delete
    {0x02D9C0, {0xEE, 0xF4, 0x1E, 0x8D, 0xF5, 0x1E, 0x6B}},                          // create: count, last sub-type
    {0x04B94A, {0xC6, 0x13, 0x6B}},                                                  // animation step: +$13 -= 1
    {0x04B967, {0x85, 0x17, 0x6B}},                                                  // animation start: +$17 = A
    {0x04BE35, {0x08, 0xE2, 0x20, 0xEE, 0x85, 0x0A, 0xAD, 0x85, 0x0A, 0x28, 0x6B}},  // random byte
    {0x04C0F7, {0xE6, 0x2B, 0xA9, 0x55, 0x85, 0x30, 0x6B}},                          // terrain: +$2B += 1, +$30 = $55
    {0x04CC5C, {0xAD, 0x88, 0x0A, 0x4A, 0x6B}},                                      // overlap: carry = bit 0 of $0A88
    {0x04D0E8, {0xA9, 0x98, 0x8D, 0x7B, 0x0A, 0x6B}},                                // hold the player
    {0x04D130, {0x9C, 0x7B, 0x0A, 0x6B}},                                            // give the player back
    {0x04D1CA, {0xA9, 0x9E, 0x8D, 0x7B, 0x0A, 0x6B}},                                // hold the player ($9E)
    {0x04D1EF, {0xEE, 0x7C, 0x0A, 0x6B}},                                            // release the player
    {0x04D323, {0xAD, 0x04, 0x00, 0x6B}},                                            // direction: A = $0004
    {0x04D6E0, {0xEE, 0xF6, 0x1E, 0x6B}},                                            // standard effect
    {0x04BEC0, {0xAD, 0x08, 0x00, 0x8D, 0xF8, 0x1E, 0x6B}},                          // terrain cell: $1EF8 = $0008
    {0x04B6D0, {0xEE, 0xFC, 0x1E, 0x6B}},                                            // sinking floor: $1EFC += 1
    {0x04D394, {0xEE, 0xFE, 0x1E, 0x6B}},                                            // clear lists: $1EFE += 1
    {0x04D4A3, {0x0E, 0xFE, 0x1E, 0x6B}},                                            // $1EFE <<= 1
    {0x04D487, {0xCE, 0xFE, 0x1E, 0x6B}},                                            // $1EFE -= 1
    {0x04D4C9, {0x4E, 0xFE, 0x1E, 0x6B}},                                            // $1EFE >>= 1
    {0x00856D, {0x8C, 0xF2, 0x1E, 0x8D, 0xF3, 0x1E, 0x6B}},                          // request: $1EF2 = Y, $1EF3 = A
    {0x02D812, {0xC6, 0x07, 0x6B}},                                                  // vertical step: +$07 -= 1
    {0x02D7F3, {0xE6, 0x04, 0x6B}},                                                  // horizontal step: +$04 += 1
    {0x0081AF, {0x8E, 0xE0, 0x1E, 0x8D, 0xE1, 0x1E, 0xEB, 0x8D, 0xE2, 0x1E, 0x6B}},  // task: $1EE0 = X, $1EE1/2 = A
    {0x04D19E, {0xEE, 0x7D, 0x0A, 0x6B}},                                            // player request: $0A7D += 1
    {0x04D1B9, {0xA9, 0x80, 0x6B}},                                                  // player request: A = $80
    {0x01805B, {0x8C, 0xE4, 0x1E, 0x6B}},                                            // colours: $1EE4 = Y
    {0x019CD0, {0xE6, 0x3F, 0x6B}},                                                  // odd-state target: +$3F += 1
    {0x01B6D0, {0xC6, 0x3F, 0x6B}},                                                  // odd-state target: +$3F -= 1
    {0x01A0D3, {0xE6, 0x3E, 0x6B}},                                                  // odd-state target: +$3E += 1
    {0x01BCD2, {0xC6, 0x3E, 0x6B}},                                                  // odd-state target: +$3E -= 1
    {0x01F2D1, {0xE6, 0x3D, 0x6B}},                                                  // odd-state target: +$3D += 1
    {0x0198D4, {0xC6, 0x3D, 0x60}},                                                  // odd sub-state target (RTS)
    {0x00BB6C, {0xAD, 0x00, 0x00, 0x4D, 0x02, 0x00, 0x8D, 0xFA, 0x1E, 0x6B}},        // draw it: $1EFA = $0000 ^ $0002
};

inline auto pick(std::initializer_list<uint8_t> values) {
  return [v = std::vector<uint8_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
inline uint16_t D() { return g_cpu.D; }
constexpr uint16_t kParent = 0x1200;

// A pickup record with the player's bytes, gauges and reserve counters it reads.
inline void pickup(Bank01DiffTest &t, std::mt19937 &r, uint8_t state, uint8_t sub, uint8_t step) {
  t.rec(D(), 0x01) = state;
  t.rec(D(), 0x02) = sub;
  t.rec(D(), 0x03) = step;
  t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x80, 0x81, 0x7F})(r);
  t.rec(D(), 0x1D) = pick({0x02, 0x00, 0xFF, 0xFA, 0xFB, 0x7C})(r);
  t.rec(D(), 0x26) = pick({0xFF, 0x3C, 0x3B, 0x01, 0x02, 0x04, 0x10})(r);
  t.rec(D(), 0x27) = pick({0, 1, 2, 8})(r);
  t.rec(D(), 0x28) = pick({0, 0, 1})(r);
  t.rec(D(), 0x2B) = pick({0x00, 0x04, 0x08, 0x0C})(r);
  t.ram(0x09FF) = pick({0x05, 0x85, 0x00, 0x80, 0x10, 0x0F})(r);
  t.ram(0x1FD2) = pick({0x10, 0x05, 0x06})(r);
  t.ram(0x0A8E) = pick({0, 0, 1})(r);
  t.ram(0x1F1D) = pick({0, 0, 0, 1})(r);
  t.ram(0x0A87) = pick({0, 0, 0, 1})(r);
  t.ram(0x0A88) = pick({0, 1, 1})(r);
  t.ram(0x0A0B) = pick({0, 2, 4, 0x10, 0x12, 0x11})(r);
  for (uint16_t g = 0x1FBB; g < 0x1FCB; g += 2)
    t.set_ram_word(g, pick({0x00, 0x40, 0x5A, 0x5B, 0x5C, 0x41})(r) << 8 | pick({0x00, 0x00, 0x80})(r));
  for (uint16_t c = 0x1FB7; c < 0x1FBB; c++) t.ram(c) = pick({0x00, 0x8C, 0x8D, 0x8E, 0x80, 0x90})(r);
}
inline auto pickup_at(uint8_t state, uint8_t sub, uint8_t step) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) { pickup(t, r, state, sub, step); };
}
// A resting pickup on the floor whose life ends in this frame.
inline auto expiring(uint8_t step) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    pickup(t, r, 2, 4, step);
    t.rec(D(), 0x26) = 1;
    t.rec(D(), 0x28) = 0;
    t.rec(D(), 0x0B) &= 0x7F;
    t.rec(D(), 0x2B) = 0x04;
  };
}

// A console with the transcriptions of $01:D000-$E7FF and the stand-ins above. The
// transcriptions are copied whole over the windows they hold: an operand byte $DB (the
// fill of the images) is code there too.
class Bank01HighDiff : public Bank01DiffTest {
 public:
  Bank01HighDiff() : Bank01DiffTest({}, kBank01HighCallees) {
    const struct {
      const char *unit;
      uint32_t from, to;
    } windows[] = {
        {"bank01_part0a", 0xD000, 0xD820}, {"bank01_part0b", 0xD820, 0xE037}, {"bank01_part0c", 0xE037, 0xE83D}};
    for (const auto &w : windows) {
      std::vector<uint8_t> image = read_file(asm_program(w.unit));
      present = present && image.size() == 0x8000;
      if (image.size() != 0x8000) continue;
      for (uint32_t a = w.from; a < w.to; a++) rom[lorom_offset(0x010000 | a)] = image[a - 0x8000];
    }
    // The tables read through the data bank, as seeded noise.
    std::mt19937 fill(7);
    for (uint32_t a = 0x00D500; a < 0x00DC00; a++) rom[lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x00E100; a < 0x00E220; a++) rom[lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x06D7F0; a < 0x06D830; a++) rom[lorom_offset(a)] = (uint8_t)fill();
  }
};

}  // namespace krvtest
