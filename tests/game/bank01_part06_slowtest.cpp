// Native and interpreted runs of the routines of bank 01 $B000-$B7FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part06.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. Slow: a fresh console for every yield point.
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Callee;
using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;

// The routines of other units that these call, as small 65816 stand-ins.
const std::initializer_list<Bank01Callee> kCallees = {
    {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},                                            // sound: $1EF0 = A
    {0x00872F, {0x8C, 0xF2, 0x1E, 0x6B}},                                            // transfer: $1EF2 = Y
    {0x04D5A2, {0x8D, 0xF4, 0x1E, 0x8E, 0xF5, 0x1E, 0x8C, 0xF6, 0x1E, 0x6B}},        // $1EF4-$1EF6 = A, X, Y
    {0x02D8C4, {0xC2, 0x10, 0xA2, 0xD8, 0x10, 0xAD, 0x84, 0x0A, 0x29, 0x01, 0x6B}},  // free main record
    {0x018C7C, {0xE6, 0x05, 0xE6, 0x08, 0x6B}},                                      // placement: +$05 and +$08 += 1
    {0x04B967, {0x85, 0x17, 0x6B}},                                                  // animation start: +$17 = A
    {0x02D859, {0xC2, 0x10, 0xA2, 0x38, 0x18, 0xAD, 0x83, 0x0A, 0x29, 0x01, 0x6B}},  // free small record
    {0x04B94A, {0xC6, 0x13, 0x6B}},                                                  // animation step: +$13 -= 1
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    {0x02D933, {0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0x64, 0x2C, 0x6B}},              // delete the record
    {0x018C2F, {0xAD, 0xF8, 0x1E, 0x4A, 0x60}},  // hand placement: carry = bit 0 of $1EF8
    {0x018CA4, {0x1A, 0x6B}},                    // horizontal mirror: A += 1
    {0x02D6F8, {0xE6, 0x09, 0x6B}},              // motion step: +$09 += 1
    {0x04BCA2, {0xE6, 0x14, 0x6B}},              // frame graphics: +$14 += 1
};

class Bank01Part06Diff : public Bank01DiffTest {
 public:
  Bank01Part06Diff() : Bank01DiffTest({"bank01_part06"}, kCallees) {}
};

auto pick(std::initializer_list<uint8_t> values) {
  return [v = std::vector<uint8_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
uint16_t D() { return g_cpu.D; }

TEST_F(Bank01Part06Diff, PlayerServiceAgrees) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x0A0F) = pick({0x40, 0x00, 0xFF})(r);
    t.ram(0x09DA) = pick({0x16, 0x0E, 0x0C, 0x1A, 0x1C, 0x1E, 0x24, 0x2C, 0x30, 0x3A, 0x3B, 0x00, 0x90})(r);
  };
  run_all({
      {"B163 far entry", 0xB163, false, fields},
      {"B117 test", 0xB117, true, fields},
      {"B150 clear", 0xB150, true, fields},
  });
}

TEST_F(Bank01Part06Diff, Slot18Agrees) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x39) = pick({0x00, 0x07, 0x08, 0xFF})(r);
      t.ram(0x09DA) = pick({0x72, 0x72, 0x71})(r);
      t.ram(0x0A27) = pick({0x20, 0x00, 0xDF})(r);
      t.ram(0x0A84) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
    };
  };
  run_all({
      {"B167 start", 0xB167, false, fields(0, 0)},
      {"B167 wait", 0xB167, false, fields(2, 0)},
      {"B167 stand", 0xB167, false, fields(4, 2)},
      {"B167 leave", 0xB167, false, fields(0x0A, 0)},
      {"B178 start", 0xB178, false, fields(0, 0)},
      {"B1A6 stand", 0xB1A6, false, fields(2, 2)},
      {"B1AF wait", 0xB1AF, false, fields(2, 0)},
      {"B1CB stand", 0xB1CB, false, fields(2, 2)},
      {"B201 child", 0xB201, true, fields(0, 0)},
      {"B413 leave", 0xB413, false, fields(0x0A, 0)},
  });
}

