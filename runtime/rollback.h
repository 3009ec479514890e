// Rollback snapshots, the execution state and the run-back residue: what a
// snapshot of the hardware lacks to resume translated code exactly where it
// stopped (the shared CPU state, the sound unit's pending port writes and pacing,
// the bridge's scheduling state, a few picture-unit and DMA latches). Run-ahead and
// netplay call the rollback forms; the game's snapshot extra the execution state.
#pragma once

#include <cstddef>
#include <cstdint>

struct serializer;

enum : size_t {
  kRbResidueSize = 18568,
  kRbResidueSizeV6 = 18536,                // the older form, without the sound unit's frame clocks
  kRollbackTailSize = 4 + kRbResidueSize,  // u32 extra length, then the residue
  kRollbackSnapshotBound = 1048576 + kRollbackTailSize,
};
enum : uint32_t { kRbResidueVersion = 7, kRbResidueVersionV6 = 6 };

// The run-back residue ("RBRS", version 7), little-endian, zero where nothing is stored.
struct RbResidue {
  uint8_t bytes[kRbResidueSize];
};

void rtl_rb_residue_capture(RbResidue *out);
// Puts every item back (the live work-RAM pointer is kept); the version is not checked.
void rtl_rb_residue_apply(const RbResidue *in);

// Snapshot, the game's rollback extra, u32 its length, the residue. 0 when refused
// or when the buffer is too small.
size_t RtlRollbackSaveToMemory(void *buffer, size_t capacity);
// A refused blob (one line on standard error) leaves the running machine as it was.
bool RtlRollbackLoadFromMemory(const void *buffer, size_t size);
size_t RtlRollbackSnapshotBound();

// A rollback blob with the S-DSP output ring saved as silence; peers compare only
// its first RtlNetplaySnapshotHashedBytes bytes (the residue is left out).
size_t RtlNetplaySnapshotToMemory(void *buffer, size_t capacity);
size_t RtlNetplaySnapshotHashedBytes(size_t size);

// Execution state inside a snapshot's game extra: u32 length, the residue, the
// Cx4's master clock. Loading stages it; applying (after the load) puts it back.
void RtlSaveExecutionState(serializer *s);
bool RtlLoadExecutionState(serializer *s);
void RtlApplyExecutionState();
// Forgets a staged execution state without applying it.
void rtl_execution_state_discard();
