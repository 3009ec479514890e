// The game's snapshot extra on the frame-runner check program: a snapshot taken in
// the middle of its work resumes exactly where it was taken, the chunk's frame count
// decides between resuming and a cold boot, and a damaged chunk is refused whole.
#include "host/k3_snapshot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/digest.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "host/k3_console.h"
#include "host/k3_frame.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/rtl_game.h"
#include "runtime/snapshot.h"
#include "runtime/snapshot_guard.h"
#include "support/test_support.h"

namespace {

class K3SnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(k3test::BootK3Console("frame_program", &rom_)); }
  void TearDown() override { k3test::FreeK3Console(); }
  // Work RAM and the program's registers: what the host's state trace prints.
  static std::string StateHash() {
    char line[96];
    std::snprintf(line, sizeof line, "%08x %04x %04x %04x %04x %04x %02x %02x %02x %06x",
                  crc32_compute(g_ram, sizeof g_ram), g_cpu.A, g_cpu.X, g_cpu.Y, g_cpu.S, g_cpu.D, g_cpu.DB, g_cpu.PB,
                  g_cpu.P, k3_execution()->resume_pc);
    return line;
  }
  static std::vector<std::string> Run(int frames) {
    std::vector<std::string> trace;
    for (int i = 0; i < frames; i++) {
      RtlRunFrame(0);
      trace.push_back(StateHash());
    }
    return trace;
  }
  std::vector<uint8_t> Save() {
    std::vector<uint8_t> blob(kSnapshotMaxSize);
    blob.resize(RtlSaveSnapshotToMemory(blob.data(), blob.size()));
    return blob;
  }
  // Offset of the execution chunk in a saved snapshot.
  static size_t ChunkAt(const std::vector<uint8_t> &blob) {
    const uint8_t magic[4] = {0x4E, 0x4C, 0x33, 0x6B};  // "k3LN" little-endian
    for (size_t i = blob.size() >= 4 ? blob.size() - 4 : 0; i-- > 0;) {
      if (std::memcmp(&blob[i], magic, 4) == 0) return i;
    }
    return 0;
  }
  // Seals an edited snapshot again: its guard's length and checksum.
  static void Reseal(std::vector<uint8_t> &blob) {
    ASSERT_EQ(snes_snapshot_guard_finish(blob.data(), blob.size(), blob.size() - kSnapshotGuardOverhead,
                                         K3SnapshotIdentity()),
              blob.size());
  }
  std::vector<uint8_t> rom_;
};

TEST_F(K3SnapshotTest, ASnapshotTakenMidWorkResumesExactlyWhereItWasTaken) {
  testing::internal::CaptureStderr();
  Run(12);  // inside the long routines: the program is between two instructions
  std::string at_save = StateHash();
  std::vector<uint8_t> blob = Save();
  ASSERT_FALSE(blob.empty());
  size_t chunk = ChunkAt(blob);
  ASSERT_NE(chunk, 0u) << "the snapshot carries no execution chunk";
  uint32_t frames = 0;
  std::memcpy(&frames, &blob[chunk + 48], 4);
  EXPECT_EQ(frames, 12u);
  std::vector<std::string> after_save = Run(8);

  Run(30);
  ASSERT_TRUE(RtlLoadSnapshotFromMemory(blob.data(), blob.size()));
  EXPECT_EQ(StateHash(), at_save);
  EXPECT_EQ(Run(8), after_save);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[k3_rtl] LLE load extra resume="), std::string::npos) << err;
  EXPECT_EQ(err.find("cold booting"), std::string::npos) << err;
}

TEST_F(K3SnapshotTest, TheChunkDecidesBetweenResumingAndAColdBoot) {
  Run(12);
  const std::vector<uint8_t> saved = Save();
  size_t chunk = ChunkAt(saved);
  ASSERT_NE(chunk, 0u);
  struct Case {
    const char *name;
    uint32_t magic, frames, resume_high;
    bool boots;
    const char *message;
  };
  const Case cases[] = {
      {"frame count 0 boots cold", kK3ChunkMagic, 0, 0, true, "LLE load extra"},
      {"resume PC keeps 24 bits", kK3ChunkMagic, 12, 0x5A000000u, false, "LLE load extra"},
      {"bad magic is ignored and boots cold", 0x12345678u, 12, 0, true, "bad magic $12345678"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> blob = saved;
    std::memcpy(&blob[chunk], &c.magic, 4);
    std::memcpy(&blob[chunk + 48], &c.frames, 4);
    uint32_t pc = 0;
    std::memcpy(&pc, &blob[chunk + 4], 4);
    uint32_t loaded_pc = pc & 0xFFFFFF;
    pc |= c.resume_high;
    std::memcpy(&blob[chunk + 4], &pc, 4);
    Reseal(blob);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(RtlLoadSnapshotFromMemory(blob.data(), blob.size()));
    if (!c.boots) EXPECT_EQ(k3_execution()->resume_pc, loaded_pc);
    EXPECT_EQ(k3_execution()->did_reset, !c.boots);
    RtlRunFrame(0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(err.find("LLE boot from RESET vector") != std::string::npos, c.boots) << err;
  }
}

TEST_F(K3SnapshotTest, OlderChunksLoadWithoutTheirMissingParts) {
  Run(12);
  std::vector<uint8_t> blob = Save();
  size_t chunk = ChunkAt(blob);
  ASSERT_NE(chunk, 0u);
  // "k3LL": the chunk alone; the residue and the sprite tables that follow are cut off.
  uint32_t magic = kK3ChunkMagicLL;
  std::memcpy(&blob[chunk], &magic, 4);
  blob.resize(chunk + kK3ChunkSize + 4);
  Reseal(blob);
  g_ppu->oam_full_x_valid[3] = 0xFF;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(RtlLoadSnapshotFromMemory(blob.data(), blob.size()));
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(k3_execution()->did_reset);
  EXPECT_EQ(g_ppu->oam_full_x_valid[3], 0);  // wide sprites fall back to OAM's X
}

TEST_F(K3SnapshotTest, SpriteXTablesTravelWithTheSnapshot) {
  Run(3);
  g_ppu->oam_full_x[5] = -77;
  g_ppu->oam_full_x_valid[0] = 0x20;
  std::vector<uint8_t> blob = Save();
  g_ppu->oam_full_x[5] = 0;
  g_ppu->oam_full_x_valid[0] = 0;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(RtlLoadSnapshotFromMemory(blob.data(), blob.size()));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(g_ppu->oam_full_x[5], -77);
  EXPECT_EQ(g_ppu->oam_full_x_valid[0], 0x20);
}

}  // namespace
