// The audio trace: drop runs, ring windows of the readers, port-event recording
// rules, the statistics line, and the WAV dump.
#include "base/audio_trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

uint64_t s_now;
uint64_t fake_ms() { return s_now; }

struct AudioTraceTest : ::testing::Test {
  void SetUp() override {
    s_now = 5000;
    audio_trace_set_clock_for_test(fake_ms);
    unsetenv("HALYARD_AUDIO_STATS");
    audio_trace_reset_for_test();
  }
  void TearDown() override {
    unsetenv("HALYARD_AUDIO_STATS");
    audio_trace_reset_for_test();
    audio_trace_set_clock_for_test(nullptr);
  }
  std::vector<AudioTraceEvent> events() {
    std::vector<AudioTraceEvent> e(kAudioTraceEventRing);
    uint64_t oldest;
    e.resize(audio_trace_copy_events(0, (uint32_t)e.size(), e.data(), &oldest));
    return e;
  }
  uint64_t stat(int word) {
    uint64_t s[kAudioTraceStatWords];
    audio_trace_get_stats(s);
    return s[word];
  }
};

// Word positions of the statistics record.
enum {
  kProduced = 0,
  kDropped = 3,
  kDropRuns = 4,
  kDroppedAudible = 5,
  kConsumed = 6,
  kUnderflows = 8,
  kSilent = 10,
  kKeyOn = 13,
  kCpuPortWrites = 22,
  kSpcReadsRecorded = 24,
  kOverwritesPort0 = 27
};

TEST_F(AudioTraceTest, DropRunsAreSplitByOtherEvents) {
  for (int i = 0; i < 100; i++) audio_trace_on_sample(1000, 0, true, 8192);
  auto e = events();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].kind, kAudioEvDropRun);
  EXPECT_EQ(e[0].arg, 100u);
  EXPECT_EQ(stat(kDropRuns), 1u);
  EXPECT_EQ(stat(kDropped), 100u);
  EXPECT_EQ(stat(kDroppedAudible), 100u);

  for (int i = 0; i < 3; i++) audio_trace_on_sample(10, -10, true, 8192);  // quiet drops
  audio_trace_on_reg_write(0x4C, 0x01);
  for (int i = 0; i < 2; i++) audio_trace_on_sample(0, 0, true, 8192);
  e = events();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].arg, 103u);
  EXPECT_EQ(e[1].kind, kAudioEvRegWrite);
  EXPECT_EQ(e[2].arg, 2u);
  EXPECT_EQ(stat(kDropRuns), 2u);
  EXPECT_EQ(stat(kDroppedAudible), 100u);
  EXPECT_EQ(stat(kKeyOn), 1u);
  EXPECT_EQ(stat(kProduced), 105u);
}

TEST_F(AudioTraceTest, ReadersCopyTheNewestWindow) {
  for (int i = 0; i < 20000; i++) audio_trace_on_reg_write((uint8_t)i, 0);
  std::vector<AudioTraceEvent> e(100);
  uint64_t oldest = 0;
  EXPECT_EQ(audio_trace_copy_events(0, 100, e.data(), &oldest), 100u);
  EXPECT_EQ(oldest, 3616u);
  EXPECT_EQ(e[0].reg, (uint8_t)3616);
  EXPECT_EQ(audio_trace_copy_events(19990, 100, e.data(), &oldest), 10u);
  EXPECT_EQ(audio_trace_copy_events(20000, 100, e.data(), &oldest), 0u);
  EXPECT_EQ(audio_trace_consume_quantum(), 534u);
  audio_trace_on_consume(0, 800, 10);
  EXPECT_EQ(audio_trace_consume_quantum(), 800u);
  EXPECT_EQ(stat(kConsumed), 800u);
}

