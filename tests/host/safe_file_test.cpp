// Crash-safe replacement: a link is followed and its target replaced in the target's
// folder, a path that is no regular file is refused untouched, and the stale
// temporaries of killed writes are removed by the next write of the same file. The
// battery-RAM writer and the snapshot writer go the same way.
#include "base/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "host/desktop_harness.h"
#include "runtime/sram_file.h"
#include "support/test_support.h"

namespace {

using desktop_harness::ReadText;
using desktop_harness::WriteText;

struct Writer {
  const char *name;
  std::function<bool(const std::string &, const std::string &)> write;
};

const Writer kWriters[] = {
    {"safe_file_replace",
     [](const std::string &path, const std::string &text) {
       return safe_file_replace(path.c_str(), text.data(), text.size());
     }},
    {"battery RAM", [](const std::string &path,
                       const std::string &text) { return RtlWriteSramImage(path.c_str(), text.data(), text.size()); }},
};

bool is_link(const std::string &path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST(SafeFile, ALinkIsFollowedAndStaysALink) {
  for (const Writer &w : kWriters) {
    SCOPED_TRACE(w.name);
    krvtest::ScratchDir dir;
    mkdir(dir.file("real").c_str(), 0755);
    WriteText(dir.file("real/data"), "old");
    ASSERT_EQ(symlink("real/data", dir.file("link").c_str()), 0);     // relative, in another folder
    ASSERT_EQ(symlink("link", dir.file("link2").c_str()), 0);         // a chain of two
    ASSERT_EQ(symlink("real/new", dir.file("dangling").c_str()), 0);  // a target yet to be made
    EXPECT_TRUE(w.write(dir.file("link2"), "new"));
    EXPECT_TRUE(is_link(dir.file("link")));
    EXPECT_TRUE(is_link(dir.file("link2")));
    EXPECT_EQ(ReadText(dir.file("real/data")), "new");
    EXPECT_TRUE(w.write(dir.file("link"), "newer"));
    EXPECT_EQ(ReadText(dir.file("real/data")), "newer");
    EXPECT_TRUE(w.write(dir.file("dangling"), "made"));
    EXPECT_TRUE(is_link(dir.file("dangling")));
    EXPECT_EQ(ReadText(dir.file("real/new")), "made");
  }
}

TEST(SafeFile, APathThatIsNoRegularFileIsRefusedUntouched) {
  for (const Writer &w : kWriters) {
    SCOPED_TRACE(w.name);
    krvtest::ScratchDir dir;
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    mkdir(dir.file("folder").c_str(), 0755);
    ASSERT_EQ(symlink("fifo", dir.file("link-to-fifo").c_str()), 0);
    for (const char *name : {"fifo", "folder", "link-to-fifo"}) {
      SCOPED_TRACE(name);
      testing::internal::CaptureStderr();
      EXPECT_FALSE(w.write(dir.file(name), "x"));
      EXPECT_NE(testing::internal::GetCapturedStderr().find("not a regular file"), std::string::npos);
    }
    struct stat st;
    ASSERT_EQ(lstat(dir.file("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(lstat(dir.file("folder").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
  }
}

TEST(SafeFile, TheNextWriteRemovesItsOwnStaleTemporaries) {
  krvtest::ScratchDir dir;
  for (const char *name : {"config.ini.tmp.AbC123", "config.ini.tmp.zzzzzz", "config.ini.tmp.long123",
                           "other.ini.tmp.AbC123", "config.ini.bak"})
    WriteText(dir.file(name), "left");
  EXPECT_TRUE(safe_file_replace(dir.file("config.ini").c_str(), "a=1\n", 4));
  EXPECT_NE(access(dir.file("config.ini.tmp.AbC123").c_str(), F_OK), 0);
  EXPECT_NE(access(dir.file("config.ini.tmp.zzzzzz").c_str(), F_OK), 0);
  // Not this file's temporaries: they stay.
  EXPECT_EQ(access(dir.file("config.ini.tmp.long123").c_str(), F_OK), 0);
  EXPECT_EQ(access(dir.file("other.ini.tmp.AbC123").c_str(), F_OK), 0);
  EXPECT_EQ(access(dir.file("config.ini.bak").c_str(), F_OK), 0);
  EXPECT_EQ(ReadText(dir.file("config.ini")), "a=1\n");
}

}  // namespace
