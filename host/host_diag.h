// Diagnostics of the main loop, switched on by environment variables read through
// HostGetenv: a frame limit (RUN_FRAMES), a per-frame state trace, a frame-timing
// table and a stage profile, a key-map report, a volume demonstration, and scripted
// self-tests of the save-state browser, the rewind filmstrip and the in-game launcher
// driven by a virtual gamepad or by direct calls. Owns the diagnostic state; called
// by the start-up, the main loop and the shut-down.
#pragma once

#include <cstdint>
#include <cstdio>

// Stages of one main-loop pass that the profile and the frame-timing table measure.
enum HostStage : int {
  kStageGuest,
  kStageRasterCapture,
  kStageSurfaceAcquire,
  kStageCompose,
  kStageUploadPresent,
  kStageStateTrace,
  kStageGameHook,
  kStageEventPump,
  kStageDeadlineWait,
  kStageCount,
};

struct HostStageTiming {
  double total, longest;
  uint32_t count;
  uint32_t longest_frame;
};

struct HostFrameTiming {
  uint32_t frame;
  double present_seconds;
  double guest_periods;
  double stage[kStageCount];
};
constexpr int kFrameTimingCap = 36000;

struct HostDiag {
  uint32_t run_frames;  // 0 = no limit
  FILE *state_trace;
  uint32_t state_trace_start;
  const char *frame_timing_path;
  HostFrameTiming *frame_timings;  // null unless FRAME_TIMING is set
  int32_t frame_timing_count;
  bool profile_allowed;
  bool profile;  // on
  uint32_t profile_frame;
  uint32_t profile_start_frame;
  double profile_start;
  HostStageTiming timings[kStageCount];
  double frame_stage[kStageCount];  // this frame's measurements, for the timing table
  // Self-tests; -1 = never.
  int64_t volume_demo_frame;
  int64_t browser_frame;
  int64_t loadat_frame;
  int64_t launcher_frame;
  // The virtual-pad self-test.
  uint32_t selftest_pad_id;
  void *selftest_pad_joystick;
  int64_t selftest_pad_frame;  // F; -1 = off
  int32_t selftest_pad_phase;  // 1 browser, 2 rewind
  uint32_t selftest_pad_opened;
  bool selftest_pad_failed;
  int64_t selftest_last_frame;
};
extern HostDiag g_diag;
extern const char *const kHostStageNames[kStageCount];

// The key-map report (KEYMAP_DUMP).
void host_diag_keymap_dump();
// Reads the loop's switches (RUN_FRAMES, STATE_TRACE..., FRAME_TIMING, HOST_PROFILE...).
void host_diag_configure();
// Attaches the virtual pad when OVERLAY_SELFTEST_PAD is set.
void host_diag_selftest_pad_init();

// Pass start: profiling turns on at its start frame.
void host_diag_pass_begin(uint32_t frame, double now);
// Adds one measurement to a stage (only while profiling or keeping the timing table).
void host_diag_stage(int stage, double seconds);
// One record of the frame-timing table for a presentation.
void host_diag_frame_timing(uint32_t frame, double now, double guest_periods);
// The per-frame state-trace line.
void host_diag_state_trace(uint32_t frame);

// Once per pass: the virtual-pad steps at new frames and the volume demonstration.
void host_diag_pass_selftests(uint32_t frame);
// One pump of the browser or filmstrip loop.
void OverlaySelftestPadTick(uint32_t pump);
// The browser, load-at and launcher self-tests of a simulated pass.
void host_diag_browser_selftest(uint32_t frame);
void host_diag_loadat_selftest(uint32_t frame);
void host_diag_launcher_selftest(uint32_t frame);

// Shut-down: closes the trace, writes the timing table and the profile report.
void host_diag_shutdown(double end_time, uint32_t frames);

// Tests: back to the start state (closes what is open).
void host_diag_reset_for_test();
