// Run-ahead on small programs: the game's state after every host frame is exactly the
// state of a run without run-ahead (including what the renderer leaves for the game to
// read: the field bit and the range/time-over flags), the frame counter moves by one
// per host frame, and the settings clamp and cycle.
#include "host/snes_runahead.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/digest.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "host/k3_console.h"
#include "host/k3_frame.h"
#include "host/present.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

namespace {

class RunaheadTest : public ::testing::Test {
 protected:
  void Boot(const char *program) {
    ASSERT_TRUE(k3test::BootK3Console(program, &rom_));
    snes_frame_counter = 0;
  }
  void TearDown() override {
    testing::internal::CaptureStderr();
    snes_runahead_set_frames(0);
    snes_runahead_set_capture(nullptr, nullptr);
    snes_runahead_shutdown();
    testing::internal::GetCapturedStderr();
    k3test::FreeK3Console();
  }
  static std::string StateLine() {
    char line[128];
    std::snprintf(line, sizeof line, "%u %08x %04x %04x %04x %04x %02x %02x f%d r%d t%d", snes_frame_counter,
                  crc32_compute(g_ram, sizeof g_ram), g_cpu.A, g_cpu.X, g_cpu.Y, g_cpu.S, g_cpu.P, g_cpu.PB,
                  g_ppu->even_frame, g_ppu->obj_range_over, g_ppu->obj_time_over);
    return line;
  }
  // The host's two paths: a plain frame and its capture, or run-ahead with the capture.
  std::vector<std::string> Trace(const char *program, int ahead, int frames) {
    Boot(program);
    uint32_t frame = 0;
    testing::internal::CaptureStderr();
    snes_runahead_set_capture(RunaheadCapture, &frame);
    snes_runahead_set_frames(ahead);
    std::vector<std::string> trace;
    for (int i = 0; i < frames; i++) {
      if (!snes_runahead_run_frame(0)) {
        RtlRunFrame(0);
        CaptureSimulationFrame(frame);
      }
      frame++;
      trace.push_back(StateLine());
    }
    testing::internal::GetCapturedStderr();
    TearDown();
    return trace;
  }
  std::vector<uint8_t> rom_;
};

TEST_F(RunaheadTest, TheGameGoesOnExactlyAsWithoutRunAhead) {
  for (const char *program : {"field_echo", "frame_program"}) {
    SCOPED_TRACE(program);
    std::vector<std::string> plain = Trace(program, 0, 50);
    std::vector<std::string> ahead = Trace(program, 2, 50);
    EXPECT_EQ(ahead, plain);
    EXPECT_EQ(std::string(plain.back(), 0, 3), "50 ");  // one frame per host frame
  }
}

TEST_F(RunaheadTest, ThePictureShownIsTheLastSpeculativeFrames) {
  // field_echo counts NMIs at $0102: the speculative frames run, their picture is
  // captured, and the count afterwards is the real one.
  Boot("field_echo");
  uint32_t frame = 0;
  int presents = 0;
  static int *s_presents;
  s_presents = &presents;
  testing::internal::CaptureStderr();
  snes_runahead_set_capture([](const uint32_t *, bool present) { *s_presents += present ? 1 : 0; }, &frame);
  snes_runahead_set_frames(2);
  for (int i = 0; i < 10; i++) EXPECT_EQ(snes_runahead_run_frame(0), 1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(presents, 10);
  EXPECT_EQ(snes_frame_counter, 10u);
  EXPECT_EQ(g_ram[0x0102], 9);  // the boot frame delivers no NMI
}

TEST_F(RunaheadTest, SettingsClampCycleAndComplain) {
  Boot("field_echo");
  struct Case {
    const char *env;
    int want;
  } cases[] = {{"9", 4}, {"-3", 0}, {"", 0}, {"2", 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.env);
    setenv("HALYARD_RUNAHEAD", c.env, 1);
    testing::internal::CaptureStderr();
    snes_runahead_configure();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(snes_runahead_frames(), c.want);
  }
  unsetenv("HALYARD_RUNAHEAD");
  testing::internal::CaptureStderr();
  snes_runahead_set_frames(2);  // unchanged: no message
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  for (int from : {0, 1, 2, 3, 4, 9, -1})
    EXPECT_EQ(snes_runahead_next_setting(from), from >= 0 && from < 4 ? from + 1 : 0);

  // No capture callback: declined once with one warning, and off.
  snes_runahead_set_capture(nullptr, nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(snes_runahead_run_frame(0), 0);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("host provided no frame capture"), std::string::npos);
  EXPECT_EQ(snes_runahead_frames(), 0);
  EXPECT_FALSE(snes_runahead_active());
}

}  // namespace
