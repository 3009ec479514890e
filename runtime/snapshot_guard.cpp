// The snapshot identity guard (see snapshot_guard.h). The identity comparison runs
// before the CRC-32, so a snapshot of another build is refused without reading it
// whole; all integers are little-endian.
#include "runtime/snapshot_guard.h"

#include <cstdio>
#include <cstring>

#include "base/digest.h"

static const uint8_t kGuardMagic[8] = {'R', 'S', 'G', 'U', 'A', 'R', 'D', 0x01};

static void put_le(uint8_t *p, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; i++) p[i] = (uint8_t)(v >> (8 * i));
}

static uint64_t get_le(const uint8_t *p, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; i++) v |= (uint64_t)p[i] << (8 * i);
  return v;
}

bool snes_snapshot_guard_identity_valid(const char *identity) {
  if (!identity || !identity[0]) return false;
  return memchr(identity, 0, kSnapshotGuardIdentitySize) != nullptr;
}

size_t snes_snapshot_guard_finish(void *buffer, size_t capacity, size_t payload_length, const char *identity) {
  if (!snes_snapshot_guard_identity_valid(identity)) return 0;
  if (payload_length > SIZE_MAX - kSnapshotGuardOverhead) return 0;
  size_t total = payload_length + kSnapshotGuardOverhead;
  if (!buffer) return total;
  if (capacity < total) return 0;
  uint8_t *b = static_cast<uint8_t *>(buffer);
  memcpy(b, kGuardMagic, 8);
  put_le(b + 8, payload_length, 8);
  memset(b + 16, 0, kSnapshotGuardIdentitySize);
  memcpy(b + 16, identity, strlen(identity));
  put_le(b + total - 4, crc32_compute(b, total - 4), 4);
  return total;
}

static bool refuse(const char *why) {
  fprintf(stderr, "[snapshot] refused: %s\n", why);
  return false;
}

bool snes_snapshot_guard_open(const void *buffer, size_t size, const char *identity, const void **payload,
                              size_t *payload_length) {
  if (!buffer || !payload || !payload_length) return false;
  const uint8_t *b = static_cast<const uint8_t *>(buffer);
  bool guarded = size >= 8 && memcmp(b, kGuardMagic, 8) == 0;
  if (!identity) {
    if (guarded) return refuse("the snapshot is bound to a build or game identity that this one does not have");
    *payload = buffer;
    *payload_length = size;
    return true;
  }
  if (!snes_snapshot_guard_identity_valid(identity)) return refuse("this game's snapshot identity is not valid");
  if (!guarded || size < kSnapshotGuardOverhead)
    return refuse("the snapshot carries no identity guard, but this game requires one");
  uint64_t length = get_le(b + 8, 8);
  if (length != size - kSnapshotGuardOverhead) return refuse("the snapshot is cut short or has bytes beyond its end");
  char expected[kSnapshotGuardIdentitySize] = {0};
  memcpy(expected, identity, strlen(identity));
  if (memcmp(b + 16, expected, kSnapshotGuardIdentitySize) != 0)
    return refuse("the snapshot belongs to another build or cartridge");
  if (crc32_compute(b, size - 4) != (uint32_t)get_le(b + size - 4, 4))
    return refuse("the snapshot is damaged (its checksum does not match)");
  *payload = b + kSnapshotGuardHeaderSize;
  *payload_length = (size_t)length;
  return true;
}
