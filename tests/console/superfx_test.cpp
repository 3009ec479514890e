// The SuperFX: small programs started through the main CPU's registers (the branch
// delay slot, prefixes, MERGE, FMULT, plot and read-pixel, the code cache), the
// main CPU's view, the catch-up against the master clock, the 696-byte snapshot body
// through the cartridge, and the working copies the enhancement modes run.
#include "console/superfx.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "console/cart.h"
#include "base/serializer.h"
#include "console/superfx_internal.h"

namespace {

// A chip over 64 KiB of ROM and 64 KiB of RAM. Programs go at $00:8000 (ROM offset 0).
struct Chip {
  std::vector<uint8_t> rom = std::vector<uint8_t>(0x10000, 0);
  std::vector<uint8_t> ram = std::vector<uint8_t>(0x10000, 0);
  SuperFx *s = nullptr;
  Chip() { s = superfx_create(rom.data(), (uint32_t)rom.size(), ram.data(), (uint32_t)ram.size()); }
  ~Chip() { superfx_destroy(s); }
  void load(uint16_t pc, std::initializer_list<uint8_t> bytes) {
    size_t at = pc - 0x8000;
    for (uint8_t b : bytes) rom[at++] = b;
  }
  // Starts at pc through $301E/$301F as the main CPU does.
  void start(uint16_t pc) {
    superfx_cpu_write_io(s, 0x301E, (uint8_t)pc);
    superfx_cpu_write_io(s, 0x301F, (uint8_t)(pc >> 8));
  }
  // Steps until the chip stops (false if it did not within the limit).
  bool run(int limit = 100000) { return superfx_run_until_stop(s, (uint64_t)limit); }
  uint16_t r(int n) const { return superfx_reg(s, n); }
  bool flag(uint16_t f) const { return (s->status & f) != 0; }
};

TEST(SuperFxCore, BranchDelaySlotAndPipeline) {
  // BRA +$10 at $8000: the byte at $8002 runs, then $8012. BEQ not taken falls through.
  Chip c;
  c.load(0x8000, {0x05, 0x10, 0xD1, 0xD2});              // bra +$10 ; inc r1 (delay) ; inc r2 (skipped)
  c.load(0x8012, {0x09, 0x02, 0xD3, 0xD4, 0x00, 0x01});  // beq (Z clear after inc r1) ; inc r3 ; inc r4 ; stop
  c.start(0x8000);
  ASSERT_TRUE(c.run());
  EXPECT_EQ(c.r(1), 1);
  EXPECT_EQ(c.r(2), 0);
  EXPECT_EQ(c.r(3), 1);
  EXPECT_EQ(c.r(4), 1);
  EXPECT_EQ(c.s->pipeline, 1);  // stop leaves the no-operation in the pipeline

  // IBT r15,#$F0: the instruction after the immediate still runs, then $FFF0.
  Chip j;
  j.load(0x8000, {0xAF, 0xF0, 0xD5});
  j.rom[0x7FF0] = 0x00;  // $00:FFF0 is ROM offset $7FF0: stop
  j.rom[0x7FF1] = 0x01;
  j.start(0x8000);
  ASSERT_TRUE(j.run());
  EXPECT_EQ(j.r(5), 1);
}

TEST(SuperFxCore, PrefixesAndArithmeticEdgeCases) {
  Chip c;
  c.load(0x8000, {
                     0xA3, 0x05,        // ibt r3,#5
                     0xA4, 0x07,        // ibt r4,#7
                     0x23, 0x54,        // with r3 ; add r4 -> r3 = 12
                     0x54,              // add r4 -> r0 = 0 + 7 (prefix gone)
                     0xF7, 0x00, 0x12,  // iwt r7,#$1200
                     0xF8, 0x00, 0x34,  // iwt r8,#$3400
                     0x16, 0x70,        // to r6 ; merge
                     0x00, 0x01,        // stop
                 });
  c.start(0x8000);
  ASSERT_TRUE(c.run());
  EXPECT_EQ(c.r(3), 12);
  EXPECT_EQ(c.r(0), 7);
  EXPECT_EQ(c.r(6), 0x1234);
  EXPECT_TRUE(c.flag(kSfxZero));       // merge: set when any of $F0F0 is set, not when the result is 0
  EXPECT_FALSE(c.flag(kSfxSign));      // $1234 & $8080
  EXPECT_FALSE(c.flag(kSfxOverflow));  // $1234 & $C0C0
  EXPECT_TRUE(c.flag(kSfxCarry));      // $1234 & $E0E0

  struct Case {
    const char *name;
    std::initializer_list<uint8_t> program;
    int reg;
    uint16_t want;
    uint16_t flags_set, flags_clear;
  } cases[] = {
      // sbc with carry clear: 5 - 3 - 1 = 1, no borrow
      {"sbc", {0xA0, 0x05, 0xA3, 0x03, 0x3D, 0x63, 0x00, 0x01}, 0, 0x0001, kSfxCarry, kSfxZero},
      // div2 of $FFFF gives 0; asr gives $FFFF with sign
      {"div2", {0xF0, 0xFF, 0xFF, 0x3D, 0x96, 0x00, 0x01}, 0, 0x0000, kSfxZero, kSfxSign},
      {"asr", {0xF0, 0xFF, 0xFF, 0x96, 0x00, 0x01}, 0, 0xFFFF, kSfxSign, kSfxZero},
      // fmult $4000 x $4000 = $1000 with carry clear
      {"fmult", {0xF0, 0x00, 0x40, 0xF6, 0x00, 0x40, 0x9F, 0x00, 0x01}, 0, 0x1000, 0, kSfxCarry | kSfxZero},
      // lmult: the low word of the product goes to r4
      {"lmult", {0xF4, 0x34, 0x12, 0xF0, 0x00, 0x40, 0xF6, 0x00, 0x40, 0x3D, 0x9F, 0x00, 0x01}, 4, 0x0000, 0, 0},
      // fmult of negative numbers: $8000 x $8000 = $40000000
      {"fmult sign", {0xF0, 0x00, 0x80, 0xF6, 0x00, 0x80, 0x9F, 0x00, 0x01}, 0, 0x4000, 0, kSfxSign},
      // umult #n
      {"umult #n", {0xA0, 0xFF, 0x3F, 0x8F, 0x00, 0x01}, 0, 0x00FF * 15, 0, kSfxZero},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    Chip t;
    size_t at = 0;
    for (uint8_t b : k.program) t.rom[at++] = b;
    t.start(0x8000);
    ASSERT_TRUE(t.run());
    EXPECT_EQ(t.r(k.reg), k.want);
    EXPECT_EQ(t.s->status & k.flags_set, k.flags_set);
    EXPECT_EQ(t.s->status & k.flags_clear, 0);
  }
}

TEST(SuperFxCore, FmultCostsItsExtraClocksBySpeed) {
  struct Case {
    uint8_t config, clock_select;
    int64_t extra;
  } cases[] = {{0x00, 1, 7}, {0x20, 1, 3}, {0x00, 0, 14}, {0x20, 0, 6}};
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << "config " << (int)k.config << " clock " << (int)k.clock_select);
    int64_t cost[2];
    for (int with_fmult = 0; with_fmult < 2; with_fmult++) {
      Chip c;
      c.load(0x8000, {(uint8_t)(with_fmult ? 0x9F : 0x01), 0x00, 0x01});
      superfx_cpu_write_io(c.s, 0x3037, k.config);
      superfx_cpu_write_io(c.s, 0x3039, k.clock_select);
      c.start(0x8000);
      c.s->cycle_budget = 0;
      ASSERT_TRUE(c.run());
      cost[with_fmult] = -c.s->cycle_budget;
    }
    EXPECT_EQ(cost[1] - cost[0], k.extra);
  }
}

