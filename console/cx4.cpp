// The Cx4 core: the record's lifecycle, the main CPU's window (data RAM and the
// register page with its status byte and vector override), the chip's own view of
// the cartridge bus, the pending register-driven bus access, the catch-up against
// the master clock, the interrupt line, the RAM observer and save/load. The
// cartridge calls it; the instruction set and the data ROM live beside it.
#include "console/cx4.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/serializer.h"
#include "console/cx4_internal.h"

// Master clock against the chip's 20 MHz.
static const uint64_t kCx4Hz = 20000000;
static const uint64_t kMasterHz = 21477272;
static uint32_t s_guard_reported;

static void cx4_set_defaults(Cx4 *c) {
  c->io.halted = 1;
  c->io.single_rom = 1;
  c->io.rom_wait = 3;
  c->io.ram_wait = 3;
}

Cx4 *cx4_create(const uint8_t *rom, uint32_t rom_size, uint8_t *sram, uint32_t sram_size) {
  Cx4 *c = static_cast<Cx4 *>(calloc(1, sizeof(Cx4)));
  if (!c) return nullptr;
  c->rom_image = rom;
  c->rom_size = rom_size;
  c->sram = sram;
  c->sram_size = sram_size;
  cx4_set_defaults(c);
  return c;
}

void cx4_destroy(Cx4 *cx4) { free(cx4); }

void cx4_reset(Cx4 *c) {
  if (!c) return;
  memset(&c->r, 0, sizeof(c->r));
  memset(&c->io, 0, sizeof(c->io));
  memset(c->call_stack, 0, sizeof(c->call_stack));
  memset(c->cache, 0, sizeof(c->cache));
  memset(c->ram, 0, sizeof(c->ram));
  cx4_set_defaults(c);
  c->irq_line = 0;
  c->cycle_budget = 0;
  c->clock_remainder = 0;
  c->last_master = 0;
  c->dma_lock_reported = 0;
}

void cx4_halt(Cx4 *c) {
  c->io.halted = 1;
  if (!c->io.irq_disabled) {
    c->r.irq_flag = 1;
    c->irq_line = 1;
  }
}

static inline void notify_ram(Cx4 *c, uint32_t position, uint32_t offset, uint32_t lane, uint32_t value) {
  if (c->ram_observer) c->ram_observer(c->ram_observer_user, position, offset, lane, value);
}

// ---- Main-CPU window -------------------------------------------------------------

static inline bool is_ram_window(uint16_t addr) { return (addr & 0xE000) == 0x6000 && (addr & 0x0C00) != 0x0C00; }

uint8_t cx4_read(Cx4 *c, uint16_t addr) {
  if (!c) return 0;
  if (is_ram_window(addr)) return c->ram[addr & 0xFFF];
  if ((addr & 0xEC00) == 0x6C00) return cx4_io_read(c, addr & 0x3FF);
  return 0;
}

void cx4_write(Cx4 *c, uint16_t addr, uint8_t value) {
  if (!c) return;
  if (is_ram_window(addr)) {
    c->ram[addr & 0xFFF] = value;
    notify_ram(c, 0xFFFFFFFFu, addr & 0xFFF, 0, value);
  } else if ((addr & 0xEC00) == 0x6C00) {
    cx4_io_write(c, addr & 0x3FF, value);
  }
}

uint8_t *cx4_ram_ptr(Cx4 *c, uint16_t addr) {
  if (!c || !is_ram_window(addr)) return nullptr;
  return &c->ram[addr & 0xFFF];
}

static inline bool cx4_busy(const Cx4 *c) { return c->io.cache_load_pending || c->io.dma_busy || c->io.bus_wait; }

bool cx4_owns_bus(const Cx4 *c) { return c && cx4_busy(c); }

static uint8_t cx4_status(const Cx4 *c) {
  bool busy = cx4_busy(c);
  return (uint8_t)(c->io.suspend_on | c->r.irq_flag << 1 | ((!c->io.halted || busy) ? 0x40 : 0) | (busy ? 0x80 : 0));
}

static inline uint8_t byte_of(uint32_t v, int i) { return (uint8_t)(v >> (8 * i)); }
static inline void set_byte(uint32_t *v, int i, uint8_t b) { *v = (*v & ~(0xFFu << (8 * i))) | (uint32_t)b << (8 * i); }

