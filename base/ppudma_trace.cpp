// PPU and DMA trace entry points, switched off in this build (see ppudma_trace.h).
#include "base/ppudma_trace.h"

void ppudma_record_dma(uint8_t, uint8_t, uint8_t, uint16_t, uint32_t) {}
void ppudma_frame_snapshot(uint32_t) {}
void ppudma_note_interrupt() {}
void ppudma_set_frame_phase(int) {}
const PpuDmaFrameRecord *ppudma_frame_at(uint32_t) { return nullptr; }
const PpuDmaDmaRecord *ppudma_dma_at(uint32_t) { return nullptr; }
uint32_t ppudma_frame_count() { return 0; }
uint32_t ppudma_dma_count() { return 0; }

int ppudma_dma_collect(uint64_t, PpuDmaDmaRecord *, int, int *count) {
  if (count) *count = 0;
  return 0;
}

void ppudma_dump_json(FILE *out) {
  if (!out) return;
  std::fputs("  \"ppu_frames\": {\"disabled\":true,\"snaps\":[]},\n", out);
  std::fputs("  \"wram_probes\": {\"disabled\":true},\n", out);
  std::fputs("  \"dma_events\": {\"disabled\":true,\"events\":[]},\n", out);
}
