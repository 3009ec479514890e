// The replay writer: segment files and their index lines, commands that straddle the
// end of the ring, the sticky errors (full ring, bad argument, failed file) and names
// that already exist.
#include "host/replay_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "host/krv_replay.h"
#include "support/test_support.h"

namespace {

const char *const kError1 = "replay disk writer fell behind; bounded queue full";
const char *const kError2 = "invalid or oversized replay write";
const char *const kError3 = "replay file write failed";

std::string Text(const std::string &path) {
  std::vector<uint8_t> b = krvtest::read_file(path);
  return std::string(b.begin(), b.end());
}

std::vector<uint8_t> Pattern(size_t size, uint32_t seed) {
  std::vector<uint8_t> v(size);
  for (size_t i = 0; i < size; i++) v[i] = (uint8_t)((i * 2654435761u + seed) >> 13);
  return v;
}

uint32_t Fnv(const std::vector<uint8_t> &v) { return replay_fnv1a32(kFnv1aBasis, v.data(), v.size()); }

std::string Hex(uint32_t v) {
  char s[16];
  std::snprintf(s, sizeof s, "%08x", v);
  return s;
}

// Waits until the file holds at least `size` bytes (the writer flushes every 100 ms).
bool WaitForSize(const std::string &path, off_t size) {
  for (int i = 0; i < 1000; i++) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && st.st_size >= size) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(ReplayWriter, WritesTheSegmentItsSideFilesAndTheIndexLines) {
  krvtest::ScratchDir dir;
  std::string seg = dir.file("run-000001.replay"), config = dir.file("config.ini");
  std::FILE *f = std::fopen(config.c_str(), "wb");
  std::fputs("[General]\nAutosave = 0\n", f);
  std::fclose(f);
  SnesReplayWriter *w = SnesReplayWriterCreate();
  ASSERT_NE(w, nullptr);
  std::vector<uint8_t> state = Pattern(5000, 1), a = Pattern(300, 2), b = Pattern(7, 3), d = Pattern(9, 4);
  EXPECT_TRUE(SnesReplayWriterBegin(w, seg.c_str(), "KRV3REPLAY 1\n", config.c_str(), dir.file("none.toml").c_str(),
                                    "mod-a\n"));
  EXPECT_TRUE(SnesReplayWriterSnapshot(w, state.data(), state.size()));
  EXPECT_TRUE(SnesReplayWriterLine(w, "I 0 00000000 00 256 0\n"));
  EXPECT_TRUE(SnesReplayWriterFrame(w, 1, a.data(), a.size(), b.data(), b.size(), nullptr, 0, d.data(), d.size()));
  EXPECT_TRUE(SnesReplayWriterSnapshot(w, a.data(), a.size()));
  EXPECT_TRUE(SnesReplayWriterEnd(w));
  EXPECT_EQ(SnesReplayWriterDestroy(w), nullptr);
  EXPECT_EQ(Text(seg), "KRV3REPLAY 1\nS 0 5000 " + Hex(Fnv(state)) + "\nI 0 00000000 00 256 0\nH 1 " + Hex(Fnv(a)) +
                           " " + Hex(Fnv(b)) + " 811c9dc5 " + Hex(Fnv(d)) + "\nS 5000 300 " + Hex(Fnv(a)) + "\n");
  std::vector<uint8_t> sav = state;
  sav.insert(sav.end(), a.begin(), a.end());
  EXPECT_EQ(krvtest::read_file(seg + ".sav"), sav);
  EXPECT_EQ(Text(seg + ".config.ini"), "[General]\nAutosave = 0\n");
  EXPECT_FALSE(krvtest::file_exists(seg + ".mods.toml"));  // a missing source is no error
  EXPECT_EQ(Text(seg + ".mods.txt"), "mod-a\n");
}

TEST(ReplayWriter, CommandsThatStraddleTheEndOfTheRingArriveIntact) {
  krvtest::ScratchDir dir;
  std::string seg = dir.file("wrap.replay");
  SnesReplayWriter *w = SnesReplayWriterCreate();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(SnesReplayWriterBegin(w, seg.c_str(), "", "", "", ""));
  // The first checkpoint leaves 100 KiB before the end of the ring; once it is on disk
  // the frame's memories and the next checkpoint wrap around.
  size_t first = kReplayWriterRingSize - kReplayWriterBeginSize - 3 * kReplayWriterHeaderSize - 100 * 1024;
  std::vector<uint8_t> big = Pattern(first, 5), wram = Pattern(0x20000, 6), vram = Pattern(0x10000, 7),
                       cg = Pattern(512, 8), oam = Pattern(544, 9), tail = Pattern(3 << 20, 10);
  ASSERT_TRUE(SnesReplayWriterSnapshot(w, big.data(), big.size()));
  ASSERT_TRUE(WaitForSize(seg + ".sav", (off_t)first));
  ASSERT_TRUE(SnesReplayWriterFrame(w, 42, wram.data(), wram.size(), cg.data(), cg.size(), oam.data(), oam.size(),
                                    vram.data(), vram.size()));
  ASSERT_TRUE(SnesReplayWriterSnapshot(w, tail.data(), tail.size()));
  EXPECT_EQ(SnesReplayWriterDestroy(w), nullptr);
  EXPECT_EQ(Text(seg), "S 0 " + std::to_string(first) + " " + Hex(Fnv(big)) + "\nH 42 " + Hex(Fnv(wram)) + " " +
                           Hex(Fnv(cg)) + " " + Hex(Fnv(oam)) + " " + Hex(Fnv(vram)) + "\nS " + std::to_string(first) +
                           " " + std::to_string(tail.size()) + " " + Hex(Fnv(tail)) + "\n");
  std::vector<uint8_t> sav = krvtest::read_file(seg + ".sav");
  ASSERT_EQ(sav.size(), big.size() + tail.size());
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), sav.begin() + (long)big.size()));
}

