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
    {0x04B967, {0x85, 0x17, 0x6B}},                                        // animation start: +$17 = A
    {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},                                  // sound: $1EF0 = A
    {0x02D859, {0xC2, 0x10, 0xA2, 0x38, 0x18, 0xAD, 0x83, 0x0A, 0x29, 0x01, 0x6B}},  // free small record
    {0x02D7F3, {0xE6, 0x04, 0x6B}},                                                  // X step: +$04 += 1
    {0x02D78E, {0xC6, 0x07, 0x6B}},                                                  // motion step: +$07 -= 1
    {0x02DF16, {0xAD, 0x86, 0x0A, 0x4A, 0x6B}},                                // position test: carry = bit 0 of $0A86
    {0x04D6E0, {0x8D, 0xF4, 0x1E, 0x6B}},                                      // effect spawn: $1EF4 = A
    {0x04D757, {0xA5, 0x33, 0x8D, 0xF6, 0x1E, 0x6B}},                          // linked spawn: $1EF6 = +$33
    {0x04D323, {0xAD, 0x04, 0x00, 0x6B}},                                      // direction: A = $0004
    {0x02E15C, {0xA9, 0x21, 0x85, 0x16, 0x6B}},                                // record set-up: +$16 = $21
    {0x02DB3F, {0xE6, 0x33, 0x6B}},                                            // interaction dispatcher: +$33 += 1
    {0x04C07F, {0xEE, 0xF8, 0x1E, 0x6B}},                                      // carry the player: $1EF8 += 1
    {0x04C0F7, {0xE6, 0x3D, 0x6B}},                                            // terrain collision: +$3D += 1
    {0x02D917, {0xC2, 0x10, 0x64, 0x00, 0x64, 0x02, 0x6B}},                    // delete with link (16-bit X on return)
    {0x02DDF6, {0xC6, 0x3E, 0x6B}},                                            // large-tree frame: +$3E -= 1
    {0x04BFAE, {0xAD, 0x87, 0x0A, 0x29, 0x03, 0x04, 0x2C, 0x6B}},              // solid test: +$2C |= $0A87 & 3
    {0x02D928, {0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0x6B}},                    // delete the current object
    {0x02C411, {0x8D, 0xFA, 0x1E, 0xAD, 0x2C, 0x00, 0x8D, 0xFB, 0x1E, 0x6B}},  // stamp: $1EFA = A, $1EFB = $2C
    {0x04BF72, {0xAD, 0x87, 0x0A, 0x29, 0x03, 0x04, 0x2C, 0x6B}},              // contact test: +$2C |= $0A87 & 3
    {0x02DED5, {0xC2, 0x20, 0x8D, 0xFC, 0x1E, 0xE2, 0x20, 0xEE, 0xFE, 0x1E, 0x6B}},  // effect: $1EFC = A, $1EFE += 1
    {0x04CB74, {0xAD, 0x88, 0x0A, 0x29, 0x01, 0x6B}},  // shot check: Z from bit 0 of $0A88
    {0x04CC5C, {0xAD, 0x89, 0x0A, 0x4A, 0x6B}},        // hitbox test: carry = bit 0 of $0A89
};

