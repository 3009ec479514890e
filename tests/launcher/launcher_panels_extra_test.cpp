// The launcher's smaller cards: shader presets (which files are listed, their labels,
// which stored setting selects which entry and what a choice stores), the memory-card
// and Transfer Pak layouts and texts, the gyro meter's value, and the cards' places in
// the composed pages, drawn into an ImGui context without a window.
#include "launcher/launcher_panels_extra.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "launcher/launcher_devices.h"
#include "launcher/launcher_input.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_ui.h"
#include "launcher_page_fixture.h"
#include "launcher_test_dir.h"

namespace {

std::unique_ptr<LauncherModel> MakeModel(LauncherGameDesc desc) {
  std::unique_ptr<LauncherModel> m(new LauncherModel{});
  LauncherSettings settings{};
  init_isolated(m.get(), &settings, &desc, nullptr);
  return m;
}

struct PresetFolder {
  LauncherTestDir dir;
  std::string root = dir.file("shaders");
  PresetFolder(std::initializer_list<const char *> files) {
    for (const char *f : files) {
      std::filesystem::path p = std::filesystem::path(root) / f;
      std::filesystem::create_directories(p.parent_path());
      dir.write(std::filesystem::relative(p, dir.path).string(), "void main() {}\n");
    }
  }
};

TEST(ShaderPresets, ListsVisibleShaderFilesSortedWithWordLabels) {
  PresetFolder f({"scanlines/_private/test.glsl", "scanlines/.hidden.glslp", "Scanlines/Basic.GLSLP",
                  "crt/crt-royale_fast.glslp", ".glsl", "notes.txt", "crt/easy.glslp", "_wip/a.glsl"});
  std::vector<ShaderPresetEntry> list;
  shader_presets_scan(f.root, list);
  std::vector<std::string> labels, paths;
  for (const ShaderPresetEntry &e : list) {
    labels.push_back(e.label);
    paths.push_back(e.path);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Crt Crt Royale Fast", "Crt Easy", "Scanlines Basic"}));
  EXPECT_EQ(paths[2], f.root + "/Scanlines/Basic.GLSLP");
}

TEST(ShaderPresets, MissingFolderGivesAnEmptyList) {
  std::vector<ShaderPresetEntry> list{{"stale", "/nowhere"}};
  shader_presets_scan("/nonexistent/krv/shaders", list);
  EXPECT_TRUE(list.empty());
}

TEST(ShaderPresets, StoredPathMatchesByFileIdentity) {
  PresetFolder f({"crt/easy.glslp", "crt/hard.glslp"});
  std::string easy = f.root + "/crt/easy.glslp";
  struct Case {
    const char *stored;
    bool match;
  };
  std::string dotted = f.root + "/crt/../crt/./easy.glslp", other = f.root + "/crt/hard.glslp",
              gone = f.root + "/crt/gone.glslp";
  const Case cases[] = {{easy.c_str(), true}, {dotted.c_str(), true}, {other.c_str(), false}, {gone.c_str(), false},
                        {"", false},          {nullptr, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(null)");
    EXPECT_EQ(shader_path_matches(easy.c_str(), c.stored), c.match);
  }
}

TEST(ShaderPresets, ChoiceIsStoredBelowAssetsForTheSuperNintendoElseBelowTheWorkingFolder) {
  PresetFolder f({"crt/easy.glslp"});
  std::string entry = f.root + "/crt/easy.glslp";
  char cwd[1024];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  ASSERT_EQ(chdir(f.dir.path.c_str()), 0);
  auto snes = MakeModel(launcher_page_desc("SUPER NINTENDO"));
  auto other = MakeModel(launcher_page_desc("PLAYSTATION"));
  EXPECT_EQ(shader_stored_path(snes.get(), entry, f.root), "assets/shaders/crt/easy.glslp");
  EXPECT_EQ(shader_stored_path(other.get(), entry, f.root), "shaders/crt/easy.glslp");
  ASSERT_EQ(chdir("/"), 0);
  EXPECT_EQ(shader_stored_path(snes.get(), entry, f.root), "assets/shaders/crt/easy.glslp");
  ASSERT_EQ(chdir(cwd), 0);
}

TEST(MemoryCards, LayoutNamesBlocksAndPictureHeight) {
  struct LayoutCase {
    int n;
    float avail;
    float width;
    int per_row;
  };
  const LayoutCase layouts[] = {
      {2, 700, 300, 2},  // both fit side by side
      {2, 500, 300, 1},  // the second goes below
      {1, 700, 300, 1},  // one card
      {7, 620, 300, 2},  // an odd count means two
      {2, 200, 200, 1},  // narrower than a card
  };
  for (const LayoutCase &c : layouts) {
    SCOPED_TRACE(testing::Message() << c.n << " cards in " << c.avail);
    MemcardLayout l = memcard_layout(c.n, c.avail, 8);
    EXPECT_FLOAT_EQ(l.width, c.width);
    EXPECT_EQ(l.per_row, c.per_row);
  }
  EXPECT_EQ(memcard_block_count(0xFFFF), 15);
  EXPECT_EQ(memcard_block_count(0x8005), 2);
  char name[64];
  memcard_name("/saves/cards/", 1, name, sizeof name);
  EXPECT_STREQ(name, "Memory Card 2");
  memcard_name("C:\\cards\\slot1.mcd", 0, name, sizeof name);
  EXPECT_STREQ(name, "slot1.mcd");
  EXPECT_FLOAT_EQ(memcard_picture_height(false, 300, 50), 108);
  EXPECT_FLOAT_EQ(memcard_picture_height(true, 300, 150), 92);    // too little height
  EXPECT_FLOAT_EQ(memcard_picture_height(true, 900, 1000), 200);  // capped
}

TEST(TransferPak, ColumnsAndAvailability) {
  EXPECT_EQ(pak_columns(600, 16, 4), 1);
  EXPECT_EQ(pak_columns(700, 16, 4), 2);
  EXPECT_EQ(pak_columns(2000, 16, 3), 3);
  EXPECT_EQ(pak_columns(100, 16, 2), 1);

  LauncherGameDesc d = launcher_page_desc("NINTENDO 64");
  d.tpak_ports = 4;
  auto m = MakeModel(d);
  m->pak_panel_separate = 1;
  EXPECT_FALSE(avail_tpak(m.get()));  // no port carries a pak yet
  launcher_model_set_tpak_rom(m.get(), 0, "/roms/red.gb");
  EXPECT_EQ(avail_tpak(m.get()), 1);
  m->pak_panel_separate = 0;  // the cards stand beside the player card instead
  EXPECT_FALSE(avail_tpak(m.get()));
  auto none = MakeModel(launcher_page_desc("SUPER NINTENDO"));
  EXPECT_FALSE(avail_tpak(none.get()));
}

TEST(Motion, GyroOutputScalesAndClamps) {
  struct Case {
    float rate, sens, out;
  };
  const Case cases[] = {{0, 1, 0}, {1, 1, -128}, {-2, 1.5f, 384}, {100, 4, -1536}, {-100, 4, 1536}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " x " << c.sens);
    EXPECT_FLOAT_EQ(gyro_output(c.rate, c.sens), c.out);
  }
}

// Draws the Dashboard or the Settings page.
struct Page : LauncherPage {
  using LauncherPage::LauncherPage;
  void Draw(int width, bool settings) {
    LauncherPage::Draw(width, settings ? launcher_page_settings : launcher_page_dashboard);
  }
  bool Shown(const char *name) { return Child(name) != nullptr; }
};

TEST(ExtraPanels, OfferedCardsJoinTheirPages) {
  {
    LauncherGameDesc d = launcher_page_desc("NINTENDO 64");
    d.tpak_ports = 2;
    d.identity_panel_offered = 1;
    d.solar_offered = 1;
    Page page(d);
    launcher_model_set_tpak_rom(page.model.get(), 0, "/roms/red.gb");
    launcher_model_set_tpak_rom(page.model.get(), 1, "/roms/blue.gbc");
    for (int width : {819, 1200}) {
      SCOPED_TRACE(width);
      page.Draw(width, false);  // player 1's card with its pak card
      EXPECT_TRUE(page.Shown("pc"));
      EXPECT_TRUE(page.Shown("pak0"));
      EXPECT_FALSE(page.Shown("pak1"));
      EXPECT_TRUE(page.Shown("identity"));
      page.model->pak_panel_separate = 1;  // every pak in a panel of its own, no player card
      page.Draw(width, false);
      EXPECT_FALSE(page.Shown("pc"));
      EXPECT_TRUE(page.Shown("pak0"));
      EXPECT_TRUE(page.Shown("pak1"));
      page.model->pak_panel_separate = 0;
    }
    page.Draw(1200, true);
    EXPECT_TRUE(page.Shown("solar"));
  }
  Page plain(launcher_page_desc("SUPER NINTENDO"));
  plain.Draw(1200, false);
  EXPECT_FALSE(plain.Shown("identity"));
  EXPECT_FALSE(plain.Shown("pak0"));
  plain.Draw(1200, true);
  EXPECT_FALSE(plain.Shown("solar"));
}

// The configuration view: the pak section for a port that has one, the mouse section
// for a keyboard player, the motion section for player 1 only.
TEST(ExtraPanels, ConfigViewSectionsFollowThePlayer) {
  LauncherGameDesc d = launcher_page_desc("NINTENDO 64");
  d.tpak_ports = 1;
  d.mouse_offered = d.gyro_offered = 1;
  Page page(d);
  LauncherModel *m = page.model.get();
  auto config = [](LauncherModel *model, const LauncherTheme &t, int) { panel_controller_config_draw(model, &t); };
  struct Case {
    int player, source;
    bool pak, mouse, motion;
  };
  const Case cases[] = {{0, 1, true, true, true}, {0, 2, true, false, true}, {1, 1, false, true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "player " << c.player + 1 << " source " << c.source);
    m->config_player = c.player;
    m->settings.source[c.player] = c.source;
    page.LauncherPage::Draw(1000, config);
    EXPECT_EQ(page.Shown("cfg_pak"), c.pak);
    EXPECT_EQ(page.Shown("cfg_mouse"), c.mouse);
    EXPECT_EQ(page.Shown("cfg_motion"), c.motion);
    EXPECT_FALSE(page.Shown("cfg_camera"));  // no mod provider
    EXPECT_TRUE(page.Shown("cfg_binds"));
  }
  m->binding_grid_hidden = 1;
  page.LauncherPage::Draw(1000, config);
  EXPECT_TRUE(page.Shown("cfg_src"));
  EXPECT_FALSE(page.Shown("cfg_binds"));
}

TEST(ExtraPanels, MemoryCardConsolesShowBothSlots) {
  Page page(launcher_page_desc("PLAYSTATION"));
  page.Draw(1200, false);
  EXPECT_TRUE(page.Shown("mcp0"));
  EXPECT_TRUE(page.Shown("mcp1"));
}

}  // namespace

namespace {

TEST(AssistTools, ControllerColumnAndPadTextFollowTheConsole) {
  auto psx = MakeModel(launcher_page_desc("PLAYSTATION"));
  auto snes = MakeModel(launcher_page_desc("SUPER NINTENDO"));
  std::strcpy(psx->settings.pad_guid[0], "03000000de280000");
  g_pad_count = 0;
  struct Case {
    const char *what;
    int source;
    int pads;
    const char *pad_guid;
    bool column;
  };
  const Case cases[] = {
      {"keyboard", 1, 1, "03000000de280000", false},
      {"gamepad unplugged", 2, 0, "", false},
      {"another gamepad", 2, 1, "0500000011110000", false},
      {"player 1's gamepad", 2, 1, "03000000de280000", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    psx->settings.source[0] = c.source;
    g_pad_count = c.pads;
    g_pads[0] = LauncherPadInfo{};
    g_pads[0].joystick_id = 7;
    std::strcpy(g_pads[0].guid, c.pad_guid);
    EXPECT_EQ(assist_pad_column_available(psx.get()), c.column);
    EXPECT_TRUE(assist_pad_column_available(snes.get()));
  }
  g_pad_count = 0;
  EXPECT_TRUE(assist_pad_column_available(nullptr));

  char single[48], text[128];
  settings_pad_label(1, single, sizeof single);
  assist_pad_text(psx.get(), 1, text, sizeof text);
  EXPECT_EQ(std::string(text), std::string("select + ") + single);
  assist_pad_text(snes.get(), 1, text, sizeof text);
  EXPECT_STREQ(text, single);
  settings_pad_label(1003, single, sizeof single);  // a chord needs no Select
  assist_pad_text(psx.get(), 1003, text, sizeof text);
  EXPECT_STREQ(text, single);
}

}  // namespace

namespace {

TEST(FocusShortcut, RightFaceButtonOrStartGoingDownCounts) {
  constexpr uint32_t kSouth = 1u << 0, kEast = 1u << 1, kStart = 1u << 6;
  uint32_t prev[8] = {};
  struct Step {
    const char *what;
    uint32_t pad0, pad1;
    bool pressed;
  };
  const Step steps[] = {
      {"nothing", 0, 0, false},
      {"south only", kSouth, 0, false},
      {"east goes down", kSouth | kEast, 0, true},
      {"east held", kEast, 0, false},
      {"start on pad 2", kEast, kStart, true},
      {"released", 0, 0, false},
      {"east again", kEast, 0, true},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.what);
    uint32_t masks[2] = {s.pad0, s.pad1};
    EXPECT_EQ(pad_focus_press(masks, 2, prev), s.pressed);
  }
}

}  // namespace

namespace {

TEST(PsxGrid, DuplicateKeysAreCountedAndNamed) {
  auto m = MakeModel(launcher_page_desc("PLAYSTATION"));
  BindingDisplay &d = m->display;
  std::memset(&d, 0, sizeof d);
  std::strcpy(d.key_label[0][0], "W");      // Up
  std::strcpy(d.key_label_alt[0][6], "W");  // Cross, alternate
  std::strcpy(d.key_label[0][14], "W");     // Start
  std::strcpy(d.key_label[0][4], "(unbound)");
  std::strcpy(d.key_label[0][5], "(unbound)");
  std::strcpy(d.key_label[1][0], "W");  // another player's keys do not count
  EXPECT_EQ(psx_key_label_count(m.get(), 0, "W"), 3);
  EXPECT_EQ(psx_key_label_count(m.get(), 0, "(unbound)"), 0);
  EXPECT_EQ(psx_key_label_count(m.get(), 0, ""), 0);
  char others[160];
  psx_also_bound(m.get(), 0, 0, 0, others, sizeof others);
  EXPECT_STREQ(others, "Cross, Start");
  psx_also_bound(m.get(), 0, 6, 1, others, sizeof others);
  EXPECT_STREQ(others, "Up, Start");
  psx_also_bound(m.get(), 0, 4, 0, others, sizeof others);  // unbound: no list
  EXPECT_STREQ(others, "");
  // Every button on one key: the list stops before passing 159 characters.
  for (int i = 0; i < 24; i++) std::strcpy(d.key_label[0][i], "Q");
  psx_also_bound(m.get(), 0, 0, 0, others, sizeof others);
  EXPECT_LE(std::strlen(others), 159u);
  EXPECT_EQ(std::string(others).rfind("Down, Left", 0), 0u);
  EXPECT_STREQ(psx_button_name(23), "R-Stick Right");
  EXPECT_STREQ(psx_button_name(24), "?");
}

}  // namespace
