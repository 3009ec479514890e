// Raster capture in its least form: never armed, so nothing is recorded or replayed.
#include "console/ppu_raster.h"

uint32_t ppu_rasterFieldBoundary() { return 0; }
void ppu_rasterReset() {}
void ppu_rasterRecord(uint16_t, uint16_t, uint8_t) {}
