// The launcher entry without a window: the size file's values and path, the launch
// status line, the launch-record hand-off, the picker self-test switch and the
// relaunch path.
#include "launcher/launcher_imgui.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "launcher/launcher_model.h"
#include "launcher_test_dir.h"

namespace {

TEST(LauncherEntry, WindowDimensionAcceptsOnlyPlainValuesInRange) {
  struct Case {
    const char *text;
    unsigned want;
  } cases[] = {{"1600", 1600}, {"200", 200},   {"16384", 16384}, {"199", 0},    {"16385", 0},
               {"12ab", 0},    {"800\t", 800}, {"800\r\n", 800}, {" 900", 900}, {"+640", 640},
               {"800\v", 0},   {"800\f", 0},   {"", 0},          {"x", 0},      {"99999999999999999999", 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(launcher_window_dimension(c.text), c.want);
  }
}

TEST(LauncherEntry, SizeFileLiesBesideTheConfigFile) {
  struct Case {
    const char *config;
    const char *want;  // null: no size file
  } cases[] = {{"config.ini", "launcher-window.ini"},
               {"C:\\x\\y/config.ini", "C:\\x\\y/launcher-window.ini"},
               {"a/b\\config.ini", "a/b\\launcher-window.ini"},
               {"/home/u/.k3/config.ini", "/home/u/.k3/launcher-window.ini"},
               {"", nullptr},
               {nullptr, nullptr}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.config ? c.config : "(null)");
    char out[1100] = "unchanged";
    bool used = launcher_window_size_path(c.config, out, sizeof out);
    EXPECT_EQ(used, c.want != nullptr);
    if (c.want) {
      EXPECT_STREQ(out, c.want);
    }
  }
  std::string deep(1004, 'd');  // 1004 + '/' + 21 > 1024
  char out[1100];
  EXPECT_FALSE(launcher_window_size_path((deep + "/config.ini").c_str(), out, sizeof out));
  std::string fits(1002, 'd');
  EXPECT_TRUE(launcher_window_size_path((fits + "/config.ini").c_str(), out, sizeof out));
}

TEST(LauncherEntry, StatusLineEscapesTheReason) {
  struct Case {
    const char *why;
    const char *want;
  } cases[] = {{nullptr, "{\"ok\":true}"},
               {"plain", "{\"ok\":false,\"why\":\"plain\"}"},
               {"say \"no\"", "{\"ok\":false,\"why\":\"say \\\"no\\\"\"}"},
               {"a\\b", "{\"ok\":false,\"why\":\"a\\\\b\"}"},
               {"line\nnext\ttab\x01", "{\"ok\":false,\"why\":\"line next tab \"}"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.want);
    char out[256];
    launcher_launch_status_line(c.why, out, sizeof out);
    EXPECT_STREQ(out, c.want);
  }
}

// A netplay table whose answers each case chooses.
struct FakeNetplay {
  int refuse = 0;
  const char *refusal = "";
  int match_ok = 1;
  int32_t valid = 1;
  const char *last_error = nullptr;
  std::string seen;
  int begun = 0;
};

int LaunchRecord(void *user, const char *text, char *why, int why_size) {
  auto *f = static_cast<FakeNetplay *>(user);
  f->seen = text;
  if (f->refuse) std::snprintf(why, (size_t)why_size, "%s", f->refusal);
  return f->refuse;
}

int MatchGet(void *user, void *out) {
  auto *f = static_cast<FakeNetplay *>(user);
  int32_t head[3] = {f->valid, 77, 2};
  std::memcpy(out, head, sizeof head);
  static_cast<uint8_t *>(out)[kLauncherNetplayMatchSize - 1] = 0xA5;
  return f->match_ok;
}

FakeNetplay Fake(int refuse, const char *refusal, int match_ok = 1, int32_t valid = 1,
                 const char *last_error = nullptr) {
  FakeNetplay f;
  f.refuse = refuse;
  f.refusal = refusal;
  f.match_ok = match_ok;
  f.valid = valid;
  f.last_error = last_error;
  return f;
}

const char *LastError(void *user) { return static_cast<FakeNetplay *>(user)->last_error; }
void MatchBegin(void *user) { static_cast<FakeNetplay *>(user)->begun++; }

struct HandOffRun {
  int result;
  std::string status;
  std::string rom_out;
};

HandOffRun RunHandOff(const LauncherTestDir &dir, const std::string &record_text, const LauncherGameDesc *desc,
                      LauncherSettings *settings) {
  dir.write("match.rec", record_text);
  std::string record = dir.file("match.rec");
  setenv("RECOMP_NETPLAY_LAUNCH", record.c_str(), 1);
  char rom_out[64] = "untouched";
  HandOffRun run;
  run.result = recomp_launcher_run_window("T", settings, desc, ".", "game.sfc", rom_out, sizeof rom_out);
  run.status = dir.read("match.rec.status");
  run.rom_out = rom_out;
  const char *left = std::getenv("RECOMP_NETPLAY_LAUNCH");
  EXPECT_TRUE(left && !*left) << "the hand-off happens once per process";
  return run;
}

TEST(LauncherEntry, HandOffWithoutATableIsRefusedInTheStatusFile) {
  LauncherTestDir dir;
  auto settings = std::make_unique<LauncherSettings>();
  HandOffRun run = RunHandOff(dir, "record", nullptr, settings.get());
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.status,
            "{\"ok\":false,\"why\":\"this build of the game cannot start a match it did not negotiate itself; "
            "update the game\"}\n");
  EXPECT_EQ(run.rom_out, "untouched");
}

