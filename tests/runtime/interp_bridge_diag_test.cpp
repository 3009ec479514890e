// The bridge's diagnostic rings and its rollback block.
#include "runtime/interp_bridge_diag.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/interp_bridge.h"
#include "runtime/interp_bridge_internal.h"

namespace {

TEST(BridgeDiag, RepeatedEdgesMergeWhileAmongTheNewestEight) {
  uint64_t first = interp_bridge_edge_total();
  for (int i = 0; i < 1000; i++) interp_edge_note(0x008000, 0x008010, kEdgeBranch, 0xD0, 0x1FF0);
  ASSERT_EQ(interp_bridge_edge_total(), first + 1);
  InterpEdgeRecord e;
  ASSERT_TRUE(interp_bridge_edge_get(first, &e));
  EXPECT_EQ(e.count, 1000u);
  EXPECT_STREQ(interp_bridge_edge_kind_name(e.kind), "branch");
  // Eight other edges push it out of the merge window.
  for (uint32_t i = 1; i <= 8; i++) interp_edge_note(0x009000, 0x009000 + i, kEdgeJump, 0x4C, 0);
  interp_edge_note(0x008000, 0x008010, kEdgeBranch, 0xD0, 0x1FF0);
  EXPECT_EQ(interp_bridge_edge_total(), first + 10);
}

TEST(BridgeDiag, ResumeRingKeepsTheLastThousandTwentyFour) {
  for (int i = 0; i < 1100; i++) resume_ring_note(kResumeWai, kResumeKindSet, 0, (uint32_t)i, 0);
  uint64_t total = interp_bridge_resume_total();
  InterpResumeRecord r;
  EXPECT_FALSE(interp_bridge_resume_get(total - 1025, &r));
  EXPECT_TRUE(interp_bridge_resume_get(total - 1024, &r));
  EXPECT_FALSE(interp_bridge_resume_get(total, &r));
  EXPECT_FALSE(interp_bridge_resume_get(total - 1, nullptr));
  EXPECT_STREQ(interp_bridge_resume_site_name(r.site), "wai");
  EXPECT_STREQ(interp_bridge_resume_site_name(16), "?");
  EXPECT_STREQ(interp_bridge_resume_kind_name(3), "restore");
}

TEST(BridgeDiag, RollbackBlockRestoresTheCrossFrameState) {
  ASSERT_EQ(interp_bridge_rb_state_size(), 584u);
  interp_bridge_set_lle_resume_pc(0x00A000);
  g_interp_bus.apu_pending_master = 1234;
  std::vector<uint8_t> block(584);
  interp_bridge_rb_state_save(block.data());
  EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 4), (std::vector<uint8_t>{'S', 'R', 'B', 'I'}));

  // A block without the magic changes nothing.
  std::vector<uint8_t> bad = block;
  bad[0] = 'X';
  interp_bridge_set_lle_resume_pc(0x00B000);
  g_interp_bus.apu_pending_master = 0;
  uint64_t entries = interp_bridge_resume_total();
  interp_bridge_rb_state_load(bad.data());
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x00B000u);
  EXPECT_EQ(g_interp_bus.apu_pending_master, 0u);
  EXPECT_EQ(interp_bridge_resume_total(), entries);

  // The saved block brings the resume address back with one "restore" entry.
  interp_bridge_rb_state_load(block.data());
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x00A000u);
  EXPECT_EQ(g_interp_bus.apu_pending_master, 1234u);
  ASSERT_EQ(interp_bridge_resume_total(), entries + 1);
  InterpResumeRecord r;
  ASSERT_TRUE(interp_bridge_resume_get(entries, &r));
  EXPECT_STREQ(interp_bridge_resume_site_name(r.site), "rollback");
  EXPECT_STREQ(interp_bridge_resume_kind_name(r.kind), "restore");
  g_interp_bus.apu_pending_master = 0;
}

}  // namespace
