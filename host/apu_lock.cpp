// Audio lock in its least form: a recursive mutex and a thread-local depth.
#include "host/apu_lock.h"

#include <mutex>

static std::recursive_mutex s_audio_mutex;
static thread_local int s_depth;

void RtlApuLock() {
  s_audio_mutex.lock();
  s_depth++;
}

void RtlApuUnlock() {
  if (s_depth <= 0) return;
  s_depth--;
  s_audio_mutex.unlock();
}
