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
    {0x02D9A8, {0xEE, 0x82, 0x0A, 0x3A, 0x6B}},                                      // spawn: $0A82 += 1, A -= 1
    {0x018B99, {0xE6, 0x05, 0x6B}},                                                  // placement: +$05 += 1
    {0x04BE4F, {0xAD, 0x86, 0x0A, 0x6B}},                                            // terrain probe: A = $0A86
    {0x04D6E0, {0xEE, 0xF6, 0x1E, 0x6B}},                                            // standard effect: $1EF6 += 1
    {0x02D78E, {0xE6, 0x04, 0x6B}},                                                  // motion step: +$04 += 1
    {0x02D7C2, {0xC6, 0x1C, 0x6B}},                                                  // accelerated step: +$1C -= 1
    {0x02D8C4, {0xC2, 0x10, 0xA2, 0xD8, 0x10, 0xAD, 0x84, 0x0A, 0x29, 0x01, 0x6B}},  // free main record
    {0x04BCA2, {0xEE, 0xF4, 0x1E, 0x6B}},                                            // frame graphics: $1EF4 += 1
    {0x01B025, {0xAD, 0x86, 0x0A, 0x4A, 0x60}},        // partner test (JSR): carry = bit 0 of $0A86
    {0x04D2A5, {0xAD, 0x86, 0x0A, 0x4A, 0x4A, 0x6B}},  // landing: carry = bit 1 of $0A86
    {0x04CC5C, {0xAD, 0x86, 0x0A, 0x4A, 0x4A, 0x6B}},  // hitbox overlap: carry = bit 1 of $0A86
    {0x04A556, {0xAD, 0x86, 0x0A, 0x4A, 0x6B}},        // counter charge: carry = bit 0 of $0A86
    {0x04D323, {0xAD, 0x04, 0x00, 0x6B}},              // direction: A = $0004
    {0x02D859, {0xC2, 0x10, 0xA2, 0x38, 0x18, 0xAD, 0x83, 0x0A, 0x29, 0x01, 0x6B}},  // free small record
};

