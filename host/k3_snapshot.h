// The game's part of a snapshot: the 56-byte execution chunk ("k3LN": registers and
// flags of the game's program, its resume address, the master clock and the frames
// run since boot), the engine's execution residue and the wide sprite-X tables; and
// the after-load hook that decides whether the next frame resumes or cold-boots. The
// snapshot stream calls these through kK3GameInfo.
#pragma once

#include <cstdint>

struct serializer;

enum : uint32_t {
  kK3ChunkMagic = 0x6B334C4E,    // "k3LN": chunk, residue, sprite-X tables
  kK3ChunkMagicLM = 0x6B334C4D,  // "k3LM": chunk, residue
  kK3ChunkMagicLL = 0x6B334C4C,  // "k3LL": chunk only
  kK3ChunkSize = 56,
};

void K3StateSaveExtra(serializer *s);
void K3StateLoadExtra(serializer *s, int version);
// After every successful snapshot load.
void K3OnStateLoaded(int version);

// Snapshots of cooperative execution contexts: this game keeps none (all 0).
int FiberSnapshotSupported();
int FiberSnapshotBound();
int FiberSnapshotSave(void *buffer, int capacity);
int FiberSnapshotLoad(const void *buffer, int size);
