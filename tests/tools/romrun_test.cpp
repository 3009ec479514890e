// romrun's checks of what it is given: the input script's lines (refused with their
// line number), and a cartridge, script or snapshot path that is not a regular file
// (refused, never waited on or replaced).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/desktop_harness.h"
#include "support/test_support.h"

namespace {

std::string romrun_path() { return std::string(KRV_BUILD_DIR) + "/tools/romrun"; }

// Runs romrun for one frame; returns its exit status and its messages.
int romrun(const std::string &args, const krvtest::ScratchDir &dir, std::string *out) {
  std::string log = dir.file("out.log");
  std::string cmd = "timeout 20 '" + romrun_path() + "' --frames 1 " + args + " >'" + log + "' 2>&1";
  int status = std::system(cmd.c_str());
  *out = desktop_harness::ReadText(log);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RomrunScript, LinesAreCheckedWithTheirLineNumber) {
  struct Case {
    const char *name;
    std::string script;
    const char *message;  // null: accepted
  } cases[] = {
      {"valid", "# comment\nwait 5\npress A+B 2  # two frames\npress P2Start\n\nwait 0\n", nullptr},
      {"count not a number", "wait 2\nwait abc\n", ":2: not understood"},
      {"count with a tail", "wait 5x\n", ":1: not understood"},
      {"negative count", "wait -1\n", ":1: not understood"},
      {"extra word", "press A 3 4\n", ":1: not understood"},
      {"extra word after wait", "wait 3 4\n", ":1: not understood"},
      {"empty button name", "press A++B\n", ":1: not understood"},
      {"trailing plus", "press A+\n", ":1: not understood"},
      {"unknown word", "hold A\n", ":1: not understood"},
      {"count beyond the range", "wait 9223372036854775807\n", ":1: not understood"},
      {"counts overflow together",
       "wait 100000000\nwait 100000000\nwait 100000000\nwait 100000000\nwait "
       "100000000\nwait 100000000\nwait 100000000\nwait 100000000\nwait 100000000\nwait "
       "100000000\nwait 100000000\n",
       ":11: not understood"},
      {"line longer than 255 bytes", "wait 1\n" + std::string(300, ' ') + "wait 1\n", ":2: line longer than 255"},
  };
  krvtest::ScratchDir dir;
  std::string cart = krvtest::asm_program("pad_echo");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    desktop_harness::WriteText(dir.file("script.txt"), c.script);
    std::string out;
    int rc = romrun("--input '" + dir.file("script.txt") + "' '" + cart + "'", dir, &out);
    if (!c.message) {
      EXPECT_EQ(rc, 0) << out;
      continue;
    }
    EXPECT_EQ(rc, 2) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
  }
}

TEST(RomrunCartridge, NotARegularFileIsRefused) {
  krvtest::ScratchDir dir;
  std::string fifo = dir.file("cart.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char *name;
    std::string args;
  } cases[] = {
      {"cartridge FIFO", "'" + fifo + "'"},
      {"cartridge folder", "'" + dir.path() + "'"},
      {"script FIFO", "--input '" + fifo + "' '" + krvtest::asm_program("pad_echo") + "'"},
      {"snapshot FIFO", "--save-at 1 '" + fifo + "' '" + krvtest::asm_program("pad_echo") + "'"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    int rc = romrun(c.args, dir, &out);
    EXPECT_NE(rc, 124) << "romrun waited on the FIFO";
    EXPECT_NE(rc, 0) << out;
    EXPECT_NE(out.find("not a regular file"), std::string::npos) << out;
  }
}

}  // namespace
