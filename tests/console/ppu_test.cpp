// Register ports, lifecycle and snapshot body of the picture unit.
#include "console/ppu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "console/snes.h"

namespace {

struct PpuDeleter {
  void operator()(Ppu *p) const { ppu_free(p); }
};
using PpuPtr = std::unique_ptr<Ppu, PpuDeleter>;

PpuPtr make_ppu() { return PpuPtr(ppu_init()); }

void write_vram_address(Ppu *p, uint16_t a) {
  ppu_write(p, 0x16, (uint8_t)a);
  ppu_write(p, 0x17, (uint8_t)(a >> 8));
}

TEST(PpuPorts, VramRemapStoresIntoRemappedWord) {
  struct Case {
    const char *name;
    uint8_t vmain;
    uint16_t expect_word;
  } cases[] = {
      {"no remap", 0x00, 0x1234},
      {"remap 1", 0x04, 0x12A1},
      {"remap 2", 0x08, 0x13A0},
      {"remap 3", 0x0C, 0x11A4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PpuPtr p = make_ppu();
    ppu_write(p.get(), 0x15, c.vmain);
    write_vram_address(p.get(), 0x1234);
    ppu_write(p.get(), 0x18, 0x5A);
    EXPECT_EQ(p->vram[c.expect_word], 0x005A);
    EXPECT_EQ(p->vram_address, 0x1235);  // low-byte increment
    ppu_write(p.get(), 0x19, 0xC3);      // high byte goes to the next address, no advance
    EXPECT_EQ(p->vram_address, 0x1235);
  }
}

TEST(PpuPorts, VramIncrementModes) {
  struct Case {
    const char *name;
    uint8_t vmain;
    uint16_t start;
    uint16_t after_low, after_high;
  } cases[] = {
      {"1 on low", 0x00, 0x0100, 0x0101, 0x0101},      {"1 on high", 0x80, 0x0100, 0x0100, 0x0101},
      {"32 on high", 0x81, 0x0100, 0x0100, 0x0120},    {"128 on high", 0x82, 0x0100, 0x0100, 0x0180},
      {"mode 3 is 128", 0x83, 0x0100, 0x0100, 0x0180}, {"wraps at 16 bits", 0x80, 0xFFFF, 0xFFFF, 0x0000},
      {"128 wraps", 0x82, 0xFFC0, 0xFFC0, 0x0040},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PpuPtr p = make_ppu();
    ppu_write(p.get(), 0x15, c.vmain);
    write_vram_address(p.get(), c.start);
    ppu_write(p.get(), 0x18, 0x11);
    EXPECT_EQ(p->vram_address, c.after_low);
    ppu_write(p.get(), 0x19, 0x22);
    EXPECT_EQ(p->vram_address, c.after_high);
    if (c.vmain & 0x80) {
      EXPECT_EQ(p->vram[c.start & 0x7FFF], 0x2211);  // one word, both bytes
    }
  }
}

TEST(PpuPorts, VramReadGoesThroughPrefetchBuffer) {
  PpuPtr p = make_ppu();
  for (int i = 0; i < 4; i++) p->vram[0x2000 + i] = (uint16_t)(0xA100 + i);
  ppu_write(p.get(), 0x15, 0x00);  // advance after the low byte
  write_vram_address(p.get(), 0x2000);
  // The buffer holds word $2000; each low read returns it and refills from the address.
  EXPECT_EQ(ppu_read(p.get(), 0x3A), 0xA1);  // high byte, no advance
  EXPECT_EQ(ppu_read(p.get(), 0x39), 0x00);
  EXPECT_EQ(p->vram_address, 0x2001);
  // The refill happened at the old address, so the next read returns $2000 again.
  EXPECT_EQ(ppu_read(p.get(), 0x39), 0x00);
  EXPECT_EQ(ppu_read(p.get(), 0x39), 0x01);
  EXPECT_EQ(p->vram_address, 0x2003);

  ppu_write(p.get(), 0x15, 0x80);  // advance after the high byte
  write_vram_address(p.get(), 0x2002);
  EXPECT_EQ(ppu_read(p.get(), 0x39), 0x02);
  EXPECT_EQ(p->vram_address, 0x2002);
  EXPECT_EQ(ppu_read(p.get(), 0x3A), 0xA1);
  EXPECT_EQ(p->vram_address, 0x2003);
  // Address bit 15 is ignored when indexing.
  write_vram_address(p.get(), 0xA001);
  EXPECT_EQ(ppu_read(p.get(), 0x39), 0x01);
}

TEST(PpuPorts, CgramPairsAndReadMask) {
  PpuPtr p = make_ppu();
  ppu_write(p.get(), 0x21, 0x10);
  ppu_write(p.get(), 0x22, 0x34);
  EXPECT_EQ(p->cgram[0x10], 0);  // nothing stored until the second byte
  ppu_write(p.get(), 0x22, 0xF2);
  EXPECT_EQ(p->cgram[0x10], 0xF234);  // bit 15 kept as written
  EXPECT_EQ(p->cgram_address, 0x11);
  ppu_write(p.get(), 0x22, 0x01);  // half a pair, then the address is rewritten
  ppu_write(p.get(), 0x21, 0x10);  // resets the phase
  EXPECT_EQ(ppu_read(p.get(), 0x3B), 0x34);
  EXPECT_EQ(ppu_read(p.get(), 0x3B), 0x72);
  EXPECT_EQ(p->cgram_address, 0x11);
  // Address 255 wraps to 0.
  ppu_write(p.get(), 0x21, 0xFF);
  ppu_write(p.get(), 0x22, 0x01);
  ppu_write(p.get(), 0x22, 0x02);
  EXPECT_EQ(p->cgram[0xFF], 0x0201);
  EXPECT_EQ(p->cgram_address, 0);
}

TEST(PpuPorts, OamLowTableWrapsIntoHighTable) {
  PpuPtr p = make_ppu();
  ppu_write(p.get(), 0x02, 0xFF);
  ppu_write(p.get(), 0x03, 0x00);
  ppu_write(p.get(), 0x04, 0x34);
  ppu_write(p.get(), 0x04, 0x12);
  EXPECT_EQ(p->oam[255], 0x1234);
  EXPECT_EQ(p->oam_address, 0);
  EXPECT_EQ(p->oam_high_table, 1);
  for (int i = 0; i < 32; i++) ppu_write(p.get(), 0x04, (uint8_t)(0x80 + i));
  for (int i = 0; i < 32; i++) EXPECT_EQ(p->oam_high[i], 0x80 + i) << i;
  EXPECT_EQ(p->oam_address, 16);  // the high table is addressed by the low 4 bits
  EXPECT_EQ(p->oam_high_table, 1);
  ppu_write(p.get(), 0x04, 0x55);  // word 16 aliases high-table word 0
  ppu_write(p.get(), 0x04, 0x66);
  EXPECT_EQ(p->oam_high[0], 0x55);
  EXPECT_EQ(p->oam_high[1], 0x66);
}

TEST(PpuPorts, OamHighTableSelectedByAddressHigh) {
  PpuPtr p = make_ppu();
  ppu_write(p.get(), 0x02, 0x05);
  ppu_write(p.get(), 0x03, 0x01);  // high table, word 5 -> bytes 10, 11
  ppu_write(p.get(), 0x04, 0xAA);
  ppu_write(p.get(), 0x04, 0xBB);
  EXPECT_EQ(p->oam_high[10], 0xAA);
  EXPECT_EQ(p->oam_high[11], 0xBB);
  EXPECT_EQ(p->oam_address, 6);
  // Reading back from the same place.
  ppu_write(p.get(), 0x02, 0x05);
  EXPECT_EQ(ppu_read(p.get(), 0x38), 0xAA);
  EXPECT_EQ(ppu_read(p.get(), 0x38), 0xBB);
  // Low-table read: low byte first, then high, then the next word.
  p->oam[2] = 0x5678;
  ppu_write(p.get(), 0x03, 0x00);
  ppu_write(p.get(), 0x02, 0x02);
  EXPECT_EQ(ppu_read(p.get(), 0x38), 0x78);
  EXPECT_EQ(ppu_read(p.get(), 0x38), 0x56);
  EXPECT_EQ(p->oam_address, 3);
}

TEST(PpuPorts, OamPositionWriteClearsFullXValidBit) {
  PpuPtr p = make_ppu();
  memset(p->oam_full_x_valid, 0xFF, sizeof(p->oam_full_x_valid));
  ppu_write(p.get(), 0x02, 0x06);  // sprite 3's position word
  ppu_write(p.get(), 0x04, 0);
  ppu_write(p.get(), 0x04, 0);
  EXPECT_EQ(p->oam_full_x_valid[0], 0xF7);
  ppu_write(p.get(), 0x04, 0);  // word 7: sprite 3's tile word leaves it alone
  ppu_write(p.get(), 0x04, 0);
  EXPECT_EQ(p->oam_full_x_valid[0], 0xF7);
  ppu_write(p.get(), 0x04, 0);  // word 8: sprite 4
  ppu_write(p.get(), 0x04, 0);
  EXPECT_EQ(p->oam_full_x_valid[0], 0xE7);
}

TEST(PpuPorts, ScrollLatches) {
  PpuPtr p = make_ppu();
  // BG1HOFS feeds both the mode-7 offset (13 bits, m7 latch) and BG1's scroll (10 bits).
  ppu_write(p.get(), 0x0D, 0xFD);
  ppu_write(p.get(), 0x0D, 0x17);
  EXPECT_EQ(p->m7_hofs, 0x17FD);
  EXPECT_EQ(p->hscroll[0], (0x1700 | (0xFD & 0xF8) | (0xFD & 7)) & 0x3FF);
  // BG2HOFS: the low three bits come from the last HOFS byte, the rest from any BGnxOFS byte.
  ppu_write(p.get(), 0x0F, 0x05);  // bghofs latch 5
  ppu_write(p.get(), 0x10, 0xF0);  // BG2VOFS: bgofs latch $F0
  ppu_write(p.get(), 0x0F, 0x01);
  EXPECT_EQ(p->hscroll[1], 0x100 | 0xF0 | 0x05);
  EXPECT_EQ(p->vscroll[1], (0xF0 << 8 | 0x05) & 0x3FF);
  // Mode-7 matrix and centre share the m7 latch.
  ppu_write(p.get(), 0x1B, 0x00);
  ppu_write(p.get(), 0x1B, 0x01);
  ppu_write(p.get(), 0x1C, 0xFF);  // latch still 1 -> $FF01
  EXPECT_EQ(p->m7matrix[0], 0x0100);
  EXPECT_EQ((uint16_t)p->m7matrix[1], 0xFF01);
  ppu_write(p.get(), 0x1F, 0xFF);  // (FF << 8 | FF) & 1FFF
  EXPECT_EQ(p->m7_center_x, 0x1FFF);
}

TEST(PpuPorts, MultiplyAndStatusReads) {
  PpuPtr p = make_ppu();
  p->m7matrix[0] = -300;
  p->m7matrix[1] = (int16_t)0x8500;  // high byte -123
  int32_t product = -300 * -123;
  EXPECT_EQ(ppu_read(p.get(), 0x34), (uint8_t)product);
  EXPECT_EQ(ppu_read(p.get(), 0x35), (uint8_t)(product >> 8));
  EXPECT_EQ(ppu_read(p.get(), 0x36), (uint8_t)(product >> 16));
  p->obj_range_over = 1;
  EXPECT_EQ(ppu_read(p.get(), 0x3E), 0x41);
  p->obj_time_over = 1;
  EXPECT_EQ(ppu_read(p.get(), 0x3E), 0xC1);
  EXPECT_EQ(ppu_read(p.get(), 0x00), 0);  // write-only ports read 0
  EXPECT_EQ(ppu_read(p.get(), 0x20), 0);
}

TEST(PpuPorts, CounterLatchPhases) {
  std::vector<uint8_t> wram(0x20000);
  Snes *snes = snes_init(wram.data());
  Snes *saved = g_snes;
  g_snes = snes;
  Ppu *p = snes->ppu;
  snes->hpos = 0x150 * 4 + 3;  // dot $150
  snes->vpos = 0x0F0;
  EXPECT_EQ(ppu_read(p, 0x37), 0);
  g_snes = saved;
  EXPECT_EQ(p->counters_latched, 1);
  EXPECT_EQ(p->h_counter_latch, 0x150);
  EXPECT_EQ(p->v_counter_latch, 0x0F0);
  EXPECT_EQ(ppu_read(p, 0x3C), 0x50);
  EXPECT_EQ(ppu_read(p, 0x3C), 0x01);
  EXPECT_EQ(ppu_read(p, 0x3C), 0x50);
  EXPECT_EQ(ppu_read(p, 0x3D), 0xF0);
  p->even_frame = 1;
  EXPECT_EQ(ppu_read(p, 0x3F), 0xC3);  // latched flag and field bit
  EXPECT_EQ(ppu_read(p, 0x3F), 0x83);  // the latched flag clears
  EXPECT_EQ(ppu_read(p, 0x3C), 0x50);  // phase restarted by $213F
  EXPECT_EQ(ppu_read(p, 0x3D), 0xF0);
  snes_free(snes);
}

TEST(PpuPorts, FixedColourComponentsAndMosaicStart) {
  PpuPtr p = make_ppu();
  ppu_write(p.get(), 0x32, 0x3F);         // red 31
  ppu_write(p.get(), 0x32, 0x40 | 0x0A);  // green 10
  ppu_write(p.get(), 0x32, 0xE0 | 0x01);  // all three set to 1
  EXPECT_EQ(p->fixed_color, 0x0421);
  ppu_write(p.get(), 0x32, 0x80 | 0x1F);
  EXPECT_EQ(p->fixed_color, 0x7C21);
  p->mosaic_start = 1;
  ppu_write(p.get(), 0x06, 0x31);
  EXPECT_EQ(p->mosaic, 0x31);
  EXPECT_EQ(p->mosaic_start, 0);
}

TEST(PpuLifecycle, ResetKeepsHostBindingsOnly) {
  PpuPtr p = make_ppu();
  uint32_t buffer[4];
  PpuBeginDrawing(p.get(), buffer, 1024, 9);
  p->m7hd_scale = 2;
  p->inidisp = 0x8F;
  p->vram[5] = 7;
  p->vram_increment = 128;
  p->oam_x_history_line = 40;
  ppu_reset(p.get());
  EXPECT_EQ(p->pixels, buffer);
  EXPECT_EQ(p->pitch, 1024);
  EXPECT_EQ(p->render_flags, 9u);
  EXPECT_EQ(p->m7hd_scale, 2u);
  EXPECT_EQ(p->inidisp, 0);
  EXPECT_EQ(p->vram[5], 0);
  EXPECT_EQ(p->vram_increment, 1);
  EXPECT_EQ(p->oam_motion_hints, 1);
  EXPECT_EQ(p->oam_x_history_line, -1);
}

TEST(PpuLifecycle, VblankReloadsOamAddressUnlessForcedBlank) {
  PpuPtr p = make_ppu();
  ppu_write(p.get(), 0x02, 0x10);
  ppu_write(p.get(), 0x03, 0x01);
  for (int i = 0; i < 3; i++) ppu_write(p.get(), 0x04, 0);
  p->setini = 1;
  ppu_handleVblank(p.get());
  EXPECT_EQ(p->oam_address, 0x10);
  EXPECT_EQ(p->oam_second, 0);
  EXPECT_EQ(p->oam_high_table, 1);
  EXPECT_EQ(p->interlace_latched, 1);
  ppu_write(p.get(), 0x00, 0x80);
  ppu_write(p.get(), 0x04, 0);
  ppu_handleVblank(p.get());
  EXPECT_EQ(p->oam_second, 1);  // untouched during forced blank
}

std::vector<uint8_t> save_block(Ppu *p) {
  std::vector<uint8_t> buf(70000);
  memory_serializer ms = memory_serializer_make(buf.data(), buf.size(), true);
  ppu_saveload(p, &ms.base);
  EXPECT_FALSE(serializer_failed(&ms.base));
  buf.resize(ms.position);
  return buf;
}

bool load_block(Ppu *p, std::vector<uint8_t> &buf) {
  memory_serializer ml = memory_serializer_make(buf.data(), buf.size(), false);
  ppu_saveload(p, &ml.base);
  return !serializer_failed(&ml.base) && ml.position == buf.size();
}

// Memories, registers and the ports half-way through their accesses.
PpuPtr busy_ppu() {
  PpuPtr a = make_ppu();
  for (int i = 0; i < 0x8000; i++) a->vram[i] = (uint16_t)(i * 7 + 3);
  for (int i = 0; i < 256; i++) a->cgram[i] = (uint16_t)(i * 3), a->oam[i] = (uint16_t)(0x1000 + i);
  for (int i = 0; i < 32; i++) a->oam_high[i] = (uint8_t)(0xA0 + i);
  ppu_write(a.get(), 0x05, 0x09);
  ppu_write(a.get(), 0x2C, 0x17);
  ppu_write(a.get(), 0x0D, 0x34);       // BG1HOFS: first byte only
  ppu_write(a.get(), 0x15, 0x81);       // increment 32 after the high byte
  write_vram_address(a.get(), 0x1234);  // read buffer prefetched
  ppu_write(a.get(), 0x21, 0x40);
  ppu_write(a.get(), 0x22, 0x1F);  // first byte of a colour pair
  ppu_write(a.get(), 0x1B, 0x66);  // mode-7 latch
  a->h_counter_latch = 0x155;
  a->h_counter_second = 1;
  return a;
}

TEST(PpuSnapshot, SaveLoadRoundTripCarriesTheLatches) {
  PpuPtr a = busy_ppu();
  std::vector<uint8_t> buf = save_block(a.get());
  ASSERT_EQ(buf.size(), 8u + 64 + 66592 + 32);
  EXPECT_EQ(memcmp(buf.data(), "PPU0", 4), 0);
  uint32_t size;
  memcpy(&size, buf.data() + 4, 4);
  EXPECT_EQ(size, 66688u);

  PpuPtr b = make_ppu();
  ASSERT_TRUE(load_block(b.get(), buf));
  EXPECT_EQ(memcmp(ppu_reg_block(a.get()), ppu_reg_block(b.get()), kPpuRegBlockSize), 0);
  EXPECT_EQ(memcmp(ppu_mem_block(a.get()), ppu_mem_block(b.get()), kPpuMemBlockSize), 0);
  EXPECT_EQ(save_block(b.get()), buf);
  // The half-done accesses finish as they would have on the first record.
  for (Ppu *p : {a.get(), b.get()}) {
    ppu_write(p, 0x0D, 0x01);  // BG1HOFS second byte
    ppu_write(p, 0x22, 0x7C);  // colour pair second byte
    ppu_write(p, 0x1C, 0x02);  // mode-7 matrix B
    ppu_write(p, 0x18, 0xAA);
    ppu_write(p, 0x19, 0xBB);
  }
  EXPECT_EQ(b->hscroll[0], a->hscroll[0]);
  EXPECT_EQ(b->cgram[0x40], 0x7C1F);
  EXPECT_EQ(b->m7matrix[1], a->m7matrix[1]);
  EXPECT_EQ(b->vram[0x1234], 0xBBAA);
  EXPECT_EQ(b->vram_address, 0x1234 + 32);
  EXPECT_EQ(ppu_read(b.get(), 0x39), ppu_read(a.get(), 0x39));
  EXPECT_EQ(ppu_read(b.get(), 0x3C), ppu_read(a.get(), 0x3C));
}

TEST(PpuSnapshot, OlderBlockKeepsTheLatchesAndOddSizesFail) {
  PpuPtr a = busy_ppu();
  std::vector<uint8_t> buf = save_block(a.get());
  std::vector<uint8_t> old(buf.begin(), buf.end() - 32);
  uint32_t old_size = 66656;
  memcpy(old.data() + 4, &old_size, 4);
  PpuPtr b = make_ppu();
  b->vram_address = 0x4321;
  b->m7_latch = 0x77;
  ASSERT_TRUE(load_block(b.get(), old));
  EXPECT_EQ(memcmp(ppu_mem_block(a.get()), ppu_mem_block(b.get()), kPpuMemBlockSize), 0);
  EXPECT_EQ(b->vram_address, 0x4321);  // the older layout has no latches
  EXPECT_EQ(b->m7_latch, 0x77);

  std::vector<uint8_t> odd = buf;
  uint32_t odd_size = 66700;
  memcpy(odd.data() + 4, &odd_size, 4);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(load_block(b.get(), odd));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[ppu]"), std::string::npos);
  EXPECT_EQ(b->vram_address, 0x4321);

  // A checking walk reads the size without copying anything.
  memory_serializer check = snapshot_check_make(buf.data(), buf.size());
  ppu_saveload(b.get(), &check.base);
  EXPECT_FALSE(check.failed);
  EXPECT_EQ(check.position, buf.size());
  EXPECT_EQ(b->vram_address, 0x4321);
}

TEST(PpuSnapshot, DamagedLatchesComeBackInRange) {
  PpuPtr a = make_ppu();
  std::vector<uint8_t> buf = save_block(a.get());
  uint8_t *latch = buf.data() + buf.size() - 32;
  memset(latch, 0xFF, 32);
  PpuPtr b = make_ppu();
  ASSERT_TRUE(load_block(b.get(), buf));
  EXPECT_EQ(b->vram_remap, 3);
  EXPECT_EQ(b->vram_increment, 1);
  EXPECT_EQ(b->vram_increment_on_high, 1);
  EXPECT_EQ(b->cgram_second, 1);
  EXPECT_EQ(b->oam_high_table, 1);
  EXPECT_EQ(b->h_counter_latch, 0x1FF);
  latch[4] = 128;
  ASSERT_TRUE(load_block(b.get(), buf));
  EXPECT_EQ(b->vram_increment, 128);
}

TEST(PpuSnapshot, ResidueRoundTrip) {
  PpuPtr a = make_ppu();
  a->oam_address = 0x42;
  a->oam_high_table = 1;
  a->oam_second = 1;
  a->oam_latch = 0x99;
  a->oam_x_history_line = 17;
  a->oam_x_prev[127] = -5;
  a->oam_sig_prev[3] = 0xDEADBEEF;
  a->oam_hist_valid[15] = 0x80;
  a->oam_motion[64] = 4;
  PpuResidue r;
  ppu_rb_residue_get(a.get(), &r);
  EXPECT_EQ(r.bytes[0], 0x42);
  EXPECT_EQ(r.bytes[3], 0x99);
  r.bytes[1] = 7;  // any non-zero byte reads as 1
  PpuPtr b = make_ppu();
  ppu_rb_residue_set(b.get(), &r);
  EXPECT_EQ(b->oam_high_table, 1);
  EXPECT_EQ(b->oam_second, 1);
  EXPECT_EQ(b->oam_latch, 0x99);
  EXPECT_EQ(b->oam_x_history_line, 17);
  EXPECT_EQ(b->oam_x_prev[127], -5);
  EXPECT_EQ(b->oam_sig_prev[3], 0xDEADBEEFu);
  EXPECT_EQ(b->oam_hist_valid[15], 0x80);
  EXPECT_EQ(b->oam_motion[64], 4);
  ppu_rb_residue_get(nullptr, &r);  // null arguments do nothing
  ppu_rb_residue_set(b.get(), nullptr);
  PpuResetWidescreenOamHistory(nullptr);
}

TEST(PpuPorts, VramWriteObserverSeesEveryByte) {
  static std::vector<uint32_t> seen;
  seen.clear();
  ppu_set_vram_write_log_hook([](uint32_t addr, uint8_t v, uint8_t v2, Ppu *) {
    seen.push_back(addr << 8 | v);
    EXPECT_EQ(v, v2);
  });
  PpuPtr p = make_ppu();
  ppu_write(p.get(), 0x15, 0x80);
  write_vram_address(p.get(), 0x0010);
  ppu_write(p.get(), 0x18, 0xAB);
  ppu_write(p.get(), 0x19, 0xCD);
  ppu_set_vram_write_log_hook(nullptr);
  ppu_write(p.get(), 0x18, 0xEF);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], 0x20u << 8 | 0xAB);
  EXPECT_EQ(seen[1], 0x21u << 8 | 0xCD);
}

// The layer mask is read from the environment at the first PpuBeginDrawing of the
// process, so each case runs in a fresh child process.
TEST(PpuLayerMaskDeathTest, ReadOnceFromEnvironment) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char *name;
    const char *value;
    int expect;
  } cases[] = {{"hex", "0x0f", 0x0F}, {"decimal truncated", "300", 44}, {"empty", "", 0xFF}, {"octal", "017", 15}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          setenv("HALYARD_LAYER_MASK", c.value, 1);
          Ppu *p = ppu_init();
          PpuBeginDrawing(p, nullptr, 0, 0);
          int first = g_snes_ppu_dbg_layer_mask;
          setenv("HALYARD_LAYER_MASK", "1", 1);
          PpuBeginDrawing(p, nullptr, 0, 0);
          std::exit(first == c.expect && g_snes_ppu_dbg_layer_mask == c.expect ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
}

}  // namespace