TEST(SuperFxPlot, PlotThenReadPixelAndTransparency) {
  Chip c;
  superfx_cpu_write_io(c.s, 0x303A, 0x01);  // 4 bits per pixel, 128 lines
  c.load(0x8000, {
                     0xA0, 0x05, 0x4E,  // ibt r0,#5 ; color
                     0xA1, 0x0A,        // ibt r1,#10
                     0xA2, 0x14,        // ibt r2,#20
                     0x4C,              // plot (r1 -> 11)
                     0xE1,              // dec r1
                     0x13, 0x3D, 0x4C,  // to r3 ; rpix
                     0xA0, 0x10, 0x4E,  // ibt r0,#$10 ; color (low nibble 0: transparent)
                     0xA1, 0x0B,        // ibt r1,#11
                     0x4C,              // plot: skipped, r1 -> 12
                     0xE1,              // dec r1
                     0x14, 0x3D, 0x4C,  // to r4 ; rpix
                     0x00, 0x01,
                 });
  c.start(0x8000);
  ASSERT_TRUE(c.run());
  EXPECT_EQ(c.r(3), 5);
  EXPECT_EQ(c.r(4), 0);
  EXPECT_EQ(c.r(1), 11);
  // Tile (10 >> 3) x 16 + (20 >> 3) = 18, 32 bytes each; row 20 & 7 = 4; pixel bit 7 - 2 = 5.
  uint32_t row = 18 * 32 + 4 * 2;
  EXPECT_EQ(c.ram[row], 0x20);       // plane 0
  EXPECT_EQ(c.ram[row + 1], 0x00);   // plane 1
  EXPECT_EQ(c.ram[row + 16], 0x20);  // plane 2
  EXPECT_EQ(c.ram[row + 17], 0x00);  // plane 3
}

