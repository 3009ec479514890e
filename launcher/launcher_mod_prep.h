// Background preparation of the mod selection: which preparation the launcher last
// asked the provider for (provider, ROM, token), whether the provider reports it
// ready, and the one commit worker that runs the provider's commit off the window's
// thread. The frame loop and the footer's PLAY drive it; nothing else touches it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

struct RecompLauncherCModProvider;
struct LauncherModel;

struct LauncherModCommitJob {
  std::thread thread;
  std::atomic<bool> finished{false};  // stored last by the worker (release), polled with acquire
  bool running = false;               // set up or running; cleared after the join
  bool start_pending = false;         // set up; the frame loop starts the worker
  bool succeeded = false;
  int (*commit_fn)(void *ctx, const char *rom_path) = nullptr;
  const char *(*error_fn)(void *ctx) = nullptr;
  void *context = nullptr;
  std::string path;
  char error[1024] = "";
};

struct LauncherModPreparation {
  LauncherModCommitJob job;
  const RecompLauncherCModProvider *provider = nullptr;
  std::string path;
  uint64_t token = 0;
  bool in_progress = false;
  bool launch_after = false;
  bool failed = false;  // the provider raised an exception while preparing
  char error[1024] = "";
  bool close_requested = false;

  // Records the preparation being asked for; false with the reason in error.
  bool observe(const RecompLauncherCModProvider *provider, const char *path, uint64_t token);
  // 1 ready, 2 a commit job is set up, 3 failed (reason in error or job.error).
  int request(const RecompLauncherCModProvider *provider, const char *path, bool launching);
  // Sets up the commit job for path (what request does when a commit is needed); 2 set
  // up, 3 when a job runs already or the provider has no commit.
  int setup_job(const RecompLauncherCModProvider *provider, const char *path);
};

// The worker's body: runs the commit and sets finished last.
void launcher_mod_commit_worker(LauncherModCommitJob *job);

// The published preparation of the running frame loop (null outside it).
extern LauncherModPreparation *s_launch_commit;

// The frame loop's background step (only with an asynchronous provider, a chosen
// medium, no setup job, no netplay page, no active item or popup, not over a game).
// ui_busy: an item is active or a popup is open.
void launcher_mod_prep_background(LauncherModPreparation *prep, LauncherModel *model, bool ui_busy, bool quitting);
// After the frame: starts a set-up worker.
void launcher_mod_prep_start(LauncherModPreparation *prep, bool quitting);
// Polls the worker; true when the window must close now (asked to while the job ran).
bool launcher_mod_prep_finish(LauncherModPreparation *prep, LauncherModel *model, bool quitting);
// PLAY's commit: true when the game may start now; false when it waits for the job or
// failed (the failure is then in mod_message and the Mods page is shown).
bool launcher_mod_prep_play(LauncherModPreparation *prep, LauncherModel *model);
// Joins a worker that is still joinable.
void launcher_mod_prep_end(LauncherModPreparation *prep);
