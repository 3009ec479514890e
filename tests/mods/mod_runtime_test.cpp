// The mod runtime over a mods root built by each test: the catalogue scan (and the
// packages it leaves out), the selection file both ways, the selection rules,
// validation, the commit before boot and the temporary selection.
#include "mods/mod_runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/digest.h"
#include "mods/mod_host.h"
#include "mods/mod_runtime_internal.h"
#include "support/test_support.h"

namespace {

using namespace Halyard;
namespace fs = std::filesystem;

// A synthetic supported image and its digest.
const std::vector<uint8_t> kImage(32768, 0x5A);

std::string sha_hex(const std::vector<uint8_t> &bytes, size_t skip = 0) {
  uint8_t d[32];
  sha256_compute(bytes.data() + skip, bytes.size() - skip, d);
  static const char kHex[] = "0123456789abcdef";
  std::string s;
  for (uint8_t b : d) s += kHex[b >> 4], s += kHex[b & 15];
  return s;
}

class ModRuntimeTest : public ::testing::Test {
 protected:
  // The host's services are whatever another test of the program left: start without them.
  void SetUp() override { saved_ = g_mod_host_services, g_mod_host_services = ModHostServices{}; }
  void TearDown() override { g_mod_host_services = saved_; }
  ModHostServices saved_;
  krvtest::ScratchDir dir;
  const std::string sha = sha_hex(kImage);

  std::string root() const { return dir.file("mods"); }

