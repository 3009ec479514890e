// The replay writer (see replay_writer.h). Commands are a 28-byte header of seven u32
// words (op, payload size, four op-specific words, reserved) followed by the payload;
// both may wrap around the end of the ring.
#include "host/replay_writer.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

#include "host/writer_ring.h"

namespace {

enum : uint32_t { kOpBegin = 0, kOpSnapshot = 1, kOpLine = 2, kOpFrame = 3, kOpRemove = 4, kOpEnd = 5 };
// Offsets and limits inside the Begin block.
enum : uint32_t {
  kBeginPath = 0,
  kBeginPathMax = 1280,
  kBeginHeader = 1280,
  kBeginHeaderMax = 512,
  kBeginConfig = 1792,
  kBeginConfigMax = 1200,
  kBeginMods = 2992,
  kBeginModsMax = 1200,
  kBeginText = 4192,
  kBeginTextMax = 16384,
  kRemovePathMax = 1400,
  kFileBuffer = 64 * 1024,
  kFlushMs = 100,
  kIdleSleepMs = 2,
};
static_assert(kBeginText + kBeginTextMax == kReplayWriterBeginSize, "Begin block layout");

const char *const kErrorText[] = {nullptr, "replay disk writer fell behind; bounded queue full",
                                  "invalid or oversized replay write", "replay file write failed"};

}  // namespace

struct SnesReplayWriter {
  WriterRing ring;
  std::thread thread;
  std::atomic<int> held{0};  // tests: the thread leaves the ring alone
  // Writer thread only.
  FILE *index = nullptr;
  FILE *states = nullptr;
  uint64_t state_offset = 0;
  char begin[kReplayWriterBeginSize];
  uint8_t ring_bytes[kReplayWriterRingSize];
};

uint32_t replay_fnv1a32(uint32_t hash, const void *data, size_t length) {
  const uint8_t *p = static_cast<const uint8_t *>(data);
  for (size_t i = 0; i < length; i++) hash = (hash ^ p[i]) * 0x01000193u;
  return hash;
}

