// Benchmark of the S-DD1 decoder: decompresses 64 KiB from a mostly-zero input stream
// in each bit-plane mode, repeatedly, and prints decompressed bytes per second.
#include <chrono>
#include <cstdio>
#include <vector>

#include "console/sdd1.h"

int main() {
  std::vector<uint8_t> stream(0x10000);
  uint32_t seed = 1;
  for (uint8_t &b : stream) {
    seed = seed * 1103515245u + 12345u;
    b = (seed >> 29) == 0 ? (uint8_t)(seed >> 16) : 0;  // mostly long runs
  }
  std::vector<uint8_t> out(0x10000);
  const uint8_t headers[4] = {0x00, 0x50, 0xA0, 0xF0};
  uint64_t bytes = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (int round = 0; round < 40; round++) {
    stream[0] = headers[round & 3];
    sdd1_decompress_to_buf(stream.data(), stream.size(), out.data(), out.size());
    bytes += out.size();
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printf("%.0f\n", (double)bytes / secs);
  return 0;
}
