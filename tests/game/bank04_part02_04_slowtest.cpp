// Native and interpreted runs of the player's action code of bank 04 $9000-$A7FF agree:
// each routine runs natively and in the interpreter on tests/asm/bank04_part02_04.s from
// the same noisy work RAM with the player record as direct page, and once more stopped
// by the deadline at each of its blocks in turn and finished by the interpreter.
#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank04_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::pick;
using krvtest::pick16;

constexpr uint16_t kPlayer = 0x09D8;

// The routines of other units that have no native form yet, as small 65816 stand-ins.
// The sound queue ($01:802B) and the free-record finder ($02:D8C4) are the real ones,
// natively and as transcribed (bank01_part00, bank02_part0b).
const std::initializer_list<krvtest::Bank04Callee> kCallees = {
    {0x04AD88, {0xE6, 0x5A, 0x60}},                                            // collision-set refresh: +$5A += 1
    {0x04AD9C, {0xE6, 0x5B, 0x60}},                                            // collision-set refresh: +$5B += 1
    {0x04AF67, {0xE6, 0x1A, 0xE6, 0x1C, 0xE6, 0x1E, 0x60}},                    // speeds: +$1A, +$1C, +$1E += 1
    {0x04B645, {0xE6, 0x20, 0x60}},                                            // collision set: +$20 += 1
    {0x04B8F4, {0x85, 0xAD, 0x60}},                                            // animation start: +$AD = A
    {0x04B8FB, {0xE6, 0x13, 0x60}},                                            // animation step: +$13 += 1
    {0x04B900, {0x85, 0x02, 0x64, 0x03, 0x60}},                                // state A, step 0
    {0x04B905, {0xC2, 0x20, 0xA9, 0x78, 0x01, 0x85, 0x5C, 0xE2, 0x20, 0x60}},  // +$5C = $0178
    {0x04AFA6, {0xA5, 0x37, 0x29, 0x03, 0x85, 0x1A, 0x60}},                    // walk speed: +$1A = +$37 & 3
    {0x04B723, {0xAD, 0xFA, 0x1E, 0x29, 0x01, 0x60}},                          // attribute $12: Z from bit 0 of $1EFA
    {0x04C988, {0xAD, 0xFB, 0x1E, 0x4A, 0x6B}},                                // blocked: carry = bit 0 of $1EFB
    // side probes: Y = $1EFE & $40, carry = bit 0 of $1EFC, A = $1EFD
    {0x04CA52, {0xAD, 0xFE, 0x1E, 0x29, 0x40, 0xA8, 0xAD, 0xFC, 0x1E, 0x4A, 0xAD, 0xFD, 0x1E, 0x6B}},
    {0x04D06F, {0xE6, 0x28, 0x6B}},  // damage request: +$28 += 1
    {0x04B86C, {0xE6, 0x05, 0x60}},  // mover: +$05 += 1
    {0x04B540, {0xE6, 0x08, 0x60}},  // extra X offset: +$08 += 1
    // terrain probe: A = $1EF8 for the point +$2A = 0, else $1EF9
    {0x04BE4F, {0xA5, 0x2A, 0xF0, 0x04, 0xAD, 0xF9, 0x1E, 0x6B, 0xAD, 0xF8, 0x1E, 0x6B}},
};

