// The first-run setup dialog drawn into an ImGui context without a window: it stays
// closed for this game's console, and for a disc console whose descriptor offers setup
// it opens, makes room for the built-in browser, takes the verified disc and lets the
// launcher go on; PLAY stays off until then. Also the progress dialog that replaces it
// during a job, the status shortening and the console kinds.
#include "launcher/launcher_setup_view.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

#include "launcher/launcher_browser.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_setup.h"
#include "launcher/launcher_ui.h"
#include "launcher_imgui_headless.h"
#include "launcher_test_dir.h"

namespace {

struct Wizard {
  std::unique_ptr<LauncherModel> model{new LauncherModel{}};
  HeadlessImGui imgui;
  const LauncherTheme &theme = imgui.theme;
  std::string saved_path = getenv("PATH") ? getenv("PATH") : "";
  explicit Wizard(const LauncherGameDesc &desc) {
    init_isolated(model.get(), nullptr, &desc, nullptr);
    setenv("PATH", "/nonexistent", 1);  // every pick goes to the built-in browser
  }
  ~Wizard() {
    if (g_picker.open) builtin_picker_finish(nullptr);
    setenv("PATH", saved_path.c_str(), 1);
  }
  // Two frames of the page with the wizard over it.
  void Draw() {
    for (int frame = 0; frame < 2; frame++) {
      ImGuiIO &io = ImGui::GetIO();
      io.DisplaySize = ImVec2(1100, 900);
      io.DeltaTime = 1.0f / 60;
      ImGui::NewFrame();
      ImGui::SetNextWindowPos(ImVec2(0, 0));
      ImGui::SetNextWindowSize(io.DisplaySize);
      ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
      draw_setup_wizard_modal(model.get(), theme);
      ImGui::End();
      ImGui::Render();
    }
  }
};

// The open popup window of that title, or null.
ImGuiWindow *Popup(const char *title) {
  for (const ImGuiPopupData &p : GImGui->OpenPopupStack)
    if (p.Window && !std::strcmp(p.Window->Name, title)) return p.Window;
  return nullptr;
}

TEST(LauncherSetupView, StaysClosedForThisConsole) {
  LauncherGameDesc desc{};
  desc.title = "Korvane 3";
  desc.system_name = "SUPER NINTENDO";
  Wizard w(desc);
  w.model->setup_active = 1;  // even when asked: the descriptor offers no setup
  w.Draw();
  EXPECT_EQ(Popup("First-run setup"), nullptr);
}

int IdentifyVerified(const char *, LauncherDiscIdentity *out) {
  std::snprintf(out->serial, sizeof out->serial, "SLUS-01234");
  std::snprintf(out->region, sizeof out->region, "NTSC-U");
  out->header_ok = 1;
  out->verdict = 1;
  out->track_count = 2;
  out->tracks_ok = 1;
  return 1;
}

TEST(LauncherSetupView, DiscSetupWalksToTheLauncherAndGatesPlay) {
  LauncherTestDir dir;
  dir.write("Quarry.cue", "FILE \"Quarry.bin\" BINARY\n");
  std::string cue = dir.file("Quarry.cue");
  LauncherGameDesc desc{};
  desc.title = "Quarry";
  desc.system_name = "PLAYSTATION";
  desc.setup_offered = 1;
  desc.disc_identify = IdentifyVerified;
  Wizard w(desc);
  LauncherModel *m = w.model.get();
  ASSERT_TRUE(m->setup_active);
  EXPECT_FALSE(launcher_model_can_launch(m));

  w.Draw();
  ImGuiWindow *wizard = Popup("First-run setup");
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->Size.x, 640);
  EXPECT_FALSE(launcher_model_can_finish_setup(m));

  // "Browse disc": the built-in browser takes the wizard's place, in a wider dialog.
  request_rom_picker(m, "Select disc (.cue/.bin/.car/.chd)", nullptr, 0, nullptr, true);
  ASSERT_TRUE(g_picker.open);
  w.Draw();
  ASSERT_NE(Popup("First-run setup"), nullptr);
  EXPECT_EQ(Popup("First-run setup")->Size.x, 720);
  builtin_picker_finish(cue.c_str());
  w.Draw();
  EXPECT_EQ(m->disc_verdict, 1);
  EXPECT_STREQ(m->disc_serial, "SLUS-01234");
  ASSERT_TRUE(launcher_model_can_finish_setup(m));
  ASSERT_NE(Popup("First-run setup"), nullptr);

  // "Continue to launcher" closes the wizard (its choice goes to files in the working
  // folder); PLAY is free now.
  char cwd[1024];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  launcher_model_finish_setup(m);
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_FALSE(m->setup_active);
  w.Draw();
  EXPECT_EQ(Popup("First-run setup"), nullptr);
  EXPECT_TRUE(launcher_model_can_launch(m));
}

TEST(LauncherSetupView, ProgressReplacesTheWizardWhileAJobRuns) {
  LauncherGameDesc desc{};
  desc.title = "Quarry";
  desc.system_name = "PLAYSTATION";
  desc.setup_offered = 1;
  Wizard w(desc);
  w.model->job_running = 1;
  w.model->job_progress = -1;
  w.Draw();
  EXPECT_NE(Popup("Setup progress"), nullptr);
  EXPECT_EQ(Popup("First-run setup"), nullptr);

  // A long status is cut to two lines at a character boundary.
  ImGui::NewFrame();
  float line = ImGui::GetTextLineHeight();
  std::string status;
  for (int i = 0; i < 40; i++) status += "\xC3\xA9tape ";
  char out[260];
  setup_shorten_status(status.c_str(), 200, line * 2 + 1, out, sizeof out);
  size_t n = std::strlen(out);
  ASSERT_GT(n, 3u);
  EXPECT_EQ(std::string(out + n - 3), "\xE2\x80\xA6");
  EXPECT_LE(ImGui::CalcTextSize(out, nullptr, false, 200).y, line * 2 + 1);
  EXPECT_NE((unsigned char)out[n - 4], 0xC3);  // no lead byte without its continuation
  ImGui::EndFrame();
}

TEST(LauncherSetupView, ConsoleKinds) {
  struct Case {
    const char *name;
    SetupConsoleKind kind;
  } cases[] = {
      {"PlayStation", kSetupPlayStation},
      {"Sony psx", kSetupPlayStation},
      {"GAME BOY ADVANCE", kSetupGameBoyAdvance},
      {"gba", kSetupGameBoyAdvance},
      {"Super Nintendo", kSetupSuperNintendo},
      {"SNES", kSetupSuperNintendo},
      {"Mega Drive", kSetupOther},
      {nullptr, kSetupOther},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    EXPECT_EQ(setup_console_kind(c.name), c.kind);
  }
}

}  // namespace
