// The launcher bridge: fills the launcher's settings block and game description from
// the host's configuration, reads the settings back into the configuration (and
// config.ini), applies what changed to the running game, and runs the in-game
// launcher over the frozen game, restarting the program when a change cannot be
// applied live. Called by the desktop start-up and the main loop.
#pragma once

#include <cstddef>
#include <cstdint>

struct LauncherSettings;
struct LauncherGameDesc;
struct HostConfig;

// Installs the launcher's upward hooks (the executable's folder) and makes the
// launcher's file picker the ROM picker. Called once at start-up.
void InstallLauncherHooks();
// Clears both records and fills them from g_config and the descriptor.
void BuildLauncherSettings(LauncherSettings *settings, LauncherGameDesc *desc, const char *config_path, bool in_game);
// Copies the settings into g_config, applies the renderer choice, writes config.ini
// and reloads the key and gamepad maps.
void ApplyLauncherSettings(const LauncherSettings *settings, const char *config_path);
// Applies to the running game what changed since `before`.
void ApplyLiveSettings(const HostConfig *before);
// The in-game launcher; may clear *running and set the reason. Returns the host's
// pending-action bits (none in this host: 0).
uint32_t RunInGameLauncher(bool *running, const char **reason);

// The two value mappings that differ between the configuration and the launcher.
int LauncherDeadzonePercent(int32_t config_value);  // 0..32767 -> percent
int32_t LauncherDeadzoneConfig(int percent);        // percent -> 0..32767
int LauncherVsyncShown(int config_mode);            // mode 0/1/2 -> 2/1/3
int LauncherVsyncMode(int shown);                   // 2 -> 0, 3 -> 2, else 1

// The launcher window as the in-game launcher runs it (the library's entry unless a
// test replaces it; null restores it).
typedef int (*LauncherWindowFn)(const char *title, LauncherSettings *settings, const LauncherGameDesc *desc,
                                const char *base_dir, const char *rom_path_in, char *rom_path_out,
                                size_t rom_path_out_size);
void launcher_bridge_set_window(LauncherWindowFn fn);
