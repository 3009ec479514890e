// Rollback snapshots, execution state and the run-back residue (see rollback.h).
// The residue is assembled from the units' own pieces (the sound unit's port
// queue, the bridge's block, the picture unit's residue) and the runtime's pacing
// globals, every value at a fixed offset.
#include "runtime/rollback.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/apu_lock.h"
#include "base/serializer.h"
#include "console/apu.h"
#include "console/cart.h"
#include "console/cx4.h"
#include "console/dma.h"
#include "console/dsp.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp_bridge_diag.h"
#include "runtime/recomp_hw.h"
#include "runtime/rtl_audio.h"
#include "runtime/rtl_game.h"
#include "runtime/snapshot.h"

// Offsets inside the residue.
enum : size_t {
  kRbCpu = 8,
  kRbCpuWramPointer = 32,
  kRbPortQueue = 64,
  kRbPortQueueSlot = 16440,
  kRbMasterClock = 16504,
  kRbApuPace = 16512,
  kRbApuLastSyncCycles = 16520,
  kRbApuLastSyncMaster = 16528,
  kRbApuFrameStart = 16536,
  kRbMainCpuCycles = 16544,
  kRbFrameCounter = 16552,
  kRbFrameTimeValid = 16556,
  kRbBridge = 16560,
  kRbBridgeSlot = 1024,
  kRbMemsel = 17584,
  kRbLastHdmaen = 17585,
  kRbInterpApuDriving = 17586,
  kRbRefreshPhase = 17592,
  kRbRefreshCharged = 17600,
  kRbHdmaPendingInit = 17608,
  kRbPpu = 17616,
  kRbApuFrameClock = 18536,
};
static_assert(kRbPortQueue + kRbPortQueueSlot == kRbMasterClock, "port queue slot");
static_assert((size_t)kApuPortSchedSize <= kRbPortQueueSlot, "port queue fits its slot");
static_assert((size_t)kInterpRbStateSize <= kRbBridgeSlot, "bridge block fits its slot");
static_assert(kRbPpu + sizeof(PpuResidue) == kRbApuFrameClock, "picture-unit residue");
static_assert(kRbApuFrameClock + 32 == kRbResidueSize, "frame clocks close the residue");
static_assert((size_t)kRbApuFrameClock == (size_t)kRbResidueSizeV6, "the older form ends before the frame clocks");

static const uint8_t kResidueMagic[4] = {'R', 'B', 'R', 'S'};
static const uint8_t kBlankRing[kDspRingSaveSize] = {0};
static uint8_t s_blank_ring_saved[kDspRingSaveSize];

static RbResidue s_loaded_execution;
static bool s_loaded_execution_valid;
static bool s_loaded_execution_keeps_clock;

static void put(uint8_t *p, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; i++) p[i] = (uint8_t)(v >> (8 * i));
}

static uint64_t get(const uint8_t *p, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; i++) v |= (uint64_t)p[i] << (8 * i);
  return v;
}

// ---- Residue ----------------------------------------------------------------------

// The CpuState record: its fields in order and width, no gaps, 56 bytes.
static void put_cpu(uint8_t *p, const CpuState &c) {
  const uint16_t regs[5] = {c.A, c.X, c.Y, c.S, c.D};
  for (int i = 0; i < 5; i++) put(p + 2 * i, regs[i], 2);
  const uint8_t bytes[14] = {c.DB, c.PB, c.hrv, c.P, c.m, c.x, c.e, c.n, c.v, c.z, c.c, c.i, c.d, c.mdr};
  memcpy(p + 10, bytes, sizeof(bytes));
  put(p + 24, (uint64_t)(uintptr_t)c.wram, 8);
  put(p + 32, c.cpu_cycles, 8);
  put(p + 40, c.master_cycles, 8);
  put(p + 48, c.block_entry_master, 8);
}

