// Native and interpreted runs of the routines of bank 01 $F000-$F7FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part0e.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter.
#include "tests/game/bank01_top_diff.h"

namespace {

using krvtest::attribute_above;
using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::kParent;
using krvtest::pick;
using krvtest::pick_word;

class Bank01Part0eDiff : public krvtest::Bank01TopDiff {};

TEST_F(Bank01Part0eDiff, CompanionSpawnAndCountAgree) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    const int used = pick({0, 2, 7, 8})(r);
    for (int i = 0; i < 8; i++)
      t.set_ram_word((uint16_t)(0x1318 + 0x40 * i), i < used ? pick_word({1, 0x100, 0x81})(r) : 0);
    const int set = pick({0, 1, 3, 8})(r);
    for (int i = 0; i < 8; i++) t.ram(0x1FBC + 2 * i) = (uint8_t)((r() & 0xBF) | (i < set ? 0x40 : 0));
  };
  run_all({{"F0C5 companion", 0xF0C5, true, fields}, {"F0E6 count", 0xF0E6, true, fields}}, 24);
}

// The slot-15 item with the player's bytes its pick-up test reads.
auto item15(uint8_t state, uint8_t sub, uint8_t step) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = state;
    t.rec(D(), 0x02) = sub;
    t.rec(D(), 0x03) = step;
    t.rec(D(), 0x0B) = pick({0x01, 0x02, 0x04, 0x08, 0x03})(r);
    t.rec(D(), 0x1D) = pick({0x00, 0x7A, 0x7B, 0xFA, 0xFB, 0xFC, 0x80})(r);
    t.rec(D(), 0x26) = pick({1, 2, 0x10})(r);
    t.rec(D(), 0x28) = pick({0, 0, 1})(r);
    t.rec(D(), 0x2B) = pick({0x00, 0x04, 0x08, 0x0C})(r);
    t.ram(0x1FD7) = pick({0x00, 0x02, 0x10, 0xFF})(r);
    t.ram(0x09FF) = pick({0x05, 0x85, 0x00})(r);
    t.ram(0x1F1D) = pick({0, 0, 0, 1})(r);
    t.ram(0x0A87) = pick({0, 0, 0, 1})(r);
    t.ram(0x0A88) = pick({0, 1, 1})(r);
  };
}

TEST_F(Bank01Part0eDiff, ItemOfSlot15Agrees) {
  run_all({{"F0F5 first frame", 0xF0F5, false, item15(0, 0, 0)},
           {"F0F5 rising, first run", 0xF0F5, false, item15(2, 0, 0)},
           {"F0F5 rising", 0xF0F5, false, item15(2, 0, 1)},
           {"F0F5 falling", 0xF0F5, false, item15(2, 2, 0)},
           {"F0F5 resting", 0xF0F5, false, item15(2, 4, 0)},
           {"F0F5 collected step 0", 0xF0F5, false, item15(2, 6, 0)},
           {"F0F5 collected step 2", 0xF0F5, false, item15(2, 6, 2)},
           {"F0F5 collected step 4", 0xF0F5, false, item15(2, 6, 4)},
           {"F0F5 end", 0xF0F5, false, item15(4, 0, 0)},
           {"F101 first frame", 0xF101, true, item15(0, 0, 0)},
           {"F161 falling", 0xF161, true, item15(2, 2, 0)},
           {"F17D rising", 0xF17D, true, item15(2, 0, 1)},
           {"F1C4 falling", 0xF1C4, true, item15(2, 2, 0)},
           {"F203 resting", 0xF203, true, item15(2, 4, 0)},
           {"F231 step 0", 0xF231, true, item15(2, 6, 0)},
           {"F23D step 0", 0xF23D, true, item15(2, 6, 0)},
           {"F273 step 2", 0xF273, true, item15(2, 6, 2)},
           {"F27C step 4", 0xF27C, true, item15(2, 6, 4)},
           {"F29E end", 0xF29E, true, item15(4, 0, 0)},
           {"F2A6 collision set", 0xF2A6, true, item15(2, 0, 0)}},
          24);
}

// A small object that reads a parent record at $1200 through the word `link`.
auto linked(uint8_t state, int link) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = state;
    t.set_ram_word((uint16_t)(D() + link), kParent);
    t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x05, 0x0F})(r);
    t.rec(D(), 0x0F) = pick({0x00, 0x80, 0x05})(r);
    t.rec(kParent, 0x01) = pick({0, 2, 3, 4, 5})(r);
    t.rec(kParent, 0x2F) = pick({0, 0, 1})(r);
    t.ram(0x0A87) = pick({0, 0, 1})(r);
    t.ram(0x1F54) = pick({0, 4, 3})(r);
    t.ram(0x1F56) = pick({0x09, 0x0A, 0x89, 0x8A, 0xFF})(r);
  };
}

TEST_F(Bank01Part0eDiff, FollowersAgree) {
  run_all({{"F2BB place", 0xF2BB, false, linked(0, 0x1A)},
           {"F2BB play", 0xF2BB, false, linked(2, 0x1A)},
           {"F2BB delete", 0xF2BB, false, linked(4, 0x1A)},
           {"F2C6 place", 0xF2C6, false, linked(0, 0x1A)},
           {"F2F4 play", 0xF2F4, false, linked(2, 0x1A)},
           {"F316 delete", 0xF316, false, linked(4, 0x1A)},
           {"F442 first frame", 0xF442, false, linked(0, 0x1A)},
           {"F442 follow", 0xF442, false, linked(2, 0x1A)},
           {"F442 leaving", 0xF442, false, linked(4, 0x1A)},
           {"F442 delete", 0xF442, false, linked(6, 0x1A)},
           {"F44F first frame", 0xF44F, false, linked(0, 0x1A)},
           {"F45E follow", 0xF45E, false, linked(2, 0x1A)},
           {"F48A leaving", 0xF48A, false, linked(4, 0x1A)},
           {"F48F delete", 0xF48F, false, linked(6, 0x1A)},
           {"F493 first frame", 0xF493, false, linked(0, 0x1E)},
           {"F493 hang", 0xF493, false, linked(2, 0x1E)},
           {"F49C first frame", 0xF49C, false, linked(0, 0x1E)},
           {"F4A6 hang", 0xF4A6, false, linked(2, 0x1E)}},
          24);
}

