// The single-key ini writer: one key replaced or added, every other byte of the file
// kept (CRLF included), and nothing written that could break the file's lines.
#include "launcher/launcher_ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "launcher_test_dir.h"

namespace {

struct Case {
  const char *name;
  const char *before;  // null: no file
  const char *section, *key, *value;
  const char *after;
};

const Case kCases[] = {
    {"replace keeps CRLF and other lines", "; top\r\n[GamepadMap]\r\ncontrols=A, B\r\nDeadzone = 10\r\n", "GamepadMap",
     "Controls", "X, Y", "; top\r\n[GamepadMap]\r\nControls = X, Y\r\nDeadzone = 10\r\n"},
    {"whole key only", "[GamepadMap]\nControlsP2 = A\n", "gamepadmap", "Controls", "B",
     "[GamepadMap]\nControlsP2 = A\nControls = B\n"},
    {"commented entry replaced", "[Graphics]\n# Shader = old\nVSync = 1\n", "Graphics", "Shader", "crt.glslp",
     "[Graphics]\nShader = crt.glslp\nVSync = 1\n"},
    {"live entry wins over commented", "[Graphics]\n#Shader=a\n Shader = b\n", "Graphics", "Shader", "c",
     "[Graphics]\n#Shader=a\nShader = c\n"},
    {"added after last non-blank line", "[Sound]\nVolume = 3\n\n[General]\nX = 1\n", "Sound", "AudioFreq", "48000",
     "[Sound]\nVolume = 3\nAudioFreq = 48000\n\n[General]\nX = 1\n"},
    {"first matching section only", "[Sound]\n[Sound]\nVolume = 1\n", "Sound", "Volume", "2",
     "[Sound]\nVolume = 2\n[Sound]\nVolume = 1\n"},
    {"section appended", "[Sound]\nVolume = 3", "General", "SkipLauncher", "1",
     "[Sound]\nVolume = 3\n\n[General]\nSkipLauncher = 1\n"},
    {"section at end without newline", "[Sound]", "Sound", "Volume", nullptr, "[Sound]\nVolume = \n"},
    {"missing file", nullptr, "General", "SkipLauncher", "0", "[General]\nSkipLauncher = 0\n"},
    {"empty file", "", "General", "SkipLauncher", "0", "[General]\nSkipLauncher = 0\n"},
};

TEST(LauncherIni, ReplacesOrAddsOneKey) {
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    LauncherTestDir dir;
    if (c.before) dir.write("config.ini", c.before);
    EXPECT_EQ(launcher_ini_kv_write(dir.file("config.ini").c_str(), c.section, c.key, c.value), 1);
    EXPECT_EQ(dir.read("config.ini"), c.after);
  }
}

TEST(LauncherIni, RefusesTextThatBreaksLines) {
  const char *before = "[Controller.abc]\nName = pad\n";
  struct Bad {
    const char *section, *key, *value;
  } bad[] = {{"Controller.x]\n[KeyMap", "Name", "v"},
             {"Controller.abc", "Name", "pad\nInjected = 1"},
             {"Controller.abc", "Na\rme", "v"},
             {"Controller.abc", "Name=x", "v"},
             {"Controller.abc\r", "Name", "v"}};
  for (const Bad &b : bad) {
    SCOPED_TRACE(b.section);
    LauncherTestDir dir;
    dir.write("config.ini", before);
    EXPECT_EQ(launcher_ini_kv_write(dir.file("config.ini").c_str(), b.section, b.key, b.value), 0);
    EXPECT_EQ(dir.read("config.ini"), before);
  }
}

TEST(LauncherIni, UnreadableFileIsNotRewritten) {
  LauncherTestDir dir;
  mkdir(dir.file("config.ini").c_str(), 0755);  // a folder: opens, but reading fails
  EXPECT_EQ(launcher_ini_kv_write(dir.file("config.ini").c_str(), "Sound", "Volume", "1"), 0);
  struct stat st;
  ASSERT_EQ(stat(dir.file("config.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

}  // namespace
