// Background jobs with fake host callbacks: progress reaches the page through the
// poll, the result is applied by mode (output path, status texts, relaunch, chained
// rebuild, failure texts), and the sidecars name the chosen media.
#include "launcher/launcher_jobs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "launcher_test_dir.h"

namespace {

std::atomic<bool> s_release{false};
std::atomic<int> s_rebuilds{0};

int fake_rebuild(const char *, char *out, int out_size, char *, int, LauncherProgressFn progress, void *ctx) {
  progress(ctx, 0.5f, "half way");
  while (!s_release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  s_rebuilds++;
  std::snprintf(out, out_size, "out/game-new");
  return 1;
}

int failing_rebuild(const char *, char *, int, char *, int, LauncherProgressFn, void *) { return 1; }  // no output

int fake_prepare(const char *, char *out, int out_size, char *, int) {
  std::snprintf(out, out_size, "prepared.bin");
  return 1;
}

// Polls until the job ended (at most 5 s).
void wait_for_job(LauncherModel *m) {
  for (int i = 0; i < 5000 && m->job_running; i++) {
    launcher_model_poll_prepare_disc(m);
    if (m->job_running) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

struct LauncherJobs : ::testing::Test {
  LauncherTestDir dir;
  char cwd[1024];
  LauncherGameDesc desc{};
  std::unique_ptr<LauncherModel> model = std::make_unique<LauncherModel>();
  void SetUp() override {
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    ASSERT_EQ(chdir(dir.path.c_str()), 0);  // the sidecars go to the working folder
    dir.write("game.sfc", "rom");
    dir.write("prepared.bin", "disc");
    desc.setup_offered = 1;
    s_release = false;
    s_rebuilds = 0;
  }
  void TearDown() override { ASSERT_EQ(chdir(cwd), 0); }
  LauncherModel *init() {
    launcher_model_init(model.get(), nullptr, &desc, "game.sfc");
    return model.get();
  }
};

TEST_F(LauncherJobs, ProgressIsPolledAndTheResultApplied) {
  desc.rebuild = fake_rebuild;
  LauncherModel *m = init();
  launcher_model_start_rebuild(m);
  ASSERT_TRUE(m->job_running);
  EXPECT_STREQ(m->job_status, "Building game…");
  for (int i = 0; i < 5000 && m->job_progress < 0; i++) {
    launcher_model_poll_prepare_disc(m);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FLOAT_EQ(m->job_progress, 0.5f);
  EXPECT_STREQ(m->job_status, "half way");
  launcher_model_start_rebuild(m);  // refused while a job runs
  s_release = true;
  wait_for_job(m);
  EXPECT_EQ(s_rebuilds, 1);
  EXPECT_STREQ(m->build_output_path, "out/game-new");
  EXPECT_TRUE(m->build_ready);
  EXPECT_STREQ(m->job_status, "Build complete.");
  EXPECT_EQ(m->exit_action, 0);
  EXPECT_EQ(dir.read("rom.cfg"), "game.sfc\n");
}

TEST_F(LauncherJobs, RelaunchAfterBuild) {
  desc.rebuild = fake_rebuild;
  desc.relaunch_after_build = 1;
  s_release = true;
  LauncherModel *m = init();
  launcher_model_start_rebuild(m);
  wait_for_job(m);
  EXPECT_STREQ(m->job_status, "Build complete — restarting…");
  EXPECT_EQ(m->exit_action, 3);
}

TEST_F(LauncherJobs, SuccessWithoutOutputIsAFailure) {
  desc.rebuild = failing_rebuild;
  desc.setup_build_required = 1;
  LauncherModel *m = init();
  m->setup_active = 0;
  launcher_model_start_rebuild(m);
  wait_for_job(m);
  EXPECT_STREQ(m->setup_message, "Rebuild failed.");
  EXPECT_STREQ(m->job_status, "");
  EXPECT_TRUE(m->setup_active);  // the wizard reopens at the media step
  EXPECT_EQ(m->setup_step, 1);
}

TEST_F(LauncherJobs, DiscPrepareChainsTheRebuild) {
  desc.disc_prepare = fake_prepare;
  desc.rebuild = fake_rebuild;
  desc.build_after_prepare = 1;
  s_release = true;
  LauncherModel *m = init();
  launcher_model_start_prepare_disc(m, "game.sfc");
  for (int i = 0; i < 5000 && s_rebuilds == 0; i++) {
    launcher_model_poll_prepare_disc(m);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_STREQ(m->rom_path, "prepared.bin");
  wait_for_job(m);
  EXPECT_EQ(s_rebuilds, 1);
  EXPECT_STREQ(m->build_output_path, "out/game-new");
}

TEST_F(LauncherJobs, MissingCallbackAndOtherModel) {
  LauncherModel *m = init();
  launcher_model_start_rebuild(m);  // no callback: nothing starts
  EXPECT_FALSE(m->job_running);

  desc.rebuild = fake_rebuild;
  s_release = true;
  m = init();
  launcher_model_start_rebuild(m);
  auto other = std::make_unique<LauncherModel>();
  launcher_model_init(other.get(), nullptr, &desc, "game.sfc");
  other->job_running = 1;
  for (int i = 0; i < 50; i++) launcher_model_poll_prepare_disc(other.get());  // not its job
  EXPECT_STREQ(other->build_output_path, "");
  wait_for_job(m);
  EXPECT_STREQ(m->build_output_path, "out/game-new");
}

}  // namespace
