// The display operations: cycle orders with their fallbacks, the aspect and view-mode
// regimes, renderer choice kept in step with its id, the shader forcing OpenGL,
// labels, and a quality preset turning into Custom when a tracked field changes.
#include "launcher/launcher_display.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "launcher_test_dir.h"

namespace {

std::unique_ptr<LauncherModel> make_model(const LauncherGameDesc &d) {
  auto m = std::make_unique<LauncherModel>();
  init_isolated(m.get(), nullptr, &d, nullptr);
  return m;
}

TEST(LauncherDisplay, CycleOrders) {
  LauncherGameDesc d{};
  d.vsync_offered = d.fmv_filter_offered = 1;
  auto m = make_model(d);
  LauncherSettings &s = m->settings;
  struct Case {
    const char *name;
    int32_t *field;
    void (*op)(LauncherModel *);
    int32_t from, to;
  } cases[] = {
      {"supersampling from 0", &s.supersampling, launcher_model_cycle_supersampling, 0, 2},
      {"supersampling from 4", &s.supersampling, launcher_model_cycle_supersampling, 4, 1},
      {"supersampling from 7", &s.supersampling, launcher_model_cycle_supersampling, 7, 1},
      {"window size from 1000", &s.window_size, launcher_model_cycle_window_size, 1000, 1280},
      {"window size wraps", &s.window_size, launcher_model_cycle_window_size, 1920, 960},
      {"aa from 3", &s.antialiasing, launcher_model_cycle_aa, 3, 0},
      {"aa 4 to 8", &s.antialiasing, launcher_model_cycle_aa, 4, 8},
      {"fmv filter from 9", &s.fmv_filter, launcher_model_cycle_fmv_filter, 9, 1},
      {"interp from 100", &s.interp_fps, launcher_model_cycle_interp_fps, 100, 90},
      {"interp wraps", &s.interp_fps, launcher_model_cycle_interp_fps, 240, 0},
      {"vsync from 7", &s.vsync, launcher_model_cycle_vsync, 7, 2},
      {"toggle vsync from adaptive", &s.vsync, launcher_model_toggle_vsync, 3, 2},
      {"toggle vsync from off", &s.vsync, launcher_model_toggle_vsync, 2, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    *c.field = c.from;
    c.op(m.get());
    EXPECT_EQ(*c.field, c.to);
  }
  s.window_scale = 6;
  EXPECT_EQ(launcher_model_cycle_scale(m.get()), 1);
  s.fullscreen = -1;
  EXPECT_EQ(launcher_model_cycle_fullscreen(m.get()), 1);
}

TEST(LauncherDisplay, AspectAndViewModes) {
  LauncherGameDesc d{};
  d.aspect_mask = 4;  // 21:9 only
  auto m = make_model(d);
  launcher_model_cycle_aspect(m.get());
  EXPECT_EQ(m->settings.display_aspect, 2);
  launcher_model_cycle_aspect(m.get());
  EXPECT_EQ(m->settings.display_aspect, 0);

  d.aspect_mask = 2;
  d.adaptive_view_offered = 1;
  m = make_model(d);
  launcher_model_cycle_view_mode(m.get());
  EXPECT_EQ(m->settings.display_aspect, 1);
  launcher_model_cycle_view_mode(m.get());
  EXPECT_EQ(m->settings.adaptive_view, 1);
  EXPECT_STREQ(launcher_model_view_mode_label(m.get()), "Adaptive");
  launcher_model_cycle_view_mode(m.get());
  EXPECT_EQ(m->settings.adaptive_view, 0);
  EXPECT_EQ(m->settings.display_aspect, 0);

  LauncherGameDesc plain{};
  plain.widescreen_offered = 1;
  m = make_model(plain);
  launcher_model_cycle_view_mode(m.get());
  EXPECT_STREQ(launcher_model_view_mode_label(m.get()), "16:9 fixed");
  launcher_model_cycle_view_mode(m.get());
  EXPECT_STREQ(launcher_model_view_mode_label(m.get()), "Native");
}

TEST(LauncherDisplay, Labels) {
  LauncherGameDesc d{};
  auto m = make_model(d);
  m->settings.window_size = 0;
  m->settings.display_aspect = 2;
  EXPECT_STREQ(launcher_model_window_size_label(m.get()), "960 \xC3\x97 411");
  m->settings.antialiasing = 3;
  EXPECT_STREQ(launcher_model_aa_label(m.get()), "On");
  m->settings.supersampling = 9;
  EXPECT_STREQ(launcher_model_supersampling_label(m.get()), "4x");
  m->settings.interp_fps = 144;
  EXPECT_STREQ(launcher_model_interp_fps_label(m.get()), "144 fps");
  EXPECT_STREQ(launcher_model_quality_label(6), "");
  EXPECT_STREQ(launcher_model_quality_label(5), "Custom");
  EXPECT_STREQ(launcher_model_screen_kind_label(m.get()), "Raw");
  EXPECT_STREQ(launcher_model_display_layout_label(m.get()), "Default");
  EXPECT_STREQ(launcher_model_renderer_label(m.get()), "Software");
  EXPECT_STREQ(launcher_model_fmv_filter_label(nullptr), "Bicubic");
}

TEST(LauncherDisplay, RendererAndShader) {
  const char *ids[] = {"gl"};
  const char *labels[] = {"OpenGL 3.3"};
  LauncherGameDesc d{};
  d.renderer_offered = d.shader_offered = 1;
  d.renderer_ids = ids;
  d.renderer_labels = labels;
  d.renderer_count = 1;
  auto m = make_model(d);
  EXPECT_STREQ(m->settings.renderer_id, "gl");
  launcher_model_set_renderer(m.get(), -5);
  EXPECT_EQ(m->settings.renderer_index, 0);
  EXPECT_STREQ(launcher_model_renderer_label(m.get()), "OpenGL 3.3");
  launcher_model_set_shader_path(m.get(), "crt.glslp");
  EXPECT_EQ(m->settings.renderer_index, 1);
  EXPECT_EQ(m->settings.output_method, 2);
  EXPECT_STREQ(m->settings.renderer_id, "");

  const char *two[] = {"soft", "gl"};
  d.renderer_ids = two;
  d.renderer_labels = nullptr;
  d.renderer_count = 2;
  LauncherSettings s{};
  std::strcpy(s.renderer_id, "gl");
  m = std::make_unique<LauncherModel>();
  init_isolated(m.get(), &s, &d, nullptr);
  EXPECT_EQ(m->settings.renderer_index, 1);
  launcher_model_toggle_renderer(m.get());
  EXPECT_STREQ(m->settings.renderer_id, "soft");
  launcher_model_set_renderer_id(m.get(), "gl");
  EXPECT_EQ(m->settings.renderer_index, 1);
  EXPECT_STREQ(launcher_model_renderer_label_at(m.get(), 0), "soft");
}

TEST(LauncherDisplay, TextureFilterWithBrokenList) {
  LauncherGameDesc d{};
  auto m = make_model(d);
  m->texture_filter_count = 2;  // a count without values: nothing is read through null
  m->settings.texture_filter = 7;
  EXPECT_EQ(launcher_model_normalize_texture_filter(m.get(), 7), 0);
  launcher_model_toggle_texture_filter(m.get());
  EXPECT_EQ(m->settings.texture_filter, 7);
}

TEST(LauncherDisplay, PresetBecomesCustomOnChange) {
  LauncherGameDesc d{};
  d.quality_preset_mask = 0xF;
  d.quality_apply = [](int preset, LauncherSettings *s) { s->supersampling = preset; };
  auto m = make_model(d);
  launcher_model_quality_select(m.get(), 3);
  EXPECT_EQ(m->settings.supersampling, 3);
  launcher_model_quality_track(m.get());
  EXPECT_EQ(m->settings.quality_preset, 3);
  launcher_model_cycle_interp_fps(m.get());
  launcher_model_quality_track(m.get());
  EXPECT_EQ(m->settings.quality_preset, 5);
  EXPECT_EQ(m->settings.quality_preset_before, 3);
}

}  // namespace