TEST_F(Bank01Part06Diff, Slot19RecordsAndSlot20SetUpAgree) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0A) = pick({0x1C, 0x01})(r);
      t.rec(D(), 0x0B) = pick({0x00, 0x00, 0x01, 0x02, 0x80})(r);
      t.ram(0x1EF8) = pick({0, 1})(r);
      t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC6})(r);
      t.ram(0x09E9) = (uint8_t)r();
      t.ram(0x0A83) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
      t.ram(0x0A84) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
    };
  };
  run_all({
      {"B423 removal", 0xB423, false, fields(0x0A)},
      {"B4F2 child", 0xB4F2, true, fields(0)},
      {"B6A6 clinging child", 0xB6A6, false, fields(2)},
      {"B423 set-up", 0xB423, false, fields(0), 1, 1, false},
      {"B434 set-up", 0xB434, false, fields(0), 1, 1, false},
      {"B775 spark", 0xB775, true, fields(4)},
      {"B7A9 removal", 0xB7A9, false, fields(0x0A)},
      {"B7B6 set-up", 0xB7B6, false, fields(0)},
      {"B7C7 set-up", 0xB7C7, false, fields(0)},
  });
}

// State 2 and the states that enter it: a child that its guard ends, or a parent in the
// clinging sub-state (the sub-state routines between them are not transcribed here).
TEST_F(Bank01Part06Diff, Slot19State2AndItsEntriesAgree) {
  constexpr uint16_t kParent = 0x1300;
  auto child = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0B) = pick({0x01, 0x02})(r);
      t.rec(D(), 0x0C) = (uint8_t)kParent;
      t.rec(D(), 0x0D) = kParent >> 8;
      t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC6})(r);
      const int fault = (int)(r() % 3);
      t.ram(0x1EF8) = fault == 0 ? 1 : pick({0, 1})(r);
      t.ram(kParent + 0x01) = fault == 1 ? pick({0x00, 0x04, 0x03, 0x0A})(r) : pick({0x02, 0x06})(r);
      t.ram(kParent + 0x30) = fault == 2 ? pick({0x01, 0x80})(r) : pick({0x00, 0x01})(r);
      t.ram(0x0A83) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
    };
  };
  auto clinging = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = 0x0A;  // an odd index runs the even entry natively only
      t.rec(D(), 0x0B) = 0;
      t.rec(D(), 0x3B) = pick({0x00, 0xFF})(r);
    };
  };
  run_all({
      {"B423 state 2 child ended", 0xB423, false, child(2)},
      {"B521 child ended", 0xB521, false, child(2)},
      {"B521 clinging", 0xB521, false, clinging(2)},
      {"B753 child ended", 0xB753, false, child(6)},
      {"B753 clinging", 0xB753, false, clinging(6)},
      {"B75C child ended", 0xB75C, false, child(4)},
      {"B423 thrown-off child ended", 0xB423, false, child(8)},
  });
}

// The parent's reach, pull back and loose flight, and the hand tail they share.
TEST_F(Bank01Part06Diff, Slot19ParentSubStatesAgree) {
  auto parent = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0B) = 0;
      t.rec(D(), 0x0E) = pick({0x00, 0x01})(r);
      t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC6})(r);
      t.rec(D(), 0x38) = pick({0x00, 0x01, 0x09, 0x0A, 0x0B, 0x80})(r);
      t.ram(0x1EF8) = pick({0, 1})(r);
      t.rec(D(), 0x3C) = pick({0x01, 0x02, 0x78})(r);
      t.rec(D(), 0x39) = pick({0x00, 0x10, 0x30, 0x3E})(r);
      t.rec(D(), 0x3A) = pick({0x02, 0xFE})(r);
      t.ram(0x0A0F) = pick({0x00, 0x04, 0x08, 0x0C, 0xF3})(r);
      t.ram(0x0A83) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
    };
  };
  run_all({
      {"B423 reach", 0xB423, false, parent(2, 0), 1, 1, false},
      {"B55C reach", 0xB55C, false, parent(2, 0), 1, 1, false},
      {"B671 pull back", 0xB671, false, parent(2, 6), 1, 1, false},
      {"B521 pull back", 0xB521, false, parent(2, 6), 1, 1, false},
      {"B689 loose", 0xB689, false, parent(2, 8), 1, 1, false},
      {"B5B8 hold", 0xB5B8, false, parent(2, 2)},
      {"B521 hold", 0xB521, false, parent(2, 2)},
      {"B5FE swing", 0xB5FE, false, parent(2, 4)},
      {"B521 swing", 0xB521, false, parent(2, 4), 1, 1, true, true},
      {"B75C thrown off", 0xB75C, false, parent(4, 0), 1, 1, false},
      {"B753 reset", 0xB753, false, parent(6, 0), 1, 1, false},
  });
}

