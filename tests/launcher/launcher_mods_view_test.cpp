// The Mods page drawn into an ImGui context without a window, its text captured
// through ImGui's log: a package archive installed through the built-in browser
// reaches the features list of the real mod runtime, switching a feature on asks for
// its missing files one picker after another, a refused PLAY shows its reason on the
// page; also the search, order, integer editor, "Disable all" and link rules.
#include "launcher/launcher_mods_view.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>
#include <stdlib.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/launcher_mod_provider.h"
#include "fake_mod_provider.h"
#include "launcher/launcher_browser.h"
#include "launcher/launcher_mod_prep.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_ui.h"
#include "launcher_imgui_headless.h"
#include "launcher_test_dir.h"
#include "mods/mod_runtime.h"
#include "mods/mod_runtime_internal.h"

namespace {

// The desktop's dialogs are out of reach: every pick goes to the built-in browser.
struct NoDesktopPicker {
  std::string saved = getenv("PATH") ? getenv("PATH") : "";
  NoDesktopPicker() { setenv("PATH", "/nonexistent", 1); }
  ~NoDesktopPicker() {
    setenv("PATH", saved.c_str(), 1);
    if (g_picker.open) builtin_picker_finish(nullptr);
  }
};

struct Page {
  std::unique_ptr<LauncherModel> model{new LauncherModel{}};
  HeadlessImGui imgui;
  const LauncherTheme &theme = imgui.theme;
  NoDesktopPicker no_desktop;
  Page() {
    LauncherGameDesc desc{};
    desc.title = "Korvane 3";
    desc.system_name = "SUPER NINTENDO";
    LauncherSettings settings{};
    init_isolated(model.get(), &settings, &desc, nullptr);
  }
  // Draws the Mods page for two frames; the text of the second.
  std::string Draw() {
    std::string text;
    for (int frame = 0; frame < 2; frame++) {
      ImGuiIO &io = ImGui::GetIO();
      io.DisplaySize = ImVec2(1200, 800);
      io.DeltaTime = 1.0f / 60;
      ImGui::NewFrame();
      ImGui::SetNextWindowPos(ImVec2(0, 0));
      ImGui::SetNextWindowSize(io.DisplaySize);
      ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
      ImGui::LogToBuffer();
      draw_mods_page(model.get(), theme);
      text = GImGui->LogBuffer.c_str();
      ImGui::LogFinish();
      ImGui::End();
      ImGui::Render();
    }
    return text;
  }
};

// A stored (uncompressed) zip archive.
std::vector<uint8_t> Zip(const std::vector<std::pair<std::string, std::string>> &files) {
  std::vector<uint8_t> out, dir;
  auto put = [](std::vector<uint8_t> &v, uint32_t x, int n) {
    for (int i = 0; i < n; i++) v.push_back((uint8_t)(x >> (8 * i)));
  };
  for (const auto &[name, data] : files) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
      crc ^= c;
      for (int k = 0; k < 8; k++) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    crc ^= 0xFFFFFFFFu;
    uint32_t offset = (uint32_t)out.size(), size = (uint32_t)data.size(), len = (uint32_t)name.size();
    put(out, 0x04034B50, 4), put(out, 20, 2), put(out, 0, 2), put(out, 0, 2), put(out, 0, 4);
    put(out, crc, 4), put(out, size, 4), put(out, size, 4), put(out, len, 2), put(out, 0, 2);
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), data.begin(), data.end());
    put(dir, 0x02014B50, 4), put(dir, 20, 2), put(dir, 20, 2), put(dir, 0, 2), put(dir, 0, 2), put(dir, 0, 4);
    put(dir, crc, 4), put(dir, size, 4), put(dir, size, 4), put(dir, len, 2);
    put(dir, 0, 2), put(dir, 0, 2), put(dir, 0, 2), put(dir, 0, 2), put(dir, 0, 4), put(dir, offset, 4);
    dir.insert(dir.end(), name.begin(), name.end());
  }
  uint32_t at = (uint32_t)out.size(), n = (uint32_t)files.size();
  out.insert(out.end(), dir.begin(), dir.end());
  put(out, 0x06054B50, 4), put(out, 0, 2), put(out, 0, 2), put(out, n, 2), put(out, n, 2);
  put(out, (uint32_t)dir.size(), 4), put(out, at, 4), put(out, 0, 2);
  return out;
}

