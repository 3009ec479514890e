// Input replays end to end: the desktop program records a run into segments beside
// itself, plays a segment back with --replay-diagnostic (exit 0, or exit 2 with the
// divergence snapshot after an edited input), records nothing when switched off; and
// thousands of mutated replay files end playback cleanly (run this one under the
// sanitizer build too).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "host/desktop_harness.h"
#include "host/k3_console.h"
#include "host/krv_replay.h"
#include "host/replay_writer.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

namespace {

using namespace desktop_harness;

std::vector<std::string> Segments(const std::string &folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto &e : std::filesystem::directory_iterator(folder, ec)) {
    std::string p = e.path().string();
    if (p.size() > 7 && p.compare(p.size() - 7, 7, ".replay") == 0) out.push_back(p);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Runs the program with recording on (the suite's processes have it off).
int RunRecorded(const Sandbox &box, const std::vector<std::string> &args, std::vector<std::string> env,
                std::string *out) {
  unsetenv("KRV_REPLAY_RECORD");
  env.insert(env.end(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
  int rc = RunProgram(box, args, env, out);
  setenv("KRV_REPLAY_RECORD", "0", 1);
  return rc;
}

TEST(ReplayDesktop, NineHundredFramesRecordTwoSegmentsThatPlayBack) {
  std::string rom = Rom("HelloWorld/HelloWorld.sfc");
  if (!krvtest::file_exists(rom)) GTEST_SKIP() << "no " << rom;
  Sandbox box;
  std::string out;
  ASSERT_EQ(RunRecorded(box, {rom}, {"HALYARD_RUN_FRAMES=900"}, &out), 0) << out;
  std::vector<std::string> segs = Segments(box.dir.file("logs"));
  ASSERT_EQ(segs.size(), 2u) << out;
  for (const std::string &seg : segs) {
    SCOPED_TRACE(seg);
    EXPECT_EQ(ReadText(seg).rfind("KRV3REPLAY 1\nBUILD 0.1.1 ", 0), 0u);
    for (const char *suffix : {".sav", ".config.ini", ".mods.txt"})
      EXPECT_TRUE(krvtest::file_exists(seg + suffix)) << suffix;
  }
  EXPECT_EQ(RunRecorded(box, {"--replay-diagnostic", segs[0], rom}, {"KRV_REPLAY_FAST=1"}, &out), 0) << out;
  EXPECT_NE(out.find("[krv3-replay] all recorded checkpoints matched"), std::string::npos) << out;
  EXPECT_EQ(Segments(box.dir.file("logs")).size(), 2u);  // playback records nothing
}

TEST(ReplayDesktop, AnEditedInputWordEndsWithTheDivergenceAndExitCode2) {
  Sandbox box;
  std::string program = krvtest::asm_program("pad_echo"), out;
  ASSERT_EQ(RunRecorded(box, {program}, {"HALYARD_RUN_FRAMES=90"}, &out), 0) << out;
  std::vector<std::string> segs = Segments(box.dir.file("logs"));
  ASSERT_EQ(segs.size(), 1u) << out;
  std::string index = ReadText(segs[0]);
  size_t at = index.find("\nI 40 ");
  ASSERT_NE(at, std::string::npos);
  at += 6 + 7;  // the last digit of the input word
  index[at] = index[at] == '1' ? '0' : '1';
  WriteText(segs[0], index);
  EXPECT_EQ(RunRecorded(box, {"--replay-diagnostic", segs[0], program}, {"KRV_REPLAY_FAST=1"}, &out), 2) << out;
  EXPECT_NE(out.find("[krv3-replay] FIRST DIVERGENCE frame=40 "), std::string::npos) << out;
  EXPECT_TRUE(krvtest::file_exists(box.dir.file("replay-divergence.sav")));
  // A replay that cannot be opened ends the run before any window.
  EXPECT_EQ(RunRecorded(box, {"--replay-diagnostic", box.dir.file("none.replay"), program}, {}, &out), 2) << out;
}

TEST(ReplayDesktop, RecordingSwitchedOffCreatesNothing) {
  Sandbox box;
  std::string out;
  ASSERT_EQ(
      RunRecorded(box, {krvtest::asm_program("pad_echo")}, {"HALYARD_RUN_FRAMES=30", "KRV_REPLAY_RECORD=0"}, &out), 0)
      << out;
  EXPECT_FALSE(std::filesystem::exists(box.dir.file("logs")));
  EXPECT_EQ(out.find("[krv3-replay]"), std::string::npos) << out;
}

// One random change to a replay: a byte, a line, a number or the checkpoint bytes (with
// their digest made to match, so that the snapshot loader itself sees them).
void Mutate(std::mt19937 &rng, std::string *index, std::string *sav) {
  auto pick = [&](size_t n) { return n ? (size_t)(rng() % n) : 0; };
  std::vector<std::string> lines;
  std::stringstream ss(*index);
  for (std::string l; std::getline(ss, l);) lines.push_back(l);
  switch (rng() % 7) {
    case 0:
      if (!index->empty()) (*index)[pick(index->size())] = (char)rng();
      return;
    case 1: index->resize(pick(index->size() + 1)); return;
    case 2:
      if (!lines.empty()) lines.erase(lines.begin() + (long)pick(lines.size()));
      break;
    case 3:
      if (!lines.empty()) lines.insert(lines.begin() + (long)pick(lines.size()), lines[pick(lines.size())]);
      break;
    case 4: {
      // A number of a line replaced by another.
      if (lines.empty()) break;
      std::string &l = lines[pick(lines.size())];
      size_t space = l.find(' ', pick(l.size()));
      if (space == std::string::npos) break;
      size_t end = l.find(' ', space + 1);
      const char *values[] = {"0", "-1", "4294967296", "800", "801", "2d", "ffffffff", "16777216", "2097153", ""};
      l.replace(space + 1, end == std::string::npos ? std::string::npos : end - space - 1, values[rng() % 10]);
      break;
    }
    case 5: index->insert(pick(index->size() + 1), std::string(1 + pick(300), (char)rng())); return;
    default: {
      if (sav->empty()) return;
      for (int i = 0; i < 4; i++) (*sav)[pick(sav->size())] = (char)rng();
      uint32_t fnv = replay_fnv1a32(kFnv1aBasis, sav->data(), sav->size());
      for (std::string &l : lines) {
        if (l.rfind("S 0 ", 0) != 0) continue;
        char s[64];
        std::snprintf(s, sizeof s, "S 0 %zu %08x", sav->size(), fnv);
        l = s;
      }
      break;
    }
  }
  std::string text;
  for (const std::string &l : lines) text += l + "\n";
  *index = text;
}

TEST(ReplayFuzz, MutatedReplaysEndPlaybackCleanly) {
  krvtest::ScratchDir dir;
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);  // divergence snapshots and settings land here
  setenv("KRV_REPLAY_DIR", dir.file("rec").c_str(), 1);
  setenv("KRV_REPLAY_RECORD", "1", 1);
  KrvReplayResetForTest();
  std::vector<uint8_t> rom;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(k3test::BootK3Console("pad_echo", &rom));
  for (int i = 0; i < 12; i++) RtlRunFrame((uint32_t)(i * 0x21));
  KrvReplayShutdown();
  testing::internal::GetCapturedStderr();
  setenv("KRV_REPLAY_RECORD", "0", 1);
  KrvReplayResetForTest();
  std::vector<std::string> segs = Segments(dir.file("rec"));
  ASSERT_EQ(segs.size(), 1u);
  const std::string index = ReadText(segs[0]), sav = ReadText(segs[0] + ".sav");
  std::mt19937 rng(27);
  int finished = 0, failed = 0;
  const int kRuns = 3000;
  std::string seg = dir.file("m.replay");
  for (int run = 0; run < kRuns; run++) {
    std::string i2 = index, s2 = sav;
    for (int m = 1 + (int)(rng() % 3); m > 0; m--) Mutate(rng, &i2, &s2);
    WriteText(seg, i2);
    std::ofstream(seg + ".sav", std::ios::binary) << s2;
    k3test::FreeK3Console();
    testing::internal::CaptureStderr();
    bool armed = KrvReplayPlayback(seg.c_str());
    if (armed && k3test::BootK3Console("pad_echo", &rom)) {
      for (int f = 0; f < 40 && !KrvReplayFinished() && !KrvReplayFailed(); f++) RtlRunFrame(0);
    }
    std::string out = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(KrvReplayFinished() || KrvReplayFailed()) << "run " << run << "\n" << i2 << "\n" << out;
    finished += KrvReplayFinished();
    failed += KrvReplayFailed();
    KrvReplayResetForTest();
  }
  k3test::FreeK3Console();
  unsetenv("KRV_REPLAY_DIR");
  EXPECT_EQ(chdir(cwd), 0);
  std::printf("mutated replays: %d finished, %d failed\n", finished, failed);
  EXPECT_GT(failed, kRuns / 2);
}

}  // namespace
