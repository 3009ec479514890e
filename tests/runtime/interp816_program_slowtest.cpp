// The 65816 interpreter running a whole assembled program (tests/asm/interp816_program.s):
// a loop with near and long calls, decimal arithmetic, a block move and an IRQ out of
// WAI, checked register by register and in memory once it reaches STP.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/interp816.h"
#include "support/test_support.h"

namespace {

struct FlatBus {
  std::vector<uint8_t> mem = std::vector<uint8_t>(1 << 24);
  static uint8_t read(void *user, uint32_t a) { return ((FlatBus *)user)->mem[a & 0xFFFFFF]; }
  static void write(void *user, uint32_t a, uint8_t v) { ((FlatBus *)user)->mem[a & 0xFFFFFF] = v; }
};

TEST(Interp816Program, RunsToItsKnownEndState) {
  std::vector<uint8_t> image = krvtest::read_file(krvtest::asm_program("interp816_program"));
  ASSERT_EQ(image.size(), 0x8000u) << "the assembled test program is missing";
  FlatBus bus;
  std::copy(image.begin(), image.end(), bus.mem.begin() + 0x8000);
  Interp816 *cpu = interp816_init(&bus, FlatBus::read, FlatBus::write);
  ASSERT_NE(cpu, nullptr);
  interp816_reset(cpu);
  EXPECT_EQ(cpu->PC, 0x8000);

  int steps = 0, irqs_raised = 0;
  while (!cpu->stopped && steps < 100000) {
    if (cpu->waiting && !cpu->irq_wanted) {
      cpu->irq_wanted = 1;
      irqs_raised++;
    }
    interp816_runOpcode(cpu);
    steps++;
  }
  ASSERT_TRUE(cpu->stopped) << "the program did not reach STP";
  EXPECT_EQ(irqs_raised, 1);

  EXPECT_EQ(cpu->A, 0x0037);  // 10 + 9 + ... + 1
  EXPECT_EQ(cpu->X, 0x6912);  // decimal $1234 + $5678
  EXPECT_EQ(cpu->Y, 0x000A);  // ten long calls
  EXPECT_EQ(cpu->S, 0x1FFF);
  EXPECT_EQ(cpu->D, 0x0000);
  EXPECT_EQ(cpu->DB, 0x7E);  // set by MVN
  EXPECT_EQ(cpu->PB, 0x00);
  EXPECT_EQ(cpu->PC, 0x8055);  // after STP
  EXPECT_EQ(cpu->e, 0);
  EXPECT_EQ(cpu->m, 0);  // the handler's SEP #$30 undone by RTI
  EXPECT_EQ(cpu->x, 0);
  EXPECT_EQ(cpu->i, 1);
  EXPECT_EQ(cpu->d, 0);
  EXPECT_EQ(cpu->n, 0);
  EXPECT_EQ(cpu->z, 0);
  EXPECT_EQ(cpu->c, 0);  // decimal $00 - $01 borrowed
  EXPECT_EQ(cpu->v, 0);

  EXPECT_EQ(bus.mem[0x000004], 0x00);  // decimal $99 + $01
  EXPECT_EQ(bus.mem[0x000005], 0x99);  // decimal $00 - $01
  EXPECT_EQ(bus.mem[0x000008], 0x01);  // one IRQ
  const uint8_t moved[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
  EXPECT_EQ(std::vector<uint8_t>(bus.mem.begin() + 0x7E0100, bus.mem.begin() + 0x7E0108),
            std::vector<uint8_t>(moved, moved + 8));
  EXPECT_EQ(bus.mem[0x7E0108], 0x00);  // nothing beyond the count
  // The IRQ frame: PB, then the address after WAI, then P.
  EXPECT_EQ(bus.mem[0x001FFF], 0x00);
  EXPECT_EQ(bus.mem[0x001FFE], 0x80);
  EXPECT_EQ(bus.mem[0x001FFD], 0x4D);
  interp816_free(cpu);
}

}  // namespace
