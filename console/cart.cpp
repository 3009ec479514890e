// The cartridge: ROM image and battery RAM ownership, address decoding by cartridge
// type, the coprocessor record and its catch-up, and the cartridge's save/load block.
// Called by the console's memory map, the runtime's bus and register shims, and the
// ROM loader (cart_load).
#include "console/cart.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/serializer.h"
#include "console/cx4.h"
#include "console/dsp1.h"
#include "console/sa1.h"
#include "console/sdd1.h"
#include "console/snes.h"
#include "console/snes_other.h"
#include "console/superfx.h"

static const char *cart_chip_name(uint8_t type) {
  switch (type) {
    case kCartSuperfx: return "SuperFX";
    case kCartCx4: return "Cx4";
    case kCartDsp1:
    case kCartDsp1Hirom: return "DSP-1";
    case kCartSa1: return "SA-1";
    case kCartSdd1: return "S-DD1";
    default: return "cartridge";
  }
}

Cart *cart_init(Snes *snes) {
  Cart *cart = static_cast<Cart *>(calloc(1, sizeof(Cart)));
  if (!cart) return nullptr;
  cart->snes = snes;
  if (snes) cart->clock_source = &snes->master_clock;
  return cart;
}

static void cart_drop_contents(Cart *cart) {
  superfx_destroy(cart->superfx);
  cart->superfx = nullptr;
  cx4_destroy(cart->cx4);
  cart->cx4 = nullptr;
  dsp1_destroy(cart->dsp1);
  cart->dsp1 = nullptr;
  sa1_destroy(cart->sa1);
  cart->sa1 = nullptr;
  sdd1_destroy(cart->sdd1);
  cart->sdd1 = nullptr;
  free(cart->rom);
  free(cart->ram);
  cart->rom = nullptr;
  cart->ram = nullptr;
  cart->rom_size = cart->rom_real_size = cart->ram_size = 0;
  cart->type = kCartUnknown;
}

void cart_free(Cart *cart) {
  if (!cart) return;
  cart_drop_contents(cart);
  free(cart);
}

void cart_reset(Cart *cart) {
  if (!cart) return;
  if (cart->superfx) superfx_reset(cart->superfx);
  if (cart->cx4) cx4_reset(cart->cx4);
  if (cart->dsp1) dsp1_reset(cart->dsp1);
  if (cart->sa1) sa1_reset(cart->sa1);
  if (cart->sdd1) sdd1_reset(cart->sdd1);
}

// Creates the coprocessor of the cartridge's type; false when memory runs out.
static bool create_coprocessor(Cart *cart) {
  switch (cart->type) {
    case kCartSuperfx:
      cart->superfx = superfx_create(cart->rom, cart->rom_size, cart->ram, cart->ram_size);
      return cart->superfx != nullptr;
    case kCartCx4:
      cart->cx4 = cx4_create(cart->rom, cart->rom_size, cart->ram, cart->ram_size);
      if (!cart->cx4) return false;
      cx4_load_firmware(cart->cx4, snes_rom_path());
      return true;
    case kCartDsp1:
    case kCartDsp1Hirom:
      // A missing firmware leaves the chip inert; the cartridge still loads.
      cart->dsp1 = dsp1_create();
      if (!cart->dsp1) return false;
      dsp1_load_firmware(cart->dsp1, snes_rom_path());
      return true;
    case kCartSa1:
      cart->sa1 = sa1_create(cart->rom, cart->rom_size, cart->ram, cart->ram_size);
      return cart->sa1 != nullptr;
    case kCartSdd1:
      cart->sdd1 = sdd1_create(cart->rom, cart->rom_size, cart->ram, cart->ram_size);
      return cart->sdd1 != nullptr;
    default: return true;
  }
}

bool cart_irq_pending(const Cart *cart) {
  if (!cart) return false;
  if (cart->superfx && cart->superfx->irq_line) return true;
  if (cart->cx4 && cx4_irq_pending(cart->cx4)) return true;
  return cart->sa1 && sa1_cpu_irq_pending(cart->sa1);
}

