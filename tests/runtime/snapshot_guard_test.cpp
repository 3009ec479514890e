// Tests of the snapshot identity guard: identity texts, the wrapped layout and
// every way an opened stream is refused (length, identity before checksum, CRC).
#include "runtime/snapshot_guard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/digest.h"

namespace {

TEST(SnapshotGuard, IdentityTexts) {
  struct Case {
    const char *name;
    std::string text;
    bool null;
    bool valid;
  } cases[] = {
      {"null", "", true, false},
      {"empty", "", false, false},
      {"one character", "k", false, true},
      {"31 characters", std::string(31, 'x'), false, true},
      {"32 characters leave no room for the NUL", std::string(32, 'x'), false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(snes_snapshot_guard_identity_valid(c.null ? nullptr : c.text.c_str()), c.valid);
  }
}

std::vector<uint8_t> guarded(const std::vector<uint8_t> &payload, const char *identity) {
  std::vector<uint8_t> out(48 + payload.size() + 4);
  memcpy(out.data() + 48, payload.data(), payload.size());
  EXPECT_EQ(snes_snapshot_guard_finish(out.data(), out.size(), payload.size(), identity), out.size());
  return out;
}

TEST(SnapshotGuard, WrapsThePayloadAndOpensIt) {
  std::vector<uint8_t> payload = {'S', 'L', 'T', 'R', 10, 0, 0, 0, 1, 2, 3};
  EXPECT_EQ(snes_snapshot_guard_finish(nullptr, 0, payload.size(), "build-7"), payload.size() + 52);
  std::vector<uint8_t> g = guarded(payload, "build-7");
  EXPECT_EQ(memcmp(g.data(), "RSGUARD\x01", 8), 0);
  EXPECT_EQ(g[8], payload.size());
  EXPECT_STREQ(reinterpret_cast<const char *>(g.data() + 16), "build-7");
  EXPECT_EQ(g[16 + 31], 0);
  uint32_t crc = crc32_compute(g.data(), g.size() - 4);
  EXPECT_EQ(memcmp(g.data() + g.size() - 4, &crc, 4), 0);

  const void *p = nullptr;
  size_t n = 0;
  ASSERT_TRUE(snes_snapshot_guard_open(g.data(), g.size(), "build-7", &p, &n));
  EXPECT_EQ(p, g.data() + 48);
  EXPECT_EQ(n, payload.size());

  // Without an identity an unguarded stream is its own payload.
  ASSERT_TRUE(snes_snapshot_guard_open(payload.data(), payload.size(), nullptr, &p, &n));
  EXPECT_EQ(p, payload.data());
  EXPECT_EQ(n, payload.size());
}

TEST(SnapshotGuard, FinishRefusals) {
  std::vector<uint8_t> buf(100);
  EXPECT_EQ(snes_snapshot_guard_finish(buf.data(), buf.size(), 10, ""), 0u);
  EXPECT_EQ(snes_snapshot_guard_finish(buf.data(), buf.size(), 10, std::string(32, 'x').c_str()), 0u);
  EXPECT_EQ(snes_snapshot_guard_finish(buf.data(), 61, 10, "id"), 0u);         // 62 needed
  EXPECT_EQ(snes_snapshot_guard_finish(nullptr, 0, SIZE_MAX - 51, "id"), 0u);  // above 2^64 - 53
  EXPECT_EQ(snes_snapshot_guard_finish(nullptr, 0, SIZE_MAX - 52, "id"), SIZE_MAX);
}

TEST(SnapshotGuard, OpenRefusals) {
  std::vector<uint8_t> payload(40, 0x33);
  const std::vector<uint8_t> good = guarded(payload, "build-7");
  struct Case {
    const char *name;
    std::vector<uint8_t> stream;
    const char *identity;
    const char *message;
  };
  std::vector<Case> cases;
  {
    std::vector<uint8_t> s = good;
    s[48 + 5] ^= 0x01;
    cases.push_back({"a flipped payload byte", s, "build-7", "checksum"});
  }
  {
    std::vector<uint8_t> s = good;
    s[16] = 'c';  // and the checksum no longer matches either: the identity is tested first
    cases.push_back({"another identity", s, "build-7", "another build"});
  }
  cases.push_back({"identity of another build asked", good, "build-8", "another build"});
  cases.push_back({"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1), "build-7", "cut short"});
  {
    std::vector<uint8_t> s = good;
    s.push_back(0);
    cases.push_back({"one byte too many", s, "build-7", "cut short"});
  }
  cases.push_back({"unguarded where a guard is required", payload, "build-7", "no identity guard"});
  cases.push_back({"guarded where none is expected", good, nullptr, "identity"});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const void *p = nullptr;
    size_t n = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(snes_snapshot_guard_open(c.stream.data(), c.stream.size(), c.identity, &p, &n));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[snapshot] refused"), std::string::npos) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

}  // namespace
