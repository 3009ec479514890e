// Theme presets by console name: which preset each name selects (through a colour
// only that preset has), and the metrics every preset shares.
#include "launcher/launcher_theme.h"

#include <gtest/gtest.h>

namespace {

TEST(LauncherTheme, NamesSelectPresets) {
  // accent red channel and scanlines tell the presets apart
  struct Case {
    const char *name;
    float accent_r;
    bool scanlines;
  } cases[] = {
      {nullptr, 0.604f, true}, {"", 0.604f, true},       {"snes", 0.604f, true}, {"PS2", 0.18f, false},
      {"ps1", 0.18f, false},   {"gb", 0.545f, false},    {"GBX", 0.545f, false}, {"gbc", 0.859f, false},
      {"GBA", 0.463f, false},  {"Genesis", 0.09f, true}, {"gear", 0.09f, true},  {"n6", 0.604f, true},
      {"N64x", 0.878f, false}, {"nes", 0.898f, true},    {"NDS", 0.078f, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    LauncherTheme t;
    EXPECT_EQ(launcher_theme_by_name(&t, c.name), &t);
    EXPECT_FLOAT_EQ(t.accent[0], c.accent_r);
    EXPECT_EQ(t.scanlines, c.scanlines);
    EXPECT_FLOAT_EQ(t.accent[3], 1.0f);
    EXPECT_FLOAT_EQ(t.scanline[3], 0.18f);
    EXPECT_FLOAT_EQ(t.panel_gap, 16.0f);
    EXPECT_FLOAT_EQ(t.font_size, 18.0f);
    EXPECT_FLOAT_EQ(t.focus_thickness, 2.5f);
    EXPECT_FLOAT_EQ(t.good[1], 0.89f);  // the same in every preset
  }
}

}  // namespace
