// Input replays on a console running a test program as the game: recording into
// segments, playback that matches, the first divergence of an edited input, damaged
// segments that end playback with a message, and the switch that turns recording off.
#include "host/krv_replay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/k3_console.h"
#include "host/present.h"
#include "host/replay_writer.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_game.h"
#include "runtime/snapshot.h"
#include "support/test_support.h"

namespace {

std::string Text(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void Write(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::stringstream ss(text);
  for (std::string line; std::getline(ss, line);) lines.push_back(line);
  return lines;
}

std::string Join(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &l : lines) text += l + "\n";
  return text;
}

int Count(const std::string &text, const std::string &prefix) {
  int n = 0;
  for (const std::string &l : Lines(text)) n += l.rfind(prefix, 0) == 0;
  return n;
}

// The input word of frame i: the pads change every few frames.
uint32_t Input(int i) { return (uint32_t)((i / 5) * 0x111) & 0xFFFFFF; }

class KrvReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = dir_.file("replays");
    setenv("KRV_REPLAY_DIR", folder_.c_str(), 1);
    setenv("KRV_REPLAY_RECORD", "1", 1);
    KrvReplayResetForTest();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    cwd_ = cwd;
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);  // the divergence snapshot lands here
  }
  void TearDown() override {
    KrvReplayResetForTest();
    k3test::FreeK3Console();
    setenv("KRV_REPLAY_RECORD", "0", 1);
    unsetenv("KRV_REPLAY_DIR");
    KrvReplayResetForTest();
    EXPECT_EQ(chdir(cwd_.c_str()), 0);
  }

  // Records `frames` frames of a fresh console and drains the writer.
  void Record(int frames) {
    testing::internal::CaptureStderr();
    ASSERT_TRUE(k3test::BootK3Console("pad_echo", &rom_));
    // Frames run far faster than at the console's pace here: the writer gets time to
    // keep up, as it has at 60 frames per second.
    for (int i = 0; i < frames; i++) {
      RtlRunFrame(Input(i));
      if (i % 20 == 19) KrvReplayWaitForWriterForTest();
    }
    KrvReplayShutdown();
    log_ = testing::internal::GetCapturedStderr();
  }

  std::vector<std::string> Segments() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto &e : std::filesystem::directory_iterator(folder_, ec)) {
      std::string p = e.path().string();
      if (p.size() > 7 && p.compare(p.size() - 7, 7, ".replay") == 0) out.push_back(p);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // Plays a segment on a fresh console with live input 0; the playback's messages.
  std::string Play(const std::string &segment, int max_frames = 1000) {
    k3test::FreeK3Console();
    testing::internal::CaptureStderr();
    bool armed = KrvReplayPlayback(segment.c_str());
    if (armed && k3test::BootK3Console("pad_echo", &rom_)) {
      for (int i = 0; i < max_frames && !KrvReplayFinished() && !KrvReplayFailed(); i++) RtlRunFrame(0);
    }
    return testing::internal::GetCapturedStderr();
  }

  krvtest::ScratchDir dir_;
  std::string folder_, cwd_, log_;
  std::vector<uint8_t> rom_;
};

TEST_F(KrvReplayTest, NineHundredFramesGiveTwoSegmentsThatPlayBack) {
  Record(900);
  EXPECT_NE(log_.find("[krv3-replay] recording " + folder_ + "/krv3-replay-"), std::string::npos) << log_;
  std::vector<std::string> segs = Segments();
  ASSERT_EQ(segs.size(), 2u) << log_;
  const int frames[] = {600, 300};
  for (int s = 0; s < 2; s++) {
    SCOPED_TRACE(segs[s]);
    EXPECT_NE(segs[s].find(s == 0 ? "-000001.replay" : "-000002.replay"), std::string::npos);
    std::string index = Text(segs[s]);
    std::vector<std::string> lines = Lines(index);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "KRV3REPLAY 1");
    EXPECT_EQ(lines[1].rfind("BUILD 0.1.1 ", 0), 0u);
    EXPECT_EQ(lines[3], "MODS 2166136261");  // the empty mod set
    EXPECT_EQ(lines[4].rfind("S 0 ", 0), 0u);
    EXPECT_EQ(Count(index, "I "), frames[s]);
    EXPECT_EQ(Count(index, "H "), frames[s]);
    EXPECT_TRUE(krvtest::file_exists(segs[s] + ".sav"));
    EXPECT_TRUE(krvtest::file_exists(segs[s] + ".mods.txt"));
  }
  for (const std::string &seg : segs) {
    SCOPED_TRACE(seg);
    std::string out = Play(seg);
    EXPECT_TRUE(KrvReplayFinished()) << out;
    EXPECT_FALSE(KrvReplayFailed()) << out;
    EXPECT_NE(out.find("[krv3-replay] all recorded checkpoints matched"), std::string::npos) << out;
  }
}