  // A package version with one target for this game and the given feature sections.
  void package(const std::string &id, const std::string &version, const std::string &body,
               const std::string &manifest_version = "") {
    fs::path folder = fs::path(root()) / "packages" / id / version;
    fs::create_directories(folder);
    std::ofstream(folder / "manifest.toml")
        << "format_version = 1\nid = \"" << id << "\"\nversion = \""
        << (manifest_version.empty() ? version : manifest_version) << "\"\nname = \"" << id
        << "\"\n[[target]]\ngame_id = \"k3\"\nrom_sha256 = \"" << sha << "\"\n"
        << body;
  }
  bool init() { return mod_runtime_initialize(root(), "k3", sha, nullptr); }
  std::string write(const std::string &name, const std::vector<uint8_t> &bytes) {
    const std::string path = dir.file(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    return path;
  }
  const Package &pkg(const std::string &id) { return *selected_package(state(), id); }
  const Feature &feat(const std::string &id, const std::string &f) { return *find_feature(pkg(id), f); }
};

TEST_F(ModRuntimeTest, ScanKeepsGoodPackagesAndSkipsBadOnes) {
  ASSERT_TRUE(init()) << state().last_error;
  EXPECT_TRUE(fs::is_directory(fs::path(root()) / "packages"));
  ASSERT_EQ(state().packages.size(), 1u);  // the built-in coverage package only
  EXPECT_TRUE(state().packages.begin()->second.begin()->second.engine_owned);

  const std::string f = "[[feature]]\nid = \"f\"\nname = \"F\"\n";
  package("multi", "1.9.0", f);
  package("multi", "1.10.0", f);
  package("mismatch", "1.0", f, "1.0.0");
  package("broken", "1", "[[feature]]\nid = \"F\"\nname = \"F\"\n");
  std::ofstream(fs::path(root()) / "packages" / "stray-file");
  fs::create_directories(fs::path(root()) / "packages" / "empty" / "1");
  ASSERT_TRUE(init()) << state().last_error;
  Runtime &rt = state();
  EXPECT_EQ(rt.packages.count("mismatch"), 0u);
  EXPECT_EQ(rt.packages.count("broken"), 0u);
  ASSERT_EQ(rt.packages.count("multi"), 1u);
  EXPECT_EQ(rt.packages["multi"].begin()->first, "1.10.0");  // text order
  EXPECT_EQ(selected_package(rt, "multi")->version, "1.9.0");
  std::vector<std::string> skipped = rt.skipped_packages;
  std::sort(skipped.begin(), skipped.end());
  ASSERT_EQ(skipped.size(), 2u);
  EXPECT_EQ(skipped[0], "manifest has an invalid or duplicate feature");
  EXPECT_EQ(skipped[1], "package directory does not match manifest: " +
                            (fs::path(root()) / "packages" / "mismatch" / "1.0" / "manifest.toml").string());

  rt.selections["multi"].version = "1.10.0";
  EXPECT_EQ(selected_package(rt, "multi")->version, "1.10.0");
  rt.selections["multi"].version = "2.0";
  EXPECT_EQ(selected_package(rt, "multi")->version, "1.9.0");
}

TEST_F(ModRuntimeTest, InitialisationRefusals) {
  EXPECT_FALSE(mod_runtime_initialize(root(), "k3", std::string(64, 'A'), nullptr));
  EXPECT_EQ(state().last_error, "invalid SNES mod target identity");
  EXPECT_FALSE(mod_runtime_initialize(root(), "", sha, nullptr));
  fs::create_directories(fs::path(root()) / "state.toml");
  std::string why;
  EXPECT_FALSE(mod_runtime_initialize(root(), "k3", sha, &why));
  EXPECT_EQ(why, "cannot read mod state");
  EXPECT_FALSE(state().initialized);
  EXPECT_EQ(snes_mod_runtime_launcher_provider_c(), nullptr);
}

TEST_F(ModRuntimeTest, SelectionFileRoundTrip) {
  package("pkg", "1.0.0",
          "[[feature]]\nid = \"on\"\nname = \"On\"\ndefault_enabled = true\n"
          "[[feature]]\nid = \"off\"\nname = \"Off\"\n"
          "[[option]]\nfeature = \"off\"\nid = \"speed\"\nlabel = \"Speed\"\ntype = \"integer\"\nmax = 9\n"
          "default = 1\n"
          "[[resource]]\nfeature = \"off\"\nid = \"pack\"\nlabel = \"Pack\"\nrequired = false\n");
  ASSERT_TRUE(init());
  Runtime &rt = state();
  EXPECT_TRUE(feature_enabled(rt, pkg("pkg"), feat("pkg", "on")));  // follows its default
  FeatureSelection &off = rt.selections["pkg"].features["off"];
  off.enabled = true, off.has_enabled = true;
  off.values["speed"] = "7";
  off.resources["pack"] = "C:\\msu \"pack\" # 1";
  off.resources["empty"] = "";
  rt.shared_resources["bios"] = "/x/bios.bin";
  ASSERT_TRUE(save_state(rt, nullptr));
  std::ifstream in(fs::path(root()) / "state.toml");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text,
            "format_version = 1\n\n[[shared_resource]]\nid = \"bios\"\npath = \"/x/bios.bin\"\n\n[[package]]\nid = "
            "\"halyard.diagnostics.coverage\"\nversion = \"1.0.0\"\n\n[[package]]\nid = "
            "\"pkg\"\nversion = \"1.0.0\"\n\n[[feature]]\npackage_id = \"halyard.diagnostics.coverage\"\nid = "
            "\"capture\"\n\n[[feature]]\npackage_id = \"pkg\"\nid = \"off\"\nenabled = true\n\n"
            "[feature.values]\nspeed = \"7\"\n\n[[resource]]\npackage_id = \"pkg\"\nfeature_id = \"off\"\nid = "
            "\"pack\"\npath = \"C:\\\\msu \\\"pack\\\" # 1\"\n\n[[feature]]\npackage_id = \"pkg\"\nid = \"on\"\n");

