// The SuperFX's bus, clock, fetch pipeline and instruction set, with the pixel
// plotter. This is the chip's hot path: no allocation, strings or virtual calls.
#include <cstring>

#include "console/superfx_internal.h"

namespace {

constexpr uint16_t kAlts = kSfxAlt1 | kSfxAlt2;

inline uint32_t access_cost(const SuperFx *s) { return s->clock_select ? 5u : 6u; }

inline void set_flag(SuperFx *s, uint16_t flag, bool on) {
  s->status = (uint16_t)(on ? (s->status | flag) : (s->status & ~flag));
}

inline void sign_zero(SuperFx *s, uint16_t v) {
  set_flag(s, kSfxSign, (v & 0x8000) != 0);
  set_flag(s, kSfxZero, v == 0);
}

inline void set_reg(SuperFx *s, unsigned n, uint16_t v) {
  s->r[n].value = v;
  s->r[n].modified = 1;
}

inline uint16_t rs(const SuperFx *s) { return s->r[s->source_reg].value; }
inline void set_rd(SuperFx *s, uint16_t v) { set_reg(s, s->dest_reg, v); }

inline void wait_rom_buffer(SuperFx *s) {
  if (s->rom_buffer_countdown) superfx_clock(s, s->rom_buffer_countdown);
}
inline void wait_ram_buffer(SuperFx *s) {
  if (s->ram_buffer_countdown) superfx_clock(s, s->ram_buffer_countdown);
}

inline bool ram_index(const SuperFx *s, uint32_t addr24, uint32_t *index) {
  if ((addr24 & 0xFE0000) != 0x700000 || !s->ram) return false;
  *index = addr24 & s->ram_mask;
  return true;
}

inline void bus_write(SuperFx *s, uint32_t addr24, uint8_t v) {
  uint32_t i;
  if (ram_index(s, addr24, &i)) s->ram[i] = v;
}

inline uint32_t ram_bus_address(const SuperFx *s, uint16_t x) { return 0x700000u + ((uint32_t)s->ram_bank << 16) + x; }

inline uint8_t ram_read(SuperFx *s, uint16_t x) {
  wait_ram_buffer(s);
  return superfx_bus_read(s, ram_bus_address(s, x));
}

inline uint16_t load_word(SuperFx *s, uint16_t x) {
  uint8_t lo = ram_read(s, x);
  uint8_t hi = ram_read(s, (uint16_t)(x ^ 1));
  return (uint16_t)(lo | hi << 8);
}

inline void store_byte(SuperFx *s, uint16_t x, uint8_t v) {
  wait_ram_buffer(s);
  s->ram_buffer_address = x;
  s->ram_buffer_byte = v;
  s->ram_buffer_countdown = access_cost(s);
}

inline void store_word(SuperFx *s, uint16_t x, uint16_t w) {
  store_byte(s, x, (uint8_t)w);
  superfx_clock(s, access_cost(s));  // writes the low byte
  s->ram_buffer_address = (uint16_t)(x ^ 1);
  s->ram_buffer_byte = (uint8_t)(w >> 8);
  s->ram_buffer_countdown = access_cost(s);
}

uint8_t read_opcode(SuperFx *s, uint16_t address) {
  uint16_t offset = (uint16_t)(address - s->code_cache_base);
  if (offset < 512) {
    unsigned line = offset >> 4;
    if (s->code_cache_valid[line]) {
      superfx_clock(s, s->clock_select ? 1u : 2u);
    } else {
      uint32_t cost = access_cost(s);
      uint32_t bank = (uint32_t)s->code_bank << 16;
      for (unsigned i = 0; i < 16; i++) {
        superfx_clock(s, cost);
        s->code_cache[line * 16 + i] = superfx_bus_read(s, bank | (uint16_t)(s->code_cache_base + line * 16 + i));
      }
      s->code_cache_valid[line] = 1;
    }
    return s->code_cache[offset];
  }
  if (s->code_bank < 0x60)
    wait_rom_buffer(s);
  else
    wait_ram_buffer(s);
  superfx_clock(s, access_cost(s));
  return superfx_bus_read(s, (uint32_t)s->code_bank << 16 | address);
}

// The operand byte sits in the pipeline; the next byte is fetched behind it.
inline uint8_t immediate_byte(SuperFx *s) {
  uint8_t b = s->pipeline;
  s->r[15].value++;
  s->pipeline = read_opcode(s, s->r[15].value);
  return b;
}

inline uint16_t immediate_word(SuperFx *s) {
  uint8_t lo = immediate_byte(s);
  return (uint16_t)(lo | immediate_byte(s) << 8);
}

inline uint8_t colour_filter(const SuperFx *s, uint8_t v) {
  if (s->plot_option & 0x04) return (uint8_t)((s->colour & 0xF0) | (v >> 4));
  if (s->plot_option & 0x08) return (uint8_t)((s->colour & 0xF0) | (v & 0x0F));
  return v;
}

inline void add_flags(SuperFx *s, uint16_t a, uint16_t o, uint32_t t) {
  set_flag(s, kSfxOverflow, (~(a ^ o) & (o ^ t) & 0x8000) != 0);
  set_flag(s, kSfxCarry, t >= 0x10000);
  sign_zero(s, (uint16_t)t);
}

inline void sub_flags(SuperFx *s, uint16_t a, uint16_t o, int32_t t) {
  set_flag(s, kSfxOverflow, ((a ^ o) & (a ^ (uint32_t)t) & 0x8000) != 0);
  set_flag(s, kSfxCarry, t >= 0);
  sign_zero(s, (uint16_t)t);
}

// ---- Plotter --------------------------------------------------------------------------------

inline unsigned bits_per_pixel(const SuperFx *s) {
  static const uint8_t kBpp[4] = {2, 4, 4, 8};
  return kBpp[s->screen_mode & 3];
}

uint32_t tile_row_address(const SuperFx *s, uint8_t x, uint8_t y) {
  unsigned height = ((s->screen_mode >> 4) & 2) | ((s->screen_mode >> 2) & 1);
  uint32_t t;
  if ((s->plot_option & 0x10) || height == 3) {
    t = ((x >> 3) & 15) | (((y >> 3) & 15) << 4) | ((x >> 7) << 8) | ((y >> 7) << 9);
  } else {
    static const uint8_t kColumn[3] = {16, 20, 24};
    t = (uint32_t)(x >> 3) * kColumn[height] + (y >> 3);
  }
  return 0x700000u + (uint32_t)s->screen_base * 1024 + (uint32_t)(y & 7) * 2 + t * 8 * bits_per_pixel(s);
}

inline uint32_t plane_address(uint32_t row, unsigned i) { return row + (i & 1) + (i >> 1) * 16; }

void flush_pixels(SuperFx *s, SuperFxPixelCache *c) {
  if (!c->pending) return;
  uint8_t x = (uint8_t)((c->offset & 31) * 8);
  uint8_t y = (uint8_t)(c->offset >> 5);
  uint32_t row = tile_row_address(s, x, y);
  unsigned bpp = bits_per_pixel(s);
  uint32_t cost = access_cost(s);
  for (unsigned i = 0; i < bpp; i++) {
    uint8_t byte = 0;
    for (unsigned p = 0; p < 8; p++) byte |= (uint8_t)(((c->colours[p] >> i) & 1) << p);
    uint32_t a = plane_address(row, i);
    if (c->pending != 0xFF) {
      superfx_clock(s, cost);
      byte = (uint8_t)((byte & c->pending) | (superfx_bus_read(s, a) & ~c->pending));
    }
    superfx_clock(s, cost);
    bus_write(s, a, byte);
  }
  c->pending = 0;
}

inline void move_primary_to_secondary(SuperFx *s) {
  flush_pixels(s, &s->pixel_cache[1]);
  s->pixel_cache[1] = s->pixel_cache[0];
}

// Transparency: true when the colour is not drawn.
inline bool transparent(const SuperFx *s, uint8_t v) {
  if (s->plot_option & 0x01) return false;
  if ((s->screen_mode & 3) != 3) return (v & 0x0F) == 0;
  return (s->plot_option & 0x08) ? (v & 0x0F) == 0 : v == 0;
}

inline uint8_t dither(const SuperFx *s, uint8_t v, unsigned x, unsigned y) {
  if ((s->plot_option & 0x02) && (s->screen_mode & 3) != 3) return ((x ^ y) & 1) ? (uint8_t)(v >> 4) : (v & 0x0F);
  return v;
}

inline bool rendering_wide(const SuperFx *s) { return s->wide.rendering && s->enhancement_mode == 1; }

void plot_wide(SuperFx *s) {
  const SuperFxWidescreen &w = s->wide;
  unsigned x = s->r[1].value, y = s->r[2].value & 0xFF;
  uint8_t v = s->colour;
  if (!transparent(s, v) && x < w.width && y < w.rows) {
    v = dither(s, v, (x - w.extra) & 0xFFFF, y);
    w.buffers[0][y * w.width + x] = v;
    w.buffers[1][y * w.width + x] = v != 0;
  }
  s->r[1].value++;
}

void plot(SuperFx *s) {
  if (rendering_wide(s)) {
    plot_wide(s);
    return;
  }
  unsigned x = s->r[1].value;
  unsigned y = s->r[2].value & 0xFF;
  uint8_t v = s->colour;
  if (!transparent(s, v)) {
    v = dither(s, v, x, y);
    uint16_t row = (uint16_t)(y << 5 | (x & 255) >> 3);
    unsigned p = 7 - (x & 7);
    SuperFxPixelCache &primary = s->pixel_cache[0];
    if (row == primary.offset) {
      primary.colours[p] = v;
      primary.pending |= (uint8_t)(1u << p);
      if (primary.pending == 0xFF) {
        move_primary_to_secondary(s);
        primary.pending = 0;
      }
    } else {
      move_primary_to_secondary(s);
      primary.offset = row;
      primary.colours[p] = v;
      primary.pending = (uint8_t)(1u << p);
    }
  }
  s->r[1].value++;
}

uint8_t read_pixel(SuperFx *s) {
  unsigned x = s->r[1].value, y = s->r[2].value & 0xFF;
  if (rendering_wide(s)) {
    const SuperFxWidescreen &w = s->wide;
    return (x < w.width && y < w.rows) ? w.buffers[0][y * w.width + x] : 0;
  }
  superfx_flush_pixel_caches(s);
  uint32_t row = tile_row_address(s, (uint8_t)x, (uint8_t)y);
  unsigned p = 7 - (x & 7);
  uint8_t result = 0;
  for (unsigned i = 0; i < bits_per_pixel(s); i++) {
    superfx_clock(s, access_cost(s));
    result |= (uint8_t)(((superfx_bus_read(s, plane_address(row, i)) >> p) & 1) << i);
  }
  return result;
}

// ---- Instructions ---------------------------------------------------------------------------

void stop(SuperFx *s) {
  s->status &= (uint16_t) ~(kSfxGo | kAlts | kSfxPrefix);
  s->pipeline = 1;
  s->source_reg = s->dest_reg = 0;
  s->current_insn_address = 0xFFFFFFFF;
  if (!(s->config & 0x80)) {
    s->irq_line = 1;
    s->status |= kSfxIrq;
  }
  superfx_job_note_stop(s);
  superfx_enhance_on_stop(s);
}

inline bool branch_taken(const SuperFx *s, uint8_t op) {
  uint16_t f = s->status;
  bool sign = f & kSfxSign, ov = f & kSfxOverflow;
  switch (op) {
    case 0x05: return true;
    case 0x06: return sign == ov;
    case 0x07: return sign != ov;
    case 0x08: return !(f & kSfxZero);
    case 0x09: return (f & kSfxZero) != 0;
    case 0x0A: return !sign;
    case 0x0B: return sign;
    case 0x0C: return !(f & kSfxCarry);
    case 0x0D: return (f & kSfxCarry) != 0;
    case 0x0E: return !ov;
    default: return ov;
  }
}

inline void multiply_extra(SuperFx *s, uint32_t fast, uint32_t slow) {
  bool quick = (s->config & 0x20) != 0;
  superfx_clock(s, s->clock_select ? (quick ? fast : slow) : 2 * (quick ? fast : slow));
}

// Executes one opcode. Returns false when the instruction leaves the prefix state.
bool execute(SuperFx *s, uint8_t op) {
  const unsigned n = op & 15;
  const unsigned alt = (s->status >> 8) & 3;
  switch (op >> 4) {
    case 0x0:
      switch (op) {
        case 0x00: stop(s); return true;
        case 0x01: return true;
        case 0x02:
          if ((s->r[15].value & 0xFFF0) != s->code_cache_base) {
            s->code_cache_base = s->r[15].value & 0xFFF0;
            superfx_invalidate_cache(s);
          }
          return true;
        case 0x03: {
          uint16_t a = rs(s), v = a >> 1;
          set_flag(s, kSfxCarry, a & 1);
          set_flag(s, kSfxSign, false);
          set_flag(s, kSfxZero, v == 0);
          set_rd(s, v);
          return true;
        }
        case 0x04: {
          uint16_t a = rs(s), v = (uint16_t)(a << 1 | ((s->status & kSfxCarry) ? 1 : 0));
          set_flag(s, kSfxCarry, a & 0x8000);
          sign_zero(s, v);
          set_rd(s, v);
          return true;
        }
        default: {
          int8_t d = (int8_t)immediate_byte(s);
          if (branch_taken(s, op)) {
            s->r[15].value = (uint16_t)(s->r[15].value + d);
            s->r[15].modified = 1;
          }
          return false;
        }
      }
    case 0x1:
      if (!(s->status & kSfxPrefix)) {
        s->dest_reg = (uint8_t)n;
        return false;
      }
      set_reg(s, n, rs(s));
      return true;
    case 0x2:
      s->status |= kSfxPrefix;
      s->source_reg = s->dest_reg = (uint8_t)n;
      return false;
    case 0x3:
      if (n <= 11) {
        if (alt & 1)
          store_byte(s, s->r[n].value, (uint8_t)rs(s));
        else
          store_word(s, s->r[n].value, rs(s));
        return true;
      }
      if (n == 12) {
        uint16_t v = (uint16_t)(s->r[12].value - 1);
        set_reg(s, 12, v);
        sign_zero(s, v);
        if (v != 0) set_reg(s, 15, s->r[13].value);
        return true;
      }
      s->status = (uint16_t)((s->status | (n == 13   ? (uint16_t)kSfxAlt1
                                           : n == 14 ? (uint16_t)kSfxAlt2
                                                     : kAlts)) &
                             ~kSfxPrefix);
      return false;
    case 0x4:
      if (n <= 11) {
        uint16_t x = s->r[n].value;
        if (alt & 1) {
          set_rd(s, ram_read(s, x));
        } else {
          s->ram_address = x;
          set_rd(s, load_word(s, x));
        }
        return true;
      }
      switch (n) {
        case 12:
          if (alt & 1) {
            uint8_t v = read_pixel(s);
            set_flag(s, kSfxSign, false);
            set_flag(s, kSfxZero, v == 0);
            set_rd(s, v);
          } else {
            plot(s);
          }
          return true;
        case 13: {
          uint16_t v = (uint16_t)(rs(s) >> 8 | rs(s) << 8);
          sign_zero(s, v);
          set_rd(s, v);
          return true;
        }
        case 14:
          if (alt & 1)
            s->plot_option = rs(s) & 0x1F;
          else
            s->colour = colour_filter(s, (uint8_t)rs(s));
          return true;
        default: {
          uint16_t v = (uint16_t)~rs(s);
          sign_zero(s, v);
          set_rd(s, v);
          return true;
        }
      }
    case 0x5: {
      uint16_t a = rs(s), o = (alt & 2) ? (uint16_t)n : s->r[n].value;
      uint32_t t = (uint32_t)a + o + ((alt & 1) && (s->status & kSfxCarry) ? 1 : 0);
      add_flags(s, a, o, t);
      set_rd(s, (uint16_t)t);
      return true;
    }
    case 0x6: {
      uint16_t a = rs(s), o = alt == 2 ? (uint16_t)n : s->r[n].value;
      int32_t t = (int32_t)a - o - (alt == 1 && !(s->status & kSfxCarry) ? 1 : 0);
      sub_flags(s, a, o, t);
      if (alt != 3) set_rd(s, (uint16_t)t);
      return true;
    }
    case 0x7: {
      uint16_t v;
      if (n == 0) {
        v = (uint16_t)((s->r[7].value & 0xFF00) | (s->r[8].value >> 8));
        set_flag(s, kSfxSign, (v & 0x8080) != 0);
        set_flag(s, kSfxOverflow, (v & 0xC0C0) != 0);
        set_flag(s, kSfxCarry, (v & 0xE0E0) != 0);
        set_flag(s, kSfxZero, (v & 0xF0F0) != 0);
      } else {
        uint16_t o = (alt & 2) ? (uint16_t)n : s->r[n].value;
        v = (alt & 1) ? (uint16_t)(rs(s) & ~o) : (uint16_t)(rs(s) & o);
        sign_zero(s, v);
      }
      set_rd(s, v);
      return true;
    }
    case 0x8: {
      uint8_t a = (uint8_t)rs(s), b = (alt & 2) ? (uint8_t)n : (uint8_t)s->r[n].value;
      uint16_t v = (alt & 1) ? (uint16_t)(a * b) : (uint16_t)((int8_t)a * (int8_t)b);
      sign_zero(s, v);
      set_rd(s, v);
      if (!(s->config & 0x20)) superfx_clock(s, s->clock_select ? 1u : 2u);
      return true;
    }
    case 0x9:
      switch (n) {
        case 0: store_word(s, s->ram_address, rs(s)); return true;
        case 1:
        case 2:
        case 3:
        case 4: set_reg(s, 11, (uint16_t)(s->r[15].value + n)); return true;
        case 5: {
          uint16_t v = (uint16_t)(int16_t)(int8_t)rs(s);
          sign_zero(s, v);
          set_rd(s, v);
          return true;
        }
        case 6: {
          uint16_t a = rs(s);
          uint16_t v = ((alt & 1) && a == 0xFFFF) ? 0 : (uint16_t)((int16_t)a >> 1);
          set_flag(s, kSfxCarry, a & 1);
          sign_zero(s, v);
          set_rd(s, v);
          return true;
        }
        case 7: {
          uint16_t a = rs(s), v = (uint16_t)(((s->status & kSfxCarry) ? 0x8000 : 0) | a >> 1);
          set_flag(s, kSfxCarry, a & 1);
          sign_zero(s, v);
          set_rd(s, v);
          return true;
        }
        case 14: {
          uint16_t v = rs(s) & 0xFF;
          set_flag(s, kSfxSign, v & 0x80);
          set_flag(s, kSfxZero, v == 0);
          set_rd(s, v);
          return true;
        }
        case 15: {
          int32_t p = (int32_t)(int16_t)rs(s) * (int16_t)s->r[6].value;
          uint16_t hi = (uint16_t)((uint32_t)p >> 16);
          if (alt & 1) set_reg(s, 4, (uint16_t)p);
          set_rd(s, hi);
          set_flag(s, kSfxCarry, (p & 0x8000) != 0);
          set_flag(s, kSfxSign, ((uint32_t)p & 0x80000000u) != 0);
          set_flag(s, kSfxZero, hi == 0);
          multiply_extra(s, 3, 7);
          return true;
        }
        default:  // $98-$9D
          if (alt & 1) {
            s->code_bank = s->r[n].value & 0x7F;
            set_reg(s, 15, rs(s));
            s->code_cache_base = rs(s) & 0xFFF0;
            superfx_invalidate_cache(s);
          } else {
            set_reg(s, 15, s->r[n].value);
          }
          return true;
      }
    case 0xA: {
      uint8_t b = immediate_byte(s);
      if (alt & 1) {
        s->ram_address = (uint16_t)(b << 1);
        set_reg(s, n, load_word(s, s->ram_address));
      } else if (alt & 2) {
        s->ram_address = (uint16_t)(b << 1);
        store_word(s, s->ram_address, s->r[n].value);
      } else {
        set_reg(s, n, (uint16_t)(int16_t)(int8_t)b);
      }
      return true;
    }
    case 0xB:
      if (!(s->status & kSfxPrefix)) {
        s->source_reg = (uint8_t)n;
        return false;
      } else {
        uint16_t v = s->r[n].value;
        set_flag(s, kSfxSign, v & 0x8000);
        set_flag(s, kSfxOverflow, v & 0x80);
        set_flag(s, kSfxZero, v == 0);
        set_rd(s, v);
        return true;
      }
    case 0xC: {
      uint16_t v;
      if (n == 0) {
        v = rs(s) >> 8;
        set_flag(s, kSfxSign, v & 0x80);
        set_flag(s, kSfxZero, v == 0);
      } else {
        uint16_t o = (alt & 2) ? (uint16_t)n : s->r[n].value;
        v = (alt & 1) ? (uint16_t)(rs(s) ^ o) : (uint16_t)(rs(s) | o);
        sign_zero(s, v);
      }
      set_rd(s, v);
      return true;
    }
    case 0xD:
      if (n != 15) {
        uint16_t v = (uint16_t)(s->r[n].value + 1);
        set_reg(s, n, v);
        sign_zero(s, v);
      } else if (alt == 2) {
        wait_ram_buffer(s);
        s->ram_bank = rs(s) & 1;
      } else if (alt == 3) {
        wait_rom_buffer(s);
        s->rom_bank = rs(s) & 0x7F;
      } else {
        wait_rom_buffer(s);
        s->colour = colour_filter(s, s->rom_buffer_byte);
      }
      return true;
    case 0xE:
      if (n != 15) {
        uint16_t v = (uint16_t)(s->r[n].value - 1);
        set_reg(s, n, v);
        sign_zero(s, v);
      } else {
        wait_rom_buffer(s);
        uint8_t b = s->rom_buffer_byte;
        switch (alt) {
          case 0: set_rd(s, b); break;
          case 1: set_rd(s, (uint16_t)(b << 8 | (rs(s) & 0xFF))); break;
          case 2: set_rd(s, (uint16_t)((rs(s) & 0xFF00) | b)); break;
          default: set_rd(s, (uint16_t)(int16_t)(int8_t)b); break;
        }
      }
      return true;
    default: {
      uint16_t w = immediate_word(s);
      if (alt & 1) {
        s->ram_address = w;
        set_reg(s, n, load_word(s, w));
      } else if (alt & 2) {
        s->ram_address = w;
        store_word(s, w, s->r[n].value);
      } else {
        set_reg(s, n, w);
      }
      return true;
    }
  }
}

}  // namespace

