// Native and interpreted runs of the player's routines of bank 04 $A800-$B7FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank04_part05_06.s from the
// same noisy work RAM with the player record as direct page, and once more stopped by the
// deadline at each of its blocks in turn and finished by the interpreter.
#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank04_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::Bank04Case;
using krvtest::pick;
using krvtest::pick16;

constexpr uint16_t kPlayer = 0x09D8;

// A free-record finder over `count` records of `size` bytes from `base`, as the object
// lists' finders answer: 8-bit A, 16-bit index registers, Z set and X = the first record
// whose word +$00 is zero, else Z clear.
std::vector<uint8_t> finder(uint16_t base, uint16_t size, int count) {
  const uint16_t end = (uint16_t)(base + size * count);
  return {0xE2,
          0x20,
          0xC2,
          0x10,
          0xA2,
          (uint8_t)base,
          (uint8_t)(base >> 8),  // SEP, REP, LDX #base
          0xBD,
          0x00,
          0x00,
          0x1D,
          0x01,
          0x00,
          0xF0,
          0x11,  // LDA +0,X; ORA +1,X; BEQ done
          0xC2,
          0x20,
          0x8A,
          0x18,
          0x69,
          (uint8_t)size,
          (uint8_t)(size >> 8),  // X += size
          0xAA,
          0xE2,
          0x20,
          0xE0,
          (uint8_t)end,
          (uint8_t)(end >> 8),
          0xD0,
          0xE9,  // until X = end
          0xA9,
          0x01,
          0x6B};  // Z clear; done: RTL
}

// The routines of other units that these call, as small 65816 stand-ins that leave their
// marks in $1EE0-$1EFF. The sound queue ($01:802B) is the real one, natively and as
// transcribed (bank01_part00).
const std::initializer_list<krvtest::Bank04Callee> kCallees = {
    {0x04B900, {0x85, 0x02, 0x64, 0x03, 0x60}},                                      // state A, step 0
    {0x04A6EA, {0xE2, 0x30, 0x64, 0x55, 0x64, 0x2F, 0x64, 0x02, 0x64, 0x03, 0x60}},  // base state
    // state 8 through $04:B900, then +$2F = 8
    {0x04A75B, {0xE2, 0x30, 0xA9, 0x08, 0x20, 0x00, 0xB9, 0xA9, 0x08, 0x85, 0x2F, 0x60}},
    // turn: +$69 = 0 by bit 1 of +$37, else $40 by bit 0 (A = +$37 again); Z set when neither
    {0x04A62A, {0xA5, 0x37, 0x89, 0x02, 0xD0, 0x0B, 0x89, 0x01, 0xF0, 0x06,
                0xA9, 0x40, 0x85, 0x69, 0xA5, 0x37, 0x60, 0x64, 0x69, 0x60}},
    // sound request 3; the rest only with bit 7 of +$50 set, which the tests keep clear
    {0x04A7D0, {0xA9, 0x03, 0x22, 0x2B, 0x80, 0x01, 0xA5, 0x50, 0x10, 0x00, 0x60}},
    // the spawns with bit 5 of +$AC set, as the tests keep it: $0000 = A, +$59 = 0
    {0x04A32F, {0x8D, 0x00, 0x00, 0xA9, 0x20, 0x24, 0xAC, 0xD0, 0x00, 0xE2, 0x10, 0x64, 0x59, 0x60}},
    {0x04A407, {0x8D, 0x00, 0x00, 0xA9, 0x20, 0x24, 0xAC, 0xD0, 0x00, 0xE2, 0x10, 0x64, 0x59, 0x60}},
    {0x04DC40, {0xAD, 0xFB, 0x1E, 0x4A, 0x6B}},  // event: carry = bit 0 of $1EFB
    {0x04CA52, {0xAD, 0xFC, 0x1E, 0x4A, 0x6B}},  // side probes: carry = bit 0 of $1EFC
    {0x04C9E3, {0xAD, 0xFD, 0x1E, 0x4A, 0x6B}},  // box probe: carry = bit 0 of $1EFD
    {0x04CAFB, {0xA5, 0x2E, 0x29, 0x07, 0x6B}},  // speed class: +$2E & 7
    // terrain probe: A = the word at $1E20 + ((+$29 + +$2A) & $1F); X and the status kept
    {0x04BE4F, {0x08, 0xC2, 0x30, 0xDA, 0xA5, 0x2A, 0x29, 0xFF, 0x00, 0x18, 0x65,
                0x29, 0x29, 0x1F, 0x00, 0xAA, 0xBD, 0x20, 0x1E, 0xFA, 0x28, 0x6B}},
    // random: $09D6 = 3 * $09D6 (+ carry), the status kept
    {0x04BE35, {0x08, 0xC2, 0x20, 0xAD, 0xD6, 0x09, 0x0A, 0x6D, 0xD6, 0x09, 0x8D, 0xD6, 0x09, 0x28, 0x6B}},
    {0x04C0F7, {0xE6, 0x2B, 0x6B}},                                            // collision: +$2B += 1
    {0x01804A, {0x8E, 0xE8, 0x1E, 0x8C, 0xEA, 0x1E, 0xEE, 0xA1, 0x00, 0x6B}},  // colour list: X, Y, $00A1 += 1
    {0x01805B, {0x8C, 0xE4, 0x1E, 0xEE, 0xE6, 0x1E, 0xEE, 0xA1, 0x00, 0x6B}},  // player list: Y, count, $00A1
    {0x01B163, {0xAD, 0xFF, 0x1E, 0x29, 0x01, 0x6B}},                          // check: Z = bit 0 of $1EFF clear
    {0x00872F, {0x8C, 0xEC, 0x1E, 0xEE, 0xED, 0x1E, 0x6B}},                    // transfer list: Y, count
    {0x02D859, {0x5C, 0x00, 0xE0, 0x02}},                                      // small object list (JML)
    {0x02E000, finder(0x1818, 0x20, 40)},
    {0x02D873, finder(0x0B48, 0x20, 12)},  // object list 0B48
    {0x02D8C4, finder(0x10D8, 0x40, 9)},   // main list, second part
};

