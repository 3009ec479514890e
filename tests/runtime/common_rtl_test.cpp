// Tests of the run-time core: the recomp call stack and its cap, the tail-call
// context, unresolved-return recovery, dispatch lookups and the RAM guard, and the
// watchdog with DRAM refresh.
#include "runtime/common_rtl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <string>
#include <vector>

#include "console/cart.h"
#include "console/snes.h"
#include "runtime/interp_bridge.h"

namespace {

class RtlTest : public ::testing::Test {
 protected:
  std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000);
  void SetUp() override {
    cpu_state_init(&g_cpu, wram.data());
    snes_frame_counter = 0;
    WatchdogFrameStart();
    snes_refresh_state_set(0, 0);
    cpu_select_program(nullptr, 0, nullptr, 0);
  }
  void TearDown() override { cpu_select_program(nullptr, 0, nullptr, 0); }
  // Pushes a frame with the given entry S.
  void frame(const char *name, uint16_t s, uint8_t hrv = 2) {
    g_cpu.S = s;
    g_cpu.hrv = hrv;
    RecompStackPush(name);
  }
};

// ---- Call stack -------------------------------------------------------------------------

TEST_F(RtlTest, PushRecordsTheFrame) {
  frame("bank_00_8000_M1X1", 0x01F0, 3);
  ASSERT_EQ(g_recomp_stack_top, 1);
  EXPECT_STREQ(g_recomp_stack[0], "bank_00_8000_M1X1");
  EXPECT_EQ(g_cpu_entry_s[0], 0x01F0);
  EXPECT_EQ(g_cpu_entry_s_valid[0], 1);
  EXPECT_EQ(g_cpu_entry_return_frame[0], 3);
  EXPECT_STREQ(g_last_recomp_func, "bank_00_8000_M1X1");
  g_cpu.hrv = 1;  // the legacy boolean is no frame size
  RecompStackPushInterpreter("interp@$008000");
  EXPECT_EQ(g_cpu_entry_return_frame[1], 0);
  EXPECT_EQ(g_cpu_entry_s_valid[1], 0);
  EXPECT_STREQ(RecompStackPop(), "bank_00_8000_M1X1");
  EXPECT_STREQ(RecompStackPop(), "(none)");
  EXPECT_STREQ(RecompStackPop(), "(none)");  // an empty stack stays empty
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(RtlTest, StackStaysBalancedAtItsCap) {
  static char names[70][24];
  for (int i = 0; i < 66; i++) {
    snprintf(names[i], sizeof names[i], "f%d", i);
    frame(names[i], (uint16_t)(0x1000 - i));
  }
  EXPECT_EQ(g_recomp_stack_top, 64);
  EXPECT_STREQ(g_last_recomp_func, "f65");  // the refused names are only remembered here
  // The two frames past the cap leave the recorded ones alone when they end.
  RecompStackPop();
  RecompStackPop();
  EXPECT_EQ(g_recomp_stack_top, 64);
  EXPECT_STREQ(g_recomp_stack[63], "f63");
  EXPECT_STREQ(RecompStackPop(), "f62");
  EXPECT_EQ(g_recomp_stack_top, 63);
}

TEST_F(RtlTest, AncestorSkipCountsFramesPastTheCap) {
  for (int i = 0; i < 65; i++) frame("f", (uint16_t)(0x1000 - 2 * i));
  ASSERT_EQ(g_recomp_stack_overflow, 1);
  // The unrecorded innermost frame returns through frame 62's return address: frame
  // 63 and frame 62 end as well.
  EXPECT_EQ(cpu_resolve_ancestor_skip((uint16_t)(0x1000 - 2 * 62)), 2);
  EXPECT_EQ(cpu_resolve_ancestor_skip((uint16_t)(0x1000 - 2 * 63)), 1);
}

TEST_F(RtlTest, StackCapAbortsWhenAsked) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the switch is read once per process
  setenv("HALYARD_STACK_CAP_ABORT", "1", 1);
  EXPECT_DEATH(
      {
        for (int i = 0; i < 65; i++) RecompStackPush("deep");
      },
      "\\[recomp-stack-cap\\] next=deep depth=64");
  unsetenv("HALYARD_STACK_CAP_ABORT");
}

