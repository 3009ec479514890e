// The launcher window: ROM choice and verification and the settings pages, run before
// the game and over the frozen game. Least form until the launcher is built: the
// window never runs (result 2), so the host resolves the ROM without it.
#pragma once

#include <cstddef>

struct LauncherSettings;
struct LauncherGameDesc;

// Runs the window until it closes: 0 play (ROM path in rom_out), 1 quit, 2 the window
// did not run, 3 relaunch requested.
int recomp_launcher_run_window(const char *title, LauncherSettings *settings, LauncherGameDesc *desc,
                               const char *base_dir, const char *initial_rom, char *rom_out, size_t rom_out_size);
// Keep SDL initialised when the window closes (the in-game launcher).
void recomp_launcher_set_preserve_sdl(bool keep);
