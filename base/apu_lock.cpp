// The audio lock (see apu_lock.h): the recursive audio mutex, the per-thread
// nesting depth, the producer flag and the consumer-wait call at the producer's
// outermost unlock.
#include "base/apu_lock.h"

#include <atomic>

std::recursive_mutex g_audio_mutex;
constinit thread_local int g_apu_lock_depth = 0;
constinit thread_local bool g_audio_producer_active = false;

static std::atomic<ApuConsumerWaitFn> s_consumer_wait{nullptr};

void apu_lock_set_consumer_wait(ApuConsumerWaitFn fn) { s_consumer_wait.store(fn, std::memory_order_release); }

void RtlApuLock() {
  g_audio_mutex.lock();
  ++g_apu_lock_depth;
}

void RtlApuUnlock() {
  int depth = --g_apu_lock_depth;
  g_audio_mutex.unlock();
  if (depth == 0 && g_audio_producer_active) {
    ApuConsumerWaitFn wait = s_consumer_wait.load(std::memory_order_acquire);
    if (wait) wait();
  }
}
