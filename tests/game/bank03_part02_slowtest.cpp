// Native and interpreted runs of the routines of bank 03 $9000-$97FF agree (the rest of
// the hit-point bar, the gauge, the registered bar and the slot-$0CC8 type-0 object): each
// routine runs natively and in the interpreter on tests/asm/bank03_part00_02.s from the
// same noisy work RAM and Cx4 RAM, and once more stopped by the deadline at each of its
// blocks in turn and finished by the interpreter.
#include "tests/game/bank03_low_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::Bank03Case;
using krvtest::pick;
using krvtest::pick16;

class Bank03Part02Diff : public krvtest::Bank03LowDiff {};

void bar(Bank01DiffTest &t, std::mt19937 &r) {
  t.ram(0x1FD2) = pick({0x1C, 0x20, 0x10, 0x08, 0x30})(r);
  t.ram(0x09FF) = pick({0x93, 0x13, 0x80, 0xFF, 0x9C, 0x81, 0x20})(r);
  t.ram(0x0CEF) = pick({0xA0, 0x20, 0x80, 0x81, 0xBF, 0x8C})(r);
}
void gauge(Bank01DiffTest &t, std::mt19937 &r) {
  g_cpu.A &= 0x00FF;  // the root clears the high byte before the set-up and the redraw
  t.ram(0x1F23) = pick({0, 2, 4, 6})(r);
  t.ram(0x0A0B) = pick({0, 0x12, 1, 5})(r);
  t.ram(0x1FBA + t.ram(0x0A0B)) = pick({0x80, 0x81, 0x88, 0x9C, 0xBF, 0x05, 0x8C, 0x93, 0x44})(r);
}
void registered(Bank01DiffTest &t, std::mt19937 &r) {
  t.set_ram_word(0x1F1F, pick16({0x0000, 0x0CC8, 0x1318, 0x1318})(r));
  t.ram(0x1F21) = pick({0, 2, 4, 6, 8})(r);
  t.ram(0x1318 + 0x27) = pick({0x80, 0xA0, 0x8C, 0x0C, 0xA8, 0x84})(r);
  t.ram(0x0CC8 + 0x27) = pick({0x80, 0xA0, 0x8C})(r);
}

// Cases marked `true, true` compare all but the cycles: their paths run a routine built
// from its effects (or read across a page with an 8-bit index).
TEST_F(Bank03Part02Diff, BarsAndGaugeAgree) {
  std::vector<Bank03Case> cases = {
      {"9005 player set-up", 0x9005, true, bar, 1, 0, false},
      {"904E player redraw", 0x904E, true, bar, 1, 0},
      {"9109 object set-up", 0x9109, true, bar, 1, 0, false},
      {"9155 object redraw", 0x9155, true, bar, 1, 0},
      {"9181 park", 0x9181, true, bar, 1, 0},
      {"9194 reservation", 0x9194, true, bar, 1, 0},
      {"919E nothing", 0x919E, true, bar, 1, 0},
      {"919F gauge root", 0x919F, true, gauge, 1, 0, true, true},
      {"91B1 gauge set-up", 0x91B1, true, gauge, 1, 0, false},
      {"91FB gauge redraw", 0x91FB, true, gauge, 1, 0},
      {"92AA gauge nothing", 0x92AA, true, gauge, 1, 0},
      {"92AB gauge park", 0x92AB, true, gauge, 1, 0},
      {"92BE nothing", 0x92BE, true, registered, 1, 0},
      {"92BF registered root", 0x92BF, true, registered, 1, 0},
      {"92E2 registered set-up", 0x92E2, true, registered, 1, 0},
      {"9322 registered redraw", 0x9322, true, registered, 1, 0},
      {"93C1 park and unregister", 0x93C1, true, registered, 1, 0},
      {"93D9 park and stop", 0x93D9, true, registered, 1, 0},
  };
  run_all(cases, 16);
}

