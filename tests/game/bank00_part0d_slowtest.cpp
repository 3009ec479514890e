// The translated routines of $00:E800-$00:EFFF (stream byte, queued tile, flag mask,
// task start, flag test, code encoder) against their 65816 code
// (tests/asm/bank00_part0d.s): native, interpreted and resumed at every block.
#include <gtest/gtest.h>

#include "tests/game/bank00_diff.h"

namespace {

using krvtest::Bank00DiffTest;
using krvtest::DiffScenario;
using T = Bank00DiffTest;

class Part0dDiffTest : public Bank00DiffTest {
 public:
  Part0dDiffTest() : Bank00DiffTest({{"bank00_part0d", 0xE921, 0xF117}}) {}
};

// The task start of the scheduler: PHP, REP #$20, STA $32,X, LDA #$0101, STA $30,X, PLP, RTS.
void task_start(T &t) { t.callee(0x0081A3, {0x08, 0xC2, 0x20, 0x95, 0x32, 0xA9, 0x01, 0x01, 0x95, 0x30, 0x28, 0x60}); }

// The pseudo-random generator of bank $04 and the encoder's mask and output tables.
void encoder(T &t, uint8_t seed) {
  t.callee(0x04BE35, {0x08, 0xC2, 0x20, 0xAD, 0xD6, 0x09, 0x0A, 0x18, 0x6D, 0xD6, 0x09, 0xEB, 0xE2,
                      0x20, 0x8D, 0xD7, 0x09, 0x18, 0x6D, 0xD6, 0x09, 0x8D, 0xD6, 0x09, 0x28, 0x6B});
  t.ram(0x09D6) = seed, t.ram(0x09D7) = (uint8_t)(seed * 7);
  for (int i = 0; i < 0x60; i++)
    t.rom_at(0x00B6A9 + i) = (uint8_t)(i % 7 == 0 ? 0 : 1u << (i % 8) | (i % 5 == 0 ? 0x10 : 0));
  for (int i = 0; i < 0x80; i++) t.rom_at(0x00B719 + i) = (uint8_t)(0x30 + i);
  t.set_ram(0x1FB2, {0xC0});
  t.set_ram(0x1FD1, {0x5A, 0x00, 0x01, 0xA5});
  t.set_ram(0x1FD7, {0x81, 0x2F});
}

std::vector<DiffScenario> scenarios() {
  return {
      {"E921", 0xE921, 1, 1, false, 0x0D00,
       [](T &t) {
         t.set_ram_word(0x0D68, 0x8100), g_cpu.Y = 0x22;
         t.rom_at(0x398122) = 0x9C;
       }},
      {"E921 wraps", 0xE921, 1, 1, false, 0, [](T &t) { t.set_ram_word(0x0068, 0xFFF0), g_cpu.Y = 0x20; }, false},
      {"E92A", 0xE92A, 1, 1, false, 0x0D00,
       [](T &t) { t.ram(0x0DA5) = 0x10, t.set_ram_word(0x0D6A, 0x0123), t.set_ram_word(0x0D6C, 0x0456); }},
      {"E930 end of queue", 0xE930, 1, 1, false, 0,
       [](T &t) { t.ram(0x00A5) = 0xFC, t.set_ram_word(0x006A, 0xFFF0), t.set_ram_word(0x006C, 0x0008); }},
      {"E972", 0xE972, 1, 1, false, 0, [](T &t) { t.ram(0x0A0E) = 0x35, t.ram(0x0A0F) = 0x82; }},
      {"E97B", 0xE97B, 1, 1, true, 0x0D58, [](T &t) { task_start(t), g_cpu.A = 0x123E; }},
      {"EF94 high", 0xEF94, 1, 1, false, 0x0D00, [](T &t) { t.ram(0x00A9) = 0x10, t.ram(0x00A8) = 0; }},
      {"EF94 low", 0xEF94, 1, 1, false, 0, [](T &t) { t.ram(0x00A9) = 0x2F, t.ram(0x00A8) = 0x40; }},
      {"EF94 none", 0xEF94, 1, 1, false, 0, [](T &t) { t.ram(0x00A9) = 0x2F, t.ram(0x00A8) = 0x3F; }},
      {"EFC9", 0xEFC9, 1, 1, false, 0, [](T &t) { encoder(t, 0x37); }},
      {"EFC9 no flags", 0xEFC9, 1, 1, false, 0x0D00,
       [](T &t) {
         encoder(t, 0x40);
         t.ram(0x1FD3) = 0, t.ram(0x1FB2) = 0x00;
       }},
  };
}

TEST_F(Part0dDiffTest, EveryRoutineEndsAsItsCodeWhetherNativeInterpretedOrResumed) { run_all(scenarios()); }

}  // namespace
