// Benchmark of the picture unit's register writes, each of which also lands in the
// register-write log: scroll, colour and VRAM port writes as a frame's HDMA and CPU
// make them. Prints million register writes per second.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "console/ppu.h"
#include "console/ppu_wlog.h"

int main() {
  Ppu *ppu = ppu_init();
  if (!ppu) return 1;
  ppu_reset(ppu);
  static uint32_t s_frame;
  ppu_wlog_set_frame_source(&s_frame);
  static const uint8_t kPorts[] = {0x0D, 0x0E, 0x15, 0x16, 0x17, 0x21, 0x22, 0x2C, 0x31, 0x32};
  const int kRounds = 2000000;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; i++) {
    if ((i & 1023) == 0) s_frame++;
    for (uint8_t port : kPorts) ppu_write(ppu, port, (uint8_t)i);
  }
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  uint32_t frame = 0;
  ppu_wlog_position(&frame, nullptr);
  printf("ppu registers: %.1f million writes per second (frame %u)\n", 10.0 * kRounds / s / 1e6, frame);
  ppu_free(ppu);
  return 0;
}