class Bank04Part02Diff : public krvtest::Bank04DiffTest {
 public:
  Bank04Part02Diff() : Bank04DiffTest({"bank04_part02_04"}, kCallees) {
    // The tables read through the data bank, as seeded noise.
    for (auto [unit, of_bank] : {std::pair{"bank01_part00", 0x01u}, {"bank02_part0b", 0x02u}}) {
      std::vector<uint8_t> image = krvtest::read_file(krvtest::asm_program(unit));
      present = present && image.size() == 0x8000;
      for (uint32_t a = 0; a < image.size(); a++)
        if (image[a] != 0xDB) rom[krvtest::lorom_offset(of_bank << 16 | (0x8000 + a))] = image[a];
    }
    std::mt19937 fill(33);
    for (uint32_t a = 0x00B200; a < 0x00B400; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x00F800; a < 0x010000; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
  }
  // run_all with the player record as direct page, the data bank one that shows the low
  // work RAM and a free record (when one is found) of the main list's second part.
  void run_all(std::vector<krvtest::Bank04Case> list, uint32_t seeds) {
    for (krvtest::Bank04Case &c : list)
      c.setup = [inner = c.setup](Bank01DiffTest &t, std::mt19937 &r) {
        g_cpu.D = kPlayer;
        g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
        // the main list's second part, all records taken but (mostly) one
        for (uint16_t rec = 0x10D8; rec < 0x1318; rec += 0x40) t.ram(rec) = pick({0x01, 0x80, 0xFF})(r);
        if (r() % 4) t.set_ram_word((uint16_t)(0x10D8 + 0x40 * (r() % 9)), 0);
        if (inner) inner(t, r);
      };
    Bank04DiffTest::run_all(list, seeds);
  }
};

uint8_t &pl(Bank01DiffTest &t, int f) { return t.rec(kPlayer, f); }

// An attack frame: the step, the frame byte, the controls, the contact bits, the chain
// bits and +$33 drawn from the values the actions test.
// `chain`: the chain window may open (the turn $04:A62A then runs in its plainest form,
// whose cycles are not the native form's).
auto attack(int step, bool chain = false) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    pl(t, 0x03) = (uint8_t)(step >= 0 ? step : 2 * (r() % 3));
    pl(t, 0x0F) = pick({0x00, 0x40, 0x10, 0x50, 0x80, 0xC0, 0x90, 0x07, 0x4F})(r);
    if (!chain) pl(t, 0x0F) &= 0xEF;
    pl(t, 0x3B) = pick({0x00, 0x00, 0x40, 0x80, 0xC0})(r);
    pl(t, 0x5E) = pick({0x04, 0x04, 0x04, 0x00, 0x0B})(r);
    pl(t, 0x87) = pick({0x00, 0x02, 0xFD, 0xFF})(r);
    pl(t, 0xAC) = pick({0x00, 0x01, 0xFE})(r);
    pl(t, 0x33) = pick({0x00, 0x12, 0x12, 0x00, 0x05})(r);
    pl(t, 0x90) = pick({0x00, 0x03, 0x07})(r);
  };
}

TEST_F(Bank04Part02Diff, AttackActionsAgree) {
  std::vector<krvtest::Bank04Case> cases = {
      {"93FC action 4A root", 0x93FC, true, attack(-1)},
      {"9417 action 4A step 0", 0x9417, true, attack(0)},
      {"942C action 4A step 2", 0x942C, true, attack(2)},
      {"93FC action 4A root, chain", 0x93FC, true, attack(-1, true), 1, 1, true, true},
      {"9417 action 4A step 0, chain", 0x9417, true, attack(0, true), 1, 1, true, true},
      {"942C action 4A step 2, chain", 0x942C, true, attack(2, true), 1, 1, true, true},
      {"9480 action 4A step 4", 0x9480, true, attack(4)},
      {"9481 action 4C root", 0x9481, true, attack(-1)},
      {"948C action 4C step 0", 0x948C, true, attack(0)},
      {"94A9 action 4C step 2", 0x94A9, true, attack(2)},
      {"94E9 action 4C step 4", 0x94E9, true, attack(4)},
      {"94EA action 5C root", 0x94EA, true, attack(-1)},
      {"94F5 action 5C step 0", 0x94F5, true, attack(0)},
      {"950C action 5C step 2", 0x950C, true, attack(2)},
      {"956A action 5C step 4", 0x956A, true, attack(4)},
  };
  run_all(cases, 40);
}

TEST_F(Bank04Part02Diff, StartSequenceDispatchAgrees) {
  // The timer steps ($02, $08, $18, $1E and the odd values above them).
  auto step = [](Bank01DiffTest &t, std::mt19937 &r) {
    pl(t, 0x03) = pick({0x02, 0x08, 0x18, 0x1E})(r);
    pl(t, 0x4E) = pick({0x00, 0x01, 0x01, 0x02, 0x3C})(r);
  };
  run_all({{"956B start sequence timer steps", 0x956B, true, step}}, 40);
}

