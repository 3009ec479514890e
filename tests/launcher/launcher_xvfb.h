// Window tests in a real X server: a test runs its own program again under xvfb-run
// (Xvfb with Mesa's software OpenGL) and does its window work in that child.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

// Runs this test again under xvfb-run; true when this process is the child.
inline bool InXvfb(const char *test) {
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
  std::string cmd = std::string("KRV_XVFB_CHILD=1 SDL_VIDEODRIVER=x11 ") + kXvfbRun +
                    " -a -s '-screen 0 1600x1200x24' '" + self + "' --gtest_filter=" + test;
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return false;
}
