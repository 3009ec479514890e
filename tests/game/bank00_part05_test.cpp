// Tests of the translated routines of $00:A800-$00:AFFF: the steps of the $00D4 screen
// sequence, the set-up and timed steps of the sequence on the control block $D4-$E1,
// its bounds-block steps, colour save and fade steps and the spawn step.
#include "game/bank00_part05.h"

#include <gtest/gtest.h>

#include "game/bank00_part06.h"
#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;
using krvtest::g_stub_calls;

// The free-slot finder 02:D8A7 as the Part of bank 02 gives it: the first record of
// $0D18-$10D7 whose word +$00 is 0 (Z set, A = 0), else X = $10D8 (Z clear, A = 1);
// returns with 8-bit A and 16-bit index registers.
void free_slot_finder(CpuState *cpu) {
  cpu_unpack_p(cpu, (uint8_t)((cpu_pack_p(cpu) & ~0x30) | 0x20));
  for (uint16_t x = 0x0D18; x < 0x10D8; x += 0x40) {
    if ((cpu->wram[x] | cpu->wram[x + 1]) == 0) {
      cpu->X = x;
      cpu->A = 0;
      cpu->z = 1;
      return;
    }
  }
  cpu->X = 0x10D8;
  cpu->A = 1;
  cpu->z = 0;
}

// ---- Steps of the $00D4 sequence --------------------------------------------------------------

TEST_F(Bank00HighTest, ScreenSequenceStepsFadeAndCountAsTheirTableSays) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t frame, cb, cc, cd, timer;
    uint8_t want_cb, want_cc, want_cd, want_timer;
    bool advances;
  };
  const Case cases[] = {
      {"AC70 timer 1 completes", bank_00_AC70_M1X1, 0, 0, 0, 0, 1, 0, 0, 0, 0, true},
      {"AC70 timer 0 wraps", bank_00_AC70_M1X1, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, false},
      {"AC79 off frame", bank_00_AC79_M1X1, 1, 0xE5, 0xE5, 0xE5, 0, 0xE5, 0xE5, 0xE5, 0, false},
      {"AC79 raises all three", bank_00_AC79_M1X1, 4, 0xE5, 0x45, 0x85, 0, 0xE6, 0x46, 0x86, 0, false},
      {"AC79 intensity 31 wraps to 0", bank_00_AC79_M1X1, 0, 0xDF, 0, 0, 0, 0xE0, 1, 1, 0, false},
      {"AC9F lowers CC and CD", bank_00_AC9F_M1X1, 8, 0x11, 0xE5, 0xE3, 0, 0x11, 0xE4, 0xE2, 0, false},
      {"AC9F CC reaches 0", bank_00_AC9F_M1X1, 0, 0x11, 0xE1, 0xE3, 0, 0x11, 0xE0, 0xE2, 0, true},
      {"AC9F CC intensity 0 borrows", bank_00_AC9F_M1X1, 0, 0x11, 0xE0, 0xE3, 0, 0x11, 0xDF, 0xE2, 0, false},
      {"ACB8 off the eighth frame", bank_00_ACB8_M1X1, 4, 0xE1, 0, 0, 0, 0xE1, 0, 0, 0, false},
      {"ACB8 CB reaches 0", bank_00_ACB8_M1X1, 8, 0xE1, 0, 0, 0, 0xE0, 0, 0, 0x78, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    ram(0x09CB) = c.frame;
    set_ram(0x00CB, {c.cb, c.cc, c.cd});
    ram(0x00DE) = c.timer;
    ram(0x00D4) = 6;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(ram(0x00CB), c.want_cb);
    EXPECT_EQ(ram(0x00CC), c.want_cc);
    EXPECT_EQ(ram(0x00CD), c.want_cd);
    EXPECT_EQ(ram(0x00DE), c.want_timer);
    EXPECT_EQ(ram(0x00D4), c.advances ? 8 : 6);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    EXPECT_EQ(g_recomp_stack_top, 0);
  }
}

TEST_F(Bank00HighTest, RaiseToFullIntensityLeavesTheWordAndA16BitAccumulator) {
  set_ram(0x00CB, {0xFE, 0xE0, 0xE0});
  ram(0x00D4) = 2;
  EXPECT_EQ(jsr(bank_00_AC79_M1X1), 0u);
  EXPECT_EQ(ram(0x00CB), 0xFF);
  EXPECT_EQ(ram(0x00D4), 4);
  EXPECT_EQ(ram_word(0x00B5), 0xFEC8);
  EXPECT_EQ(g_cpu.m, 0);
  EXPECT_EQ(g_cpu.A, 0xFEC8);
  EXPECT_EQ(g_cpu.P & 0x20, 0);
}

