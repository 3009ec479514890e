// The scripted driver: replays the semicolon-separated commands of ZAV_SCRIPT against
// the launcher window, one per frame (switch pages, click, type, resize, take PNG
// screenshots, quit), so tests and tools can exercise the launcher without a person.
// The shell loads it at start-up and steps it once per frame before presenting.
#pragma once

struct LauncherPlatform;
struct LauncherModel;

// Loads ZAV_SCRIPT once per process (later calls do nothing).
void launcher_debug_init();
// Loads a script text in place of ZAV_SCRIPT (also for tests); null or "" loads none.
void launcher_debug_load(const char *script);
bool launcher_debug_active();
int launcher_debug_command_count();
const char *launcher_debug_command(int index);
// Runs at most one command; true when the script has quit (the model's exit action
// then becomes 2).
bool launcher_debug_step(LauncherPlatform *p, LauncherModel *m);
// The same without a model: commands that need one wait for a step with a model.
bool launcher_debug_step_pending(LauncherPlatform *p);