uint8_t &pl(Bank01DiffTest &t, int f) { return t.rec(kPlayer, f); }
void pl_word(Bank01DiffTest &t, int f, uint16_t v) { t.set_ram_word((uint16_t)(kPlayer + f), v); }

// Every record of an object list in use but (mostly) a few.
void list(Bank01DiffTest &t, std::mt19937 &r, uint16_t base, uint16_t size, int count) {
  for (int i = 0; i < count; i++) t.ram((uint16_t)(base + i * size)) = pick({0x01, 0x80, 0xFF})(r);
  const int free = pick({0, 1, 1, 2, 3, 9})(r);
  for (int k = 0; k < free; k++) t.set_ram_word((uint16_t)(base + size * (r() % count)), 0);
}

// A frame of the player: the fields the routines test drawn from the values that steer them.
void frame(Bank01DiffTest &t, std::mt19937 &r) {
  pl(t, 0x02) = pick({0x00, 0x02, 0x04, 0x06, 0x08, 0x0A, 0x0E, 0x10, 0x12, 0x14, 0x16, 0x18, 0x22,
                      0x24, 0x2A, 0x2C, 0x30, 0x42, 0x4A, 0x54, 0x56, 0x57, 0x5E, 0x68, 0x6A, 0xFF})(r);
  pl(t, 0x27) = pick({0x00, 0x05, 0x0A, 0x10, 0x85, 0x40})(r);
  pl(t, 0x2C) = pick({0x00, 0x80})(r);
  pl(t, 0x2E) = (uint8_t)(r() % 0x12);
  pl(t, 0x33) = pick({0x00, 0x00, 0x02, 0x04, 0x10, 0x12, 0x12, 0x14, 0x01})(r);
  pl(t, 0x35) = pick({0x00, 0x00, 0x01})(r);
  pl(t, 0x36) = pick({0x00, 0x00, 0x30, 0x10, 0x80, 0x7F})(r);
  pl(t, 0x37) = pick({0x00, 0x40, 0x41, 0x42, 0x43, 0x08, 0x48, 0x01, 0x02, 0x03})(r);
  pl(t, 0x3A) = pick({0x00, 0x80, 0x20, 0x10, 0x30})(r);
  pl(t, 0x3B) = pick({0x00, 0x40, 0x01, 0x02, 0x08, 0x0B, 0x04, 0x41})(r);
  pl(t, 0x4F) = pick({0x00, 0x40})(r);
  pl(t, 0x50) &= 0x7F;
  pl(t, 0x51) = pick({0x00, 0x01, 0x02, 0x0C})(r);
  pl(t, 0x53) = pick({0x01, 0x02, 0x03, 0x08})(r);
  // Even table indexes only (+$54, +$58, +$BE): natively an odd index runs the entry of the
  // even one below it, where the console reads the word at the odd offset.
  pl(t, 0x54) = pick({0x00, 0x02})(r);
  pl(t, 0x57) = pick({0x00, 0x12, 0x13, 0x4F, 0x50, 0x8B, 0x8C, 0xC7, 0xC8, 0xC9, 0xFF})(r);
  pl(t, 0x58) = pick({0x00, 0x02, 0x04, 0x06, 0x08, 0x0A, 0x0C})(r);
  pl(t, 0x59) = pick({0x00, 0x00, 0x00, 0x06})(r);
  pl(t, 0x5A) = pick({0x00, 0x01, 0x02, 0x04})(r);
  pl(t, 0x5B) = pick({0x00, 0x01, 0x01, 0x02, 0x04})(r);
  pl_word(t, 0x5C, pick16({0x0375, 0x0376, 0x0180, 0x8000})(r));
  pl(t, 0x64) = pick({0x00, 0x01})(r);
  pl(t, 0x69) = pick({0x00, 0x40, 0xBF, 0xFF})(r);
  pl(t, 0x6A) = pick({0x00, 0x01})(r);
  pl(t, 0x6E) = pick({0x00, 0x00, 0x00, 0x01})(r);
  pl(t, 0x70) = pick({0x00, 0x01, 0x02})(r);
  pl(t, 0x71) = pick({0x00, 0x3B, 0x3C, 0xFF, 0x10})(r);
  pl(t, 0x73) = pick({0x00, 0x25})(r);
  pl(t, 0x74) = pick({0x00, 0x01, 0x03, 0x04, 0x20})(r);
  pl(t, 0x75) = pick({0x00, 0x05, 0x06})(r);
  pl_word(t, 0x79, pick16({0x0180, 0xFF00, 0x0000, 0x8000, 0x7FFF})(r));
  pl(t, 0x7C) = pick({0x00, 0x00, 0x01})(r);
  pl(t, 0x7D) = pick({0x00, 0x00, 0x00, 0x01})(r);
  pl(t, 0x7E) = pick({0x00, 0x10, 0x40, 0x01, 0x50, 0xEF})(r);
  pl(t, 0x82) = pick({0x00, 0x02, 0x04, 0x08, 0x0C, 0x0E})(r);
  pl(t, 0x87) = pick({0x00, 0x40, 0x41, 0x01, 0xC1})(r);
  pl(t, 0x89) = pick({0x00, 0x00, 0x01})(r);
  pl(t, 0x8E) = pick({0x00, 0x00, 0x01, 0x02})(r);
  pl(t, 0x8F) = pick({0x00, 0x00, 0x01, 0x02})(r);
  pl(t, 0xA3) = pick({0x00, 0x8E, 0x80, 0x05})(r);
  pl(t, 0xAA) = pick({0x00, 0x00, 0x01})(r);
  pl(t, 0xAB) = pick({0x00, 0x00, 0x00, 0x03})(r);
  pl(t, 0xAC) = pick({0x00, 0x80, 0x20, 0x04, 0x7F, 0xFF, 0x24})(r);
  pl(t, 0xB6) = pick({0x00, 0x00, 0x01, 0x03})(r);
  pl(t, 0xB7) = pick({0x00, 0x00, 0x01, 0x02})(r);
  pl(t, 0xBE) = pick({0x00, 0x02, 0x04, 0x06})(r);
  pl_word(t, 0xBF, pick16({0x0001, 0x0002, 0x0134, 0x0000})(r));
  pl(t, 0xC1) = pick({0x00, 0x01})(r);
  pl(t, 0xC2) = pick({0x00, 0x01})(r);
  pl(t, 0xC4) = pick({0x00, 0x00, 0x01})(r);
  const uint16_t y = pick16({0x0100, 0x0123, 0x0080, 0xFFF0, 0x0118})(r);
  pl_word(t, 0x05, pick16({0x0100, 0x0135, 0x00F5, 0x0003, 0xFFFC})(r));
  pl_word(t, 0x08, y);
  pl_word(t, 0x24, (uint16_t)(y + pick({0x00, 0x01, 0xFF, 0x10, 0xF0})(r) - 0x80 * (r() % 2)));
  t.set_ram_word(0x1F40, pick16({0x0000, (uint16_t)(y - 1), y, (uint16_t)(y + 1), 0x0100, 0x00F8})(r));
  // the counters, the selection table and (sharing $1FCC with it) the mode code byte
  for (uint16_t a = 0x1FB7; a <= 0x1FCE; a++) t.ram(a) = pick({0x00, 0x40, 0x41, 0xC5, 0x8E, 0x83})(r);
  t.ram(0x1F36) = pick({0x00, 0x00, 0x01})(r);
  t.ram(0x1F71) = pick({0x00, 0x01})(r);
  t.ram(0x1FB2) = pick({0x00, 0x80, 0x7F, 0x85})(r);
  t.ram(0x1FCC) = pick({0x40, 0x5C, 0xDC, 0x01, 0x00})(r);
  t.ram(0x1FD1) = pick({0x00, 0x01, 0x02, 0x03, 0x08, 0x0B, 0xFD, 0xFF})(r);
  t.ram(0x1FD2) = pick({0x10, 0x28, 0x27, 0x90})(r);
  t.ram(0x1FD7) = pick({0x00, 0x10, 0x80, 0xF0, 0xFF, 0xE0})(r);
  t.ram(0x09CC) = pick({0x00, 0x04, 0x05, 0x08, 0x30, 0x31})(r);
  for (uint16_t a = 0x1E20; a < 0x1E42; a++) t.ram(a) = pick({0x12, 0x0E, 0x30, 0x31, 0x11, 0x3C, 0x3B, 0x00})(r);
  list(t, r, 0x1818, 0x20, 40);
  list(t, r, 0x0B48, 0x20, 12);
  list(t, r, 0x10D8, 0x40, 9);
}

