// The frame blender (least form, see frame_blend.h). Called by the host's presentation
// and its frame-blend setting.
#include "launcher/frame_blend.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr int kMaxPixels = 800 * 240;
}

struct RecompFrameBlend {
  bool have_previous;
  int width, height;
  uint32_t previous[kMaxPixels];
};

RecompFrameBlend *recomp_frame_blend_create() {
  return static_cast<RecompFrameBlend *>(std::calloc(1, sizeof(RecompFrameBlend)));
}

void recomp_frame_blend_destroy(RecompFrameBlend *blend) { std::free(blend); }

void recomp_frame_blend_reset(RecompFrameBlend *blend) {
  if (blend) blend->have_previous = false;
}

static void Blend(RecompFrameBlend *blend, uint32_t *pixels, int width, int height, int pitch, bool keep) {
  if (!blend || !pixels || width <= 0 || height <= 0 || width * height > kMaxPixels || pitch < width * 4) return;
  bool mix = blend->have_previous && blend->width == width && blend->height == height;
  for (int y = 0; y < height; y++) {
    uint32_t *row = reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(pixels) + (size_t)y * pitch);
    uint32_t *prev = blend->previous + (size_t)y * width;
    for (int x = 0; x < width; x++) {
      uint32_t now = row[x];
      if (mix) {
        uint32_t p = prev[x];
        // Per-channel average without carries between channels.
        row[x] = (now & p) + (((now ^ p) & 0xFEFEFEFEu) >> 1);
      }
      if (keep) prev[x] = now;
    }
  }
  if (keep) {
    blend->have_previous = true;
    blend->width = width;
    blend->height = height;
  }
}

void recomp_frame_blend_apply(RecompFrameBlend *blend, uint32_t *pixels, int width, int height, int pitch) {
  Blend(blend, pixels, width, height, pitch, true);
}

void recomp_frame_blend_apply_holding(RecompFrameBlend *blend, uint32_t *pixels, int width, int height, int pitch) {
  Blend(blend, pixels, width, height, pitch, false);
}
