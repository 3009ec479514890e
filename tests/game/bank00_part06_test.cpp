// Tests of the translated routines of $00:B000-$00:B7FF: the fade twin, the bounds
// and countdown steps, the VRAM-transfer and copier sub-steps, the task starters with
// their far entries, the graphic pointer table clear and the colour set loader.
#include "game/bank00_part06.h"

#include <gtest/gtest.h>

#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;
using krvtest::g_stub_calls;

// The task start 00:81A3: with 16-bit A, slot +2/+3 = A and +0/+1 = $0101 at direct
// page $30 + X; A = $0101 (the widths come back as they were, by PLP).
void task_start(CpuState *cpu) {
  uint16_t slot = (uint16_t)(cpu->D + 0x30 + cpu->X);
  cpu->wram[slot + 2] = (uint8_t)cpu->A;
  cpu->wram[slot + 3] = (uint8_t)(cpu->A >> 8);
  cpu->wram[slot] = 1;
  cpu->wram[slot + 1] = 1;
  cpu->A = cpu->m ? (uint16_t)((cpu->A & 0xFF00) | 0x01) : 0x0101;
}

// ---- Fade twin and bounds steps -----------------------------------------------------------------

TEST_F(Bank00HighTest, FadeTwinChoosesStep6OrStep12ByThePassCounter) {
  struct Case {
    const char *name;
    bool arrived;
    uint8_t pass, want_step;
  };
  const Case cases[] = {{"still fading", false, 0x7A, 0x08},
                        {"pass $79", true, 0x79, 0x06},
                        {"pass $7A", true, 0x7A, 0x12},
                        {"pass $FF", true, 0xFF, 0x12}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    bool arrived = c.arrived;
    stub(0x02E016, 3, [arrived](CpuState *cpu) { cpu->c = arrived ? 0 : 1; });
    ram(0x00D4) = 0x08;
    ram(0x00DF) = c.pass;
    ram(0x00DE) = 5;
    ram(0x00E0) = 9;
    ram(0x08D1) = 0x44;
    ram(0x00C9) = 0x02;
    EXPECT_EQ(jsr(bank_00_B00F_M1X1), 0u);
    EXPECT_EQ(ram(0x00D4), c.want_step);
    EXPECT_EQ(ram(0x00DE), c.arrived ? 0 : 5);
    EXPECT_EQ(ram(0x00E0), c.arrived ? 0x78 : 9);
    bool to_12 = c.want_step == 0x12;
    EXPECT_EQ(ram(0x08D1), to_12 ? 0 : 0x44);
    EXPECT_EQ(ram(0x00C9), to_12 ? 0 : 0x02);
    EXPECT_EQ(g_cpu.x, 0);
  }
}

TEST_F(Bank00HighTest, ClosingStepRebuildsUntilThePairHasPassed) {
  struct Case {
    uint16_t da, dc;
    bool rebuilt;
  };
  for (Case c : {Case{0x0010, 0x00F0, true}, Case{0x0078, 0x0080, true}, Case{0x0079, 0x0080, false}}) {
    SCOPED_TRACE(c.da);
    boot();
    stub(0x03B97C, 3);
    set_ram_word(0x00DA, c.da);
    set_ram_word(0x00DC, c.dc);
    ram(0x1F36) = 0;
    // The rebuild ends by RTL (through $00:AF1D), the other path by RTS.
    EXPECT_EQ(c.rebuilt ? jsl(bank_00_B050_M1X1) : jsr(bank_00_B050_M1X1), 0u);
    EXPECT_EQ(ram_word(0x00DA), c.da + 4);
    EXPECT_EQ(ram_word(0x00DC), c.dc - 4);
    EXPECT_EQ(calls_to(0x03B97C).size(), c.rebuilt ? 1u : 0u);
    EXPECT_EQ(ram(0x1F36), c.rebuilt ? 0 : 0xFF);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank00HighTest, CountdownStepRunsTheWindowSetUpAndTheClosingStepOnTheSameCall) {
  stub(0x009571, 2);
  set_ram_word(0x00DA, 0x0080);
  set_ram_word(0x00DC, 0x0080);
  ram(0x00E0) = 2;
  ram(0x00D4) = 0x10;
  ram(0x08D8) = 0x77;
  EXPECT_EQ(jsr(bank_00_B03F_M1X1), 0u);
  EXPECT_EQ(ram(0x00E0), 1);
  EXPECT_TRUE(g_stub_calls.empty());
  EXPECT_EQ(ram_word(0x00DA), 0x0080);

  EXPECT_EQ(jsr(bank_00_B03F_M1X1), 0u);
  EXPECT_EQ(ram(0x00D4), 0x12);
  EXPECT_EQ(ram(0x08D8), 0);
  EXPECT_EQ(calls_to(0x009571).size(), 1u);
  EXPECT_EQ(ram_word(0x00DA), 0x0084);
  EXPECT_EQ(ram_word(0x00DC), 0x007C);
  EXPECT_EQ(ram(0x1F36), 0xFF);
  EXPECT_EQ(g_cpu.S, 0x01F0);
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(Bank00HighTest, SubStepCountdownSetsStep4AndSubStep0) {
  ram(0x00E0) = 1;
  ram(0x00D4) = 0x0A;
  ram(0x00D5) = 6;
  EXPECT_EQ(jsr(bank_00_B0CA_M1X1), 0u);
  EXPECT_EQ(ram(0x00D4), 4);
  EXPECT_EQ(ram(0x00D5), 0);
  EXPECT_EQ(ram(0x00E0), 0);
  EXPECT_EQ(jsr(bank_00_B0CA_M1X1), 0u);  // 0 wraps: 255 more calls
  EXPECT_EQ(ram(0x00E0), 0xFF);
}

// ---- Sub-steps --------------------------------------------------------------------------------------

TEST_F(Bank00HighTest, TransferSubStepsQueueTheirTransferOnEveryCall) {
  struct Case {
    RecompEntryFn fn;
    uint8_t transfer, sub_step;
  };
  for (Case c :
       {Case{bank_00_B0EC_M1X1, 0x48, 2}, Case{bank_00_B0F6_M1X1, 0x49, 4}, Case{bank_00_B100_M1X1, 0x4A, 6}}) {
    SCOPED_TRACE(c.transfer);
    boot();
    stub(0x008691, 2);
    ram(0x1F55) = 5;
    ram(0x1F56) = 1;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(jsr(c.fn), 0u);
    auto calls = calls_to(0x008691);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].a & 0xFF, c.transfer);
    EXPECT_EQ(ram(0x00D5), c.sub_step);
    bool arms = c.transfer == 0x4A;
    EXPECT_EQ(ram(0x1F55), arms ? 0 : 5);
    EXPECT_EQ(ram(0x1F56), arms ? 0x4B : 1);
  }
}

