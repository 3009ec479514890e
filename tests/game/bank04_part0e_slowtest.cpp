// Native and interpreted runs of bank 04 $F000-$F7FF agree: the slot-7 leave state and
// terrain check, the roots and states 6, 8 and $0A of the handlers of slots 8 to 11, and
// the surface crawler's own routines each run natively and in the interpreter on
// tests/asm/bank04_part0e.s from the same noisy work RAM, and once more stopped by the
// deadline at each of their blocks in turn and finished by the interpreter. The routines
// given by their effects and those of other units are small 65816 stand-ins here.
#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank04_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::pick;
using krvtest::pick16;

// Cells the stand-ins read: the record the free-slot finder hands out, its "none free"
// flag, the state the per-frame hit routine leaves, and what the terrain collision flips.
constexpr uint16_t kTwinAt = 0x0A90, kNoneFree = 0x0A92, kHitState = 0x0A93, kTerrainFlip = 0x0A94;

const std::initializer_list<krvtest::Bank04Callee> kCallees = {
    {0x02D933, {0x08, 0xC2, 0x20, 0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0x64, 0x2C, 0x28, 0x6B}},  // delete
    {0x02DB3F, {0xE6, 0x3A, 0x6B}},                                // interaction: +$3A += 1
    {0x02DDF6, {0xAD, 0x93, 0x0A, 0x85, 0x01, 0x6B}},              // per-frame hits: +$01 = $0A93
    {0x04D6E0, {0xEE, 0xF6, 0x1E, 0x6B}},                          // standard effect: $1EF6 += 1
    {0x04C0F7, {0xA5, 0x2B, 0x4D, 0x94, 0x0A, 0x85, 0x2B, 0x6B}},  // terrain: +$2B ^= $0A94
    {0x04B967, {0x85, 0x17, 0x6B}},                                // animation start: +$17 = A
    {0x04B94A, {0xC6, 0x13, 0x6B}},                                // animation step: +$13 -= 1
    {0x04CB31, {0xEE, 0xF9, 0x1E, 0x6B}},                          // contact check: $1EF9 += 1
    {0x02D78E, {0xE6, 0x04, 0x6B}},                                // motion step: +$04 += 1
    // free record: X = the word $0A90, its +$28 = 3, Z from $0A92
    {0x02D8DE, {0xAE, 0x90, 0x0A, 0xA9, 0x03, 0x9D, 0x28, 0x00, 0xAD, 0x92, 0x0A, 0x6B}},
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    {0x04BE4F, {0xA5, 0x29, 0x45, 0x2A, 0x45, 0x3C, 0x6B}},                          // probe: A = +$29 ^ +$2A ^ +$3C
    {0x04D308, {0xA5, 0x3B, 0x6B}},                                                  // direction: A = +$3B
    // The routines of these trees given by their effects, which the cases reach only
    // through the interpreter (native code calls them directly): the first word of $F040
    // and $F63D leads into work RAM at $1EA5, that of $F7DB to $1DA5.
    {0x04F040, {0xA5, 0x1E, 0x85, 0x3B, 0x60}},
    {0x04F1E3, {0xC6, 0x3B, 0x60}},
    {0x04F304, {0xE6, 0x3B, 0x60}},
    {0x04F388, {0xC6, 0x3B, 0x60}},
    {0x04F63D, {0xA5, 0x1E, 0x85, 0x3B, 0x60}},
    {0x04F75B, {0xC6, 0x3B, 0x60}},
    {0x04F7DB, {0xA5, 0x1D, 0x85, 0x3B, 0x6B}},
    {0x04F834, {0xE6, 0x3B, 0x6B}},
    {0x04F89B, {0xC6, 0x3B, 0x6B}},
    // Slot 8's main state in its plainest form (LDX $02, JSR ($F0FA,X), RTS and the
    // table), whose sub-state 6 takes the word at $F100 into work RAM at $1EA5.
    {0x04F0F2, {0xA6, 0x02, 0xFC, 0xFA, 0xF0, 0x60, 0xDB, 0xDB, 0x00, 0xF1, 0x2D, 0xF1, 0xA9, 0xF1, 0xA5, 0x1E, 0x60}},
    // Slot 10's main state on its path for an object outside the window: the motion step,
    // the on-screen test, then state 4 with sub-state 1 (the rest stays $DB).
    {0x04F6D5, {0x22, 0xF8, 0xD6, 0x02, 0x22, 0x36, 0xD6, 0x02, 0xA5, 0x0E, 0xD0, 0x04, 0xA9, 0x01, 0x80, 0x68}},
    {0x04F74D, {0x85, 0x02, 0xA9, 0x04, 0x85, 0x01, 0x60}},
    {0x02D6F8, {0xE6, 0x07, 0x6B}},  // motion step with acceleration: +$07 += 1
    // Slot 11's states 6, 8 and $0A, as the next window has them.
    {0x04F818, {0xA5, 0x02, 0xF0, 0x0C, 0xA5, 0x33, 0x30, 0x04, 0xC6, 0x30, 0xD0, 0x10, 0x5C, 0x3F,
                0xDB, 0x02, 0xA9, 0x02, 0x85, 0x01, 0x64, 0x30, 0x80, 0x04, 0x5C, 0xF6, 0xDD, 0x02}},
};

