// Main-loop diagnostics: the frame limit and state trace switches, the state-trace
// line, the frame-timing file and profile report, and the key-map report.
#include "host/host_diag.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/config.h"
#include "host/keymap.h"
#include "runtime/cpu_state.h"
#include "support/test_support.h"

namespace {

std::string ReadText(const std::string &path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

struct HostDiagTest : ::testing::Test {
  krvtest::ScratchDir dir;
  void SetUp() override { host_diag_reset_for_test(); }
  void TearDown() override {
    host_diag_reset_for_test();
    for (const char *v : {"HALYARD_RUN_FRAMES", "HALYARD_STATE_TRACE", "HALYARD_STATE_TRACE_START_FRAME",
                          "HALYARD_FRAME_TIMING", "HALYARD_HOST_PROFILE_START_FRAME"})
      unsetenv(v);
  }
};

TEST_F(HostDiagTest, StateTraceLines) {
  std::string trace = dir.file("trace.csv");
  setenv("HALYARD_RUN_FRAMES", "300", 1);
  setenv("HALYARD_STATE_TRACE", trace.c_str(), 1);
  setenv("HALYARD_STATE_TRACE_START_FRAME", "2", 1);
  host_diag_configure();
  EXPECT_EQ(g_diag.run_frames, 300u);
  std::vector<uint8_t> wram(0x20000);
  uint8_t *saved = g_cpu.wram;
  CpuState saved_cpu = g_cpu;
  g_cpu.wram = wram.data();
  g_cpu.A = 0x1234, g_cpu.X = 0x5, g_cpu.Y = 0xFFFF, g_cpu.S = 0x1FF, g_cpu.D = 0x300;
  g_cpu.DB = 0x7E, g_cpu.PB = 0x80, g_cpu.P = 0x34;
  host_diag_state_trace(1);  // before the start frame
  host_diag_state_trace(2);
  g_cpu = saved_cpu;
  g_cpu.wram = saved;
  host_diag_shutdown(0, 2);
  // CRC-32 of 128 KiB of zero bytes.
  EXPECT_EQ(ReadText(trace), "2,7ee8cdcd,1234,0005,ffff,01ff,0300,7e,80,34\n");
}

TEST_F(HostDiagTest, FrameTimingFileAndProfile) {
  std::string path = dir.file("timing.csv");
  setenv("HALYARD_FRAME_TIMING", path.c_str(), 1);
  setenv("HALYARD_HOST_PROFILE_START_FRAME", "3", 1);
  host_diag_configure();
  for (uint32_t frame = 0; frame < 5; frame++) {
    host_diag_pass_begin(frame, 10.0 + frame);
    host_diag_stage(kStageGuest, 0.002);
    host_diag_stage(kStageUploadPresent, 0.001);
    host_diag_frame_timing(frame + 1, 10.5 + frame, 1.0);
  }
  EXPECT_TRUE(g_diag.profile);
  EXPECT_EQ(g_diag.timings[kStageGuest].count, 3u);  // frames 3, 4 and 5 of the profile
  host_diag_shutdown(20.0, 5);
  std::string text = ReadText(path);
  std::istringstream lines(text);
  std::string header, first;
  std::getline(lines, header);
  std::getline(lines, first);
  EXPECT_EQ(header,
            "frame,present_seconds,guest_periods,guest_ms,raster_ms,acquire_ms,compose_ms,present_ms,trace_ms,hook_ms,"
            "events_ms,wait_ms");
  EXPECT_EQ(first,
            "3,0.500000000,1.000000,2.000000,0.000000,0.000000,0.000000,1.000000,0.000000,0.000000,0.000000,"
            "0.000000");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
}

TEST_F(HostDiagTest, KeymapReport) {
  config_reset_for_test();
  ASSERT_TRUE(KeyMapHandleIni("Pause", "Shift+p"));
  ASSERT_TRUE(KeyMapHandleIni("Rewind", "F8"));
  testing::internal::CaptureStderr();
  host_diag_keymap_dump();
  std::string out = testing::internal::GetCapturedStderr();
  config_reset_for_test();
  EXPECT_NE(out.find("[keymap] Pause = Shift+P\n"), std::string::npos) << out;
  EXPECT_NE(out.find("[keymap] Rewind = F8\n"), std::string::npos) << out;
  EXPECT_NE(out.find("[keymap] OpenLauncher = (unbound among the probed keys)\n"), std::string::npos) << out;
}

}  // namespace
