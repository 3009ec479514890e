// The trace writer (see trace_writer.h). Each row sits in the ring as a u32 length and
// its bytes; both may wrap around the end of the ring.
#include "host/trace_writer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>

#include "host/writer_ring.h"

namespace {

enum : int { kTraceFull = 1, kTraceOversized = 2, kTraceIo = 3 };
enum : uint32_t { kFileBuffer = 64 * 1024, kFlushMs = 1000, kIdleSleepMs = 2 };

const char *const kErrorText[] = {nullptr, "disk writer fell behind; bounded queue full",
                                  "diagnostic row exceeds its bounded buffer", "cannot write diagnostic file"};

}  // namespace

struct SnesTraceWriter {
  WriterRing ring;
  std::thread thread;
  char base[kTraceWriterPathMax];
  std::string header;
  uint64_t segment_limit = 0;
  uint32_t keep = 0;
  // Writer thread only.
  FILE *file = nullptr;
  uint32_t segment = 0;
  uint64_t segment_bytes = 0;
  char row[kTraceWriterMaxRow];
  uint8_t ring_bytes[kTraceWriterRingSize];
};

namespace {

std::string SegmentName(const SnesTraceWriter *w, uint32_t n) {
  char name[kTraceWriterPathMax + 32];
  std::snprintf(name, sizeof name, "%s-%03u.csv", w->base, n);
  return name;
}

// Creates every folder on the way to the base path's directory.
void MakeFolders(const char *base) {
  std::string dir = base;
  size_t cut = dir.find_last_of("/\\");
  if (cut == std::string::npos || cut == 0) return;
  dir.resize(cut);
  for (size_t i = 1; i <= dir.size(); i++) {
    if (i == dir.size() || dir[i] == '/' || dir[i] == '\\') mkdir(dir.substr(0, i).c_str(), 0755);
  }
}

bool OpenSegment(SnesTraceWriter *w, uint32_t n) {
  if (n > w->keep && std::remove(SegmentName(w, n - w->keep).c_str()) != 0 && errno != ENOENT) return false;
  w->file = writer_create_file(SegmentName(w, n).c_str(), false);
  if (!w->file) return false;
  std::setvbuf(w->file, nullptr, _IOFBF, kFileBuffer);
  w->segment = n;
  w->segment_bytes = w->header.size();
  return w->header.empty() || std::fwrite(w->header.data(), 1, w->header.size(), w->file) == w->header.size();
}

bool CloseSegment(SnesTraceWriter *w) {
  if (!w->file) return true;
  bool ok = std::fclose(w->file) == 0;
  w->file = nullptr;
  return ok;
}

void TraceThread(SnesTraceWriter *w) {
  writer_thread_set_name("snes-trace-writer");
  WriterRing &r = w->ring;
  MakeFolders(w->base);
  if (!OpenSegment(w, 1)) {
    r.latch(kTraceIo);
    CloseSegment(w);
    return;
  }
  uint64_t last_flush = writer_clock_ms();
  for (;;) {
    if (r.empty()) {
      if (r.stop.load() || r.error.load()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(kIdleSleepMs));
    } else {
      uint32_t length = 0;
      uint32_t pos = r.get(r.read.load(std::memory_order_relaxed), &length, sizeof length);
      if (length == 0 || length > kTraceWriterMaxRow) {
        r.latch(kTraceOversized);
        break;
      }
      r.publish_read(r.get(pos, w->row, length));
      if (w->segment_bytes >= w->segment_limit && (!CloseSegment(w) || !OpenSegment(w, w->segment + 1))) {
        r.latch(kTraceIo);
        break;
      }
      if (std::fwrite(w->row, 1, length, w->file) != length) {
        r.latch(kTraceIo);
        break;
      }
      w->segment_bytes += length;
    }
    uint64_t now = writer_clock_ms();
    if (now - last_flush >= kFlushMs) {
      last_flush = now;
      if (std::fflush(w->file) != 0) {
        r.latch(kTraceIo);
        break;
      }
    }
  }
  if (!CloseSegment(w)) r.latch(kTraceIo);
}

}  // namespace

SnesTraceWriter *SnesTraceWriterOpen(const char *base_path, const char *header, uint64_t segment_limit, int keep) {
  if (!base_path || !*base_path || !header || segment_limit == 0 || keep <= 0) return nullptr;
  if (std::strlen(base_path) >= kTraceWriterPathMax) return nullptr;
  SnesTraceWriter *w = new (std::nothrow) SnesTraceWriter;
  if (!w) return nullptr;
  std::strcpy(w->base, base_path);
  w->header = header;
  w->segment_limit = segment_limit;
  w->keep = (uint32_t)keep;
  w->ring.size = kTraceWriterRingSize;
  w->ring.bytes = w->ring_bytes;
  try {
    w->thread = std::thread(TraceThread, w);
  } catch (...) {
    delete w;
    return nullptr;
  }
  return w;
}

bool SnesTraceWriterWrite(SnesTraceWriter *w, const char *row, size_t length) {
  if (!w || w->ring.stop.load() || w->ring.error.load()) return false;
  WriterRing &r = w->ring;
  if (!row || length == 0 || length > kTraceWriterMaxRow) {
    r.latch(kTraceOversized);
    return false;
  }
  if (!r.fits(length + 4)) {
    r.latch(kTraceFull);
    return false;
  }
  uint32_t n = (uint32_t)length;
  r.producer = r.put(r.put(r.producer, &n, sizeof n), row, length);
  r.publish_write();
  return true;
}

const char *SnesTraceWriterError(const SnesTraceWriter *w) {
  int e = w ? w->ring.error.load() : 0;
  return e >= 1 && e <= 3 ? kErrorText[e] : nullptr;
}

const char *SnesTraceWriterClose(SnesTraceWriter *w) {
  if (!w) return nullptr;
  w->ring.stop.store(1);
  if (w->thread.joinable()) w->thread.join();
  const char *text = SnesTraceWriterError(w);
  delete w;
  return text;
}
