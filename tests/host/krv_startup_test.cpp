// Start-up logging: the Console setting of logging.ini, which streams count as
// visible, and the run's log file (its name, and never over an existing file).
#include "host/krv_startup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <string>

#include "support/test_support.h"

namespace {

void Write(const std::string &path, const std::string &text) { std::ofstream(path) << text; }

TEST(KrvStartup, ConsoleSetting) {
  krvtest::ScratchDir dir;
  EXPECT_EQ(krv_logging_console_setting(dir.path().c_str()), 0);  // no file
  struct Case {
    const char *text;
    int want;
  } cases[] = {
      {"[Logging]\nConsole=1\n", 1},
      {"[logging]\n  Console = 2 \r\n", 2},
      {"[Other]\nConsole=1\n[Logging]\n", 0},
      {"; comment\n[Logging]\nConsole=0\n", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    Write(dir.file("logging.ini"), c.text);
    EXPECT_EQ(krv_logging_console_setting(dir.path().c_str()), c.want);
  }
}

TEST(KrvStartup, VisibleStreams) {
  krvtest::ScratchDir dir;
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  int file = open(dir.file("f.txt").c_str(), O_WRONLY | O_CREAT, 0600);
  int null_dev = open("/dev/null", O_WRONLY);
  EXPECT_TRUE(krv_stream_kept(pipe_fds[1]));
  EXPECT_TRUE(krv_stream_kept(file));
  EXPECT_FALSE(krv_stream_kept(null_dev));  // output there is lost: it goes to the log
  EXPECT_FALSE(krv_stream_kept(-1));
  for (int fd : {pipe_fds[0], pipe_fds[1], file, null_dev}) close(fd);
}

TEST(KrvStartup, RunLogIsNewEveryTime) {
  krvtest::ScratchDir dir;
  char path[1200];
  int fd = krv_open_log(dir.path().c_str(), path, sizeof path);
  ASSERT_GE(fd, 0);
  close(fd);
  std::string name = path;
  EXPECT_TRUE(std::regex_search(name, std::regex("/logs/krv3-[0-9]{8}-[0-9]{6}-[0-9]+\\.log$"))) << name;
  // A second run in the same second by the same process id finds the file taken.
  char again[1200];
  int fd2 = krv_open_log(dir.path().c_str(), again, sizeof again);
  if (std::strcmp(again, path) == 0) {
    EXPECT_LT(fd2, 0);
  }
  if (fd2 >= 0) close(fd2);
}

}  // namespace
