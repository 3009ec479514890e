// The launcher's background jobs and media sidecars (see launcher_jobs.h). The one
// job record g_prep_job is shared by the page thread and one detached worker under
// g_prep_lock. The worker never touches the model: the starter copies the callback
// into the record, so a model that is gone before the job ends is never read.
#include "launcher/launcher_jobs.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "launcher/launcher_setup.h"

namespace {

struct PrepJob {
  LauncherModel *model;  // owner; null once the result was taken
  char input[512];
  char output[512];
  char error[256];
  char progress_text[256];
  char archive[512];
  float progress;
  int mode;
  int action;
  int ok;
  int done;
  int progress_updated;
  // The host callback of the mode, copied from the model when the job starts.
  int (*build)(const char *, char *, int, char *, int, LauncherProgressFn, void *);
  int (*prepare)(const char *, char *, int, char *, int);
  int (*toolchain)(int, const char *, char *, int, LauncherProgressFn, void *);
  int (*bios)(const char *, char *, int, LauncherProgressFn, void *);
};

PrepJob g_prep_job;
std::mutex g_prep_lock;
bool s_worker_active;  // a worker still owns g_prep_job, even when its model is gone

const char *text_or(const char *text, const char *fallback) { return text && *text ? text : fallback; }

const char *missing_text(int mode) {
  switch (mode) {
    case kJobRebuild: return "No rebuild callback.";
    case kJobToolchain: return "No toolchain ensure callback.";
    case kJobPgo: return "No PGO optimize callback.";
    case kJobFmvTiming: return "No FMV timing optimize callback.";
    case kJobBiosPrepare: return "No BIOS prepare callback.";
    default: return "No prepare callback.";
  }
}

void prep_thread_main(PrepJob *job) {
  char output[512] = "", error[256] = "";
  int result = 0;
  bool called = true;
  switch (job->mode) {
    case kJobRebuild:
    case kJobPgo:
    case kJobFmvTiming:
      if (job->build)
        result = job->build(job->input, output, sizeof output, error, sizeof error, prep_progress_cb, job);
      else
        called = false;
      break;
    case kJobToolchain:
      if (job->toolchain)
        result = job->toolchain(job->action, job->archive[0] ? job->archive : nullptr, error, sizeof error,
                                prep_progress_cb, job);
      else
        called = false;
      break;
    case kJobBiosPrepare:
      if (job->bios)
        result = job->bios(job->input, error, sizeof error, prep_progress_cb, job);
      else
        called = false;
      break;
    default:
      if (job->build)
        result = job->build(job->input, output, sizeof output, error, sizeof error, prep_progress_cb, job);
      else if (job->prepare)
        result = job->prepare(job->input, output, sizeof output, error, sizeof error);
      else
        called = false;
      break;
  }
  output[sizeof output - 1] = error[sizeof error - 1] = 0;
  if (!called) safe_copy(error, sizeof error, missing_text(job->mode));
  int ok = called && result != 0;
  if (ok && (job->mode == kJobToolchain || job->mode == kJobBiosPrepare)) safe_copy(output, sizeof output, "ok");
  std::lock_guard<std::mutex> lock(g_prep_lock);
  std::memcpy(job->output, output, sizeof output);
  std::memcpy(job->error, error, sizeof error);
  job->ok = ok;
  job->done = 1;
  s_worker_active = false;
}

// Steps 1-5 of every starter; the callback fields are set by the caller in setup.
bool start_job(LauncherModel *m, int mode, const char *input, const char *title, const char *status,
               void (*setup)(PrepJob *, LauncherModel *)) {
  {
    std::lock_guard<std::mutex> lock(g_prep_lock);
    if (s_worker_active) {  // the job of an earlier launcher run has not ended
      safe_copy(m->setup_message, sizeof m->setup_message, "Failed to start prepare thread.");
      return false;
    }
    std::memset(&g_prep_job, 0, sizeof g_prep_job);
    g_prep_job.model = m;
    g_prep_job.mode = mode;
    g_prep_job.progress = -1;
    safe_copy(g_prep_job.input, sizeof g_prep_job.input, input);
    setup(&g_prep_job, m);
    s_worker_active = true;
  }
  m->job_running = 1;
  m->job_phase = 0;
  m->job_progress = -1;
  m->setup_message[0] = 0;
  safe_copy(m->job_title, sizeof m->job_title, title);
  safe_copy(m->job_status, sizeof m->job_status, status);
  try {
    std::thread(prep_thread_main, &g_prep_job).detach();
  } catch (...) {
    m->job_running = 0;
    safe_copy(m->setup_message, sizeof m->setup_message, "Failed to start prepare thread.");
    m->job_status[0] = 0;
    std::lock_guard<std::mutex> lock(g_prep_lock);
    g_prep_job.model = nullptr;
    s_worker_active = false;
    return false;
  }
  return true;
}

void start_rebuild_on(LauncherModel *m) {
  start_job(m, kJobRebuild, m->rom_path, "", text_or(m->rebuild_status, "Building game…"),
            [](PrepJob *j, LauncherModel *model) { j->build = model->rebuild; });
}

// Reopens the wizard at the media step after a failed or blocked job.
void common_tail(LauncherModel *m) {
  if (m->bios_return_to_setup || m->setup_build_required) {
    m->setup_active = 1;
    m->setup_step = 1;
  }
  m->bios_return_to_setup = 0;
}

void fail(LauncherModel *m, const char *error, const char *fallback, bool restore_bios) {
  if (restore_bios) lm_restore_previous_bios(m);
  m->job_status[0] = 0;
  safe_copy(m->setup_message, sizeof m->setup_message, text_or(error, fallback));
}

void apply_result(LauncherModel *m, int mode, bool ok, const char *output, const char *error) {
  bool has_output = ok && output[0];
  switch (mode) {
    case kJobRebuild:
    case kJobPgo:
    case kJobFmvTiming: {
      static const char *const kFailed[] = {"Rebuild failed.", "FMV optimize failed.", "FMV timing apply failed."};
      int k = mode == kJobRebuild ? 0 : mode == kJobPgo ? 1 : 2;
      if (!has_output) {
        fail(m, error, kFailed[k], true);
        common_tail(m);
        return;
      }
      safe_copy(m->build_output_path, sizeof m->build_output_path, output);
      lm_clear_bios_swap(m);
      m->bios_return_to_setup = 0;
      lm_persist_setup_sidecars(m);
      m->build_ready = 1;
      const char *done[] = {text_or(m->rebuild_done, "Build complete."), text_or(m->pgo_done, "FMV optimize complete."),
                            text_or(m->fmv_timing_done, "FMV timing applied.")};
      safe_copy(m->job_status, sizeof m->job_status, done[k]);
      m->setup_message[0] = 0;
      if (m->relaunch_after_build) {
        static const char *const kRestart[] = {"Build complete — restarting…", "FMV optimize complete — restarting…",
                                               "FMV timing applied — restarting…"};
        safe_copy(m->job_status, sizeof m->job_status, kRestart[k]);
        m->exit_action = 3;
      }
      return;
    }
    case kJobToolchain:
      m->job_title[0] = 0;
      if (!ok) {
        fail(m, error, "Toolchain install failed.", false);
        return;
      }
      m->toolchain_ready = 1;
      m->toolchain_update_available = m->toolchain_update_skipped = 0;
      m->setup_step = 1;
      m->setup_message[0] = 0;
      safe_copy(m->job_status, sizeof m->job_status, "Build tools ready — continue with BIOS and disc.");
      return;
    case kJobBiosPrepare:
      m->job_title[0] = 0;
      if (!ok) {
        fail(m, error, "BIOS prepare failed.", true);
      } else {
        lm_clear_bios_swap(m);
        launcher_model_refresh_bios_status(m);
        m->setup_message[0] = 0;
        safe_copy(m->job_status, sizeof m->job_status, text_or(m->bios_prepare_done, "BIOS ready."));
      }
      common_tail(m);
      return;
    default:
      if (!has_output) {
        fail(m, error, "Disc prepare failed.", true);
        common_tail(m);
        return;
      }
      launcher_model_set_rom(m, output);
      m->setup_message[0] = 0;
      if (m->build_after_prepare && m->rebuild) {
        start_rebuild_on(m);
        return;
      }
      lm_clear_bios_swap(m);
      safe_copy(m->job_status, sizeof m->job_status, text_or(m->disc_prepare_done, "Disc ready."));
      m->bios_return_to_setup = 0;
      m->build_ready = 1;
      return;
  }
}

// rom.cfg, disc.cfg and bios.cfg into one folder.
void write_sidecars(const char *dir, const char *rom, const char *disc, const char *bios) {
  lm_write_sidecar_in_dir(dir, "rom.cfg", rom);
  lm_write_sidecar_in_dir(dir, "disc.cfg", disc);
  lm_write_sidecar_in_dir(dir, "bios.cfg", bios);
}

}  // namespace