TEST_F(Bank00HighTest, TimedTaskStepStartsTheTaskAndOverwritesItsParameters) {
  stub(0x00E97B, 3, [](CpuState *cpu) {
    cpu->wram[0x1F48] = 2;
    cpu->wram[0x1F4B] = 0;
  });
  ram(0x00DE) = 2;
  EXPECT_EQ(jsr(bank_00_AD57_M1X1), 0u);
  EXPECT_TRUE(calls_to(0x00E97B).empty());
  EXPECT_EQ(ram(0x00DE), 1);
  EXPECT_EQ(jsr(bank_00_AD57_M1X1), 0u);
  auto calls = calls_to(0x00E97B);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].a & 0xFF, 0x52);
  EXPECT_EQ(ram(0x1F5E), 0x40);
  EXPECT_EQ(ram(0x1F48), 1);
  EXPECT_EQ(ram(0x1F4B), 1);
  EXPECT_EQ(ram(0x00D4), 2);
}

TEST_F(Bank00HighTest, PhaseStepWaitsForTaskSlotThenQueuesItsRequest) {
  stub(0x008561, 2);
  set_ram(0x00C1, {0x17});
  ram(0x0060) = 1;
  ram(0x00D3) = 4;
  ram(0x00D4) = 8;
  EXPECT_EQ(jsr(bank_00_AD73_M1X1), 0u);
  EXPECT_EQ(ram(0x00D3), 4);
  EXPECT_EQ(ram(0x00D4), 8);
  EXPECT_TRUE(g_stub_calls.empty());

  ram(0x0060) = 0;
  EXPECT_EQ(jsr(bank_00_AD73_M1X1), 0u);
  EXPECT_EQ(ram(0x00D3), 6);
  EXPECT_EQ(ram(0x00D4), 0);
  EXPECT_EQ(ram(0x00C1), 0x13);
  EXPECT_EQ(ram(0x00DE), 0xB4);
  auto calls = calls_to(0x008561);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].y, 2);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Sequence set-up and timed steps ----------------------------------------------------------

TEST_F(Bank00HighTest, SequenceSetUpCopiesItsRomBlocksAndSetsTheControlBlock) {
  for (int i = 0; i < 25; i++) rom_at(0x068972 + i) = (uint8_t)(0xA0 + i);
  ram(0x08D1 + 14) = 0x55;  // just past the copied records
  ram(0x0952 + 11) = 0x66;  // just past the copied rows
  g_cpu.DB = 0x80;
  ram(0x00D4) = 0;
  EXPECT_EQ(jsr(bank_00_AF4A_M1X1), 0u);
  for (int i = 0; i < 14; i++) EXPECT_EQ(ram(0x08D1 + i), 0xA0 + i);
  for (int i = 0; i < 11; i++) EXPECT_EQ(ram(0x0952 + i), 0xAE + i);
  EXPECT_EQ(ram(0x08D1 + 14), 0x55);
  EXPECT_EQ(ram(0x0952 + 11), 0x66);
  EXPECT_EQ(ram(0x00C9), 2);
  EXPECT_EQ(ram(0x00C8), 3);
  EXPECT_EQ(ram(0x00CA), 3);
  EXPECT_EQ(ram(0x00D4), 2);
  EXPECT_EQ(ram(0x00E0), 0x78);
  EXPECT_EQ(ram(0x00E1), 0);
  EXPECT_EQ(ram(0x1F18), 0x13);
  EXPECT_EQ(ram(0x00DF), 0x69);
  EXPECT_EQ(g_cpu.DB, 0x80);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x69);
  EXPECT_EQ(g_cpu.X, 0x8B);
  EXPECT_EQ(g_cpu.Y, 0x5D);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank00HighTest, CountdownStepStartsTheTaskByTheSignOfTheDifference) {
  struct Case {
    uint8_t f18;
    bool starts;
  };
  for (Case c : {Case{0x21, true}, Case{0x22, false}, Case{0xA1, false}, Case{0xA2, true}}) {
    SCOPED_TRACE(c.f18);
    boot();
    stub(0x0081A3, 2);
    ram(0x1F18) = c.f18;
    ram(0x00E0) = 1;
    ram(0x00D4) = 2;
    EXPECT_EQ(jsr(bank_00_AF91_M1X1), 0u);
    auto calls = calls_to(0x0081A3);
    ASSERT_EQ(calls.size(), c.starts ? 1u : 0u);
    if (c.starts) {
      EXPECT_EQ(calls[0].a, 0xB1FC);
      EXPECT_EQ(calls[0].x, 0x10);
      EXPECT_EQ(calls[0].d, 0);
      EXPECT_EQ(calls[0].m, 0);
      EXPECT_EQ(calls[0].x_flag, 1);
      EXPECT_EQ(ram(0x0040), 0x10);
    }
    EXPECT_EQ(ram(0x00D4), 4);
    EXPECT_EQ(ram(0x00E0), 0x3C);
  }
}