TEST_F(Bank04Part02Diff, State39HandlerAndHelpersAgree) {
  auto helpers = [](Bank01DiffTest &t, std::mt19937 &r) {
    pl(t, 0x03) = 0x04;
    pl(t, 0x84) = pick({0x00, 0x01, 0x01, 0x02})(r);
    pl(t, 0x3B) = pick({0x00, 0x40, 0xC0})(r);
    pl(t, 0xAC) = pick({0x00, 0x01, 0xFE})(r);
    pl(t, 0xA5) = pick({0x00, 0x02, 0xFD})(r);
    pl(t, 0x8E) = pick({0x00, 0x01, 0x05, 0xFF})(r);
    pl(t, 0x8F) = pick({0x00, 0x02, 0xFF})(r);
    pl(t, 0xB6) = pick({0x00, 0x00, 0x01, 0x03, 0x80, 0xFF})(r);
    pl(t, 0x7E) = pick({0x00, 0x01, 0xFF})(r);
    t.ram(0x1F1E) = (uint8_t)r();
  };
  auto record = [=](Bank01DiffTest &t, std::mt19937 &r) {
    helpers(t, r);
    g_cpu.X = (uint16_t)(0x10D8 + 0x40 * (r() % 9));
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"989B state 39 step 4", 0x989B, true, helpers},
      {"99EB state 39 count-down", 0x99EB, true, helpers},
      // the table read at $B332 + X may cross a page, which the translated blocks do not charge
      {"9C31 pending value", 0x9C31, true, helpers, 1, 1, true, true},
      {"9C86 record of state 39", 0x9C86, true, record, 1, 0},
      {"9CA6 record of state 40", 0x9CA6, true, record, 1, 0},
      {"9CDC record of state 47", 0x9CDC, true, record, 1, 0},
      {"9CF7 action mark", 0x9CF7, true, helpers},
      {"9CF7 action mark, 16-bit index", 0x9CF7, true, helpers, 1, 0},
  };
  run_all(cases, 24);
}

TEST_F(Bank04Part02Diff, SettersAndAppearanceAgree) {
  auto state = [](Bank01DiffTest &t, std::mt19937 &r) {
    pl(t, 0x02) = pick({0x0C, 0x58, 0x58, 0x04, 0x04, 0x00, 0x4E})(r);
    pl(t, 0xA3) = pick({0x8C, 0x8C, 0x80, 0xEC})(r);
    pl(t, 0x55) = pick({0x00, 0x01})(r);
    pl(t, 0xB6) = pick({0x00, 0x00, 0x01, 0x03})(r);
    t.ram(0x1FD1) = pick({0x00, 0x01, 0xFE, 0xFF})(r);
    const uint16_t vx = pick16({0x01C8, 0xFE38, 0x0198, 0xFE68, 0x8000, 0x0100, 0x0000})(r);
    t.set_ram_word(kPlayer + 0x1A, vx);
    pl(t, 0x37) = pick({0x00, 0x01, 0x02, 0x03})(r);
  };
  // $04:A660 with 16-bit index reads DB:$F88D + $8618, in the next bank: with the data
  // bank $7E that is work RAM, elsewhere open bus.
  auto in_7e = [=](Bank01DiffTest &t, std::mt19937 &r) {
    state(t, r);
    g_cpu.DB = 0x7E;
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"A6D4 request gate", 0xA6D4, true, state},
      {"A6EA state 0", 0xA6EA, true, state},
      {"A6F5 state 4", 0xA6F5, true, state},
      {"A6FE take-off", 0xA6FE, true, state},
      {"A75B state 8", 0xA75B, true, state},
      {"A767 state A", 0xA767, true, state},
      {"A78D state 12", 0xA78D, true, state},
      {"A7ED state 6E", 0xA7ED, true, state},
      {"A7F5 state 70", 0xA7F5, true, state},
      {"A7FD state 72", 0xA7FD, true, state},
      {"A7ED state 6E, 16-bit index", 0xA7ED, true, state, 1, 0},
      {"A7F5 state 70, 16-bit index", 0xA7F5, true, state, 1, 0},
      {"A7FD state 72, 16-bit index", 0xA7FD, true, state, 1, 0},
      {"A63C appearance 1", 0xA63C, true, state},
      {"A63C appearance 1, 16-bit A", 0xA63C, true, state, 0, 1},
      {"A63C appearance 1, 16-bit A and index", 0xA63C, true, state, 0, 0},
      // the read through (+$AD),Y may cross a page, which the translated blocks do not charge
      {"A660 appearance by +AD", 0xA660, true, state, 1, 1, true, true},
      {"A660 appearance by +AD, 16-bit index", 0xA660, true, in_7e, 1, 0},
      {"A68A appearance 2", 0xA68A, true, state},
  };
  run_all(cases, 24);
}

