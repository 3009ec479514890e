// The cartridge: owns the ROM image and the battery RAM, decodes the CPU addresses
// that fall to the cartridge by its type, and owns at most one coprocessor record.
// Reached from the console's memory map, the runtime's bus (cart_read, cart_write,
// cart_getRomPtr, cart_note_cpu_bus) and the register shims (cart_sync_coprocessors).
#pragma once

#include <cstdint>

struct serializer;
struct Snes;
struct SuperFx;
struct Cx4;
struct Dsp1;
struct Sa1;
struct Sdd1;

// Cartridge types: the number the ROM loader prints as "cartType".
enum CartType : uint8_t {
  kCartUnknown = 0,  // nothing decoded
  kCartLorom = 1,
  kCartHirom = 2,
  kCartSuperfx = 3,
  kCartCx4 = 4,        // the type of this game
  kCartDsp1 = 5,       // DSP-1 on a LoROM board
  kCartDsp1Hirom = 6,  // DSP-1 on a HiROM board
  kCartSa1 = 7,
  kCartSdd1 = 8,
};

struct Cart {
  Snes *snes;
  uint8_t type;
  uint8_t *rom;  // owned copy, filled to a power of two
  uint32_t rom_size;
  uint32_t rom_real_size;  // image size before the mirror fill
  uint8_t *ram;            // owned battery RAM, null when ram_size is 0
  uint32_t ram_size;
  const uint64_t *clock_source;  // master clock that coprocessors are synced to
  uint32_t cpu_bus;              // last CPU bus address, bank << 16 | address
  SuperFx *superfx;
  Cx4 *cx4;
  Dsp1 *dsp1;
  Sa1 *sa1;
  Sdd1 *sdd1;
};

Cart *cart_init(Snes *snes);
void cart_free(Cart *cart);
void cart_reset(Cart *cart);
// Installs an image of `size` bytes with `ram_size` bytes of zeroed battery RAM and
// creates the coprocessor of the type. False (one "[cart]" line) for a type whose
// coprocessor is not built or when memory runs out; the cartridge is then empty.
// A DSP-1 without its firmware file still loads, with the chip inert.
bool cart_load(Cart *cart, uint8_t type, const uint8_t *image, int size, int ram_size);
void cart_saveload(Cart *cart, serializer *s);

void cart_set_master_clock_source(Cart *cart, const uint64_t *source);
// Runs on every bus access of translated code: only stores the address.
inline void cart_note_cpu_bus(Cart *cart, uint8_t bank, uint16_t address) {
  if (cart) cart->cpu_bus = (uint32_t)bank << 16 | address;
}
void cart_sync_coprocessors(Cart *cart, uint64_t master_time);
// A coprocessor that cart_sync_coprocessors moves is present.
inline bool cart_has_coprocessor(const Cart *cart) {
  return cart && (cart->superfx || cart->cx4 || cart->dsp1 || cart->sdd1 || cart->sa1);
}
// The cartridge's IRQ line to the console's CPU: any coprocessor that raises one.
bool cart_irq_pending(const Cart *cart);

uint8_t cart_read(Cart *cart, uint8_t bank, uint16_t address);
void cart_write(Cart *cart, uint8_t bank, uint16_t address, uint8_t value);
// Host pointer to the ROM byte at the address, or null when the address is not ROM.
const uint8_t *cart_getRomPtr(Cart *cart, uint8_t bank, uint16_t address);
