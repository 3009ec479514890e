// The DMA unit: register read-back, general DMA transfer patterns (mode order,
// fixed, decrement, B to A), HDMA table walking (repeat and single entries, an empty
// table, a channel enabled mid-frame, first-line priming), the observers, the
// off-map warning and the 222-byte save/load block.
#include "console/dma.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/serializer.h"
#include "console/ppu.h"
#include "console_fixture.h"

namespace {

using krvtest::Console;

void set_channel(Snes *s, int ch, uint8_t control, uint8_t b, uint32_t a24, uint16_t count) {
  uint32_t base = 0x4300 + 0x10 * ch;
  snes_write(s, base + 0, control);
  snes_write(s, base + 1, b);
  snes_write(s, base + 2, (uint8_t)a24);
  snes_write(s, base + 3, (uint8_t)(a24 >> 8));
  snes_write(s, base + 4, (uint8_t)(a24 >> 16));
  snes_write(s, base + 5, (uint8_t)count);
  snes_write(s, base + 6, (uint8_t)(count >> 8));
}

void set_wram_port(Snes *s, uint32_t at) {
  snes_write(s, 0x2181, (uint8_t)at);
  snes_write(s, 0x2182, (uint8_t)(at >> 8));
  snes_write(s, 0x2183, (uint8_t)(at >> 16));
}

TEST(Dma, RegistersReadBackAndResetValues) {
  Console c;
  Dma *dma = c.snes->dma;
  EXPECT_EQ(dma_read(dma, 0x4320), 0xFF);
  EXPECT_EQ(dma_read(dma, 0x4325), 0xFF);
  EXPECT_EQ(dma_read(dma, 0x432C), 0x00);
  dma_write(dma, 0x4370, 0x4B);
  EXPECT_EQ(dma_read(dma, 0x4370), 0x4B);
  EXPECT_EQ(dma->channel[7].mode, 3);
  EXPECT_EQ(dma->channel[7].fixed, 1);
  EXPECT_EQ(dma->channel[7].indirect, 1);
  dma_write(dma, 0x437B, 0x12);
  EXPECT_EQ(dma_read(dma, 0x437F), 0x12);
  dma_write(dma, 0x437E, 0x99);
  EXPECT_EQ(dma_read(dma, 0x437E), 0x00);
}

TEST(Dma, TransferPatterns) {
  Console c;
  Snes *s = c.snes;
  for (int i = 0; i < 16; i++) s->wram[0x100 + i] = (uint8_t)(0x11 * (i + 1));

  // Mode 1 to $2118: $2118, $2119, $2118, $2119 fills two VRAM words.
  snes_write(s, 0x2115, 0x80);
  snes_write(s, 0x2116, 0x00);
  snes_write(s, 0x2117, 0x00);
  set_channel(s, 0, 0x01, 0x18, 0x7E0100, 4);
  snes_write(s, 0x420B, 0x01);
  EXPECT_EQ(s->ppu->vram[0], 0x2211);
  EXPECT_EQ(s->ppu->vram[1], 0x4433);
  EXPECT_EQ(s->dma->channel[0].aAdr, 0x0104);
  EXPECT_EQ(s->dma->channel[0].size, 0);

  // Fixed source repeats one byte; decrement walks down.
  set_wram_port(s, 0x10000);
  set_channel(s, 1, 0x08, 0x80, 0x7E0100, 3);
  snes_write(s, 0x420B, 0x02);
  EXPECT_EQ(s->wram[0x10000], 0x11);
  EXPECT_EQ(s->wram[0x10002], 0x11);
  set_channel(s, 1, 0x10, 0x80, 0x7E0103, 3);
  snes_write(s, 0x420B, 0x02);
  EXPECT_EQ(s->wram[0x10003], 0x44);
  EXPECT_EQ(s->wram[0x10005], 0x22);

  // B to A: the work-RAM port read into $7E:2000.
  set_wram_port(s, 0x100);
  set_channel(s, 2, 0x80, 0x80, 0x7E2000, 2);
  snes_write(s, 0x420B, 0x04);
  EXPECT_EQ(s->wram[0x2000], 0x11);
  EXPECT_EQ(s->wram[0x2001], 0x22);

  // Two channels in one write run lowest first.
  set_wram_port(s, 0x10100);
  set_channel(s, 3, 0x08, 0x80, 0x7E0101, 1);
  set_channel(s, 5, 0x08, 0x80, 0x7E0102, 1);
  snes_write(s, 0x420B, 0x28);
  EXPECT_EQ(s->wram[0x10100], 0x22);
  EXPECT_EQ(s->wram[0x10101], 0x33);
}

struct HdmaRig {
  Console c;
  Snes *s = c.snes;
  HdmaRig() {
    snes_set_hdma_beam_enabled(s, false);
    set_wram_port(s, 0x10000);
  }
  void table(const std::vector<uint8_t> &bytes, int ch = 1, uint8_t control = 0x00) {
    memcpy(s->wram + 0x3000 + 0x100 * ch, bytes.data(), bytes.size());
    set_channel(s, ch, control, 0x80, 0x7E3000 + 0x100 * ch, 0);
  }
  uint32_t bytes_moved() const { return s->wram_port - 0x10000; }
};

TEST(Hdma, RepeatAndSingleEntries) {
  HdmaRig r;
  r.table({0x85, 1, 2, 3, 4, 5, 0x05, 9, 0x00});
  dma_startDma(r.s->dma, 0x02, true);
  dma_initHdma(r.s->dma);
  for (int line = 0; line < 5; line++) dma_doHdma(r.s->dma);
  EXPECT_EQ(r.bytes_moved(), 5u);
  EXPECT_EQ(r.s->wram[0x10004], 5);
  for (int line = 0; line < 5; line++) dma_doHdma(r.s->dma);
  EXPECT_EQ(r.bytes_moved(), 6u);
  EXPECT_EQ(r.s->wram[0x10005], 9);
  EXPECT_EQ(r.s->dma->channel[1].terminated, 1);
  dma_doHdma(r.s->dma);
  EXPECT_EQ(r.bytes_moved(), 6u);
}

TEST(Hdma, EmptyTableAndIndirectMode) {
  HdmaRig r;
  r.table({0x00});
  dma_startDma(r.s->dma, 0x02, true);
  dma_initHdma(r.s->dma);
  EXPECT_EQ(r.s->dma->channel[1].terminated, 1);
  dma_doHdma(r.s->dma);
  EXPECT_EQ(r.bytes_moved(), 0u);

  // Indirect: entry count, then a pointer into bank indBank.
  HdmaRig q;
  q.s->wram[0x4000] = 0xAA;
  q.s->wram[0x4001] = 0xBB;
  q.table({0x82, 0x00, 0x40, 0x00}, 2, 0x40);
  dma_write(q.s->dma, 0x4327, 0x7E);
  dma_startDma(q.s->dma, 0x04, true);
  dma_initHdma(q.s->dma);
  dma_doHdma(q.s->dma);
  dma_doHdma(q.s->dma);
  EXPECT_EQ(q.bytes_moved(), 2u);
  EXPECT_EQ(q.s->wram[0x10000], 0xAA);
  EXPECT_EQ(q.s->wram[0x10001], 0xBB);
}

TEST(Hdma, MidFrameEnableLoadsWithoutTransferring) {
  HdmaRig r;
  r.table({0x83, 7, 8, 9, 0x00});
  dma_initHdma(r.s->dma);
  snes_writeReg(r.s, 0x420C, 0x02);
  EXPECT_EQ(dma_hdma_pending_init_get(r.s->dma), 0x02);
  dma_doHdma(r.s->dma);  // loads the table, moves nothing
  EXPECT_EQ(r.bytes_moved(), 0u);
  EXPECT_EQ(dma_hdma_pending_init_get(r.s->dma), 0x00);
  dma_doHdma(r.s->dma);
  EXPECT_EQ(r.bytes_moved(), 1u);
  EXPECT_EQ(r.s->wram[0x10000], 7);
}

TEST(Hdma, PrimingRepeatsTheFirstTransferWithoutMovingTheTable) {
  HdmaRig a, b;
  a.table({0x02, 0x5A, 0x00}, 1, 0x00);
  b.table({0x02, 0x5A, 0x00}, 1, 0x00);
  for (HdmaRig *r : {&a, &b}) {
    dma_startDma(r->s->dma, 0x02, true);
    dma_initHdma(r->s->dma);
  }
  dma_primeHdmaFirstLine(a.s->dma);
  EXPECT_EQ(a.bytes_moved(), 1u);
  dma_doHdma(a.s->dma);
  dma_doHdma(b.s->dma);
  EXPECT_EQ(a.bytes_moved(), 2u);
  EXPECT_EQ(a.s->wram[0x10001], 0x5A);
  EXPECT_EQ(memcmp(&a.s->dma->channel[1], &b.s->dma->channel[1], sizeof(DmaChannel)), 0);
}

struct Seen {
  int vram_calls = 0, oam_calls = 0, last_sprite = -1;
  uint16_t vram_address = 0, vram_count = 0;
} s_seen;
void on_vram(uint8_t, uint16_t, uint16_t vram_address, uint16_t count) {
  s_seen.vram_calls++;
  s_seen.vram_address = vram_address;
  s_seen.vram_count = count;
}
void on_oam(uint8_t, uint16_t, int sprite, uint8_t, int) {
  s_seen.oam_calls++;
  s_seen.last_sprite = sprite;
}

TEST(Dma, ObserversSeeVramAndSpritePositionTransfers) {
  Console c;
  Snes *s = c.snes;
  s_seen = Seen();
  dma_set_vram_notify_hook(on_vram);
  dma_set_oam_xy_notify_hook(on_oam);
  snes_write(s, 0x2116, 0x34);
  snes_write(s, 0x2117, 0x12);
  set_channel(s, 0, 0x01, 0x18, 0x7E0000, 8);
  snes_write(s, 0x420B, 0x01);
  snes_write(s, 0x2102, 0x02);
  snes_write(s, 0x2103, 0x00);
  set_channel(s, 0, 0x00, 0x04, 0x7E0000, 8);  // words 2-5: sprites 1 and 2
  snes_write(s, 0x420B, 0x01);
  dma_set_vram_notify_hook(nullptr);
  dma_set_oam_xy_notify_hook(nullptr);
  EXPECT_EQ(s_seen.vram_calls, 1);
  EXPECT_EQ(s_seen.vram_address, 0x1234);
  EXPECT_EQ(s_seen.vram_count, 8);
  EXPECT_EQ(s_seen.oam_calls, 2);
  EXPECT_EQ(s_seen.last_sprite, 2);
}

TEST(Dma, OffMapSourceIsReportedOnce) {
  EXPECT_TRUE(dma_source_is_offmap(kCartLorom, false, 0x80, 0x1000));
  EXPECT_FALSE(dma_source_is_offmap(kCartLorom, true, 0x80, 0x1000));
  EXPECT_FALSE(dma_source_is_offmap(kCartCx4, false, 0x80, 0x1000));
  EXPECT_FALSE(dma_source_is_offmap(kCartLorom, false, 0x80, 0x8000));
  Console c;
  Snes *s = c.snes;
  set_channel(s, 4, 0x08, 0x80, 0x801000, 1);
  testing::internal::CaptureStderr();
  snes_write(s, 0x420B, 0x10);
  snes_write(s, 0x420B, 0x10);
  std::string msg = testing::internal::GetCapturedStderr();
  EXPECT_NE(msg.find("[dma] channel 4 armed from $80:1000, which is not ROM on this cartridge (1 bytes to $2180)"),
            std::string::npos)
      << msg;
  EXPECT_EQ(msg.find("[dma]"), msg.rfind("[dma]"));
}

TEST(Dma, SaveloadBlockRoundTrips) {
  Console a;
  set_channel(a.snes, 6, 0x43, 0x22, 0x123456, 0x789A);
  a.snes->dma->dma_timer = 0x01020304;
  std::vector<uint8_t> buf(222);
  memory_serializer save = memory_serializer_make(buf.data(), buf.size(), true);
  dma_saveload(a.snes->dma, &save.base);
  EXPECT_EQ(save.position, 222u);
  EXPECT_FALSE(save.failed);

  Console b;
  memory_serializer load = memory_serializer_make(buf.data(), buf.size(), false);
  dma_saveload(b.snes->dma, &load.base);
  EXPECT_EQ(memcmp(a.snes->dma->channel, b.snes->dma->channel, sizeof(a.snes->dma->channel)), 0);
  EXPECT_EQ(b.snes->dma->dma_timer, 0x01020304u);
  std::vector<uint8_t> again(222);
  memory_serializer save2 = memory_serializer_make(again.data(), again.size(), true);
  dma_saveload(b.snes->dma, &save2.base);
  EXPECT_EQ(again, buf);
}

}  // namespace
