// Benchmark of the DSP-1 catch-up loop: runs a synthetic firmware (a loop of loads,
// ALU operations on both accumulators, data-RAM traffic and a conditional jump) for
// many emulated frames and prints DSP-1 instructions executed per second.
#include <chrono>
#include <cstdio>

#include "console/dsp1.h"

int main() {
  Dsp1 *d = dsp1_create();
  if (!d) return 1;
  const uint32_t program[] = {
      3u << 22 | 0x1234u << 6 | 3,                     // TR = $1234
      1u << 20 | 5u << 16 | 3u << 4 | 15 | 1u << 13,   // A += TR; RAM[DP++] = TR
      1u << 20 | 4u << 16 | 1u << 15 | 15u << 4 | 10,  // B -= RAM[DP]; K = RAM[DP]
      2u << 20 | 7u << 16 | 13u << 4 | 13,             // A += M + carry; L = K
      2u << 22 | 0x088u << 13 | 1u << 2,               // jump to 1 unless A is zero
      2u << 22 | 0x100u << 13 | 0u << 2,               // jump to 0
  };
  for (size_t i = 0; i < sizeof(program) / sizeof(program[0]); i++) d->program_rom[i] = program[i];
  d->firmware_loaded = 1;
  dsp1_reset(d);
  const uint64_t kFrame = 357368;
  dsp1_sync(d, 0);
  auto t0 = std::chrono::steady_clock::now();
  for (uint64_t f = 1; f <= 600; f++) dsp1_sync(d, f * kFrame);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printf("%.0f\n", (double)dsp1_instructions_executed(d) / secs);
  dsp1_destroy(d);
  return 0;
}
