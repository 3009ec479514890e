// The register-write log of the picture unit: the last writes to $2100-$2133 (and
// HDMAEN) with frame, line and writer, for the state dump. ppu_write appends its
// rows here; DMA, HDMA and the raster replay set the writer around their writes.
// Least form: the writer tag and the line tag are kept, rows are not stored yet.
#pragma once

#include <cstdint>

// Writer of the current register write: 0 CPU, 1 general DMA, 2 HDMA, 3 raster replay.
extern uint8_t g_ppu_wlog_src;

// Appends one row (register $2100-$2133 or $420C, value).
void ppu_wlog_note_reg(uint16_t reg, uint8_t value);
// Line tag (line + 1) for the rows that follow, set by the line job for the current frame.
void ppu_wlog_stamp_line(uint16_t line);
