// Shared pieces of the differential tests of the object handlers of bank 04
// $E000-$EFFF: 65816 stand-ins for the routines of other units, whose results the cases
// choose through the bytes $1EE0-$1EEB, the game-data tables as seeded noise, and the
// set-up of a record in a chosen state with a linked record at kParent.
#pragma once

#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank04_fixture.h"

namespace krvtest {
namespace handlers {

using krvtest::pick16;

// The routines of other units, as small 65816 stand-ins.
inline const std::initializer_list<Bank04Callee> kCallees = {
    {0x04B94A, {0xC6, 0x13, 0x6B}},                          // animation step: +$13 -= 1
    {0x04B967, {0x85, 0x17, 0x6B}},                          // animation start: +$17 = A
    {0x02D636, {0xAD, 0xE0, 0x1E, 0x85, 0x0E, 0x6B}},        // on-screen: +$0E = $1EE0
    {0x02D78E, {0xE6, 0x04, 0x6B}},                          // motion step: +$04 += 1
    {0x02D7F3, {0xE6, 0x05, 0x6B}},                          // horizontal step: +$05 += 1
    {0x02D812, {0xC6, 0x08, 0x6B}},                          // vertical step: +$08 -= 1
    {0x02D6F8, {0xC6, 0x1D, 0xE6, 0x04, 0x6B}},              // accelerated step
    {0x02D58A, {0xAD, 0x87, 0x0A, 0x4A, 0x6B}},              // wide window: carry = bit 0 of $0A87
    {0x04C0F7, {0xAD, 0xE1, 0x1E, 0x85, 0x2B, 0x6B}},        // terrain: +$2B = $1EE1
    {0x04CB74, {0xAD, 0xE2, 0x1E, 0x6B}},                    // shot check: A, N, Z of $1EE2
    {0x04CB31, {0xAD, 0xE3, 0x1E, 0x6B}},                    // contact check: A, Z of $1EE3
    {0x04D308, {0xAD, 0xE4, 0x1E, 0x6B}},                    // direction: A = $1EE4
    {0x02E11F, {0xAD, 0x02, 0x00, 0x1A, 0x29, 0x1F, 0x6B}},  // turn: A = ($0002 + 1) & $1F
    {0x04D6E0, {0xEE, 0xF6, 0x1E, 0x6B}},                    // standard effect: $1EF6 += 1
    {0x02D933, {0x64, 0x00, 0x64, 0x0E, 0x6B}},              // delete
    {0x02DB3F, {0xEE, 0xF8, 0x1E, 0x6B}},                    // mode dispatcher: $1EF8 += 1
    {0x02DDF6, {0xAD, 0xE5, 0x1E, 0x85, 0x01, 0x6B}},        // shared routine: +$01 = $1EE5
    {0x02D9C0, {0xEE, 0xF4, 0x1E, 0x8D, 0xF5, 0x1E, 0x6B}},  // create: count, last sub-type
    {0x02D8DE, {0xAE, 0xE6, 0x1E, 0xAD, 0xE8, 0x1E, 0x6B}},  // free record: X = $1EE6, Z of $1EE8
    // terrain test: state 4, sub-state 0 when $1EE9 is non-zero (P kept)
    {0x04F015, {0x08, 0xE2, 0x20, 0xAD, 0xE9, 0x1E, 0xF0, 0x06, 0xA9, 0x04, 0x85, 0x01, 0x64, 0x02, 0x28, 0x60}},
    {0x04F004, {0xEE, 0xFA, 0x1E, 0x60}},                    // state 4 of slot 7: $1EFA += 1
    {0x02E15C, {0xA9, 0x02, 0x85, 0x01, 0x6B}},              // parameter row: +$01 = 2
    {0x02D917, {0xC2, 0x10, 0x64, 0x00, 0x64, 0x0C, 0x6B}},  // delete with link (16-bit index)
    // solid-object test: bit 0 of $1EEA into +$2C, then $1EEA >>= 1 for the next test
    {0x04BFAE, {0xAD, 0xEA, 0x1E, 0x29, 0x01, 0x04, 0x2C, 0x4E, 0xEA, 0x1E, 0x6B}},
    {0x04C07F, {0xEE, 0xFC, 0x1E, 0x6B}},              // carry the player: $1EFC += 1
    {0x04D3E8, {0xAC, 0xEB, 0x1E, 0x6B}},              // same-type count: Y = $1EEB
    {0x00B5A5, {0xA9, 0x04, 0x0C, 0x5D, 0x1F, 0x6B}},  // task start: bit 2 of $1F5D
    {0x02C411, {0x8D, 0xFE, 0x1E, 0x6B}},              // terrain-map writer: $1EFE = A
};

using Setup = std::function<void(Bank01DiffTest &, std::mt19937 &)>;

// The stand-ins' results and the work-RAM switches every tree reads.
inline void results(Bank01DiffTest &t, std::mt19937 &r) {
  g_cpu.DB = pick({0x00, 0x80})(r);
  t.ram(0x1EE0) = pick({0x00, 0x01, 0x81})(r);                                // on-screen byte
  t.ram(0x1EE1) = pick({0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x10})(r);  // terrain
  t.ram(0x1EE2) = pick({0x00, 0x00, 0x01, 0xFF})(r);                          // shot
  t.ram(0x1EE3) = pick({0x00, 0x00, 0x01})(r);                                // contact
  t.ram(0x1EE4) = pick({0x00, 0x05, 0x1F, 0x40, 0x47, 0xFF})(r);              // direction
  t.ram(0x1EE5) = pick({0x04, 0x0A, 0x02})(r);                                // state after the shared routine
  t.ram(0x1EE8) = pick({0x00, 0x01})(r);                                      // free record found (0)
  t.ram(0x1EE9) = pick({0x00, 0x00, 0x01})(r);                                // terrain test
  t.set_ram_word(0x1EE6, pick16({0x1318, 0x1358, 0x14D8})(r));
  t.ram(0x0A87) = pick({0x00, 0x00, 0x01})(r);
  t.ram(0x1F54) = pick({0x00, 0x04, 0x03, 0x00})(r);
  t.ram(0x1F58) = pick({0x00, 0x01, 0x01})(r);
  t.ram(0x1EEA) = pick({0x00, 0x01, 0x02, 0x03})(r);  // solid-object contacts
  t.ram(0x1EEB) = pick({0x00, 0x00, 0x02})(r);        // records of the same type
}

// A record in the given state and sub-state; the other fields are noise.
inline Setup in(std::initializer_list<uint8_t> states, std::initializer_list<uint8_t> subs, Setup more = {}) {
  return [s = std::vector<uint8_t>(states), u = std::vector<uint8_t>(subs), more](Bank01DiffTest &t, std::mt19937 &r) {
    results(t, r);
    t.rec(D(), 0x01) = s[r() % s.size()];
    t.rec(D(), 0x02) = u[r() % u.size()];
    t.rec(D(), 0x30) = pick({0x00, 0x01, 0x02, 0x40})(r);
    t.rec(D(), 0x33) = pick({0x00, 0x80, 0x7F})(r);
    if (more) more(t, r);
  };
}

// Even states and sub-states only: an odd one selects the entry below it natively, while
// the interpreter reads the table word at the odd offset.
inline const std::initializer_list<uint8_t> kStates = {0, 2, 4, 6, 8, 0x0A};

// The game-data tables read through the data bank (banks $00 and $80), as seeded noise
// in which every fourth byte is 0 (a 0 ends a path or marks no offset).
inline void game_data(std::vector<uint8_t> &rom) {
  std::mt19937 fill(41);
  for (uint32_t bank : {0x00u, 0x80u})
    for (uint32_t a : {0xC500u, 0xD100u, 0xE100u, 0xF100u})
      for (uint32_t k = 0; k < 0x200; k++) {
        const uint32_t v = fill();
        rom[lorom_offset(bank << 16 | (a + k))] = (v & 3) ? (uint8_t)(v >> 8) : 0;
      }
}

// The linked record at kParent in the state, sub-state and on-screen byte a case picks.
inline Setup linked(std::initializer_list<uint8_t> states, std::initializer_list<uint8_t> subs, uint8_t word_at,
                    Setup more = {}) {
  return in(states, subs, [word_at, more](Bank01DiffTest &t, std::mt19937 &r) {
    t.set_ram_word((uint16_t)(D() + word_at), kParent);
    t.rec(kParent, 0x01) = pick({0x00, 0x02, 0x03, 0x04, 0xFF})(r);
    t.rec(kParent, 0x02) = pick({0x00, 0x03, 0x04, 0xFF})(r);
    t.rec(kParent, 0x0E) = pick({0x00, 0x01, 0x01})(r);
    t.rec(kParent, 0x26) = pick({0x02, 0x03})(r);
    t.rec(kParent, 0x1B) = pick({0x00, 0x01, 0x80, 0xFF})(r);
    t.rec(kParent, 0x1D) = pick({0x00, 0x01, 0x80, 0xFF})(r);
    if (more) more(t, r);
  });
}

}  // namespace handlers
}  // namespace krvtest