uint8_t superfx_bus_read(const SuperFx *s, uint32_t a) {
  if ((a & 0xC00000) == 0) return s->rom_image[(((a >> 1) & 0x1F8000) | (a & 0x7FFF)) & s->rom_mask];
  if ((a & 0xE00000) == 0x400000) return s->rom_image[a & s->rom_mask];
  uint32_t i;
  if (ram_index(s, a, &i)) return s->ram[i];
  return 0;
}

void superfx_clock(SuperFx *s, uint32_t n) {
  if (s->rom_buffer_countdown) {
    s->rom_buffer_countdown -= n < s->rom_buffer_countdown ? n : s->rom_buffer_countdown;
    if (!s->rom_buffer_countdown) {
      s->status &= (uint16_t)~kSfxRomBusy;
      s->rom_buffer_byte = superfx_bus_read(s, (uint32_t)s->rom_bank << 16 | s->r[14].value);
    }
  }
  if (s->ram_buffer_countdown) {
    s->ram_buffer_countdown -= n < s->ram_buffer_countdown ? n : s->ram_buffer_countdown;
    if (!s->ram_buffer_countdown && s->ram_bank < 2)
      bus_write(s, ram_bus_address(s, s->ram_buffer_address), s->ram_buffer_byte);
  }
  s->cycle_budget -= n;
}

