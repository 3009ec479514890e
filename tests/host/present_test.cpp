// Frame presentation: the frame-size rules and picture-unit binding, a present through
// a renderer table (padded rows, frozen copy, no buffer), frame blending with the
// holding form, the one screenshot and the present log's window, and PPM errors.
#include "host/present.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/digest.h"
#include "console/ppu.h"
#include "console/ppu_widescreen.h"
#include "host/config.h"
#include "host/desktop_game.h"
#include "host/sdl_renderer.h"
#include "support/test_support.h"

namespace {

// A renderer that hands out rows padded by 16 pixels and counts its calls.
struct FakeRenderer {
  static std::vector<uint32_t> buffer;
  static int width, height, begins, ends;
  static bool give;
  static constexpr int kPad = 16;
  static int Pitch() { return (width + kPad) * 4; }
  static void Begin(int w, int h, void **pixels, int *pitch) {
    begins++;
    width = w;
    height = h;
    buffer.assign((size_t)(w + kPad) * h, 0xDEADBEEF);
    *pixels = give ? buffer.data() : nullptr;
    *pitch = Pitch();
  }
  static void End() { ends++; }
  static uint32_t At(int x, int y) { return buffer[(size_t)y * (width + kPad) + x]; }
};
std::vector<uint32_t> FakeRenderer::buffer;
int FakeRenderer::width, FakeRenderer::height, FakeRenderer::begins, FakeRenderer::ends;
bool FakeRenderer::give = true;

class Present : public ::testing::Test {
 protected:
  void SetUp() override {
    config_reset_for_test();
    present_reset_for_test();
    g_renderer_funcs = RendererFuncs{};
    g_renderer_funcs.BeginDraw = FakeRenderer::Begin;
    g_renderer_funcs.EndDraw = FakeRenderer::End;
    FakeRenderer::begins = FakeRenderer::ends = 0;
    FakeRenderer::give = true;
    g_game = nullptr;
    g_present_frame = 0;
    g_ppu_render_flags = 0;
    g_frozen_w = g_frozen_h = 0;
  }
  void TearDown() override {
    for (const char *v : {"HALYARD_SCREENSHOT", "HALYARD_SCREENSHOT_FRAME", "HALYARD_PRESENT_LOG",
                          "HALYARD_SCREENSHOT_FROM", "HALYARD_SCREENSHOT_TO", "HALYARD_SCREENSHOT_DIR"}) {
      unsetenv(v);
    }
    present_reset_for_test();
    g_renderer_funcs = RendererFuncs{};
    g_game = nullptr;
  }
  DesktopGameDescriptor game_ = {};
  static void Fill(uint32_t seed) {
    for (size_t i = 0; i < sizeof(g_my_pixels) / 4; i++) g_my_pixels[i] = (uint32_t)(i * 2654435761u + seed) & 0xFFFFFF;
  }
};

int s_hook_width;
void HookSize(int, int, int *w, int *h) {
  *w = s_hook_width;
  *h = 224;
}

TEST_F(Present, FrameSizeRules) {
  DesktopGameDescriptor &game = game_;
  g_game = &game;
  struct Case {
    const char *name;
    int wide, frame_w, hook_w;  // hook_w 0: no frame-size hook
    int expect_w, expect_extra;
  };
  const Case cases[] = {
      {"descriptor width 0", 1, 0, 0, 256, 0},
      {"hook asks 300", 1, 0, 300, 300, 22},
      {"hook asks 801 with wide frames", 1, 0, 801, 256, 0},
      {"hook asks 800", 1, 0, 800, 800, 272},
      {"no wide frames, no extra", 0, 0, 300, 300, 0},
      {"descriptor width 320", 0, 320, 0, 320, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    game.wide_frames = c.wide;
    game.frame_width = c.frame_w;
    game.prepare_frame = c.hook_w ? HookSize : nullptr;
    s_hook_width = c.hook_w;
    PreparePpuFrame();
    EXPECT_EQ(g_snes_width, c.expect_w);
    EXPECT_EQ(g_snes_height, 224);
    EXPECT_EQ(g_ws_extra, c.expect_extra);
    EXPECT_EQ(g_ws_active, c.expect_extra != 0);
  }
}

TEST_F(Present, BindsThePictureUnit) {
  Ppu *saved = g_ppu;
  g_ppu = ppu_init();
  ASSERT_NE(g_ppu, nullptr);
  DesktopGameDescriptor &game = game_;
  game.wide_frames = 1;
  game.prepare_frame = HookSize;
  g_game = &game;
  g_config.no_sprite_limits = 1;
  g_ppu_render_flags = kPpuRenderNew;

  s_hook_width = 342;
  PreparePpuFrame();
  EXPECT_EQ(g_ppu->pixels, g_my_pixels);
  EXPECT_EQ(g_ppu->pitch, 342 * 4);
  EXPECT_EQ(g_ppu->extra_space, 43);
  EXPECT_EQ(g_ppu_render_flags, kPpuRenderNew | kPpuRenderNoSpriteLimit);
  EXPECT_TRUE(g_new_ppu);

  // The rows are as wide as the picture unit writes them, even for an odd width.
  s_hook_width = 301;
  PreparePpuFrame();
  EXPECT_EQ(g_snes_width, 300);
  EXPECT_EQ(g_ppu->pitch, PpuFrameRowPixels(g_ppu) * 4);
  EXPECT_EQ(g_ppu->pitch, 300 * 4);

  g_config.no_sprite_limits = 0;
  g_ppu_render_flags = 0;
  s_hook_width = 256;
  PreparePpuFrame();
  EXPECT_EQ(g_ppu->pitch, 1024);
  EXPECT_EQ(g_ppu->extra_space, 0);
  EXPECT_EQ(g_ppu_render_flags, 0u);
  EXPECT_FALSE(g_new_ppu);
  ppu_free(g_ppu);
  g_ppu = saved;
}

TEST_F(Present, CopiesTheFrameIntoPaddedRowsAndKeepsAFrozenCopy) {
  Fill(7);
  DrawPpuFrameWithPerf();
  ASSERT_EQ(FakeRenderer::begins, 1);
  ASSERT_EQ(FakeRenderer::ends, 1);
  ASSERT_EQ(FakeRenderer::width, 256);
  ASSERT_EQ(FakeRenderer::height, 224);
  for (int y : {0, 100, 223}) {
    for (int x : {0, 128, 255}) {
      EXPECT_EQ(FakeRenderer::At(x, y), g_my_pixels[y * 256 + x]) << x << "," << y;
      EXPECT_EQ(g_frozen_frame[y * 256 + x], g_my_pixels[y * 256 + x]);
    }
    EXPECT_EQ(FakeRenderer::At(256, y), 0xDEADBEEFu);  // the padding is left alone
  }
  EXPECT_EQ(g_frozen_w, 256);
  EXPECT_EQ(g_frozen_h, 224);

  FakeRenderer::give = false;  // no buffer: the present ends at once
  DrawPpuFrameWithPerf();
  EXPECT_EQ(FakeRenderer::begins, 2);
  EXPECT_EQ(FakeRenderer::ends, 2);
}

TEST_F(Present, BlendHoldsThePreviousFrameUntilANewOne) {
  g_config.frame_blend = 1;
  FrameBlendConfigure();
  ASSERT_NE(g_blend, nullptr);
  const uint32_t a = 0x000000, b = 0x406080, c = 0xFEFEFE;
  auto present = [](uint32_t colour, uint32_t present_frame) {
    for (uint32_t &p : g_my_pixels) p = colour;
    g_present_frame = present_frame;
    DrawPpuFrameWithPerf();
    return FakeRenderer::At(10, 10);
  };
  EXPECT_EQ(present(a, 1), a);  // nothing before it
  EXPECT_EQ(present(b, 2), 0x203040u);
  // Same present count: averaged with the stored frame, which stays.
  EXPECT_EQ(present(c, 2), 0x9FAFBFu);
  EXPECT_EQ(present(c, 3), 0x9FAFBFu);  // still against the frame of present 2
  EXPECT_EQ(present(c, 4), c);

  g_config.frame_blend = 0;
  FrameBlendConfigure();
  EXPECT_EQ(present(a, 5), a);
}

TEST_F(Present, ScreenshotOnceAndPresentLogWindow) {
  krvtest::ScratchDir dir;
  std::string shot = dir.file("shot.ppm"), log = dir.file("presents.csv");
  setenv("HALYARD_SCREENSHOT", shot.c_str(), 1);
  setenv("HALYARD_SCREENSHOT_FRAME", "0x2", 1);
  setenv("HALYARD_PRESENT_LOG", log.c_str(), 1);
  setenv("HALYARD_SCREENSHOT_FROM", "2", 1);
  setenv("HALYARD_SCREENSHOT_TO", "3", 1);

  std::vector<uint32_t> crc(5);
  for (uint32_t f = 1; f <= 4; f++) {
    Fill(f);
    crc[f] = crc32_compute(g_my_pixels, 256 * 224 * 4);
    g_present_frame = f;
    DrawPpuFrameWithPerf();
  }
  Fill(2);  // the picture at the screenshot's present

  std::vector<uint8_t> ppm = krvtest::read_file(shot);
  std::string header = "P6\n256 224\n255\n";
  ASSERT_EQ(ppm.size(), header.size() + 256 * 224 * 3);
  EXPECT_EQ(std::string(ppm.begin(), ppm.begin() + header.size()), header);
  const uint8_t *rgb = ppm.data() + header.size();
  for (int i : {0, 1, 5000, 256 * 224 - 1}) {
    EXPECT_EQ(rgb[3 * i], (g_my_pixels[i] >> 16) & 0xFF) << i;
    EXPECT_EQ(rgb[3 * i + 1], (g_my_pixels[i] >> 8) & 0xFF) << i;
    EXPECT_EQ(rgb[3 * i + 2], g_my_pixels[i] & 0xFF) << i;
  }

  std::vector<uint8_t> csv = krvtest::read_file(log);
  std::string text(csv.begin(), csv.end());
  char line2[64], line3[64];
  std::snprintf(line2, sizeof(line2), "0,2,1.0000,%08x,", crc[2]);
  std::snprintf(line3, sizeof(line3), "1,3,1.0000,%08x,", crc[3]);
  EXPECT_EQ(text.rfind("present,frame,alpha,crc32,luma\n", 0), 0u) << text;
  EXPECT_NE(text.find(line2), std::string::npos) << text;
  EXPECT_NE(text.find(line3), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
}

TEST_F(Present, PpmWriterReportsFailure) {
  krvtest::ScratchDir dir;
  uint32_t px[4] = {0x112233, 0x445566, 0x778899, 0xAABBCC};
  EXPECT_FALSE(WritePpm(dir.path().c_str(), px, 8, 2, 2, 0, true));  // a folder, not a file
  std::string path = dir.file("small.ppm");
  ASSERT_TRUE(WritePpm(path.c_str(), px, 8, 2, 2, 0, false));
  std::vector<uint8_t> ppm = krvtest::read_file(path);
  std::vector<uint8_t> expect = {'P',  '6',  '\n', '2',  ' ',  '2',  '\n', '2',  '5',  '5',  '\n', 0x11,
                                 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC};
  EXPECT_EQ(ppm, expect);
}

}  // namespace