// ---- Bounds-block steps -------------------------------------------------------------------------

TEST_F(Bank00HighTest, BoundsStepRebuildsTheRowTableAndAdvancesOnceD6GoesNegative) {
  struct Case {
    uint16_t d6, d6_after;
    bool advances;
  };
  for (Case c : {Case{8, 0, false}, Case{7, 0xFFFF, true}}) {
    SCOPED_TRACE(c.d6);
    boot();
    stub(0x00E97B, 3);
    stub(0x03B97C, 3);
    set_ram_word(0x09E0, 0x0005);
    set_ram_word(0x00D6, c.d6);
    ram(0x00D4) = 2;
    ram(0x00DE) = 9;
    EXPECT_EQ(jsl(bank_00_AEF4_M1X1), 0u);
    EXPECT_EQ(ram_word(0x0CD0), 0xFFFD);
    EXPECT_EQ(ram_word(0x00D6), c.d6_after);
    auto rebuilds = calls_to(0x03B97C);
    ASSERT_EQ(rebuilds.size(), 1u);
    EXPECT_EQ(rebuilds[0].d, 0x00D6);
    EXPECT_EQ(rebuilds[0].m, c.advances ? 1 : 0);
    auto tasks = calls_to(0x00E97B);
    ASSERT_EQ(tasks.size(), c.advances ? 1u : 0u);
    if (c.advances) {
      EXPECT_EQ(tasks[0].a & 0xFF, 0x92);
    }
    EXPECT_EQ(ram(0x00D4), c.advances ? 4 : 2);
    EXPECT_EQ(ram(0x1F5E), c.advances ? 0x40 : 0);
    EXPECT_EQ(ram(0x00DE), c.advances ? 0 : 9);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.D, 0);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    EXPECT_EQ(g_recomp_stack_top, 0);
  }
}

TEST_F(Bank00HighTest, BoundsCallEnteredWith16BitAccumulatorReturnsWith8Bit) {
  stub(0x03B97C, 3);
  widths(0, 1);
  g_cpu.D = 0x1234;
  EXPECT_EQ(jsl(bank_00_AF1D_M0X1), 0u);
  ASSERT_EQ(calls_to(0x03B97C).size(), 1u);
  EXPECT_EQ(calls_to(0x03B97C)[0].d, 0x00D6);
  EXPECT_EQ(g_cpu.D, 0x1234);
  EXPECT_EQ(g_cpu.m, 1);
}

// ---- Colour save and fade steps -------------------------------------------------------------------

TEST_F(Bank00HighTest, ColourSaveStepWaitsForSlotAndCountdownThenSavesAndStartsTheTask) {
  stub(0x00E97B, 3);
  for (int i = 0; i < 0x22; i++) ram(0x0480 + i) = (uint8_t)(0x10 + i);
  ram(0x0040) = 1;
  ram(0x00E0) = 1;
  ram(0x00DF) = 0x69;
  ram(0x00D4) = 0x0A;
  EXPECT_EQ(jsr(bank_00_AFA9_M1X1), 0u);
  EXPECT_EQ(ram(0x00E0), 1);  // the countdown only runs while the slot is free

  ram(0x0040) = 0;
  EXPECT_EQ(jsr(bank_00_AFA9_M1X1), 0u);
  for (int i = 0; i < 0x20; i++) EXPECT_EQ(ram(0x1CAC0 + i), 0x10 + i);
  for (int i = 0; i < 0x22; i++) EXPECT_EQ(ram(0x0480 + i), 0) << i;
  auto tasks = calls_to(0x00E97B);
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0].a & 0xFF, 0xE9);
  EXPECT_EQ(ram(0x1F5E), 0x40);
  EXPECT_EQ(ram(0x1F18), 1);
  EXPECT_EQ(ram(0x00DF), 0x6A);
  EXPECT_EQ(ram(0x00E0), 0xF0);
  EXPECT_EQ(ram(0x00D4), 0x0C);
}

