// Native and interpreted runs of the routines of bank 01 $D000-$D7FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part0a.s (with the
// collected sub-state of the slot-1 pickup from tests/asm/bank01_part0b.s) from the same
// noisy work RAM, and once more stopped by the deadline at each of its blocks in turn and
// finished by the interpreter. Slow: a fresh console for every yield point.
#include "tests/game/bank01_high_diff.h"

namespace {

using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;

class Bank01Part0aDiff : public krvtest::Bank01HighDiff {
 public:
  Bank01Part0aDiff() : Bank01HighDiff() {}
};

using krvtest::D;
using krvtest::expiring;
using krvtest::kParent;
using krvtest::pick;
using krvtest::pickup_at;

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
          // Odd states run the interpreter at the word the table holds there: state 1 takes
          // the bytes $D0,$9C ($9CD0), state 3 the bytes $D0,$B6 ($B6D0).
          {"D077 state 1", 0xD077, false, hold(1)},
          {"D077 state 3", 0xD077, false, hold(3)},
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
          // Odd values run the interpreter at the word the table holds there.
          {"D168 sub-state 1 ($F2D1)", 0xD168, false, fields(0, 0, 1)},
          {"D266 state 1 ($BCD2)", 0xD266, false, fields(2, 1, 0)},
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
          {"D387 state 1 ($A0D3)", 0xD387, false, fields(1)},
      },
      24);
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
          {"D426 sub-state 1 ($98D4)", 0xD426, true, pickup_at(2, 1, 0)},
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
