// PPU and DMA trace entry points: the recorder of picture frames, work-RAM probes
// and DMA transfers that the console model, the runtime, the state dump and the
// crash report are written against. This build records nothing: the hooks do
// nothing, the queries answer empty, and the report section says "disabled".
#pragma once

#include <cstdint>
#include <cstdio>

struct PpuDmaFrameRecord;  // layouts of an enabled recorder; none in this build
struct PpuDmaDmaRecord;

void ppudma_record_dma(uint8_t channel, uint8_t b_address, uint8_t a_bank, uint16_t a_address, uint32_t byte_count);
void ppudma_frame_snapshot(uint32_t frame);
void ppudma_note_interrupt();
void ppudma_set_frame_phase(int phase);
const PpuDmaFrameRecord *ppudma_frame_at(uint32_t index);
const PpuDmaDmaRecord *ppudma_dma_at(uint32_t index);
uint32_t ppudma_frame_count();
uint32_t ppudma_dma_count();
// DMA records of one frame; this build has none (*count = 0, result 0).
int ppudma_dma_collect(uint64_t frame, PpuDmaDmaRecord *records, int capacity, int *count);
// The crash report's three lines, each ending with a comma.
void ppudma_dump_json(FILE *out);
