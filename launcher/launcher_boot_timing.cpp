// Boot timing marks (see launcher_boot_timing.h). The first mark decides whether
// timing is on and starts the clock; later marks print the time since the previous
// mark and since the first.
#include "launcher/launcher_boot_timing.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

int s_on = -1;  // -1 not yet decided
std::chrono::steady_clock::time_point s_t0, s_prev;

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

bool launcher_boot_timing_wanted(const char *psx_value, const char *zav_value) {
  const char *v = psx_value && *psx_value ? psx_value : zav_value;
  return v && *v && *v != '0';
}

void launcher_boot_timing_mark(const char *label) {
  auto now = std::chrono::steady_clock::now();
  if (s_on < 0) {
    s_on = launcher_boot_timing_wanted(std::getenv("PSX_LAUNCHER_BOOT_TIMING"), std::getenv("ZAV_BOOT_TIMING")) ? 1 : 0;
    s_t0 = s_prev = now;
  }
  if (!s_on) return;
  std::fprintf(stderr, "[boot-timing] +%7.1f ms  total %7.1f ms  %s\n", Ms(now - s_prev), Ms(now - s_t0),
               label && *label ? label : "?");
  std::fflush(stderr);
  s_prev = now;
}
