// PPU and DMA trace entry points the console model calls. (Least form.)
#pragma once

#include <cstdint>

void ppudma_record_dma(uint8_t channel, uint8_t b_address, uint8_t a_bank, uint16_t a_address, uint32_t byte_count);
