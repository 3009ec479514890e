// The flash guard (see recomp_flash_guard.h).
#include "launcher/recomp_flash_guard.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

struct RecompFlashGuard {
  uint32_t *history;  // the last output frame, rows packed
  size_t history_capacity;
  int32_t width, height;
  int32_t primed;
  int32_t limit;
  int32_t shown[3];
  int32_t input[3];
  int32_t run;
  int32_t direction;
  int32_t hold;
  uint64_t frames, softened, flashes;
  int32_t largest_change;
};

namespace {

constexpr int kFlashWindow = 44;

// Channel averages over every fourth pixel of every second row.
void averages(const uint8_t *pixels, int width, int height, size_t pitch, int32_t out[3]) {
  uint64_t sum[3] = {0, 0, 0};
  for (int y = 0; y < height; y += 2) {
    const uint8_t *row = pixels + pitch * (size_t)y;
    for (int x = 0; x < width; x += 4)
      for (int k = 0; k < 3; k++) sum[k] += row[4 * (size_t)x + k];
  }
  const uint64_t samples = (uint64_t)((height + 1) / 2) * (uint64_t)((width - 1) / 4 + 1);
  for (int k = 0; k < 3; k++) out[k] = (int32_t)(sum[k] / samples);
}

void remember(RecompFlashGuard *g, const uint8_t *pixels, size_t pitch) {
  for (int y = 0; y < g->height; y++)
    std::memcpy(g->history + (size_t)y * g->width, pixels + pitch * (size_t)y, (size_t)g->width * 4);
}

void count_down(RecompFlashGuard *g) {
  if (g->hold > 0) g->hold--;
}

}  // namespace

RecompFlashGuard *recomp_flash_guard_create() {
  RecompFlashGuard *g = static_cast<RecompFlashGuard *>(std::calloc(1, sizeof(RecompFlashGuard)));
  if (g) g->limit = 12;
  return g;
}

void recomp_flash_guard_destroy(RecompFlashGuard *guard) {
  if (!guard) return;
  std::free(guard->history);
  std::free(guard);
}

void recomp_flash_guard_set_limit(RecompFlashGuard *guard, int limit) {
  if (guard) guard->limit = std::clamp(limit, 0, 255);
}

int recomp_flash_guard_get_limit(const RecompFlashGuard *guard) { return guard ? guard->limit : 0; }

void recomp_flash_guard_reset(RecompFlashGuard *guard) {
  if (!guard) return;
  guard->primed = 0, guard->run = 0, guard->direction = 0, guard->hold = 0;
}

int recomp_flash_guard_apply(RecompFlashGuard *g, uint8_t *pixels, int width, int height, size_t pitch) {
  if (!g || !pixels || width <= 0 || height <= 0 || pitch < (size_t)width * 4 || g->limit == 0) return 0;
  if (g->width != width || g->height != height || !g->history) {
    const size_t need = (size_t)width * (size_t)height;
    if (g->history_capacity < need) {
      uint32_t *grown = static_cast<uint32_t *>(std::realloc(g->history, need * sizeof(uint32_t)));
      if (!grown) return 0;
      g->history = grown, g->history_capacity = need;
    }
    g->width = width, g->height = height;
    g->primed = 0, g->run = 0, g->direction = 0, g->hold = 0;
  }
  g->frames++;
  int32_t a[3];
  averages(pixels, width, height, pitch, a);
  if (!g->primed) {
    count_down(g);
    std::memcpy(g->input, a, sizeof a), std::memcpy(g->shown, a, sizeof a);
    remember(g, pixels, pitch);
    g->primed = 1, g->run = 0;
    return 0;
  }
  int32_t sum = 0, biggest = 0;
  for (int k = 0; k < 3; k++) {
    const int32_t d = a[k] - g->input[k];
    sum += d, biggest = std::max(biggest, std::abs(d));
  }
  g->largest_change = std::max(g->largest_change, biggest);
  if (sum == 0 || biggest < g->limit) {
    count_down(g);
  } else {
    const int32_t dir = sum > 0 ? 1 : -1;
    if (g->direction != 0 && g->direction != dir) {
      if (g->hold == 0) g->flashes++;
      g->direction = dir, g->hold = kFlashWindow;
    } else {
      g->direction = dir;
      count_down(g);
    }
  }
  std::memcpy(g->input, a, sizeof a);
  int32_t jump = 0;
  for (int k = 0; k < 3; k++) jump = std::max(jump, std::abs(a[k] - g->shown[k]));
  if (jump <= g->limit || (g->run > 1 && g->hold == 0)) {
    g->run = 0;
    remember(g, pixels, pitch);
    std::memcpy(g->shown, a, sizeof a);
    return 0;
  }
  const int32_t f = std::clamp(g->limit * 256 / jump, 1, 255);
  for (int y = 0; y < height; y++) {
    uint8_t *row = pixels + pitch * (size_t)y;
    uint8_t *prev = reinterpret_cast<uint8_t *>(g->history + (size_t)y * width);
    for (int x = 0; x < width; x++) {
      for (int k = 0; k < 3; k++) {
        const int32_t in = row[4 * x + k], before = prev[4 * x + k];
        row[4 * x + k] = (uint8_t)(before + (((in - before) * f) >> 8));
      }
      std::memcpy(prev + 4 * x, row + 4 * x, 4);
    }
  }
  averages(pixels, width, height, pitch, g->shown);
  g->run++, g->softened++;
  return 1;
}

void recomp_flash_guard_get_stats(const RecompFlashGuard *guard, RecompFlashGuardStats *out) {
  if (!out) return;
  *out = RecompFlashGuardStats{};
  if (!guard) return;
  *out = RecompFlashGuardStats{guard->frames, guard->softened, guard->flashes, (uint32_t)guard->largest_change,
                               guard->hold > 0 ? 1u : 0u};
}
