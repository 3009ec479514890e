// The byte ring shared by the background file writers (replay writer, trace writer):
// one producer thread and one consumer thread, positions published through atomics,
// records that may wrap around the end of the ring. Producers never wait: a record
// that does not fit is refused. The first error code set wins.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

struct WriterRing {
  std::atomic<uint32_t> read{0};   // consumer position
  std::atomic<uint32_t> write{0};  // published producer position
  std::atomic<int> error{0};       // sticky, set once from 0
  std::atomic<int> stop{0};
  uint32_t producer = 0;  // the producer's own copy of write
  uint32_t size = 0;      // a power of two
  uint8_t *bytes = nullptr;

  uint32_t wrap(uint32_t pos) const { return pos & (size - 1); }
  // Keeps the first error.
  void latch(int code) {
    int expected = 0;
    error.compare_exchange_strong(expected, code);
  }
  // Whether `length` more bytes fit before the consumer's position.
  bool fits(uint64_t length) const {
    uint32_t r = read.load(std::memory_order_acquire);
    return wrap(r - producer - 1) >= length;
  }
  // Copies at a position, wrapping around the end; returns the position after it.
  uint32_t put(uint32_t pos, const void *data, size_t length) {
    size_t first = size - pos < length ? size - pos : length;
    std::memcpy(bytes + pos, data, first);
    std::memcpy(bytes, static_cast<const uint8_t *>(data) + first, length - first);
    return wrap(pos + (uint32_t)length);
  }
  uint32_t get(uint32_t pos, void *out, size_t length) const {
    size_t first = size - pos < length ? size - pos : length;
    std::memcpy(out, bytes + pos, first);
    std::memcpy(static_cast<uint8_t *>(out) + first, bytes, length - first);
    return wrap(pos + (uint32_t)length);
  }
  // The one or two spans of `length` bytes at pos.
  void spans(uint32_t pos, size_t length, const uint8_t **a, size_t *a_len, const uint8_t **b, size_t *b_len) const {
    *a = bytes + pos;
    *a_len = size - pos < length ? size - pos : length;
    *b = bytes;
    *b_len = length - *a_len;
  }
  void publish_write() { write.store(producer, std::memory_order_release); }
  void publish_read(uint32_t pos) { read.store(pos, std::memory_order_release); }
  bool empty() const { return read.load(std::memory_order_relaxed) == write.load(std::memory_order_acquire); }
};

// Names the calling thread (shown by debuggers and crash reports).
void writer_thread_set_name(const char *name);
// Milliseconds of a monotonic clock.
uint64_t writer_clock_ms();
// Creates (or opens, when `exclusive` is false) a file for writing without following a
// final symbolic link; exclusive creation fails when the name exists. Null on failure.
FILE *writer_create_file(const char *path, bool exclusive);
