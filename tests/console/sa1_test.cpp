// The SA-1: the arithmetic unit, DMA and its extra cycles, the bitmap view, the timer,
// the CPU's view of the vectors, interrupt delivery to the SA-1's processor (each
// pending source once, through the SA-1's own vector registers), the release from
// reset, and the 2,238-byte save/load body.
#include "console/sa1.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "base/serializer.h"
#include "runtime/sa1_processor.h"

namespace {

// An SA-1 over a 64 KiB ROM (bank $00 $8000-$FFFF is ROM offset 0) and 8 KiB of BW-RAM.
struct Chip {
  std::vector<uint8_t> rom = std::vector<uint8_t>(0x10000, 0xEA);
  std::vector<uint8_t> bwram = std::vector<uint8_t>(0x2000, 0);
  Sa1 *s = nullptr;
  Chip() {
    sa1_processor_install();
    make();
  }
  ~Chip() { sa1_destroy(s); }
  void make() {
    sa1_destroy(s);
    s = sa1_create(rom.data(), (uint32_t)rom.size(), bwram.data(), (uint32_t)bwram.size());
  }
  // Places code at a bank-$00 address.
  void code(uint16_t addr, std::initializer_list<uint8_t> bytes) {
    size_t at = addr - 0x8000;
    for (uint8_t b : bytes) rom[at++] = b;
  }
  void vector(uint16_t addr, uint16_t target) {
    rom[addr - 0x8000] = (uint8_t)target;
    rom[addr - 0x8000 + 1] = (uint8_t)(target >> 8);
  }
  void cpu(uint16_t addr, uint8_t v) { sa1_cpu_write(s, 0x00, addr, v); }
  void sa1(uint16_t addr, uint8_t v) { sa1_bus_write(s, addr, v); }
  uint8_t sa1_read(uint16_t addr) { return sa1_bus_read(s, addr); }
  // Sets the SA-1's reset, NMI and IRQ vectors and releases it.
  void start(uint16_t reset, uint16_t nmi, uint16_t irq) {
    cpu(0x2203, (uint8_t)reset);
    cpu(0x2204, (uint8_t)(reset >> 8));
    cpu(0x2205, (uint8_t)nmi);
    cpu(0x2206, (uint8_t)(nmi >> 8));
    cpu(0x2207, (uint8_t)irq);
    cpu(0x2208, (uint8_t)(irq >> 8));
    cpu(0x2200, 0x00);
  }
  void run(uint64_t clocks) { sa1_sync(s, s->clock + clocks); }
  Sa1ProcessorView view() {
    Sa1ProcessorView v;
    sa1_processor_ops()->view(s->cpu, &v);
    return v;
  }
  std::vector<uint8_t> save() {
    memory_serializer size = memory_serializer_make(nullptr, 0, true);
    sa1_saveload(s, &size.base);
    std::vector<uint8_t> out(size.position);
    memory_serializer ser = memory_serializer_make(out.data(), out.size(), true);
    sa1_saveload(s, &ser.base);
    return out;
  }
};

// The handler at $A000 that the ROM's own vectors point at: it marks I-RAM $3001.
void rom_vector_trap(Chip &c) {
  c.code(0xA000, {0xA9, 0xEE, 0x8D, 0x01, 0x30, 0x40});  // LDA #$EE; STA $3001; RTI
  c.vector(0xFFFA, 0xA000);
  c.vector(0xFFFE, 0xA000);
  c.vector(0xFFEA, 0xA000);
  c.vector(0xFFEE, 0xA000);
}

TEST(Sa1, ArithmeticUnit) {
  struct Case {
    const char *name;
    uint8_t control;
    uint16_t a, b;
    uint8_t bytes[5];
    uint8_t overflow;
  } cases[] = {
      {"-1 x 2", 0x00, 0xFFFF, 0x0002, {0xFE, 0xFF, 0xFF, 0xFF, 0x00}, 0},
      {"-1 x 2 summed from 0", 0x02, 0xFFFF, 0x0002, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF}, 0x80},
      {"-7 / 2", 0x01, 0xFFF9, 0x0002, {0xFC, 0xFF, 0x01, 0x00, 0x00}, 0},
      {"7 / 0", 0x01, 0x0007, 0x0000, {0, 0, 0, 0, 0}, 0},
      {"300 x -3", 0x00, 300, 0xFFFD, {0x7C, 0xFC, 0xFF, 0xFF, 0x00}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Chip chip;
    chip.sa1(0x2250, c.control);
    chip.sa1(0x2251, (uint8_t)c.a);
    chip.sa1(0x2252, (uint8_t)(c.a >> 8));
    chip.sa1(0x2253, (uint8_t)c.b);
    chip.sa1(0x2254, (uint8_t)(c.b >> 8));
    for (int i = 0; i < 5; i++) EXPECT_EQ(chip.sa1_read((uint16_t)(0x2306 + i)), c.bytes[i]) << i;
    EXPECT_EQ(chip.sa1_read(0x230B), c.overflow);
  }
}

TEST(Sa1, DmaCopiesAndChargesExtraCycles) {
  Chip chip;
  for (int i = 0; i < 16; i++) chip.rom[0x100 + i] = (uint8_t)(0x40 + i);
  // ROM $00:8100 to I-RAM $0010, 16 bytes: one extra cycle each.
  chip.sa1(0x2230, 0x80);
  chip.sa1(0x2232, 0x00);
  chip.sa1(0x2233, 0x81);
  chip.sa1(0x2234, 0x00);
  chip.sa1(0x2238, 16);
  chip.sa1(0x2239, 0);
  chip.s->extra_cycles = 0;
  chip.sa1(0x2235, 0x10);
  chip.sa1(0x2236, 0x00);
  EXPECT_EQ(chip.s->extra_cycles, 16u);
  EXPECT_EQ(chip.s->iram[0x10], 0x40);
  EXPECT_EQ(chip.s->iram[0x1F], 0x4F);
  EXPECT_EQ(chip.s->r.dma_irq_pending, 1);
  EXPECT_EQ(chip.s->r.dma_count, 0);

  // The same to BW-RAM $000100: two each, and only once BW-RAM writes are enabled.
  chip.sa1(0x2227, 0x80);
  chip.sa1(0x2230, 0x84);
  chip.sa1(0x2232, 0x00);
  chip.sa1(0x2233, 0x81);
  chip.sa1(0x2234, 0x00);
  chip.sa1(0x2238, 16);
  chip.s->extra_cycles = 0;
  chip.sa1(0x2235, 0x00);
  chip.sa1(0x2236, 0x01);
  EXPECT_EQ(chip.s->extra_cycles, 0u) << "destination BW-RAM starts at the third address byte";
  chip.sa1(0x2237, 0x00);
  EXPECT_EQ(chip.s->extra_cycles, 32u);
  EXPECT_EQ(chip.bwram[0x100], 0x40);

  // A count of 0 moves 65,536 bytes.
  chip.sa1(0x2230, 0x82);  // I-RAM to I-RAM
  chip.sa1(0x2232, 0x00);
  chip.sa1(0x2233, 0x00);
  chip.sa1(0x2234, 0x00);
  chip.sa1(0x2238, 0);
  chip.sa1(0x2239, 0);
  chip.s->extra_cycles = 0;
  chip.sa1(0x2235, 0x00);
  chip.sa1(0x2236, 0x00);
  EXPECT_EQ(chip.s->extra_cycles, 2u * 65536);
  EXPECT_EQ(chip.s->r.dma_source_address, 0x010000u);
}

TEST(Sa1, BitmapViewAndWriteProtection) {
  Chip chip;
  chip.sa1(0x223F, 0x80);  // 2-bit pixels
  chip.sa1(0x2227, 0x80);
  chip.bwram[1] = 0x00;
  sa1_bus_write(chip.s, 0x600005, 0x07);
  EXPECT_EQ(chip.bwram[1], 0x0C);
  EXPECT_EQ(sa1_bus_read(chip.s, 0x600005), 3);
  // Both write enables clear and the protected area at its largest: dropped everywhere.
  chip.sa1(0x2227, 0x00);
  sa1_bus_write(chip.s, 0x401FFF, 0x55);
  chip.cpu(0x6000, 0x55);
  EXPECT_EQ(chip.bwram[0x1FFF], 0);
  EXPECT_EQ(chip.bwram[0], 0);
}

TEST(Sa1, CharacterConversionFromBwRamAndFromPixelRegisters) {
  Chip chip;
  // Type 1 at 2 bits per pixel, one character wide: the CPU's read of BW-RAM offset 0
  // converts the character into I-RAM $100 and returns its first byte.
  chip.bwram[0] = 0xE4;  // pixels 0-3: 0, 1, 2, 3
  chip.bwram[1] = 0x00;
  chip.sa1(0x2230, 0xB0);
  chip.cpu(0x2231, 0x02);
  chip.cpu(0x2232, 0x00);
  chip.cpu(0x2233, 0x00);
  chip.cpu(0x2234, 0x00);
  chip.cpu(0x2235, 0x00);
  chip.cpu(0x2236, 0x01);
  EXPECT_EQ(chip.s->chconv_active, 1);
  EXPECT_EQ(sa1_cpu_read(chip.s, 0x40, 0x0000, 0), 0x50);
  EXPECT_EQ(chip.s->iram[0x101], 0x30);
  EXPECT_EQ(sa1_cpu_read(chip.s, 0x40, 0x0001, 0), 0x30) << "inside the character: no new conversion";
  chip.cpu(0x2231, 0x80);
  EXPECT_EQ(chip.s->chconv_active, 0);

  // Type 2: a row of eight pixel registers becomes the row's planes.
  chip.sa1(0x2230, 0xA0);
  chip.sa1(0x2231, 0x02);
  chip.sa1(0x2235, 0x00);
  chip.sa1(0x2236, 0x02);
  const uint8_t pixels[8] = {0, 1, 2, 3, 0, 1, 2, 3};
  for (int k = 0; k < 8; k++) chip.sa1((uint16_t)(0x2240 + k), pixels[k]);
  EXPECT_EQ(chip.s->iram[0x200], 0x55);
  EXPECT_EQ(chip.s->iram[0x201], 0x33);
  EXPECT_EQ(chip.s->brf_row, 1);
}

TEST(Sa1, VariableLengthBitReader) {
  Chip chip;
  chip.rom[0] = 0x34;
  chip.rom[1] = 0x12;
  chip.rom[2] = 0x56;
  chip.sa1(0x2258, 0x00);  // 16 bits, no auto-increment (this write itself advances)
  chip.sa1(0x2259, 0x00);
  chip.sa1(0x225A, 0x80);
  chip.sa1(0x225B, 0x00);
  EXPECT_EQ(chip.sa1_read(0x230C), 0x34);
  EXPECT_EQ(chip.sa1_read(0x230D), 0x12);
  EXPECT_EQ(chip.sa1_read(0x230D), 0x12) << "nothing moves";
  chip.sa1(0x2258, 0x84);  // 4 bits, auto-increment
  EXPECT_EQ(chip.sa1_read(0x230D), 0x12);
  EXPECT_EQ(chip.sa1_read(0x230C), 0x23);
}

TEST(Sa1, HeldInResetOnlyTheClockAndTimerMove) {
  Chip chip;
  chip.sa1(0x2210, 0x01);  // H-count IRQ, compare 0
  sa1_sync(chip.s, 1000);
  EXPECT_EQ(chip.s->clock, 1000u);
  EXPECT_EQ(sa1_instructions_executed(chip.s), 0u);
  EXPECT_EQ(chip.s->r.timer_irq_pending, 0);
  sa1_sync(chip.s, 1364);
  EXPECT_EQ(chip.s->r.timer_irq_pending, 1) << "the H counter wrapped to 0";
  EXPECT_EQ(chip.s->vcounter, 1);
}

TEST(Sa1, CpuSeesReplacementVectors) {
  Chip chip;
  chip.vector(0xFFEA, 0x1234);
  EXPECT_EQ(sa1_cpu_read(chip.s, 0x00, 0xFFEA, 0), 0x34);
  EXPECT_NE(sa1_cpu_memory_ptr(chip.s, 0x00, 0xFFEA), nullptr);
  chip.sa1(0x220C, 0x78);
  chip.sa1(0x220D, 0x56);
  chip.sa1(0x2209, 0x10);
  EXPECT_EQ(sa1_cpu_read(chip.s, 0x00, 0xFFEA, 0), 0x78);
  EXPECT_EQ(sa1_cpu_read(chip.s, 0x80, 0xFFEB, 0), 0x56);
  EXPECT_EQ(sa1_cpu_memory_ptr(chip.s, 0x00, 0xFFEA), nullptr);
  EXPECT_EQ(sa1_cpu_read(chip.s, 0x00, 0x2300, 0), 0x10);
}

TEST(Sa1, ReleaseStartsAtTheResetVectorRegister) {
  Chip chip;
  chip.code(0x8800, {0xA9, 0x80, 0x8D, 0x2A, 0x22, 0x9C, 0x00, 0x37, 0xEE, 0x00, 0x37, 0x80, 0xFE});
  // LDA #$80; STA $222A; STZ $3700; INC $3700; BRA *
  chip.start(0x8800, 0, 0);
  chip.run(400);
  EXPECT_EQ(chip.s->iram[0x700], 1);
  Sa1ProcessorView v = chip.view();
  EXPECT_EQ(v.e, 1);
  EXPECT_EQ(v.pc24, 0x00880Bu);
}

// The CPU raises an NMI to the SA-1: its handler runs (through the $2205/$2206
// vector), acknowledges through $220B and returns; it is taken once.
TEST(Sa1, NmiFromTheCpuRunsItsHandlerOnce) {
  Chip chip;
  rom_vector_trap(chip);
  chip.code(0x8000, {0xA9, 0xFF, 0x8D, 0x2A, 0x22,  // LDA #$FF; STA $222A (I-RAM writable)
                     0xA9, 0x10, 0x8D, 0x0A, 0x22,  // LDA #$10; STA $220A (NMI from the CPU on)
                     0x80, 0xFE});                  // BRA *
  chip.code(0x9000, {0xEE, 0x00, 0x30,              // INC $3000
                     0xA9, 0x10, 0x8D, 0x0B, 0x22,  // LDA #$10; STA $220B (acknowledge)
                     0x40});                        // RTI
  chip.start(0x8000, 0x9000, 0x9100);
  chip.run(200);
  chip.cpu(0x2200, 0x10);
  chip.run(2000);
  EXPECT_EQ(chip.s->iram[0], 1);
  EXPECT_EQ(chip.s->iram[1], 0) << "the ROM's vector was taken";
  EXPECT_EQ(chip.s->r.nmi_from_cpu_pending, 0);
  Sa1ProcessorView v = chip.view();
  EXPECT_EQ(v.pc24, 0x00800Au);
  // Raised again, it is delivered again.
  chip.cpu(0x2200, 0x10);
  chip.run(2000);
  EXPECT_EQ(chip.s->iram[0], 2);
}

// An IRQ raised while I = 1 and acknowledged before CLI is never taken, neither
// through the ROM's vector nor the SA-1's.
TEST(Sa1, MaskedIrqAcknowledgedBeforeCliIsNotTaken) {
  Chip chip;
  rom_vector_trap(chip);
  chip.code(0x8000, {0x78,                                  // SEI
                     0xA9, 0xFF, 0x8D, 0x2A, 0x22,          // I-RAM writable
                     0xA9, 0x80, 0x8D, 0x0A, 0x22,          // IRQ from the CPU on
                     0xAD, 0x01, 0x23,                      // $800B: LDA $2301
                     0x10, 0xFB,                            // BPL $800B
                     0xA9, 0x80, 0x8D, 0x0B, 0x22,          // acknowledge
                     0x58,                                  // CLI
                     0xEE, 0x02, 0x30,                      // INC $3002
                     0x80, 0xFE});                          // BRA *
  chip.code(0x9100, {0xA9, 0x11, 0x8D, 0x00, 0x30, 0x40});  // LDA #$11; STA $3000; RTI
  chip.start(0x8000, 0x9000, 0x9100);
  chip.run(200);
  chip.cpu(0x2200, 0x80);
  chip.run(4000);
  EXPECT_EQ(chip.s->iram[2], 1);
  EXPECT_EQ(chip.s->iram[0], 0);
  EXPECT_EQ(chip.s->iram[1], 0);
}

// With I = 0 the IRQ from the CPU goes through $2207/$2208, once per raise even when
// the handler does not acknowledge it.
TEST(Sa1, IrqFromTheCpuUsesTheVectorRegisterOncePerRaise) {
  Chip chip;
  rom_vector_trap(chip);
  chip.code(0x8000, {0x58, 0xA9, 0xFF, 0x8D, 0x2A, 0x22, 0xA9, 0x80, 0x8D, 0x0A, 0x22, 0x80, 0xFE});
  chip.code(0x9100, {0xEE, 0x00, 0x30, 0x40});  // INC $3000; RTI
  chip.start(0x8000, 0x9000, 0x9100);
  chip.run(200);
  chip.cpu(0x2200, 0x80);
  chip.run(3000);
  EXPECT_EQ(chip.s->iram[0], 1);
  EXPECT_EQ(chip.s->iram[1], 0);
  chip.cpu(0x2200, 0x80);
  chip.run(3000);
  EXPECT_EQ(chip.s->iram[0], 2);
}

TEST(Sa1, SaveLoadRoundTripIs2238Bytes) {
  Chip chip;
  chip.code(0x8000, {0xA9, 0xFF, 0x8D, 0x2A, 0x22, 0xEE, 0x00, 0x30, 0x80, 0xFB});  // INC $3000 in a loop
  chip.start(0x8000, 0, 0);
  chip.run(1000);
  std::vector<uint8_t> snap = chip.save();
  ASSERT_EQ(snap.size(), (size_t)kSa1SaveSize);
  chip.run(5000);
  std::vector<uint8_t> later = chip.save();

  Chip other;
  memory_serializer load = memory_serializer_make(snap.data(), snap.size(), false);
  sa1_saveload(other.s, &load.base);
  ASSERT_FALSE(load.failed);
  EXPECT_EQ(other.save(), snap);
  other.code(0x8000, {0xA9, 0xFF, 0x8D, 0x2A, 0x22, 0xEE, 0x00, 0x30, 0x80, 0xFB});
  other.run(5000);
  EXPECT_EQ(other.save(), later);
}

TEST(Sa1, NullRecordAndObserverArguments) {
  EXPECT_EQ(sa1_cpu_read(nullptr, 0, 0x2300, 0x5A), 0x5A);
  EXPECT_FALSE(sa1_cpu_irq_pending(nullptr));
  EXPECT_EQ(sa1_instructions_executed(nullptr), 0u);
  sa1_sync(nullptr, 100);
  Chip chip;
  uint32_t pcs[5] = {0x8000, 0x8001, 0x8002, 0x8003, 0x8004};
  auto fn = [](void *, const Sa1Observation *) {};
  EXPECT_FALSE(sa1_set_observer(chip.s, pcs, 5, fn, nullptr));
  EXPECT_TRUE(sa1_set_observer(chip.s, pcs, 1, fn, nullptr));
  uint32_t bad = 0x1000000;
  EXPECT_FALSE(sa1_set_observer(chip.s, &bad, 1, fn, nullptr));
  EXPECT_EQ(chip.s->observer_pcs[0], 0x8000u);
}

}  // namespace
