// The game's widescreen set-up against a console over its own work RAM: the HUD
// sprite band, the Cx4 sprite-X capture through the observers, and the scene rules
// of the background margins, read back from the picture unit's widescreen fields.
#include "host/k3_widescreen_plugin.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/cart.h"
#include "console/console_fixture.h"
#include "console/ppu.h"
#include "console/ppu_widescreen.h"
#include "console/snes.h"
#include "console/ws_shadow.h"
#include "host/present.h"

namespace {

class K3WidescreenPlugin : public testing::Test {
 protected:
  std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
  Snes *saved_snes = nullptr;
  Ppu *saved_ppu = nullptr;
  Snes *snes = nullptr;
  Ppu *p = nullptr;

  void SetUp() override {
    saved_snes = g_snes;
    saved_ppu = g_ppu;
    snes = snes_init(wram.data());
    ASSERT_NE(snes, nullptr);
    g_snes = snes;
    g_ppu = p = snes->ppu;
    g_ws_extra = 43;
    g_ws_active = true;
    PpuSetExtraSpace(p, 43);
    for (int n = 0; n < 128; n++) sprite(n, 0, 0xF0, 0, 0);
  }
  void TearDown() override {
    k3_install_oam_observers();  // follows the cartridge: nothing left installed
    WsShadowReset();
    snes_free(snes);
    g_snes = saved_snes;
    g_ppu = saved_ppu;
    g_ws_extra = 0;
    g_ws_active = false;
  }
  void sprite(int n, int x, int y, uint8_t tile, uint8_t attr) {
    p->oam[2 * n] = (uint16_t)((x & 0xFF) | y << 8);
    p->oam[2 * n + 1] = (uint16_t)(tile | attr << 8);
    int shift = (2 * n) & 7;
    p->oam_high[n >> 2] = (uint8_t)((p->oam_high[n >> 2] & ~(3 << shift)) | ((x >> 8) & 1) << shift);
  }
  void set16(uint32_t a, uint16_t v) {
    wram[a] = (uint8_t)v;
    wram[a + 1] = (uint8_t)(v >> 8);
  }
  void load_cx4(bool program) {
    std::vector<uint8_t> rom = krvtest::cx4_rom(0x20000);
    const uint8_t code[10] = {0x60, 0x80, 0x68, 0x80, 0x66, 0xE0, 0x0C, 0xE0, 0x00, 0xEC};
    if (program) std::copy(code, code + 10, rom.begin() + 0x100DE);
    ASSERT_TRUE(cart_load(snes->cart, kCartCx4, rom.data(), (int)rom.size(), 0));
  }
};

TEST_F(K3WidescreenPlugin, HudSpriteBand) {
  struct Case {
    const char *name;
    int left_pieces, right_pieces;
    int lines, count1, count2;
  };
  const Case cases[] = {
      {"left and right columns", 4, 4, 96, 16, 7},
      {"left column only", 3, 3, 96, 16, 0},
      {"only two left pieces beside entry 0", 2, 4, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (int n = 0; n < 128; n++) sprite(n, 0, 0xF0, 0, 0);
    PpuSetExtraSpace(p, 43);
    sprite(0, 8, 0x10, 0x86, 0x34);
    for (int n = 1; n <= c.left_pieces; n++) sprite(n, 8, 0x18 + n * 8, 0x80, 0x34);
    for (int n = 16; n < 16 + c.right_pieces; n++) sprite(n, 0xE8, 0x18 + n, 0x80, 0x34);
    K3ConfigureWsHud();
    EXPECT_EQ(p->hud_oam_lines, c.lines);
    EXPECT_EQ(p->hud_oam_count, c.count1);
    EXPECT_EQ(p->hud_oam_count2, c.count2);
    if (c.lines) {
      EXPECT_EQ(p->hud_x0, 64);
      EXPECT_EQ(p->hud_x1, 192);
      EXPECT_EQ(p->hud_oam_first2, c.count2 ? 16 : 0);
    }
  }
  g_ws_active = false;
  K3ConfigureWsHud();
  EXPECT_EQ(p->hud_oam_count, 0) << "no HUD band without widescreen";
}

TEST_F(K3WidescreenPlugin, Cx4SpriteXReachesThePictureUnit) {
  load_cx4(true);
  k3_install_oam_observers();
  ASSERT_TRUE(k3_ws_cx4_oam_supported());
  sprite(7, 0x34, 0x20, 0, 0);
  sprite(8, 0x35, 0x20, 0, 0);
  k3_cx4_ram_written(nullptr, 0x0280E6, 4 * 5, 0, 0xFF1234);
  k3_oam_xy_uploaded(0x00, 0x6000 + 4 * 5 + 1, 7, 4, 0);
  EXPECT_EQ(p->oam_full_x[7], 0x1234);
  EXPECT_EQ(p->oam_full_x_valid[0], 0x80);
  // The OAM X byte differs from the captured X: the sprite keeps its 8-bit X.
  k3_oam_xy_uploaded(0x00, 0x6000 + 4 * 5 + 1, 8, 4, 0);
  EXPECT_EQ(p->oam_full_x_valid[1], 0);
  // Another instruction (or the main CPU) writing the entry invalidates it.
  k3_cx4_ram_written(nullptr, 0xFFFFFFFF, 4 * 5, 0, 0x0034);
  p->oam_full_x_valid[0] = 0;
  k3_oam_xy_uploaded(0x00, 0x6000 + 4 * 5 + 1, 7, 4, 0);
  EXPECT_EQ(p->oam_full_x_valid[0], 0);
}

TEST_F(K3WidescreenPlugin, ChangedCx4ProgramGivesNoFullX) {
  load_cx4(false);
  k3_install_oam_observers();
  EXPECT_FALSE(k3_ws_cx4_oam_supported());
  sprite(7, 0x34, 0x20, 0, 0);
  k3_cx4_ram_written(nullptr, 0x0280E6, 4 * 5, 0, 0x1234);
  k3_oam_xy_uploaded(0x00, 0x6000 + 4 * 5 + 1, 7, 4, 0);
  EXPECT_EQ(p->oam_full_x_valid[0], 0);
}

TEST_F(K3WidescreenPlugin, BackgroundMarginScenes) {
  p->bgmode = 1;
  p->bgsc[0] = 0x51;
  p->bgsc[1] = 0x59;
  wram[0x00D1] = 4;
  // Fixed-camera arena row 4: stage $0B, sub-area 2, $1E6A not compared.
  wram[0x1FAE] = 0x0B;
  wram[0x1FB5] = 2;
  set16(0x1E68, 0x1200);
  set16(0x1E6A, 0x7777);
  set16(0x1E6C, 0x0200);
  set16(0x1E6E, 0x1100);
  set16(0x1E70, 0x1200);
  p->hscroll[0] = 0x0100;
  K3ConfigureWsBgMargins();
  EXPECT_EQ(p->world_band_clip_mask[0], 0x02) << "BG2 clipped to the arena";
  EXPECT_EQ(p->world_band_x0[0][1], 0x0100);
  EXPECT_EQ(p->world_band_x1[0][1], 0x0300);
  EXPECT_EQ(p->world_band_x0[0][0], 0x0100) << "BG1 mirrored at the arena";
  EXPECT_EQ(p->world_band_x1[0][0], 0x0300);
  PpuSetExtraSpace(p, 43);
  wram[0x1FB5] = 3;
  K3ConfigureWsBgMargins();
  EXPECT_EQ(p->world_band_y1[0][1], 0) << "row 4 applies in sub-area 2 only";

  // The stage-0 room: BG2 through the title's filter, BG1 repeating, BG3 widened.
  wram[0x1FAE] = 0;
  set16(0x1E6A, 0x0100);
  set16(0x1E6C, 0x0100);
  set16(0x1E70, 0x1B00);
  set16(0x1E6E, 0x1A40);
  set16(0x1E5D, 0x1AC0);
  K3ConfigureWsBgMargins();
  EXPECT_EQ(p->bg3_widen, 1);
  EXPECT_EQ(p->world_band_period[0][0], 32);
  EXPECT_EQ(p->world_band_clip_source[0][1], 2);
  EXPECT_EQ(WsShadowTile(1, -16, 0, 0, 0x5800, 0x02FF), 0) << "tiles below 768 are filtered out";
  EXPECT_EQ(k3_tolmak_margin_tile(nullptr, 0, 0x0300), 0x0300);
}

}  // namespace
