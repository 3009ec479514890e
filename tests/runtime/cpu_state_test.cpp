// Tests of the bus of translated code: word accesses at the edges of work RAM and
// its low mirror, the open-bus byte, ROM and battery RAM through a small LoROM
// cartridge, the access-cost table and the stage-window store hook.
#include "runtime/cpu_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/cart.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"

namespace {

class BusTest : public ::testing::Test {
 protected:
  std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000);
  std::vector<uint8_t> rom = std::vector<uint8_t>(0x8000);
  Snes *snes = nullptr;

  void SetUp() override {
    cpu_state_init(&g_cpu, wram.data());
    for (size_t i = 0; i < rom.size(); i++) rom[i] = (uint8_t)(i * 7 + 3);
    g_main_cpu_cycles_estimate = g_apu_pace_cycles_estimate = 0;
    g_memsel = 0;
  }
  void TearDown() override {
    g_snes = nullptr;
    g_sram = nullptr;
    g_sram_size = 0;
    g_rom = nullptr;
    snes_free(snes);
    cpu_set_stage_window_store_hook(nullptr);
  }
  // A console with a LoROM cartridge holding `rom` and `sram_size` bytes of battery RAM.
  void insert_lorom(int sram_size) {
    snes = snes_init(wram.data());
    ASSERT_NE(snes, nullptr);
    ASSERT_TRUE(cart_load(snes->cart, kCartLorom, rom.data(), (int)rom.size(), sram_size));
    g_snes = snes;
    g_rom = snes->cart->rom;
    g_sram = snes->cart->ram;
    g_sram_size = snes->cart->ram_size;
  }
};

TEST_F(BusTest, WorkRamWordsWrapInsideTheirBank) {
  wram[0xFFFF] = 0x34;
  wram[0x0000] = 0x12;
  EXPECT_EQ(cpu_read16(&g_cpu, 0x7E, 0xFFFF), 0x1234);
  EXPECT_EQ(g_cpu.mdr, 0x12);
  cpu_write16(&g_cpu, 0x7F, 0xFFFF, 0xBEEF);
  EXPECT_EQ(wram[0x1FFFF], 0xEF);
  EXPECT_EQ(wram[0x10000], 0xBE);
  EXPECT_EQ(g_cpu.mdr, 0xBE);
  // The low mirror of every low bank is bank $7E's first 8 KiB.
  cpu_write8(&g_cpu, 0x80, 0x1234, 0x5A);
  EXPECT_EQ(cpu_read8(&g_cpu, 0x3F, 0x1234), 0x5A);
  EXPECT_EQ(cpu_read8(&g_cpu, 0x7E, 0x1234), 0x5A);
}

TEST_F(BusTest, LowMirrorWordAtItsEndReadsARegister) {
  insert_lorom(0);
  wram[0x1FFF] = 0x77;
  uint16_t w = cpu_read16(&g_cpu, 0x00, 0x1FFF);
  EXPECT_EQ(w & 0xFF, 0x77);
  EXPECT_EQ(w >> 8, 0x77);  // $2000 answers nothing here: open bus, the byte just read
  EXPECT_EQ(g_main_cpu_cycles_estimate, 256u);
  EXPECT_EQ(g_apu_pace_cycles_estimate, 0u);
  cpu_read16(&g_cpu, 0x00, 0x2140);  // a sound port counts in both, once per word
  EXPECT_EQ(g_main_cpu_cycles_estimate, 512u);
  EXPECT_EQ(g_apu_pace_cycles_estimate, 256u);
}

