// The save/load stream: the memory form round-trips and doubles as a size query,
// failures are sticky, the check form walks without copying, the file form reports
// short reads.
#include "base/serializer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/test_support.h"

namespace {

struct Sample {
  uint32_t a = 0x11223344;
  uint8_t b[5] = {1, 2, 3, 4, 5};
  uint16_t c = 0xBEEF;
};

void sample_saveload(serializer *s, Sample &v) {
  sl(s, v.a);
  sl_bytes(s, v.b, sizeof v.b);
  sl(s, v.c);
}

TEST(Serializer, SizeQueryThenSaveThenLoadRoundTrips) {
  Sample in;
  memory_serializer size = memory_serializer_make(nullptr, 0, true);
  sample_saveload(&size.base, in);
  ASSERT_FALSE(size.failed);
  EXPECT_EQ(size.position, 11u);

  std::vector<uint8_t> buf(size.position);
  memory_serializer save = memory_serializer_make(buf.data(), buf.size(), true);
  sample_saveload(&save.base, in);
  EXPECT_EQ(save.position, buf.size());

  Sample out;
  out.a = 0;
  std::memset(out.b, 0, sizeof out.b);
  out.c = 0;
  memory_serializer load = memory_serializer_make(buf.data(), buf.size(), false);
  sample_saveload(&load.base, out);
  EXPECT_FALSE(load.failed);
  EXPECT_EQ(out.a, in.a);
  EXPECT_EQ(0, std::memcmp(out.b, in.b, sizeof in.b));
  EXPECT_EQ(out.c, in.c);
}

TEST(Serializer, LoadWithNullBufferFailsAtFirstCopy) {
  memory_serializer load = memory_serializer_make(nullptr, 0, false);
  uint32_t v = 7;
  sl(&load.base, v);
  EXPECT_TRUE(load.failed);
  EXPECT_EQ(v, 7u);
}

TEST(Serializer, ShortBufferFailsAndStaysFailed) {
  uint8_t buf[4] = {9, 9, 9, 9};
  memory_serializer save = memory_serializer_make(buf, sizeof buf, true);
  uint32_t word = 0x01020304;
  sl(&save.base, word);
  uint8_t none = 0;
  save.base.copy(&save.base, &none, 0);  // zero bytes at the end of a full buffer
  EXPECT_FALSE(save.failed);
  uint8_t one = 0xAA;
  sl(&save.base, one);
  EXPECT_TRUE(save.failed);
  size_t pos = save.position;
  uint8_t zero = 0;
  save.base.copy(&save.base, &zero, 0);
  EXPECT_EQ(save.position, pos);
  EXPECT_TRUE(serializer_failed(&save.base));

  // A truncated load fails instead of reading past the end.
  memory_serializer load = memory_serializer_make(buf, 3, false);
  uint32_t out = 0;
  sl(&load.base, out);
  EXPECT_TRUE(load.failed);
}

TEST(Serializer, PeekReadsAheadWithoutMoving) {
  uint8_t buf[6] = {1, 2, 3, 4, 5, 6};
  memory_serializer load = memory_serializer_make(buf, sizeof buf, false);
  uint8_t first;
  sl(&load.base, first);
  uint16_t ahead = 0;
  ASSERT_TRUE(load.base.peek(&load.base, 2, &ahead, 2));
  EXPECT_EQ(ahead, 0x0504);
  EXPECT_EQ(load.position, 1u);
  EXPECT_FALSE(load.base.peek(&load.base, 4, &ahead, 2));  // past the end
  memory_serializer save = memory_serializer_make(buf, sizeof buf, true);
  EXPECT_FALSE(save.base.peek(&save.base, 0, &ahead, 1));
}

TEST(Serializer, WatchReportsOffsetOfWatchedBlock) {
  uint8_t ram[16] = {};
  size_t offset = 0;
  memory_serializer size = memory_serializer_make(nullptr, 0, true);
  size.watch_data = ram;
  size.watch_length = sizeof ram;
  size.watch_out = &offset;
  uint32_t header = 0;
  sl(&size.base, header);
  sl_bytes(&size.base, ram, sizeof ram);
  EXPECT_EQ(offset, 4u);
}

TEST(Serializer, CheckFormWalksWithoutCopying) {
  uint8_t buf[5] = {1, 2, 3, 4, 5};
  memory_serializer check = snapshot_check_make(buf, sizeof buf);
  uint32_t v = 0xDEADBEEF;
  sl(&check.base, v);
  EXPECT_EQ(v, 0xDEADBEEFu);
  EXPECT_FALSE(check.failed);
  sl(&check.base, v);  // only one byte left
  EXPECT_TRUE(check.failed);
  EXPECT_FALSE(serializer_saving(&check.base));
}

TEST(Serializer, FileFormRoundTripsAndDetectsShortRead) {
  krvtest::ScratchDir dir;
  std::string path = dir.file("state.bin");
  Sample in;
  FILE *f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  file_serializer save = file_serializer_make(f, true);
  sample_saveload(&save.base, in);
  std::fclose(f);
  EXPECT_FALSE(save.failed);

  Sample out{};
  out.a = 0;
  f = std::fopen(path.c_str(), "rb");
  file_serializer load = file_serializer_make(f, false);
  sample_saveload(&load.base, out);
  EXPECT_FALSE(serializer_failed(&load.base));
  EXPECT_EQ(out.a, in.a);
  uint8_t extra;
  sl(&load.base, extra);
  EXPECT_TRUE(serializer_failed(&load.base));
  std::fclose(f);
}

TEST(Serializer, LayoutVersionZeroMeansCurrent) {
  snes_saveload_set_version(7);
  EXPECT_EQ(snes_saveload_get_version(), 7);
  snes_saveload_set_version(0);
  EXPECT_EQ(snes_saveload_get_version(), 10);
}

}  // namespace

TEST(Serializer, FailMarksEveryKnownFormAndLeavesOthersAlone) {
  uint8_t buf[4] = {};
  memory_serializer mem = memory_serializer_make(buf, sizeof buf, true);
  memory_serializer check = snapshot_check_make(buf, sizeof buf);
  file_serializer file = file_serializer_make(nullptr, false);
  for (serializer *s : {&mem.base, &check.base, &file.base}) {
    EXPECT_FALSE(serializer_failed(s));
    serializer_fail(s);
    EXPECT_TRUE(serializer_failed(s));
  }
  struct Foreign {
    serializer base;
    uint8_t failed;
  } foreign{{[](serializer *, void *, size_t) {}, nullptr}, 0};
  serializer_fail(&foreign.base);
  EXPECT_EQ(foreign.failed, 0);
  serializer_fail(nullptr);
}
