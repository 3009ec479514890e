// The main loop of the desktop host: each pass pumps input events, decides from the
// two-deadline pacing clock whether a console frame is due, and either waits
// (presenting an interpolated picture when the title asks for it) or gathers keyboard,
// gamepad and script input, runs one console frame and presents it. The rewind
// filmstrip, the save-state browser and the in-game launcher freeze the game and run
// their own small present loops. Run by halyard_desktop_main after its start-up.
#pragma once

#include <cstdint>

#include "host/host_clock.h"
#include "host/keymap.h"

struct HostLoop {
  bool running;
  const char *exit_reason;
  uint32_t frame;  // frames simulated
  uint64_t presentations;
  bool last_paused;  // pause state last applied to the audio device
  double presentation_hz;
  double next_display_check;
  double start_time;
  double start_cpu_seconds;  // -1 when unknown
  SnesHostClock clock;
};

// Start values of the loop and its clock (now = the loop's start time).
void host_loop_init(HostLoop *loop);
// One pass; false once the loop has ended (loop->exit_reason says why).
bool host_loop_pass(HostLoop *loop);
// Passes until the loop ends.
void host_loop_run(HostLoop *loop);

// The gesture rule: fires once per hold of its buttons (held pad word and the held
// gamepad buttons of seat 0); keeps its latch.
bool PadGestureFires(PadGesture *gesture, uint32_t held_pad, uint32_t held_gamepad_buttons);
// The refresh rate of the window's display (60 without a window or mode).
double HostDisplayHz();
// The presentation rate for a display rate: the title's presentation_hz when it gives
// one above 0, else the simulation rate.
double HostPresentationHz(double display_hz);
// Process CPU time in seconds (user + system), -1 when unknown.
double HostCpuSeconds();