uint8_t cx4_io_read(Cx4 *c, uint16_t offset) {
  if (!c) return 0;
  offset &= 0x3FF;
  const Cx4Io &io = c->io;
  if (offset >= 0x380) {
    uint32_t i = offset & 0x3F;
    if ((offset < 0x3B0 || (offset >= 0x3C0 && offset < 0x3F0)) && i < 48) return byte_of(c->r.gpr[i / 3], i % 3);
    return 0;
  }
  if (offset >= 0x360) return io.vectors[offset & 0x1F];
  switch (offset) {
    case 0x340:
    case 0x341:
    case 0x342: return byte_of(io.dma_source, offset - 0x340);
    case 0x343:
    case 0x344: return byte_of(io.dma_length, offset - 0x343);
    case 0x345:
    case 0x346:
    case 0x347: return byte_of(io.dma_target, offset - 0x345);
    case 0x348: return io.cache_page;
    case 0x349:
    case 0x34A:
    case 0x34B: return byte_of(io.cache_base, offset - 0x349);
    case 0x34C: return (uint8_t)(io.cache_lock[1] * 2 + io.cache_lock[0]);
    case 0x34D: return byte_of(io.start_bank, 0);
    case 0x34E: return byte_of(io.start_bank, 1);
    case 0x34F: return io.start_pc;
    case 0x350: return (uint8_t)(io.rom_wait * 16 + io.ram_wait);
    case 0x351: return io.irq_disabled;
    case 0x352: return io.single_rom;
    case 0x358:
    case 0x35A: return 0;
    default: return (offset >= 0x353 && offset <= 0x35F) ? cx4_status(c) : 0;
  }
}

static void cx4_start(Cx4 *c, uint8_t pc) {
  c->io.halted = 0;
  c->r.pc = pc;
  c->r.program_bank = c->io.start_bank;
  Cx4RunEntry &e = c->run_ring[c->run_count & (kCx4RunRingSize - 1)];
  e.sequence = c->run_count;
  e.start_bank = c->io.start_bank;
  e.start_pc = pc;
  e.cache_base = c->io.cache_base;
  c->run_count++;
}

void cx4_io_write(Cx4 *c, uint16_t offset, uint8_t value) {
  if (!c) return;
  offset &= 0x3FF;
  Cx4Io &io = c->io;
  if (offset >= 0x380) {
    uint32_t i = offset & 0x3F;
    if ((offset < 0x3B0 || (offset >= 0x3C0 && offset < 0x3F0)) && i < 48) {
      set_byte(&c->r.gpr[i / 3], i % 3, value);
      c->r.gpr[i / 3] &= 0xFFFFFF;
    }
    return;
  }
  if (offset >= 0x360) {
    io.vectors[offset & 0x1F] = value;
    return;
  }
  switch (offset) {
    case 0x340:
    case 0x341:
    case 0x342: set_byte(&io.dma_source, offset - 0x340, value); break;
    case 0x343: io.dma_length = (uint16_t)((io.dma_length & 0xFF00) | value); break;
    case 0x344: io.dma_length = (uint16_t)((io.dma_length & 0x00FF) | value << 8); break;
    case 0x345:
    case 0x346: set_byte(&io.dma_target, offset - 0x345, value); break;
    case 0x347:
      set_byte(&io.dma_target, 2, value);
      if (io.halted) io.dma_busy = 1;
      break;
    case 0x348:
      io.cache_page = value & 1;
      if (io.halted) io.cache_load_pending = 1;
      break;
    case 0x349:
    case 0x34A:
    case 0x34B: set_byte(&io.cache_base, offset - 0x349, value); break;
    case 0x34C:
      io.cache_lock[0] = value & 1;
      io.cache_lock[1] = (value >> 1) & 1;
      break;
    case 0x34D: io.start_bank = (uint16_t)((io.start_bank & 0x7F00) | value); break;
    case 0x34E: io.start_bank = (uint16_t)((io.start_bank & 0x00FF) | (value & 0x7F) << 8); break;
    case 0x34F:
      io.start_pc = value;
      if (io.halted) cx4_start(c, value);
      break;
    case 0x350:
      io.ram_wait = value & 7;
      io.rom_wait = (value >> 4) & 7;
      break;
    case 0x351:
      io.irq_disabled = value & 1;
      if (io.irq_disabled) {
        c->r.irq_flag = 0;
        c->irq_line = 0;
      }
      break;
    case 0x352: io.single_rom = value & 1; break;
    case 0x353:
      io.locked = 0;
      io.halted = 1;
      break;
    case 0x355:
      io.suspend_on = 1;
      io.suspend_cycles = 0;
      break;
    case 0x356:
    case 0x357:
    case 0x358:
    case 0x359:
    case 0x35A:
    case 0x35B:
    case 0x35C:
      io.suspend_on = 1;
      io.suspend_cycles = (uint8_t)((offset - 0x355) * 32);
      break;
    case 0x35D: io.suspend_on = 0; break;
    case 0x35E: c->r.irq_flag = 0; break;
    default: break;
  }
}

