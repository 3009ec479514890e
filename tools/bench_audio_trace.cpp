// Benchmark of the audio trace's per-sample hook, which the S-DSP calls for every
// output sample (32,040 a second) with a port or register event now and then:
// prints trace hook calls per second.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "base/audio_trace.h"

int main() {
  const int kSamples = 20000000;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kSamples; i++) {
    audio_trace_on_sample((int16_t)i, (int16_t)(i >> 3), (i & 1023) == 0, (uint32_t)(i & 8191));
    if ((i & 63) == 0) audio_trace_on_reg_write((uint8_t)(i >> 6), (uint8_t)i);
    if ((i & 255) == 0) audio_trace_on_cpu_port_write((uint8_t)(i >> 8), (uint8_t)i);
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.0f trace hook calls per second\n", kSamples / seconds);
  return 0;
}