class Bank04Part0eDiff : public krvtest::Bank04DiffTest {
 public:
  Bank04Part0eDiff() : Bank04DiffTest({"bank04_part0e"}, kCallees) {
    // The speed tables read through the data bank $00: direction speeds at $E18E,
    // crawl speeds at $D225; seeded noise with a few exact speeds.
    std::mt19937 fill(14);
    for (uint32_t a = 0x00E18E; a < 0x00E292; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    const uint16_t crawl[] = {0x0100, 0xFF00, 0x0080, 0xFF80, 0x0000, 0x8000};
    for (int i = 0; i < 6; i++) {
      rom[krvtest::lorom_offset(0x00D225 + 2 * i)] = (uint8_t)crawl[i];
      rom[krvtest::lorom_offset(0x00D226 + 2 * i)] = (uint8_t)(crawl[i] >> 8);
    }
  }
};

// The table words past the entries that the cases reach lead into work RAM: a routine
// there counts +$3D.
void ram_routines(Bank01DiffTest &t) {
  for (uint16_t a : {0x1EA5, 0x02A9, 0x02A5, 0x04A9}) t.set_ram(a, {0xE6, 0x3D, 0x60});
  t.set_ram(0x1DA5, {0xE6, 0x3D, 0x6B});
}

constexpr uint16_t kParentRecord = 0x1200;

// A surface crawler with a parent, speeds, a life and a place in the view.
void crawler(Bank01DiffTest &t, std::mt19937 &r) {
  ram_routines(t);
  g_cpu.DB = pick({0x00, 0x00, 0x7E})(r);
  const auto speed = pick16({0x0000, 0x0200, 0xFE00, 0x0180, 0xFF40, 0x8000});
  t.set_ram_word(D() + 0x1A, speed(r));
  t.set_ram_word(D() + 0x1C, speed(r));
  t.set_ram_word(D() + 0x3E, kParentRecord);
  t.rec(kParentRecord, 0x00) = pick({0x00, 0x01, 0x01, 0x80})(r);
  t.rec(kParentRecord, 0x01) = pick({0x02, 0x04, 0x06})(r);
  t.rec(D(), 0x02) = pick({0x00, 0x02, 0x04, 0x06})(r);
  t.rec(D(), 0x0B) = pick({0x00, 0x00, 0x02})(r);
  t.rec(D(), 0x2B) = pick({0x00, 0x01, 0x02, 0x03, 0x04, 0x08, 0x0C, 0x10, 0x05, 0x80})(r);
  t.rec(D(), 0x37) = pick({0x01, 0x02, 0x1E, 0x78, 0x31, 0x30, 0x2F, 0x21, 0x20, 0x11, 0x10, 0x09, 0x08, 0x00})(r);
  t.rec(D(), 0x38) = pick({0x00, 0x01})(r);
  // direction numbers whose speed words do not cross a page ($E190 + 4 x $1B = $E1FC)
  t.rec(D(), 0x3B) = pick({0x00, 0x05, 0x1B, 0x40, 0xC5})(r);
  t.set_ram_word(D() + 0x08, pick16({0x0100, 0x0108, 0x0107, 0x0000, 0x8000, 0x00F8})(r));
  t.set_ram_word(0x1E60, pick16({0x0100, 0x0000, 0x00F8, 0x0101})(r));
  t.set_ram_word(kTwinAt, pick16({0x1318, 0x1358, 0x14D8})(r));
  t.ram(kNoneFree) = pick({0x00, 0x00, 0x01})(r);
  t.ram(kTerrainFlip) = pick({0x00, 0x00, 0x01, 0x04})(r);
}

// The fields the roots and the states 6, 8 and $0A look at, for each tree. The main
// states of slots 8, 10 and 11 are given by their effects: slot 8's runs its plainest
// form past its table, slot 10's the path of an object outside the window, and slot 11's
// is not reached (its state 6 keeps to the interaction dispatcher).
void frame(Bank01DiffTest &t, std::mt19937 &r) {
  ram_routines(t);
  g_cpu.DB = pick({0x00, 0x7E})(r);
  t.rec(D(), 0x30) = pick({0x00, 0x01, 0x02, 0x80})(r);
  t.rec(D(), 0x33) = pick({0x00, 0x80, 0x7F, 0xFF})(r);
  t.rec(D(), 0x3D) = pick({0x00, 0x00, 0x01})(r);
  t.ram(kHitState) = pick({0x02, 0x04, 0x0A})(r);
}
void to_interaction(Bank01DiffTest &t, std::mt19937 &) {
  if (!(t.rec(D(), 0x33) & 0x80)) t.rec(D(), 0x30) = 1;
}
void slot8(Bank01DiffTest &t, std::mt19937 &r) {
  frame(t, r);
  t.rec(D(), 0x02) = 6;  // the main state's sub-state past its table
}
void slot9(Bank01DiffTest &t, std::mt19937 &r) {
  crawler(t, r);
  frame(t, r);
  t.rec(D(), 0x02) = pick({0x00, 0x06, 0x08})(r);  // not the crawl sub-states (effects only)
}
void slot10(Bank01DiffTest &t, std::mt19937 &r) {
  frame(t, r);
  t.rec(D(), 0x0A) &= 0x7E;  // the on-screen test finds it outside
}
void slot11(Bank01DiffTest &t, std::mt19937 &r) {
  frame(t, r);
  to_interaction(t, r);
  t.rec(D(), 0x02) = pick({0x01, 0x04, 0x80})(r);
}
using Setup = void (*)(Bank01DiffTest &, std::mt19937 &);
auto in_state(Setup tree, std::initializer_list<uint8_t> states) {
  return [tree, s = pick(states)](Bank01DiffTest &t, std::mt19937 &r) {
    tree(t, r);
    t.rec(D(), 0x01) = s(r);
  };
}

TEST_F(Bank04Part0eDiff, SlotSevenLeaveAndTerrainCheckAgree) {
  auto leave = [](Bank01DiffTest &t, std::mt19937 &r) { t.rec(D(), 0x02) = pick({0x00, 0x00, 0x01, 0x04, 0xFF})(r); };
  auto terrain = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x2B) = pick({0x00, 0x10, 0xF0, 0x01, 0x02, 0x04, 0x08, 0x0F, 0x80})(r);
    t.ram(kTerrainFlip) = pick({0x00, 0x00, 0x01, 0x10})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"F004 effect, then delete", 0xF004, true, leave},
      {"F015 terrain check", 0xF015, true, terrain},
      {"F015 terrain check, 16-bit A", 0xF015, true, terrain, 0, 1},
  };
  run_all(cases, 32);
}

