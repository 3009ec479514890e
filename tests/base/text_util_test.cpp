// Text and buffer helpers: the in-place tokenisers, case folding, the boolean
// parser, whole-file reads, the byte buffer, the packed-data readers and BPS.
#include "base/text_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/digest.h"
#include "support/test_support.h"

namespace {

TEST(TextUtil, LineTokenisers) {
  char text[] = "  key = value  # note\r\n\tsecond line\nlast # only comment";
  char *cursor = text;
  EXPECT_STREQ(NextLineStripComments(&cursor), "key = value");
  EXPECT_STREQ(NextLineStripComments(&cursor), "second line");
  EXPECT_STREQ(NextLineStripComments(&cursor), "last");
  EXPECT_EQ(cursor, nullptr);
  EXPECT_EQ(NextLineStripComments(&cursor), nullptr);

  char list[] = " a, b ,c";
  cursor = list;
  EXPECT_STREQ(NextDelim(&cursor, ','), "a");
  EXPECT_STREQ(NextDelim(&cursor, ','), "b ");
  EXPECT_STREQ(NextDelim(&cursor, ','), "c");
  EXPECT_EQ(cursor, nullptr);
}

TEST(TextUtil, QuotedStrings) {
  char text[] = "  \"two words\" plain   ";
  char *cursor = text;
  EXPECT_STREQ(NextPossiblyQuotedString(&cursor), "two words");
  EXPECT_STREQ(NextPossiblyQuotedString(&cursor), "plain");
  EXPECT_STREQ(NextPossiblyQuotedString(&cursor), "");
}

TEST(TextUtil, SplitKeyValue) {
  char line[] = "Fullscreen \t= 1 ";
  char *value = SplitKeyValue(line);
  EXPECT_STREQ(line, "Fullscreen");
  EXPECT_STREQ(value, "1 ");
  char only[] = "=";
  value = SplitKeyValue(only);
  EXPECT_STREQ(only, "");
  EXPECT_STREQ(value, "");
  char none[] = "no equals";
  EXPECT_EQ(SplitKeyValue(none), nullptr);
}

TEST(TextUtil, PrefixesAndCase) {
  EXPECT_STREQ(SkipPrefix("--rom=x", "--rom="), "x");
  EXPECT_EQ(SkipPrefix("--Rom=x", "--rom="), nullptr);
  EXPECT_STREQ(StringStartsWithNoCase("KEYMAP.x", "keymap."), "x");
  EXPECT_TRUE(StringEqualsNoCase("OpenGL", "opengl"));
  EXPECT_FALSE(StringEqualsNoCase("open", "opengl"));
  EXPECT_FALSE(StringEqualsNoCase("\xC9", "\xE9"));  // only A-Z fold
}

TEST(TextUtil, ParseBool) {
  struct Case {
    const char *text;
    bool known;
    bool value;
  } cases[] = {{"1", true, true},      {"0", true, false},   {"Yes", true, true}, {"OFF", true, false},
               {"yes!", false, false}, {"01", false, false}, {"", false, false},  {"true", true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    bool out = !c.value;
    EXPECT_EQ(ParseBool(c.text, &out), c.known);
    if (c.known) {
      EXPECT_EQ(out, c.value);
    }
    EXPECT_EQ(ParseBool(c.text, nullptr), c.value);
  }
}

TEST(TextUtil, PathsAndFiles) {
  char *p = ReplaceFilenameWithNewPath("/a/b/rom.sfc", "save.srm");
  EXPECT_STREQ(p, "/a/b/save.srm");
  std::free(p);
  p = ReplaceFilenameWithNewPath("rom.sfc", "save.srm");
  EXPECT_STREQ(p, "save.srm");
  std::free(p);

  krvtest::ScratchDir dir;
  std::string empty = dir.file("empty");
  std::fclose(std::fopen(empty.c_str(), "wb"));
  size_t len = 99;
  char *buf = ReadWholeFile(empty.c_str(), &len);
  ASSERT_NE(buf, nullptr);
  EXPECT_EQ(len, 0u);
  EXPECT_EQ(buf[0], 0);
  std::free(buf);
  EXPECT_EQ(ReadWholeFile(dir.file("missing").c_str(), &len), nullptr);
  EXPECT_EQ(ReadWholeFile(dir.path().c_str(), &len), nullptr);  // a folder opens but has no size

  char *slot = nullptr;
  StrSet(&slot, "one");
  StrSet(&slot, "two");
  EXPECT_STREQ(slot, "two");
  std::free(slot);
}

TEST(TextUtil, ByteArrayGrows) {
  ByteArray a{};
  ByteArray_AppendData(&a, "abc", 3);
  EXPECT_EQ(a.size, 3u);
  EXPECT_GE(a.capacity, 8u);
  ByteArray_Resize(&a, 100);
  EXPECT_EQ(a.size, 100u);
  EXPECT_EQ(0, std::memcmp(a.data, "abc", 3));
  ByteArray_Destroy(&a);
  EXPECT_EQ(a.data, nullptr);
}

TEST(TextUtil, BlockTable) {
  // Two 16-bit offsets (ends of blocks 0 and 1), three blocks, trailer 0x8002.
  std::vector<uint8_t> b = {2, 0, 5, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 0x02, 0x80};
  MemBlk blk{b.data(), b.size()};
  MemBlk r = FindIndexInMemblk(&blk, 0);
  EXPECT_EQ(std::string((const char *)r.ptr, r.size), "ab");
  r = FindIndexInMemblk(&blk, 1);
  EXPECT_EQ(std::string((const char *)r.ptr, r.size), "cde");
  r = FindIndexInMemblk(&blk, 2);  // index equal to the count: runs to the data end
  EXPECT_EQ(std::string((const char *)r.ptr, r.size), "fg");
  EXPECT_EQ(FindIndexInMemblk(&blk, 3).ptr, nullptr);
}

TEST(TextUtil, AddressMap) {
  // Two keys: $008000 -> offset 20, $009000 -> offset 30.
  std::vector<uint8_t> b(64, 0);
  b[0] = 2;
  b[2] = 0x00, b[3] = 0x80, b[4] = 0x00;
  b[5] = 0x00, b[6] = 0x90, b[7] = 0x00;
  b[8] = 20, b[11] = 30;
  MemBlk blk{b.data(), b.size()};
  EXPECT_EQ(FindAddrInMemblk(&blk, 0x8000), b.data() + 20);
  EXPECT_EQ(FindAddrInMemblk(&blk, 0x8005), b.data() + 25);  // between keys: from the lower key
  EXPECT_EQ(FindAddrInMemblk(&blk, 0x9003), b.data() + 33);
  EXPECT_EQ(FindAddrInMemblk(&blk, 0x7FFF), nullptr);
  EXPECT_EQ(FindAddrInMemblk(&blk, 0x9100), nullptr);  // offset past the end
}

void put_number(std::vector<uint8_t> &out, uint64_t v) {
  for (;;) {
    uint8_t x = v & 0x7F;
    v >>= 7;
    if (v == 0) {
      out.push_back(0x80 | x);
      break;
    }
    out.push_back(x);
    v--;
  }
}
void put32(std::vector<uint8_t> &out, uint32_t v) {
  for (int i = 0; i < 4; i++) out.push_back((uint8_t)(v >> (8 * i)));
}

TEST(TextUtil, ApplyBps) {
  std::vector<uint8_t> src = {'h', 'e', 'l', 'l', 'o', '!', '!', '!'};
  std::vector<uint8_t> want = {'h', 'e', 'l', 'l', 'o', 'X', 'X', 'X', 'X', 'h', 'e'};
  std::vector<uint8_t> p = {'B', 'P', 'S', '1'};
  put_number(p, src.size());
  put_number(p, want.size());
  put_number(p, 0);
  put_number(p, ((5 - 1) << 2) | 0);  // SourceRead 5
  put_number(p, ((1 - 1) << 2) | 1);  // TargetRead 1
  p.push_back('X');
  put_number(p, ((3 - 1) << 2) | 3);  // TargetCopy 3 from output offset 5 (overlapping run)
  put_number(p, 5 << 1);
  put_number(p, ((2 - 1) << 2) | 2);  // SourceCopy 2 from source offset 0
  put_number(p, 0);
  put32(p, crc32_compute(src.data(), src.size()));
  put32(p, crc32_compute(want.data(), want.size()));
  put32(p, crc32_compute(p.data(), p.size()));
  size_t n = 0;
  uint8_t *out = ApplyBps(src.data(), src.size(), p.data(), p.size(), &n);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(out, out + n), want);
  std::free(out);

  std::vector<uint8_t> other = src;
  other[0] = 'j';
  EXPECT_EQ(ApplyBps(other.data(), other.size(), p.data(), p.size(), &n), nullptr);
  p[8] ^= 1;  // damaged patch
  EXPECT_EQ(ApplyBps(src.data(), src.size(), p.data(), p.size(), &n), nullptr);
}

}  // namespace
