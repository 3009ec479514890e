// The frame scheduler and the run core: bounces into native routines and back, the
// deadline yield and its resume in the interpreter, yields that continue in the same
// slice, the quiescent, WAI and IRQ stops, the step cap, and when the deadline counts.
#include "runtime/interp_bridge.h"

#include <gtest/gtest.h>

#include <string>

#include "bridge_fixture.h"
#include "runtime/interp816.h"
#include "runtime/interp_bridge_bus.h"
#include "runtime/interp_bridge_diag.h"
#include "runtime/interp_bridge_internal.h"
#include "runtime/recomp_frame.h"

using RecompPolicy = RecompPolicyOf<0>;

namespace {

// $00:1000: LDX #3 / loop: INC $10 / DEX / BNE loop / RTS, as guest code and native.
void guest_count_loop() { BridgeTest::code(0x1000, {0xA2, 0x03, 0xE6, 0x10, 0xCA, 0xD0, 0xFB, 0x60}); }

uint32_t body_00_1000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:1000
  BLOCK(0x1000, 2);
  LDX8(IMM, 0x03);
L_1002:  // 00:1002
  BLOCK(0x1002, 9);
  INC8(DP, 0x10);
  DEX8();
  BNE(L_1002);
  // 00:1007
  BLOCK(0x1007, 6);
  RTS(0x001007);
}
RECOMP_ENTRY(bank_00_1000_M1X1, 0x1000, body_00_1000_M1X1)

// $00:1200 answers skip count 2; $00:1300 runs $00:0A00 in a tier entry and keeps its answer.
uint32_t s_inner_result = 0;
uint32_t answers_two(CpuState *) { return 2; }
uint32_t runs_nested_tier(CpuState *cpu) {
  s_inner_result = interp_tier_dispatch(cpu, 0x000A00);
  cpu->S = (uint16_t)(cpu->S + 2);  // its own return frame
  return 0;
}
// $00:1400 notes whether the deadline counts where it runs, then returns.
int s_deadline_seen = -1;
uint32_t notes_deadline(CpuState *cpu) {
  s_deadline_seen = interp_bridge_lle_master_deadline_reached(cpu) ? 1 : 0;
  cpu->S = (uint16_t)(cpu->S + 2);
  return 0;
}
// $00:1500 yields (not for a deadline) to $00:0A10.
uint32_t yields_elsewhere(CpuState *cpu) { return interp_bridge_lle_yield_unwind(cpu, 0x000A10); }

const DispatchEntry kNative[] = {
    {0x001000, {nullptr, nullptr, nullptr, bank_00_1000_M1X1}, 0},
    {0x001200, {answers_two, answers_two, answers_two, answers_two}, 0},
    {0x001300, {runs_nested_tier, runs_nested_tier, runs_nested_tier, runs_nested_tier}, 0},
    {0x001400, {notes_deadline, notes_deadline, notes_deadline, notes_deadline}, 0},
    {0x001500, {yields_elsewhere, yields_elsewhere, yields_elsewhere, yields_elsewhere}, 0},
};

class SchedulerTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    select(kNative, sizeof kNative / sizeof kNative[0]);
  }
};

// JSR $1000 / LDA $10 / STA $20 / BRA self, at $00:0800.
void main_calls_count_loop() {
  guest_count_loop();
  BridgeTest::code(0x0800, {0x20, 0x00, 0x10, 0xA5, 0x10, 0x85, 0x20, 0x80, 0xFE});
}

TEST_F(SchedulerTest, BounceIntoANativeRoutineAndBack) {
  main_calls_count_loop();
  uint64_t found = g_dispatch_found1;
  EXPECT_EQ(slice(0x000800, 20000), 1);
  EXPECT_EQ(g_dispatch_found1 - found, 1u);  // the call ran natively
  EXPECT_EQ(g_ram[0x20], 3);                 // and the interpreter went on after it
  EXPECT_EQ(g_cpu.S, 0x1FFF);
  EXPECT_EQ(g_recomp_stack_top, 0);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x000807u);  // the deadline found it at its branch to itself
}

