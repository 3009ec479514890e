// Native and interpreted runs of the routines of bank 01 $A800-$AFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part05.s (with the
// previous window's code of tests/asm/bank01_part04.s) from the same noisy work RAM,
// and once more stopped by the deadline at each of its blocks in turn and finished by
// the interpreter. Slow: a fresh console for every yield point.
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Callee;
using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;

// The routines of other units that these call, as small 65816 stand-ins.
const std::initializer_list<Bank01Callee> kCallees = {
    {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},  // sound: $1EF0 = A
    {0x018CA4, {0x1A, 0x6B}},              // horizontal mirror: A += 1
    {0x04B967, {0x85, 0x17, 0x6B}},        // animation start: +$17 = A
    {0x04B94A, {0xC6, 0x13, 0x6B}},        // animation step: +$13 -= 1
    {0x04C0F7, {0x6B}},                    // terrain collision: +$2B as set up
    {0x04D757, {0xEE, 0xF8, 0x1E, 0x6B}},  // child record: $1EF8 += 1
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    {0x02D6F8, {0xC6, 0x07, 0x6B}},                                                  // accelerated step: +$07 -= 1
    {0x02D7F3, {0xE6, 0x05, 0x6B}},                                                  // horizontal step: +$05 += 1
    {0x02D933, {0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0x64, 0x2C, 0x6B}},              // delete the record
    {0x02D9A8, {0xEE, 0x82, 0x0A, 0x3A, 0x6B}},  // spawn: $0A82 += 1, A -= 1
};

class Bank01Part05Diff : public Bank01DiffTest {
 public:
  Bank01Part05Diff() : Bank01DiffTest({"bank01_part04", "bank01_part05"}, kCallees) {
    // The slot-13 tables and the frame sounds, as seeded noise.
    std::mt19937 fill(13);
    for (uint32_t a = 0x06BA1C; a < 0x06BA30; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x00BA2E; a < 0x00BAB0; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
  }
};

auto pick(std::initializer_list<uint8_t> values) {
  return [v = std::vector<uint8_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
uint16_t D() { return g_cpu.D; }

TEST_F(Bank01Part05Diff, Slot13FurtherStatesAgree) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0A) = pick({0x00, 0x01, 0x81})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x03, 0x80, 0x85})(r);
      t.rec(D(), 0x37) = pick({0x00, 0x03, 0x85})(r);
      t.rec(D(), 0x2B) = pick({0x00, 0x04, 0x05, 0x02})(r);
      t.rec(D(), 0x39) = pick({0, 1, 0x13})(r);
      t.rec(D(), 0x3A) = pick({0, 1, 2, 0xF0})(r);
      t.rec(D(), 0x3B) = pick({0, 2})(r);
      t.set_ram_word((uint16_t)(D() + 0x1A), (uint16_t)(pick({0xFC, 0xFF, 0x00, 0x3F, 0x40})(r) << 8 | (uint8_t)r()));
    };
  };
  run_all({
      {"A672 rebound", 0xA672, false, fields(4, 0), 1, 1, false},
      {"A672 child", 0xA672, false, fields(8, 0)},
      {"A80E rebound", 0xA80E, false, fields(6, 0), 1, 1, false},
      {"A869 child", 0xA869, false, fields(8, 0)},
      {"A878 fall", 0xA878, false, fields(2, 4)},
      {"A899 first animation", 0xA899, false, fields(2, 6)},
      {"A8C1 second animation", 0xA8C1, false, fields(2, 8)},
      {"A8FA wait", 0xA8FA, false, fields(2, 0x0A)},
      {"A915 shake", 0xA915, false, fields(2, 0x0C)},
      {"A93A records", 0xA93A, true, fields(2, 0x0A)},
  });
}

}  // namespace