TEST_F(AudioTraceTest, PortEventsRecordOnlyNews) {
  audio_trace_on_cpu_port_write(0, 5);  // every write is recorded
  audio_trace_on_cpu_port_write(0, 5);
  audio_trace_on_cpu_port_apply(0, 5);
  audio_trace_on_cpu_port_apply(0, 6);  // overwrites an unread non-zero value
  audio_trace_on_spc_port_read(0, 6);   // new: recorded
  audio_trace_on_spc_port_read(0, 6);   // same value, nothing written since: not recorded
  audio_trace_on_spc_port_write(1, 9);
  audio_trace_on_spc_port_write(1, 9);  // same value: not recorded
  audio_trace_on_cpu_port_read(1, 9);   // written since the last read: recorded
  audio_trace_on_cpu_port_read(1, 9);   // not recorded
  std::vector<AudioTracePortEvent> p(16);
  uint64_t oldest, total;
  uint32_t n = audio_trace_copy_port_events(0, 16, p.data(), &oldest, &total);
  ASSERT_EQ(n, 7u);
  EXPECT_EQ(total, 7u);
  const uint8_t kinds[] = {4, 4, 8, 8, 5, 6, 7};
  for (uint32_t i = 0; i < n; i++) EXPECT_EQ(p[i].kind, kinds[i]) << i;
  EXPECT_EQ(stat(kCpuPortWrites), 2u);
  EXPECT_EQ(stat(kSpcReadsRecorded), 1u);
  EXPECT_EQ(stat(kOverwritesPort0), 1u);
  EXPECT_EQ(events().size(), 7u);  // each port event also goes to the event ring
}

TEST_F(AudioTraceTest, StatisticsLineOncePerSecond) {
  setenv("HALYARD_AUDIO_STATS", "1", 1);
  testing::internal::CaptureStderr();
  audio_trace_on_output_underflow(3, 800);
  audio_trace_on_sample(1, 1, false, 10);  // the first sample writes a snapshot
  s_now += 999;
  audio_trace_on_sample(1, 1, false, 11);
  s_now += 1;
  audio_trace_on_sample(1, 1, false, 12);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "# ms produced consumed dropped dropped_audible drop_runs underflows consume_calls occupancy hiwater "
            "prod_cpu prod_audio missing_frames priming\n"
            "5000 1 0 0 0 0 1 0 10 10 0 0 800 0\n"
            "6000 3 0 0 0 0 1 0 12 12 0 0 800 0\n");
  EXPECT_EQ(stat(kUnderflows), 1u);
  EXPECT_EQ(stat(kSilent), 800u);
  std::vector<AudioTraceSnap> snaps(4);
  uint64_t oldest;
  EXPECT_EQ(audio_trace_copy_snaps(0, 4, snaps.data(), &oldest), 2u);
  EXPECT_EQ(snaps[1].produced, 3u);
}

TEST_F(AudioTraceTest, WavDump) {
  for (int i = 0; i < 10; i++) audio_trace_on_sample((int16_t)i, (int16_t)-i, false, 0);
  krvtest::ScratchDir dir;
  std::string path = dir.file("a.wav");
  uint64_t first = 99, count = 99;
  ASSERT_EQ(audio_trace_dump_wav(path.c_str(), 0, 0, &first, &count), 0);
  EXPECT_EQ(first, 0u);
  EXPECT_EQ(count, 10u);
  auto bytes = krvtest::read_file(path);
  ASSERT_EQ(bytes.size(), 84u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(bytes[4], 76);  // 36 + 40
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(bytes[24] | bytes[25] << 8, 32040);
  EXPECT_EQ(bytes[44 + 4 * 3], 3);         // left of sample 3
  EXPECT_EQ(bytes[44 + 4 * 3 + 2], 0xFD);  // right of sample 3: -3

  ASSERT_EQ(audio_trace_dump_wav(path.c_str(), 7, 2, &first, &count), 0);
  EXPECT_EQ(first, 7u);
  EXPECT_EQ(count, 2u);
  testing::internal::CaptureStderr();
  EXPECT_EQ(audio_trace_dump_wav(dir.file("no/such/dir.wav").c_str(), 0, 0, &first, &count), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "audio_trace_dump_wav: cannot open " + dir.file("no/such/dir.wav") + "\n");
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(audio_trace_dump_wav("", 0, 0, &first, &count), -1);
}

}  // namespace