static void get_cpu(const uint8_t *p, CpuState *c) {
  c->A = (uint16_t)get(p, 2);
  c->X = (uint16_t)get(p + 2, 2);
  c->Y = (uint16_t)get(p + 4, 2);
  c->S = (uint16_t)get(p + 6, 2);
  c->D = (uint16_t)get(p + 8, 2);
  c->DB = p[10];
  c->PB = p[11];
  c->hrv = p[12] & 3;
  c->P = p[13];
  // The flag bytes are one bit each; a damaged residue must not widen them.
  uint8_t *flags[9] = {&c->m, &c->x, &c->e, &c->n, &c->v, &c->z, &c->c, &c->i, &c->d};
  for (int i = 0; i < 9; i++) *flags[i] = p[14 + i] ? 1 : 0;
  c->mdr = p[23];
  c->cpu_cycles = get(p + 32, 8);
  c->master_cycles = get(p + 40, 8);
  c->block_entry_master = get(p + 48, 8);
}

void rtl_rb_residue_capture(RbResidue *out) {
  if (!out) return;
  uint8_t *b = out->bytes;
  memset(b, 0, sizeof(out->bytes));
  memcpy(b, kResidueMagic, 4);
  put(b + 4, kRbResidueVersion, 4);
  put_cpu(b + kRbCpu, g_cpu);
  if (g_snes) {
    apu_port_sched_save(g_snes->apu, b + kRbPortQueue);
    put(b + kRbMasterClock, g_snes->master_clock, 8);
    b[kRbHdmaPendingInit] = dma_hdma_pending_init_get(g_snes->dma);
    PpuResidue ppu;
    ppu_rb_residue_get(g_snes->ppu, &ppu);
    memcpy(b + kRbPpu, ppu.bytes, sizeof(ppu.bytes));
  }
  put(b + kRbApuPace, g_apu_pace_cycles_estimate, 8);
  put(b + kRbApuLastSyncCycles, g_apu_last_sync_cycles, 8);
  put(b + kRbApuLastSyncMaster, g_apu_last_sync_master, 8);
  put(b + kRbApuFrameStart, g_apu_frame_start_master, 8);
  put(b + kRbMainCpuCycles, g_main_cpu_cycles_estimate, 8);
  put(b + kRbFrameCounter, snes_frame_counter, 4);
  b[kRbFrameTimeValid] = g_apu_frame_time_valid ? 1 : 0;
  interp_bridge_rb_state_save(b + kRbBridge);
  b[kRbMemsel] = g_memsel;
  b[kRbLastHdmaen] = g_halyard_last_hdmaen;
  b[kRbInterpApuDriving] = g_interp_apu_driving ? 1 : 0;
  uint64_t phase = 0, charged = 0;
  snes_refresh_state_get(&phase, &charged);
  put(b + kRbRefreshPhase, phase, 8);
  put(b + kRbRefreshCharged, charged, 8);
  const RtlApuFrameClock &fc = g_apu_frame_clock;
  put(b + kRbApuFrameClock, fc.start_master, 8);
  put(b + kRbApuFrameClock + 8, fc.start_apu, 8);
  put(b + kRbApuFrameClock + 16, fc.end_apu, 8);
  put(b + kRbApuFrameClock + 24, fc.last_span, 8);
}

