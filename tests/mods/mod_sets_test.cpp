// Mod sets and the launcher provider's queries and switches: the effective-set text
// byte for byte, its check and adoption, the cosmetic allow-list, plan and installed
// rows, and the provider's feature, option and resource records.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/launcher_mod_provider.h"
#include "mods/mod_host.h"
#include "mods/mod_runtime.h"
#include "mods/mod_runtime_internal.h"
#include "support/test_support.h"

namespace {

using namespace Halyard;
namespace fs = std::filesystem;

const std::string kSha(64, 'd');

void presentation_plugin() {}

class ModSetsTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = g_mod_host_services, g_mod_host_services = ModHostServices{}; }
  void TearDown() override {
    g_mod_host_services = saved_;
    state() = Runtime();
  }
  ModHostServices saved_;
  krvtest::ScratchDir dir;
  std::string root() const { return dir.file("mods"); }
  void package(const std::string &id, const std::string &version, const std::string &body) {
    fs::path folder = fs::path(root()) / "packages" / id / version;
    fs::create_directories(folder);
    std::ofstream(folder / "manifest.toml") << "format_version = 1\nid = \"" << id << "\"\nversion = \"" << version
                                            << "\"\nname = \"" << id << " name\"\n[[target]]\ngame_id = \"k3\"\n"
                                            << "rom_sha256 = \"" << kSha << "\"\n"
                                            << body;
  }
  void init() { ASSERT_TRUE(mod_runtime_initialize(root(), "k3", kSha, nullptr)); }
  std::string effective() {
    char buf[4096];
    int n = snes_mod_runtime_effective_set_c(buf, sizeof buf);
    EXPECT_EQ(n, (int)std::strlen(buf));
    return buf;
  }
  RecompLauncherCModProvider &provider() { return *snes_mod_runtime_launcher_provider_c(); }
};

const char kGame[] =
    "[[feature]]\nid = \"a\"\nname = \"A\"\ndefault_enabled = true\n"
    "[[feature]]\nid = \"b\"\nname = \"B\"\n"
    "[[option]]\nfeature = \"a\"\nid = \"speed\"\nlabel = \"Speed\"\ntype = \"integer\"\nmax = 9\ndefault = 1\n"
    "[[option]]\nfeature = \"a\"\nid = \"mode\"\nlabel = \"Mode\"\ntype = \"choice\"\ndefault = \"easy\"\n"
    "[[option.choice]]\nvalue = \"easy\"\nlabel = \"Easy\"\n[[option.choice]]\nvalue = \"hard\"\nlabel = \"Hard\"\n";

TEST_F(ModSetsTest, EffectiveSetTextCheckAndAdopt) {
  EXPECT_EQ(effective(), "(none)\n");  // before initialisation too
  package("game", "1.0", kGame);
  init();
  ASSERT_EQ(provider().feature_set_option(nullptr, "game", "a", "speed", "2"), 1);
  EXPECT_EQ(effective(), "game@1.0/a mode=easy speed=2\n");
  EXPECT_EQ(provider().feature_set_option(nullptr, "game", "a", "speed", "12"), 0);
  EXPECT_STREQ(provider().error(nullptr), "Speed is outside its allowed range");

  char why[128];
  struct Case {
    const char *text;
    unsigned code;
    const char *message;
  } cases[] = {
      {"game@1.0/a mode=easy speed=2\n", 0, ""},
      {"other@1/x\n", 1, "missing mod: other"},
      {"game@2.0/a\n", 2, "game needs version 2.0"},
      {"game@1.0/zz\n", 3, "game has no feature zz"},
      {"game@1.0/a turbo=1\n", 3, "game has no option turbo"},
      {"game@1.0/a mode=nightmare\n", 3, "mode=nightmare not available here"},
      {"game@1.0/b\n", 3, "your selection differs; match the host's"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(snes_mod_runtime_check_set_c(c.text, why, sizeof why), c.code);
    EXPECT_STREQ(why, c.message);
  }
  EXPECT_EQ(snes_mod_runtime_check_set_c(nullptr, why, sizeof why), 3u);

  // A set that names a missing package changes nothing.
  EXPECT_EQ(snes_mod_runtime_adopt_set_c("other@1/x\n", why, sizeof why), 1u);
  EXPECT_EQ(effective(), "game@1.0/a mode=easy speed=2\n");
  ASSERT_EQ(snes_mod_runtime_adopt_set_c("game@1.0/b\n", why, sizeof why), 0u) << why;
  EXPECT_EQ(effective(), "game@1.0/b\n");
  ASSERT_EQ(snes_mod_runtime_adopt_set_c("game@1.0/a mode=hard\n", why, sizeof why), 0u) << why;
  EXPECT_EQ(effective(), "game@1.0/a mode=hard speed=2\n");
  EXPECT_TRUE(fs::exists(fs::path(root()) / "state.toml"));

  ModPackageRow rows[2];
  ASSERT_EQ(snes_mod_runtime_plan_rows_c(rows, 2), 1);
  EXPECT_STREQ(rows[0].id, "game");
  EXPECT_STREQ(rows[0].features, "a");
  EXPECT_STREQ(rows[0].name, "game name");
}

TEST_F(ModSetsTest, CosmeticAllowListExemptsPresentationPackages) {
  snes_mod_register_presentation_plugin("test.cosmetic", presentation_plugin);
  package("skin", "1.0",
          "[[feature]]\nid = \"look\"\nname = \"L\"\ndefault_enabled = true\npresentation_only = true\n"
          "[[plugin]]\nfeature = \"look\"\nid = \"test.cosmetic\"\n");
  init();
  EXPECT_EQ(effective(), "skin@1.0/look\n");
  char text[256];
  snes_mod_runtime_unapproved_cosmetics_c(text, sizeof text);
  EXPECT_STREQ(text, "skin@1.0/look\n");

  testing::internal::CaptureStderr();
  snes_mod_runtime_set_cosmetic_allow_c(" ;; skin@1.0 ; ");
  snes_mod_runtime_set_cosmetic_allow_c(" ;; skin@1.0 ; ");
  snes_mod_runtime_set_cosmetic_allow_c("");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "mods: cosmetic allowlist =  ;; skin@1.0 ; \nmods: cosmetic allowlist = (nothing exempt)\n");

  char digest[65];
  ASSERT_EQ(snes_mod_runtime_package_digest_c("skin", "1.0", digest, sizeof digest), 1);
  std::string upper = digest;
  for (char &c : upper) c = (char)std::toupper((unsigned char)c);
  struct Case {
    std::string list;
    bool exempt;
  } cases[] = {
      {" ;; skin@1.0 ; ", true},
      {"skin@1.0.0", false},
      {"skin@1.0 # " + upper, true},
      {"skin@1.0#" + std::string(64, '0') + ";skin@1.0", true},
      {"skin@1.0#" + std::string(64, '0'), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.list);
    testing::internal::CaptureStderr();
    snes_mod_runtime_set_cosmetic_allow_c(c.list.c_str());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(effective(), c.exempt ? "(none)\n" : "skin@1.0/look\n");
    snes_mod_runtime_exempted_packages_c(text, sizeof text);
    EXPECT_EQ(std::string(text), c.exempt ? "skin@1.0#" + std::string(digest) + "\n" : "");
  }
}

