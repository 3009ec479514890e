// The picture unit's widescreen settings that the host gives each frame. Least form
// until the widescreen settings are built: only the extra space per side and the
// four widths that follow from it are stored (no band is ever set in this build).
#pragma once

#include <cstdint>

struct Ppu;

// Extra pixels per side (clamped to 272); resets the widescreen extents to it.
void PpuSetExtraSpace(Ppu *ppu, uint16_t extra);
