// Window tests of the launcher (and of the host's launcher runs) run in a private X server: the test program runs the
// named test again under xvfb-run (Xvfb with Mesa's software OpenGL). Each run starts
// its search for a free display at a number taken from its process id, so parallel
// test runs do not pick the same display and stop each other's server.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

// True in the child under Xvfb (the test body runs there); false in the parent, which
// has run the child and checked its exit status.
inline bool launcher_rerun_in_xvfb(const char *test) {
  static const char kXvfbRun[] = "/usr/bin/xvfb-run";
  if (std::getenv("KRV_XVFB_CHILD")) return true;
  if (access(kXvfbRun, X_OK) != 0) {
    ADD_FAILURE() << "no " << kXvfbRun;
    return false;
  }
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
  EXPECT_GT(n, 0);
  self[n > 0 ? n : 0] = '\0';
  std::string cmd = std::string("KRV_XVFB_CHILD=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ") + kXvfbRun + " -a -n " +
                    std::to_string(100 + getpid() % 4000) + " -s '-screen 0 1600x1200x24' '" + self +
                    "' --gtest_filter=" + test;
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return false;
}
