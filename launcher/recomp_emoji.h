// Colour emoji for the launcher: a scanner that finds emoji sequences in UTF-8 text
// (modifiers, joiners, keycaps, flags and tag sequences, by a fixed grammar) and a
// rasteriser that turns one sequence into an RGBA bitmap of a requested height: flags
// from the flag sheet, everything else from the system's colour emoji font through
// FreeType. Launcher main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

struct RecompEmojiImage {
  int32_t width, height;
  uint8_t *pixels;  // width x height x 4 bytes, R G B A, straight alpha
};

// 1 with the byte position and length of the first emoji sequence at or after `start`.
int recomp_emoji_scan(const char *text, size_t length, size_t start, size_t *at, size_t *len);
// 1 with a new bitmap of one emoji sequence `pixel_size` pixels high.
int recomp_emoji_render(const char *text, size_t length, int pixel_size, RecompEmojiImage *image);
void recomp_emoji_free(RecompEmojiImage *image);
// "freetype" when the colour-font renderer works, else "none".
const char *recomp_emoji_backend_name();
int recomp_emoji_backend_available();
// The colour-font renderer itself (the system's colour emoji font through FreeType).
int recomp_emoji_render_freetype(const char *text, size_t length, int pixel_size, RecompEmojiImage *image);
const char *recomp_emoji_freetype_name();

// ---- Flag sheet (assets/img/flags.png: a 26 x 26 grid addressed by two letters) ----------------

int recomp_emoji_flags_load(const char *path);
void recomp_emoji_flags_unload();
int recomp_emoji_flags_available();
int recomp_emoji_flags_has(int first, int second);
// 1 when the text is exactly two regional indicators; the letters as capitals.
int recomp_emoji_flags_code(const char *text, size_t length, char *first, char *second);
int recomp_emoji_flags_render(int first, int second, int pixel_height, RecompEmojiImage *image);