TEST(SuperFxPlot, AFullRowFlushesWithoutReadingBack) {
  // Eight plots fill a row: it moves to the secondary cache with every bit pending and the
  // next plot on another row writes it with one access per plane and no read-merge. The
  // program is one uploaded cache line, so each byte fetched costs 1 clock.
  Chip c;
  superfx_cpu_write_io(c.s, 0x3039, 1);     // 5 clocks per access
  superfx_cpu_write_io(c.s, 0x303A, 0x00);  // 2 bits per pixel
  memset(c.ram.data(), 0xFF, 64);
  const uint8_t line[16] = {0xA0, 0x01, 0x4E, 0x4C, 0x4C, 0x4C, 0x4C, 0x4C,
                            0x4C, 0x4C, 0x4C, 0xA2, 0x09, 0x4C, 0x00, 0x01};
  for (int i = 0; i < 16; i++) superfx_cpu_write_io(c.s, (uint16_t)(0x3100 + i), line[i]);
  c.start(0x0000);
  c.s->cycle_budget = 0;
  ASSERT_TRUE(c.run());
  EXPECT_EQ(-c.s->cycle_budget, 16 + 2 * 5);
  EXPECT_EQ(c.ram[0], 0xFF);                     // plane 0: colour 1 in every pixel
  EXPECT_EQ(c.ram[1], 0x00);                     // plane 1 written whole over the old $FF
  EXPECT_EQ(c.s->pixel_cache[0].pending, 0x80);  // the ninth pixel waits in the primary
}