class Bank01Part09Diff : public Bank01DiffTest {
 public:
  Bank01Part09Diff() : Bank01DiffTest({"bank01_part09"}, kCallees) {
    // The window whole: an operand byte $DB (the bank-02 call at $CBEF) is code, not fill.
    std::vector<uint8_t> image = krvtest::read_file(krvtest::asm_program("bank01_part09"));
    if (image.size() == 0x8000)
      std::copy(image.begin() + 0x4800, image.begin() + 0x5000, rom.begin() + krvtest::lorom_offset(0x01C800));
    // The heading speed and damage tables, as seeded noise.
    std::mt19937 fill(9);
    for (uint32_t a = 0x06E100; a < 0x06E900; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x06E4A5; a < 0x06E4A5 + 16; a += 2) {
      rom[krvtest::lorom_offset(a)] = (uint8_t)(fill() & 0x3F);
      rom[krvtest::lorom_offset(a + 1)] = 0;
    }
    for (uint32_t a = 0x06E4A5 + 16; a < 0x06E4A5 + 0x50; a++)
      if (fill() % 3 == 0) rom[krvtest::lorom_offset(a)] = 0;
  }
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

// The T5 slot-33 and slot-34 objects: states, heading steps and target choice.
TEST_F(Bank01Part09Diff, Slots33And34Agree) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      // Candidate records of the main list (the own record among them): some in use, on screen
      // and in state 2, all with a column inside the damage table.
      for (uint16_t a = 0x0D18; a < 0x10D8; a += 0x40) {
        t.ram(a) = pick({0, 1, 1})(r);
        t.ram(a + 0x0E) = pick({0, 0x81, 0x81})(r);
        t.ram(a + 0x01) = pick({2, 2, 4})(r);
        t.ram(a + 0x28) = (uint8_t)(r() % 8);
      }
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0A) = (uint8_t)(r() % 8);
      t.rec(D(), 0x0B) = pick({0, 1, 2})(r);
      t.rec(D(), 0x0E) = pick({0x00, 0x81, 0x81})(r);
      t.rec(D(), 0x11) = pick({0x00, 0x40, 0x70, 0xFF})(r);
      t.rec(D(), 0x17) = (uint8_t)(0x1E + r() % 16) | pick({0x00, 0x40, 0x80})(r);
      t.rec(D(), 0x1B) = pick({0x00, 0x80, 0xFC})(r);
      t.rec(D(), 0x37) = pick({0x00, 0x03, 0x0F, 0x07, 0x10, 0x20, 0x04})(r);
      t.rec(D(), 0x38) = pick({0, 0, 1, 0x2C})(r);
      t.rec(D(), 0x3A) = (uint8_t)(r() % 16);
      t.rec(D(), 0x3D) = pick({0, 0, 0, 1, 0x10})(r);
      t.ram(0x0A83) = (uint8_t)r();
      t.ram(0x0A86) = (uint8_t)r();
      t.set_ram_word((uint16_t)(D() + 0x0C), 0x0D18 + 0x40 * (r() % 15));
    };
  };
  auto far = [fields](Bank01DiffTest &t, std::mt19937 &r) {
    fields(2)(t, r);
    // Distances of $7FFF and $8000 on both axes: such a candidate replaces the kept one.
    t.set_ram_word((uint16_t)(D() + 0x05), 0x0010);
    t.set_ram_word((uint16_t)(D() + 0x08), 0x0010);
    for (uint16_t a = 0x0D58; a < 0x10D8; a += 0x40) {
      t.set_ram_word((uint16_t)(a + 0x05), 0x8000 + pick({0x10, 0x0F, 0x00})(r));
      t.set_ram_word((uint16_t)(a + 0x08), 0x8000 + pick({0x10, 0x0F, 0x00})(r));
    }
  };
  run_all(
      {
          {"C8AF start", 0xC8AF, false, fields(0)},        {"C8AF fly", 0xC8AF, false, fields(2)},
          {"C8AF effect", 0xC8AF, false, fields(4)},       {"C8AF spawn", 0xC8AF, false, fields(6)},
          {"C8AF spawn 8", 0xC8AF, false, fields(8)},      {"C8BE start", 0xC8BE, false, fields(0)},
          {"C952 fly", 0xC952, false, fields(2)},          {"C969 effect", 0xC969, false, fields(4)},
          {"C96F spawn", 0xC96F, false, fields(6)},        {"C97A start", 0xC97A, false, fields(0)},
          {"C97A fly", 0xC97A, false, fields(2)},          {"C97A effect", 0xC97A, false, fields(4)},
          {"C97A spawn", 0xC97A, false, fields(8)},        {"C989 start", 0xC989, false, fields(0)},
          {"C9F2 fly", 0xC9F2, false, fields(2)},          {"CAA7 effect", 0xCAA7, false, fields(4)},
          {"CAAD spawn", 0xCAAD, false, fields(6)},        {"CA23 homing step", 0xCA23, true, fields(2)},
          {"CA76 drift step", 0xCA76, true, fields(2)},    {"CAB8 aim", 0xCAB8, true, fields(2)},
          {"CAE0 target choice", 0xCAE0, true, fields(2)}, {"CAE0 target choice, far candidates", 0xCAE0, true, far},
      },
      16);
}

TEST_F(Bank01Part09Diff, Type37Agrees) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x2B) = pick({0, 4, 0xFB, 0xFF})(r);
      t.rec(D(), 0x34) = pick({0, 1, 2, 0x3C})(r);
      t.rec(D(), 0x35) = pick({0, 0, 1})(r);
      t.rec(D(), 0x09) = pick({0x01, 0x02, 0x80})(r);
      t.rec(D(), 0x37) = pick({0x01, 0x02, 0x00, 0x81})(r);
      t.ram(0x0A87) = (uint8_t)r();
    };
  };
  run_all({
      {"CBA9 start", 0xCBA9, false, fields(0, 0)},
      {"CBA9 rest", 0xCBA9, false, fields(2, 0)},
      {"CBA9 sink", 0xCBA9, false, fields(2, 2)},
      {"CBA9 delete", 0xCBA9, false, fields(4, 0)},
      {"CBA9 lift", 0xCBA9, false, fields(6, 0)},
      {"CBA9 top", 0xCBA9, false, fields(8, 0)},
      {"CBA9 large", 0xCBA9, false, fields(0x0A, 0)},
      {"CBBB start", 0xCBBB, true, fields(0, 0)},
      {"CBE7 lift", 0xCBE7, true, fields(6, 0)},
      {"CC24 top", 0xCC24, true, fields(8, 0)},
      {"CC55 large", 0xCC55, true, fields(0x0A, 0)},
      {"CC5A active", 0xCC5A, true, fields(2, 2)},
      {"CC6E delete", 0xCC6E, true, fields(4, 0)},
      {"CC73 rest", 0xCC73, true, fields(2, 0)},
      {"CC81 sink", 0xCC81, true, fields(2, 2)},
      {"CC9F rise test", 0xCC9F, true, fields(6, 0)},
      {"CCBB solid test", 0xCCBB, true, fields(2, 0)},
  });
}

