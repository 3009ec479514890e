// ROM patch appliers of the launcher: IPS (3-byte offsets), IPS32 (4-byte offsets) and
// BPS, with the format detected by magic. Outputs are capped at 64 MiB, so a tiny
// patch cannot grow into gigabytes before its final check.
#pragma once

#include <cstddef>
#include <cstdint>

// 1 IPS, 2 IPS32, 3 BPS, 0 anything else.
int ips_detect_format(const uint8_t *data, size_t length);
// Each returns 1 with a new heap buffer (freed by the caller) and its length, or 0 with
// nothing allocated.
int ips_apply(const uint8_t *source, size_t source_length, const uint8_t *patch, size_t patch_length, uint8_t **out,
              size_t *out_length);
int bps_apply(const uint8_t *source, size_t source_length, const uint8_t *patch, size_t patch_length, uint8_t **out,
              size_t *out_length);
int rom_patch_apply(const uint8_t *source, size_t source_length, const uint8_t *patch, size_t patch_length,
                    uint8_t **out, size_t *out_length);

// The largest image a patch may produce.
constexpr size_t kRomPatchMaxOutput = 64u << 20;
