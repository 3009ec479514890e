// Relaunch: the argument list for the new process, and starting it from an argument
// array so that every argument arrives unchanged (quotes, backslashes, spaces).
#include "host/host_relaunch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

std::vector<std::string> Args(const HostRelaunch &r, const char *config) {
  const char *list[kRelaunchMaxArgs];
  int n = halyard_relaunch_args(&r, config, list);
  return std::vector<std::string>(list, list + n);
}

TEST(HostRelaunch, ArgumentListInOrder) {
  HostRelaunch r = {};
  r.requested = 1;
  std::strcpy(r.rom_path, "/games/krv3.sfc");
  EXPECT_EQ(Args(r, nullptr), (std::vector<std::string>{"--no-launcher", "--rom", "/games/krv3.sfc"}));
  r.reopen_launcher = 1;
  r.resume = 1;
  std::strcpy(r.resume_path, "/games/saves/resume.sav");
  EXPECT_EQ(Args(r, "/cfg/config.ini"),
            (std::vector<std::string>{"--launcher", "--config", "/cfg/config.ini", "--resume-state",
                                      "/games/saves/resume.sav", "--rom", "/games/krv3.sfc"}));
}

TEST(HostRelaunch, ArgumentsArriveUnchanged) {
  krvtest::ScratchDir dir;
  std::string out = dir.file("args.txt");
  std::string script = "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" + out + "'";
  const char *argv[] = {"-c", script.c_str(), "sh", "a\"b", "ends in \\", "$(no shell)", "two  spaces"};
  halyard_relaunch_set_program_for_test("/bin/sh");
  bool started = halyard_host_relaunch(7, argv);
  halyard_relaunch_set_program_for_test(nullptr);
  ASSERT_TRUE(started);
  std::string text;
  for (int i = 0; i < 200 && text.find("spaces]") == std::string::npos; i++) {
    usleep(10000);
    std::ifstream f(out);
    std::stringstream ss;
    ss << f.rdbuf();
    text = ss.str();
  }
  EXPECT_EQ(text, "[a\"b]\n[ends in \\]\n[$(no shell)]\n[two  spaces]\n");
}

TEST(HostRelaunch, FailureIsReported) {
  halyard_relaunch_set_program_for_test("/nonexistent/korvane3");
  const char *argv[] = {"--rom", "x"};
  testing::internal::CaptureStderr();
  EXPECT_FALSE(halyard_host_relaunch(2, argv));
  std::string err = testing::internal::GetCapturedStderr();
  halyard_relaunch_set_program_for_test(nullptr);
  EXPECT_NE(err.find("[relaunch] cannot start"), std::string::npos) << err;
}

}  // namespace
