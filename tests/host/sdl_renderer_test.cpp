// The SDL renderer: fitting the picture for each display aspect, the renderer list and
// the "Renderer" setting, the window hit test, integer window scaling under the mouse,
// and a draw through SDL's software renderer on the dummy video driver.
#include "host/sdl_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "host/config.h"
#include "host/host_main.h"
#include "host/present.h"

namespace {

TEST(SdlRenderer, FitRectKeepsTheAspectAndAbsorbsSmallSlack) {
  struct Case {
    const char *name;
    int w, h, out_w, out_h, aspect;
    bool ignore;
    SDL_Rect expect;
  };
  const Case cases[] = {
      {"4:3 at 1080p", 256, 224, 1920, 1080, 0, false, {240, 0, 1440, 1080}},
      {"one column of slack is stretched", 256, 224, 1441, 1080, 0, false, {0, 0, 1441, 1080}},
      {"square pixels", 256, 224, 1920, 1080, 1, false, {343, 0, 1234, 1080}},
      {"square frame", 256, 224, 1920, 1080, 2, false, {420, 0, 1080, 1080}},
      {"aspect 3 counts as 4:3", 256, 224, 1920, 1080, 3, false, {240, 0, 1440, 1080}},
      {"pillarbox", 256, 224, 1600, 900, 0, false, {200, 0, 1200, 900}},
      {"letterbox", 256, 224, 900, 1600, 0, false, {0, 462, 900, 675}},
      {"ignore aspect fills", 256, 224, 1920, 1080, 0, true, {0, 0, 1920, 1080}},
      {"no output", 256, 224, 0, 0, 0, false, {0, 0, 1, 1}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Rect r = SdlRenderer_FitRect(c.w, c.h, c.out_w, c.out_h, c.aspect, c.ignore);
    EXPECT_EQ(r.x, c.expect.x);
    EXPECT_EQ(r.y, c.expect.y);
    EXPECT_EQ(r.w, c.expect.w);
    EXPECT_EQ(r.h, c.expect.h);
  }
}

int IndexOf(const char *id) {
  for (int i = 0; i < g_renderer_count; i++) {
    if (!std::strcmp(g_renderer_id[i], id)) return i;
  }
  return -1;
}

TEST(SdlRenderer, RendererListAndChoice) {
  config_reset_for_test();
  RendererEnumerate();
  ASSERT_GE(g_renderer_count, 2);
  ASSERT_LE(g_renderer_count, kRendererMax);
  EXPECT_STREQ(g_renderer_id[0], "auto");
  EXPECT_STREQ(g_renderer_label_ptr[0], "Auto");
  EXPECT_STREQ(g_renderer_id[1], "opengl");
  EXPECT_STREQ(g_renderer_label_ptr[1], "OpenGL");
  for (int i = 2; i < g_renderer_count; i++) {
    EXPECT_STRNE(g_renderer_id[i], "opengl");
    EXPECT_STRNE(g_renderer_id[i], "opengles2");
  }
  int software = IndexOf("software");
  ASSERT_GE(software, 2);  // SDL always has its software renderer
  EXPECT_STREQ(g_renderer_label[software], "Software");

  struct Case {
    const char *name;
    const char *setting;
    int output_method;
    int expect;
    bool warns;
  };
  const Case cases[] = {
      {"empty with OpenGL output", "", 2, 1, false},
      {"empty with software output", "", 1, software, false},
      {"empty", "", 0, 0, false},
      {"named driver", "software", 0, software, false},
      {"missing driver", "direct3d12", 0, 0, true},
      {"case matters", "Software", 0, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::snprintf(g_config.renderer, sizeof(g_config.renderer), "%s", c.setting);
    g_config.output_method = (uint8_t)c.output_method;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RendererChoice(), c.expect);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("is not available in this build; using Auto") != std::string::npos, c.warns) << err;
  }

  RendererApply(software);
  EXPECT_STREQ(g_config.renderer, "software");
  EXPECT_EQ(g_config.output_method, 1);
  RendererApply(1);
  EXPECT_EQ(g_config.output_method, 2);
  RendererApply(99);  // out of range: entry 0
  EXPECT_STREQ(g_config.renderer, "auto");
  EXPECT_EQ(g_config.output_method, 0);
}

class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    config_reset_for_test();
    g_window = SDL_CreateWindow("test", 800, 600, 0);
    ASSERT_NE(g_window, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    SdlRenderer_Destroy();
    SDL_DestroyWindow(g_window);
    g_window = nullptr;
    g_game = nullptr;
    SDL_Quit();
  }
};

