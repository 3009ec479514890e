// Native and interpreted runs of the routines of bank 01 $D000-$D7FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part0a.s (with the
// collected sub-state of the slot-1 pickup from tests/asm/bank01_part0b.s) from the same
// noisy work RAM, and once more stopped by the deadline at each of its blocks in turn and
// finished by the interpreter. Slow: a fresh console for every yield point.
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Callee;
using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;

// The routines of other units that these call, as small 65816 stand-ins.
const std::initializer_list<Bank01Callee> kCallees = {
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
};

class Bank01Part0aDiff : public Bank01DiffTest {
 public:
  Bank01Part0aDiff() : Bank01DiffTest({"bank01_part0a", "bank01_part0b"}, kCallees) {
    // The shape, particle, offset and speed tables read through the data bank, as seeded noise.
    std::mt19937 fill(7);
    for (uint32_t a = 0x00DA00; a < 0x00DB00; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x00E100; a < 0x00E220; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
  }
};

auto pick(std::initializer_list<uint8_t> values) {
  return [v = std::vector<uint8_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
uint16_t D() { return g_cpu.D; }
constexpr uint16_t kParent = 0x1200;

TEST_F(Bank01Part0aDiff, Type1B1CSubTypesAgree) {
  auto overlay = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.set_ram_word((uint16_t)(D() + 0x1A), kParent);
    t.rec(kParent, 0x02) = pick({0, 1, 2, 2, 3, 4, 0x83, 0x84, 0x90})(r);
    t.rec(kParent, 0x11) = pick({0x00, 0x40, 0xC5})(r);
    t.rec(D(), 0x03) = pick({0, 1})(r);
  };
  auto hold = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x02) = state;
      t.rec(D(), 0x0F) = pick({0x00, 0x80, 0x7F})(r);
      t.ram(0x09DA) = pick({0x1E, 0x1E, 0x1D})(r);
      t.ram(0x09FF) = pick({0x05, 0x05, 0x00, 0x85})(r);
      t.ram(0x1CD90) = pick({0, 1, 1})(r);
      t.ram(0x1CD91) = pick({1, 1, 2, 0x1E})(r);
      t.ram(0x1CD92) = pick({7, 8, 0x87, 0x88})(r);
      t.ram(0x00AC) = pick({0, 0, 3})(r);
      t.ram(0x00AD) = pick({0, 1})(r);
    };
  };
  run_all(
      {
          {"D025 overlay", 0xD025, false, overlay},
          {"D077 start", 0xD077, false, hold(0)},
          {"D077 wait", 0xD077, false, hold(2)},
          {"D077 hold", 0xD077, false, hold(4)},
          {"D082 start", 0xD082, false, hold(0)},
          {"D09C wait", 0xD09C, false, hold(2)},
          {"D0B6 hold", 0xD0B6, false, hold(4)},
          {"D114 window", 0xD114, true, hold(4)},
      },
      24);
}

TEST_F(Bank01Part0aDiff, Type23Agrees) {
  auto fields = [](uint8_t subtype, uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x0B) = subtype;
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x1E) = pick({1, 2, 0x50})(r);
      t.ram(0x1F54) = pick({4, 3})(r);
      t.ram(0x09CC) = pick({0, 1, 4, 0x10, 0x13})(r);
      t.ram(0x09CB) = pick({0, 1})(r);
      t.ram(0x0A83) = pick({0, 1})(r);
      // The target point a little above or below the record.
      t.set_ram_word(0x1CD94, (uint16_t)(t.ram_word((uint16_t)(D() + 0x08)) + (int)(r() % 5) - 2));
    };
  };
  run_all(
      {
          {"D15D window set-up", 0xD15D, false, fields(0, 0, 0)},
          {"D15D window opening", 0xD15D, false, fields(0, 0, 2)},
          {"D15D flyer set-up", 0xD15D, false, fields(2, 0, 0)},
          {"D15D particle set-up", 0xD15D, false, fields(4, 0, 0)},
          {"D168 waiting", 0xD168, false, fields(0, 0, 4)},
          {"D168 closing", 0xD168, false, fields(0, 0, 6)},
          {"D175 set-up", 0xD175, false, fields(0, 0, 0)},
          {"D1F2 opening", 0xD1F2, false, fields(0, 0, 2)},
          {"D21B waiting", 0xD21B, false, fields(0, 0, 4)},
          {"D231 closing", 0xD231, false, fields(0, 0, 6)},
          {"D266 flight", 0xD266, false, fields(2, 2, 0)},
          {"D266 end", 0xD266, false, fields(2, 4, 0)},
          {"D271 set-up", 0xD271, false, fields(2, 0, 0)},
          {"D2BC flight", 0xD2BC, false, fields(2, 2, 0)},
          {"D309 end", 0xD309, false, fields(2, 4, 0)},
          {"D30D moving", 0xD30D, false, fields(4, 2, 0)},
          {"D316 set-up", 0xD316, false, fields(4, 0, 0)},
          {"D353 moving", 0xD353, false, fields(4, 2, 0)},
          {"D367 particle", 0xD367, true, fields(0, 0, 4)},
      },
      24);
}

TEST_F(Bank01Part0aDiff, FollowerAgrees) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.set_ram_word((uint16_t)(D() + 0x1E), kParent);
      t.ram(0x1F54) = pick({4, 3, 5, 0x83, 0x84, 0})(r);
      t.ram(0x1F58) = pick({3, 0, 0})(r);
    };
  };
  run_all(
      {
          {"D387 set-up", 0xD387, false, fields(0)},
          {"D387 following", 0xD387, false, fields(2)},
          {"D390 set-up", 0xD390, false, fields(0)},
          {"D3A0 following", 0xD3A0, false, fields(2)},
      },
      24);
}

