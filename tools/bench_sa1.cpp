// Benchmark of the SA-1 catch-up loop: runs a loop of I-RAM, BW-RAM and arithmetic-unit
// traffic on the SA-1 for many emulated frames and prints SA-1 instructions per second.
#include <chrono>
#include <cstdio>
#include <vector>

#include "console/sa1.h"
#include "runtime/sa1_processor.h"

int main() {
  sa1_processor_install();
  std::vector<uint8_t> rom(0x10000, 0xEA);
  std::vector<uint8_t> bwram(0x2000, 0);
  const uint8_t program[] = {
      0xA9, 0xFF, 0x8D, 0x2A, 0x22,  // LDA #$FF; STA $222A
      0xA9, 0x80, 0x8D, 0x27, 0x22,  // LDA #$80; STA $2227
      0xEE, 0x00, 0x30,              // loop: INC $3000
      0xAD, 0x00, 0x30,              // LDA $3000
      0x8D, 0x51, 0x22,              // STA $2251
      0x8D, 0x53, 0x22,              // STA $2253
      0x9C, 0x54, 0x22,              // STZ $2254
      0x8D, 0x00, 0x60,              // STA $6000
      0xE8,                          // INX
      0x80, 0xEC,                    // BRA loop
  };
  for (size_t i = 0; i < sizeof(program); i++) rom[i] = program[i];
  Sa1 *s = sa1_create(rom.data(), (uint32_t)rom.size(), bwram.data(), (uint32_t)bwram.size());
  if (!s) return 1;
  sa1_cpu_write(s, 0x00, 0x2203, 0x00);
  sa1_cpu_write(s, 0x00, 0x2204, 0x80);
  sa1_cpu_write(s, 0x00, 0x2200, 0x00);
  const uint64_t kFrame = 357368;
  auto t0 = std::chrono::steady_clock::now();
  for (uint64_t f = 1; f <= 300; f++) sa1_sync(s, f * kFrame);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printf("%.0f\n", (double)sa1_instructions_executed(s) / secs);
  sa1_destroy(s);
  return 0;
}
