// The shared 65816 state g_cpu and the bus of translated code: work RAM (banks
// $7E/$7F and the low mirror), I/O registers through the register shims, the
// cartridge's coprocessor windows, battery RAM and ROM, with the open-bus byte and
// the register-access estimates. Every translated routine, the frame library and
// the interpreter bridge call these functions.
#include "runtime/cpu_state.h"

#include <cstdio>

#include "base/env_switch.h"
#include "console/cart.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/interp816.h"
#include "runtime/recomp_hw.h"
#include "runtime/wlog.h"

CpuState g_cpu;
uint8_t g_memsel = 0;
uint64_t g_main_cpu_cycles_estimate = 0;
uint64_t g_apu_pace_cycles_estimate = 0;
CpuStageWindowStoreHook g_stage_window_store_hook = nullptr;

void cpu_state_init(CpuState *cpu, uint8_t *wram) {
  cpu->A = cpu->X = cpu->Y = cpu->D = 0;
  cpu->S = 0x01FF;
  cpu->DB = cpu->PB = 0;
  cpu->hrv = 0;
  cpu->P = 0x34;
  cpu->m = cpu->x = cpu->e = 1;
  cpu->i = 1;
  cpu->n = cpu->v = cpu->z = cpu->c = cpu->d = 0;
  cpu->mdr = 0;
  cpu->wram = wram;
  cpu->cpu_cycles = cpu->master_cycles = cpu->block_entry_master = 0;
}

void cpu_set_stage_window_store_hook(CpuStageWindowStoreHook hook) { g_stage_window_store_hook = hook; }

void cpu_dbg_funcname(const char *routine_name) { (void)routine_name; }

static inline Cart *bus_cart() { return g_snes ? g_snes->cart : nullptr; }
static inline bool low_bank(uint8_t bank) { return !(bank & 0x40); }

static inline void count_register_access(uint16_t addr) {
  g_main_cpu_cycles_estimate += 256;
  if (addr >= 0x2140 && addr <= 0x217F) g_apu_pace_cycles_estimate += 256;
}

int cpu_sram_offset(uint8_t bank, uint16_t addr) {
  Cart *cart = bus_cart();
  if (g_sram_size == 0 || !g_sram || !cart) return -1;
  uint32_t mask = g_sram_size - 1;
  switch (cart->type) {
    case kCartLorom:
      if (((bank >= 0x70 && bank <= 0x7D) || (bank >= 0xF0 && bank <= 0xFD)) && addr < 0x8000)
        return (int)(((uint32_t)(bank & 0x0F) * 0x8000 + addr) & mask);
      return -1;
    case kCartDsp1:
    case kCartDsp1Hirom:
      if (addr >= 0x6000 && addr <= 0x7FFF && (bank & 0x60) == 0x20) return (int)((addr & 0x1FFFu) & mask);
      return -1;
    case kCartHirom:
      if (addr >= 0x6000 && addr <= 0x7FFF && low_bank(bank))
        return (int)(((uint32_t)(bank & 0x3F) * 0x2000 + (addr & 0x1FFF)) & mask);
      return -1;
    default: return -1;
  }
}

// Whether the cartridge answers (bank, addr) itself: coprocessor chips and windows.
static inline bool cart_claims(const Cart *cart, uint8_t bank, uint16_t addr) {
  if (!cart) return false;
  switch (cart->type) {
    case kCartSuperfx:
    case kCartSa1: return true;
    case kCartCx4: return low_bank(bank) && addr >= 0x6000 && addr <= 0x7FFF;
    case kCartDsp1:
    case kCartDsp1Hirom: return (bank & 0x60) == 0 && addr >= 0x6000 && addr <= 0x7FFF;
    default: return false;
  }
}

// The single-byte word-window rule: the cartridge's chips that answer a word at
// $7FFF, or after a type change, hand the high byte back to the byte path.
static inline bool chip_window(uint8_t type) { return type == kCartCx4 || type == kCartDsp1 || type == kCartDsp1Hirom; }

static inline bool lorom_open_bus_window(const Cart *cart, uint8_t bank, uint16_t addr) {
  return cart && cart->type == kCartLorom && low_bank(bank) && addr >= 0x6000 && addr <= 0x7FFF;
}

// ROM byte at (bank, addr); RomPtr never answers null, but a missing answer reads as open bus.
static inline uint8_t rom_byte(CpuState *cpu, uint8_t bank, uint16_t addr) {
  const uint8_t *p = RomPtr((uint32_t)bank << 16 | addr);
  return p ? *p : cpu->mdr;
}

// Everything outside work RAM and the registers: the cartridge by its type.
static uint8_t read8_cart(CpuState *cpu, uint8_t bank, uint16_t addr) {
  Cart *cart = bus_cart();
  uint8_t v;
  if (cart_claims(cart, bank, addr)) {
    v = cart_read(cart, bank, addr);
  } else {
    int off = cpu_sram_offset(bank, addr);
    if (off >= 0) {
      v = g_sram[off];
    } else if (lorom_open_bus_window(cart, bank, addr)) {
      return cpu->mdr;
    } else {
      v = rom_byte(cpu, bank, addr);
    }
  }
  cpu->mdr = v;
  return v;
}

