// The host control interface: setters clamp, mark the settings dirty (or not, where
// the setter says so) and reach the running pieces; the exit request ends the loop
// unless a speculative frame asks for it.
#include "host/host_control.h"

#include <gtest/gtest.h>

#include "host/config.h"
#include "host/host_events.h"
#include "host/host_main.h"
#include "host/present.h"
#include "base/sdl3_compat.h"
#include "host/sdl_renderer.h"
#include "host/snes_runahead.h"
#include "runtime/rtl_audio.h"

namespace {

struct HostControlTest : ::testing::Test {
  void SetUp() override {
    config_reset_for_test();
    host_events_reset_for_test();
    g_win_flags = SDL_WINDOW_RESIZABLE;
  }
  void TearDown() override {
    config_reset_for_test();
    host_events_reset_for_test();
    g_win_flags = SDL_WINDOW_RESIZABLE;
    testing::internal::CaptureStderr();
    snes_runahead_set_frames(0);
    testing::internal::GetCapturedStderr();
  }
};

TEST_F(HostControlTest, SettersClampAndMarkDirty) {
  struct Case {
    const char *name;
    void (*set)(int);
    int (*get)();
    int value, want;
  } cases[] = {
      {"window scale 0", halyard_set_window_scale, halyard_get_window_scale, 0, 1},
      {"window scale 25", halyard_set_window_scale, halyard_get_window_scale, 25, 10},
      {"vsync 7", halyard_set_vsync, halyard_get_vsync, 7, 2},
      {"vsync -1", halyard_set_vsync, halyard_get_vsync, -1, 0},
      {"run-ahead -3", halyard_set_run_ahead, halyard_get_run_ahead, -3, 0},
      {"run-ahead 9", halyard_set_run_ahead, halyard_get_run_ahead, 9, 9},
      {"frame blend 5", halyard_set_frame_blend, halyard_get_frame_blend, 5, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    g_config_dirty = false;
    testing::internal::CaptureStderr();
    c.set(c.value);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.get(), c.want);
    EXPECT_TRUE(g_config_dirty);
  }
  EXPECT_EQ(snes_runahead_frames(), 4);  // the value in force stops at 4
}

TEST_F(HostControlTest, FullscreenWindowKeepsItsScale) {
  g_config.window_scale = 3;
  halyard_set_fullscreen(1);
  EXPECT_TRUE(g_win_flags & SDL_WINDOW_FULLSCREEN);
  EXPECT_FALSE(g_cursor);
  g_config_dirty = false;
  halyard_set_window_scale(5);
  EXPECT_EQ(halyard_get_window_scale(), 3);
  EXPECT_FALSE(g_config_dirty);
  halyard_set_fullscreen(0);
  EXPECT_EQ(halyard_get_fullscreen(), 0);
  EXPECT_TRUE(g_cursor);
}

TEST_F(HostControlTest, SwapIntervalFollowsTheSettings) {
  g_config.vsync = 2;
  EXPECT_EQ(HostSwapInterval(), -1);
  g_config.vsync = 1;
  EXPECT_EQ(HostSwapInterval(), 1);
  g_config.disable_frame_delay = 1;
  EXPECT_EQ(HostSwapInterval(), 0);
}

TEST_F(HostControlTest, NewRendererSetterLeavesTheSettingsClean) {
  g_ws_active = false;
  halyard_desktop_set_new_renderer(1);
  EXPECT_EQ(halyard_desktop_new_renderer(), 1);
  EXPECT_TRUE(g_new_ppu);
  halyard_desktop_set_new_renderer(0);
  EXPECT_EQ(halyard_desktop_new_renderer(), 0);
  EXPECT_FALSE(g_new_ppu);
  EXPECT_FALSE(g_config_dirty);
  halyard_desktop_request_clock_reset();
  EXPECT_TRUE(g_reset_clock);
}

TEST_F(HostControlTest, ExitRequestIsIgnoredDuringASpeculativeFrame) {
  ASSERT_TRUE(SDL_Init(SDL_INIT_EVENTS)) << SDL_GetError();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  RtlSetSpeculativeFrame(true);
  EXPECT_FALSE(halyard_host_frame_is_live());
  halyard_request_exit();
  EXPECT_FALSE(SDL_PollEvent(&e));
  RtlSetSpeculativeFrame(false);
  EXPECT_TRUE(halyard_host_frame_is_live());
  halyard_request_exit();
  ASSERT_TRUE(SDL_PollEvent(&e));
  EXPECT_EQ(e.type, (uint32_t)SDL_EVENT_QUIT);
  SDL_Quit();
}

}  // namespace
