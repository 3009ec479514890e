// The SA-1's data units: normal DMA, character conversion (automatic type 1 and the
// pixel-register type 2), the bitmap view of BW-RAM, the arithmetic unit and the
// variable-length bit reader. Driven by register writes from either processor and by
// the CPU's BW-RAM reads; every unit finishes inside the access that starts it.
#include <cstdint>

#include "console/sa1.h"
#include "console/sa1_internal.h"

// ---- Bitmap view -----------------------------------------------------------------------------

uint8_t sa1_bitmap_read(Sa1 *s, uint32_t pixel) {
  if (!s->bwram || !s->bwram_size) return s->open_bus;
  bool two = s->r.bitmap_2bpp;
  uint32_t byte = two ? pixel >> 2 : pixel >> 1;
  unsigned shift = two ? 2 * (pixel & 3) : 4 * (pixel & 1);
  unsigned mask = two ? 3 : 15;
  return (uint8_t)((s->bwram[sa1_bwram_index(s, byte)] >> shift) & mask);
}

void sa1_bitmap_write(Sa1 *s, uint32_t pixel, uint8_t value) {
  bool two = s->r.bitmap_2bpp;
  uint32_t byte = two ? pixel >> 2 : pixel >> 1;
  if (!s->bwram || !s->bwram_size || !sa1_bwram_writable(s, byte)) return;
  unsigned shift = two ? 2 * (pixel & 3) : 4 * (pixel & 1);
  unsigned mask = (two ? 3u : 15u) << shift;
  uint8_t &b = s->bwram[sa1_bwram_index(s, byte)];
  b = (uint8_t)((b & ~mask) | (((unsigned)value << shift) & mask));
}

// ---- Normal DMA ------------------------------------------------------------------------------

static void dma_normal(Sa1 *s) {
  Sa1Regs &r = s->r;
  uint32_t count = r.dma_count ? r.dma_count : 65536;
  uint32_t src = r.dma_source_address, dst = r.dma_dest_address;
  uint32_t cost = (r.dma_source == 0 && r.dma_dest == 0) ? 1 : 2;
  for (uint32_t n = 0; n < count; n++) {
    uint8_t v;
    switch (r.dma_source) {
      case 0: v = sa1_mapped_rom_read(s, (uint8_t)(src >> 16), (uint16_t)src, s->open_bus); break;
      case 1: v = sa1_bwram_read(s, src); break;
      case 2: v = s->iram[src & 0x7FF]; break;
      default: v = s->open_bus; break;
    }
    if (r.dma_dest == 0)
      s->iram[dst & 0x7FF] = v;
    else
      sa1_bwram_write(s, dst, v);
    s->extra_cycles += cost;
    src = (src + 1) & 0xFFFFFF;
    dst = (dst + 1) & 0xFFFFFF;
  }
  r.dma_source_address = src;
  r.dma_dest_address = dst;
  r.dma_count = 0;
  sa1_raise(s, &r.dma_irq_pending, kSa1DeliveredDmaIrq);
}

// ---- Character conversion --------------------------------------------------------------------

// Writes one row of eight pixels (pixel k in bits of `pixels[k]`) as planes to I-RAM.
static void write_planes(Sa1 *s, uint32_t base, unsigned row, const uint8_t *pixels, unsigned planes) {
  for (unsigned j = 0; j < planes; j++) {
    uint8_t plane = 0;
    for (unsigned k = 0; k < 8; k++) plane |= (uint8_t)(((pixels[k] >> j) & 1) << (7 - k));
    s->iram[(base + 16 * (j >> 1) + 2 * row + (j & 1)) & 0x7FF] = plane;
  }
}

