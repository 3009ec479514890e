// The SuperFX graphics processor of type-3 cartridges: a 16-bit RISC core with
// sixteen registers, a 512-byte instruction cache, ROM and RAM buffers, a pixel
// plotter writing bitplane tiles into cartridge RAM and an interrupt line to the
// main CPU. The cartridge creates, syncs and saves it and decodes the main CPU's
// addresses for it; the chip catches up against the master clock when touched.
// Two optional enhancement modes (a widescreen re-render and a presentation replay)
// sit around the processor; with mode 0 none of their paths is taken.
#pragma once

#include <cstddef>
#include <cstdint>

struct serializer;
struct SuperFx;

enum : uint32_t {
  kSuperFxSaveSize = 696,
  kSuperFxTraceSize = 256,
  kSuperFxJobLogSize = 4096,
  kSuperFxWideBufferSize = 153600,
  kSuperFxMaxExtraColumns = 288,
  kSuperFxMaxRows = 192,
  kSuperFxMaxZeroWords = 8,
};

// Status flags.
enum : uint16_t {
  kSfxZero = 1u << 1,
  kSfxCarry = 1u << 2,
  kSfxSign = 1u << 3,
  kSfxOverflow = 1u << 4,
  kSfxGo = 1u << 5,
  kSfxRomBusy = 1u << 6,
  kSfxAlt1 = 1u << 8,
  kSfxAlt2 = 1u << 9,
  kSfxImmLow = 1u << 10,
  kSfxImmHigh = 1u << 11,
  kSfxPrefix = 1u << 12,
  kSfxIrq = 1u << 15,
};

struct SuperFxReg {
  uint16_t value;
  uint8_t modified;
  uint8_t pad;
};

// One 8-pixel row of the plotter: offset = (y << 5) | (x >> 3), all ones when empty.
struct SuperFxPixelCache {
  uint16_t offset;
  uint8_t pending;  // bit p: slot p holds a plotted colour
  uint8_t colours[8];
  uint8_t pad;
};

// The saved state: exactly the 696-byte snapshot body, little-endian as it lies.
struct SuperFxState {
  SuperFxReg r[16];  // r[15] program counter, r[14] ROM read pointer
  uint16_t status;
  uint8_t code_bank;  // 7 bits
  uint8_t rom_bank;   // 7 bits
  uint8_t ram_bank;   // 1 bit
  uint8_t pad69;
  uint16_t code_cache_base;
  uint8_t screen_base;
  uint8_t screen_mode;  // bits 0-1 depth, 2 and 5 height, 3 RAM owned, 4 ROM owned
  uint8_t colour;
  uint8_t plot_option;  // transparent, dither, high nibble, freeze high, object layout
  uint8_t backup_ram_enable;
  uint8_t version_code;
  uint8_t config;  // bit 5 fast multiplier, bit 7 interrupt mask
  uint8_t clock_select;
  uint8_t pipeline;  // the prefetched next opcode
  uint8_t pad81;
  uint16_t ram_address;  // last RAM word address of a load or store
  uint8_t source_reg, dest_reg;
  uint8_t pad86[2];
  uint32_t rom_buffer_countdown;
  uint8_t rom_buffer_byte;
  uint8_t pad93[3];
  uint32_t ram_buffer_countdown;
  uint16_t ram_buffer_address;
  uint8_t ram_buffer_byte;
  uint8_t code_cache[512];
  uint8_t code_cache_valid[32];
  uint8_t pad647;
  SuperFxPixelCache pixel_cache[2];  // primary, secondary
  uint64_t last_master;
  int64_t cycle_budget;  // master clocks owed
  uint8_t irq_line;
  uint8_t pad689[7];
};
static_assert(sizeof(SuperFxState) == kSuperFxSaveSize, "SuperFX snapshot body is 696 bytes");

struct SuperFxTraceEntry {
  uint64_t step;
  uint32_t status_pc;  // status << 16 | r15
  uint8_t code_bank;
  uint8_t opcode;
};

struct SuperFxJob {
  uint64_t start;
  uint64_t end;
  uint32_t address;  // code_bank << 16 | start address
  uint32_t pad;
};
static_assert(sizeof(SuperFxJob) == 24, "job log entries are 24 bytes");

struct SuperFxPcHook;
typedef void (*SuperFxPcHookFn)(SuperFx *sfx, uint32_t address, void *user, const SuperFxPcHook *hook);
struct SuperFxPcHook {
  uint32_t address;  // 24 bits
  SuperFxPcHookFn callback;
  void *user;
};

// Presentation replay: start (user, live chip, RAM copy) -> non-zero arms it;
// done (user, replay record or null when the run hit its guard).
typedef uint8_t (*SuperFxReplayStartFn)(void *user, SuperFx *live, uint8_t *ram_copy);
typedef void (*SuperFxReplayDoneFn)(void *user, SuperFx *replay);
struct SuperFxReplay;

