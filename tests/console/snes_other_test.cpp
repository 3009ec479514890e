// The ROM loader on synthetic images: the size refusal, header scoring and the
// choice between LoROM and HiROM candidates, the copier-header skip, cartridge types
// (the Cx4 of this game, the refused coprocessors and DSP boards), the battery-RAM
// size with its bound, and the mirror fill.
#include "console/snes_other.h"

#include <gtest/gtest.h>

#include "console/cart.h"
#include "console_fixture.h"
#include "runtime/sa1_processor.h"

namespace {

using krvtest::make_rom;
using krvtest::RomSpec;

struct LoadResult {
  bool ok;
  std::string messages;
};

LoadResult load(Snes *snes, const std::vector<uint8_t> &rom) {
  testing::internal::CaptureStderr();
  bool ok = snes_loadRom(snes, rom.data(), (int)rom.size());
  return {ok, testing::internal::GetCapturedStderr()};
}

struct LoaderTest : testing::Test {
  std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000);
  Snes *snes = snes_init(wram.data());
  ~LoaderTest() override { snes_free(snes); }
};

TEST(Loader, WellFormedHeaderScores47) {
  std::vector<uint8_t> rom = make_rom(RomSpec());
  CartHeader h;
  readHeader(rom.data(), (int)rom.size(), 0x7FC0, &h);
  EXPECT_EQ(h.score, 47);
  EXPECT_STREQ(h.name, "TEST CARTRIDGE       ");
  EXPECT_EQ(h.cart_type, kCartLorom);
  EXPECT_EQ(h.header_version, 1);
  rom[0x7FC0 + 3] = 0x01;  // unprintable title byte
  readHeader(rom.data(), (int)rom.size(), 0x7FC0, &h);
  EXPECT_EQ(h.name[3], '.');
}

TEST_F(LoaderTest, TooSmallImageIsRefused) {
  std::vector<uint8_t> rom(32767, 0);
  LoadResult r = load(snes, rom);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.messages.find("Failed to load rom: rom to small (32767 bytes)"), std::string::npos) << r.messages;
  EXPECT_EQ(snes->cart->type, kCartUnknown);

  LoadResult r2 = load(snes, make_rom(RomSpec()));
  EXPECT_TRUE(r2.ok);
  EXPECT_EQ(snes->cart->type, kCartLorom);
  EXPECT_EQ(snes->cart->rom_size, 32768u);
}

TEST_F(LoaderTest, HigherScoringCandidateChoosesTheMapping) {
  RomSpec hi;
  hi.size = 0x10000;
  hi.header = 0xFFC0;
  hi.map = 0x21;
  LoadResult r = load(snes, make_rom(hi));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(snes->cart->type, kCartHirom);
  EXPECT_NE(r.messages.find("[snes_load] name=TEST CARTRIDGE        coproc=0 chips=0 maker=01 -> cartType=2"),
            std::string::npos)
      << r.messages;

  RomSpec lo;
  lo.size = 0x10000;
  r = load(snes, make_rom(lo));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(snes->cart->type, kCartLorom);

  // Nothing plausible anywhere: candidate 0 wins with its score counted as 0.
  std::vector<uint8_t> junk(0x10200, 0);
  r = load(snes, junk);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(snes->cart->type, kCartLorom);
  EXPECT_EQ(snes->cart->rom_real_size, 0x10200u);
}

TEST_F(LoaderTest, CopierHeaderIsDropped) {
  RomSpec spec;
  spec.size = 0x10000;
  spec.header = 0xFFC0;
  spec.map = 0x21;
  spec.copier = true;
  std::vector<uint8_t> rom = make_rom(spec);
  ASSERT_EQ(rom.size(), 0x10200u);
  rom[512 + 0x8000] = 0x78;
  LoadResult r = load(snes, rom);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(snes->cart->type, kCartHirom);
  EXPECT_EQ(snes->cart->rom_real_size, 0x10000u);
  EXPECT_EQ(snes->cart->rom[0xFFC0], 'T');
}

TEST_F(LoaderTest, Cx4CartridgeTypeAndNoBatteryRam) {
  RomSpec spec;
  spec.type = 0xF3;
  spec.ex_coproc = 0x10;
  spec.maker = 0x33;
  spec.ram_exp = 3;  // the header's RAM size is not consulted for the Cx4
  LoadResult r = load(snes, make_rom(spec));
  ASSERT_TRUE(r.ok) << r.messages;
  EXPECT_EQ(snes->cart->type, kCartCx4);
  EXPECT_NE(snes->cart->cx4, nullptr);
  EXPECT_EQ(snes->cart->ram_size, 0u);
  EXPECT_NE(r.messages.find("-> cartType=4"), std::string::npos);
}