uint8_t sa1_chconv1_read(Sa1 *s, uint32_t o) {
  const Sa1Regs &r = s->r;
  unsigned d = r.chconv_depth, w = r.chconv_width;
  uint32_t size = 64u >> d;
  uint32_t f = o & (size - 1);
  uint32_t D = r.dma_dest_address, S = r.dma_source_address;
  if (f == 0) {
    unsigned b = 8u >> d;  // bytes per character row, and bits per pixel
    uint32_t L = (8u << w) >> d;
    bool have_bw = s->bwram && s->bwram_size;
    uint32_t p = S;
    if (have_bw) {
      uint32_t rel = sa1_bwram_index(s, o - S);
      uint32_t q = rel >> (6 - d);
      uint32_t x = q & ((1u << w) - 1), y = q >> w;
      p = S + y * 8 * L + x * b;
    }
    for (unsigned row = 0; row < 8; row++) {
      uint64_t bits = 0;
      for (unsigned i = 0; i < b; i++) {
        uint8_t byte = have_bw ? s->bwram[sa1_bwram_index(s, p + i)] : s->open_bus;
        bits |= (uint64_t)byte << (8 * i);
      }
      uint8_t pixels[8];
      for (unsigned k = 0; k < 8; k++) pixels[k] = (uint8_t)((bits >> (k * b)) & ((1u << b) - 1));
      write_planes(s, D, row, pixels, b);
      p += L;
    }
  }
  uint8_t v = s->iram[(f + D) & 0x7FF];
  s->open_bus = v;
  return v;
}

static void chconv2_row(Sa1 *s) {
  const Sa1Regs &r = s->r;
  unsigned d = r.chconv_depth;
  unsigned row = s->brf_row;
  unsigned planes = 8u >> d;
  uint32_t base = (row & 7) * 2 + (row & 8) * planes + (r.dma_dest_address & 0x7FF & (0xFFFFFFFFu << (7 - d)));
  write_planes(s, base - (row & 7) * 2, row & 7, &r.brf[(row & 1) ? 8 : 0], planes);
  s->brf_row = (uint8_t)((row + 1) & 15);
}

// ---- Arithmetic unit -------------------------------------------------------------------------

static void math_run(Sa1 *s) {
  Sa1Regs &r = s->r;
  int32_t a = (int16_t)r.math_a;
  if (r.math_sum) {
    int64_t product = (int64_t)(a * (int32_t)(int16_t)r.math_b);
    uint64_t sum = r.math_result + (uint64_t)product;
    r.math_overflow = sum > 0xFFFFFFFFFFull;
    r.math_result = sum & 0xFFFFFFFFFFull;
    r.math_b = 0;
  } else if (r.math_divide) {
    uint32_t b = r.math_b;
    if (b == 0) {
      r.math_result = 0;
    } else {
      int32_t rem = a % (int32_t)b;
      if (rem < 0) rem += (int32_t)b;
      int32_t quot = (a - rem) / (int32_t)b;
      r.math_result = (uint64_t)((uint32_t)rem << 16 | ((uint32_t)quot & 0xFFFF));
    }
    r.math_a = r.math_b = 0;
  } else {
    r.math_result = (uint32_t)(a * (int32_t)(int16_t)r.math_b);
    r.math_b = 0;
  }
}

// ---- Variable-length bit reader --------------------------------------------------------------

// A read without side effects: no open-bus update, extra cycles or registers.
static uint8_t variable_read(const Sa1 *s, uint32_t addr24) {
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t addr = (uint16_t)addr24;
  if (sa1_is_rom_address(addr24)) return sa1_rom_read(s, bank, addr, 0xFF);
  if (bank >= 0x40 && bank <= 0x4F) return sa1_bwram_read(s, (uint32_t)(bank - 0x40) << 16 | addr);
  if (!(bank & 0x40)) {
    if (addr >= 0x6000) return sa1_bwram_read(s, (uint32_t)s->r.cpu_bwram_block << 13 | (addr & 0x1FFF));
    if (addr < 0x0800 || (addr >= 0x3000 && addr <= 0x37FF)) return s->iram[addr & 0x7FF];
  }
  return 0xFF;
}

uint32_t sa1_vbr_data(Sa1 *s) {
  uint32_t a = s->r.vbr_address;
  uint32_t v = variable_read(s, a & 0xFFFFFF) | variable_read(s, (a + 1) & 0xFFFFFF) << 8 |
               variable_read(s, (a + 2) & 0xFFFFFF) << 16;
  return v >> s->r.vbr_offset;
}

