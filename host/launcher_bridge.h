// The launcher bridge: fills the launcher's settings block and game description from
// the host's configuration, reads the settings back, and runs the in-game launcher
// over the frozen game. Least form until the launcher is built: the records carry
// only the title, configuration path and player count, reading back changes nothing
// and the in-game launcher never opens.
#pragma once

#include <cstdint>

struct LauncherSettings;
struct LauncherGameDesc;
struct HostConfig;

// Installs the launcher's upward hooks (the executable's folder). Called once at start-up.
void InstallLauncherHooks();
void BuildLauncherSettings(LauncherSettings *settings, LauncherGameDesc *desc, const char *config_path, bool in_game);
void ApplyLauncherSettings(const LauncherSettings *settings, const char *config_path);
// Applies to the running game what changed since `before`.
void ApplyLiveSettings(const HostConfig *before);
// The in-game launcher; may clear *running and set the reason. Returns pending-action bits.
uint32_t RunInGameLauncher(bool *running, const char **reason);
