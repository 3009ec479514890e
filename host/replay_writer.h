// The replay writer: a background thread ("snes-replay-writer") that does all file work
// of the input replay, fed through a fixed 16 MiB command ring by one producer (the main
// thread). It opens segments with their side files, appends checkpoints, digests the
// console memories of each frame and writes the index lines. Producers never block: a
// full ring or a bad argument latches an error and every later command is refused.
#pragma once

#include <cstddef>
#include <cstdint>

struct SnesReplayWriter;

enum : uint32_t {
  kReplayWriterRingSize = 16u * 1024 * 1024,
  kReplayWriterHeaderSize = 28,
  kReplayWriterBeginSize = 20576,
  kReplayWriterMaxCommand = 0xFFFFFF,
};
// Sticky error codes.
enum : int { kReplayWriterFull = 1, kReplayWriterInvalid = 2, kReplayWriterIo = 3 };

SnesReplayWriter *SnesReplayWriterCreate();
// Opens a segment: the index file at segment_path, "<path>.sav" for checkpoints, copies of
// the configuration and mod selection files and the mod-set text beside it.
bool SnesReplayWriterBegin(SnesReplayWriter *w, const char *segment_path, const char *header_text,
                           const char *config_path, const char *mod_state_path, const char *mod_set_text);
// Appends a checkpoint to the ".sav" file and its "S" line to the index.
bool SnesReplayWriterSnapshot(SnesReplayWriter *w, const uint8_t *data, size_t size);
// Appends text to the index.
bool SnesReplayWriterLine(SnesReplayWriter *w, const char *line);
// Writes the frame's "H" line with the digests of the four memories.
bool SnesReplayWriterFrame(SnesReplayWriter *w, uint32_t frame, const uint8_t *data1, size_t size1,
                           const uint8_t *data2, size_t size2, const uint8_t *data3, size_t size3, const uint8_t *data4,
                           size_t size4);
// Deletes a file (a missing one is fine).
bool SnesReplayWriterRemove(SnesReplayWriter *w, const char *path);
// Closes the segment's files.
bool SnesReplayWriterEnd(SnesReplayWriter *w);
// The text of the sticky error, or null.
const char *SnesReplayWriterError(const SnesReplayWriter *w);
// Drains the ring, ends the thread, frees the writer; the error text or null.
const char *SnesReplayWriterDestroy(SnesReplayWriter *w);
// Tests: while held, the thread consumes nothing (until Destroy).
void SnesReplayWriterHoldForTest(SnesReplayWriter *w, bool held);
// Tests: waits (up to 20 s) until the thread has consumed everything queued.
bool SnesReplayWriterWaitForTest(SnesReplayWriter *w);

// FNV-1a-32 over bytes, continuing from `hash` (start with kFnv1aBasis).
enum : uint32_t { kFnv1aBasis = 0x811C9DC5u };
uint32_t replay_fnv1a32(uint32_t hash, const void *data, size_t length);