TEST_F(Bank04Part0eDiff, RootsAgree) {
  std::vector<krvtest::Bank04Case> cases = {
      {"F02E slot 8", 0xF02E, false, in_state(slot8, {0x02, 0x06, 0x08, 0x0A, 0x0C})},
      {"F242 slot 9", 0xF242, false, in_state(slot9, {0x00, 0x02, 0x04, 0x06, 0x08, 0x0A, 0x0C})},
      {"F62B slot 10", 0xF62B, false, in_state(slot10, {0x02, 0x06, 0x08, 0x0A, 0x0C})},
      {"F7CA slot 11, jump form", 0xF7CA, false, in_state(slot11, {0x06, 0x0A, 0x0C})},
  };
  run_all(cases, 48);
}

TEST_F(Bank04Part0eDiff, StatesSixEightAndTenAgree) {
  std::vector<krvtest::Bank04Case> cases = {
      {"F0C0 slot 8 state 6", 0xF0C0, true, slot8},     {"F0CD slot 8 state 8", 0xF0CD, true, slot8},
      {"F0D3 slot 8 state $0A", 0xF0D3, true, slot8},   {"F29C slot 9 state 6", 0xF29C, true, slot9},
      {"F2A9 slot 9 state 8", 0xF2A9, true, slot9},     {"F2AF slot 9 state $0A", 0xF2AF, true, slot9},
      {"F6BD slot 10 state 6", 0xF6BD, true, slot10},   {"F6CA slot 10 state 8", 0xF6CA, true, slot10},
      {"F6D0 slot 10 state $0A", 0xF6D0, true, slot10},
  };
  run_all(cases, 32);
}

