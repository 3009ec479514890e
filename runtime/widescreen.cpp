// Software HDMA over host pointers into work RAM and the ROM image, and the
// presentation copy with its BMP captures. The frame drivers and the game's frame
// drawer start and step the channels; the host presents through RtlWidescreenPresent.
#include "runtime/widescreen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/env_switch.h"
#include "console/cart.h"
#include "console/dma.h"
#include "console/ppu.h"
#include "console/ppu_wlog.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/recomp_hw.h"

// ---- Software HDMA ------------------------------------------------------------------------

static bool readable(const uint8_t *p) {
  if (!p) return false;
  const uint8_t *wram = g_snes ? g_snes->wram : nullptr;
  if (wram && p >= wram && p < wram + 0x20000) return true;
  const Cart *cart = g_snes ? g_snes->cart : nullptr;
  if (g_rom && cart && p >= g_rom && p < g_rom + cart->rom_size) return true;
  return false;
}

static const uint8_t *host_pointer(uint8_t bank, uint16_t address) {
  uint8_t *wram = g_snes ? g_snes->wram : nullptr;
  if (wram) {
    if (bank == 0x7E) return wram + address;
    if (bank == 0x7F) return wram + 0x10000 + address;
    if (!(bank & 0x40) && address < 0x2000) return wram + address;
  }
  return RomPtr((uint32_t)bank << 16 | address);
}

void SimpleHdma_Init(SimpleHdma *hdma, const DmaChannel *channel) {
  snes_set_hdma_beam_enabled(g_snes, false);
  if (!channel->hdmaActive) {
    *hdma = SimpleHdma{};
    return;
  }
  hdma->table = host_pointer(channel->aBank, channel->aAdr);
  hdma->indirect = nullptr;
  hdma->line_counter = 0;
  hdma->mode = (uint8_t)((channel->indirect ? 1 : 0) << 6 | (channel->mode & 7));
  hdma->b_address = channel->bAdr;
  hdma->indirect_bank = channel->indBank;
}

// One B-bus byte: the picture unit's ports, or the rest of the B bus beyond them.
static void write_b_bus(uint8_t b_address, uint8_t value) {
  g_ppu_wlog_src = 2;
  if (b_address < 0x40)
    ppu_write(g_ppu, b_address, value);
  else if (g_snes)
    snes_writeBBus(g_snes, b_address, value);
  g_ppu_wlog_src = 0;
}

static void transfer(SimpleHdma *h) {
  int mode = h->mode & 7;
  bool indirect = h->mode & 0x40;
  for (int j = 0; j < kDmaTransferLength[mode]; j++) {
    const uint8_t *&src = indirect ? h->indirect : h->table;
    if (!readable(src)) {
      h->table = nullptr;
      return;
    }
    uint8_t value = *src++;
    write_b_bus((uint8_t)(h->b_address + kDmaBAdrOffsets[mode][j]), value);
  }
}

void SimpleHdma_DoLine(SimpleHdma *h) {
  if (!h->table) return;
  if (h->line_counter & 0x7F) {
    if (!(h->line_counter & 0x80)) {
      h->line_counter--;
      return;
    }
  } else {
    if (!readable(h->table)) {
      h->table = nullptr;
      return;
    }
    h->line_counter = *h->table++;
    if (h->line_counter == 0) {
      h->table = nullptr;
      return;
    }
    if (h->mode & 0x40) {
      if (!readable(h->table) || !readable(h->table + 1)) {
        h->table = nullptr;
        return;
      }
      uint16_t address = (uint16_t)(h->table[0] | h->table[1] << 8);
      h->indirect = host_pointer(h->indirect_bank, address);
      h->table += 2;
    }
  }
  transfer(h);
  h->line_counter--;
}

// ---- Presentation and BMP captures ---------------------------------------------------------

static bool write_bmp(const char *path, const uint32_t *src, int width, int height) {
  FILE *f = fopen(path, "wb");
  if (!f) return false;
  uint32_t image = (uint32_t)width * (uint32_t)height * 4;
  uint8_t header[54] = {'B', 'M'};
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; i++) header[at + i] = (uint8_t)(v >> (8 * i));
  };
  put32(2, 54 + image);
  put32(10, 54);
  put32(14, 40);
  put32(18, (uint32_t)width);
  put32(22, (uint32_t)(-height));
  header[26] = 1;
  header[28] = 32;
  put32(34, image);
  bool ok = fwrite(header, 1, sizeof header, f) == sizeof header;
  for (int y = 0; ok && y < height; y++) {
    for (int x = 0; ok && x < width; x++) {
      uint32_t p = src[(size_t)y * width + x];
      uint8_t px[4] = {(uint8_t)p, (uint8_t)(p >> 8), (uint8_t)(p >> 16), (uint8_t)(p >> 24)};
      ok = fwrite(px, 1, 4, f) == 4;
    }
  }
  return fclose(f) == 0 && ok;
}

static long setting(const EnvSwitch &sw, long fallback) {
  const char *v = sw.value();
  return v && *v ? atol(v) : fallback;
}

void RtlWidescreenPresent(uint32_t *dst, size_t dst_pitch_bytes, const uint32_t *src, int width, int height) {
  if (!dst || !src || width <= 0 || height <= 0) return;
  for (int i = 0; i < height; i++)
    memcpy(reinterpret_cast<uint8_t *>(dst) + (size_t)i * dst_pitch_bytes, src + (size_t)i * width, (size_t)width * 4);

  static EnvSwitch s_file("HALYARD_FRAME_BMP"), s_frame("HALYARD_FRAME_BMP_FRAME"), s_dir("HALYARD_FRAME_BMP_DIR"),
      s_start("HALYARD_FRAME_BMP_START"), s_end("HALYARD_FRAME_BMP_END"), s_step("HALYARD_FRAME_BMP_STEP");
  static bool s_read = false;
  static long s_single_frame, s_next, s_last, s_every;
  static bool s_single_done = false;
  static uint64_t s_calls = 0;
  if (!s_read) {
    s_read = true;
    s_single_frame = setting(s_frame, -1);
    s_next = setting(s_start, 0);
    s_last = setting(s_end, 2147483647L);
    s_every = setting(s_step, 60);
    if (s_every < 1) s_every = 60;
  }
  s_calls++;
  const char *file = s_file.value();
  if (file && *file) {
    if (s_single_frame < 0) {
      if (s_calls % 60 == 0) write_bmp(file, src, width, height);
    } else if (!s_single_done && (long)snes_frame_counter >= s_single_frame) {
      s_single_done = true;
      write_bmp(file, src, width, height);
    }
  }
  const char *dir = s_dir.value();
  if (dir && *dir) {
    while (s_next <= (long)snes_frame_counter && s_next <= s_last) {
      char path[1024];
      snprintf(path, sizeof path, "%s/frame_%06ld.bmp", dir, s_next);
      write_bmp(path, src, width, height);
      s_next += s_every;
    }
  }
}
