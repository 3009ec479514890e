// Native and interpreted runs of the routines of bank 01 $A000-$A7FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part04.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. Slow: a fresh console for every yield point.
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Callee;
using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;

// bank01_part05 supplies the shared tail and subroutines of slot 13 that the first
// states of its tree reach.
// The routines of other units that these call, as small 65816 stand-ins.
const std::initializer_list<Bank01Callee> kCallees = {
    {0x018B99, {0xE6, 0x05, 0x6B}},                          // placement: +$05 += 1
    {0x018C24, {0xE6, 0x08, 0xAD, 0x86, 0x0A, 0x4A, 0x60}},  // placement (JSR): +$08 += 1, carry = bit 0 of $0A86
    {0x018CA4, {0x1A, 0x6B}},                                // horizontal mirror: A += 1
    {0x018CB3, {0x3A, 0x6B}},                                // vertical mirror: A -= 1
    {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},                    // sound: $1EF0 = A
    {0x04B967, {0x85, 0x17, 0x6B}},                          // animation start: +$17 = A
    {0x04B94A, {0xC6, 0x13, 0x6B}},                          // animation step: +$13 -= 1
    {0x04BCA2, {0xEE, 0xF4, 0x1E, 0x6B}},                    // frame graphics: $1EF4 += 1
    {0x04D6E0, {0xEE, 0xF6, 0x1E, 0x6B}},                    // standard effect: $1EF6 += 1
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    {0x02D7C2, {0xC6, 0x1C, 0x6B}},                                                  // accelerated step: +$1C -= 1
    {0x02D8C4, {0xC2, 0x10, 0xA2, 0xD8, 0x10, 0xAD, 0x84, 0x0A, 0x29, 0x01, 0x6B}},  // free main record
    {0x02D933, {0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0x64, 0x2C, 0x6B}},              // delete the record
    {0x02D9A8, {0xEE, 0x82, 0x0A, 0x3A, 0x6B}},                                      // spawn: $0A82 += 1, A -= 1
    {0x02D78E, {0xE6, 0x04, 0x6B}},                                                  // motion step: +$04 += 1
    {0x04CC5C, {0xAD, 0x86, 0x0A, 0x4A, 0x4A, 0x6B}},  // hitbox overlap: carry = bit 1 of $0A86
    {0x04D308, {0xAD, 0x85, 0x0A, 0x6B}},              // direction to the player: A = $0A85
    {0x04BE4F, {0xAD, 0x86, 0x0A, 0x6B}},              // terrain probe: A = $0A86
    {0x04C0F7, {0x6B}},                                // terrain collision: +$2B as set up
    {0x02D7F3, {0xE6, 0x05, 0x6B}},                    // horizontal step: +$05 += 1
    {0x00872F, {0x8C, 0xF2, 0x1E, 0x6B}},              // transfer: $1EF2 = Y
    {0x04BE35, {0x08, 0xE2, 0x20, 0xEE, 0x85, 0x0A, 0xAD, 0x85, 0x0A, 0x28, 0x6B}},  // random byte
    {0x02D859, {0xC2, 0x10, 0xA2, 0x38, 0x18, 0xAD, 0x83, 0x0A, 0x29, 0x01, 0x6B}},  // free small record
};

class Bank01Part04Diff : public Bank01DiffTest {
 public:
  Bank01Part04Diff() : Bank01DiffTest({"bank01_part04", "bank01_part05"}, kCallees) {
    // The speed and damage tables, as seeded noise; the damage columns lie inside the table.
    std::mt19937 fill(11);
    for (uint32_t a = 0x06E100; a < 0x06E900; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x06BA1C; a < 0x06BA30; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x00BA2E; a < 0x00BAB0; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x06E4A5; a < 0x06E4A5 + 16; a += 2) {
      rom[krvtest::lorom_offset(a)] = (uint8_t)(fill() & 0x3F);
      rom[krvtest::lorom_offset(a + 1)] = 0;
    }
  }
};

auto pick(std::initializer_list<uint8_t> values) {
  return [v = std::vector<uint8_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
uint16_t D() { return g_cpu.D; }

TEST_F(Bank01Part04Diff, Slot10Agrees) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0A) = pick({0x00, 0x01, 0x80})(r);
      t.rec(D(), 0x0B) = pick({0, 0, 1})(r);
      t.rec(D(), 0x10) = (uint8_t)r();
      t.rec(D(), 0x11) = pick({0x00, 0x40, 0x80, 0xC0})(r);
      t.set_ram_word((uint16_t)(D() + 0x1A), pick({0, 0, 1, 0x80})(r));
      t.set_ram_word((uint16_t)(D() + 0x1C),
                     (uint16_t)(pick({0xFF, 0x00})(r) << 8 | pick({0x30, 0x41, 0x9C, 0xD0, 0xC1})(r)));
      t.ram(0x0A82) = pick({0x00, 0x09, 0x0A, 0x89, 0x8A})(r);
      t.ram(0x0A84) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
    };
  };
  run_all({
      {"A035 start", 0xA035, false, fields(0, 0)},
      {"A035 move", 0xA035, false, fields(2, 0), 1, 1, false},
      {"A035 hit", 0xA035, false, fields(4, 0)},
      {"A035 remove", 0xA035, false, fields(0x0A, 0)},
      {"A046 start", 0xA046, false, fields(0, 0)},
      {"A0C2 twin", 0xA0C2, true, fields(0, 0)},
      {"A100 move", 0xA100, false, fields(2, 2), 1, 1, false},
      {"A109 move", 0xA109, false, fields(2, 0), 1, 1, false},
      {"A150 hit", 0xA150, false, fields(6, 0)},
      {"A17C remove", 0xA17C, false, fields(0x0A, 0)},
  });
}

