// Native and interpreted runs of the routines of bank 04 $8000-$8FFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank04_part00_01.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. The services the dispatcher calls and the
// handlers of other windows (all run by the interpreter) are small stand-ins that count
// their calls in a byte of their own above the player record; the colour and sound
// services of bank 01 and the free-slot finder of bank 02 run as translated and as
// transcribed (bank01_part00, bank02_part0b). The step routines of this window are
// native, so a case reaches them only where the transcription holds their plain form.
#include <algorithm>
#include <set>
#include <string>

#include "tests/game/bank04_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::Bank04Callee;
using krvtest::Bank04Case;

constexpr uint16_t kPlayer = 0x09D8;

// One of `values`.
auto pick(std::initializer_list<uint8_t> values) {
  return [v = std::vector<uint8_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}

// A near routine that counts its calls in the player-record byte +`mark` (D = $09D8).
Bank04Callee counter(uint32_t pc24, uint8_t mark) { return {pc24, {0xE6, mark, 0x60}}; }

std::vector<Bank04Callee> stand_ins() {
  std::vector<Bank04Callee> list = {
      {0x04A6D4, {0xAD, 0xF8, 0x1E, 0x60}},                                // request gate: Z from $1EF8
      {0x04B723, {0xAD, 0xF9, 0x1E, 0x60}},                                // head-room probe: Z from $1EF9
      {0x04B900, {0x85, 0x02, 0x64, 0x03, 0x60}},                          // state = A, step 0
      {0x04A75B, {0xA9, 0x08, 0x85, 0x02, 0x64, 0x03, 0x85, 0x2F, 0x60}},  // state 8, step 0; +$2F = 8

      {0x04C988, {0xAD, 0xFD, 0x1E, 0x4A, 0x6B}},  // terrain probe: carry = bit 0 of $1EFD
      // side probes: carry = bit 0 of $1EFE, A = $1EFF (terrain code), Y = $1EF7
      {0x04CA52, {0xAD, 0xFE, 0x1E, 0x4A, 0xAD, 0xFF, 0x1E, 0xAC, 0xF7, 0x1E, 0x6B}},
      {0x04D06F, {0xEE, 0xF6, 0x1E, 0x6B}},                                // damage request: $1EF6 += 1
      {0x04B513, {0xAD, 0xE0, 0x1E, 0x60}},                                // side terrain probe: A = $1EE0
      {0x04B174, {0xAD, 0xE1, 0x1E, 0xCD, 0xE2, 0x1E, 0x60}},              // line test: flags of $1EE1 - $1EE2
      {0x04BE35, {0xAD, 0xE3, 0x1E, 0x6B}},                                // random word (16-bit A): $1EE3
      {0x04B563, {0xAD, 0xE5, 0x1E, 0x60}},                                // hold test: Z from $1EE5
      {0x04A6F5, {0xA9, 0x04, 0x85, 0x02, 0x64, 0x03, 0x64, 0x55, 0x60}},  // state 4, step 0; +$55 = 0
      {0x04D4BF, {0xEE, 0xE8, 0x1E, 0x6B}},                                // object clear and player reset: $1EE8 += 1
      {0x04DBA6, {0xEE, 0xE9, 0x1E, 0x6B}},                                // hit-point maximum: $1EE9 += 1
      {0x04A62A, {0xAD, 0xEA, 0x1E, 0x60}},        // facing from the held direction: Z from $1EEA
      {0x04C9E3, {0xAD, 0xEB, 0x1E, 0x4A, 0x6B}},  // probe ahead: carry = bit 0 of $1EEB
      {0x04B5AD, {0xAD, 0xEC, 0x1E, 0x60}},        // terrain at +$29/+$2A: A = $1EEC
  };
  // The services of the dispatcher, the deferred actions, the callees of the rising step
  // and the handlers of the states of other windows.
  const uint16_t near[] = {0xAA46, 0xAB61, 0xA8C8, 0xA994, 0xB104, 0xA7D0, 0xA9E0, 0xA7ED, 0xA7F5, 0xA7FD, 0xA881,
                           0xA660, 0xA32F, 0xAFA6, 0xB86C, 0xB540, 0xA5D9, 0x924B, 0x9353, 0x9364, 0x9CFD, 0x91E2,
                           0x9E9D, 0x9EDD, 0x9F1C, 0x956B, 0x94EA, 0xA63C, 0xB5FB, 0xB8F4, 0xA407, 0xAF67, 0xB8FB,
                           0xB905, 0xA6EA, 0xB871, 0xB658, 0xB42F, 0xB645, 0xA6FE, 0xB862, 0xB497, 0xB6D6, 0xAF8E};
  uint8_t mark = 0xC5;
  for (uint16_t pc : near) list.push_back(counter(0x040000 | pc, mark++));
  return list;
}

// The main routine's services and the dispatcher's, with the handlers of other windows.
std::vector<Bank04Callee> main_stand_ins() {
  std::vector<Bank04Callee> list = {
      {0x04A6D4, {0xAD, 0xF8, 0x1E, 0x60}},        // request gate: Z from $1EF8
      {0x04B900, {0x85, 0x02, 0x64, 0x03, 0x60}},  // state = A, step 0
      {0x04CAFB, {0xAD, 0xE6, 0x1E, 0x6B}},        // test in the direction of the X speed: A = $1EE6
      {0x04BCA2, {0xEE, 0xE7, 0x1E, 0x6B}},        // frame graphics: $1EE7 += 1
  };
  const uint16_t near[] = {0xAA46, 0xAB61, 0xA8C8, 0xA994, 0xB104, 0xA7D0, 0xA9E0, 0xA7ED, 0xA7F5, 0xA7FD,
                           0xA881, 0xA660, 0x924B, 0x9353, 0x9364, 0x9CFD, 0x91E2, 0x9E9D, 0x9EDD, 0x9F1C,
                           0x956B, 0x94EA, 0xB162, 0xB1A8, 0xB209, 0xB264, 0xB332, 0xAFBF, 0xB753, 0xB7C5,
                           0xB180, 0xB876, 0xB892, 0xB8AC, 0xB8DE, 0xB380, 0xA255, 0xA246, 0xA2B3};
  uint8_t mark = 0xC5;
  for (uint16_t pc : near) list.push_back(counter(0x040000 | pc, mark++));
  return list;
}

class Bank04Part0001Diff : public krvtest::Bank04DiffTest {
 public:
  explicit Bank04Part0001Diff(std::vector<Bank04Callee> list = stand_ins()) : Bank04DiffTest({"bank04_part00_01"}, {}) {
    for (const Bank04Callee &c : list) {
      this->callees.push_back(c);
      std::copy(c.code.begin(), c.code.end(), rom.begin() + krvtest::lorom_offset(c.pc24));
    }
    for (auto [unit, bank] : {std::pair{"bank01_part00", 0x01u}, {"bank02_part0b", 0x02u}}) {
      std::vector<uint8_t> image = krvtest::read_file(krvtest::asm_program(unit));
      present = present && image.size() == 0x8000;
      for (uint32_t a = 0x8000; a < 0x10000 && image.size() == 0x8000; a++)
        if (image[a - 0x8000] != 0xDB) rom[krvtest::lorom_offset(bank << 16 | a)] = image[a - 0x8000];
    }
    // The transfer-list service of bank 00 ($00:872F) as transcribed.
    std::vector<uint8_t> low = krvtest::read_file(krvtest::asm_program("bank00_part00_04"));
    present = present && low.size() >= 0x2800;
    if (low.size() >= 0x2800)
      std::copy(low.begin(), low.begin() + 0x2800, rom.begin() + krvtest::lorom_offset(0x008000));
    // The colour-list selector table read through the data bank.
    std::mt19937 fill(33);
    for (uint32_t a = 0x00B270; a < 0x00B2F0; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
  }
};

// The player record as the direct page and a data bank that shows the low work RAM.
void player(Bank01DiffTest &, std::mt19937 &r) {
  g_cpu.D = kPlayer;
  g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
}
uint8_t &pfield(Bank01DiffTest &t, int offset) { return t.ram((uint16_t)(kPlayer + offset)); }

// States whose handlers are stand-ins or the empty state $58. Odd states and steps are
// left out: the native choice serves them by the even entry below, the 65816 reads a
// word between two entries.
const std::initializer_list<uint8_t> kStates = {0x0C, 0x16, 0x18, 0x1A, 0x22, 0x24, 0x26, 0x28, 0x58, 0x5A, 0x5C};

class Bank04MainDiff : public Bank04Part0001Diff {
 public:
  Bank04MainDiff() : Bank04Part0001Diff(main_stand_ins()) {}
};

TEST_F(Bank04Part0001Diff, ShadowSaveAndRestoreAgree) {
  auto bank = [](Bank01DiffTest &, std::mt19937 &r) { g_cpu.DB = pick({0x00, 0x80})(r); };
  run_all({{"8C7F save all", 0x8C7F, false, bank},
           {"8C86 save", 0x8C86, false, bank, 1, 0},
           {"8C86 save", 0x8C86, false, bank, 1, 1},
           {"8CD4 restore", 0x8CD4, false, bank}},
          8);
}

TEST_F(Bank04Part0001Diff, ColourLoadAndByteResetAgree) {
  auto bank = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    t.ram(0x0A8E) = pick({0x00, 0x01, 0x02, 0x03, 0x7F, 0xFE, 0xFF})(r);
  };
  // The colour-list copy of $01:804A charges its indexed reads otherwise natively than
  // the console does: the colour loads compare everything but the cycles.
  Bank04Case load{"8E3A colour load", 0x8E3A, true, bank};
  Bank04Case load_long{"8E49 colour load, long", 0x8E49, false, bank};
  load.index_cycles = load_long.index_cycles = true;
  run_all(
      {load, load_long, {"8E81 byte reset", 0x8E81, false, bank, 1, 0}, {"8E81 byte reset", 0x8E81, false, bank, 1, 1}},
      12);
}

TEST_F(Bank04Part0001Diff, DispatcherAgrees) {
  auto frame = [](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    t.ram(0x1F36) = pick({0x00, 0x00, 0x01, 0x7F, 0x80, 0xFF})(r);
    pfield(t, 0x02) = pick(kStates)(r);
    pfield(t, 0x03) = pick({0, 2})(r);
    pfield(t, 0x27) = pick({0x00, 0x05})(r);
    pfield(t, 0x6B) = pick({0x00, 0x01, 0x02, 0x3C})(r);
    pfield(t, 0x56) = pick({0x00, 0x01, 0x05})(r);
    const uint8_t request = pick(kStates)(r);
    pfield(t, 0xA3) = pick({0x00, 0x7F, (uint8_t)(0x80 | request), (uint8_t)(0x80 | request), 0xEC})(r);
    pfield(t, 0xA5) = pick({0x00, 0x80, 0xFF, 0x7F})(r);
    pfield(t, 0xA6) = pick({0, 2})(r);
    t.ram(0x1EF8) = pick({0, 1})(r);
    pfield(t, 0xB8) = pick({0, 0, 2, 4, 6, 8, 10})(r);
  };
  run_all({{"81D0 state dispatcher", 0x81D0, true, frame}}, 96);
}

TEST_F(Bank04Part0001Diff, StepDispatchAgrees) {
  // The waiting steps of states 6 and $78 (plain forms) and step 6 of state $10.
  auto step = [](std::initializer_list<uint8_t> steps) {
    return [v = std::vector<uint8_t>(steps)](Bank01DiffTest &t, std::mt19937 &r) {
      player(t, r);
      pfield(t, 0x03) = v[r() % v.size()];
      pfield(t, 0x84) = pick({0x00, 0x01, 0x02, 0x80})(r);
      pfield(t, 0x4E) = pick({0x00, 0x01, 0x02, 0x80})(r);
    };
  };
  Bank04Case rise{"845C state 6, waiting step", 0x845C, true, step({4})};
  Bank04Case dark{"8E9F state 78, wait steps", 0x8E9F, true, step({2, 6, 0x0A, 0x0E, 0x14, 0x20})};
  for (Bank04Case *c : {&rise, &dark}) c->cycles = false;
  run_all({rise, dark, {"8837 state 10, step 6", 0x8837, true, step({6})}}, 24);
}

// The rising step; `falls`: with the Y speed turned or the jump released, so that the
// falling state runs in the same frame (its fixture has the stand-ins that one needs).
auto rising_step(bool falls) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    pfield(t, 0x59) = pick({0x00, 0x00, 0x01})(r);
    pfield(t, 0x3B) = pick({0x00, 0x40, 0xBF, 0xFF})(r);
    pfield(t, 0x5E) = pick({0x00, 0x00, 0x08, 0xF7})(r);
    pfield(t, 0x1D) = falls ? pick({0x80, 0xFF, 0x00})(r) : pick({0x00, 0x01, 0x7F})(r);
    pfield(t, 0x37) = falls ? pick({0x00, 0x08, 0x88})(r) : pick({0x80, 0x88, 0xFF})(r);
    t.ram(0x1EF9) = pick({0, 1})(r);
    pfield(t, 0x84) = pick({0x01, 0x02})(r);
  };
}

