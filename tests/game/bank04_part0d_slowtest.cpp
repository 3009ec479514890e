// Native and interpreted runs of the object handlers of bank 04 $E800-$EFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank04_part0d.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. The routines of other units are stand-ins whose
// results the cases choose through the bytes $1EE0-$1EE9.
#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank04_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::kParent;
using krvtest::pick;

// The routines of other units, as small 65816 stand-ins.
const std::initializer_list<krvtest::Bank04Callee> kCallees = {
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
    {0x04F004, {0xEE, 0xFA, 0x1E, 0x60}},  // state 4 of slot 7: $1EFA += 1
};

auto pick16(std::initializer_list<uint16_t> values) {
  return [v = std::vector<uint16_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}

using Setup = std::function<void(Bank01DiffTest &, std::mt19937 &)>;

// The stand-ins' results and the work-RAM switches every tree reads.
void results(Bank01DiffTest &t, std::mt19937 &r) {
  g_cpu.DB = pick({0x00, 0x80})(r);
  t.ram(0x1EE0) = pick({0x00, 0x01, 0x81})(r);                    // on-screen byte
  t.ram(0x1EE1) = pick({0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x10})(r);  // terrain
  t.ram(0x1EE2) = pick({0x00, 0x00, 0x01, 0xFF})(r);              // shot
  t.ram(0x1EE3) = pick({0x00, 0x00, 0x01})(r);                    // contact
  t.ram(0x1EE4) = pick({0x00, 0x05, 0x1F, 0x40, 0x47, 0xFF})(r);  // direction
  t.ram(0x1EE5) = pick({0x04, 0x0A, 0x02})(r);                    // state after the shared routine
  t.ram(0x1EE8) = pick({0x00, 0x01})(r);                          // free record found (0)
  t.ram(0x1EE9) = pick({0x00, 0x00, 0x01})(r);                    // terrain test
  t.set_ram_word(0x1EE6, pick16({0x1318, 0x1358, 0x14D8})(r));
  t.ram(0x0A87) = pick({0x00, 0x00, 0x01})(r);
  t.ram(0x1F54) = pick({0x00, 0x04, 0x03, 0x00})(r);
  t.ram(0x1F58) = pick({0x00, 0x01, 0x01})(r);
}

// A record in the given state and sub-state; the other fields are noise.
Setup in(std::initializer_list<uint8_t> states, std::initializer_list<uint8_t> subs, Setup more = {}) {
  return [s = std::vector<uint8_t>(states), u = std::vector<uint8_t>(subs), more](Bank01DiffTest &t,
                                                                                  std::mt19937 &r) {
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
const std::initializer_list<uint8_t> kStates = {0, 2, 4, 6, 8, 0x0A};

class Bank04Part0dDiff : public krvtest::Bank04DiffTest {
 public:
  Bank04Part0dDiff() : Bank04DiffTest({"bank04_part0d"}, kCallees) {
    // The game-data tables read through the data bank, as seeded noise.
    std::mt19937 fill(41);
    for (uint32_t bank : {0x00u, 0x80u})
      for (uint32_t a : {0xD100u, 0xE100u, 0xF100u})
        for (uint32_t k = 0; k < 0x200; k++) rom[krvtest::lorom_offset(bank << 16 | (a + k))] = (uint8_t)fill();
  }
};

TEST_F(Bank04Part0dDiff, FallerCrawlClimbAndCloneAgree) {
  auto faller = in({2}, {4, 6, 8, 0x0A}, [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x0E) = pick({0x00, 0x01})(r);
    t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC1})(r);
  });
  std::vector<krvtest::Bank04Case> cases = {
      {"E85A start the crawl", 0xE85A, true, faller},
      {"E877 crawl", 0xE877, true, faller},
      {"E89C start the climb", 0xE89C, true, faller},
      {"E8B7 climb", 0xE8B7, true, faller},
      {"E9C8 clone", 0xE9C8, true, faller},
  };
  run_all(cases, 24);
}

TEST_F(Bank04Part0dDiff, ReAimingMoverAgrees) {
  auto mover = in({2, 6}, {0, 2}, [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x3D) = pick({0x00, 0x01, 0x02})(r);
    t.rec(D(), 0x05) = pick({0x00, 0x40, 0x80, 0xFF})(r);
    t.rec(D(), 0x08) = pick({0x00, 0x10, 0xF0})(r);
    // a span that holds the X byte, one that ends at it, one that starts at it
    const uint8_t x = t.rec(D(), 0x05), line = t.rec(D(), 0x08);
    const uint8_t left[] = {(uint8_t)(x - 5), (uint8_t)(x - 1), x, 0x00};
    const uint8_t right[] = {(uint8_t)(x + 5), x, (uint8_t)(x + 3), 0xFF};
    const int k = (int)(r() % 4);
    t.ram(0x1E000 + line) = left[k];
    t.ram(0x1E100 + line) = right[k];
  });
  std::vector<krvtest::Bank04Case> cases = {
      {"E8C6 variant-3 body", 0xE8C6, false, mover, 1, 1, true, true},
      {"E8F8 motion and re-aim", 0xE8F8, true, mover, 1, 1, true, true},
      {"E9AD span test", 0xE9AD, true, mover},
  };
  run_all(cases, 32);
}

