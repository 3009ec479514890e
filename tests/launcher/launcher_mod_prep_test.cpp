// The background preparation of the mod selection with an asynchronous provider: the
// frame loop's step asks once per ROM and token, a failure lands on the Mods page and
// is not retried, a needed commit runs on the worker and its result comes back through
// the finished flag; PLAY starts at once when the provider is ready.
#include "launcher/launcher_mod_prep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "base/launcher_mod_provider.h"
#include "launcher/launcher_model.h"
#include "launcher_test_dir.h"

namespace {

struct AsyncMods {
  int prepare_result = 1;    // 0 commit needed, 1 ready, else failed
  int throw_in_prepare = 0;  // 1 a standard exception, 2 anything else
  int throw_in_commit = 0;
  int commit_result = 1;
  uint64_t token = 7;
  int prepares = 0, commits = 0;
  std::string error;
  RecompLauncherCModProvider table{};
  AsyncMods() {
    table.context = this;
    table.prepare_async = 1;
    table.prepare_token = [](void *c) { return Self(c).token; };
    table.prepare_request = [](void *c, const char *, const char *, int) {
      AsyncMods &m = Self(c);
      m.prepares++;
      if (m.throw_in_prepare == 1) throw std::runtime_error("The package store is locked.");
      if (m.throw_in_prepare == 2) throw 42;
      return m.prepare_result;
    };
    table.commit = [](void *c, const char *) {
      AsyncMods &m = Self(c);
      m.commits++;
      if (m.throw_in_commit) throw 42;
      return m.commit_result;
    };
    table.error = [](void *c) { return Self(c).error.c_str(); };
  }
  static AsyncMods &Self(void *c) { return *static_cast<AsyncMods *>(c); }
};

struct Fixture {
  std::unique_ptr<LauncherModel> model{new LauncherModel{}};
  AsyncMods mods;
  LauncherModPreparation prep;
  Fixture() {
    LauncherGameDesc desc{};
    desc.title = "Korvane 3";
    desc.system_name = "SUPER NINTENDO";
    LauncherSettings settings{};
    init_isolated(model.get(), &settings, &desc, nullptr);
    model->mod_provider = &mods.table;
    model->media_loaded = 1;
    std::snprintf(model->rom_path, sizeof model->rom_path, "/roms/korvane3.sfc");
  }
  void Step() { launcher_mod_prep_background(&prep, model.get(), false, false); }
  // Starts the set-up worker and waits for its result.
  bool RunJob(bool quitting = false) {
    launcher_mod_prep_start(&prep, quitting);
    for (int i = 0; i < 2000 && !prep.job.finished.load(std::memory_order_acquire); i++)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return launcher_mod_prep_finish(&prep, model.get(), quitting);
  }
};

TEST(LauncherModPrep, ReadyPreparationIsAskedOncePerToken) {
  Fixture f;
  std::snprintf(f.model->mod_message, sizeof f.model->mod_message, "old failure");
  f.Step();
  f.Step();
  EXPECT_EQ(f.mods.prepares, 1);
  EXPECT_FALSE(f.prep.job.running);
  EXPECT_STREQ(f.model->mod_message, "");
  f.mods.token = 8;  // the selection changed
  f.Step();
  EXPECT_EQ(f.mods.prepares, 2);
  // Nothing is asked on a netplay page, over a game or while something is being edited.
  f.mods.token = 9;
  f.model->view = 7;
  f.Step();
  f.model->view = 0;
  launcher_mod_prep_background(&f.prep, f.model.get(), true, false);
  EXPECT_EQ(f.mods.prepares, 2);
}

TEST(LauncherModPrep, FailuresGoToTheModsPageAndAreNotRetried) {
  struct Case {
    const char *name;
    int result, throws;
    const char *error, *message;
  } cases[] = {
      {"refused without text", 2, 0, "", "The mod operation failed."},
      {"refused with text", 5, 0, "Missing base package.", "Missing base package."},
      {"standard exception", 0, 1, "", "The package store is locked."},
      {"other exception", 0, 2, "", "The mod preparation callback raised an exception."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.mods.prepare_result = c.result;
    f.mods.throw_in_prepare = c.throws;
    f.mods.error = c.error;
    f.Step();
    EXPECT_STREQ(f.model->mod_message, c.message);
    EXPECT_EQ(f.model->view, 4);
    f.Step();
    EXPECT_EQ(f.mods.prepares, 1);
    if (c.throws) {
      f.mods.token = 99;  // a thrown preparation waits for another ROM, not another token
      f.Step();
      EXPECT_EQ(f.mods.prepares, 1);
      std::snprintf(f.model->rom_path, sizeof f.model->rom_path, "/roms/other.sfc");
      f.Step();
      EXPECT_EQ(f.mods.prepares, 2);
    }
  }
}

TEST(LauncherModPrep, CommitRunsOnTheWorkerAndReportsBack) {
  struct Case {
    const char *name;
    int result, throws;
    const char *error, *message;
  } cases[] = {
      {"refused", 0, 0, "Resolve the highlighted mod conflicts before Play.",
       "Resolve the highlighted mod conflicts before Play."},
      {"refused without text", 0, 0, "", "The mod operation failed."},
      {"raised", 0, 1, "", "The mod operation raised an exception."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.mods.prepare_result = 0;
    f.mods.commit_result = c.result;
    f.mods.throw_in_commit = c.throws;
    f.mods.error = c.error;
    f.Step();
    ASSERT_TRUE(f.prep.job.running);
    ASSERT_TRUE(f.prep.job.start_pending);
    EXPECT_FALSE(f.RunJob());
    EXPECT_EQ(f.mods.commits, 1);
    EXPECT_FALSE(f.prep.job.running);
    EXPECT_FALSE(f.prep.job.thread.joinable());
    EXPECT_STREQ(f.model->mod_message, c.message);
    EXPECT_EQ(f.model->view, 4);
    EXPECT_EQ(f.model->exit_action, 0);
  }
}

TEST(LauncherModPrep, PlayStartsAtOnceWhenReadyOrAfterTheJob) {
  Fixture ready;
  EXPECT_TRUE(launcher_mod_prep_play(&ready.prep, ready.model.get()));
  EXPECT_EQ(ready.mods.commits, 0);

  Fixture job;
  job.mods.prepare_result = 0;
  EXPECT_FALSE(launcher_mod_prep_play(&job.prep, job.model.get()));
  EXPECT_TRUE(job.prep.launch_after);
  EXPECT_FALSE(launcher_mod_prep_play(&job.prep, job.model.get()));  // a second press waits for the same job
  EXPECT_FALSE(job.RunJob());
  EXPECT_EQ(job.mods.commits, 1);
  EXPECT_EQ(job.model->exit_action, 1);

  // Closing the window while the job runs closes it afterwards without starting the game.
  Fixture closing;
  closing.mods.prepare_result = 0;
  EXPECT_FALSE(launcher_mod_prep_play(&closing.prep, closing.model.get()));
  EXPECT_TRUE(closing.RunJob(true));
  EXPECT_TRUE(closing.prep.close_requested);
  EXPECT_EQ(closing.model->exit_action, 0);

  // A synchronous provider commits on the spot; its refusal lands on the Mods page.
  Fixture sync;
  sync.mods.table.prepare_async = 0;
  sync.mods.commit_result = 0;
  sync.mods.error = "Resolve the highlighted mod conflicts before Play.";
  EXPECT_FALSE(launcher_mod_prep_play(&sync.prep, sync.model.get()));
  EXPECT_STREQ(sync.model->mod_message, "Resolve the highlighted mod conflicts before Play.");
  EXPECT_EQ(sync.model->view, 4);
}

}  // namespace
