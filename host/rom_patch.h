// ROM patches: applies an IPS or BPS patch to a ROM image in memory and reports the
// outcome as a small status with a fixed text. Touches no file: the caller reads the
// ROM and the patch and keeps or frees the result. Used by the content variants.
#pragma once

#include <cstddef>
#include <cstdint>

enum : int {
  kRomPatchOk = 0,
  kRomPatchInvalid = 1,      // not a valid IPS or BPS patch
  kRomPatchWrongSource = 2,  // made for a different source ROM
  kRomPatchBadResult = 3,    // the result fails its own checksum
  kRomPatchTooLarge = 4,     // the result exceeds the size limit
  kRomPatchOutOfMemory = 5,
};

// 1 IPS (at least 8 bytes starting "PATCH"), 2 BPS (at least 16 bytes starting
// "BPS1"), 0 otherwise.
int snes_rom_patch_detect(const uint8_t *patch, size_t size);
// On kRomPatchOk *out is a new malloc'd buffer (the caller frees it) of *out_size
// bytes; on any other status *out is null, *out_size 0 and nothing stays allocated.
int snes_rom_patch_apply(const uint8_t *rom, size_t rom_size, const uint8_t *patch, size_t patch_size, size_t max_size,
                         uint8_t **out, size_t *out_size);
const char *snes_rom_patch_status_text(int status);