TEST_F(SchedulerTest, DeadlineYieldResumesInTheInterpreterWithIdenticalRegisters) {
  main_calls_count_loop();
  ASSERT_EQ(slice(0x000800, 20000), 1);
  CpuState whole = g_cpu;
  uint8_t whole_10 = g_ram[0x10], whole_20 = g_ram[0x20];

  SetUp();
  main_calls_count_loop();
  // JSR 46 clocks, block $1000 16, then the loop's first pass 72 + 8: the deadline
  // falls in the first pass, so the routine yields at the loop head on the second.
  ASSERT_EQ(slice(0x000800, 46 + 16 + 50), 1);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x001002u);
  EXPECT_FALSE(interp_bridge_lle_took_quiescent());
  EXPECT_EQ(g_cpu.X, 2);
  EXPECT_EQ(g_ram[0x10], 1);
  EXPECT_EQ(g_cpu.S, 0x1FFD);  // the JSR's return frame waits for the interpreter's RTS
  EXPECT_EQ(g_recomp_stack_top, 0);
  // The next slice finishes the routine in the interpreter and reaches the same state.
  ASSERT_EQ(slice(interp_bridge_lle_resume_pc(), 20000), 1);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x000807u);
  EXPECT_EQ(g_ram[0x10], whole_10);
  EXPECT_EQ(g_ram[0x20], whole_20);
  EXPECT_EQ(g_cpu.A, whole.A);
  EXPECT_EQ(g_cpu.X, whole.X);
  EXPECT_EQ(g_cpu.Y, whole.Y);
  EXPECT_EQ(g_cpu.S, whole.S);
  EXPECT_EQ(g_cpu.P, whole.P);
  EXPECT_EQ(g_cpu.DB, whole.DB);
  EXPECT_EQ(g_cpu.D, whole.D);
}

TEST_F(SchedulerTest, YieldThatIsNotTheDeadlineContinuesInTheSameSlice) {
  code(0x0800, {0x20, 0x00, 0x15});                    // JSR $1500 (native, yields to $0A10)
  code(0x0A10, {0xA9, 0x77, 0x85, 0x30, 0x80, 0xFE});  // LDA #$77 / STA $30 / BRA self
  EXPECT_EQ(slice(0x000800, 20000), 1);
  EXPECT_EQ(g_ram[0x30], 0x77);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x000A14u);
}

TEST_F(SchedulerTest, NestedTierRunsTurnNativeSkipCountsIntoTheirResults) {
  // Depth 1: $0900 JSR $1300 (native), which runs $0A00 in a second tier run (depth 2):
  // JSR $1200 answers 2 there, so the inner run returns 4 and its entry 2.
  code(0x0900, {0x20, 0x00, 0x13, 0x60});
  code(0x0A00, {0x20, 0x00, 0x12, 0x60});
  s_inner_result = 99;
  uint32_t hits = interp_tier_hit_count();
  EXPECT_EQ(interp_tier_dispatch(&g_cpu, 0x000900), 0u);  // the outer code returned past its entry
  EXPECT_EQ(s_inner_result, 2u);
  EXPECT_EQ(interp_tier_hit_count() - hits, 2u);
  // At depth 1 the same non-local return stops the run with 1, which its entry answers as 0.
  EXPECT_EQ(interp_tier_dispatch(&g_cpu, 0x000A00), 0u);
}