// ---- The surface crawler ----

TEST_F(Bank04Part0eDiff, CrawlerStatesAgree) {
  std::vector<krvtest::Bank04Case> cases = {
      {"F254 state 0", 0xF254, true, crawler},
      {"F266 initialisation", 0xF266, true, crawler},
      {"F2B4 main state", 0xF2B4, true, slot9},
      {"F2E2 removal", 0xF2E2, true, crawler},
  };
  run_all(cases, 40);
}

TEST_F(Bank04Part0eDiff, CrawlerFlightAttachAndTwinAgree) {
  std::vector<krvtest::Bank04Case> cases = {
      {"F2EB free flight", 0xF2EB, true, crawler},
      {"F4BB attach", 0xF4BB, true, crawler},
      {"F44E twin", 0xF44E, true, crawler},
  };
  run_all(cases, 40);
}

TEST_F(Bank04Part0eDiff, CrawlerProbesAgree) {
  auto probe = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x29) = pick({0x08, 0x0E, 0xF2, 0x00, 0x80})(r);
    t.rec(D(), 0x2A) = pick({0x08, 0xF2, 0x00, 0x80})(r);
    // attributes around the threshold $33 at the probe points the routines set
    t.rec(D(), 0x3C) = pick({0x00, 0x33, 0x3B, 0x3D, 0x32, 0xF0, 0x0C, 0xC5})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"F545 probe right and down", 0xF545, true, probe}, {"F556 probe left and down", 0xF556, true, probe},
      {"F567 probe mirrored up", 0xF567, true, probe},    {"F577 probe up", 0xF577, true, probe},
      {"F588 probe mirrored left", 0xF588, true, probe},
  };
  run_all(cases, 32);
}

TEST_F(Bank04Part0eDiff, CrawlerTimersAgree) {
  auto speed_row = [](Bank01DiffTest &t, std::mt19937 &r) {
    crawler(t, r);
    g_cpu.Y = pick({0x00, 0x04, 0x08})(r);
  };
  auto launch = [](Bank01DiffTest &t, std::mt19937 &r) {
    crawler(t, r);
    t.rec(D(), 0x37) = pick({0x01, 0x01, 0x02, 0x00, 0x1E})(r);
  };
  auto across = [=](Bank01DiffTest &t, std::mt19937 &r) {
    launch(t, r);
    t.rec(D(), 0x3B) = pick({0x1C, 0x3F, 0xFF})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"F40F launch delay", 0xF40F, true, launch},
      // the speed words read across a page: the translated blocks leave out that cycle
      {"F40F launch delay, table read across a page", 0xF40F, true, across, 1, 1, true, true},
      {"F5AE life timer", 0xF5AE, true, crawler},
      {"F5F0 top of the view", 0xF5F0, true, crawler},
      {"F606 crawl speed", 0xF606, true, speed_row},
  };
  run_all(cases, 48);
}

}  // namespace
