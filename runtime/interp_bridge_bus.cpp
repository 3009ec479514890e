// The interpreter bridge's bus: classifies every interpreted access by bank and
// offset, forwards it to the translated code's bus (cpu_read8 and kin), counts its
// master clocks for the instruction being executed, advances the epochs and the value
// cache of the spin detector, and keeps the sound unit current around its ports.
// Installed by the run core on each interpreter record it builds.
#include "runtime/interp_bridge_bus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/apu_lock.h"
#include "base/audio_trace.h"
#include "base/env_switch.h"
#include "console/apu.h"
#include "console/cart.h"
#include "console/snes.h"
#include "runtime/cpu_state.h"
#include "runtime/interp_bridge_internal.h"
#include "runtime/rtl_audio.h"

InterpBridgeBus g_interp_bus;
uint64_t g_interp_bridge_write_epoch = 0;

static EnvSwitch s_noapu("HALYARD_INTERP_NOAPU");
static EnvSwitch s_regwrite_diag_before("HALYARD_REGWRITE_DIAG");
static EnvSwitch s_regwrite_diag_after("HALYARD_REGWRITE_DIAG");
static EnvSwitch s_apu_port_diag("HALYARD_APU_PORT_DIAG");
static uint32_t s_apu_port_write_reports = 0;
static uint32_t s_apu_port_read_reports = 0;
static uint16_t s_apu_port_last_read = 0;
static bool s_apu_port_read_seen = false;

enum : uint32_t { kApuPortWriteReportCap = 131072, kApuPortReadReportCap = 256 };

// ---- APU pending time ------------------------------------------------------------------

uint64_t bridge_apu_flush_threshold() {
  static int64_t s_threshold = -1;
  if (s_threshold < 0) {
    const char *v = getenv("HALYARD_LLE_APU_FLUSH_THRESH");
    long long t = 1024;
    if (v && *v) t = strtoll(v, nullptr, 0);
    s_threshold = t < 0 ? 0 : t;
  }
  return (uint64_t)s_threshold;
}

bool bridge_apu_dropped() { return s_noapu.on(); }

static inline Cart *bus_cart() { return g_snes ? g_snes->cart : nullptr; }

// The sound unit's own port scheduler runs on a valid time base, or the cartridge
// carries an SA-1: port writes then already travel on the frame timeline.
static bool flush_on_timeline() {
  if (!g_apu_frame_time_valid) return false;
  Cart *cart = bus_cart();
  if (cart && cart->type == kCartSa1 && cart->sa1) return true;
  return g_extended_frame_timing && g_snes && g_snes->apu && g_snes->apu->time_base_valid;
}

static void apu_flush_pending(CpuState *cpu) {
  uint64_t pending = g_interp_bus.apu_pending_master;
  g_interp_bus.apu_pending_master = 0;
  if (!g_snes) return;
  RtlApuLock();
  rtl_apu_settle_locked();
  bool timeline = flush_on_timeline();
  if (!timeline) g_snes->apu_catchup += (double)pending * (double)kApuCyclesPerFrame / (double)kMasterClocksPerFrame;
  g_apu_last_sync_master = cpu->master_cycles;
  if (!timeline) snes_catchupApu(g_snes);
  rtl_sync_apu_to_cpu_locked();
  RtlApuUnlock();
}

void bridge_apu_flush(CpuState *cpu) {
  if (s_noapu.on()) {
    g_interp_bus.apu_pending_master = 0;
    return;
  }
  if (g_interp_bus.apu_pending_master != 0) {
    apu_flush_pending(cpu);
  } else if (g_apu_owed_cycles != 0) {
    rtl_apu_settle();
  }
}

// Owed cycles run in one go once this many are due (about two milliseconds of sound).
enum : uint64_t { kApuOwedCap = 2048 };

