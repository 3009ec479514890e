// The DMA unit: channel registers $43x0-$43xF, general DMA paced byte by byte inside
// a $420B write, HDMA table walking once per visible line, the VRAM and sprite
// position observers, the picture unit's write-log source tag and the 222-byte
// save/load block. Called by the console's memory map, the beam and frame drivers.
#include "console/dma.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/env_switch.h"
#include "base/serializer.h"
#include "console/cart.h"
#include "console/ppu.h"
#include "console/ppu_wlog.h"
#include "console/sdd1.h"
#include "console/snes.h"

const uint8_t kDmaTransferLength[8] = {1, 2, 2, 4, 4, 4, 2, 4};
const uint8_t kDmaBAdrOffsets[8][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, 0, 0}, {0, 0, 1, 1},
                                       {0, 1, 2, 3}, {0, 1, 0, 1}, {0, 0, 0, 0}, {0, 0, 1, 1}};

DmaVramNotifyHook g_vram_notify_hook;
DmaOamXyNotifyHook g_oam_xy_notify_hook;

static EnvSwitch s_dma_debug("HALYARD_DMA_DEBUG");
static int s_cgram_lines, s_arm_lines, s_cfg_lines[3], s_sdd1_lines, s_sdd1_arm_lines;
static bool s_offmap_warned;

static const size_t kDmaBlockSize = 222;
static const size_t kDmaOldBlockSize = 216;

Dma *dma_init(Snes *snes) {
  Dma *dma = static_cast<Dma *>(calloc(1, sizeof(Dma)));
  if (dma) dma->snes = snes;
  return dma;
}

void dma_free(Dma *dma) { free(dma); }

void dma_reset(Dma *dma) {
  if (!dma) return;
  for (DmaChannel &ch : dma->channel) {
    memset(&ch, 0, sizeof(ch));
    ch.bAdr = ch.aBank = ch.indBank = ch.rep_count = ch.spare_byte = 0xFF;
    ch.aAdr = ch.size = ch.table_adr = 0xFFFF;
    ch.mode = 7;
    ch.fixed = ch.decrement = ch.indirect = ch.fromB = ch.spare_bit = 1;
  }
  dma->hdma_pending_init = 0;
  dma->dma_timer = 0;
  dma->dma_busy = 0;
}

// ---- Registers ---------------------------------------------------------------------

uint8_t dma_read(Dma *dma, uint16_t address) {
  const DmaChannel &ch = dma->channel[(address >> 4) & 7];
  switch (address & 0xF) {
    case 0x0:
      return (uint8_t)(ch.mode | ch.fixed << 3 | ch.decrement << 4 | ch.spare_bit << 5 | ch.indirect << 6 |
                       ch.fromB << 7);
    case 0x1: return ch.bAdr;
    case 0x2: return (uint8_t)ch.aAdr;
    case 0x3: return (uint8_t)(ch.aAdr >> 8);
    case 0x4: return ch.aBank;
    case 0x5: return (uint8_t)ch.size;
    case 0x6: return (uint8_t)(ch.size >> 8);
    case 0x7: return ch.indBank;
    case 0x8: return (uint8_t)ch.table_adr;
    case 0x9: return (uint8_t)(ch.table_adr >> 8);
    case 0xA: return ch.rep_count;
    case 0xB:
    case 0xF: return ch.spare_byte;
    default: return 0;
  }
}

static void cfg_line(int kind, int c, int reg, uint8_t value, const DmaChannel &ch, uint8_t old_bank) {
  if (!s_dma_debug.on() || s_cfg_lines[kind] >= 40) return;
  s_cfg_lines[kind]++;
  if (kind == 0)
    fprintf(stderr, "[DMA_CFG] ch%d $43%01X(aAdr_lo)=$%02X -> aAdr=$%04X\n", c, reg, value, ch.aAdr);
  else if (kind == 1)
    fprintf(stderr, "[DMA_CFG] ch%d $43%01X(aAdr_hi)=$%02X -> aAdr=$%04X\n", c, reg, value, ch.aAdr);
  else
    fprintf(stderr, "[DMA_CFG] ch%d $43%01X(bank)=$%02X (was $%02X) src=$%02X:%04X\n", c, reg, value, old_bank,
            ch.aBank, ch.aAdr);
}

