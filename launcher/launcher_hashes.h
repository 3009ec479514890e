// The digests by which the launcher identifies a ROM image: CRC-32 (ISO-HDLC), SHA-256
// and SHA-1, under the launcher's own names, over the shared implementations of base/.
#pragma once

#include <cstddef>
#include <cstdint>

uint32_t vesperui_crc32_compute(const void *data, size_t size);
void vesperui_sha256_compute(const void *data, size_t size, uint8_t out[32]);
void vesperui_sha1_compute(const void *data, size_t size, uint8_t out[20]);
// 40 lowercase hexadecimal digits and a NUL.
void vesperui_sha1_hex(const uint8_t digest[20], char out[41]);
