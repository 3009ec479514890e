// The launcher window's frame loop: one call runs the launcher until the user plays,
// quits or closes the window. It owns the Dear ImGui context, the launcher's pictures
// and fonts, the gamepad list and gamepad navigation for the run; each frame it draws
// the page switch (launcher_ui.h). Called once per run by the launcher entry.
#pragma once

#include <string>

#include "launcher/launcher_theme.h"

struct LauncherPlatform;
struct LauncherModel;

// Runs frames until the model's exit action is set or the window closes; returns the
// exit action (1 play, 2 quit, also for a closed window, 3 relaunch). A window closed
// over a running game commits the mod selection and returns 1. Leaves the platform open.
int launcher_backend_run(LauncherPlatform *platform, LauncherModel *model, const LauncherTheme *theme);

// A data file's path: absolute paths unchanged, others behind the executable's folder;
// backslashes become slashes.
std::string asset(const char *path);