// A flush of the pending master clocks as apu_flush_pending makes it, worked out
// without running the sound unit: the cycles its catch-up takes and the cycles its
// guest-time sync adds are owed instead (run later in one piece, with the same
// result: the unit's stepping does not depend on how its cycles are split). On the
// frame timeline only with an empty port queue on a set time base; without the
// timeline (no frame running) the sync is a second catch-up. Else the flush runs.
void bridge_apu_account(CpuState *cpu) {
  uint64_t pending = g_interp_bus.apu_pending_master;
  if (pending == 0) return;
  Snes *snes = g_snes;
  Apu *apu = snes ? snes->apu : nullptr;
  bool frame_time = g_apu_frame_time_valid;
  if (s_noapu.on() || !apu || !g_interp_apu_driving ||
      (frame_time && (!apu->time_base_valid || apu->queue_head != apu->queue_tail))) {
    bridge_apu_flush(cpu);
    return;
  }
  g_interp_bus.apu_pending_master = 0;
  bool timeline = flush_on_timeline();
  if (!timeline) {
    snes->apu_catchup += (double)pending * (double)kApuCyclesPerFrame / (double)kMasterClocksPerFrame;
    g_apu_owed_cycles += (uint64_t)snes_takeApuCatchup(snes);
  }
  g_apu_last_sync_master = cpu->master_cycles;
  if (!frame_time) {
    g_apu_owed_cycles += (uint64_t)snes_takeApuCatchup(snes);
  } else {
    uint64_t target = apu_guestTarget(apu, rtl_apu_guest_time_now());
    uint64_t reached = apu->queue_clock + g_apu_owed_cycles;
    if (target > reached) {
      if (target - reached > kApuOwedCap) {  // a long way behind: the sync's own budget applies
        RtlApuLock();
        rtl_sync_apu_to_cpu_locked();
        RtlApuUnlock();
        return;
      }
      audio_trace_on_guest_sync(false, target - reached);
      g_apu_owed_cycles = target - apu->queue_clock;
    }
  }
  if (g_apu_owed_cycles >= kApuOwedCap) rtl_apu_settle();
}

void bridge_apu_charge(CpuState *cpu, uint64_t clocks) {
  g_interp_bus.apu_pending_master += clocks;
  if (g_interp_bus.apu_pending_master >= bridge_apu_flush_threshold()) bridge_apu_account(cpu);
}

// Brings the sound unit up to the CPU after a port write.
static void apu_sync_after_port_write() {
  if (!g_snes || !g_snes->apu) return;
  RtlApuLock();
  rtl_sync_apu_to_cpu_locked();
  RtlApuUnlock();
}

// ---- Classification ---------------------------------------------------------------------

static inline bool is_sdd1() {
  Cart *cart = bus_cart();
  return cart && cart->type == kCartSdd1;
}

// The cartridge's ROM mapping resolved once per bank half (32 KiB): the host address of
// the half's first byte when cart_getRomPtr maps the whole half to consecutive bytes and
// the mapping is fixed, else null (not ROM, mapped piecewise or switchable: such halves
// ask cart_getRomPtr per access).
// Rebuilt lazily, one bank at a time, whenever the cartridge or its mapping changes.
struct RomHalves {
  const Cart *cart = nullptr;
  const uint8_t *rom = nullptr;
  uint32_t rom_size = 0, ram_size = 0;
  int type = -1;
  // The cartridge the map was last found current for: set when the map is rebuilt and at
  // the start of every interpreter run, so the interpreter's own reads inside a run
  // compare one pointer (a run never loads a cartridge).
  const Cart *live = nullptr;
  bool bank_done[256] = {};
  const uint8_t *base[512] = {};
};
static RomHalves s_rom_halves;

// Cartridges whose ROM mapping follows from the type and sizes alone; the mapping of
// the others (SA-1, S-DD1 bank registers) changes at run time and is asked per access.
static bool mapping_is_fixed(const Cart *cart) {
  switch (cart->type) {
    case kCartLorom:
    case kCartHirom:
    case kCartCx4:
    case kCartDsp1:
    case kCartDsp1Hirom: return true;
    default: return false;
  }
}

