// Software HDMA for frame functions that draw the picture line by line themselves,
// and the copy of a finished (possibly widened) frame into the host's surface.
// Least form until the frame drivers are built: the software HDMA channels stay off
// and the present copies rows without the BMP captures.
#pragma once

#include <cstddef>
#include <cstdint>

struct DmaChannel;

struct SimpleHdma {
  const uint8_t *table;     // next table byte; null = finished or off
  const uint8_t *indirect;  // next data byte in indirect mode
  uint8_t line_counter;
  uint8_t mode;  // indirect << 6 | transfer mode
  uint8_t b_address;
  uint8_t indirect_bank;
};

void SimpleHdma_Init(SimpleHdma *hdma, const DmaChannel *channel);
void SimpleHdma_DoLine(SimpleHdma *hdma);
// Copies height rows of width pixels from the packed source (row i at dst + i * pitch).
void RtlWidescreenPresent(uint32_t *dst, size_t dst_pitch_bytes, const uint32_t *src, int width, int height);
