// The Cx4's execution side: the register file as instructions address it, the
// two-page program cache, one instruction step (64 groups on the top six opcode
// bits, with their flags and cycle costs), the call stack and the DMA transfer.
// The catch-up loop in cx4.cpp calls one step, cache load or DMA per iteration.
#include <cstdio>

#include "console/cx4.h"
#include "console/cx4_internal.h"

static const uint8_t kPreShift[4] = {0, 1, 8, 16};
static const uint32_t kConstants[16] = {0x000000, 0xFFFFFF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFFFF00, 0x800000, 0x7FFFFF,
                                        0x008000, 0x007FFF, 0xFF7FFF, 0xFFFF7F, 0x010000, 0xFEFFFF, 0x000100, 0x00FEFF};

// ---- Register file -----------------------------------------------------------------

static void start_bus_access(Cx4 *c, uint8_t wait, bool write) {
  Cx4Io &io = c->io;
  io.bus_busy = 1;
  if (write)
    io.bus_writing = 1;
  else
    io.bus_reading = 1;
  io.bus_wait = (uint8_t)(wait + 1);
  io.bus_latched_address = c->r.bus_address;
}

uint32_t cx4_read_register(Cx4 *c, uint8_t n) {
  n &= 0x7F;
  Cx4Regs &r = c->r;
  if (n >= 0x60) return r.gpr[n & 15];
  if (n >= 0x50) return kConstants[n & 15];
  switch (n) {
    case 0x01: return (uint32_t)(r.product >> 24) & 0xFFFFFF;
    case 0x02: return (uint32_t)r.product & 0xFFFFFF;
    case 0x03: return r.bus_data;
    case 0x08: return r.rom_latch;
    case 0x0C: return r.ram_latch;
    case 0x13: return r.bus_address;
    case 0x1C: return r.ram_pointer;
    case 0x20: return r.pc;
    case 0x28: return r.page_register;
    case 0x2E: start_bus_access(c, c->io.rom_wait, false); return 0;
    case 0x2F: start_bus_access(c, c->io.ram_wait, false); return 0;
    default: return 0;
  }
}

void cx4_write_register(Cx4 *c, uint8_t n, uint32_t value) {
  n &= 0x7F;
  value &= 0xFFFFFF;
  Cx4Regs &r = c->r;
  if (n >= 0x60) {
    r.gpr[n & 15] = value;
    return;
  }
  switch (n) {
    case 0x01: r.product = (r.product & 0xFFFFFFull) | (uint64_t)value << 24; break;
    case 0x02: r.product = (r.product & 0xFFFFFF000000ull) | value; break;
    case 0x03: r.bus_data = value; break;
    case 0x08: r.rom_latch = value; break;
    case 0x0C: r.ram_latch = value; break;
    case 0x13: r.bus_address = value; break;
    case 0x1C: r.ram_pointer = value; break;
    case 0x20: r.pc = (uint8_t)value; break;
    case 0x28: r.page_register = (uint16_t)(value & 0x7FFF); break;
    case 0x2E: start_bus_access(c, c->io.rom_wait, true); break;
    case 0x2F: start_bus_access(c, c->io.ram_wait, true); break;
    default: break;
  }
}

// ---- Program cache -----------------------------------------------------------------

bool cx4_cache(Cx4 *c) {
  Cx4Io &io = c->io;
  uint32_t address = ((uint32_t)c->r.program_bank * 512 + io.cache_base) & 0xFFFFFF;
  if (io.cache_tag[io.cache_page] != address) {
    io.cache_page ^= 1;
    if (io.cache_tag[io.cache_page] != address) {
      if (io.cache_lock[io.cache_page]) {
        io.cache_page ^= 1;
        if (io.cache_lock[io.cache_page]) {
          io.cache_load_pending = 0;
          return false;
        }
      }
      io.cache_tag[io.cache_page] = address;
      for (int i = 0; i < 256; i++) {
        cx4_charge(c, cx4_access_cost(c, address));
        uint8_t lo = cx4_bus_read(c, address);
        uint8_t hi = cx4_bus_read(c, (address + 1) & 0xFFFFFF);
        c->cache[io.cache_page][i] = (uint16_t)(lo | hi << 8);
        address = (address + 2) & 0xFFFFFF;
      }
    }
  }
  io.cache_load_pending = 0;
  return true;
}

// ---- DMA ---------------------------------------------------------------------------

