// The launcher model's setup and media state: the disc set, the BIOS status with its
// validation, and the rules that decide whether setup may finish and Play may start.
// Called by the setup wizard, the dashboard and the job results.
#pragma once

#include "launcher/launcher_model.h"

int launcher_model_disc_count(LauncherModel *model);
int launcher_model_disc_selected(LauncherModel *model);
int launcher_model_disc_number(LauncherModel *model, int i);
const char *launcher_model_disc_label(LauncherModel *model, int i);
const char *launcher_model_disc_path(LauncherModel *model, int i);
const char *launcher_model_disc_suggested_name(LauncherModel *model, int i);
int launcher_model_disc_ready(LauncherModel *model, int i);
int launcher_model_discs_ready_count(LauncherModel *model);
void launcher_model_select_disc(LauncherModel *model, int i);
void launcher_model_set_disc_path(LauncherModel *model, int i, const char *path);
int launcher_model_autofill_sibling_discs(LauncherModel *model);

bool launcher_model_bios_applies(LauncherModel *model);
bool launcher_model_bios_missing(LauncherModel *model);
void launcher_model_refresh_bios_status(LauncherModel *model);
void launcher_model_set_bios_path(LauncherModel *model, const char *path);
// Ends a BIOS swap: keeps the new BIOS (clear) or brings the previous one back.
void lm_clear_bios_swap(LauncherModel *model);
void lm_restore_previous_bios(LauncherModel *model);

int launcher_model_can_finish_setup(LauncherModel *model);
void launcher_model_finish_setup(LauncherModel *model);
int launcher_model_can_launch(LauncherModel *model);
