// The text patcher: loads a translation table, chooses a language and, between
// frames, writes translated bytes into the ROM image, work RAM and VRAM where those
// sites still hold their source text or a known translation. The picture unit tells
// it about every write through the VRAM data port. Main thread only.
#pragma once

#include <cstdint>

// 1 when the table loaded; the language may be null or empty ("off").
int snes_text_xlate_init_c(const char *table_path, const char *language);
void snes_text_xlate_set_language_c(const char *language);
void snes_text_xlate_shutdown_c();
// Applies pending patches; once per frame, between frames.
void snes_text_xlate_on_frame_c();
extern "C" void snes_text_xlate_on_vram_write_c(uint16_t vram_word_address);
// The language in use for display ("off" when none).
void snes_text_xlate_identity_c(char *out, int size);
const char *snes_text_xlate_last_error_c();
// Statistics as one JSON object; returns the full length of the text.
int snes_text_xlate_debug_json_c(const char *command, char *out, int size);