void cx4_run_dma(Cx4 *c) {
  Cx4Io &io = c->io;
  for (uint32_t i = 0; i < io.dma_length; i++) {
    uint32_t src = (io.dma_source + i) & 0xFFFFFF;
    uint32_t dst = (io.dma_target + i) & 0xFFFFFF;
    if ((cx4_in_rom_area(src) && cx4_in_rom_area(dst)) || (cx4_in_sram_area(src) && cx4_in_sram_area(dst))) {
      io.locked = 1;
      if (!c->dma_lock_reported) {
        c->dma_lock_reported = 1;
        fprintf(stderr,
                "[cx4] DMA from $%06X to $%06X stays within %s: the chip locks up until the game writes $7F53\n",
                (unsigned)src, (unsigned)dst, cx4_in_rom_area(src) ? "ROM" : "battery RAM");
      }
      return;
    }
    cx4_charge(c, cx4_access_cost(c, src));
    uint8_t b = cx4_bus_read(c, src);
    cx4_charge(c, cx4_access_cost(c, dst));
    cx4_bus_write(c, dst, b);
  }
  io.dma_busy = 0;
}

// ---- Instruction helpers -----------------------------------------------------------

static inline void set_nz(Cx4 *c, uint32_t result) {
  c->r.flag_n = (result >> 23) & 1;
  c->r.flag_z = (result & 0xFFFFFF) == 0;
}

static inline void do_add(Cx4 *c, uint32_t a, uint32_t y) {
  uint32_t sum = a + y;
  c->r.acc = sum & 0xFFFFFF;
  c->r.flag_n = (sum >> 23) & 1;
  c->r.flag_z = (sum & 0xFFFFFF) == 0;
  c->r.flag_c = sum > 0xFFFFFF;
  c->r.flag_v = ((~(a ^ y) & (a ^ sum)) >> 23) & 1;
}

// Subtract m - s with the chip's flags; stores the result unless it is a compare.
static inline void do_sub(Cx4 *c, uint32_t m, uint32_t s, bool store) {
  int32_t d = (int32_t)m - (int32_t)s;
  uint32_t du = (uint32_t)d;
  c->r.flag_n = (du >> 23) & 1;
  c->r.flag_z = (du & 0xFFFFFF) == 0;
  c->r.flag_c = d >= 0;
  c->r.flag_v = ((~(m ^ s) & (m ^ du)) >> 23) & 1;
  if (store) c->r.acc = du & 0xFFFFFF;
}

static inline void set_logic(Cx4 *c, uint32_t v) {
  c->r.acc = v & 0xFFFFFF;
  set_nz(c, c->r.acc);
}

static inline int64_t sign24(uint32_t v) { return (int64_t)((int32_t)(v << 8) >> 8); }

static inline uint32_t fold_ram(uint32_t x) {
  x &= 0xFFF;
  return x > 0xBFF ? x - 0x400 : x;
}

// Moves pc on by one; at a page end continues on page 1 (or halts).
static void advance_pc(Cx4 *c) {
  c->r.pc++;
  if (c->r.pc != 0) return;
  Cx4Io &io = c->io;
  if (io.cache_page == 1) {
    cx4_halt(c);
    return;
  }
  io.cache_page = 1;
  if (io.cache_lock[1]) {
    cx4_halt(c);
    return;
  }
  c->r.program_bank = c->r.page_register;
  if (!cx4_cache(c)) cx4_halt(c);
}

static void insn_jump(Cx4 *c, uint16_t op) {
  if (op & 0x200) c->r.program_bank = c->r.page_register;
  c->r.pc = (uint8_t)op;
  cx4_charge(c, 2);
}

static void insn_jsr(Cx4 *c, uint8_t target, bool far) {
  for (int i = 7; i > 0; i--) c->call_stack[i] = c->call_stack[i - 1];
  c->call_stack[0] = ((uint32_t)c->r.program_bank << 8 | c->r.pc) & 0x7FFFFF;
  if (far) c->r.program_bank = c->r.page_register;
  c->r.pc = target;
  cx4_charge(c, 2);
}

static void insn_return(Cx4 *c) {
  uint32_t e = c->call_stack[0];
  c->r.pc = (uint8_t)(e & 0xFF);
  c->r.program_bank = (uint16_t)((e >> 8) & 0x7FFF);
  for (int i = 0; i < 7; i++) c->call_stack[i] = c->call_stack[i + 1];
  c->call_stack[7] = 0;
  cx4_charge(c, 2);
}

static void insn_skip(Cx4 *c) {
  advance_pc(c);
  cx4_charge(c, 1);
}