class Bank04Part05Diff : public krvtest::Bank04DiffTest {
 public:
  Bank04Part05Diff() : Bank04DiffTest({"bank04_part05_06"}, kCallees) {
    std::vector<uint8_t> image = krvtest::read_file(krvtest::asm_program("bank01_part00"));
    present = present && image.size() == 0x8000;
    for (uint32_t a = 0; a < image.size(); a++)
      if (image[a] != 0xDB) rom[krvtest::lorom_offset(0x010000 | (0x8000 + a))] = image[a];
    for (const krvtest::Bank04Callee &c : callees)
      std::copy(c.code.begin(), c.code.end(), rom.begin() + krvtest::lorom_offset(c.pc24));
    // The tables read through the data bank ($00 and its mirror $80), as seeded noise.
    std::mt19937 fill(37);
    for (uint32_t a = 0x00B200; a < 0x00B500; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
  }
  // run_all with the player record as direct page and a data bank that shows the low work RAM.
  void run_all(std::vector<Bank04Case> list, uint32_t seeds) {
    for (Bank04Case &c : list)
      c.setup = [inner = c.setup](Bank01DiffTest &t, std::mt19937 &r) {
        g_cpu.D = kPlayer;
        g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
        frame(t, r);
        if (inner) inner(t, r);
      };
    Bank04DiffTest::run_all(list, seeds);
  }
};

// States $10 and $12 reach the spawns $04:A32F and $04:A407, which the tests run only with
// bit 5 of +$AC set.
void spawn_blocked(Bank01DiffTest &t) {
  if (pl(t, 0x02) == 0x10 || pl(t, 0x02) == 0x12) pl(t, 0xAC) |= 0x20;
}

// The gates of a routine mostly open: `f` holds 0 for three seeds in four.
auto zero_mostly(std::initializer_list<int> fields) {
  return [v = std::vector<int>(fields)](Bank01DiffTest &t, std::mt19937 &r) {
    for (int f : v)
      if (r() % 4) pl(t, f) = 0;
  };
}

TEST_F(Bank04Part05Diff, StageEventAndStateSettersAgree) {
  auto event = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x1FD1) = pick({0x00, 0x01, 0x01, 0xFF})(r);
    t.ram(0x1FE1) = pick({0x00, 0x00, 0x02})(r);
    t.ram(0x1FAE) = pick({0x0B, 0x0B, 0x05})(r);
    t.ram(0x1F18) = pick({0x03, 0x02})(r);
  };
  auto far = [=](Bank01DiffTest &t, std::mt19937 &r) {
    event(t, r);
    g_cpu.D = pick16({0x1D38, 0x0000, kPlayer})(r);
  };
  std::vector<Bank04Case> cases = {
      {"A805 far entry of the stage-event check", 0xA805, false, far},
      {"A81C stage-event check", 0xA81C, true, event},
      {"A873 state 4A", 0xA873, true, nullptr},
      {"A881 state 5C", 0xA881, true, nullptr},
      {"A881 state 5C, 16-bit index", 0xA881, true, nullptr, 1, 0},
      {"A888 state 4E", 0xA888, true, nullptr},
      {"A8BA state 2A", 0xA8BA, true, nullptr},
  };
  run_all(cases, 16);
}

