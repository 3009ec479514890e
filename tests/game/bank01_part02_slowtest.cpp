// Native and interpreted runs of the routines of bank 01 $9000-$97FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part02.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. Slow: a fresh console for every yield point.
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Callee;
using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;

// The routines of other units that these call, as small 65816 stand-ins: each leaves
// a mark in the record or answers from it, so that a missed or doubled call shows.
const std::initializer_list<Bank01Callee> kCallees = {
    {0x04B967, {0x85, 0x17, 0x6B}},                                                  // animation start: +$17 = A
    {0x04B94A, {0xC6, 0x13, 0x6B}},                                                  // animation step: +$13 -= 1
    {0x04BCA2, {0xE6, 0x3F, 0x6B}},                                                  // graphics queue: +$3F += 1
    {0x04BE4F, {0xA5, 0x29, 0x6B}},                                                  // terrain probe: A = +$29
    {0x04C0F7, {0xE6, 0x3D, 0x6B}},                                                  // terrain collision: +$3D += 1
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    {0x02D7F3, {0xE6, 0x04, 0x6B}},                                                  // horizontal step: +$04 += 1
    {0x02D6F8, {0xC6, 0x07, 0x6B}},                                                  // accelerated step: +$07 -= 1
    {0x02D859, {0xC2, 0x10, 0xA2, 0x38, 0x18, 0xAD, 0x83, 0x0A, 0x29, 0x01, 0x6B}},  // free small record
    {0x02D8C4, {0xC2, 0x10, 0xA2, 0xD8, 0x10, 0xAD, 0x84, 0x0A, 0x29, 0x01, 0x6B}},  // free main record
    {0x04BE35, {0x08, 0xE2, 0x20, 0xEE, 0x85, 0x0A, 0xAD, 0x85, 0x0A, 0x28, 0x6B}},  // random byte
    {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},                                            // sound: $1EF0 = A
    {0x018CA4, {0x6B}},                                                              // mirror
    {0x01A331, {0xA9, 0x04, 0x60}},                                                  // reserve a bit of $1F64: A = 4
    {0x018C2F, {0x60}},                                                              // placement at the player
    {0x02DF16, {0xC9, 0x00, 0x80, 0x6B}},  // limit test (16-bit A): carry = Y word >= $8000
    {0x04D6E0, {0xEE, 0xF1, 0x1E, 0x6B}},  // effect: $1EF1 += 1
    {0x02D933, {0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0x64, 0x2C, 0x6B}},  // delete the record
    {0x018B99, {0xA9, 0x5A, 0x85, 0x3D, 0x6B}},                          // placement near the player
    // Free record of list 0B48: found (A = 0, Z set) when bit 0 of $0A86 is clear.
    {0x02D873, {0xC2, 0x30, 0xA2, 0x48, 0x0B, 0xAD, 0x86, 0x0A, 0x29, 0x01, 0x00, 0xE2, 0x20, 0x6B}},
};

class Bank01Part02Diff : public Bank01DiffTest {
 public:
  Bank01Part02Diff() : Bank01DiffTest({"bank01_part02"}, kCallees) {
    // The child placement tables and the grid offset, as seeded noise.
    std::mt19937 fill(7);
    for (uint32_t a = 0x06B880; a < 0x06B940; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
  }
};

// Field writers for the cases: one of a few values, picked by the seed.
auto pick(std::initializer_list<uint8_t> values) {
  return [v = std::vector<uint8_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
uint16_t D() { return g_cpu.D; }

TEST_F(Bank01Part02Diff, Slot3RoutinesAgree) {
  auto step = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x03) = pick({0, 0, 1, 7})(r);
    t.rec(D(), 0x0F) = pick({0x80, 0x05, 0xFF})(r);
  };
  auto sub = [](uint8_t s) {
    return [s](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x02) = s;
      t.rec(D(), 0x0F) = pick({0x80, 0x05, 0xFF})(r);
    };
  };
  run_all({
      {"901F sub-state 0", 0x901F, true, step},
      {"9040 sub-state 2", 0x9040, true, step},
      {"9068 state 8, sub-state 0", 0x9068, true, sub(0)},
      {"9068 state 8, sub-state 2", 0x9068, true, sub(2)},
      {"9068 state 8, sub-state 4", 0x9068, true, sub(4)},
      {"9073 back to the saved place", 0x9073, true, {}},
      {"9094 closing animation", 0x9094, true, sub(2)},
      {"90A9 removal", 0x90A9, true, {}},
      {"90B4 state 4, sub-state 0", 0x90B4, true, sub(0)},
      {"90B4 state 4, sub-state 2", 0x90B4, true, sub(2)},
      {"90C6 back to the saved place", 0x90C6, true, {}},
      {"90DF state 4 animation", 0x90DF, true, sub(2)},
      {"9105 spawner", 0x9105, true,
       [](Bank01DiffTest &t, std::mt19937 &r) {
         t.ram(0x0A82) = pick({0x0F, 0x10, 0x8F, 0x90, 0x00})(r);
         t.ram(0x0A83) = (uint8_t)r();
       }},
  });
}