TEST(LauncherEntry, HandOffAnswersEachOutcome) {
  LauncherTestDir dir;
  std::string record = dir.file("match.rec");
  struct Case {
    const char *name;
    std::string text;
    FakeNetplay fake;
    int want_result;
    std::string want_status;
  } cases[] = {
      {"empty record", "", Fake(0, ""), 1,
       "{\"ok\":false,\"why\":\"the launch record " + record + " is empty or too large\"}\n"},
      {"refused with a quoted reason", "rec", Fake(1, "bad \"room\"\nretry"), 1,
       "{\"ok\":false,\"why\":\"bad \\\"room\\\" retry\"}\n"},
      {"refused without a reason", "rec", Fake(1, ""), 1,
       "{\"ok\":false,\"why\":\"the game refused the launch record\"}\n"},
      {"match not settled", "rec", Fake(0, "", 1, 0, "peer gone"), 1,
       "{\"ok\":false,\"why\":\"the game could not settle the match: peer gone\"}\n"},
      {"match query failed", "rec", Fake(0, "", 0, 1), 1,
       "{\"ok\":false,\"why\":\"the game could not settle the match\"}\n"},
      {"too large", std::string(4 * 1024 * 1024 + 1, 'x'), Fake(0, ""), 1,
       "{\"ok\":false,\"why\":\"the launch record " + record + " is empty or too large\"}\n"},
      {"settled", "opaque record text", Fake(0, ""), 0, "{\"ok\":true}\n"},
      {"settled at the size limit", std::string(4 * 1024 * 1024, 'y'), Fake(0, ""), 0, "{\"ok\":true}\n"},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    RecompLauncherCNetplayCallbacks table{};
    table.user_data = &c.fake;
    table.launch_record = LaunchRecord;
    table.match_get = MatchGet;
    table.last_error = LastError;
    table.match_begin = MatchBegin;
    LauncherGameDesc desc{};
    desc.netplay = &table;
    auto settings = std::make_unique<LauncherSettings>();
    HandOffRun run = RunHandOff(dir, c.text, &desc, settings.get());
    EXPECT_EQ(run.result, c.want_result);
    EXPECT_EQ(run.status, c.want_status);
    if (c.want_result == 0) {
      EXPECT_EQ(c.fake.seen, c.text);
      EXPECT_EQ(c.fake.begun, 1);
      EXPECT_EQ(run.rom_out, "game.sfc");
      EXPECT_EQ(settings->netplay_match[0], 1);
      EXPECT_EQ(settings->netplay_match[kLauncherNetplayMatchSize - 1], 0xA5) << "the record is copied whole";
    } else {
      EXPECT_EQ(settings->netplay_match[0], 0);
    }
  }
}

