// The model's peripheral options: multitap and visible players on a PlayStation-like
// profile, Transfer Pak ports, memory-card block masks, clamps of the solar fields,
// and the save RAM import that never leaves a cut or wrong-sized save.
#include "launcher/launcher_devices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "launcher_test_dir.h"

namespace {

std::unique_ptr<LauncherModel> make_model(const LauncherGameDesc &d) {
  auto m = std::make_unique<LauncherModel>();
  init_isolated(m.get(), nullptr, &d, nullptr);
  return m;
}

TEST(LauncherDevices, MultitapAndPorts) {
  LauncherGameDesc d{};
  d.system_name = "PLAYSTATION";
  d.max_players = 4;
  d.tpak_ports = 4;
  auto m = make_model(d);
  EXPECT_TRUE(launcher_model_multitap_available(m.get()));
  EXPECT_EQ(launcher_model_visible_player_count(m.get()), 2);
  EXPECT_EQ(launcher_model_pak_ports(m.get()), 2);
  launcher_model_toggle_multitap(m.get());
  EXPECT_EQ(launcher_model_visible_player_count(m.get()), 4);
  EXPECT_EQ(launcher_model_pak_ports(m.get()), 4);
  m->config_player = 3;
  launcher_model_toggle_multitap(m.get());
  EXPECT_EQ(m->config_player, 1);
  EXPECT_EQ(launcher_model_netplay_room_max_players(m.get(), 1), 4);

  d.system_name = "SUPER NINTENDO";
  m = make_model(d);
  EXPECT_FALSE(launcher_model_multitap_available(m.get()));
  launcher_model_toggle_multitap(m.get());
  EXPECT_EQ(m->settings.multitap, 0);
}

TEST(LauncherDevices, TransferPakSwitch) {
  LauncherGameDesc d{};
  d.system_name = "NINTENDO 64";
  d.max_players = 4;
  d.tpak_ports = 2;
  d.tpak_inspect = [](const char *, const char *save, LauncherTpakInfo *info) {
    info->bytes[0] = save ? 2 : 1;
    return 1;
  };
  auto m = make_model(d);
  EXPECT_EQ(launcher_model_pak_ports(m.get()), 2);
  launcher_model_set_tpak_rom(m.get(), 3, "ignored.gb");  // beyond the ports
  EXPECT_STREQ(m->settings.tpak_rom_path[3], "");
  launcher_model_set_tpak_rom(m.get(), 1, "red.gb");
  EXPECT_EQ(launcher_model_tpak_enabled(m.get(), 1), 1);
  EXPECT_TRUE(m->tpak_inspected[1]);
  EXPECT_EQ(m->tpak_info[1].bytes[0], 1);
  launcher_model_set_tpak_save(m.get(), 1, "red.sav");
  EXPECT_EQ(m->tpak_info[1].bytes[0], 2);
  launcher_model_toggle_tpak(m.get(), 1);
  EXPECT_EQ(launcher_model_tpak_enabled(m.get(), 1), 0);
  launcher_model_clear_tpak(m.get(), 1);
  EXPECT_FALSE(m->tpak_inspected[1]);
  EXPECT_EQ(m->settings.tpak_enabled[1], 0);
}

TEST(LauncherDevices, MemcardMasks) {
  LauncherTestDir dir;
  LauncherGameDesc d{};
  d.system_name = "PLAYSTATION";
  auto m = make_model(d);
  EXPECT_EQ(launcher_model_memcard_blocks_used(m.get(), 0), 0x0025);
  EXPECT_EQ(launcher_model_memcard_blocks_used(m.get(), 1), 0x0009);
  EXPECT_EQ(launcher_model_memcard_blocks_used(m.get(), 2), 0);
  launcher_model_new_memcard(m.get(), 1, dir.file("card2.mcd").c_str());
  EXPECT_TRUE(m->memcard_new[1]);
  EXPECT_EQ(launcher_model_memcard_blocks_used(m.get(), 1), 0);
  EXPECT_EQ(dir.read("card2.mcd").size(), 131072u);

  d.memcard_inspect = [](const char *, LauncherMemcardInfo *info) {
    info->formatted = 1;
    info->block_used[0] = info->block_used[14] = 1;
    return 1;
  };
  m = make_model(d);
  launcher_model_set_memcard_path(m.get(), 0, "card1.mcd");
  EXPECT_TRUE(m->memcard_formatted[0]);
  EXPECT_EQ(launcher_model_memcard_blocks_used(m.get(), 0), 0x4001);
}

TEST(LauncherDevices, SolarAndToggles) {
  LauncherGameDesc d{};
  d.solar_offered = d.integer_scale_offered = d.stylus_offered = 1;
  auto m = make_model(d);
  launcher_model_set_solar_zip(m.get(), "  12345\t");
  EXPECT_STREQ(m->settings.solar_zip, "12345");
  launcher_model_set_solar_country(m.get(), "Switzerland");
  EXPECT_STREQ(m->settings.solar_country, "Switzer");
  launcher_model_set_solar_manual_step(m.get(), 12);
  EXPECT_EQ(m->settings.solar_manual_step, 8);
  launcher_model_set_solar_full_sun(m.get(), 10);
  EXPECT_EQ(m->settings.solar_full_sun, 300);
  launcher_model_toggle_integer_scale(m.get());
  EXPECT_EQ(m->settings.integer_scale, 1);
  launcher_model_toggle_hdpack(m.get());  // not offered
  EXPECT_EQ(m->settings.hdpack_enabled, 0);
  m->settings.virtual_stylus = -1;
  launcher_model_toggle_virtual_stylus(m.get());
  EXPECT_TRUE(launcher_model_virtual_stylus_enabled(m.get()));
  EXPECT_STREQ(launcher_model_audio_device_label(m.get()), "(system default)");
}

TEST(LauncherDevices, SaveImportIsWholeAndSizeChecked) {
  LauncherTestDir dir;
  std::string save = dir.file("game.srm");
  LauncherGameDesc d{};
  d.sram_path = save.c_str();
  auto m = make_model(d);
  launcher_model_clear_sram(m.get());  // nothing to clear: no backup appears
  EXPECT_FALSE(file_exists_in(dir, "game.srm.import.bak"));

  dir.write("game.srm", std::string(8192, 'o'));
  dir.write("game.srm.bak", "host backup");
  dir.write("short.srm", std::string(100, 'n'));
  launcher_model_import_sram(m.get(), dir.file("short.srm").c_str());
  EXPECT_EQ(dir.read("game.srm"), std::string(8192, 'o'));
  EXPECT_NE(std::string(m->shell_message).find("8192"), std::string::npos);

  dir.write("new.srm", std::string(8192, 'n'));
  launcher_model_import_sram(m.get(), dir.file("new.srm").c_str());
  EXPECT_EQ(dir.read("game.srm"), std::string(8192, 'n'));
  EXPECT_EQ(dir.read("game.srm.import.bak"), std::string(8192, 'o'));
  EXPECT_EQ(dir.read("game.srm.bak"), "host backup");
  EXPECT_STREQ(m->shell_message, "");

  launcher_model_clear_sram(m.get());
  EXPECT_FALSE(file_exists_in(dir, "game.srm"));
  EXPECT_EQ(dir.read("game.srm.import.bak"), std::string(8192, 'n'));
}

}  // namespace