TEST(SuperFxCache, UploadedLineRunsWithoutFillAndInvalidation) {
  Chip c;
  // ROM at $00:0000 (offset 0) and the cached copy differ: ibt r1,#$13 against ibt r1,#$42.
  c.rom[0] = 0xA1, c.rom[1] = 0x13, c.rom[2] = 0x00, c.rom[3] = 0x01;
  const uint8_t cached[16] = {0xA1, 0x42, 0x00, 0x01};
  for (int i = 0; i < 16; i++) superfx_cpu_write_io(c.s, (uint16_t)(0x3100 + i), cached[i]);
  EXPECT_EQ(c.s->code_cache_valid[0], 1);  // byte 15 of the line marks it valid
  EXPECT_EQ(superfx_cpu_read_io(c.s, 0x3101), 0x42);
  c.start(0x0000);
  c.s->cycle_budget = 0;
  ASSERT_TRUE(c.run());
  EXPECT_EQ(c.r(1), 0x42);
  int64_t cached_cost = -c.s->cycle_budget;

  superfx_cpu_write_io(c.s, 0x3034, 0x00);  // a code-bank write invalidates every line
  EXPECT_EQ(c.s->code_cache_valid[0], 0);
  c.start(0x0000);
  c.s->cycle_budget = 0;
  ASSERT_TRUE(c.run());
  EXPECT_EQ(c.r(1), 0x13);
  EXPECT_EQ(-c.s->cycle_budget, cached_cost + 16 * 6 - 2);  // first visit: 16 accesses instead of a hit
}

TEST(SuperFxCpuView, InterruptRomOwnershipAndRamPeek) {
  Chip c;
  c.load(0x8000, {0x00, 0x01});
  c.rom[0x0004] = 0x99;
  c.start(0x8000);
  superfx_cpu_write_io(c.s, 0x303A, 0x18);             // the chip owns ROM and RAM
  EXPECT_EQ(superfx_cpu_read_rom(c.s, 0x0004), 0x04);  // vector table instead of ROM
  EXPECT_EQ(superfx_cpu_read_ram(c.s, 0x0000, 0x5A), 0x5A);
  ASSERT_TRUE(c.run());
  EXPECT_EQ(superfx_cpu_read_rom(c.s, 0x0004), 0x99);
  EXPECT_EQ(c.s->irq_line, 1);
  EXPECT_EQ(superfx_cpu_read_io(c.s, 0x3031) & 0x80, 0x80);
  EXPECT_EQ(c.s->irq_line, 0);
  EXPECT_EQ(superfx_cpu_read_io(c.s, 0x3031) & 0x80, 0);
  EXPECT_EQ(superfx_cpu_read_io(c.s, 0x303B), 4);

  // A pending RAM-buffer byte is what a peek sees.
  c.s->ram_buffer_countdown = 3;
  c.s->ram_buffer_address = 0x0010;
  c.s->ram_buffer_byte = 0x77;
  EXPECT_EQ(superfx_ram_peek(c.s, 0x0010), 0x77);
  EXPECT_EQ(superfx_ram_peek(c.s, 0x0011), 0x00);
}

TEST(SuperFxSync, BudgetRulesAndAVeryLongGap) {
  Chip c;
  superfx_sync(c.s, 1000);
  EXPECT_LE(c.s->cycle_budget, 5);
  superfx_sync(c.s, 500);  // back in time: the budget is dropped
  EXPECT_EQ(c.s->cycle_budget, 0);
  superfx_sync(c.s, 505);  // 5 clocks: nothing runs
  EXPECT_EQ(c.s->cycle_budget, 5);
  // A gap of nearly 2^64 clocks must not wrap the signed budget.
  c.s->last_master = 0;
  superfx_sync(c.s, UINT64_MAX);
  EXPECT_GT(c.s->cycle_budget, 0);
  EXPECT_EQ(c.s->last_master, UINT64_MAX);
}

