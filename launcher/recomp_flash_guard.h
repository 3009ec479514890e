// The flash guard: a photosensitivity filter for presented frames. Measures each
// frame's average brightness per channel, recognises flashing (large changes that
// reverse direction) and eases a frame towards the last output when the picture would
// jump by more than a limit. Used from the thread that presents frames.
#pragma once

#include <cstddef>
#include <cstdint>

struct RecompFlashGuard;

struct RecompFlashGuardStats {
  uint64_t frames;
  uint64_t softened;
  uint64_t flashes;
  uint32_t largest_change;
  uint32_t flash_window_active;
};

// A guard with limit 12, or null when memory runs out.
RecompFlashGuard *recomp_flash_guard_create();
void recomp_flash_guard_destroy(RecompFlashGuard *guard);
// Largest allowed change of a channel average per frame, 0..255; 0 switches the guard off.
void recomp_flash_guard_set_limit(RecompFlashGuard *guard, int limit);
int recomp_flash_guard_get_limit(const RecompFlashGuard *guard);
// Forgets the last output (a new game, a loaded state); the counters stay.
void recomp_flash_guard_reset(RecompFlashGuard *guard);
// 1 when the frame (32-bit pixels, bytes 0-2 colour) was softened in place.
int recomp_flash_guard_apply(RecompFlashGuard *guard, uint8_t *pixels, int width, int height, size_t pitch);
void recomp_flash_guard_get_stats(const RecompFlashGuard *guard, RecompFlashGuardStats *out);