struct SuperFxWidescreen {
  uint8_t *buffers[4];  // 0 colours, 1 coverage of the frame being drawn; 2, 3 latched
  SuperFx *shadow;      // the captured job
  uint8_t *ram_copy;
  SuperFx *scratch;  // the record and RAM a render runs on, made with the others
  uint8_t *scratch_ram;
  uint16_t width;
  uint16_t extra;  // at most 288
  uint8_t rows;    // at most 192
  uint8_t captured, render_requested, rendering, frame_available, last_render_ok;
  uint8_t zero_word_count;
  uint16_t zero_words[kSuperFxMaxZeroWords];
  uint16_t left, right;
  uint16_t job_start;
  uint8_t trigger_bank;
  uint16_t trigger_pc;
  uint16_t left_offset, right_offset;
};

// The chip's record. The saved state comes first so it can be copied as one block.
struct SuperFx : SuperFxState {
  const uint8_t *rom_image;
  uint32_t rom_size, rom_mask;
  uint8_t *ram;
  uint32_t ram_size, ram_mask;
  uint64_t steps;
  SuperFxTraceEntry trace[kSuperFxTraceSize];
  uint32_t current_insn_address;  // all ones when none
  SuperFxPcHook *hooks;
  uint16_t hook_count, hook_capacity;
  uint8_t redirect;
  uint16_t redirect_address;
  uint32_t enhancement_mode;  // 0 off, 1 widescreen, 2 presentation replay
  SuperFxWidescreen wide;
  SuperFxReplay *replay;
};

struct SuperFxReplay {
  SuperFx chip;
  uint8_t *ram_copy;
  uint8_t trigger_bank;
  uint16_t trigger_pc;
  uint8_t armed, pending;
  SuperFxReplayStartFn start;
  SuperFxReplayDoneFn done;
  void *user;
};

// Lifecycle.
SuperFx *superfx_create(const uint8_t *rom, uint32_t rom_size, uint8_t *ram, uint32_t ram_size);
void superfx_destroy(SuperFx *sfx);
void superfx_reset(SuperFx *sfx);
void superfx_saveload(SuperFx *sfx, serializer *s);
void superfx_sync(SuperFx *sfx, uint64_t master);

// The main CPU's view ($3000-$32FF registers, ROM and RAM as the cartridge decodes them).
uint8_t superfx_cpu_read_io(SuperFx *sfx, uint16_t addr);
void superfx_cpu_write_io(SuperFx *sfx, uint16_t addr, uint8_t value);
uint8_t superfx_cpu_read_rom(SuperFx *sfx, uint32_t rom_offset);
uint8_t superfx_cpu_read_ram(SuperFx *sfx, uint32_t ram_offset, uint8_t open_bus);
void superfx_cpu_write_ram(SuperFx *sfx, uint32_t ram_offset, uint8_t value);

// Inspection and direct control.
bool superfx_is_running(const SuperFx *sfx);
uint16_t superfx_reg(const SuperFx *sfx, int n);
void superfx_set_reg(SuperFx *sfx, int n, uint16_t value);
uint8_t superfx_ram_peek(const SuperFx *sfx, uint16_t addr16);
// Newest min(jobs, 4096, max) job-log entries, oldest first, as 24-byte records.
int superfx_job_log(void *out, int max);

// Program-counter hooks: called before the instruction at the 24-bit address runs.
int superfx_set_pc_hook(SuperFx *sfx, uint32_t address, SuperFxPcHookFn callback, void *user);
void superfx_clear_pc_hooks(SuperFx *sfx);
void superfx_hook_redirect(SuperFx *sfx, uint16_t new_pc);

// Enhancement modes.
void superfx_set_enhancement_mode(SuperFx *sfx, uint32_t mode);
uint32_t superfx_get_enhancement_mode(const SuperFx *sfx);
void superfx_set_widescreen(SuperFx *sfx, int extra, uint8_t trigger_bank, uint16_t trigger_pc, uint16_t left_offset,
                            uint16_t right_offset, int rows);
void superfx_set_widescreen_replay_zero_words(SuperFx *sfx, const uint16_t *offsets, int count);
void superfx_latch_widescreen_frame(SuperFx *sfx);
int superfx_get_widescreen_frame(const SuperFx *sfx, const uint8_t **colours, const uint8_t **mask, int *width,
                                 int *rows);
int superfx_set_presentation_replay(SuperFx *sfx, uint8_t bank, uint16_t pc, SuperFxReplayStartFn start,
                                    SuperFxReplayDoneFn done, void *user);
int superfx_replay_snapshot(SuperFx *sfx, uint8_t *ram, SuperFx *out);
int superfx_replay_snapshot_with_hooks(SuperFx *sfx, uint8_t *ram, SuperFx *out, const SuperFxPcHook *hooks, int count);