class Bank01Part05Diff : public Bank01DiffTest {
 public:
  Bank01Part05Diff() : Bank01DiffTest({"bank01_part04", "bank01_part05"}, kCallees) {
    // The slot-13 tables, the frame sounds and the slot-14 motion rows, as seeded noise.
    std::mt19937 fill(13);
    for (uint32_t a = 0x06BA1C; a < 0x06BA30; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x00BA2E; a < 0x00BB40; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x06E100; a < 0x06E900; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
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

TEST_F(Bank01Part05Diff, Slot14Agrees) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x00) = pick({0x01, 0x41})(r);
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x03) = pick({0, 1, 2})(r);
      t.rec(D(), 0x0A) = pick({0x00, 0x01, 0x81})(r);
      t.rec(D(), 0x0B) = pick({0, 1, 2, 0x81, 0x83})(r);
      t.rec(D(), 0x10) = (uint8_t)r();
      t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC6})(r);
      t.rec(D(), 0x27) = pick({1, 2, 7})(r);
      t.rec(D(), 0x30) = pick({1, 2, 0x10})(r);
      t.rec(D(), 0x37) = pick({1, 2, 0x3C})(r);
      t.rec(D(), 0x3A) = pick({0, 1, 2})(r);
      t.rec(D(), 0x3B) = pick({1, 2})(r);
      t.set_ram_word((uint16_t)(D() + 0x1A),
                     (uint16_t)(pick({0xFC, 0xFD, 0xFF, 0x00, 0x03, 0x80})(r) << 8 | (uint8_t)r()));
      t.set_ram_word((uint16_t)(D() + 0x3E), pick({0, 1})(r) ? 0xFC00 : 0x0300);
      t.ram(0x0A0D) = pick({0, 2, 3, 0x83})(r);
      t.ram(0x0A83) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
      t.ram(0x0A84) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
      t.ram(0x0A86) = pick({0x00, 0x0D, 0x0E, 0x33})(r);
      for (uint16_t a : {0x10D8, 0x1118, 0x1158})
        if (a + 0x40 <= D() || a >= D() + 0x40) t.ram(a) = pick({0x00, 0x40, 0x81})(r);
    };
  };
  auto partner_d = [fields](uint16_t d) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.object(d);
      fields(0, 0)(t, r);
    };
  };
  run_all({
      {"A9F6 start", 0xA9F6, false, fields(0, 0)},
      {"A9F6 pattern", 0xA9F6, false, fields(2, 0)},
      {"A9F6 knocked up", 0xA9F6, false, fields(4, 0)},
      {"A9F6 hit", 0xA9F6, false, fields(8, 0)},
      {"A9F6 end", 0xA9F6, false, fields(0x0A, 0)},
      {"AA07 start", 0xAA07, false, fields(0, 0)},
      {"AA07 start third record", 0xAA07, false, partner_d(0x1158), 1, 1, true, true},
      {"AA07 start second record", 0xAA07, false, partner_d(0x1118), 1, 1, true, true},
      {"AA7F partner", 0xAA7F, true, fields(0, 0)},
      {"AAB6 hover", 0xAAB6, false, fields(2, 2)},
      {"AAB6 leave", 0xAAB6, false, fields(2, 4)},
      {"AAB6 hit pattern", 0xAAB6, false, fields(2, 6)},
      {"AAB6 restart", 0xAAB6, false, fields(2, 8)},
      {"AAC5 hit pattern", 0xAAC5, false, fields(2, 6)},
      {"AACB restart", 0xAACB, false, fields(2, 8)},
      {"AAD4 pattern", 0xAAD4, false, fields(2, 0)},
      {"AAF1 hover", 0xAAF1, false, fields(2, 2)},
      {"AB19 leave", 0xAB19, false, fields(2, 4)},
      {"AB54 partner check", 0xAB54, true, partner_d(0x1158), 1, 1, true, true},
      {"AB54 partner check, first", 0xAB54, true, fields(0, 0)},
      {"AB9B row", 0xAB9B, true, fields(2, 0)},
      {"ABDC child", 0xABDC, true, fields(6, 0)},
      {"AC1D hit", 0xAC1D, false, fields(6, 0)},
      {"AC4A knocked up", 0xAC4A, false, fields(4, 0)},
      {"AC79 end", 0xAC79, false, fields(0x0A, 0)},
  });
}

TEST_F(Bank01Part05Diff, PlayerStateTestAgrees) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x09DA) = pick({0x68, 0x6A, 0x2C, 0x1E, 0x00, 0x2D})(r);
    t.ram(0x0A0B) = pick({0, 2, 4})(r);
    for (uint16_t a = 0x1FB9; a < 0x1FC0; a++) t.ram(a) = pick({0x00, 0x40, 0xC0, 0x01, 0x3F})(r);
    t.ram(0x0A0F) = pick({0x40, 0x00, 0xFF})(r);
  };
  run_all({
      {"AF4A long entry", 0xAF4A, false, fields},
      {"AF5D near entry", 0xAF5D, true, fields},
  });
}

