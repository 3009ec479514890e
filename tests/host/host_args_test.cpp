// The command line: options, the positional ROM, compaction of the vector, the
// messages of refused command lines, the unknown-option pass and the usage text.
#include "host/host_args.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "runtime/tier2_capture.h"

namespace {

struct Argv {
  std::vector<std::string> text;
  std::vector<char *> ptrs;
  explicit Argv(std::vector<std::string> args) : text(std::move(args)) {
    for (std::string &s : text) ptrs.push_back(s.data());
    ptrs.push_back(nullptr);
  }
  int argc() const { return (int)text.size(); }
};

std::string cwd_join(const char *name) {
  char buf[1024];
  EXPECT_NE(getcwd(buf, sizeof buf), nullptr);
  return std::string(buf) + "/" + name;
}

const char kUsage[] =
    "usage: prog [options] [<rom>]\n\n"
    "  <rom>                 ROM to run. Optional: the launcher or a\n"
    "                        cached rom.cfg supplies one otherwise.\n"
    "  --rom <path>          the same thing under a flag, for callers\n"
    "                        that build a command line programmatically.\n"
    "  --no-launcher         boot straight into the game.\n"
    "  --launcher            force the launcher even with a ROM given.\n"
    "  --config <path>       use this config.ini instead of anchoring to\n"
    "                        the executable's directory.\n"
    "  --expose-coverage-mod show the optional Coverage Capture mod.\n"
    "  --coverage-capture=on|off override capture for this run.\n"
    "  --paused              start paused.\n"
    "  --script <path>       run an input script.\n"
    "  --framedump <dir>     write frames to this directory.\n"
    "  --resume-state <path> load this save state before the first frame,\n"
    "                        then delete it (the in-game launcher's restart).\n"
    "  --help, -h            this message.\n";

TEST(HostArgs, UsageTextIsExact) {
  testing::internal::CaptureStderr();
  halyard_host_args_usage("prog", "extra text\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(kUsage) + "extra text\n");
  testing::internal::CaptureStderr();
  halyard_host_args_usage("", nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr().substr(0, 32), "usage: <game> [options] [<rom>]\n");
}

TEST(HostArgs, OptionsAndPaths) {
  Argv a({"prog", "--no-launcher", "--paused", "--expose-coverage-mod", "--coverage-capture=off", "--config",
          "/etc/k3.ini", "--script", "s.txt", "--framedump", "dump", "--resume-state", "/tmp/../tmp/r.sav", "game.sfc",
          "second.sfc"});
  int argc = a.argc();
  char **argv = a.ptrs.data();
  HostArgs h;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(halyard_host_args_parse(&argc, &argv, &h));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(h.no_launcher, 1);
  EXPECT_EQ(h.launcher, 0);
  EXPECT_EQ(h.paused, 1);
  EXPECT_EQ(h.expose_coverage_mod, 1);
  EXPECT_EQ(h.coverage_capture, 0);
  EXPECT_EQ(h.help, 0);
  EXPECT_STREQ(h.config_path, "/etc/k3.ini");
  EXPECT_EQ(h.script_path, cwd_join("s.txt"));
  EXPECT_EQ(h.framedump_dir, cwd_join("dump"));
  EXPECT_STREQ(h.resume_state_path, "/tmp/r.sav");
  EXPECT_EQ(h.rom_path, cwd_join("game.sfc"));
  EXPECT_EQ(h.rom_path, (const char *)h.rom_path_buf);
  // The second plain argument stays, and is no unknown option.
  ASSERT_EQ(argc, 2);
  EXPECT_STREQ(argv[1], "second.sfc");
  EXPECT_EQ(argv[2], nullptr);
  EXPECT_TRUE(halyard_host_args_reject_unknown(argc, argv, "prog", nullptr));
  EXPECT_TRUE(tier2_capture_exposed());
  EXPECT_FALSE(tier2_capture_enabled());
}

TEST(HostArgs, RefusedCommandLines) {
  struct Case {
    const char *name;
    std::vector<std::string> args;
    std::string message;
    bool usage;
  } cases[] = {
      {"path option last", {"prog", "--config"}, "--config requires a path\n\n", true},
      {"coverage capture in capitals",
       {"prog", "--coverage-capture=ON"},
       "--coverage-capture requires on or off\n",
       false},
      {"coverage capture empty", {"prog", "--coverage-capture="}, "--coverage-capture requires on or off\n", false},
      {"both launcher flags",
       {"prog", "--launcher", "--no-launcher"},
       "--launcher and --no-launcher are mutually exclusive\n\n",
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Argv a(c.args);
    int argc = a.argc();
    char **argv = a.ptrs.data();
    HostArgs h;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(halyard_host_args_parse(&argc, &argv, &h));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message + (c.usage ? kUsage : ""));
  }
}

TEST(HostArgs, HelpWinsOverConflicts) {
  Argv a({"prog", "--launcher", "-h", "--no-launcher"});
  int argc = a.argc();
  char **argv = a.ptrs.data();
  HostArgs h;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(halyard_host_args_parse(&argc, &argv, &h));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(h.help, 1);
}

TEST(HostArgs, RomOptionOverridesPositional) {
  struct Case {
    const char *name;
    std::vector<std::string> args;
    std::string note;
  } cases[] = {
      {"different",
       {"prog", "--rom", "/r/x.sfc", "/r/y.sfc"},
       "note: --rom /r/x.sfc overrides the positional ROM /r/y.sfc\n"},
      {"same text", {"prog", "/r/x.sfc", "--rom", "/r/x.sfc"}, ""},
      {"repeated option", {"prog", "--rom", "/r/a.sfc", "--rom", "/r/x.sfc"}, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Argv a(c.args);
    int argc = a.argc();
    char **argv = a.ptrs.data();
    HostArgs h;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(halyard_host_args_parse(&argc, &argv, &h));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.note);
    EXPECT_STREQ(h.rom_path, "/r/x.sfc");
    EXPECT_EQ(argc, 1);
  }
}

TEST(HostArgs, UnknownOptionsAndOddEntries) {
  Argv a({"prog", "--frobnicate", "", "-", "rom.sfc"});
  int argc = a.argc();
  char **argv = a.ptrs.data();
  HostArgs h;
  ASSERT_TRUE(halyard_host_args_parse(&argc, &argv, &h));
  EXPECT_EQ(h.rom_path, cwd_join("rom.sfc"));  // the empty entry is no ROM path
  ASSERT_EQ(argc, 4);
  EXPECT_STREQ(argv[1], "--frobnicate");
  EXPECT_STREQ(argv[2], "");
  EXPECT_STREQ(argv[3], "-");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(halyard_host_args_reject_unknown(argc, argv, nullptr, nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("unknown option: --frobnicate\n\n") + kUsage);
  // A lone "-" passes.
  char *lone[] = {(char *)"prog", (char *)"-", nullptr};
  EXPECT_TRUE(halyard_host_args_reject_unknown(2, lone, "prog", nullptr));
}

}  // namespace