TEST(LauncherModsView, InstalledArchiveReachesTheFeaturesAndARefusedPlayShowsWhy) {
  LauncherTestDir dir;
  const std::string sha(64, 'a');
  ASSERT_EQ(snes_mod_runtime_initialize_c(dir.file("mods").c_str(), "k3", sha.c_str()), 1)
      << snes_mod_runtime_last_error_c();
  Page page;
  LauncherModel *m = page.model.get();
  m->mod_provider = snes_mod_runtime_launcher_provider_c();
  ASSERT_NE(m->mod_provider, nullptr);
  std::string manifest =
      "format_version = 1\nid = \"goldsound\"\nversion = \"1.2\"\nname = \"Gold Sound\"\n"
      "[[target]]\ngame_id = \"k3\"\nrom_sha256 = \"" +
      sha +
      "\"\n[[feature]]\nid = \"audio\"\nname = \"Orchestral score\"\ngroup = \"Audio\"\n"
      "[[resource]]\nfeature = \"audio\"\nid = \"pack\"\nlabel = \"Score pack\"\n"
      "identity = \"snes.msu1.pack\"\n";
  std::vector<uint8_t> zip = Zip({{"manifest.toml", manifest}});
  std::string archive = dir.file("goldsound.snesmod");
  std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char *>(zip.data()), zip.size());

  EXPECT_EQ(page.Draw().find("Orchestral score"), std::string::npos);
  mod_install_archive(m, true);
  ASSERT_TRUE(g_picker.open);
  EXPECT_STREQ(g_picker.title, "Install Mod Package");
  EXPECT_EQ(g_picker.patterns, std::vector<std::string>{"*.snesmod"});
  builtin_picker_finish(archive.c_str());
  EXPECT_STREQ(m->mod_message, "Package installed. Changes apply when you press PLAY.");
  std::string text = page.Draw();
  EXPECT_NE(text.find("Orchestral score"), std::string::npos) << text;
  EXPECT_NE(text.find("Audio"), std::string::npos);

  // Switching it on asks for its required file; a cancel says where to choose it later.
  RecompLauncherCModFeature feature{};
  const RecompLauncherCModProvider *p = m->mod_provider;
  for (int i = 0; i < p->feature_count(p->context); i++)
    if (p->feature_get(p->context, i, &feature) && !std::strcmp(feature.id, "audio")) break;
  ASSERT_STREQ(feature.id, "audio");
  mod_feature_set_enabled(m, feature, true);
  ASSERT_TRUE(g_picker.open);
  EXPECT_STREQ(g_picker.title, "Score pack");
  builtin_picker_finish(nullptr);
  EXPECT_STREQ(m->mod_message, "Score pack not selected. Select it under Files before PLAY.");

  // PLAY refuses the selection; the reason shows on the Mods page.
  m->view = 0;
  EXPECT_FALSE(launcher_mod_prep_play(nullptr, m));
  EXPECT_EQ(m->view, 4);
  text = page.Draw();
  EXPECT_NE(text.find("Resolve the highlighted mod conflicts before Play."), std::string::npos) << text;
  Halyard::state() = Halyard::Runtime();
}

TEST(LauncherModsView, PackagesViewWithoutFeatureOperations) {
  Page page;
  LauncherModel *m = page.model.get();
  FakeMods mods;
  mods.packages = {"goldsound", "snowfall"};
  mods.table.feature_option_get = nullptr;  // no per-feature interface: packages only
  m->mod_provider = &mods.table;
  m->mod_package_selected = 7;  // not a package: the first listed one is selected
  std::string text = page.Draw();
  EXPECT_TRUE(m->mod_show_packages);
  EXPECT_EQ(m->mod_package_selected, 0);
  EXPECT_NE(text.find("Install .snesmod"), std::string::npos) << text;
  EXPECT_NE(text.find("snowfall"), std::string::npos);
  EXPECT_NE(text.find("[disabled]"), std::string::npos);
  EXPECT_EQ(text.find("Features"), std::string::npos);  // no choice of views

  // A search that hides every row keeps a listed package selected.
  m->mod_package_selected = 1;
  std::snprintf(m->mod_search, sizeof m->mod_search, "no such mod");
  text = page.Draw();
  EXPECT_NE(text.find("No matching packages."), std::string::npos) << text;
  EXPECT_EQ(m->mod_package_selected, 1);
}

