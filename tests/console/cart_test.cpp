// Cartridge mapping: LoROM and HiROM battery-RAM windows and ROM offsets, the Cx4
// register window and vector override, writes the mapper does not decode, the
// cartridge block's save/load, and the console CPU record's flags and 24 bytes.
#include "console/cart.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/serializer.h"
#include "console/cpu.h"
#include "console/cx4.h"

namespace {

struct CartFixture {
  Cart *cart = cart_init(nullptr);
  std::vector<uint8_t> rom;
  CartFixture(uint8_t type, size_t rom_size, int ram_size) : rom(rom_size) {
    for (size_t i = 0; i < rom_size; i++) rom[i] = (uint8_t)(i * 7 + (i >> 16));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(cart_load(cart, type, rom.data(), (int)rom.size(), ram_size));
    testing::internal::GetCapturedStderr();
  }
  ~CartFixture() { cart_free(cart); }
};

TEST(Cart, LoromBatteryRamWrapsAndMirrorsInBankF0) {
  CartFixture f(kCartLorom, 0x80000, 8192);
  cart_write(f.cart, 0x70, 0x1FFF, 0x5A);
  EXPECT_EQ(cart_read(f.cart, 0x70, 0x3FFF), 0x5A);
  EXPECT_EQ(cart_read(f.cart, 0xF0, 0x1FFF), 0x5A);
  cart_write(f.cart, 0xF0, 0x0000, 0x11);
  EXPECT_EQ(cart_read(f.cart, 0x70, 0x2000), 0x11);
  // ROM above $8000 in the same banks, and a ROM byte of an ordinary bank.
  EXPECT_EQ(cart_read(f.cart, 0x70, 0x8000), f.rom[0x380000 % 0x80000]);
  EXPECT_EQ(cart_read(f.cart, 0x81, 0x8123), f.rom[0x8123]);
  EXPECT_EQ(cart_getRomPtr(f.cart, 0x70, 0x0000), nullptr);
  // Writes to ROM and to work-RAM banks change nothing.
  cart_write(f.cart, 0x00, 0x8000, 0xEE);
  cart_write(f.cart, 0x7E, 0x0010, 0xEE);
  EXPECT_EQ(f.rom[0], f.cart->rom[0]);
}

TEST(Cart, LoromWithoutBatteryRamReadsRomInTheRamBanks) {
  CartFixture f(kCartLorom, 0x80000, 0);
  EXPECT_EQ(cart_read(f.cart, 0x70, 0x0000), f.rom[0x380000 % 0x80000]);
  ASSERT_NE(cart_getRomPtr(f.cart, 0x70, 0x0000), nullptr);
  EXPECT_EQ(cart_getRomPtr(f.cart, 0x7E, 0x8000), nullptr);
}

TEST(Cart, HiromOffsetsAndBatteryRam) {
  CartFixture f(kCartHirom, 0x20000, 0x2000);
  EXPECT_EQ(cart_read(f.cart, 0xC0, 0x1234), f.rom[0x1234]);
  EXPECT_EQ(cart_read(f.cart, 0x01, 0x9000), f.rom[0x19000]);
  EXPECT_EQ(cart_read(f.cart, 0x00, 0x1234), 0);  // work RAM, decoded before the cartridge
  cart_write(f.cart, 0x20, 0x6005, 0x42);
  EXPECT_EQ(cart_read(f.cart, 0xA0, 0x6005), 0x42);
  EXPECT_EQ(f.cart->ram[5], 0x42);
}

TEST(Cart, Cx4WindowAndVectorOverride) {
  CartFixture f(kCartCx4, 0x10000, 0);
  ASSERT_NE(f.cart->cx4, nullptr);
  cart_write(f.cart, 0x00, 0x6010, 0x99);
  EXPECT_EQ(cart_read(f.cart, 0x80, 0x7010), 0x99);
  EXPECT_EQ(cart_read(f.cart, 0x40, 0x6010), f.rom[0x6010]);  // bank with bit 6: ROM
  cart_write(f.cart, 0x00, 0x7F60, 0xAB);
  EXPECT_EQ(cart_read(f.cart, 0x00, 0xFFE0), f.rom[0x7FE0]);  // idle: the ROM vector
  cart_write(f.cart, 0x00, 0x7F48, 0);                        // cache load pending: the chip owns the bus
  EXPECT_EQ(cart_read(f.cart, 0x00, 0xFFE0), 0xAB);
  EXPECT_EQ(cart_read(f.cart, 0x80, 0xFFE0), 0xAB);
  EXPECT_EQ(cart_read(f.cart, 0x01, 0xFFE0), f.rom[0xFFE0]);
}

TEST(Cart, SaveloadCarriesBatteryRamAndTheCx4) {
  CartFixture a(kCartCx4, 0x10000, 0);
  cart_write(a.cart, 0x00, 0x6100, 0x77);
  std::vector<uint8_t> buf(kCx4SaveSize);
  memory_serializer save = memory_serializer_make(buf.data(), buf.size(), true);
  cart_saveload(a.cart, &save.base);
  ASSERT_FALSE(save.failed);
  EXPECT_EQ(save.position, kCx4SaveSize);

  CartFixture b(kCartCx4, 0x10000, 0);
  memory_serializer load = memory_serializer_make(buf.data(), buf.size(), false);
  cart_saveload(b.cart, &load.base);
  EXPECT_EQ(cart_read(b.cart, 0x00, 0x6100), 0x77);

  CartFixture lo(kCartLorom, 0x8000, 2048);
  memory_serializer size = memory_serializer_make(nullptr, 0, true);
  cart_saveload(lo.cart, &size.base);
  EXPECT_EQ(size.position, 2048u);
}

TEST(Cart, NoCartridgeAndNullCallsAreHarmless) {
  Cart *cart = cart_init(nullptr);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(cart_load(cart, kCartLorom, nullptr, 0, 0));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[cart] no cartridge image to load"), std::string::npos);
  EXPECT_EQ(cart->type, kCartUnknown);
  EXPECT_EQ(cart_read(cart, 0x00, 0x8000), 0);
  cart_free(cart);
  cart_sync_coprocessors(nullptr, 5);
  cart_note_cpu_bus(nullptr, 1, 2);
  EXPECT_EQ(cart_getRomPtr(nullptr, 0, 0x8000), nullptr);
}

TEST(SnesCpu, FlagsAndTheEmulationFlag) {
  SnesCpu *cpu = cpu_init();
  cpu_reset(cpu);
  EXPECT_EQ(cpu->S, 0x0100);
  EXPECT_EQ(cpu_getFlags(cpu), 0x34);
  cpu->X = 0x1234;
  cpu_setFlags(cpu, 0x00);  // E set: X and M stay 1
  EXPECT_EQ(cpu->flag_x, 1);
  EXPECT_EQ(cpu->flag_m, 1);
  EXPECT_EQ(cpu->X, 0x34);
  cpu->flag_e = 0;
  cpu_setFlags(cpu, 0xC3);
  EXPECT_EQ(cpu_getFlags(cpu), 0xC3);
  std::vector<uint8_t> buf(24);
  memory_serializer save = memory_serializer_make(buf.data(), buf.size(), true);
  cpu_saveload(cpu, &save.base);
  EXPECT_EQ(save.position, 24u);
  EXPECT_EQ(buf[16], 1);  // V flag byte
  cpu_free(cpu);
}

}  // namespace
