// A real window on an X server (Xvfb): the SDL renderer that SDL chooses by itself
// initialises on it, frames of two widths are presented through the presentation
// path, the window scale steps resize it, and the renderer's output follows. The
// test runs itself again under xvfb-run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "host/config.h"
#include "host/desktop_game.h"
#include "host/host_main.h"
#include "host/present.h"
#include "host/sdl_renderer.h"

namespace {

int s_frame_width = 256;
void FrameSize(int, int, int *w, int *h) {
  *w = s_frame_width;
  *h = 224;
}

TEST(XvfbWindow, PresentsThroughARealWindow) {
  if (!std::getenv("KRV_XVFB_CHILD")) {
    const char *xvfb = "/usr/bin/xvfb-run";
    if (access(xvfb, X_OK) != 0) GTEST_SKIP() << "no " << xvfb << " on this machine";
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    std::string cmd = std::string("KRV_XVFB_CHILD=1 SDL_VIDEODRIVER=x11 ") + xvfb + " -a '" + self +
                      "' --gtest_filter=XvfbWindow.PresentsThroughARealWindow";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return;
  }

  ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
  config_reset_for_test();
  g_config.vsync = 1;
  static DesktopGameDescriptor game = {};
  game.wide_frames = 1;
  game.prepare_frame = FrameSize;
  g_game = &game;
  g_current_window_scale = 2;
  g_window = SDL_CreateWindow("Korvane 3 test", 640, 480, SDL_WINDOW_RESIZABLE);
  ASSERT_NE(g_window, nullptr) << SDL_GetError();
  ASSERT_TRUE(SDL_SetWindowHitTest(g_window, HitTestCallback, nullptr));
  SdlRenderer_FillFuncs(&g_renderer_funcs);
  ASSERT_TRUE(g_renderer_funcs.Initialize(g_window));
  std::printf("renderer: %s\n", SDL_GetRendererName(g_renderer));

  for (int width : {256, 342, 256}) {
    s_frame_width = width;
    for (int i = 0; i < 5; i++) {
      for (uint32_t &p : g_my_pixels) p = 0x204060u + (uint32_t)i;
      g_present_frame++;
      DrawPpuFrameWithPerf();
    }
    EXPECT_EQ(g_snes_width, width);
    EXPECT_EQ(g_sdl_renderer_rect.w, width);
    EXPECT_EQ(g_frozen_frame[0], 0x204064u);
  }

  ChangeWindowScale(-1);
  SDL_Event e;
  for (int i = 0; i < 20; i++) {
    while (SDL_PollEvent(&e)) {
    }
    SDL_Delay(10);
  }
  int w = 0, h = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(g_window, &w, &h);
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 240);
  DrawPpuFrameWithPerf();
  ASSERT_TRUE(g_renderer_funcs.GetOutputSize(&ow, &oh));
  EXPECT_EQ(ow, w);
  EXPECT_EQ(oh, h);

  g_renderer_funcs.Destroy();
  SDL_DestroyWindow(g_window);
  g_window = nullptr;
  g_game = nullptr;
  SDL_Quit();
}

}  // namespace
