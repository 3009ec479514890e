// The SA-1 coprocessor of SA-1 cartridges: a second 65816 with 2 KiB of I-RAM, the
// battery RAM (BW-RAM) and the ROM behind its own mapping, a timer, interrupt lines to
// and from the console's CPU, and its data units (DMA, character conversion, bitmap
// view, arithmetic unit, variable-length bit reader). The cartridge creates, syncs and
// saves it; the runtime installs the 65816 core that steps its processor.
#pragma once

#include <cstddef>
#include <cstdint>

struct serializer;
struct Interp816;

// ---- The processor core, supplied from above --------------------------------------------
// The console cannot reach the runtime's 65816 interpreter directly, so the runtime
// installs these operations at start-up (before any SA-1 cartridge is loaded).

typedef uint8_t (*Sa1BusReadFn)(void *user, uint32_t addr24);
typedef void (*Sa1BusWriteFn)(void *user, uint32_t addr24, uint8_t value);

// What the SA-1 reads of its processor between steps.
struct Sa1ProcessorView {
  uint32_t pc24;
  uint16_t X;
  uint8_t i, m, x, e;
  uint8_t waiting, stopped;
  uint8_t nmi_wanted, irq_wanted;
};

struct Sa1ProcessorOps {
  // A processor with the callbacks and the BRK report off; null when memory runs out.
  Interp816 *(*create)(void *user, Sa1BusReadFn read, Sa1BusWriteFn write);
  void (*destroy)(Interp816 *cpu);
  // Power-on state in emulation mode (the reset vector is read through the bus).
  void (*reset)(Interp816 *cpu);
  // Release from reset: power-on state, then PC = pc, PB = DB = 0, not waiting or stopped.
  void (*start)(Interp816 *cpu, uint16_t pc);
  // One step (instruction, interrupt entry or idle cycle); its processor cycles.
  int (*step)(Interp816 *cpu);
  void (*view)(const Interp816 *cpu, Sa1ProcessorView *out);
  void (*set_requests)(Interp816 *cpu, bool nmi, bool irq);
  void (*saveload)(Interp816 *cpu, serializer *s);  // the 28-byte register block
};

void sa1_set_processor_ops(const Sa1ProcessorOps *ops);
const Sa1ProcessorOps *sa1_processor_ops();

// ---- The record ----------------------------------------------------------------------

// Register block: 128 bytes saved whole. Flag bytes hold 0 or 1.
struct Sa1Regs {
  uint8_t cpu_ctrl_bit7;      // $2200 bit 7 as written
  uint8_t sa1_wait;           // $2200 bit 6
  uint8_t sa1_reset;          // $2200 bit 5
  uint8_t cpu_ctrl_bit4;      // $2200 bit 4 as written
  uint8_t msg_to_sa1;         // $2200 bits 0-3
  uint8_t cpu_irq_enable;     // $2201 bit 7: SA-1 IRQ to the CPU
  uint8_t chconv_irq_enable;  // $2201 bit 5
  uint8_t pad7;
  uint16_t sa1_reset_vector;    // $2203/$2204
  uint16_t sa1_nmi_vector;      // $2205/$2206
  uint16_t sa1_irq_vector;      // $2207/$2208
  uint8_t sa1_ctrl_bit7;        // $2209 bit 7 as written
  uint8_t cpu_irq_vector_on;    // $2209 bit 6
  uint8_t cpu_nmi_vector_on;    // $2209 bit 4
  uint8_t msg_to_cpu;           // $2209 bits 0-3
  uint8_t irq_from_cpu_enable;  // $220A bit 7
  uint8_t timer_irq_enable;     // $220A bit 6
  uint8_t dma_irq_enable;       // $220A bit 5
  uint8_t nmi_from_cpu_enable;  // $220A bit 4
  uint16_t cpu_nmi_vector;      // $220C/$220D
  uint16_t cpu_irq_vector;      // $220E/$220F
  uint8_t timer_linear;         // $2210 bit 7
  uint8_t timer_v_irq;          // $2210 bit 1
  uint8_t timer_h_irq;          // $2210 bit 0
  uint8_t pad29;
  uint16_t h_compare;            // $2212/$2213
  uint16_t v_compare;            // $2214/$2215
  uint8_t rom_block_follows[4];  // $2220-$2223 bit 7
  uint8_t rom_block_bank[4];     // $2220-$2223 bits 0-2
  uint8_t cpu_bwram_block;       // $2224 bits 0-4
  uint8_t sa1_bwram_bitmap;      // $2225 bit 7
  uint8_t sa1_bwram_block;       // $2225 bits 0-6
  uint8_t cpu_bwram_write;       // $2226 bit 7
  uint8_t sa1_bwram_write;       // $2227 bit 7
  uint8_t bwram_protect;         // $2228 bits 0-3
  uint8_t cpu_iram_write;        // $2229
  uint8_t sa1_iram_write;        // $222A
  uint8_t dma_enable;            // $2230 bit 7
  uint8_t dma_ctrl_bit6;         // $2230 bit 6 as written
  uint8_t chconv_mode;           // $2230 bit 5
  uint8_t chconv_type1;          // $2230 bit 4
  uint8_t dma_dest;              // $2230 bit 2: 0 I-RAM, 1 BW-RAM
  uint8_t dma_source;            // $2230 bits 0-1: 0 ROM, 1 BW-RAM, 2 I-RAM, 3 none
  uint8_t chconv_ctrl_bit7;      // $2231 bit 7 as written
  uint8_t chconv_width;          // $2231 bits 2-4, at most 5
  uint8_t chconv_depth;          // $2231 bits 0-1: 0 = 8, 1 = 4, 2 = 2 bits per pixel
  uint8_t pad59;
  uint32_t dma_source_address;  // $2232-$2234
  uint32_t dma_dest_address;    // $2235-$2237
  uint16_t dma_count;           // $2238/$2239
  uint8_t bitmap_2bpp;          // $223F bit 7
  uint8_t brf[16];              // $2240-$224F
  uint8_t math_sum;             // $2250 bit 1
  uint8_t math_divide;          // $2250 bit 0
  uint8_t pad89;
  uint16_t math_a;  // $2251/$2252
  uint16_t math_b;  // $2253/$2254
  uint8_t pad94[2];
  uint64_t math_result;  // 40 bits used
  uint8_t math_overflow;
  uint8_t vbr_auto;            // $2258 bit 7
  uint8_t vbr_bits;            // $2258 bits 0-3, 0 stored as 16
  uint8_t vbr_offset;          // 0-7
  uint32_t vbr_address;        // $2259-$225B
  uint8_t cpu_irq_pending;     // SA-1 IRQ to the CPU
  uint8_t chconv_irq_pending;  // character-conversion IRQ to the CPU
  uint8_t irq_from_cpu_pending;
  uint8_t timer_irq_pending;
  uint8_t dma_irq_pending;
  uint8_t nmi_from_cpu_pending;
  uint16_t latched_h;
  uint16_t latched_v;
  // Sources already delivered to the processor since they last became pending
  // (kSa1Delivered* bits); a source is delivered once per raise.
  uint8_t delivered;
  uint8_t pad123[5];
};
static_assert(sizeof(Sa1Regs) == 128, "SA-1 register block is 128 bytes");
static_assert(offsetof(Sa1Regs, dma_source_address) == 60 && offsetof(Sa1Regs, brf) == 71 &&
                  offsetof(Sa1Regs, math_result) == 96 && offsetof(Sa1Regs, vbr_address) == 108 &&
                  offsetof(Sa1Regs, latched_h) == 118 && offsetof(Sa1Regs, delivered) == 122,
              "SA-1 register block layout");