uint8_t cpu_read8_bus(CpuState *cpu, uint8_t bank, uint16_t addr) {
  cpu_note_bus(bank, addr);
  uint8_t v;
  int32_t off = cpu_wram_offset(bank, addr);
  if (off >= 0) {
    v = cpu->wram[off];
  } else if (low_bank(bank) && addr < 0x6000) {
    count_register_access(addr);
    v = ReadRegOpenBus(addr, cpu->mdr);
  } else {
    return read8_cart(cpu, bank, addr);
  }
  cpu->mdr = v;
  return v;
}

static uint16_t read16_cart(CpuState *cpu, uint8_t bank, uint16_t addr) {
  Cart *cart = bus_cart();
  uint16_t next = (uint16_t)(addr + 1);
  uint8_t lo, hi;
  if (cart_claims(cart, bank, addr)) {
    uint8_t type = cart->type;
    lo = cart_read(cart, bank, addr);
    if (chip_window(type) && (addr == 0x7FFF || cart->type != type))
      hi = cpu_read8(cpu, bank, next);
    else
      hi = cart_read(cart, bank, next);
  } else {
    int off = cpu_sram_offset(bank, addr);
    if (off >= 0) {
      lo = g_sram[off];
      int off_hi = cpu_sram_offset(bank, next);
      hi = off_hi >= 0 ? g_sram[off_hi] : cpu_read8(cpu, bank, next);
    } else if (lorom_open_bus_window(cart, bank, addr)) {
      lo = cpu_read8(cpu, bank, addr);
      hi = cpu_read8(cpu, bank, next);
      return (uint16_t)(hi << 8 | lo);
    } else {
      const uint8_t *p = RomPtr((uint32_t)bank << 16 | addr);
      lo = p ? p[0] : cpu->mdr;
      // The next byte of the image (its last byte is followed by its first); a pointer
      // outside the image (a coprocessor's RAM, a miss) maps the next address again.
      if (p && cart && cart->rom && cart->rom_size && p >= cart->rom && p < cart->rom + cart->rom_size)
        hi = cart->rom[(uint32_t)(p - cart->rom + 1) % cart->rom_size];
      else
        hi = rom_byte(cpu, bank, next);
    }
  }
  cpu->mdr = hi;
  return (uint16_t)(hi << 8 | lo);
}

uint16_t cpu_read16(CpuState *cpu, uint8_t bank, uint16_t addr) {
  cpu_note_bus(bank, addr);
  uint8_t lo, hi;
  if (bank == 0x7E || bank == 0x7F) {
    const uint8_t *base = cpu->wram + (bank == 0x7F ? 0x10000 : 0);
    lo = base[addr];
    hi = base[(uint16_t)(addr + 1)];
  } else if (low_bank(bank) && addr < 0x2000) {
    lo = cpu->wram[addr];
    if (addr == 0x1FFF) {
      cpu->mdr = lo;
      hi = cpu_read8(cpu, bank, 0x2000);
    } else {
      hi = cpu->wram[addr + 1];
    }
  } else if (low_bank(bank) && addr < 0x6000) {
    count_register_access(addr);
    if (addr >= 0x2140 && addr <= 0x217F) {
      uint16_t w = ReadRegWord(addr);
      cpu->mdr = (uint8_t)(w >> 8);
      return w;
    }
    lo = ReadRegOpenBus(addr, cpu->mdr);
    cpu->mdr = lo;
    hi = ReadRegOpenBus((uint16_t)(addr + 1), lo);
  } else {
    return read16_cart(cpu, bank, addr);
  }
  cpu->mdr = hi;
  return (uint16_t)(hi << 8 | lo);
}

static inline void stage_hook(uint16_t addr) {
  if (g_stage_window_store_hook) g_stage_window_store_hook(addr, g_interp816_cur_pc);
}

static void write8_cart(CpuState *cpu, uint8_t bank, uint16_t addr, uint8_t value) {
  (void)cpu;
  Cart *cart = bus_cart();
  if (cart_claims(cart, bank, addr)) {
    cart_write(cart, bank, addr, value);
    return;
  }
  int off = cpu_sram_offset(bank, addr);
  if (off >= 0) g_sram[off] = value;
  // ROM and unmapped addresses ignore writes.
}

void cpu_write8_bus(CpuState *cpu, uint8_t bank, uint16_t addr, uint8_t value) {
  cpu_note_bus(bank, addr);
  cpu->mdr = value;
  if (wlog_cpu_write_watched()) wlog_note_cpu_write(bank, addr, value, 1);
  if (bank == 0x7E || (low_bank(bank) && addr < 0x2000)) {
    cpu->wram[addr] = value;
    if (addr >= 0x1E72 && addr <= 0x1E79) stage_hook(addr);
  } else if (bank == 0x7F) {
    cpu->wram[0x10000 + addr] = value;
  } else if (low_bank(bank) && addr < 0x6000) {
    count_register_access(addr);
    WriteReg(addr, value);
  } else {
    write8_cart(cpu, bank, addr, value);
  }
}