TEST_F(KrvReplayTest, AnEditedInputWordIsTheFirstDivergence) {
  Record(120);
  std::vector<std::string> segs = Segments();
  ASSERT_EQ(segs.size(), 1u);
  std::vector<std::string> lines = Lines(Text(segs[0]));
  auto it = std::find_if(lines.begin(), lines.end(), [](const std::string &l) { return l.rfind("I 50 ", 0) == 0; });
  ASSERT_NE(it, lines.end());
  char edited[64];
  std::snprintf(edited, sizeof edited, "I 50 %08x", Input(50) ^ 0x80u);
  it->replace(0, 13, edited);
  Write(segs[0], Join(lines));
  std::string out = Play(segs[0]);
  EXPECT_TRUE(KrvReplayFailed());
  EXPECT_NE(out.find("[krv3-replay] FIRST DIVERGENCE frame=50 WRAM="), std::string::npos) << out;
  EXPECT_NE(out.find("saved actual divergent machine to replay-divergence.sav"), std::string::npos) << out;
  EXPECT_NE(out.find(": checkpoint mismatch"), std::string::npos) << out;
  EXPECT_TRUE(RtlLoadSnapshot(dir_.file("replay-divergence.sav").c_str()));
}

TEST_F(KrvReplayTest, DamagedSegmentsEndPlaybackWithAMessage) {
  Record(30);
  std::vector<std::string> segs = Segments();
  ASSERT_EQ(segs.size(), 1u);
  const std::vector<std::string> good = Lines(Text(segs[0]));
  const std::string sav = Text(segs[0] + ".sav");
  auto edit = [](int index, std::string text) { return [=](std::vector<std::string> &l) { l[(size_t)index] = text; }; };
  // Lines: 0-3 header, 4 checkpoint, 5 first input, 6 its digests, 7 second input.
  std::string first = good[5].substr(0, good[5].find(' ', 2));  // "I <frame>"
  std::string rest = good[5].substr(first.size() + 10);         // after the input word
  uint32_t fnv = replay_fnv1a32(kFnv1aBasis, "garbage!", 8);
  char garbage_s[64];
  std::snprintf(garbage_s, sizeof garbage_s, "S 0 8 %08x", fnv);
  struct Case {
    const char *name;
    std::function<void(std::vector<std::string> &)> change;
    std::string sav;
    const char *reason;
  } cases[] = {
      {"another ROM", edit(2, "ROM 00000000"), sav, "invalid header or different ROM"},
      {"another format", edit(0, "KRV3REPLAY 2"), sav, "invalid header or different ROM"},
      {"flags $10", edit(5, first + " 00000000 10 256 0"), sav, "invalid input record"},
      {"width 801", edit(5, first + " 00000000 2c 801 0"), sav, "invalid input record"},
      {"odd width", edit(5, first + " 00000000 00 257 0"), sav, "invalid input record"},
      {"last not 0", edit(5, first + " 00000000 00 256 1"), sav, "invalid input record"},
      {"six fields", edit(5, good[5] + " 7"), sav, "invalid input record"},
      {"no checkpoint first", [](std::vector<std::string> &l) { l.erase(l.begin() + 4); }, sav, "invalid input record"},
      {"checkpoint digest", edit(4, good[4].substr(0, good[4].rfind(' ')) + " 00000000"), sav,
       "missing, damaged or incompatible machine checkpoint"},
      {"checkpoint beyond the file", edit(4, "S 9000000 100 00000000"), sav,
       "missing, damaged or incompatible machine checkpoint"},
      {"not a snapshot", edit(4, garbage_s), "garbage!", "missing, damaged or incompatible machine checkpoint"},
      {"no checkpoint file", [](std::vector<std::string> &) {}, "", "cannot open checkpoint file"},
      {"digests of another frame", edit(6, "H 999 0 0 0 0"), sav, "incomplete or invalid checkpoint after input"},
      {"cut after an input", [](std::vector<std::string> &l) { l.resize(6); }, sav,
       "incomplete or invalid checkpoint after input"},
      {"frame jump", edit(7, "I 99999" + good[7].substr(good[7].find(' ', 2))), sav,
       "frame discontinuity has no machine checkpoint"},
      {"header only", [](std::vector<std::string> &l) { l.resize(4); }, sav, "replay contains no completed frames"},
      {"overlong line", edit(7, std::string(300, 'I')), sav, "invalid input record"},
  };
  (void)rest;
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string seg = dir_.file("case" + std::to_string(n++) + ".replay");
    std::vector<std::string> lines = good;
    c.change(lines);
    Write(seg, Join(lines));
    if (!c.sav.empty()) Write(seg + ".sav", c.sav);
    std::string out = Play(seg, 100);
    EXPECT_TRUE(KrvReplayFailed()) << out;
    EXPECT_FALSE(KrvReplayFinished());
    EXPECT_NE(out.find("[krv3-replay] " + seg + ": " + c.reason), std::string::npos) << out;
  }
  std::string out = Play(dir_.file("absent.replay"));
  EXPECT_NE(out.find(": cannot open replay"), std::string::npos) << out;
}

