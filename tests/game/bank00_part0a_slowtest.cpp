// The translated routines of $00:D000-$00:D7FF (VRAM writers, queue writers, DMA
// channel 0 transfers, player selection switch) against their 65816 code
// (tests/asm/bank00_part0a.s): native, interpreted and resumed at every block.
#include <gtest/gtest.h>

#include "tests/game/bank00_diff.h"

namespace {

using krvtest::Bank00DiffTest;
using krvtest::DiffScenario;
using T = Bank00DiffTest;

class Part0aDiffTest : public Bank00DiffTest {
 public:
  Part0aDiffTest() : Bank00DiffTest({{"bank00_part0a", 0xD0A5, 0xD7FF}}) {}
};

// Zero-terminated strings in work RAM for every row of the string tables, of length
// (row / 2) mod 5, and the string table pointing at them.
void strings(T &t) {
  for (int x = 0; x <= 0x16; x += 2) {
    uint16_t at = (uint16_t)(0x1C00 + x * 8);
    t.set_rom_word(0x00A010 + x, at);
    int len = (x / 2) % 5;
    for (int i = 0; i < len; i++) t.ram(at + i) = (uint8_t)(0x40 + x + i);
    t.ram(at + len) = 0;
  }
  t.set_rom(0x00A07F, {0x21, 0x22, 0x23, 0x24, 0x25, 0x00});
}

void row_states(T &t, uint8_t highlight, uint16_t mask) {
  t.ram(0x0A0B) = highlight;
  for (int x = 0; x <= 0x12; x += 2) t.ram(0x1FBC + x) = (uint8_t)((mask >> (x / 2) & 1 ? 0x40 : 0) | (x * 3 % 32));
}

void far_callees(T &t) {
  // NMI off and on, as the bank-$04 routines program NMITIMEN from the shadow.
  t.callee(0x04DA74, {0xAD, 0xC3, 0x00, 0x29, 0x01, 0x8D, 0x00, 0x42, 0x6B});
  t.callee(0x04DA6B, {0xAD, 0xC3, 0x00, 0x09, 0x80, 0x8D, 0x00, 0x42, 0x6B});
  for (uint32_t pc : {0x04DCC5u, 0x04B097u, 0x04DCE1u, 0x04DCD4u, 0x04D4C9u, 0x04B6D0u, 0x01804Au, 0x02DEA3u})
    t.rtl_at(pc);
}

// Records of the second part of the main object list: in use, types and partners.
void partner_records(T &t, uint8_t type_a, uint8_t type_b) {
  for (int i = 0; i < 9; i++) {
    uint16_t r = (uint16_t)(0x10D8 + 0x40 * i);
    t.ram(r) = (uint8_t)(i % 3 == 0 ? 0 : 0x80);
    t.ram(r + 1) = (uint8_t)(i == 3 ? 1 : 0);
    t.ram(r + 0x0A) = (i & 1) ? type_a : type_b;
    t.set_ram_word(r + 0x38, (uint16_t)(0x1400 + 0x40 * i));
  }
}

std::vector<DiffScenario> scenarios() {
  return {
      {"D0A5", 0xD0A5, 1, 1, false, 0x0D00, {}},
      {"D0A5 D low byte", 0xD0A5, 1, 1, false, 0x0D58, {}},
      {"D113 highlight 0", 0xD113, 1, 1, false, 0, [](T &t) { row_states(t, 0, 0x3FF); }},
      {"D113 highlight 6", 0xD113, 1, 1, false, 0x0005, [](T &t) { row_states(t, 6, 0x155); }},
      {"D113 no rows", 0xD113, 1, 1, false, 0, [](T &t) { row_states(t, 1, 0); }},
      {"D160 all", 0xD160, 1, 1, false, 0x0031, [](T &t) { t.ram(0x1FD7) = 0x0F; }},
      {"D160 some", 0xD160, 1, 1, false, 0, [](T &t) { t.ram(0x1FD7) = 0xF5; }},
      {"D191 units 13", 0xD191, 1, 1, false, 0, [](T &) { g_cpu.X = 4, g_cpu.Y = 13, g_cpu.A = 0x3C; }},
      {"D191 units 0", 0xD191, 1, 1, false, 0x0102, [](T &) { g_cpu.X = 0x14, g_cpu.Y = 0, g_cpu.A = 0x30; }},
      {"D191 units 28", 0xD191, 1, 1, false, 0, [](T &) { g_cpu.X = 0x12, g_cpu.Y = 28, g_cpu.A = 0x30; }},
      {"D1EB highlight 0", 0xD1EB, 1, 1, false, 0,
       [](T &t) {
         strings(t);
         row_states(t, 0, 0x2AA);
       }},
      {"D1EB highlight 4", 0xD1EB, 1, 1, false, 0x0010,
       [](T &t) {
         strings(t);
         row_states(t, 4, 0x3FF);
       }},
      {"D23C", 0xD23C, 1, 1, false, 0, [](T &t) { strings(t); }},
      {"D250", 0xD250, 1, 1, false, 0x0001, [](T &t) { strings(t), g_cpu.X = 0x08, g_cpu.A = 0x3C; }},
      {"D275", 0xD275, 1, 1, false, 0x0001, [](T &) { g_cpu.X = 0x12, g_cpu.A = 0x28; }},
      {"D2AD", 0xD2AD, 1, 1, false, 0, [](T &) { g_cpu.X = 6; }},
      {"D451 carry", 0xD451, 1, 1, false, 0, [](T &) { g_cpu.c = 1; }},
      {"D451 no carry", 0xD451, 1, 1, false, 0, [](T &) { g_cpu.c = 0; }},
      {"D2D7 units 31", 0xD2D7, 1, 1, false, 0,
       [](T &t) { g_cpu.A = 0x3C, g_cpu.X = 0x10, g_cpu.Y = 31, t.ram(0x00A5) = 0x20; }},
      {"D2D7 units 6", 0xD2D7, 1, 1, false, 0,
       [](T &t) { g_cpu.A = 0x30, g_cpu.X = 0x02, g_cpu.Y = 6, t.ram(0x00A5) = 0xF0; }},
      {"D373", 0xD373, 1, 1, false, 0x0D58,
       [](T &t) { strings(t), g_cpu.A = 0x3C, g_cpu.X = 0x0A, t.ram(0x00A5) = 0x10; }},
      {"D373 empty", 0xD373, 1, 1, false, 0, [](T &t) { strings(t), g_cpu.X = 0, t.ram(0x00A5) = 0; }},
      {"D3C9", 0xD3C9, 1, 1, false, 0, [](T &t) { g_cpu.A = 0x34, g_cpu.X = 0x16, t.ram(0x00A5) = 0x44; }},
      {"D415", 0xD415, 1, 1, false, 0, [](T &t) { strings(t), g_cpu.A = 0x2C, t.ram(0x00A5) = 0x08; }},
      {"D485 three", 0xD485, 1, 1, false, 0x0D58,
       [](T &t) {
         t.set_ram(0x1FB7, {0x83, 0x9F, 0x8A}), t.ram(0x0D58 + 0x0A) = 0x18, t.ram(0x00A5) = 0;
       }},
      {"D485 stops", 0xD485, 1, 1, false, 0,
       [](T &t) {
         t.set_ram(0x1FB7, {0x86, 0x0F, 0x8A}), t.ram(0x000A) = 0x16, t.ram(0x00A5) = 0x30;
       }},
      {"D4AF value 3", 0xD4AF, 1, 1, false, 0, [](T &) { g_cpu.A = 0x38, g_cpu.X = 1, g_cpu.Y = 3; }},
      {"D4AF value 14", 0xD4AF, 1, 1, false, 0, [](T &) { g_cpu.A = 0x2C, g_cpu.X = 2, g_cpu.Y = 14; }},
      {"D521 end 16", 0xD521, 1, 1, false, 0,
       [](T &t) { g_cpu.A = 0x30, t.ram(0x1FD2) = 0x14, t.ram(0x09FF) = 9, t.ram(0x00A5) = 0x10; }},
      {"D521 end 17", 0xD521, 1, 1, false, 0,
       [](T &t) { g_cpu.A = 0x30, t.ram(0x1FD2) = 0x06, t.ram(0x09FF) = 9, t.ram(0x00A5) = 0; }},
      {"D5B9", 0xD5B9, 1, 1, false, 0, [](T &t) { far_callees(t); }},
      {"D5F7", 0xD5F7, 1, 1, false, 0, [](T &t) { far_callees(t); }},
      {"D632 same", 0xD632, 1, 1, false, 0x0D58,
       [](T &t) {
         far_callees(t);
         t.ram(0x1FFF) = 0, t.ram(0x0A8E) = 0, t.ram(0x0A0B) = 5, t.ram(0x0D58 + 0x0A) = 5;
       }},
      {"D632 switch", 0xD632, 1, 1, false, 0x0D00,
       [](T &t) {
         far_callees(t);
         partner_records(t, 0x1E, 0x05);
         t.ram(0x1FFF) = 0, t.ram(0x0A8E) = 0, t.ram(0x0A0B) = 5, t.ram(0x0D0A) = 0x0C;
         t.ram(0x0D35) = 4, t.ram(0x09DA) = 0x70;
       }},
      {"D632 switch to 0", 0xD632, 1, 1, false, 0x0D00,
       [](T &t) {
         far_callees(t);
         partner_records(t, 0x05, 0x1E);
         t.ram(0x1FFF) = 2, t.ram(0x0A0B) = 5, t.ram(0x0D35) = 0x12, t.ram(0x09DA) = 0x72;
       }},
      {"D632 high value", 0xD632, 1, 1, false, 0x0D00,
       [](T &t) {
         far_callees(t);
         t.ram(0x1FFF) = 0, t.ram(0x0A8E) = 0, t.ram(0x0A0B) = 5, t.ram(0x0D0A) = 0x96;
       }},
      {"D632 above 16", 0xD632, 1, 1, false, 0x0D00,
       [](T &t) {
         far_callees(t);
         t.ram(0x1FFF) = 0, t.ram(0x0A8E) = 0, t.ram(0x0A0B) = 5, t.ram(0x0D0A) = 0x40;
       }},
      {"D6D6", 0xD6D6, 1, 1, false, 0x0D00,
       [](T &t) {
         partner_records(t, 0x1E, 0x05);
         t.ram(0x0D35) = 4;
       }},
      {"D712", 0xD712, 1, 1, false, 0x0D00,
       [](T &t) {
         far_callees(t);
         partner_records(t, 0x05, 0x1E);
         t.ram(0x0D35) = 0;
       }},
  };
}

TEST_F(Part0aDiffTest, EveryRoutineEndsAsItsCodeWhetherNativeInterpretedOrResumed) { run_all(scenarios()); }

}  // namespace
