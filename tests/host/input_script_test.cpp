// The input script: parsing and refusals, the frame timeline of waits and presses,
// instant entries that run together, work-RAM pokes and force pokes, and until.
#include "host/input_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/config.h"
#include "host/host_events.h"
#include "runtime/cpu_state.h"
#include "support/test_support.h"

namespace {

struct InputScriptTest : ::testing::Test {
  std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000);
  uint8_t *saved_wram = nullptr;
  krvtest::ScratchDir dir;

  void SetUp() override {
    saved_wram = g_cpu.wram;
    g_cpu.wram = wram.data();
    ScriptFree();
    host_events_reset_for_test();
  }
  void TearDown() override {
    ScriptFree();
    g_cpu.wram = saved_wram;
    host_events_reset_for_test();
  }
  // Loads the text as a script; returns what went to standard error.
  std::string Load(const std::string &text) {
    std::string path = dir.file("run.txt");
    FILE *f = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    testing::internal::CaptureStderr();
    LoadScript(path.c_str());
    return testing::internal::GetCapturedStderr();
  }
  // Pad bits of the next frames, stopping at a quit.
  std::vector<uint32_t> Run(int frames) {
    std::vector<uint32_t> bits;
    testing::internal::CaptureStderr();
    for (int i = 0; i < frames && !g_script.quit; i++) bits.push_back(TickScript());
    log = testing::internal::GetCapturedStderr();
    return bits;
  }
  std::string log;
};

TEST_F(InputScriptTest, WaitPressQuitTimeline) {
  Load("wait 10\npress a 5\nquit\n");
  std::vector<uint32_t> bits = Run(100);
  // Frames 1-10 idle, A on 11-15, 16 idle (the press advances), the quit on frame 17.
  ASSERT_EQ(bits.size(), 17u);
  for (size_t i = 0; i < bits.size(); i++) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(bits[i], i >= 10 && i < 15 ? 0x100u : 0u);
  }
  EXPECT_EQ(g_script.quit, 1);
  EXPECT_EQ(g_script.failed, 0);
  EXPECT_EQ(g_script.controllers, 1u);
}

TEST_F(InputScriptTest, UntilTimesOutAndFailsTheRun) {
  Load("until 1F00 == 3 100\npress a\n");
  Run(1000);
  EXPECT_NE(log.find("timed out after 100 frames"), std::string::npos) << log;
  EXPECT_EQ(g_script.failed, 1);
  EXPECT_EQ(g_script.quit, 1);
  EXPECT_EQ(g_script.entries[0].elapsed, 101);
}

TEST_F(InputScriptTest, UntilWaitsForItsValue) {
  Load("until16 1F00 != 0 50\npress b 1\n");
  EXPECT_EQ(Run(3), (std::vector<uint32_t>{0, 0, 0}));
  wram[0x1F01] = 0x12;
  EXPECT_EQ(Run(1), std::vector<uint32_t>{0x1u});  // the until passes and the press runs in the same frame
  EXPECT_NE(log.find("until 01F00 ok after 3 frames"), std::string::npos) << log;
  EXPECT_EQ(g_script.failed, 0);
}

TEST_F(InputScriptTest, RefusedLines) {
  std::string err = Load(
      "# a comment line\n"
      "\n"
      "until16 1FFFF == 0\n"
      "until 100 >= 1\n"
      "PRESS a\n"
      "poke 20000 01\n"
      "poke 100 0\n"
      "press start # a trailing comment\n");
  EXPECT_NE(err.find("script: bad until16 line: until16 1FFFF == 0"), std::string::npos) << err;
  EXPECT_NE(err.find("script: bad until line"), std::string::npos) << err;
  EXPECT_NE(err.find("script: unknown command 'PRESS'"), std::string::npos) << err;
  EXPECT_NE(err.find("script: bad poke line: poke 20000 01"), std::string::npos) << err;
  EXPECT_NE(err.find("script: bad poke line: poke 100 0"), std::string::npos) << err;
  ASSERT_EQ(g_script.count, 1);
  EXPECT_EQ(g_script.entries[0].kind, 0x8u);  // Start
  EXPECT_EQ(g_script.failed, 0);
}

