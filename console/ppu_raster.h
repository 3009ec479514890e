// The picture unit's raster capture as the console reaches it: the field boundary
// the beam marks, the reset, and the register-write recorder. (Least form until the
// picture unit lands: nothing is recorded.)
#pragma once

#include <cstdint>

uint32_t ppu_rasterFieldBoundary();
void ppu_rasterReset();
void ppu_rasterRecord(uint16_t reg, uint16_t line, uint8_t value);
