// The cartridge: ROM image and battery RAM ownership, address decoding by cartridge
// type, the coprocessor record and its catch-up, and the cartridge's save/load block.
// Called by the console's memory map, the runtime's bus and register shims, and the
// ROM loader (cart_load).
#include "console/cart.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/cx4.h"
#include "console/serializer.h"
#include "console/snes.h"
#include "console/snes_other.h"
#include "console/superfx.h"

const char *cart_unbuilt_chip_name(uint8_t type) {
  switch (type) {
    case kCartDsp1:
    case kCartDsp1Hirom: return "DSP-1";
    case kCartSa1: return "SA-1";
    case kCartSdd1: return "S-DD1";
    default: return nullptr;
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
}

bool cart_load(Cart *cart, uint8_t type, const uint8_t *image, int size, int ram_size) {
  if (!cart) return false;
  if (const char *chip = cart_unbuilt_chip_name(type)) {
    fprintf(stderr, "[cart] this cartridge needs the %s coprocessor, which this build does not emulate; not loaded\n",
            chip);
    return false;
  }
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
  if (type == kCartSuperfx) {
    cart->superfx = superfx_create(cart->rom, cart->rom_size, cart->ram, cart->ram_size);
    if (!cart->superfx) {
      fprintf(stderr, "[cart] out of memory creating the SuperFX\n");
      cart_drop_contents(cart);
      return false;
    }
  }
  if (type == kCartCx4) {
    cart->cx4 = cx4_create(cart->rom, cart->rom_size, cart->ram, cart->ram_size);
    if (!cart->cx4) {
      fprintf(stderr, "[cart] out of memory creating the Cx4\n");
      cart_drop_contents(cart);
      return false;
    }
    cx4_load_firmware(cart->cx4, snes_rom_path());
  }
  return true;
}

void cart_saveload(Cart *cart, serializer *s) {
  if (!cart || !s) return;
  if (cart->ram_size) sl_bytes(s, cart->ram, cart->ram_size);
  if (cart->superfx && snes_saveload_get_version() > 8) superfx_saveload(cart->superfx, s);
  if (cart->cx4) cx4_saveload(cart->cx4, s);
}

void cart_set_master_clock_source(Cart *cart, const uint64_t *source) {
  if (cart) cart->clock_source = source;
}

void cart_sync_coprocessors(Cart *cart, uint64_t master_time) {
  if (!cart) return;
  if (cart->superfx) superfx_sync(cart->superfx, master_time);
  if (cart->cx4) cx4_sync(cart->cx4, master_time);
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

const uint8_t *cart_getRomPtr(Cart *cart, uint8_t bank, uint16_t address) {
  if (!cart || !cart->rom || !cart->rom_size || bank == 0x7E || bank == 0x7F) return nullptr;
  switch (cart->type) {
    case kCartLorom:
      if (in_lorom_sram_banks(bank)) {
        if (address >= 0x8000 || !cart->ram_size) return lorom_ptr(cart, bank, address);
        return nullptr;
      }
      return ((bank & 0x40) || address >= 0x8000) ? lorom_ptr(cart, bank, address) : nullptr;
    case kCartHirom: return ((bank & 0x40) || address >= 0x8000) ? hirom_ptr(cart, bank, address) : nullptr;
    case kCartCx4: return ((bank & 0x40) || address >= 0x8000) ? lorom_ptr(cart, bank, address) : nullptr;
    case kCartSuperfx: return nullptr;  // the chip may own the ROM: every read goes through it
    default:
      // Unknown, and the types whose coprocessors this build refuses to load.
      return nullptr;
  }
}

static inline uint8_t rom_byte(Cart *cart, uint8_t bank, uint16_t address) {
  const uint8_t *p = cart_getRomPtr(cart, bank, address);
  return p ? *p : 0;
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
    default: return 0;
  }
}

void cart_write(Cart *cart, uint8_t bank, uint16_t address, uint8_t value) {
  int64_t off;
  switch (cart->type) {
    case kCartSuperfx:
      if (cart->superfx) superfx_board_write(cart->superfx, bank, address, value);
      return;
    case kCartLorom:
      off = lorom_sram_offset(cart, bank, address);
      if (off >= 0) cart->ram[off] = value;
      return;
    case kCartHirom:
      off = hirom_sram_offset(cart, bank, address);
      if (off >= 0) cart->ram[off] = value;
      return;
    case kCartCx4:
      cart_sync_from_source(cart);
      if (!(bank & 0x40) && address >= 0x6000 && address < 0x8000) {
        cx4_write(cart->cx4, address, value);
        return;
      }
      off = lorom_sram_offset(cart, bank, address);
      if (off >= 0) cart->ram[off] = value;
      return;
    default: return;
  }
}
