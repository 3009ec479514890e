// The audio lock: nesting depth per thread, the consumer wait at the producer's
// outermost unlock only, and mutual exclusion between threads.
#include "base/apu_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

int s_waits;
void count_wait() { s_waits++; }

struct ApuLockTest : ::testing::Test {
  void SetUp() override {
    s_waits = 0;
    apu_lock_set_consumer_wait(count_wait);
  }
  void TearDown() override {
    g_audio_producer_active = false;
    apu_lock_set_consumer_wait(nullptr);
  }
};

TEST_F(ApuLockTest, ProducerWaitsOnceAtOutermostUnlock) {
  g_audio_producer_active = true;
  RtlApuLock();
  RtlApuLock();
  EXPECT_EQ(g_apu_lock_depth, 2);
  RtlApuUnlock();
  EXPECT_EQ(s_waits, 0);
  RtlApuUnlock();
  EXPECT_EQ(g_apu_lock_depth, 0);
  EXPECT_EQ(s_waits, 1);
}

TEST_F(ApuLockTest, NonProducerNeverWaits) {
  RtlApuLock();
  RtlApuUnlock();
  EXPECT_EQ(s_waits, 0);
}

TEST_F(ApuLockTest, WaitRunsWithTheMutexReleased) {
  // The wait must let the consumer thread take the lock meanwhile.
  static std::atomic<bool> s_other_got_lock;
  s_other_got_lock = false;
  apu_lock_set_consumer_wait([] {
    std::thread t([] {
      RtlApuLock();
      s_other_got_lock = true;
      RtlApuUnlock();
    });
    t.join();
  });
  g_audio_producer_active = true;
  RtlApuLock();
  RtlApuUnlock();
  EXPECT_TRUE(s_other_got_lock);
}

TEST_F(ApuLockTest, DepthIsPerThread) {
  RtlApuLock();
  int other_depth = -1;
  std::thread t([&] { other_depth = g_apu_lock_depth; });
  t.join();
  EXPECT_EQ(other_depth, 0);
  EXPECT_EQ(g_apu_lock_depth, 1);
  RtlApuUnlock();
}

}  // namespace
