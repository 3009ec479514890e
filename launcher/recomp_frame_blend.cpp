// The frame-blend filter (see recomp_frame_blend.h). Called by the host's presentation
// once per presented frame while frame blending is on.
#include "launcher/recomp_frame_blend.h"

#include <cstdlib>
#include <cstring>

namespace {

// Per-channel mean of two pixels, rounding down, without carries between channels.
inline uint32_t average(uint32_t a, uint32_t b) { return (a & b) + (((a ^ b) >> 1) & 0x7F7F7F7Fu); }

bool valid(const RecompFrameBlend *blend, const uint32_t *pixels, int width, int height, uint64_t pitch) {
  return blend && pixels && width > 0 && height > 0 && pitch >= 4ull * (uint64_t)width;
}

uint32_t *row_of(uint32_t *pixels, uint64_t pitch, int y) {
  return reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(pixels) + pitch * (uint64_t)y);
}

// Sizes the memory for a frame of a new size; false (record unchanged) when it cannot grow.
bool resize(RecompFrameBlend *blend, int width, int height) {
  const uint64_t need = (uint64_t)width * (uint64_t)height;
  if (blend->capacity < need) {
    uint32_t *grown = static_cast<uint32_t *>(std::realloc(blend->previous, need * sizeof(uint32_t)));
    if (!grown) return false;
    blend->previous = grown;
    blend->capacity = need;
  }
  blend->width = width, blend->height = height;
  blend->has_previous = 0;
  return true;
}

bool same_size(const RecompFrameBlend *blend, int width, int height) {
  return blend->previous && blend->width == width && blend->height == height;
}

}  // namespace

RecompFrameBlend *recomp_frame_blend_create() {
  return static_cast<RecompFrameBlend *>(std::calloc(1, sizeof(RecompFrameBlend)));
}

void recomp_frame_blend_destroy(RecompFrameBlend *blend) {
  if (!blend) return;
  std::free(blend->previous);
  std::free(blend);
}

void recomp_frame_blend_reset(RecompFrameBlend *blend) {
  if (blend) blend->has_previous = 0;
}

int recomp_frame_blend_apply(RecompFrameBlend *blend, uint32_t *pixels, int width, int height, uint64_t pitch) {
  if (!valid(blend, pixels, width, height, pitch)) return 0;
  if (same_size(blend, width, height) && blend->has_previous) {
    for (int y = 0; y < height; y++) {
      uint32_t *row = row_of(pixels, pitch, y), *prev = blend->previous + (size_t)y * width;
      for (int x = 0; x < width; x++) {
        const uint32_t now = row[x];
        row[x] = average(now, prev[x]);
        prev[x] = now;  // the memory always holds unblended frames
      }
    }
    return 1;
  }
  if (!same_size(blend, width, height) && !resize(blend, width, height)) return 0;
  for (int y = 0; y < height; y++)
    std::memcpy(blend->previous + (size_t)y * width, row_of(pixels, pitch, y), (size_t)width * sizeof(uint32_t));
  blend->has_previous = 1;
  return 0;
}

int recomp_frame_blend_apply_holding(RecompFrameBlend *blend, uint32_t *pixels, int width, int height, uint64_t pitch) {
  if (!valid(blend, pixels, width, height, pitch)) return 0;
  if (same_size(blend, width, height)) {
    if (!blend->has_previous) return 0;
    for (int y = 0; y < height; y++) {
      uint32_t *row = row_of(pixels, pitch, y);
      const uint32_t *prev = blend->previous + (size_t)y * width;
      for (int x = 0; x < width; x++) row[x] = average(row[x], prev[x]);
    }
    return 1;
  }
  resize(blend, width, height);
  return 0;
}
