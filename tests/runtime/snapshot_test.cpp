// Tests of the snapshot stream: sizes and layout, save-load-save identity through
// memory and files, the game's hooks around the body, every refusal leaving the
// console untouched, older layouts, and the stream helpers of the game's extras.
#include "runtime/snapshot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/apu_lock.h"
#include "console/cx4.h"
#include "runtime/snapshot_fixture.h"
#include "support/test_support.h"

namespace {

using krvtest::le32;
using krvtest::RuntimeConsole;
using krvtest::snapshot_bytes;
using krvtest::stir_console;

// The picture unit's block as the unit writes it (66,664 bytes in the oldest layout
// of the block; the unit's own tests pin its size).
size_t ppu_block_size() {
  Ppu *ppu = ppu_init();
  memory_serializer m = memory_serializer_make(nullptr, 0, true);
  ppu_saveload(ppu, &m.base);
  ppu_free(ppu);
  return m.position;
}

// Offsets of a Cx4 cartridge without battery RAM, header included: 301,748 bytes with
// work RAM at 170,606 when the picture unit's block is 66,664 bytes.
constexpr size_t kPpuBlockAt = 99509;
const size_t kPpuGrowth = ppu_block_size() - 66664;
const size_t kCartBlockAt = 166173 + kPpuGrowth;
const size_t kCx4SnapshotSize = 301748 + kPpuGrowth;
const size_t kCx4WramOffset = 170606 + kPpuGrowth;

TEST(Snapshot, SizesAndLayoutOfACx4Cartridge) {
  RuntimeConsole rc;
  stir_console(rc.snes(), 7);
  // The picture unit's block grew by its port latches only: 301,780 bytes in all.
  EXPECT_EQ(kPpuGrowth, (size_t)kPpuLatchBlockSize);
  EXPECT_EQ(kCx4SnapshotSize, 301780u);
  EXPECT_EQ(RtlSaveSnapshotToMemory(nullptr, 0), kCx4SnapshotSize);
  int version = 0;
  uint64_t wram_at = 0;
  rc.snes()->cpu->flag_e = 1;
  EXPECT_EQ(RtlSnapshotGuestLayout(&version, &wram_at), kCx4SnapshotSize);
  EXPECT_EQ(rc.snes()->cpu->flag_e, 1);  // the measurement puts the E flag back
  EXPECT_EQ(version, 10);
  EXPECT_EQ(wram_at, kCx4WramOffset);
  EXPECT_EQ(RtlSnapshotGuestSize(nullptr), kCx4SnapshotSize);

  std::vector<uint8_t> snap = snapshot_bytes();
  ASSERT_EQ(snap.size(), kCx4SnapshotSize);
  EXPECT_EQ(memcmp(snap.data(), "SLTR", 4), 0);
  EXPECT_EQ(le32(snap.data() + 4), 10u);
  EXPECT_EQ(snap[kCx4WramOffset + 0x100], 7);
  EXPECT_EQ(memcmp(snap.data() + kPpuBlockAt, "PPU0", 4), 0);

  std::vector<uint8_t> small(7);
  EXPECT_EQ(RtlSaveSnapshotToMemory(small.data(), small.size()), 0u);
  std::vector<uint8_t> short_by_one(kCx4SnapshotSize - 1);
  EXPECT_EQ(RtlSaveSnapshotToMemory(short_by_one.data(), short_by_one.size()), 0u);

  // A guarded game needs room for the guard's header first.
  RtlGameInfo guarded{};
  guarded.guard_identity = [] { return "build-1"; };
  g_rtl_game_info = &guarded;
  std::vector<uint8_t> header_only(47);
  EXPECT_EQ(RtlSaveSnapshotToMemory(header_only.data(), header_only.size()), 0u);
  EXPECT_EQ(RtlSaveSnapshotToMemory(nullptr, 0), kCx4SnapshotSize + 52);
}

TEST(Snapshot, BatteryRamStandsBeforeTheCoprocessorBlock) {
  krvtest::RomSpec spec;
  spec.type = 0x02;  // ROM, RAM and battery
  spec.ram_exp = 1;  // 2 KiB on a LoROM board
  RuntimeConsole rc(krvtest::make_rom(spec));
  ASSERT_EQ(g_sram_size, 2048u);
  g_sram[5] = 0xA5;
  std::vector<uint8_t> snap = snapshot_bytes();
  EXPECT_EQ(snap.size(), kCx4SnapshotSize - 4337 + 2048);
  EXPECT_EQ(snap[kCartBlockAt + 5], 0xA5);
}

TEST(Snapshot, SaveLoadSaveGivesIdenticalBytes) {
  std::vector<uint8_t> first;
  {
    RuntimeConsole a;
    stir_console(a.snes(), 42);
    first = snapshot_bytes();
  }
  RuntimeConsole b;
  uint64_t generation = RtlStateGeneration();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(RtlLoadSnapshotFromMemory(first.data(), first.size()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(RtlStateGeneration(), generation + 1);
  EXPECT_EQ(snapshot_bytes(), first);
  EXPECT_EQ(b.snes()->wram[0x100], 42);
  EXPECT_EQ(b.snes()->master_clock, g_cpu.master_cycles);

  // The same through files.
  krvtest::ScratchDir dir;
  std::string path = dir.file("slot.sav");
  ASSERT_TRUE(RtlSaveSnapshot(path.c_str()));
  EXPECT_EQ(krvtest::read_file(path), first);
  EXPECT_FALSE(krvtest::file_exists(path + ".tmp"));
  stir_console(b.snes(), 9);
  ASSERT_TRUE(RtlLoadSnapshot(path.c_str()));
  EXPECT_EQ(snapshot_bytes(), first);
}

// ---- The game's hooks ------------------------------------------------------------------

struct GameSide {
  uint32_t counter = 0;
  bool fail_load = false;
  bool fail_save = false;
  int after_load_version = -1;
  int64_t remaining_seen = -2;
  bool rollback_seen = true;
};
GameSide g_side;

void extra_save(serializer *s) {
  uint32_t magic = 0x47414D45;
  sl(s, magic);
  sl(s, g_side.counter);
  if (g_side.fail_save) RtlStateStreamFail(s);
}

void extra_load(serializer *s, int version) {
  (void)version;
  g_side.remaining_seen = RtlStateBytesRemaining(s);
  g_side.rollback_seen = RtlIsRollbackLoad();
  uint32_t magic = 0;
  sl(s, magic);
  sl(s, g_side.counter);  // replaced before the check, as a careless extra would do
  if (magic != 0x47414D45 || g_side.fail_load) RtlStateStreamFail(s);
}

void after_load(int version) { g_side.after_load_version = version; }

RtlGameInfo game_with_extra() {
  RtlGameInfo g{};
  g.id = "test";
  g.snapshot_extra_save = extra_save;
  g.snapshot_extra_load = extra_load;
  g.after_load = after_load;
  return g;
}

TEST(Snapshot, TheGameExtraFollowsTheBody) {
  RuntimeConsole rc;
  RtlGameInfo g = game_with_extra();
  g_rtl_game_info = &g;
  g_side = GameSide{};
  g_side.counter = 1234;
  std::vector<uint8_t> snap = snapshot_bytes();
  ASSERT_EQ(snap.size(), kCx4SnapshotSize + 8);
  EXPECT_EQ(le32(snap.data() + kCx4SnapshotSize + 4), 1234u);

  g_side.counter = 0;
  ASSERT_TRUE(RtlLoadSnapshotFromMemory(snap.data(), snap.size()));
  EXPECT_EQ(g_side.counter, 1234u);
  EXPECT_EQ(g_side.remaining_seen, 8);
  EXPECT_FALSE(g_side.rollback_seen);
  EXPECT_EQ(g_side.after_load_version, 10);

  // A failing extra refuses the save.
  g_side.fail_save = true;
  std::vector<uint8_t> buf(snap.size());
  EXPECT_EQ(RtlSaveSnapshotToMemory(buf.data(), buf.size()), 0u);
}

TEST(Snapshot, AFailingExtraLeavesEverythingAsItWas) {
  RuntimeConsole rc;
  RtlGameInfo g = game_with_extra();
  g_rtl_game_info = &g;
  g_side = GameSide{};
  stir_console(rc.snes(), 3);
  g_side.counter = 77;
  std::vector<uint8_t> other = snapshot_bytes();

  stir_console(rc.snes(), 4);
  g_side.counter = 88;
  std::vector<uint8_t> before = snapshot_bytes();
  uint64_t generation = RtlStateGeneration();

  g_side.fail_load = true;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(RtlLoadSnapshotFromMemory(other.data(), other.size()));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("left as it was"), std::string::npos) << err;
  g_side.fail_load = false;
  EXPECT_EQ(g_side.counter, 88u);
  EXPECT_EQ(g_side.after_load_version, -1);
  EXPECT_EQ(RtlStateGeneration(), generation);
  EXPECT_EQ(snapshot_bytes(), before);
}

// ---- Refusals ---------------------------------------------------------------------------

const char *g_identity = nullptr;
const char *guard_identity() { return g_identity; }
bool refuse_permission(const void *, size_t) { return false; }
bool refuse_contents(const void *, size_t) { return false; }

TEST(Snapshot, RefusalsLeaveTheConsoleUntouched) {
  RuntimeConsole rc;
  stir_console(rc.snes(), 5);
  const std::vector<uint8_t> good = snapshot_bytes();
  RtlGameInfo guarded{};
  guarded.guard_identity = guard_identity;
  g_identity = "build-A";
  g_rtl_game_info = &guarded;
  const std::vector<uint8_t> good_guarded = snapshot_bytes();
  ASSERT_EQ(good_guarded.size(), good.size() + 52);
  g_rtl_game_info = nullptr;

  struct Case {
    const char *name;
    std::vector<uint8_t> stream;
    RtlGameInfo game;
    const char *identity;
    const char *message;
  };
  std::vector<Case> cases;
  auto with = [&](const char *name, std::vector<uint8_t> s, const char *message) {
    cases.push_back({name, std::move(s), RtlGameInfo{}, nullptr, message});
  };
  with("truncated by one byte", std::vector<uint8_t>(good.begin(), good.end() - 1), "cut short");
  with("truncated to the header", std::vector<uint8_t>(good.begin(), good.begin() + 8), "cut short");
  with("truncated inside the header", std::vector<uint8_t>(good.begin(), good.begin() + 5), "cut short");
  for (uint32_t v : {5u, 11u, 0xFFFFFFFFu}) {
    std::vector<uint8_t> s = good;
    krvtest::put_le32(s.data() + 4, v);
    with("unknown version", s, "version");
  }
  {
    std::vector<uint8_t> s = good;
    memcpy(s.data(), "SLP1", 4);
    with("another cartridge (DSP-1)", s, "DSP-1");
    memcpy(s.data(), "JUNK", 4);
    with("not a snapshot", s, "not a snapshot");
  }
  {
    std::vector<uint8_t> s = good;
    memcpy(s.data() + kPpuBlockAt, "PPU9", 4);
    with("picture unit out of place", s, "does not fit");
  }
  {
    std::vector<uint8_t> s = good_guarded;
    s[1000] ^= 0x10;
    cases.push_back({"flipped byte under the guard", s, guarded, "build-A", "checksum"});
    cases.push_back({"another build's guard", good_guarded, guarded, "build-B", "another build"});
    cases.push_back({"unguarded where a guard is required", good, guarded, "build-A", "no identity guard"});
    cases.push_back({"guarded where none is expected", good_guarded, RtlGameInfo{}, nullptr, "identity"});
  }
  {
    RtlGameInfo g{};
    g.min_snapshot_version = 11;
    cases.push_back({"older than the game accepts", good, g, nullptr, "older than this game accepts"});
    RtlGameInfo p{};
    p.snapshot_permission = refuse_permission;
    cases.push_back({"permission refused", good, p, nullptr, "does not allow"});
    RtlGameInfo c{};
    c.snapshot_pre_load = refuse_contents;
    cases.push_back({"contents refused", good, c, nullptr, "rejected"});
  }

  stir_console(rc.snes(), 6);
  const std::vector<uint8_t> before = snapshot_bytes();
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    g_rtl_game_info = &c.game;
    g_identity = c.identity;
    uint64_t generation = RtlStateGeneration();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(RtlLoadSnapshotFromMemory(c.stream.data(), c.stream.size()));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[snapshot] refused"), std::string::npos) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(RtlStateGeneration(), generation);
    g_rtl_game_info = nullptr;
    EXPECT_EQ(snapshot_bytes(), before);
  }
  // The good ones still load.
  EXPECT_TRUE(RtlLoadSnapshotFromMemory(good.data(), good.size()));
  g_rtl_game_info = &guarded;
  g_identity = "build-A";
  EXPECT_TRUE(RtlLoadSnapshotFromMemory(good_guarded.data(), good_guarded.size()));
}

TEST(Snapshot, FileRefusals) {
  RuntimeConsole rc;
  krvtest::ScratchDir dir;
  std::string big = dir.file("big.sav"), empty = dir.file("empty.sav");
  {
    FILE *f = fopen(big.c_str(), "wb");
    ASSERT_TRUE(f);
    ASSERT_EQ(fseek(f, 16 * 1024 * 1024, SEEK_SET), 0);  // 16,777,217 bytes
    fputc(0, f);
    fclose(f);
    fclose(fopen(empty.c_str(), "wb"));
  }
  testing::internal::CaptureStderr();
  EXPECT_FALSE(RtlLoadSnapshot(big.c_str()));
  EXPECT_FALSE(RtlLoadSnapshot(empty.c_str()));
  EXPECT_FALSE(RtlLoadSnapshot(dir.file("missing.sav").c_str()));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("larger than 16 MiB"), std::string::npos) << err;
  EXPECT_NE(err.find("empty"), std::string::npos) << err;
  EXPECT_NE(err.find("cannot open"), std::string::npos) << err;
}