TEST_F(KrvReplayTest, PlaybackImposesTheRecordedFrameWidth) {
  Record(3);
  std::vector<std::string> segs = Segments();
  ASSERT_EQ(segs.size(), 1u);
  std::vector<std::string> lines = Lines(Text(segs[0]));
  std::string &input = lines[5];
  size_t width_at = input.rfind(' ', input.size() - 3);
  input = input.substr(0, width_at) + " 800 0";
  Write(segs[0], Join(lines));
  Play(segs[0], 1);
  int width = 0, extra = 0;
  KrvReplayViewport(&width, &extra);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(extra, 272);
  EXPECT_EQ(g_ws_extra, 272);
  EXPECT_TRUE(g_ws_active);
  g_ws_extra = 0;
  g_ws_active = false;
}

TEST_F(KrvReplayTest, LoadingAStateMidSegmentWritesACheckpointAndPlaysBack) {
  testing::internal::CaptureStderr();
  ASSERT_TRUE(k3test::BootK3Console("pad_echo", &rom_));
  std::vector<uint8_t> state(RtlSaveSnapshotToMemory(nullptr, 0));
  for (int i = 0; i < 10; i++) {
    if (i == 5) ASSERT_EQ(RtlSaveSnapshotToMemory(state.data(), state.size()), state.size());
    RtlRunFrame(Input(i));
  }
  ASSERT_TRUE(RtlLoadSnapshotFromMemory(state.data(), state.size()));
  for (int i = 0; i < 10; i++) RtlRunFrame(Input(i + 40));
  KrvReplayShutdown();
  testing::internal::GetCapturedStderr();
  std::vector<std::string> segs = Segments();
  ASSERT_EQ(segs.size(), 1u);
  std::vector<std::string> lines = Lines(Text(segs[0]));
  EXPECT_EQ(Count(Text(segs[0]), "S "), 2);
  // The second checkpoint stands right before the input of the frame after the load.
  auto second = std::find_if(lines.begin() + 5, lines.end(), [](const std::string &l) { return l[0] == 'S'; });
  ASSERT_NE(second, lines.end());
  ASSERT_NE(second + 1, lines.end());
  EXPECT_EQ((second + 1)->rfind("I ", 0), 0u);
  std::string out = Play(segs[0]);
  EXPECT_TRUE(KrvReplayFinished()) << out;
}

TEST_F(KrvReplayTest, AConsoleResetStartsFromACheckpointThatPlaysBack) {
  testing::internal::CaptureStderr();
  ASSERT_TRUE(k3test::BootK3Console("pad_echo", &rom_));
  for (int i = 0; i < 20; i++) RtlRunFrame(Input(i));
  RtlReset(1);  // the next frame boots again: its checkpoint is a machine not yet booted
  for (int i = 0; i < 20; i++) RtlRunFrame(Input(i + 7));
  KrvReplayShutdown();
  testing::internal::GetCapturedStderr();
  std::vector<std::string> segs = Segments();
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_EQ(Count(Text(segs[0]), "S "), 2);
  std::string out = Play(segs[0]);
  EXPECT_TRUE(KrvReplayFinished()) << out;
}

TEST_F(KrvReplayTest, RecordingSwitchedOffCreatesNothing) {
  setenv("KRV_REPLAY_RECORD", "0", 1);
  KrvReplayResetForTest();
  Record(30);
  EXPECT_FALSE(std::filesystem::exists(folder_));
  EXPECT_EQ(log_.find("[krv3-replay]"), std::string::npos) << log_;
}

}  // namespace
