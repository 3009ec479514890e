// Frame dumps: presented pictures and picture-unit state written per frame for
// diagnostics. Least form until the host services are built: nothing is written.
#pragma once

#include <cstdint>

struct Ppu;

void FrameDump_Present(uint32_t frame, const uint32_t *pixels, uint32_t pitch_bytes, uint32_t width, uint32_t height);
void FrameDump_Ppu(uint32_t frame, const Ppu *ppu);