static const uint8_t *resolve_half(Cart *cart, uint8_t bank, uint16_t first) {
  if (!mapping_is_fixed(cart)) return nullptr;
  const uint8_t *p0 = cart_getRomPtr(cart, bank, first);
  if (!p0) return nullptr;
  for (uint32_t page = 0; page < 0x8000; page += 0x100) {
    if (cart_getRomPtr(cart, bank, (uint16_t)(first + page)) != p0 + page) return nullptr;
    if (cart_getRomPtr(cart, bank, (uint16_t)(first + page + 0xFF)) != p0 + page + 0xFF) return nullptr;
  }
  return p0;
}

// Rebuilds the map when the cartridge or its mapping changed and resolves the bank on
// its first use; then the host pointer as rom_ptr gives it.
static inline bool rom_halves_current(const RomHalves &h, const Cart *cart) {
  return h.cart == cart && h.rom == cart->rom && h.rom_size == cart->rom_size && h.type == cart->type &&
         h.ram_size == cart->ram_size;
}

static __attribute__((noinline)) const uint8_t *rom_ptr_slow(Cart *cart, uint8_t bank, uint16_t offset) {
  RomHalves &h = s_rom_halves;
  if (!rom_halves_current(h, cart)) {
    h.cart = cart;
    h.rom = cart->rom;
    h.rom_size = cart->rom_size;
    h.ram_size = cart->ram_size;
    h.type = cart->type;
    memset(h.bank_done, 0, sizeof h.bank_done);
    memset(h.base, 0, sizeof h.base);
  }
  h.live = cart;
  if (!h.bank_done[bank]) {
    h.base[bank * 2] = resolve_half(cart, bank, 0x0000);
    h.base[bank * 2 + 1] = resolve_half(cart, bank, 0x8000);
    h.bank_done[bank] = true;
  }
  const uint8_t *base = h.base[bank * 2 + (offset >> 15)];
  if (base) return base + (offset & 0x7FFF);
  return cart_getRomPtr(cart, bank, offset);
}

// Host pointer to the ROM byte at (bank, offset), or null when ROM does not answer there.
static inline const uint8_t *rom_ptr(Cart *cart, uint8_t bank, uint16_t offset) {
  const RomHalves &h = s_rom_halves;
  if (rom_halves_current(h, cart) && h.bank_done[bank]) {
    if (const uint8_t *base = h.base[bank * 2 + (offset >> 15)]) return base + (offset & 0x7FFF);
  }
  return rom_ptr_slow(cart, bank, offset);
}

// ROM answers at the address (or there is no console to ask).
static inline bool rom_mapped(uint8_t bank, uint16_t offset) {
  Cart *cart = bus_cart();
  if (!g_snes) return true;
  return cart && rom_ptr(cart, bank, offset) != nullptr;
}

// A read where ROM may answer: the ROM byte itself when the cartridge maps ROM there
// (nothing else answers such an address, so this is the bus's own answer, read once),
// else the volatile epoch moves and the bus answers.
static __attribute__((noinline)) uint8_t not_rom_read(CpuState *cpu, uint8_t bank, uint16_t offset) {
  if (!g_snes) return cpu_read8(cpu, bank, offset);
  g_interp_bus.volatile_read_epoch++;
  return cpu_read8(cpu, bank, offset);
}

static inline uint8_t rom_or_volatile_read(CpuState *cpu, uint8_t bank, uint16_t offset) {
  Cart *cart = bus_cart();
  if (const uint8_t *p = cart ? rom_ptr(cart, bank, offset) : nullptr) {
    cart_note_cpu_bus(cart, bank, offset);
    cpu->mdr = *p;
    return *p;
  }
  return not_rom_read(cpu, bank, offset);
}

