// Content variants: registering builtin and declared variants (defaults, duplicates,
// collisions, the limit, unusable save namespaces), clearing, checking, save folders,
// the last-selection file and preparing a builtin variant.
#include "host/variant_registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/digest.h"
#include "mods/mod_host.h"
#include "mods/mod_runtime_internal.h"
#include "runtime/rtl_game.h"
#include "runtime/sram_file.h"
#include "support/test_support.h"

namespace {

SnesVariant Declared(const char *id, const char *space = "") {
  SnesVariant v = {};
  std::snprintf(v.id, sizeof v.id, "%s", id);
  std::snprintf(v.save_namespace, sizeof v.save_namespace, "%s", space);
  std::snprintf(v.module, sizeof v.module, "main");
  std::snprintf(v.package_id, sizeof v.package_id, "pkg");
  std::snprintf(v.feature_id, sizeof v.feature_id, "f");
  return v;
}

class VariantTest : public testing::Test {
 protected:
  void SetUp() override { snes_variant_reset_for_test(); }
  void TearDown() override { snes_variant_reset_for_test(); }
};

TEST_F(VariantTest, BuiltinsAndDeclared) {
  SnesVariant *main = snes_variant_register_builtin("us", nullptr, "", nullptr, 0, 1, 0x1FFFF, 3);
  ASSERT_NE(main, nullptr);
  EXPECT_STREQ(main->label, "us");
  EXPECT_STREQ(main->module, "main");
  EXPECT_STREQ(main->selector_group, "default");
  EXPECT_TRUE(main->available);
  EXPECT_EQ(snes_variant_active(), main) << "the first builtin becomes active";
  testing::internal::CaptureStderr();
  EXPECT_EQ(snes_variant_register_builtin("us", "Again", nullptr, nullptr, 0, 0, 0, 0), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[variant] duplicate builtin id 'us'"), std::string::npos);

  SnesVariant d = Declared("hard");
  ASSERT_STREQ(snes_variant_register_declared(&d), "hard");
  SnesVariant *hard = snes_variant_at(1);
  EXPECT_STREQ(hard->label, "hard");
  EXPECT_STREQ(hard->save_namespace, "hard");
  EXPECT_STREQ(hard->selector_group, "default");
  EXPECT_STREQ(hard->status, "not yet checked");
  EXPECT_FALSE(hard->available);
  EXPECT_EQ(snes_variant_active(), main);

  std::snprintf(d.label, sizeof d.label, "Hard mode");
  EXPECT_STREQ(snes_variant_register_declared(&d), "hard");
  EXPECT_EQ(snes_variant_count(), 2) << "re-declaring replaces in place";
  EXPECT_STREQ(snes_variant_at(1)->label, "Hard mode");

  SnesVariant clash = Declared("us");
  testing::internal::CaptureStderr();
  EXPECT_EQ(snes_variant_register_declared(&clash), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("collides with the title's builtin variant"),
            std::string::npos);

  // The registry holds 32: the 33rd is refused, naming the limit and the id.
  for (int i = 2; i < 32; i++) {
    SnesVariant more = Declared(("v" + std::to_string(i)).c_str());
    ASSERT_NE(snes_variant_register_declared(&more), nullptr);
  }
  SnesVariant last = Declared("v32");
  testing::internal::CaptureStderr();
  EXPECT_EQ(snes_variant_register_declared(&last), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("registry full (32); 'v32' dropped"), std::string::npos);

  snes_variant_clear_declared();
  EXPECT_EQ(snes_variant_count(), 1);
  EXPECT_EQ(snes_variant_active(), main);
  EXPECT_EQ(snes_variant_find("hard"), nullptr);
}

TEST_F(VariantTest, SaveNamespaceMustBeAPlainName) {
  struct Case {
    const char *id, *space;
    bool accepted;
  } const kCases[] = {
      {"a", "../escape", false}, {"b", "x/y", false},  {"c", "x\\y", false}, {"d", "..", false},
      {"e", ".hidden", false},   {"f", "a..b", false}, {"g", "", true},      {"h", "Hard-mode_2.1", true},
      {"../up", "", false},  // the id stands in for an empty namespace
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.space);
    SnesVariant d = Declared(c.id, c.space);
    testing::internal::CaptureStderr();
    const char *id = snes_variant_register_declared(&d);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(id != nullptr, c.accepted);
    if (!c.accepted) {
      EXPECT_NE(err.find("not a plain name"), std::string::npos) << err;
    }
  }
}

TEST_F(VariantTest, SaveRoots) {
  SnesVariant *builtin = snes_variant_register_builtin("us", nullptr, nullptr, nullptr, 0, 0, 0, 0);
  SnesVariant d = Declared("hard", "hardns");
  snes_variant_register_declared(&d);
  const SnesVariant *hard = snes_variant_at(1);
  struct Case {
    const SnesVariant *v;
    int profile;
    const char *root;
    const char *expected;
  } const kCases[] = {
      {builtin, 1, nullptr, "saves"},
      {builtin, 2, nullptr, "saves/variants/us/p2"},
      {hard, 1, "", "saves/variants/hardns/p1"},
      {hard, 7, "/data", "/data/variants/hardns/p3"},
      {hard, 0, "/data", "/data/variants/hardns/p1"},
      {nullptr, 2, "/data", "/data"},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.expected);
    char out[128];
    snes_variant_save_root(c.v, c.profile, c.root, out, sizeof out);
    EXPECT_STREQ(out, c.expected);
  }
}