TEST_F(Bank01Part09Diff, Type3AAgrees) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x30) = pick({0, 1, 2})(r);
      t.rec(D(), 0x33) = pick({0x00, 0x80, 0x41})(r);
      t.rec(D(), 0x34) = pick({0x00, 0x20, 0x10, 0x1F, 0x11})(r);
      t.rec(D(), 0x35) = pick({0, 2})(r);
      t.rec(D(), 0x05) = pick({0x00, 0xF8, 0x7F})(r);
      t.ram(0x0A87) = (uint8_t)r();
      for (uint16_t a = 0xC620; a < 0xC624; a++) t.rom_at(a) = pick({0x00, 0x08, 0xF8, 0x10})(r);
    };
  };
  run_all(
      {
          {"CCC4 start", 0xCCC4, false, fields(0, 0)},
          {"CCC4 wait", 0xCCC4, false, fields(2, 0)},
          {"CCC4 break", 0xCCC4, false, fields(2, 2)},
          {"CCC4 delete", 0xCCC4, false, fields(4, 0)},
          {"CCC4 count", 0xCCC4, false, fields(6, 0)},
          {"CCC4 count, breaking", 0xCCC4, false, fields(6, 2)},
          {"CCC4 back", 0xCCC4, false, fields(8, 2)},
          {"CCC4 large", 0xCCC4, false, fields(0x0A, 0)},
          {"CCD6 start", 0xCCD6, true, fields(0, 0)},
          {"CCF2 count", 0xCCF2, true, fields(6, 0)},
          {"CCFF back", 0xCCFF, true, fields(8, 0)},
          {"CD05 large", 0xCD05, true, fields(0x0A, 0)},
          {"CD0A active", 0xCD0A, true, fields(2, 2)},
          {"CD18 delete", 0xCD18, true, fields(4, 0)},
          {"CD1D wait", 0xCD1D, true, fields(2, 0)},
          {"CD36 break", 0xCD36, true, fields(2, 2)},
          {"CD5C piece terrain", 0xCD5C, true, fields(2, 2)},
          {"CD83 piece effects", 0xCD83, true, fields(2, 2)},
      },
      12);
}

TEST_F(Bank01Part09Diff, Type3CAgrees) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x34) = pick({0x00, 0x01, 0x02, 0x11, 0xB4, 0xB1})(r);
      t.rec(D(), 0x05) = pick({0x00, 0x08, 0x7F})(r);
      t.ram(0x0A88) = (uint8_t)r();
      t.ram(0x1F2F) = pick({0x12, 0x12, 0x11})(r);
      for (uint16_t a = 0xC62E; a < 0xC630; a++) t.rom_at(a) = pick({0x00, 0x08, 0xF8, 0x10})(r);
    };
  };
  run_all(
      {
          {"CDF5 start", 0xCDF5, false, fields(0, 0)},
          {"CDF5 wait", 0xCDF5, false, fields(2, 0)},
          {"CDF5 apart", 0xCDF5, false, fields(2, 2)},
          {"CDF5 delete", 0xCDF5, false, fields(4, 0)},
          {"CDF5 back from 6", 0xCDF5, false, fields(6, 2)},
          {"CDF5 back from 8", 0xCDF5, false, fields(8, 0)},
          {"CDF5 back from 0A", 0xCDF5, false, fields(0x0A, 2)},
          {"CE07 start", 0xCE07, true, fields(0, 0)},
          {"CE29 back from 6", 0xCE29, true, fields(6, 0)},
          {"CE31 back from 8", 0xCE31, true, fields(8, 2)},
          {"CE37 back from 0A", 0xCE37, true, fields(0x0A, 0)},
          {"CE3E active", 0xCE3E, true, fields(2, 2)},
          {"CE4C delete", 0xCE4C, true, fields(4, 0)},
          {"CE51 wait", 0xCE51, true, fields(2, 0)},
          {"CE67 apart", 0xCE67, true, fields(2, 2)},
          {"CE7D stamp", 0xCE7D, true, fields(2, 2)},
          {"CE9D burst", 0xCE9D, true, fields(2, 2)},
      },
      12);
}

