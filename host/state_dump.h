// State dumps: the console as it is now written as a family of files named after a
// base name (picture, work RAM, video memories, battery RAM, logs). Least form until
// the diagnostic writers are built: only the work RAM is written ("<name>.wram.bin").
// Called by the input script's dump command.
#pragma once

#include <cstdint>

// 0 when every file that applied was written in full, -1 otherwise. An empty dir
// writes into the working directory; pixels may be null (no picture files).
int snes_state_dump(const char *dir, const char *name, const uint32_t *pixels, int pitch_bytes, int left_offset,
                    int height, uint32_t frame);
