// Benchmark of the picture unit's line job: a busy mode-0 fixture (four layers of
// varied tiles, 128 sprites spread over the picture, colour math with the sub
// screen and a colour window) drawn as a full frame of 224 lines. Prints the mean
// time per frame in microseconds of the per-pixel renderer, of the span renderer and
// of the span renderer on an 800-pixel widened frame (272 extra pixels per side);
// the argument "pixel", "span" or "wide" measures only that one.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "console/ppu.h"
#include "console/ppu_widescreen.h"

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

// Mean microseconds per 224-line frame of the fixture with `extra` pixels per side.
double time_frames(Ppu *p, uint32_t flags, int extra) {
  const int width = 256 + 2 * extra;
  std::vector<uint32_t> frame((size_t)width * 240);
  const int frames = 300;
  auto one = [&] {
    PpuSetExtraSpace(p, (uint16_t)extra);
    PpuBeginDrawing(p, frame.data(), width * 4, flags);
    for (int line = 0; line <= 224; line++) ppu_runLine(p, line);
  };
  for (int warm = 0; warm < 10; warm++) one();
  auto t0 = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; f++) one();
  auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / frames;
}

}  // namespace

int main(int argc, char **argv) {
  const char *only = argc > 1 ? argv[1] : nullptr;
  Ppu *p = ppu_init();
  if (!p) {
    fprintf(stderr, "[bench_ppu] out of memory\n");
    return 1;
  }
  build_fixture(p);
  if (!only || strcmp(only, "pixel") == 0)
    printf("%.1f us per 224-line frame (per-pixel renderer)\n", time_frames(p, 0, 0));
  if (!only || strcmp(only, "span") == 0)
    printf("%.1f us per 224-line frame (span renderer)\n", time_frames(p, kPpuRenderNew, 0));
  if (!only || strcmp(only, "wide") == 0)
    printf("%.1f us per 800x224 widened frame (span renderer)\n", time_frames(p, kPpuRenderNew, 272));
  ppu_free(p);
  return 0;
}