TEST_F(Bank04Part0001Diff, RisingStepAgrees) {
  auto rising = rising_step(false);
  run_all({{"847F rising step", 0x847F, true, rising},
           {"845C state 6, step 2", 0x845C, true,
            [=](Bank01DiffTest &t, std::mt19937 &r) {
              rising(t, r);
              pfield(t, 0x03) = pick({2})(r);
            }}},
          64);
  // Step 0 is built from its effects: its case compares the end state only.
  Bank04Case first{"845C state 6, step 0", 0x845C, true, [=](Bank01DiffTest &t, std::mt19937 &r) {
                     rising(t, r);
                     pfield(t, 0x03) = 0;
                   }};
  first.cycles = false;
  run_all({first}, 64);
}

TEST_F(Bank04Part0001Diff, SmallRoutinesAgree) {
  auto kick = [](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    pfield(t, 0x84) = pick({0x00, 0x01, 0x02, 0x80})(r);
    pfield(t, 0x69) = pick({0x00, 0x40, 0xFF})(r);
  };
  run_all(
      {
          {"8948 kick pause", 0x8948, true, kick},
          {"8951 facing inversion", 0x8951, true, kick},
          {"8C73 empty state", 0x8C73, true, player},
      },
      12);
  auto effect = [](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    t.ram(0x1FFF) = pick({0x00, 0x0F, 0x80, 0x20, 0xA0, 0xC0, 0x30, 0xE5, 0x60, 0x90})(r);
    for (uint16_t rec = 0x0B48; rec < 0x0CC8; rec += 0x20) {
      t.ram(rec) = pick({0x00, 0x01, 0x80})(r);
      t.ram(rec + 1) = t.ram(rec) ? (uint8_t)r() : 0;
    }
    if (r() % 3 == 0) t.set_ram_word(0x0B48 + 0x20 * (r() % 12), 0);
  };
  Bank04Case c{"87F6 effect service, long", 0x87F6, false, effect};
  c.cycles = false;
  run_all({c}, 48);
}

