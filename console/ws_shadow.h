// The shadow tilemap: a world-sized map of the tilemap words the game writes, so
// that widened frames can show the world beyond the console's tilemap. The picture
// unit's VRAM data port calls WsShadowOnVramWrite after every stored byte.
// Least form: the capture does nothing until the widescreen shadow tilemap is built.
#pragma once

#include <cstdint>

// Capture hook: `address` is the VRAM word index, `word` the whole VRAM word after the write.
void WsShadowOnVramWrite(uint16_t address, uint16_t word);
// Forgets every captured tilemap word (a snapshot was loaded).
void WsShadowReset();