void dma_write(Dma *dma, uint16_t address, uint8_t value) {
  int c = (address >> 4) & 7;
  DmaChannel &ch = dma->channel[c];
  switch (address & 0xF) {
    case 0x0:
      ch.mode = value & 7;
      ch.fixed = (value >> 3) & 1;
      ch.decrement = (value >> 4) & 1;
      ch.spare_bit = (value >> 5) & 1;
      ch.indirect = (value >> 6) & 1;
      ch.fromB = (value >> 7) & 1;
      break;
    case 0x1: ch.bAdr = value; break;
    case 0x2:
      ch.aAdr = (uint16_t)((ch.aAdr & 0xFF00) | value);
      cfg_line(0, c, 2, value, ch, 0);
      break;
    case 0x3:
      ch.aAdr = (uint16_t)((ch.aAdr & 0x00FF) | value << 8);
      cfg_line(1, c, 3, value, ch, 0);
      break;
    case 0x4: {
      uint8_t old = ch.aBank;
      ch.aBank = value;
      cfg_line(2, c, 4, value, ch, old);
      break;
    }
    case 0x5: ch.size = (uint16_t)((ch.size & 0xFF00) | value); break;
    case 0x6: ch.size = (uint16_t)((ch.size & 0x00FF) | value << 8); break;
    case 0x7: ch.indBank = value; break;
    case 0x8: ch.table_adr = (uint16_t)((ch.table_adr & 0xFF00) | value); break;
    case 0x9: ch.table_adr = (uint16_t)((ch.table_adr & 0x00FF) | value << 8); break;
    case 0xA: ch.rep_count = value; break;
    case 0xB:
    case 0xF: ch.spare_byte = value; break;
    default: break;
  }
}

// ---- Transfers ---------------------------------------------------------------------

// One byte from the A bus to the B bus.
static void dma_transferByte(Dma *dma, uint16_t a_address, uint8_t a_bank, uint8_t b_address, int channel) {
  Snes *snes = dma->snes;
  Sdd1 *sdd1 = snes->cart && snes->cart->type == kCartSdd1 ? snes->cart->sdd1 : nullptr;
  if (sdd1 && sdd1_dma_active(sdd1, channel)) {
    // The S-DD1 decompresses into the channel instead of the A bus answering.
    uint8_t decoded = sdd1_dma_get_byte(sdd1, channel);
    if (s_dma_debug.on() && s_sdd1_lines < 30) {
      s_sdd1_lines++;
      fprintf(stderr, "[SDD1_DMA] ch%d bAdr=$%02X val=$%02X\n", channel, b_address, decoded);
    }
    snes_writeBBus(snes, b_address, decoded);
    return;
  }
  uint8_t value = snes_read(snes, (uint32_t)a_bank << 16 | a_address);
  if (s_dma_debug.on() && (b_address == 0x21 || b_address == 0x22) && s_cgram_lines < 30) {
    s_cgram_lines++;
    fprintf(stderr, "[DMA_CGRAM] ch%d bAdr=$%02X val=$%02X src=%02X:%04X fullAddr=%06X\n", channel, b_address, value,
            a_bank, a_address, (unsigned)((uint32_t)a_bank << 16 | a_address));
  }
  Ppu *ppu = snes->ppu;
  if (b_address == 0x04 && g_oam_xy_notify_hook && ppu && !ppu->oam_high_table && ppu->oam_second &&
      !(ppu->oam_address & 1)) {
    int word_index = ppu->oam_address;
    snes_writeBBus(snes, b_address, value);
    g_oam_xy_notify_hook(a_bank, a_address, word_index / 2, 4, channel);
    return;
  }
  snes_writeBBus(snes, b_address, value);
}