TEST_F(Bank04Part0001Diff, WallKickAgrees) {
  auto kick = [](std::initializer_list<uint8_t> steps) {
    return [v = std::vector<uint8_t>(steps)](Bank01DiffTest &t, std::mt19937 &r) {
      player(t, r);
      pfield(t, 0x03) = v[r() % v.size()];
      pfield(t, 0x4E) = pick({0x00, 0x01, 0x02, 0x05, 0x80})(r);
      pfield(t, 0x84) = pick({0x01, 0x02})(r);
      pfield(t, 0x50) = pick({0x80, 0xFF, 0x00, 0x01, 0x05})(r);
      pfield(t, 0x59) = pick({0x00, 0x00, 0x01})(r);
      pfield(t, 0x3B) = pick({0x00, 0x40, 0x80, 0xC0, 0x80, 0xC0, 0x3F})(r);
      pfield(t, 0x36) = pick({0x00, 0x80, 0x7F})(r);
      pfield(t, 0x37) = pick({0x00, 0x80, 0x7F})(r);
      pfield(t, 0x5E) = pick({0x00, 0x00, 0x08, 0xF7})(r);
      pfield(t, 0x2C) = pick({0x00, 0x80, 0xC0, 0x7F, 0x00, 0x00})(r);
      pfield(t, 0x8A) = pick({0x00, 0x00, 0x01})(r);
      pfield(t, 0x56) = pick({0x00, 0x05})(r);
      pfield(t, 0x6C) = pick({0x00, 0x00, 0x01})(r);
      pfield(t, 0x69) = pick({0x00, 0x40, 0xBF, 0xFF})(r);
      t.ram(0x1EFD) = pick({0, 1})(r);
      t.ram(0x1EFE) = pick({0, 1, 1})(r);
      t.ram(0x1EFF) = pick({0x3E, 0x3F, 0x3E, 0x3F, 0x10, 0x40})(r);
      t.ram(0x1EF7) = pick({0x00, 0x40})(r);
    };
  };
  run_all({{"8837 state 10", 0x8837, true, kick({0, 2, 4, 6})},
           {"8844 kick start", 0x8844, true, kick({0})},
           {"887E kick wait", 0x887E, true, kick({2})},
           {"88C9 kick launched", 0x88C9, true, kick({4})}},
          64);
}

