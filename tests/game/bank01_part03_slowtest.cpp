// Native and interpreted runs of the routines of bank 01 $9800-$9FFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part03.s (with the
// neighbouring window's code of tests/asm/bank01_part02.s) from the same noisy work
// RAM, and once more stopped by the deadline at each of its blocks in turn and
// finished by the interpreter. Slow: a fresh console for every yield point.
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Callee;
using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;

// The routines of other units that these call, as small 65816 stand-ins.
const std::initializer_list<Bank01Callee> kCallees = {
    {0x04B94A, {0xC6, 0x13, 0x6B}},                                                  // animation step: +$13 -= 1
    {0x04C0F7, {0xE6, 0x3D, 0x6B}},                                                  // terrain collision: +$3D += 1
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    {0x02D6F8, {0xC6, 0x07, 0x6B}},                                                  // accelerated step: +$07 -= 1
    {0x02D78E, {0xE6, 0x04, 0x6B}},                                                  // motion step: +$04 += 1
    {0x02D933, {0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0x64, 0x2C, 0x6B}},              // delete the record
    {0x04D323, {0xAD, 0x04, 0x00, 0x6B}},                                            // direction: A = $0004
    {0x04B967, {0x85, 0x17, 0x6B}},                                                  // animation start: +$17 = A
    {0x02D8C4, {0xC2, 0x10, 0xA2, 0xD8, 0x10, 0xAD, 0x84, 0x0A, 0x29, 0x01, 0x6B}},  // free main record
    {0x04BE35, {0x08, 0xE2, 0x20, 0xEE, 0x85, 0x0A, 0xAD, 0x85, 0x0A, 0x28, 0x6B}},  // random byte
    {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},                                            // sound: $1EF0 = A
    {0x00872F, {0x8C, 0xF2, 0x1E, 0x6B}},                                            // transfer: $1EF2 = Y
    {0x04A556, {0xAD, 0x86, 0x0A, 0x4A, 0x6B}},  // counter charge: carry = bit 0 of $0A86
    {0x018CB3, {0x6B}},                          // vertical mirror
    {0x018CA4, {0x49, 0x01, 0x00, 0x6B}},        // horizontal mirror (16-bit A): A ^= 1
    {0x02D859, {0xC2, 0x10, 0xA2, 0x38, 0x18, 0xAD, 0x83, 0x0A, 0x29, 0x01, 0x6B}},  // free small record
};

class Bank01Part03Diff : public Bank01DiffTest {
 public:
  Bank01Part03Diff() : Bank01DiffTest({"bank01_part02", "bank01_part03"}, kCallees) {
    // The speed and damage tables, as seeded noise.
    std::mt19937 fill(11);
    for (uint32_t a = 0x06E100; a < 0x06E900; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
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

TEST_F(Bank01Part03Diff, Slot30FlightAndStepsAgree) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x03) = pick({0, 1})(r);
      t.rec(D(), 0x0E) = pick({0x00, 0x81})(r);
      t.rec(D(), 0x0A) = pick({0x00, 0x01, 0x03})(r);
      t.rec(D(), 0x37) = pick({0x01, 0x05, 0x10, 0x13, 0xB3})(r);
      t.rec(D(), 0x2B) = pick({0, 1, 2, 4, 8})(r);
      // Partner and target records in the main list; some of them alive in state 2.
      t.set_ram_word((uint16_t)(D() + 0x38), 0x0D18);
      t.set_ram_word((uint16_t)(D() + 0x3A), 0x0D58);
      for (uint16_t a = 0x0D18; a < 0x10D8; a += 0x40)
        if (a != D()) {
          t.ram(a + 1) = pick({2, 2, 0})(r);
          // Small classes and types keep the damage look-up inside the ROM tables.
          t.ram(a + 0x28) = (uint8_t)(r() % 8);
        }
    };
  };
  run_all({
      {"97AB flight", 0x97AB, false, fields(2, 2)},
      {"97AB stay", 0x97AB, false, fields(2, 4)},
      {"97AB fall", 0x97AB, false, fields(2, 6)},
      {"97AB leave", 0x97AB, false, fields(6, 0)},
      {"97AB delete", 0x97AB, false, fields(0x0A, 0)},
      {"96EA delete", 0x96EA, false, fields(0x0A, 1)},
      {"982A flight", 0x982A, false, fields(2, 2)},
      {"98C2 stay", 0x98C2, false, fields(2, 4)},
      {"98E7 fall", 0x98E7, false, fields(2, 6)},
      {"9927 target search", 0x9927, true, fields(2, 2), 0, 0},
      {"99EF leave", 0x99EF, false, fields(4, 0)},
      {"99FA delete", 0x99FA, false, fields(0x0A, 0)},
  });
}