static bool dma_source_offmap_for(const Dma *dma, const DmaChannel &ch) {
  const Cart *cart = dma->snes ? dma->snes->cart : nullptr;
  return cart && dma_source_is_offmap(cart->type, ch.fromB, ch.aBank, ch.aAdr);
}

bool dma_source_is_offmap(uint8_t cart_type, bool fromB, uint8_t bank, uint16_t address) {
  return !fromB && (cart_type == kCartLorom || cart_type == kCartDsp1) && bank >= 0x80 && address < 0x8000;
}

// Channels reading banks $C0-$FF of an S-DD1 cartridge may be decompressing.
static void arm_sdd1(Dma *dma, Cart *cart, uint8_t value) {
  if (s_dma_debug.on() && s_sdd1_arm_lines < 20) {
    for (int c = 0; c < 8; c++) {
      const DmaChannel &ch = dma->channel[c];
      if (((value >> c) & 1) && ++s_sdd1_arm_lines)
        fprintf(stderr, "[DMA_SDD1_ARM] ch%d mode=%d bAdr=$%02X src=%02X:%04X size=$%04X r4800=$%02X r4801=$%02X\n", c,
                ch.mode, ch.bAdr, ch.aBank, ch.aAdr, ch.size, cart->sdd1 ? cart->sdd1->r4800 : 0,
                cart->sdd1 ? cart->sdd1->r4801 : 0);
    }
  }
  if (!cart->sdd1) return;
  for (int c = 0; c < 8; c++) {
    const DmaChannel &ch = dma->channel[c];
    if (((value >> c) & 1) && !ch.fromB && ch.aBank > 0xBF)
      sdd1_dma_init(cart->sdd1, c, (uint32_t)ch.aBank << 16 | ch.aAdr, ch.size);
  }
}

void dma_startDma(Dma *dma, uint8_t value, bool hdma) {
  if (!dma) return;
  if (hdma) {
    for (int c = 0; c < 8; c++) {
      bool on = (value >> c) & 1;
      if (on && !dma->channel[c].hdmaActive) dma->hdma_pending_init |= (uint8_t)(1 << c);
      if (!on) dma->hdma_pending_init &= (uint8_t) ~(1 << c);
      dma->channel[c].hdmaActive = on;
    }
    return;
  }
  if (!s_offmap_warned) {
    for (int c = 0; c < 8; c++) {
      const DmaChannel &ch = dma->channel[c];
      if (((value >> c) & 1) && dma_source_offmap_for(dma, ch)) {
        s_offmap_warned = true;
        fprintf(stderr,
                "[dma] channel %d armed from $%02X:%04X, which is not ROM on this cartridge (%u bytes to $21%02X)\n", c,
                ch.aBank, ch.aAdr, (unsigned)ch.size, ch.bAdr);
        break;
      }
    }
  }
  for (int c = 0; c < 8; c++) dma->channel[c].dma_active = (value >> c) & 1;
  dma->dma_busy = value != 0;
  if (dma->dma_busy) dma->dma_timer += 16;
  Cart *cart = dma->snes ? dma->snes->cart : nullptr;
  if (cart && cart->type == kCartSdd1) arm_sdd1(dma, cart, value);
  Ppu *ppu = dma->snes ? dma->snes->ppu : nullptr;
  if (!value || !ppu) return;
  for (int c = 0; c < 8; c++) {
    if (!((value >> c) & 1)) continue;
    const DmaChannel &ch = dma->channel[c];
    if ((ch.bAdr == 0x18 || ch.bAdr == 0x19) && g_vram_notify_hook)
      g_vram_notify_hook(ch.aBank, ch.aAdr, ppu->vram_address, ch.size);
    if (s_dma_debug.on() && s_arm_lines < 50 &&
        (ch.bAdr == 0x18 || ch.bAdr == 0x19 || ch.bAdr == 0x21 || ch.bAdr == 0x22)) {
      s_arm_lines++;
      fprintf(stderr, "[DMA_CH%d] mode=%d bAdr=$%02X src=%02X:%04X size=$%04X vmadd=$%04X fixed=%d dec=%d fromB=%d\n",
              c, ch.mode, ch.bAdr, ch.aBank, ch.aAdr, ch.size, ppu->vram_address, ch.fixed, ch.decrement, ch.fromB);
    }
  }
}

