// The trace writer: rotation with the header on every segment, the oldest segments
// deleted beyond `keep`, oversized rows refused, and the arguments it refuses.
#include "host/trace_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

std::string Text(const std::string &path) {
  std::vector<uint8_t> b = krvtest::read_file(path);
  return std::string(b.begin(), b.end());
}

TEST(TraceWriter, KeepThreeDeletesTheFirstSegmentWhenTheFourthOpens) {
  krvtest::ScratchDir dir;
  std::string base = dir.file("sub/dir/trace");
  // A limit below the header's length rotates before every row: segment 1 holds only
  // the header, each row opens the next segment.
  SnesTraceWriter *w = SnesTraceWriterOpen(base.c_str(), "frame,value\n", 4, 3);
  ASSERT_NE(w, nullptr);
  for (const char *row : {"1,a\n", "2,b\n", "3,c\n"}) EXPECT_TRUE(SnesTraceWriterWrite(w, row, 4));
  EXPECT_EQ(SnesTraceWriterClose(w), nullptr);
  EXPECT_FALSE(krvtest::file_exists(base + "-001.csv"));
  EXPECT_EQ(Text(base + "-002.csv"), "frame,value\n1,a\n");
  EXPECT_EQ(Text(base + "-004.csv"), "frame,value\n3,c\n");
  EXPECT_FALSE(krvtest::file_exists(base + "-005.csv"));
}

TEST(TraceWriter, RowsStayInOneSegmentUntilTheLimit) {
  krvtest::ScratchDir dir;
  std::string base = dir.file("trace");
  SnesTraceWriter *w = SnesTraceWriterOpen(base.c_str(), "h\n", 1 << 20, 2);
  ASSERT_NE(w, nullptr);
  std::string expected = "h\n";
  for (int i = 0; i < 2000; i++) {
    std::string row = std::to_string(i) + ",row\n";
    ASSERT_TRUE(SnesTraceWriterWrite(w, row.data(), row.size()));
    expected += row;
  }
  EXPECT_EQ(SnesTraceWriterClose(w), nullptr);
  EXPECT_EQ(Text(base + "-001.csv"), expected);
}

TEST(TraceWriter, AnOversizedRowLatchesError2AndIsNotWritten) {
  krvtest::ScratchDir dir;
  std::string base = dir.file("trace");
  SnesTraceWriter *w = SnesTraceWriterOpen(base.c_str(), "h\n", 1 << 20, 2);
  ASSERT_NE(w, nullptr);
  std::string big(8193, 'x');
  EXPECT_TRUE(SnesTraceWriterWrite(w, "a\n", 2));
  EXPECT_FALSE(SnesTraceWriterWrite(w, big.data(), big.size()));
  EXPECT_STREQ(SnesTraceWriterError(w), "diagnostic row exceeds its bounded buffer");
  EXPECT_FALSE(SnesTraceWriterWrite(w, "b\n", 2));
  EXPECT_STREQ(SnesTraceWriterClose(w), "diagnostic row exceeds its bounded buffer");
  EXPECT_EQ(Text(base + "-001.csv"), "h\na\n");
}

TEST(TraceWriter, OpenRefusesMissingOrOversizedArguments) {
  krvtest::ScratchDir dir;
  std::string base = dir.file("t"), too_long(2048, 'a');
  EXPECT_EQ(SnesTraceWriterOpen(nullptr, "h", 1, 1), nullptr);
  EXPECT_EQ(SnesTraceWriterOpen(base.c_str(), nullptr, 1, 1), nullptr);
  EXPECT_EQ(SnesTraceWriterOpen(base.c_str(), "h", 0, 1), nullptr);
  EXPECT_EQ(SnesTraceWriterOpen(base.c_str(), "h", 1, 0), nullptr);
  EXPECT_EQ(SnesTraceWriterOpen(too_long.c_str(), "h", 1, 1), nullptr);
  // A folder that cannot be made fails the first segment: error 3.
  std::string blocked = dir.file("file");
  std::fclose(std::fopen(blocked.c_str(), "wb"));
  SnesTraceWriter *w = SnesTraceWriterOpen((blocked + "/t").c_str(), "h\n", 1, 1);
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(SnesTraceWriterClose(w), "cannot write diagnostic file");
}

}  // namespace