TEST_F(Bank01Part04Diff, Slot11Agrees) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0A) = pick({0x00, 0x01, 0x80})(r);
      t.rec(D(), 0x37) = pick({0x00, 0x07, 0x0F, 0x3A, 0x3B, 0x3C, 0xFF})(r);
      t.rec(D(), 0x3D) = pick({0, 3, 7})(r);
      t.ram(0x09E9) = (uint8_t)r();
      t.ram(0x0A86) = (uint8_t)r();
      t.ram(0x0A84) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
    };
  };
  run_all({
      {"A18B start", 0xA18B, false, fields(0)},
      {"A18B active", 0xA18B, false, fields(2)},
      {"A18B end", 0xA18B, false, fields(8)},
      {"A18B delete", 0xA18B, false, fields(0x0A)},
      {"A19C start", 0xA19C, false, fields(0)},
      {"A1D5 active", 0xA1D5, false, fields(2)},
      {"A201 end", 0xA201, false, fields(4)},
      {"A206 delete", 0xA206, false, fields(0x0A)},
      {"A210 child", 0xA210, true, fields(2)},
  });
}

TEST_F(Bank01Part04Diff, Slot28AndPositionListsAgree) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0A) = pick({0x00, 0x01, 0x80})(r);
      t.rec(D(), 0x0B) = pick({0, 3, 7, 0x82, 0x85})(r);
      t.rec(D(), 0x0E) = pick({0x00, 0x81})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x05, 0x80, 0x83})(r);
      t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC6})(r);
      t.rec(D(), 0x37) = pick({1, 2, 8})(r);
      t.rec(D(), 0x38) = pick({0x01, 0x02, 0x80, 0x00})(r);
      t.set_ram_word((uint16_t)(D() + 0x39), (uint16_t)(0xB800 + 0x80 * pick({0, 1, 7, 8})(r)));
      t.rec(D(), 0x3D) = pick({0x00, 0x08, 0x7C})(r);
      t.ram(0x1F64) = pick({0x00, 0x05, 0x0B, 0x7F, 0xFF})(r);
      t.ram(0x0A83) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
      for (uint32_t a = 0x00B9C8; a < 0x00B9D8; a++) t.rom_at(a) = (uint8_t)(r() & 0x3F);
    };
  };
  run_all({
      {"A243 start", 0xA243, false, fields(0, 0)},
      {"A243 flight", 0xA243, false, fields(2, 0)},
      {"A243 phase", 0xA243, false, fields(6, 1)},
      {"A243 leave", 0xA243, false, fields(0x0A, 1)},
      {"A254 start", 0xA254, false, fields(0, 0)},
      {"A2CB flight", 0xA2CB, false, fields(2, 0)},
      {"A2E0 phase", 0xA2E0, false, fields(4, 0)},
      {"A2E0 phase running", 0xA2E0, false, fields(8, 1)},
      {"A30A leave", 0xA30A, false, fields(0x0A, 0)},
      {"A30A leave counting", 0xA30A, false, fields(0x0A, 1)},
      {"A30A leave done", 0xA30A, false, fields(0x0A, 2)},
      {"A331 claim", 0xA331, true, fields(0, 0)},
      {"A34B append", 0xA34B, true, fields(2, 0)},
      {"A369 append gap", 0xA369, true, fields(2, 0)},
      {"A386 followers", 0xA386, true, fields(0, 0)},
      {"A3B7 fill", 0xA3B7, true, fields(0, 0), 0, 1},
  });
}