TEST_F(Bank04Part0001Diff, WallSlideAgrees) {
  auto slide = [](std::initializer_list<uint8_t> steps) {
    return [v = std::vector<uint8_t>(steps)](Bank01DiffTest &t, std::mt19937 &r) {
      player(t, r);
      pfield(t, 0x03) = v[r() % v.size()];
      pfield(t, 0x59) = pick({0x00, 0x00, 0x01})(r);
      pfield(t, 0x3B) = pick({0x00, 0x00, 0x40, 0x80, 0xC0})(r);
      pfield(t, 0x2C) = pick({0x00, 0x01, 0x02, 0xFC})(r);
      pfield(t, 0x5E) = pick({0x00, 0x01, 0x02, 0x03, 0x04, 0x03})(r);
      pfield(t, 0x37) = pick({0x00, 0x01, 0x02, 0x03, 0xFF})(r);
      pfield(t, 0x2D) = pick({0x00, 0x36, 0x37})(r);
      pfield(t, 0x8A) = pick({0x00, 0x00, 0x01})(r);
      pfield(t, 0x77) = pick({0x00, 0x00, 0x01, 0x08})(r);
      pfield(t, 0x70) = pick({0x00, 0x00, 0x01, 0xFE})(r);
      pfield(t, 0xAC) = pick({0x00, 0x00, 0x08, 0xF7})(r);
      pfield(t, 0xAF) = pick({0x00, 0x00, 0x01, 0xFE})(r);
      pfield(t, 0x4E) = pick({0x00, 0x40, 0xBF, 0xFF})(r);
      t.ram(0x09CC) = pick({0x00, 0x04, 0x01, 0xFC})(r);
      t.ram(0x1EE0) = pick({0x3E, 0x3F, 0x00, 0x40})(r);
      t.ram(0x1EE1) = pick({0x00, 0x10, 0x20})(r);
      t.ram(0x1EE2) = pick({0x00, 0x10, 0x20})(r);
      for (uint16_t rec = 0x1818; rec < 0x1D18; rec += 0x20) {
        t.ram(rec) = pick({0x00, 0x01, 0x01})(r);
        t.ram(rec + 1) = t.ram(rec) ? (uint8_t)r() : 0;
      }
    };
  };
  run_all({{"8958 state 12", 0x8958, true, slide({0, 2})},
           {"8961 slide start", 0x8961, true, slide({0})},
           {"8992 slide step", 0x8992, true, slide({2})}},
          96);
}

