// State dumps: the console as it is now written as one family of up to 13 files named
// "<dir>/<name>.<ext>": the frame (raw and BMP), work RAM, VRAM, CGRAM, OAM, battery
// RAM, PPU and DMA registers, the logs of PPU writes, DMA transfers, SuperFX jobs and
// sound-port events, and a summary. Called by the input script's dump command.
#pragma once

#include <cstdint>

// 0 when every binary file that applied was written in full, -1 otherwise (text files
// do not count). The name must be one file name (no '/', '\', "." or ".."); anything
// else is refused with a message and nothing is written. An empty dir writes into the
// working directory; pixels may be null (no frame files).
int snes_state_dump(const char *dir, const char *name, const uint32_t *pixels, int pitch_bytes, int left_offset,
                    int height, uint32_t frame);
