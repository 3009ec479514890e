// The picture unit: the PPU record (register file $2100-$213F, VRAM, CGRAM, OAM,
// data-port latches, H/V counter latch, host frame-buffer binding, widescreen
// settings and the renderers' working buffers), its register ports, save/load and
// the per-line job that composes one row of the host frame. The console aggregate
// owns the record; the bus, DMA, the frame drivers and the game's frame drawer call it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/serializer.h"

struct Ppu;

// Line buffers cover screen x -544..799: index = x + kPpuLineOrigin.
enum {
  kPpuLineOrigin = 544,
  kPpuLineWords = 1344,
  kPpuMaxExtra = 272,
  kPpuCaptureRows = 224,
};

// Empty line word: backdrop (layer id 5), colour 0.
constexpr uint16_t kPpuLineEmpty = 0x0500;

// render_flags bits (PpuBeginDrawing).
enum : uint32_t {
  kPpuRenderNew = 1u << 0,            // span line renderer for BG modes 0-3 and 7
  kPpuRenderNoSpriteLimit = 1u << 3,  // lift the 32-sprite and 34-sliver limits
};

// Per-line hook of the host (widescreen): (ppu, line, 0 main / 1 sub, context).
typedef int (*PpuLineEnhancerFn)(Ppu *ppu, int line, int screen, void *ctx);
// VRAM data-byte observer: (byte address, value, value, ppu).
typedef void (*PpuVramWriteLogHook)(uint32_t byte_address, uint8_t value, uint8_t value2, Ppu *ppu);

// One piece of an elastic band: source [sx0, sx1) maps onto frame [dx0, dx1).
struct PpuElasticSegment {
  int16_t sx0, sx1, dx0, dx1;
};

// A host-supplied object drawn into the sprite line beside OAM (32 bytes).
struct PpuExtraObject {
  int32_t x;
  int32_t y;
  uint16_t width;
  uint16_t height;
  uint16_t stride;
  uint8_t priority;
  uint8_t color_math;
  int8_t order;
  uint8_t reserved[3];
  uint32_t depth;
  const int16_t *pixels;
};

// Capture rectangle of one overlay surface (frame coordinates, x relative to the view).
struct PpuOverlayCapture {
  int16_t x0, x1, y0, y1;
  uint8_t flag;
  uint8_t oam_first;
  uint8_t oam_count;
  uint8_t spare;
};

// The picture unit's part of the run-back residue (920 bytes).
struct PpuResidue {
  uint8_t bytes[920];
};

struct Ppu {
  // ---- Register block: 64 bytes, saved and recorded as one block. ----
  uint8_t inidisp;
  uint8_t obsel;
  uint8_t oamaddl;
  uint8_t oamaddh;
  uint8_t bgmode;
  uint8_t mosaic;
  uint8_t bgsc[4];
  uint8_t bg12nba;
  uint8_t bg34nba;
  uint8_t m7sel;
  uint8_t setini;
  uint16_t hscroll[4];
  uint16_t vscroll[4];
  int16_t m7matrix[4];  // A, B, C, D
  uint16_t m7_center_x;
  uint16_t m7_center_y;
  uint16_t m7_hofs;
  uint16_t m7_vofs;
  uint16_t fixed_color;
  uint8_t w12sel;
  uint8_t w34sel;
  uint8_t wobjsel;
  uint8_t reserved51;
  uint8_t window[4];  // WH0-WH3
  uint8_t wbglog;
  uint8_t wobjlog;
  uint8_t tm;
  uint8_t ts;
  uint8_t tmw;
  uint8_t tsw;
  uint8_t cgadsub;
  uint8_t cgwsel;

  // ---- Port latches and status. ----
  uint16_t vram_address;
  uint8_t vram_increment_on_high;
  uint8_t vram_remap;
  uint8_t vram_increment;
  uint16_t vram_read_buffer;
  uint8_t cgram_address;
  uint8_t cgram_second;
  uint8_t cgram_latch;
  uint8_t oam_address;
  uint8_t oam_high_table;
  uint8_t oam_second;
  uint8_t oam_latch;
  uint8_t obj_time_over;
  uint8_t obj_range_over;
  uint8_t bgofs_latch;
  uint8_t bghofs_latch;
  uint8_t m7_latch;
  uint8_t mosaic_start;
  uint8_t even_frame;
  uint8_t overscan_latched;
  uint8_t interlace_latched;
  uint16_t h_counter_latch;
  uint16_t v_counter_latch;
  uint8_t h_counter_second;
  uint8_t v_counter_second;
  uint8_t counters_latched;

  // ---- Widescreen settings (set by the widescreen setters; zero = plain 256-pixel picture). ----
  uint16_t extra_space;
  uint16_t extra_left;
  uint16_t extra_right;
  uint16_t render_extent_left;
  uint16_t render_extent_right;
  uint8_t view_anchor;
  uint8_t extra_margin;
  uint8_t hud_flags;
  uint8_t hud_x0;
  uint8_t hud_x1;
  uint8_t hud_oam_lines;
  uint8_t hud_oam_first;
  uint8_t hud_oam_count;
  uint8_t hud_oam_first2;
  uint8_t hud_oam_count2;
  uint8_t bg3_widen;
  uint8_t ws_layer_mask;
  uint8_t ws_layer_clamp;
  uint8_t ws_layer_mirror;
  uint8_t ws_layer_repeat;
  uint8_t window_expansion;
  uint8_t window_expansion_mode;
  uint8_t mode2_capture;
  uint8_t oam_motion_hints;
  uint8_t oam_left_hints_on;
  uint8_t oam_right_hints_on;
  uint8_t oam_full_x_on;
  uint8_t oam_left_hints[16];
  uint8_t oam_right_hints[16];
  int16_t oam_full_x[128];
  uint8_t oam_full_x_valid[16];
  int16_t oam_x_history_line;
  int16_t oam_x_prev[128];
  uint32_t oam_sig_prev[128];
  uint8_t oam_hist_valid[16];
  uint8_t oam_motion[128];
  PpuLineEnhancerFn line_enhancer_fn;
  void *line_enhancer_ctx;
  const PpuExtraObject *extra_objects;
  int extra_object_count;
  PpuOverlayCapture overlay_capture[5];