// The slot-$0CC8 record in its type-0 form with the player's bytes, the helpers'
// switches and the camera limits it reads.
void slot(Bank01DiffTest &t, std::mt19937 &r, int state, int sub, int step) {
  g_cpu.D = 0x0CC8;
  t.rec(0x0CC8, 0x01) = (uint8_t)(state >= 0 ? state : pick({0, 2, 4})(r));
  t.rec(0x0CC8, 0x02) = (uint8_t)(sub >= 0 ? sub : 2 * (r() % 24));
  t.rec(0x0CC8, 0x03) = (uint8_t)(step >= 0 ? step : pick({0, 1, 1, 2, 4})(r));
  t.rec(0x0CC8, 0x0B) = pick({0x00, 0x00, 0x40, 0x41, 0x02, 0x04, 0x80, 0x01})(r);
  t.rec(0x0CC8, 0x0F) = pick({0x00, 0x01, 0x03, 0x80, 0x83})(r);
  t.rec(0x0CC8, 0x13) = pick({1, 2, 0x81})(r);
  t.rec(0x0CC8, 0x26) = pick({0, 0, 1, 2, 3})(r);
  t.rec(0x0CC8, 0x27) = pick({0x00, 0x80, 0x20, 0x05})(r);
  t.rec(0x0CC8, 0x2B) = pick({0x00, 0x04, 0x03})(r);
  t.rec(0x0CC8, 0x2C) = pick({0x00, 0x04, 0x00})(r);
  t.rec(0x0CC8, 0x33) = pick({0x00, 0x40})(r);
  t.rec(0x0CC8, 0x3E) = pick({0, 0, 0, 2})(r);
  t.rec(0x0CC8, 0x49) = pick({0, 4, 4})(r);
  t.rec(0x0CC8, 0x4A) = pick({0, 1, 5, 0x2E, 0xAF})(r);
  t.rec(0x0CC8, 0x4B) = pick({0, 1, 2, 3})(r);
  t.rec(0x0CC8, 0x4C) = pick({0x00, 0x20, 0x04, 0x24, 0x01})(r);
  t.rec(0x0CC8, 0x4D) = pick({0, 5, 6, 0x86})(r);
  t.set_ram_word(0x0A0E, (uint16_t)(pick({0x00, 0x01, 0x02, 0x03, 0x08, 0x09})(r) << 8 | (r() & 0xFF)));
  t.set_ram_word(0x0A12,
                 (uint16_t)(pick({0x00, 0x80, 0x40, 0xC0, 0x01, 0x02, 0x04, 0x08, 0x0F})(r) << 8 | (r() & 0xFF)));
  t.ram(0x0A8E) = pick({0, 0, 0, 1})(r);
  t.ram(0x09DA) = pick({0, 0, 0x76})(r);
  t.ram(0x1F1D) = pick({0, 0, 0, 1})(r);
  t.ram(0x1F36) = pick({0, 0, 0, 1})(r);
  t.ram(0x09FF) = pick({0x10, 0x10, 0x80})(r);
  t.ram(0x0A60) = pick({0, 0, 0, 1})(r);
  t.ram(0x0A88) = pick({0, 1, 1})(r);
  t.ram(0x1EF7) = pick({0, 0, 0, 1})(r);
  t.ram(0x1EFA) = pick({0, 0, 1})(r);
  t.set_ram_word(0x0CC8 + 0x05, pick16({0x0100, 0x0180, 0x0300, 0x0110})(r));
  t.set_ram_word(0x0CC8 + 0x08, pick16({0x0100, 0x01E0, 0x01BF, 0x0400, 0x0200, 0x01FF})(r));
  t.set_ram_word(0x1E66, 0x0100);
  t.set_ram_word(0x1E68, 0x0100);
  t.set_ram_word(0x1E6C, 0x0100);
}
auto slot_at(int state, int sub, int step) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) { slot(t, r, state, sub, step); };
}

TEST_F(Bank03Part02Diff, SlotMainRoutineAgrees) {
  std::vector<Bank03Case> cases = {
      {"93ED main", 0x93ED, false, slot_at(-1, -1, -1)},
      {"941B set-up", 0x941B, true, slot_at(0, 0, 0), 1, 1},
      {"946F frame", 0x946F, true, slot_at(2, -1, -1)},
  };
  run_all(cases, 40);
}

// Every grab condition met but the ones `r` picks for the overlap and the hit points.
void grab_ready(Bank01DiffTest &t, std::mt19937 &r) {
  slot(t, r, 2, 0, 1);
  t.rec(0x0CC8, 0x2B) = 0x04;
  t.rec(0x0CC8, 0x0B) = 0x00;
  t.ram(0x0A8E) = 0;
  t.ram(0x09DA) = 0;
  t.ram(0x1F1D) = 0;
  t.ram(0x1F36) = 0;
  t.ram(0x0A60) = 0;
}
// No hand-over before the action bits; the record moves (facing positive X) or not.
auto action_bits(int sub) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    slot(t, r, 2, sub, 1);
    t.rec(0x0CC8, 0x2B) = 0x04;
    t.rec(0x0CC8, 0x0B) = 0x00;
    t.rec(0x0CC8, 0x4C) = 0x00;
    t.rec(0x0CC8, 0x49) = 0x00;
    t.rec(0x0CC8, 0x33) = 0x40;
    t.rec(0x0CC8, 0x37) = pick({0x00, 0x01})(r);
    t.rec(0x0CC8, 0x3B) = pick({0x80, 0x40, 0xC0, 0x00})(r);
    t.set_ram_word(0x0A0E, (uint16_t)(t.rec(0x0CC8, 0x37) << 8));
    t.set_ram_word(0x0A12, (uint16_t)(t.rec(0x0CC8, 0x3B) << 8));
  };
}

TEST_F(Bank03Part02Diff, SlotSubStatesAgree) {
  std::vector<Bank03Case> cases = {
      {"9546 carry", 0x9546, true, slot_at(2, 0x2E, -1)},
      {"95A6 take-over", 0x95A6, true, slot_at(2, 0x2A, -1), 1, 1},
      {"95DA release", 0x95DA, true, slot_at(2, 0x2C, 0)},
      {"95DA release", 0x95DA, true, slot_at(2, 0x2C, 2)},
      {"95DA release", 0x95DA, true, slot_at(2, 0x2C, 4)},
      {"95E5 release set-up", 0x95E5, true, slot_at(2, 0x2C, 0)},
      {"95FA release wait", 0x95FA, true, slot_at(2, 0x2C, 2)},
      {"95FB release go", 0x95FB, true, slot_at(2, 0x2C, 4)},
      {"960E grab", 0x960E, true, slot_at(2, 0, -1)},
      {"960E grab allowed", 0x960E, true, grab_ready},
      {"9683 action bits", 0x9683, true, action_bits(2)},
      {"96E9 action bits", 0x96E9, true, action_bits(4)},
      {"9767 action bits", 0x9767, true, action_bits(0x1E)},
      {"9683 stationary", 0x9683, true, slot_at(2, 2, -1)},
      {"96E9 moving", 0x96E9, true, slot_at(2, 4, -1)},
      {"9767 slow moving", 0x9767, true, slot_at(2, 0x1E, -1)},
      {"97CE one-shot 6", 0x97CE, true, slot_at(2, 6, -1)},
      {"97F4 one-shot 1C", 0x97F4, true, slot_at(2, 0x1C, -1)},
  };
  run_all(cases, 24);
}

}  // namespace
