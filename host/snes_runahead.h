// Run-ahead of the host services: hides the game's input lag by speculative frames.
// Least form until run-ahead is built: the frame setting is kept (0..4, with its
// message and the HALYARD_RUNAHEAD override), but no frame is ever run ahead, so the
// host runs every frame itself and run-ahead never counts as active.
#pragma once

#include <cstdint>

// True when run-ahead is running frames ahead (never in this build). Queried by the
// runtime's sound glue when it paces the sound unit.
bool snes_runahead_active();

// The frames to run ahead, clamped to 0..4; a change prints one line.
void snes_runahead_set_frames(int frames);
int snes_runahead_frames();
// Applies HALYARD_RUNAHEAD when it is set (after the configured value).
void snes_runahead_configure();
// The host's capture callback: context is the host's frame counter; present is true
// for the frame whose picture is shown.
typedef void (*SnesRunaheadCapture)(const uint32_t *context, bool present);
void snes_runahead_set_capture(SnesRunaheadCapture capture, const uint32_t *context);
// One host frame with run-ahead: 0 when run-ahead did nothing (the host runs the
// frame), 1 when it ran and captured the frame. Always 0 in this build.
int snes_runahead_run_frame(uint32_t input);
void snes_runahead_shutdown();
