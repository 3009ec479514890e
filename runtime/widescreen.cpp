// Software HDMA and widescreen presentation (least form, see widescreen.h). Called by
// the host's presentation and the game's frame drawer.
#include "runtime/widescreen.h"

#include <cstring>

void SimpleHdma_Init(SimpleHdma *hdma, const DmaChannel *) { *hdma = SimpleHdma{}; }

void SimpleHdma_DoLine(SimpleHdma *) {}

void RtlWidescreenPresent(uint32_t *dst, size_t dst_pitch_bytes, const uint32_t *src, int width, int height) {
  if (!dst || !src || width <= 0 || height <= 0) return;
  for (int y = 0; y < height; y++) {
    std::memcpy(reinterpret_cast<uint8_t *>(dst) + (size_t)y * dst_pitch_bytes, src + (size_t)y * width,
                (size_t)width * 4);
  }
}
