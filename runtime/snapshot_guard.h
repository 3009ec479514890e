// The identity guard that binds a snapshot to one build or game: a 48-byte header
// ("RSGUARD" 0x01, u64 payload length, 32-byte identity text) in front of the
// payload and a CRC-32 of everything behind it. The snapshot stream wraps its
// payload with it when the game names an identity, and opens it before a load.
#pragma once

#include <cstddef>
#include <cstdint>

enum : size_t {
  kSnapshotGuardHeaderSize = 48,
  kSnapshotGuardIdentitySize = 32,
  kSnapshotGuardOverhead = 52,  // header and the trailing CRC-32
};

// A non-empty text whose NUL lies within the first 32 bytes.
bool snes_snapshot_guard_identity_valid(const char *identity);

// Writes the guard around a payload already placed at offset 48 of the buffer.
// Returns payload_length + 52 (with a null buffer: that size alone), or 0 for an
// invalid identity, a payload too long to guard, or a capacity below the total.
size_t snes_snapshot_guard_finish(void *buffer, size_t capacity, size_t payload_length, const char *identity);

// Finds the payload of a stream. With an identity the stream must be guarded with
// exactly that identity, be exactly as long as its header says and carry a matching
// CRC-32; without one it must not be guarded and is the payload itself. A refusal
// returns false with one line on standard error.
bool snes_snapshot_guard_open(const void *buffer, size_t size, const char *identity, const void **payload,
                              size_t *payload_length);