// A frame of the state bodies: contacts, controls, probes and the frame byte drawn from
// the values the bodies test.
auto body(int step) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    pl(t, 0x03) = (uint8_t)step;
    pl(t, 0x5E) = pick({0x00, 0x00, 0x08, 0x01, 0x02, 0x03, 0x04})(r);
    pl(t, 0x37) = pick({0x00, 0x80, 0x08, 0x01, 0x02, 0x88, 0x03})(r);
    pl(t, 0x3B) = pick({0x00, 0x80, 0x80, 0x80, 0x40})(r);
    pl(t, 0x2C) = pick({0x00, 0x00, 0x80, 0xC0, 0x40})(r);
    pl(t, 0x2D) = pick({0x00, 0x36})(r);
    pl(t, 0x3C) = pick({0x00, 0x00, 0x01})(r);
    pl(t, 0x8A) = pick({0x00, 0x00, 0x01})(r);
    pl(t, 0x0F) = pick({0x00, 0x40, 0x10, 0x50, 0x80, 0xC0, 0x03, 0x17})(r);
    pl(t, 0x87) = pick({0x00, 0x02, 0xFD})(r);
    pl(t, 0x33) = pick({0x00, 0x12, 0x12, 0x00, 0x05})(r);
    pl(t, 0x1D) = pick({0x00, 0x80, 0xFF, 0x01})(r);
    t.set_ram_word(kPlayer + 0x5F, pick16({0xFC00, 0x0000, 0x8000, 0x7FFF})(r));
    // a pending value whose table read at $B332 + X crosses no page
    pl(t, 0x8E) = pick({0x00, 0x01, 0x05, 0x40})(r);
    pl(t, 0x8F) = pick({0x00, 0x01, 0x05, 0x40})(r);
    pl(t, 0xA5) = pick({0x00, 0x02, 0x08, 0xFF})(r);
    pl(t, 0xB6) = pick({0x00, 0x00, 0x01, 0x03})(r);
    t.ram(0x1EFA) = pick({0x00, 0x01, 0x01})(r);
    t.ram(0x1EFB) = pick({0x00, 0x01})(r);
    t.ram(0x1EFC) = pick({0x00, 0x01, 0x01})(r);
    t.ram(0x1EFD) = pick({0x3E, 0x3F, 0x12})(r);
    t.ram(0x1EFE) = pick({0x00, 0x40})(r);
    t.ram(0x1EF8) = pick({0x0E, 0x00})(r);
    t.ram(0x1EF9) = pick({0x0E, 0x00, 0x00})(r);
  };
}

// The chain window is ours only in its plainest form ($04:A62A): without cycles.
auto no_chain(int step) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    body(step)(t, r);
    pl(t, 0x0F) &= 0xEF;
  };
}

