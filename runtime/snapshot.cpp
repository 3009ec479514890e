// The snapshot stream (see snapshot.h). A save writes header, console body and the
// game's extra under the audio lock; a load opens the guard, checks the header, walks
// the whole body with the check form against scratch records and only then loads for
// real, keeping the live machine aside when a game extra follows (a failing extra
// cannot leave it half replaced).
#include "runtime/snapshot.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/apu_lock.h"
#include "base/safe_file.h"
#include "base/serializer.h"
#include "console/apu.h"
#include "console/cart.h"
#include "console/cpu.h"
#include "console/dma.h"
#include "console/dsp.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/rollback.h"
#include "runtime/rtl_audio.h"
#include "runtime/rtl_game.h"
#include "runtime/runtime_hooks.h"
#include "runtime/snapshot_guard.h"

static bool s_rollback_load;
static uint8_t s_ring_aside[kDspRingSaveSize];

static const uint8_t kMagicPlain[4] = {'S', 'L', 'T', 'R'};
static const uint8_t kMagicDsp1[4] = {'S', 'L', 'P', '1'};
static const uint8_t kPpuTagMagic[4] = {'P', 'P', 'U', '0'};
enum { kOldDmaBlockSize = 216 };

bool RtlIsRollbackLoad() { return s_rollback_load; }

static const RtlGameInfo *game() { return g_rtl_game_info; }

static const uint8_t *own_magic() { return g_snes && g_snes->cart && g_snes->cart->dsp1 ? kMagicDsp1 : kMagicPlain; }

static bool permitted(const void *target, size_t size) {
  const RtlGameInfo *g = game();
  return !g || !g->snapshot_permission || g->snapshot_permission(target, size);
}

static const char *guard_identity() {
  const RtlGameInfo *g = game();
  return g && g->guard_identity ? g->guard_identity() : nullptr;
}

static bool refuse(const char *why) {
  fprintf(stderr, "[snapshot] refused: %s\n", why);
  return false;
}

// ---- Stream helpers for the game's extras -------------------------------------------

static bool is_memory_form(const serializer *s) { return s->copy == memory_sli_func || s->copy == snapshot_check_func; }

void RtlStateStreamFail(serializer *s) { serializer_fail(s); }

int64_t RtlStateBytesRemaining(serializer *s) {
  if (!s) return -1;
  if (is_memory_form(s)) {
    const memory_serializer *m = reinterpret_cast<const memory_serializer *>(s);
    if (serializer_saving(s) || m->failed || !m->buffer || m->position > m->capacity) return -1;
    return (int64_t)(m->capacity - m->position);
  }
  if (s->copy != file_sli_func) return -1;
  const file_serializer *f = reinterpret_cast<const file_serializer *>(s);
  if (f->saving || f->failed || !f->file) return -1;
  long here = ftell(f->file);
  if (here < 0 || fseek(f->file, 0, SEEK_END) != 0) return -1;
  long end = ftell(f->file);
  if (fseek(f->file, here, SEEK_SET) != 0 || end < here) return -1;
  return (int64_t)(end - here);
}

// ---- Saving -------------------------------------------------------------------------

// Header, body and the game's extra into a memory stream that starts at `start`.
static void save_payload(memory_serializer *m, size_t start) {
  m->position = start;
  uint8_t header[kSnapshotHeaderSize];
  memcpy(header, own_magic(), 4);
  uint32_t version = kSaveloadVersionCurrent;
  memcpy(header + 4, &version, 4);
  sl_bytes(&m->base, header, sizeof(header));
  RtlApuLock();
  rtl_apu_settle_locked();
  snes_saveload_set_version(kSaveloadVersionCurrent);
  snes_saveload(g_snes, &m->base);
  const RtlGameInfo *g = game();
  if (g && g->snapshot_extra_save) g->snapshot_extra_save(&m->base);
  RtlApuUnlock();
}

