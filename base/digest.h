// Digests that identify ROM images, guard snapshots and fingerprint buffers:
// CRC-32 (ISO-HDLC, the CRC of zlib and ZIP), SHA-1 and SHA-256 (FIPS 180-4).
// All work on one buffer in memory, keep no state between calls and never allocate.
#pragma once

#include <cstddef>
#include <cstdint>

// Advances a CRC-32 register over the bytes; the caller applies 0xFFFFFFFF and the final inversion.
uint32_t crc32_update(uint32_t crc, const void *data, size_t length);
// CRC-32 of the bytes ("123456789" gives 0xCBF43926).
uint32_t crc32_compute(const void *data, size_t length);

void sha1_block(uint32_t state[5], const uint8_t block[64]);
void snes_sha1_compute(const void *data, size_t length, uint8_t digest[20]);

void sha256_block(uint32_t state[8], const uint8_t block[64]);
void sha256_compute(const void *data, size_t length, uint8_t digest[32]);

// Bytes of a copier's header before a cartridge image of this file size: 512 when the
// size is a whole number of kilobytes plus 512, else 0. The one rule of the ROM check,
// the mod runtime and the launcher.
size_t rom_copier_header_bytes(uint64_t file_size);