TEST_F(ModSetsTest, ProviderRecordsAndSwitches) {
  package("one", "1",
          "[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n"
          "[[plugin]]\nfeature = \"f\"\nid = \"test.shared-plugin\"\n"
          "[[resource]]\nfeature = \"f\"\nid = \"bios\"\nlabel = \"BIOS\"\nshared_key = \"bios\"\n");
  package("two", "1",
          "[[feature]]\nid = \"g\"\nname = \"G\"\n[[plugin]]\nfeature = \"g\"\nid = \"test.shared-plugin\"\n"
          "[[resource]]\nfeature = \"g\"\nid = \"bios\"\nlabel = \"BIOS\"\nshared_key = \"bios\"\n");
  package("two", "2", "[[feature]]\nid = \"g\"\nname = \"G\"\n");
  init();
  RecompLauncherCModProvider &p = provider();
  ASSERT_EQ(p.select(nullptr, "two", "1"), 1);
  EXPECT_EQ(p.select(nullptr, "two", "7"), 0);
  EXPECT_STREQ(p.error(nullptr), "Unknown package version.");
  EXPECT_EQ(p.set_option(nullptr, "two", "x", "y"), 0);
  EXPECT_STREQ(p.error(nullptr), "Package-level options are not used; edit the feature.");

  ASSERT_EQ(p.feature_enable(nullptr, "two", "g", 1), 1);
  RecompLauncherCModFeature f;
  bool seen = false;
  for (int i = 0; i < p.feature_count(nullptr); i++) {
    ASSERT_EQ(p.feature_get(nullptr, i, &f), 1);
    if (std::string(f.package_id) == "one") {
      seen = true;
      EXPECT_EQ(f.enabled, 0);  // switched off by its rival
      EXPECT_STREQ(f.status, "Disabled");
    }
  }
  EXPECT_TRUE(seen);

  // A shared path shows in every package that uses the key.
  ASSERT_EQ(p.feature_resource_set_path(nullptr, "two", "g", "bios", "/bios.bin"), 1);
  RecompLauncherCModResource r;
  ASSERT_EQ(p.feature_resource_get(nullptr, "one", "f", 0, &r), 1);
  EXPECT_STREQ(r.path, "/bios.bin");
  EXPECT_STREQ(r.status, "File not found");
  EXPECT_EQ(r.valid, 0u);
  EXPECT_EQ(p.diagnostic_count(nullptr, "two", "g"), 2);  // the file, then the plugin nobody provides
  RecompLauncherCModDiagnostic d;
  ASSERT_EQ(p.diagnostic_get(nullptr, "two", "g", 0, &d), 1);
  EXPECT_EQ(d.severity, 2);
  EXPECT_STREQ(d.message, "resource:bios");

  RecompLauncherCModVersion v;
  ASSERT_EQ(p.version_count(nullptr, "two"), 2);
  ASSERT_EQ(p.version_get(nullptr, "two", 0, &v), 1);
  EXPECT_STREQ(v.version, "1");
  EXPECT_EQ(v.selected, 1);
  EXPECT_EQ(v.removable, 0);  // in use with a feature on
  ASSERT_EQ(p.version_get(nullptr, "two", 1, &v), 1);
  EXPECT_EQ(v.selected, 0);
  EXPECT_EQ(v.removable, 1);

  ModPackageRow rows[4];
  ASSERT_EQ(snes_mod_runtime_installed_rows_c(rows, 4), 3);
  EXPECT_STREQ(rows[2].id, "two");
  EXPECT_STREQ(rows[2].version, "2");
  char name[1];
  EXPECT_EQ(snes_mod_runtime_have_package_c("two", "3", name, sizeof name), 0);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(snes_mod_runtime_have_package_c("nope", nullptr, nullptr, 0), -1);
  char folder[8];
  EXPECT_EQ(snes_mod_runtime_package_root_c("two", "1", folder, sizeof folder), 0);  // does not fit
  EXPECT_STREQ(folder, "");
}

}  // namespace
