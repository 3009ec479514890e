// The picture unit's register-write log as the console reaches it: the writer tag
// that DMA and HDMA set around their writes, and the HDMAEN row. (Least form.)
#pragma once

#include <cstdint>

// Writer of the current register write: 0 CPU, 1 general DMA, 2 HDMA, 3 raster replay.
extern uint8_t g_ppu_wlog_src;

void ppu_wlog_note_reg(uint16_t reg, uint8_t value);
