// The SuperFX's optional enhancement modes: a widescreen re-render of a captured
// drawing job into host-side buffers, and a presentation replay of a job on a
// private copy. Both run detached copies of the live record: a copy shares the ROM,
// draws into RAM it is given and never owns, frees or reaches the live record's
// buffers, replay record or hooks.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/superfx_internal.h"

namespace {

constexpr uint64_t kReplayStepGuard = 20000000;
constexpr uint32_t kMaxWidth = 800;

void free_widescreen(SuperFxWidescreen &w) {
  for (uint8_t *&b : w.buffers) {
    free(b);
    b = nullptr;
  }
  free(w.shadow);
  w.shadow = nullptr;
  free(w.ram_copy);
  w.ram_copy = nullptr;
  free(w.scratch);
  w.scratch = nullptr;
  free(w.scratch_ram);
  w.scratch_ram = nullptr;
}

bool widescreen_ready(const SuperFxWidescreen &w) {
  return w.buffers[0] && w.buffers[1] && w.buffers[2] && w.buffers[3] && w.shadow && w.ram_copy && w.scratch &&
         w.scratch_ram;
}

uint16_t ram_word(const uint8_t *ram, uint32_t size, uint16_t offset) {
  if (!ram || (uint32_t)offset + 1 >= size) return 0;
  return (uint16_t)(ram[offset] | ram[offset + 1] << 8);
}

void put_ram_word(uint8_t *ram, uint32_t size, uint16_t offset, uint16_t value) {
  if (!ram || (uint32_t)offset + 1 >= size) return;
  ram[offset] = (uint8_t)value;
  ram[offset + 1] = (uint8_t)(value >> 8);
}

void capture_widescreen(SuperFx *sfx) {
  SuperFxWidescreen &w = sfx->wide;
  if (!w.extra || sfx->code_bank != w.trigger_bank || sfx->r[15].value != w.trigger_pc || !widescreen_ready(w)) return;
  uint16_t left = ram_word(sfx->ram, sfx->ram_size, w.left_offset);
  uint16_t right = ram_word(sfx->ram, sfx->ram_size, w.right_offset);
  if (right < left || (uint32_t)right + 2u * w.extra + 1 > kMaxWidth) return;
  w.left = left;
  w.right = right;
  w.width = (uint16_t)(right + 2 * w.extra + 1);
  superfx_copy_detached(w.shadow, sfx, w.ram_copy);
  if (sfx->ram) memcpy(w.ram_copy, sfx->ram, sfx->ram_size);
  w.captured = 1;
}

void capture_replay(SuperFx *sfx) {
  SuperFxReplay *rp = sfx->replay;
  if (!rp || !rp->start || sfx->code_bank != rp->trigger_bank || sfx->r[15].value != rp->trigger_pc) return;
  superfx_copy_detached(&rp->chip, sfx, rp->ram_copy);
  rp->chip.enhancement_mode = 0;
  if (sfx->ram) memcpy(rp->ram_copy, sfx->ram, sfx->ram_size);
  rp->armed = rp->start(rp->user, sfx, rp->ram_copy);
  rp->pending = 0;
}

// Re-runs the captured job with widened bounds, drawing into buffers 0 and 1.
bool render_widescreen_frame(SuperFx *sfx) {
  SuperFxWidescreen &w = sfx->wide;
  uint32_t size = sfx->ram_size;
  uint8_t *ram = w.scratch_ram;
  SuperFx *local = w.scratch;
  if (size) memcpy(ram, w.ram_copy, size);
  superfx_copy_detached(local, w.shadow, ram);
  local->enhancement_mode = 1;
  local->wide.buffers[0] = w.buffers[0];
  local->wide.buffers[1] = w.buffers[1];
  local->wide.width = w.width;
  local->wide.extra = w.extra;
  local->wide.rows = w.rows;
  for (unsigned i = 0; i < w.zero_word_count; i++) put_ram_word(ram, size, w.zero_words[i], 0);
  superfx_flush_pixel_caches(local);
  for (unsigned y = 0; y < w.rows; y++)
    for (unsigned x = 0; x <= w.right; x++)
      w.buffers[0][y * w.width + w.extra + x] = superfx_pixel_in_ram(local, (uint8_t)x, (uint8_t)y);
  put_ram_word(ram, size, w.left_offset, (uint16_t)(w.left + w.extra));
  put_ram_word(ram, size, w.right_offset, (uint16_t)(w.right + 2 * w.extra));
  local->wide.rendering = 1;
  bool stopped = superfx_run_until_stop(local, kReplayStepGuard);
  // The local copy borrowed the live buffers: it must not keep them.
  local->wide.buffers[0] = local->wide.buffers[1] = nullptr;
  if (!stopped) fprintf(stderr, "[superfx] widescreen replay exceeded guard\n");
  return stopped;
}

}  // namespace

