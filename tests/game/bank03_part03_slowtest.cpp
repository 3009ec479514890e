// Native and interpreted runs of the routines of bank 03 $9800-$9FFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank03_part03.s (with the
// routines of $A000-$A7FF it calls from tests/asm/bank03_part04.s) from the same noisy
// object record, and once more stopped by the deadline at each of its blocks in turn
// and finished by the interpreter.
#include "tests/game/bank03_type0_diff.h"

namespace {

using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::pick;
using krvtest::type0_object;

class Bank03Part03Diff : public krvtest::Bank03Type0Diff {};

// The object in `state` at one of `steps`.
auto at_step(uint8_t state, std::initializer_list<uint8_t> steps) {
  return [state, s = std::vector<uint8_t>(steps)](Bank01DiffTest &t, std::mt19937 &r) {
    type0_object(t, r, state, s[r() % s.size()]);
  };
}

// State $24 falling with the repeat bit set: the renewals of the launch and the counts
// that end them.
void falling(Bank01DiffTest &t, std::mt19937 &r) {
  type0_object(t, r, 0x24, 2);
  t.rec(D(), 0x4C) = (uint8_t)((t.rec(D(), 0x4C) | 0x01) & ~0x40);
  t.rec(D(), 0x3B) &= (uint8_t)~0x40;
  t.rec(D(), 0x37) &= (uint8_t)~0x08;
  t.rec(D(), 0x0B) &= (uint8_t)~0x02;
  t.rec(D(), 0x2B) = t.rec(D(), 0x2C) = 0;
  t.rec(D(), 0x1D) = pick({0xFA, 0xFF, 0x80})(r);
}

TEST_F(Bank03Part03Diff, JumpsAndLaunchesAgree) {
  run_all({{"9860 falling", 0x9860, true, falling}}, 48);
  run_all({{"9815 state 24", 0x9815, true, at_step(0x24, {0, 2})},
           {"981E first launch", 0x981E, true, at_step(0x24, {0})},
           {"9860 airborne", 0x9860, true, at_step(0x24, {2})},
           {"98CF state 20", 0x98CF, true, at_step(0x20, {0, 2, 4})},
           {"98DA launch 20", 0x98DA, true, at_step(0x20, {0})},
           {"9908 state 22", 0x9908, true, at_step(0x22, {0, 2, 4})},
           {"9913 launch 22", 0x9913, true, at_step(0x22, {0})},
           {"9941 wind-up", 0x9941, true, at_step(0x20, {2})},
           {"9956 airborne", 0x9956, true, at_step(0x22, {4})}},
          24);
}

TEST_F(Bank03Part03Diff, StatesZeroEToSixteenAgree) {
  run_all({{"9B4B end-of-animation mark", 0x9B4B, true, at_step(0x0E, {0})},
           {"9B56 state 0E", 0x9B56, true, at_step(0x0E, {0, 0, 1})},
           {"9BD4 state 10", 0x9BD4, true, at_step(0x10, {0, 1})},
           {"9C28 state 12", 0x9C28, true, at_step(0x12, {0, 1})},
           {"9CD8 state 14", 0x9CD8, true, at_step(0x14, {0, 1})},
           {"9D03 state 16", 0x9D03, true, at_step(0x16, {0, 0, 1})}},
          64);
}

TEST_F(Bank03Part03Diff, StateTwentySixDispatcherAndFirstStepsAgree) {
  run_all({{"9F6E state 26", 0x9F6E, true, at_step(0x26, {0, 2, 6, 8, 0x0A, 0x0E, 0x10, 0x12})},
           {"9F6E state 26, landings", 0x9F6E, true, at_step(0x26, {4, 0x0C}), 1, 1, false},
           {"9F87 start", 0x9F87, true, at_step(0x26, {0})},
           {"9FF3 airborne in a jump", 0x9FF3, true, at_step(0x26, {0x0A})}},
          24);
}

// State $1A, whose steps are built from their effects: end states only.
TEST_F(Bank03Part03Diff, StateOneAAgreesOnItsEffects) {
  run_all({{"9E48 state 1A", 0x9E48, true, at_step(0x1A, {0, 2, 4, 6, 8, 0x0A}), 1, 1, false},
           {"9E59 step 0", 0x9E59, true, at_step(0x1A, {0}), 1, 1, false},
           {"9E6F step 2", 0x9E6F, true, at_step(0x1A, {2}), 1, 1, false},
           {"9EDD step 4", 0x9EDD, true, at_step(0x1A, {4, 0x0A}), 1, 1, false},
           {"9F02 step 6", 0x9F02, true, at_step(0x1A, {6}), 1, 1, false},
           {"9F10 step 8", 0x9F10, true, at_step(0x1A, {8}), 1, 1, false}},
          48);
}

// States $0A, $0C and $18, built from their effects: end states only.
TEST_F(Bank03Part03Diff, LandingAirborneSpawnAndAirborneMotionAgreeOnTheirEffects) {
  run_all({{"9A5E state 0A", 0x9A5E, true, at_step(0x0A, {0, 1}), 1, 1, false},
           {"9ADA state 0C", 0x9ADA, true, at_step(0x0C, {0, 1}), 1, 1, false},
           {"9D79 state 18", 0x9D79, true, at_step(0x18, {0, 1}), 1, 1, false}},
          64);
}

// State $08, whose steps are built from their effects: end states only.
TEST_F(Bank03Part03Diff, StateEightAgreesOnItsEffects) {
  run_all({{"99B0 state 08", 0x99B0, true, at_step(0x08, {0, 2, 4}), 1, 1, false},
           {"99BB set-up", 0x99BB, true, at_step(0x08, {0}), 1, 1, false},
           {"99EC take-off", 0x99EC, true, at_step(0x08, {2}), 1, 1, false},
           {"99FF flight", 0x99FF, true, at_step(0x08, {4}), 1, 1, false}},
          24);
}

}  // namespace
