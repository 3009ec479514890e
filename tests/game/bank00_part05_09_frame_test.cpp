// The frame's edge cases, once, on translated routines of $00:A800-$00:CFFF: a
// deadline at an entry and inside a block move, a callee's skip count, widths without
// a variant, the ROM mirror bank with FastROM, rewritten and mismatched returns, and
// the cycle extras of direct page, taken branches and page crossings.
#include <gtest/gtest.h>

#include "game/bank00_part05.h"
#include "game/bank00_part06.h"
#include "game/bank00_part08.h"
#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;
using krvtest::g_stub_calls;

TEST_F(Bank00HighTest, DeadlineAtTheEntryYieldsBeforeAnythingRuns) {
  ram(0x00DE) = 1;
  g_cpu.master_cycles = 1000;
  slice(0x00AC70, false, 0);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x00AC70u);
  EXPECT_EQ(ram(0x00DE), 1);
  EXPECT_EQ(g_recomp_stack_top, 0);
  EXPECT_EQ(g_cpu.S, 0x01EE);       // the call's return address stays for the interpreter
  EXPECT_EQ(g_cpu.cpu_cycles, 6u);  // the interpreted JSR only
}

TEST_F(Bank00HighTest, DeadlineInsideABlockMoveLeavesTheBytesMovedSoFar) {
  for (int i = 0; i < 14; i++) rom_at(0x068972 + i) = (uint8_t)(0x10 + i);
  g_cpu.master_cycles = 5000;
  slice(0x00AF4A, false, 1);  // passed once the block is charged
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x00AF56u);
  EXPECT_EQ(g_cpu.A, 0x000C);  // 13 bytes left, less one
  EXPECT_EQ(g_cpu.X, 0x8973);
  EXPECT_EQ(g_cpu.Y, 0x08D2);
  EXPECT_EQ(g_cpu.DB, 0x00);
  EXPECT_EQ(ram(0x08D1), 0x10);
  EXPECT_EQ(ram(0x08D2), 0x00);
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(Bank00HighTest, ACalleesSkipCountEndsTheCallerAtOnce) {
  stub(0x018129, 3, {}, 3);
  stub(0x01802B, 3);
  g_cpu.D = 0x0D58;
  ram(0x0D58 + 0x35) = 0x19;
  EXPECT_EQ(jsr(bank_00_C06B_M1X1), 2u);
  EXPECT_TRUE(calls_to(0x01802B).empty());
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(Bank00HighTest, WidthsWithoutAVariantGoToTheInterpreter) {
  set_ram(0x00D4, {0xFF, 0x00});
  set_ram(0x00DE, {0x01, 0x00});
  widths(0, 1);
  g_cpu.S -= 2;
  set_ram(g_cpu.S + 1, {0x02, 0x90});
  g_cpu.hrv = 2;
  uint32_t hits = interp_tier_hit_count();
  bank_00_AC70(&g_cpu);
  EXPECT_EQ(interp_tier_hit_count(), hits + 1);
  EXPECT_EQ(ram(0x00DE), 0);
  EXPECT_EQ(ram(0x00D4), 0x01);  // the interpreter counted the step with 16-bit INC
  EXPECT_EQ(ram(0x00D5), 0x01);
  EXPECT_EQ(g_cpu.S, 0x01F0);

  boot();
  ram(0x00DE) = 1;
  g_cpu.S -= 2;
  set_ram(g_cpu.S + 1, {0x02, 0x90});
  g_cpu.hrv = 2;
  bank_00_AC70(&g_cpu);  // with 8-bit registers the alias takes the native variant
  EXPECT_EQ(ram(0x00DE), 0);
  EXPECT_EQ(ram(0x00D4), 2);
}

TEST_F(Bank00HighTest, MirrorBankWithFastRomCharges6ClocksPerCycle) {
  struct Case {
    uint8_t pb, memsel;
    uint64_t clocks;
  };
  for (Case c : {Case{0x00, 1, 23 * 8}, Case{0x80, 0, 23 * 8}, Case{0x80, 1, 23 * 6}}) {
    SCOPED_TRACE(testing::Message() << (int)c.pb << " " << (int)c.memsel);
    boot();
    g_memsel = c.memsel;
    ram(0x00DE) = 1;
    g_cpu.S -= 2;
    set_ram(g_cpu.S + 1, {0x02, 0x90});
    g_cpu.hrv = 2;
    g_cpu.PB = c.pb;
    EXPECT_EQ(bank_00_AC70_M1X1(&g_cpu), 0u);
    EXPECT_EQ(g_cpu.cpu_cycles, 23u);
    EXPECT_EQ(g_cpu.master_cycles, c.clocks);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    g_memsel = 0;
  }
  boot();
  g_cpu.master_cycles = 1000;
  slice(0x80AC70, true, 0);  // a JSL into the mirror bank
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x80AC70u);
}

