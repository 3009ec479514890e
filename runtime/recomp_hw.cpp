// Register and ROM access for translated code: the read and write maps of $2000-$5FFF
// (picture unit, sound ports, work-RAM port, the console's CPU registers, DMA, MSU-1),
// the 16-bit forms with their sound-port and VRAM special cases, the ROM pointer with
// its once-only off-rails report, and the pointer helpers of hand-written glue.
// The runtime's bus calls it for every register access and every ROM read.
#include "runtime/recomp_hw.h"

#include <cstdio>
#include <cstring>

#include "base/apu_lock.h"
#include "base/env_switch.h"
#include "console/apu.h"
#include "console/cart.h"
#include "console/cpu.h"
#include "console/cx4.h"
#include "console/dma.h"
#include "console/msu1.h"
#include "console/ppu.h"
#include "console/sa1.h"
#include "console/sdd1.h"
#include "console/snes.h"
#include "console/ws_shadow.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp816.h"
#include "runtime/rtl_audio.h"
#include "runtime/runtime_hooks.h"

uint8_t g_fail;

static EnvSwitch s_offrails_stderr("HALYARD_OFFRAILS_STDERR", EnvRule::kValue);
static bool s_first_miss_seen;

// The cartridge's register windows in the low banks: the SA-1's $2200-$23FF and I-RAM
// $3000-$37FF, the SuperFX's $3000-$32FF and the S-DD1's $4800-$4807.
static inline bool sa1_window(const Cart *cart, uint16_t addr) {
  return cart && cart->type == kCartSa1 && cart->sa1 &&
         ((addr >= 0x2200 && addr <= 0x23FF) || (addr >= 0x3000 && addr <= 0x37FF));
}

static inline bool cart_register_window(const Cart *cart, uint16_t addr) {
  if (!cart) return false;
  if (cart->type == kCartSuperfx) return addr >= 0x3000 && addr <= 0x32FF;
  if (cart->type == kCartSdd1) return addr >= 0x4800 && addr <= 0x4807;
  return false;
}

uint8_t ReadRegOpenBus(uint16_t addr, uint8_t open_bus) {
  Snes *snes = g_snes;
  Cart *cart = snes ? snes->cart : nullptr;
  if (sa1_window(cart, addr)) {
    cart_sync_coprocessors(cart, g_cpu.master_cycles);
    return sa1_cpu_read(cart->sa1, 0, addr, open_bus);
  }
  if (addr >= 0x2000 && addr <= 0x2007) return msu1_enabled() ? msu1_read(addr) : open_bus;
  if (!snes) return open_bus;
  if (cart_register_window(cart, addr)) {
    cart_sync_coprocessors(cart, g_cpu.master_cycles);
    return cart_read(cart, 0, addr);
  }
  if (addr == 0x2137) {
    snes_sync_master_clock(snes, g_cpu.master_cycles);
    return ppu_read(snes->ppu, 0x37);
  }
  if (addr >= 0x2100 && addr <= 0x213F) return ppu_read(snes->ppu, (uint8_t)addr);
  if (addr >= 0x2140 && addr <= 0x217F) return snes_read(snes, addr);
  if (addr == 0x2180) return snes_readBBus(snes, 0x80);
  if (addr == 0x4016 || addr == 0x4017) return snes_readReg(snes, addr);
  if (addr >= 0x4200 && addr <= 0x421F) return recomp_read_internal_reg(addr);
  if (addr >= 0x4300 && addr <= 0x437F) return dma_read(snes->dma, addr);
  return open_bus;
}

uint8_t ReadReg(uint16_t addr) { return ReadRegOpenBus(addr, g_cpu.mdr); }

uint16_t ReadRegWord(uint16_t addr) {
  if (addr < 0x2140 || addr > 0x217F || !g_snes) {
    uint8_t lo = ReadRegOpenBus(addr, g_cpu.mdr);
    g_cpu.mdr = lo;
    uint8_t hi = ReadRegOpenBus((uint16_t)(addr + 1), lo);
    g_cpu.mdr = hi;
    return (uint16_t)(lo | hi << 8);
  }
  RtlApuLock();
  rtl_sync_apu_to_cpu_locked();
  const Apu *apu = g_snes->apu;
  uint8_t lo = apu->spc_to_cpu[addr & 3];
  uint8_t hi = apu->spc_to_cpu[(addr + 1) & 3];
  RtlApuUnlock();
  lo = rtl_apu_port_observers_read(addr, lo);
  hi = rtl_apu_port_observers_read((uint16_t)(addr + 1), hi);
  g_cpu.mdr = hi;
  return (uint16_t)(lo | hi << 8);
}

