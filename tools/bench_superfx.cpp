// Benchmark of the SuperFX catch-up loop: runs a busy program (arithmetic, a multiply,
// RAM stores, ROM buffer reads and plots, looping from the code cache) for many
// emulated frames and prints SuperFX instructions executed per second of host time.
#include <chrono>
#include <cstdio>
#include <vector>

#include "console/superfx.h"

int main() {
  std::vector<uint8_t> rom(0x100000, 0);
  std::vector<uint8_t> ram(0x20000, 0);
  // At $00:8000: set up, then a loop of 13 instructions run from the cache.
  const uint8_t program[] = {
      0xA0, 0x03, 0x4E,  // ibt r0,#3 ; color
      0xAC, 0x00,        // ibt r12,#0 (65,536 iterations)
      0x02,              // cache
      0x2F, 0x1D,        // move r13,r15 (r13 = the loop start)
      0x51,              // add r1
      0x3E, 0x72,        // and #2
      0x86,              // mult r6
      0x36,              // stw (r6)
      0xD6,              // inc r6
      0xEF,              // getb
      0xDE,              // inc r14 (next ROM buffer fetch)
      0x4C,              // plot
      0x3C,              // loop
      0xD2,              // inc r2 (delay slot)
      0x05, 0xEE, 0x01,  // bra back to the set-up of r12 ; nop
  };
  for (size_t i = 0; i < sizeof(program); i++) rom[i] = program[i];
  SuperFx *sfx = superfx_create(rom.data(), (uint32_t)rom.size(), ram.data(), (uint32_t)ram.size());
  if (!sfx) return 1;
  superfx_cpu_write_io(sfx, 0x3039, 1);     // fast clock
  superfx_cpu_write_io(sfx, 0x3037, 0x20);  // fast multiplier
  superfx_cpu_write_io(sfx, 0x303A, 0x01);  // 4 bits per pixel
  superfx_cpu_write_io(sfx, 0x301E, 0x00);
  superfx_cpu_write_io(sfx, 0x301F, 0x80);  // start at $8000
  const uint64_t kFrame = 357368;
  auto t0 = std::chrono::steady_clock::now();
  for (uint64_t f = 1; f <= 600; f++) superfx_sync(sfx, f * kFrame);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (!superfx_is_running(sfx)) fprintf(stderr, "[bench_superfx] the program stopped early\n");
  printf("%.0f\n", (double)sfx->steps / secs);
  superfx_destroy(sfx);
  return 0;
}