TEST_F(Bank04Part05Diff, RepeatDetectorAndClearanceTestsAgree) {
  auto clear = [](Bank01DiffTest &t, std::mt19937 &r) {
    if (r() % 2) t.ram(0x1F36) = 0;
    if (r() % 2) pl(t, 0x3A) |= 0x80;
    if (r() % 2) pl(t, 0xB6) = 0;
    t.ram(0x1FD7) = pick({0x80, 0x00, 0xFF})(r);
    if (r() % 2) pl(t, 0x02) = pick({0x00, 0x02, 0x06, 0x08, 0x10, 0x12})(r);
  };
  // The first test refuses (states 6 and 8) and the second may let the change through.
  auto second = [=](Bank01DiffTest &t, std::mt19937 &r) {
    clear(t, r);
    t.ram(0x1F36) = 0;
    pl(t, 0x3A) |= 0x80;
    pl(t, 0x3B) |= pl(t, 0x53);
    pl(t, 0x02) = pick({0x06, 0x08})(r);
    pl(t, 0xB6) = 0;
    t.ram(0x1FD1) |= 0x08;
    if (r() % 4) t.ram(0x1EFD) &= 0xFE;
    pl(t, 0xC2) = pick({0x00, 0x01, 0x01})(r);
  };
  std::vector<Bank04Case> cases = {
      {"A8ED phase 2, second test", 0xA8ED, true, second},
      {"A994 trigger, second test", 0xA994, true, second},
      {"A8C8 repeat detector", 0xA8C8, true, clear},
      {"A8D6 phase 0", 0xA8D6, true, clear},
      {"A8ED phase 2", 0xA8ED, true, clear},
      {"A93F first clearance test", 0xA93F, true, clear},
      {"A95B second clearance test", 0xA95B, true, clear},
      {"A994 trigger", 0xA994, true, clear},
  };
  run_all(cases, 48);
}