TEST_F(Bank00HighTest, CopierSubStepMovesOnAfterTheSeventhCopy) {
  for (bool seventh : {false, true}) {
    SCOPED_TRACE(seventh);
    boot();
    stub(0x07FBDB, 3, [seventh](CpuState *cpu) {
      cpu->A = seventh ? 1 : 0;
      cpu->z = seventh ? 0 : 1;
    });
    ram(0x00D5) = 6;
    EXPECT_EQ(jsr(bank_00_B112_M1X1), 0u);
    EXPECT_EQ(ram(0x00D5), seventh ? 8 : 6);
  }
}

TEST_F(Bank00HighTest, EmptySubStepChangesNothingNotEvenTheFlags) {
  g_cpu.A = 0x1234;
  cpu_unpack_p(&g_cpu, 0xF3);
  uint8_t p = g_cpu.P;
  EXPECT_EQ(jsr(bank_00_B11C_M1X1), 0u);
  EXPECT_EQ(g_cpu.P, p);
  EXPECT_EQ(g_cpu.A, 0x1234);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Task starters -------------------------------------------------------------------------------------

TEST_F(Bank00HighTest, TaskStartersFillTheirSlotAndGiveTheCallerItsRegistersBack) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    bool far;
    int m, x;
    uint16_t slot, entry;
  };
  const Case cases[] = {
      {"B1DC far", bank_00_B1DC_M1X1, true, 1, 1, 0x0040, 0xB1FC},
      {"B1E0", bank_00_B1E0_M1X1, false, 1, 1, 0x0040, 0xB1FC},
      {"B4FF far", bank_00_B4FF_M1X1, true, 1, 1, 0x0040, 0xB51C},
      {"B5A5 far", bank_00_B5A5_M1X1, true, 1, 1, 0x0050, 0xB5CC},
      {"B711 16-bit A", bank_00_B711_M0X1, false, 0, 1, 0x0090, 0xB730},
      {"B711 16-bit index", bank_00_B711_M1X0, false, 1, 0, 0x0090, 0xB730},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    stub(0x0081A3, 2, task_start);
    widths(c.m, c.x);
    g_cpu.X = c.x ? 0x56 : 0x1256;
    g_cpu.Y = c.x ? 0x78 : 0x3478;
    g_cpu.D = 0x1818;
    g_cpu.c = 1;
    uint8_t p = cpu_mirrors_to_p(&g_cpu);
    set_ram(c.slot, {2, 9, 0x11, 0x22, 0x33, 0x44});
    ram(0x1F5D) = 0x81;
    EXPECT_EQ(c.far ? jsl(c.fn) : jsr(c.fn), 0u);
    auto starts = calls_to(0x0081A3);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].a, c.entry);
    EXPECT_EQ(starts[0].d, 0);
    EXPECT_EQ(starts[0].m, 0);
    EXPECT_EQ(starts[0].x_flag, 1);
    EXPECT_EQ(starts[0].x, (c.slot - 0x30) & 0xFF);
    EXPECT_EQ(ram(c.slot), 1);
    EXPECT_EQ(ram(c.slot + 1), 1);
    EXPECT_EQ(ram_word(c.slot + 2), c.entry);
    EXPECT_EQ(ram_word(c.slot + 4), 0x4433);  // the rest of the record stays
    EXPECT_EQ(g_cpu.X, c.x ? 0x56 : 0x1256);
    EXPECT_EQ(g_cpu.Y, c.x ? 0x78 : 0x3478);
    EXPECT_EQ(g_cpu.D, 0x1818);
    EXPECT_EQ(g_cpu.P & ~0x82, p & ~0x82);  // N and Z describe X
    EXPECT_EQ(g_cpu.z, 0);
    EXPECT_EQ(g_cpu.n, 0);
    EXPECT_EQ(g_cpu.A & 0xFF, 0x01);
    EXPECT_EQ(ram(0x1F5D), c.slot == 0x0050 ? 0x85 : 0x81);
    EXPECT_EQ(ram(0x00F5), c.slot == 0x0090 ? 1 : 0);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank00HighTest, TaskStarterWritesItsSlotOffsetThroughTheDataBank) {
  stub(0x0081A3, 2, task_start);
  g_cpu.DB = 0x7F;
  EXPECT_EQ(jsr(bank_00_B1E0_M1X1), 0u);
  EXPECT_EQ(ram(0x10040), 0x10);  // $7F:0040 keeps it
  EXPECT_EQ(ram(0x0040), 1);      // the slot's state from the start
  EXPECT_EQ(g_cpu.DB, 0x7F);
}