TEST_F(InputScriptTest, ABadToggleLineFailsTheRun) {
  std::string err = Load("turbo maybe\n");
  EXPECT_NE(err.find("script: expected 'turbo on' or 'turbo off': turbo maybe"), std::string::npos) << err;
  EXPECT_EQ(g_script.quit, 1);
  EXPECT_EQ(g_script.failed, 1);
}

TEST_F(InputScriptTest, InstantEntriesRunTogether) {
  Load("wait 2\nturbo on\nrenderer toggle\nturbo off\nquit\n");
  std::vector<uint32_t> bits = Run(10);
  EXPECT_EQ(bits.size(), 3u);  // two waiting frames, then everything at once
  EXPECT_FALSE(g_turbo);
  EXPECT_NE(log.find("turbo on"), std::string::npos);
  EXPECT_NE(log.find("renderer="), std::string::npos);
  EXPECT_NE(log.find("quit"), std::string::npos);
  EXPECT_EQ(g_script.quit, 1);
}

TEST_F(InputScriptTest, PokesAndForcePokes) {
  Load("poke 10 AABB\npokefor 20 01 3\nforcepoke 100 FF\n");
  Run(1);
  EXPECT_EQ(wram[0x10], 0xAA);
  EXPECT_EQ(wram[0x11], 0xBB);
  Run(12);
  EXPECT_EQ(wram[0x20], 0x01);
  EXPECT_EQ(wram[0x100], 0xFF);
  // From then on the force poke holds its byte around every frame.
  wram[0x100] = 0;
  wram[0x20] = 0;
  ScriptApplyForcePokes();
  EXPECT_EQ(wram[0x100], 0xFF);
  Run(5);
  EXPECT_EQ(wram[0x100], 0xFF);
  EXPECT_EQ(wram[0x20], 0);  // an ordinary poke does not come back
}

TEST_F(InputScriptTest, MissingOrIrregularFileIsRefused) {
  std::string big = dir.file("big.txt");
  {
    std::string text(2 << 20, '#');
    FILE *f = std::fopen(big.c_str(), "w");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  for (std::string path : {dir.file("nothing.txt"), std::string("/dev/zero"), dir.path(), big}) {
    SCOPED_TRACE(path);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadScript(path.c_str()));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("script: cannot open"), std::string::npos);
    EXPECT_EQ(TickScript(), 0u);
  }
}

// Counts are digits only and range-checked; waits may not add up past the range.
TEST_F(InputScriptTest, CountsOutsideTheRangeAreBadLines) {
  struct Case {
    const char *name;
    const char *text;
    int32_t entries;
    int32_t first_wait;
  } cases[] = {
      {"largest wait", "wait 100000000\nquit\n", 1, 100000000},
      {"wait past the range", "wait 2147483647\nquit\n", 1, 0},
      {"waits adding up past the range", "wait 60000000\nwait 60000000\nquit\n", 1, 60000000},
      {"wait not a number", "wait abc\nwait 5x\nwait -3\nquit\n", 1, 0},
      {"press count past the range", "press a 2147483648\nquit\n", 1, 0},
      {"pokefor count past the range", "pokefor 10 FF 99999999999\nquit\n", 1, 0},
      {"until timeout past the range", "until 10 == 1 4294967296\nquit\n", 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ScriptFree();
    std::string err = Load(c.text);
    EXPECT_EQ(g_script.count, c.entries) << err;
    ASSERT_GT(g_script.count, 0);
    EXPECT_EQ(g_script.entries[0].wait, c.first_wait);
    if (c.entries == 1 && c.first_wait == 0) EXPECT_NE(err.find("script: bad"), std::string::npos) << err;
  }
}

}  // namespace
