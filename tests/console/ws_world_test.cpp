// The game's background world provider on a synthetic room: one screen of 16 x 16
// blocks in work RAM whose graphics lie in a small ROM image, tilemaps in VRAM that
// show the room, the camera examples, the tilemap sample check, the scene test, the
// door rule and the provider's codes.
#include "console/ws_world.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/cart.h"
#include "console/cx4.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "console/ws_shadow.h"
#include "console_fixture.h"

namespace {

// Three blocks stacked in one block column that form a door.
const uint16_t kDoor[3][4] = {
    {0x0010, 0x4010, 0x0020, 0x4020}, {0x0030, 0x4030, 0x8030, 0xC030}, {0x8020, 0xC020, 0x8010, 0xC010}};

class WsWorld : public testing::Test {
 protected:
  std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
  std::vector<uint8_t> rom;
  Snes *snes = nullptr;
  Ppu *p = nullptr;

  void SetUp() override {
    snes = snes_init(wram.data());
    ASSERT_NE(snes, nullptr);
    p = snes->ppu;
    krvtest::RomSpec spec;
    spec.size = 0x20000;
    rom = krvtest::make_rom(spec);
    // Block b's tile words TL, TR, BL, BR at ROM $01:8000 + 8b: 4b + quadrant + 1.
    for (int b = 0; b < 256; b++)
      for (int q = 0; q < 4; q++) put_word(b, q, (uint16_t)(4 * b + q + 1));
    // Screen table: screen 0 everywhere; BG1 block = row x 16 + column, BG2 the reverse.
    for (int i = 0; i < 256; i++) set16(0x2800 + 2 * i, (uint16_t)i);
    for (int i = 0; i < 256; i++) set16(0xA600 + 2 * i, (uint16_t)(255 - i));
    set16(0x09C5, 0x8000);
    wram[0x09C7] = 0x01;
    set16(0x09C8, 0x8000);
    wram[0x09CA] = 0x01;
    p->bgmode = 1;
    p->bgsc[0] = 0x51;
    p->bgsc[1] = 0x59;
    WsShadowReset();
  }
  void TearDown() override {
    WsShadowReset();
    snes_free(snes);
  }