// A pickup record with the player's bytes, gauges and reserve counters it reads.
void pickup(Bank01DiffTest &t, std::mt19937 &r, uint8_t state, uint8_t sub, uint8_t step) {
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
auto pickup_at(uint8_t state, uint8_t sub, uint8_t step) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) { pickup(t, r, state, sub, step); };
}
// A resting pickup on the floor whose life ends in this frame.
auto expiring(uint8_t step) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    pickup(t, r, 2, 4, step);
    t.rec(D(), 0x26) = 1;
    t.rec(D(), 0x28) = 0;
    t.rec(D(), 0x0B) &= 0x7F;
    t.rec(D(), 0x2B) = 0x04;
  };
}

TEST_F(Bank01Part0aDiff, GaugePickupAgrees) {
  run_all(
      {
          {"D3EC initialise", 0xD3EC, false, pickup_at(0, 0, 0)},
          {"D3EC rise", 0xD3EC, false, pickup_at(2, 0, 1)},
          {"D3EC fall", 0xD3EC, false, pickup_at(2, 2, 0)},
          {"D3EC rest", 0xD3EC, false, pickup_at(2, 4, 0)},
          {"D3EC start", 0xD3EC, false, pickup_at(2, 6, 0)},
          {"D3EC transfer", 0xD3EC, false, pickup_at(2, 6, 2)},
          {"D3EC end", 0xD3EC, false, pickup_at(2, 6, 4)},
          {"D3EC delete", 0xD3EC, false, pickup_at(4, 0, 0)},
          {"D3FB initialise", 0xD3FB, true, pickup_at(0, 0, 0)},
          {"D426 rise", 0xD426, true, pickup_at(2, 0, 0)},
          {"D447 hop", 0xD447, true, pickup_at(2, 0, 0)},
          {"D447 rise", 0xD447, true, pickup_at(2, 0, 1)},
          {"D498 fall", 0xD498, true, pickup_at(2, 2, 0)},
          {"D4EA rest", 0xD4EA, true, pickup_at(2, 4, 0)},
      {"D4EA life ends", 0xD4EA, true, expiring(0)},
          {"D533 start", 0xD533, true, pickup_at(2, 6, 0)},
          {"D53E start", 0xD53E, true, pickup_at(2, 6, 0)},
          {"D59D transfer", 0xD59D, true, pickup_at(2, 6, 2)},
          {"D5EA end", 0xD5EA, true, pickup_at(2, 6, 4)},
          {"D60F delete", 0xD60F, true, pickup_at(4, 0, 0)},
          {"D614 terrain", 0xD614, false, pickup_at(2, 0, 0)},
          {"D625 gauge fill", 0xD625, true, pickup_at(2, 6, 0)},
          {"D625 gauge fill, 16-bit A", 0xD625, true, pickup_at(2, 6, 2), 0, 1},
          {"D67B selector", 0xD67B, true, pickup_at(2, 0, 0)},
          {"D67B selector, 16-bit X", 0xD67B, true, pickup_at(2, 0, 0), 1, 0},
          {"D699 contact", 0xD699, false, pickup_at(2, 0, 0)},
          {"D69E contact", 0xD69E, false, pickup_at(2, 0, 0)},
      },
      24);
}

TEST_F(Bank01Part0aDiff, HitPointPickupAgrees) {
  run_all(
      {
          {"D6BD initialise", 0xD6BD, false, pickup_at(0, 0, 0)},
          {"D6BD rise", 0xD6BD, false, pickup_at(2, 0, 1)},
          {"D6BD fall", 0xD6BD, false, pickup_at(2, 2, 0)},
          {"D6BD rest", 0xD6BD, false, pickup_at(2, 4, 1)},
          {"D6BD choose", 0xD6BD, false, pickup_at(2, 6, 0)},
          {"D6BD refill", 0xD6BD, false, pickup_at(2, 6, 2)},
          {"D6BD refill end", 0xD6BD, false, pickup_at(2, 6, 4)},
          {"D6BD last sound", 0xD6BD, false, pickup_at(2, 6, 6)},
          {"D6BD delete", 0xD6BD, false, pickup_at(4, 0, 0)},
          {"D6CC initialise", 0xD6CC, true, pickup_at(0, 0, 0)},
          {"D709 rise", 0xD709, true, pickup_at(2, 0, 0)},
          {"D72A hop", 0xD72A, true, pickup_at(2, 0, 0)},
          {"D72A rise", 0xD72A, true, pickup_at(2, 0, 1)},
          {"D777 fall", 0xD777, true, pickup_at(2, 2, 0)},
          {"D7C7 first rest", 0xD7C7, true, pickup_at(2, 4, 0)},
          {"D7C7 rest", 0xD7C7, true, pickup_at(2, 4, 1)},
      {"D7C7 life ends", 0xD7C7, true, expiring(1)},
          {"D820 choose", 0xD820, true, pickup_at(2, 6, 0)},
          {"D82D choose", 0xD82D, true, pickup_at(2, 6, 0)},
          {"D8C7 refill", 0xD8C7, true, pickup_at(2, 6, 2)},
          {"D8FC refill end", 0xD8FC, true, pickup_at(2, 6, 4)},
          {"D921 last sound", 0xD921, true, pickup_at(2, 6, 6)},
          {"D92E delete", 0xD92E, true, pickup_at(4, 0, 0)},
      },
      24);
}

}  // namespace
