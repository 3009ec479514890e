// The frame blender the host applies to presented frames: each pixel averaged, channel
// by channel, with the previous frame. Least form until the launcher shell is built:
// a plain per-channel average with one stored frame of up to 800 x 240 pixels.
#pragma once

#include <cstdint>

struct RecompFrameBlend;

// A new blender, or null when it cannot be allocated.
RecompFrameBlend *recomp_frame_blend_create();
void recomp_frame_blend_destroy(RecompFrameBlend *blend);
// Forgets the previous frame (the next apply passes its frame through).
void recomp_frame_blend_reset(RecompFrameBlend *blend);
// Averages with the previous frame and keeps this frame as the new previous one.
void recomp_frame_blend_apply(RecompFrameBlend *blend, uint32_t *pixels, int width, int height, int pitch);
// Averages with the stored previous frame without replacing it.
void recomp_frame_blend_apply_holding(RecompFrameBlend *blend, uint32_t *pixels, int width, int height, int pitch);
