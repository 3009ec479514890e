// The game's entry: its descriptor, its frame-size hook and the replay options that
// the entry takes out of the command line before the host sees it.
#include "host/krv_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/module_v2.h"
#include "host/config.h"
#include "host/krv_replay.h"
#include "runtime/rtl_game.h"

namespace {

TEST(KrvEntry, Descriptor) {
  const DesktopGameDescriptor *d = KrvGameDescriptor();
  EXPECT_STREQ(d->display_name, "Korvane 3");
  EXPECT_STREQ(d->window_title, "Korvane 3 (Recompiled)");
  EXPECT_STREQ(d->default_rom_file, "krv3.sfc");
  EXPECT_STREQ(d->variant_id, "korvane-3-us");
  ASSERT_NE(d->game_info, nullptr);
  EXPECT_STREQ(d->game_info->id, "k3");
  EXPECT_NE(d->game_info->run_frame, nullptr);
  EXPECT_NE(d->game_info->draw_ppu_frame, nullptr);
  EXPECT_EQ(d->simulation_hz, 60.0);
  EXPECT_TRUE(d->wide_frames);
  EXPECT_TRUE(d->state_menu_keys);
  EXPECT_EQ(d->presentation_hz, nullptr);  // every simulated frame is presented right after it runs
  EXPECT_NE(d->sound_player_factory, nullptr);
  EXPECT_EQ(d->window_base_width(256), 320);
  EXPECT_EQ(d->window_base_height(), 240);
}

TEST(KrvEntry, DescriptorNamesTheSupportedImageOfTheBuild) {
  // The build settings KRV_ROM_SHA256 and KRV_ROM_CRC32, or null when the build names none.
  const DesktopGameDescriptor *d = KrvGameDescriptor();
  bool named = g_module_identity.rom_sha256_hex[0] != 0;
  EXPECT_EQ(d->rom_sha256 != nullptr, named);
  EXPECT_EQ(d->rom_crc32 != nullptr, named);
  if (named) {
    EXPECT_STREQ(d->rom_sha256, g_module_identity.rom_sha256_hex);
    EXPECT_STREQ(d->rom_crc32, g_module_identity.rom_crc32_hex);
  }
}

TEST(KrvEntry, NativeFrameWithoutWidescreen) {
  config_reset_for_test();
  g_config.widescreen = 0;
  int w = 0, h = 0;
  EXPECT_EQ(KrvPrepareFrame(1920, 1080, &w, &h), 256);
  EXPECT_EQ(w, 256);
  EXPECT_EQ(h, 224);
}

TEST(KrvEntry, ReplayOptions) {
  // Without the option the vector stays as it is.
  char a0[] = "korvane3", a1[] = "--config", a2[] = "c.ini", a3[] = "--rom", a4[] = "x.sfc";
  char *argv[] = {a0, a1, a2, a3, a4, nullptr};
  int argc = 5;
  EXPECT_TRUE(KrvTakeReplayOptions(&argc, argv));
  EXPECT_EQ(argc, 5);
  // The option as the last argument has no file: exit code 2 before any window.
  char b0[] = "korvane3", b1[] = "--replay-diagnostic";
  char *bad[] = {b0, b1, nullptr};
  int bad_argc = 2;
  EXPECT_FALSE(KrvTakeReplayOptions(&bad_argc, bad));
  // A replay that playback refuses ends the run the same way.
  char c0[] = "korvane3", c1[] = "--replay-diagnostic", c2[] = "run.krv3", c3[] = "--rom", c4[] = "x.sfc";
  char *refused[] = {c0, c1, c2, c3, c4, nullptr};
  int refused_argc = 5;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(KrvTakeReplayOptions(&refused_argc, refused));
  testing::internal::GetCapturedStderr();
  KrvReplayResetForTest();
}

}  // namespace
