// Benchmark of the picture unit's line job: a busy mode-0 fixture (four layers of
// varied tiles, 128 sprites spread over the picture, colour math with the sub
// screen and a colour window) drawn as a full frame of 224 lines. Prints the mean
// time per frame in microseconds. Argument "span" measures the span renderer, the
// default the per-pixel renderer that a 256-pixel frame uses.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "console/ppu.h"

namespace {

uint32_t s_seed = 12345;
uint32_t next_random() {
  s_seed = s_seed * 1103515245u + 12345u;
  return s_seed >> 8;
}

void build_fixture(Ppu *p) {
  for (int i = 0; i < 0x8000; i++) p->vram[i] = (uint16_t)next_random();
  for (int i = 0; i < 256; i++) p->cgram[i] = (uint16_t)(next_random() & 0x7FFF);
  p->inidisp = 0x0F;
  p->bgmode = 0;
  p->bgsc[0] = 0x40;  // maps at $4000, $4400, $4800, $4C00 (32x32 each)
  p->bgsc[1] = 0x44;
  p->bgsc[2] = 0x48;
  p->bgsc[3] = 0x4C;
  p->bg12nba = 0x10;  // characters at $0000 / $1000 / $2000 / $3000
  p->bg34nba = 0x32;
  for (int n = 0; n < 4; n++) {
    unsigned base = (unsigned)(p->bgsc[n] & 0xFC) << 8;
    for (int i = 0; i < 1024; i++) p->vram[base + i] = (uint16_t)(next_random());
    p->hscroll[n] = (uint16_t)(n * 37);
    p->vscroll[n] = (uint16_t)(n * 11);
  }
  p->obsel = 0x03 << 5 | 0x03;  // 16/32 sprites at $6000
  for (int s = 0; s < 128; s++) {
    p->oam[2 * s] = (uint16_t)((next_random() & 0xFF) | (next_random() % 224) << 8);
    p->oam[2 * s + 1] = (uint16_t)(next_random() & 0xFFFF);
  }
  for (int i = 0; i < 32; i++) p->oam_high[i] = (uint8_t)(next_random() & 0xAA);
  p->tm = 0x1F;
  p->ts = 0x06;
  p->cgwsel = 0x12;   // add the sub screen inside the colour window
  p->cgadsub = 0x61;  // half add on BG1 and the backdrop
  p->wobjsel = 0x20;
  p->window[0] = 40;
  p->window[1] = 200;
  p->fixed_color = 0x1084;
}

}  // namespace

int main(int argc, char **argv) {
  bool span = argc > 1 && strcmp(argv[1], "span") == 0;
  Ppu *p = ppu_init();
  if (!p) {
    fprintf(stderr, "[bench_ppu] out of memory\n");
    return 1;
  }
  build_fixture(p);
  std::vector<uint32_t> frame(256 * 240);
  const uint32_t flags = span ? (uint32_t)kPpuRenderNew : 0u;
  const int frames = 300;
  for (int warm = 0; warm < 10; warm++) {
    PpuBeginDrawing(p, frame.data(), 1024, flags);
    for (int line = 0; line <= 224; line++) ppu_runLine(p, line);
  }
  auto t0 = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; f++) {
    PpuBeginDrawing(p, frame.data(), 1024, flags);
    for (int line = 0; line <= 224; line++) ppu_runLine(p, line);
  }
  auto t1 = std::chrono::steady_clock::now();
  double us = std::chrono::duration<double, std::micro>(t1 - t0).count() / frames;
  printf("%.1f us per 224-line frame (%s renderer)\n", us, span ? "span" : "per-pixel");
  ppu_free(p);
  return 0;
}