void prep_progress_cb(void *job, float fraction, const char *text) {
  if (!job) return;
  PrepJob *j = static_cast<PrepJob *>(job);
  std::lock_guard<std::mutex> lock(g_prep_lock);
  j->progress = fraction;
  if (text && *text) safe_copy(j->progress_text, sizeof j->progress_text, text);
  j->progress_updated = 1;
}

void launcher_model_start_prepare_disc(LauncherModel *model, const char *path) {
  if (!model || model->job_running || !path || !*path) return;
  if (!model->disc_prepare && !model->disc_prepare_progress) return;
  if (!model->rom_path[0] || std::strcmp(model->rom_path, path) != 0) launcher_model_set_rom(model, path);
  lm_persist_setup_sidecars(model);
  start_job(model, kJobPrepareDisc, path, "", text_or(model->disc_prepare_status, "Preparing disc image…"),
            [](PrepJob *j, LauncherModel *m) {
              j->build = m->disc_prepare_progress;
              j->prepare = m->disc_prepare;
            });
}

void launcher_model_start_rebuild(LauncherModel *model) {
  if (!model || model->job_running || !model->rebuild) return;
  if (!model->rom_path[0]) {
    safe_copy(model->setup_message, sizeof model->setup_message, "Select a ROM before rebuilding.");
    return;
  }
  start_rebuild_on(model);
}