static bool cond_flag(const Cx4 *c, int which) {
  switch (which & 3) {
    case 0: return c->r.flag_z;
    case 1: return c->r.flag_c;
    case 2: return c->r.flag_n;
    default: return c->r.flag_v;
  }
}

static void ram_read_lane(Cx4 *c, uint32_t lane, uint32_t offset) {
  uint32_t shift = 8 * lane;
  c->r.ram_latch = (c->r.ram_latch & ~(0xFFu << shift)) | (uint32_t)c->ram[offset] << shift;
}

static void ram_write_lane(Cx4 *c, uint32_t lane, uint32_t offset) {
  c->ram[offset] = (uint8_t)(c->r.ram_latch >> (8 * lane));
  if (c->ram_observer) c->ram_observer(c->ram_observer_user, c->current_insn_address, offset, lane, c->r.ram_latch);
}

static void do_shift(Cx4 *c, int kind, uint32_t n) {
  uint32_t a = c->r.acc & 0xFFFFFF;
  uint32_t result = a;
  switch (kind) {
    case 0:  // logical right
      result = n >= 25 ? a : a >> n;
      break;
    case 1:  // arithmetic right
      if (n >= 25)
        result = a;
      else if (n == 24)
        result = (a & 0x800000) ? 0xFFFFFF : 0;
      else
        result = (a & 0x800000) ? ((a >> n) | (0xFFFFFFu << (24 - n))) & 0xFFFFFF : a >> n;
      break;
    case 2:  // rotate right within 24 bits
      result = (n >= 1 && n <= 23) ? ((a << (24 - n)) | (a >> n)) & 0xFFFFFF : a;
      break;
    default: {  // left
      uint32_t t = n < 25 ? c->r.acc << n : c->r.acc;
      c->r.acc = t & 0xFFFFFF;
      c->r.flag_n = (t >> 23) & 1;
      c->r.flag_z = c->r.acc == 0;
      return;
    }
  }
  c->r.acc = result;
  set_nz(c, result);
}

// ---- One instruction ---------------------------------------------------------------