TEST(Snapshot, AFailedFileSaveKeepsThePreviousFile) {
  RuntimeConsole rc;
  RtlGameInfo g = game_with_extra();
  g_rtl_game_info = &g;
  g_side = GameSide{};
  krvtest::ScratchDir dir;
  std::string path = dir.file("quick.sav");
  ASSERT_TRUE(RtlSaveSnapshot(path.c_str()));
  std::vector<uint8_t> kept = krvtest::read_file(path);
  g_side.fail_save = true;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(RtlSaveSnapshot(path.c_str()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Save write error: " + path + "\n");
  EXPECT_EQ(krvtest::read_file(path), kept);
  // A folder that does not exist cannot take the file.
  testing::internal::CaptureStdout();
  EXPECT_FALSE(RtlSaveSnapshot(dir.file("no/such/folder.sav").c_str()));
  testing::internal::GetCapturedStdout();
}

TEST(Snapshot, RingBlankedSaveKeepsTheLiveRing) {
  RuntimeConsole rc;
  Dsp *dsp = rc.snes()->apu->dsp;
  for (int i = 0; i < 100; i++) dsp->ring[i] = DspFrame{(int16_t)(i + 1), (int16_t) - (i + 1)};
  dsp->ring_write = 100;
  dsp->ring_read = 10;
  krvtest::ScratchDir dir;
  std::string plain = dir.file("plain.sav"), blank = dir.file("blank.sav");
  ASSERT_TRUE(RtlSaveSnapshot(plain.c_str()));
  ASSERT_TRUE(RtlSaveSnapshotRingBlanked(blank.c_str()));
  EXPECT_EQ(dsp->ring_write, 100u);
  EXPECT_EQ(dsp->ring[5].left, 6);
  std::vector<uint8_t> a = krvtest::read_file(plain), b = krvtest::read_file(blank);
  ASSERT_EQ(a.size(), b.size());
  size_t differing = 0;
  for (size_t i = 0; i < a.size(); i++) differing += a[i] != b[i];
  EXPECT_GT(differing, 300u);  // the ring's frames and its two counters
  EXPECT_LE(differing, 100u * 4 + 8);
}

TEST(Snapshot, OlderLayoutsLoad) {
  RuntimeConsole rc;
  rc.snes()->nmi_flag = 1;
  std::vector<uint8_t> v10 = snapshot_bytes();
  // Version 9: the same without the nmi_flag byte at the end.
  std::vector<uint8_t> v9(v10.begin(), v10.end() - 1);
  krvtest::put_le32(v9.data() + 4, 9);
  ASSERT_TRUE(RtlLoadSnapshotFromMemory(v9.data(), v9.size()));
  EXPECT_EQ(rc.snes()->nmi_flag, 0);
  EXPECT_EQ(snes_saveload_get_version(), 9);  // left at the snapshot's until the next save
  EXPECT_EQ(snapshot_bytes().size(), v10.size());
}

TEST(Snapshot, StreamHelpers) {
  uint8_t buf[16] = {0};
  memory_serializer load = memory_serializer_make(buf, sizeof(buf), false);
  load.position = 6;
  EXPECT_EQ(RtlStateBytesRemaining(&load.base), 10);
  memory_serializer save = memory_serializer_make(buf, sizeof(buf), true);
  EXPECT_EQ(RtlStateBytesRemaining(&save.base), -1);
  EXPECT_EQ(RtlStateBytesRemaining(nullptr), -1);
  RtlStateStreamFail(&load.base);
  EXPECT_TRUE(load.failed);
  EXPECT_EQ(RtlStateBytesRemaining(&load.base), -1);
  RtlStateStreamFail(nullptr);

  krvtest::ScratchDir dir;
  std::string path = dir.file("extra.bin");
  FILE *f = fopen(path.c_str(), "wb");
  fwrite(buf, 1, 12, f);
  fclose(f);
  f = fopen(path.c_str(), "rb");
  file_serializer fs = file_serializer_make(f, false);
  uint32_t word = 0;
  sl(&fs.base, word);
  EXPECT_EQ(RtlStateBytesRemaining(&fs.base), 8);
  EXPECT_EQ(ftell(f), 4);  // the measurement puts the position back
  RtlStateStreamFail(&fs.base);
  EXPECT_TRUE(fs.failed);
  fclose(f);
}

}  // namespace

namespace {

// A damaged body of the right length loads; every unit must then still run inside
// its own arrays (the sanitizer run watches the bounds).
TEST(Snapshot, DamagedBodiesLeaveEveryUnitInRange) {
  RuntimeConsole rc;
  Snes *s = rc.snes();
  const std::vector<uint8_t> good = snapshot_bytes();
  std::vector<uint32_t> pixels(1024 / 4 * 240);
  uint32_t seed = 12345;
  for (int round = 0; round < 8; round++) {
    SCOPED_TRACE(round);
    std::vector<uint8_t> bad = good;
    for (size_t i = 8; i < bad.size(); i++) {
      if (i >= kPpuBlockAt && i < kPpuBlockAt + 8) continue;  // the picture unit's tag stays
      seed = seed * 1103515245u + 12345u;
      bad[i] = (uint8_t)(seed >> 16);
    }
    ASSERT_TRUE(RtlLoadSnapshotFromMemory(bad.data(), bad.size()));
    snes_advance_master_cycles(s, kSnesClocksPerFrame);
    RtlApuLock();
    apu_runCycles(s->apu, 20000);
    RtlApuUnlock();
    PpuBeginDrawing(s->ppu, pixels.data(), 1024, round & 1);
    for (int line = 0; line <= 224; line++) ppu_runLine(s->ppu, line);
    cx4_sync(s->cart->cx4, s->master_clock + 100000);
    for (uint32_t a = 0x2134; a < 0x2140; a++) snes_read(s, a);
    for (uint32_t a = 0x4210; a < 0x4220; a++) snes_read(s, a);
    for (int i = 0; i < 20; i++) snes_read(s, 0x4016 + (i & 1));
    snes_write(s, 0x420B, 0xFF);
  }
}

}  // namespace