TEST_F(Bank01Part02Diff, Slot24TreeAgrees) {
  auto state = [](uint8_t s, uint8_t sub) {
    return [s, sub](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = s;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0F) = pick({0x83, 0x05})(r);
      t.rec(D(), 0x13) = pick({2, 3})(r);
      t.rec(D(), 0x0A) = pick({0x00, 0x81, 0x7E})(r);
    };
  };
  auto beyond = [state](uint8_t s, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      state(s, sub)(t, r);
      t.ram(0x02A9) = 0x6B;
      t.ram(0x02F0) = 0x6B;
    };
  };
  auto flight = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = 2;
    t.rec(D(), 0x02) = 0;
    t.rec(D(), 0x30) = pick({0, 1, 9})(r);
    t.rec(D(), 0x39) = pick({0, 0, 3})(r);
    t.rec(D(), 0x1D) = pick({0xF9, 0xFA, 0x05, 0x7B, 0x7A})(r);
    t.rec(D(), 0x29) = pick({0x0D, 0x0E, 0x05})(r);
    t.rec(D(), 0x2B) = pick({0, 1})(r);
    t.ram(0x09CC) = (uint8_t)r();
  };
  run_all({
      {"93AC set-up", 0x93AC, false, state(0, 0)},
      {"93AC flight", 0x93AC, false, flight},
      {"93AC landed", 0x93AC, false, state(2, 2)},
      {"93AC state 4", 0x93AC, false, state(4, 0)},
      {"93AC state 8", 0x93AC, false, state(8, 0)},
      {"93AC end", 0x93AC, false, state(0x0A, 0)},
      // Beyond the tables the words that follow them are taken as addresses: $02A9
      // and $02F0, where the work RAM holds an RTL.
      {"93AC state beyond", 0x93AC, false, beyond(0x0C, 0)},
      {"93F9 sub-state beyond", 0x93F9, false, beyond(2, 6)},
      {"93BD set-up", 0x93BD, false, state(0, 0)},
      {"9402 flight", 0x9402, false, flight},
      {"9453 leaving", 0x9453, false, state(6, 2)},
      {"945D landed", 0x945D, false, state(2, 2)},
      {"92CC end", 0x92CC, false, {}},
      {"92C7 slot-7 end", 0x92C7, false, {}},
  });
}