  // Widescreen bands (per layer; world bands also cover the sprite layer 4).
  uint8_t clamp_band_y0[4], clamp_band_y1[4];
  uint8_t repeat_band_y0[4], repeat_band_y1[4];
  uint8_t stretch_band_y0[4], stretch_band_y1[4];
  uint8_t anchor_band_y0[2][4], anchor_band_y1[2][4], anchor_band_x0[2][4], anchor_band_x1[2][4];
  uint8_t margin_gap_left[4], margin_gap_right[4];
  uint8_t viewport_inset_left[4], viewport_inset_right[4];
  uint8_t world_band_y0[2][5], world_band_y1[2][5];
  uint16_t world_band_x0[2][5], world_band_x1[2][5];
  uint16_t world_band_period[2][5];
  uint8_t world_band_clip_source[2][5];
  uint8_t world_band_clip_mask[2];
  uint8_t elastic_y0[6][4], elastic_y1[6][4], elastic_count[6][4];
  PpuElasticSegment elastic_segments[6][4][8];

  // ---- Host bindings (kept across ppu_reset). ----
  uint32_t *pixels;
  int32_t pitch;  // bytes per row
  uint32_t render_flags;
  uint32_t *m7hd_pixels;
  uint64_t m7hd_pitch;
  uint32_t m7hd_width;
  uint32_t m7hd_height;
  uint32_t m7hd_scale;
  uint32_t overlay_pitch[5];
  uint32_t *overlay_pixels[5];

  // ---- Renderer state. ----
  const uint16_t *vram_override;  // when set, the renderers read VRAM from here
  uint8_t brightness_cache;
  uint8_t mosaic_cache;
  uint8_t obj_on_line;
  uint8_t bright_table[63];
  uint8_t bright_half_table[64];
  uint8_t mosaic_offset[256];
  int32_t m7_line_x;
  int32_t m7_line_y;
  uint16_t main_line[kPpuLineWords];
  uint16_t sub_line[kPpuLineWords];
  uint16_t obj_line[kPpuLineWords];
  uint16_t layer_capture_line[5][kPpuLineWords];
  int16_t extra_object_color[kPpuLineWords];
  uint64_t obj_order_key[kPpuLineWords];
  uint8_t mode2_capture_pixels[kPpuCaptureRows * 256];
  uint8_t mode2_capture_palette[kPpuCaptureRows * 256];

  // ---- Memories: contiguous, saved as one block of 66,592 bytes. ----
  uint16_t cgram[256];
  uint16_t oam[256];
  uint8_t oam_high[32];
  uint16_t vram[0x8000];
};

// Size of the register block, of the memory block and of the port-latch block in a snapshot.
enum { kPpuRegBlockSize = 64, kPpuMemBlockSize = 66592, kPpuLatchBlockSize = 32 };
inline uint8_t *ppu_reg_block(Ppu *ppu) { return &ppu->inidisp; }
inline uint8_t *ppu_mem_block(Ppu *ppu) { return reinterpret_cast<uint8_t *>(ppu->cgram); }

// The console's picture unit (set by the console aggregate).
extern Ppu *g_ppu;
// Debug mask of the layers the renderers draw: bits 0-3 BG1-BG4, bit 4 sprites.
extern uint8_t g_snes_ppu_dbg_layer_mask;

// Lifecycle.
Ppu *ppu_init();
void ppu_free(Ppu *ppu);
void ppu_reset(Ppu *ppu);
void ppu_saveload(Ppu *ppu, serializer *s);

// B-bus ports $2100+port.
uint8_t ppu_read(Ppu *ppu, uint8_t port);
void ppu_write(Ppu *ppu, uint8_t port, uint8_t value);

// Frame points called by the beam and the frame drivers.
void ppu_checkOverscan(Ppu *ppu);
void ppu_handleVblank(Ppu *ppu);

// Host frame buffer for the frame that follows (pixels 0x00RRGGBB, pitch in bytes).
void PpuBeginDrawing(Ppu *ppu, uint32_t *pixels, int32_t pitch, uint32_t render_flags);

// Per-line job: line 0 resets per-frame state, lines 1-224 draw host row line - 1.
void ppu_runLine(Ppu *ppu, int line);
void ppu_runLineState(Ppu *ppu, int line);
void ppu_drawCapturedLine(Ppu *ppu, int line, bool draw);
bool PpuRunLineJob(Ppu *ppu, int line, bool draw, bool stamp);
void PpuWriteOverlayRenderLine(Ppu *ppu, int slot, int line);
void PpuDrawMode7HdLine(Ppu *ppu, int line);

// Sprite-X history and run-back residue.
void PpuResetWidescreenOamHistory(Ppu *ppu);
void ppu_rb_residue_get(const Ppu *ppu, PpuResidue *out);
void ppu_rb_residue_set(Ppu *ppu, const PpuResidue *in);

// Process-wide VRAM write observer; null removes it.
void ppu_set_vram_write_log_hook(PpuVramWriteLogHook hook);