void rtl_rb_residue_apply(const RbResidue *in) {
  if (!in) return;
  const uint8_t *b = in->bytes;
  uint8_t *wram = g_cpu.wram;
  get_cpu(b + kRbCpu, &g_cpu);
  g_cpu.wram = wram;
  if (g_snes) {
    apu_port_sched_restore(g_snes->apu, b + kRbPortQueue);
    g_snes->master_clock = get(b + kRbMasterClock, 8);
    dma_hdma_pending_init_set(g_snes->dma, b[kRbHdmaPendingInit]);
    PpuResidue ppu;
    memcpy(ppu.bytes, b + kRbPpu, sizeof(ppu.bytes));
    ppu_rb_residue_set(g_snes->ppu, &ppu);
  }
  g_apu_pace_cycles_estimate = get(b + kRbApuPace, 8);
  g_apu_last_sync_cycles = get(b + kRbApuLastSyncCycles, 8);
  g_apu_last_sync_master = get(b + kRbApuLastSyncMaster, 8);
  g_apu_frame_start_master = get(b + kRbApuFrameStart, 8);
  g_main_cpu_cycles_estimate = get(b + kRbMainCpuCycles, 8);
  snes_frame_counter = (uint32_t)get(b + kRbFrameCounter, 4);
  g_apu_frame_time_valid = b[kRbFrameTimeValid] != 0;
  interp_bridge_rb_state_load(b + kRbBridge);
  g_memsel = b[kRbMemsel];
  g_halyard_last_hdmaen = b[kRbLastHdmaen];
  g_interp_apu_driving = b[kRbInterpApuDriving] ? 1 : 0;
  snes_refresh_state_set(get(b + kRbRefreshPhase, 8), get(b + kRbRefreshCharged, 8));
  RtlApuFrameClock &fc = g_apu_frame_clock;
  fc.start_master = get(b + kRbApuFrameClock, 8);
  fc.start_apu = get(b + kRbApuFrameClock + 8, 8);
  fc.end_apu = get(b + kRbApuFrameClock + 16, 8);
  fc.last_span = get(b + kRbApuFrameClock + 24, 8);
}

static bool residue_tagged(const uint8_t *b, uint32_t version) {
  return memcmp(b, kResidueMagic, 4) == 0 && get(b + 4, 4) == version;
}

// ---- Rollback blobs ---------------------------------------------------------------

static const RtlGameInfo *game() { return g_rtl_game_info; }

size_t RtlRollbackSaveToMemory(void *buffer, size_t capacity) {
  if (!buffer || !g_snes) return 0;
  uint8_t *b = static_cast<uint8_t *>(buffer);
  size_t snap = RtlSaveSnapshotToMemory(buffer, capacity);
  if (!snap || capacity - snap < kRollbackTailSize) return 0;
  size_t room = capacity - snap - kRollbackTailSize;
  size_t extra = 0;
  const RtlGameInfo *g = game();
  if (g && g->rollback_extra_save) {
    extra = g->rollback_extra_save(b + snap, room);
    if (!extra || extra > room || extra > UINT32_MAX) return 0;
  }
  put(b + snap + extra, extra, 4);
  static RbResidue residue;
  RtlApuLock();
  rtl_rb_residue_capture(&residue);
  RtlApuUnlock();
  memcpy(b + snap + extra + 4, residue.bytes, kRbResidueSize);
  return snap + extra + kRollbackTailSize;
}

static bool refuse(const char *why) {
  fprintf(stderr, "[rollback] refused: %s\n", why);
  return false;
}

static void apply_residue_locked(const uint8_t *bytes) {
  static RbResidue residue;
  memcpy(residue.bytes, bytes, kRbResidueSize);
  RtlApuLock();
  rtl_rb_residue_apply(&residue);
  RtlApuUnlock();
}

// keep_aside: save the running machine first and put it back when the game's extra
// cannot be read (never asked again for that putting back).
static bool rollback_load(const void *buffer, size_t size, bool keep_aside) {
  if (!buffer || !g_snes) return false;
  if (size <= kRollbackTailSize) return refuse("the rollback data is cut short");
  const uint8_t *b = static_cast<const uint8_t *>(buffer);
  const uint8_t *residue = b + size - kRbResidueSize;
  if (!residue_tagged(residue, kRbResidueVersion))
    return refuse("the run-back residue is missing or of another version");
  size_t extra = (size_t)get(residue - 4, 4);
  if (extra > size - kRollbackTailSize) return refuse("the rollback extra is longer than the data");
  size_t snap = size - kRollbackTailSize - extra;
  const RtlGameInfo *g = game();
  if (extra && !(g && g->rollback_extra_load)) return refuse("the rollback carries game data this game cannot read");

  uint8_t *aside = nullptr;
  size_t aside_size = 0;
  if (extra && keep_aside) {
    aside = static_cast<uint8_t *>(malloc(RtlRollbackSnapshotBound()));
    aside_size = aside ? RtlRollbackSaveToMemory(aside, RtlRollbackSnapshotBound()) : 0;
    if (!aside_size) {
      free(aside);
      return refuse("the running game could not be kept aside for the load");
    }
  }
  bool ok = rtl_snapshot_load_for_rollback(b, snap);
  if (ok && extra && !g->rollback_extra_load(b + snap, extra)) {
    if (aside) rollback_load(aside, aside_size, false);
    ok = refuse("the game's rollback data could not be read; the game was left as it was");
  } else if (ok) {
    apply_residue_locked(residue);
  }
  free(aside);
  return ok;
}

