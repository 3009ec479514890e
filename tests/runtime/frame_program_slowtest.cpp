// A whole cartridge through the frame runner and the game's frame function: the ca65
// program tests/asm/frame_program.s boots, takes one NMI per frame and calls a long
// routine that spans frame deadlines. Run 600 frames interpreted, then again with that
// routine as a native translation (which the deadline interrupts in its loop, so the
// interpreter finishes it from the block where it yielded): the work RAM must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bridge_fixture.h"
#include "host/k3_frame.h"
#include "runtime/interp_bridge_diag.h"
#include "runtime/interp_bridge_internal.h"
#include "runtime/recomp_frame.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

using RecompPolicy = RecompPolicyOf<0>;

namespace {

// The routine at $00:8100, for 16-bit A and X.
uint32_t body_00_8100_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8100
  BLOCK(0x8100, 3);
  LDX16(IMM, 0x0000);
L_8103:  // 00:8103
  BLOCK(0x8103, 32);
  LDA16(ABSX, 0x0200);
  EOR16(IMM, 0x5A5A);
  CLC();
  ADC16(DP, 0x16);
  STA16(DP, 0x16);
  STA16(ABSX, 0x0200);
  INX16();
  INX16();
  CPX16(IMM, 0x0800);
  BNE(L_8103);
  // 00:8118
  BLOCK(0x8118, 6);
  RTL(0x008118);
}
RECOMP_ENTRY(bank_00_8100_M0X0, 0x8100, body_00_8100_M0X0)

const DispatchEntry kWorkNative[] = {{0x008100, {bank_00_8100_M0X0, nullptr, nullptr, nullptr}, 0}};

constexpr uint32_t kFrames = 600;
constexpr uint32_t kNmiCount = 0x0010, kCalls = 0x0014, kSum = 0x0016, kDone = 0x0018, kTable = 0x0200;

uint16_t word_at(const std::vector<uint8_t> &ram, uint32_t a) { return (uint16_t)(ram[a] | ram[a + 1] << 8); }

std::vector<uint8_t> run_program(bool native) {
  std::vector<uint8_t> rom = krvtest::read_file(krvtest::asm_program("frame_program"));
  if (rom.empty()) return {};
  if (native)
    cpu_select_program(kWorkNative, 1, nullptr, 0);
  else
    cpu_select_interpreted_program();
  K3ResetExecution();
  RtlRegisterGame(&kK3GameInfo);
  if (!SnesInit(rom.data(), (uint32_t)rom.size())) return {};
  for (uint32_t f = 0; f < kFrames; f++) RtlRunFrame(0);
  std::vector<uint8_t> ram(g_ram, g_ram + sizeof g_ram);
  cpu_select_program(nullptr, 0, nullptr, 0);
  RtlRegisterGame(nullptr);
  release_console();
  return ram;
}

// A resume-ring entry that ended a slice at a deadline inside the native routine's loop.
bool yielded_in_the_loop_since(uint64_t first) {
  for (uint64_t i = first; i < interp_bridge_resume_total(); i++) {
    InterpResumeRecord r;
    if (interp_bridge_resume_get(i, &r) && r.site == kResumeDeadlineUnwind && r.to == 0x008103) return true;
  }
  return false;
}

TEST(FrameProgram, RunsSixHundredFramesWithItsCounters) {
  std::vector<uint8_t> ram = run_program(false);
  ASSERT_FALSE(ram.empty()) << "the assembled program is missing or was refused";
  EXPECT_EQ(snes_frame_counter, kFrames);
  EXPECT_EQ(word_at(ram, kNmiCount), kFrames - 1);  // every frame but the boot frame
  EXPECT_EQ(word_at(ram, kCalls), 0);
  EXPECT_EQ(ram[kDone], 1);
  // The same work in C++.
  std::vector<uint16_t> table(1024);
  uint16_t sum = 0;
  for (int i = 0; i < 1024; i++) table[i] = (uint16_t)(i * 2);
  for (int call = 0; call < 40; call++) {
    for (uint16_t &v : table) {
      sum = (uint16_t)(sum + (v ^ 0x5A5A));
      v = sum;
    }
  }
  EXPECT_EQ(word_at(ram, kSum), sum);
  for (int i = 0; i < 1024; i++) ASSERT_EQ(word_at(ram, kTable + 2 * i), table[i]) << "table word " << i;
}

TEST(FrameProgram, OneRoutineNativeEndsWithTheSameWorkRam) {
  std::vector<uint8_t> interpreted = run_program(false);
  ASSERT_FALSE(interpreted.empty());
  uint64_t ring_before = interp_bridge_resume_total();
  uint64_t native_before = g_dispatch_found1;
  std::vector<uint8_t> native = run_program(true);
  ASSERT_FALSE(native.empty());
  EXPECT_GE(g_dispatch_found1 - native_before, 40u) << "the native routine did not run";
  EXPECT_TRUE(yielded_in_the_loop_since(ring_before)) << "no deadline fell inside the native routine";
  // The stack page below S holds interrupt frames pushed at timing-dependent points;
  // everything else must agree byte for byte.
  std::fill(interpreted.begin() + 0x1F00, interpreted.begin() + 0x2000, 0);
  std::fill(native.begin() + 0x1F00, native.begin() + 0x2000, 0);
  EXPECT_TRUE(interpreted == native);
  EXPECT_EQ(word_at(native, kNmiCount), kFrames - 1);
}

}  // namespace