TEST_F(Bank04Part05Diff, RefillAndModeMachineAgree) {
  auto refill = [](Bank01DiffTest &t, std::mt19937 &r) {
    zero_mostly({0xB6, 0x36, 0x37, 0x02})(t, r);
    if (r() % 4) t.ram(0x1FD7) |= 0x10;
  };
  auto mode = [](Bank01DiffTest &t, std::mt19937 &r) {
    if (r() % 2) pl(t, 0x33) = 0x12;
    zero_mostly({0x6E, 0x7D})(t, r);
  };
  // A qualifying frame whose count runs out: a step on the hit points or the counters.
  auto step = [](Bank01DiffTest &t, std::mt19937 &r) {
    pl(t, 0xB6) = 0, pl(t, 0x36) = 0, pl(t, 0x37) = 0, pl(t, 0x02) = 0;
    t.ram(0x1FD7) |= 0x10;
    pl(t, 0xC1) = 1;
    pl_word(t, 0xBF, 1);
    pl(t, 0x27) = pick({0x10, 0x85, 0x05, 0x90})(r);
    t.ram(0x1FD2) = pick({0x10, 0x10, 0x90})(r);
    for (uint16_t a = 0x1FB7; a <= 0x1FBA; a++) t.ram(a) = pick({0x00, 0x8E, 0x83, 0x80, 0x90})(r);
  };
  std::vector<Bank04Case> cases = {
      {"A9E0 idle refill", 0xA9E0, true, refill},   {"A9E0 idle refill, a step", 0xA9E0, true, step},
      {"AA46 mode dispatcher", 0xAA46, true, mode}, {"AA5C mode 0", 0xAA5C, true, mode},
      {"AABF mode 2", 0xAABF, true, mode},          {"AB3D mode 4", 0xAB3D, true, mode},
      {"AB4A mode 6", 0xAB4A, true, mode},
  };
  run_all(cases, 48);
}

TEST_F(Bank04Part05Diff, HoldStagesAgree) {
  auto hold = [](Bank01DiffTest &t, std::mt19937 &r) {
    zero_mostly({0x7D, 0x6E, 0x7C})(t, r);
    if (r() % 2) t.ram(0x1F36) = 0;
    if (r() % 2) pl(t, 0x33) = pick({0x00, 0x00, 0x12})(r);
    if (r() % 2) pl(t, 0x8E) = 0, pl(t, 0x59) = 0;
    spawn_blocked(t);
  };
  // Stages 8 and 10 let go (+$33 = 0: the state decides) or held at the threshold.
  auto release = [=](Bank01DiffTest &t, std::mt19937 &r) {
    hold(t, r);
    pl(t, 0x33) = 0;
    pl(t, 0x02) = pick({0x10, 0x12, 0x00, 0x06, 0x30})(r);
    pl(t, 0xB6) = pick({0x00, 0x01})(r);
    if (r() % 3 == 0)
      pl(t, 0x37) |= 0x40, pl(t, 0x57) = 0xC7;
    else
      pl(t, 0x37) &= 0xBF;
    spawn_blocked(t);
  };
  // Stage 6 let go with every condition of the wait (stage 12) met but the state's.
  auto to12 = [=](Bank01DiffTest &t, std::mt19937 &r) {
    hold(t, r);
    pl(t, 0x37) &= 0xBF;
    pl(t, 0xB6) = 0, pl(t, 0x33) = 0;
    t.ram(0x1FB2) |= 0x80;
    t.ram(0x1FD1) &= 0xFD;
    pl(t, 0x02) = pick({0x00, 0x10, 0x16})(r);
  };
  std::vector<Bank04Case> cases = {
      {"AC46 stage 6, released", 0xAC46, true, to12},
      {"ACB8 stage 8, released", 0xACB8, true, release},
      {"AD28 stage 10, released", 0xAD28, true, release},
      {"AB61 hold-stage dispatcher", 0xAB61, true, hold},
      {"ABC3 stage 0", 0xABC3, true, hold},
      {"ABD6 stage 2", 0xABD6, true, hold},
      {"AC10 stage 4", 0xAC10, true, hold},
      {"AC46 stage 6", 0xAC46, true, hold},
      {"ACB8 stage 8", 0xACB8, true, hold},
      {"AD28 stage 10", 0xAD28, true, hold},
      {"AD6F stage 12", 0xAD6F, true, hold},
      {"AD76 end of the hold effects", 0xAD76, true, hold},
      {"ADAC release", 0xADAC, true, hold},
      {"ADCA state test", 0xADCA, true, hold},
      {"ADEB set A", 0xADEB, true, hold},
      {"AE1F set B", 0xAE1F, true, hold},
  };
  run_all(cases, 48);
}

