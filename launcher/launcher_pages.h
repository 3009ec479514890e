// The launcher model's page switch, restore-defaults and the audio, rewind,
// run-ahead, language and deadzone operations of the settings pages. Labels are
// read-only; formatted ones live in one static buffer per operation.
#pragma once

#include "launcher/launcher_model.h"

extern const char *const kViewNames[8];

// Switches the page; the host hears once when a netplay page opens and once when
// the dashboard comes back. A view above 9 is ignored.
void launcher_model_set_view(LauncherModel *model, int view);
void launcher_model_open_config(LauncherModel *model, int player);

int launcher_model_can_restore_defaults(LauncherModel *model);
void launcher_model_request_restore_defaults(LauncherModel *model);
void launcher_model_cancel_restore_defaults(LauncherModel *model);
void launcher_model_restore_defaults(LauncherModel *model);

void launcher_model_set_run_ahead(LauncherModel *model, int frames);
void launcher_model_cycle_freq(LauncherModel *model);
void launcher_model_volume_delta(LauncherModel *model, int delta);
void launcher_model_toggle_spu_hq(LauncherModel *model);
void launcher_model_toggle_skip_fmv(LauncherModel *model);
int launcher_model_toggle_turbo_loads(LauncherModel *model);
void launcher_model_toggle_rewind_enabled(LauncherModel *model);
void launcher_model_cycle_rewind_depth(LauncherModel *model);
const char *launcher_model_rewind_depth_label(LauncherModel *model);
void launcher_model_cycle_rewind_interval(LauncherModel *model);
const char *launcher_model_rewind_interval_label(LauncherModel *model);
void launcher_model_cycle_language(LauncherModel *model);
const char *launcher_model_language_label(LauncherModel *model);
int launcher_model_cycle_deadzone_pct(LauncherModel *model);
const char *launcher_model_deadzone_pct_label(LauncherModel *model);
