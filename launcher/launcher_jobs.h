// The launcher's background jobs and media sidecars. One job at a time (preparing a
// disc, rebuilding, installing a toolchain, FMV optimisation and timing, preparing a
// BIOS) runs a host callback on a detached worker thread; the page polls it once per
// frame and the poll applies the result. The sidecars remember the chosen ROM, discs
// and BIOS ("rom.cfg", "disc.cfg", "bios.cfg") and hand them to the host.
#pragma once

#include "launcher/launcher_model.h"

enum LauncherJobMode {
  kJobPrepareDisc = 0,
  kJobRebuild = 1,
  kJobToolchain = 2,
  kJobPgo = 3,
  kJobFmvTiming = 4,
  kJobBiosPrepare = 5,
};

void launcher_model_start_prepare_disc(LauncherModel *model, const char *path);
void launcher_model_start_rebuild(LauncherModel *model);
void launcher_model_pgo_confirm_accept(LauncherModel *model);
void launcher_model_fmv_timing_confirm_accept(LauncherModel *model);
void launcher_model_begin_bios_prepare(LauncherModel *model);
// Starts the toolchain job: action 0 install from archive, 1 download, 2 update.
void lm_start_toolchain_job(LauncherModel *model, int action, const char *archive, const char *title,
                            const char *status);
// Called once per frame while a job may run: takes progress and, when the worker is
// done, the result.
void launcher_model_poll_prepare_disc(LauncherModel *model);

// The progress callback handed to the host's job callbacks (context: the job record).
void prep_progress_cb(void *job, float fraction, const char *text);

void lm_persist_setup_sidecars(LauncherModel *model);