uint8_t cx4_read_vector_override(Cx4 *c, uint16_t addr) { return cx4_io_read(c, 0x340 + (addr & 0x3F)); }

// ---- The chip's bus ----------------------------------------------------------------

uint8_t cx4_bus_read(Cx4 *c, uint32_t a) {
  if (!c) return 0;
  a &= 0xFFFFFF;
  if (cx4_in_rom_area(a)) {
    if (!c->rom_image || !c->rom_size) return 0;
    return c->rom_image[(((a >> 1) & 0x1F8000) | (a & 0x7FFF)) % c->rom_size];
  }
  if (cx4_in_sram_area(a)) {
    if (!c->sram || !c->sram_size) return 0;
    return c->sram[(((a >> 1) & 0x38000) | (a & 0x7FFF)) % c->sram_size];
  }
  if ((a & 0x40E000) == 0x6000 && (a & 0xC00) != 0xC00) return c->ram[a & 0xFFF];
  if ((a & 0x40EC00) == 0x6C00) return cx4_io_read(c, a & 0x3FF);
  return 0;
}

void cx4_bus_write(Cx4 *c, uint32_t a, uint8_t value) {
  if (!c) return;
  a &= 0xFFFFFF;
  if (cx4_in_rom_area(a)) return;
  if (cx4_in_sram_area(a)) {
    if (c->sram && c->sram_size) c->sram[(((a >> 1) & 0x38000) | (a & 0x7FFF)) % c->sram_size] = value;
    return;
  }
  if ((a & 0x40E000) == 0x6000 && (a & 0xC00) != 0xC00) {
    c->ram[a & 0xFFF] = value;
    notify_ram(c, 0xFFFFFFFFu, a & 0xFFF, 0, value);
    return;
  }
  if ((a & 0x40EC00) == 0x6C00) cx4_io_write(c, a & 0x3FF, value);
}

void cx4_bus_advance(Cx4 *c, uint32_t n) {
  Cx4Io &io = c->io;
  if (io.bus_busy && io.bus_wait > n) {
    io.bus_wait = (uint8_t)(io.bus_wait - n);
    return;
  }
  io.bus_busy = 0;
  io.bus_wait = 0;
  if (io.bus_reading) {
    io.bus_reading = 0;
    c->r.bus_data = cx4_bus_read(c, io.bus_latched_address);
  }
  if (io.bus_writing) {
    io.bus_writing = 0;
    cx4_bus_write(c, io.bus_latched_address, (uint8_t)(c->r.bus_data & 0xFF));
  }
}

// ---- Catch-up ----------------------------------------------------------------------

// Cases of the loop that only burn time: locked, an open-ended suspension, halted.
// Each burns one cycle per iteration until the budget is spent, so the whole rest
// is charged at once.
static inline void burn_rest(Cx4 *c) { cx4_charge(c, c->cycle_budget > 1 ? (uint32_t)c->cycle_budget : 1u); }

