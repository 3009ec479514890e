// The text translation patcher (least form): the VRAM notification from the picture
// unit is accepted and ignored until the patcher is built.
#include "mods/snes_text_xlate.h"

extern "C" void snes_text_xlate_on_vram_write_c(uint16_t vram_word_address) { (void)vram_word_address; }