TEST_F(Bank04Part05Diff, PerFrameChecksAndColoursAgree) {
  auto check = [](Bank01DiffTest &t, std::mt19937 &r) {
    zero_mostly({0x6E, 0x8E, 0x59, 0x7D, 0xAA})(t, r);
    if (r() % 2) pl(t, 0x3B) |= 0x40;
    if (r() % 2) pl(t, 0xAC) &= 0xDF;
    if (r() % 2) pl(t, 0x8F) = pick({0x00, 0x01, 0x02})(r), pl(t, 0xB7) = pick({0x01, 0x02})(r);
  };
  // Every gate of the trigger check open, in states $10 and $12.
  auto trigger = [](Bank01DiffTest &t, std::mt19937 &r) {
    pl(t, 0xB6) = pick({0x00, 0x01})(r);
    t.ram(0x1FD1) |= 0x02;
    pl(t, 0x6E) = 0, pl(t, 0x8E) = 0, pl(t, 0x59) = 0;
    pl(t, 0x3B) |= 0x40;
    pl(t, 0x8F) = pick({0x01, 0x02})(r);
    pl(t, 0x33) = pick({0x00, 0x12})(r);
    pl(t, 0x02) = pick({0x10, 0x12})(r);
    spawn_blocked(t);
  };
  // Every gate of the end check open.
  auto end = [](Bank01DiffTest &t, std::mt19937 &r) {
    pl(t, 0xB6) = pick({0x00, 0x01})(r);
    t.ram(0x1FB2) |= 0x80;
    pl(t, 0xAC) &= 0xDF;
    pl(t, 0x8F) = 0, pl(t, 0x59) = 0, pl(t, 0x6E) = 0;
    pl(t, 0x3B) |= 0x40;
    pl(t, 0xB7) = pick({0x01, 0x02})(r);
    pl(t, 0x33) = pick({0x00, 0x12})(r);
    zero_mostly({0x7D, 0xAA})(t, r);
    if (r() % 2) pl(t, 0x02) = pick({0x10, 0x12, 0x00, 0x08})(r);
  };
  // A flash step whose table entry is zero (the table lies in work RAM with the data bank $7E).
  auto flash = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = 0x7E;
    pl(t, 0x5B) = pick({0x01, 0x04})(r);
    pl(t, 0x5A) = 1;
    if (r() % 2) t.set_ram_word((uint16_t)(0xB3B4 + pl(t, 0x82)), 0);
  };
  std::vector<Bank04Case> cases = {
      {"AE38 trigger check, states 10 and 12", 0xAE38, true, trigger},
      {"AEBD end check, all gates open", 0xAEBD, true, end},
      {"AF13 colour flasher, a step", 0xAF13, true, flash},
      {"AD88 guarded colour reload", 0xAD88, true, check, 1, 0},
      {"AD9C guarded colour reload", 0xAD9C, true, check},
      {"AD9C guarded colour reload, 16-bit index", 0xAD9C, true, check, 1, 0},
      {"AE38 trigger check", 0xAE38, true,
       [=](Bank01DiffTest &t, std::mt19937 &r) {
         check(t, r);
         spawn_blocked(t);
       }},
      {"AEBD end check", 0xAEBD, true, check},
      {"AF13 colour flasher", 0xAF13, true, check},
  };
  run_all(cases, 48);
}