TEST_F(Bank01Part09Diff, Type0DAgrees) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.ram(0x1F54) = pick({4, 3, 0})(r);
      t.ram(0x1F55) = pick({0x0A, 0x09, 0x00})(r);
      t.ram(0x1F56) = pick({0x0E, 0x0D})(r);
      // The target: a main-list record whose Y is near or far below the object.
      const uint16_t target = (uint16_t)(0x0D18 + 0x40 * (r() % 4));
      t.set_ram_word((uint16_t)(D() + 0x1E), target);
      const uint16_t y = (uint16_t)(0x0100 + r() % 0x40);
      t.set_ram_word((uint16_t)(D() + 0x08), y);
      t.set_ram_word((uint16_t)(target + 0x08), (uint16_t)(y + pick({0x00, 0x2F, 0x30, 0x31, 0x80, 0xF0})(r)));
    };
  };
  run_all(
      {
          {"CF28 start", 0xCF28, false, fields(0, 0)},
          {"CF28 drop", 0xCF28, false, fields(2, 0)},
          {"CF28 landed", 0xCF28, false, fields(2, 2)},
          {"CF28 delete", 0xCF28, false, fields(4, 0)},
          {"CF28 state 6", 0xCF28, false, fields(6, 0)},
          {"CF28 state 0A", 0xCF28, false, fields(0x0A, 2)},
          {"CF39 start", 0xCF39, false, fields(0, 0)},
          {"CF56 drop", 0xCF56, false, fields(2, 0)},
          {"CF56 landed", 0xCF56, false, fields(2, 2)},
          {"CF7A drop", 0xCF7A, true, fields(2, 0)},
          {"CFA7 landed", 0xCFA7, true, fields(2, 2)},
          {"CFB3 delete", 0xCFB3, false, fields(4, 0)},
      },
      12);
}

TEST_F(Bank01Part09Diff, Type1BOverlayAgrees) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x0B) = 0;
    t.rec(D(), 0x1C) = pick({0, 1, 2, 3})(r);
    t.ram(0x1F54) = pick({4, 3, 0, 0})(r);
    const uint16_t parent = (uint16_t)(0x0D18 + 0x40 * (r() % 4));
    t.set_ram_word((uint16_t)(D() + 0x1A), parent);
    t.ram(parent + 0x3D) = (uint8_t)r();
    t.ram(parent + 0x11) = pick({0x00, 0x3E, 0x3F, 0xFE, 0x7E, 0xBF})(r);
    for (uint16_t a = 0xD9FA; a < 0xDA00; a++) t.rom_at(a) = (uint8_t)r();
  };
  run_all(
      {
          {"CFB7 overlay", 0xCFB7, false, fields},
          {"CFC2 overlay", 0xCFC2, false, fields},
          {"CFF4 placement", 0xCFF4, true, fields},
      },
      16);
}

// Built from its effects: compared from the start on what its description gives.
TEST_F(Bank01Part09Diff, ContactTriggerAgrees) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = pick({0, 1, 2})(r);
    t.rec(D(), 0x02) = pick({0, 0, 1})(r);
    t.rec(D(), 0x0B) = pick({0, 0, 1})(r);
    t.ram(0x0A89) = (uint8_t)r();
    t.ram(0x0A8E) = pick({0, 1})(r);
    t.ram(0x09DA) = pick({0x1C, 0x1E, 0x1D, 0x00})(r);
  };
  run_all({{"CEDE trigger", 0xCEDE, false, fields, 1, 1, false}}, 32);
}

TEST_F(Bank01Part09Diff, Type3BAgrees) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      const int present = (int)(r() % 9);
      for (int i = 0; i < 8; i++) t.ram(0x1FBC + 2 * i) = (uint8_t)((i < present ? 0x40 : 0x00) | (r() & 0xBF));
      t.ram(0x1FD8) = pick({0x00, 0x10, 0x20, 0xCF})(r);
    };
  };
  run_all(
      {
          {"CD9B decide", 0xCD9B, false, fields(0)},
          {"CD9B decide in 8", 0xCD9B, false, fields(8)},
          {"CD9B delete", 0xCD9B, false, fields(4)},
          {"CDAD decide", 0xCDAD, true, fields(0)},
          {"CDC7 delete", 0xCDC7, true, fields(4)},
          {"CDCC count", 0xCDCC, true, fields(0)},
          {"CDDB stamp", 0xCDDB, true, fields(0)},
      },
      16);
}

}  // namespace
