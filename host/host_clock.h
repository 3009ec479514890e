// The pacing clock of the main loop: two independent deadlines on one small record,
// when the next console frame is due (the simulation rate) and when the next picture
// should reach the screen (the presentation rate). Pure arithmetic on seconds that
// the caller passes in; host_clock_now() is the monotonic clock the host feeds it.
#pragma once

#include <cstdint>

constexpr double kSnesDefaultSimulationHz = 60.098811862;
constexpr double kSnesDefaultPresentationHz = 60.0;

struct SnesHostClock {
  double next_simulation;
  double next_presentation;
  double simulation_hz;    // always finite and positive
  double presentation_hz;  // always finite and positive
  uint64_t simulations;
  uint64_t presentations;
  uint64_t skipped_presentations;  // whole presentation periods that passed without a presentation
};

// Both deadlines = now, rates validated (a bad rate falls back to the defaults), counters 0.
SnesHostClock *snes_host_clock_reset(SnesHostClock *clock, double now, double simulation_hz, double presentation_hz);
bool snes_host_clock_simulation_due(const SnesHostClock *clock, double now);
// Advances the simulation deadline by `periods` frames after a frame ran; unless
// keep_late, a late deadline restarts one period after now. Returns the rate.
double snes_host_clock_simulation_done(SnesHostClock *clock, double now, bool keep_late, double periods);
bool snes_host_clock_presentation_due(const SnesHostClock *clock, double now);
// Advances the presentation deadline on its grid, counting skipped periods; returns it.
double snes_host_clock_presentation_done(SnesHostClock *clock, double now);
// How far now lies into the current simulation period, in [0, 1].
double snes_host_clock_alpha(const SnesHostClock *clock, double now);
double snes_host_clock_next_deadline(const SnesHostClock *clock);

// Frames-per-second setting helpers.
bool snes_host_valid_fps(int n);
double snes_host_presentation_hz(int n, double display_hz);

// Seconds from the platform's monotonic clock.
double host_clock_now();
