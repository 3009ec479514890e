// The SuperFX record's lifecycle, the main CPU's view of the chip, the catch-up
// against the master clock, the job log, program-counter hooks and save/load.
#include "console/superfx.h"

#include <cstdlib>
#include <cstring>

#include "base/serializer.h"
#include "console/superfx_internal.h"

namespace {

// Process-wide log of started jobs; unsynchronised, on the emulation thread.
SuperFxJob s_jobs[kSuperFxJobLogSize];
uint32_t s_job_head;  // jobs ever started
const SuperFx *s_job_owner;

// A catch-up never moves the budget by more than this many clocks at once, so the
// sum stays far from the 64-bit limit however long the chip was left alone.
constexpr uint64_t kMaxSyncGap = 1ull << 40;
constexpr uint32_t kMaxStepsPerSync = 2000000;

// What the main CPU sees in place of ROM while the chip owns it: vectors into its RAM.
const uint8_t kRomOwnedBytes[16] = {0x00, 0x01, 0x00, 0x01, 0x04, 0x01, 0x00, 0x01,
                                    0x00, 0x01, 0x08, 0x01, 0x00, 0x01, 0x0C, 0x01};

void init_fresh_state(SuperFx *sfx) {
  sfx->version_code = 4;
  sfx->pipeline = 1;
  sfx->pixel_cache[0].offset = sfx->pixel_cache[1].offset = 0xFFFF;
  sfx->current_insn_address = 0xFFFFFFFF;
}

void start_rom_fetch(SuperFx *sfx) {
  sfx->status |= kSfxRomBusy;
  sfx->rom_buffer_countdown = sfx->clock_select ? 5 : 6;
}

void start(SuperFx *sfx) {
  sfx->status |= kSfxGo;
  sfx->wide.job_start = sfx->r[15].value;
  SuperFxJob &job = s_jobs[s_job_head & (kSuperFxJobLogSize - 1)];
  job.start = sfx->last_master;
  job.end = 0;
  job.address = (uint32_t)sfx->code_bank << 16 | sfx->r[15].value;
  job.pad = 0;
  s_job_head++;
  s_job_owner = sfx;
  superfx_enhance_on_start(sfx);
}

}  // namespace

SuperFx *superfx_create(const uint8_t *rom, uint32_t rom_size, uint8_t *ram, uint32_t ram_size) {
  SuperFx *sfx = static_cast<SuperFx *>(calloc(1, sizeof(SuperFx)));
  if (!sfx) return nullptr;
  sfx->rom_image = rom;
  sfx->rom_size = rom_size;
  sfx->rom_mask = rom_size - 1;
  sfx->ram = ram;
  sfx->ram_size = ram_size;
  sfx->ram_mask = ram_size - 1;
  init_fresh_state(sfx);
  return sfx;
}

void superfx_destroy(SuperFx *sfx) {
  if (!sfx) return;
  superfx_enhance_free(sfx);
  free(sfx->hooks);
  if (s_job_owner == sfx) s_job_owner = nullptr;
  free(sfx);
}

void superfx_reset(SuperFx *sfx) {
  SuperFxWidescreen kept = sfx->wide;
  memset(static_cast<SuperFxState *>(sfx), 0, sizeof(SuperFxState));
  sfx->steps = 0;
  memset(sfx->trace, 0, sizeof(sfx->trace));
  sfx->redirect = 0;
  sfx->redirect_address = 0;
  memset(&sfx->wide, 0, sizeof(sfx->wide));
  sfx->wide.extra = kept.extra;
  memcpy(sfx->wide.buffers, kept.buffers, sizeof(kept.buffers));
  sfx->wide.shadow = kept.shadow;
  sfx->wide.ram_copy = kept.ram_copy;
  sfx->wide.scratch = kept.scratch;
  sfx->wide.scratch_ram = kept.scratch_ram;
  if (sfx->replay) sfx->replay->armed = sfx->replay->pending = 0;
  init_fresh_state(sfx);
}

void superfx_saveload(SuperFx *sfx, serializer *s) {
  SuperFxState &state = *sfx;
  if (serializer_saving(s)) {
    sl_bytes(s, &state, sizeof(SuperFxState));
    return;
  }
  SuperFxState before = state;
  sl_bytes(s, &state, sizeof(SuperFxState));
  if (memcmp(&before, &state, sizeof(SuperFxState)) == 0) return;
  sfx->current_insn_address =
      (sfx->status & kSfxGo) ? ((uint32_t)sfx->code_bank << 16 | (uint16_t)(sfx->r[15].value - 1)) : 0xFFFFFFFF;
  sfx->redirect = 0;
}