// Registers whose value may change between two reads without a CPU write.
static inline bool dynamic_register(uint16_t offset) {
  return (offset >= 0x2134 && offset <= 0x217F) || (offset >= 0x3000 && offset <= 0x32FF) || offset == 0x4016 ||
         offset == 0x4017 || offset == 0x4212;
}

static inline bool apu_port(uint8_t bank, uint16_t offset) {
  return !(bank & 0x40) && offset >= 0x2140 && offset <= 0x217F;
}

static inline void cache_note(uint32_t addr24, uint8_t value) {
  uint32_t bank = addr24 >> 16;
  InterpBridgeCacheEntry &e = g_interp_bus.cache[((addr24 >> 8) ^ bank ^ addr24) & 63];
  if (e.valid && e.address24 == addr24 && e.value == value) return;
  g_interp_bus.dynamic_progress_epoch++;
  e.address24 = addr24;
  e.value = value;
  e.valid = 1;
}

static inline void timing_note(uint32_t addr24) {
  if (!g_interp_bus.timing_active) return;
  g_interp_bus.bus_cycles++;
  g_interp_bus.bus_master += cpu_region_speed(addr24);
}

static uint8_t dynamic_read(CpuState *cpu, uint32_t addr24) {
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t offset = (uint16_t)addr24;
  g_interp_bus.continuous_read_epoch++;
  if (!g_interp_bus.idle_poll_now) g_interp_bus.idle_live_epoch++;
  if (apu_port(bank, offset)) bridge_apu_flush(cpu);
  uint8_t v = cpu_read8(cpu, bank, offset);
  cache_note(addr24, v);
  return v;
}

// ---- Callbacks -------------------------------------------------------------------------------

// The run's cartridge, and whether its work-RAM reads are plain (not the S-DD1's): set
// at the start of every run, as the ROM map's check is (a run never changes them).
static Cart *s_run_cart = nullptr;
static bool s_run_plain_wram = true;

void bridge_bus_begin_run() {
  RomHalves &h = s_rom_halves;
  Cart *cart = bus_cart();
  h.live = cart && rom_halves_current(h, cart) ? cart : nullptr;
  s_run_cart = cart;
  s_run_plain_wram = !is_sdd1();
}

static __attribute__((noinline)) uint8_t bus_read_classified(CpuState *cpu, uint32_t addr24);

// The bus clocks of an access to a slow (8-clock) region.
static inline void timing_note_slow() {
  if (!g_interp_bus.timing_active) return;
  g_interp_bus.bus_cycles++;
  g_interp_bus.bus_master += 8;
}

// A read of the low work-RAM mirror ($0000-$1FFF of banks $00-$3F and $80-$BF) inside a
// run: dynamic_read's epochs and value cache, cpu_read8's bus note and open bus, in line.
static inline uint8_t low_ram_read(CpuState *cpu, uint32_t addr24) {
  g_interp_bus.continuous_read_epoch++;
  if (!g_interp_bus.idle_poll_now) g_interp_bus.idle_live_epoch++;
  cart_note_cpu_bus(s_run_cart, (uint8_t)(addr24 >> 16), (uint16_t)addr24);
  uint8_t v = cpu->wram[addr24 & 0x1FFF];
  cpu->mdr = v;
  cache_note(addr24, v);
  return v;
}

// RDNMI, TIMEUP and HVBJOY ($4210-$4212 of the system banks), the registers wait loops
// poll: bus_read_classified's path for them (HVBJOY is a dynamic register, the other two
// are not) and cpu_read8_bus's register read, in one function kept out of the callers'
// line (the ROM and work-RAM reads stay as short). No cartridge window covers them.
static __attribute__((noinline)) uint8_t status_read(CpuState *cpu, Snes *snes, uint32_t addr24) {
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t offset = (uint16_t)addr24;
  bool dynamic = offset == 0x4212;
  if (g_interp_bus.timing_active) {  // cpu_region_speed of $4200-$5FFF
    g_interp_bus.bus_cycles++;
    g_interp_bus.bus_master += 6;
  }
  g_interp_bus.volatile_read_epoch++;
  if (dynamic) {
    g_interp_bus.continuous_read_epoch++;
    if (!g_interp_bus.idle_poll_now) g_interp_bus.idle_live_epoch++;
  }
  cart_note_cpu_bus(snes->cart, bank, offset);
  g_main_cpu_cycles_estimate += 256;  // a register access
  uint8_t v = snes_readReg(snes, offset);
  cpu->mdr = v;
  if (dynamic) cache_note(addr24, v);
  return v;
}

