// The post-mortem report of the desktop program: a crash drill's segmentation fault,
// its fatal-error drill and a clean exit, each leaving last_run_report.json as valid
// JSON with its reason; the crash and the fatal error also keep a time-stamped copy.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop_harness.h"

namespace {

using namespace desktop_harness;

int crash_copies(const std::string &dir) {
  int n = 0;
  if (DIR *d = opendir(dir.c_str())) {
    while (dirent *e = readdir(d)) n += std::string(e->d_name).rfind("crash_report_", 0) == 0;
    closedir(d);
  }
  return n;
}

// Checks the file as JSON and prints the named members (python3 does the parsing).
std::string json_members(const std::string &path) {
  std::string out = path + ".members";
  std::string cmd =
      "python3 -c \"import json,sys; d=json.load(open(sys.argv[1])); "
      "s=d['seh'] or {}; t=d['threads'][0]; "
      "print(d['reason'], s.get('signal'), 'fatal' in d, len(t['frames'])>0, "
      "list(d)[:3], list(d)[-1])\" '" +
      path + "' >'" + out + "' 2>&1";
  if (std::system(cmd.c_str()) != 0) return "invalid: " + ReadText(out);
  return ReadText(out);
}

TEST(PostMortem, DrillsAndACleanExitLeaveTheirReports) {
  if (std::system("python3 -c 'import json' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  struct Case {
    const char *drill;
    int code;
    const char *members;
    int copies;
  } cases[] = {
      {"segv", 139, "signal 11 False True ['reason', 'timestamp', 'build'] threads\n", 1},
      {"die", 1, "atexit None True True ['reason', 'timestamp', 'build'] threads\n", 1},
      {"", 0, "atexit None False True ['reason', 'timestamp', 'build'] threads\n", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.drill);
    Sandbox box;
    std::string out;
    int code = RunProgram(box, {"--no-launcher", Rom("HelloWorld/HelloWorld.sfc")},
                          {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HALYARD_RUN_FRAMES=150",
                           std::string("HALYARD_CRASH_TEST=") + c.drill},
                          &out);
    EXPECT_EQ(code, c.code) << out;
    EXPECT_EQ(json_members(box.dir.file("last_run_report.json")), c.members) << out;
    EXPECT_EQ(crash_copies(box.dir.path()), c.copies) << out;
  }
}

}  // namespace
