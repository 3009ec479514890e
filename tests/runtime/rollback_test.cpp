// Tests of rollback snapshots, the execution state and the run-back residue: the
// residue's fixed offsets and round trip, rollback blobs with and without the
// game's extra, refusals that keep the machine, netplay hashing and execution
// states of both forms.
#include "runtime/rollback.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "console/cx4.h"
#include "runtime/interp_bridge.h"
#include "runtime/recomp_hw.h"
#include "runtime/rtl_audio.h"
#include "runtime/snapshot_fixture.h"

namespace {

using krvtest::le32;
using krvtest::le64;
using krvtest::RuntimeConsole;
using krvtest::stir_console;

// Sets every runtime value the residue carries to something recognisable.
void stir_runtime(uint32_t seed) {
  g_cpu.A = (uint16_t)(0x1000 + seed);
  g_cpu.S = 0x1FF0;
  g_cpu.PB = 0x80;
  g_cpu.x = 1;
  g_cpu.cpu_cycles = 1000 + seed;
  g_cpu.master_cycles = 500000 + seed;
  g_cpu.block_entry_master = 499000 + seed;
  g_apu_pace_cycles_estimate = 11 + seed;
  g_apu_last_sync_cycles = 12 + seed;
  g_apu_last_sync_master = 13 + seed;
  g_apu_frame_start_master = 14 + seed;
  g_main_cpu_cycles_estimate = 15 + seed;
  snes_frame_counter = 100 + seed;
  g_apu_frame_time_valid = true;
  g_memsel = 1;
  g_halyard_last_hdmaen = (uint8_t)(0x40 | seed);
  g_interp_apu_driving = 1;
  snes_refresh_state_set(16 + seed, 17 + seed);
  g_apu_frame_clock = RtlApuFrameClock{18 + seed, 19 + seed, 20 + seed, 21 + seed};
  interp_bridge_set_master_deadline(357368 + seed);
  dma_hdma_pending_init_set(g_snes->dma, (uint8_t)(0x81 ^ seed));
  g_snes->master_clock = 22 + seed;
  g_snes->ppu->oam_x_prev[3] = (int16_t)(-5 - (int)seed);
  g_snes->apu->port_queue[0].value = (uint8_t)(0x33 + seed);
  g_snes->apu->queue_tail = 1;
}

TEST(RunBackResidue, FixedOffsets) {
  RuntimeConsole rc;
  stir_runtime(0);
  RbResidue r;
  rtl_rb_residue_capture(&r);
  const uint8_t *b = r.bytes;
  EXPECT_EQ(memcmp(b, "RBRS", 4), 0);
  EXPECT_EQ(le32(b + 4), 7u);
  EXPECT_EQ(b[8] | b[9] << 8, 0x1000);  // A
  EXPECT_EQ(b[8 + 11], 0x80);           // PB
  EXPECT_EQ(b[8 + 15], 1);              // the x flag byte
  EXPECT_EQ(le64(b + 32), (uint64_t)(uintptr_t)g_cpu.wram);
  EXPECT_EQ(le64(b + 48), 500000u);  // master_cycles
  EXPECT_EQ(b[64 + 9], 0x33);        // first queued port write
  EXPECT_EQ(le64(b + 16504), 22u);
  EXPECT_EQ(le64(b + 16512), 11u);
  EXPECT_EQ(le64(b + 16544), 15u);
  EXPECT_EQ(le32(b + 16552), 100u);
  EXPECT_EQ(b[16556], 1);
  EXPECT_EQ(memcmp(b + 16560, "SRBI", 4), 0);
  EXPECT_EQ(le64(b + 16560 + 64), 357368u);  // the bridge's deadline
  EXPECT_EQ(b[17584], 1);
  EXPECT_EQ(b[17585], 0x40);
  EXPECT_EQ(b[17586], 1);
  EXPECT_EQ(le64(b + 17592), 16u);
  EXPECT_EQ(le64(b + 17600), 17u);
  EXPECT_EQ(b[17608], 0x81);
  EXPECT_EQ((int16_t)(b[17616 + 6 + 6] | b[17616 + 7 + 6] << 8), -5);
  EXPECT_EQ(le64(b + 18536), 18u);
  EXPECT_EQ(le64(b + 18560), 21u);
}

TEST(RunBackResidue, ApplyPutsEverythingBack) {
  RuntimeConsole rc;
  stir_runtime(0);
  RbResidue saved;
  rtl_rb_residue_capture(&saved);
  stir_runtime(5);
  uint8_t *wram = g_cpu.wram;
  rtl_rb_residue_apply(&saved);
  EXPECT_EQ(g_cpu.wram, wram);
  RbResidue again;
  rtl_rb_residue_capture(&again);
  EXPECT_EQ(memcmp(saved.bytes, again.bytes, sizeof(saved.bytes)), 0);

  // Damaged flag bytes come back as single bits.
  RbResidue damaged = saved;
  damaged.bytes[8 + 14] = 0xFF;  // m
  damaged.bytes[8 + 12] = 0xFE;  // hrv
  damaged.bytes[16556] = 0x80;
  rtl_rb_residue_apply(&damaged);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_LE(g_cpu.hrv, 3);
  EXPECT_TRUE(g_apu_frame_time_valid);
}

std::vector<uint8_t> rollback_blob() {
  std::vector<uint8_t> blob(RtlRollbackSnapshotBound());
  size_t n = RtlRollbackSaveToMemory(blob.data(), blob.size());
  EXPECT_GT(n, 0u);
  blob.resize(n);
  return blob;
}

TEST(Rollback, BlobWithoutGameMembers) {
  RuntimeConsole rc;
  EXPECT_EQ(RtlRollbackSnapshotBound(), 1067148u);
  stir_console(rc.snes(), 1);
  stir_runtime(1);
  std::vector<uint8_t> blob = rollback_blob();
  size_t snap = RtlSaveSnapshotToMemory(nullptr, 0);
  ASSERT_EQ(blob.size(), snap + 4 + 18568);
  EXPECT_EQ(le32(blob.data() + snap), 0u);
  EXPECT_EQ(memcmp(blob.data() + snap + 4, "RBRS", 4), 0);

  // Something else runs; the rollback brings back the machine and the residue.
  Dsp *dsp = rc.snes()->apu->dsp;
  stir_console(rc.snes(), 2);
  stir_runtime(2);
  dsp->ring[0].left = 1234;
  uint32_t ring_write = dsp->ring_write = 77;
  uint64_t generation = RtlStateGeneration();
  ASSERT_TRUE(RtlRollbackLoadFromMemory(blob.data(), blob.size()));
  EXPECT_EQ(RtlStateGeneration(), generation);
  EXPECT_EQ(dsp->ring[0].left, 1234);  // the output ring is the live one
  EXPECT_EQ(dsp->ring_write, ring_write);
  EXPECT_EQ(g_cpu.A, 0x1001);
  EXPECT_EQ(snes_frame_counter, 101u);
  EXPECT_EQ(rc.snes()->wram[0x100], 1);
  // Saved again (with the ring as it was), the blob is the same.
  dsp->ring_write = 0;
  dsp->ring_read = 0;
  dsp->ring[0].left = 0;
  EXPECT_EQ(rollback_blob(), blob);
}

TEST(Rollback, Refusals) {
  RuntimeConsole rc;
  stir_console(rc.snes(), 1);
  std::vector<uint8_t> blob = rollback_blob();
  stir_console(rc.snes(), 2);
  std::vector<uint8_t> before = krvtest::snapshot_bytes();
  struct Case {
    const char *name;
    std::vector<uint8_t> blob;
  } cases[] = {
      {"one byte cut off", std::vector<uint8_t>(blob.begin(), blob.end() - 1)},
      {"only the tail", std::vector<uint8_t>(blob.end() - 18572, blob.end())},
      {"residue of version 6",
       [&] {
         std::vector<uint8_t> b = blob;
         b[b.size() - 18568 + 4] = 6;
         return b;
       }()},
      {"extra longer than the blob",
       [&] {
         std::vector<uint8_t> b = blob;
         krvtest::put_le32(b.data() + b.size() - 18572, (uint32_t)b.size());
         return b;
       }()},
      {"extra without a game to read it",
       [&] {
         std::vector<uint8_t> b = blob;
         krvtest::put_le32(b.data() + b.size() - 18572, 4);
         return b;
       }()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(RtlRollbackLoadFromMemory(c.blob.data(), c.blob.size()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("refused"), std::string::npos);
    EXPECT_EQ(krvtest::snapshot_bytes(), before);
  }
  EXPECT_FALSE(RtlRollbackLoadFromMemory(nullptr, 100000));
  std::vector<uint8_t> small(100);
  EXPECT_EQ(RtlRollbackSaveToMemory(small.data(), small.size()), 0u);
  EXPECT_EQ(RtlRollbackSaveToMemory(nullptr, 0), 0u);
  std::vector<uint8_t> no_tail(RtlSaveSnapshotToMemory(nullptr, 0) + 18571);
  EXPECT_EQ(RtlRollbackSaveToMemory(no_tail.data(), no_tail.size()), 0u);
}

// The game's rollback extra: one word of its own state.
uint32_t g_game_word;
bool g_extra_fails;
size_t extra_size() { return 16; }
size_t extra_save(void *dst, size_t capacity) {
  if (capacity < 4) return 0;
  memcpy(dst, &g_game_word, 4);
  return 4;
}
bool extra_load(const void *src, size_t size) {
  if (size != 4 || g_extra_fails) return false;
  memcpy(&g_game_word, src, 4);
  return true;
}

TEST(Rollback, TheGameExtra) {
  RuntimeConsole rc;
  RtlGameInfo g{};
  g.rollback_extra_size = extra_size;
  g.rollback_extra_save = extra_save;
  g.rollback_extra_load = extra_load;
  g_rtl_game_info = &g;
  EXPECT_EQ(RtlRollbackSnapshotBound(), 1067148u + 16);
  stir_console(rc.snes(), 1);
  stir_runtime(1);
  g_game_word = 0xCAFE;
  g_extra_fails = false;
  std::vector<uint8_t> blob = rollback_blob();
  size_t snap = RtlSaveSnapshotToMemory(nullptr, 0);
  ASSERT_EQ(blob.size(), snap + 4 + 4 + 18568);
  EXPECT_EQ(le32(blob.data() + snap + 4), 4u);

  stir_console(rc.snes(), 2);
  stir_runtime(2);
  g_game_word = 0;
  ASSERT_TRUE(RtlRollbackLoadFromMemory(blob.data(), blob.size()));
  EXPECT_EQ(g_game_word, 0xCAFEu);
  EXPECT_EQ(g_cpu.A, 0x1001);

  // An extra that cannot be read leaves the machine as it was.
  stir_console(rc.snes(), 3);
  stir_runtime(3);
  g_game_word = 3;
  std::vector<uint8_t> before = krvtest::snapshot_bytes();
  g_extra_fails = true;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(RtlRollbackLoadFromMemory(blob.data(), blob.size()));
  testing::internal::GetCapturedStderr();
  g_extra_fails = false;
  EXPECT_EQ(krvtest::snapshot_bytes(), before);
  EXPECT_EQ(g_cpu.A, 0x1003);
  EXPECT_EQ(g_game_word, 3u);
}

TEST(Netplay, SilentRingAndHashedBytes) {
  RuntimeConsole rc;
  Dsp *dsp = rc.snes()->apu->dsp;
  dsp->ring[3].right = -9;
  dsp->ring_write = 50;
  std::vector<uint8_t> a(RtlRollbackSnapshotBound()), b(RtlRollbackSnapshotBound());
  size_t na = RtlNetplaySnapshotToMemory(a.data(), a.size());
  EXPECT_EQ(dsp->ring[3].right, -9);
  EXPECT_EQ(dsp->ring_write, 50u);
  dsp->ring[3].right = 4;  // audio timing differs between peers
  dsp->ring_write = 60;
  size_t nb = RtlNetplaySnapshotToMemory(b.data(), b.size());
  ASSERT_EQ(na, nb);
  size_t hashed = RtlNetplaySnapshotHashedBytes(na);
  EXPECT_EQ(hashed, na - 18568);
  EXPECT_EQ(memcmp(a.data(), b.data(), hashed), 0);

  EXPECT_EQ(RtlNetplaySnapshotHashedBytes(100), 0u);
  EXPECT_EQ(RtlNetplaySnapshotHashedBytes(20000), 1432u);
  EXPECT_EQ(RtlNetplaySnapshotHashedBytes(18568), 0u);
}

// ---- Execution state -------------------------------------------------------------------

std::vector<uint8_t> execution_state() {
  memory_serializer size = memory_serializer_make(nullptr, 0, true);
  RtlSaveExecutionState(&size.base);
  std::vector<uint8_t> out(size.position);
  memory_serializer m = memory_serializer_make(out.data(), out.size(), true);
  RtlSaveExecutionState(&m.base);
  EXPECT_FALSE(m.failed);
  return out;
}

bool load_execution_state(std::vector<uint8_t> &bytes) {
  memory_serializer m = memory_serializer_make(bytes.data(), bytes.size(), false);
  return RtlLoadExecutionState(&m.base);
}

TEST(ExecutionState, RoundTripAndApplyOnce) {
  RuntimeConsole rc;  // a Cx4 cartridge: its master clock follows the residue
  stir_runtime(1);
  rc.snes()->cart->cx4->last_master = 4242;
  std::vector<uint8_t> state = execution_state();
  ASSERT_EQ(state.size(), 4 + 18568 + 8u);
  EXPECT_EQ(le32(state.data()), 18568u);
  EXPECT_EQ(le64(state.data() + 4 + 32), 0u);  // no work-RAM pointer in a file
  EXPECT_EQ(le64(state.data() + 4 + 18568), 4242u);

  stir_runtime(2);
  rc.snes()->cart->cx4->last_master = 0;
  ASSERT_TRUE(load_execution_state(state));
  EXPECT_EQ(rc.snes()->cart->cx4->last_master, 4242u);
  EXPECT_EQ(g_cpu.A, 0x1002);  // staged, not applied
  uint8_t *wram = g_cpu.wram;
  RtlApplyExecutionState();
  EXPECT_EQ(g_cpu.A, 0x1001);
  EXPECT_EQ(g_cpu.wram, wram);
  EXPECT_EQ(snes_frame_counter, 101u);
  g_cpu.A = 0x7777;
  RtlApplyExecutionState();  // the second apply does nothing
  EXPECT_EQ(g_cpu.A, 0x7777);
}

TEST(ExecutionState, OlderFormAndRefusals) {
  RuntimeConsole rc;
  stir_runtime(1);
  std::vector<uint8_t> state = execution_state();

  // The older form: 18,536 bytes of version 6, without the frame clocks.
  std::vector<uint8_t> v6;
  uint8_t length[4];
  krvtest::put_le32(length, 18536);
  v6.insert(v6.end(), length, length + 4);
  v6.insert(v6.end(), state.begin() + 4, state.begin() + 4 + 18536);
  v6[4 + 4] = 6;
  v6.insert(v6.end(), state.end() - 8, state.end());
  stir_runtime(2);
  ASSERT_TRUE(load_execution_state(v6));
  RtlApplyExecutionState();
  EXPECT_EQ(g_cpu.A, 0x1001);
  EXPECT_EQ(g_apu_frame_clock.start_master, 20u);  // the current clocks survive
  EXPECT_EQ(g_apu_frame_clock.last_span, 23u);

  struct Case {
    const char *name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"length 18,540",
       [&] {
         std::vector<uint8_t> b = state;
         krvtest::put_le32(b.data(), 18540);
         return b;
       }()},
      {"version 6 in the longer form",
       [&] {
         std::vector<uint8_t> b = state;
         b[8] = 6;
         return b;
       }()},
      {"no tag",
       [&] {
         std::vector<uint8_t> b = state;
         b[4] = 'X';
         return b;
       }()},
      {"cut short", std::vector<uint8_t>(state.begin(), state.begin() + 100)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> b = c.bytes;
    stir_runtime(3);
    EXPECT_FALSE(load_execution_state(b));
    RtlApplyExecutionState();
    EXPECT_EQ(g_cpu.A, 0x1003);
  }
}

}  // namespace
