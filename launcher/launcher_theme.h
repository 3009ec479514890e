// The launcher's look: the theme record (colours and metrics) every page and panel
// draws with, its nine console presets, and the step that turns a theme and the
// display scale into Dear ImGui fonts and style. The launcher entry picks the preset;
// the frame loop applies it on its first frame and whenever the scale changes.
#pragma once

struct LauncherTheme {
  float bg[4], bg_mid[4], surface[4], surface_raised[4], frame_bg[4], frame_hover[4], border[4], accent[4],
      accent_deep[4], on_accent[4], eyebrow[4], text[4], text_dim[4], good[4], bad[4], focus_ring[4], scanline[4];
  float spacing, item_gap, panel_gap, window_padding, rounding, panel_rounding, row_height, font_size, spare_a, spare_b,
      focus_thickness;
  bool scanlines;
};

// Writes every field of the preset a console name selects (default for null, "snes"
// and any name no preset claims); returns out.
LauncherTheme *launcher_theme_by_name(LauncherTheme *out, const char *name);

// Rebuilds the font atlas (main font with the Japanese, symbol and emoji fonts merged
// in, rasterised at the scale's density) and ImGui's style from the theme. A missing
// main font falls back to ImGui's own; missing merged fonts are skipped. Needs a
// current ImGui context with the OpenGL renderer initialised (the font texture is
// recreated).
void apply_scale(const LauncherTheme &theme, float scale, const char *main_font, const char *jp_font,
                 const char *symbol_font, const char *emoji_font);