TEST_F(Bank01Part03Diff, Slot9StepsAgree) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0B) = pick({0, 1, 2})(r);
      t.rec(D(), 0x39) = 6;
      t.ram(0x09DA) = 0x2C;
      t.ram(0x0A84) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
    };
  };
  auto active = [fields](Bank01DiffTest &t, std::mt19937 &r) {
    fields(2, 0)(t, r);
    t.ram(0x09DA) = pick({0x2C, 0x2D})(r);
    t.rec(D(), 0x02) = 1;  // odd: the bytes $9A,$15 of the table taken as the address $159A
    t.ram(0x159A) = 0x6B;
  };
  run_all({
      {"9A0B set-up", 0x9A0B, false, fields(0, 0)},
      {"9A0B active", 0x9A0B, false, fields(2, 0)},
      {"9A0B drop", 0x9A0B, false, fields(4, 0)},
      {"9A0B resume", 0x9A0B, false, fields(6, 0)},
      {"9A0B close", 0x9A0B, false, fields(0x0A, 0)},
      {"9A1C set-up", 0x9A1C, false, fields(0, 0)},
      {"9AA1 record creator", 0x9AA1, true, fields(0, 0)},
      {"9AA1 record creator, 16-bit X", 0x9AA1, true, fields(0, 0), 1, 0},
      {"9AD1 dispatcher", 0x9AD1, false, active},
      {"9CC5 resume", 0x9CC5, false, fields(6, 0)},
      {"9CD0 drop", 0x9CD0, false, fields(8, 0)},
      {"9F97 close", 0x9F97, false, fields(0x0A, 0)},
  });
}

TEST_F(Bank01Part03Diff, Slot9SubStatesAgree) {
  auto fields = [](uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = 2;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0B) = pick({0, 1, 2})(r);
      t.rec(D(), 0x0E) = pick({0x00, 0x81})(r);
      t.rec(D(), 0x37) = pick({0x00, 0x03, 0x7F, 0x80})(r);
      t.rec(D(), 0x38) = pick({0, 1, 5})(r);
      t.rec(D(), 0x3A) = pick({0x80, 0xC0, 0x00})(r);
      t.rec(D(), 0x3F) = pick({0, 2, 3, 0x83})(r);
      t.rec(D(), 0x1D) = pick({0xFB, 0xFC, 0x7C, 0x00})(r);
      t.ram(0x09DA) = pick({0x00, 0x1E, 0x18, 0x05})(r);
      t.ram(0x09FF) = pick({0x80, 0x05})(r);
      t.ram(0x0A13) = pick({0x40, 0x00})(r);
      t.ram(0x0A84) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
      t.ram(0x0A86) = (uint8_t)r();
      t.ram(0x1112) = pick({0x80, 0x7F})(r);
      t.ram(0x1152) = pick({0x80, 0xC0})(r);
      t.ram(0x1192) = pick({0x80, 0x00})(r);
    };
  };
  run_all({
      {"9A0B move out", 0x9A0B, false, fields(0)},
      {"9A0B hold", 0x9A0B, false, fields(2)},
      {"9A0B fall", 0x9A0B, false, fields(6)},
      {"9AEA move out", 0x9AEA, false, fields(0)},
      {"9B15 hold", 0x9B15, false, fields(2)},
      {"9BBB fall", 0x9BBB, false, fields(6)},
      {"9BE4 hold counter", 0x9BE4, true, fields(2)},
      {"9C17 turn-around attempt", 0x9C17, true, fields(4)},
      {"9C53 turn-around", 0x9C53, true, fields(4)},
      {"9C8B group test", 0x9C8B, true, fields(2)},
      {"9CA0 follow step", 0x9CA0, true, fields(2)},
      {"9A0B hold and turn", 0x9A0B, false, fields(4)},
      {"9B4C hold and turn", 0x9B4C, false, fields(4)},
  });
}

