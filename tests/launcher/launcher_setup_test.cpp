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
  init_isolated(m.get(), nullptr, &d, rom);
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

int s_verdict;  // what the fake validator answers: 0 refuse, 1 valid, 2 needs generating

TEST(LauncherSetup, BiosRequestAndConfirmation) {
  LauncherTestDir dir;
  char cwd[1024];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  LauncherGameDesc d{};
  d.bios_used = d.setup_offered = 1;
  d.bios_validate = [](void *, const char *path, const char *, LauncherBiosStatus *st) {
    if (!*path) return st->valid = 1;
    st->valid = s_verdict != 0;
    st->needs_generate = s_verdict == 2;
    return s_verdict == 0 ? 0 : 1;
  };
  s_verdict = 1;
  auto m = make_model(d);
  m->setup_active = 0;
  launcher_model_request_bios_path(m.get(), "scph.bin");
  EXPECT_EQ(m->settings.bios_path, dir.path + "/scph.bin");
  s_verdict = 0;
  launcher_model_request_bios_path(m.get(), "SCPH.BIN");  // the same file in other case: nothing
  EXPECT_FALSE(m->bios_confirm_open);
  launcher_model_request_bios_path(m.get(), "other.bin");  // refused outright: asks
  EXPECT_TRUE(m->bios_confirm_open);
  EXPECT_STREQ(m->bios_status_text, "BIOS verification failed.");
  launcher_model_bios_confirm_cancel(m.get());
  EXPECT_STREQ(m->bios_pending_path, "");
  EXPECT_EQ(m->settings.bios_path, dir.path + "/scph.bin");

  s_verdict = 2;  // inside the wizard a BIOS to generate is swapped in at once
  m->setup_active = 1;
  launcher_model_request_bios_path(m.get(), "retail.bin");
  EXPECT_TRUE(m->bios_swapped);
  EXPECT_EQ(std::string(m->bios_prev_path), dir.path + "/scph.bin");
  EXPECT_STREQ(launcher_model_setup_bios_regen_blocker(m.get()), "Generate is unavailable (project/SDK not found)");
  launcher_model_request_bios_path(m.get(), "");  // back to OpenBIOS
  EXPECT_STREQ(m->settings.bios_path, "");
  EXPECT_FALSE(m->bios_swapped);
  ASSERT_EQ(chdir(cwd), 0);
}

TEST(LauncherSetup, ToolchainStep) {
  LauncherGameDesc d{};
  d.setup_offered = d.toolchain_step_offered = 1;
  d.toolchain_present = [] { return 1; };
  d.toolchain_versions = [](char *installed, int n, char *available, int k) {
    std::snprintf(installed, n, "1.0");
    std::snprintf(available, k, "1.1");
    return 1;
  };
  auto m = make_model(d);
  EXPECT_TRUE(m->setup_active);  // no medium yet
  EXPECT_TRUE(m->toolchain_update_available);
  EXPECT_STREQ(m->toolchain_available_version, "1.1");
  EXPECT_EQ(m->setup_step, 0);
  launcher_model_start_ensure_toolchain(m.get());
  EXPECT_STREQ(m->setup_message, "Toolchain install is not available in this build.");
  launcher_model_skip_toolchain_update(m.get());
  EXPECT_EQ(m->setup_step, 1);
  EXPECT_STREQ(m->job_status, "Keeping current toolchain — continue with BIOS and disc.");
  launcher_model_start_ensure_toolchain(m.get());
  EXPECT_STREQ(m->job_status, "Using existing portable toolchain.");
}

}  // namespace