void superfx_copy_detached(SuperFx *out, const SuperFx *live, uint8_t *ram) {
  memcpy(out, live, sizeof(SuperFx));
  out->ram = live->ram_size ? ram : nullptr;
  out->hooks = nullptr;
  out->hook_count = out->hook_capacity = 0;
  out->redirect = 0;
  out->replay = nullptr;
  for (uint8_t *&b : out->wide.buffers) b = nullptr;
  out->wide.shadow = out->wide.scratch = nullptr;
  out->wide.ram_copy = out->wide.scratch_ram = nullptr;
  out->wide.captured = out->wide.render_requested = out->wide.rendering = 0;
}

bool superfx_run_until_stop(SuperFx *sfx, uint64_t limit) {
  for (uint64_t i = 0; i < limit && (sfx->status & kSfxGo); i++) superfx_run_one(sfx);
  return !(sfx->status & kSfxGo);
}

void superfx_enhance_on_start(SuperFx *sfx) {
  if (sfx->enhancement_mode == 1) capture_widescreen(sfx);
  if (sfx->enhancement_mode == 2) capture_replay(sfx);
}

void superfx_enhance_on_stop(SuperFx *sfx) {
  if (SuperFxReplay *rp = sfx->replay; rp && rp->armed) {
    rp->armed = 0;
    rp->pending = 1;
  }
  if (sfx->wide.captured) {
    sfx->wide.captured = 0;
    if (sfx->enhancement_mode == 1) sfx->wide.render_requested = 1;
  }
}

void superfx_enhance_after_step(SuperFx *sfx) {
  if (SuperFxReplay *rp = sfx->replay; rp && rp->pending) {
    rp->pending = 0;
    bool stopped = superfx_run_until_stop(&rp->chip, kReplayStepGuard);
    if (rp->done) rp->done(rp->user, stopped ? &rp->chip : nullptr);
  }
  SuperFxWidescreen &w = sfx->wide;
  if (w.render_requested) {
    w.render_requested = 0;
    memset(w.buffers[0], 0, kSuperFxWideBufferSize);
    memset(w.buffers[1], 0, kSuperFxWideBufferSize);
    w.last_render_ok = render_widescreen_frame(sfx);
  }
}

void superfx_enhance_free(SuperFx *sfx) {
  free_widescreen(sfx->wide);
  if (sfx->replay) {
    free(sfx->replay->ram_copy);
    free(sfx->replay);
    sfx->replay = nullptr;
  }
}

void superfx_set_enhancement_mode(SuperFx *sfx, uint32_t mode) {
  if (!sfx) return;
  if (mode >= 3) mode = 0;
  if (mode == sfx->enhancement_mode) return;
  sfx->enhancement_mode = mode;
  if (sfx->replay) sfx->replay->armed = sfx->replay->pending = 0;
  SuperFxWidescreen &w = sfx->wide;
  w.zero_word_count = 0;
  w.width = w.extra = 0;
  w.rows = 0;
  w.captured = w.render_requested = w.rendering = w.frame_available = w.last_render_ok = 0;
}

uint32_t superfx_get_enhancement_mode(const SuperFx *sfx) { return sfx ? sfx->enhancement_mode : 0; }

void superfx_set_widescreen(SuperFx *sfx, int extra, uint8_t trigger_bank, uint16_t trigger_pc, uint16_t left_offset,
                            uint16_t right_offset, int rows) {
  if (!sfx) return;
  SuperFxWidescreen &w = sfx->wide;
  if (sfx->enhancement_mode != 1) {
    w.extra = 0;
    return;
  }
  if (rows > (int)kSuperFxMaxRows) rows = kSuperFxMaxRows;
  if (rows < 0) rows = 0;
  if (extra > (int)kSuperFxMaxExtraColumns) extra = kSuperFxMaxExtraColumns;
  if (extra < 0) extra = 0;
  w.trigger_bank = trigger_bank;
  w.trigger_pc = trigger_pc;
  w.left_offset = left_offset;
  w.right_offset = right_offset;
  if (extra == 0) {
    w.extra = 0;
    w.captured = w.render_requested = w.rendering = w.frame_available = w.last_render_ok = 0;
    return;
  }
  if (extra != w.extra) w.frame_available = 0;
  w.extra = (uint16_t)extra;
  w.rows = (uint8_t)rows;
  if (widescreen_ready(w)) return;
  for (uint8_t *&b : w.buffers)
    if (!b) b = static_cast<uint8_t *>(calloc(1, kSuperFxWideBufferSize));
  if (!w.shadow) w.shadow = static_cast<SuperFx *>(calloc(1, sizeof(SuperFx)));
  if (!w.ram_copy) w.ram_copy = static_cast<uint8_t *>(calloc(1, sfx->ram_size ? sfx->ram_size : 1));
  if (!w.scratch) w.scratch = static_cast<SuperFx *>(calloc(1, sizeof(SuperFx)));
  if (!w.scratch_ram) w.scratch_ram = static_cast<uint8_t *>(calloc(1, sfx->ram_size ? sfx->ram_size : 1));
  if (!widescreen_ready(w)) {
    free_widescreen(w);
    w.extra = 0;
  }
}

