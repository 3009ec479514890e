// MSU-1: the switch and base path rules, the pack folder resolution, the
// identification bytes, track headers, looping and the volume-0 mix.
#include "console/msu1.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/rtl_audio.h"
#include "support/test_support.h"

namespace {

struct Msu1Test : testing::Test {
  krvtest::ScratchDir dir;
  void TearDown() override {
    unsetenv("HALYARD_MSU1");
    msu1_init();
    RtlSetAudioOutputRate(32040);
  }
  std::string init(const char *value) {
    setenv("HALYARD_MSU1", value, 1);
    testing::internal::CaptureStdout();
    msu1_init();
    return testing::internal::GetCapturedStdout();
  }
  // A track of `frames` frames where frame i holds (i, -i), with an optional header.
  void write_track(const std::string &path, int frames, int loop_frame) {
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    if (loop_frame >= 0) {
      fwrite("MSU1", 1, 4, f);
      uint8_t loop[4] = {(uint8_t)loop_frame, (uint8_t)(loop_frame >> 8), 0, 0};
      fwrite(loop, 1, 4, f);
    }
    for (int i = 0; i < frames; i++) {
      int16_t s[2] = {(int16_t)i, (int16_t)-i};
      fwrite(s, 2, 2, f);
    }
    fclose(f);
  }
  void play(unsigned track, uint8_t control) {
    msu1_write(0x2004, (uint8_t)track);
    msu1_write(0x2005, (uint8_t)(track >> 8));
    msu1_write(0x2007, control);
  }
  std::vector<int16_t> mix(int frames) {
    std::vector<int16_t> out(2 * frames, 0);
    msu1_mix(out.data(), frames, RtlAudioOutputRate());
    return out;
  }
};

TEST_F(Msu1Test, SwitchWordsWaitForTheRomPath) {
  std::string out = init("TRUE");
  EXPECT_NE(out.find("[MSU-1] enabled: base='(awaiting ROM path)'"), std::string::npos) << out;
  EXPECT_FALSE(msu1_enabled());
  msu1_set_rom_path("/games/dir.v2/korvane");  // the only dot is in a folder name
  EXPECT_TRUE(msu1_enabled());
  init("auto");
  msu1_set_rom_path("/games/korvane.sfc");
  EXPECT_TRUE(msu1_enabled());
  unsetenv("HALYARD_MSU1");
  msu1_init();
  EXPECT_FALSE(msu1_enabled());
  EXPECT_EQ(msu1_read(0x2002), 0);  // off: reads give 0
}

TEST_F(Msu1Test, PackFolderResolvesToTheLargestPrefix) {
  for (const char *name : {"a-1.pcm", "a-2.pcm", "b-1.pcm", "notes.txt", "-1.pcm"}) write_track(dir.file(name), 1, -1);
  std::string out = init(dir.path().c_str());
  EXPECT_NE(out.find("pack base auto-detected: " + dir.path() + "/a (2 tracks)"), std::string::npos) << out;
  EXPECT_TRUE(msu1_enabled());
}

TEST_F(Msu1Test, IdentificationBytesWithoutAnyFile) {
  init(dir.file("missing").c_str());
  std::string id;
  for (uint16_t a = 0x2002; a <= 0x2007; a++) id += (char)msu1_read(a);
  EXPECT_EQ(id, "S-MSU1");
  EXPECT_EQ(msu1_read(0x2001), 0);  // no data file
  play(3, 0x01);
  EXPECT_EQ(msu1_read(0x2000), 0x01 | 0x08);  // track missing, not playing
}

TEST_F(Msu1Test, HeaderlessTrackPlaysFromByteZeroAndLoopsThere) {
  init(dir.file("k").c_str());
  write_track(dir.file("k-1.pcm"), 10, -1);
  RtlSetAudioOutputRate(44100);
  play(1, 0x03);
  EXPECT_EQ(msu1_read(0x2000), 0x01 | 0x10 | 0x20);
  std::vector<int16_t> out = mix(8);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[2 * 7], 7);
  EXPECT_EQ(out[2 * 7 + 1], -7);
  out = mix(4);  // frames 8, 9, then back to 0, 1
  EXPECT_EQ(out[2 * 1], 9);
  EXPECT_EQ(out[2 * 2], 0);
  EXPECT_EQ(out[2 * 3], 1);
}

TEST_F(Msu1Test, LoopFrameFromTheHeader) {
  init(dir.file("k").c_str());
  write_track(dir.file("k-2.pcm"), 120, 100);
  RtlSetAudioOutputRate(44100);
  play(2, 0x03);
  mix(118);
  std::vector<int16_t> out = mix(4);  // 118, 119, then the loop frame 100, 101
  EXPECT_EQ(out[0], 118);
  EXPECT_EQ(out[2 * 2], 100);
  EXPECT_EQ(out[2 * 3], 101);
  play(2, 0x01);  // without repeat the track ends and stops
  mix(200);
  EXPECT_EQ(msu1_read(0x2000) & 0x10, 0);
}

TEST_F(Msu1Test, VolumeZeroLeavesTheBufferButAdvances) {
  init(dir.file("k").c_str());
  write_track(dir.file("k-1.pcm"), 50, -1);
  RtlSetAudioOutputRate(44100);
  play(1, 0x01);
  msu1_write(0x2006, 0);
  std::vector<int16_t> out = mix(20);
  for (int16_t s : out) ASSERT_EQ(s, 0);
  msu1_write(0x2006, 255);
  out = mix(2);
  EXPECT_EQ(out[0], 20);
}

TEST_F(Msu1Test, DataFileReadsAndSeeks) {
  init(dir.file("k").c_str());
  FILE *f = fopen(dir.file("k.msu").c_str(), "wb");
  fwrite("ABCDEFGH", 1, 8, f);
  fclose(f);
  EXPECT_EQ(msu1_read(0x2001), 'A');
  EXPECT_EQ(msu1_read(0x2001), 'B');
  msu1_write(0x2000, 6);
  msu1_write(0x2001, 0);
  msu1_write(0x2002, 0);
  msu1_write(0x2003, 0);
  EXPECT_EQ(msu1_read(0x2001), 'G');
  EXPECT_EQ(msu1_read(0x2001), 'H');
  EXPECT_EQ(msu1_read(0x2001), 0);  // end of file
}

}  // namespace