bool cart_load(Cart *cart, uint8_t type, const uint8_t *image, int size, int ram_size) {
  if (!cart) return false;
  if (!image || size <= 0 || ram_size < 0) {
    fprintf(stderr, "[cart] no cartridge image to load\n");
    return false;
  }
  cart_drop_contents(cart);
  cart->rom = static_cast<uint8_t *>(malloc((size_t)size));
  cart->ram = ram_size > 0 ? static_cast<uint8_t *>(calloc(1, (size_t)ram_size)) : nullptr;
  if (!cart->rom || (ram_size > 0 && !cart->ram)) {
    fprintf(stderr, "[cart] out of memory loading a %d-byte cartridge\n", size);
    cart_drop_contents(cart);
    return false;
  }
  memcpy(cart->rom, image, (size_t)size);
  cart->rom_size = cart->rom_real_size = (uint32_t)size;
  cart->ram_size = (uint32_t)ram_size;
  cart->type = type;
  if (!create_coprocessor(cart)) {
    fprintf(stderr, "[cart] cannot create the %s coprocessor (out of memory, or no processor core installed)\n",
            cart_chip_name(type));
    cart_drop_contents(cart);
    return false;
  }
  return true;
}

void cart_saveload(Cart *cart, serializer *s) {
  if (!cart || !s) return;
  if (cart->ram_size) sl_bytes(s, cart->ram, cart->ram_size);
  if (cart->superfx && snes_saveload_get_version() > 8) superfx_saveload(cart->superfx, s);
  if (cart->cx4) cx4_saveload(cart->cx4, s);
  if (cart->dsp1) dsp1_saveload(cart->dsp1, s);
  if (cart->sdd1) sdd1_saveload(cart->sdd1, s);
  if (cart->sa1) {
    sl(s, cart->cpu_bus);
    sa1_saveload(cart->sa1, s);
  }
}

void cart_set_master_clock_source(Cart *cart, const uint64_t *source) {
  if (cart) cart->clock_source = source;
}

void cart_sync_coprocessors(Cart *cart, uint64_t master_time) {
  if (!cart) return;
  if (cart->superfx) superfx_sync(cart->superfx, master_time);
  if (cart->cx4) cx4_sync(cart->cx4, master_time);
  if (cart->dsp1) dsp1_sync(cart->dsp1, master_time);
  if (cart->sdd1) sdd1_sync(cart->sdd1, master_time);
  if (cart->sa1) {
    sa1_set_cpu_bus_address(cart->sa1, cart->cpu_bus);
    sa1_sync(cart->sa1, master_time);
  }
}

static inline void cart_sync_from_source(Cart *cart) {
  cart_sync_coprocessors(cart, cart->clock_source ? *cart->clock_source : 0);
}

static inline bool in_lorom_sram_banks(uint8_t bank) { return (bank >= 0x70 && bank <= 0x7D) || bank >= 0xF0; }

// LoROM battery RAM: banks $70-$7D and $F0-$FF below $8000. -1 when not there.
static inline int64_t lorom_sram_offset(const Cart *cart, uint8_t bank, uint16_t address) {
  if (!cart->ram_size || address >= 0x8000 || !in_lorom_sram_banks(bank)) return -1;
  return (int64_t)(((uint32_t)(bank & 0x0F) << 15 | address) & (cart->ram_size - 1));
}

// HiROM battery RAM: banks $00-$3F and $80-$BF at $6000-$7FFF.
static inline int64_t hirom_sram_offset(const Cart *cart, uint8_t bank, uint16_t address) {
  if (!cart->ram_size || (bank & 0x40) || address < 0x6000 || address >= 0x8000) return -1;
  return (int64_t)(((uint32_t)(bank & 0x3F) << 13 | (address & 0x1FFF)) & (cart->ram_size - 1));
}

// Offset into the image, wrapped by its size (a power of two after the loader's fill).
static inline uint32_t rom_wrap(const Cart *cart, uint32_t offset) {
  uint32_t size = cart->rom_size;
  return (size & (size - 1)) == 0 ? offset & (size - 1) : offset % size;
}

static inline const uint8_t *lorom_ptr(const Cart *cart, uint8_t bank, uint16_t address) {
  return cart->rom + rom_wrap(cart, (uint32_t)(bank & 0x7F) << 15 | (address & 0x7FFF));
}

static inline const uint8_t *hirom_ptr(const Cart *cart, uint8_t bank, uint16_t address) {
  return cart->rom + rom_wrap(cart, (uint32_t)(bank & 0x3F) << 16 | address);
}

// The DSP-1 boards: the chip's ports at $6000-$7FFF of banks $00-$1F/$80-$9F, battery
// RAM at $6000-$7FFF of banks $20-$3F/$A0-$BF.
static inline bool in_dsp_window(uint8_t bank, uint16_t address) {
  return (bank & 0x60) == 0 && address >= 0x6000 && address < 0x8000;
}

static inline int64_t dsp_sram_offset(const Cart *cart, uint8_t bank, uint16_t address) {
  if (!cart->ram_size || (bank & 0x60) != 0x20 || address < 0x6000 || address >= 0x8000) return -1;
  return (int64_t)(address & (cart->ram_size - 1) & 0x1FFF);
}