TEST_F(Bank01Part0eDiff, EffectsAgree) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x02, 0x03, 0x05, 0x80, 0x85})(r);
      t.rec(D(), 0x0C) = pick({0, 1, 2, 0x20})(r);
      t.rec(D(), 0x0E) = pick({0x00, 0x81})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x80, 0x05})(r);
      t.rec(D(), 0x13) = pick({1, 2})(r);
      t.set_ram_word((uint16_t)(D() + 0x1A), pick_word({0x00C0, 0x0005, 0x0006, 0x0000, 0xFF40, 0xFFFA, 0xFFF9})(r));
      t.ram(0x1F5D) = pick({0x00, 0x01, 0xFE})(r);
      t.ram(0x09E9) = pick({0x7B, 0x4A})(r);
      t.set_ram_word(0x1E5D, pick_word({0xFFC0, 0x0100, 0x1234})(r));
      t.ram(0x09DA) = t.rom_at(0x00D8CA + (t.rec(D(), 0x0B) & 0x7F)) ^ pick({0, 0, 1})(r);
    };
  };
  run_all({{"F31C first frame", 0xF31C, false, fields(0)},
           {"F31C running", 0xF31C, false, fields(1)},
           {"F4DE first frame", 0xF4DE, false, fields(0)},
           {"F4DE running", 0xF4DE, false, fields(1)},
           {"F56E first frame", 0xF56E, false, fields(0)},
           {"F56E running", 0xF56E, false, fields(1)},
           {"F5BC first frame", 0xF5BC, false, fields(0)},
           {"F5BC running", 0xF5BC, false, fields(2)}},
          24);
}

TEST_F(Bank01Part0eDiff, BandTablesAgree) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x10) = pick({0, 1, 0xFF})(r);
      t.ram(0x1EDE) = pick({0, 0, 2})(r);
      t.ram(0x1FB3) = pick({0, 0, 1})(r);
      t.set_ram_word(0x09E0, pick_word({0x047F, 0x0480, 0x0100, 0x0900})(r));
      t.set_ram_word(0x09DD, pick_word({0x0B7F, 0x0B80, 0x15FF, 0x1600})(r));
      t.set_ram_word(0x1E5D, pick({0x00, 0x04, 0xFF, 0x12})(r) << 8 | (r() & 0xFF));
    };
  };
  run_all({{"F356 first frame", 0xF356, false, fields(0)},
           {"F356 running", 0xF356, false, fields(2)},
           {"F356 delete", 0xF356, false, fields(4)},
           {"F361 first frame", 0xF361, false, fields(0)},
           {"F3A2 running", 0xF3A2, false, fields(2)},
           {"F3D6 delete", 0xF3D6, false, fields(4)},
           {"F3DA buffer", 0xF3DA, true, fields(2), 0, 0},
           {"F3EB table", 0xF3EB, true, fields(2), 0, 0}},
          24);
}

TEST_F(Bank01Part0eDiff, SurfaceObjectAgrees) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0B) = pick({0x00, 0x02, 0x03, 0x42, 0x83, 0x81, 0x41, 0x01})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x80})(r);
      t.rec(D(), 0x1D) = pick({0x00, 0x01, 0x02, 0x03, 0x82, 0x83, 0xFF})(r);
      t.set_ram_word((uint16_t)(D() + 0x1A), pick_word({0x0008, 0xFFF8, 0x0010, 0x0000})(r));
      t.ram(0x0A87) = pick({0, 0, 1})(r);
      const uint16_t y = t.field_word(0x08);
      t.set_ram_word(0x1F40, pick({0, 1, 2})(r) == 0 ? 0 : (uint16_t)(y + (int)(r() % 3) - 1));
      attribute_above(t, r, 3);
    };
  };
  run_all({{"F62B first frame", 0xF62B, false, fields(0)},
           {"F62B running", 0xF62B, false, fields(1)},
           {"F6DD probe", 0xF6DD, true, fields(1)}},
          32);
}

TEST_F(Bank01Part0eDiff, SpiralAndThrownAgree) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x03) = pick({0, 1, 4})(r);
      t.rec(D(), 0x0B) = (uint8_t)r();
      t.rec(D(), 0x0C) = pick({1, 2, 5})(r);
      t.rec(D(), 0x0D) = pick({1, 2, 0x40})(r);
      t.rec(D(), 0x19) = pick({1, 2, 0x30})(r);
      t.ram(0x0A87) = pick({0, 0, 1})(r);
    };
  };
  run_all({{"F711 set-up", 0xF711, false, fields(0)},
           {"F711 moving", 0xF711, false, fields(2)},
           {"F727 set-up", 0xF727, true, fields(0)},
           {"F76E moving", 0xF76E, true, fields(2)},
           {"F7AB first frame", 0xF7AB, false, fields(0)},
           {"F7AB flying", 0xF7AB, false, fields(2)},
           {"F7AB end", 0xF7AB, false, fields(4)},
           {"F7B7 first frame", 0xF7B7, true, fields(0)},
           {"F7EC flying", 0xF7EC, true, fields(2)}},
          24);
}

}  // namespace