TEST_F(BusTest, RomReadsAndIgnoresWrites) {
  insert_lorom(0);
  EXPECT_EQ(cpu_read8(&g_cpu, 0x00, 0x8001), rom[1]);
  EXPECT_EQ(cpu_read8(&g_cpu, 0x80, 0x8001), rom[1]);
  cpu_write8(&g_cpu, 0x00, 0x8001, 0xEE);
  EXPECT_EQ(g_cpu.mdr, 0xEE);
  EXPECT_EQ(cpu_read8(&g_cpu, 0x00, 0x8001), rom[1]);
  // A word at the image's last byte continues at its first.
  EXPECT_EQ(cpu_read16(&g_cpu, 0x00, 0xFFFF), (uint16_t)(rom[0] << 8 | rom[0x7FFF]));
  // Every access notes the cartridge's last CPU bus address.
  cpu_read8(&g_cpu, 0x7E, 0x0042);
  EXPECT_EQ(snes->cart->cpu_bus, 0x7E0042u);
}

TEST_F(BusTest, LoromWithoutBatteryRamLeavesItsWindowOpen) {
  insert_lorom(0);
  cpu_read8(&g_cpu, 0x00, 0x8002);
  uint8_t before = g_cpu.mdr;
  EXPECT_EQ(cpu_read8(&g_cpu, 0x00, 0x6000), before);
  EXPECT_EQ(g_cpu.mdr, before);
}

TEST_F(BusTest, LoromBatteryRamMirrorsBySize) {
  insert_lorom(0x2000);
  cpu_write8(&g_cpu, 0x70, 0x0000, 0xA5);
  EXPECT_EQ(cpu_read8(&g_cpu, 0x70, 0x2000), 0xA5);
  EXPECT_EQ(cpu_read8(&g_cpu, 0xF0, 0x0000), 0xA5);
  EXPECT_EQ(cpu_sram_offset(0x70, 0x2001), 1);
  EXPECT_EQ(cpu_sram_offset(0x70, 0x8000), -1);
  EXPECT_EQ(cpu_sram_offset(0x6F, 0x0000), -1);
  // A word straddling the end of the battery RAM wraps with it.
  cpu_write16(&g_cpu, 0x70, 0x1FFF, 0x1122);
  EXPECT_EQ(g_sram[0x1FFF], 0x22);
  EXPECT_EQ(g_sram[0x0000], 0x11);
  EXPECT_EQ(cpu_read16(&g_cpu, 0x70, 0x3FFF), 0x1122);
}

TEST_F(BusTest, AccessCostByRegion) {
  struct Case {
    uint32_t addr24;
    uint8_t memsel;
    uint32_t cost;
  } cases[] = {
      {0x808000, 1, 6}, {0x008000, 1, 8}, {0x808000, 0, 8}, {0x004100, 0, 12}, {0x002100, 0, 6}, {0x004200, 0, 6},
      {0x000100, 0, 8}, {0x006000, 0, 8}, {0x7E0000, 1, 8}, {0xC00000, 1, 6},  {0xC00000, 0, 8}, {0x400000, 1, 8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.addr24);
    g_memsel = c.memsel;
    EXPECT_EQ(cpu_region_speed(c.addr24), c.cost);
  }
  g_memsel = 0;
  g_cpu.master_cycles = 0;
  cpu_read16_paced(&g_cpu, 0x00, 0x41FF);  // $41FF costs 12, $4200 costs 6
  EXPECT_EQ(g_cpu.master_cycles, 18u);
}

TEST_F(BusTest, StageWindowHookSeesTheWordStores) {
  static std::vector<uint16_t> seen;
  seen.clear();
  cpu_set_stage_window_store_hook([](uint16_t addr, uint32_t) { seen.push_back(addr); });
  cpu_write16(&g_cpu, 0x7E, 0x1E74, 0x1111);
  cpu_write16(&g_cpu, 0x00, 0x1E78, 0x2222);
  cpu_write16(&g_cpu, 0x7E, 0x1E70, 0x3333);  // below the window
  cpu_write8(&g_cpu, 0x7E, 0x1E72, 0x44);
  cpu_write8(&g_cpu, 0x7F, 0x1E72, 0x55);  // bank $7F has no hook
  EXPECT_EQ(seen, (std::vector<uint16_t>{0x1E75, 0x1E79, 0x1E72}));
}

}  // namespace
