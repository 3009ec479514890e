// Native and interpreted runs of the object handlers of bank 04 $E800-$EFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank04_part0d.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. The routines of other units are stand-ins whose
// results the cases choose through the bytes $1EE0-$1EE9.
#include "tests/game/bank04_handlers_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::kParent;
using krvtest::pick;
using namespace krvtest::handlers;

class Bank04Part0dDiff : public krvtest::Bank04DiffTest {
 public:
  Bank04Part0dDiff() : Bank04DiffTest({"bank04_part0d"}, kCallees) { game_data(rom); }
};

TEST_F(Bank04Part0dDiff, FallerCrawlClimbAndCloneAgree) {
  auto faller = in({2}, {4, 6, 8, 0x0A}, [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x0E) = pick({0x00, 0x01})(r);
    t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC1})(r);
  });
  std::vector<krvtest::Bank04Case> cases = {
      {"E85A start the crawl", 0xE85A, true, faller}, {"E877 crawl", 0xE877, true, faller},
      {"E89C start the climb", 0xE89C, true, faller}, {"E8B7 climb", 0xE8B7, true, faller},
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

TEST_F(Bank04Part0dDiff, SlotTwoTreeAgrees) {
  auto s = [](std::initializer_list<uint8_t> st, std::initializer_list<uint8_t> sub) { return linked(st, sub, 0x3E); };
  std::vector<krvtest::Bank04Case> cases = {
      {"EB26 root", 0xEB26, false, s(kStates, {0, 4}), 1, 1, true, true},
      {"EB3A initialise", 0xEB3A, true, s({0}, {0})},
      {"EB70 state 6", 0xEB70, true, s({6}, {0}), 1, 1, true, true},
      {"EB7D state 8", 0xEB7D, true, s({8}, {0}), 1, 1, true, true},
      {"EB83 state $0A", 0xEB83, true, s({0x0A}, {0}), 1, 1, true, true},
      {"EB95 active frame", 0xEB95, true, s({2}, {0}), 1, 1, true, true},
      {"EB95 active frame, a shot survived", 0xEB95, true,
       linked({2}, {0}, 0x3E,
              [](Bank01DiffTest &t, std::mt19937 &) {
                t.ram(0x1EE2) = 0x01;
                t.ram(0x0A87) = 0x00;
                t.rec(kParent, 0x01) = 0x02;
              }),
       1, 1, true, true},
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
