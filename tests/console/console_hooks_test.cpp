// The console's upward hooks: the sound-port glue (through the hook, or straight into
// the port latch without one), the VRAM-word notification and the mod battery-RAM size.
#include "console/console_hooks.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/apu.h"
#include "console_fixture.h"

namespace {

std::vector<std::pair<uint16_t, uint8_t>> s_writes;
int s_syncs = 0;
std::vector<uint16_t> s_vram_words;

// Every test starts from the record the test program installed and puts it back.
class ConsoleHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_console_hooks;
    s_writes.clear();
    s_syncs = 0;
    s_vram_words.clear();
  }
  void TearDown() override { g_console_hooks = saved_; }
  ConsoleHooks saved_{};
};

}  // namespace

TEST_F(ConsoleHooksTest, SoundPortWritesGoThroughTheHookOrIntoTheLatch) {
  krvtest::Console c;
  g_console_hooks.apu_port_write = [](uint16_t address, uint8_t value) { s_writes.push_back({address, value}); };
  snes_writeBBus(c.snes, 0x41, 0x5A);
  ASSERT_EQ(s_writes.size(), 1u);
  EXPECT_EQ(s_writes[0].first, 0x2141);
  EXPECT_EQ(s_writes[0].second, 0x5A);
  EXPECT_NE(c.snes->apu->cpu_to_spc[1], 0x5A);

  g_console_hooks.apu_port_write = nullptr;
  snes_writeBBus(c.snes, 0x7E, 0x33);  // mirrors port 2
  EXPECT_EQ(c.snes->apu->cpu_to_spc[2], 0x33);
  EXPECT_EQ(s_writes.size(), 1u);
}

TEST_F(ConsoleHooksTest, SoundPortReadsSyncFirstAndPassTheObservers) {
  krvtest::Console c;
  c.snes->apu->spc_to_cpu[3] = 0x21;
  g_console_hooks.apu_sync_locked = [] { s_syncs++; };
  g_console_hooks.apu_port_read = [](uint16_t address, uint8_t value) {
    return (uint8_t)(address == 0x2143 ? value ^ 0xFF : 0);
  };
  EXPECT_EQ(snes_readBBus(c.snes, 0x43), 0xDE);
  EXPECT_EQ(s_syncs, 1);

  g_console_hooks.apu_sync_locked = nullptr;
  g_console_hooks.apu_port_read = nullptr;
  EXPECT_EQ(snes_readBBus(c.snes, 0x43), 0x21);
}

TEST_F(ConsoleHooksTest, VramWritesNameTheWordWritten) {
  krvtest::Console c;
  g_console_hooks.vram_word_written = [](uint16_t word) { s_vram_words.push_back(word); };
  ppu_write(c.snes->ppu, 0x15, 0x80);  // increment after the high byte
  ppu_write(c.snes->ppu, 0x16, 0x34);
  ppu_write(c.snes->ppu, 0x17, 0x12);
  ppu_write(c.snes->ppu, 0x18, 0xAA);
  ppu_write(c.snes->ppu, 0x19, 0xBB);
  ppu_write(c.snes->ppu, 0x18, 0xCC);
  EXPECT_EQ(s_vram_words, (std::vector<uint16_t>{0x1234, 0x1234, 0x1235}));

  g_console_hooks.vram_word_written = nullptr;
  ppu_write(c.snes->ppu, 0x19, 0xDD);
  EXPECT_EQ(s_vram_words.size(), 3u);
}

TEST_F(ConsoleHooksTest, ModBatteryRamSizeReachesACoprocessorCartridge) {
  g_console_hooks.synthetic_sram_size = [] { return 8192; };
  {
    krvtest::Console c(krvtest::cx4_rom());
    EXPECT_EQ(c.snes->cart->ram_size, 8192u);
  }
  g_console_hooks.synthetic_sram_size = nullptr;
  krvtest::Console c(krvtest::cx4_rom());
  EXPECT_EQ(c.snes->cart->ram_size, 0u);
}