size_t RtlSaveSnapshotToMemory(void *buffer, size_t capacity) {
  if (!g_snes || !permitted(buffer, capacity)) return 0;
  const char *identity = guard_identity();
  size_t start = 0;
  if (identity) {
    if (!snes_snapshot_guard_identity_valid(identity)) return 0;
    if (buffer && capacity < kSnapshotGuardHeaderSize) return 0;
    start = kSnapshotGuardHeaderSize;
  }
  memory_serializer m = memory_serializer_make(static_cast<uint8_t *>(buffer), capacity, true);
  if (buffer && capacity < start + kSnapshotHeaderSize) return 0;
  save_payload(&m, start);
  if (m.failed) return 0;
  if (!identity) return m.position;
  return snes_snapshot_guard_finish(buffer, capacity, m.position - start, identity);
}

// The whole snapshot in a fresh heap buffer (freed by the caller); null on failure.
static uint8_t *save_to_heap(size_t *size) {
  size_t need = RtlSaveSnapshotToMemory(nullptr, 0);
  if (!need) return nullptr;
  uint8_t *data = static_cast<uint8_t *>(malloc(need));
  if (!data) return nullptr;
  if (RtlSaveSnapshotToMemory(data, need) != need) {
    free(data);
    return nullptr;
  }
  *size = need;
  return data;
}

static bool write_snapshot_file(const char *path, uint8_t *data, size_t size) {
  bool ok = data && safe_file_replace(path, data, size);
  free(data);
  if (!ok) printf("Save write error: %s\n", path);
  return ok;
}

bool RtlSaveSnapshot(const char *path) {
  if (!path || !*path || !permitted(path, 0)) return false;
  size_t size = 0;
  uint8_t *data = save_to_heap(&size);
  return write_snapshot_file(path, data, size);
}

bool RtlSaveSnapshotRingBlanked(const char *path) {
  if (!path || !*path || !g_snes || !permitted(path, 0)) return false;
  static const uint8_t kBlankRing[kDspRingSaveSize] = {0};
  Dsp *dsp = g_snes->apu->dsp;
  size_t size = 0;
  RtlApuLock();
  dsp_output_ring_save(dsp, s_ring_aside);
  dsp_output_ring_restore(dsp, kBlankRing);
  uint8_t *data = save_to_heap(&size);
  dsp_output_ring_restore(dsp, s_ring_aside);
  RtlApuUnlock();
  return write_snapshot_file(path, data, size);
}

// ---- Guest size and layout ------------------------------------------------------------

size_t RtlSnapshotGuestLayout(int *version, uint64_t *wram_offset) {
  if (version) *version = kSaveloadVersionCurrent;
  if (!g_snes) return 0;
  size_t wram_at = SIZE_MAX;
  memory_serializer m = memory_serializer_make(nullptr, 0, true);
  m.position = kSnapshotHeaderSize;
  m.watch_data = g_snes->wram;
  m.watch_length = 0x20000;
  m.watch_out = &wram_at;
  RtlApuLock();
  int previous = snes_saveload_get_version();
  uint8_t flag_e = g_snes->cpu->flag_e;
  snes_saveload_set_version(kSaveloadVersionCurrent);
  snes_saveload(g_snes, &m.base);
  snes_saveload_set_version(previous);
  g_snes->cpu->flag_e = flag_e;
  RtlApuUnlock();
  if (m.failed || wram_at == SIZE_MAX) return 0;
  if (wram_offset) *wram_offset = wram_at;
  return m.position;
}

size_t RtlSnapshotGuestSize(int *version) { return RtlSnapshotGuestLayout(version, nullptr); }

// ---- Loading --------------------------------------------------------------------------

struct Payload {
  const uint8_t *data;
  size_t size;
  int version;
};

static uint32_t read_u32(const uint8_t *p) { return (uint32_t)p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }

