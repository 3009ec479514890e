// Native and interpreted runs of the routines of bank 01 $E800-$EFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part0d.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter.
#include "tests/game/bank01_top_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::pick;

class Bank01Part0dDiff : public krvtest::Bank01TopDiff {};

// The slot-9 item with the player's bytes its pick-up test reads. The entries of the
// collected steps lie at $6000 of the data bank, here work RAM.
auto item(uint8_t state, uint8_t sub, uint8_t step) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = 0x7E;
    t.rec(D(), 0x01) = state;
    t.rec(D(), 0x02) = sub;
    t.rec(D(), 0x03) = step;
    t.rec(D(), 0x0B) = pick({0x01, 0x02, 0x10, 0x80})(r);
    t.rec(D(), 0x1D) = pick({0x00, 0x7A, 0x7B, 0xFA, 0xFB, 0xFC, 0x80})(r);
    t.rec(D(), 0x26) = pick({1, 2, 4})(r);
    t.rec(D(), 0x27) = pick({1, 2, 0x50})(r);
    t.rec(D(), 0x28) = pick({0, 0, 1})(r);
    t.rec(D(), 0x2B) = pick({0x00, 0x04, 0x08, 0x0C})(r);
    t.ram(0x1FD4) = pick({0x00, 0x01, 0x10, 0xFF})(r);
    t.ram(0x1FD2) = pick({0x10, 0x1E, 0x1F, 0x20, 0x21})(r);
    t.ram(0x09FF) = pick({0x05, 0x85, 0x00, 0x80, 0x1F})(r);
    t.ram(0x0A8E) = pick({0, 0, 1})(r);
    t.ram(0x1F1D) = pick({0, 0, 0, 1})(r);
    t.ram(0x0A87) = pick({0, 0, 0, 1})(r);
    t.ram(0x0A88) = pick({0, 1, 1})(r);
  };
}

TEST_F(Bank01Part0dDiff, ItemOfSlot9Agrees) {
  run_all({{"E83D first frame", 0xE83D, false, item(0, 0, 0)},
           {"E83D rising", 0xE83D, false, item(2, 0, 1)},
           {"E83D falling", 0xE83D, false, item(2, 2, 0)},
           {"E83D resting", 0xE83D, false, item(2, 4, 0)},
           {"E83D collected", 0xE83D, false, item(2, 6, 0)},
           {"E83D end", 0xE83D, false, item(4, 0, 0)},
           {"E848 first frame", 0xE848, false, item(0, 0, 0)},
           {"E88D rising, first run", 0xE88D, false, item(2, 0, 0)},
           {"E88D collected step 4", 0xE88D, false, item(2, 6, 4)},
           {"E8A7 first run", 0xE8A7, false, item(2, 0, 0)},
           {"E8A7 rising", 0xE8A7, false, item(2, 0, 1)},
           {"E8EE falling", 0xE8EE, false, item(2, 2, 0)},
           {"E92D resting", 0xE92D, false, item(2, 4, 0)},
           {"EA1D end", 0xEA1D, false, item(4, 0, 0)},
           {"EA43 collision set", 0xEA43, true, item(2, 0, 0)}},
          24);
}

TEST_F(Bank01Part0dDiff, CollectedStepsOfSlot9Agree) {
  run_all({{"E95B step 0", 0xE95B, false, item(2, 6, 0)},
           {"E95B step 2", 0xE95B, false, item(2, 6, 2)},
           {"E95B step 4", 0xE95B, false, item(2, 6, 4)},
           {"E95B step 6", 0xE95B, false, item(2, 6, 6)},
           {"E968 step 0", 0xE968, false, item(2, 6, 0)},
           {"E9B5 step 2", 0xE9B5, false, item(2, 6, 2)},
           {"E9C2 step 4", 0xE9C2, false, item(2, 6, 4)},
           {"E9FA step 6", 0xE9FA, false, item(2, 6, 6)}},
          24);
}