void superfx_sync(SuperFx *sfx, uint64_t master) {
  if (!sfx) return;
  uint64_t prev = sfx->last_master;
  sfx->last_master = master;
  if (master < prev) {
    sfx->cycle_budget = 0;
    return;
  }
  uint64_t gap = master - prev;
  sfx->cycle_budget += (int64_t)(gap < kMaxSyncGap ? gap : kMaxSyncGap);
  if (sfx->cycle_budget < 6) return;
  for (uint32_t i = 0; i < kMaxStepsPerSync; i++) {
    if (!(sfx->status & kSfxGo)) {
      // Stopped: each remaining step only lets 6 clocks pass; take them at once.
      uint64_t idle = (uint64_t)sfx->cycle_budget / 6;
      uint64_t left = kMaxStepsPerSync - i;
      if (idle > left) idle = left;
      while (idle) {
        uint32_t chunk = idle > 0x20000000 ? 0x20000000u : (uint32_t)idle;
        superfx_clock(sfx, chunk * 6);
        idle -= chunk;
      }
      return;
    }
    superfx_run_one(sfx);
    if (sfx->enhancement_mode) superfx_enhance_after_step(sfx);
    if (sfx->cycle_budget <= 5) return;
  }
}

// ---- Main CPU side ---------------------------------------------------------------------------

uint8_t superfx_cpu_read_io(SuperFx *sfx, uint16_t addr) {
  uint16_t offset = addr & 0x3FF;
  if (offset < 0x20) {
    uint16_t v = sfx->r[(offset >> 1) & 15].value;
    return (uint8_t)((offset & 1) ? v >> 8 : v);
  }
  if (offset >= 0x100 && offset < 0x300) return sfx->code_cache[(offset - 0x100 + sfx->code_cache_base) & 0x1FF];
  switch (offset) {
    case 0x30: return (uint8_t)sfx->status;
    case 0x31: {
      uint8_t v = (uint8_t)(sfx->status >> 8);
      sfx->irq_line = 0;
      sfx->status &= (uint16_t)~kSfxIrq;
      return v;
    }
    case 0x34: return sfx->code_bank;
    case 0x36: return sfx->rom_bank;
    case 0x3B: return sfx->version_code;
    case 0x3C: return sfx->ram_bank;
    case 0x3E: return (uint8_t)sfx->code_cache_base;
    case 0x3F: return (uint8_t)(sfx->code_cache_base >> 8);
    default: return 0;
  }
}

void superfx_cpu_write_io(SuperFx *sfx, uint16_t addr, uint8_t value) {
  uint16_t offset = addr & 0x3FF;
  if (offset < 0x20) {
    SuperFxReg &reg = sfx->r[(offset >> 1) & 15];
    reg.value = (offset & 1) ? (uint16_t)((reg.value & 0x00FF) | value << 8) : (uint16_t)((reg.value & 0xFF00) | value);
    reg.modified = 1;
    if ((offset >> 1) == 14) start_rom_fetch(sfx);
    if (offset == 0x1F) start(sfx);
    return;
  }
  if (offset >= 0x100 && offset < 0x300) {
    unsigned index = (offset - 0x100 + sfx->code_cache_base) & 0x1FF;
    sfx->code_cache[index] = value;
    if ((index & 15) == 15) sfx->code_cache_valid[index >> 4] = 1;
    return;
  }
  switch (offset) {
    case 0x30: {
      bool was_running = sfx->status & kSfxGo;
      sfx->status = (uint16_t)((sfx->status & 0xFF00) | value);
      if (was_running && !(value & kSfxGo)) {
        sfx->code_cache_base = 0;
        superfx_invalidate_cache(sfx);
      }
      return;
    }
    case 0x31: sfx->status = (uint16_t)((sfx->status & 0x00FF) | value << 8); return;
    case 0x33: sfx->backup_ram_enable = value & 1; return;
    case 0x34:
      sfx->code_bank = value & 0x7F;
      superfx_invalidate_cache(sfx);
      return;
    case 0x37: sfx->config = value & 0xA0; return;
    case 0x38: sfx->screen_base = value; return;
    case 0x39: sfx->clock_select = value & 1; return;
    case 0x3A: sfx->screen_mode = value & 0x3F; return;
    default: return;
  }
}

