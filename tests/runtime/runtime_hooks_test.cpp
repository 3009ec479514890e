// The runtime's hooks: what SnesInit wires into the console and the audio trace, and
// the host services the runtime asks before its own work.
#include "runtime/runtime_hooks.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/audio_trace.h"
#include "console/console_hooks.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/recomp_hw.h"
#include "runtime/rtl_audio.h"
#include "runtime/rtl_game.h"

namespace {

int s_observed = 0;
int observe(uint16_t, uint8_t) {
  s_observed++;
  return 0;
}

class RuntimeHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console_ = g_console_hooks;
    host_ = g_rtl_host_hooks;
    s_observed = 0;
  }
  void TearDown() override {
    RtlRemoveApuPortObserver(observe);
    g_console_hooks = console_;
    g_rtl_host_hooks = host_;
    snes_frame_counter = 0;
  }
  ConsoleHooks console_{};
  RtlHostHooks host_{};
};

}  // namespace

TEST_F(RuntimeHooksTest, SnesInitWiresTheSoundPortsAndTheFrameStamp) {
  g_console_hooks = ConsoleHooks{};
  ASSERT_NE(SnesInit(nullptr, 0), nullptr);
  ASSERT_TRUE(RtlAddApuPortObserver(observe));
  snes_frame_counter = 77;
  audio_trace_reset_for_test();
  snes_writeBBus(g_snes, 0x40, 0x11);  // the console hands the write to the runtime's glue
  EXPECT_EQ(s_observed, 1);
  std::vector<AudioTracePortEvent> events(16);
  uint64_t oldest, total;
  events.resize(audio_trace_copy_port_events(0, 16, events.data(), &oldest, &total));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().kind, kAudioEvCpuPortWrite);
  EXPECT_EQ(events.front().frame, 77u);
  audio_trace_reset_for_test();
}

TEST_F(RuntimeHooksTest, AModClaimsASoundPortWriteBeforeTheGlue) {
  ASSERT_NE(SnesInit(nullptr, 0), nullptr);
  ASSERT_TRUE(RtlAddApuPortObserver(observe));
  g_rtl_host_hooks.mod_filter_apu_write = [](uint16_t address, uint8_t) { return address == 0x2140 ? 1 : 0; };
  WriteReg(0x2140, 0x01);
  EXPECT_EQ(s_observed, 0);
  WriteReg(0x2141, 0x01);
  EXPECT_EQ(s_observed, 1);
  g_rtl_host_hooks.mod_filter_apu_write = nullptr;
  WriteReg(0x2140, 0x02);
  EXPECT_EQ(s_observed, 2);
}