TEST(LauncherModsView, MissingRequiredFilesAreAskedForInTurn) {
  Page page;
  LauncherModel *m = page.model.get();
  FakeMods mods;
  mods.features = {{"pack", "feat", "Feature"}};
  mods.features[0].resources = {{"a", "First file", ""},
                                {"b", "Chosen file", "/have/b.bin"},
                                {"c", "Third folder", "", "folder"},
                                {"d", "Optional file", "", "file", false}};
  m->mod_provider = &mods.table;
  RecompLauncherCModFeature f{};
  mods.table.feature_get(&mods, 0, &f);

  mod_feature_set_enabled(m, f, true);
  EXPECT_TRUE(mods.features[0].enabled);
  ASSERT_TRUE(g_picker.open);
  EXPECT_STREQ(g_picker.title, "First file");
  EXPECT_EQ(g_picker.kind, 0);
  builtin_picker_finish("/picked/a.bin");
  ASSERT_TRUE(g_picker.open);
  EXPECT_STREQ(g_picker.title, "Third folder");
  EXPECT_EQ(g_picker.kind, 2);
  builtin_picker_finish("/picked/c");
  EXPECT_FALSE(g_picker.open);  // the optional file is never asked for
  EXPECT_EQ(mods.features[0].resources[0].path, "/picked/a.bin");
  EXPECT_EQ(mods.features[0].resources[2].path, "/picked/c");
  EXPECT_STREQ(m->mod_message, "Third folder verified. Changes apply on PLAY.");

  // A refused path leaves the provider's reason and asks nothing more.
  mods.features[0].resources[0].path.clear();
  mods.features[0].resources[2].path.clear();
  mods.refuse_paths = true;
  prompt_missing_mod_resources(m, "pack", "feat", 0);
  builtin_picker_finish("/picked/wrong.bin");
  EXPECT_FALSE(g_picker.open);
  EXPECT_STREQ(m->mod_message, "Wrong file.");
}

TEST(LauncherModsView, SearchMatchesFoldedAsciiAcrossFields) {
  RecompLauncherCModPackage pkg{};
  std::snprintf(pkg.name, sizeof pkg.name, "Snow  Drift");
  std::snprintf(pkg.id, sizeof pkg.id, "weather");
  std::snprintf(pkg.author, sizeof pkg.author, "\xC3\xA9lodie");
  struct Case {
    const char *query;
    bool match;
  } cases[] = {
      {"", true},
      {"DRIFT WEA", true},
      {"snow drift", false},
      {"snow  drift", true},
      {"\xC3\x89lodie", false},
      {"\xC3\xA9LODIE", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(mod_text_matches(c.query, pkg), c.match);
  }
  RecompLauncherCModFeature f{};
  std::snprintf(f.name, sizeof f.name, "Probe");
  std::snprintf(f.status, sizeof f.status, "Needs attention");
  f.maturity = 2;
  EXPECT_TRUE(mod_feature_text_matches("developer", f));
  EXPECT_TRUE(mod_feature_text_matches("needs att", f));
  EXPECT_FALSE(mod_feature_text_matches("experimental", f));
}

TEST(LauncherModsView, FeaturesSortByGroupNamePackageAndId) {
  auto item = [](int index, const char *group, const char *name, const char *pkg) {
    ModFeatureListItem r{};
    r.index = index;
    std::snprintf(r.feature.group, sizeof r.feature.group, "%s", group);
    std::snprintf(r.feature.name, sizeof r.feature.name, "%s", name);
    std::snprintf(r.feature.package_id, sizeof r.feature.package_id, "%s", pkg);
    return r;
  };
  std::vector<ModFeatureListItem> rows = {item(0, "Audio", "Score", "zeta"), item(1, "", "Zoom", "a"),
                                          item(2, "Audio", "Score", "alpha"), item(3, "Audio", "Score", "alpha")};
  std::stable_sort(rows.begin(), rows.end(), mod_feature_less);
  std::vector<int> order;
  for (const auto &r : rows) order.push_back(r.index);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0}));
}

TEST(LauncherModsView, IntegerCommitsClampAndSnapToTheStepGrid) {
  struct Case {
    int64_t min, max, step, typed, committed;
  } cases[] = {
      {0, 100, 5, 47, 45}, {0, 100, 5, 250, 100},
      {0, 100, 5, -3, 0},  {1, 10, 4, 10, 9},
      {5, 2, 1, 3, 5},     {0, 10, 0, 7, 7},
      {0, 10, -2, 7, 7},   {INT64_MIN, INT64_MAX, 10, 5, 2},  // the grid starts at the minimum, far below
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    RecompLauncherCModOption o{};
    o.min = c.min, o.max = c.max, o.step = c.step;
    EXPECT_EQ(mod_integer_commit_value(c.typed, o), c.committed);
  }
}