TEST_F(SchedulerTest, CallFrameEntryBalancesOrUnwinds) {
  struct Case {
    const char *name;
    std::initializer_list<uint8_t> callee;
    uint32_t result;
    uint16_t s_after;
  } cases[] = {
      {"callee returns by RTL", {0x6B}, 0, 0x1FF0},
      {"callee pulls two bytes, then RTL", {0x68, 0x68, 0x6B}, 1, 0x1FF2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    code(0x1100, c.callee);
    g_cpu.S = 0x1FF0;
    for (uint8_t b : {0x00, 0x08, 0x02}) g_ram[g_cpu.S--] = b;  // a JSL at $00:0800 pushed $00:0803
    uint32_t hits = interp_tier_hit_count();
    EXPECT_EQ(interp_tier_run_call_frame(&g_cpu, 0x001100, 0x0800, 3, nullptr), c.result);
    EXPECT_EQ(g_cpu.S, c.s_after);
    EXPECT_EQ(interp_tier_hit_count() - hits, 1u);
  }
}

TEST_F(SchedulerTest, DeadlineCountsOnlyInsideAScheduledBounce) {
  g_cpu.master_cycles = 1000;
  interp_bridge_set_master_deadline(1);
  EXPECT_FALSE(interp_bridge_lle_master_deadline_reached(&g_cpu));  // no scheduler run
  interp_bridge_set_master_deadline(0);
  // An interrupt handler: JSR $1400 / RTI, with the deadline long past.
  code(0x0C00, {0x20, 0x00, 0x14, 0x40});
  for (uint8_t b : {0x00, 0x08, 0x00, 0x34}) g_ram[g_cpu.S--] = b;  // PB, PC $0800, P
  interp_bridge_set_master_deadline(1);
  s_deadline_seen = -1;
  EXPECT_EQ(interp_bridge_run_interrupt(&g_cpu, 0x000C00), 1);
  EXPECT_EQ(s_deadline_seen, 0);
  interp_bridge_set_master_deadline(0);
  // A scheduler slice whose deadline passes during the call.
  code(0x0800, {0x20, 0x00, 0x14, 0x80, 0xFE});
  s_deadline_seen = -1;
  slice(0x000800, 40);
  EXPECT_EQ(s_deadline_seen, 1);
}

// A handler that never reaches its RTI stops a frame past the deadline (not at the
// step cap, many frames later) and names where it stopped as the resume address.
TEST_F(SchedulerTest, HandlerStillRunningAFramePastTheDeadlineStops) {
  code(0x0D00, {0xEA, 0x80, 0xFD});  // NOP / BRA $0D00
  for (uint8_t b : {0x00, 0x08, 0x00, 0x34}) g_ram[g_cpu.S--] = b;
  uint64_t deadline = g_cpu.master_cycles + 1000;
  interp_bridge_set_master_deadline(deadline);
  testing::internal::CaptureStderr();
  EXPECT_EQ(interp_bridge_run_interrupt(&g_cpu, 0x000D00), 0);
  std::string err = testing::internal::GetCapturedStderr();
  interp_bridge_set_master_deadline(0);
  EXPECT_GE(g_cpu.master_cycles, deadline + kSnesClocksPerFrame);
  EXPECT_LT(g_cpu.master_cycles, deadline + kSnesClocksPerFrame + 100);
  uint32_t resume = interp_bridge_lle_resume_pc();
  EXPECT_TRUE(resume == 0x000D00u || resume == 0x000D01u) << std::hex << resume;
}

TEST_F(SchedulerTest, InterruptHandlerRunsWithIrqsMaskedOutsideDecimalMode) {
  code(0x0C00, {0x08, 0x68, 0x85, 0x40, 0x40});  // PHP / PLA / STA $40 / RTI
  cpu_unpack_p(&g_cpu, 0x38);                    // decimal mode, IRQs open, 8-bit registers
  g_cpu.P = cpu_pack_p(&g_cpu);
  for (uint8_t b : {(uint8_t)0x00, (uint8_t)0x08, (uint8_t)0x00, g_cpu.P}) g_ram[g_cpu.S--] = b;
  EXPECT_EQ(interp_bridge_run_interrupt(&g_cpu, 0x000C00), 1);
  EXPECT_EQ(g_ram[0x40] & 0x0C, 0x04);  // the handler saw I set and D clear
  EXPECT_EQ(g_cpu.d, 1);                // RTI brought the interrupted flags back
  EXPECT_EQ(g_cpu.i, 0);
  EXPECT_EQ(g_cpu.S, 0x1FFF);
}

// Loops in bank $7E (fetches from the work-RAM mirror of bank $00 would be reads that
// may change underneath the CPU, so code there never counts as quiescent).
TEST_F(SchedulerTest, QuiescentLoopsStopAfterTheirRepeat) {
  struct Case {
    const char *name;
    std::initializer_list<uint8_t> loop;
    bool quiescent;
    uint64_t cycles;  // CPU cycles run before the stop
  } cases[] = {
      {"branch to itself", {0x80, 0xFE}, true, 65 * 3},
      {"loop reading bank $7E", {0xAF, 0x10, 0x00, 0x7E, 0x80, 0xFA}, true, 33 * (5 + 3)},
      {"loop reading the low mirror", {0xA5, 0x10, 0x80, 0xFC}, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    code(0x0800, c.loop);
    EXPECT_EQ(slice(0x7E0800, 30000), 1);
    EXPECT_EQ(interp_bridge_lle_took_quiescent(), c.quiescent);
    EXPECT_FALSE(interp_bridge_lle_took_quiescent());  // the latch clears when read
    if (c.quiescent) {
      EXPECT_EQ(g_cpu.cpu_cycles, c.cycles);
      EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x7E0800u);
    } else {
      EXPECT_GE(g_cpu.master_cycles, 30000u);  // only the deadline ended it
    }
  }
}

// A wait on a direct-page variable is never quiescent (reads of the low work-RAM mirror
// move the continuous-read epoch); with an idle poll registered at the load, the
// loop's later turns are replayed from the cost ring up to the deadline instead of
// being interpreted, and the slice resumes in the loop.
TEST_F(SchedulerTest, IdlePollLoopIsFastForwardedToTheDeadline) {
  struct Case {
    const char *name;
    bool idle_poll;
  } cases[] = {{"interpreted", false}, {"fast-forwarded", true}};
  uint64_t master[2] = {0, 0}, ran[2] = {0, 0};
  uint32_t resume[2] = {0, 0};
  for (int i = 0; i < 2; i++) {
    const Case &c = cases[i];
    SCOPED_TRACE(c.name);
    SetUp();
    code(0x0800, {0xA5, 0x10, 0x80, 0xFC});  // LDA $10 / BRA back, fetched from bank $7E
    g_ram[0x10] = 0x5A;
    interp_bridge_clear_idle_polls();
    if (c.idle_poll) interp_bridge_set_idle_poll(0x7E0800);
    g_cpu.master_cycles = 1000000;  // both runs from the same clock and refresh phase
    g_refresh_charged_upto = 0;
    g_refresh_phase = 0;
    uint64_t start = g_cpu.master_cycles, insns = interp816_insns_total();
    EXPECT_EQ(slice(0x7E0800, 200000), 1);
    interp_bridge_clear_idle_polls();
    EXPECT_FALSE(interp_bridge_lle_took_quiescent());
    resume[i] = interp_bridge_lle_resume_pc();
    EXPECT_EQ(g_cpu.A & 0xFF, 0x5A);  // the registers of the turn it stopped in
    EXPECT_EQ(g_cpu.z, 0);
    master[i] = g_cpu.master_cycles - start;
    ran[i] = interp816_insns_total() - insns;
    EXPECT_GE(master[i], 200000u);
  }
  g_refresh_charged_upto = 0;  // as a fresh process has it, for the tests after this one
  g_refresh_phase = 0;
  EXPECT_LT(ran[1] * 10, ran[0]);   // most turns were replayed, not run
  EXPECT_EQ(master[1], master[0]);  // the replay charges what running the turns charges
  EXPECT_EQ(resume[1], resume[0]);  // and stops at the same instruction
  EXPECT_EQ(resume[1] & ~2u, 0x7E0800u);
}

TEST_F(SchedulerTest, WaiStopsTheSliceAndLatchesOnce) {
  code(0x0800, {0xEA, 0xCB, 0x80, 0xFE});  // NOP / WAI
  EXPECT_EQ(slice(0x000800, 30000), 1);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x000802u);  // after the WAI
  EXPECT_TRUE(interp_bridge_lle_took_wai());
  EXPECT_FALSE(interp_bridge_lle_took_wai());
  // A nested run passes over WAI.
  code(0x0900, {0xCB, 0xA9, 0x05, 0x85, 0x40, 0x60});
  interp_bridge_run(&g_cpu, 0x000900);
  EXPECT_EQ(g_ram[0x40], 5);
  EXPECT_FALSE(interp_bridge_lle_took_wai());
}

