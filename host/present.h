// Frame presentation: capturing each simulated frame into the host frame buffer
// g_my_pixels (the picture unit draws the frame's 225 lines after the game's frame),
// and presenting the latest capture through the renderer's function table with frame
// blending, the on-screen display, the diagnostic screenshot and present log; plus
// the frozen-picture presenter under the save-state browser and rewind filmstrip.
// Called by the main loop, run-ahead and the game's RtlGameInfo draw hook.
#pragma once

#include <cstddef>
#include <cstdint>

struct RecompFrameBlend;

constexpr int kHostFrameMaxWidth = 800;
constexpr int kHostFrameMaxHeight = 240;
constexpr size_t kHostStageBytes = 0xF0000;                                                  // 983,040
constexpr size_t kHostBlendMaxBytes = (size_t)kHostFrameMaxWidth * kHostFrameMaxHeight * 4;  // 768,000

// 0x00RRGGBB pixels the picture unit draws into.
extern uint32_t g_my_pixels[kHostFrameMaxWidth * kHostFrameMaxHeight];
// Size of the current frame (256 x 224 until a frame is prepared).
extern int g_snes_width, g_snes_height;
// Widescreen extra width per side ((width - 256) / 2) and whether it is non-zero.
extern int g_ws_extra;
extern bool g_ws_active;
extern int g_last_drawable_width, g_last_drawable_height;
// Picture-unit render flags: bit 0 new renderer, bit 3 no sprite limit.
extern uint32_t g_ppu_render_flags;
extern bool g_new_ppu;
// Interpolation alpha of the present (set by the main loop) and count of presents.
extern double g_present_alpha;
extern uint32_t g_present_frame;
// Staging buffer for composing one present.
extern uint32_t g_frame_stage[kHostStageBytes / 4];
// The last composed picture without the on-screen display, for the frozen presenters.
extern uint32_t g_frozen_frame[kHostStageBytes / 4];
extern int g_frozen_w, g_frozen_h;
// Frame blender (null while blending was never on) and the present count it last saw.
extern RecompFrameBlend *g_blend;
extern uint32_t g_blend_frame;

// Decides the frame size for the drawable and binds g_my_pixels for the picture unit.
void PreparePpuFrame();
// Renders the just-simulated frame into g_my_pixels, with the descriptor's frame hooks.
void CaptureSimulationFrame(uint32_t frame);
// Run-ahead's capture callback: a full capture, or only the draw when capture is false.
void RunaheadCapture(const uint32_t *frame, bool capture);
// The game's draw hook: HDMA in software and the picture unit's lines 0..224.
void K3DrawPpuFrame();
// Copies the current frame into a caller's surface (pitch in bytes); nothing for null.
void RtlDrawPpuFrame(uint32_t *dst, int pitch);
// Presents the current frame through g_renderer_funcs.
void DrawPpuFrameWithPerf();
// Presents the frozen picture with the save-state browser or rewind filmstrip over it.
void PresentFrozenWithOverlay();
// Draws the on-screen display panels, scaled down by divisor.
void ComposeOsd(uint32_t *dst, int pitch, int width, int height, int divisor);
// The save-state browser's thumbnail source: false unless the title presents itself.
bool ComposeStateThumbnail(uint32_t *dst, size_t capacity_pixels, int *w, int *h);
// (Re)configures frame blending after the FrameBlend setting changed.
void FrameBlendConfigure();
// Binary PPM of 0x00RRGGBB pixels; note: record the result in the host report.
bool WritePpm(const char *path, const uint32_t *pixels, int pitch_bytes, int width, int height, uint32_t frame,
              bool note);

// Tests: forget the once-per-process screenshot, present log and dump state and the
// environment settings read for them.
void present_reset_for_test();