  void put_word(int block, int q, uint16_t w) {
    size_t off = 0x8000 + 8 * (size_t)block + 2 * (size_t)q;  // bank $01 starts at offset $8000
    rom[off] = (uint8_t)w;
    rom[off + 1] = (uint8_t)(w >> 8);
  }
  void door(int bx, int by) {
    for (int k = 0; k < 3; k++)
      for (int q = 0; q < 4; q++) put_word((by + k) * 16 + bx, q, kDoor[k][q]);
  }
  void set16(uint32_t a, uint16_t v) {
    wram[a] = (uint8_t)v;
    wram[a + 1] = (uint8_t)(v >> 8);
  }
  uint16_t room(int layer, int x, int y) const {
    int block = ((y >> 4) & 15) * 16 + ((x >> 4) & 15);
    if (layer) block = 255 - block;
    size_t off = 0x8000 + 8 * (size_t)block + 4 * ((y >> 3) & 1) + 2 * ((x >> 3) & 1);
    return (uint16_t)(rom[off] | rom[off + 1] << 8);
  }
  // Loads the ROM and shows the room in both 64 x 32 tilemaps (it repeats every 256 pixels).
  void load(uint8_t type = kCartLorom) {
    ASSERT_TRUE(cart_load(snes->cart, type, rom.data(), (int)rom.size(), 0));
    for (int layer = 0; layer < 2; layer++)
      for (int k = 0; k < 64; k++)
        for (int q = 0; q < 32; q++)
          p->vram[(layer ? 0x5800 : 0x5000) + (k >> 5) * 1024 + q * 32 + (k & 31)] = room(layer, 8 * k, 8 * q);
  }
  void camera(int layer, int x, int y) {
    set16(layer ? 0x1E9D : 0x1E5D, (uint16_t)x);
    set16(layer ? 0x1EA0 : 0x1E60, (uint16_t)y);
  }
  void configure() { Krv23ConfigureWsBgMargins(snes, p, wram.data(), 1); }
};

TEST_F(WsWorld, CameraExamplesGiveTheWorldPosition) {
  load();
  camera(0, 0x1F8, 0x105);
  p->hscroll[0] = 0x010;
  p->vscroll[0] = 0x000;
  configure();
  ASSERT_TRUE(WsShadowLayerActive(0));
  EXPECT_EQ(WsShadowWorldX(0), 0x210);
  EXPECT_EQ(WsShadowWorldY(0), 0x100);
  EXPECT_EQ(WsShadowScrollX(0), 0x010);
}

TEST_F(WsWorld, OneSampleMismatchOfTwelveIsAcceptedTwoAreRefused) {
  load();
  // Sample j = 0 lies at (10, 12), j = 1 at (30, 48).
  p->vram[0x5000 + 1 * 32 + 1] ^= 0x0400;
  configure();
  EXPECT_TRUE(WsShadowLayerActive(0));
  p->vram[0x5000 + 6 * 32 + 3] ^= 0x0400;
  configure();
  EXPECT_FALSE(WsShadowLayerActive(0));
  EXPECT_TRUE(WsShadowLayerActive(1));
}

TEST_F(WsWorld, SceneNeedsBothTilemapSettingsAndLeavingItResets) {
  load();
  configure();
  EXPECT_TRUE(WsShadowLayerActive(0));
  WsShadowForceTile(0, 1000, 3, 0x0123);
  EXPECT_TRUE(WsShadowLookupWorldTile(0, 1000, 3, nullptr));
  p->bgsc[0] = 0x50;
  configure();
  EXPECT_FALSE(WsShadowLayerActive(0));
  EXPECT_FALSE(WsShadowLayerActive(1));
  EXPECT_FALSE(WsShadowLookupWorldTile(0, 1000, 3, nullptr)) << "leaving the scene resets the shadow tilemap";
}

TEST_F(WsWorld, ProviderCodesAndDoors) {
  door(5, 3);
  load();
  camera(0, 0, 0);
  configure();
  void *bg1 = ws_world_stream(0), *bg2 = ws_world_stream(1);
  uint16_t out = 0xFFFF;
  EXPECT_EQ(ws_world_provider(bg1, 1024, 0, &out), 0);
  EXPECT_EQ(out, 0xFFFF);
  EXPECT_EQ(ws_world_provider(bg2, 3, 4, &out), 1);
  EXPECT_EQ(out, room(1, 24, 32));
  // A single-column door yields its own tile.
  EXPECT_EQ(ws_world_door_body(80, 48), 1);
  EXPECT_EQ(ws_world_door_body(80, 80), 1);
  EXPECT_EQ(ws_world_door_body(64, 48), 0);
  EXPECT_EQ(ws_world_provider(bg1, 10, 6, &out), 1);
  EXPECT_EQ(out, kDoor[0][0]);

  // A door beside it on the right, left of the view's centre: the tile two columns left.
  door(6, 3);
  load();
  configure();
  EXPECT_EQ(ws_world_provider(bg1, 10, 6, &out), 2);
  EXPECT_EQ(out, room(0, 64, 48));
}

TEST_F(WsWorld, RoomTilesComeFromTheRomImageWithoutSyncingTheCoprocessor) {
  load(kCartCx4);
  ASSERT_NE(snes->cart->cx4, nullptr);
  uint64_t clock = 1000000;
  snes->cart->clock_source = &clock;
  const uint64_t before = snes->cart->cx4->last_master;
  configure();
  EXPECT_TRUE(WsShadowLayerActive(0)) << "the room was read";
  uint16_t out = 0;
  EXPECT_EQ(ws_world_provider(ws_world_stream(0), 40, 2, &out), 1);
  EXPECT_EQ(out, room(0, 320, 16));
  EXPECT_EQ(snes->cart->cx4->last_master, before) << "the renderer's lookups never run the Cx4";
  snes->cart->clock_source = nullptr;
}

TEST_F(WsWorld, ProviderFillsTheMarginsOfBg1) {
  load();
  camera(0, 256, 0);
  p->hscroll[0] = 256;
  configure();
  ASSERT_TRUE(WsShadowLayerActive(0));
  // Left margin x = -8 at world X 256: world column 31; the hardware word is ignored.
  EXPECT_EQ(WsShadowTile(0, -8, 0x10, 256, 0x5000, 0x7777), room(0, 248, 16));
  EXPECT_EQ(WsShadowTile(0, 260, 0x10, 256, 0x5000, 0x7777), room(0, 256 + 256, 16));
}

}  // namespace
