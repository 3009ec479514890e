// Guarded patches: one patch's life (apply, verify, revert and their refusals) and the
// registry's suspension, resumption, reversion and limit.
#include "host/guarded_patch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

const uint8_t kOld[4] = {1, 2, 3, 4};
const uint8_t kNew[4] = {9, 9, 9, 9};

bool Holds(const uint8_t *memory, const uint8_t *bytes) { return std::memcmp(memory, bytes, 4) == 0; }

void ClearRegistry() {
  guarded_patch_revert_all();
  while (guarded_patch_registered_count()) guarded_patch_unregister(guarded_patch_registered_at(0));
}

TEST(GuardedPatch, OnePatch) {
  uint8_t memory[4];
  std::memcpy(memory, kOld, 4);
  GuardedPatch p;
  ASSERT_EQ(guarded_patch_init(&p, nullptr, memory, 4, kOld, kNew), kGuardedOk);
  EXPECT_STREQ(p.name, "guarded_patch");
  EXPECT_EQ(guarded_patch_revert(&p), kGuardedNotApplied);
  EXPECT_EQ(guarded_patch_verify(&p), kGuardedOk);
  EXPECT_EQ(guarded_patch_apply(&p), kGuardedOk);
  EXPECT_TRUE(Holds(memory, kNew));
  memory[0] = 7;  // written by someone else: a second apply must not notice or write
  EXPECT_EQ(guarded_patch_apply(&p), kGuardedAlreadyApplied);
  EXPECT_EQ(memory[0], 7);
  EXPECT_EQ(guarded_patch_verify(&p), kGuardedPatchMismatch);
  EXPECT_EQ(guarded_patch_revert(&p), kGuardedPatchMismatch);
  EXPECT_TRUE(Holds(memory, kOld)) << "revert puts the expected bytes back all the same";
  EXPECT_EQ(p.apply_count, 1u);
  EXPECT_EQ(p.mismatch_count, 2u);
  EXPECT_EQ(p.last_status, kGuardedPatchMismatch);

  memory[3] = 0;
  EXPECT_EQ(guarded_patch_apply(&p), kGuardedExpectedMismatch);
  EXPECT_EQ(memory[0], 1) << "nothing written";
  EXPECT_EQ(p.mismatch_count, 3u);
}

TEST(GuardedPatch, InitRefusals) {
  uint8_t memory[300] = {};
  std::vector<uint8_t> bytes(300);
  struct Case {
    size_t length;
    void *target;
    int status;
  } const kCases[] = {{0, memory, 5}, {257, memory, 5}, {4, nullptr, 5}, {256, memory, 0}, {1, memory, 0}};
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.length);
    GuardedPatch p;
    EXPECT_EQ(guarded_patch_init(&p, "p", c.target, c.length, bytes.data(), bytes.data()), c.status);
    EXPECT_EQ(p.last_status, c.status);
  }
  EXPECT_EQ(guarded_patch_init(nullptr, "p", memory, 4, kOld, kNew), kGuardedInvalid);
  GuardedPatch zero = {};
  EXPECT_EQ(guarded_patch_apply(&zero), kGuardedInvalid);
  EXPECT_EQ(zero.last_status, 0) << "an invalid record is left untouched";
}

TEST(GuardedPatch, SuspendResumeRevertAll) {
  ClearRegistry();
  uint8_t a[4], b[4];
  std::memcpy(a, kOld, 4);
  std::memcpy(b, kOld, 4);
  GuardedPatch pa, pb;
  guarded_patch_init(&pa, "a", a, 4, kOld, kNew);
  guarded_patch_init(&pb, "b", b, 4, kOld, kNew);
  ASSERT_EQ(guarded_patch_register(&pa), kGuardedOk);
  ASSERT_EQ(guarded_patch_register(&pb), kGuardedOk);
  guarded_patch_apply(&pa);
  guarded_patch_apply(&pb);

  guarded_patch_suspend_all();
  guarded_patch_suspend_all();
  EXPECT_TRUE(Holds(a, kOld) && Holds(b, kOld));
  EXPECT_EQ(guarded_patch_revert(&pa), kGuardedNotApplied) << "a suspended patch is not reverted";
  EXPECT_TRUE(Holds(a, kOld));
  guarded_patch_resume_all();
  EXPECT_TRUE(Holds(a, kOld)) << "only the outermost resume acts";
  b[1] = 0x55;  // someone else wrote while suspended
  guarded_patch_resume_all();
  EXPECT_TRUE(Holds(a, kNew));
  EXPECT_EQ(b[1], 0x55) << "the foreign bytes stay";
  EXPECT_EQ(pb.last_status, kGuardedExpectedMismatch);
  EXPECT_FALSE(pb.applied);
  guarded_patch_resume_all();  // depth 0: nothing

  guarded_patch_revert_all();
  EXPECT_TRUE(Holds(a, kOld));
  EXPECT_FALSE(pa.applied);
  ClearRegistry();
}

TEST(GuardedPatch, RegistryLimit) {
  ClearRegistry();
  uint8_t memory[4];
  std::vector<GuardedPatch> patches(65);
  for (GuardedPatch &p : patches) guarded_patch_init(&p, "p", memory, 4, kOld, kNew);
  for (int i = 0; i < 64; i++) ASSERT_EQ(guarded_patch_register(&patches[i]), kGuardedOk);
  EXPECT_EQ(guarded_patch_register(&patches[0]), kGuardedOk) << "already registered";
  EXPECT_EQ(guarded_patch_registered_count(), 64u);
  EXPECT_EQ(guarded_patch_register(&patches[64]), kGuardedRegistryFull);
  guarded_patch_unregister(&patches[0]);
  EXPECT_EQ(guarded_patch_registered_at(0), &patches[63]) << "the last entry moves into the gap";
  EXPECT_EQ(guarded_patch_registered_at(63), nullptr);
  ClearRegistry();
}

TEST(GuardedPatch, StatusNames) {
  const char *const kNames[] = {"ok",      "already-applied", "not-applied", "expected-mismatch", "patch-mismatch",
                                "invalid", "registry-full",   "unknown"};
  for (int i = 0; i < 8; i++) EXPECT_STREQ(guarded_patch_status_name(i), kNames[i]);
  EXPECT_STREQ(guarded_patch_status_name(-1), "unknown");
}

}  // namespace
