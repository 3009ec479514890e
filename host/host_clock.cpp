// The pacing clock (see host_clock.h). Called by the main loop once per pass.
#include "host/host_clock.h"

#include <cmath>
#include <ctime>

static double valid_rate(double hz, double fallback) { return (std::isfinite(hz) && hz > 0.0) ? hz : fallback; }

SnesHostClock *snes_host_clock_reset(SnesHostClock *clock, double now, double simulation_hz, double presentation_hz) {
  if (!clock) return clock;
  clock->next_simulation = now;
  clock->next_presentation = now;
  clock->simulation_hz = valid_rate(simulation_hz, kSnesDefaultSimulationHz);
  clock->presentation_hz = valid_rate(presentation_hz, kSnesDefaultPresentationHz);
  clock->simulations = 0;
  clock->presentations = 0;
  clock->skipped_presentations = 0;
  return clock;
}

bool snes_host_clock_simulation_due(const SnesHostClock *clock, double now) { return now >= clock->next_simulation; }

double snes_host_clock_simulation_done(SnesHostClock *clock, double now, bool keep_late, double periods) {
  double next = clock->next_simulation + periods / clock->simulation_hz;
  if (!keep_late && next < now) next = now + 1.0 / clock->simulation_hz;
  clock->simulations += 1;
  clock->next_simulation = next;
  return clock->simulation_hz;
}

bool snes_host_clock_presentation_due(const SnesHostClock *clock, double now) {
  return now >= clock->next_presentation;
}

double snes_host_clock_presentation_done(SnesHostClock *clock, double now) {
  double period = 1.0 / clock->presentation_hz;
  double q = std::fmax(now - clock->next_presentation, 0.0) / period;
  double missed = q >= 4503599627370496.0 ? q : std::floor(q);  // 2^52: beyond it q is already whole
  clock->presentations += 1;
  clock->skipped_presentations += (uint64_t)missed;
  clock->next_presentation += (missed + 1.0) * period;
  return clock->next_presentation;
}

double snes_host_clock_alpha(const SnesHostClock *clock, double now) {
  double a = 1.0 - (clock->next_simulation - now) * clock->simulation_hz;
  return std::fmax(std::fmin(a, 1.0), 0.0);
}

double snes_host_clock_next_deadline(const SnesHostClock *clock) {
  return std::fmin(clock->next_presentation, clock->next_simulation);
}

static bool listed_rate(int n) {
  switch (n) {
    case 60:
    case 90:
    case 120:
    case 144:
    case 165:
    case 240:
    case 360: return true;
    default: return false;
  }
}

bool snes_host_valid_fps(int n) { return n == 0 || listed_rate(n); }

double snes_host_presentation_hz(int n, double display_hz) {
  if (listed_rate(n)) return (double)n;
  if (!std::isfinite(display_hz) || display_hz < 1.0) return 60.0;
  return std::fmin(display_hz, 360.0);
}

double host_clock_now() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}