TEST_F(SchedulerTest, PendingIrqStopsTheSliceOnceIrqsAreOpen) {
  code(0x0800, {0x58, 0xEA, 0xEA, 0x80, 0xFE});  // CLI / NOP / NOP
  g_snes->irq_flag = 1;
  EXPECT_EQ(slice(0x000800, 30000), 1);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x000801u);
  EXPECT_EQ(g_cpu.i, 0);
  // With IRQs masked the slice runs on.
  SetUp();
  code(0x0800, {0xEA, 0xEA, 0x80, 0xFE});
  g_snes->irq_flag = 1;
  EXPECT_EQ(slice(0x000800, 30000), 1);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x000802u);
}

TEST_F(SchedulerTest, StepCapEndsANestedRunThatSpins) {
  code(0x0800, {0x80, 0xFE});
  testing::internal::CaptureStderr();
  EXPECT_EQ(interp_bridge_run(&g_cpu, 0x000800), 0);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[interp_cap] entry=$000800"), std::string::npos);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x000800u);
  EXPECT_EQ(g_cpu.cpu_cycles, 2000000u * 3);
}

TEST_F(SchedulerTest, InterpretedInstructionChargesItsBusClocksAndInternalCycles) {
  // NOP: the opcode fetch from the work-RAM mirror (8 clocks) and one internal cycle (6).
  // RTS: the fetch and two pulls from the stack (8 each) and three internal cycles.
  code(0x0800, {0xEA, 0x60});
  g_cpu.S = 0x1FF0;
  interp_bridge_run(&g_cpu, 0x000800);
  EXPECT_EQ(g_cpu.cpu_cycles, 2u + 6u);
  EXPECT_EQ(g_cpu.master_cycles, (8u + 6) + (3 * 8u + 3 * 6));
}

}  // namespace
