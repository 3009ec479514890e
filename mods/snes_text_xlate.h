// The text translation patcher of the mod runtime. The picture unit tells it about
// every VRAM data byte it stores.
// Least form: the patcher is not built yet; the notification does nothing.
#pragma once

#include <cstdint>

extern "C" void snes_text_xlate_on_vram_write_c(uint16_t vram_word_address);
