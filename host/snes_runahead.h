// Run-ahead: hides the game's own input lag. Per host frame it runs the real frame,
// keeps a rollback snapshot, runs 1..4 speculative frames with the same input, lets
// the host capture the last one's picture, and puts the real state back, so the game
// goes on exactly as it would without run-ahead (sound of the hidden frames dropped,
// frame counter restored). Main thread only. Called by the main loop, its commands,
// the host control interface and the runtime's sound glue.
#pragma once

#include <cstdint>

// True when frames are run ahead (s_frames > 0 and a console exists).
bool snes_runahead_active();

// The frames to run ahead, clamped to 0..4; a change prints one line.
void snes_runahead_set_frames(int frames);
int snes_runahead_frames();
// The next value of the ToggleRunAhead command: 0, 1, ... 4, then 0 again.
int snes_runahead_next_setting(int frames);
// Applies HALYARD_RUNAHEAD when it is set and not empty (after the configured value).
void snes_runahead_configure();
// The host's capture callback: context is the host's frame counter; present is true
// for the frame whose picture is shown, false right after the real frame when
// speculation follows (its picture work without taking it for display).
typedef void (*SnesRunaheadCapture)(const uint32_t *context, bool present);
void snes_runahead_set_capture(SnesRunaheadCapture capture, const uint32_t *context);
// One host frame with run-ahead: 0 when run-ahead did nothing (the host runs the
// frame), 1 when it ran and captured the frame.
int snes_runahead_run_frame(uint32_t input);
// Frees the snapshot buffer.
void snes_runahead_shutdown();
