// Colour-response table: an optional post-process that maps the console's 15-bit
// colours through a television model (gamma, black and white level, phosphor
// primaries) into sRGB, one 32,768-entry table per process. A host that wants it
// builds it once (from HALYARD_SCREEN or a named kind) and maps each frame through it.
#pragma once

#include <cstddef>
#include <cstdint>

// Kinds: 0 raw (no table), 1 crt, 2 composite, 3 trinitron.
enum SnesColorLutKind { kColorLutRaw = 0, kColorLutCrt = 1, kColorLutComposite = 2, kColorLutTrinitron = 3 };

bool snes_color_lut_kind_from_name(const char *name, int *out_kind);
const char *snes_color_lut_kind_name(int kind);
// 0 for raw, 1 when the table was built and is active, -1 for an unknown kind or a failed build.
int snes_color_lut_setup_kind(int kind);
// From HALYARD_SCREEN: 1 when a table was built, else 0.
int snes_color_lut_setup();
bool snes_color_lut_active();
// 0xAARRGGBB pixels through the table (alpha kept); a plain copy when no table is active.
void snes_color_lut_map(const uint32_t *src, uint32_t *dst, size_t count);