static const uint8_t *lorom_rule_ptr(const Cart *cart, uint8_t bank, uint16_t address) {
  if (in_lorom_sram_banks(bank)) {
    if (address >= 0x8000 || !cart->ram_size) return lorom_ptr(cart, bank, address);
    return nullptr;
  }
  return ((bank & 0x40) || address >= 0x8000) ? lorom_ptr(cart, bank, address) : nullptr;
}

static const uint8_t *hirom_rule_ptr(const Cart *cart, uint8_t bank, uint16_t address) {
  return ((bank & 0x40) || address >= 0x8000) ? hirom_ptr(cart, bank, address) : nullptr;
}

static const uint8_t *dsp1_rom_ptr(const Cart *cart, uint8_t bank, uint16_t address, bool hirom) {
  if (address >= 0x6000 && address < 0x8000) {
    if (in_dsp_window(bank, address) || (cart->ram_size && (bank & 0x60) == 0x20)) return nullptr;
    if (cart->ram_size) return hirom ? hirom_ptr(cart, bank, address) : lorom_ptr(cart, bank, address);
  }
  return hirom ? hirom_rule_ptr(cart, bank, address) : lorom_rule_ptr(cart, bank, address);
}

static const uint8_t *sdd1_rom_ptr(Cart *cart, uint8_t bank, uint16_t address) {
  if (!(bank & 0x40) && address >= 0x4800 && address <= 0x4807) return nullptr;
  if (bank <= 0xBF) {
    uint32_t off = sdd1_lorom_window_offset(cart->sdd1, bank, address);
    return off != kSdd1NoOffset ? cart->rom + rom_wrap(cart, off) : lorom_rule_ptr(cart, bank, address);
  }
  uint32_t off = sdd1_mmc_offset(cart->sdd1, (uint32_t)bank << 16 | address);
  return off != kSdd1NoOffset ? cart->rom + rom_wrap(cart, off) : nullptr;
}

const uint8_t *cart_getRomPtr(Cart *cart, uint8_t bank, uint16_t address) {
  if (!cart || !cart->rom || !cart->rom_size || bank == 0x7E || bank == 0x7F) return nullptr;
  switch (cart->type) {
    case kCartLorom: return lorom_rule_ptr(cart, bank, address);
    case kCartHirom: return hirom_rule_ptr(cart, bank, address);
    case kCartCx4: return ((bank & 0x40) || address >= 0x8000) ? lorom_ptr(cart, bank, address) : nullptr;
    case kCartSuperfx: return nullptr;  // the chip may own the ROM: every read goes through it
    case kCartDsp1: return dsp1_rom_ptr(cart, bank, address, false);
    case kCartDsp1Hirom: return dsp1_rom_ptr(cart, bank, address, true);
    case kCartSa1: return sa1_cpu_memory_ptr(cart->sa1, bank, address);
    case kCartSdd1: return sdd1_rom_ptr(cart, bank, address);
    default: return nullptr;
  }
}

static inline uint8_t rom_byte(Cart *cart, uint8_t bank, uint16_t address) {
  const uint8_t *p = cart_getRomPtr(cart, bank, address);
  return p ? *p : 0;
}

static uint8_t dsp1_cart_read(Cart *cart, uint8_t bank, uint16_t address) {
  if (in_dsp_window(bank, address)) return dsp1_read(cart->dsp1, address >= 0x7000 ? 1 : 0);
  int64_t off = dsp_sram_offset(cart, bank, address);
  if (off >= 0) return cart->ram[off];
  if (cart->type == kCartDsp1) {
    off = lorom_sram_offset(cart, bank, address);
    if (off >= 0) return cart->ram[off];
  }
  return rom_byte(cart, bank, address);
}

static uint8_t sdd1_cart_read(Cart *cart, uint8_t bank, uint16_t address) {
  if (!(bank & 0x40) && address >= 0x4800 && address <= 0x4807) return sdd1_read(cart->sdd1, address);
  if (bank <= 0xBF || !cart->sdd1) {
    int64_t off = bank <= 0xBF ? lorom_sram_offset(cart, bank, address) : -1;
    return off >= 0 ? cart->ram[off] : rom_byte(cart, bank, address);
  }
  uint32_t addr24 = (uint32_t)bank << 16 | address;
  uint8_t v;
  if (address >= 0x8000 && sdd1_cpu_read(cart->sdd1, addr24, &v)) return v;
  return sdd1_mmc_read(cart->sdd1, addr24);
}