TEST_F(Bank01Part05Diff, Slot17Agrees) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0A) = pick({0x00, 0x01, 0x81})(r);
      t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x40, 0x41, 0x80, 0xC2})(r);
      t.rec(D(), 0x1B) = (uint8_t)r();
      t.rec(D(), 0x30) = pick({0, 1})(r);
      t.rec(D(), 0x37) = pick({0, 1, 2})(r);
      t.rec(D(), 0x38) = pick({0x11, 0x82, 0x01})(r);
      t.rec(D(), 0x3E) = pick({0, 0, 1})(r);
      const uint16_t partner = pick({0, 1})(r) ? 0x1158 : 0x1198;
      t.set_ram_word((uint16_t)(D() + 0x0C), partner);
      t.set_ram_word((uint16_t)(D() + 0x39), partner);
      t.ram(partner + 1) = pick({2, 2, 0, 4})(r);
      t.ram(partner + 2) = pick({8, 0})(r);
      t.ram(partner + 0x0E) = pick({0, 0x81})(r);
      const uint16_t x = t.ram_word((uint16_t)(D() + 0x05)), y = t.ram_word((uint16_t)(D() + 0x08));
      if (r() & 1) t.set_ram_word((uint16_t)(partner + 0x05), (uint16_t)(x + (int8_t)pick({0, 4, 5, 0xFC, 0xFB})(r)));
      if (r() & 1) t.set_ram_word((uint16_t)(partner + 0x08), (uint16_t)(y + (int8_t)pick({0, 4, 5, 0xFC, 0xFB})(r)));
      t.ram(0x1F64) = pick({0x00, 0x10, 0x80, 0xF1})(r);
      t.ram(0x09CC) = pick({0x00, 0x04, 0x03})(r);
      t.ram(0x09DA) = pick({0x00, 0x2C, 0x68})(r);
      t.ram(0x0A0B) = 0;
      t.ram(0x1FB9) = pick({0x00, 0x05})(r);
      t.ram(0x1FBA) = pick({0x00, 0x40})(r);
      t.ram(0x0A0F) = pick({0x40, 0x00})(r);
      t.ram(0x0A84) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
      t.ram(0x0A85) = pick({0x00, 0x48, 0x49, 0xC8, 0xC9})(r);
      t.ram(0x0A86) = (uint8_t)r();
    };
  };
  run_all({
      {"AC82 start", 0xAC82, false, fields(0, 0), 1, 1, false},
      {"AC82 fall", 0xAC82, false, fields(4, 0)},
      {"AC82 child", 0xAC82, false, fields(8, 0)},
      {"AC82 end", 0xAC82, false, fields(0x0A, 0)},
      {"AC93 start", 0xAC93, false, fields(0, 0), 1, 1, false},
      {"AD46 landed", 0xAD46, false, fields(2, 4)},
      {"AD46 copy", 0xAD46, false, fields(2, 6)},
      {"AD46 launch", 0xAD46, false, fields(2, 0x0C)},
      {"AD5B wait", 0xAD5B, false, fields(2, 0), 1, 1, false},
      {"AD8B fly", 0xAD8B, false, fields(2, 2), 1, 1, false},
      {"ADFE landed", 0xADFE, false, fields(2, 4)},
      {"AE1C copy", 0xAE1C, false, fields(2, 6)},
      {"AE42 hold", 0xAE42, false, fields(2, 8), 1, 1, false},
      {"AE68 count", 0xAE68, false, fields(2, 0x0A), 1, 1, false},
      {"AE9A launch", 0xAE9A, false, fields(2, 0x0C)},
      {"AEB5 chase", 0xAEB5, false, fields(2, 0x0E), 1, 1, false},
      {"AF0D fall", 0xAF0D, false, fields(4, 0)},
      {"AF0D falling", 0xAF0D, false, fields(4, 1)},
      {"AF2F child", 0xAF2F, false, fields(6, 0)},
      {"AF38 end", 0xAF38, false, fields(0x0A, 0)},
      {"AF85 follow", 0xAF85, true, fields(2, 4)},
      {"AF85 follow, 16-bit X", 0xAF85, true, fields(2, 4), 1, 0},
      {"AFAB place", 0xAFAB, true, fields(2, 0), 1, 1, false},
      {"AFC9 aim", 0xAFC9, true, fields(2, 2)},
      {"AFC9 aim, 16-bit X", 0xAFC9, true, fields(2, 2), 1, 0},
      {"AFFE copy", 0xAFFE, true, fields(2, 6)},
  });
}

}  // namespace
