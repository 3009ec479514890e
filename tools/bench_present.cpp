// Benchmark of the host's present path: one 342 x 224 widescreen frame composed in the
// staging buffer, blended with the previous frame, copied into the frozen picture
// and into a renderer buffer with padded rows, as every present of a blended wide
// picture does. Prints the mean time per present in microseconds.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "host/config.h"
#include "host/desktop_game.h"
#include "host/present.h"
#include "host/sdl_renderer.h"

namespace {

std::vector<uint32_t> s_out(352 * 240);

void Begin(int, int, void **pixels, int *pitch) {
  *pixels = s_out.data();
  *pitch = 352 * 4;
}
void End() {}
void WideFrame(int, int, int *w, int *h) {
  *w = 342;
  *h = 224;
}

}  // namespace

int main() {
  DesktopGameDescriptor game = {};
  game.wide_frames = 1;
  game.prepare_frame = WideFrame;
  g_game = &game;
  g_renderer_funcs.BeginDraw = Begin;
  g_renderer_funcs.EndDraw = End;
  g_config.frame_blend = 1;
  FrameBlendConfigure();
  for (size_t i = 0; i < sizeof(g_my_pixels) / 4; i++) g_my_pixels[i] = (uint32_t)(i * 2654435761u) & 0xFFFFFF;

  const int kPresents = 3000;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kPresents; i++) {
    g_present_frame = (uint32_t)i + 1;
    DrawPpuFrameWithPerf();
  }
  double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  std::printf("present 342x224 blended: %.1f us per present\n", us / kPresents);
  return 0;
}