bool RtlRollbackLoadFromMemory(const void *buffer, size_t size) { return rollback_load(buffer, size, true); }

size_t RtlRollbackSnapshotBound() {
  const RtlGameInfo *g = game();
  return kRollbackSnapshotBound + (g && g->rollback_extra_size ? g->rollback_extra_size() : 0);
}

size_t RtlNetplaySnapshotToMemory(void *buffer, size_t capacity) {
  if (!g_snes) return 0;
  Dsp *dsp = g_snes->apu->dsp;
  // The audio thread never sees the silent ring: the lock is held throughout.
  RtlApuLock();
  dsp_output_ring_save(dsp, s_blank_ring_saved);
  dsp_output_ring_restore(dsp, kBlankRing);
  size_t written = RtlRollbackSaveToMemory(buffer, capacity);
  dsp_output_ring_restore(dsp, s_blank_ring_saved);
  RtlApuUnlock();
  return written;
}

size_t RtlNetplaySnapshotHashedBytes(size_t size) { return size < kRbResidueSize ? 0 : size - kRbResidueSize; }

// ---- Execution state ----------------------------------------------------------------

static Cx4 *cart_cx4() { return g_snes && g_snes->cart ? g_snes->cart->cx4 : nullptr; }

void RtlSaveExecutionState(serializer *s) {
  if (!s) return;
  static RbResidue residue;
  rtl_rb_residue_capture(&residue);
  memset(residue.bytes + kRbCpuWramPointer, 0, 8);
  uint32_t length = kRbResidueSize;
  sl(s, length);
  sl_bytes(s, residue.bytes, kRbResidueSize);
  cx4_saveload_clock(cart_cx4(), s);
}

bool RtlLoadExecutionState(serializer *s) {
  s_loaded_execution_valid = false;
  if (!s) return false;
  uint32_t length = 0;
  sl(s, length);
  if (serializer_failed(s) || (length != kRbResidueSize && length != kRbResidueSizeV6)) return false;
  memset(s_loaded_execution.bytes, 0, kRbResidueSize);
  sl_bytes(s, s_loaded_execution.bytes, length);
  cx4_saveload_clock(cart_cx4(), s);
  s_loaded_execution_keeps_clock = length == kRbResidueSizeV6;
  uint32_t version = length == kRbResidueSize ? kRbResidueVersion : kRbResidueVersionV6;
  s_loaded_execution_valid = !serializer_failed(s) && residue_tagged(s_loaded_execution.bytes, version);
  return s_loaded_execution_valid;
}

void RtlApplyExecutionState() {
  if (s_loaded_execution_valid) {
    if (s_loaded_execution_keeps_clock) {
      uint8_t *clock = s_loaded_execution.bytes + kRbApuFrameClock;
      const RtlApuFrameClock &fc = g_apu_frame_clock;
      put(clock, fc.start_master, 8);
      put(clock + 8, fc.start_apu, 8);
      put(clock + 16, fc.end_apu, 8);
      put(clock + 24, fc.last_span, 8);
    }
    rtl_rb_residue_apply(&s_loaded_execution);
  }
  s_loaded_execution_valid = false;
}

void rtl_execution_state_discard() { s_loaded_execution_valid = false; }
