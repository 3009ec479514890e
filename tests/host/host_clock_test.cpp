// The pacing clock: rate validation, the two deadlines, skipped presentations,
// interpolation and the frames-per-second helpers; a simulated main loop against an
// injected clock checks that 60.0 Hz pacing does not drift.
#include "host/host_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

TEST(HostClock, ResetValidatesRates) {
  struct Case {
    const char *name;
    double sim, pres, want_sim, want_pres;
  } cases[] = {
      {"zero simulation", 0.0, 60.0, kSnesDefaultSimulationHz, 60.0},
      {"nan simulation", NAN, 60.0, kSnesDefaultSimulationHz, 60.0},
      {"infinite simulation", INFINITY, 75.0, kSnesDefaultSimulationHz, 75.0},
      {"negative presentation", 60.0, -5.0, 60.0, 60.0},
      {"both fine", 50.0, 144.0, 50.0, 144.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SnesHostClock k;
    snes_host_clock_reset(&k, 3.0, c.sim, c.pres);
    EXPECT_EQ(k.simulation_hz, c.want_sim);
    EXPECT_EQ(k.presentation_hz, c.want_pres);
    EXPECT_EQ(k.next_simulation, 3.0);
    EXPECT_EQ(k.next_presentation, 3.0);
    EXPECT_EQ(k.simulations + k.presentations + k.skipped_presentations, 0u);
  }
}

TEST(HostClock, PresentationSkipsWholePeriodsAndStaysOnGrid) {
  SnesHostClock k;
  snes_host_clock_reset(&k, 0.0, 60.0, 100.0);                 // period 0.01 s
  double next = snes_host_clock_presentation_done(&k, 0.025);  // 2.5 periods late
  EXPECT_EQ(k.skipped_presentations, 2u);
  EXPECT_NEAR(next, 0.03, 1e-12);
  // Before the deadline: none skipped, one period on.
  next = snes_host_clock_presentation_done(&k, 0.029);
  EXPECT_EQ(k.skipped_presentations, 2u);
  EXPECT_NEAR(next, 0.04, 1e-12);
  EXPECT_EQ(k.presentations, 2u);
  EXPECT_FALSE(snes_host_clock_presentation_due(&k, 0.039));
  EXPECT_TRUE(snes_host_clock_presentation_due(&k, 0.04));
}

TEST(HostClock, LateSimulationGivesUpLostTimeUnlessKept) {
  SnesHostClock k;
  snes_host_clock_reset(&k, 10.0, 60.0, 60.0);
  snes_host_clock_simulation_done(&k, 11.0, false, 1.0);  // after a 1 s stall
  EXPECT_NEAR(k.next_simulation, 11.0 + 1.0 / 60.0, 1e-12);

  snes_host_clock_reset(&k, 10.0, 60.0, 60.0);
  snes_host_clock_simulation_done(&k, 11.0, true, 2.0);
  EXPECT_NEAR(k.next_simulation, 10.0 + 2.0 / 60.0, 1e-12);
  EXPECT_EQ(k.simulations, 1u);
}

TEST(HostClock, AlphaAndNextDeadline) {
  SnesHostClock k;
  snes_host_clock_reset(&k, 0.0, 50.0, 60.0);  // simulation period 0.02 s
  k.next_simulation = 1.0;
  EXPECT_EQ(snes_host_clock_alpha(&k, 1.0), 1.0);
  EXPECT_EQ(snes_host_clock_alpha(&k, 1.5), 1.0);
  EXPECT_EQ(snes_host_clock_alpha(&k, 0.98), 0.0);
  EXPECT_EQ(snes_host_clock_alpha(&k, 0.5), 0.0);
  EXPECT_NEAR(snes_host_clock_alpha(&k, 0.99), 0.5, 1e-9);
  k.next_presentation = 0.7;
  EXPECT_EQ(snes_host_clock_next_deadline(&k), 0.7);
}

TEST(HostClock, FpsHelpers) {
  EXPECT_TRUE(snes_host_valid_fps(0));
  EXPECT_TRUE(snes_host_valid_fps(144));
  EXPECT_FALSE(snes_host_valid_fps(100));
  EXPECT_EQ(snes_host_presentation_hz(0, 59.94), 59.94);
  EXPECT_EQ(snes_host_presentation_hz(0, 500.0), 360.0);
  EXPECT_EQ(snes_host_presentation_hz(100, 75.0), 75.0);
  EXPECT_EQ(snes_host_presentation_hz(120, 75.0), 120.0);
  EXPECT_EQ(snes_host_presentation_hz(0, NAN), 60.0);
  EXPECT_EQ(snes_host_presentation_hz(0, 0.5), 60.0);
}

// The main loop's use of the clock, driven by an injected time that wakes up a
// little late each time (sleep jitter up to 3 ms): 600 frames at 60.0 Hz must take
// 10 s of simulated time, 60 frames in every second, with no accumulated drift.
TEST(HostClock, SixtyHertzOverSixHundredFramesDoesNotDrift) {
  std::mt19937 rng(1234);
  std::uniform_real_distribution<double> jitter(0.0, 0.003);
  const double start = 1000.0;
  double now = start;
  SnesHostClock k;
  snes_host_clock_reset(&k, now, 60.0, 60.0);
  int per_second[11] = {};
  for (int frame = 0; frame < 600;) {
    if (!snes_host_clock_simulation_due(&k, now)) {
      now = snes_host_clock_next_deadline(&k) + jitter(rng);  // sleep until the deadline
      continue;
    }
    per_second[(int)((k.next_simulation - start) + 1e-9)]++;
    snes_host_clock_simulation_done(&k, now, false, 1.0);
    if (snes_host_clock_presentation_due(&k, now)) snes_host_clock_presentation_done(&k, now);
    frame++;
  }
  EXPECT_EQ(k.simulations, 600u);
  EXPECT_NEAR(k.next_simulation - start, 10.0, 1e-9);
  EXPECT_LT(now - start, 10.0);
  for (int s = 0; s < 10; s++) EXPECT_EQ(per_second[s], 60) << "second " << s;
  EXPECT_EQ(k.skipped_presentations, 0u);
}

}  // namespace