  ASSERT_TRUE(init());
  Runtime &again = state();
  const FeatureSelection &back = again.selections["pkg"].features["off"];
  EXPECT_TRUE(back.enabled && back.has_enabled);
  EXPECT_EQ(back.values.at("speed"), "7");
  EXPECT_EQ(back.resources.at("pack"), "C:\\msu \"pack\" # 1");
  EXPECT_EQ(back.resources.count("empty"), 0u);
  // The feature that followed its default still follows it: no choice was written.
  EXPECT_FALSE(again.selections["pkg"].features["on"].has_enabled);
  EXPECT_EQ(again.shared_resources.at("bios"), "/x/bios.bin");
  char value[8];
  EXPECT_EQ(snes_mod_runtime_feature_option_value_c("pkg", "off", "speed", value, sizeof value), 1);
  EXPECT_STREQ(value, "7");
}

TEST_F(ModRuntimeTest, SelectionFileReaderTolerance) {
  package("pkg", "1.0.0",
          "[[feature]]\nid = \"a\"\nname = \"A\"\n[[feature]]\nid = \"b\"\nname = \"B\"\n"
          "[[resource]]\nfeature = \"a\"\nid = \"shared\"\nlabel = \"S\"\n"
          "[[resource]]\nfeature = \"b\"\nid = \"shared\"\nlabel = \"S\"\n");
  fs::create_directories(root());
  std::ofstream(fs::path(root()) / "state.toml") << "format_version = 1\n"
                                                    "[[feature]]\npackage_id = \"ghost\"\nid = \"x\"\nenabled = true\n"
                                                    "[[feature]]\npackage_id = \"pkg\"\nid = \"b\"\n[other]\n"
                                                    "enabled = false # still feature b\n"
                                                    "[feature.values]\nbare = 5\nq = \"a#b\" # c\n"
                                                    "[[resource]]\npackage_id = \"pkg\"\nid = \"shared\"\n"
                                                    "path = \"/p\"\n";
  ASSERT_TRUE(init());
  Runtime &rt = state();
  EXPECT_EQ(rt.selections["ghost"].version, "");
  EXPECT_TRUE(rt.selections["ghost"].features["x"].enabled);
  const FeatureSelection &b = rt.selections["pkg"].features["b"];
  EXPECT_TRUE(b.has_enabled);
  EXPECT_FALSE(b.enabled);
  EXPECT_EQ(b.values.count("bare"), 0u);
  EXPECT_EQ(b.values.at("q"), "a#b");
  EXPECT_EQ(rt.selections["pkg"].features["a"].resources.at("shared"), "/p");  // the first declaring feature
}

TEST_F(ModRuntimeTest, RivalsSharedPathsAndQueries) {
  package("one", "1",
          "[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n"
          "[[plugin]]\nfeature = \"f\"\nid = \"test.rival\"\n"
          "[[resource]]\nfeature = \"f\"\nid = \"r\"\nlabel = \"R\"\nshared_key = \"bios\"\n");
  package("two", "1",
          "[[feature]]\nid = \"g\"\nname = \"G\"\n[[plugin]]\nfeature = \"g\"\nid = \"test.rival\"\n"
          "[[feature]]\nid = \"h\"\nname = \"H\"\ndefault_enabled = true\n"
          "[[resource]]\nfeature = \"g\"\nid = \"r\"\nlabel = \"R\"\nshared_key = \"bios\"\n");
  ASSERT_TRUE(init());
  Runtime &rt = state();
  rt.selections["two"].features["g"] = {true, true, {}, {{"r", "/bios/two.bin"}}};
  deselect_plugin_rivals(rt, pkg("two"), feat("two", "g"));
  const FeatureSelection &f = rt.selections["one"].features["f"];
  EXPECT_FALSE(f.enabled);
  EXPECT_TRUE(f.has_enabled);
  EXPECT_TRUE(feature_enabled(rt, pkg("two"), feat("two", "h")));  // shares no plugin: untouched

  const Resource &r1 = *find_resource(pkg("one"), "f", "r");
  EXPECT_EQ(resource_path(rt, pkg("one"), feat("one", "f"), r1), "/bios/two.bin");
  EXPECT_EQ(rt.shared_resources.at("bios"), "/bios/two.bin");
  rt.shared_resources["bios"] = "";
  EXPECT_EQ(resource_path(rt, pkg("two"), feat("two", "g"), *find_resource(pkg("two"), "g", "r")), "");
  rt.shared_resources["bios"] = "/abc";
  char out[5];
  EXPECT_EQ(snes_mod_runtime_resource_path_c("one", "f", "r", out, 4), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(snes_mod_runtime_resource_path_c("one", "f", "r", out, 5), 1);
  EXPECT_STREQ(out, "/abc");
  EXPECT_EQ(snes_mod_runtime_feature_enabled_c("two", "g"), 1);
  EXPECT_EQ(snes_mod_runtime_feature_enabled_c("two", "nope"), 0);
}

TEST_F(ModRuntimeTest, ResourceFilesAndTheirDigests) {
  const std::string plain = write("plain.sfc", std::vector<uint8_t>(2048, 1));
  std::vector<uint8_t> headered(1536, 2);  // a copier header before 1 KiB
  const std::string with_header = write("headered.sfc", headered);
  std::string hex;
  ASSERT_TRUE(sha256_file(plain, hex, nullptr));
  EXPECT_EQ(hex, sha_hex(std::vector<uint8_t>(2048, 1)));
  ASSERT_TRUE(sha256_file(with_header, hex, nullptr));
  EXPECT_EQ(hex, sha_hex(headered, 512));

  Resource r;
  r.label = "ROM";
  struct Case {
    const char *name;
    std::string format, normalized, path;
    bool required;
    int64_t size;
    bool ok;
    const char *status;
  } cases[] = {
      {"required file unset", "", "", "", true, 0, false, "Required: select a file"},
      {"required folder unset", "folder", "", "", true, 0, false, "Required: select a folder"},
      {"optional unset", "", "", "", false, 0, true, "Not selected"},
      {"missing file", "", "", dir.file("none"), true, 0, false, "File not found"},
      {"folder for a file", "directory", "", plain, true, 0, false, "Folder not found"},
      {"wrong size", "", "", plain, true, 10, false, "File size does not match"},
      {"folder with size", "directory", "", dir.path(), true, 10, true, "Selected"},
      {"folder with digest", "directory", sha, dir.path(), true, 0, false, "ROM size is invalid"},
      {"plain accepted", "", "", plain, true, 2048, true, "Selected"},
      {"digest matches", "", sha_hex(headered, 512), with_header, true, 0, true, "ROM verified"},
      {"digest differs", "", sha, plain, true, 0, false, "Wrong ROM: select the original supported version"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    r.format = c.format, r.normalized_sha256 = c.normalized, r.required = c.required, r.size = c.size;
    std::string status;
    EXPECT_EQ(validate_resource_file(r, c.path, &status), c.ok);
    EXPECT_EQ(status, c.status);
  }
  // A mismatch is explained by the host's ROM check once per file, digest and ROM catalogue.
  static int checks;
  checks = 0;
  g_mod_host_services.rom_identity_check_file = [](const char *, const SnesRomRevision *, int, const char *, char *m,
                                                   size_t n) {
    checks++;
    snprintf(m, n, "Wrong ROM: the fake dump");
    return 1;
  };
  r.format = "", r.normalized_sha256 = std::string(63, '0') + "1", r.size = 0;
  std::string status;
  EXPECT_FALSE(validate_resource_file(r, plain, &status));
  EXPECT_EQ(status, "Wrong ROM: the fake dump");
  EXPECT_FALSE(validate_resource_file(r, plain, &status));
  EXPECT_EQ(checks, 1);
  snes_mod_runtime_set_rom_catalog_c(nullptr, 0);
  EXPECT_FALSE(validate_resource_file(r, plain, &status));
  EXPECT_EQ(checks, 2);
}

TEST_F(ModRuntimeTest, ValidationDiagnostics) {
  static auto plugin = [] {};
  ASSERT_EQ(snes_mod_register_activation_plugin("test.shared", +plugin), 1);
  package("a", "1",
          "[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n"
          "[[plugin]]\nfeature = \"f\"\nid = \"test.shared\"\n");
  package("b", "1",
          "[[feature]]\nid = \"g\"\nname = \"G\"\ndefault_enabled = true\n"
          "[[resource]]\nfeature = \"g\"\nid = \"rom\"\nlabel = \"R\"\n"
          "[[plugin]]\nfeature = \"g\"\nid = \"test.shared\"\n[[plugin]]\nfeature = \"g\"\nid = \"test.none\"\n");
  fs::path other = fs::path(root()) / "packages" / "c" / "1";
  fs::create_directories(other);
  std::ofstream(other / "manifest.toml") << "format_version = 1\nid = \"c\"\nversion = \"1\"\nname = \"c\"\n"
                                            "[[target]]\ngame_id = \"other\"\nrom_sha256 = \""
                                         << sha
                                         << "\"\n[[feature]]\nid = \"h\"\nname = \"H\"\ndefault_enabled = "
                                            "true\n[[plugin]]\nfeature = \"h\"\nid = \"test.none\"\n";
  ASSERT_TRUE(init());
  const Validation &v = state().validation;
  EXPECT_FALSE(v.valid);
  std::vector<std::string> got;
  for (const Diagnostic &d : v.diagnostics)
    got.push_back(d.package_id + "/" + d.feature_id + " " + d.related_package_id + "/" + d.related_feature_id + " " +
                  d.message + " " + d.detail);
  EXPECT_EQ(got, (std::vector<std::string>{
                     "b/g / resource:rom Required: select a file",
                     "b/g a/f plugin:test.shared Two enabled features claim the same trusted plugin.",
                     "a/f b/g plugin:test.shared Two enabled features claim the same trusted plugin.",
                     "b/g / plugin:test.none The executable does not provide this trusted plugin.",
                     "c/h / target:k3 This feature does not support the selected stock ROM.",
                 }));
  ASSERT_EQ(v.plugins.size(), 1u);
  EXPECT_EQ(v.plugins[0].package_id, "a");
}

TEST_F(ModRuntimeTest, CommitChecksTheImageAndSetsTheMsu1Pack) {
  const std::string rom = write("game.sfc", kImage);
  std::vector<uint8_t> headered(512, 0);
  headered.insert(headered.end(), kImage.begin(), kImage.end());
  const std::string rom_with_header = write("game-h.smc", headered);
  const std::string wrong = write("wrong.sfc", std::vector<uint8_t>(32768, 1));
  const std::string pack = write("pack.msu", {1, 2, 3});

  // Before initialisation a commit does nothing and succeeds.
  state() = Runtime();
  setenv("HALYARD_MSU1", "/before", 1);
  EXPECT_EQ(snes_mod_runtime_commit_c(rom.c_str()), 1);
  EXPECT_STREQ(getenv("HALYARD_MSU1"), "/before");

  package("msu", "1",
          "[[feature]]\nid = \"audio\"\nname = \"A\"\n"
          "[[resource]]\nfeature = \"audio\"\nid = \"pack\"\nlabel = \"P\"\nidentity = \"snes.msu1.pack\"\n");
  ASSERT_TRUE(init());
  EXPECT_EQ(snes_mod_runtime_commit_c(wrong.c_str()), 0);
  EXPECT_STREQ(snes_mod_runtime_last_error_c(), "The selected ROM does not match this mod catalog target.");
  EXPECT_EQ(snes_mod_runtime_commit_c(rom_with_header.c_str()), 1);
  EXPECT_EQ(getenv("HALYARD_MSU1"), nullptr);  // no pack: a value set before is removed
  EXPECT_TRUE(fs::exists(fs::path(root()) / "state.toml"));

  Runtime &rt = state();
  rt.selections["msu"].features["audio"].enabled = true;
  rt.selections["msu"].features["audio"].has_enabled = true;
  EXPECT_EQ(snes_mod_runtime_commit_c(nullptr), 0);
  EXPECT_STREQ(snes_mod_runtime_last_error_c(), "Resolve the highlighted mod conflicts before Play.");
  rt.selections["msu"].features["audio"].resources["pack"] = pack;
  EXPECT_EQ(snes_mod_runtime_commit_c(""), 1) << snes_mod_runtime_last_error_c();
  ASSERT_NE(getenv("HALYARD_MSU1"), nullptr);
  EXPECT_EQ(std::string(getenv("HALYARD_MSU1")), pack);
  unsetenv("HALYARD_MSU1");
}

TEST_F(ModRuntimeTest, MissingFilesAndTemporarySelection) {
  package("pkg", "1",
          "[[feature]]\nid = \"aa\"\nname = \"A\"\n[[feature]]\nid = \"bb\"\nname = \"B\"\n"
          "[[feature]]\nid = \"cc\"\nname = \"C\"\n"
          "[[resource]]\nfeature = \"aa\"\nid = \"x\"\nlabel = \"X\"\n"
          "[[resource]]\nfeature = \"bb\"\nid = \"y\"\nlabel = \"Y\"\n");
  state() = Runtime();
  EXPECT_EQ(snes_mod_runtime_begin_temporary_c(), 0);  // not initialised yet
  ASSERT_TRUE(init());
  char out[5];
  EXPECT_EQ(snes_mod_runtime_missing_files_c("pkg", out, sizeof out), 2);
  EXPECT_STREQ(out, "aa");
  char wide[16];
  EXPECT_EQ(snes_mod_runtime_missing_files_c("pkg", wide, sizeof wide), 2);
  EXPECT_STREQ(wide, "aa,bb");

  Runtime &rt = state();
  rt.selections["pkg"].features["aa"] = {false, true, {}, {}};
  EXPECT_EQ(snes_mod_runtime_begin_temporary_c(), 1);
  EXPECT_EQ(snes_mod_runtime_begin_temporary_c(), 1);
  rt.selections["pkg"].features["aa"] = {true, true, {{"v", "1"}}, {{"x", "/chosen"}}};
  rt.selections["new"].features["z"] = {true, true, {}, {{"r", "/z"}}};
  ASSERT_TRUE(save_state(rt, nullptr));  // writes the user's selection, with the paths chosen meanwhile
  snes_mod_runtime_end_temporary_c();
  EXPECT_FALSE(rt.temporary_active);
  EXPECT_FALSE(rt.selections["pkg"].features["aa"].enabled);
  EXPECT_TRUE(rt.selections["pkg"].features["aa"].values.empty());
  EXPECT_EQ(rt.selections["pkg"].features["aa"].resources.at("x"), "/chosen");
  EXPECT_FALSE(rt.selections["new"].features["z"].has_enabled);
  EXPECT_EQ(rt.selections["new"].version, "");

  ASSERT_TRUE(init());
  Runtime &back = state();
  EXPECT_FALSE(back.selections["pkg"].features["aa"].enabled);
  EXPECT_EQ(back.selections["pkg"].features["aa"].resources.at("x"), "/chosen");
  // A feature that only appeared during the temporary selection is not saved as switched off.
  EXPECT_FALSE(back.selections["new"].features["z"].has_enabled);
}

// The registry's side of publishing: what arrived.
std::vector<std::string> s_published;
void ClearPublished() { s_published.clear(); }
const char *RecordPublished(const DeclaredVariant *d) {
  s_published.push_back(std::string(d->id) + "|" + d->patch_path);
  return d->id;
}

// A variant's patch is read from inside its package, whatever links the package holds.
TEST_F(ModRuntimeTest, VariantPatchesStayInsideTheirPackage) {
  const std::string outside = write("elsewhere.ips", {'P', 'A', 'T', 'C', 'H', 'E', 'O', 'F'});
  const std::string body =
      "[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n"
      "[[patch]]\nfeature = \"f\"\nid = \"p\"\nfile = \"p.ips\"\n"
      "[[variant]]\nfeature = \"f\"\nid = \"var\"\nmodule = \"main\"\npatch = \"p\"\n";
  package("inside", "1", body);
  package("linked", "1", body);
  const fs::path in_dir = fs::path(root()) / "packages/inside/1", linked_dir = fs::path(root()) / "packages/linked/1";
  write("../mods/packages/inside/1/p.ips", {'P', 'A', 'T', 'C', 'H', 'E', 'O', 'F'});
  fs::create_symlink(outside, linked_dir / "p.ips");
  g_mod_host_services.variant_clear_declared = ClearPublished;
  g_mod_host_services.variant_register_declared = RecordPublished;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(init());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(s_published, std::vector<std::string>{"var|" + (in_dir / "p.ips").string()});
  EXPECT_NE(err.find("mods: linked: the patch of variant 'var' lies outside the package"), std::string::npos) << err;
}

TEST(ModRomCatalog, GenerationAndNullTable) {
  snes_mod_runtime_set_rom_catalog_c(nullptr, 3);  // counts as no table; must not crash later
  EXPECT_EQ(rom_copier_header_bytes(33280), 512u);
  EXPECT_EQ(rom_copier_header_bytes(1536), 512u);  // the one rule: whole kilobytes plus 512
  EXPECT_EQ(rom_copier_header_bytes(32768), 0u);
  EXPECT_EQ(rom_copier_header_bytes(512), 512u);
}

}  // namespace
