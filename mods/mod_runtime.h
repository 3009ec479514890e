// The mod runtime as the console and the runtime see it: the per-frame tick, the
// filter on sound-port writes and the battery-RAM size that the committed mod
// selection asks for. (Least form until the mod runtime is built: no mods.)
#pragma once

#include <cstdint>

void snes_mod_runtime_frame_tick_c();
int snes_mod_runtime_filter_apu_write_c(uint16_t address, uint8_t value);
int snes_mod_runtime_synthetic_sram_size_c();