enum DmaStep { kDmaEnded, kDmaPaced, kDmaMovedByte };

static DmaStep dma_step(Dma *dma) {
  if (!dma->dma_busy) return kDmaEnded;
  if (dma->dma_timer) {
    dma->dma_timer = dma->dma_timer >= 2 ? dma->dma_timer - 2 : 0;
    return kDmaPaced;
  }
  int c = 0;
  while (c < 8 && !dma->channel[c].dma_active) c++;
  if (c == 8) {
    dma->dma_busy = 0;
    return kDmaPaced;
  }
  DmaChannel &ch = dma->channel[c];
  Snes *snes = dma->snes;
  g_ppu_wlog_src = 1;
  uint8_t b_address = (uint8_t)(ch.bAdr + kDmaBAdrOffsets[ch.mode][ch.off_index]);
  ch.off_index = (ch.off_index + 1) & 3;
  if (ch.fromB) {
    snes_write(snes, (uint32_t)ch.aBank << 16 | ch.aAdr, snes_readBBus(snes, b_address));
  } else {
    dma_transferByte(dma, ch.aAdr, ch.aBank, b_address, c);
  }
  g_ppu_wlog_src = 0;
  uint32_t timer_before = dma->dma_timer;
  dma->dma_timer += 6;
  if (!ch.fixed) ch.aAdr = (uint16_t)(ch.decrement ? ch.aAdr - 1 : ch.aAdr + 1);
  ch.size--;
  if (ch.size == 0) {
    ch.off_index = 0;
    ch.dma_active = 0;
    dma->dma_timer = timer_before + 14;
  }
  return kDmaMovedByte;
}

bool dma_cycle(Dma *dma) { return dma_step(dma) != kDmaEnded; }

uint32_t dma_move_bytes(Dma *dma, uint32_t bytes) {
  uint32_t moved = 0;
  while (moved < bytes) {
    // A paced step only counts the timer down: the loop takes them all before the
    // next byte anyway, so the count ends at once.
    if (dma->dma_busy) dma->dma_timer = 0;
    DmaStep step = dma_step(dma);
    if (step == kDmaEnded) break;
    if (step == kDmaMovedByte) moved++;
  }
  return moved;
}

// ---- HDMA --------------------------------------------------------------------------

static uint8_t a_bus_byte(Dma *dma, uint8_t bank, uint16_t address) {
  return snes_read(dma->snes, (uint32_t)bank << 16 | address);
}

static void dma_hdmaLoadDescriptor(Dma *dma, DmaChannel &ch) {
  ch.rep_count = a_bus_byte(dma, ch.aBank, ch.table_adr);
  ch.table_adr++;
  ch.terminated = ch.rep_count == 0;
  if (ch.indirect && !ch.terminated) {
    uint8_t lo = a_bus_byte(dma, ch.aBank, ch.table_adr);
    uint8_t hi = a_bus_byte(dma, ch.aBank, (uint16_t)(ch.table_adr + 1));
    ch.size = (uint16_t)(lo | hi << 8);
    ch.table_adr += 2;
  }
  ch.do_transfer = !ch.terminated;
}

static void hdma_start_table(Dma *dma, int c) {
  DmaChannel &ch = dma->channel[c];
  dma->hdma_pending_init &= (uint8_t) ~(1 << c);
  ch.table_adr = ch.aAdr;
  dma_hdmaLoadDescriptor(dma, ch);
  ch.off_index = 0;
}

void dma_initHdma(Dma *dma) {
  for (int c = 0; c < 8; c++)
    if (dma->channel[c].hdmaActive) hdma_start_table(dma, c);
}

