// The audio lock: one recursive mutex shared by the emulation thread (the audio
// producer) and the audio output thread, with a per-thread nesting depth so that
// only the outermost unlock on the producer thread lets the producer wait for the
// consumer. Called around every access to the sound unit, its output ring, MSU-1
// state and the audio-output state (runtime, console model, host, mod runtime).
#pragma once

#include <mutex>

// The audio mutex itself. The audio output callback locks it directly (without the
// depth count); everyone else goes through RtlApuLock/RtlApuUnlock.
extern std::recursive_mutex g_audio_mutex;
// Nesting depth of RtlApuLock on this thread.
extern thread_local constinit int g_apu_lock_depth;
// This thread is the audio producer (the main loop sets it around each simulated frame).
extern thread_local constinit bool g_audio_producer_active;

// Takes the audio mutex and raises this thread's depth. Cannot fail.
void RtlApuLock();
// Lowers this thread's depth and releases the mutex once; when the depth reaches 0
// on a producer thread, calls the installed consumer wait outside the mutex.
void RtlApuUnlock();

// The call made at the producer's outermost unlock. The runtime's audio output
// installs RtlAudioWaitForConsumer here; null (the start value) waits for nothing.
typedef void (*ApuConsumerWaitFn)(void);
void apu_lock_set_consumer_wait(ApuConsumerWaitFn fn);