void cx4_step(Cx4 *c) {
  if (!cx4_cache(c)) {
    cx4_halt(c);
    return;
  }
  Cx4Regs &r = c->r;
  uint16_t op = c->cache[c->io.cache_page][r.pc];
  if (c->ram_observer) c->current_insn_address = c->io.cache_tag[c->io.cache_page] + 2u * r.pc;
  advance_pc(c);
  cx4_charge(c, 1);
  c->instructions_executed++;

  const uint32_t imm = op & 0xFF;
  const uint8_t hi = (uint8_t)(op >> 8);
  const bool far = (op & 0x200) != 0;
  auto shifted_acc = [&]() { return (r.acc << kPreShift[(op >> 8) & 3]) & 0xFFFFFF; };
  auto reg = [&]() { return cx4_read_register(c, (uint8_t)(op & 0x7F)) & 0xFFFFFF; };

  switch (op >> 10) {
    case 2: insn_jump(c, op); break;
    case 3:
    case 4:
    case 5:
    case 6:
      if (cond_flag(c, (op >> 10) - 3)) insn_jump(c, op);
      break;
    case 7:
      if (c->io.bus_busy) {
        c->cycle_budget -= c->io.bus_wait;
        cx4_bus_advance(c, c->io.bus_wait);
      }
      break;
    case 9: {
      static const int kSkipFlag[4] = {3, 1, 0, 2};  // $24 V, $25 C, $26 Z, $27 N
      if ((uint32_t)cond_flag(c, kSkipFlag[hi & 3]) == (op & 1u)) insn_skip(c);
      break;
    }
    case 10: insn_jsr(c, (uint8_t)imm, far); break;
    case 11:
    case 12:
    case 13:
    case 14:
      if (cond_flag(c, (op >> 10) - 11)) insn_jsr(c, (uint8_t)imm, far);
      break;
    case 15: insn_return(c); break;
    case 16: r.bus_address = (r.bus_address + 1) & 0xFFFFFF; break;
    case 18: do_sub(c, reg(), shifted_acc(), false); break;
    case 19: do_sub(c, imm, shifted_acc(), false); break;
    case 20: {
      uint32_t a = shifted_acc();
      do_sub(c, a, reg(), false);
      break;
    }
    case 21: do_sub(c, shifted_acc(), imm, false); break;
    case 22:
      if (hi == 0x59) {
        r.acc = (r.acc & 0xFF) | ((r.acc & 0x80) ? 0xFFFF00 : 0);
        set_nz(c, r.acc);
      } else if (hi == 0x5A) {
        r.acc = (r.acc & 0xFFFF) | ((r.acc & 0x8000) ? 0xFF0000 : 0);
        set_nz(c, r.acc);
      }
      break;
    case 24:
      switch (hi) {
        case 0x60: r.acc = reg(); break;
        case 0x61: r.bus_data = reg(); break;
        case 0x62: r.bus_address = reg(); break;
        default: r.page_register = (uint16_t)(r.gpr[op & 15] & 0x7FFF); break;
      }
      break;
    case 25:
      switch (hi) {
        case 0x64: r.acc = imm; break;
        case 0x65: r.bus_data = imm; break;
        case 0x66: r.bus_address = imm; break;
        default: r.page_register = (uint16_t)imm; break;
      }
      break;
    case 26:
      if (hi != 0x6B) ram_read_lane(c, hi - 0x68u, fold_ram(r.acc));
      break;
    case 27:
      if (hi != 0x6F) ram_read_lane(c, hi - 0x6Cu, fold_ram(imm + r.ram_pointer));
      break;
    case 28: insn_rdrom(c, r.acc & 0x3FF); break;
    case 29: insn_rdrom(c, op & 0x3FF); break;
    case 31:
      if (hi == 0x7C)
        r.page_register = (uint16_t)((r.page_register & 0x7F00) | imm);
      else if (hi == 0x7D)
        r.page_register = (uint16_t)((r.page_register & 0x00FF) | (op & 0x7F) << 8);
      break;
    case 32: {
      uint32_t a = shifted_acc();
      do_add(c, a, reg());
      break;
    }
    case 33: do_add(c, shifted_acc(), imm); break;
    case 34: do_sub(c, reg(), shifted_acc(), true); break;
    case 35: do_sub(c, imm, shifted_acc(), true); break;
    case 36: {
      uint32_t a = shifted_acc();
      do_sub(c, a, reg(), true);
      break;
    }
    case 37: do_sub(c, shifted_acc(), imm, true); break;
    case 38: r.product = (uint64_t)(sign24(r.acc) * sign24(reg())) & 0xFFFFFFFFFFFFull; break;
    case 39: r.product = (uint64_t)(sign24(r.acc) * (int64_t)imm) & 0xFFFFFFFFFFFFull; break;
    case 40: {
      uint32_t a = shifted_acc();
      set_logic(c, ~(a ^ reg()));
      break;
    }
    case 41: set_logic(c, ~(shifted_acc() ^ imm)); break;
    case 42: {
      uint32_t a = shifted_acc();
      set_logic(c, a ^ reg());
      break;
    }
    case 43: set_logic(c, shifted_acc() ^ imm); break;
    case 44: {
      uint32_t a = shifted_acc();
      set_logic(c, a & reg());
      break;
    }
    case 45: set_logic(c, shifted_acc() & imm); break;
    case 46: {
      uint32_t a = shifted_acc();
      set_logic(c, a | reg());
      break;
    }
    case 47: set_logic(c, shifted_acc() | imm); break;
    case 48: do_shift(c, 0, reg() & 31); break;
    case 49: do_shift(c, 0, op & 31); break;
    case 50: do_shift(c, 1, reg() & 31); break;
    case 51: do_shift(c, 1, op & 31); break;
    case 52: do_shift(c, 2, reg() & 31); break;
    case 53: do_shift(c, 2, op & 31); break;
    case 54: do_shift(c, 3, reg() & 31); break;
    case 55: do_shift(c, 3, op & 31); break;
    case 56:
      if (hi == 0xE0)
        cx4_write_register(c, (uint8_t)(op & 0x7F), r.acc);
      else if (hi == 0xE1)
        cx4_write_register(c, (uint8_t)(op & 0x7F), r.bus_data);
      break;
    case 58:
      if (hi != 0xEB) ram_write_lane(c, hi - 0xE8u, fold_ram(r.acc));
      break;
    case 59:
      if (hi != 0xEF) ram_write_lane(c, hi - 0xECu, fold_ram(imm + r.ram_pointer));
      break;
    case 60: {
      uint32_t t = r.acc;
      r.acc = r.gpr[op & 15];
      r.gpr[op & 15] = t;
      break;
    }
    case 62:
      r.acc = 0;
      r.page_register = 0;
      r.ram_latch = 0;
      r.ram_pointer = 0;
      break;
    case 63: cx4_halt(c); break;
    default: break;  // groups without an operation
  }
}