void launcher_model_pgo_confirm_accept(LauncherModel *model) {
  if (!model || model->job_running || !model->pgo_optimize) return;
  model->pgo_confirm_open = 0;
  if (!model->rom_path[0]) {
    safe_copy(model->setup_message, sizeof model->setup_message, "Select a disc image before optimizing FMV.");
    return;
  }
  start_job(model, kJobPgo, model->rom_path, "Optimize FMV Playback",
            text_or(model->pgo_status, "Optimizing FMV (instrument → train → rebuild)…"),
            [](PrepJob *j, LauncherModel *m) { j->build = m->pgo_optimize; });
}

void launcher_model_fmv_timing_confirm_accept(LauncherModel *model) {
  if (!model || model->job_running || !model->fmv_timing) return;
  model->fmv_timing_confirm_open = 0;
  if (!model->rom_path[0]) {
    safe_copy(model->setup_message, sizeof model->setup_message, "Select a disc image before applying FMV timing.");
    return;
  }
  start_job(model, kJobFmvTiming, model->rom_path, "Apply FMV Timing Opt",
            text_or(model->fmv_timing_status, "Regenerating sources and rebuilding…"),
            [](PrepJob *j, LauncherModel *m) { j->build = m->fmv_timing; });
}

void launcher_model_begin_bios_prepare(LauncherModel *model) {
  if (!model || model->job_running || !model->bios_prepare || !model->settings.bios_path[0]) return;
  start_job(model, kJobBiosPrepare, model->settings.bios_path, text_or(model->bios_prepare_title, "Prepare this BIOS"),
            text_or(model->bios_prepare_status, "Compiling your BIOS for this build…"),
            [](PrepJob *j, LauncherModel *m) { j->bios = m->bios_prepare; });
}