TEST_F(Bank01Part04Diff, Slot12Agrees) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x03) = pick({0, 1})(r);
      t.rec(D(), 0x0A) = pick({0x00, 0x01, 0x03, 0x07})(r);
      t.rec(D(), 0x0E) = pick({0x00, 0x81})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x05, 0x80, 0x83})(r);
      t.rec(D(), 0x10) = (uint8_t)r();
      t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC6})(r);
      t.rec(D(), 0x13) = pick({0, 1, 1, 2})(r);
      t.rec(D(), 0x3A) = pick({0, 1, 2, 0xB4})(r);
      const uint16_t x = t.ram_word((uint16_t)(D() + 0x05));
      t.set_ram_word((uint16_t)(D() + 0x37), (uint16_t)(x - (int8_t)pick({1, 1, 0, 2, 0xFF})(r)));
      t.set_ram_word((uint16_t)(D() + 0x1A), (uint16_t)(pick({0xFC, 0xFF, 0x00, 0x01, 0x04})(r) << 8 | (uint8_t)r()));
      t.set_ram_word((uint16_t)(D() + 0x3C), pick({0, 1})(r) ? 0xFF00 : 0x0100);
      t.ram(0x09CC) = (uint8_t)r();
      t.ram(0x0A85) = (uint8_t)r();
      t.ram(0x0A86) = (uint8_t)r();
      // Records of the first and third parts of the main list, and the small list.
      for (uint16_t a = 0x0D18; a < 0x1518; a += 0x40)
        if (a + 0x40 <= D() || a >= D() + 0x40) {
          t.ram(a) = pick({0, 1, 1})(r);
          t.ram(a + 1) = pick({2, 2, 4})(r);
          t.ram(a + 0x30) = pick({0, 0, 3})(r);
          t.ram(a + 0x28) = (uint8_t)(r() % 8);
        }
      for (uint16_t a = 0x1818; a < 0x1D18; a += 0x20) {
        t.ram(a) = pick({0x00, 0x40, 0xC1, 0x88})(r);
        t.ram(a + 1) = pick({0, 1, 6})(r);
      }
    };
  };
  run_all({
      {"A3CD set-up", 0xA3CD, false, fields(0, 0)},
      {"A3CD first animation", 0xA3CD, false, fields(2, 2)},
      {"A3CD effect", 0xA3CD, false, fields(2, 4)},
      {"A3CD second animation", 0xA3CD, false, fields(2, 6)},
      {"A3CD again", 0xA3CD, false, fields(6, 2), 1, 1, false},
      {"A3CD delete", 0xA3CD, false, fields(0x0A, 0)},
      {"A3DE set-up", 0xA3DE, false, fields(0, 0)},
      {"A461 fly out", 0xA461, false, fields(2, 0), 1, 1, false},
      {"A4B3 first animation", 0xA4B3, false, fields(2, 2)},
      {"A4E6 effect", 0xA4E6, false, fields(2, 4)},
      {"A520 second animation", 0xA520, false, fields(2, 6)},
      {"A550 home", 0xA550, false, fields(2, 8), 1, 1, false},
      {"A578 aim", 0xA578, true, fields(2, 8)},
      {"A578 aim, 16-bit X", 0xA578, true, fields(2, 8), 1, 0},
      {"A594 again", 0xA594, false, fields(4, 2), 1, 1, false},
      {"A5A4 delete", 0xA5A4, false, fields(0x0A, 0)},
      {"A5AB first part", 0xA5AB, true, fields(2, 4)},
      {"A5BE third part", 0xA5BE, true, fields(2, 4)},
      {"A628 small list", 0xA628, true, fields(2, 4)},
  });
}

TEST_F(Bank01Part04Diff, Slot13FirstStatesAgree) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0A) = pick({0x00, 0x01, 0x81})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x03, 0x80, 0x85})(r);
      t.rec(D(), 0x37) = pick({0x00, 0x03, 0x85})(r);
      t.rec(D(), 0x10) = (uint8_t)r();
      t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC6})(r);
      t.rec(D(), 0x2B) = pick({0x00, 0x00, 0x01, 0x06})(r);
      t.rec(D(), 0x30) = pick({0, 1, 4})(r);
      t.rec(D(), 0x38) = pick({0x00, 0x01, 0xFF})(r);
      t.rec(D(), 0x39) = pick({0, 1})(r);
      t.rec(D(), 0x3A) = pick({0, 6, 7})(r);
      t.ram(0x09CC) = pick({0x00, 0x08, 0x03})(r);
      t.ram(0x0A0F) = pick({0x00, 0x04, 0x08, 0x0C})(r);
      t.ram(0x0A83) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
      t.ram(0x0A86) = pick({0x00, 0x0D, 0x0E, 0x32, 0x33, 0xFF})(r);
      t.ram(0x1F64) = pick({0, 1, 0x80})(r);
    };
  };
  auto cruise = [fields](Bank01DiffTest &t, std::mt19937 &r) {
    fields(2, 2)(t, r);
    t.rec(D(), 0x2B) &= 0xFC;  // the rebound lies in the next window
  };
  run_all({
      {"A672 start", 0xA672, false, fields(0, 0), 1, 1, false},
      {"A672 run", 0xA672, false, fields(2, 0), 1, 1, false},
      {"A672 delete", 0xA672, false, fields(0x0A, 0)},
      {"A683 start", 0xA683, false, fields(0, 0), 1, 1, false},
      {"A702 run", 0xA702, false, fields(2, 0), 1, 1, false},
      {"A72E creep", 0xA72E, false, fields(2, 0)},
      {"A7B1 cruise", 0xA7B1, false, cruise},
      {"A933 delete", 0xA933, false, fields(0x0A, 0)},
      {"A962 spawn", 0xA962, true, fields(2, 2)},
      {"A9DE frame sound", 0xA9DE, true, fields(2, 0)},
  });
}

}  // namespace