TEST_F(Bank04Part0001Diff, DashesAgree) {
  auto dash = [](std::initializer_list<uint8_t> steps) {
    return [v = std::vector<uint8_t>(steps)](Bank01DiffTest &t, std::mt19937 &r) {
      player(t, r);
      pfield(t, 0x03) = v[r() % v.size()];
      pfield(t, 0x59) = pick({0x00, 0x00, 0x01})(r);
      pfield(t, 0x3B) = pick({0x00, 0x00, 0x40, 0x80, 0xC0})(r);
      pfield(t, 0x5E) = pick({0x04, 0x04, 0x05, 0x06, 0x00, 0x01, 0x02})(r);
      pfield(t, 0x04) = pick({0x00, 0x01, 0x04, 0xFF})(r);
      pfield(t, 0x69) = pick({0x00, 0x40, 0xBF, 0xFF})(r);
      pfield(t, 0x52) = pick({0x00, 0x01, 0x20, 0x80})(r);
      pfield(t, 0x0F) = pick({0x00, 0x40, 0xBF, 0xFF})(r);
      t.ram(0x1EFD) = pick({0, 1})(r);
      t.ram(0x1EE5) = pick({0, 1, 1})(r);
    };
  };
  run_all({{"8A29 dash", 0x8A29, true, dash({0, 1, 2, 0x80})}, {"8AB6 air dash", 0x8AB6, true, dash({0, 1, 2, 0x80})}},
          96);
}

// The main routine with the dispatcher's frames (the initialisation $04:80C3 is built
// from its effects and left out).
TEST_F(Bank04MainDiff, MainRoutineAgrees) {
  auto frame = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.D = pick({0x00, 0x18})(r);
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    pfield(t, 0x01) = 2;
    t.ram(0x1F36) = pick({0x00, 0x00, 0x01, 0x80})(r);
    pfield(t, 0x02) = pick(kStates)(r);
    if (r() % 4 == 0) pfield(t, 0x02) = pick({0x6E, 0x70, 0x72})(r);
    pfield(t, 0x27) = pick({0x00, 0x05})(r);
    pfield(t, 0x6E) = pick({0x00, 0x00, 0x01})(r);
    pfield(t, 0xA3) = pick({0x00, 0x00, 0x8C, 0xEC})(r);
    pfield(t, 0xB8) = pick({0x00, 0x00, 0x02, 0x0A})(r);
    const uint16_t inject[] = {0x0000, 0x0000, 0x4000, 0x8080, 0xC001, 0x0040};
    t.set_ram_word(kPlayer + 0x9C, inject[r() % 6]);
    t.set_ram_word(kPlayer + 0x9E, inject[r() % 6]);
    t.ram(0x0CD3) = pick({0x00, 0x40, 0xBF})(r);
    pfield(t, 0x31) = pick({0x01, 0x02})(r);
    pfield(t, 0xB3) = pick({0x01, 0x02})(r);
    pfield(t, 0x17) = pick({0x05, 0x85, 0x06})(r);
    pfield(t, 0xA4) = pick({0x05, 0x06})(r);
  };
  run_all({{"8000 main routine", 0x8000, false, frame}}, 96);
}

// The state and step tables whose entries the native code looks up when it jumps
// ($04:824B and $04:8EA4): every handler a stand-in that counts its calls (an empty
// handler is its own bare RTS), so each table entry is compared.
const uint16_t kStateHandlers[] = {
    0x82C7, 0x8379, 0x83E3, 0x845C, 0x84DA, 0x85B8, 0x924B, 0x8613, 0x8837, 0x8958, 0x8A29, 0x9353, 0x9364,
    0x9CFD, 0x9365, 0x936E, 0x8B30, 0x91E2, 0x9E9D, 0x9EDD, 0x9F1C, 0x9F51, 0xA009, 0xA01D, 0xA01F, 0xA09D,
    0xA09E, 0xA105, 0xA106, 0xA127, 0xA01E, 0xA020, 0xA021, 0xA09A, 0xA09B, 0x936E, 0x93D9, 0x93FC, 0x9481,
    0x989B, 0x99F4, 0x9CFC, 0x8AB6, 0x8B7A, 0x8C73, 0x956B, 0x94EA, 0x9B2F, 0x986A, 0x9868, 0x9827, 0xA1BA,
    0x8C05, 0x8BCA, 0xA7D0, 0xA255, 0xA246, 0xA2B3, 0x86F8, 0x8D6D, 0x8E9F, 0x9859};
const uint16_t kEmptyHandlers[] = {0x9364, 0xA01D, 0xA01F, 0xA09D, 0xA105, 0xA01E, 0xA020,
                                   0xA09A, 0xA09B, 0x9CFC, 0x8C73, 0x986A, 0x9868};

