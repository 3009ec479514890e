// The snapshot stream: the whole emulated machine as one byte stream (optional
// identity guard, "SLTR"/"SLP1" header with the layout version, the console body,
// the game's extra bytes), written to memory or a file and read back after a
// validating dry run. Called by the host's save slots, rewind, run-ahead and the
// rollback unit; the game's snapshot hooks use the stream helpers at the end.
#pragma once

#include <cstddef>
#include <cstdint>

struct serializer;

enum : size_t {
  kSnapshotHeaderSize = 8,
  kSnapshotMaxSize = 16u * 1024 * 1024,  // larger streams are refused
};

// Bytes written, or with a null buffer the size a save needs; 0 when refused or
// when the buffer is too small.
size_t RtlSaveSnapshotToMemory(void *buffer, size_t capacity);
// Writes the snapshot to a temporary file beside the path and moves it into place,
// so a failed save leaves the previous file as it was.
bool RtlSaveSnapshot(const char *path);
// The same with the S-DSP output ring saved as silence, so that the file does not
// depend on audio timing.
bool RtlSaveSnapshotRingBlanked(const char *path);

// Checks everything first: a refused snapshot (one line on standard error) leaves
// the running console as it was.
bool RtlLoadSnapshotFromMemory(const void *buffer, size_t size);
bool RtlLoadSnapshot(const char *path);

// Size of header and console body at the current layout (no guard, no game extra),
// and where the work RAM lies in it; 0 when there is no console.
size_t RtlSnapshotGuestSize(int *version);
size_t RtlSnapshotGuestLayout(int *version, uint64_t *wram_offset);

// Whether the load in progress belongs to a rollback (for the game's extras).
bool RtlIsRollbackLoad();

// Helpers for the game's extra hooks: mark a stream failed (bad data), and the
// bytes left to load (-1 when not loading, failed or unknown).
void RtlStateStreamFail(serializer *s);
int64_t RtlStateBytesRemaining(serializer *s);

// Snapshot load on behalf of a rollback: the S-DSP output ring is kept, mod audio
// is not stopped and the state generation (RtlStateGeneration) does not move.
bool rtl_snapshot_load_for_rollback(const void *buffer, size_t size);