TEST(SuperFxSaveLoad, BodyIs696BytesInItsLayoutAndRoundTrips) {
  Chip c;
  c.load(0x8000, {0xA1, 0x01, 0xD1, 0x05, 0xFD, 0x01});  // a loop that never stops
  superfx_cpu_write_io(c.s, 0x3039, 1);
  c.start(0x8000);
  superfx_sync(c.s, 4000);
  ASSERT_TRUE(superfx_is_running(c.s));
  c.s->irq_line = 1;

  memory_serializer m = memory_serializer_make(nullptr, 0, true);
  superfx_saveload(c.s, &m.base);
  EXPECT_EQ(m.position, 696u);
  std::vector<uint8_t> body(696);
  m = memory_serializer_make(body.data(), body.size(), true);
  superfx_saveload(c.s, &m.base);
  ASSERT_FALSE(m.failed);
  EXPECT_EQ(body[0] | body[1] << 8, c.r(0));
  EXPECT_EQ(body[64] | body[65] << 8, c.s->status);
  EXPECT_EQ(body[79], 1);  // clock_select
  EXPECT_EQ(body[80], c.s->pipeline);
  uint64_t last = 0;
  memcpy(&last, &body[672], 8);
  EXPECT_EQ(last, 4000u);
  EXPECT_EQ(body[688], 1);

  Chip d;
  memcpy(d.rom.data(), c.rom.data(), c.rom.size());
  m = memory_serializer_make(body.data(), body.size(), false);
  superfx_saveload(d.s, &m.base);
  ASSERT_FALSE(m.failed);
  EXPECT_EQ(memcmp(static_cast<SuperFxState *>(c.s), static_cast<SuperFxState *>(d.s), 696), 0);
  EXPECT_EQ(d.s->current_insn_address, (uint32_t)(uint16_t)(d.r(15) - 1));
  // Both run on identically.
  superfx_sync(c.s, 90000);
  superfx_sync(d.s, 90000);
  EXPECT_EQ(memcmp(static_cast<SuperFxState *>(c.s), static_cast<SuperFxState *>(d.s), 696), 0);
  EXPECT_EQ(d.r(1), c.r(1));
}

TEST(SuperFxSaveLoad, CartridgeCarriesTheBodyFromVersionNine) {
  std::vector<uint8_t> rom(0x10000, 0);
  Cart *cart = cart_init(nullptr);
  ASSERT_TRUE(cart_load(cart, kCartSuperfx, rom.data(), (int)rom.size(), 0x10000));
  ASSERT_NE(cart->superfx, nullptr);
  for (int version : {8, 9, 10}) {
    SCOPED_TRACE(version);
    snes_saveload_set_version(version);
    memory_serializer m = memory_serializer_make(nullptr, 0, true);
    cart_saveload(cart, &m.base);
    EXPECT_EQ(m.position, 0x10000u + (version > 8 ? 696u : 0u));
  }
  snes_saveload_set_version(kSaveloadVersionCurrent);
  // The registers answer through the cartridge at $3000-$32FF of a low bank.
  cart_write(cart, 0x00, 0x3000, 0x34);
  EXPECT_EQ(cart_read(cart, 0x00, 0x3000), 0x34);
  cart_write(cart, 0x70, 0x1234, 0x56);
  EXPECT_EQ(cart_read(cart, 0xF0, 0x1234), 0x56);
  cart_free(cart);
}

TEST(SuperFxHooks, RedirectSkipsTheInstruction) {
  Chip c;
  c.load(0x8000, {0xD1, 0xD2, 0x00, 0x01});  // inc r1 ; inc r2 ; stop
  c.load(0x8010, {0xD3, 0x00, 0x01});        // inc r3 ; stop
  auto hook = [](SuperFx *sfx, uint32_t, void *, const SuperFxPcHook *) { superfx_hook_redirect(sfx, 0x8010); };
  ASSERT_EQ(superfx_set_pc_hook(c.s, 0x008001, hook, nullptr), 1);
  c.start(0x8000);
  ASSERT_TRUE(c.run());
  EXPECT_EQ(c.r(1), 1);
  EXPECT_EQ(c.r(2), 0);
  EXPECT_EQ(c.r(3), 1);
  EXPECT_EQ(superfx_set_pc_hook(c.s, 0x008001, nullptr, nullptr), 1);
  EXPECT_EQ(c.s->hook_count, 0);
}

