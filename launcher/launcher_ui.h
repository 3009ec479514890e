// The launcher's front end as its own files share it: the theme of the running window,
// the pictures the frame loop loads, the shared widgets, the page switch with header,
// footer and dialogs (launcher_shell.cpp), and the panel registry with the dashboard,
// settings page and their panels (launcher_panels.cpp). Called by the frame loop.
#pragma once

#include <cstddef>
#include <cstdint>

#include "launcher/imgui_compat.h"
#include "launcher/launcher_gl.h"
#include "launcher/launcher_theme.h"

struct LauncherModel;
struct LauncherPadInfo;

struct LauncherPanel {
  const char *id;
  int page;  // 0 Dashboard, 1 Settings, 2 controller configuration view
  int slot;  // 0 main, 1 side, 2 closing
  int (*available)(const LauncherModel *model);
  void (*draw)(LauncherModel *model, const LauncherTheme *theme);
};

extern const LauncherTheme *g_th;
extern LauncherTexture g_boxart, g_pad, g_brand, g_wordmark;
extern LauncherPadInfo g_pads[8];
extern int g_pad_count;
extern float g_game_visible_h;
// The configuration view's auto-map run: the position (-1 idle) and its player.
extern int g_automap_i, g_automap_player;
extern bool g_game_fill_h, g_save_fill_h, g_settings_two_col;

// "Dear ImGui".
const char *launcher_backend_name();

// The registry (12 rows and a row whose id is null), a row by id, and a row's test.
const LauncherPanel *launcher_panels_all();
const LauncherPanel *launcher_panel_find(const char *id);
bool launcher_panel_available(const LauncherPanel *panel, const LauncherModel *model);
// The registry row of id when the list holds it and its test passes, else null.
const LauncherPanel *find_composed(const char *const *list, const char *id, LauncherModel *model);
// The panel lists of a console (null-terminated).
const char *const *profile_dashboard_panels(const LauncherModel *model);
const char *const *profile_settings_panels(const LauncherModel *model);

void draw_ui(LauncherModel *model, const LauncherTheme &theme, int width);
void draw_dashboard(LauncherModel *model, const LauncherTheme &theme, int width);
void draw_settings(LauncherModel *model, const LauncherTheme &theme);
void draw_footer(LauncherModel *model, const LauncherTheme &theme);
void draw_crt_background(ImVec2 pos, ImVec2 size);
void image_fit(const LauncherTexture &texture, float max_w, float max_h);

// The controller configuration view of model->config_player.
void panel_controller_config_draw(LauncherModel *model, const LauncherTheme *theme);
// The input-source items of player p's drop-down (none, keyboard, connected pads).
void draw_source_selectables(LauncherModel *model, int p);
// The hotkeys panel: every offered hotkey with its binding, a click starts a capture.
void panel_hotkeys_draw(LauncherModel *model, const LauncherTheme *theme);
// A gamepad binding code as text: 0 or less "(unbound)", 1..99 a button (code - 1),
// 100..999 an axis and direction, 1000 and above a chord (bit i of code - 1000).
void settings_pad_label(int code, char *out, size_t size);
const char *settings_pad_button_label(int button);

// Shared widgets.
void state_mark(bool ok, const LauncherTheme &theme);
void eyebrow_tracked(const char *text);
bool neon_cta(const char *id, const char *label, ImVec2 size, bool enabled, bool play_icon);
// The text, or its tail behind an ellipsis, that fits max_w; never starts inside a
// UTF-8 sequence.
void elide_left(const char *text, float max_w, char *out, size_t size);
// A setting row: the label in text_dim, then the cursor placed so that a control of
// width w ends at the right edge (never closer than panel_gap to the label).
void setting_row(const char *label, float w, const LauncherTheme &theme);
ImVec4 theme_colour(const float *c, float alpha_scale = 1.0f);
