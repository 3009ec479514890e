// The moderation list: reading rules of moderation.ini, the file written byte for byte
// (through a temporary name), set and remove, and the blocked list with its length.
#include "launcher/recomp_moderation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/test_support.h"

namespace {

std::string slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Moderation, ReadingRules) {
  krvtest::ScratchDir dir;
  std::ofstream(dir.file("moderation.ini"))
      << "# comment\nbefore = section\n[Ignored]\nskipped = x\n[ignored]\n abc=Bob\n\tdef \t=  Ann \r\nlone\n=nokey\n"
      << std::string(40, 'k') << " = too long\n"
      << std::string(39, 'o') << " = fits\n[blocked]\naa = A\nbbb\n";
  recomp_moderation_load(dir.path().c_str());
  ASSERT_EQ(recomp_moderation_count(), 6);
  char id[40], label[64];
  int level = 0;
  ASSERT_EQ(recomp_moderation_get(1, id, sizeof id, label, sizeof label, &level), 1);
  EXPECT_STREQ(id, "def");
  EXPECT_STREQ(label, "Ann");
  EXPECT_EQ(level, 1);
  ASSERT_EQ(recomp_moderation_get(2, id, sizeof id, label, sizeof label, &level), 1);
  EXPECT_STREQ(id, "lone");
  EXPECT_STREQ(label, "");
  EXPECT_EQ(recomp_moderation_level("skipped"), 0);
  EXPECT_EQ(recomp_moderation_is_ignored("aa"), 1);
  EXPECT_EQ(recomp_moderation_is_blocked("aa"), 1);
  EXPECT_EQ(recomp_moderation_is_blocked("abc"), 0);
  char list[4];
  EXPECT_EQ(recomp_moderation_blocked_list(list, sizeof list), 6u);
  EXPECT_STREQ(list, "aa");
  EXPECT_EQ(recomp_moderation_blocked_list(nullptr, 0), 6u);
  EXPECT_EQ(recomp_moderation_get(6, id, sizeof id, label, sizeof label, &level), 0);
}

TEST(Moderation, SetRemoveAndTheWrittenFile) {
  krvtest::ScratchDir dir;
  recomp_moderation_load(dir.path().c_str());
  recomp_moderation_set("p1", "", 1);
  recomp_moderation_set("p2", "Bea", 2);
  recomp_moderation_set("p3", "Cy", 1);
  recomp_moderation_set("p1", nullptr, 0);  // the last entry moves into its place
  char id[40];
  ASSERT_EQ(recomp_moderation_get(0, id, sizeof id, nullptr, 0, nullptr), 1);
  EXPECT_STREQ(id, "p3");
  recomp_moderation_set("p4", "", 1);
  const std::string text = slurp(dir.file("moderation.ini"));
  const size_t header_end = text.find("\n[ignored]");
  ASSERT_NE(header_end, std::string::npos);
  EXPECT_EQ(header_end, 561u);  // the 561-byte header, then the empty line
  EXPECT_EQ(text.substr(header_end), "\n[ignored]\np3 = Cy\np4 = \n\n[blocked]\np2 = Bea\n");
  recomp_moderation_load(dir.path().c_str());
  EXPECT_EQ(recomp_moderation_count(), 3);
  EXPECT_EQ(recomp_moderation_level("p2"), 2);
}

TEST(Moderation, OutsideTextNeverBreaksTheFilesLines) {
  krvtest::ScratchDir dir;
  recomp_moderation_load(dir.path().c_str());
  const std::string long_label = std::string(62, 'n') + "\xC3\xA9";
  recomp_moderation_set("p1", "Eve\n[blocked]\nvictim = x", 1);
  recomp_moderation_set("p2", long_label.c_str(), 1);
  const std::string too_long(40, 'k');
  const char *const refused[] = {"a\nb", "a=b", "[blocked]", "#x", " p", "p ", too_long.c_str()};
  for (const char *id : refused) {
    SCOPED_TRACE(id);
    recomp_moderation_set(id, "x", 2);
    EXPECT_EQ(recomp_moderation_level(id), 0);
  }
  recomp_moderation_load(dir.path().c_str());
  ASSERT_EQ(recomp_moderation_count(), 2);
  EXPECT_EQ(recomp_moderation_level("victim"), 0) << "a label cannot add an entry";
  char label[64];
  ASSERT_EQ(recomp_moderation_get(0, nullptr, 0, label, sizeof label, nullptr), 1);
  EXPECT_STREQ(label, "Eve [blocked] victim = x");
  ASSERT_EQ(recomp_moderation_get(1, nullptr, 0, label, sizeof label, nullptr), 1);
  EXPECT_EQ(std::string(label), std::string(62, 'n')) << "a long label is cut before a whole character";
}

}  // namespace