static inline bool status_register(uint8_t bank, uint16_t offset) {
  return !(bank & 0x40) && offset >= 0x4210 && offset <= 0x4212;
}

// The common reads in line: ROM of a bank half already resolved, and work RAM; the rest
// goes through the full classification. Inside a run (kInRun) the map, the cartridge
// and the kind of work-RAM reads are the ones found at the run's start.
template <bool kInRun>
static inline uint8_t bus_read(CpuState *cpu, uint32_t addr24) {
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t offset = (uint16_t)addr24;
  if (kInRun) {
    const RomHalves &h = s_rom_halves;
    const uint8_t *base = h.base[bank * 2 + (offset >> 15)];
    if (base && h.live) {
      if (g_interp_bus.timing_active) {  // cpu_region_speed of a ROM address
        g_interp_bus.bus_cycles++;
        g_interp_bus.bus_master += ((bank & 0x80) && g_memsel) ? 6 : 8;
      }
      const_cast<Cart *>(h.live)->cpu_bus = (uint32_t)bank << 16 | offset;  // cart_note_cpu_bus
      uint8_t v = base[offset & 0x7FFF];
      cpu->mdr = v;
      return v;
    }
    if (s_run_plain_wram) {
      if ((bank & 0xFE) == 0x7E) {
        timing_note_slow();
        cart_note_cpu_bus(s_run_cart, bank, offset);
        uint8_t v = cpu->wram[addr24 & 0x1FFFF];
        cpu->mdr = v;
        return v;
      }
      if (!(bank & 0x40) && offset < 0x2000) {
        timing_note_slow();
        return low_ram_read(cpu, addr24);
      }
    }
    if (status_register(bank, offset) && g_snes) return status_read(cpu, g_snes, addr24);
    return bus_read_classified(cpu, addr24);
  }
  Cart *cart = bus_cart();
  if (cart) {
    const RomHalves &h = s_rom_halves;
    const uint8_t *base = h.base[bank * 2 + (offset >> 15)];
    if (base && rom_halves_current(h, cart)) {
      if (g_interp_bus.timing_active) {  // cpu_region_speed of a ROM address
        g_interp_bus.bus_cycles++;
        g_interp_bus.bus_master += ((bank & 0x80) && g_memsel) ? 6 : 8;
      }
      cart_note_cpu_bus(cart, bank, offset);
      uint8_t v = base[offset & 0x7FFF];
      cpu->mdr = v;
      return v;
    }
  }
  if (!(cart && cart->type == kCartSdd1)) {
    if ((bank & 0xFE) == 0x7E) {
      timing_note(addr24);
      return cpu_read8(cpu, bank, offset);
    }
    if (!(bank & 0x40) && offset < 0x2000) {
      timing_note(addr24);
      return dynamic_read(cpu, addr24);
    }
  }
  if (status_register(bank, offset) && g_snes) return status_read(cpu, g_snes, addr24);
  return bus_read_classified(cpu, addr24);
}

uint8_t bridge_bus_read(CpuState *cpu, uint32_t addr24) { return bus_read<false>(cpu, addr24); }
uint8_t bridge_bus_read_user(void *cpu, uint32_t addr24) {
  return bus_read<true>(static_cast<CpuState *>(cpu), addr24);
}

