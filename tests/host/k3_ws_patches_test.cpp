// Widescreen game hooks and ROM patches: the widening amounts of the game hooks, the
// hook record the host fills, the census of the interpreter's viewport immediates on
// synthetic ROM images (24 hits patched, 23 left alone), the spawn-stream patch and
// the landing camera's placement list.
#include "host/k3_ws_patches.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "console/cart.h"
#include "console/console_fixture.h"
#include "console/snes.h"
#include "game/widescreen_hooks.h"
#include "host/present.h"
#include "runtime/cpu_state.h"

namespace {

// The stream widening is on only with HALYARD_WS_STREAM=1, read once per process.
const int s_stream_env = setenv("HALYARD_WS_STREAM", "1", 1);

class K3WsPatches : public testing::Test {
 protected:
  std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
  std::vector<uint8_t> rom;
  Snes *saved = nullptr;
  Snes *snes = nullptr;
  uint16_t saved_d = 0;

  void SetUp() override {
    (void)s_stream_env;
    saved = g_snes;
    snes = snes_init(wram.data());
    ASSERT_NE(snes, nullptr);
    g_snes = snes;
    saved_d = g_cpu.D;
    krvtest::RomSpec spec;
    spec.size = 0x40000;
    rom = krvtest::make_rom(spec);
    k3_ws_patches_reset_for_test();
  }
  void TearDown() override {
    g_cpu.D = saved_d;
    g_snes = saved;
    snes_free(snes);
    g_ws_extra = 0;
    g_ws_active = false;
    k3_ws_patches_reset_for_test();
  }
  void wide(int extra) {
    g_ws_extra = extra;
    g_ws_active = extra != 0;
  }
  void load() { ASSERT_TRUE(cart_load(snes->cart, kCartLorom, rom.data(), (int)rom.size(), 0)); }
  uint16_t image16(uint32_t off) const { return (uint16_t)(snes->cart->rom[off] | snes->cart->rom[off + 1] << 8); }
  // LDA $05; SEC; SBC $1E5D; CLC; ADC #w; CMP #2w+256 at `at`.
  void margin_test(uint32_t at, uint16_t w) {
    const uint16_t v = (uint16_t)(2 * w + 256);
    const uint8_t code[13] = {0xA5,
                              0x05,
                              0x38,
                              0xED,
                              0x5D,
                              0x1E,
                              0x18,
                              0x69,
                              (uint8_t)w,
                              (uint8_t)(w >> 8),
                              0xC9,
                              (uint8_t)v,
                              (uint8_t)(v >> 8)};
    std::copy(code, code + 13, rom.begin() + at);
  }
};

TEST_F(K3WsPatches, HookAmounts) {
  g_cpu.D = 0x0D18;
  EXPECT_EQ(k3_ws_obj_win_add(0x40), 0x40) << "widescreen inactive";
  EXPECT_EQ(k3_ws_spawn_stream_left_extra(), 0);
  wide(43);  // a 342-wide frame
  EXPECT_EQ(k3_ws_margin_extra(), 75);
  EXPECT_EQ(k3_ws_obj_win_add(0x40), 0x40 + 75);
  EXPECT_EQ(k3_ws_obj_win_limit(0x180), 0x180 + 150);
  EXPECT_EQ(k3_ws_spawn_stream_left_extra(), 96);
  // An object record of the list at $1818 with type 4 keeps the narrow window.
  g_cpu.D = 0x1818 + 32 * 3;
  wram[0x1818 + 32 * 3 + 0x0A] = 4;
  EXPECT_EQ(k3_ws_obj_win_add(0x40), 0x40);
  wram[0x1818 + 32 * 3 + 0x0A] = 5;
  EXPECT_EQ(k3_ws_obj_win_add(0x40), 0x40 + 75);
}

TEST_F(K3WsPatches, GameHookRecordIsFilled) {
  K3WsInstallGameHooks();
  wide(43);
  EXPECT_EQ(K3WsSpawnStreamLeft(0x1000), 0x1000 - 96);
  EXPECT_EQ(K3WsSpawnStreamRightAdd(0x0100), 0x0100 + 96);
  EXPECT_EQ(K3WsSpawnStreamGridPad(0x0020), 96);
  EXPECT_EQ(K3WsSpawnStreamColumns(0x000A), 15);
  g_cpu.D = 0x0D18;
  EXPECT_EQ(K3WsObjWinAdd(0x20), 0x20 + 75);
  wide(0);
  EXPECT_EQ(K3WsSpawnStreamColumns(0x000A), 0x000A);
  EXPECT_EQ(K3WsSpawnStreamGridPad(0x0020), 0x0020);
}

TEST_F(K3WsPatches, CensusOf24ImmediatesIsPatchedAnd23IsNot) {
  for (int hits : {24, 23}) {
    SCOPED_TRACE(hits);
    k3_ws_patches_reset_for_test();
    krvtest::RomSpec spec;
    spec.size = 0x40000;
    rom = krvtest::make_rom(spec);
    for (int i = 0; i < 11; i++) margin_test(0x10000 + 0x40 * (uint32_t)i, (uint16_t)(0x20 + i));
    if (hits == 24) {
      margin_test(0x12000, 0x40);
    } else {
      // A window site: LDA $1E5D ... ADC #$0040 ... CMP $05.
      const uint8_t site[12] = {0xAD, 0x5D, 0x1E, 0x38, 0xE5, 0x05, 0x18, 0x69, 0x40, 0x00, 0xC5, 0x05};
      std::copy(site, site + 12, rom.begin() + 0x12000);
    }
    load();
    wide(43);
    K3WsRomPatchesFrame();
    EXPECT_EQ(k3_ws_rom_imm_count(), hits);
    EXPECT_EQ(k3_ws_rom_valid(), hits == 24);
    uint16_t w = image16(0x10000 + 8), v = image16(0x10000 + 11);
    if (hits == 24) {
      EXPECT_EQ(w, 0x20 + 75);
      EXPECT_EQ(v, 2 * 0x20 + 256 + 150);
      wide(0);
      K3WsRomPatchesFrame();
      EXPECT_EQ(image16(0x10000 + 8), 0x20) << "back to the base without widescreen";
    } else {
      EXPECT_EQ(w, 0x20);
      EXPECT_EQ(v, 2 * 0x20 + 256);
    }
  }
}

TEST_F(K3WsPatches, SpawnStreamPatch) {
  const uint32_t s = 0x5E3A;
  auto put = [&](uint32_t off, std::initializer_list<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), rom.begin() + s + off);
  };
  put(0, {0x8B, 0x0B, 0x08, 0xC2, 0x30, 0xA9, 0x00, 0x00, 0x5B, 0xAD, 0x7A, 0x1E, 0xCD, 0x5D, 0x1E, 0x30});
  put(16, {0x16});
  put(22, {0xAD, 0x5D, 0x1E, 0x29, 0xE0, 0xFF, 0xC5, 0x00, 0xF0, 0x30, 0xAD, 0x5D, 0x1E, 0x85, 0x00, 0x80});
  put(38, {0x18});
  put(54, {0xAD, 0x5D, 0x1E, 0x18, 0x69, 0x00, 0x01, 0x85, 0x00});
  put(120, {0xAD, 0x5D, 0x1E, 0x38, 0xE9, 0x20, 0x00, 0x85, 0x00, 0xA9, 0x0A, 0x00, 0x85, 0x06});
  put(162, {0xA5, 0x00, 0x29, 0xE0, 0xFF});
  load();
  wide(43);
  K3WsRomPatchesFrame();
  ASSERT_TRUE(k3_ws_stream_valid());
  EXPECT_EQ(snes->cart->rom[s + 32], 0xE9);
  EXPECT_EQ(image16(s + 33), 95);
  EXPECT_EQ(image16(s + 59), 0x0100 + 96);
  EXPECT_EQ(image16(s + 125), 96);
  EXPECT_EQ(image16(s + 130), 15);
  wide(0);
  K3WsRomPatchesFrame();
  EXPECT_EQ(snes->cart->rom[s + 32], 0xAD);
  EXPECT_EQ(image16(s + 59), 0x0100);
  EXPECT_EQ(image16(s + 125), 0x0020);
  EXPECT_EQ(image16(s + 130), 0x000A);
}

