// Display geometry of this game: how wide the emulated frame is for a window shape
// with widescreen on, the presented size of a frame (7:6 pixels), how a frame fits a
// drawable area, the window's base size, and the scenes that must stay 256 wide.
// Pure functions for the game descriptor's frame-size and window hooks and for the
// widescreen set-up; the few queries read the host's settings and frame state.
#pragma once

#include <cstdint>

// A rectangle inside a drawable area.
struct K3Viewport {
  int32_t x, y, width, height;
};

void K3Display_SetWidescreenEnabled(bool on);
bool K3Display_IsWidescreenEnabled();
// A wide frame is in use this frame.
bool K3Display_IsWidescreenActive();
int K3Display_GetCurrentFrameWidth();

// Frame width in emulated pixels that fills a drawable of this shape (256..800, even).
int K3Display_ComputeFrameWidth(int drawable_w, int drawable_h, bool wide);
// The presented size of a frame: 7/6 as wide; a frame of no size counts as 256 x 224.
void K3Display_ComputePresentationSize(int frame_w, int frame_h, int *out_w, int *out_h);
// Where a frame goes inside a drawable: whole when fill is set, else the largest
// 7:6-pixel fit (whole multiples with integer_scale when at least 1x fits), with
// gaps of under a source pixel absorbed. Returns out (null: nothing done).
K3Viewport *K3Display_ComputeViewport(int frame_w, int frame_h, int drawable_w, int drawable_h, bool fill,
                                      bool integer_scale, K3Viewport *out);
// The window at scale 1: the frame at 5/4 (320 x 240 for the native frame).
int K3Display_GetWindowBaseWidth(int frame_w);
int K3Display_GetWindowBaseHeight();
// The 16-bit value nearest to prev whose low byte is low.
uint16_t K3Display_ExpandStageScroll(uint16_t prev, uint8_t low);
// True in the game scenes whose layout does not tolerate a widened view.
bool K3UseNativeFrame();
