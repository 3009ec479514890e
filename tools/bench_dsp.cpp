// Benchmark of the S-DSP sample loop: eight voices playing looped BRR samples at
// different pitches (one with pitch modulation, one on noise) with ADSR envelopes
// and the echo running; prints stereo frames produced per second. Then the whole
// sound unit out of reset (the boot program waiting on its port, every voice
// silent), as a program that never uploads sound runs it: prints cycles per second.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "console/apu.h"
#include "console/dsp.h"

namespace {

// A looped 64-sample waveform in four BRR blocks at $1000, directory at $0200.
void build_sample(std::vector<uint8_t> &ram) {
  for (int b = 0; b < 4; b++) {
    uint8_t *block = &ram[0x1000 + 9 * b];
    block[0] = (uint8_t)(0xB4 | (b == 3 ? 0x03 : 0x00));  // shift 11, filter 1
    for (int i = 0; i < 16; i++) {
      int n = (int)std::lround(3 * std::sin(2 * M_PI * (16 * b + i) / 64.0));
      uint8_t nib = (uint8_t)(n & 15);
      block[1 + i / 2] = (uint8_t)(i % 2 == 0 ? nib << 4 : block[1 + i / 2] | nib);
    }
  }
  for (int s = 0; s < 8; s++) {
    ram[0x200 + 4 * s] = 0x00;
    ram[0x201 + 4 * s] = 0x10;
    ram[0x202 + 4 * s] = 0x00;
    ram[0x203 + 4 * s] = 0x10;
  }
}

}  // namespace

int main() {
  std::vector<uint8_t> ram(65536);
  build_sample(ram);
  Dsp *dsp = dsp_init(ram.data());
  dsp_reset(dsp);
  const uint8_t globals[][2] = {{0x6C, 0x1C}, {0x0C, 100}, {0x1C, 100}, {0x2C, 40}, {0x3C, 40}, {0x0D, 50},
                                {0x5D, 0x02}, {0x6D, 0x80}, {0x7D, 0x04}, {0x4D, 0xFF}, {0x2D, 0x02}, {0x3D, 0x80},
                                {0x0F, 0x40}, {0x1F, 0x20}, {0x7F, 0x10}};
  for (const auto &g : globals) dsp_write(dsp, g[0], g[1]);
  for (int v = 0; v < 8; v++) {
    uint16_t pitch = (uint16_t)(0x0800 + v * 0x0123);
    dsp_write(dsp, (uint8_t)(v * 16 + 0), 60);
    dsp_write(dsp, (uint8_t)(v * 16 + 1), 50);
    dsp_write(dsp, (uint8_t)(v * 16 + 2), (uint8_t)pitch);
    dsp_write(dsp, (uint8_t)(v * 16 + 3), (uint8_t)(pitch >> 8));
    dsp_write(dsp, (uint8_t)(v * 16 + 5), 0xDA);
    dsp_write(dsp, (uint8_t)(v * 16 + 6), 0xE0);
  }
  dsp_write(dsp, 0x4C, 0xFF);
  for (int i = 0; i < 4; i++) dsp_cycle(dsp);
  dsp_write(dsp, 0x4C, 0x00);

  const int kFrames = 2000000;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; i++) {
    dsp_cycle(dsp);
    if ((i & 4095) == 4095) dsp_advance(dsp, dsp_available(dsp));
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  int playing = 0;
  for (int v = 0; v < 8; v++) playing += dsp->voices[v].envelope != 0;
  if (playing != 8) {
    fprintf(stderr, "[bench_dsp] only %d of 8 voices played\n", playing);
    return 1;
  }
  printf("%.0f stereo samples per second (S-DSP, 8 voices, echo on)\n", kFrames / seconds);
  dsp_free(dsp);

  Apu *apu = apu_init();
  apu_reset(apu);
  const int kCycles = 200000000;
  start = std::chrono::steady_clock::now();
  for (int done = 0; done < kCycles; done += 16384) {
    apu_runCycles_native(apu, 16384);
    dsp_advance(apu->dsp, dsp_available(apu->dsp));
  }
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (apu->spc_to_cpu[0] != 0xAA) {
    fprintf(stderr, "[bench_dsp] the boot program did not reach its wait loop\n");
    return 1;
  }
  printf("%.0f sound unit cycles per second (boot program waiting, voices silent)\n", kCycles / seconds);
  apu_free(apu);
  return 0;
}
