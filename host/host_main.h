// The desktop host's entry, the process-wide state that its start-up sets (the
// title's descriptor, the window, the simulation rate), the host control interface
// for game code and the binding, and the fatal-error exit.
#pragma once

#include "host/desktop_game.h"

struct SDL_Window;

// The host window; null before the start-up creates it.
extern SDL_Window *g_window;
// Console frames per second: the descriptor's rate, else 60.098811862.
extern double g_simulation_hz;
// The configuration file the host reads and rewrites (null: "config.ini").
extern const char *g_active_config_file;

// Host control interface: the current frame size (256 x 224 before the first frame).
int halyard_desktop_frame_width();
int halyard_desktop_frame_height();
// Widescreen setting on or off; the configuration file is rewritten at once.
void halyard_desktop_set_widescreen(int on);

// Ends the process for a condition the host cannot survive: "Error: <message>" on
// standard error, then exit code 1.
[[noreturn]] void Die(const char *message);
