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

// BIOS choice and its confirmation; the generate path builds a BIOS into the game.
void launcher_model_request_bios_path(LauncherModel *model, const char *file);
void launcher_model_bios_confirm_cancel(LauncherModel *model);
void launcher_model_bios_confirm_accept(LauncherModel *model);
int launcher_model_bios_blocks_play(LauncherModel *model);
void launcher_model_bios_play_prompt(LauncherModel *model);
void launcher_model_bios_play_cancel(LauncherModel *model);
void launcher_model_bios_play_use_openbios(LauncherModel *model);
void launcher_model_bios_play_generate(LauncherModel *model);
bool launcher_model_bios_prepare_available(LauncherModel *model);
const char *launcher_model_bios_prepare_title(LauncherModel *model);
const char *launcher_model_bios_prepare_note(LauncherModel *model);
const char *launcher_model_bios_prepare_button(LauncherModel *model);

bool launcher_model_setup_media_confirm_only(LauncherModel *model);
bool launcher_model_setup_needs_bios_regen(LauncherModel *model);
const char *launcher_model_setup_bios_regen_blocker(LauncherModel *model);
int launcher_model_can_start_bios_regen(LauncherModel *model);
void launcher_model_setup_start_bios_regen(LauncherModel *model);
int launcher_model_netplay_disc_ok(LauncherModel *model);

int launcher_model_can_advance_toolchain(LauncherModel *model);
void launcher_model_skip_toolchain_update(LauncherModel *model);
void launcher_model_start_ensure_toolchain(LauncherModel *model);

void launcher_model_request_pgo_optimize(LauncherModel *model);
void launcher_model_pgo_confirm_cancel(LauncherModel *model);
void launcher_model_request_fmv_timing_optimize(LauncherModel *model);
void launcher_model_fmv_timing_confirm_cancel(LauncherModel *model);
