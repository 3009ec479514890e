// Software HDMA and widescreen presentation. Frame functions that draw the picture
// line by line themselves run HDMA here instead of on the console's beam: one
// SimpleHdma per DMA channel, started from the channel's registers at the top of the
// frame and advanced once per line before the line is drawn. RtlWidescreenPresent
// copies a finished frame into the host's surface and writes diagnostic BMP captures.
// Called by the frame drivers, the game's frame drawer and the host's presentation.
#pragma once

#include <cstddef>
#include <cstdint>

struct DmaChannel;

struct SimpleHdma {
  const uint8_t *table;     // next table byte; null = channel finished or off
  const uint8_t *indirect;  // next data byte in indirect mode
  uint8_t line_counter;     // bit 7 repeat, bits 0-6 lines left
  uint8_t mode;             // indirect << 6 | transfer mode
  uint8_t b_address;        // $21xx low byte
  uint8_t indirect_bank;
};

// Starts the channel from its registers (and turns the beam's own HDMA off).
void SimpleHdma_Init(SimpleHdma *hdma, const DmaChannel *channel);
// One line of the channel.
void SimpleHdma_DoLine(SimpleHdma *hdma);

// Copies height rows of width pixels (tightly packed source) into the destination,
// then writes the BMP captures that HALYARD_FRAME_BMP* ask for.
void RtlWidescreenPresent(uint32_t *dst, size_t dst_pitch_bytes, const uint32_t *src, int width, int height);