TEST_F(Bank00HighTest, RewrittenReturnAddressContinuesNativelyOrInTheInterpreter) {
  struct Case {
    uint16_t rewritten;  // the address the callee writes over its caller's return
    bool native;
  };
  for (Case c : {Case{0xAC6F, true}, Case{0x9FFF, false}}) {
    SCOPED_TRACE(c.rewritten);
    boot();
    set_rom(0x00A000, {0xEE, 0x00, 0x01, 0x60});  // INC $0100; RTS
    uint16_t rewritten = c.rewritten;
    stub(0x008561, 2, [rewritten](CpuState *cpu) {
      cpu->wram[(uint16_t)(cpu->S + 3)] = (uint8_t)rewritten;
      cpu->wram[(uint16_t)(cpu->S + 4)] = (uint8_t)(rewritten >> 8);
    });
    ram(0x0060) = 0;
    ram(0x00DE) = 5;
    uint32_t hits = interp_tier_hit_count();
    uint32_t r = jsr(bank_00_AD73_M1X1);
    EXPECT_EQ(ram(0x00D4), 0);                       // the step itself ran to its end
    EXPECT_EQ(ram(0x00DE), c.native ? 0xB3 : 0xB4);  // $00:AC70 counted its timer down
    if (c.native) {
      EXPECT_EQ(r, 0u);
    } else {
      // The interpreter ran the code there, whose RTS returned past the native frames.
      EXPECT_EQ(interp_tier_hit_count(), hits + 1);
      EXPECT_EQ(ram(0x0100), 1);
      EXPECT_GE(r, 1u);
    }
    EXPECT_EQ(g_recomp_stack_top, 0);
  }
}

TEST_F(Bank00HighTest, LongCallReturningByRtsContinuesAtThePulledAddress) {
  ram(0x00DE) = 1;
  EXPECT_EQ(jsl(bank_00_AC70_M1X1), 0u);
  EXPECT_EQ(ram(0x00D4), 2);
  EXPECT_EQ(g_cpu.S, 0x01EF);  // two of the three bytes pulled
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(Bank00HighTest, CycleExtrasOfDirectPageTakenBranchesAndPageCrossings) {
  auto cycles_of = [&](uint16_t d, uint8_t timer) {
    boot();
    g_cpu.D = d;
    ram((uint16_t)(d + 0xDE)) = timer;
    EXPECT_EQ(jsr(bank_00_AC70_M1X1), 0u);
    return g_cpu.cpu_cycles;
  };
  EXPECT_EQ(cycles_of(0x0100, 1), 23u);  // 7 + 10 + 6
  EXPECT_EQ(cycles_of(0x0101, 1), 26u);  // three direct-page operands
  EXPECT_EQ(cycles_of(0x0100, 2), 14u);  // 7, the taken branch, 6

  auto spawn_cycles = [&](uint8_t index) {
    boot();
    stub(0x02D8A7, 3, [](CpuState *cpu) {
      cpu_unpack_p(cpu, (uint8_t)((cpu->P & ~0x30) | 0x20));
      cpu->X = 0x10D8;
      cpu->z = 0;
    });
    set_rom_word(0x00898B + index, 0x1234);
    ram(0x00DF) = 0x10;
    g_cpu.A = index;
    EXPECT_EQ(jsr(bank_00_B12E_M1X1), 0u);
    return g_cpu.cpu_cycles;
  };
  EXPECT_EQ(spawn_cycles(0x76) - spawn_cycles(0x74), 1u);  // $898B + $76 leaves page $89
}

}  // namespace