void superfx_flush_pixel_caches(SuperFx *s) {
  flush_pixels(s, &s->pixel_cache[1]);
  flush_pixels(s, &s->pixel_cache[0]);
}

uint8_t superfx_pixel_in_ram(const SuperFx *s, uint8_t x, uint8_t y) {
  uint32_t row = tile_row_address(s, x, y);
  unsigned p = 7 - (x & 7);
  uint8_t result = 0;
  for (unsigned i = 0; i < bits_per_pixel(s); i++) {
    uint32_t index;
    if (ram_index(s, plane_address(row, i), &index)) result |= (uint8_t)(((s->ram[index] >> p) & 1) << i);
  }
  return result;
}

void superfx_invalidate_cache(SuperFx *s) { memset(s->code_cache_valid, 0, sizeof(s->code_cache_valid)); }

void superfx_run_one(SuperFx *s) {
  if (!(s->status & kSfxGo)) {
    superfx_clock(s, 6);
    return;
  }
  if (s->hook_count && s->current_insn_address != 0xFFFFFFFF) {
    for (uint16_t i = 0; i < s->hook_count; i++) {
      const SuperFxPcHook &h = s->hooks[i];
      if (h.address != s->current_insn_address) continue;
      s->redirect = 0;
      h.callback(s, h.address, h.user, &h);
      if (s->redirect) {
        uint16_t pc = s->redirect_address;
        s->redirect = 0;
        s->current_insn_address = (uint32_t)s->code_bank << 16 | pc;
        s->pipeline = read_opcode(s, pc);
        s->r[15].value = (uint16_t)(pc + 1);
        s->r[15].modified = 0;
        return;
      }
      break;
    }
  }
  uint8_t op = s->pipeline;
  s->steps++;
  SuperFxTraceEntry &t = s->trace[s->steps & (kSuperFxTraceSize - 1)];
  t.step = s->steps;
  t.status_pc = (uint32_t)s->status << 16 | s->r[15].value;
  t.code_bank = s->code_bank;
  t.opcode = op;
  s->current_insn_address = (uint32_t)s->code_bank << 16 | s->r[15].value;
  s->pipeline = read_opcode(s, s->r[15].value);
  s->r[15].modified = 0;
  if (execute(s, op)) {
    s->status &= (uint16_t) ~(kAlts | kSfxPrefix);
    s->source_reg = s->dest_reg = 0;
  }
  if (s->r[14].modified) {
    s->r[14].modified = 0;
    s->status |= kSfxRomBusy;
    s->rom_buffer_countdown = access_cost(s);
  }
  if (s->r[15].modified)
    s->r[15].modified = 0;
  else
    s->r[15].value++;
}
