// The Cx4: data-ROM synthesis and its check file, the clock conversion of the
// catch-up, the register page as the main CPU sees it, instruction semantics with
// their flags and cycle costs, DMA locking, and a hand-written program started
// through the registers of a Cx4 cartridge, also across a save and load mid-run.
#include "console/cx4.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "base/serializer.h"
#include "console/cart.h"
#include "console/cx4_internal.h"
#include "support/test_support.h"

namespace {

struct Cx4Deleter {
  void operator()(Cx4 *c) const { cx4_destroy(c); }
};

// A chip over a 64 KiB ROM with no battery RAM, data ROM synthesised.
struct Chip {
  std::vector<uint8_t> rom = std::vector<uint8_t>(0x10000, 0);
  Cx4 *c = nullptr;
  Chip() {
    c = cx4_create(rom.data(), (uint32_t)rom.size(), nullptr, 0);
    cx4_synthesize_data_rom(c);
  }
  ~Chip() { cx4_destroy(c); }
  // Executes one instruction from cache page 0 (tag 0 matches program bank 0, base 0).
  void exec(uint16_t op) {
    c->io.halted = 0;
    c->cache[0][c->r.pc] = op;
    cx4_step(c);
  }
};

TEST(Cx4DataRom, ReferenceValues) {
  Chip chip;
  struct Case {
    int index;
    uint32_t value;
  } cases[] = {{1, 0x800000},   {2, 0x400000},   {3, 0x2AAAAA},   {255, 0x008080}, {257, 0x100000}, {258, 0x16A09E},
               {511, 0xFF7FDF}, {513, 0x03243A}, {639, 0xFFFB10}, {641, 0x00A2F9}, {767, 0x75CEB4}, {769, 0x000324},
               {831, 0x00F9CA}, {833, 0x01065C}, {895, 0x517BB5}, {896, 0xFFFFFF}, {897, 0xFFFB10}, {1023, 0x03243A}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.index);
    EXPECT_EQ(chip.c->data_rom[k.index], k.value);
  }
  EXPECT_EQ(chip.c->data_rom[0], 0xFFFFFFu);
  EXPECT_EQ(chip.c->data_rom[256], 0u);
  EXPECT_EQ(chip.c->data_rom[832], 0x010000u);
  EXPECT_EQ(cx4_firmware_loaded(chip.c), 1u);
}

std::vector<uint8_t> data_rom_bytes(const Cx4 *c) {
  std::vector<uint8_t> out;
  for (uint32_t j = 0; j < kCx4DataRomWords; j++) {
    uint32_t v = c->data_rom[j];
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)(v >> 8));
    out.push_back((uint8_t)(v >> 16));
  }
  return out;
}