TEST_F(RtlTest, DumpListsFramesInnermostFirst) {
  frame("outer", 0x01FF);
  frame("inner", 0x01FD);
  testing::internal::CaptureStderr();
  RecompStackDump();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Recomp call stack (2 deep):\n  [0] inner\n  [1] outer\n");
}

TEST_F(RtlTest, TailCallContextIsOneShot) {
  uint16_t s = 0x1234;
  uint8_t kind = 9;
  EXPECT_EQ(cpu_take_tailcall_return_context(&s, &kind), 0);
  EXPECT_EQ(s, 0x1234);
  EXPECT_EQ(kind, 9);
  cpu_tailcall_inherit_return_context(0x01F0, 3);
  frame("callee", 0x01E0);
  EXPECT_EQ(cpu_take_tailcall_return_context(&s, &kind), 1);
  EXPECT_EQ(s, 0x01F0);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(g_cpu_entry_tailcall[0], 1);
  EXPECT_EQ(cpu_take_tailcall_return_context(&s, &kind), 0);
  // The drop form clears the frame's S-valid flag and does not mark a tail call.
  frame("other", 0x01D0);
  cpu_tailcall_inherit_return_context(0x01C0, 2);
  kind = 0;
  EXPECT_EQ(cpu_take_tailcall_return_context(nullptr, &kind), 1);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(g_cpu_entry_s_valid[1], 0);
  EXPECT_EQ(g_cpu_entry_tailcall[1], 0);
  EXPECT_EQ(g_tailcall_context_valid, 0);
}

TEST_F(RtlTest, InterruptDepthNeverGoesBelowZero) {
  EXPECT_EQ(cpu_interrupt_context_leave(), 0u);
  cpu_interrupt_context_enter();
  EXPECT_EQ(cpu_interrupt_context_active(), 1);
  EXPECT_EQ(cpu_interrupt_context_leave(), 0u);
  EXPECT_EQ(cpu_interrupt_context_active(), 0);
}

// ---- Unresolved-return recovery ----------------------------------------------------------

TEST_F(RtlTest, AncestorSkipCountsTheFramesToUnwind) {
  struct Case {
    const char *name;
    int frames;        // frames with entry S $01FF, $01FD, $01FB ... from the outermost
    int tail_index;    // frame flagged as tail-called (-1: none)
    int interp_index;  // interpreter frame (-1: none)
    uint16_t ret_s;
    int ancestor, post;  // cpu_resolve_ancestor_skip, cpu_resolve_post_return_skip (ret_s + 2)
  } cases[] = {
      {"one frame", 1, -1, -1, 0x01FF, -1, -1},
      {"outermost of three", 3, -1, -1, 0x01FF, 2, 2},
      {"innermost tail-called", 3, 2, -1, 0x01FF, 1, 1},
      {"caller of the current", 3, -1, -1, 0x01FD, 1, 1},
      {"interpreter frame is skipped", 3, -1, 1, 0x01FD, -1, -1},
      {"no frame matches", 3, -1, -1, 0x0100, -1, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int i = 0; i < c.frames; i++) {
      g_cpu.S = (uint16_t)(0x01FF - 2 * i);
      g_cpu.hrv = 2;
      if (i == c.interp_index)
        RecompStackPushInterpreter("interp@$008000");
      else
        RecompStackPush("f");
      if (i == c.tail_index) g_cpu_entry_tailcall[i] = 1;
    }
    EXPECT_EQ(cpu_resolve_ancestor_skip(c.ret_s), c.ancestor);
    EXPECT_EQ(cpu_resolve_post_return_skip((uint16_t)(c.ret_s + 2)), c.post);
  }
}

