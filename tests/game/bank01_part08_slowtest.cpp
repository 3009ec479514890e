// Native and interpreted runs of the routines of bank 01 $C000-$C7FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part08.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. Slow: a fresh console for every yield point.
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Callee;
using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;

// The routines of other units that these call, as small 65816 stand-ins.
const std::initializer_list<Bank01Callee> kCallees = {
    {0x018CA4, {0x1A, 0x6B}},                                                        // horizontal mirror: A += 1
    {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},                                            // sound: $1EF0 = A
    {0x02D933, {0x64, 0x00, 0x64, 0x01, 0x64, 0x02, 0x64, 0x0E, 0x6B}},              // delete: clear +$00-$02, +$0E
    {0x02D859, {0xC2, 0x10, 0xA2, 0x38, 0x18, 0xAD, 0x83, 0x0A, 0x29, 0x01, 0x6B}},  // free small record
};

class Bank01Part08Diff : public Bank01DiffTest {
 public:
  Bank01Part08Diff() : Bank01DiffTest({"bank01_part08"}, kCallees) {}
};

auto pick(std::initializer_list<uint8_t> values) {
  return [v = std::vector<uint8_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
uint16_t D() { return g_cpu.D; }

TEST_F(Bank01Part08Diff, Slot23CollisionSetAndContactSpawnAgree) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC6})(r);
    t.rec(D(), 0x17) = pick({0x0C, 0x8F, 0x00, 0x7F})(r);
    t.ram(0x0A83) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
  };
  run_all({
      {"C030 collision set", 0xC030, true, fields},
      {"C046 contact spawn", 0xC046, true, fields},
  });
}

TEST_F(Bank01Part08Diff, Slot25FollowerAgrees) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = pick({0, 2, 4, 6, 8})(r);
    t.ram(0x0CD7) = (uint8_t)r();
    g_cpu.X = t.rec(D(), 0x01);
  };
  auto fresh = [&](Bank01DiffTest &t, std::mt19937 &r) {
    fields(t, r);
    t.rec(D(), 0x01) = 0;
    g_cpu.X = 0;
  };
  auto gone = [&](Bank01DiffTest &t, std::mt19937 &r) {
    fields(t, r);
    t.ram(0x0CD7) &= 0xBF;
  };
  run_all({
      {"C095 root", 0xC095, false, fields},
      {"C095 root, bit 6 clear", 0xC095, false, gone},
      {"C0A4 set-up", 0xC0A4, false, fresh},
      {"C0AF follow", 0xC0AF, false, fields},
      {"C0AF follow, bit 6 clear", 0xC0AF, false, gone},
  });
}

}  // namespace