namespace {

bool CloseFile(FILE **f) {
  if (!*f) return true;
  bool ok = std::fclose(*f) == 0;
  *f = nullptr;
  return ok;
}

bool CloseSegment(SnesReplayWriter *w) {
  bool ok = CloseFile(&w->index);
  return CloseFile(&w->states) && ok;
}

FILE *CreateBuffered(const char *path) {
  FILE *f = writer_create_file(path, true);
  if (f) std::setvbuf(f, nullptr, _IOFBF, kFileBuffer);
  return f;
}

bool WriteAll(FILE *f, const void *data, size_t length) {
  return length == 0 || std::fwrite(data, 1, length, f) == length;
}

// Copies an optional source file to a new file; a missing source is fine.
bool CopyFile(const char *from, const char *to) {
  if (!*from) return true;
  FILE *in = std::fopen(from, "rb");
  if (!in) return errno == ENOENT;
  FILE *out = writer_create_file(to, true);
  bool ok = out != nullptr;
  char block[8192];
  while (ok) {
    size_t n = std::fread(block, 1, sizeof block, in);
    if (n == 0) {
      ok = !std::ferror(in);
      break;
    }
    ok = WriteAll(out, block, n);
  }
  std::fclose(in);
  if (out && std::fclose(out) != 0) ok = false;
  return ok;
}

bool WriteTextFile(const char *path, const char *text) {
  FILE *f = writer_create_file(path, true);
  if (!f) return false;
  bool ok = WriteAll(f, text, std::strlen(text));
  return std::fclose(f) == 0 && ok;
}

bool SidePath(char *out, size_t size, const char *path, const char *suffix) {
  int n = std::snprintf(out, size, "%s%s", path, suffix);
  return n > 0 && (size_t)n < size;
}

bool DoBegin(SnesReplayWriter *w) {
  bool ok = CloseSegment(w);
  char *b = w->begin;
  // The producer wrote terminated strings; terminate again in case the block is damaged.
  b[kBeginPath + kBeginPathMax - 1] = b[kBeginHeader + kBeginHeaderMax - 1] = '\0';
  b[kBeginConfig + kBeginConfigMax - 1] = b[kBeginMods + kBeginModsMax - 1] = '\0';
  b[kReplayWriterBeginSize - 1] = '\0';
  const char *path = b + kBeginPath;
  char side[kBeginPathMax + 32];
  w->state_offset = 0;
  w->index = CreateBuffered(path);
  ok = ok && w->index && SidePath(side, sizeof side, path, ".sav") && (w->states = CreateBuffered(side));
  ok = ok && WriteAll(w->index, b + kBeginHeader, std::strlen(b + kBeginHeader));
  ok = ok && SidePath(side, sizeof side, path, ".config.ini") && CopyFile(b + kBeginConfig, side);
  ok = ok && SidePath(side, sizeof side, path, ".mods.toml") && CopyFile(b + kBeginMods, side);
  ok = ok && SidePath(side, sizeof side, path, ".mods.txt") && WriteTextFile(side, b + kBeginText);
  return ok;
}

// Runs one command whose payload starts at pos; false on a file failure.
bool RunCommand(SnesReplayWriter *w, const uint32_t *h, uint32_t pos) {
  const WriterRing &r = w->ring;
  uint32_t size = h[1];
  const uint8_t *a, *b;
  size_t a_len, b_len;
  r.spans(pos, size, &a, &a_len, &b, &b_len);
  char line[96];
  switch (h[0]) {
    case kOpBegin:
      if (size != kReplayWriterBeginSize) return false;
      r.get(pos, w->begin, size);
      return DoBegin(w);
    case kOpSnapshot: {
      if (!w->index || !w->states) return false;
      uint32_t digest = replay_fnv1a32(replay_fnv1a32(kFnv1aBasis, a, a_len), b, b_len);
      std::snprintf(line, sizeof line, "S %" PRIu64 " %u %08x\n", w->state_offset, size, digest);
      w->state_offset += size;
      return WriteAll(w->states, a, a_len) && WriteAll(w->states, b, b_len) &&
             WriteAll(w->index, line, std::strlen(line));
    }
    case kOpLine: return w->index && WriteAll(w->index, a, a_len) && WriteAll(w->index, b, b_len);
    case kOpFrame: {
      if (!w->index) return false;
      uint32_t digest[4];
      uint32_t at = pos;
      for (int i = 0; i < 4; i++) {
        r.spans(at, h[3 + i], &a, &a_len, &b, &b_len);
        digest[i] = replay_fnv1a32(replay_fnv1a32(kFnv1aBasis, a, a_len), b, b_len);
        at = r.wrap(at + h[3 + i]);
      }
      std::snprintf(line, sizeof line, "H %u %08x %08x %08x %08x\n", h[2], digest[0], digest[1], digest[2], digest[3]);
      return WriteAll(w->index, line, std::strlen(line));
    }
    case kOpRemove: {
      char path[kRemovePathMax + 1];
      if (size == 0 || size > sizeof path) return false;
      r.get(pos, path, size);
      path[size - 1] = '\0';
      return std::remove(path) == 0 || errno == ENOENT;
    }
    case kOpEnd: return CloseSegment(w);
    default: return false;
  }
}

void WriterThread(SnesReplayWriter *w) {
  writer_thread_set_name("snes-replay-writer");
  WriterRing &r = w->ring;
  uint64_t last_flush = writer_clock_ms();
  for (;;) {
    if (r.empty() || (w->held.load() && !r.stop.load())) {
      if (r.empty() && (r.stop.load() || r.error.load())) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(kIdleSleepMs));
    } else {
      uint32_t pos = r.read.load(std::memory_order_relaxed);
      uint32_t h[7];
      pos = r.get(pos, h, sizeof h);
      bool ok = RunCommand(w, h, pos);
      r.publish_read(r.wrap(pos + h[1]));
      if (!ok) {
        r.latch(kReplayWriterIo);
        break;
      }
    }
    uint64_t now = writer_clock_ms();
    if (now - last_flush >= kFlushMs) {
      last_flush = now;
      bool ok = (!w->index || std::fflush(w->index) == 0) && (!w->states || std::fflush(w->states) == 0);
      if (!ok) {
        r.latch(kReplayWriterIo);
        break;
      }
    }
  }
  if (!CloseSegment(w)) r.latch(kReplayWriterIo);
}

bool Accepting(const SnesReplayWriter *w) { return w && !w->ring.stop.load() && !w->ring.error.load(); }

// Queues a command with its payload in up to four parts; latches 2 or 1 when refused.
bool Enqueue(SnesReplayWriter *w, uint32_t op, const uint32_t words[5], const void *const parts[4],
             const size_t sizes[4]) {
  WriterRing &r = w->ring;
  uint64_t payload = 0;
  for (int i = 0; i < 4; i++) payload += sizes[i];
  if (payload + kReplayWriterHeaderSize > kReplayWriterMaxCommand) {
    r.latch(kReplayWriterInvalid);
    return false;
  }
  if (!r.fits(payload + kReplayWriterHeaderSize)) {
    r.latch(kReplayWriterFull);
    return false;
  }
  uint32_t h[7] = {op, (uint32_t)payload, words[0], words[1], words[2], words[3], words[4]};
  uint32_t pos = r.put(r.producer, h, sizeof h);
  for (int i = 0; i < 4; i++) {
    if (sizes[i]) pos = r.put(pos, parts[i], sizes[i]);
  }
  r.producer = pos;
  r.publish_write();
  return true;
}

