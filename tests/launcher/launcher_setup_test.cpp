// The setup and media state: disc labels and numbers, sibling discs found beside a
// located one, BIOS validation without and with a validator, and the launch rules.
#include "launcher/launcher_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "launcher_test_dir.h"

namespace {

std::unique_ptr<LauncherModel> make_model(const LauncherGameDesc &d, const char *rom = nullptr) {
  auto m = std::make_unique<LauncherModel>();
  launcher_model_init(m.get(), nullptr, &d, rom);
  return m;
}

TEST(LauncherSetup, DiscSetAndSiblings) {
  LauncherTestDir dir;
  for (const char *name : {"Game (Disc 1).bin", "Game (Disc 2).bin", "Game (Disc 3).bin", "x disc10.bin"})
    dir.write(name, "d");
  std::string d1 = dir.file("Game (Disc 1).bin"), later = dir.file("missing.bin");
  LauncherDiscRow rows[] = {
      {1, "First", d1.c_str()}, {0, nullptr, later.c_str()}, {0, "", later.c_str()}, {4, "Fourth", nullptr}};
  LauncherGameDesc d{};
  d.system_name = "PLAYSTATION";
  d.discs = rows;
  d.disc_count = 4;  // the fourth has no default path: three discs
  auto m = make_model(d);
  EXPECT_EQ(launcher_model_disc_count(m.get()), 3);
  EXPECT_STREQ(launcher_model_disc_label(m.get(), 0), "First");
  EXPECT_STREQ(launcher_model_disc_label(m.get(), 2), "Disc 3");
  EXPECT_EQ(launcher_model_disc_number(m.get(), 1), 2);
  EXPECT_STREQ(launcher_model_disc_suggested_name(m.get(), 0), "Game (Disc 1).bin");
  EXPECT_EQ(launcher_model_discs_ready_count(m.get()), 1);
  EXPECT_EQ(launcher_model_autofill_sibling_discs(m.get()), 2);
  EXPECT_EQ(launcher_model_disc_path(m.get(), 2), dir.file("Game (Disc 3).bin"));
  EXPECT_EQ(launcher_model_discs_ready_count(m.get()), 3);

  launcher_model_set_disc_path(m.get(), 1, "extra.sbi");  // no SBI combiner
  EXPECT_STREQ(m->setup_message, "Select a supported disc first, then select its matching SBI file.");

  // disc10 is not disc 1 followed by a 0: nothing to fill from it.
  std::string ten = dir.file("x disc10.bin");
  LauncherDiscRow tens[] = {{1, nullptr, ten.c_str()}, {2, nullptr, later.c_str()}};
  d.discs = tens;
  d.disc_count = 2;
  m = make_model(d);
  EXPECT_EQ(launcher_model_autofill_sibling_discs(m.get()), 0);
}

TEST(LauncherSetup, BiosValidation) {
  LauncherTestDir dir;
  char cwd[1024];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  ASSERT_EQ(chdir(dir.path.c_str()), 0);  // a new BIOS writes the sidecars here
  dir.write("bios.bin", "b");
  LauncherGameDesc d{};
  d.bios_used = 1;
  auto m = make_model(d);
  EXPECT_TRUE(m->bios_ok);
  EXPECT_STREQ(m->bios_status_text, "Using OpenBIOS.");
  launcher_model_set_bios_path(m.get(), dir.file("nope.bin").c_str());
  EXPECT_FALSE(m->bios_ok);
  EXPECT_STREQ(m->bios_status_text, "BIOS file not found.");
  EXPECT_TRUE(launcher_model_bios_missing(m.get()));

  d.bios_validate = [](void *, const char *path, const char *, LauncherBiosStatus *st) {
    st->valid = 1;
    st->needs_generate = std::string(path).find("retail") != std::string::npos;
    std::snprintf(st->message, sizeof st->message, "checked");
    return 1;
  };
  m = make_model(d);
  launcher_model_set_bios_path(m.get(), "retail.bin");
  EXPECT_TRUE(m->bios_ok);
  EXPECT_TRUE(m->bios_needs_generate);
  EXPECT_STREQ(m->bios_status_text, "checked");
  EXPECT_EQ(m->settings.bios_path, dir.path + "/retail.bin");  // made absolute
  EXPECT_EQ(dir.read("bios.cfg"), dir.path + "/retail.bin\n");
  ASSERT_EQ(chdir(cwd), 0);
}

TEST(LauncherSetup, LaunchRules) {
  LauncherTestDir dir;
  dir.write("game.sfc", "rom");
  LauncherGameDesc d{};
  auto m = make_model(d, dir.file("game.sfc").c_str());
  EXPECT_EQ(launcher_model_can_launch(m.get()), 1);  // nothing declared, no BIOS
  d.expected_crc32_set = 1;
  m = make_model(d, dir.file("game.sfc").c_str());
  EXPECT_EQ(launcher_model_can_launch(m.get()), 0);
  d.expected_crc32_set = 0;
  d.rom_patch_offered = 1;
  m = make_model(d, dir.file("game.sfc").c_str());
  m->settings.rom_patch_enabled = 1;
  EXPECT_EQ(launcher_model_can_launch(m.get()), 0);
  m = make_model(d, dir.file("missing.sfc").c_str());
  EXPECT_EQ(launcher_model_can_launch(m.get()), 0);
}

}  // namespace