TEST(SuperFxJobLog, StartsAndStopsAreLogged) {
  Chip c;
  c.load(0x8000, {0x01, 0x00, 0x01});
  c.s->last_master = 1000;
  c.start(0x8000);
  superfx_sync(c.s, 2000);
  SuperFxJob jobs[2];
  ASSERT_EQ(superfx_job_log(jobs, 1), 1);
  EXPECT_EQ(jobs[0].start, 1000u);
  EXPECT_GT(jobs[0].end, 1000u);
  EXPECT_EQ(jobs[0].address, 0x008000u);
  EXPECT_EQ(superfx_job_log(jobs, -1), 0);
}

// Replay and widescreen copies run on their own RAM and never own the live record's buffers.
TEST(SuperFxEnhance, CopiesNeverShareOwnedBuffers) {
  Chip c;
  c.load(0x8000, {0xA1, 0x07, 0x00, 0x01});  // ibt r1,#7 ; stop
  superfx_set_enhancement_mode(c.s, 2);
  auto start_cb = [](void *, SuperFx *, uint8_t *) -> uint8_t { return 1; };
  ASSERT_EQ(superfx_set_presentation_replay(c.s, 0, 0x8000, start_cb, nullptr, nullptr), 1);
  ASSERT_EQ(superfx_set_pc_hook(
                c.s, 0x00FFFF, [](SuperFx *, uint32_t, void *, const SuperFxPcHook *) {}, nullptr),
            1);
  c.start(0x8000);
  ASSERT_NE(c.s->replay, nullptr);
  EXPECT_EQ(c.s->replay->armed, 1);
  EXPECT_EQ(c.s->replay->chip.replay, nullptr);
  EXPECT_EQ(c.s->replay->chip.hooks, nullptr);
  EXPECT_EQ(c.s->replay->chip.ram, c.s->replay->ram_copy);

  std::vector<uint8_t> other(0x10000, 0);
  SuperFx *out = static_cast<SuperFx *>(calloc(1, sizeof(SuperFx)));
  EXPECT_EQ(superfx_replay_snapshot(c.s, other.data(), out), 1);
  EXPECT_EQ(out->r[1].value, 7);
  EXPECT_EQ(out->replay, nullptr);
  EXPECT_EQ(out->hooks, nullptr);
  superfx_destroy(out);  // frees nothing of the live record's
  EXPECT_EQ(c.r(1), 0);  // the live chip has not run yet

  superfx_sync(c.s, 10000);  // runs the job, then the pending replay
  EXPECT_EQ(c.s->replay->pending, 0);
  EXPECT_EQ(c.s->replay->chip.r[1].value, 7);

  // Widescreen: the captured shadow holds none of the live buffers.
  Chip w;
  w.load(0x8000, {0x00, 0x01});
  superfx_set_enhancement_mode(w.s, 1);
  superfx_set_widescreen(w.s, 16, 0, 0x8000, 0x100, 0x102, 8);
  ASSERT_NE(w.s->wide.shadow, nullptr);
  w.ram[0x102] = 100;  // right bound 100, left 0
  w.start(0x8000);
  ASSERT_EQ(w.s->wide.captured, 1);
  EXPECT_EQ(w.s->wide.width, 100 + 2 * 16 + 1);
  for (uint8_t *b : w.s->wide.shadow->wide.buffers) EXPECT_EQ(b, nullptr);
  EXPECT_EQ(w.s->wide.shadow->ram, w.s->wide.ram_copy);
  superfx_sync(w.s, 10000);  // stop requests the render, which runs after the step
  EXPECT_EQ(w.s->wide.last_render_ok, 1);
  superfx_latch_widescreen_frame(w.s);
  int width = 0, rows = 0;
  EXPECT_EQ(superfx_get_widescreen_frame(w.s, nullptr, nullptr, &width, &rows), 1);
  EXPECT_EQ(width, 133);
  EXPECT_EQ(rows, 8);
}

}  // namespace