TEST_F(Bank04Part02Diff, StateBodiesAgree) {
  std::vector<krvtest::Bank04Case> cases = {
      {"98B6 state 39 step 0", 0x98B6, true, no_chain(0)},
      {"98D5 state 39 step 2", 0x98D5, true, no_chain(2)},
      {"989B state 39", 0x989B, true, no_chain(2)},
      {"98D5 state 39 step 2, chain", 0x98D5, true, body(2), 1, 1, true, true},
      {"9A2A state 40 step 2", 0x9A2A, true, body(2)},
      {"9B70 state 47 step 2", 0x9B70, true, body(2)},
  };
  run_all(cases, 48);
}

TEST_F(Bank04Part02Diff, TerrainTestAndModeChargeAgree) {
  auto probe = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x1EF8) = pick({0x0E, 0x0D, 0x0F, 0x00})(r);
    t.ram(0x1EF9) = pick({0x0E, 0x0D, 0x3E, 0x00})(r);
  };
  // A bank-01 object calls the long entry with its own record as direct page.
  auto charge = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.D = pick16({0x1018, 0x1100, 0x0D58})(r);
    g_cpu.A = (uint16_t)((g_cpu.A & 0xFF00) | pick({0, 0, 4, 4, 1})(r));
    t.ram(0x0A0B) = pick({0x00, 0x02, 0x06, 0x12})(r);
    t.set_ram_word(0x1FD1, pick16({0x0000, 0x0001, 0x0004, 0x0005, 0xFFFF})(r));
    const uint16_t mode = t.ram(0x0A0B);
    t.set_ram_word((uint16_t)(0x1FB9 + mode), pick16({0xC005, 0x0000, 0x4000, 0x3FFF, 0x0010, 0x8001})(r));
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"A30F terrain attribute 0E", 0xA30F, true, probe},
      // the charge itself is built from its effects: compared on its end state
      {"A556 mode counter charge", 0xA556, false, charge, 1, 1, false},
  };
  run_all(cases, 24);
}

// The routines built from their effects whose plainest forms the transcriptions above
// call, compared on their end state (their blocks are not the ROM's, so no resume sweep
// is asked for).
TEST_F(Bank04Part02Diff, PlainestFormsOfTheCalleesAgree) {
  auto frame = [](Bank01DiffTest &t, std::mt19937 &r) {
    body(2)(t, r);
    pl(t, 0x4E) = pick({0x00, 0x01, 0x02})(r);
    pl(t, 0x03) = pick({0x02, 0x08})(r);
    g_cpu.A = (uint16_t)((g_cpu.A & 0xFF00) | pick({0, 4, 1})(r));
    t.ram(0x0A0B) = pick({0x00, 0x02, 0x12})(r);
    t.set_ram_word(0x1FD1, pick16({0x0000, 0x0001, 0x0005})(r));
    t.set_ram_word((uint16_t)(0x1FB9 + t.ram(0x0A0B)), pick16({0xC005, 0x0000, 0x0010})(r));
  };
  const std::vector<krvtest::Bank04Case> cases = {
      {"986B jump set-up", 0x986B, true, frame, 1, 1, false},
      {"9871 jump speeds", 0x9871, true, frame, 1, 1, false},
      {"979C start sequence timer", 0x979C, true, frame, 1, 1, false},
      {"9C51 pending value of +8F", 0x9C51, true, frame, 1, 1, false},
      {"A62A turn", 0xA62A, true, frame, 1, 1, false},
      {"A62A turn, 16-bit index", 0xA62A, true, frame, 1, 0, false},
      {"A55A mode counter charge", 0xA55A, true, frame, 1, 1, false},
      {"A55A mode counter charge, 16-bit index", 0xA55A, true, frame, 1, 0, false},
  };
  ASSERT_TRUE(present);
  for (krvtest::Bank04Case c : cases) {
    c.setup = [inner = c.setup](Bank01DiffTest &t, std::mt19937 &r) {
      g_cpu.D = kPlayer;
      g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
      inner(t, r);
    };
    std::set<uint32_t> resumed;
    for (uint32_t seed = 1; seed <= 24; seed++) EXPECT_TRUE(run(c, seed, resumed)) << c.name;
  }
}

}  // namespace