void superfx_set_widescreen_replay_zero_words(SuperFx *sfx, const uint16_t *offsets, int count) {
  if (!sfx) return;
  SuperFxWidescreen &w = sfx->wide;
  if (sfx->enhancement_mode != 1 || !offsets || count <= 0) {
    w.zero_word_count = 0;
    return;
  }
  w.zero_word_count = (uint8_t)(count < (int)kSuperFxMaxZeroWords ? count : (int)kSuperFxMaxZeroWords);
  memcpy(w.zero_words, offsets, w.zero_word_count * sizeof(uint16_t));
}

void superfx_latch_widescreen_frame(SuperFx *sfx) {
  if (!sfx || sfx->enhancement_mode != 1 || !sfx->wide.last_render_ok) return;
  SuperFxWidescreen &w = sfx->wide;
  uint8_t *colours = w.buffers[0], *mask = w.buffers[1];
  w.buffers[0] = w.buffers[2];
  w.buffers[1] = w.buffers[3];
  w.buffers[2] = colours;
  w.buffers[3] = mask;
  w.frame_available = 1;
  w.last_render_ok = 0;
}

int superfx_get_widescreen_frame(const SuperFx *sfx, const uint8_t **colours, const uint8_t **mask, int *width,
                                 int *rows) {
  if (!sfx || sfx->enhancement_mode != 1) return 0;
  const SuperFxWidescreen &w = sfx->wide;
  if (!w.frame_available || !w.buffers[2] || !w.buffers[3]) return 0;
  if (colours) *colours = w.buffers[2];
  if (mask) *mask = w.buffers[3];
  if (width) *width = w.width;
  if (rows) *rows = w.rows;
  return 1;
}

int superfx_set_presentation_replay(SuperFx *sfx, uint8_t bank, uint16_t pc, SuperFxReplayStartFn start,
                                    SuperFxReplayDoneFn done, void *user) {
  if (!sfx || sfx->enhancement_mode != 2) return 0;
  if (!sfx->replay) {
    SuperFxReplay *rp = static_cast<SuperFxReplay *>(calloc(1, sizeof(SuperFxReplay)));
    uint8_t *copy = rp ? static_cast<uint8_t *>(calloc(1, sfx->ram_size ? sfx->ram_size : 1)) : nullptr;
    if (!copy) {
      free(rp);
      return 0;
    }
    rp->ram_copy = copy;
    sfx->replay = rp;
  }
  SuperFxReplay *rp = sfx->replay;
  if (rp->trigger_bank != bank || rp->trigger_pc != pc || rp->start != start || rp->done != done || rp->user != user)
    rp->armed = rp->pending = 0;
  rp->trigger_bank = bank;
  rp->trigger_pc = pc;
  rp->start = start;
  rp->done = done;
  rp->user = user;
  return 1;
}

int superfx_replay_snapshot_with_hooks(SuperFx *sfx, uint8_t *ram, SuperFx *out, const SuperFxPcHook *hooks,
                                       int count) {
  if (!sfx || !ram || !out || out == sfx || ram == sfx->ram || sfx->enhancement_mode != 2) return 0;
  if (count < 0 || count > 65535 || (!hooks && count > 0)) return 0;
  for (int i = 0; i < count; i++)
    if (!hooks[i].callback) return 0;
  superfx_copy_detached(out, sfx, ram);
  out->enhancement_mode = 0;
  SuperFxPcHook *own = nullptr;
  if (count > 0) {
    own = static_cast<SuperFxPcHook *>(malloc((size_t)count * sizeof(SuperFxPcHook)));
    if (!own) return 0;
    for (int i = 0; i < count; i++)
      own[i] = SuperFxPcHook{hooks[i].address & 0xFFFFFF, hooks[i].callback, hooks[i].user};
    out->hooks = own;
    out->hook_count = out->hook_capacity = (uint16_t)count;
  }
  bool stopped = superfx_run_until_stop(out, kReplayStepGuard);
  free(own);
  out->hooks = nullptr;
  out->hook_count = out->hook_capacity = 0;
  return stopped ? 1 : 0;
}

int superfx_replay_snapshot(SuperFx *sfx, uint8_t *ram, SuperFx *out) {
  return superfx_replay_snapshot_with_hooks(sfx, ram, out, nullptr, 0);
}
