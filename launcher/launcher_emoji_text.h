// Emoji in launcher text: every emoji sequence a page shows is rendered once into a
// colour sprite, given a code point of its own and added to the font atlas as a custom
// glyph, so ImGui draws it inline. Debian's ImGui stores 16-bit characters, so the
// sprites take the Basic Multilingual Plane's private-use area (U+E000 + index, at most
// 1,024). Private-use characters that arrive in text are shown as U+FFFD, never as a
// sprite. Main thread only; the font build (launcher_theme.h) turns sprites into glyphs.
#pragma once

#include <cstddef>
#include <cstdint>

struct ImFont;
struct ImFontAtlas;
struct ImGuiInputTextCallbackData;
struct LauncherTheme;
struct RecompEmojiImage;

constexpr uint32_t kEmojiFirstCodePoint = 0xE000;
constexpr int kEmojiMaxSprites = 1024;

// Set when a sprite was rendered since the last font build.
extern bool g_emoji_atlas_dirty;

// The display form of text: emoji with a ready sprite become its code point, incoming
// private-use characters U+FFFD; cut to size - 1 bytes, never inside a character.
void emoji_display(const char *text, char *out, size_t size);
// The text with every sprite code point turned back into its sequence (out: 1,024 bytes).
void emoji_restore(const char *text, char *out);
// Edit callback (ImGuiInputTextFlags_CallbackEdit) keeping a field in display form.
int emoji_input_callback(ImGuiInputTextCallbackData *data);
// The flag of a two-letter code on the current line, or "[XY]" in text_dim.
void np_draw_country_flag(const LauncherTheme &theme, const char *code);

// Font build: re-renders the sprites when the pixel size changed, then adds a glyph
// of every ready sprite to font; after the atlas is built, copy_pixels fills them in.
void emoji_sprites_add_glyphs(ImFontAtlas *atlas, ImFont *font, float font_size);
void emoji_sprites_copy_pixels(ImFontAtlas *atlas);
int emoji_sprite_count();
// The sprite renderer (recomp_emoji_render unless replaced, for tests).
extern int (*g_emoji_render)(const char *text, size_t length, int pixel_size, RecompEmojiImage *image);
// Forgets every sprite and the pixel size (tests).
void emoji_sprites_reset();
