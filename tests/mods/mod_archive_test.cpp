// Package archives: install through the launcher's provider, hostile archives (each
// with its exact message and no staging folder left behind), received bytes checked
// by digest, deterministic export and package digests, and a run of mutated archives.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/digest.h"
#include "base/launcher_mod_provider.h"
#include "mods/mod_host.h"
#include "mods/mod_runtime.h"
#include "mods/mod_runtime_internal.h"
#include "support/test_support.h"

namespace {

using namespace Halyard;
namespace fs = std::filesystem;

const std::string kSha(64, 'e');

// A ZIP built entry by entry; sizes, flags, method and CRC may be forced to lie.
struct ZipBuilder {
  struct Entry {
    std::string name;
    std::vector<uint8_t> data;
    uint16_t method = 0;
    uint16_t flags = 0;
    int64_t crc = -1, declared_size = -1;
  };
  std::vector<Entry> entries;
  std::string comment;
  int64_t forced_count = -1;

  ZipBuilder &add(const std::string &name, const std::string &text, uint16_t method = 0) {
    entries.push_back({name, std::vector<uint8_t>(text.begin(), text.end()), method});
    return *this;
  }

  static void put16(std::vector<uint8_t> &o, uint32_t v) { o.push_back((uint8_t)v), o.push_back((uint8_t)(v >> 8)); }
  static void put32(std::vector<uint8_t> &o, uint32_t v) { put16(o, v & 0xFFFF), put16(o, v >> 16); }

  static std::vector<uint8_t> deflate_raw(const std::vector<uint8_t> &in) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out(deflateBound(&z, in.size()) + 16);
    z.next_in = const_cast<Bytef *>(in.data());
    z.avail_in = (uInt)in.size();
    z.next_out = out.data();
    z.avail_out = (uInt)out.size();
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
  }

  std::vector<uint8_t> build() const {
    std::vector<uint8_t> out, dir;
    for (const Entry &e : entries) {
      const std::vector<uint8_t> payload = e.method == 8 ? deflate_raw(e.data) : e.data;
      const uint32_t crc = e.crc >= 0 ? (uint32_t)e.crc : crc32_compute(e.data.data(), e.data.size());
      const uint32_t size = e.declared_size >= 0 ? (uint32_t)e.declared_size : (uint32_t)e.data.size();
      const uint32_t offset = (uint32_t)out.size();
      put32(out, 0x04034B50), put16(out, 20), put16(out, e.flags), put16(out, e.method), put32(out, 0);
      put32(out, crc), put32(out, (uint32_t)payload.size()), put32(out, size), put16(out, (uint32_t)e.name.size());
      put16(out, 0);
      out.insert(out.end(), e.name.begin(), e.name.end());
      out.insert(out.end(), payload.begin(), payload.end());
      put32(dir, 0x02014B50), put16(dir, 20), put16(dir, 20), put16(dir, e.flags), put16(dir, e.method);
      put32(dir, 0), put32(dir, crc), put32(dir, (uint32_t)payload.size()), put32(dir, size);
      put16(dir, (uint32_t)e.name.size()), put16(dir, 0), put16(dir, 0), put16(dir, 0), put16(dir, 0);
      put32(dir, 0), put32(dir, offset);
      dir.insert(dir.end(), e.name.begin(), e.name.end());
    }
    const uint32_t dir_offset = (uint32_t)out.size();
    out.insert(out.end(), dir.begin(), dir.end());
    const uint32_t count = forced_count >= 0 ? (uint32_t)forced_count : (uint32_t)entries.size();
    put32(out, 0x06054B50), put16(out, 0), put16(out, 0), put16(out, count), put16(out, count);
    put32(out, (uint32_t)dir.size()), put32(out, dir_offset), put16(out, (uint32_t)comment.size());
    out.insert(out.end(), comment.begin(), comment.end());
    return out;
  }
};

std::string manifest(const std::string &id, const std::string &version, const std::string &extra = "") {
  return "format_version = 1\nid = \"" + id + "\"\nversion = \"" + version + "\"\nname = \"" + id +
         "\"\n[[target]]\ngame_id = \"k3\"\nrom_sha256 = \"" + kSha + "\"\n[[feature]]\nid = \"f\"\nname = \"F\"\n" +
         extra;
}

class ModArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_mod_host_services, g_mod_host_services = ModHostServices{};
    ASSERT_TRUE(mod_runtime_initialize(root(), "k3", kSha, nullptr));
  }
  void TearDown() override {
    g_mod_host_services = saved_;
    state() = Runtime();
  }
  ModHostServices saved_;
  krvtest::ScratchDir dir;
  std::string root() const { return dir.file("mods"); }
  std::string write(const std::string &name, const std::vector<uint8_t> &bytes) {
    const std::string path = dir.file(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    return path;
  }
  // Nothing but the catalogue and the selection file in the mods root.
  std::vector<std::string> leftovers() {
    std::vector<std::string> out;
    for (const auto &e : fs::directory_iterator(root())) {
      const std::string name = e.path().filename().string();
      if (name != "packages" && name != "state.toml") out.push_back(name);
    }
    return out;
  }
  std::string install(const std::vector<uint8_t> &zip, const char *name = "p.snesmod") {
    std::string id, version, why;
    return install_archive(state(), write(name, zip), &id, &version, &why, false) ? "ok " + id + " " + version : why;
  }
};

TEST_F(ModArchiveTest, InstallListAndRemoveThroughTheProvider) {
  RecompLauncherCModProvider *provider = snes_mod_runtime_launcher_provider_c();
  ASSERT_NE(provider, nullptr);
  EXPECT_STREQ(provider->archive_extension, ".snesmod");
  ZipBuilder zip;
  zip.add("manifest.toml", manifest("pkg", "1.0"), 8).add("data/", "").add("data\\big.bin", std::string(5000, 'x'), 8);
  zip.add("readme.txt", "hello");
  const std::string path = write("pkg.snesmod", zip.build());
  ASSERT_EQ(provider->install(nullptr, path.c_str()), 1) << provider->error(nullptr);
  const fs::path installed = fs::path(root()) / "packages/pkg/1.0";
  EXPECT_EQ(krvtest::read_file((installed / "data/big.bin").string()).size(), 5000u);
  EXPECT_EQ(provider->install(nullptr, path.c_str()), 0);
  EXPECT_STREQ(provider->error(nullptr), "pkg 1.0 is already installed");

  RecompLauncherCModPackage record;
  bool listed = false;
  for (int i = 0; i < provider->package_count(nullptr); i++) {
    ASSERT_EQ(provider->package_get(nullptr, i, &record), 1);
    if (std::string(record.id) == "pkg") {
      listed = true;
      EXPECT_STREQ(record.version, "1.0");
      EXPECT_STREQ(record.status, "Installed");
      EXPECT_EQ(record.removable, 1);
      EXPECT_EQ(record.author_link_count, 0);
    }
  }
  EXPECT_TRUE(listed);
  std::memset(&record, 0x55, sizeof record);
  EXPECT_EQ(provider->package_get(nullptr, 99, &record), 0);
  EXPECT_EQ((uint8_t)record.id[0], 0x55);  // untouched

  ASSERT_EQ(provider->feature_enable(nullptr, "pkg", "f", 1), 1);
  EXPECT_EQ(provider->remove(nullptr, "pkg", "1.0"), 0);
  EXPECT_STREQ(provider->error(nullptr), "Disable this package's features before removing it.");
  ASSERT_EQ(provider->feature_enable(nullptr, "pkg", "f", 0), 1);
  EXPECT_EQ(provider->remove(nullptr, "pkg", "9.9"), 0);
  EXPECT_STREQ(provider->error(nullptr), "Cannot remove package version.");
  EXPECT_EQ(provider->remove(nullptr, "pkg", "1.0"), 1) << provider->error(nullptr);
  EXPECT_FALSE(fs::exists(installed));
  EXPECT_EQ(provider->remove(nullptr, "halyard.diagnostics.coverage", "1.0.0"), 0);
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(ModArchiveTest, HostileArchivesAreRefusedAndLeaveNothing) {
  auto with = [](const std::string &name, uint16_t method = 0) {
    ZipBuilder z;
    z.add("manifest.toml", manifest("pkg", "1.0")).add(name, "x", method);
    return z;
  };
  ZipBuilder encrypted = with("a.txt");
  encrypted.entries[1].flags = 1;
  ZipBuilder method12 = with("a.txt");
  method12.entries[1].method = 12;
  ZipBuilder bad_crc = with("a.txt");
  bad_crc.entries[1].crc = 1234;
  ZipBuilder many = with("a.txt");
  many.forced_count = 4097;
  ZipBuilder huge = with("a.txt", 8);
  huge.entries[1].declared_size = 0x7FFFFFFF;
  ZipBuilder at_cap = with("a.txt");
  at_cap.entries[1].declared_size = 268435456 - (int64_t)manifest("pkg", "1.0").size() + 1;
  ZipBuilder wrong_size = with("a.txt", 8);
  wrong_size.entries[1].declared_size = 2;
  ZipBuilder stored_size = with("a.txt");
  stored_size.entries[1].declared_size = 3;
  ZipBuilder no_manifest;
  no_manifest.add("Manifest.toml", "x").add("sub/manifest.toml", manifest("pkg", "1"));
  ZipBuilder escape_version;
  escape_version.add("manifest.toml", manifest("pkg", "../x"));
  std::vector<uint8_t> end_only(22, 0);
  end_only[0] = 'P', end_only[1] = 'K', end_only[2] = 5, end_only[3] = 6;
  ZipBuilder far_comment = with("a.txt");
  far_comment.comment = std::string(65535, 'c');
  std::vector<uint8_t> lost_end = far_comment.build();
  lost_end.push_back(0);  // the end record now lies one byte too far back

  struct Case {
    const char *name;
    std::vector<uint8_t> zip;
    std::string message;
  } cases[] = {
      {"parent step", with("../x").build(), "unsafe ZIP path: ../x"},
      {"climbs out", with("a/../../x").build(), "unsafe ZIP path: a/../../x"},
      {"absolute", with("/x").build(), "unsafe ZIP path: /x"},
      {"backslash root", with("\\x").build(), "unsafe ZIP path: /x"},
      {"drive", with("C:x").build(), "unsafe ZIP path: C:x"},
      {"dot directory", with("a/./").build(), "unsafe ZIP path: a/./"},
      {"single dot", with(".").build(), "unsafe ZIP path: ."},
      {"encrypted", encrypted.build(), "encrypted ZIP entries are not supported"},
      {"method 12", method12.build(), "ZIP compression method is not supported"},
      {"bad crc", bad_crc.build(), "ZIP entry checksum failed: a.txt"},
      {"4097 records", many.build(), "ZIP central directory is invalid"},
      {"declared past the cap", huge.build(), "expanded archive exceeds the size limit"},
      {"one byte past the cap", at_cap.build(), "expanded archive exceeds the size limit"},
      {"inflates short", wrong_size.build(), "cannot inflate ZIP entry: a.txt"},
      {"stored sizes differ", stored_size.build(), "stored ZIP entry has inconsistent size"},
      {"no root manifest", no_manifest.build(), "archive has no root manifest.toml"},
      {"version escapes", escape_version.build(), "manifest version is not a valid folder name"},
      {"21 bytes", std::vector<uint8_t>(21, 0), "not a ZIP archive"},
      {"end record only", end_only, "archive has no root manifest.toml"},
      {"end record too far back", lost_end, "ZIP end record is missing"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(install(c.zip), c.message);
    EXPECT_TRUE(leftovers().empty());
    EXPECT_FALSE(fs::exists(fs::path(root()) / "packages/pkg"));
  }
  EXPECT_EQ(install(with("a/./b").build()).substr(0, 2), "ok");  // lands at a/b
  EXPECT_TRUE(fs::exists(fs::path(root()) / "packages/pkg/1.0/a/b"));
  EXPECT_EQ(install(with("a.txt").build(), "p.zip"), "SNES mod archives must use the .snesmod extension");
  EXPECT_EQ(install(far_comment.build()), "pkg 1.0 is already installed");
}

TEST_F(ModArchiveTest, ReceivedBytesAreCheckedByDigest) {
  ZipBuilder z;
  z.add("manifest.toml", manifest("sent", "2"));
  const std::vector<uint8_t> bytes = z.build();
  uint8_t d[32];
  sha256_compute(bytes.data(), bytes.size(), d);
  std::string upper = hex32(d);
  for (char &c : upper) c = (char)std::toupper((unsigned char)c);
  char id[16], version[16], error[200];
  EXPECT_EQ(snes_mod_runtime_install_blob_c(bytes.data(), (unsigned)bytes.size(), kSha.c_str(), id, sizeof id, version,
                                            sizeof version, error, sizeof error),
            0);
  EXPECT_STREQ(error, "the package that arrived is not the one the host sent (digest mismatch); nothing was installed");
  EXPECT_EQ(snes_mod_runtime_install_blob_c(bytes.data(), (unsigned)bytes.size(), "", id, sizeof id, version,
                                            sizeof version, error, sizeof error),
            0);
  EXPECT_STREQ(error, "refusing to install without a digest to check against");
  ASSERT_EQ(snes_mod_runtime_install_blob_c(bytes.data(), (unsigned)bytes.size(), upper.c_str(), id, sizeof id, version,
                                            sizeof version, error, sizeof error),
            1)
      << error;
  EXPECT_STREQ(id, "sent");
  EXPECT_STREQ(version, "2");
  EXPECT_TRUE(leftovers().empty());  // no ".incoming-" file left
}

TEST_F(ModArchiveTest, ExportIsDeterministicAndRoundTrips) {
  const fs::path pkg = fs::path(root()) / "packages/pkg/1";
  fs::create_directories(pkg / "a");
  fs::create_directories(pkg / "empty");
  std::ofstream(pkg / "manifest.toml") << manifest("pkg", "1");
  std::ofstream(pkg / "a/b") << "bee";
  std::ofstream(pkg / "a-b") << "dash";
  std::ofstream(dir.file("outside.txt")) << "secret";
  fs::create_symlink(dir.file("outside.txt"), pkg / "leak.txt");
  fs::create_symlink(pkg / "a-b", pkg / "inside-link");
  ASSERT_TRUE(mod_runtime_initialize(root(), "k3", kSha, nullptr));

  std::vector<uint8_t> first;
  ASSERT_TRUE(zip_store_tree(pkg, first, nullptr));
  // Files in path order (a/b before a-b), no times, no link that leaves the package.
  std::string text(first.begin(), first.end());
  EXPECT_LT(text.find("a/b"), text.find("a-b"));
  EXPECT_EQ(text.find("leak.txt"), std::string::npos);
  EXPECT_EQ(text.find("secret"), std::string::npos);
  EXPECT_NE(text.find("inside-link"), std::string::npos);
  EXPECT_EQ(text.find("empty"), std::string::npos);
  EXPECT_EQ(first[10], 0);  // time and date of the first local header
  EXPECT_EQ(first[13], 0);

  char digest[65];
  ASSERT_EQ(snes_mod_runtime_package_digest_c("pkg", "1", digest, sizeof digest), 1);
  fs::last_write_time(pkg / "a/b", fs::last_write_time(pkg / "a/b") - std::chrono::hours(5));
  ASSERT_TRUE(mod_runtime_initialize(root(), "k3", kSha, nullptr));
  char again[65];
  ASSERT_EQ(snes_mod_runtime_package_digest_c("pkg", nullptr, again, sizeof again), 1);
  EXPECT_STREQ(digest, again);  // touching a file keeps the digest

  void *blob = nullptr;
  uint32_t size = 0;
  char small[64], error[128];
  EXPECT_EQ(snes_mod_runtime_export_package_c("pkg", "1", &blob, &size, small, sizeof small, error, sizeof error), 0);
  EXPECT_STREQ(error, "digest buffer too small");
  EXPECT_EQ(blob, nullptr);
  ASSERT_EQ(snes_mod_runtime_export_package_c("pkg", "1", &blob, &size, again, sizeof again, error, sizeof error), 1);
  EXPECT_STREQ(again, digest);
  const std::vector<uint8_t> exported(static_cast<uint8_t *>(blob), static_cast<uint8_t *>(blob) + size);
  snes_mod_runtime_free_blob_c(blob);

  // Export, install elsewhere, export again: the same bytes.
  krvtest::ScratchDir other;
  state() = Runtime();
  ASSERT_TRUE(mod_runtime_initialize(other.file("mods"), "k3", kSha, nullptr));
  std::string id, version, why;
  ASSERT_TRUE(install_archive(state(), write("x.snesmod", exported), &id, &version, &why, false)) << why;
  std::vector<uint8_t> second;
  ASSERT_TRUE(zip_store_tree(fs::path(other.file("mods")) / "packages/pkg/1", second, nullptr));
  EXPECT_EQ(second, exported);
  std::vector<uint8_t> none;
  fs::create_directories(other.file("hollow/sub"));
  EXPECT_FALSE(zip_store_tree(other.file("hollow"), none, &why));
  EXPECT_EQ(why, "package directory is empty");
}

TEST_F(ModArchiveTest, MutatedArchivesNeverCrashOrLeaveFiles) {
  ZipBuilder z;
  z.add("manifest.toml", manifest("pkg", "1.0"), 8).add("dir/", "").add("dir/a.bin", std::string(3000, 'q'), 8);
  z.add("b.txt", "plain text");
  const std::vector<uint8_t> good = z.build();
  std::mt19937 rng(1234);
  for (int i = 0; i < 3000; i++) {
    std::vector<uint8_t> bad = good;
    const int flips = 1 + (int)(rng() % 4);
    for (int k = 0; k < flips; k++) bad[rng() % bad.size()] = (uint8_t)rng();
    if (rng() % 8 == 0) bad.resize(rng() % bad.size());
    std::string id, version, why;
    if (install_archive(state(), write("m.snesmod", bad), &id, &version, &why, true)) {
      std::error_code ec;
      fs::remove_all(fs::path(root()) / "packages", ec);
    }
  }
  EXPECT_TRUE(leftovers().empty());
}

}  // namespace