bool EnqueueOne(SnesReplayWriter *w, uint32_t op, const void *data, size_t size, uint32_t word) {
  const uint32_t words[5] = {word, 0, 0, 0, 0};
  const void *parts[4] = {data, nullptr, nullptr, nullptr};
  const size_t sizes[4] = {size, 0, 0, 0};
  return Enqueue(w, op, words, parts, sizes);
}

bool Refuse(SnesReplayWriter *w) {
  w->ring.latch(kReplayWriterInvalid);
  return false;
}

// Copies a string into the Begin block when it fits its field.
bool PutField(char *block, uint32_t offset, uint32_t max, const char *text) {
  if (!text) return false;
  size_t n = std::strlen(text);
  if (n >= max) return false;
  std::memcpy(block + offset, text, n + 1);
  return true;
}

}  // namespace

SnesReplayWriter *SnesReplayWriterCreate() {
  SnesReplayWriter *w = new (std::nothrow) SnesReplayWriter;
  if (!w) return nullptr;
  w->ring.size = kReplayWriterRingSize;
  w->ring.bytes = w->ring_bytes;
  try {
    w->thread = std::thread(WriterThread, w);
  } catch (...) {
    delete w;
    return nullptr;
  }
  return w;
}

bool SnesReplayWriterBegin(SnesReplayWriter *w, const char *segment_path, const char *header_text,
                           const char *config_path, const char *mod_state_path, const char *mod_set_text) {
  if (!Accepting(w)) return false;
  // The block is built on the stack: the producer path never allocates.
  char block[kReplayWriterBeginSize];
  std::memset(block, 0, sizeof block);
  if (!segment_path || !*segment_path || !PutField(block, kBeginPath, kBeginPathMax, segment_path) ||
      !PutField(block, kBeginHeader, kBeginHeaderMax, header_text) ||
      !PutField(block, kBeginConfig, kBeginConfigMax, config_path) ||
      !PutField(block, kBeginMods, kBeginModsMax, mod_state_path) ||
      !PutField(block, kBeginText, kBeginTextMax, mod_set_text))
    return Refuse(w);
  return EnqueueOne(w, kOpBegin, block, sizeof block, kReplayWriterBeginSize);
}

bool SnesReplayWriterSnapshot(SnesReplayWriter *w, const uint8_t *data, size_t size) {
  if (!Accepting(w)) return false;
  if (!data || size == 0 || size >= kReplayWriterRingSize) return Refuse(w);
  return EnqueueOne(w, kOpSnapshot, data, size, (uint32_t)size);
}

bool SnesReplayWriterLine(SnesReplayWriter *w, const char *line) {
  if (!Accepting(w)) return false;
  if (!line) return Refuse(w);
  size_t n = std::strlen(line);
  return EnqueueOne(w, kOpLine, line, n, (uint32_t)n);
}

bool SnesReplayWriterFrame(SnesReplayWriter *w, uint32_t frame, const uint8_t *data1, size_t size1,
                           const uint8_t *data2, size_t size2, const uint8_t *data3, size_t size3, const uint8_t *data4,
                           size_t size4) {
  if (!Accepting(w)) return false;
  const void *parts[4] = {data1, data2, data3, data4};
  const size_t sizes[4] = {size1, size2, size3, size4};
  for (int i = 0; i < 4; i++) {
    if (sizes[i] > kReplayWriterMaxCommand || (sizes[i] && !parts[i])) return Refuse(w);
  }
  const uint32_t words[5] = {frame, (uint32_t)size1, (uint32_t)size2, (uint32_t)size3, (uint32_t)size4};
  return Enqueue(w, kOpFrame, words, parts, sizes);
}

bool SnesReplayWriterRemove(SnesReplayWriter *w, const char *path) {
  if (!Accepting(w)) return false;
  size_t n = path ? std::strlen(path) : 0;
  if (n == 0 || n >= kRemovePathMax) return Refuse(w);
  return EnqueueOne(w, kOpRemove, path, n + 1, (uint32_t)(n + 1));
}

bool SnesReplayWriterEnd(SnesReplayWriter *w) {
  if (!Accepting(w)) return false;
  return EnqueueOne(w, kOpEnd, nullptr, 0, 0);
}

const char *SnesReplayWriterError(const SnesReplayWriter *w) {
  int e = w ? w->ring.error.load() : 0;
  return e >= 1 && e <= 3 ? kErrorText[e] : nullptr;
}

void SnesReplayWriterHoldForTest(SnesReplayWriter *w, bool held) { w->held.store(held ? 1 : 0); }

bool SnesReplayWriterWaitForTest(SnesReplayWriter *w) {
  for (int i = 0; i < 20000 && w && !w->ring.empty() && !w->ring.error.load(); i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return w && w->ring.empty();
}

const char *SnesReplayWriterDestroy(SnesReplayWriter *w) {
  if (!w) return nullptr;
  w->ring.stop.store(1);
  if (w->thread.joinable()) w->thread.join();
  const char *text = SnesReplayWriterError(w);
  delete w;
  return text;
}