// The sub-type-2 child's link, through each parent sub-state.
TEST_F(Bank01Part06Diff, Slot19LinkSubStatesAgree) {
  constexpr uint16_t kParent = 0x1300;
  auto link = [](uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = 2;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0B) = 2;
      t.rec(D(), 0x0C) = (uint8_t)kParent;
      t.rec(D(), 0x0D) = kParent >> 8;
      t.rec(D(), 0x17) = pick({0x1E, 0x20, 0x26, 0x00})(r);
      t.ram(0x1EF8) = 0;
      t.ram(kParent + 0x01) = 2;
      t.ram(kParent + 0x30) = 0;
      t.ram(kParent + 0x02) = pick({0x00, 0x02, 0x04, 0x06, 0x08})(r);
      t.ram(kParent + 0x38) = pick({0x00, 0x01, 0x02, 0x04, 0x0A})(r);
      t.ram(kParent + 0x39) = pick({0x00, 0x11, 0x3E})(r);
      t.ram(kParent + 0x11) = pick({0x00, 0x40, 0xC6})(r);
    };
  };
  run_all({
      {"B6AE reach", 0xB6AE, false, link(0x0C)},
      {"B6E3 hold", 0xB6E3, false, link(0x0E)},
      {"B6F6 swing", 0xB6F6, false, link(0x10)},
      {"B720 pull back", 0xB720, false, link(0x12)},
      {"B521 reach", 0xB521, false, link(0x0C)},
  }, 32);
}

TEST_F(Bank01Part06Diff, TargetClaimAgrees) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x0A) = pick({0x00, 0x01})(r);
    t.rec(D(), 0x0B) = pick({0x00, 0x03, 0x15})(r);
    for (int c = 0; c < 4; c++) {
      t.set_rom(0x06E4A5 + 2 * c, {0x20, 0x00});
      t.set_rom(0x06E4C5 + c, {(uint8_t)(r() % 3 ? 1 : 0)});
    }
    for (uint16_t y = 0x0D18; y < 0x10D8; y += 0x40) {
      t.ram(y + 0x00) = pick({0x00, 0x01, 0x01})(r);
      t.ram(y + 0x01) = pick({0x02, 0x02, 0x04})(r);
      t.ram(y + 0x0E) = pick({0x00, 0x01, 0x01})(r);
      t.ram(y + 0x30) = pick({0x00, 0x00, 0x01})(r);
      t.ram(y + 0x28) = (uint8_t)(r() % 4);
    }
    for (int i = 0; i < 8; i += 2) {
      const uint16_t v = pick({0x00, 0x00, 0x18, 0x58})(r) | (r() % 2 ? 0x0D00 : 0x0E00);
      t.ram(0x1B800 + i) = (uint8_t)v;
      t.ram(0x1B801 + i) = v >> 8;
    }
  };
  // Candidates $8000 or more away on both axes replace the best values: the claim then
  // reads the list word at $7F:B808 plus the last such record's address.
  auto far = [fields](Bank01DiffTest &t, std::mt19937 &r) {
    fields(t, r);
    const uint16_t x = (uint16_t)(t.rec(D(), 0x05) | t.rec(D(), 0x06) << 8);
    const uint16_t y = (uint16_t)(t.rec(D(), 0x08) | t.rec(D(), 0x09) << 8);
    for (uint16_t c = 0x0D18; c < 0x10D8; c += 0x40) {
      const uint16_t cx = (uint16_t)(x + (r() % 2 ? 0x8000 : 0x7FFF)), cy = (uint16_t)(y + 0x8000);
      t.ram(c + 0x05) = (uint8_t)cx, t.ram(c + 0x06) = cx >> 8;
      t.ram(c + 0x08) = (uint8_t)cy, t.ram(c + 0x09) = cy >> 8;
    }
  };
  run_all({{"B025 target", 0xB025, true, fields}, {"B025 far target", 0xB025, true, far}}, 24);
}

}  // namespace