TEST_F(Bank01Part03Diff, Slot27Agrees) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x12, 0x23})(r);
      t.rec(D(), 0x0E) = pick({0x00, 0x81})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x05, 0x83, 0x25, 0x31})(r);
      t.rec(D(), 0x13) = pick({1, 2, 3})(r);
      t.rec(D(), 0x17) = (uint8_t)(0x0A + r() % 4);
      t.rec(D(), 0x38) = pick({1, 5})(r);
      t.ram(0x1112) = pick({0x80, 0x80, 0x7F})(r);
      t.ram(0x1152) = 0x80;
      t.ram(0x1192) = 0x80;
      // The break-up's fragment lists end at once: no fragment is made.
      for (uint32_t a = 0x019FA0; a < 0x019FA8; a++) t.rom_at(a) = 0x04;
      t.rom_at(0x019FA4) = 0xFF;
    };
  };
  auto fragments = [fields](Bank01DiffTest &t, std::mt19937 &r) {
    fields(4, 0)(t, r);
    // Lists at $9FA0 + 3k: direction, X offset, Y offset; the first bytes lead to them.
    const uint8_t lists[] = {0x04, 0x07, 0x0A, 0x0D, 0x10, 0x05, 0x85, 0x10, 0x7F,
                             0x01, 0x0E, 0x02, 0x80, 0xFF, 0x21, 0x30, 0xFF, 0x00};
    for (size_t i = 0; i < sizeof lists; i++) t.rom_at(0x019FA0 + (uint32_t)i) = lists[i];
    t.set_ram_word((uint16_t)(D() + 0x3B), pick({4, 7, 10})(r));
    t.ram(0x0A83) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
  };
  run_all({
      {"9CD3 countdown", 0x9CD3, false, fields(2, 0)},
      {"9CD3 second sequence", 0x9CD3, false, fields(4, 2)},
      {"9CD3 pinned", 0x9CD3, false, fields(8, 4)},
      {"9CD3 flight", 0x9CD3, false, fields(2, 6)},
      {"9CD3 restart", 0x9CD3, false, fields(6, 0)},
      {"9CD3 close", 0x9CD3, false, fields(0x0A, 0)},
      {"9DA4 dispatcher", 0x9DA4, false, fields(2, 4)},
      {"9DB1 countdown", 0x9DB1, false, fields(2, 0)},
      {"9E0C second sequence", 0x9E0C, false, fields(2, 2)},
      {"9E2D pinned", 0x9E2D, false, fields(2, 4)},
      {"9E72 flight", 0x9E72, false, fields(2, 6)},
      {"9E8A collision set", 0x9E8A, true, fields(2, 6)},
      {"9ECA restart", 0x9ECA, false, fields(6, 2)},
      {"9ED1 break-up", 0x9ED1, false, fields(2, 0)},
      {"9ED1 break-up into fragments", 0x9ED1, false, fragments},
      {"9F08 one fragment", 0x9F08, true, fragments, 0, 0},
  });
  // The set-up is built from its effects: end states only.
  auto setup = [fields](Bank01DiffTest &t, std::mt19937 &r) {
    fields(0, 0)(t, r);
    t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x10, 0x1F, 0x23})(r);
    t.rec(D(), 0x11) = (uint8_t)r();
    t.ram(0x10E9) = pick({0x00, 0x80, 0x7F, 0xFF})(r);
    // Sequence bytes with and without the flip bit, and direction entries that wrap.
    for (uint32_t a = 0x00B983; a < 0x00B9A8; a++) t.rom_at(a) = pick({0x02, 0x83, 0x7F, 0x80})(r);
    for (uint32_t a = 0x06B980; a < 0x06B990; a++) t.rom_at(a) = pick({0x00, 0x05, 0x40, 0x7F})(r);
  };
  run_all({
      {"9CE4 set-up", 0x9CE4, false, setup, 1, 1, false},
      {"9CD3 set-up", 0x9CD3, false, setup, 1, 1, false},
  });
}

}  // namespace
