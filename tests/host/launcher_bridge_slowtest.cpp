// The in-game launcher over a running game, under a virtual X server: its restart
// self-test opens the launcher, a scripted click on Play closes it, the game is saved
// to saves/resume.sav and a new process is asked for; that process loads the resume
// state and deletes it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/exe_paths.h"
#include "host/host_main.h"
#include "host/host_relaunch.h"
#include "host/krv_entry.h"
#include "support/test_support.h"
#include "tests/launcher/launcher_xvfb.h"

namespace {

std::string s_args_file;
bool RecordArguments(const char *, char *const *argv) {
  std::ofstream out(s_args_file);
  for (int i = 1; argv[i]; i++) out << argv[i] << "\n";
  return true;
}

std::string Read(const std::string &path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Runs the game in a child process in dir with the arguments; its exit code. With
// exe_dir the program pretends to live there (rom.cfg and the default ROM are beside it).
int RunGame(const std::string &dir, std::vector<std::string> args, const std::string &log,
            const std::string &exe_dir = "") {
  pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0 || !std::freopen(log.c_str(), "w", stderr)) _exit(99);
    if (!exe_dir.empty()) halyard_exe_paths_set_module_path_for_test((exe_dir + "/korvane3").c_str());
    halyard_relaunch_set_spawner(RecordArguments);
    DesktopGameDescriptor game = *KrvGameDescriptor();
    game.ingame_launcher = 1;
    args.insert(args.begin(), "korvane3");
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int rc = halyard_desktop_main(&game, (int)args.size(), argv.data());
    std::fflush(nullptr);
    _exit(rc);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(InGameLauncher, RestartSelfTestResumesInANewProcess) {
  if (!launcher_rerun_in_xvfb("InGameLauncher.RestartSelfTestResumesInANewProcess")) return;
  const std::string rom = krvtest::testroms_dir() + "/HelloWorld/HelloWorld.sfc";
  if (!krvtest::file_exists(rom)) GTEST_SKIP() << "no test programs";
  krvtest::ScratchDir dir;
  std::ofstream(dir.file("config.ini")) << "[Sound]\nEnableAudio = 0\n";
  s_args_file = dir.file("args.txt");
  setenv("HALYARD_INGAME_LAUNCHER_SELFTEST", "20", 1);
  setenv("HALYARD_INGAME_LAUNCHER_SELFTEST_RESTART", "1", 1);
  setenv("HALYARD_RUN_FRAMES", "600", 1);
  // PLAY sits at the footer's right end of a 900x700 launcher.
  setenv("ZAV_SCRIPT", "size:900x700;wait:2;click:771,638;wait:3", 1);
  int rc = RunGame(dir.path(), {"--config", "config.ini", "--rom", rom}, dir.file("first.txt"));
  std::string first = Read(dir.file("first.txt"));
  EXPECT_EQ(rc, 0) << first;
  EXPECT_NE(first.find("restarting from this moment"), std::string::npos) << first;
  const std::string resume = dir.file("saves/resume.sav");
  EXPECT_TRUE(krvtest::file_exists(resume));
  EXPECT_EQ(Read(s_args_file), "--no-launcher\n--config\n" + dir.file("config.ini") + "\n--resume-state\n" + resume +
                                   "\n--rom\n" + rom + "\n");

  // The new process, with the arguments the first one asked for.
  unsetenv("HALYARD_INGAME_LAUNCHER_SELFTEST");
  unsetenv("HALYARD_INGAME_LAUNCHER_SELFTEST_RESTART");
  unsetenv("ZAV_SCRIPT");
  setenv("HALYARD_RUN_FRAMES", "5", 1);
  rc = RunGame(dir.path(), {"--no-launcher", "--config", "config.ini", "--resume-state", resume, "--rom", rom},
               dir.file("second.txt"));
  std::string second = Read(dir.file("second.txt"));
  EXPECT_EQ(rc, 0) << second;
  EXPECT_NE(second.find("resume state loaded"), std::string::npos) << second;
  EXPECT_FALSE(krvtest::file_exists(resume)) << "the program's own resume file is deleted once loaded";
}

// The start-up launcher: Play remembers the ROM in rom.cfg; with SkipLauncher and a
// remembered ROM the launcher does not open.
TEST(StartUpLauncher, PlayWritesRomCfgAndSkipLauncherUsesIt) {
  if (!launcher_rerun_in_xvfb("StartUpLauncher.PlayWritesRomCfgAndSkipLauncherUsesIt")) return;
  const std::string rom = krvtest::testroms_dir() + "/HelloWorld/HelloWorld.sfc";
  if (!krvtest::file_exists(rom)) GTEST_SKIP() << "no test programs";
  krvtest::ScratchDir dir;
  std::ofstream(dir.file("krv3.sfc"), std::ios::binary) << Read(rom);  // the default ROM beside the program
  std::ofstream(dir.file("config.ini")) << "[Sound]\nEnableAudio = 0\n";
  setenv("HALYARD_RUN_FRAMES", "3", 1);
  setenv("ZAV_SCRIPT", "size:900x700;wait:2;click:771,638;wait:3", 1);
  int rc = RunGame(dir.path(), {}, dir.file("first.txt"), dir.path());
  std::string first = Read(dir.file("first.txt"));
  EXPECT_EQ(rc, 0) << first;
  EXPECT_NE(first.find("launcher: action=0"), std::string::npos) << first;
  EXPECT_EQ(Read(dir.file("rom.cfg")), dir.file("krv3.sfc") + "\n") << first;

  unsetenv("ZAV_SCRIPT");
  std::ofstream(dir.file("config.ini"), std::ios::app) << "[General]\nSkipLauncher = 1\n";
  rc = RunGame(dir.path(), {}, dir.file("second.txt"), dir.path());
  std::string second = Read(dir.file("second.txt"));
  EXPECT_EQ(rc, 0) << second;
  EXPECT_NE(second.find("launcher skipped (SkipLauncher=1, cached rom)"), std::string::npos) << second;
  EXPECT_EQ(second.find("launcher: opening GUI"), std::string::npos) << second;
}

}  // namespace
