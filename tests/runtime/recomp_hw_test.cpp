// The register shims of translated code: word writes to the sound ports and to
// VRAM, the FastROM switch, the counter latch at the CPU's clock, open bus where
// nothing answers, the ROM pointer with its Cx4 RAM window and once-only off-rails
// report, and the pointer helpers.
#include "runtime/recomp_hw.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../console/console_fixture.h"
#include "console/cpu.h"
#include "console/cx4.h"
#include "console/dma.h"
#include "console/ppu.h"
#include "console/sa1.h"
#include "console/sdd1.h"
#include "runtime/cpu_state.h"
#include "runtime/rtl_audio.h"
#include "runtime/sa1_processor.h"

namespace {

using krvtest::Console;

// A console made the current one, as start-up does.
struct Current {
  Console c;
  explicit Current(const std::vector<uint8_t> &rom = krvtest::make_rom(krvtest::RomSpec())) : c(rom) {
    g_snes = c.snes;
    g_rom = c.snes->cart->rom;
    g_cpu = CpuState{};
    g_cpu.wram = c.snes->wram;
  }
  ~Current() {
    g_snes = nullptr;
    g_rom = nullptr;
    g_cpu = CpuState{};
  }
};

std::vector<std::pair<uint16_t, uint8_t>> s_port_writes;
int record_port_write(uint16_t address, uint8_t value) {
  s_port_writes.push_back({address, value});
  return 0;
}

TEST(RecompHw, WordWriteToSoundPortsWritesTheHigherPortFirst) {
  Current cur;
  s_port_writes.clear();
  ASSERT_TRUE(RtlAddApuPortObserver(record_port_write));
  WriteRegWord(0x2140, 0x1234);
  RtlRemoveApuPortObserver(record_port_write);
  std::vector<std::pair<uint16_t, uint8_t>> want = {{0x2141, 0x12}, {0x2140, 0x34}};
  EXPECT_EQ(s_port_writes, want);
}

TEST(RecompHw, WordWriteToVramIgnoresTheRemapping) {
  Current cur;
  Ppu *ppu = cur.c.snes->ppu;
  WriteReg(0x2115, 0x04);  // remap mode 1, step 1 after the low byte
  WriteReg(0x2116, 0x23);
  WriteReg(0x2117, 0x01);
  ASSERT_EQ(ppu->vram_remap, 1);
  WriteRegWord(0x2118, 0xBEEF);
  EXPECT_EQ(ppu->vram[0x0123], 0xBEEF);
  EXPECT_EQ(ppu->vram_address, 0x0124);
}

TEST(RecompHw, MemselAndHdmaenAreKeptAndPassedOn) {
  Current cur;
  WriteReg(0x420D, 0x01);
  EXPECT_EQ(g_memsel, 1);
  WriteReg(0x420D, 0xFE);
  EXPECT_EQ(g_memsel, 0);
  WriteReg(0x420C, 0x06);
  EXPECT_EQ(g_halyard_last_hdmaen, 0x06);
  EXPECT_EQ(cur.c.snes->dma->channel[1].hdmaActive, 1);
  WriteRegWord(0x4202, 0x0C0B);  // multiplicand 11, multiplier 12
  EXPECT_EQ(ReadRegWord(0x4216), 132);
}

TEST(RecompHw, CounterLatchSyncsTheBeamToTheCpuClock) {
  Current cur;
  g_cpu.master_cycles = 5 * 1364 + 400;
  ReadReg(0x2137);
  EXPECT_EQ(cur.c.snes->vpos, 5);
  EXPECT_EQ(cur.c.snes->hpos, 400);
  EXPECT_EQ(cur.c.snes->master_clock, g_cpu.master_cycles);
}

TEST(RecompHw, OpenBusWhereNothingAnswers) {
  Current cur;
  EXPECT_EQ(ReadRegOpenBus(0x2000, 0x5A), 0x5A);  // no MSU-1
  EXPECT_EQ(ReadRegOpenBus(0x3000, 0x5B), 0x5B);
  EXPECT_EQ(ReadRegOpenBus(0x4800, 0x5C), 0x5C);
  g_cpu.mdr = 0x77;
  EXPECT_EQ(ReadReg(0x5000), 0x77);
  EXPECT_EQ(ReadRegWord(0x5000), 0x7777);
}

TEST(RecompHw, SerialJoypadReadsThroughTheShims) {
  Current cur;
  cur.c.snes->pad_word[0] = 0x0002;  // Y
  WriteReg(0x4016, 1);
  WriteReg(0x4016, 0);
  EXPECT_EQ(ReadReg(0x4016), 0);
  EXPECT_EQ(ReadReg(0x4016), 1);
}

TEST(RecompHw, RomPointerAndTheCx4RamWindow) {
  Current cur(krvtest::cx4_rom());
  EXPECT_EQ(*RomPtr(0x008000), 0x78);
  EXPECT_EQ(RomPtr(0x808000), RomPtr(0x008000));
  cur.c.snes->cart->cx4->ram[0x10] = 0x42;
  EXPECT_EQ(*RomPtr(0x006010), 0x42);
  EXPECT_EQ(RomPtr(0x007010), RomPtr(0x006010));
  EXPECT_EQ(RomPtr(0x7E0000), g_rom);  // work RAM is not ROM
  EXPECT_EQ(g_fail, 1);
}

TEST(RecompHw, OffRailsReportIsPrintedForTheFirstMissOnly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("HALYARD_OFFRAILS_STDERR", "1", 1);
        Current cur;
        testing::internal::CaptureStderr();
        RomPtr(0x7E1234);
        RomPtr(0x7F0000);
        std::string msg = testing::internal::GetCapturedStderr();
        bool first = msg.find("[off-rails-romptr] addr=$7E1234 PB=$00 DB=$00 S=$0000 func=") != std::string::npos;
        bool second = msg.find("$7F0000") != std::string::npos;
        exit(first && !second && g_fail == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(RecompHw, PointerHelpers) {
  Current cur;
  uint8_t *wram = cur.c.snes->wram;
  wram[0x11234] = 0x99;
  uint8_t far_pointer[3] = {0x30, 0x12, 0x7F};
  EXPECT_EQ(IndirPtr_Slow(far_pointer, 4), wram + 0x11234);
  uint8_t low_pointer[3] = {0x00, 0x01, 0x00};
  EXPECT_EQ(IndirPtr_Slow(low_pointer, 2), wram + 0x102);
  uint8_t rom_pointer[3] = {0x00, 0x80, 0x00};
  EXPECT_EQ(*IndirPtr_Slow(rom_pointer, 0), 0x78);
  wram[0x20] = 0x00;
  wram[0x21] = 0x80;
  cur.c.snes->cpu->DB = 0x80;
  g_snes_cpu = cur.c.snes->cpu;
  EXPECT_EQ(IndirPtrDB(0x20, 0), RomPtr(0x808000));
  g_snes_cpu = nullptr;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Unreachable(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unreachable!\n");
  EXPECT_EQ(wram[0x1FFFF], 1);
}

}  // namespace

namespace {

// The cartridge's register windows: the SA-1's registers and I-RAM, the S-DD1's
// registers and its view of the DMA channel registers; other cartridges leave them
// to open bus.
TEST(RecompHw, CoprocessorRegisterWindows) {
  sa1_processor_install();
  {
    krvtest::RomSpec spec;
    spec.map = 0x23;
    spec.type = 0x35;
    Current cur(krvtest::make_rom(spec));
    ASSERT_NE(cur.c.snes->cart->sa1, nullptr);
    WriteReg(0x3005, 0x42);
    EXPECT_EQ(ReadRegOpenBus(0x3005, 0x77), 0x00) << "CPU I-RAM writes start disabled";
    WriteReg(0x2229, 0xFF);
    WriteReg(0x3005, 0x42);
    EXPECT_EQ(ReadRegOpenBus(0x3005, 0x77), 0x42);
    EXPECT_EQ(cur.c.snes->cart->sa1->iram[5], 0x42);
    EXPECT_EQ(ReadRegOpenBus(0x2301, 0x77), 0x77) << "only $2300 answers the CPU";
  }
  {
    krvtest::RomSpec spec;
    spec.title = "STAR OCEAN           ";
    Current cur(krvtest::make_rom(spec));
    ASSERT_NE(cur.c.snes->cart->sdd1, nullptr);
    WriteReg(0x4804, 0xFF);
    EXPECT_EQ(ReadRegOpenBus(0x4804, 0x77), 0x8F);
    WriteReg(0x4374, 0xC4);
    EXPECT_EQ(cur.c.snes->cart->sdd1->cpu[7].addr >> 16, 0xC4u);
  }
  Current plain;
  WriteReg(0x3005, 0x42);
  EXPECT_EQ(ReadRegOpenBus(0x3005, 0x77), 0x77);
  EXPECT_EQ(ReadRegOpenBus(0x4804, 0x77), 0x77);
}

}  // namespace
