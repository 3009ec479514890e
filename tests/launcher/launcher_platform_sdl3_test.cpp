// The launcher window's sizing rules without a window: the creation size on a small
// desktop and the logical-unit metrics under display scaling.
#include "launcher/launcher_platform_sdl3.h"

#include <gtest/gtest.h>

namespace {

TEST(LauncherPlatform, CreationSizeFitsTheUsableArea) {
  struct Case {
    const char *name;
    int w, h, area_w, area_h, want_w, want_h;
  } cases[] = {
      {"fits", 1100, 880, 1856, 1016, 1100, 880},
      {"height limits, width raised to 820", 1100, 880, 960, 636, 820, 636},
      {"area narrower than 820", 1100, 880, 576, 416, 520, 416},
      {"height raised to 600", 2000, 700, 1000, 900, 1000, 600},
      {"height floor needs the room", 2000, 700, 1000, 500, 1000, 350},
      {"no area", 1100, 880, 0, 0, 1100, 880},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    int w = 0, h = 0;
    launcher_platform_fit_size(c.w, c.h, c.area_w, c.area_h, &w, &h);
    EXPECT_EQ(w, c.want_w);
    EXPECT_EQ(h, c.want_h);
  }
}

TEST(LauncherPlatform, MetricsFollowTheDisplayScale) {
  struct Case {
    const char *name;
    int w, h, pw, ph;
    float scale;
    const char *force;
    int want_lw, want_lh;
    float want_scale, want_ratio;
  } cases[] = {
      {"unscaled", 1100, 880, 1100, 880, 1.0f, nullptr, 1100, 880, 1.0f, 1.0f},
      {"forced 2 on an unscaled system", 1100, 880, 1100, 880, 1.0f, "2", 550, 440, 2.0f, 2.0f},
      {"forced 5 is ignored", 1100, 880, 1100, 880, 1.0f, "5", 1100, 880, 1.0f, 1.0f},
      {"forced 1 is ignored", 1100, 880, 2200, 1760, 2.0f, "1", 1100, 880, 2.0f, 1.0f},
      {"system scales coordinates", 1100, 880, 2200, 1760, 2.0f, nullptr, 1100, 880, 2.0f, 1.0f},
      {"no scale reported", 800, 600, 800, 600, 0.0f, "", 800, 600, 1.0f, 1.0f},
      {"forced 1.5 truncates", 1001, 700, 1001, 700, 1.0f, "1.5", 667, 466, 1.5f, 1001.0f / 667.0f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LauncherPlatform p{};
    launcher_platform_compute_metrics(&p, c.w, c.h, c.pw, c.ph, c.scale, c.force);
    EXPECT_EQ(p.logical_width, c.want_lw);
    EXPECT_EQ(p.logical_height, c.want_lh);
    EXPECT_EQ(p.pixel_width, c.pw);
    EXPECT_FLOAT_EQ(p.ui_scale, c.want_scale);
    EXPECT_FLOAT_EQ(p.coord_ratio, c.want_ratio);
  }
}

}  // namespace