TEST_F(K3WsPatches, LandingCameraFromThePlacementList) {
  // Bank $3C record at $3C:9000: kind 3, type $46, X $0140.
  rom.resize(0x1E8000, 0);
  const uint32_t at = 0x3C * 0x8000 + 0x1000;
  rom[at] = 0x03;
  rom[at + 3] = 0x46;
  rom[at + 5] = 0x40;
  rom[at + 6] = 0x01;
  load();
  const uint16_t d = 0x0D18 + 64;
  g_cpu.D = d;
  wram[d + 0x0A] = 0x46;
  wram[d + 0x05] = 0x00;
  wram[d + 0x06] = 0x01;  // object X $0100
  auto set16 = [&](uint32_t a, uint16_t v) {
    wram[a] = (uint8_t)v;
    wram[a + 1] = (uint8_t)(v >> 8);
  };
  set16(0xF800, 0xFA02);
  set16(0xFA00, 0xFA02 + 2 * 5);
  set16(0xFA02 + 1, 0x0300);  // entry 0: Y $0300, pointer $9000
  set16(0xFA02 + 3, 0x9000);
  EXPECT_EQ(k3_hunter_landing_camera_y(0x1234), 0x0300 - 160);
  set16(0xFA00, 0xFA02 + 2 * 5 + 1);
  EXPECT_EQ(k3_hunter_landing_camera_y(0x1234), 0x1234) << "an end word off the 5-byte grid";
  set16(0xFA00, 0xFA02 + 2 * 5);
  wram[d + 0x0A] = 0x45;
  EXPECT_EQ(k3_hunter_landing_camera_y(0x1234), 0x1234) << "another object type";
}

}  // namespace
