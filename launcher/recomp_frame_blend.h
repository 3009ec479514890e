// The frame-blend filter the host applies to presented frames: each picture averaged,
// channel by channel, with the previous emulated frame, so that objects the game
// flickers on alternate frames look steady and half-transparent. Keeps its own copy of
// the previous frame (never shrunk, reused while the size stays).
#pragma once

#include <cstdint>

struct RecompFrameBlend {
  uint32_t *previous;  // the remembered frame, rows packed at `width` pixels
  uint64_t capacity;   // pixels `previous` can hold
  int32_t width, height;
  int32_t has_previous;
};

// A new filter with no frame, or null when memory runs out.
RecompFrameBlend *recomp_frame_blend_create();
void recomp_frame_blend_destroy(RecompFrameBlend *blend);
// Forgets the remembered frame (keeps the buffer).
void recomp_frame_blend_reset(RecompFrameBlend *blend);
// A new emulated frame: blended with the remembered one (1), which it then replaces;
// 0 when there was none to blend with (the frame is remembered unchanged).
int recomp_frame_blend_apply(RecompFrameBlend *blend, uint32_t *pixels, int width, int height, uint64_t pitch);
// The same emulated frame presented again: blended against the remembered frame,
// which stays as it is.
int recomp_frame_blend_apply_holding(RecompFrameBlend *blend, uint32_t *pixels, int width, int height, uint64_t pitch);