void WriteReg(uint16_t addr, uint8_t value) {
  Snes *snes = g_snes;
  if (snes) snes_sync_master_clock(snes, g_cpu.master_cycles);
  Cart *cart = snes ? snes->cart : nullptr;
  if (sa1_window(cart, addr) || cart_register_window(cart, addr)) {
    cart_sync_coprocessors(cart, g_cpu.master_cycles);
    cart_write(cart, 0, addr, value);
    return;
  }
  if (addr >= 0x2000 && addr <= 0x2007) {
    if (msu1_enabled()) msu1_write(addr, value);
    return;
  }
  if (!snes) return;
  if (addr >= 0x2100 && addr <= 0x213F) {
    ppu_write(snes->ppu, (uint8_t)addr, value);
  } else if (addr >= 0x2140 && addr <= 0x217F) {
    if (!g_rtl_host_hooks.mod_filter_apu_write || !g_rtl_host_hooks.mod_filter_apu_write(addr, value))
      RtlApuWrite(addr, value);
  } else if (addr >= 0x2180 && addr <= 0x2183) {
    snes_writeBBus(snes, (uint8_t)addr, value);
  } else if (addr == 0x4016) {
    snes_writeReg(snes, addr, value);
  } else if (addr >= 0x4200 && addr <= 0x421F) {
    if (addr == 0x420C) g_halyard_last_hdmaen = value;
    if (addr == 0x420D) g_memsel = value & 1;
    recomp_write_internal_reg(addr, value);
  } else if (addr >= 0x4300 && addr <= 0x437F) {
    dma_write(snes->dma, addr, value);
    // The S-DD1 watches the channel registers, as it does on the console's own bus.
    if (cart && cart->type == kCartSdd1 && cart->sdd1) sdd1_dma_channel_write(cart->sdd1, addr, value);
  }
}

void WriteRegWord(uint16_t addr, uint16_t value) {
  if (addr == 0x2118 && g_snes) {
    snes_sync_master_clock(g_snes, g_cpu.master_cycles);
    Ppu *ppu = g_snes->ppu;
    uint16_t index = ppu->vram_address & 0x7FFF;
    ppu->vram[index] = value;
    WsShadowOnVramWrite(index, value);
    ppu->vram_address = (uint16_t)(ppu->vram_address + ppu->vram_increment);
    return;
  }
  if (addr >= 0x2140 && addr <= 0x217F) {
    WriteReg((uint16_t)(addr + 1), (uint8_t)(value >> 8));
    WriteReg(addr, (uint8_t)value);
    return;
  }
  WriteReg(addr, (uint8_t)value);
  WriteReg((uint16_t)(addr + 1), (uint8_t)(value >> 8));
}

uint8_t recomp_read_internal_reg(uint16_t addr) { return g_snes ? snes_readReg(g_snes, addr) : 0; }

void recomp_write_internal_reg(uint16_t addr, uint8_t value) {
  if (g_snes) snes_writeReg(g_snes, addr, value);
}

// ---- ROM pointer -------------------------------------------------------------------

static const uint8_t kNoRomByte = 0;

static const uint8_t *rom_miss(uint32_t addr24) {
  if (!s_first_miss_seen) {
    s_first_miss_seen = true;
    g_fail = 1;
    if (s_offrails_stderr.on())
      fprintf(stderr, "[off-rails-romptr] addr=$%06X PB=$%02X DB=$%02X S=$%04X func=%s interp=$%06X\n",
              (unsigned)addr24, g_cpu.PB, g_cpu.DB, g_cpu.S, g_last_recomp_func ? g_last_recomp_func : "<none>",
              (unsigned)g_interp816_cur_pc);
  }
  return g_rom ? g_rom : &kNoRomByte;
}

const uint8_t *RomPtr(uint32_t addr24) {
  addr24 &= 0xFFFFFF;
  Cart *cart = g_snes ? g_snes->cart : nullptr;
  if (!cart) return rom_miss(addr24);
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t address = (uint16_t)addr24;
  if (cart->type == kCartCx4 && address >= 0x6000 && address < 0x8000 && !(bank & 0x40)) {
    if (const uint8_t *p = cx4_ram_ptr(cart->cx4, address)) return p;
  }
  const uint8_t *p = cart_getRomPtr(cart, bank, address);
  if (!p || bank == 0x7E || bank == 0x7F) return rom_miss(addr24);
  return p;
}

const uint8_t *SnesRomPtr(uint32_t addr24) { return RomPtr(addr24); }

// ---- Pointer helpers ---------------------------------------------------------------

static uint8_t *work_ram() { return g_cpu.wram ? g_cpu.wram : (g_snes ? g_snes->wram : nullptr); }

static const uint8_t *pointer_at(uint32_t a) {
  a &= 0xFFFFFF;
  uint8_t bank = (uint8_t)(a >> 16);
  uint16_t address = (uint16_t)a;
  uint8_t *wram = work_ram();
  if (wram && (bank == 0x7E || bank == 0x7F)) return wram + ((uint32_t)(bank - 0x7E) << 16 | address);
  if (wram && address < 0x2000) return wram + address;
  return RomPtr(a);
}

const uint8_t *IndirPtrDB(uint8_t dp, uint16_t offset) {
  uint8_t *wram = work_ram();
  if (!wram) return RomPtr(0);
  uint16_t pointer = (uint16_t)(wram[dp] | wram[dp + 1] << 8);
  uint8_t bank = g_snes_cpu ? g_snes_cpu->DB : 0;
  return pointer_at(((uint32_t)bank << 16 | pointer) + offset);
}

const uint8_t *IndirPtr_Slow(const uint8_t *long_pointer, uint16_t offset) {
  uint32_t base = (uint32_t)long_pointer[2] << 16 | long_pointer[1] << 8 | long_pointer[0];
  return pointer_at(base + offset);
}

void MemCpy(void *dst, const void *src, int length) {
  if (length > 0) memcpy(dst, src, (size_t)length);
}

int Unreachable() {
  printf("Unreachable!\n");
  if (uint8_t *wram = work_ram()) wram[0x1FFFF] = 1;
  return 0;
}
