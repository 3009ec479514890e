// The scripted driver without a window: splitting the script, stepping it against a
// model (views, players, waits, quitting) and the model-less step.
#include "launcher/launcher_debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "launcher/launcher_model.h"

namespace {

std::vector<std::string> Commands() {
  std::vector<std::string> out;
  for (int i = 0; i < launcher_debug_command_count(); i++) out.push_back(launcher_debug_command(i));
  return out;
}

TEST(LauncherDebug, ScriptSplitsAtSemicolonsAndSkipsLeadingBlanks) {
  struct Case {
    const char *script;
    std::vector<std::string> want;
  } cases[] = {
      {"view:settings; wait:3;shot:a.png;quit", {"view:settings", "wait:3", "shot:a.png", "quit"}},
      {";;  ;quit;", {"quit"}},
      {"", {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.script);
    launcher_debug_load(c.script);
    EXPECT_EQ(Commands(), c.want);
    EXPECT_EQ(launcher_debug_active(), !c.want.empty());
  }
  std::string many;
  for (int i = 0; i < 70; i++) many += "wait:0;";
  launcher_debug_load(many.c_str());
  EXPECT_EQ(launcher_debug_command_count(), 64);
}

TEST(LauncherDebug, StepsRunOneCommandPerFrameAndQuit) {
  auto m = std::make_unique<LauncherModel>();
  launcher_debug_load("view:settings; wait:3;player:9;view:nowhere;size:0x500;bogus;quit;view:credits");
  std::vector<bool> quits;
  std::vector<int> views;
  for (int i = 0; i < 12 && !m->exit_action; i++) {
    quits.push_back(launcher_debug_step(nullptr, m.get()));
    views.push_back(m->view);
  }
  // view, wait (3 frames skipped), player, unknown view, size of width 0, unknown, quit.
  EXPECT_EQ(quits, (std::vector<bool>{false, false, false, false, false, false, false, false, false, true}));
  EXPECT_EQ(views[0], 1);
  EXPECT_EQ(m->config_player, 7);
  EXPECT_EQ(m->view, 1);
  EXPECT_EQ(m->exit_action, 2);
  EXPECT_FALSE(launcher_debug_step(nullptr, m.get())) << "nothing runs once the exit action is set";
}

TEST(LauncherDebug, ScriptThatRunsOutQuits) {
  auto m = std::make_unique<LauncherModel>();
  launcher_debug_load("view:controller");
  EXPECT_FALSE(launcher_debug_step(nullptr, m.get()));
  EXPECT_EQ(m->view, 2);
  EXPECT_TRUE(launcher_debug_step(nullptr, m.get()));
  EXPECT_EQ(m->exit_action, 2);
}

TEST(LauncherDebug, ModelLessStepWaitsAtCommandsThatNeedAModel) {
  auto m = std::make_unique<LauncherModel>();
  launcher_debug_load("wait:1;view:credits;quit");
  EXPECT_FALSE(launcher_debug_step_pending(nullptr));  // wait:1
  EXPECT_FALSE(launcher_debug_step_pending(nullptr));  // skipped frame
  EXPECT_FALSE(launcher_debug_step_pending(nullptr));  // view: waits
  EXPECT_FALSE(launcher_debug_step_pending(nullptr));
  EXPECT_FALSE(launcher_debug_step(nullptr, m.get()));
  EXPECT_EQ(m->view, 6);
  EXPECT_TRUE(launcher_debug_step_pending(nullptr));
}

}  // namespace