// Guard, size, magic, version and the game's own checks.
static bool check_header(const void *buffer, size_t size, Payload *out) {
  if (!buffer) return refuse("there is no snapshot data");
  if (size > kSnapshotMaxSize) return refuse("the snapshot is larger than 16 MiB");
  if (!g_snes) return refuse("there is no console to load it into");
  if (!permitted(buffer, size)) return refuse("the game does not allow loading a snapshot now");
  const void *payload = nullptr;
  size_t length = 0;
  if (!snes_snapshot_guard_open(buffer, size, guard_identity(), &payload, &length)) return false;
  const uint8_t *p = static_cast<const uint8_t *>(payload);
  if (length < kSnapshotHeaderSize) return refuse("the snapshot is cut short (no header)");
  const uint8_t *own = own_magic();
  const uint8_t *other = own == kMagicPlain ? kMagicDsp1 : kMagicPlain;
  if (memcmp(p, own, 4) != 0) {
    if (memcmp(p, other, 4) != 0) return refuse("this is not a snapshot (unknown header)");
    return refuse(own == kMagicPlain ? "the snapshot was made with a DSP-1 cartridge; this cartridge has none"
                                     : "the snapshot was made without the DSP-1 that this cartridge has");
  }
  uint32_t version = read_u32(p + 4);
  if (version < kSaveloadVersionOldest || version > kSaveloadVersionCurrent) {
    fprintf(stderr, "[snapshot] refused: layout version %u is not supported (this build reads %d to %d)\n", version,
            kSaveloadVersionOldest, kSaveloadVersionCurrent);
    return false;
  }
  const RtlGameInfo *g = game();
  if (g && (int)version < g->min_snapshot_version) {
    fprintf(stderr, "[snapshot] refused: layout version %u is older than this game accepts (%d)\n", version,
            g->min_snapshot_version);
    return false;
  }
  if (g && g->snapshot_pre_load && !g->snapshot_pre_load(p, length))
    return refuse("the game rejected the snapshot's contents");
  *out = Payload{p, length, (int)version};
  return true;
}

// Walks the body with the check form against scratch copies of the records that
// the body writes to after its copies; returns the body's length, 0 when refused.
// Caller holds the audio lock.
static size_t dry_run(const Payload &p) {
  const uint8_t *body = p.data + kSnapshotHeaderSize;
  size_t body_size = p.size - kSnapshotHeaderSize;
  Snes scratch = *g_snes;
  SnesCpu scratch_cpu = *g_snes->cpu;
  Dma scratch_dma = *g_snes->dma;
  scratch.cpu = &scratch_cpu;
  scratch.dma = &scratch_dma;
  int previous = snes_saveload_get_version();
  snes_saveload_set_version(p.version);

  memory_serializer check = snapshot_check_make(body, body_size);
  cpu_saveload(&scratch_cpu, &check.base);
  apu_saveload(scratch.apu, &check.base);
  uint8_t tag[8];
  bool old_dma = p.version <= 7 && check.capacity - check.position >= kOldDmaBlockSize + 8 &&
                 check.base.peek(&check.base, kOldDmaBlockSize, tag, 8) && memcmp(tag, kPpuTagMagic, 4) == 0 &&
                 read_u32(tag + 4) == kPpuRegBlockSize + kPpuMemBlockSize;
  if (old_dma)
    sl_bytes(&check.base, nullptr, kOldDmaBlockSize);
  else
    dma_saveload(&scratch_dma, &check.base);
  bool ok = !check.failed && check.base.peek(&check.base, 0, tag, 8) && memcmp(tag, kPpuTagMagic, 4) == 0;

  size_t length = 0;
  if (ok) {
    memory_serializer walk = snapshot_check_make(body, body_size);
    snes_saveload(&scratch, &walk.base);
    if (!walk.failed) length = walk.position;
  }
  snes_saveload_set_version(previous);
  return length;
}

// The live machine (body and game extra) at the current layout, for putting it
// back when a load fails halfway. Caller holds the audio lock.
static uint8_t *keep_aside(size_t *size) {
  memory_serializer m = memory_serializer_make(nullptr, 0, true);
  save_payload(&m, 0);
  if (m.failed) return nullptr;
  uint8_t *data = static_cast<uint8_t *>(malloc(m.position));
  if (!data) return nullptr;
  memory_serializer w = memory_serializer_make(data, m.position, true);
  save_payload(&w, 0);
  if (w.failed || w.position != m.position) {
    free(data);
    return nullptr;
  }
  *size = w.position;
  return data;
}