void write_file(const std::string &path, const std::vector<uint8_t> &bytes) {
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

TEST(Cx4DataRom, CheckFileMatchesIsShortOrWins) {
  Chip chip;
  krvtest::ScratchDir dir;
  std::vector<uint8_t> good = data_rom_bytes(chip.c);

  std::vector<uint8_t> longer = good;
  longer.resize(4096, 0xAA);
  write_file(dir.file("long.rom"), longer);
  testing::internal::CaptureStderr();
  EXPECT_EQ(cx4_verify_against_file(chip.c, dir.file("long.rom").c_str()), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("VERIFIED bit-exact"), std::string::npos);

  write_file(dir.file("short.rom"), std::vector<uint8_t>(3000, 0));
  testing::internal::CaptureStderr();
  EXPECT_EQ(cx4_verify_against_file(chip.c, dir.file("short.rom").c_str()), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("is 3000 bytes, expected 3072"), std::string::npos);

  EXPECT_EQ(cx4_verify_against_file(chip.c, dir.file("missing.rom").c_str()), 0);

  std::vector<uint8_t> odd = good;
  odd[3 * 832] = 0x01;  // entry 832 becomes $010001
  write_file(dir.file("odd.rom"), odd);
  testing::internal::CaptureStderr();
  EXPECT_EQ(cx4_verify_against_file(chip.c, dir.file("odd.rom").c_str()), 1);
  std::string msg = testing::internal::GetCapturedStderr();
  EXPECT_NE(msg.find("1 of 1024 synthesized entries differ"), std::string::npos) << msg;
  EXPECT_NE(msg.find("(first at 832:"), std::string::npos) << msg;
  EXPECT_EQ(chip.c->data_rom[832], 0x010001u);
}

TEST(Cx4DataRom, CheckFileIsFoundBesideTheCartridge) {
  Chip chip;
  krvtest::ScratchDir dir;
  write_file(dir.file("cx4.rom"), data_rom_bytes(chip.c));
  testing::internal::CaptureStderr();
  EXPECT_EQ(cx4_load_firmware(chip.c, dir.file("game.sfc").c_str()), 1);
  std::string msg = testing::internal::GetCapturedStderr();
  EXPECT_NE(msg.find("VERIFIED bit-exact against " + dir.file("cx4.rom")), std::string::npos) << msg;

  testing::internal::CaptureStderr();
  EXPECT_EQ(cx4_load_firmware(chip.c, nullptr), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("synthesized from closed forms"), std::string::npos);
  EXPECT_EQ(cx4_load_firmware(nullptr, nullptr), 0);
}

TEST(Cx4DataRom, ReadCountersAndTheUnreadyWarning) {
  Chip chip;
  insn_rdrom(chip.c, 700);
  insn_rdrom(chip.c, 5);
  insn_rdrom(chip.c, 1023);
  insn_rdrom(chip.c, 5);
  uint32_t lo = 0, hi = 0;
  cx4_rdrom_index_range(chip.c, &lo, &hi);
  EXPECT_EQ(lo, 5u);
  EXPECT_EQ(hi, 1023u);
  EXPECT_EQ(cx4_rdrom_block_hits(chip.c, 2), 1u);
  EXPECT_EQ(cx4_rdrom_distinct(chip.c), 3u);
  EXPECT_EQ(cx4_rdrom_hits(chip.c), 4u);

  Cx4 *raw = cx4_create(nullptr, 0, nullptr, 0);
  testing::internal::CaptureStderr();
  insn_rdrom(raw, 1);
  insn_rdrom(raw, 2);
  std::string msg = testing::internal::GetCapturedStderr();
  EXPECT_EQ(raw->r.rom_latch, 0u);
  EXPECT_NE(msg.find("RDROM executed before"), std::string::npos);
  EXPECT_EQ(msg.find("RDROM executed before"), msg.rfind("RDROM executed before"));
  cx4_destroy(raw);
}

TEST(Cx4Clock, MasterClocksConvertAtTwentyMegahertz) {
  Chip chip;
  cx4_sync(chip.c, 1);
  EXPECT_EQ(chip.c->clock_remainder, 20000000u);
  EXPECT_EQ(chip.c->cycle_budget, 0);
  // A halted idle chip discards the budget and only records the time.
  cx4_sync(chip.c, 50000000);
  EXPECT_EQ(chip.c->cycle_budget, 0);
  EXPECT_EQ(chip.c->last_master, 50000000u);
  // A clock that went backwards only re-bases.
  cx4_sync(chip.c, 100);
  EXPECT_EQ(chip.c->last_master, 100u);

  // A running loop (jump to itself, 3 cycles each) over one second of master clock:
  // the first fetch loads the cache (256 words at 4 cycles), then 20,000,000 - 1,024
  // cycles of jumps, the last one running into debt.
  Chip loop;
  loop.rom[0] = 0x00;
  loop.rom[1] = 0x08;                // $0800: jump to 0
  loop.c->io.cache_base = 0x008000;  // ROM offset 0 in the chip's bus view
  cx4_io_write(loop.c, 0x34F, 0);
  cx4_sync(loop.c, 21477272);
  const int64_t cycles = 20000000 - 1024;
  EXPECT_EQ(loop.c->instructions_executed, (uint64_t)((cycles + 2) / 3));
  EXPECT_EQ(loop.c->cycle_budget, cycles - 3 * ((cycles + 2) / 3));
}

TEST(Cx4Window, RamRegistersStatusAndVectors) {
  Chip chip;
  Cx4 *c = chip.c;
  cx4_write(c, 0x6123, 0x5A);
  EXPECT_EQ(cx4_read(c, 0x7123), 0x5A);
  EXPECT_EQ(*cx4_ram_ptr(c, 0x7123), 0x5A);
  EXPECT_EQ(cx4_ram_ptr(c, 0x6C00), nullptr);
  cx4_write(c, 0x6F40, 0x34);
  EXPECT_EQ(cx4_read(c, 0x7F40), 0x34);
  EXPECT_EQ(cx4_read(c, 0x6C00), 0);
  EXPECT_EQ(cx4_read(c, 0x7F3F), 0);

  // GPR bytes at $7F80 and their mirror at $7FC0.
  cx4_write(c, 0x7F83, 0x11);
  cx4_write(c, 0x7FC4, 0x22);
  cx4_write(c, 0x7F85, 0x33);
  EXPECT_EQ(c->r.gpr[1], 0x332211u);
  EXPECT_EQ(cx4_read(c, 0x7FC5), 0x33);

  // Status: halted and idle, then running, then busy.
  EXPECT_EQ(cx4_read(c, 0x7F5E), 0x00);
  cx4_write(c, 0x7F4F, 0x10);
  EXPECT_EQ(c->io.halted, 0);
  EXPECT_EQ(cx4_run_ring_count(c), 1u);
  EXPECT_EQ(cx4_read(c, 0x7F5E), 0x40);
  cx4_write(c, 0x7F4F, 0x20);  // running: only stores start_pc
  EXPECT_EQ(c->r.pc, 0x10);
  EXPECT_EQ(cx4_run_ring_count(c), 1u);
  EXPECT_EQ(cx4_read(c, 0x7F4F), 0x20);
  EXPECT_EQ(cx4_read(c, 0x7F58), 0);
  EXPECT_EQ(cx4_read(c, 0x7F5A), 0);

  cx4_write(c, 0x7F53, 0);  // halt
  EXPECT_FALSE(cx4_owns_bus(c));
  cx4_write(c, 0x7F60, 0xAB);
  cx4_write(c, 0x7F48, 1);  // halted: a cache load becomes pending
  EXPECT_TRUE(cx4_owns_bus(c));
  EXPECT_EQ(cx4_read(c, 0x7F53), 0xC0);
  EXPECT_EQ(cx4_read_vector_override(c, 0xFFE0), 0xAB);
  EXPECT_EQ(cx4_read_vector_override(c, 0xFFD3), 0xC0);

  // Suspension: $7F55 lasts until $7F5D; $7F56 costs 32 cycles once.
  cx4_write(c, 0x7F56, 0);
  EXPECT_EQ(c->io.suspend_cycles, 32);
  EXPECT_EQ(cx4_read(c, 0x7F53) & 1, 1);
}

struct ObserverLog {
  std::vector<std::vector<uint32_t>> calls;
  static void fn(void *user, uint32_t pos, uint32_t off, uint32_t lane, uint32_t value) {
    static_cast<ObserverLog *>(user)->calls.push_back({pos, off, lane, value});
  }
};

TEST(Cx4Window, ObserverSeesCpuWritesAndRamWriteInstructions) {
  Chip chip;
  ObserverLog log;
  cx4_set_ram_write_observer(chip.c, &ObserverLog::fn, &log);
  cx4_write(chip.c, 0x6123, 0x77);
  ASSERT_EQ(log.calls.size(), 1u);
  EXPECT_EQ(log.calls[0], (std::vector<uint32_t>{0xFFFFFFFFu, 0x123, 0, 0x77}));
  chip.c->r.ram_latch = 0xABCDEF;
  chip.c->r.acc = 0x20;
  chip.c->r.pc = 3;
  chip.exec(0xE900);  // lane 1 of ram_latch to RAM[acc]
  ASSERT_EQ(log.calls.size(), 2u);
  EXPECT_EQ(log.calls[1], (std::vector<uint32_t>{6, 0x20, 1, 0xABCDEF}));
  EXPECT_EQ(chip.c->ram[0x20], 0xCD);
}

TEST(Cx4Insn, ArithmeticAndFlags) {
  struct Case {
    const char *name;
    uint32_t acc;
    uint32_t gpr0;
    uint16_t op;
    uint32_t want_acc;
    uint8_t n, z, c, v;
  } cases[] = {
      {"add imm wraps to zero", 0xFFFFFF, 0, 0x8401, 0x000000, 0, 1, 1, 0},
      {"subtract reg - A' keeps the odd overflow", 0x800000, 0, 0x8860, 0x800000, 1, 0, 0, 0},
      {"compare imm equal", 0x10, 0, 0x4C10, 0x10, 0, 1, 1, 0},
      {"pre-shift by 8 in an add", 0x012345, 0, 0x8600, 0x234500, 0, 0, 0, 0},
      {"pre-shift by 16 in a logic op", 0x000012, 0, 0xBF00, 0x120000, 0, 0, 0, 0},
      {"xnor reg", 0x0000FF, 0x00FFFF, 0xA060, 0xFF00FF, 1, 0, 0, 0},
      {"arithmetic shift 24 of negative", 0x800000, 0, 0xCC18, 0xFFFFFF, 1, 0, 0, 0},
      {"arithmetic shift 24 of positive", 0x400000, 0, 0xCC18, 0x000000, 0, 1, 0, 0},
      {"arithmetic shift 25 leaves", 0x800000, 0, 0xCC19, 0x800000, 1, 0, 0, 0},
      {"arithmetic shift 4 fills", 0x800010, 0, 0xCC04, 0xF80001, 1, 0, 0, 0},
      {"logical shift 30 leaves", 0x123456, 0, 0xC41E, 0x123456, 0, 0, 0, 0},
      {"rotate 0 leaves", 0x123456, 0, 0xD400, 0x123456, 0, 0, 0, 0},
      {"rotate 24 leaves", 0x123456, 0, 0xD418, 0x123456, 0, 0, 0, 0},
      {"rotate 4", 0x123456, 0, 0xD404, 0x612345, 0, 0, 0, 0},
      {"shift left 4 drops high bits", 0x923456, 0, 0xDC04, 0x234560, 0, 0, 0, 0},
      {"sign extend byte", 0x001280, 0, 0x5900, 0xFFFF80, 1, 0, 0, 0},
      {"sign extend word", 0x127FFF, 0, 0x5A00, 0x007FFF, 0, 0, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    Chip chip;
    chip.c->r.acc = k.acc;
    chip.c->r.gpr[0] = k.gpr0;
    chip.exec(k.op);
    EXPECT_EQ(chip.c->r.acc, k.want_acc);
    EXPECT_EQ(chip.c->r.flag_n, k.n);
    EXPECT_EQ(chip.c->r.flag_z, k.z);
    EXPECT_EQ(chip.c->r.flag_c, k.c);
    EXPECT_EQ(chip.c->r.flag_v, k.v);
  }
}

TEST(Cx4Insn, MultiplyRamFoldAndConstants) {
  Chip chip;
  Cx4 *c = chip.c;
  c->r.acc = 0xFFFFFF;
  c->r.gpr[0] = 2;
  chip.exec(0x9860);
  EXPECT_EQ(c->r.product, 0xFFFFFFFFFFFEull);
  EXPECT_EQ(cx4_read_register(c, 0x01), 0xFFFFFFu);
  EXPECT_EQ(cx4_read_register(c, 0x02), 0xFFFFFEu);

  c->ram[0x805] = 0x11;
  c->ram[0x005] = 0x22;
  c->r.acc = 0xC05;
  chip.exec(0x6800);
  EXPECT_EQ(c->r.ram_latch & 0xFF, 0x11u);
  c->r.acc = 0x1005;
  chip.exec(0x6A00);  // lane 2
  EXPECT_EQ(c->r.ram_latch, 0x220011u);

  chip.exec(0x605A);  // acc = constant $5A
  EXPECT_EQ(c->r.acc, 0xFF7FFFu);
}

TEST(Cx4Insn, CallsSkipsAndPageEnds) {
  Chip chip;
  Cx4 *c = chip.c;
  // Nine nested calls: the ninth return finds the zeroed bottom of the stack.
  c->r.program_bank = 0;
  for (int i = 0; i < 9; i++) {
    c->r.pc = (uint8_t)(10 + i);
    chip.exec(0x2800 | (uint16_t)(10 + i + 1));
  }
  for (int i = 0; i < 8; i++) chip.exec(0x3C00);
  EXPECT_EQ(c->r.pc, 12);  // the second call's return position (the first was pushed out)
  chip.exec(0x3C00);
  EXPECT_EQ(c->r.pc, 0);
  EXPECT_EQ(c->r.program_bank, 0);

  // Skip when carry equals op bit 0.
  c->r.pc = 40;
  c->r.flag_c = 1;
  int64_t before = c->cycle_budget;
  chip.exec(0x2501);
  EXPECT_EQ(c->r.pc, 42);
  EXPECT_EQ(before - c->cycle_budget, 2);
  chip.exec(0x2500);
  EXPECT_EQ(c->r.pc, 43);

  // The last instruction of page 1 runs, then the chip halts with its interrupt.
  c->io.cache_page = 1;
  c->io.cache_tag[1] = 0;
  c->io.cache_tag[0] = 0x123456;
  c->r.pc = 255;
  c->r.acc = 0;
  c->cache[1][255] = 0x6407;
  c->io.halted = 0;
  cx4_step(c);
  EXPECT_EQ(c->r.acc, 7u);
  EXPECT_EQ(c->io.halted, 1);
  EXPECT_TRUE(cx4_irq_pending(c));
  cx4_irq_acknowledge(c);
  EXPECT_FALSE(cx4_irq_pending(c));
}

TEST(Cx4Insn, RegisterDrivenBusReadCompletesAfterTheWait) {
  Chip chip;
  Cx4 *c = chip.c;
  chip.rom[0x1234] = 0x9C;
  c->r.bus_address = 0x009234;  // ROM area: rom[0x1234]
  c->r.acc = 0;
  chip.exec(0x802E);  // add register $2E: adds 0 and starts a read
  EXPECT_EQ(c->r.acc, 0u);
  EXPECT_EQ(c->io.bus_wait, 4);  // rom_wait + 1
  EXPECT_TRUE(cx4_owns_bus(c));
  chip.exec(0x0000);
  chip.exec(0x0000);
  chip.exec(0x0000);
  EXPECT_EQ(c->io.bus_wait, 1);
  chip.exec(0x1C00);  // wait: completes at once
  EXPECT_EQ(c->r.bus_data, 0x9Cu);
  EXPECT_FALSE(cx4_owns_bus(c));
}

TEST(Cx4Dma, CopiesRomToRamAndLocksOnRomToRom) {
  Chip chip;
  Cx4 *c = chip.c;
  for (int i = 0; i < 4; i++) chip.rom[0x100 + i] = (uint8_t)(0xA0 + i);
  auto setup_dma = [&](uint32_t src, uint32_t dst, uint16_t len) {
    for (int i = 0; i < 3; i++) cx4_write(c, (uint16_t)(0x7F40 + i), (uint8_t)(src >> (8 * i)));
    cx4_write(c, 0x7F43, (uint8_t)len);
    cx4_write(c, 0x7F44, (uint8_t)(len >> 8));
    for (int i = 0; i < 3; i++) cx4_write(c, (uint16_t)(0x7F45 + i), (uint8_t)(dst >> (8 * i)));
  };
  setup_dma(0x008100, 0x006010, 4);
  EXPECT_TRUE(cx4_owns_bus(c));
  cx4_sync(c, 1000);
  EXPECT_EQ(c->ram[0x10], 0xA0);
  EXPECT_EQ(c->ram[0x13], 0xA3);
  EXPECT_FALSE(cx4_owns_bus(c));

  setup_dma(0x008100, 0x008200, 4);
  testing::internal::CaptureStderr();
  cx4_sync(c, 2000);
  cx4_write(c, 0x7F53, 0);  // unlock: the busy DMA locks again at the next catch-up
  cx4_sync(c, 3000);
  std::string msg = testing::internal::GetCapturedStderr();
  EXPECT_EQ(cx4_locked(c), 1);
  EXPECT_EQ(cx4_read(c, 0x7F5E) & 0xC0, 0xC0);
  EXPECT_NE(msg.find("[cx4] DMA from $008100 to $008200"), std::string::npos) << msg;
  EXPECT_EQ(msg.find("[cx4]"), msg.rfind("[cx4]"));  // one message for the hang
}

TEST(Cx4Cache, BothPagesLockedAndMissingHaltsTheChip) {
  Chip chip;
  Cx4 *c = chip.c;
  c->io.cache_tag[0] = 0x111111;
  c->io.cache_tag[1] = 0x222222;
  cx4_write(c, 0x7F4C, 3);
  cx4_write(c, 0x7F4F, 0);
  cx4_sync(c, 1000);
  EXPECT_EQ(c->io.halted, 1);
  EXPECT_TRUE(cx4_irq_pending(c));
  EXPECT_EQ(c->instructions_executed, 0u);
}

// ---- A program run through a Cx4 cartridge ----------------------------------------

// Sums 10..1 in a loop, calls a subroutine, stores the sum in RAM, reads the data
// ROM and multiplies, then halts.
const uint16_t kProgram[] = {
    0x640A,  // 0  acc = 10
    0xF000,  // 1  r0 <-> acc
    0xF001,  // 2  r1 <-> acc (r1 = 0)
    0x6060,  // 3  acc = r0
    0x8061,  // 4  acc += r1
    0xE061,  // 5  r1 = acc
    0x6060,  // 6  acc = r0
    0x9401,  // 7  acc -= 1
    0xE060,  // 8  r0 = acc
    0x0C0B,  // 9  jump to 11 when zero
    0x0803,  // 10 jump to 3
    0x2820,  // 11 call $20
    0x6061,  // 12 acc = r1
    0xE00C,  // 13 ram_latch = acc
    0x6410,  // 14 acc = $10
    0xE800,  // 15 RAM[acc] = lane 0 of ram_latch
    0x7401,  // 16 rom_latch = data ROM[1]
    0x6008,  // 17 acc = rom_latch
    0x9C03,  // 18 product = acc * 3
    0x6001,  // 19 acc = product bits 24-47
    0xE062,  // 20 r2 = acc
    0xFC00,  // 21 halt
};
const uint16_t kSubroutine[] = {0x6405, 0xE063, 0x3C00};  // $20: r3 = 5; return

struct CartRig {
  Cart *cart = nullptr;
  uint64_t clock = 0;
  CartRig() {
    std::vector<uint8_t> rom(0x10000, 0);
    for (size_t i = 0; i < sizeof(kProgram) / 2; i++) {
      rom[2 * i] = (uint8_t)kProgram[i];
      rom[2 * i + 1] = (uint8_t)(kProgram[i] >> 8);
    }
    for (size_t i = 0; i < sizeof(kSubroutine) / 2; i++) {
      rom[0x40 + 2 * i] = (uint8_t)kSubroutine[i];
      rom[0x41 + 2 * i] = (uint8_t)(kSubroutine[i] >> 8);
    }
    cart = cart_init(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(cart_load(cart, kCartCx4, rom.data(), (int)rom.size(), 0));
    testing::internal::GetCapturedStderr();
    cart_set_master_clock_source(cart, &clock);
  }
  ~CartRig() { cart_free(cart); }
  void start() {
    // Cache base $00:8000, program bank 0, start at instruction 0.
    cart_write(cart, 0x00, 0x7F49, 0x00);
    cart_write(cart, 0x00, 0x7F4A, 0x80);
    cart_write(cart, 0x00, 0x7F4B, 0x00);
    cart_write(cart, 0x00, 0x7F4D, 0x00);
    cart_write(cart, 0x00, 0x7F4E, 0x00);
    cart_write(cart, 0x00, 0x7F4F, 0x00);
  }
  uint8_t status_at(uint64_t t) {
    clock = t;
    return cart_read(cart, 0x00, 0x7F5E);
  }
};

void expect_program_done(const Cx4 *c) {
  EXPECT_EQ(c->io.halted, 1);
  EXPECT_EQ(c->r.gpr[0], 0u);
  EXPECT_EQ(c->r.gpr[1], 55u);
  EXPECT_EQ(c->r.gpr[2], 0xFFFFFEu);
  EXPECT_EQ(c->r.gpr[3], 5u);
  EXPECT_EQ(c->ram[0x10], 55);
  EXPECT_EQ(c->r.product, 0xFFFFFE800000ull);
  EXPECT_EQ(c->irq_line, 1);
}

TEST(Cx4Program, RunsThroughTheCartridgeRegisters) {
  CartRig rig;
  rig.start();
  EXPECT_EQ(rig.status_at(10) & 0xC0, 0x40);  // running
  uint8_t status = rig.status_at(200000);
  expect_program_done(rig.cart->cx4);
  EXPECT_EQ(status, 0x02);  // halted, interrupt flag up
  // The main CPU reads the sum through the RAM window.
  EXPECT_EQ(cart_read(rig.cart, 0x00, 0x6010), 55);
}

TEST(Cx4Program, SavedAndLoadedMidRunEndsTheSame) {
  CartRig straight;
  straight.start();
  straight.status_at(1150);  // inside the summing loop
  ASSERT_EQ(straight.cart->cx4->io.halted, 0);
  ASSERT_GT(straight.cart->cx4->instructions_executed, 3u);

  memory_serializer size = memory_serializer_make(nullptr, 0, true);
  cart_saveload(straight.cart, &size.base);
  cx4_saveload_clock(straight.cart->cx4, &size.base);
  EXPECT_EQ(size.position, kCx4SaveSize + 8u);
  std::vector<uint8_t> snap(size.position);
  memory_serializer save = memory_serializer_make(snap.data(), snap.size(), true);
  cart_saveload(straight.cart, &save.base);
  cx4_saveload_clock(straight.cart->cx4, &save.base);
  ASSERT_FALSE(save.failed);

  CartRig resumed;
  memory_serializer load = memory_serializer_make(snap.data(), snap.size(), false);
  cart_saveload(resumed.cart, &load.base);
  cx4_saveload_clock(resumed.cart->cx4, &load.base);
  ASSERT_FALSE(load.failed);
  resumed.clock = 1150;

  straight.status_at(200000);
  resumed.status_at(200000);
  expect_program_done(resumed.cart->cx4);
  const Cx4 *a = straight.cart->cx4, *b = resumed.cart->cx4;
  EXPECT_EQ(memcmp(&a->r, &b->r, sizeof a->r), 0);
  EXPECT_EQ(memcmp(&a->io, &b->io, sizeof a->io), 0);
  EXPECT_EQ(memcmp(a->ram, b->ram, sizeof a->ram), 0);
  EXPECT_EQ(a->cycle_budget, b->cycle_budget);

  // And the saved bytes of both now match byte for byte.
  std::vector<uint8_t> sa(kCx4SaveSize), sb(kCx4SaveSize);
  memory_serializer s1 = memory_serializer_make(sa.data(), sa.size(), true);
  memory_serializer s2 = memory_serializer_make(sb.data(), sb.size(), true);
  cx4_saveload(straight.cart->cx4, &s1.base);
  cx4_saveload(resumed.cart->cx4, &s2.base);
  EXPECT_EQ(sa, sb);
}

}  // namespace