TEST_F(Bank04Part0dDiff, SteeringObjectAgrees) {
  auto steer = in({2, 8}, {0, 2}, [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x36) = pick({0x00, 0x01, 0x3C, 0x80})(r);
    t.rec(D(), 0x3D) = pick({0x01, 0x02})(r);
    t.rec(D(), 0x3A) = pick({0x00, 0x01, 0x02, 0x09, 0x0A, 0x0F, 0x10, 0x16, 0x17, 0x18, 0x1F, 0x40, 0x97, 0xFF})(r);
    if (r() % 2) t.ram(0x1EE4) = t.rec(D(), 0x3A);
  });
  std::vector<krvtest::Bank04Case> cases = {
      {"E922 variant-4 body", 0xE922, false, steer, 1, 1, true, true},
      {"E954 steering", 0xE954, true, steer, 1, 1, true, true},
      {"E98F straight flight", 0xE98F, true, steer, 1, 1, true, true},
      {"EA13 doubled aimed speed", 0xEA13, true, steer, 1, 1, true, true},
      {"EA29 aimed speed", 0xEA29, true, steer, 1, 1, true, true},
      {"EA3D speed row", 0xEA3D, true, steer},
      {"EA45 flip bits and stream", 0xEA45, true, steer, 1, 1, true, true},
      {"E9A9 slot-43 delete", 0xE9A9, false, steer},
  };
  run_all(cases, 32);
}

TEST_F(Bank04Part0dDiff, SlotOneTreeAgrees) {
  auto speeds = [](Bank01DiffTest &t, std::mt19937 &r) { t.rec(D(), 0x1E) = pick({0x00, 0x04, 0x08, 0x05})(r); };
  std::vector<krvtest::Bank04Case> cases = {
      {"EA85 root", 0xEA85, false, in(kStates, {0, 4}, speeds), 1, 1, true, true},
      {"EA96 initialise", 0xEA96, false, in({0}, {0}, speeds), 1, 1, true, true},
      {"EAD0 state 6", 0xEAD0, false, in({6}, {0})},
      {"EADC state 8", 0xEADC, false, in({8}, {0})},
      {"EAE2 state $0A", 0xEAE2, false, in({0x0A}, {0})},
      {"EAE6 active frame", 0xEAE6, false, in({2}, {0})},
      {"EB17 end", 0xEB17, false, in({4}, {0, 0, 1, 4})},
  };
  run_all(cases, 24);
}

// The linked record at kParent in the state, sub-state and on-screen byte a case picks.
Setup linked(std::initializer_list<uint8_t> states, std::initializer_list<uint8_t> subs, uint8_t word_at,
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

TEST_F(Bank04Part0dDiff, SlotTwoTreeAgrees) {
  auto s = [](std::initializer_list<uint8_t> st, std::initializer_list<uint8_t> sub) { return linked(st, sub, 0x3E); };
  std::vector<krvtest::Bank04Case> cases = {
      {"EB26 root", 0xEB26, false, s(kStates, {0, 4}), 1, 1, true, true},
      {"EB3A initialise", 0xEB3A, true, s({0}, {0})},
      {"EB70 state 6", 0xEB70, true, s({6}, {0}), 1, 1, true, true},
      {"EB7D state 8", 0xEB7D, true, s({8}, {0}), 1, 1, true, true},
      {"EB83 state $0A", 0xEB83, true, s({0x0A}, {0}), 1, 1, true, true},
      {"EB95 active frame", 0xEB95, true, s({2}, {0}), 1, 1, true, true},
      {"EBD2 end", 0xEBD2, true, s({4}, {0, 0, 1})},
  };
  run_all(cases, 24);
}

TEST_F(Bank04Part0dDiff, SlotThreeTreeAgrees) {
  auto follower = [](std::initializer_list<uint8_t> st, std::initializer_list<uint8_t> sub) {
    return linked(st, sub, 0x3E, [](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x80, 0x81, 0x85, 0xFF})(r);
      t.rec(D(), 0x39) = pick({0x01, 0x02, 0x07})(r);
      t.rec(D(), 0x3A) = pick({0x00, 0x01, 0x02, 0x03})(r);
      if (r() % 2) t.rec(D(), 0x38) = t.rec(kParent, 0x11);
    });
  };
  auto follow16 = follower({2}, {0, 2});
  auto from_parent = [follow16](Bank01DiffTest &t, std::mt19937 &r) {
    follow16(t, r);
    g_cpu.X = kParent;
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"EC0A root", 0xEC0A, false, follower(kStates, {0, 2}), 1, 1, true, true},
      {"EC1E initialise", 0xEC1E, true, follower({0}, {0}), 1, 1, true, true},
      {"EC61 state 6", 0xEC61, true, follower({6}, {0, 2}), 1, 1, true, true},
      {"EC6E state 8", 0xEC6E, true, follower({8}, {0, 2}), 1, 1, true, true},
      {"EC74 state $0A", 0xEC74, true, follower({0x0A}, {0})},
      {"EC79 active frame", 0xEC79, true, follower({2}, {0, 2}), 1, 1, true, true},
      {"ECB0 variant A", 0xECB0, true, follower({2}, {0}), 1, 1, true, true},
      {"ECBC variant B", 0xECBC, true, follower({2}, {2}), 1, 1, true, true},
      {"ECD5 delete", 0xECD5, true, follower({4}, {0})},
      {"ECDA start of variant B", 0xECDA, true, follower({0}, {0}), 1, 1, true, true},
      {"ED03 linked sub-state test", 0xED03, true, follower({2}, {0}), 1, 1, true, true},
      {"ED17 animation step counter", 0xED17, true, follower({2}, {2}), 1, 1, true, true},
      {"ED33 animation restart", 0xED33, true, follower({2}, {2}), 1, 1, true, true},
      {"ED4F follow step", 0xED4F, true, from_parent, 1, 0, true, true},
  };
  run_all(cases, 24);
}