uint8_t bridge_bus_read_opcode(CpuState *cpu, uint32_t addr24, BridgeRepeatableRead *repeat) {
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t offset = (uint16_t)addr24;
  const RomHalves &h = s_rom_halves;
  if (h.base[bank * 2 + (offset >> 15)] && h.live)
    *repeat = BridgeRepeatableRead{const_cast<Cart *>(h.live), ((bank & 0x80) && g_memsel) ? 6u : 8u};
  else if (s_run_plain_wram && (bank & 0xFE) == 0x7E)
    *repeat = BridgeRepeatableRead{s_run_cart, 8u};
  else
    *repeat = BridgeRepeatableRead{nullptr, 0u};
  return bus_read<true>(cpu, addr24);
}

static uint8_t bus_read_classified(CpuState *cpu, uint32_t addr24) {
  timing_note(addr24);
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t offset = (uint16_t)addr24;
  if (bank == 0x7E || bank == 0x7F) {
    if (is_sdd1()) return dynamic_read(cpu, addr24);
    return cpu_read8(cpu, bank, offset);
  }
  if (!(bank & 0x40)) {
    if (offset < 0x2000) return dynamic_read(cpu, addr24);
    if (offset < 0x8000) {
      g_interp_bus.volatile_read_epoch++;
      if (dynamic_register(offset)) return dynamic_read(cpu, addr24);
      return cpu_read8(cpu, bank, offset);
    }
    return rom_or_volatile_read(cpu, bank, offset);
  }
  bool sdd1 = is_sdd1();
  if (sdd1 && bank >= 0xC0) {
    g_interp_bus.volatile_read_epoch++;
    return dynamic_read(cpu, addr24);
  }
  if (sdd1) {
    if (!rom_mapped(bank, offset)) g_interp_bus.volatile_read_epoch++;
    return dynamic_read(cpu, addr24);
  }
  return rom_or_volatile_read(cpu, bank, offset);
}

static inline void bus_write(CpuState *cpu, uint32_t addr24, uint8_t value);

void bridge_bus_write(CpuState *cpu, uint32_t addr24, uint8_t value) { bus_write(cpu, addr24, value); }
void bridge_bus_write_user(void *cpu, uint32_t addr24, uint8_t value) {
  bus_write(static_cast<CpuState *>(cpu), addr24, value);
}

static inline void bus_write(CpuState *cpu, uint32_t addr24, uint8_t value) {
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t offset = (uint16_t)addr24;
  if (((bank & 0xFE) == 0x7E && (offset < 0x2100 || offset > 0x43FF)) || (!(bank & 0x40) && offset < 0x2000)) {
    timing_note_slow();  // work RAM: no register diagnostics, no sound port
    g_interp_bridge_write_epoch++;
    cpu_write8(cpu, bank, offset, value);
    return;
  }
  bool reg_diag = offset >= 0x2100 && offset <= 0x43FF && s_regwrite_diag_before.on();
  if (reg_diag) fprintf(stderr, "[regwrite] -> $%04X = %02X\n", offset, value);
  timing_note(addr24);
  g_interp_bridge_write_epoch++;
  if (apu_port(bank, offset)) {
    if (s_apu_port_diag.on() && s_apu_port_write_reports < kApuPortWriteReportCap) {
      s_apu_port_write_reports++;
      fprintf(stderr, "[apu_port] write $%04X=%02X master=%llu\n", offset, value,
              (unsigned long long)cpu->master_cycles);
    }
    bridge_apu_flush(cpu);
    cpu_write8(cpu, bank, offset, value);
    apu_sync_after_port_write();
  } else {
    cpu_write8(cpu, bank, offset, value);
  }
  if (offset >= 0x2100 && offset <= 0x43FF && s_regwrite_diag_after.on())
    fprintf(stderr, "[regwrite]    $%04X done\n", offset);
}