TEST_F(Bank04Part05Diff, SpeedSettersAgree) {
  // An offset whose entry lies in one page of the table.
  auto offset = [](Bank01DiffTest &, std::mt19937 &r) {
    g_cpu.X = pick({0x00, 0x2A, 0xAE, 0x06, 0x8D, 0x8E, 0xFF})(r);
  };
  std::vector<Bank04Case> cases = {
      {"AF67 speeds by state", 0xAF67, true, nullptr}, {"AF67 speeds by state, 16-bit A", 0xAF67, true, nullptr, 0, 1},
      {"AF72 speeds by offset", 0xAF72, true, offset}, {"AF8E speed by class", 0xAF8E, true, nullptr},
      {"AFA6 walk speed", 0xAFA6, true, nullptr},      {"AFA6 walk speed, 16-bit A", 0xAFA6, true, nullptr, 0, 1},
  };
  run_all(cases, 32);
}

TEST_F(Bank04Part05Diff, SelectionChangeAgrees) {
  auto select = [](Bank01DiffTest &t, std::mt19937 &r) {
    zero_mostly({0xAB, 0xB6, 0x6E, 0x35, 0xAA, 0x7E})(t, r);
    if (r() % 4) t.ram(0x1F36) = 0, t.ram(0x1F45) = 0;
    pl(t, 0x33) = (uint8_t)(2 * (r() % 11));
    pl(t, 0x3A) = pick({0x10, 0x20, 0x30, 0x00, 0x10})(r);
    pl(t, 0x36) = pick({0x00, 0x30, 0x10})(r);
    // a selection table with few steppable entries, sometimes none
    for (uint16_t a = 0x1FBC; a <= 0x1FCE; a += 2) t.ram(a) = (r() % 5) ? 0x05 : 0x45;
    if (r() % 4 == 0)
      for (uint16_t a = 0x1FBC; a <= 0x1FCE; a += 2) t.ram(a) = 0x85;
  };
  auto from0 = [=](Bank01DiffTest &t, std::mt19937 &r) {
    select(t, r);
    pl(t, 0x33) = 0;
    pl(t, 0x3A) = 0x20;
  };
  std::vector<Bank04Case> cases = {
      {"AFBF selection change", 0xAFBF, true, select},
      {"AFBF selection change, down from 0", 0xAFBF, true, from0},
      {"B097 far entry of leaving selection 12", 0xB097, false,
       [](Bank01DiffTest &, std::mt19937 &r) {
         g_cpu.D = pick16({0x0000, 0x1D38})(r);
       }},
      {"B0A5 leaving selection 12", 0xB0A5, true, nullptr},
      {"B0C5 flash set-up", 0xB0C5, true, nullptr},
  };
  run_all(cases, 48);
}

TEST_F(Bank04Part05Diff, LatchAndSpawnersAgree) {
  auto spawn = [](Bank01DiffTest &t, std::mt19937 &r) {
    zero_mostly({0x70, 0xAE, 0x75, 0xB6})(t, r);
    if (r() % 2) pl(t, 0x27) = pick({0x05, 0x10})(r);
    if (r() % 2) t.ram(0x09CC) &= 0xFC;
    if (r() % 2) t.set_ram_word(0x1F40, 0);
    if (r() % 2) t.ram(0x1E38) = 0x31;  // the point (0, -8)
  };
  std::vector<Bank04Case> cases = {
      {"B104 low hit-point latch", 0xB104, true, nullptr},
      {"B127 transfer spawner", 0xB127, true, spawn},
      {"B162 Y acceleration", 0xB162, true, nullptr},
      {"B174 level line", 0xB174, true, nullptr},
      {"B174 level line, 16-bit A", 0xB174, true, nullptr, 0, 1},
      {"B180 level-line crossing", 0xB180, true, spawn},
      {"B180 level-line crossing, 16-bit index", 0xB180, true, spawn, 1, 0},
      {"B1A8 contact 0E", 0xB1A8, true, spawn},
      {"B209 contact 30", 0xB209, true, spawn},
      {"B264 contact 31", 0xB264, true, spawn},
      {"B264 contact 31 without hit points", 0xB264, true,
       [=](Bank01DiffTest &t, std::mt19937 &r) {
         spawn(t, r);
         pl(t, 0x27) = 0;
       }},
      {"B332 burst spawner", 0xB332, true, spawn},
      {"B380 periodic spawner", 0xB380, true, spawn},
      {"B380 periodic spawner, 16-bit index", 0xB380, true, spawn, 1, 0},
      {"B42F type 31", 0xB42F, true, spawn},
      {"B47E terrain 11 below", 0xB47E, true, spawn},
      {"B497 type 0B", 0xB497, true, spawn},
      {"B5FB type 10", 0xB5FB, true, spawn},
      {"B6A2 type 7, sub-type 0", 0xB6A2, true, spawn},
      {"B6A7 type 7, sub-type 1", 0xB6A7, true, spawn},
  };
  run_all(cases, 40);
}

