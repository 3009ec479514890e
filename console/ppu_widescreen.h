// The picture unit's widescreen settings that the host gives each frame. Least form
// until the widescreen settings are built: only the extra space per side and the
// four widths that follow from it are stored (no band is ever set in this build, BG3
// is never widened and no line enhancer runs).
#pragma once

#include <cstdint>

struct Ppu;

// Extra pixels per side (clamped to 272); resets the widescreen extents to it.
void PpuSetExtraSpace(Ppu *ppu, uint16_t extra);

// Widen BG3 into the side margins or not (least form: never widened).
void PpuSetWidescreenBg3Widen(Ppu *ppu, bool on);
// Installs (or, with a null callback, removes) the per-line enhancer; 0 on success.
typedef void (*PpuWidescreenLineEnhancer)(void *context, Ppu *ppu, int line);
int PpuSetWidescreenLineEnhancer(Ppu *ppu, PpuWidescreenLineEnhancer enhancer, void *context);
