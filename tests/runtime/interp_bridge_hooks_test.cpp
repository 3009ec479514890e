// Pre-opcode hooks: where they fire, their order, redirects and register changes; and
// the bounce policy that keeps scheduler calls in the interpreter.
#include "runtime/interp_bridge_hooks.h"

#include <gtest/gtest.h>

#include <vector>

#include "bridge_fixture.h"

namespace {

std::vector<int> s_calls;
void hook_one(CpuState *, uint32_t) { s_calls.push_back(1); }
void hook_two(CpuState *, uint32_t) { s_calls.push_back(2); }
void hook_redirect(CpuState *, uint32_t) { interp_bridge_pre_opcode_redirect(0x000900); }
void hook_sets_a(CpuState *cpu, uint32_t) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x33); }

class HookTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    s_calls.clear();
    interp_bridge_set_pre_opcode_hook(0, nullptr);
  }
  void TearDown() override {
    interp_bridge_set_pre_opcode_hook(0, nullptr);
    BridgeTest::TearDown();
  }
};

TEST_F(HookTest, HookFiresInEitherHalfOfTheAddressSpaceInRegistrationOrder) {
  code(0x0800, {0xEA, 0x60});  // NOP / RTS
  EXPECT_TRUE(interp_bridge_add_pre_opcode_hook(0x000800, hook_one));
  EXPECT_TRUE(interp_bridge_add_pre_opcode_hook(0x000800, hook_one));  // the same pair: kept once
  EXPECT_TRUE(interp_bridge_add_pre_opcode_hook(0x000800, hook_two));
  EXPECT_FALSE(interp_bridge_add_pre_opcode_hook(0x000800, nullptr));
  interp_bridge_run(&g_cpu, 0x800800);  // $80:0800 is the same work RAM
  EXPECT_EQ(s_calls, (std::vector<int>{1, 2}));
}

TEST_F(HookTest, RedirectSkipsTheHookedInstruction) {
  code(0x0800, {0xA9, 0x11, 0x85, 0x40, 0x60});  // LDA #$11 / STA $40 / RTS
  code(0x0900, {0xA9, 0x22, 0x85, 0x40, 0x60});  // LDA #$22 / STA $40 / RTS
  interp_bridge_add_pre_opcode_hook(0x000800, hook_redirect);
  interp_bridge_add_pre_opcode_hook(0x000800, hook_one);  // later hooks of the address do not run
  interp_bridge_run(&g_cpu, 0x000800);
  EXPECT_EQ(g_ram[0x40], 0x22);
  EXPECT_TRUE(s_calls.empty());
}

TEST_F(HookTest, HookedInstructionSeesTheHooksRegisters) {
  code(0x0800, {0xA9, 0x11, 0x85, 0x40, 0x60});
  interp_bridge_add_pre_opcode_hook(0x000802, hook_sets_a);
  interp_bridge_run(&g_cpu, 0x000800);
  EXPECT_EQ(g_ram[0x40], 0x33);
}

uint32_t marks_native(CpuState *cpu) {
  g_ram[0x50]++;
  cpu->S = (uint16_t)(cpu->S + 2);
  return 0;
}
const DispatchEntry kMarks[] = {{0x001000, {marks_native, marks_native, marks_native, marks_native}, 0}};

TEST_F(HookTest, SchedulerPolicyZeroInterpretsEveryCall) {
  select(kMarks, 1);
  code(0x1000, {0xE6, 0x51, 0x60});              // the guest form: INC $51 / RTS
  code(0x0800, {0x20, 0x00, 0x10, 0x80, 0xFE});  // JSR $1000 / BRA self
  code(0x0900, {0x20, 0x00, 0x10, 0x60});        // JSR $1000 / RTS
  EXPECT_EQ(interp_bridge_set_scheduler_aot_policy(0), 0);
  slice(0x000800, 20000);
  EXPECT_EQ(g_ram[0x50], 0);  // the scheduler interpreted the call
  EXPECT_EQ(g_ram[0x51], 1);
  g_cpu.S = 0x1FF0;
  interp_bridge_run(&g_cpu, 0x000900);
  EXPECT_EQ(g_ram[0x50], 1);  // a nested run still bounces
  EXPECT_EQ(interp_bridge_set_scheduler_aot_policy(-7), -1);
  const uint32_t exclusions[] = {0x801000};
  interp_bridge_set_lle_bounce_exclusions(exclusions, 1);  // bits 0-22: also $00:1000
  g_cpu.S = 0x1FF0;
  interp_bridge_run(&g_cpu, 0x000900);
  EXPECT_EQ(g_ram[0x50], 1);
  EXPECT_EQ(g_ram[0x51], 2);
  interp_bridge_set_lle_bounce_exclusions(nullptr, 0);
}

}  // namespace
