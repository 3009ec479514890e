// The widescreen shadow tilemap as the register shims reach it: told of every VRAM
// word stored. (Least form: no shadow tilemap.)
#pragma once

#include <cstdint>

void WsShadowOnVramWrite(uint16_t address, uint16_t word);
