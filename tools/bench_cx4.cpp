// Benchmark of the Cx4 catch-up loop: runs a busy arithmetic loop program for many
// emulated frames and prints Cx4 instructions executed per second of host time.
#include <chrono>
#include <cstdio>
#include <vector>

#include "console/cx4.h"

int main() {
  // A loop of adds, shifts, RAM traffic and a multiply, jumping back to its start.
  const uint16_t program[] = {0x6401, 0x8460, 0xE060, 0xC401, 0xE80C, 0x6810, 0x9860, 0xA460, 0x0800};
  std::vector<uint8_t> rom(0x10000, 0);
  for (size_t i = 0; i < sizeof(program) / 2; i++) {
    rom[2 * i] = (uint8_t)program[i];
    rom[2 * i + 1] = (uint8_t)(program[i] >> 8);
  }
  Cx4 *c = cx4_create(rom.data(), (uint32_t)rom.size(), nullptr, 0);
  cx4_synthesize_data_rom(c);
  cx4_io_write(c, 0x34A, 0x80);  // cache base $00:8000
  cx4_io_write(c, 0x34F, 0);     // start
  const uint64_t kFrame = 357368;
  auto t0 = std::chrono::steady_clock::now();
  for (uint64_t f = 1; f <= 600; f++) cx4_sync(c, f * kFrame);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printf("%.0f\n", (double)cx4_instructions_executed(c) / secs);
  cx4_destroy(c);
  return 0;
}
