// The launcher shell's frame loop and its theme presets, as the launcher entry uses
// them. Least form: one window showing the game title and the chosen ROM with Play
// and Quit, on the platform's frame layer; the pages and panels come later.
#pragma once

struct LauncherPlatform;
struct LauncherModel;

// The shell's colour and metric preset; the entry only selects and passes it.
struct LauncherTheme {
  int preset;       // 0 default, else one console's preset (see launcher_theme_by_name)
  float accent[4];  // RGBA
  float rounding;   // corner rounding in logical units
};

// The preset for a descriptor's theme key: a key beginning with PS, GBA, GBC, GB, GE,
// NDS, N64 or NES (case ignored) selects that console's, anything else the default.
LauncherTheme launcher_theme_by_name(const char *key);

// Runs frames until the model's exit action is set or the window closes; returns the
// exit action (1 play, 2 quit, also for a closed window, 3 relaunch). Leaves the
// platform open.
int launcher_backend_run(LauncherPlatform *platform, LauncherModel *model, const LauncherTheme &theme);