TEST_F(Bank04Part0dDiff, SlotFourTreeAgrees) {
  auto outback = [](std::initializer_list<uint8_t> st, std::initializer_list<uint8_t> sub) {
    return linked(st, sub, 0x35, [](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x02, 0x40, 0xFE, 0xFF})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x80})(r);
      t.rec(D(), 0x11) = pick({0x00, 0x40, 0x0E})(r);
      t.rec(D(), 0x3A) = pick({0x01, 0x02, 0x30})(r);
      t.set_ram_word((uint16_t)(D() + 0x05), pick16({0x0100, 0x00F0, 0x8000})(r));
      t.set_ram_word((uint16_t)(D() + 0x38), pick16({0x0100, 0x00F0, 0x0101})(r));
      t.set_ram_word((uint16_t)(D() + 0x1A), pick16({0x0000, 0x8000, 0x0120, 0xFF00})(r));
    });
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"ED8B root", 0xED8B, false, outback(kStates, {0, 2, 4, 6}), 1, 1, true, true},
      {"ED9F initialise", 0xED9F, true, outback({0}, {0}), 1, 1, true, true},
      {"EDEC states 6, 8 and $0A", 0xEDEC, true, outback({6, 8, 0x0A}, {0, 2, 4, 6}), 1, 1, true, true},
      {"EDF0 active frame", 0xEDF0, true, outback({2}, {0, 2, 4, 6}), 1, 1, true, true},
      {"EEA5 delete", 0xEEA5, true, outback({4}, {0})},
      {"EE37 attached", 0xEE37, true, outback({2}, {0}), 1, 1, true, true},
      {"EE57 outward leg", 0xEE57, true, outback({2}, {2})},
      {"EE68 pause", 0xEE68, true, outback({2}, {4})},
      {"EE85 return leg", 0xEE85, true, outback({2}, {6})},
      {"EEAA linked position", 0xEEAA, true, outback({2}, {0}), 1, 1, true, true},
      {"EEBB release offset", 0xEEBB, true, outback({2}, {0}), 1, 1, true, true},
      {"EEDC release speeds", 0xEEDC, true, outback({2}, {0}), 1, 1, true, true},
  };
  run_all(cases, 24);
}

TEST_F(Bank04Part0dDiff, SlotSevenTreeAgrees) {
  auto descender = [](std::initializer_list<uint8_t> st, std::initializer_list<uint8_t> sub) {
    return in(st, sub, [](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x0B) = pick({0x00, 0x80, 0x81})(r);
      t.rec(D(), 0x0C) = pick({0x00, 0x80})(r);
      t.rec(D(), 0x35) = pick({0x00, 0x01})(r);
      t.rec(D(), 0x11) = pick({0x00, 0x40, 0x4E})(r);
      t.rec(D(), 0x38) = pick({0x01, 0x02, 0x78})(r);
      t.set_ram_word((uint16_t)(D() + 0x08), pick16({0x0080, 0x00A0, 0x8000})(r));
      t.set_ram_word(0x09E0, pick16({0x0080, 0x0098, 0x00A0, 0x0081})(r));
    });
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"EEF5 root", 0xEEF5, false, descender(kStates, {0, 2})},
      {"EF09 initialise", 0xEF09, true, descender({0}, {0})},
      {"EF46 state 6", 0xEF46, true, descender({6}, {0, 2})},
      {"EF53 state 8", 0xEF53, true, descender({8}, {0, 2})},
      {"EF59 state $0A", 0xEF59, true, descender({0x0A}, {0})},
      {"EF5E active frame", 0xEF5E, true, descender({2}, {0, 2})},
      {"EF9E descent", 0xEF9E, true, descender({2}, {0})},
      {"EFF0 level flight", 0xEFF0, true, descender({2}, {2})},
  };
  run_all(cases, 24);
}

}  // namespace
