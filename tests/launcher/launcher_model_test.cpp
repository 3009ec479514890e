// The launcher model: init clamps and repairs from the descriptor and the host's
// settings, the console profile by name, ROM identity on synthetic images (plain,
// copier header, iNES, only the CRC matching), the password record byte for byte,
// and the remembered ROM written on commit.
#include "launcher/launcher_model.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "launcher/launcher_hashes.h"
#include "launcher_test_dir.h"

namespace {

std::unique_ptr<LauncherModel> make_model(const LauncherSettings *s, const LauncherGameDesc *d,
                                          const char *rom = nullptr) {
  auto m = std::make_unique<LauncherModel>();
  init_isolated(m.get(), s, d, rom);
  return m;
}

TEST(LauncherModel, NullDescriptorGivesTheDefaults) {
  auto m = make_model(nullptr, nullptr);
  EXPECT_STREQ(m->title, "Unknown Game");
  EXPECT_STREQ(m->media_noun, "ROM");
  EXPECT_EQ(m->max_players, 2);
  EXPECT_EQ(m->assist_mask_action, -1);
  EXPECT_STREQ(m->profile->id, "snes");
  EXPECT_STREQ(m->media_display_name, "(none)");
  EXPECT_FALSE(launcher_model_rom_verified(m.get()));
}

TEST(LauncherModel, ProfileAndPlayerCount) {
  struct Case {
    const char *system_name;
    int32_t max_players, renderer_offered;
    const char *profile;
    int32_t players;
  } cases[] = {
      {"nintendo", 0, 0, "nes", 2},       {"Genesis", 12, 0, "genesis", 4}, {"SUPER NINTENDO", 12, 0, "snes", 2},
      {"Amiga", -3, 0, "snes", 1},        {"Amiga", 8, 1, "psx", 8},        {nullptr, 0, 0, "snes", 2},
      {"game boy color", 4, 0, "gbc", 1}, {"PLAYSTATION", 5, 0, "psx", 5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.system_name ? c.system_name : "(null)");
    LauncherGameDesc d{};
    d.system_name = c.system_name;
    d.max_players = c.max_players;
    d.renderer_offered = c.renderer_offered;
    auto m = make_model(nullptr, &d);
    EXPECT_STREQ(m->profile->id, c.profile);
    EXPECT_EQ(m->max_players, c.players);
  }
}

TEST(LauncherModel, InitRepairsSettings) {
  LauncherGameDesc d{};
  d.system_name = "SUPER NINTENDO";
  d.deadzone_steps = d.frame_interp_offered = d.mouse_offered = d.vsync_offered = d.run_ahead_offered = 1;
  d.assist_action_count = 12;
  d.assist_mask_action = 9;
  LauncherSettings s{};
  s.rewind_interval = 30;
  s.rewind_depth = 100;
  s.deadzone[0] = 37;
  s.deadzone[1] = 80;
  s.interp_fps = 100;
  s.vsync = 7;
  s.run_ahead = 9;
  s.source[0] = 2;
  s.netplay_match[0] = 1;
  s.rom_patch_enabled = 1;
  std::strcpy(s.rom_patch_hash, "abc");
  auto m = make_model(&s, &d);
  EXPECT_EQ(m->settings.rewind_interval, 15);
  EXPECT_EQ(m->settings.rewind_depth, 100);
  EXPECT_EQ(m->settings.deadzone[0], 35);
  EXPECT_EQ(m->settings.deadzone[1], 35);
  EXPECT_EQ(m->settings.interp_fps, 0);
  EXPECT_EQ(m->settings.vsync, 1);
  EXPECT_EQ(m->settings.run_ahead, 4);
  EXPECT_EQ(m->settings.source[0], 1);  // mouse defaults: player 1 on the keyboard
  EXPECT_FLOAT_EQ(m->settings.mouse_sensitivity, 0.06f);
  EXPECT_EQ(m->settings.netplay_match[0], 0);
  EXPECT_EQ(m->settings.rom_patch_enabled, 0);
  EXPECT_STREQ(m->settings.rom_patch_hash, "");
  EXPECT_EQ(m->assist_action_count, 8);
  EXPECT_EQ(m->assist_mask_action, -1);
  EXPECT_EQ(m->settings.assist_speed, 2);

  s.interp_fps = 144;
  d.assist_mask_action = 3;
  m = make_model(&s, &d);
  EXPECT_EQ(m->settings.interp_fps, 144);
  EXPECT_EQ(m->assist_mask_action, 2);

  LauncherSettings out{};
  launcher_model_commit(m.get(), &out);
  EXPECT_EQ(std::memcmp(&out, &m->settings, sizeof out), 0);
}

TEST(LauncherModel, PadModes) {
  LauncherGameDesc d{};
  d.system_name = "PLAYSTATION";
  d.pad_modes_offered = 1;
  d.default_pad_mode = 7;  // clamped to 2
  LauncherSettings s{};
  s.pad_mode[0] = 1;
  EXPECT_EQ(make_model(&s, &d)->settings.pad_mode[0], 2);
  d.analog_modes_offered = 1;
  s.source[1] = 1;
  auto m = make_model(&s, &d);
  EXPECT_EQ(m->settings.pad_mode[0], 1);
  EXPECT_EQ(m->settings.pad_mode[1], 2);
  EXPECT_EQ(m->settings.pad_mode[2], 1);
  // A console with its own list of modes: a mode it does not list becomes its first.
  d.system_name = "SEGA GENESIS";
  s.pad_mode[0] = 5;
  s.pad_mode[1] = 1;
  m = make_model(&s, &d);
  EXPECT_EQ(m->settings.pad_mode[0], 0);
  EXPECT_EQ(m->settings.pad_mode[1], 1);
}

TEST(LauncherModel, NetplayRoomSizeIsCapped) {
  RecompLauncherCNetplayCallbacks net{};
  net.room_size = [](void *, int) { return 12; };
  LauncherGameDesc d{};
  d.system_name = "PLAYSTATION";
  d.netplay_offered = 1;
  d.netplay = &net;
  EXPECT_EQ(make_model(nullptr, &d)->netplay_room_size, 8);
  d.netplay_offered = 0;
  d.max_players = 1;
  EXPECT_EQ(make_model(nullptr, &d)->netplay_room_size, 2);
}

std::vector<int> s_notified;

TEST(LauncherModel, NetplayOpensAtStart) {
  RecompLauncherCNetplayCallbacks net{};
  net.display_name = [](void *) -> const char * { return "Mira"; };
  net.signed_in = [](void *) { return 1; };
  net.input_delay = [](void *) { return 1; };
  LauncherGameDesc d{};
  d.netplay_offered = d.netplay_open_at_start = 1;
  d.netplay = &net;
  d.netplay_lobby_hint = "Weekend race";
  d.netplay_notify = [](int32_t entering) { s_notified.push_back(entering); };
  s_notified.clear();
  auto m = make_model(nullptr, &d);
  EXPECT_EQ(m->view, 3);
  EXPECT_EQ(s_notified, std::vector<int>{1});
  EXPECT_STREQ(m->settings.player_name, "Mira");
  EXPECT_STREQ(m->netplay_lobby_name, "Mira's Lobby");
  EXPECT_STREQ(m->netplay_lobby_hint, "Weekend race");
  EXPECT_EQ(m->netplay_input_delay, 6);
  EXPECT_STREQ(m->netplay_direct_address, "127.0.0.1");
}

// ---- ROM identity ----

std::vector<uint8_t> image(size_t size) {
  std::vector<uint8_t> v(size);
  for (size_t i = 0; i < size; i++) v[i] = (uint8_t)(i * 7 + 3);
  return v;
}

struct Identity {
  uint32_t crc;
  uint8_t sha256[32];
  char sha1[41];
};

Identity identity_of(const std::vector<uint8_t> &bytes, size_t skip) {
  Identity id{};
  id.crc = vesperui_crc32_compute(bytes.data() + skip, bytes.size() - skip);
  vesperui_sha256_compute(bytes.data() + skip, bytes.size() - skip, id.sha256);
  uint8_t d[20];
  vesperui_sha1_compute(bytes.data() + skip, bytes.size() - skip, d);
  vesperui_sha1_hex(d, id.sha1);
  for (char &c : id.sha1) c = (char)std::toupper((unsigned char)c);  // capitals still match
  return id;
}

TEST(LauncherModel, RomIdentityOnSyntheticImages) {
  struct Case {
    const char *name;
    size_t size, skip;
    bool ines, spoil_sha256;
    const char *size_text;
    bool verified;
  } cases[] = {
      {"plain", 65536, 0, false, false, "0.06 MB (0 Mbit)", true},
      {"copier header", 1049088, 512, false, false, "1.00 MB (8 Mbit)", true},
      {"iNES", 16 + 40960, 16, true, false, "0.04 MB (0 Mbit)", true},
      {"tiny", 10, 0, false, false, "0.00 MB (0 Mbit)", true},
      {"only the CRC matches", 4096, 0, false, true, "0.00 MB (0 Mbit)", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LauncherTestDir dir;
    std::vector<uint8_t> bytes = image(c.size);
    if (c.ines) std::memcpy(bytes.data(), "NES\x1A", 4);
    dir.write("game.sfc", std::string(bytes.begin(), bytes.end()));
    Identity id = identity_of(bytes, c.skip);
    if (c.spoil_sha256) id.sha256[0] ^= 1;
    const char *sha1[] = {id.sha1};
    LauncherGameDesc d{};
    d.system_name = "SUPER NINTENDO";
    d.expected_crc32 = id.crc;
    d.expected_crc32_set = 1;
    d.expected_sha256 = &id.sha256;
    d.expected_sha256_count = 1;
    d.expected_sha1 = sha1;
    d.expected_sha1_count = 1;
    auto m = make_model(nullptr, &d, dir.file("game.sfc").c_str());
    EXPECT_STREQ(m->media_display_name, "game.sfc");
    EXPECT_STREQ(m->media_size_text, c.size_text);
    EXPECT_TRUE(m->crc32_ok);
    EXPECT_TRUE(m->sha1_ok);
    EXPECT_EQ(launcher_model_rom_verified(m.get()), c.verified);

    d.expected_crc32_set = 0;
    d.expected_sha256_count = d.expected_sha1_count = 0;  // declares nothing: never verified
    m = make_model(nullptr, &d, dir.file("game.sfc").c_str());
    EXPECT_FALSE(launcher_model_rom_verified(m.get()));
  }
}

TEST(LauncherModel, SbiWithoutADiscKeepsTheMedium) {
  LauncherTestDir dir;
  dir.write("game.sfc", "abc");
  auto m = make_model(nullptr, nullptr, dir.file("game.sfc").c_str());
  launcher_model_set_rom(m.get(), "GAME.SBI");
  EXPECT_STREQ(m->setup_message, "Select a supported disc first, then select its matching SBI file.");
  EXPECT_STREQ(launcher_model_rom_path(m.get()), dir.file("game.sfc").c_str());
  launcher_model_set_rom(m.get(), nullptr);
  EXPECT_STREQ(m->media_size_text, "--");
  EXPECT_STREQ(launcher_model_effective_rom_path(m.get()), "");
}

TEST(LauncherModel, PathHelpers) {
  char out[128];
  EXPECT_EQ(lm_path_stem("C:\\Roms\\Game.Disc1.CUE", out), 10u);
  EXPECT_STREQ(out, "game.disc1");
  lm_path_stem(".hidden", out);
  EXPECT_STREQ(out, ".hidden");
  char path[64];
  ASSERT_TRUE(lm_cache_candidate_path("D:\\x", "rom.cfg", path, sizeof path));
  EXPECT_STREQ(path, "D:\\x/rom.cfg");
  ASSERT_TRUE(lm_cache_candidate_path("D:\\x", "C:rom.cfg", path, sizeof path));
  EXPECT_STREQ(path, "C:rom.cfg");
  EXPECT_FALSE(lm_cache_candidate_path("/a/long/folder", "rom.cfg", path, 8));
  EXPECT_TRUE(lm_same_cache_name("a/ROM.cfg", "b\\rom.CFG"));
  EXPECT_FALSE(lm_same_cache_name("", "rom.cfg"));
}

// ---- Remembered ROM ----

std::string s_exe_dir;
bool test_exe_dir(char *out, size_t size) { return std::snprintf(out, size, "%s", s_exe_dir.c_str()) > 0; }

TEST(LauncherModel, CommitRemembersAVerifiedRom) {
  LauncherTestDir dir;
  std::vector<uint8_t> bytes = image(2048);
  dir.write("game.sfc", std::string(bytes.begin(), bytes.end()));
  s_exe_dir = dir.file("exe");
  ASSERT_EQ(mkdir(s_exe_dir.c_str(), 0755), 0);
  g_launcher_exe_dir_hook = test_exe_dir;
  char cwd[1024];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  ASSERT_EQ(chdir(dir.path.c_str()), 0);  // the bare name is written in the working folder
  LauncherGameDesc d{};
  d.system_name = "SUPER NINTENDO";
  d.rom_cache_file = "rom.cfg";
  d.expected_crc32 = identity_of(bytes, 0).crc ^ 1;  // wrong ROM: nothing remembered
  d.expected_crc32_set = 1;
  auto m = make_model(nullptr, &d, dir.file("game.sfc").c_str());
  launcher_model_commit(m.get(), nullptr);
  EXPECT_EQ(dir.read("exe/rom.cfg"), "");

  d.expected_crc32 ^= 1;
  m = make_model(nullptr, &d, dir.file("game.sfc").c_str());
  launcher_model_commit(m.get(), nullptr);
  EXPECT_EQ(dir.read("exe/rom.cfg"), dir.file("game.sfc") + "\n");
  EXPECT_EQ(dir.read("rom.cfg"), dir.file("game.sfc") + "\n");
  std::remove("rom.cfg");

  // The next start finds it through the executable's folder when no path is given.
  m = make_model(nullptr, &d, dir.file("missing.sfc").c_str());
  EXPECT_STREQ(m->rom_path, dir.file("game.sfc").c_str());
  EXPECT_TRUE(launcher_model_rom_verified(m.get()));
  g_launcher_exe_dir_hook = nullptr;
  ASSERT_EQ(chdir(cwd), 0);
}

// ---- Password record ----

TEST(LauncherModel, PasswordRecordRoundTrip) {
  LauncherTestDir dir;
  std::string save = dir.file("game.sav");
  LauncherGameDesc d{};
  d.password_save_path = save.c_str();
  auto m = make_model(nullptr, &d);
  launcher_model_password_commit(m.get(), "1234-5678-1234");
  EXPECT_STREQ(m->password_text, "1234-5678-1234");
  std::string bytes = dir.read("game.sav");
  ASSERT_EQ(bytes.size(), 2048u);
  const uint8_t digits[] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4};
  uint8_t x = 0x9A ^ digits[0];
  for (int k = 1; k < 12; k++) x = (uint8_t)(x * 33) ^ digits[k];
  std::string record = std::string("KRVPASS", 8) + '\x01' + std::string((const char *)digits, 12) + (char)x;
  EXPECT_EQ(bytes.substr(0, 22), record);
  EXPECT_EQ(bytes.substr(22), std::string(2048 - 22, '\0'));

  for (const char *bad : {"1234-5678-123", "1234-5678-1239", "0234-5678-1234", "1234+5678-1234", ""}) {
    SCOPED_TRACE(bad);
    launcher_model_password_commit(m.get(), bad);
    EXPECT_EQ(dir.read("game.sav"), bytes);
  }
  launcher_model_password_commit(m.get(), "8765 4321 8765");
  EXPECT_STREQ(m->password_text, "8765-4321-8765");

  // A record with another version or a wrong check byte reads as no password.
  for (int at : {8, 21}) {
    std::string spoiled = dir.read("game.sav");
    spoiled[at] ^= 0x40;
    dir.write("game.sav", spoiled);
    launcher_model_password_reload(m.get());
    EXPECT_STREQ(m->password_text, "");
    spoiled[at] ^= 0x40;
    dir.write("game.sav", spoiled);
  }
}

TEST(LauncherModel, PasswordAtAnOffsetGrowsTheFile) {
  LauncherTestDir dir;
  std::string save = dir.file("game.sav");
  dir.write("game.sav", "keep");
  LauncherGameDesc d{};
  d.password_save_path = save.c_str();
  d.password_offset = 4000;
  d.password_file_size = 2048;
  auto m = make_model(nullptr, &d);
  launcher_model_password_commit(m.get(), "111122223333");
  std::string bytes = dir.read("game.sav");
  EXPECT_EQ(bytes.size(), 4022u);
  EXPECT_EQ(bytes.substr(0, 4), "keep");
  EXPECT_STREQ(m->password_text, "1111-2222-3333");

  d.password_save_path = nullptr;
  std::string text = dir.file("password.txt");
  d.password_text_path = text.c_str();
  m = make_model(nullptr, &d);
  launcher_model_password_commit(m.get(), "ABC-1\r");
  EXPECT_STREQ(m->password_text, "ABC-1");
}

}  // namespace