TEST_F(Bank01Part02Diff, Slot7AndSharedPhasesAgree) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0A) = pick({0x00, 0x81})(r);
      t.rec(D(), 0x0B) = pick({0, 0, 3})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x05, 0x85})(r);
      t.rec(D(), 0x13) = pick({2, 3})(r);
      t.rec(D(), 0x1D) = pick({0x7A, 0x7B, 0xFA, 0xFB})(r);
      t.rec(D(), 0x29) = pick({0x0E, 0x05, 0x0D})(r);
      t.rec(D(), 0x2B) = pick({0, 1, 2, 4, 5, 8, 0x80})(r);
      t.rec(D(), 0x37) = pick({0, 1, 0x80})(r);
      t.rec(D(), 0x38) = pick({0, 1, 4, 6})(r);
      t.rec(D(), 0x39) = pick({0, 1, 5})(r);
      t.rec(D(), 0x3A) = pick({0, 1, 2})(r);
      t.rec(D(), 0x3B) = pick({0, 1})(r);
      t.rec(D(), 0x3E) = pick({0, 1})(r);
      t.ram(0x09CC) = pick({0x10, 0x00, 0x11, 0x0F})(r);
      t.ram(0x0A83) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
      t.ram(0x0A84) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
    };
  };
  auto slot16_setup = [fields](Bank01DiffTest &t, std::mt19937 &r) {
    fields(0, 0)(t, r);
    t.rec(D(), 0x0B) = pick({0x00, 0x80, 0x07, 0x0A})(r);
  };
  auto with_y = [fields](Bank01DiffTest &t, std::mt19937 &r) {
    fields(2, 0)(t, r);
    g_cpu.Y = (uint8_t)r();
  };
  run_all({
      {"9143 falling", 0x9143, false, fields(2, 0)},
      {"9143 landed", 0x9143, false, fields(2, 2)},
      {"9143 countdown", 0x9143, false, fields(2, 4)},
      {"9143 states 4-8", 0x9143, false, fields(6, 0)},
      {"9143 end", 0x9143, false, fields(0x0A, 0)},
      {"91F1 falling", 0x91F1, false, fields(2, 0)},
      {"91FC falling", 0x91FC, false, fields(2, 0)},
      {"926A countdown", 0x926A, false, fields(2, 4)},
      {"9279 states 4-8", 0x9279, false, fields(4, 0)},
      {"929A landed", 0x929A, false, fields(2, 2)},
      {"92D3 landing children", 0x92D3, true, fields(2, 2)},
      {"9340 grid snap", 0x9340, true, fields(2, 0)},
      {"935B burst", 0x935B, true, fields(2, 4)},
      {"946D landed", 0x946D, false, fields(2, 4)},
      {"946D countdown", 0x946D, false, fields(2, 6)},
      {"946D states 4-8", 0x946D, false, fields(8, 0)},
      {"946D end", 0x946D, false, fields(0x0A, 0)},
      {"9548 landed", 0x9548, false, fields(2, 4)},
      {"95FC states 4-8", 0x95FC, false, fields(4, 0)},
      {"961C end", 0x961C, false, fields(0x0A, 0)},
      {"962B spawner", 0x962B, true, with_y},
      {"965B pieces", 0x965B, true, fields(2, 2)},
      {"969E one piece", 0x969E, true, fields(2, 2), 0, 0},
      {"9143 set-up", 0x9143, false, fields(0, 0), 1, 1, false},
      {"9154 set-up", 0x9154, false, fields(0, 0), 1, 1, false},
      {"946D set-up", 0x946D, false, slot16_setup, 1, 1, false},
      {"947E set-up", 0x947E, false, slot16_setup, 1, 1, false},
      {"9548 launch watch", 0x9548, false, fields(2, 0), 1, 1, false},
      {"9548 flight", 0x9548, false, fields(2, 2), 1, 1, false},
      {"9555 launch watch", 0x9555, false, fields(2, 0), 1, 1, false},
      {"9563 flight", 0x9563, false, fields(2, 2), 1, 1, false},
  });
}

TEST_F(Bank01Part02Diff, Slot8AndSlot30Agree) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x03) = pick({2, 4, 6})(r);
      t.rec(D(), 0x0E) = pick({0x00, 0x81})(r);
      t.rec(D(), 0x0A) = pick({0x00, 0x81})(r);
      t.rec(D(), 0x0F) = pick({0x05, 0x85})(r);
      // The record that a slot-8 object turns into takes its place from.
      t.set_ram_word((uint16_t)(D() + 0x38), pick({0x00, 0x40})(r) + 0x1318);
    };
  };
  run_all({
      {"96EA set-up", 0x96EA, false, fields(0, 0)},
      {"96EA move", 0x96EA, false, fields(2, 0)},
      {"96EA back to move", 0x96EA, false, fields(4, 0)},
      {"96EA end", 0x96EA, false, fields(6, 0)},
      {"96EA becomes another", 0x96EA, false, fields(8, 1)},
      {"96FB set-up", 0x96FB, false, fields(0, 0)},
      {"9744 move", 0x9744, false, fields(2, 0)},
      {"974E back to move", 0x974E, false, fields(4, 0)},
      {"9761 end", 0x9761, false, fields(6, 0)},
      {"9761 becomes another", 0x9761, false, fields(6, 2)},
      {"97AB opening", 0x97AB, false, fields(2, 0)},
      {"97EA opening", 0x97EA, false, fields(2, 0)},
      {"97F7 opening", 0x97F7, false, fields(2, 0)},
  });
  // The start is built from its effects: end states only.
  auto start = [fields](Bank01DiffTest &t, std::mt19937 &r) {
    fields(0, 0)(t, r);
    t.rec(D(), 0x03) = pick({2, 4, 6, 0, 1})(r);
    t.ram(0x0A86) = pick({0, 0, 1})(r);
  };
  run_all({
      {"97BC start", 0x97BC, false, start, 1, 1, false},
      {"97AB start", 0x97AB, false, start, 1, 1, false},
  });
}

}  // namespace