TEST(ReplayWriter, AFullRingLatchesTheFirstErrorAndRefusesTheRest) {
  krvtest::ScratchDir dir;
  std::string seg = dir.file("full.replay");
  SnesReplayWriter *w = SnesReplayWriterCreate();
  ASSERT_NE(w, nullptr);
  SnesReplayWriterHoldForTest(w, true);
  std::vector<uint8_t> state = Pattern(9 << 20, 11);
  ASSERT_TRUE(SnesReplayWriterBegin(w, seg.c_str(), "KRV3REPLAY 1\n", "", "", ""));
  ASSERT_TRUE(SnesReplayWriterSnapshot(w, state.data(), state.size()));
  EXPECT_FALSE(SnesReplayWriterSnapshot(w, state.data(), state.size()));
  ASSERT_NE(SnesReplayWriterError(w), nullptr);
  EXPECT_STREQ(SnesReplayWriterError(w), kError1);
  // Later commands, even bad ones, change nothing: the first error stays.
  EXPECT_FALSE(SnesReplayWriterLine(w, "I 0 0 0 256 0\n"));
  EXPECT_FALSE(SnesReplayWriterRemove(w, std::string(1400, 'x').c_str()));
  EXPECT_STREQ(SnesReplayWriterDestroy(w), kError1);
  // What was queued before the error is still written.
  EXPECT_EQ(krvtest::read_file(seg + ".sav").size(), state.size());
}

TEST(ReplayWriter, BadArgumentsLatchError2) {
  krvtest::ScratchDir dir;
  std::string seg = dir.file("x.replay");
  std::string long_path(1400, 'p'), begin_path(1280, 'b');
  uint8_t byte = 0;
  struct Case {
    const char *name;
    bool (*call)(SnesReplayWriter *, const std::string &, const std::string &, const uint8_t *);
  } cases[] = {
      {"remove path of 1400 characters", [](SnesReplayWriter *w, const std::string &p, const std::string &,
                                            const uint8_t *) { return SnesReplayWriterRemove(w, p.c_str()); }},
      {"segment path of 1280 characters",
       [](SnesReplayWriter *w, const std::string &, const std::string &b, const uint8_t *) {
         return SnesReplayWriterBegin(w, b.c_str(), "", "", "", "");
       }},
      {"checkpoint without bytes", [](SnesReplayWriter *w, const std::string &, const std::string &,
                                      const uint8_t *) { return SnesReplayWriterSnapshot(w, nullptr, 10); }},
      {"empty checkpoint", [](SnesReplayWriter *w, const std::string &, const std::string &,
                              const uint8_t *b) { return SnesReplayWriterSnapshot(w, b, 0); }},
      {"checkpoint of the ring's size",
       [](SnesReplayWriter *w, const std::string &, const std::string &, const uint8_t *b) {
         return SnesReplayWriterSnapshot(w, b, kReplayWriterRingSize);
       }},
      {"frame above the command limit",
       [](SnesReplayWriter *w, const std::string &, const std::string &, const uint8_t *b) {
         return SnesReplayWriterFrame(w, 0, b, 0x800000, b, 0x800000, nullptr, 0, nullptr, 0);
       }},
      {"line without text", [](SnesReplayWriter *w, const std::string &, const std::string &,
                               const uint8_t *) { return SnesReplayWriterLine(w, nullptr); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SnesReplayWriter *w = SnesReplayWriterCreate();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(c.call(w, long_path, begin_path, &byte));
    EXPECT_STREQ(SnesReplayWriterError(w), kError2);
    EXPECT_STREQ(SnesReplayWriterDestroy(w), kError2);
  }
  EXPECT_FALSE(SnesReplayWriterLine(nullptr, "x"));
  EXPECT_EQ(SnesReplayWriterError(nullptr), nullptr);
}

TEST(ReplayWriter, ExistingNamesAndLinksAreNeverWrittenThrough) {
  krvtest::ScratchDir dir;
  std::string victim = dir.file("victim.txt"), linked = dir.file("linked.replay"), taken = dir.file("taken.replay");
  std::FILE *f = std::fopen(victim.c_str(), "wb");
  std::fputs("keep me", f);
  std::fclose(f);
  ASSERT_EQ(symlink(victim.c_str(), linked.c_str()), 0);
  f = std::fopen(taken.c_str(), "wb");
  std::fclose(f);
  for (const std::string &seg : {linked, taken, dir.file("missing/dir.replay")}) {
    SCOPED_TRACE(seg);
    SnesReplayWriter *w = SnesReplayWriterCreate();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(SnesReplayWriterBegin(w, seg.c_str(), "KRV3REPLAY 1\n", "", "", ""));
    EXPECT_STREQ(SnesReplayWriterDestroy(w), kError3);
  }
  EXPECT_EQ(Text(victim), "keep me");
  EXPECT_EQ(Text(taken), "");
}

TEST(ReplayWriter, RemoveDeletesAndAMissingFileIsNoError) {
  krvtest::ScratchDir dir;
  std::string file = dir.file("old.replay");
  std::fclose(std::fopen(file.c_str(), "wb"));
  SnesReplayWriter *w = SnesReplayWriterCreate();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(SnesReplayWriterRemove(w, file.c_str()));
  EXPECT_TRUE(SnesReplayWriterRemove(w, dir.file("never.replay").c_str()));
  EXPECT_EQ(SnesReplayWriterDestroy(w), nullptr);
  EXPECT_FALSE(krvtest::file_exists(file));
}

}  // namespace