TEST_F(LoaderTest, SaOneDspOneAndSddOneCartridgesLoadWithTheirChips) {
  sa1_processor_install();
  struct Case {
    const char *name;
    uint8_t map, type, maker;
    const char *title;
    uint8_t cart_type;
  } cases[] = {
      {"SA-1", 0x23, 0x35, 0x01, "TEST CARTRIDGE       ", kCartSa1},
      {"DSP-1 LoROM", 0x20, 0x03, 0x01, "TEST CARTRIDGE       ", kCartDsp1},
      {"S-DD1 by mark", 0x20, 0x43, 0x33, "TEST CARTRIDGE       ", kCartSdd1},
      {"S-DD1 by title", 0x20, 0x00, 0x01, "STAR OCEAN           ", kCartSdd1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    RomSpec spec;
    spec.map = c.map;
    spec.type = c.type;
    spec.maker = c.maker;
    spec.title = c.title;
    LoadResult r = load(snes, make_rom(spec));
    ASSERT_TRUE(r.ok) << r.messages;
    EXPECT_EQ(snes->cart->type, c.cart_type);
    Cart *cart = snes->cart;
    EXPECT_NE(c.cart_type == kCartSa1    ? (void *)cart->sa1
              : c.cart_type == kCartDsp1 ? (void *)cart->dsp1
                                         : (void *)cart->sdd1,
              nullptr);
    if (c.cart_type == kCartDsp1)
      EXPECT_NE(r.messages.find("DSP-1 will not execute without firmware"), std::string::npos);
  }
}

TEST_F(LoaderTest, SuperFxCartridgeLoadsWithItsChip) {
  RomSpec spec;
  spec.type = 0x13;  // SuperFX
  LoadResult r = load(snes, make_rom(spec));
  ASSERT_TRUE(r.ok) << r.messages;
  EXPECT_EQ(snes->cart->type, kCartSuperfx);
  EXPECT_NE(snes->cart->superfx, nullptr);
  EXPECT_EQ(snes->cart->ram_size, 65536u);  // the header's small RAM size gives the board's 64 KiB
}

TEST_F(LoaderTest, OtherDspBoardsAreRefused) {
  struct Case {
    const char *name;
    uint8_t map, type, maker;
    const char *title;
    const char *message;
  } cases[] = {
      {"other DSP board", 0x31, 0x03, 0x01, "TEST CARTRIDGE       ",
       "Failed to load rom: unsupported NEC DSP board (map=31, cartridge type=03)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    RomSpec spec;
    spec.map = c.map;
    spec.type = c.type;
    spec.maker = c.maker;
    spec.title = c.title;
    LoadResult r = load(snes, make_rom(spec));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.messages.find(c.message), std::string::npos) << r.messages;
  }
}

TEST_F(LoaderTest, UnknownCustomChipWarnsAndLoadsPlain) {
  RomSpec spec;
  spec.type = 0xF0;
  spec.ex_coproc = 0x02;
  spec.maker = 0x33;
  LoadResult r = load(snes, make_rom(spec));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(snes->cart->type, kCartLorom);
  EXPECT_NE(r.messages.find("Unmodelled custom coprocessor ($FFBF sub-type 02)"), std::string::npos);
}

TEST_F(LoaderTest, BatteryRamSizeAndItsBound) {
  RomSpec spec;
  spec.type = 0x02;  // ROM + RAM + battery
  spec.ram_exp = 3;
  ASSERT_TRUE(load(snes, make_rom(spec)).ok);
  EXPECT_EQ(snes->cart->ram_size, 8192u);

  spec.ram_exp = 20;  // 1 GiB asked for
  LoadResult r = load(snes, make_rom(spec));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(snes->cart->ram_size, kCartMaxSramSize);
  EXPECT_NE(r.messages.find("[snes_load] the header asks for 1073741824 bytes of battery RAM"), std::string::npos);

  spec.type = 0x00;  // ROM only: no battery RAM whatever the size byte says
  ASSERT_TRUE(load(snes, make_rom(spec)).ok);
  EXPECT_EQ(snes->cart->ram_size, 0u);
}

TEST_F(LoaderTest, ImageIsMirroredUpToAPowerOfTwo) {
  RomSpec spec;
  spec.size = 0x18000;  // 96 KiB: 64 KiB + 32 KiB
  std::vector<uint8_t> rom = make_rom(spec);
  for (size_t i = 0x10000; i < 0x18000; i++) rom[i] = (uint8_t)(i >> 8);
  ASSERT_TRUE(load(snes, rom).ok);
  EXPECT_EQ(snes->cart->rom_size, 0x20000u);
  EXPECT_EQ(snes->cart->rom_real_size, 0x18000u);
  EXPECT_EQ(memcmp(snes->cart->rom + 0x18000, rom.data() + 0x10000, 0x8000), 0);

  spec.size = 0x180000;  // 1.5 MiB: the last 512 KiB repeats
  rom = make_rom(spec);
  rom[0x100000] = 0xAB;
  ASSERT_TRUE(load(snes, rom).ok);
  EXPECT_EQ(snes->cart->rom_size, 0x200000u);
  EXPECT_EQ(snes->cart->rom[0x180000], 0xAB);
}

}  // namespace