// One frame with the text editor of option o; the field's rectangle and whether it
// finished an edit (out then holds the text).
bool TextEditorFrame(const RecompLauncherCModOption &o, ImVec2 mouse, bool down, bool enter, const char *typed,
                     char out[128], ImRect *field) {
  ImGuiIO &io = ImGui::GetIO();
  io.DisplaySize = ImVec2(800, 600);
  io.DeltaTime = 1.0f / 60;
  io.MousePos = mouse;
  io.MouseDown[0] = down;
  io.KeyMap[ImGuiKey_Enter] = 13;
  io.KeysDown[13] = enter;
  if (typed) io.AddInputCharactersUTF8(typed);
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
  bool done = draw_mod_text_option(o, out);
  *field = GImGui->LastItemData.Rect;
  ImGui::End();
  ImGui::Render();
  return done;
}

TEST(LauncherModsView, TextOptionCommitsWhenTheFieldIsLeft) {
  Page page;
  RecompLauncherCModOption o{};
  std::snprintf(o.label, sizeof o.label, "Greeting");
  std::snprintf(o.value, sizeof o.value, "old");
  o.type = 3;
  char out[128] = "";
  ImRect field;
  ImVec2 away(-10, -10);
  TextEditorFrame(o, away, false, false, nullptr, out, &field);
  ImVec2 at = field.GetCenter();
  EXPECT_FALSE(TextEditorFrame(o, at, true, false, nullptr, out, &field));
  EXPECT_FALSE(TextEditorFrame(o, at, false, false, nullptr, out, &field));
  // Typing keeps the unfinished text although the stored value is drawn every frame.
  EXPECT_FALSE(TextEditorFrame(o, at, false, false, "!!", out, &field));
  EXPECT_FALSE(TextEditorFrame(o, at, false, false, nullptr, out, &field));
  EXPECT_STREQ(out, "");
  bool done = TextEditorFrame(o, at, false, true, nullptr, out, &field);
  if (!done) done = TextEditorFrame(o, at, false, false, nullptr, out, &field);
  EXPECT_TRUE(done);
  EXPECT_STREQ(out, "old!!");

  // Entering and leaving the field without typing commits nothing.
  out[0] = 0;
  bool any = false;
  any |= TextEditorFrame(o, at, true, false, nullptr, out, &field);
  any |= TextEditorFrame(o, at, false, false, nullptr, out, &field);
  any |= TextEditorFrame(o, away, true, false, nullptr, out, &field);
  any |= TextEditorFrame(o, away, false, false, nullptr, out, &field);
  EXPECT_FALSE(any);
  EXPECT_STREQ(out, "");
}

TEST(LauncherModsView, DisableAllUndoesItsWorkWhenOneRefuses) {
  Page page;
  FakeMods mods;
  for (const char *id : {"a", "b", "c", "d", "e"}) mods.features.push_back({"pkg", id, id});
  for (auto &f : mods.features) f.enabled = true;
  mods.features[4].hidden = true;  // a developer feature: not concealed here, so switched too
  page.model->mod_provider = &mods.table;
  mods.enable_fails_at = 2;
  mod_disable_all(page.model.get());
  for (const auto &f : mods.features) EXPECT_TRUE(f.enabled) << f.id;
  EXPECT_STREQ(page.model->mod_message, "The feature is locked.");

  mods.enable_fails_at = -1;
  mods.table.conceal_hidden = 1;
  mod_disable_all(page.model.get());
  for (int i = 0; i < 4; i++) EXPECT_FALSE(mods.features[i].enabled);
  EXPECT_TRUE(mods.features[4].enabled);  // concealed features stay as they are
  EXPECT_STREQ(page.model->mod_message, "All mod features disabled. Changes apply on PLAY.");
}

TEST(LauncherModsView, OnlyWebLinksReachTheDesktopOpener) {
  struct Case {
    const char *url;
    bool allowed;
  } cases[] = {
      {"https://example.org/mod", true},
      {"HTTP://example.org", true},
      {"http://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-x https://a", false},
      {"https://a\nb", false},
      {"", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(launcher_web_link_allowed(c.url), c.allowed);
  }
  EXPECT_FALSE(launcher_web_link_allowed(nullptr));
  std::string why;
  EXPECT_FALSE(launcher_open_url("smb://server/share", why));
  EXPECT_FALSE(launcher_open_url("file:///etc/passwd", why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