// The dispatcher's callees and the handlers of the states from `first` to `last`.
std::vector<Bank04Callee> table_stand_ins(int first, int last) {
  std::vector<Bank04Callee> list = {
      {0x04A6D4, {0xAD, 0xF8, 0x1E, 0x60}},
      {0x04B900, {0x85, 0x02, 0x64, 0x03, 0x60}},
  };
  uint8_t mark = 0xC5;
  for (uint16_t pc : {0xAA46, 0xAB61, 0xA8C8, 0xA994, 0xB104, 0xA9E0, 0xA7ED, 0xA7F5, 0xA7FD, 0xA881, 0xA660})
    list.push_back(counter(0x040000 | pc, mark++));
  std::set<uint16_t> seen;
  for (int state = first; state <= last; state += 2) {
    const uint16_t pc = kStateHandlers[state / 2];
    if (!seen.insert(pc).second) continue;
    const bool empty = std::find(std::begin(kEmptyHandlers), std::end(kEmptyHandlers), pc) != std::end(kEmptyHandlers);
    if (empty)
      list.push_back({0x040000u | pc, {0x60}});
    else
      list.push_back(counter(0x040000 | pc, mark++));
  }
  return list;
}

class Bank04LowStatesDiff : public Bank04Part0001Diff {
 public:
  Bank04LowStatesDiff() : Bank04Part0001Diff(table_stand_ins(0x00, 0x3E)) {}
};
class Bank04HighStatesDiff : public Bank04Part0001Diff {
 public:
  Bank04HighStatesDiff() : Bank04Part0001Diff(table_stand_ins(0x40, 0x7A)) {}
};

// One frame of the dispatcher in a state from `first` to `last` (even), without a forced
// state or a request.
auto state_frame(int first, int last) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    t.ram(0x1F36) = 0;
    pfield(t, 0x02) = (uint8_t)(first + 2 * (r() % ((last - first) / 2 + 1)));
    pfield(t, 0xA3) = 0;
    pfield(t, 0xB8) = 0;
  };
}

// One case per state value, so that every entry of the table is taken.
std::vector<Bank04Case> state_cases(int first, int last) {
  static std::vector<std::string> names;
  std::vector<Bank04Case> cases;
  for (int state = first; state <= last; state += 2) names.push_back("81D0 state " + std::to_string(state));
  for (int state = first, k = (int)names.size() - (last - first) / 2 - 1; state <= last; state += 2, k++)
    cases.push_back({names[k].c_str(), 0x81D0, true, state_frame(state, state)});
  return cases;
}

TEST_F(Bank04LowStatesDiff, StateTableLowHalfAgrees) { run_all(state_cases(0x00, 0x3E), 4); }

TEST_F(Bank04HighStatesDiff, StateTableHighHalfAgrees) { run_all(state_cases(0x40, 0x7A), 4); }

// The step table of state $78, its steps stand-ins.
class Bank04DarkStepsDiff : public Bank04Part0001Diff {
 public:
  Bank04DarkStepsDiff() : Bank04Part0001Diff(steps()) {}
  static std::vector<Bank04Callee> steps() {
    std::vector<Bank04Callee> list;
    uint8_t mark = 0xC5;
    for (uint16_t pc : {0x8ECA, 0x8F0A, 0x8F13, 0x8F2B, 0x8F43, 0x8F60, 0x8F84, 0x8F8F, 0x8FA3, 0x8FB0, 0x8FDB, 0x8FEB,
                        0x9000, 0x9026})
      list.push_back(counter(0x040000 | pc, mark++));
    return list;
  }
};

TEST_F(Bank04DarkStepsDiff, StepTableOfState78Agrees) {
  auto step = [](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    pfield(t, 0x03) = (uint8_t)(2 * (r() % 19));
  };
  run_all({{"8E9F state 78, every step", 0x8E9F, true, step}}, 96);
}

TEST_F(Bank04Part0001Diff, AppearanceSwitchAgrees) {
  auto change = [](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    pfield(t, 0x03) = pick({0, 2, 4, 6})(r);
    pfield(t, 0x0F) = pick({0x00, 0x80, 0x7F, 0xFF})(r);
    pfield(t, 0x4E) = pick({0x01, 0x02, 0x1E})(r);
    pfield(t, 0xB6) = pick({0x00, 0x02, 0x01, 0x03})(r);
    t.ram(0x1FFF) = pick({0x00, 0x02, 0xFD, 0xFF})(r);
    pfield(t, 0x5E) = pick({0x00, 0x04, 0xFB})(r);
  };
  Bank04Case c{"8D6D state 76", 0x8D6D, true, change};
  c.cycles = false;
  c.index_cycles = true;
  run_all({c}, 64);
}

TEST_F(Bank04Part0001Diff, WalkStartAgrees) {
  auto walk = [](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    pfield(t, 0x03) = pick({0, 2})(r);
    pfield(t, 0x59) = pick({0x00, 0x00, 0x01})(r);
    pfield(t, 0x3B) = pick({0x00, 0x00, 0x40, 0x80, 0xC0})(r);
    pfield(t, 0x37) = pick({0x00, 0x01, 0x02, 0xFC})(r);
    pfield(t, 0x5E) = pick({0x04, 0x04, 0x05, 0x06, 0x00})(r);
    pfield(t, 0x4E) = pick({0x01, 0x02, 0x05})(r);
    pfield(t, 0x50) = pick({0x80, 0x00, 0x01, 0x05})(r);
    t.ram(0x1EFD) = pick({0, 1})(r);
    t.ram(0x1EEA) = pick({0, 1, 1})(r);
  };
  Bank04Case c{"8379 state 2", 0x8379, true, walk};
  c.cycles = false;
  run_all({c}, 64);
}