// Loads a payload into the console and the game's extra. Caller holds the audio lock.
static bool load_payload(const uint8_t *data, size_t size, int version) {
  memory_serializer m = memory_serializer_make(const_cast<uint8_t *>(data), size, false);
  m.position = kSnapshotHeaderSize;
  snes_saveload_set_version(version);
  snes_saveload(g_snes, &m.base);
  const RtlGameInfo *g = game();
  if (g && g->snapshot_extra_load && !m.failed && m.position < m.capacity) g->snapshot_extra_load(&m.base, version);
  return !m.failed;
}

static bool load_checked(const void *buffer, size_t size) {
  Payload p;
  if (!check_header(buffer, size, &p)) return false;
  RtlApuLock();
  size_t body = dry_run(p);
  if (!body) {
    RtlApuUnlock();
    return refuse("the snapshot is cut short or does not fit this console");
  }
  Dsp *dsp = g_snes->apu->dsp;
  uint8_t *aside = nullptr;
  size_t aside_size = 0;
  const RtlGameInfo *g = game();
  bool has_extra = g && g->snapshot_extra_load && kSnapshotHeaderSize + body < p.size;
  uint8_t flag_e = g_snes->cpu->flag_e;
  if (has_extra) {
    aside = keep_aside(&aside_size);
    g_snes->cpu->flag_e = flag_e;
    if (!aside) {
      RtlApuUnlock();
      return refuse("the running game could not be kept aside for the load");
    }
  }
  if (s_rollback_load) dsp_output_ring_save(dsp, s_ring_aside);
  bool ok = load_payload(p.data, p.size, p.version);
  if (!ok && aside) {
    load_payload(aside, aside_size, kSaveloadVersionCurrent);
    g_snes->cpu->flag_e = flag_e;
    rtl_execution_state_discard();
  }
  free(aside);
  if (s_rollback_load)
    dsp_output_ring_restore(dsp, s_ring_aside);
  else if (ok)
    rtl_audio_output_restart();
  RtlApuUnlock();
  if (!ok) return refuse("the game's part of the snapshot could not be read; the game was left as it was");

  g_snes->master_clock = g_cpu.master_cycles;
  if (!s_rollback_load && g_rtl_host_hooks.mod_audio_stop_all) g_rtl_host_hooks.mod_audio_stop_all();
  PpuResetWidescreenOamHistory(g_snes->ppu);
  if (g && g->after_load) g->after_load(p.version);
  if (!s_rollback_load) rtl_state_generation_bump();
  return true;
}

bool RtlLoadSnapshotFromMemory(const void *buffer, size_t size) { return load_checked(buffer, size); }

bool rtl_snapshot_load_for_rollback(const void *buffer, size_t size) {
  bool previous = s_rollback_load;
  s_rollback_load = true;
  bool ok = load_checked(buffer, size);
  s_rollback_load = previous;
  return ok;
}

bool RtlLoadSnapshot(const char *path) {
  if (!path || !*path || !permitted(path, 0)) return false;
  struct stat st;
  if (stat(path, &st) == 0 && !S_ISREG(st.st_mode)) return refuse("the snapshot is not a regular file");
  FILE *f = fopen(path, "rb");
  if (!f) {
    fprintf(stderr, "[snapshot] cannot open %s\n", path);
    return false;
  }
  long size = -1;
  if (fseek(f, 0, SEEK_END) == 0) size = ftell(f);
  if (size < 1 || (unsigned long)size > kSnapshotMaxSize || fseek(f, 0, SEEK_SET) != 0) {
    fclose(f);
    if (size < 1) return refuse("the snapshot file is empty or cannot be measured");
    return refuse("the snapshot is larger than 16 MiB");
  }
  uint8_t *data = static_cast<uint8_t *>(malloc((size_t)size));
  bool read_ok = data && fread(data, 1, (size_t)size, f) == (size_t)size;
  if (fclose(f) != 0) read_ok = false;
  bool ok = read_ok ? RtlLoadSnapshotFromMemory(data, (size_t)size) : refuse("the snapshot file could not be read");
  free(data);
  return ok;
}