void sa1_vbr_advance(Sa1 *s) {
  Sa1Regs &r = s->r;
  uint32_t offset = r.vbr_offset + r.vbr_bits;
  r.vbr_address = (r.vbr_address + (offset >> 3)) & 0xFFFFFF;
  r.vbr_offset = (uint8_t)(offset & 7);
}

// ---- Register writes -------------------------------------------------------------------------

static inline void set_addr_byte(uint32_t *field, unsigned index, uint8_t v) {
  uint32_t keep = index == 2 ? 0x0000FFFFu : ~(0xFFu << (8 * index));
  *field = (*field & keep) | (uint32_t)v << (8 * index);
}

void sa1_unit_write(Sa1 *s, uint16_t addr, uint8_t v, bool sa1_side) {
  Sa1Regs &r = s->r;
  switch (addr) {
    case 0x2230:
      if (!sa1_side) return;
      r.dma_enable = v >> 7;
      r.dma_ctrl_bit6 = (v >> 6) & 1;
      r.chconv_mode = (v >> 5) & 1;
      r.chconv_type1 = (v >> 4) & 1;
      r.dma_dest = (v >> 2) & 1;
      r.dma_source = v & 3;
      if (!(v & 0x80)) s->brf_row = 0;
      return;
    case 0x2231: {
      r.chconv_ctrl_bit7 = v >> 7;
      uint8_t width = (v >> 2) & 7;
      r.chconv_width = width > 5 ? 5 : width;
      r.chconv_depth = (v & 3) == 3 ? 2 : (v & 3);
      if (v & 0x80) s->chconv_active = 0;
      return;
    }
    case 0x2232:
    case 0x2233:
    case 0x2234: set_addr_byte(&r.dma_source_address, addr - 0x2232u, v); return;
    case 0x2235:
    case 0x2236:
    case 0x2237:
      set_addr_byte(&r.dma_dest_address, addr - 0x2235u, v);
      if (!r.dma_enable) return;
      if (addr == 0x2236 && r.chconv_mode && r.chconv_type1) {
        s->chconv_active = 1;
        r.chconv_irq_pending = 1;
      } else if (!r.chconv_mode && r.dma_dest == (addr == 0x2237 ? 1 : 0) && addr != 0x2235) {
        dma_normal(s);
      }
      return;
    case 0x2238: r.dma_count = (uint16_t)((r.dma_count & 0xFF00) | v); return;
    case 0x2239: r.dma_count = (uint16_t)((r.dma_count & 0x00FF) | v << 8); return;
    case 0x223F: r.bitmap_2bpp = v >> 7; return;
    case 0x2250:
      r.math_divide = v & 1;
      r.math_sum = (v >> 1) & 1;
      if (v & 2) r.math_result = 0;
      return;
    case 0x2251: r.math_a = (uint16_t)((r.math_a & 0xFF00) | v); return;
    case 0x2252: r.math_a = (uint16_t)((r.math_a & 0x00FF) | v << 8); return;
    case 0x2253: r.math_b = (uint16_t)((r.math_b & 0xFF00) | v); return;
    case 0x2254:
      r.math_b = (uint16_t)((r.math_b & 0x00FF) | v << 8);
      math_run(s);
      return;
    case 0x2258:
      r.vbr_bits = (v & 15) ? (v & 15) : 16;
      r.vbr_auto = v >> 7;
      if (!(v & 0x80)) sa1_vbr_advance(s);
      return;
    case 0x2259:
    case 0x225A:
    case 0x225B:
      set_addr_byte(&r.vbr_address, addr - 0x2259u, v);
      if (addr == 0x225B) r.vbr_offset = 0;
      return;
    default:
      if (addr >= 0x2240 && addr <= 0x224F) {
        r.brf[addr - 0x2240] = v;
        if (sa1_side && (addr == 0x2247 || addr == 0x224F) && r.dma_enable && r.chconv_mode && !r.chconv_type1)
          chconv2_row(s);
      }
      return;
  }
}