TEST(LauncherEntry, HandOffStatusIsReplacedWholeAndItsReasonNeverEndsInsideACharacter) {
  LauncherTestDir dir;
  // A missing record whose long name puts the first byte of an "é" last in the
  // 512-byte reason.
  const std::string lead = "cannot read the launch record ";
  std::string folder = dir.path;
  while (lead.size() + folder.size() + 1 + 200 < 510) folder += "/" + std::string(200, 'd');
  std::filesystem::create_directories(folder);
  size_t pad = 510 - (lead.size() + folder.size() + 1);
  std::string record = folder + "/" + std::string(pad, 'r');
  for (int i = 0; i < 40; i++) record += "\xC3\xA9";
  std::string status_path = record + ".status";
  std::ofstream(status_path) << "old\n";
  struct stat before {};
  ASSERT_EQ(stat(status_path.c_str(), &before), 0);

  FakeNetplay fake = Fake(0, "");
  RecompLauncherCNetplayCallbacks table{};
  table.user_data = &fake;
  table.launch_record = LaunchRecord;
  table.match_get = MatchGet;
  LauncherGameDesc desc{};
  desc.netplay = &table;
  auto settings = std::make_unique<LauncherSettings>();
  setenv("RECOMP_NETPLAY_LAUNCH", record.c_str(), 1);
  char rom_out[64] = "";
  EXPECT_EQ(recomp_launcher_run_window("T", settings.get(), &desc, ".", "game.sfc", rom_out, sizeof rom_out), 1);

  std::ifstream in(status_path, std::ios::binary);
  std::string status((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why = lead + folder + "/" + std::string(pad, 'r');
  EXPECT_EQ(status, "{\"ok\":false,\"why\":\"" + why + "\"}\n") << "the cut falls before the whole character";
  struct stat after {};
  ASSERT_EQ(stat(status_path.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "a new file renamed into place, not the old one rewritten";
}

TEST(LauncherEntry, PickerSelfTestReturnsTwoWithoutAWindowOrTheSettings) {
  LauncherTestDir dir;  // an empty PATH folder: no dialog program, no display needed
  std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", dir.path.c_str(), 1);
  setenv("VESPER_UI_PICKER_SELFTEST", "1", 1);
  auto settings = std::make_unique<LauncherSettings>();
  settings->volume = 42;
  testing::internal::CaptureStdout();
  char out[16] = "x";
  int result = recomp_launcher_run_window("T", settings.get(), nullptr, ".", nullptr, out, sizeof out);
  std::string printed = testing::internal::GetCapturedStdout();
  unsetenv("VESPER_UI_PICKER_SELFTEST");
  setenv("PATH", old_path.c_str(), 1);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(printed,
            "[picker-selftest] native_available=0\n[picker-selftest] result=0 path=[]\n"
            "[picker-selftest] builtin_fallback=yes\n");
  EXPECT_EQ(settings->volume, 42);
  EXPECT_STREQ(out, "x");
  char exe[8] = "x";
  EXPECT_EQ(recomp_launcher_relaunch_exe(exe, sizeof exe), 0) << "no relaunch was recorded";
  EXPECT_EQ(recomp_launcher_relaunch_exe(nullptr, 8), 0);
}

TEST(LauncherEntry, WindowThatCannotOpenLeavesConfigAlone) {
  LauncherTestDir dir;
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  std::string config = dir.file("config.ini");
  LauncherGameDesc desc{};
  desc.config_path = config.c_str();
  auto settings = std::make_unique<LauncherSettings>();
  char out[16] = "x";
  testing::internal::CaptureStderr();
  EXPECT_EQ(recomp_launcher_run_window("T", settings.get(), &desc, ".", "game.sfc", out, sizeof out), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[launcher] SDL_Init failed: "), std::string::npos);
  EXPECT_FALSE(file_exists_in(dir, "config.ini"));
  EXPECT_FALSE(file_exists_in(dir, "launcher-window.ini"));
  EXPECT_STREQ(out, "x");
}

}  // namespace
