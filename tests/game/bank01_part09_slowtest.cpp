// Native and interpreted runs of the routines of bank 01 $C800-$CFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part09.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. Slow: a fresh console for every yield point.
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Callee;
using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;

// The routines of other units that these call, as small 65816 stand-ins.
const std::initializer_list<Bank01Callee> kCallees = {
    {0x04B94A, {0xC6, 0x13, 0x6B}},                                                  // animation step: +$13 -= 1
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    {0x02D611,
     {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x41, 0x85, 0x0E, 0x28, 0x6B}},  // wide on-screen: +$0E = +$0A & $41
    {0x02D933, {0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0x64, 0x2C, 0x6B}},    // delete the record
    {0x018CA4, {0x49, 0x01, 0x00, 0x6B}},                                  // horizontal mirror (16-bit A): A ^= 1
};

class Bank01Part09Diff : public Bank01DiffTest {
 public:
  Bank01Part09Diff() : Bank01DiffTest({"bank01_part09"}, kCallees) {}
};

auto pick(std::initializer_list<uint8_t> values) {
  return [v = std::vector<uint8_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
uint16_t D() { return g_cpu.D; }

TEST_F(Bank01Part09Diff, Slot32ClosingSubStatesAgree) {
  auto fields = [](uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC0, 0x3F})(r);
      t.rec(D(), 0x17) = pick({0x00, 0x08, 0x09, 0x0A, 0x0E, 0x0F, 0x10, 0x8E, 0x8F, 0x89, 0x8A})(r);
      t.rec(D(), 0x37) = pick({0x01, 0x02, 0x1E, 0x00})(r);
      t.rec(D(), 0x39) = pick({0x00, 0x01, 0x05, 0xFF})(r);
    };
  };
  run_all({
      {"C803 closing in", 0xC803, false, fields(4)},
      {"C818 rising", 0xC818, false, fields(6)},
      {"C836 holding", 0xC836, false, fields(8)},
      {"C845 falling", 0xC845, false, fields(10)},
      {"C85A shrinking placement", 0xC85A, true, fields(0)},
      {"C894 fixed placement", 0xC894, true, fields(6)},
  });
}

}  // namespace
