// Raster capture of the picture unit: records, per field, the register block at the
// field boundary and every register write with its scanline, and replays them line
// by line while a field is drawn after the game has moved on. ppu_write and the
// HDMAEN write offer every write; the beam marks field boundaries; the beam-timed
// frame driver arms it and drives the replay.
#pragma once

#include <cstdint>

struct Ppu;

enum { kPpuRasterMaxEntries = 4096 };

struct PpuRasterEntry {
  uint16_t line;  // rebased: counted from the field boundary at line 225
  uint16_t reg;
  uint8_t value;
};

struct PpuRasterField {
  uint8_t regs[64];
  uint32_t latch;  // bgofs_latch | bghofs_latch << 8 | m7_latch << 16 | last HDMAEN << 24
  int32_t count;
  uint32_t dropped;
  PpuRasterEntry entries[kPpuRasterMaxEntries];
};

void ppu_rasterBegin(Ppu *ppu);
uint32_t ppu_rasterFieldBoundary();
void ppu_rasterReset();
void ppu_rasterRecord(uint16_t reg, uint16_t line, uint8_t value);
void ppu_rasterRenderBegin(Ppu *ppu);
int ppu_rasterApplyLine(Ppu *ppu, int line);
int ppu_rasterTakeHdmaen(uint8_t *out);
void ppu_rasterRenderEnd(Ppu *ppu);
int ppu_rasterDebugDump(char *buf, int size);
int raster_dump_field(char *buf, int size, const char *name, const PpuRasterField *field);