TEST_F(Bank04Part0001Diff, StandingAgrees) {
  auto stand = [](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    pfield(t, 0x03) = pick({0, 2, 2})(r);
    pfield(t, 0x59) = pick({0x00, 0x00, 0x01})(r);
    pfield(t, 0x3B) = pick({0x00, 0x00, 0x40, 0x80, 0xC0})(r);
    pfield(t, 0x37) = pick({0x00, 0x04, 0x08, 0x0C, 0xF3})(r);
    pfield(t, 0x5E) = pick({0x04, 0x04, 0x04, 0x00})(r);
    pfield(t, 0x4F) = pick({0x00, 0x00, 0x01, 0x05})(r);
    pfield(t, 0xB6) = pick({0x00, 0x02})(r);
    pfield(t, 0x50) = pick({0x80, 0x00, 0x01})(r);
    t.ram(0x1EFD) = pick({0, 1})(r);
    t.ram(0x1EEA) = pick({0, 1, 1})(r);
    t.ram(0x1EEB) = pick({0, 1})(r);
    t.ram(0x1EEC) = pick({0x13, 0x12, 0x00})(r);
    t.ram(0x1EF9) = pick({0, 1})(r);
  };
  Bank04Case c{"82C7 state 0", 0x82C7, true, stand};
  c.cycles = false;
  run_all({c}, 96);
}

// Falling: the stand-ins without the handlers of other windows, with the landing entry,
// the catch probe and the cling entry.
class Bank04FallDiff : public Bank04Part0001Diff {
 public:
  Bank04FallDiff() : Bank04Part0001Diff(list()) {}
  static std::vector<Bank04Callee> list() {
    std::vector<Bank04Callee> out;
    for (const Bank04Callee &c : stand_ins())
      if (c.pc24 < 0x049000 || c.pc24 >= 0x04A000) out.push_back(c);
    out.push_back({0x04A767, {0xA9, 0x0A, 0x85, 0x02, 0x64, 0x03, 0x60}});  // state $0A, step 0
    out.push_back({0x04A30F, {0xAD, 0xED, 0x1E, 0x60}});                    // catch probe: Z from $1EED
    out.push_back(counter(0x04A78D, 0xF8));                                 // cling: state $12
    out.push_back(counter(0x049CF7, 0xF9));                                 // guard bit clear
    out.push_back(counter(0x04AF72, 0xFA));                                 // speed row X
    out.push_back(counter(0x04A68A, 0xFB));                                 // second appearance set-up
    out.push_back({0x04D4C9, {0xEE, 0xEE, 0x1E, 0x6B}});                    // list clear: $1EEE += 1
    return out;
  }
};

TEST_F(Bank04FallDiff, FallingAgrees) {
  auto fall = [](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    pfield(t, 0x03) = pick({0, 2, 2})(r);
    pfield(t, 0x87) = pick({0x00, 0x04, 0xFB})(r);
    pfield(t, 0x59) = pick({0x00, 0x00, 0x01})(r);
    pfield(t, 0x3B) = pick({0x00, 0x00, 0x40, 0x80, 0xC0})(r);
    pfield(t, 0x5E) = pick({0x00, 0x00, 0x04, 0x01, 0x02, 0xFB})(r);
    pfield(t, 0x2C) = pick({0x00, 0x00, 0x80, 0xC0})(r);
    pfield(t, 0x8A) = pick({0x00, 0x00, 0x01})(r);
    pfield(t, 0x3C) = pick({0x00, 0x01})(r);
    pfield(t, 0xB8) = pick({0x00, 0x00, 0x02})(r);
    pfield(t, 0x37) = pick({0x00, 0x01, 0x02, 0x08, 0xFF})(r);
    pfield(t, 0x2D) = pick({0x00, 0x36})(r);
    t.set_ram_word(kPlayer + 0x5F, pick({0x00, 0xFC, 0xFE})(r) << 8);
    t.set_ram_word(kPlayer + 0x1C, (uint16_t)(pick({0x00, 0xFB, 0xFD, 0x01})(r) << 8 | pick({0x00, 0x80})(r)));
    t.ram(0x1EFD) = pick({0, 1})(r);
    t.ram(0x1EFE) = pick({0, 1, 1})(r);
    t.ram(0x1EFF) = pick({0x3E, 0x3F, 0x10})(r);
    t.ram(0x1EF7) = pick({0x00, 0x40})(r);
    t.ram(0x1EED) = pick({0, 1})(r);
    t.ram(0x1EF9) = pick({0, 1})(r);
  };
  Bank04Case c{"84DA state 8", 0x84DA, true, fall};
  c.cycles = false;
  run_all({c}, 128);
}

