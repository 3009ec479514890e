// The mod preparation record and its commit worker (see launcher_mod_prep.h). The
// worker reads only what the main thread set up before starting it and writes its
// result before the finished flag; the main thread reads the result after the join.
#include "launcher/launcher_mod_prep.h"

#include <cstdio>
#include <exception>

#include "base/launcher_mod_provider.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_pages.h"

LauncherModPreparation *s_launch_commit;

namespace {

constexpr char kFailed[] = "The mod operation failed.";

template <size_t N>
void Put(char (&out)[N], const char *text) {
  safe_copy(out, N, text ? text : "");
}

// A standard exception's text, or the fallback when it is empty.
template <size_t N>
void PutException(char (&out)[N], const std::exception &e) {
  Put(out, e.what() && *e.what() ? e.what() : kFailed);
}

template <size_t N>
void PutProviderError(char (&out)[N], const char *(*error_fn)(void *), void *ctx) {
  const char *e = error_fn ? error_fn(ctx) : nullptr;
  Put(out, e && *e ? e : kFailed);
}

bool Asynchronous(const RecompLauncherCModProvider *p) {
  return p && p->prepare_async && p->commit && p->prepare_request && p->prepare_token;
}

bool SameTarget(const LauncherModPreparation *prep, const RecompLauncherCModProvider *p, const char *path) {
  return prep->in_progress && prep->provider == p && prep->path == path;
}

// The failure goes to the Mods page.
void ShowFailure(LauncherModPreparation *prep, LauncherModel *m) {
  Put(m->mod_message, prep->error[0] ? prep->error : prep->job.error);
  launcher_model_set_view(m, 4);
}

}  // namespace

bool LauncherModPreparation::observe(const RecompLauncherCModProvider *p, const char *rom, uint64_t t) {
  try {
    path = rom ? rom : "";
  } catch (const std::exception &e) {
    PutException(error, e);
    return false;
  }
  provider = p;
  token = t;
  in_progress = true;
  failed = false;
  return true;
}

int LauncherModPreparation::setup_job(const RecompLauncherCModProvider *p, const char *rom) {
  if (job.running || !p || !p->commit) return 3;
  try {
    job.path = rom ? rom : "";
  } catch (const std::exception &e) {
    PutException(job.error, e);
    return 3;
  }
  job.context = p->context;
  job.error[0] = '\0';
  job.succeeded = false;
  job.commit_fn = p->commit;
  job.error_fn = p->error;
  job.finished.store(false, std::memory_order_relaxed);
  job.running = true;
  job.start_pending = true;
  return 2;
}

int LauncherModPreparation::request(const RecompLauncherCModProvider *p, const char *rom, bool launching) {
  error[0] = '\0';
  if (!p || !p->prepare_request) return 3;
  int r;
  try {
    r = p->prepare_request(p->context, rom, rom, launching ? 1 : 0);
  } catch (const std::exception &e) {
    PutException(error, e);
    failed = true;
    return 3;
  } catch (...) {
    Put(error, "The mod preparation callback raised an exception.");
    failed = true;
    return 3;
  }
  if (r == 1) return 1;
  if (r != 0) {
    PutProviderError(error, p->error, p->context);
    return 3;
  }
  launch_after = launching;
  return setup_job(p, rom);
}

void launcher_mod_commit_worker(LauncherModCommitJob *job) {
  try {
    job->succeeded = job->commit_fn(job->context, job->path.c_str()) != 0;
    if (!job->succeeded) PutProviderError(job->error, job->error_fn, job->context);
  } catch (const std::exception &e) {
    job->succeeded = false;
    PutException(job->error, e);
  } catch (...) {
    job->succeeded = false;
    Put(job->error, "The mod operation raised an exception.");
  }
  job->finished.store(true, std::memory_order_release);
}

void launcher_mod_prep_background(LauncherModPreparation *prep, LauncherModel *m, bool ui_busy, bool quitting) {
  const RecompLauncherCModProvider *p = m->mod_provider;
  if (prep->job.running || quitting || !m->media_loaded || m->job_running || ui_busy || m->in_game) return;
  if (m->view == 3 || (m->view >= 7 && m->view <= 9) || !Asynchronous(p)) return;
  const char *rom = launcher_model_effective_rom_path(m);
  if (!rom || !*rom) return;
  if (prep->failed && SameTarget(prep, p, rom)) return;  // a failed preparation is not retried
  uint64_t token = 0;
  bool threw = true;
  try {
    token = p->prepare_token(p->context);
    threw = false;
  } catch (const std::exception &e) {
    PutException(prep->error, e);
  } catch (...) {
    Put(prep->error, "The mod preparation callback raised an exception.");
  }
  if (threw) {
    prep->observe(p, rom, 0);
    prep->failed = true;
    ShowFailure(prep, m);
    return;
  }
  if (SameTarget(prep, p, rom) && prep->token == token) return;
  if (!prep->observe(p, rom, token)) {
    ShowFailure(prep, m);
    return;
  }
  int r = prep->request(p, rom, false);
  if (r == 3)
    ShowFailure(prep, m);
  else if (r == 1)
    m->mod_message[0] = '\0';
}

void launcher_mod_prep_start(LauncherModPreparation *prep, bool quitting) {
  if (!prep->job.start_pending || prep->job.thread.joinable()) return;
  prep->job.start_pending = false;
  if (quitting) prep->close_requested = true;
  prep->job.thread = std::thread(launcher_mod_commit_worker, &prep->job);
}

bool launcher_mod_prep_finish(LauncherModPreparation *prep, LauncherModel *m, bool quitting) {
  if (quitting && prep->job.running) prep->close_requested = true;
  if (!prep->job.running || !prep->job.finished.load(std::memory_order_acquire)) return false;
  if (prep->job.thread.joinable()) prep->job.thread.join();
  prep->job.running = false;
  if (prep->close_requested || quitting) return true;
  if (prep->job.succeeded) {
    m->mod_message[0] = '\0';
    if (prep->launch_after) m->exit_action = 1;
  } else {
    Put(m->mod_message, prep->job.error);
    launcher_model_set_view(m, 4);
  }
  return false;
}

bool launcher_mod_prep_play(LauncherModPreparation *prep, LauncherModel *m) {
  const RecompLauncherCModProvider *p = m->mod_provider;
  if (prep && prep->job.running) return false;
  if (prep) {
    prep->failed = false;
    prep->error[0] = '\0';
  }
  if (!p || !p->commit) return true;
  const char *rom = launcher_model_effective_rom_path(m);
  if (!rom) rom = "";
  if (m->in_game || !p->prepare_async || !prep) {
    if (p->commit(p->context, rom)) {
      m->mod_message[0] = '\0';
      return true;
    }
    PutProviderError(m->mod_message, p->error, p->context);
    launcher_model_set_view(m, 4);
    return false;
  }
  int r;
  if (p->prepare_request && p->prepare_token) {
    uint64_t token = 0;
    try {
      token = p->prepare_token(p->context);
    } catch (...) {
    }
    r = prep->observe(p, rom, token) ? prep->request(p, rom, true) : 3;
  } else {
    prep->launch_after = true;
    r = prep->setup_job(p, rom);
  }
  if (r == 1) {
    m->mod_message[0] = '\0';
    return true;
  }
  if (r == 3) ShowFailure(prep, m);
  return false;
}

void launcher_mod_prep_end(LauncherModPreparation *prep) {
  if (prep->job.thread.joinable()) prep->job.thread.join();
}
