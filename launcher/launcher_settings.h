// The launcher's settings in config.ini: the rows of LauncherSettings that the SNES
// launcher reads when the pre-game launcher opens and writes back, row by row, when
// their value changed while it was open. Called by the launcher entry; other consoles
// persist their settings themselves, so for them both calls do nothing.
#pragma once

#include "launcher/launcher_model.h"

// 1 when desc names the SUPER NINTENDO console (ignoring case), else 0.
int launcher_settings_supported(const LauncherGameDesc *desc);
// Lays the config.ini rows over settings, then the rows of config.local.ini beside it,
// which the host lets override config.ini. Fields without a valid line keep their value.
void launcher_settings_load(LauncherSettings *settings, const LauncherGameDesc *desc);
// Writes every row whose value differs between working and initial into config.ini.
void launcher_settings_save(const LauncherSettings *working, const LauncherSettings *initial,
                            const LauncherGameDesc *desc);