TEST_F(VariantTest, LastSelection) {
  krvtest::ScratchDir dir;
  snes_variant_register_builtin("us", nullptr, nullptr, nullptr, 0, 0, 0, 0);
  SnesVariant *v = snes_variant_at(0);
  const std::string root = dir.file("saves");
  ASSERT_EQ(snes_variant_store_last_selection(root.c_str(), v, 2), 1);
  char id[64];
  int profile = 0;
  EXPECT_EQ(snes_variant_load_last_selection(root.c_str(), id, sizeof id, &profile), 1);
  EXPECT_STREQ(id, "us");
  EXPECT_EQ(profile, 2);
  struct Case {
    const char *text;
    int result;
    int profile;
  } const kCases[] = {
      {"us\r\n0\n", 1, 1}, {"us\n", 1, 1}, {"us\n3\n", 1, 3}, {"gone\n2\n", 0, 2}, {"\n2\n", 0, 0},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.text);
    std::ofstream(root + "/variants/last-selection.txt") << c.text;
    profile = 0;
    EXPECT_EQ(snes_variant_load_last_selection(root.c_str(), id, sizeof id, &profile), c.result);
    EXPECT_EQ(profile, c.profile);
  }
  EXPECT_EQ(snes_variant_load_last_selection(dir.file("none").c_str(), id, sizeof id, &profile), 0);
}

