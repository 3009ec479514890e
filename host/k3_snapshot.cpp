// The game's snapshot extra and after-load hook (see k3_snapshot.h). Runs inside the
// snapshot stream, under the audio lock the stream holds.
#include "host/k3_snapshot.h"

#include <cstdio>
#include <cstring>

#include "base/serializer.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "console/ws_shadow.h"
#include "host/k3_frame.h"
#include "host/k3_widescreen_plugin.h"
#include "host/krv_replay.h"
#include "runtime/cpu_state.h"
#include "runtime/rollback.h"
#include "runtime/rtl_game.h"
#include "runtime/snapshot.h"

namespace {

bool s_execution_loaded;  // the residue was read and waits for the after-load hook
bool s_lle_extra_loaded;  // a valid chunk was read

void Put(uint8_t *p, uint64_t v, int n) {
  for (int i = 0; i < n; i++) p[i] = (uint8_t)(v >> 8 * i);
}
uint64_t Get(const uint8_t *p, int n) {
  uint64_t v = 0;
  for (int i = 0; i < n; i++) v |= (uint64_t)p[i] << 8 * i;
  return v;
}

void BuildChunk(uint8_t *c) {
  const CpuState &r = g_cpu;
  const K3Execution *x = k3_execution();
  std::memset(c, 0, kK3ChunkSize);
  Put(c, kK3ChunkMagic, 4);
  Put(c + 4, x->resume_pc, 4);
  Put(c + 8, r.A, 2);
  Put(c + 10, r.X, 2);
  Put(c + 12, r.Y, 2);
  Put(c + 14, r.S, 2);
  Put(c + 16, r.D, 2);
  const uint8_t bytes[] = {r.DB, r.PB, r.P, r.m, r.x, r.e, r.n, r.v, r.z, r.c, r.i, r.d};
  std::memcpy(c + 18, bytes, sizeof bytes);
  Put(c + 32, r.cpu_cycles, 8);
  Put(c + 40, r.master_cycles, 8);
  Put(c + 48, x->host_frames, 4);
}

void ApplyChunk(const uint8_t *c) {
  CpuState &r = g_cpu;
  r.A = (uint16_t)Get(c + 8, 2);
  r.X = (uint16_t)Get(c + 10, 2);
  r.Y = (uint16_t)Get(c + 12, 2);
  r.S = (uint16_t)Get(c + 14, 2);
  r.D = (uint16_t)Get(c + 16, 2);
  uint8_t *flags[] = {&r.DB, &r.PB, &r.P, &r.m, &r.x, &r.e, &r.n, &r.v, &r.z, &r.c, &r.i, &r.d};
  for (int i = 0; i < 12; i++) *flags[i] = c[18 + i];
  r.hrv = 0;
  r.wram = g_ram;
  r.cpu_cycles = Get(c + 32, 8);
  r.master_cycles = Get(c + 40, 8);
  K3Execution *x = k3_execution();
  x->resume_pc = (uint32_t)Get(c + 4, 4) & 0xFFFFFF;
  x->host_frames = (uint32_t)Get(c + 48, 4);
}

// The four sprite-X blocks in stream order: Cx4 X, Cx4 valid, picture unit X, valid.
void SaveloadSpriteX(serializer *s) {
  static int16_t s_no_ppu_x[128];
  static uint8_t s_no_ppu_valid[16];
  Ppu *ppu = g_snes ? g_snes->ppu : nullptr;
  sl_bytes(s, k3_ws_cx4_oam_x(), 256);
  sl_bytes(s, k3_ws_cx4_oam_valid(), 16);
  sl_bytes(s, ppu ? ppu->oam_full_x : s_no_ppu_x, 256);
  sl_bytes(s, ppu ? ppu->oam_full_x_valid : s_no_ppu_valid, 16);
}

void ClearSpriteXValid() {
  std::memset(k3_ws_cx4_oam_valid(), 0, 16);
  if (g_snes && g_snes->ppu) std::memset(g_snes->ppu->oam_full_x_valid, 0, 16);
}

}  // namespace

void K3StateSaveExtra(serializer *s) {
  uint8_t chunk[kK3ChunkSize];
  BuildChunk(chunk);
  sl_bytes(s, chunk, kK3ChunkSize);
  RtlSaveExecutionState(s);
  SaveloadSpriteX(s);
}

void K3StateLoadExtra(serializer *s, int) {
  uint8_t chunk[kK3ChunkSize];
  sl_bytes(s, chunk, kK3ChunkSize);
  s_execution_loaded = false;
  if (serializer_failed(s)) {
    s_lle_extra_loaded = false;
    return;
  }
  uint32_t magic = (uint32_t)Get(chunk, 4);
  if (magic != kK3ChunkMagic && magic != kK3ChunkMagicLM && magic != kK3ChunkMagicLL) {
    std::fprintf(stderr, "[k3_rtl] save extra: bad magic $%08X \xE2\x80\x94 ignoring LLE chunk\n", magic);
    s_lle_extra_loaded = false;
    return;
  }
  s_lle_extra_loaded = true;
  ApplyChunk(chunk);
  if (magic != kK3ChunkMagicLL) {
    s_execution_loaded = RtlLoadExecutionState(s);
    ClearSpriteXValid();
    if (magic == kK3ChunkMagic) SaveloadSpriteX(s);
  } else {
    ClearSpriteXValid();
  }
  // Run-ahead loads a rollback every host frame; only real loads are worth a line.
  if (!RtlIsRollbackLoad()) {
    std::fprintf(stderr, "[k3_rtl] LLE load extra resume=$%06X master=%llu\n", k3_execution()->resume_pc,
                 (unsigned long long)g_cpu.master_cycles);
  }
}

void K3OnStateLoaded(int) {
  KrvReplayStateLoaded();
  WsShadowReset();
  if (s_execution_loaded) {
    RtlApplyExecutionState();
    s_execution_loaded = false;
  }
  K3Execution *x = k3_execution();
  if (s_lle_extra_loaded) {
    s_lle_extra_loaded = false;
    x->did_reset = x->host_frames != 0;
    return;
  }
  x->did_reset = false;
  x->resume_pc = 0;
  x->host_frames = 0;
  std::fprintf(stderr, "[k3_rtl] state loaded without LLE chunk \xE2\x80\x94 cold booting\n");
}

int FiberSnapshotSupported() { return 0; }
int FiberSnapshotBound() { return 0; }
int FiberSnapshotSave(void *, int) { return 0; }
int FiberSnapshotLoad(const void *, int) { return 0; }