TEST_F(Bank01Part0dDiff, StamperOfSlot11Agrees) {
  auto fields = [](uint8_t state, uint8_t sub, uint8_t step) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x03) = step;
      t.rec(D(), 0x26) = pick({1, 1, 2, 8})(r);
      t.rec(D(), 0x27) = pick({0, 1, 2, 3, 0xFF})(r);
      t.ram(0x0A88) = pick({0, 1})(r);
    };
  };
  run_all({{"EA58 first frame", 0xEA58, false, fields(0, 0, 0)},
           {"EA58 first wait", 0xEA58, false, fields(2, 0, 0)},
           {"EA58 first rows", 0xEA58, false, fields(2, 2, 1)},
           {"EA58 second wait", 0xEA58, false, fields(2, 4, 0)},
           {"EA58 second rows", 0xEA58, false, fields(2, 6, 1)},
           {"EA58 end", 0xEA58, false, fields(4, 0, 0)},
           {"EA63 first frame", 0xEA63, false, fields(0, 0, 0)},
           {"EA70 first rows, first run", 0xEA70, false, fields(2, 2, 0)},
           {"EA7D first wait", 0xEA7D, false, fields(2, 0, 0)},
           {"EA98 first run", 0xEA98, false, fields(2, 2, 0)},
           {"EA98 first rows", 0xEA98, false, fields(2, 2, 1)},
           {"EAE6 second wait", 0xEAE6, false, fields(2, 4, 0)},
           {"EAF8 first run", 0xEAF8, false, fields(2, 6, 0)},
           {"EAF8 second rows", 0xEAF8, false, fields(2, 6, 1)},
           {"EB48 end", 0xEB48, false, fields(4, 0, 0)}},
          24);
}

// The objects of slots 10 and 16 with the player's bytes and the flags their
// initialisation and capture sequence read.
auto capture(uint8_t init, uint8_t sub) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = init;
    t.rec(D(), 0x02) = sub;
    t.rec(D(), 0x0A) = pick({0x1A, 0x1A, 0x05})(r);
    t.rec(D(), 0x0B) = pick({0, 1, 3})(r);
    t.rec(D(), 0x10) = pick({1, 1, 2, 0x18})(r);
    t.rec(D(), 0x26) = pick({0, 1, 0x16, 0x17, 0x18})(r);
    t.ram(0x1FAE) = pick({9, 3, 5})(r);
    t.ram(0x00E0) = pick({3, 5})(r);
    const int set = pick({0, 1, 2, 3, 7, 8})(r);
    for (int i = 0; i < 8; i++) t.ram(0x1FBC + 2 * i) = (uint8_t)((r() & 0xBF) | (i < set ? 0x40 : 0));
    t.ram(0x1FD8) = pick({0x00, 0x10, 0x20, 0x0F, 0xC0})(r);
    t.ram(0x1FDA) = pick({0x00, 0x00, 0x01, 0xFF})(r);
    t.ram(0x0A60) = pick({0, 0, 1})(r);
    t.ram(0x0A8E) = pick({0, 0, 2})(r);
    t.ram(0x0A88) = pick({0, 1, 1})(r);
    t.ram(0x0A03) = pick({0x00, 0x04, 0xFB})(r);
    t.ram(0x09FF) = pick({0x05, 0x00})(r);
    t.ram(0x0A7D) = pick({0x00, 0x10})(r);
  };
}

TEST_F(Bank01Part0dDiff, CaptureOfSlots10And16Agrees) {
  run_all({{"EBB8 first frame", 0xEBB8, false, capture(0, 0)},
           {"EBB8 contact wait", 0xEBB8, false, capture(1, 0)},
           {"EBB8 landing", 0xEBB8, false, capture(1, 2)},
           {"EBB8 shake", 0xEBB8, false, capture(1, 4)},
           {"EBB8 end", 0xEBB8, false, capture(1, 6)},
           {"ECEC first frame", 0xECEC, false, capture(0, 0)},
           {"ECEC contact wait", 0xECEC, false, capture(1, 0)},
           {"ECEC end", 0xECEC, false, capture(1, 6)},
           {"EC0B contact wait", 0xEC0B, false, capture(1, 0)},
           {"EC15 contact wait", 0xEC15, false, capture(1, 0)},
           {"EC4C landing", 0xEC4C, false, capture(1, 2)},
           {"EC72 shake", 0xEC72, false, capture(1, 4)},
           {"ECB3 end", 0xECB3, false, capture(1, 6)},
           {"ED00 end", 0xED00, false, capture(1, 6)}},
          24);
}

TEST_F(Bank01Part0dDiff, PatternStamperAgrees) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) { t.ram(0x1FDA) = pick({0x00, 0x01, 0x80, 0x24, 0xFF})(r); };
  run_all({{"ED50 stamps", 0xED50, false, fields}}, 24);
}

}  // namespace