static void write16_cart(CpuState *cpu, uint8_t bank, uint16_t addr, uint16_t value) {
  Cart *cart = bus_cart();
  uint16_t next = (uint16_t)(addr + 1);
  uint8_t lo = (uint8_t)value, hi = (uint8_t)(value >> 8);
  if (cart_claims(cart, bank, addr)) {
    uint8_t type = cart->type;
    cart_write(cart, bank, addr, lo);
    if (chip_window(type) && (addr == 0x7FFF || cart->type != type))
      cpu_write8(cpu, bank, next, hi);
    else
      cart_write(cart, bank, next, hi);
  } else {
    int off = cpu_sram_offset(bank, addr);
    if (off >= 0) {
      g_sram[off] = lo;
      int off_hi = cpu_sram_offset(bank, next);
      if (off_hi >= 0)
        g_sram[off_hi] = hi;
      else
        cpu_write8(cpu, bank, next, hi);
    }
  }
  cpu->mdr = hi;
}

void cpu_write16(CpuState *cpu, uint8_t bank, uint16_t addr, uint16_t value) {
  cpu_note_bus(bank, addr);
  uint8_t lo = (uint8_t)value, hi = (uint8_t)(value >> 8);
  cpu->mdr = lo;
  if (wlog_cpu_write_watched()) wlog_note_cpu_write(bank, addr, value, 2);
  bool wram_bank = bank == 0x7E || bank == 0x7F;
  if (wram_bank || (low_bank(bank) && addr < 0x2000)) {
    if (wram_bank && addr == 0xFFFF) {
      cpu_write8(cpu, bank, 0xFFFF, lo);
      cpu_write8(cpu, bank, 0x0000, hi);
      return;
    }
    if (!wram_bank && addr == 0x1FFF) {
      cpu_write8(cpu, bank, 0x1FFF, lo);
      cpu_write8(cpu, bank, 0x2000, hi);
      return;
    }
    uint8_t *base = cpu->wram + (bank == 0x7F ? 0x10000 : 0);
    base[addr] = lo;
    base[addr + 1] = hi;
    cpu->mdr = hi;
    if (bank != 0x7F && addr >= 0x1E71 && addr <= 0x1E79)
      stage_hook(addr == 0x1E74 ? 0x1E75 : addr == 0x1E78 ? 0x1E79 : addr);
    return;
  }
  if (low_bank(bank) && addr < 0x6000) {
    count_register_access(addr);
    WriteRegWord(addr, value);
    cpu->mdr = hi;
    return;
  }
  write16_cart(cpu, bank, addr, value);
}

// Paced forms: charge the access cost first, optionally log it, then access.
static void pace_log(const EnvSwitch &sw, const char *kind, uint8_t bank, uint16_t addr, uint32_t cost) {
  if (sw.on())
    fprintf(stderr, "[pace] f=%d %s b=$%02X a=$%04X sp=%u\n", (int)snes_frame_counter, kind, bank, addr, cost);
}

static uint32_t word_cost(uint8_t bank, uint16_t addr) {
  uint32_t b = (uint32_t)bank << 16;
  return cpu_region_speed(b | addr) + cpu_region_speed(b | (uint16_t)(addr + 1));
}

uint8_t cpu_read8_paced(CpuState *cpu, uint8_t bank, uint16_t addr) {
  static EnvSwitch s_log("HALYARD_PACELOG");
  uint32_t cost = cpu_region_speed((uint32_t)bank << 16 | addr);
  cpu->master_cycles += cost;
  pace_log(s_log, "r8", bank, addr, cost);
  return cpu_read8(cpu, bank, addr);
}

uint16_t cpu_read16_paced(CpuState *cpu, uint8_t bank, uint16_t addr) {
  static EnvSwitch s_log("HALYARD_PACELOG");
  uint32_t cost = word_cost(bank, addr);
  cpu->master_cycles += cost;
  pace_log(s_log, "r16", bank, addr, cost);
  return cpu_read16(cpu, bank, addr);
}

void cpu_write8_paced(CpuState *cpu, uint8_t bank, uint16_t addr, uint8_t value) {
  static EnvSwitch s_log("HALYARD_PACELOG");
  uint32_t cost = cpu_region_speed((uint32_t)bank << 16 | addr);
  cpu->master_cycles += cost;
  pace_log(s_log, "w8", bank, addr, cost);
  cpu_write8(cpu, bank, addr, value);
}

void cpu_write16_paced(CpuState *cpu, uint8_t bank, uint16_t addr, uint16_t value) {
  static EnvSwitch s_log("HALYARD_PACELOG");
  uint32_t cost = word_cost(bank, addr);
  cpu->master_cycles += cost;
  pace_log(s_log, "w16", bank, addr, cost);
  cpu_write16(cpu, bank, addr, value);
}