TEST_F(Bank00HighTest, FadeStepAdvancesWhenTheColourStepReportsArrival) {
  for (bool arrived : {false, true}) {
    SCOPED_TRACE(arrived);
    boot();
    stub(0x02E016, 3, [arrived](CpuState *cpu) { cpu->c = arrived ? 0 : 1; });
    ram(0x00D4) = 0x0E;
    EXPECT_EQ(jsr(bank_00_AFE3_M1X1), 0u);
    auto steps = calls_to(0x02E016);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].x, 0x0180);
    EXPECT_EQ(steps[0].m, 1);
    EXPECT_EQ(steps[0].x_flag, 0);
    EXPECT_EQ(ram_word(0x0008), 0x0010);
    EXPECT_EQ(ram(0x00D4), arrived ? 0x10 : 0x0E);
    EXPECT_EQ(g_cpu.x, 0);  // the index registers stay 16 bits wide
  }
}

// ---- Spawn step --------------------------------------------------------------------------------------

TEST_F(Bank00HighTest, SpawnStepCreatesTheRecordsOfItsTableEntry) {
  struct Case {
    const char *name;
    uint8_t spawn_index, pass;
    uint16_t table_word;
    int free_records;
    std::vector<uint8_t> subtypes;
    uint8_t de_after;
  };
  const Case cases[] = {
      {"index 0 makes two", 0, 0x69, 0x1234, 15, {0x2F, 0x3E}, 1},
      {"index 4 makes one", 4, 0x69, 0x4321, 15, {0x31}, 1},
      {"pass counter $79 makes none", 0, 0x79, 0x1234, 15, {}, 0},
      {"pass counter $F9 goes on", 2, 0xF9, 0x1234, 15, {0x30}, 1},
      {"table word $FFFF", 2, 0x10, 0xFFFF, 15, {}, 1},
      {"one free record", 0, 0x10, 0x2222, 1, {0x2F}, 1},
      {"no free record", 0, 0x10, 0x2222, 0, {}, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    stub(0x02D8A7, 3, free_slot_finder);
    for (int r = 0; r < 15; r++) ram(0x0D18 + 0x40 * r) = r < 15 - c.free_records ? 1 : 0;
    set_rom_word(0x00898B + c.spawn_index, c.table_word);
    ram(0x0060) = 0;
    ram(0x00E1) = c.spawn_index;
    ram(0x00DF) = c.pass;
    ram(0x00DE) = 0;
    ram(0x00D4) = 4;
    EXPECT_EQ(jsr(bank_00_AFD0_M1X1), 0u);
    EXPECT_EQ(ram(0x00D4), 6);
    EXPECT_EQ(ram(0x00E1), c.spawn_index + 2);
    EXPECT_EQ(ram(0x00DE), c.de_after);
    int first_free = 15 - c.free_records;
    for (size_t k = 0; k < c.subtypes.size(); k++) {
      uint32_t rec = 0x0D18 + 0x40 * (first_free + (int)k);
      EXPECT_EQ(ram(rec + 0x00), 1);
      EXPECT_EQ(ram(rec + 0x02), 0x20);
      EXPECT_EQ(ram_word(rec + 0x05), 0x0038);
      EXPECT_EQ(ram_word(rec + 0x08), 0x0740);
      EXPECT_EQ(ram(rec + 0x0A), 0x66);
      EXPECT_EQ(ram(rec + 0x0B), c.subtypes[k]);
      EXPECT_EQ(ram_word(rec + 0x0C), 0x00DE);
      EXPECT_EQ(ram(rec + 0x10), 0xFF);
      EXPECT_EQ(ram(rec + 0x11), 0x60);
      EXPECT_EQ(ram_word(rec + 0x31), c.table_word);
    }
    if (first_free + (int)c.subtypes.size() < 15) {
      EXPECT_EQ(ram(0x0D18 + 0x40 * (first_free + (int)c.subtypes.size())), 0);
    }
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank00HighTest, SpawnStepWaitsForTaskSlot3) {
  stub(0x02D8A7, 3, free_slot_finder);
  ram(0x0060) = 0x03;
  ram(0x00E1) = 2;
  ram(0x00D4) = 4;
  EXPECT_EQ(jsr(bank_00_AFD0_M1X1), 0u);
  EXPECT_EQ(ram(0x00D4), 4);
  EXPECT_EQ(ram(0x00E1), 2);
  EXPECT_TRUE(g_stub_calls.empty());
}

}  // namespace