// ---- Graphic pointer table clear -----------------------------------------------------------------------

TEST_F(Bank00HighTest, PointerTableClearZeroesExactlyTheKilobyteAt7F8000) {
  for (uint32_t i = 0x17FFE; i < 0x18402; i++) ram(i) = 0xA5;
  g_cpu.Y = 0x33;
  EXPECT_EQ(jsr(bank_00_B297_M1X1), 0u);
  EXPECT_EQ(ram(0x17FFF), 0xA5);
  for (uint32_t i = 0x18000; i < 0x18400; i++) ASSERT_EQ(ram(i), 0) << i;
  EXPECT_EQ(ram(0x18400), 0xA5);
  EXPECT_EQ(g_cpu.A & 0xFF, 0);
  EXPECT_EQ(g_cpu.X, 0x00FE);
  EXPECT_EQ(g_cpu.Y, 0x33);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

// ---- Colour set loader ------------------------------------------------------------------------------------

class ColourSetTest : public Bank00HighTest {
 public:
  // The set directory at $A172 of bank $00 (first entry read there) and $06 (later
  // entries): $1FAE = 1 selects the table at +$10, $1F1A = 2 the row list at +$20.
  void directory(std::initializer_list<uint8_t> rows) {
    ram(0x1FAE) = 1;
    ram(0x1FAF) = 0x77;  // only the low bytes count
    ram(0x1F1A) = 2;
    ram(0x1F1B) = 0x55;
    set_rom_word(0x00A174, 0x0010);
    set_rom_word(0x00A186, 0x0020);
    for (uint32_t bank : {0x000000u, 0x060000u}) {
      uint32_t a = bank | 0xA192;
      for (uint8_t b : rows) rom_at(a++) = b;
    }
    for (int i = 0; i < 64; i++) rom_at(0x0C8000 + i) = (uint8_t)(0x40 + i);
  }
};

TEST_F(ColourSetTest, LoadsEachRowAtItsColourNumberAndRequestsTheUpload) {
  directory({0x00, 0x80, 0x00, 0x20, 0x80, 0x10, 0xFF, 0xFF});
  set_ram_word(0x00A1, 0x00FF);
  ram(0x0340) = 0xEE;
  g_cpu.D = 0x1234;
  EXPECT_EQ(jsl(bank_00_B67A_M1X1), 0u);
  for (int i = 0; i < 64; i++) EXPECT_EQ(ram(0x0300 + i), 0x40 + i) << i;
  EXPECT_EQ(ram(0x0340), 0xEE);
  EXPECT_EQ(ram_word(0x00A1), 0x0100);
  EXPECT_EQ(g_cpu.DB, 0x06);
  EXPECT_EQ(g_cpu.D, 0x1234);
  EXPECT_EQ(g_cpu.X, 0x0040);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(ColourSetTest, AnEmptySetOnlyRequestsTheUpload) {
  directory({0xFF, 0xFF});
  set_ram_word(0x00A1, 0x0001);
  g_cpu.DB = 0x80;
  ram(0x0300) = 0x12;
  EXPECT_EQ(jsr(bank_00_B684_M1X1), 0u);
  EXPECT_EQ(ram(0x0300), 0x12);
  EXPECT_EQ(ram_word(0x00A1), 0x0002);
  EXPECT_EQ(g_cpu.DB, 0x80);
}

}  // namespace