void cx4_sync(Cx4 *c, uint64_t master) {
  if (!c || c->in_sync) return;
  uint64_t prev = c->last_master;
  c->last_master = master;
  if (prev >= master) return;
  unsigned __int128 x = (unsigned __int128)(master - prev) * kCx4Hz + c->clock_remainder;
  c->cycle_budget += (int64_t)(x / kMasterHz);
  c->clock_remainder = (uint32_t)(x % kMasterHz);
  if (c->cycle_budget <= 0) return;
  const Cx4Io &io = c->io;
  if (!cx4_busy(c) && io.halted && !io.locked && !io.suspend_on) {
    c->cycle_budget = 0;
    return;
  }
  c->in_sync = 1;
  int64_t allowed = c->cycle_budget + 4096;
  for (int64_t it = 1;; it++) {
    if (c->io.locked) {
      burn_rest(c);
    } else if (c->io.suspend_on) {
      if (c->io.suspend_cycles) {
        cx4_charge(c, c->io.suspend_cycles);
        c->io.suspend_on = 0;
        c->io.suspend_cycles = 0;
      } else {
        burn_rest(c);
      }
    } else if (c->io.cache_load_pending) {
      cx4_cache(c);
    } else if (c->io.dma_busy) {
      cx4_run_dma(c);
    } else if (c->io.halted) {
      burn_rest(c);
    } else {
      cx4_step(c);
    }
    if (it >= allowed) {
      if (s_guard_reported++ == 0) fprintf(stderr, "[cx4] sync guard tripped \xE2\x80\x94 DSP is not converging\n");
      c->cycle_budget = 0;
      break;
    }
    if (c->cycle_budget <= 0) break;
  }
  c->in_sync = 0;
}

// ---- Interrupt line, observer, save/load, diagnostics -----------------------------------

bool cx4_irq_pending(const Cx4 *c) { return c && c->irq_line; }

void cx4_irq_acknowledge(Cx4 *c) {
  if (c) c->irq_line = 0;
}

void cx4_set_ram_write_observer(Cx4 *c, Cx4RamWriteObserver fn, void *user) {
  if (!c) return;
  c->ram_observer = fn;
  c->ram_observer_user = fn ? user : nullptr;
}

void cx4_saveload(Cx4 *c, serializer *s) {
  if (!c || !s) return;
  sl_bytes(s, c->cache, sizeof(c->cache));
  sl_bytes(s, c->ram, sizeof(c->ram));
  sl_bytes(s, &c->r, sizeof(c->r));
  sl_bytes(s, &c->io, sizeof(c->io));
  sl_bytes(s, c->call_stack, sizeof(c->call_stack));
  sl(s, c->irq_line);
  sl(s, c->cycle_budget);
  sl(s, c->clock_remainder);
  if (!serializer_saving(s)) {
    // A damaged snapshot must not steer the cache index or the registers out of range.
    c->io.cache_page &= 1;
    c->r.program_bank &= 0x7FFF;
    c->r.page_register &= 0x7FFF;
    c->io.start_bank &= 0x7FFF;
    c->io.rom_wait &= 7;
    c->io.ram_wait &= 7;
    // Nor make the catch-up burn for ever: a saved budget is at most one long DMA.
    const int64_t kBudgetLimit = 1 << 22;
    if (c->cycle_budget > kBudgetLimit) c->cycle_budget = kBudgetLimit;
    if (c->cycle_budget < -kBudgetLimit) c->cycle_budget = -kBudgetLimit;
    c->clock_remainder %= (uint32_t)kMasterHz;
  }
}

void cx4_saveload_clock(Cx4 *c, serializer *s) {
  if (!c || !s) return;
  sl(s, c->last_master);
}

uint8_t cx4_locked(const Cx4 *c) { return c ? c->io.locked : 0; }
uint64_t cx4_instructions_executed(const Cx4 *c) { return c ? c->instructions_executed : 0; }
uint32_t cx4_run_ring_count(const Cx4 *c) { return c ? c->run_count : 0; }

uint32_t cx4_run_ring_copy(const Cx4 *c, void *out, uint32_t max) {
  if (!c || !out || !max) return 0;
  uint32_t n = max;
  if (n > kCx4RunRingSize) n = kCx4RunRingSize;
  if (n > c->run_count) n = c->run_count;
  uint8_t *o = static_cast<uint8_t *>(out);
  for (uint32_t k = 0; k < n; k++) {
    const Cx4RunEntry &e = c->run_ring[(c->run_count - n + k) & (kCx4RunRingSize - 1)];
    uint8_t rec[12] = {0};
    memcpy(rec, &e.sequence, 4);
    memcpy(rec + 4, &e.start_bank, 2);
    rec[6] = e.start_pc;
    memcpy(rec + 8, &e.cache_base, 4);
    memcpy(o + 12 * k, rec, 12);
  }
  return n;
}