enum : uint8_t {
  kSa1DeliveredNmi = 1,
  kSa1DeliveredCpuIrq = 2,
  kSa1DeliveredTimerIrq = 4,
  kSa1DeliveredDmaIrq = 8,
};

enum : uint32_t { kSa1IramSize = 2048, kSa1SaveSize = 2238 };

struct Sa1Observation {
  uint32_t pc24;
  uint64_t clock;
  const uint8_t *iram;
  const uint8_t *bwram;
  uint64_t iram_size;
  uint64_t bwram_size;
  uint16_t x;
};
typedef void (*Sa1Observer)(void *context, const Sa1Observation *observation);

struct Sa1 {
  const uint8_t *rom;
  uint32_t rom_size;
  uint8_t *bwram;
  uint32_t bwram_size;
  uint8_t iram[kSa1IramSize];
  Interp816 *cpu;
  Sa1Regs r;
  uint64_t clock;  // master clocks
  uint64_t instructions;
  uint32_t hcounter;
  uint16_t vcounter;
  uint8_t brf_row;
  uint8_t chconv_active;
  uint8_t open_bus;
  uint8_t vector_override;  // 0 none, 1 SA-1 NMI vector, 2 SA-1 IRQ vector
  uint32_t extra_cycles;
  uint32_t cpu_bus_address;
  Sa1Observer observer;
  void *observer_context;
  uint32_t observer_pcs[4];
  uint64_t observer_count;
};

Sa1 *sa1_create(const uint8_t *rom, uint32_t rom_size, uint8_t *bwram, uint32_t bwram_size);
void sa1_reset(Sa1 *sa1);
void sa1_destroy(Sa1 *sa1);
void sa1_set_cpu_bus_address(Sa1 *sa1, uint32_t addr24);
// Runs the SA-1 until its clock reaches `end` master clocks (the last step may pass it).
void sa1_sync(Sa1 *sa1, uint64_t end);
uint8_t sa1_cpu_read(Sa1 *sa1, uint8_t bank, uint16_t addr, uint8_t open_bus_in);
void sa1_cpu_write(Sa1 *sa1, uint8_t bank, uint16_t addr, uint8_t value);
uint8_t *sa1_cpu_memory_ptr(Sa1 *sa1, uint8_t bank, uint16_t addr);
// The cartridge's IRQ line to the console's CPU.
bool sa1_cpu_irq_pending(const Sa1 *sa1);
void sa1_saveload(Sa1 *sa1, serializer *s);
bool sa1_set_observer(Sa1 *sa1, const uint32_t *pcs, size_t count, Sa1Observer fn, void *context);
uint64_t sa1_instructions_executed(const Sa1 *sa1);
uint64_t sa1_master_clock(const Sa1 *sa1);
// The processor's bus (user = the Sa1 record).
uint8_t sa1_bus_read(void *user, uint32_t addr24);
void sa1_bus_write(void *user, uint32_t addr24, uint8_t value);
