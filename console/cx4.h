// The Cx4 coprocessor of this game's cartridge (a Hitachi HG51B signal processor):
// its record, the main CPU's window (RAM $6000-$6BFF, registers $7F40-$7FEF), the
// chip's own view of the cartridge bus, the lazy catch-up against the master clock,
// the instruction set with its two-page program cache and DMA, and the data ROM.
// The cartridge creates, syncs and saves it; the runtime's ROM shim reads its RAM.
#pragma once

#include <cstddef>
#include <cstdint>

struct serializer;

// Observer of data-RAM writes: (user, program position or 0xFFFFFFFF for bus writes,
// RAM offset 0..3071, byte lane 0-2, value).
typedef void (*Cx4RamWriteObserver)(void *user, uint32_t program_position, uint32_t offset, uint32_t lane,
                                    uint32_t value);

enum : uint32_t {
  kCx4DataRamSize = 3072,
  kCx4DataRomWords = 1024,
  kCx4RunRingSize = 4096,
  kCx4SaveSize = 4337,
};

struct Cx4RunEntry {
  uint32_t sequence;
  uint16_t start_bank;
  uint8_t start_pc;
  uint32_t cache_base;
};

// Register block: saved whole as 112 bytes.
struct Cx4Regs {
  uint16_t program_bank;  // 15 bits: the 512-byte program page executing
  uint8_t pc;             // instruction index within the page
  uint8_t flag_n, flag_z, flag_c, flag_v;
  uint8_t irq_flag;
  uint32_t acc;  // 24 bits
  uint16_t page_register;
  uint8_t pad14[2];
  uint64_t product;  // 48 bits
  uint32_t bus_data;
  uint32_t rom_latch;
  uint32_t ram_latch;
  uint32_t bus_address;
  uint32_t ram_pointer;
  uint32_t gpr[16];
  uint8_t pad108[4];
};
static_assert(sizeof(Cx4Regs) == 112, "Cx4 register block is 112 bytes");

// Input/output block: saved whole as 84 bytes.
struct Cx4Io {
  uint8_t locked;  // a DMA between two ROM or two SRAM addresses froze the chip
  uint8_t halted;
  uint8_t irq_disabled;
  uint8_t single_rom;
  uint8_t vectors[32];
  uint8_t rom_wait, ram_wait;  // 0-7
  uint8_t suspend_on, suspend_cycles;
  uint8_t cache_load_pending;
  uint8_t cache_page;
  uint8_t cache_lock[2];
  uint32_t cache_tag[2];
  uint32_t cache_base;
  uint16_t start_bank;
  uint8_t start_pc;
  uint8_t pad59;
  uint8_t dma_busy;
  uint8_t pad61[3];
  uint32_t dma_source;
  uint32_t dma_target;
  uint16_t dma_length;
  uint8_t pad74[2];
  uint8_t bus_busy, bus_reading, bus_writing, bus_wait;
  uint32_t bus_latched_address;
};
static_assert(sizeof(Cx4Io) == 84, "Cx4 input/output block is 84 bytes");

struct Cx4 {
  uint16_t cache[2][256];
  uint32_t data_rom[kCx4DataRomWords];
  uint8_t ram[kCx4DataRamSize];
  Cx4Regs r;
  Cx4Io io;
  uint32_t call_stack[8];  // entry 0 the newest
  const uint8_t *rom_image;
  uint32_t rom_size;
  uint8_t *sram;
  uint32_t sram_size;
  uint8_t irq_line;
  uint32_t data_rom_ready;
  uint64_t last_master;
  int64_t cycle_budget;  // Cx4 cycles owed; negative when the chip ran ahead
  uint32_t clock_remainder;
  int32_t in_sync;
  Cx4RamWriteObserver ram_observer;
  void *ram_observer_user;
  uint32_t current_insn_address;
  Cx4RunEntry run_ring[kCx4RunRingSize];
  uint32_t run_count;
  uint64_t instructions_executed;
  uint32_t rdrom_hits;
  uint32_t rdrom_warned;
  uint8_t rdrom_seen[128];
  uint32_t rdrom_block_hits[4];
  uint32_t rdrom_lowest;
  uint32_t rdrom_highest;
  uint32_t rdrom_range_valid;
  uint8_t dma_lock_reported;
};

// Lifecycle.
Cx4 *cx4_create(const uint8_t *rom, uint32_t rom_size, uint8_t *sram, uint32_t sram_size);
void cx4_destroy(Cx4 *cx4);
void cx4_reset(Cx4 *cx4);
void cx4_saveload(Cx4 *cx4, serializer *s);
void cx4_saveload_clock(Cx4 *cx4, serializer *s);

// Catch-up to master-clock time `master`.
void cx4_sync(Cx4 *cx4, uint64_t master);

// The main CPU's window and register page.
uint8_t cx4_read(Cx4 *cx4, uint16_t addr);
void cx4_write(Cx4 *cx4, uint16_t addr, uint8_t value);
uint8_t cx4_io_read(Cx4 *cx4, uint16_t offset);
void cx4_io_write(Cx4 *cx4, uint16_t offset, uint8_t value);
uint8_t *cx4_ram_ptr(Cx4 *cx4, uint16_t addr);
bool cx4_owns_bus(const Cx4 *cx4);
uint8_t cx4_read_vector_override(Cx4 *cx4, uint16_t addr);

// The chip's own view of the cartridge bus (24-bit addresses).
uint8_t cx4_bus_read(Cx4 *cx4, uint32_t addr24);
void cx4_bus_write(Cx4 *cx4, uint32_t addr24, uint8_t value);

// Interrupt line toward the main CPU.
bool cx4_irq_pending(const Cx4 *cx4);
void cx4_irq_acknowledge(Cx4 *cx4);

void cx4_set_ram_write_observer(Cx4 *cx4, Cx4RamWriteObserver fn, void *user);

// Register file as instructions address it (n is 7 bits).
uint32_t cx4_read_register(Cx4 *cx4, uint8_t n);
void cx4_write_register(Cx4 *cx4, uint8_t n, uint32_t value);

// Data ROM: synthesis, optional check file beside the cartridge or in fixed places.
int cx4_load_firmware(Cx4 *cx4, const char *rom_path);
void cx4_synthesize_data_rom(Cx4 *cx4);
int cx4_verify_against_file(Cx4 *cx4, const char *path);

// Diagnostics (null-safe).
uint8_t cx4_locked(const Cx4 *cx4);
uint64_t cx4_instructions_executed(const Cx4 *cx4);
uint32_t cx4_run_ring_count(const Cx4 *cx4);
uint32_t cx4_run_ring_copy(const Cx4 *cx4, void *out, uint32_t max);
uint32_t cx4_firmware_loaded(const Cx4 *cx4);
uint32_t cx4_rdrom_hits(const Cx4 *cx4);
uint32_t cx4_rdrom_block_hits(const Cx4 *cx4, uint32_t block);
uint32_t cx4_rdrom_distinct(const Cx4 *cx4);
void cx4_rdrom_index_range(const Cx4 *cx4, uint32_t *lowest, uint32_t *highest);
