// The launcher model's ROM patch operations: the user's chosen patch (IPS, IPS32 or
// BPS) applied to a verified ROM into the patched-ROM cache, and the one-time offer to
// write an MSU-1 capable copy of the ROM. Called by the patch controls and the footer.
#pragma once

#include "launcher/launcher_model.h"

void launcher_model_set_rom_patch(LauncherModel *model, const char *path);
void launcher_model_clear_rom_patch(LauncherModel *model);
void launcher_model_toggle_rom_patch(LauncherModel *model);
// 1 when the game may start with the current patch choice (the cache is then ready);
// 0 with the reason on the patch message line.
int launcher_model_prepare_rom_patch(LauncherModel *model);
void launcher_model_apply_msu1_patch(LauncherModel *model);
void launcher_model_skip_msu1_patch(LauncherModel *model);