TEST_F(Bank04FallDiff, RiseIntoFallAgrees) {
  auto rising = rising_step(true);
  Bank04Case own{"847F rising step into the fall", 0x847F, true, rising};
  Bank04Case root{"845C state 6 into the fall", 0x845C, true, [=](Bank01DiffTest &t, std::mt19937 &r) {
                    rising(t, r);
                    pfield(t, 0x03) = 2;
                  }};
  own.cycles = root.cycles = false;
  run_all({own, root}, 64);
}

// Walking, whose jump reaches the rise and, through it, the fall and the landing.
TEST_F(Bank04FallDiff, WalkingAgrees) {
  auto walk = [](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    pfield(t, 0x03) = pick({0, 2})(r);
    pfield(t, 0x59) = pick({0x00, 0x00, 0x01})(r);
    pfield(t, 0x3B) = pick({0x00, 0x00, 0x40, 0x80, 0xC0})(r);
    pfield(t, 0x37) = pick({0x00, 0x01, 0x02, 0xFC, 0x80})(r);
    pfield(t, 0x5E) = pick({0x04, 0x04, 0x05, 0x06, 0x00})(r);
    pfield(t, 0x7E) = pick({0x00, 0x08, 0xF7})(r);
    t.ram(0x09CC) = pick({0x00, 0x01})(r);
    t.ram(0x1EFD) = pick({0, 1})(r);
    t.ram(0x1EEA) = pick({0, 1, 1})(r);
    t.ram(0x1EF9) = pick({0, 1})(r);
  };
  Bank04Case c{"83E3 state 4", 0x83E3, true, walk};
  c.cycles = false;
  run_all({c}, 64);
}

// The landing, whose walk off runs walking at once.
TEST_F(Bank04FallDiff, LandingAgrees) {
  auto landing = [](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    pfield(t, 0x03) = pick({0, 2})(r);
    pfield(t, 0x59) = pick({0x00, 0x00, 0x01})(r);
    pfield(t, 0x3B) = pick({0x00, 0x40, 0x80, 0xC0, 0x00})(r);
    pfield(t, 0x37) = pick({0x00, 0x01, 0x02, 0xFC, 0x00})(r);
    pfield(t, 0x4E) = pick({0x01, 0x02, 0x04, 0x00})(r);
  };
  Bank04Case c{"85B8 state 0A", 0x85B8, true, landing};
  c.cycles = false;
  run_all({c}, 64);
}

TEST_F(Bank04FallDiff, KnockBackAgrees) {
  auto knock = [](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    pfield(t, 0x03) = pick({0, 2, 2})(r);
    pfield(t, 0x33) = pick({0x00, 0x12})(r);
    pfield(t, 0x8F) = pick({0x00, 0x01})(r);
    pfield(t, 0x7E) = pick({0x00, 0x01})(r);
    pfield(t, 0xAC) = pick({0x00, 0x10, 0xEF})(r);
    pfield(t, 0x7C) = pick({0x00, 0x02})(r);
    t.ram(0x1FD1) = pick({0x00, 0x04, 0xFB})(r);
    pfield(t, 0x0F) = pick({0x00, 0x01, 0x80, 0x81, 0x7F})(r);
    pfield(t, 0x5E) = pick({0x00, 0x04, 0x01, 0x02, 0xFB})(r);
    pfield(t, 0x37) = pick({0x00, 0x01, 0x02, 0xFC})(r);
    t.set_ram_word(kPlayer + 0x1C,
                   (uint16_t)(pick({0xFA, 0xF9, 0x7A, 0x00, 0x80})(r) << 8 | pick({0x80, 0x81, 0x7F})(r)));
    t.ram(0x1FFF) = pick({0x00, 0x80, 0xC0})(r);
    t.ram(0x1EEA) = pick({0, 1})(r);
  };
  Bank04Case c{"8613 state 0E", 0x8613, true, knock};
  c.cycles = false;
  run_all({c}, 96);
}

TEST_F(Bank04FallDiff, StunAgrees) {
  auto stun = [](Bank01DiffTest &t, std::mt19937 &r) {
    player(t, r);
    pfield(t, 0x03) = pick({0, 2, 2, 4, 4})(r);
    pfield(t, 0x4E) = pick({0x00, 0x01, 0x08, 0x07, 0xF0})(r);
    pfield(t, 0xB9) = pick({0x00, 0x01, 0x10})(r);
    pfield(t, 0xBA) = pick({0x00, 0x00, 0x01, 0x02})(r);
    pfield(t, 0x3B) = pick({0x00, 0x01, 0x02, 0x03, 0xFC})(r);
    pfield(t, 0x0F) = pick({0x00, 0x80, 0x7F})(r);
    pfield(t, 0x5E) = pick({0x00, 0x04, 0xFB})(r);
    t.set_ram_word(kPlayer + 0x1C, (uint16_t)(pick({0xFA, 0xF9, 0x7A, 0x00})(r) << 8 | pick({0x80, 0x81})(r)));
    t.ram(0x1FFF) = pick({0x00, 0x80})(r);
  };
  Bank04Case c{"86F8 state 74", 0x86F8, true, stun};
  c.cycles = false;
  run_all({c}, 96);
}

}  // namespace