TEST_F(RtlTest, AbandonRestoresTheStackAndCountsSites) {
  testing::internal::CaptureStderr();
  int before = g_unresolved_abandon_count;
  uint64_t total = g_unresolved_abandon_total;
  g_cpu.S = 0x0100;
  EXPECT_EQ(cpu_unresolved_abandon_balanced(&g_cpu, 0x0A8000, 0x01F0, 3), 0u);
  EXPECT_EQ(g_cpu.S, 0x01F3);
  cpu_unresolved_abandon_balanced(&g_cpu, 0x0A8000, 0x01F0, 2);
  EXPECT_EQ(g_unresolved_abandon_count, before + 1);
  EXPECT_EQ(g_unresolved_abandon_total, total + 2);
  // The legacy boolean kind restores the entry S exactly and warns once.
  cpu_unresolved_abandon_balanced(&g_cpu, 0x0A8001, 0x01E0, 1);
  EXPECT_EQ(g_cpu.S, 0x01E0);
  cpu_unresolved_abandon_balanced(&g_cpu, 0x0A8001, 0x01E0, 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[unresolved-abandon] first hit site=$0A8000 frame=0 entry_s=$01F0 hrv=3"), std::string::npos);
  size_t first = err.find("[abandon_balanced] LEGACY hrv==1 seen at $0A8001");
  EXPECT_NE(first, std::string::npos);
  EXPECT_EQ(err.find("[abandon_balanced]", first + 1), std::string::npos);
  // Past 256 distinct sites only the overflow counts, and S is still set.
  testing::internal::CaptureStderr();
  for (uint32_t site = 0x100000; g_unresolved_abandon_count < kUnresolvedAbandonCap; site++)
    cpu_unresolved_abandon_balanced(&g_cpu, site, 0x01F0, 2);
  uint64_t overflow = g_unresolved_abandon_overflow;
  cpu_unresolved_abandon_balanced(&g_cpu, 0x3FFFFF, 0x0180, 2);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(g_unresolved_abandon_overflow, overflow + 1);
  EXPECT_EQ(g_cpu.S, 0x0182);
}

TEST_F(RtlTest, AbandonJsonListsTheSites) {
  testing::internal::CaptureStderr();
  if (g_unresolved_abandon_count == 0) cpu_unresolved_abandon_balanced(&g_cpu, 0x0B8000, 0x01F0, 2);
  testing::internal::GetCapturedStderr();
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  CpuUnresolvedAbandonDumpJson(f);
  fclose(f);
  std::string json(buf, len);
  free(buf);
  EXPECT_EQ(json.rfind("  \"unresolved_abandons\": {\n    \"total_hits\": ", 0), 0u);
  EXPECT_NE(json.find("\"sites\": [\n      {\"site\": \"0x"), std::string::npos);
  EXPECT_EQ(json.substr(json.size() - 12), "\n    ]\n  },\n");
}

// ---- Dispatch ------------------------------------------------------------------------------

uint32_t entry_a(CpuState *) { return 0; }
uint32_t entry_b(CpuState *) { return 0; }
uint32_t entry_ram(CpuState *) { return 0; }
uint32_t entry_counted(CpuState *cpu) {
  cpu->A++;
  return 5;
}

const DispatchEntry kRows[] = {
    {0x008000, {nullptr, nullptr, nullptr, entry_a}, 0},       {0x009000, {entry_b, entry_b, entry_b, entry_b}, 2},
    {0x00A000, {nullptr, nullptr, nullptr, entry_counted}, 0}, {0x00B000, {nullptr, nullptr, nullptr, nullptr}, 0},
    {0x7E2000, {nullptr, nullptr, nullptr, entry_ram}, 0},     {0x7E3000, {nullptr, nullptr, nullptr, entry_ram}, 0},
};
constexpr uint32_t kRowCount = sizeof kRows / sizeof kRows[0];

TEST_F(RtlTest, LookupFindsRowsByAddressAndWidths) {
  cpu_select_program(kRows, kRowCount, nullptr, 0);
  struct Case {
    const char *name;
    uint32_t pc24;
    uint8_t m, x;
    RecompEntryFn expect;
  } cases[] = {
      {"first row", 0x008000, 1, 1, entry_a},          {"first row, 16-bit accumulator", 0x008000, 0, 1, nullptr},
      {"a middle row", 0x009000, 0, 0, entry_b},       {"last ROM row", 0x00A000, 1, 1, entry_counted},
      {"between rows", 0x008800, 1, 1, nullptr},       {"before the first row", 0x007FFF, 1, 1, nullptr},
      {"after the last row", 0x7E3001, 1, 1, nullptr}, {"row without entries", 0x00B000, 1, 1, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    g_cpu.m = c.m;
    g_cpu.x = c.x;
    EXPECT_EQ(_cpu_dispatch_lookup(&g_cpu, c.pc24), c.expect);
  }
  // Without a cartridge a low ROM bank counts as mirrored in bank $80.
  g_cpu.m = g_cpu.x = 1;
  EXPECT_EQ(cpu_dispatch_has_entry(&g_cpu, 0x808000), 1);
  EXPECT_EQ(cpu_dispatch_has_entry(&g_cpu, 0x80B000), 0);
  EXPECT_EQ(cpu_dispatch_inline_arg_bytes(0x809000), 2);
  EXPECT_EQ(cpu_dispatch_inline_arg_bytes(0x008000), 0);
  // The interpreted program has no entries at all.
  cpu_select_interpreted_program();
  EXPECT_EQ(cpu_dispatch_has_entry(&g_cpu, 0x008000), 0);
}

TEST_F(RtlTest, ContinuationThroughTheTable) {
  cpu_select_program(kRows, kRowCount, nullptr, 0);
  g_cpu.hrv = 2;
  // A native entry: PB takes the target's bank, hrv is cleared, the count passes up.
  EXPECT_EQ(cpu_dispatch_pc_from(&g_cpu, 0x80A000, 0x01FF, 0x008123), 5u);
  EXPECT_EQ(g_cpu.PB, 0x80);
  EXPECT_EQ(g_cpu.hrv, 0);
  EXPECT_EQ(g_cpu.A, 1);
  // Nothing known at the address (nor at its mirror): the return counts as balanced.
  g_cpu.S = 0x0100;
  EXPECT_EQ(cpu_dispatch_pc_from(&g_cpu, 0x04C000, 0x01FF, 0x008123), 0u);
  EXPECT_EQ(g_cpu.S, 0x01FF);
  EXPECT_EQ(g_cpu.PB, 0x04);
  // A row without an entry for the widths goes to the interpreter (which finds an RTS:
  // without a console every ROM address reads the image's first byte).
  static uint8_t rts_rom[1] = {0x60};
  g_rom = rts_rom;
  g_cpu.e = 0;
  g_cpu.S = 0x1FEE;
  uint32_t hits = interp_tier_hit_count();
  EXPECT_EQ(cpu_dispatch_pc_from(&g_cpu, 0x00B000, 0x01F0, 0x008123), 0u);
  EXPECT_EQ(interp_tier_hit_count(), hits + 1);
  g_rom = nullptr;
  uint64_t found, not_found;
  cpu_dispatch_found_totals(&found, &not_found);
  EXPECT_GE(found, 1u);
  EXPECT_GE(not_found, 2u);
}

TEST_F(RtlTest, CallsFromTheInterpreterAndTheDispatcher) {
  cpu_select_program(kRows, kRowCount, nullptr, 0);
  // A bounce from the interpreter: the call kind is handed to the entry.
  EXPECT_EQ(cpu_dispatch_pc_paired(&g_cpu, 0x00A000, 3), 5u);
  EXPECT_EQ(g_cpu.hrv, 3);
  EXPECT_EQ(cpu_dispatch_pc_paired(&g_cpu, 0x00C000, 3), 0u);
  // A JSR made by the dispatcher pushes the return bytes like the processor.
  g_cpu.S = 0x01FF;
  g_cpu.PB = 0x12;
  EXPECT_EQ(cpu_dispatch_call_pc(&g_cpu, 0x00A000, 0x008765), 5u);
  EXPECT_EQ(g_cpu.S, 0x01FD);
  EXPECT_EQ(wram[0x01FF], 0x87);
  EXPECT_EQ(wram[0x01FE], 0x67);
  EXPECT_EQ(g_cpu.hrv, 2);
  // With the return bytes already pushed, a JSL-style call switches PB for the callee only.
  EXPECT_EQ(cpu_dispatch_call_pc_pushed(&g_cpu, 0x80A000, 0x008765, 3, nullptr), 5u);
  EXPECT_EQ(g_cpu.PB, 0x12);
  // Without an entry the interpreter takes the call (the callee is a lone RTL: without
  // a console every ROM address reads the image's first byte) and the frame balances.
  static uint8_t rtl_rom[1] = {0x6B};
  g_rom = rtl_rom;
  g_cpu.e = 0;
  g_cpu.S = 0x01F0;
  EXPECT_EQ(cpu_dispatch_call_pc_pushed(&g_cpu, 0x00C000, 0x008765, 3, nullptr), 0u);
  EXPECT_EQ(g_cpu.S, 0x01F3);
  g_rom = nullptr;
}

TEST_F(RtlTest, RamGuardVetoesChangedOrUnguardedRoutines) {
  const uint8_t code[] = {0xA9, 0x01, 0x60};
  std::copy(code, code + 3, wram.begin() + 0x2000);
  const RamRoutineGuard guards[] = {{0x7E2000, 3, recomp_fnv1a32(code, 3)}};
  cpu_select_program(kRows, kRowCount, guards, 1);
  EXPECT_EQ(_cpu_dispatch_lookup(&g_cpu, 0x7E2000), entry_ram);
  EXPECT_STREQ(cpu_dispatch_entry_reason(0x7E2000, 3), "compiled_entry_available_check_policy");
  wram[0x2001] = 0x02;
  testing::internal::CaptureStderr();
  EXPECT_EQ(_cpu_dispatch_lookup(&g_cpu, 0x7E2000), nullptr);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[ram-guard] $7E2000 live WRAM bytes no longer match"), std::string::npos);
  EXPECT_STREQ(cpu_dispatch_entry_reason(0x7E2000, 3), "ram_guard_mismatch");
  // An entry in work RAM without a guard row is vetoed; the message shows on the
  // 1st, 2nd, 4th and 8th veto only.
  testing::internal::CaptureStderr();
  for (int i = 0; i < 9; i++) EXPECT_EQ(_cpu_dispatch_lookup(&g_cpu, 0x7E3000), nullptr);
  err = testing::internal::GetCapturedStderr();
  for (const char *n : {"[x1]", "[x2]", "[x4]", "[x8]"}) EXPECT_NE(err.find(n), std::string::npos) << n;
  EXPECT_EQ(err.find("[x3]"), std::string::npos);
  EXPECT_EQ(err.find("[x9]"), std::string::npos);
  EXPECT_STREQ(cpu_dispatch_entry_reason(0x7E3000, 3), "ram_guard_missing");
  EXPECT_STREQ(cpu_dispatch_entry_reason(0x7E3000, 0), "missing_exact_variant");
  EXPECT_STREQ(cpu_dispatch_entry_reason(0x00C000, 3), "missing_entry");
}

TEST_F(RtlTest, MirrorRowNeedsTheSameRomBytesInBothBanks) {
  static const DispatchEntry rows[] = {{0x048000, {nullptr, nullptr, nullptr, entry_a}, 0}};
  cpu_select_program(rows, 1, nullptr, 0);
  std::vector<uint8_t> rom(0x40000, 0xEA);
  struct Case {
    const char *name;
    uint8_t type;
    int want;
  } cases[] = {
      {"LoROM mirrors bank $04 at $84", kCartLorom, 1},
      {"a cartridge with no ROM mapping there", kCartUnknown, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Snes *snes = snes_init(wram.data());
    ASSERT_NE(snes, nullptr);
    ASSERT_TRUE(cart_load(snes->cart, c.type, rom.data(), (int)rom.size(), 0));
    g_snes = snes;
    EXPECT_EQ(cpu_dispatch_has_entry(&g_cpu, 0x848000), c.want);
    EXPECT_EQ(cpu_aot_rom_mapping_matches(0x848000, 0x20000, 4), c.want);
    g_snes = nullptr;
    snes_free(snes);
  }
}

TEST_F(RtlTest, ConsoleWorkIsChargedToTheCpuClock) {
  Snes *snes = snes_init(wram.data());
  ASSERT_NE(snes, nullptr);
  g_snes = snes;
  g_cpu.master_cycles = 5000;
  snes->master_clock = 5000;
  rtl_snes_charge_master_cycles(snes, 1364);
  EXPECT_EQ(g_cpu.master_cycles, 6364u);
  EXPECT_EQ(snes->master_clock, 6364u);
  int16_t line = -1;
  uint16_t dot = 0xFFFF;
  EXPECT_EQ(snes_beam_probe_for_audio_trace(&line, &dot), snes->hpos);
  EXPECT_EQ(line, (int16_t)snes->vpos);
  g_snes = nullptr;
  snes_free(snes);
  EXPECT_EQ(snes_beam_probe_for_audio_trace(&line, &dot), 0);
  EXPECT_EQ(line, 0);
}

// ---- Watchdog and refresh ---------------------------------------------------------------------

TEST_F(RtlTest, RefreshChargesWholeLines) {
  struct Case {
    const char *name;
    uint64_t upto, master, phase;
    uint64_t want_master, want_phase;
  } cases[] = {
      {"three lines and 10 clocks", 1000, 1000 + 1364 * 3 + 10, 0, 1000 + 1364 * 3 + 10 + 120, 10},
      {"less than a line", 1000, 1500, 0, 1500, 500},
      {"the phase carries over", 1000, 1500, 900, 1540, 36},
      {"a jump is not charged", 1000, 1000 + 5588308, 0, 1000 + 5588308, 0},
      {"nothing charged yet", 0, 5000, 0, 5000, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    snes_refresh_state_set(c.phase, c.upto);
    g_cpu.master_cycles = c.master;
    snes_refresh_charge();
    uint64_t phase, upto;
    snes_refresh_state_get(&phase, &upto);
    EXPECT_EQ(g_cpu.master_cycles, c.want_master);
    EXPECT_EQ(phase, c.want_phase);
    EXPECT_EQ(upto, c.want_master);
  }
}

TEST_F(RtlTest, WatchdogSleepsBeforeTheFirstFrame) {
  g_frame_start_clock -= 60000;
  for (int i = 0; i < 3 * kWatchdogCallsPerClockRead; i++) WatchdogCheck();
  EXPECT_EQ(g_watchdog_tripped, 0);
}

TEST_F(RtlTest, WatchdogAbandonsALongFrameOnce) {
  snes_frame_counter = 7;
  wram[0x0100] = 3;
  frame("bank_04_8000_M1X1", 0x01F0);
  volatile int jumps = 0;
  testing::internal::CaptureStderr();
  if (setjmp(g_watchdog_jmp) == 0) {
    g_frame_start_clock -= 6000;  // the frame started six seconds ago
    for (int i = 0; i < 2 * kWatchdogCallsPerClockRead; i++) WatchdogCheck();
  } else {
    jumps = jumps + 1;
  }
  // Disarmed: further checks do not jump again.
  for (int i = 0; i < 2 * kWatchdogCallsPerClockRead; i++) WatchdogCheck();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(g_watchdog_tripped, 1);
  EXPECT_NE(err.find("=== WATCHDOG: Frame 7 exceeded 6."), std::string::npos);
  EXPECT_NE(err.find("Game mode: 3 | WatchdogCheck calls: 10000\n"), std::string::npos);
  EXPECT_NE(err.find("  [0] bank_04_8000_M1X1\n"), std::string::npos);
  EXPECT_NE(err.find("=== stack-balance auditor: disabled ==="), std::string::npos);
  // The next frame starts with an empty stack.
  WatchdogFrameStart();
  EXPECT_EQ(g_recomp_stack_top, 0);
  EXPECT_EQ(g_watchdog_tripped, 0);
}

}  // namespace
