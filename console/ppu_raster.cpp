// Raster capture of the picture unit: per-field register recording and line-by-line
// replay for the beam-timed frame driver.
#include "console/ppu_raster.h"

void ppu_rasterBegin(Ppu *ppu) { (void)ppu; }
uint32_t ppu_rasterFieldBoundary() { return 0; }
void ppu_rasterReset() {}
void ppu_rasterRecord(uint16_t reg, uint16_t line, uint8_t value) {
  (void)reg;
  (void)line;
  (void)value;
}
void ppu_rasterRenderBegin(Ppu *ppu) { (void)ppu; }
int ppu_rasterApplyLine(Ppu *ppu, int line) {
  (void)ppu;
  (void)line;
  return 0;
}
int ppu_rasterTakeHdmaen(uint8_t *out) {
  (void)out;
  return 0;
}
void ppu_rasterRenderEnd(Ppu *ppu) { (void)ppu; }
int ppu_rasterDebugDump(char *buf, int size) {
  (void)buf;
  (void)size;
  return 0;
}
int raster_dump_field(char *buf, int size, const char *name, const PpuRasterField *field) {
  (void)buf;
  (void)size;
  (void)name;
  (void)field;
  return 0;
}
