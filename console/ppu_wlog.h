// The register-write log of the picture unit: the last 131,072 writes to
// $2100-$2133 (and HDMAEN) with frame, line and writer, for the state dump.
// ppu_write appends its rows here; DMA, HDMA and the raster replay set the writer
// around their writes; the line job tags the rows with the line being drawn.
#pragma once

#include <cstdint>

constexpr uint32_t kPpuWlogRows = 131072;

struct PpuWlogEntry {
  uint32_t frame;
  int16_t line;
  uint16_t reg;
  uint8_t value;
  uint8_t source;
};

// Writer of the current register write: 0 CPU, 1 general DMA, 2 HDMA, 3 raster replay.
extern uint8_t g_ppu_wlog_src;

// The frame counter the rows are stamped with (the runtime installs its counter;
// without one every row says frame 0).
void ppu_wlog_set_frame_source(const uint32_t *frame_counter);
// Appends one row (register $2100-$2133 or $420C, value).
void ppu_wlog_note_reg(uint16_t reg, uint8_t value);
// Line tag (line + 1) for the rows that follow, set by the line job for the current frame.
void ppu_wlog_stamp_line(uint16_t line);
// The frame and line a row written now would get (either pointer may be null); the frame.
uint32_t ppu_wlog_position(uint32_t *frame, int16_t *line);
// Copies the rows that describe one frame's picture, oldest first: the previous frame's
// writes after line 224 (re-stamped as this frame, line -1) and this frame's writes up to
// line 224. `overwritten` (may be null) is 1 when the ring already lost part of that window.
int ppu_wlog_collect(uint32_t frame, PpuWlogEntry *out, int max, int *overwritten);
// Tests: forget every row.
void ppu_wlog_reset_for_test();