TEST_F(VariantTest, CheckAndPrepare) {
  krvtest::ScratchDir dir;
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  const RtlGameInfo *game_before = g_rtl_game_info;
  snes_variant_register_builtin("us", nullptr, nullptr, nullptr, 0, 0, 0, 0);
  SnesVariant d = Declared("hard");
  snes_variant_register_declared(&d);
  const uint8_t rom[64] = {1, 2, 3};
  snes_variant_refresh(rom, sizeof rom);
  EXPECT_TRUE(snes_variant_at(0)->available);
  EXPECT_FALSE(snes_variant_at(1)->available);
  EXPECT_STREQ(snes_variant_at(1)->status, "enable it in Mods");

  const uint8_t *image = nullptr;
  size_t len = 0;
  int owned = -1;
  char error[160];
  EXPECT_EQ(snes_variant_prepare("hard", 1, rom, sizeof rom, &image, &len, &owned, error, sizeof error), 0);
  EXPECT_STREQ(error, "enable it in Mods");
  EXPECT_EQ(snes_variant_prepare("nope", 1, rom, sizeof rom, &image, &len, &owned, error, sizeof error), 0);
  EXPECT_STREQ(error, "unknown variant");
  EXPECT_EQ(snes_variant_prepare("us", 1, nullptr, 0, &image, &len, &owned, error, sizeof error), 0);
  EXPECT_STREQ(error, "no launched ROM");

  RtlSetSaveRoot(nullptr);
  testing::internal::CaptureStdout();
  ASSERT_EQ(snes_variant_prepare("us", 1, rom, sizeof rom, &image, &len, &owned, error, sizeof error), 1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("[variant] active 'us'"), std::string::npos);
  EXPECT_EQ(image, rom);
  EXPECT_EQ(owned, 0);
  EXPECT_STREQ(RtlSaveRoot(), "saves") << "a builtin's first profile keeps the plain save folder";
  char id[64];
  int profile = 0;
  EXPECT_EQ(snes_variant_load_last_selection(nullptr, id, sizeof id, &profile), 1);
  EXPECT_STREQ(id, "us");

  testing::internal::CaptureStdout();
  ASSERT_EQ(snes_variant_prepare("us", 2, rom, sizeof rom, &image, &len, &owned, error, sizeof error), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_STREQ(RtlSaveRoot(), "saves/variants/us/p2");
  EXPECT_EQ(snes_variant_active_profile(), 2);
  EXPECT_EQ(access("saves/variants/us/p2", F_OK), 0);

  RtlSetSaveRoot(nullptr);
  RtlRegisterGame(game_before);
  ASSERT_EQ(chdir(cwd), 0);
}

TEST_F(VariantTest, ModPublishedVariantsArriveThroughTheHostServices) {
  DeclaredVariant d = {};
  std::snprintf(d.id, sizeof d.id, "pkgvar");
  std::snprintf(d.patch_path, sizeof d.patch_path, "/pkg/p.ips");
  d.boot_poke_count = 9;
  d.boot_entry = 0x00C000;
  EXPECT_STREQ(snes_variant_register_mod_declared(&d), "pkgvar");
  const SnesVariant *v = snes_variant_at(0);
  EXPECT_STREQ(v->patch_path, "/pkg/p.ips");
  EXPECT_EQ(v->boot_poke_count, 8u);
  EXPECT_EQ(v->boot_entry, 0x00C000u);
}

// The checks of a declared variant, in order, over a mods root with one package whose
// feature is enabled and whose source ROM the player selected.
TEST_F(VariantTest, DeclaredVariantChecks) {
  namespace fs = std::filesystem;
  krvtest::ScratchDir dir;
  const std::string sha(64, 'a');
  const fs::path folder = fs::path(dir.path()) / "mods/packages/pkg/1";
  fs::create_directories(folder);
  std::ofstream(folder / "manifest.toml")
      << "format_version = 1\nid = \"pkg\"\nversion = \"1\"\nname = \"P\"\n[[target]]\ngame_id = \"k3\"\n"
         "rom_sha256 = \""
      << sha
      << "\"\n[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n"
         "[[external_rom]]\nfeature = \"f\"\nid = \"src\"\nlabel = \"S\"\n";
  ModHostServices saved = g_mod_host_services;
  g_mod_host_services = ModHostServices{};
  ASSERT_TRUE(Halyard::mod_runtime_initialize(dir.file("mods"), "k3", sha, nullptr));

  // A source of 1 MiB behind a 512-byte copier header, and patches for it.
  std::vector<uint8_t> image(0x100000, 0x11), headered(512 + image.size(), 0x11);
  std::fill(headered.begin(), headered.begin() + 512, 0xFF);
  std::ofstream(dir.file("src.smc"), std::ios::binary).write((const char *)headered.data(), headered.size());
  std::ofstream(dir.file("empty.ips"), std::ios::binary) << "PATCHEOF";
  std::ofstream(dir.file("bad.ips"), std::ios::binary) << "PATCH\x00\x00\x10\x00\x09EOF";
  uint8_t image_sha[32];
  sha256_compute(image.data(), image.size(), image_sha);

  struct Case {
    const char *name;
    const char *module, *feature, *resource_path, *patch;
    bool source_digest, patched_digest_wrong;
    const char *status;
  } const kCases[] = {
      {"feature off", "main", "g", "src.smc", "", false, false, "enable it in Mods"},
      {"no such module", "nope", "f", "src.smc", "", false, false, "module 'nope' is not part of this build"},
      {"source not selected", "main", "f", "", "", false, false, "select the required ROM in Mods"},
      {"source missing", "main", "f", "gone.smc", "", false, false, "ROM file not found"},
      {"wrong source", "main", "f", "empty.ips", "", true, false, "ROM does not match the required image"},
      {"patch missing", "main", "f", "src.smc", "none.ips", true, false, "patch file missing"},
      {"patch invalid", "main", "f", "src.smc", "bad.ips", true, false, "patch is not a valid IPS or BPS file"},
      {"patched digest", "main", "f", "src.smc", "empty.ips", true, true,
       "patched ROM does not match its declared digest"},
      // The header was skipped and the patch applied; this build's module names no image.
      {"module image", "main", "f", "src.smc", "empty.ips", true, false, "image does not match module 'main'"},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    Halyard::state().selections["pkg"].features["f"].resources["src"] =
        *c.resource_path ? dir.file(c.resource_path) : "";
    SnesVariant d = Declared("v");
    std::snprintf(d.module, sizeof d.module, "%s", c.module);
    std::snprintf(d.feature_id, sizeof d.feature_id, "%s", c.feature);
    std::snprintf(d.source_resource, sizeof d.source_resource, "src");
    if (*c.patch) std::snprintf(d.patch_path, sizeof d.patch_path, "%s", dir.file(c.patch).c_str());
    d.source_sha256_present = c.source_digest;
    std::memcpy(d.source_sha256, image_sha, 32);
    d.patched_sha256_present = 1;
    std::memcpy(d.patched_sha256, image_sha, 32);
    d.patched_sha256[0] ^= c.patched_digest_wrong;
    ASSERT_NE(snes_variant_register_declared(&d), nullptr);
    snes_variant_refresh(nullptr, 0);
    EXPECT_STREQ(snes_variant_at(0)->status, c.status);
    EXPECT_FALSE(snes_variant_at(0)->available);
  }
  Halyard::state() = Halyard::Runtime();
  g_mod_host_services = saved;
}

}  // namespace
