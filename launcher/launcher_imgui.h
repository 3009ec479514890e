// The launcher entry: one call runs the launcher window once (before the game, and
// over the frozen game), from the host's settings block and game descriptor, and
// hands the settings back. The same entry receives a netplay match another process
// negotiated (the launch-record hand-off) and runs the file-picker self-test.
#pragma once

#include <cstddef>

struct LauncherSettings;
struct LauncherGameDesc;

// 0 play (ROM path in rom_path_out), 1 quit, 2 the window did not open (or the picker
// self-test ran), 3 relaunch (see recomp_launcher_relaunch_exe).
int recomp_launcher_run_window(const char *title, LauncherSettings *settings, const LauncherGameDesc *desc,
                               const char *base_dir, const char *rom_path_in, char *rom_path_out,
                               size_t rom_path_out_size);
// Non-zero: closing the launcher window keeps SDL initialised (the in-game launcher).
void recomp_launcher_set_preserve_sdl(int preserve);
// 1 and the executable to relaunch in buf (truncated) after a call that returned 3.
int recomp_launcher_relaunch_exe(char *buf, size_t size);

// One size value of launcher-window.ini: 200..16384, else 0.
unsigned launcher_window_dimension(const char *text);
// The path of launcher-window.ini beside a config path; false when none is used.
bool launcher_window_size_path(const char *config_path, char *out, size_t size);
// The status line of a launch record: {"ok":true} for a null reason, else the refusal
// with the reason escaped (control characters as blanks, '"' and '\' escaped).
void launcher_launch_status_line(const char *why, char *out, size_t size);
