// The host control interface: plain functions through which game code, the game
// binding, replays and mods change the running host without knowing its internals
// (frame size, clock-reset and exit requests, one setter and getter per live video or
// run-ahead setting). Setters update g_config and mark it dirty so that shut-down
// writes the file, except where noted. Main thread only.
#pragma once

// The current frame size (256 x 224 before the first frame is prepared).
int halyard_desktop_frame_width();
int halyard_desktop_frame_height();
// The main loop resets its pacing clock at its next pass.
void halyard_desktop_request_clock_reset();
// False while a run-ahead speculative frame runs.
bool halyard_host_frame_is_live();
// Ends the main loop after the current pass (nothing during a speculative frame).
void halyard_request_exit();
// Widescreen setting on or off; the configuration file is rewritten at once (not dirty).
void halyard_desktop_set_widescreen(int on);
void halyard_set_fullscreen(int n);
// Switches the window (and the cursor) to fullscreen or back; the setting is untouched.
void HostShowFullscreen(bool on);
int halyard_get_fullscreen();
// 0 off, 1 on, 2 adaptive (clamped).
void halyard_set_vsync(int n);
int halyard_get_vsync();
void halyard_set_frame_blend(int on);
int halyard_get_frame_blend();
void halyard_set_run_ahead(int n);
int halyard_get_run_ahead();
// Nothing while fullscreen; else 1..10 and the window resized to it.
void halyard_set_window_scale(int n);
int halyard_get_window_scale();
// Bit 0 of the picture unit's render flags; the setter marks nothing dirty.
int halyard_desktop_new_renderer();
void halyard_desktop_set_new_renderer(int on);

// The swap interval the settings ask for: 0 unpaced, 1 every refresh, -1 adaptive.
int HostSwapInterval();
