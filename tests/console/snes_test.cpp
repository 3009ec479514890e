// The console aggregate: one frame of the beam with its HDMA, NMI, automatic joypad
// and frame-wrap points, the timer interrupt, the clocks-until helpers, the sound
// catch-up, the CPU registers (multiplier, divider, status, general DMA, work-RAM
// port), the memory map, and the save/load body with its older layouts.
#include "console/snes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/serializer.h"
#include "console/apu.h"
#include "console/cpu.h"
#include "console/dma.h"
#include "console/joypad.h"
#include "console_fixture.h"

namespace {

using krvtest::Console;

// HDMA channel 0 writing one table byte per line to the work-RAM port, table at $7E:1000.
void arm_wram_port_hdma(Snes *snes) {
  uint8_t *t = snes->wram + 0x1000;
  t[0] = 0xFF;
  for (int i = 0; i < 127; i++) t[1 + i] = (uint8_t)i;
  t[128] = 0xFF;
  for (int i = 0; i < 127; i++) t[129 + i] = (uint8_t)(127 + i);
  t[256] = 0x00;
  snes_write(snes, 0x004300, 0x00);
  snes_write(snes, 0x004301, 0x80);
  snes_write(snes, 0x004302, 0x00);
  snes_write(snes, 0x004303, 0x10);
  snes_write(snes, 0x004304, 0x7E);
  snes_write(snes, 0x002181, 0x00);
  snes_write(snes, 0x002182, 0x00);
  snes_write(snes, 0x002183, 0x01);
  snes_writeReg(snes, 0x420C, 0x01);
  dma_initHdma(snes->dma);
}

// The timer interrupt's dot and line, then $4200; HDMA armed when asked.
void set_timer(Snes *s, uint8_t nmitimen, uint16_t htime, uint16_t vtime, bool hdma) {
  snes_writeReg(s, 0x4207, (uint8_t)htime);
  snes_writeReg(s, 0x4208, (uint8_t)(htime >> 8));
  snes_writeReg(s, 0x4209, (uint8_t)vtime);
  snes_writeReg(s, 0x420A, (uint8_t)(vtime >> 8));
  snes_writeReg(s, 0x4200, nmitimen);
  if (hdma) arm_wram_port_hdma(s);
}

TEST(Beam, OneFrameWithItsHdmaNmiAndJoypadPoints) {
  Console c;
  Snes *s = c.snes;
  arm_wram_port_hdma(s);
  s->pad_word[0] = 0x0009;         // B + Start
  snes_writeReg(s, 0x4200, 0x01);  // automatic joypad read on

  snes_sync_master_clock(s, 1023);
  EXPECT_EQ(s->wram_port, 0x10000u);
  snes_sync_master_clock(s, 1024);  // the HDMA point of line 0
  EXPECT_EQ(s->wram_port, 0x10001u);
  EXPECT_EQ(s->wram[0x10000], 0);

  snes_sync_master_clock(s, 225 * 1364);
  EXPECT_EQ(s->vpos, 225);
  EXPECT_EQ(s->hpos, 0);
  EXPECT_EQ(s->nmi_flag, 1);
  EXPECT_EQ(s->in_vblank, 1);
  EXPECT_EQ(s->wram_port, 0x10000u + 225);  // 225 lines of HDMA
  EXPECT_EQ(s->wram[0x10000 + 224], 224);  // the table byte of line 224

  snes_sync_master_clock(s, 225 * 1364 + 100);  // the automatic read starts at dot 0
  EXPECT_EQ(s->autojoy_busy, 4224 - 100);
  EXPECT_EQ(g_jp.autoread_valid, 1);
  EXPECT_EQ(snes_readReg(s, 0x4219), 0x90);  // B and Start, register order
  snes_sync_master_clock(s, 225 * 1364 + 5000);
  EXPECT_EQ(s->autojoy_busy, 0);

  snes_sync_master_clock(s, kSnesClocksPerFrame);
  EXPECT_EQ(s->vpos, 0);
  EXPECT_EQ(s->hpos, 0);
  EXPECT_EQ(s->nmi_flag, 0);
  EXPECT_EQ(s->master_clock, (uint64_t)kSnesClocksPerFrame);
  EXPECT_EQ(s->wram_port, 0x10000u + 225);
  // The frame wrap set the table up again: first entry loaded, no byte moved.
  EXPECT_EQ(s->dma->channel[0].table_adr, 0x1001);
  EXPECT_EQ(s->dma->channel[0].rep_count, 0xFF);
}

TEST(Beam, HorizontalTimerInterrupt) {
  Console c;
  Snes *s = c.snes;
  snes_writeReg(s, 0x4207, 10);
  snes_writeReg(s, 0x4208, 0);
  snes_writeReg(s, 0x4200, 0x10);
  snes_sync_master_clock(s, 100);
  EXPECT_EQ(s->hpos, 41);
  EXPECT_EQ(s->master_clock, 41u);
  EXPECT_EQ(s->irq_flag, 1);
  EXPECT_EQ(snes_readReg(s, 0x4211), 0x80);
  EXPECT_EQ(snes_readReg(s, 0x4211), 0x00);
  snes_sync_master_clock(s, 100);
  EXPECT_EQ(s->master_clock, 100u);
  EXPECT_EQ(s->irq_flag, 0);
  EXPECT_EQ(s->irq_late, 0u);
  EXPECT_EQ(snes_master_clocks_until_irq(s), 1364u + 40 - 100);

  snes_writeReg(s, 0x4207, 0x55);
  snes_writeReg(s, 0x4208, 0x01);  // HTIME 341: dot 1364 is beyond the line
  EXPECT_EQ(snes_master_clocks_until_irq(s), 0u);
  snes_sync_master_clock(s, 3 * 1364);
  EXPECT_EQ(s->irq_flag, 0);
  uint64_t at = 0;
  EXPECT_FALSE(snes_next_irq_master(s, 0, &at));

  // Clearing both enables drops a pending interrupt.
  s->irq_flag = 1;
  snes_writeReg(s, 0x4200, 0x81);
  EXPECT_EQ(s->irq_flag, 0);
}

// A long DMA crosses many H-IRQ points while IRQs are masked: the sync stops at the
// first, the catch-up brings the beam to the CPU's clock with the IRQ line raised.
TEST(Beam, CatchUpCrossesTheIrqPointsASyncStopsAt) {
  Console c;
  Snes *s = c.snes;
  snes_writeReg(s, 0x4207, 10);
  snes_writeReg(s, 0x4208, 0);
  snes_writeReg(s, 0x4200, 0x10);
  uint64_t t = 50 * 1364 + 700;
  snes_sync_master_clock(s, t);
  EXPECT_LT(s->master_clock, t);
  snes_catch_up_master_clock(s, t);
  EXPECT_EQ(s->master_clock, t);
  EXPECT_EQ(s->vpos, 50);
  EXPECT_EQ(s->hpos, 700);
  EXPECT_EQ(s->irq_flag, 1);
  snes_beam_hold(1);  // a held beam ends the catch-up at once
  snes_catch_up_master_clock(s, t + 5000);
  snes_beam_hold(0);
  EXPECT_EQ(s->master_clock, t);
}

// The beam reaches the same state whether the clock moves in short steps (most stay
// inside a line) or in long ones: timer interrupts, HDMA points, the blank's autojoy
// read and the frame wrap all fall where they fall.
TEST(Beam, ShortStepsAndLongStepsGiveTheSameBeam) {
  struct Case {
    const char *name;
    uint8_t nmitimen;  // $4200
    uint16_t htime, vtime;
    bool hdma;
  };
  const Case cases[] = {
      {"no timer, autojoy", 0x01, 0x1FF, 0x1FF, false},
      {"H timer", 0x10, 40, 0x1FF, false},
      {"V timer at dot 0", 0x20, 0x1FF, 100, false},
      {"H and V timer, autojoy, HDMA", 0x31, 300, 230, true},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    Console a, b;
    for (Snes *s : {a.snes, b.snes}) set_timer(s, k.nmitimen, k.htime, k.vtime, k.hdma);
    uint64_t t_short = 0;
    for (uint64_t t = 35000; t <= 2 * 357368 + 35000; t += 35000) {
      for (uint64_t u = t - 35000 + 5000; u <= t; u += 5000) snes_catch_up_master_clock(a.snes, u);
      while (t_short < t) snes_catch_up_master_clock(b.snes, t_short += 7);
      const Snes *x = a.snes, *y = b.snes;
      ASSERT_EQ(x->master_clock, y->master_clock) << "at " << t;
      ASSERT_EQ(x->hpos, y->hpos) << "at " << t;
      ASSERT_EQ(x->vpos, y->vpos) << "at " << t;
      ASSERT_EQ(x->irq_raised, y->irq_raised) << "at " << t;
      ASSERT_EQ(x->irq_late, y->irq_late) << "at " << t;
      ASSERT_EQ(x->irq_flag, y->irq_flag) << "at " << t;
      ASSERT_EQ(x->nmi_flag, y->nmi_flag) << "at " << t;
      ASSERT_EQ(x->in_vblank, y->in_vblank) << "at " << t;
      ASSERT_EQ(x->autojoy_busy, y->autojoy_busy) << "at " << t;
      ASSERT_EQ(a.wram, b.wram) << "at " << t;
    }
    if (k.nmitimen & 0x30) EXPECT_GT(a.snes->irq_raised, 0u);
  }
}

// Syncs of instruction-sized steps through the quiet window leave the beam where plain
// syncs leave it, also when the timer setup changes between two syncs.
TEST(Beam, WindowedSyncsGiveTheSameBeam) {
  struct Case {
    const char *name;
    uint8_t nmitimen;  // $4200
    uint16_t htime, vtime;
    uint16_t other_htime;  // swapped with htime at each new frame's start ($4207-$4208)
    bool hdma;
  };
  const Case cases[] = {
      {"no timer, autojoy", 0x01, 0x1FF, 0x1FF, 0x1FF, false},
      {"H timer moved each frame", 0x11, 200, 0x1FF, 40, false},
      {"V timer at dot 0", 0x20, 0x1FF, 100, 0x1FF, false},
      {"H and V timer, HDMA", 0x31, 300, 230, 20, true},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    Console a, b;
    for (Snes *s : {a.snes, b.snes}) set_timer(s, k.nmitimen, k.htime, k.vtime, k.hdma);
    SnesQuietWindow window;
    uint32_t seed = 12345;
    uint64_t t = 0;
    uint16_t last_vpos = 0;
    while (t < 3 * 357368ull) {
      seed = seed * 1103515245u + 12345u;
      t += 12 + (seed >> 16) % 60;  // two to twelve cycles of six or eight clocks
      snes_sync_master_clock(a.snes, t);
      snes_sync_master_clock_windowed(b.snes, t, &window);
      const Snes *x = a.snes, *y = b.snes;
      ASSERT_EQ(x->master_clock, y->master_clock) << "at " << t;
      ASSERT_EQ(0, memcmp(&x->hpos, &y->hpos, kSnesTimingBlockSize)) << "at " << t;
      if (x->vpos < last_vpos) {
        uint16_t htime = x->htime == k.htime ? k.other_htime : k.htime;
        for (Snes *s : {a.snes, b.snes}) {
          snes_writeReg(s, 0x4207, (uint8_t)htime);
          snes_writeReg(s, 0x4208, (uint8_t)(htime >> 8));
        }
      }
      last_vpos = x->vpos;
    }
    ASSERT_EQ(a.wram, b.wram);
    if (k.nmitimen & 0x30) EXPECT_GT(a.snes->irq_raised, 0u);
  }
}

TEST(Beam, VerticalTimerAndTheClockHelpers) {
  Console c;
  Snes *s = c.snes;
  snes_writeReg(s, 0x4209, 100);
  snes_writeReg(s, 0x420A, 0);
  snes_writeReg(s, 0x4200, 0x20);
  EXPECT_EQ(snes_master_clocks_until_irq(s), 100u * 1364);
  uint64_t at = 0;
  ASSERT_TRUE(snes_next_irq_master(s, 1000, &at));
  EXPECT_EQ(at, 1000u + 100 * 1364);
  snes_sync_master_clock(s, 200 * 1364);
  EXPECT_EQ(s->vpos, 100);
  EXPECT_EQ(s->hpos, 1);
  EXPECT_EQ(s->irq_flag, 1);

  Console d;
  Snes *t = d.snes;
  snes_advance_master_cycles(t, 5);
  EXPECT_EQ(snes_master_clocks_until_line(t, 0), 357363u);
  EXPECT_EQ(snes_master_clocks_until_line(t, 1), 1359u);
  EXPECT_EQ(snes_master_clocks_until_line(t, 262), 0u);
  EXPECT_EQ(snes_master_clocks_until_line(nullptr, 3), 0u);
  t->vpos = 230;
  t->in_vblank = 0;
  EXPECT_EQ(snes_advance_beam(t, 0), 0u);
  EXPECT_EQ(t->in_vblank, 1);
  EXPECT_EQ(t->hpos, 5);
}

TEST(Beam, SoundCatchUpIsCappedPerCall) {
  Console c;
  uint64_t calls0 = 0, cycles0 = 0, calls1 = 0, cycles1 = 0;
  snes_catchup_stats(&calls0, &cycles0);
  c.snes->apu_catchup = 12500.0;
  snes_catchupApu(c.snes);
  snes_catchup_stats(&calls1, &cycles1);
  EXPECT_EQ(calls1 - calls0, 1u);
  EXPECT_EQ(cycles1 - cycles0, 10000u);
  EXPECT_EQ(c.snes->apu_catchup, 0.0);
}

TEST(Registers, MultiplyDivideAndStatus) {
  Console c;
  Snes *s = c.snes;
  struct Case {
    const char *name;
    std::vector<std::pair<uint16_t, uint8_t>> writes;
    uint16_t rddiv, rdmpy;
  } cases[] = {
      {"multiply 255 by 255", {{0x4202, 0xFF}, {0x4203, 0xFF}}, 0x0101, 0xFE01},
      {"multiply 3 by 7", {{0x4202, 3}, {0x4203, 7}}, 0x0101, 21},
      {"divide 1000 by 7", {{0x4204, 0xE8}, {0x4205, 0x03}, {0x4206, 7}}, 142, 6},
      {"divide by zero", {{0x4204, 0x34}, {0x4205, 0x12}, {0x4206, 0}}, 0xFFFF, 0x1234},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    snes_reset(s, false);
    for (auto [addr, value] : k.writes) snes_write(s, addr, value);
    EXPECT_EQ(snes_read(s, 0x4214) | snes_read(s, 0x4215) << 8, k.rddiv);
    EXPECT_EQ(snes_read(s, 0x4216) | snes_read(s, 0x4217) << 8, k.rdmpy);
  }

  snes_sync_master_clock(s, s->master_clock + 226 * 1364);
  EXPECT_EQ(snes_readReg(s, 0x4210), 0x82);
  EXPECT_EQ(snes_readReg(s, 0x4210), 0x02);
  s->nmi_in_service = 1;
  EXPECT_EQ(snes_readReg(s, 0x4210), 0x82);
  EXPECT_EQ(snes_readReg(s, 0x4212) & 0x80, 0x80);
}

TEST(Registers, WorkRamPortWrapsAt128KiB) {
  Console c;
  Snes *s = c.snes;
  s->wram[0x1FFFF] = 0xAA;
  s->wram[0x00000] = 0xBB;
  snes_write(s, 0x002181, 0xFF);
  snes_write(s, 0x002182, 0xFF);
  snes_write(s, 0x002183, 0x01);
  EXPECT_EQ(snes_read(s, 0x002180), 0xAA);
  EXPECT_EQ(snes_read(s, 0x002180), 0xBB);
  EXPECT_EQ(snes_read(s, 0x002181), 0);
}

uint64_t s_charged;
void capture_charge(Snes *, uint64_t clocks) { s_charged += clocks; }

TEST(Registers, GeneralDmaChargesItsWholeDurationFirst) {
  Console c;
  Snes *s = c.snes;
  for (int i = 0; i < 0x10000; i++) s->wram[i] = (uint8_t)(i ^ (i >> 8));
  snes_write(s, 0x004300, 0x00);
  snes_write(s, 0x004301, 0x80);  // to the work-RAM port
  snes_write(s, 0x004302, 0x00);
  snes_write(s, 0x004303, 0x00);
  snes_write(s, 0x004304, 0x7E);
  snes_write(s, 0x004305, 0x00);  // count 0: 65,536 bytes
  snes_write(s, 0x004306, 0x00);
  snes_write(s, 0x002183, 0x01);  // port at $7F:0000
  s_charged = 0;
  snes_set_master_clock_charge_hook(capture_charge);
  snes_write(s, 0x00420B, 0x01);
  snes_set_master_clock_charge_hook(nullptr);
  EXPECT_EQ(s_charged, 524308u);
  EXPECT_EQ(memcmp(s->wram + 0x10000, s->wram, 0x10000), 0);
  EXPECT_EQ(s->wram_port, 0u);
  EXPECT_EQ(s->dma->channel[0].dma_active, 0);
  EXPECT_FALSE(dma_cycle(s->dma));

  // Without a hook the console moves its own beam by the duration.
  snes_write(s, 0x004305, 0x10);
  uint64_t before = s->master_clock;
  snes_write(s, 0x00420B, 0x01);
  EXPECT_EQ(s->master_clock - before, 12u + 8 * 17);
}

TEST(Registers, GeneralDmaOnAnHdmaChannelEndsAtItsNextHdmaPoint) {
  // Channel 0 copies work RAM to the work-RAM port with HDMA enabled on it. Its table
  // finished this frame (terminated), so the frame's set-up at line 0 is its next point.
  Console c;
  Snes *s = c.snes;
  snes_write(s, 0x004300, 0x00);
  snes_write(s, 0x004301, 0x80);
  snes_write(s, 0x004304, 0x7E);
  snes_write(s, 0x004305, 0x00);  // 65,536 bytes asked for
  snes_write(s, 0x004306, 0x00);
  snes_write(s, 0x00420C, 0x01);
  s->dma->channel[0].terminated = 1;
  s->vpos = 261;
  s->hpos = 0;
  s_charged = 0;
  snes_set_master_clock_charge_hook(capture_charge);
  snes_write(s, 0x00420B, 0x01);
  snes_set_master_clock_charge_hook(nullptr);
  uint32_t fit = (kSnesDotsPerLine - 20) / 8;  // the line's clocks after the 12 + 8 overhead
  EXPECT_EQ(s_charged, 20u + 8 * fit);
  EXPECT_EQ(s->wram_port, fit);
  EXPECT_EQ(s->dma->channel[0].size, (uint16_t)(65536 - fit));  // the rest stays counted

  // Without HDMA on the channel the whole count moves.
  snes_write(s, 0x00420C, 0x00);
  snes_write(s, 0x004305, 0x00);
  snes_write(s, 0x004306, 0x01);
  s->vpos = 261;
  s->hpos = 0;
  s_charged = 0;
  snes_set_master_clock_charge_hook(capture_charge);
  snes_write(s, 0x00420B, 0x01);
  snes_set_master_clock_charge_hook(nullptr);
  EXPECT_EQ(s_charged, 12u + 8 * 257);
}

std::vector<std::string> s_log_sources;
void capture_wram_log(uint32_t, uint8_t, const char *source) { s_log_sources.push_back(source); }

TEST(MemoryMap, WorkRamWritesAreLoggedAndOfferedToTheCartridge) {
  Console c(krvtest::cx4_rom());
  Snes *s = c.snes;
  s_log_sources.clear();
  snes_set_wram_write_log_hook(capture_wram_log);
  snes_write(s, 0x7E0010, 0x12);
  snes_write(s, 0x800011, 0x34);
  snes_write(s, 0x002180, 0x56);
  snes_set_wram_write_log_hook(nullptr);
  EXPECT_EQ(s->wram[0x10], 0x12);
  EXPECT_EQ(s->wram[0x11], 0x34);
  EXPECT_EQ(s_log_sources, (std::vector<std::string>{"snes_write", "snes_write_mirror", "wmdata"}));
  EXPECT_EQ(snes_read(s, 0x7E0010), 0x12);
  EXPECT_EQ(snes_read(s, 0x000011), 0x34);
  EXPECT_EQ(snes_read(s, 0x008000), 0x78);  // ROM through the cartridge
  snes_write(s, 0x006010, 0x9A);            // the Cx4 window through the cartridge
  EXPECT_EQ(snes_read(s, 0x807010), 0x9A);
  EXPECT_EQ(snes_read(s, 0x004218), 0);
}

// ---- Save/load ---------------------------------------------------------------------

std::vector<uint8_t> save_body(Snes *s) {
  snes_saveload_set_version(10);
  memory_serializer size = memory_serializer_make(nullptr, 0, true);
  snes_saveload(s, &size.base);
  std::vector<uint8_t> out(size.position);
  memory_serializer save = memory_serializer_make(out.data(), out.size(), true);
  snes_saveload(s, &save.base);
  EXPECT_FALSE(save.failed);
  EXPECT_EQ(save.position, out.size());
  return out;
}

bool load_body(Snes *s, std::vector<uint8_t> &body, int version) {
  snes_saveload_set_version(version);
  memory_serializer load = memory_serializer_make(body.data(), body.size(), false);
  snes_saveload(s, &load.base);
  snes_saveload_set_version(10);
  return !load.failed && load.position == body.size();
}

void busy_console(Console &c) {
  Snes *s = c.snes;
  arm_wram_port_hdma(s);
  snes_writeReg(s, 0x4200, 0x31);
  snes_writeReg(s, 0x4209, 40);
  snes_writeReg(s, 0x4202, 9);
  snes_writeReg(s, 0x4203, 9);
  s->pad_word[0] = 0x0123;
  snes_writeReg(s, 0x4016, 1);
  snes_sync_master_clock(s, 100 * 1364 + 77);
  snes_read(s, 0x004016);
  s->wram[0x1234] = 0x56;
  s->nmi_flag = 1;
  s->cpu->flag_e = 1;
}

TEST(Saveload, BodyRoundTripsByteForByte) {
  Console a(krvtest::cx4_rom());
  busy_console(a);
  std::vector<uint8_t> body = save_body(a.snes);
  EXPECT_EQ(a.snes->cpu->flag_e, 0);

  Console b(krvtest::cx4_rom());
  ASSERT_TRUE(load_body(b.snes, body, 10));
  EXPECT_EQ(save_body(b.snes), body);
  EXPECT_EQ(b.snes->vpos, a.snes->vpos);
  EXPECT_EQ(b.snes->rdmpy, 81);
  EXPECT_EQ(b.snes->wram[0x1234], 0x56);
  EXPECT_EQ(b.snes->nmi_flag, 1);

  // A checking walk of the body copies nothing and consumes it exactly.
  memory_serializer check = snapshot_check_make(body.data(), body.size());
  snes_saveload(b.snes, &check.base);
  EXPECT_FALSE(check.failed);
  EXPECT_EQ(check.position, body.size());
}

TEST(Saveload, OlderBodiesLoad) {
  Console a;
  busy_console(a);
  std::vector<uint8_t> v10 = save_body(a.snes);
  size_t apu_size = 0;
  {
    memory_serializer m = memory_serializer_make(nullptr, 0, true);
    apu_saveload(a.snes->apu, &m.base);
    apu_size = m.position;
  }
  // The picture unit's block with its port latches; the older layouts had none.
  const size_t dma_at = 24 + apu_size, ppu_size = 66664 + kPpuLatchBlockSize;
  const size_t timing_at = dma_at + 222 + ppu_size;  // no battery RAM, no coprocessor

  // Version 9: no nmi_flag byte at the end; nmi_flag reads 0 afterwards.
  {
    std::vector<uint8_t> v9(v10.begin(), v10.end() - 1);
    Console b;
    ASSERT_TRUE(load_body(b.snes, v9, 9));
    EXPECT_EQ(b.snes->nmi_flag, 0);
    EXPECT_EQ(b.snes->vpos, a.snes->vpos);
  }

  // Version 7: 216-byte DMA block, 40-byte timing block, no joypad record.
  std::vector<uint8_t> v7(v10.begin(), v10.begin() + (long)dma_at);
  v7.insert(v7.end(), v10.begin() + (long)dma_at, v10.begin() + (long)dma_at + 208);
  uint8_t old_tail[8] = {0};
  memcpy(old_tail, &a.snes->dma->dma_timer, 4);
  old_tail[4] = 0;
  v7.insert(v7.end(), old_tail, old_tail + 8);
  size_t ppu_at = v7.size();
  v7.insert(v7.end(), v10.begin() + (long)dma_at + 222, v10.begin() + (long)timing_at - kPpuLatchBlockSize);
  const uint32_t old_ppu_size = 66656;
  memcpy(v7.data() + ppu_at + 4, &old_ppu_size, 4);
  const uint8_t *t = v10.data() + timing_at;
  uint8_t old_timing[40] = {0};
  memcpy(old_timing, t, 26);
  old_timing[26] = 1;     // in_vblank
  old_timing[27] = 1;     // autojoy_enable
  old_timing[28] = 0x10;  // autojoy_busy
  memcpy(old_timing + 32, t + 88, 8);
  v7.insert(v7.end(), old_timing, old_timing + 40);
  size_t rest = timing_at + 96;
  v7.insert(v7.end(), v10.begin() + (long)rest, v10.begin() + (long)rest + 0x20000 + 4 + 7);

  Console b;
  b.snes->irq_raised = 99;
  ASSERT_TRUE(load_body(b.snes, v7, 7));
  EXPECT_EQ(b.snes->vpos, a.snes->vpos);
  EXPECT_EQ(b.snes->hpos, a.snes->hpos);
  EXPECT_EQ(b.snes->vtime, a.snes->vtime);
  EXPECT_EQ(b.snes->in_vblank, 1);
  EXPECT_EQ(b.snes->autojoy_busy, 0x10);
  EXPECT_EQ(b.snes->rdmpy, 81);
  EXPECT_EQ(b.snes->irq_raised, 0u);
  EXPECT_EQ(b.snes->wram[0x1234], 0x56);
  EXPECT_EQ(b.snes->dma->channel[0].aAdr, 0x1000);
  EXPECT_EQ(b.snes->pad_shift[0], 0x0123);
  EXPECT_EQ(b.snes->nmi_flag, 0);
  EXPECT_EQ(b.snes->cpu->flag_e, 0);
}

}  // namespace
