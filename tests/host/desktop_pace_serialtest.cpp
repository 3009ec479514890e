// The desktop program's pace: 300 paced frames of a cartridge in a real window (Xvfb)
// take five seconds of wall time. It measures the wall clock, so it runs with no
// other test beside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/desktop_harness.h"

namespace {

using namespace desktop_harness;

TEST(Desktop, ThreeHundredPacedFramesTakeFiveSeconds) {
  if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << "no " << kXvfbRun;
  if (!krvtest::file_exists(Rom("HelloWorld/HelloWorld.sfc"))) GTEST_SKIP() << "no test cartridges";
  Sandbox box;
  pid_t pid =
      Start(box, {"--no-launcher", Rom("HelloWorld/HelloWorld.sfc")},
            {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HALYARD_RUN_FRAMES=300"}, box.dir.file("run.log"), true);
  ASSERT_EQ(Wait(pid), 0);
  std::string log = ReadText(box.dir.file("run.log"));
  // The loop's own measure from its start to its end: 60.0 frames per second, within 2%.
  size_t at = log.find("video totals:");
  ASSERT_NE(at, std::string::npos) << log;
  double seconds = 0;
  std::sscanf(log.c_str() + log.find("seconds=", at), "seconds=%lf", &seconds);
  EXPECT_NEAR(seconds, 5.0, 0.1) << log;
}

}  // namespace