TEST_F(SdlWindow, HitTestGivesEdgesAndCorners) {
  struct Case {
    int x, y;
    SDL_HitTestResult expect;
  };
  const Case cases[] = {
      {10, 10, SDL_HITTEST_RESIZE_TOPLEFT},
      {400, 5, SDL_HITTEST_RESIZE_TOP},
      {790, 10, SDL_HITTEST_RESIZE_TOPRIGHT},
      {5, 300, SDL_HITTEST_RESIZE_LEFT},
      {400, 300, SDL_HITTEST_NORMAL},
      {780, 300, SDL_HITTEST_RESIZE_RIGHT},
      {10, 590, SDL_HITTEST_RESIZE_BOTTOMLEFT},
      {400, 590, SDL_HITTEST_RESIZE_BOTTOM},
      {799, 599, SDL_HITTEST_RESIZE_BOTTOMRIGHT},
      {779, 579, SDL_HITTEST_NORMAL},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    SDL_Point p = {c.x, c.y};
    EXPECT_EQ(HitTestCallback(g_window, &p, nullptr), c.expect);
  }
  SDL_SetModState(SDL_KMOD_LCTRL);
  SDL_Point p = {400, 590};
  EXPECT_EQ(HitTestCallback(g_window, &p, nullptr), SDL_HITTEST_DRAGGABLE);
  SDL_SetModState(SDL_KMOD_NONE);
}

// The dummy display is 1024 x 768 without borders known, so the native frame's base
// window (320 x 240) fits three times.
TEST_F(SdlWindow, WindowScaleStepsWithinTheDisplay) {
  g_snes_width = 256;
  g_current_window_scale = 2;
  struct Step {
    int delta, scale;
  };
  const Step steps[] = {{+1, 3}, {+1, 3}, {-5, 1}, {+1, 2}};
  for (const Step &s : steps) {
    SCOPED_TRACE(s.delta);
    ChangeWindowScale(s.delta);
    EXPECT_EQ(g_current_window_scale, s.scale);
    int w = 0, h = 0;
    SDL_GetWindowSize(g_window, &w, &h);
    EXPECT_EQ(w, 320 * s.scale);
    EXPECT_EQ(h, 240 * s.scale);
    int x = -1, y = -1;
    SDL_GetWindowPosition(g_window, &x, &y);
    EXPECT_EQ(x, 1);  // the mouse stands at 0,0: the window keeps to the usable area
    EXPECT_EQ(y, 31);
  }
}

void WidePresentRect(int, int, int, int, DesktopRect *r) { *r = DesktopRect{1, 2, 3, 4}; }

TEST_F(SdlWindow, DrawsThroughSoftwareRenderer) {
  g_config.output_method = 1;
  g_config.display_aspect = 0;
  g_snes_width = 256;
  g_snes_height = 224;
  ASSERT_TRUE(SdlRenderer_Init(g_window));
  ASSERT_NE(g_renderer, nullptr);
  int ow = 0, oh = 0;
  ASSERT_TRUE(SdlRenderer_GetOutputSize(&ow, &oh));
  EXPECT_EQ(ow, 800);
  EXPECT_EQ(oh, 600);

  for (int width : {256, 342}) {
    SCOPED_TRACE(width);
    void *pixels = nullptr;
    int pitch = 0;
    SdlRenderer_BeginDraw(width, 224, &pixels, &pitch);
    ASSERT_NE(pixels, nullptr);
    EXPECT_GE(pitch, width * 4);
    std::memset(pixels, 0x40, (size_t)pitch * 224);
    SdlRenderer_EndDraw();
    float tw = 0, th = 0;
    ASSERT_TRUE(SDL_GetTextureSize(g_texture, &tw, &th));
    EXPECT_EQ((int)tw, width);
    EXPECT_EQ(g_sdl_renderer_rect.w, width);
    EXPECT_EQ(g_sdl_present_rect.w, 800);  // both widths fill the 800 x 600 output across
  }

  DesktopGameDescriptor game = {};
  game.present_rect = WidePresentRect;
  g_game = &game;
  void *pixels = nullptr;
  int pitch = 0;
  SdlRenderer_BeginDraw(256, 224, &pixels, &pitch);
  SdlRenderer_EndDraw();
  EXPECT_EQ(g_sdl_present_rect.x, 1);
  EXPECT_EQ(g_sdl_present_rect.h, 4);
  SdlRenderer_Reconfigure();
}

}  // namespace