// The transfers of one line of a channel's current entry.
static void hdma_transfer_unit(Dma *dma, DmaChannel &ch, int c) {
  for (int j = 0; j < kDmaTransferLength[ch.mode]; j++) {
    g_ppu_wlog_src = 2;
    uint8_t b_address = (uint8_t)(ch.bAdr + kDmaBAdrOffsets[ch.mode][j]);
    if (ch.indirect)
      dma_transferByte(dma, ch.size++, ch.indBank, b_address, c);
    else
      dma_transferByte(dma, ch.table_adr++, ch.aBank, b_address, c);
    g_ppu_wlog_src = 0;
  }
}

void dma_doHdma(Dma *dma) {
  for (int c = 0; c < 8; c++) {
    DmaChannel &ch = dma->channel[c];
    if (!ch.hdmaActive) continue;
    if (dma->hdma_pending_init & (1 << c)) {
      hdma_start_table(dma, c);
      continue;
    }
    if (ch.terminated) continue;
    if (ch.do_transfer) hdma_transfer_unit(dma, ch, c);
    ch.rep_count--;
    ch.do_transfer = (ch.rep_count >> 7) & 1;
    if ((ch.rep_count & 0x7F) == 0) dma_hdmaLoadDescriptor(dma, ch);
  }
}

void dma_primeHdmaFirstLine(Dma *dma) {
  for (int c = 0; c < 8; c++) {
    DmaChannel &ch = dma->channel[c];
    if (!ch.hdmaActive || ch.terminated || !ch.do_transfer) continue;
    DmaChannel saved = ch;
    hdma_transfer_unit(dma, ch, c);
    ch = saved;
  }
}

uint8_t dma_hdma_pending_init_get(Dma *dma) { return dma ? dma->hdma_pending_init : 0; }

void dma_hdma_pending_init_set(Dma *dma, uint8_t mask) {
  if (dma) dma->hdma_pending_init = mask;
}

void dma_set_vram_notify_hook(DmaVramNotifyHook hook) { g_vram_notify_hook = hook; }
void dma_set_oam_xy_notify_hook(DmaOamXyNotifyHook hook) { g_oam_xy_notify_hook = hook; }

// ---- Save/load ---------------------------------------------------------------------

// True when the 8 bytes at `offset` ahead of the stream are the picture unit's tag.
bool dma_stream_has_ppu_tag_at(serializer *s, size_t offset) {
  uint8_t tag[8];
  if (!s->peek || !s->peek(s, offset, tag, sizeof(tag))) return false;
  uint32_t size;
  memcpy(&size, tag + 4, 4);
  return memcmp(tag, "PPU0", 4) == 0 && size == 66656;
}

// A damaged snapshot must not index the mode tables out of range or keep a
// general DMA counting down for minutes.
static void dma_sanitize_loaded(Dma *dma) {
  for (DmaChannel &ch : dma->channel) {
    ch.mode &= 7;
    ch.off_index &= 3;
  }
  const uint32_t kTimerLimit = 1u << 25;  // far more than eight full 64 KiB transfers
  if (dma->dma_timer > kTimerLimit) dma->dma_timer = kTimerLimit;
}

void dma_saveload(Dma *dma, serializer *s) {
  if (!dma || !s) return;
  static_assert(sizeof(dma->channel) == 208, "eight 26-byte channel records");
  bool old_layout = !serializer_saving(s) && dma_stream_has_ppu_tag_at(s, kDmaOldBlockSize);
  sl_bytes(s, dma->channel, sizeof(dma->channel));
  uint8_t reserved[7] = {0};
  if (old_layout) {
    sl(s, dma->dma_timer);
    sl(s, dma->dma_busy);
    sl_bytes(s, reserved, 3);
  } else {
    sl_bytes(s, reserved, 2);
    sl(s, dma->dma_timer);
    sl(s, dma->dma_busy);
    sl_bytes(s, reserved, 7);
    static_assert(208 + 2 + 4 + 1 + 7 == kDmaBlockSize, "DMA block size");
  }
  if (!serializer_saving(s)) dma_sanitize_loaded(dma);
}