void lm_start_toolchain_job(LauncherModel *model, int action, const char *archive, const char *title,
                            const char *status) {
  if (!model || model->job_running) return;
  static int s_action;
  static const char *s_archive;
  s_action = action;
  s_archive = archive;
  start_job(model, kJobToolchain, "", title, status, [](PrepJob *j, LauncherModel *m) {
    j->toolchain = m->toolchain_ensure;
    j->action = s_action;
    safe_copy(j->archive, sizeof j->archive, s_archive);
  });
}

void launcher_model_poll_prepare_disc(LauncherModel *model) {
  if (!model || !model->job_running) return;
  model->job_phase += 0.02f;
  if (model->job_phase > 1.0f) model->job_phase = 0;
  int mode, ok;
  char output[512], error[256];
  {
    std::lock_guard<std::mutex> lock(g_prep_lock);
    if (g_prep_job.model != model) return;
    if (g_prep_job.progress_updated) {
      if (g_prep_job.progress >= 0) model->job_progress = g_prep_job.progress;
      if (g_prep_job.progress_text[0]) safe_copy(model->job_status, sizeof model->job_status, g_prep_job.progress_text);
      g_prep_job.progress_updated = 0;
    }
    if (!g_prep_job.done) return;
    mode = g_prep_job.mode > 5 ? 0 : g_prep_job.mode;
    ok = g_prep_job.ok;
    std::memcpy(output, g_prep_job.output, sizeof output);
    std::memcpy(error, g_prep_job.error, sizeof error);
    g_prep_job.model = nullptr;
  }
  model->job_running = 0;
  model->job_progress = -1;
  apply_result(model, mode, ok != 0, output, error);
}

void lm_persist_setup_sidecars(LauncherModel *model) {
  if (!model) return;
  LauncherModel *m = model;
  const char *rom = m->media_loaded && m->rom_path[0] ? m->rom_path : "";
  const char *bios = m->bios_used && m->settings.bios_path[0] ? m->settings.bios_path : "";
  std::string disc = rom;
  const char *paths[8] = {"", "", "", "", "", "", "", ""};
  if (m->disc_count > 1) {
    std::string all;
    for (int i = 0; i < m->disc_count; i++) {
      paths[i] = launcher_model_disc_path(m, i);
      all += (i ? "\n" : "") + std::string(paths[i]);
    }
    if (all.size() <= 4159 && launcher_model_discs_ready_count(m) > 0) disc = all;
  }
  if (!m->host_persists_media) {
    write_sidecars(nullptr, rom, disc.c_str(), bios);
    char dir[1024];
    if (g_launcher_exe_dir_hook && g_launcher_exe_dir_hook(dir, sizeof dir))
      write_sidecars(dir, rom, disc.c_str(), bios);
    const char *out = m->build_output_path;
    const char *slash = std::strrchr(out, '/');
    const char *back = std::strrchr(out, '\\');
    if (back && (!slash || back > slash)) slash = back;
    if (slash && slash - out < 1024) {
      std::string folder(out, (size_t)(slash - out));
      write_sidecars(folder.c_str(), rom, disc.c_str(), bios);
    }
  }
  if (m->disc_count > 1 && m->setup_persist_discs)
    m->setup_persist_discs(m->setup_persist_context, paths, m->disc_count < 8 ? m->disc_count : 8, bios);
  else if (m->setup_persist)
    m->setup_persist(m->setup_persist_context, rom, bios);
}
