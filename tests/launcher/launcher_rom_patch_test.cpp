// The model's patch operations: the cache file named after the ROM's and the patch's
// SHA-1, the refusals with their message lines, the toggle, and the MSU-1 copy
// written beside the ROM and loaded in its place.
#include "launcher/launcher_rom_patch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "launcher/launcher_hashes.h"
#include "launcher_test_dir.h"

namespace {

std::string sha1_hex(const std::string &bytes) {
  uint8_t d[20];
  vesperui_sha1_compute(bytes.data(), bytes.size(), d);
  char hex[41];
  vesperui_sha1_hex(d, hex);
  return hex;
}

const std::string kRom = "ROMIMAGE";
// Writes AA BB at 0x10: the image grows to 18 bytes.
const std::string kIps = std::string("PATCH") + std::string("\x00\x00\x10\x00\x02\xAA\xBB", 7) + "EOF";

struct Fixture {
  LauncherTestDir dir;
  std::string rom_sha1 = sha1_hex(kRom);
  const char *sha1_list[1] = {rom_sha1.c_str()};
  std::string cache, patch_path, rom_path;
  LauncherGameDesc desc{};
  std::unique_ptr<LauncherModel> model = std::make_unique<LauncherModel>();

  explicit Fixture(const char *rom_name = "game.smc") {
    rom_path = dir.file(rom_name);
    dir.write(rom_name, kRom);
    dir.write("fan.ips", kIps);
    cache = dir.file("cache");
    mkdir(cache.c_str(), 0755);
    patch_path = dir.file("fan.ips");
    desc.system_name = "SUPER NINTENDO";
    desc.expected_sha1 = sha1_list;
    desc.expected_sha1_count = 1;
    desc.rom_patch_offered = 1;
    desc.patch_cache_dir = cache.c_str();
  }
  LauncherModel *init() {
    init_isolated(model.get(), nullptr, &desc, rom_path.c_str());
    return model.get();
  }
};

TEST(LauncherRomPatch, PreparesTheCacheFile) {
  Fixture f;
  LauncherModel *m = f.init();
  launcher_model_set_rom_patch(m, f.patch_path.c_str());
  ASSERT_EQ(launcher_model_prepare_rom_patch(m), 1) << m->patch_message;
  std::string want = f.cache + "/" + f.rom_sha1 + "-" + sha1_hex(kIps) + ".smc";
  EXPECT_STREQ(m->patched_rom_path, want.c_str());
  EXPECT_STREQ(launcher_model_effective_rom_path(m), want.c_str());
  std::string image = kRom + std::string(8, '\0') + "\xAA\xBB";
  EXPECT_EQ(f.dir.read("cache/" + f.rom_sha1 + "-" + sha1_hex(kIps) + ".smc"), image);
  EXPECT_STREQ(m->settings.rom_patch_hash, sha1_hex(image).c_str());
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08x", (unsigned)vesperui_crc32_compute(image.data(), image.size()));
  EXPECT_STREQ(m->settings.rom_patch_crc, crc);
  EXPECT_STREQ(m->settings.rom_patch_source, f.rom_path.c_str());
  EXPECT_STREQ(m->patch_message, "Patch prepared and checksum-verified.");

  launcher_model_toggle_rom_patch(m);  // off: the game starts from the ROM itself
  EXPECT_EQ(launcher_model_prepare_rom_patch(m), 1);
  EXPECT_STREQ(launcher_model_effective_rom_path(m), f.rom_path.c_str());
  EXPECT_STREQ(m->settings.rom_patch_hash, "");
}

TEST(LauncherRomPatch, RefusalsNameTheirReason) {
  struct Case {
    const char *name;
    void (*setup)(Fixture &);
    const char *message;
  } cases[] = {
      {"unverified ROM", [](Fixture &f) { f.desc.expected_sha1_count = 0; },
       "The source ROM must verify before applying a patch."},
      {"no cache folder", [](Fixture &f) { f.desc.patch_cache_dir = ""; },
       "Patch file or cache directory is unavailable."},
      {"patch missing", [](Fixture &f) { f.patch_path = f.dir.file("gone.ips"); },
       "Could not read the source ROM or patch file."},
      {"bad patch",
       [](Fixture &f) { f.dir.write("fan.ips", std::string("PATCH\x00\x00\x10\x00\x09\xAA", 11)); },  // data cut short
       "Patch rejected: wrong source, invalid data, or checksum failure."},
      {"other release", [](Fixture &f) { f.desc.patched_sha1 = "0123456789012345678901234567890123456789"; },
       "This executable was built for a different patch release."},
      {"cache not writable", [](Fixture &f) { f.desc.patch_cache_dir = "/proc/no-such-folder"; },
       "Could not write the patched-ROM cache."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.setup(f);
    LauncherModel *m = f.init();
    launcher_model_set_rom_patch(m, f.patch_path.c_str());
    EXPECT_EQ(launcher_model_prepare_rom_patch(m), 0);
    EXPECT_STREQ(m->patch_message, c.message);
    EXPECT_STREQ(m->patched_rom_path, "");
  }
}

TEST(LauncherRomPatch, ChoiceOperations) {
  Fixture f;
  LauncherModel *m = f.init();
  launcher_model_toggle_rom_patch(m);
  EXPECT_STREQ(m->patch_message, "Select a patch file first.");
  EXPECT_EQ(m->settings.rom_patch_enabled, 0);
  launcher_model_set_rom_patch(m, f.patch_path.c_str());
  EXPECT_EQ(m->settings.rom_patch_enabled, 1);
  EXPECT_STREQ(m->patch_message, "");
  launcher_model_clear_rom_patch(m);
  EXPECT_STREQ(m->settings.rom_patch_path, "");
  EXPECT_EQ(m->settings.rom_patch_enabled, 0);
  m->rom_patch_offered = 0;  // not offered: choosing changes nothing
  launcher_model_set_rom_patch(m, f.patch_path.c_str());
  EXPECT_STREQ(m->settings.rom_patch_path, "");
}

TEST(LauncherRomPatch, Msu1CopyIsWrittenBesideTheRomAndLoaded) {
  Fixture f("game.sfc");
  f.dir.write("msu1.ips", kIps);
  std::string msu1 = f.dir.file("msu1.ips");
  f.desc.msu1_offered = 1;
  f.desc.msu1_patch_path = msu1.c_str();
  f.desc.expected_crc32 = vesperui_crc32_compute(kRom.data(), kRom.size());
  f.desc.expected_crc32_set = 1;
  LauncherModel *m = f.init();
  ASSERT_TRUE(m->msu1_patch_offer);
  launcher_model_apply_msu1_patch(m);
  EXPECT_TRUE(m->msu1_patch_done);
  EXPECT_FALSE(m->msu1_patch_offer);
  EXPECT_STREQ(m->rom_path, f.dir.file("game.msu1.sfc").c_str());
  EXPECT_EQ(f.dir.read("game.msu1.sfc"), kRom + std::string(8, '\0') + "\xAA\xBB");

  m = f.init();
  launcher_model_skip_msu1_patch(m);
  EXPECT_FALSE(m->msu1_patch_offer);
  EXPECT_TRUE(m->msu1_patch_done);
}

}  // namespace