// The SuperFX board: ROM and RAM through the chip, registers at $3000-$32FF.
static uint8_t superfx_board_read(SuperFx *sfx, uint8_t bank, uint16_t address) {
  if (bank & 0x40) {
    if ((bank & 0x7E) == 0x70) return superfx_cpu_read_ram(sfx, (uint32_t)(bank & 1) << 16 | address, 0);
    return superfx_cpu_read_rom(sfx, (uint32_t)((bank & 0x7F) - 0x40) << 16 | address);
  }
  if (address >= 0x3000 && address < 0x3300) return superfx_cpu_read_io(sfx, address);
  if (address >= 0x6000 && address < 0x8000) return superfx_cpu_read_ram(sfx, address & 0x1FFF, 0);
  if (address >= 0x8000) return superfx_cpu_read_rom(sfx, (uint32_t)(bank & 0x7F) << 15 | (address & 0x7FFF));
  return 0;
}

static void superfx_board_write(SuperFx *sfx, uint8_t bank, uint16_t address, uint8_t value) {
  if (bank & 0x40) {
    if ((bank & 0x7E) == 0x70) superfx_cpu_write_ram(sfx, (uint32_t)(bank & 1) << 16 | address, value);
    return;
  }
  if (address >= 0x3000 && address < 0x3300)
    superfx_cpu_write_io(sfx, address, value);
  else if (address >= 0x6000 && address < 0x8000)
    superfx_cpu_write_ram(sfx, address & 0x1FFF, value);
}

uint8_t cart_read(Cart *cart, uint8_t bank, uint16_t address) {
  int64_t off;
  switch (cart->type) {
    case kCartSuperfx: return cart->superfx ? superfx_board_read(cart->superfx, bank, address) : 0;
    case kCartLorom:
      off = lorom_sram_offset(cart, bank, address);
      return off >= 0 ? cart->ram[off] : rom_byte(cart, bank, address);
    case kCartHirom:
      off = hirom_sram_offset(cart, bank, address);
      return off >= 0 ? cart->ram[off] : rom_byte(cart, bank, address);
    case kCartCx4:
      cart_sync_from_source(cart);
      if (!(bank & 0x40) && address >= 0x6000 && address < 0x8000) return cx4_read(cart->cx4, address);
      if ((bank == 0x00 || bank == 0x80) && address > 0xFFBF && cx4_owns_bus(cart->cx4))
        return cx4_read_vector_override(cart->cx4, address);
      off = lorom_sram_offset(cart, bank, address);
      return off >= 0 ? cart->ram[off] : rom_byte(cart, bank, address);
    case kCartDsp1:
    case kCartDsp1Hirom: cart_sync_from_source(cart); return dsp1_cart_read(cart, bank, address);
    case kCartSa1: cart_sync_from_source(cart); return sa1_cpu_read(cart->sa1, bank, address, 0xFF);
    case kCartSdd1: cart_sync_from_source(cart); return sdd1_cart_read(cart, bank, address);
    default: return 0;
  }
}

static void write_sram(Cart *cart, int64_t off, uint8_t value) {
  if (off >= 0) cart->ram[off] = value;
}

void cart_write(Cart *cart, uint8_t bank, uint16_t address, uint8_t value) {
  switch (cart->type) {
    case kCartSuperfx:
      if (cart->superfx) superfx_board_write(cart->superfx, bank, address, value);
      return;
    case kCartLorom: write_sram(cart, lorom_sram_offset(cart, bank, address), value); return;
    case kCartHirom: write_sram(cart, hirom_sram_offset(cart, bank, address), value); return;
    case kCartCx4:
      cart_sync_from_source(cart);
      if (!(bank & 0x40) && address >= 0x6000 && address < 0x8000) {
        cx4_write(cart->cx4, address, value);
        return;
      }
      write_sram(cart, lorom_sram_offset(cart, bank, address), value);
      return;
    case kCartDsp1:
    case kCartDsp1Hirom: {
      cart_sync_from_source(cart);
      if (in_dsp_window(bank, address)) {
        dsp1_write(cart->dsp1, address >= 0x7000 ? 1 : 0, value);
        return;
      }
      int64_t off = dsp_sram_offset(cart, bank, address);
      if (off < 0 && cart->type == kCartDsp1) off = lorom_sram_offset(cart, bank, address);
      write_sram(cart, off, value);
      return;
    }
    case kCartSa1:
      cart_sync_from_source(cart);
      sa1_cpu_write(cart->sa1, bank, address, value);
      return;
    case kCartSdd1:
      cart_sync_from_source(cart);
      if (!(bank & 0x40) && address >= 0x4800 && address <= 0x4807) {
        sdd1_write(cart->sdd1, address, value);
        return;
      }
      write_sram(cart, lorom_sram_offset(cart, bank, address), value);
      return;
    default: return;
  }
}
