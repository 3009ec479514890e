// Native and interpreted runs of the routines of bank 03 $A000-$A7FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank03_part04.s from the
// same noisy object record, and once more stopped by the deadline at each of its
// blocks in turn and finished by the interpreter.
#include "tests/game/bank03_type0_diff.h"

namespace {

using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::in_state;
using krvtest::pick;
using krvtest::type0_object;

class Bank03Part04Diff : public krvtest::Bank03Type0Diff {};

// The object with bit 0 of +$4C set: the landing steps then make no records through
// the routine built from its effects, and their cycles can be compared.
auto landing(uint8_t step, bool records) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    type0_object(t, r, 0x26, step);
    if (records)
      t.rec(D(), 0x4C) &= 0xFE;
    else
      t.rec(D(), 0x4C) |= 0x01;
  };
}

TEST_F(Bank03Part04Diff, StateTwentySixStepsAgree) {
  run_all({{"A00E falling", 0xA00E, true, in_state(0x26, 2)},
           {"A02D landing after a jump", 0xA02D, true, landing(0x0C, false)},
           {"A038 landing after a fall", 0xA038, true, landing(0x04, false)},
           {"A02D landing with records", 0xA02D, true, landing(0x0C, true), 1, 1, false},
           {"A038 landing with records", 0xA038, true, landing(0x04, true), 1, 1, false},
           {"A064 wait, then walk", 0xA064, true, in_state(0x26, 6)},
           {"A080 walking", 0xA080, true, in_state(0x26, 8)},
           {"A0AD wait, then take-off", 0xA0AD, true, in_state(0x26, 0x0E)},
           {"A0C6 take-off", 0xA0C6, true, in_state(0x26, 0x10)},
           {"A0F5 wait, then state 28", 0xA0F5, true, in_state(0x26, 0x12)},
           {"A10C face the target", 0xA10C, true, in_state(0x26)},
           {"A121 distance", 0xA121, true, in_state(0x26)}},
          24);
}

TEST_F(Bank03Part04Diff, StateTwentyEightDeletionAndPlayerAgree) {
  run_all({{"A134 state 28", 0xA134, true, in_state(0x28)},
           {"A144 delete", 0xA144, true, in_state(-1)},
           {"A149 take-over", 0xA149, true, in_state(-1)},
           {"A1CA release by request", 0xA1CA, true, in_state(0x26)},
           {"A1E3 release", 0xA1E3, true, in_state(-1)}},
          16);
}

TEST_F(Bank03Part04Diff, StepSubroutinesAndSharedExitsAgree) {
  auto with_a = [](Bank01DiffTest &t, std::mt19937 &r) {
    type0_object(t, r);
    g_cpu.A = (uint16_t)(r() & 0xFF00) | pick({0x00, 0x0E, 0x19, 0x28})(r);
  };
  auto with_y = [](Bank01DiffTest &t, std::mt19937 &r) {
    type0_object(t, r);
    g_cpu.Y = pick({0, 2})(r);
  };
  run_all({{"A25C both held", 0xA25C, true, in_state(-1)},
           {"A267 player animation", 0xA267, true, with_a},
           {"A272 state change", 0xA272, true, with_a},
           {"A2D7 to state 12", 0xA2D7, true, in_state(0x0E)},
           {"A2F7 count test", 0xA2F7, true, in_state(-1)},
           {"A301 two records", 0xA301, true, in_state(-1)},
           {"A338 speed by variant", 0xA338, true, in_state(-1)},
           {"A35B facing and speed", 0xA35B, true, in_state(-1)},
           {"A389 facing", 0xA389, true, in_state(-1)},
           {"A39E position to the player", 0xA39E, true, in_state(-1)},
           {"A5D4 one record", 0xA5D4, true, with_a},
           {"A60D direction test", 0xA60D, true, in_state(-1)},
           {"A67C linked record", 0xA67C, true, in_state(-1)},
           {"A678 effect spawn", 0xA678, true, in_state(-1)},
           {"A6B3 nothing", 0xA6B3, true, in_state(-1)},
           {"A71B record below", 0xA71B, true, in_state(-1)},
           {"A78E speed from the table", 0xA78E, true, with_y},
           {"A7B2 Y acceleration", 0xA7B2, true, in_state(-1)},
           {"A7B2 Y acceleration, 16-bit A", 0xA7B2, true, in_state(-1), 0, 1}},
          24);
}

// Both triggers with their gates open, the repeat window open on latched bits, in the
// states they test.
void armed(Bank01DiffTest &t, std::mt19937 &r) {
  type0_object(t, r, pick({0x02, 0x04, 0x0A, 0x1A, 0x1A, 0x0E})(r), pick({0, 2, 2})(r));
  t.rec(D(), 0x3E) = 0;
  t.rec(D(), 0x0B) &= (uint8_t)~0x02;
  t.rec(D(), 0x4C) &= (uint8_t)~0x04;
  t.rec(D(), 0x10) = 1;
  t.rec(D(), 0x3A) = 0x80;
  t.rec(D(), 0x3B) = pick({1, 2, 3})(r);
}

TEST_F(Bank03Part04Diff, TriggersEndSequenceAndKnockBackAgree) {
  run_all({{"A3B2 repeat trigger, armed", 0xA3B2, true, armed}, {"A419 bit-7 trigger, armed", 0xA419, true, armed}},
          24);
  run_all({{"A3B2 repeat trigger", 0xA3B2, true, in_state(-1)},
           {"A401 state test", 0xA401, true, in_state(-1)},
           {"A419 bit-7 trigger", 0xA419, true, in_state(-1)},
           {"A4A3 blink", 0xA4A3, true, in_state(-1)},
           {"A4B7 flash countdown", 0xA4B7, true, in_state(-1)},
           {"A4D0 end dispatcher", 0xA4D0, true, in_state(-1)},
           {"A4DB end start", 0xA4DB, true, in_state(-1)},
           {"A512 nothing", 0xA512, true, in_state(-1)},
           {"A513 countdown", 0xA513, true, in_state(-1)},
           {"A554 knock-back", 0xA554, true, in_state(-1)},
           {"A56C knock-back start", 0xA56C, true, in_state(-1)},
           {"A592 nothing", 0xA592, true, in_state(-1)},
           {"A593 knock-back frame", 0xA593, true, in_state(-1)},
           {"A63D break-up", 0xA63D, true, in_state(-1)}},
          24);
}

// Routines built from their effects, and the hold counter that jumps to them: their
// end states against the transcription's plausible forms.
TEST_F(Bank03Part04Diff, RoutinesBuiltFromEffectsAgreeOnTheirEffects) {
  std::vector<Bank01Case> cases;
  for (auto [name, entry] :
       std::initializer_list<std::pair<const char *, uint16_t>>{{"A371 speed by direction", 0xA371},
                                                                {"A5EC window test", 0xA5EC},
                                                                {"A6D9 four records", 0xA6D9},
                                                                {"A74D hold counter", 0xA74D},
                                                                {"A75E hold idle", 0xA75E},
                                                                {"A773 hold counting", 0xA773},
                                                                {"A785 hold held", 0xA785},
                                                                {"A7BF Y-limit test", 0xA7BF},
                                                                {"A7D9 Y-limit damage", 0xA7D9}})
    cases.push_back({name, entry, true, in_state(-1), 1, 1, false});
  run_all(cases, 24);
}

}  // namespace
