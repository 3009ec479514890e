// ROM resolution without the launcher window: finds the path of the user's ROM from
// the command line, then the path remembered in rom.cfg, then the file picker
// (shown again until an acceptable file is picked or the user cancels), judging each
// candidate with ROM identity and remembering the accepted one in rom.cfg.
// Called by the start-up; the start-up also reads and writes rom.cfg itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/rom_identity.h"

// The resolver the host uses. A null spec accepts the first candidate. True with the
// path in out; false with out empty (only when the picker is cancelled or missing).
bool halyard_launcher_resolve_rom_identity(int argc, char **argv, char *out, size_t size,
                                           const SnesRomIdentitySpec *spec);
// Judges one candidate; lenient (command line) accepts after a warning.
bool validate_identity(const char *path, bool lenient, const SnesRomIdentitySpec *spec);

// rom.cfg beside the program: one line, the last accepted ROM's absolute path.
bool halyard_rom_cache_read(char *out, size_t size);
bool halyard_rom_cache_write(const char *path);

// Older resolvers with simpler checks, same source order.
bool halyard_launcher_resolve_rom(int argc, char **argv, char *out, size_t size, uint32_t expected_crc32);
bool halyard_launcher_resolve_rom_sha256(int argc, char **argv, char *out, size_t size, const uint8_t *sha256);
bool halyard_launcher_resolve_rom_sha256_multi(int argc, char **argv, char *out, size_t size,
                                               const uint8_t (*digests)[32], size_t count);