// The register window of the system banks, where a word access is one bus operation.
static inline bool word_window(uint32_t lo24, uint32_t hi24) {
  uint16_t offset = (uint16_t)lo24;
  return hi24 == lo24 + 1 && offset >= 0x2000 && offset <= 0x5FFE && !((lo24 >> 16) & 0x40);
}

bool bridge_bus_read_word(CpuState *cpu, uint32_t lo24, uint32_t hi24, uint16_t *out) {
  if (!word_window(lo24, hi24)) return false;
  timing_note(lo24);
  timing_note(hi24);
  uint8_t bank = (uint8_t)(lo24 >> 16);
  uint16_t lo = (uint16_t)lo24, hi = (uint16_t)hi24;
  g_interp_bus.volatile_read_epoch++;
  if (!dynamic_register(lo) && !dynamic_register(hi)) {
    *out = cpu_read16(cpu, bank, lo);
    return true;
  }
  g_interp_bus.continuous_read_epoch++;
  if (apu_port(bank, lo)) bridge_apu_flush(cpu);
  uint16_t v = cpu_read16(cpu, bank, lo);
  if (lo == 0x2140 && s_apu_port_diag.on() && s_apu_port_read_reports < kApuPortReadReportCap &&
      (!s_apu_port_read_seen || v != s_apu_port_last_read)) {
    s_apu_port_read_reports++;
    s_apu_port_read_seen = true;
    s_apu_port_last_read = v;
    fprintf(stderr, "[apu_port] read $2140=%04X pc-master=%llu pending=%llu\n", v,
            (unsigned long long)cpu->master_cycles, (unsigned long long)g_interp_bus.apu_pending_master);
  }
  cache_note(lo24, (uint8_t)v);
  cache_note(hi24, (uint8_t)(v >> 8));
  *out = v;
  return true;
}

bool bridge_bus_write_word(CpuState *cpu, uint32_t lo24, uint32_t hi24, uint16_t value, bool reversed) {
  if (reversed || !word_window(lo24, hi24)) return false;
  timing_note(lo24);
  timing_note(hi24);
  g_interp_bridge_write_epoch++;
  uint8_t bank = (uint8_t)(lo24 >> 16);
  uint16_t offset = (uint16_t)lo24;
  if (apu_port(bank, offset)) {
    if (s_apu_port_diag.on() && s_apu_port_write_reports < kApuPortWriteReportCap) {
      s_apu_port_write_reports++;
      fprintf(stderr, "[apu_port] writew $%04X=%04X master=%llu\n", offset, value,
              (unsigned long long)cpu->master_cycles);
    }
    bridge_apu_flush(cpu);
    cpu_write16(cpu, bank, offset, value);
    apu_sync_after_port_write();
  } else {
    cpu_write16(cpu, bank, offset, value);
  }
  return true;
}

// ---- Idle polls and the dynamic cache ----------------------------------------------------------

bool interp_bridge_set_idle_poll(uint32_t pc24) {
  uint32_t a = pc24 & 0x7FFFFF;
  for (int i = 0; i < g_interp_bus.idle_poll_count; i++)
    if (g_interp_bus.idle_poll_pcs[i] == a) return true;
  if (g_interp_bus.idle_poll_count >= 8) return false;
  g_interp_bus.idle_poll_pcs[g_interp_bus.idle_poll_count++] = a;
  return true;
}

void interp_bridge_clear_idle_polls() {
  g_interp_bus.idle_poll_count = 0;
  g_interp_bus.idle_poll_now = false;
}

void interp_bridge_reset_dynamic_cache() {
  for (InterpBridgeCacheEntry &e : g_interp_bus.cache) e = InterpBridgeCacheEntry{};
  g_interp_bridge_write_epoch = 0;
  g_interp_bus.volatile_read_epoch = 0;
  g_interp_bus.continuous_read_epoch = 0;
  g_interp_bus.idle_live_epoch = 0;
  g_interp_bus.dynamic_progress_epoch = 0;
}
