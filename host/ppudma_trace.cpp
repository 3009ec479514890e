// PPU and DMA trace in its least form: nothing is recorded.
#include "host/ppudma_trace.h"

void ppudma_record_dma(uint8_t, uint8_t, uint8_t, uint16_t, uint32_t) {}
