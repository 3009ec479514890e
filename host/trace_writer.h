// The trace writer: diagnostic CSV rows written to rotating segment files
// ("<base>-001.csv", "<base>-002.csv", ...) by a background thread ("snes-trace-writer")
// from a 4 MiB ring. Producers never block: a full ring or a bad row latches an error
// and every later row is refused. Only the newest `keep` segments stay on disk.
#pragma once

#include <cstddef>
#include <cstdint>

struct SnesTraceWriter;

enum : uint32_t { kTraceWriterRingSize = 4u * 1024 * 1024, kTraceWriterMaxRow = 8192, kTraceWriterPathMax = 2048 };

// Null when an argument is missing or zero, the base path is too long, or the thread
// cannot start. The header is written at the top of every segment.
SnesTraceWriter *SnesTraceWriterOpen(const char *base_path, const char *header, uint64_t segment_limit, int keep);
bool SnesTraceWriterWrite(SnesTraceWriter *w, const char *row, size_t length);
// The text of the latched error, or null.
const char *SnesTraceWriterError(const SnesTraceWriter *w);
// Drains the ring, ends the thread, frees the writer; the error text or null.
const char *SnesTraceWriterClose(SnesTraceWriter *w);
