// The launcher's identity digests (see launcher_hashes.h).
#include "launcher/launcher_hashes.h"

#include "base/digest.h"

uint32_t vesperui_crc32_compute(const void *data, size_t size) { return size ? crc32_compute(data, size) : 0; }

void vesperui_sha256_compute(const void *data, size_t size, uint8_t out[32]) { sha256_compute(data, size, out); }

void vesperui_sha1_compute(const void *data, size_t size, uint8_t out[20]) { snes_sha1_compute(data, size, out); }

void vesperui_sha1_hex(const uint8_t digest[20], char out[41]) {
  static const char kHex[] = "0123456789abcdef";
  for (int i = 0; i < 20; i++) out[2 * i] = kHex[digest[i] >> 4], out[2 * i + 1] = kHex[digest[i] & 15];
  out[40] = '\0';
}