TEST_F(Bank04Part05Diff, ProbesAndDirectionTestsAgree) {
  auto box = [](Bank01DiffTest &t, std::mt19937 &r) {
    pl_word(t, 0x20, pick16({0xB404, 0xB40E, 0xB418, 0xB422, 0xB300})(r));
  };
  auto far = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.D = pick16({0x0000, 0x1D38})(r);
    t.set_ram_word(0x1E6A, pick16({0x0120, 0x0110, 0x8200, 0x0000})(r));
    pl_word(t, 0x08, pick16({0x0100, 0x0110, 0xFFF8})(r));
  };
  std::vector<Bank04Case> cases = {
      {"B513 box-edge probe", 0xB513, true, box},
      {"B540 X step", 0xB540, true, nullptr},
      {"B540 X step, 16-bit A", 0xB540, true, nullptr, 0, 1},
      {"B55A bit 3 test", 0xB55A, true, nullptr},
      {"B563 facing-side test", 0xB563, true, nullptr},
      {"B58A terrain collision", 0xB58A, false, far},
      {"B5AD point probe", 0xB5AD, true, nullptr},
      {"B5AD point probe, 16-bit index", 0xB5AD, true, nullptr, 1, 0},
      {"B645 collision set", 0xB645, true, nullptr},
      {"B645 collision set, 16-bit A", 0xB645, true, nullptr, 0, 1},
      {"B658 collision set 2, 16-bit A", 0xB658, true, nullptr, 0, 1},
      {"B723 row probe", 0xB723, true, nullptr},
  };
  run_all(cases, 32);
}

TEST_F(Bank04Part05Diff, ColourRoutinesAgree) {
  auto any_d = [](Bank01DiffTest &, std::mt19937 &r) { g_cpu.D = pick16({0x0000, 0x1D38, kPlayer})(r); };
  std::vector<Bank04Case> cases = {
      {"B4BC far entry of the brighten step", 0xB4BC, false, any_d},
      {"B4C0 brighten step", 0xB4C0, true, nullptr},
      {"B6D0 far entry of the colour set", 0xB6D0, false, any_d},
      {"B6D0 far entry of the colour set, 16-bit", 0xB6D0, false, any_d, 0, 0},
      {"B6D6 colour set", 0xB6D6, true, any_d},
      {"B6D6 colour set, 16-bit index", 0xB6D6, true, any_d, 1, 0},
      {"B6D6 colour set, 16-bit", 0xB6D6, true, any_d, 0, 0},
  };
  run_all(cases, 12);
}

TEST_F(Bank04Part05Diff, SelectionSpawnsAgree) {
  auto sel = [](uint8_t which) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      if (r() % 4) pl(t, 0x33) = which;
      if (r() % 4) pl(t, 0x5B) = 1;
      if (r() % 4) pl(t, 0x58) = pick({0x02, 0x04})(r);
      zero_mostly({0x35, 0x89, 0xC4})(t, r);
      t.ram(0x1FBE) = pick({0xC5, 0x40, 0x01})(r);
      t.ram(0x1FCA) = pick({0xC5, 0x40, 0x01})(r);
      if (r() % 2) pl(t, 0x02) = pick({0x68, 0x6A, 0x00})(r);
    };
  };
  std::vector<Bank04Case> cases = {
      {"B753 spawns of selection 4", 0xB753, true, sel(0x04)},
      {"B7C5 spawn of selection 10", 0xB7C5, true, sel(0x10)},
  };
  run_all(cases, 48);
}

}  // namespace

// The status pulled by PLP may change the widths: where a routine's steps put a block after
// it, the native code yields there and the interpreter finishes. ($04:AD9C's steps pull the
// status, X and return in one block at $ADA9, as the worked $B6D4 does.)
TEST_F(Bank04Part05Diff, BlocksAfterThePulledStatusAreResumed) {
  const struct {
    Bank04Case c;
    uint16_t after_plp;
  } cases[] = {
      {{"AD88 guarded colour reload", 0xAD88, true, nullptr, 1, 0}, 0xAD9A},
      {{"AFA6 walk speed", 0xAFA6, true, nullptr}, 0xAFBD},
  };
  ASSERT_TRUE(present);
  for (auto k : cases) {
    SCOPED_TRACE(k.c.name);
    k.c.setup = [](Bank01DiffTest &t, std::mt19937 &r) {
      g_cpu.D = kPlayer;
      g_cpu.DB = 0x7E;
      frame(t, r);
    };
    std::set<uint32_t> resumed;
    for (uint32_t seed = 1; seed <= 4; seed++) EXPECT_TRUE(run(k.c, seed, resumed));
    EXPECT_TRUE(resumed.count(0x040000u | k.after_plp));
  }
}
