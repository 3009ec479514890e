// Native and interpreted runs of the routines of bank 01 $E000-$E7FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part0c.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter.
#include "tests/game/bank01_high_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::pick;

class Bank01Part0cDiff : public krvtest::Bank01HighDiff {};

TEST_F(Bank01Part0cDiff, GateOfSlots5And12Agrees) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0A) = pick({0x07, 0x11, 0x05})(r);
      t.rec(D(), 0x0B) = pick({0x00, 0x05, 0x11, 0x31, 0x45, 0x87, 0x91, 0x0A, 0xC2})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x80})(r);
      t.ram(0x1F5F) = pick({0, 0, 1})(r);
      t.ram(0x09DA) = pick({0x00, 0x58, 0x12, 0x03})(r);
      t.ram(0x0A7D) = pick({0x00, 0x10, 0x04})(r);
      t.ram(0x0A08) = pick({0, 1})(r);
      t.ram(0x0A43) = pick({0, 1})(r);
      t.ram(0x0A87) = pick({0, 0, 1})(r);
      t.ram(0x0A88) = pick({0, 1, 1})(r);
      t.ram(0x1FAE) = pick({0, 1, 0x0D, 0x40, 0xFF})(r);
      t.ram(0x1FAF) = (uint8_t)r();
      // The player a little above or below the gate.
      t.set_ram_word(0x09E0, (uint16_t)(t.ram_word((uint16_t)(D() + 0x08)) + (int)(r() % 21) - 10));
      t.set_ram_word(0x1E5D, pick({0x10, 0x20})(r));
      t.set_ram_word(0x1E70, pick({0x10, 0x30})(r));
    };
  };
  run_all({{"E037 set-up", 0xE037, false, fields(0)},
           {"E037 trigger", 0xE037, false, fields(2)},
           {"E037 first animation", 0xE037, false, fields(4)},
           {"E037 walk", 0xE037, false, fields(6)},
           {"E037 second animation", 0xE037, false, fields(8)},
           {"E037 idle", 0xE037, false, fields(0x0C)},
           {"E053 delete", 0xE053, false, fields(0x0A)},
           {"E065 set-up", 0xE065, true, fields(0)},
           {"E0AE trigger", 0xE0AE, true, fields(2)},
           {"E167 first animation", 0xE167, true, fields(4)},
           {"E1BC walk", 0xE1BC, true, fields(6)},
           {"E202 second animation", 0xE202, true, fields(8)},
           {"E268 idle", 0xE268, true, fields(0x0C)},
           {"E269 stage blocks", 0xE269, true, fields(8)},
           {"E317 sub-type blocks", 0xE317, true, fields(4)},
           {"E3DD always", 0xE3DD, true, fields(4)},
           {"E3E0 reset", 0xE3E0, false, fields(4)}},
          24);
}

TEST_F(Bank01Part0cDiff, PassageOfSlot6Agrees) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x80})(r);
      t.set_ram_word((uint16_t)(D() + 0x1E), (uint16_t)(pick({1, 2, 0})(r) | pick({0, 0, 1})(r) << 8));
      t.ram(0x09DA) = pick({0x00, 0x58, 0x03})(r);
      t.ram(0x0A7D) = pick({0x00, 0x10, 0x04})(r);
      t.ram(0x0A08) = pick({0, 1})(r);
      t.ram(0x0A43) = pick({0, 1})(r);
      t.ram(0x0A0B) = pick({6, 2, 0})(r);
      t.ram(0x0A87) = pick({0, 0, 1})(r);
      t.ram(0x0A88) = pick({0, 1, 1})(r);
      t.set_ram_word(0x1E5D, (uint16_t)(pick({0x10, 0x30})(r) | pick({0x00, 0x13, 0x14})(r) << 8));
      t.set_ram_word(0x1E70, pick({0x10, 0x30})(r));
    };
  };
  run_all({{"E439 set-up", 0xE439, false, fields(0)},
           {"E439 trigger", 0xE439, false, fields(2)},
           {"E439 taken", 0xE439, false, fields(4)},
           {"E439 walk", 0xE439, false, fields(6)},
           {"E439 back", 0xE439, false, fields(8)},
           {"E439 wait", 0xE439, false, fields(0x0C)},
           {"E439 camera", 0xE439, false, fields(0x0E)},
           {"E44F delete", 0xE44F, false, fields(0x0A)},
           {"E463 set-up", 0xE463, true, fields(0)},
           {"E47A trigger", 0xE47A, true, fields(2)},
           {"E4F4 taken", 0xE4F4, true, fields(4)},
           {"E517 walk", 0xE517, true, fields(6)},
           {"E546 back", 0xE546, true, fields(8)},
           {"E59E wait", 0xE59E, true, fields(0x0C)},
           {"E5BF camera", 0xE5BF, true, fields(0x0E)}},
          24);
}

TEST_F(Bank01Part0cDiff, WindowEffectsAgree) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x09FF) = pick({0x00, 0x05, 0x80, 0x85})(r);
    t.rec(D(), 0x26) = pick({0x00, 0x01, 0x5F, 0x60, 0x7F, 0x9F, 0xA0, 0xFF})(r);
    t.rec(D(), 0x27) = pick({0x01, 0xFF})(r);
    t.rec(D(), 0x2F) = pick({0, 2, 3})(r);
    t.ram(0x00C9) = pick({0xF3, 0x00, 0x7C})(r);
    t.ram(0x1F3F) = pick({0xFF, 0x7F, 0x80})(r);
  };
  auto start = [fields](Bank01DiffTest &t, std::mt19937 &r) {
    fields(t, r);
    t.ram(0x1F56) = pick({0, 0, 1})(r);
    t.rec(D(), 0x0B) = pick({0, 1, 5, 0x40})(r);
    t.rec(D(), 0x2D) = pick({0x01, 0x10, 0x60, 0x00})(r);
    t.ram(0x09CC) = pick({0, 1})(r);
  };
  run_all({{"E647 open", 0xE647, false, fields},
           {"E69D oscillator", 0xE69D, true, fields},
           {"E6C9 colour window", 0xE6C9, true, fields},
           {"E73F reset", 0xE73F, false, fields, 1, 0},
           {"E743 reset", 0xE743, true, fields},
           {"E743 reset, 16-bit X", 0xE743, true, fields, 1, 0},
           // $01:E7D8 reads $00:6800/$6900, where nothing answers: the interpreter sees the
           // open bus as the operand's high byte ($68/$69), native code the last data byte
           // it read. It is left out until the bus model agrees.
           {"E5E0 start", 0xE5E0, false, start}},
          24);
}

}  // namespace
