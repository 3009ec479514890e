// The runtime's sound glue and audio output. Glue (main thread): turns the CPU
// master clock into the sound unit's guest time, queues main-CPU port writes at
// that time, syncs the sound unit before port reads and at frame ends, port
// observers and the fast sound-program upload. Output (audio thread): resamples
// the S-DSP ring to the host rate for the host's audio callback (RtlRenderAudio).
#pragma once

#include <cstdint>

struct CpuState;

// Guest time: sound-unit cycles, 17,088 per console frame of 357,368 master clocks.
enum : uint32_t { kApuCyclesPerFrame = 17088, kMasterClocksPerFrame = 357368 };

struct RtlApuFrameClock {
  uint64_t start_master;  // master clock at frame start
  uint64_t start_apu;  // guest time at frame start
  uint64_t end_apu;  // guest time the last frame ended at
  uint64_t last_span;  // guest cycles of the last frame
};

typedef int (*RtlApuPortObserver)(uint16_t address, uint8_t value);
typedef int (*RtlApuPortReadObserver)(uint16_t address, uint8_t *value);

extern bool g_apu_frame_time_valid;
extern uint64_t g_apu_frame_start_master;
extern RtlApuFrameClock g_apu_frame_clock;
extern bool g_extended_frame_timing;
extern uint64_t g_apu_last_sync_cycles;
extern uint64_t g_apu_last_sync_master;

// Sound-unit cycles already accounted by the interpreter bridge (its catch-up and
// guest-time sync worked out as if run) but not run yet. Everything that looks at
// or drives the sound unit runs them first (rtl_apu_settle_locked); the bridge runs
// them at its port accesses, calls out and exits, so none are owed outside a run.
extern uint64_t g_apu_owed_cycles;
void rtl_apu_settle_locked();
void rtl_apu_settle();

// --- Sound-unit glue (main thread) ---
void RtlApuWrite(uint16_t address, uint8_t value);
void rtl_sync_apu_to_cpu_locked();
void rtl_accumulate_apu_catchup();
uint8_t rtl_apu_port_observers_read(uint16_t address, uint8_t value);
int rtl_apu_port_observers_filter(uint16_t address, uint8_t value);
bool RtlAddApuPortObserver(RtlApuPortObserver observer);
bool RtlAddApuPortReadObserver(RtlApuPortReadObserver observer);
void RtlRemoveApuPortObserver(RtlApuPortObserver observer);
void RtlRemoveApuPortReadObserver(RtlApuPortReadObserver observer);
bool rtl_apu_frame_timeline_active();
void RtlEnableExtendedFrameTiming();
bool rtl_apu_extended_frame_timing();
double RtlLastFramePeriods();
void rtl_apu_snapshot_pacing(uint64_t *start_master, bool *valid);
void rtl_apu_restore_pacing(uint64_t start_master, bool valid);
void rtl_apu_perf_snapshot(uint64_t *ns, uint64_t *calls);
void RtlNetplayAudioReset();
// The CPU's current guest time (what a port write made now is stamped with).
uint64_t rtl_apu_guest_time_now();
// The frame runner's two steps: at frame start (after the pads are set) and at
// frame end (after the frame counter was incremented, not in speculative frames).
void rtl_apu_frame_start();
void rtl_apu_frame_end();
// Fast upload of a sound program whose stream pointer sits at the direct page.
void RtlUploadSpcImageFromDp(CpuState *cpu);
void RtlUploadSpcImageFromDpLive(CpuState *cpu);
bool RtlHandleSpcUpload(CpuState *cpu);
bool RtlUploadSpcImageFromDpInternal(CpuState *cpu, bool set_registers, bool live);

// --- Audio output ---
typedef void (*RtlAudioProducerWait)();

extern bool g_audio_fast_forward;
extern int g_audio_recovery_frames;
extern int g_audio_recovery_remaining;
extern int16_t g_audio_recovery_anchor_l, g_audio_recovery_anchor_r;
extern int16_t g_audio_last_output_l, g_audio_last_output_r;
extern bool g_rtl_speculative_frame;
extern RtlAudioProducerWait g_audio_producer_wait;

// Fills `frames` interleaved stereo frames (audio thread).
void RtlRenderAudio(int16_t *out, int frames, int channels);
void RtlSetAudioOutputRate(int hz);
double RtlAudioOutputRate();
void RtlAudioSetFastForward(bool on);
void RtlSetSpeculativeFrame(bool on);
bool RtlSpeculativeFrame();
uint32_t RtlAudioProducerCursor();
void RtlAudioRewindProducer(uint32_t cursor);
void RtlAudioSetProducerWait(RtlAudioProducerWait wait);
void RtlAudioWaitForConsumer();
// Start values of the renderer and producer-side state (reset; fade-out pending).
// The caller holds the audio lock.
void rtl_audio_output_reset();
// Renderer reset after a snapshot load that is not a rollback (audio lock held).
void rtl_audio_output_restart();