uint8_t superfx_cpu_read_rom(SuperFx *sfx, uint32_t rom_offset) {
  if ((sfx->status & kSfxGo) && (sfx->screen_mode & 0x10)) return kRomOwnedBytes[rom_offset & 15];
  return sfx->rom_image[rom_offset & sfx->rom_mask];
}

uint8_t superfx_cpu_read_ram(SuperFx *sfx, uint32_t ram_offset, uint8_t open_bus) {
  if (((sfx->status & kSfxGo) && (sfx->screen_mode & 0x08)) || !sfx->ram) return open_bus;
  return sfx->ram[ram_offset & sfx->ram_mask];
}

void superfx_cpu_write_ram(SuperFx *sfx, uint32_t ram_offset, uint8_t value) {
  if (sfx->ram) sfx->ram[ram_offset & sfx->ram_mask] = value;
}

// ---- Inspection ------------------------------------------------------------------------------

bool superfx_is_running(const SuperFx *sfx) { return sfx && (sfx->status & kSfxGo); }

uint16_t superfx_reg(const SuperFx *sfx, int n) { return sfx->r[n & 15].value; }

void superfx_set_reg(SuperFx *sfx, int n, uint16_t value) {
  sfx->r[n & 15].value = value;
  if ((n & 15) == 14) start_rom_fetch(sfx);
}

uint8_t superfx_ram_peek(const SuperFx *sfx, uint16_t addr16) {
  if (sfx->ram_buffer_countdown && sfx->ram_buffer_address == addr16) return sfx->ram_buffer_byte;
  if (!sfx->ram) return 0;
  return sfx->ram[((((uint32_t)sfx->ram_bank << 16) & 0x10000) | addr16) & sfx->ram_mask];
}

int superfx_job_log(void *out, int max) {
  uint32_t n = s_job_head < kSuperFxJobLogSize ? s_job_head : kSuperFxJobLogSize;
  if (max < 0) max = 0;
  if ((uint32_t)max < n) n = (uint32_t)max;
  if (!out) return 0;
  SuperFxJob *dst = static_cast<SuperFxJob *>(out);
  for (uint32_t k = 0; k < n; k++) dst[k] = s_jobs[(s_job_head - n + k) & (kSuperFxJobLogSize - 1)];
  return (int)n;
}

void superfx_job_note_stop(SuperFx *sfx) {
  if (!s_job_head || s_job_owner != sfx) return;
  SuperFxJob &job = s_jobs[(s_job_head - 1) & (kSuperFxJobLogSize - 1)];
  if (job.end == 0) job.end = sfx->last_master - (uint64_t)(sfx->cycle_budget > 0 ? sfx->cycle_budget : 0);
}

// ---- Program-counter hooks -------------------------------------------------------------------

int superfx_set_pc_hook(SuperFx *sfx, uint32_t address, SuperFxPcHookFn callback, void *user) {
  if (!sfx) return 0;
  address &= 0xFFFFFF;
  for (uint16_t i = 0; i < sfx->hook_count; i++) {
    if (sfx->hooks[i].address != address) continue;
    if (callback) {
      sfx->hooks[i].callback = callback;
      sfx->hooks[i].user = user;
    } else {
      sfx->hooks[i] = sfx->hooks[--sfx->hook_count];
    }
    return 1;
  }
  if (!callback) return 1;
  if (sfx->hook_count == sfx->hook_capacity) {
    if (sfx->hook_capacity >= 0x8000) return 0;
    uint16_t capacity = sfx->hook_capacity ? (uint16_t)(sfx->hook_capacity * 2) : 8;
    SuperFxPcHook *grown = static_cast<SuperFxPcHook *>(realloc(sfx->hooks, capacity * sizeof(SuperFxPcHook)));
    if (!grown) return 0;
    sfx->hooks = grown;
    sfx->hook_capacity = capacity;
  }
  sfx->hooks[sfx->hook_count++] = SuperFxPcHook{address, callback, user};
  return 1;
}

void superfx_clear_pc_hooks(SuperFx *sfx) {
  if (sfx) sfx->hook_count = 0;
}

void superfx_hook_redirect(SuperFx *sfx, uint16_t new_pc) {
  sfx->redirect = 1;
  sfx->redirect_address = new_pc;
}
