// Key map and gamepad map: binding syntax, collisions, defaults and look-ups; pad
// gestures; the input script's button masks and hex bytes.
#include "host/keymap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/key_names.h"
#include "host/config.h"

namespace {

constexpr uint32_t F(int n) { return (uint32_t)(57 + n) | kKeyScancodeMask; }  // F1..F12
constexpr uint32_t kReturn = '\r';
constexpr uint32_t kLeftShift = 225u | kKeyScancodeMask;
constexpr uint32_t kKeypadPlus = 87u | kKeyScancodeMask;

struct KeymapTest : ::testing::Test {
  void SetUp() override { config_reset_for_test(); }
  void TearDown() override { config_reset_for_test(); }
  // Binds one [KeyMap] line; returns what went to standard error.
  std::string bind(const char *key, const char *value) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(KeyMapHandleIni(key, value));
    return testing::internal::GetCapturedStderr();
  }
  std::string pad(const char *key, const char *value) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(GamepadMapHandleIni(key, value));
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(KeymapTest, BindingSyntax) {
  EXPECT_EQ(bind("Load", "F1,,F3"), "");
  EXPECT_EQ(FindCmdForSdlKey(F(1), 0), kCmdLoad);
  EXPECT_EQ(FindCmdForSdlKey(F(2), 0), 0);
  EXPECT_EQ(FindCmdForSdlKey(F(3), 0), kCmdLoad + 2);

  EXPECT_EQ(bind("pause", "p, Shift+Space"), "");
  EXPECT_EQ(FindCmdForSdlKey('p', 0), kCmdPause);
  EXPECT_EQ(FindCmdForSdlKey(' ', kKeyModRShift), kCmdPause);
  EXPECT_EQ(FindCmdForSdlKey(' ', 0), 0);

  EXPECT_EQ(bind("Save", "None, (unbound), ctrl+ALT+shift+x"), "");
  EXPECT_EQ(FindCmdForSdlKey('x', kKeyModLCtrl | kKeyModRAlt | kKeyModLShift), kCmdSave + 2);

  EXPECT_EQ(bind("Turbo", "NoSuchKey"), "Unknown key: 'NoSuchKey'\n");
  EXPECT_FALSE(KeyMapHandleIni("NoSuchCommand", "a"));

  // "Null" takes a key away for good: no later binding, defaults included, gets it.
  EXPECT_EQ(bind("Null", "Tab, q"), "");
  EXPECT_EQ(bind("Turbo", "Tab"), "Duplicate key: 'Tab'\n");
  EXPECT_EQ(FindCmdForSdlKey('\t', 0), 0);
}

TEST_F(KeymapTest, Collisions) {
  bind("Load", "F1,F2,F3,F4,F5,F6,F7");
  EXPECT_EQ(bind("SaveStateMenu", "F7"), "");  // takes the slot's key over silently
  EXPECT_EQ(FindCmdForSdlKey(F(7), 0), kCmdSaveStateMenu);
  EXPECT_EQ(bind("Load", "F7"), "");  // a slot losing to the menu key is no error either
  EXPECT_EQ(FindCmdForSdlKey(F(7), 0), kCmdSaveStateMenu);
  EXPECT_EQ(bind("Fullscreen", "Alt+Return"), "");
  EXPECT_EQ(bind("Reset", "alt+return"), "Duplicate key: 'return'\n");
  EXPECT_EQ(FindCmdForSdlKey(kReturn, kKeyModLAlt), kCmdFullscreen);
}

TEST_F(KeymapTest, StateMenuLayoutAndMigration) {
  ConfigUseStateMenuDefaults();
  bind("Load", "F1,F2,F3,F4,F5,F6,F7,F8,F9,F10");
  EXPECT_EQ(FindCmdForSdlKey(F(11), 0), kCmdLoad + 6);
  EXPECT_EQ(FindCmdForSdlKey(F(12), 0), kCmdLoad + 7);
  EXPECT_EQ(FindCmdForSdlKey(F(7), 0), 0);
  KeyMapAddDefaults();  // the menu and rewind defaults of this layout
  EXPECT_EQ(FindCmdForSdlKey(F(7), 0), kCmdSaveStateMenu);
  EXPECT_EQ(FindCmdForSdlKey(F(8), 0), kCmdRewind);

  EXPECT_FALSE(ConfigKeyMapMigrated());
  bind("VolumeUp", "Shift+=");
  EXPECT_TRUE(ConfigKeyMapMigrated());
  EXPECT_EQ(FindCmdForSdlKey(kKeypadPlus, 0), kCmdVolumeUp);
  EXPECT_EQ(FindCmdForSdlKey('=', kKeyModLShift), 0);
}

TEST_F(KeymapTest, ModifierKeysAndDefaults) {
  KeyMapHash_Add((uint16_t)((225 & 0x1FF) | kKeyCodeScancodeBit), kCmdTurbo);  // Left Shift alone
  EXPECT_EQ(FindCmdForSdlKey(kLeftShift, kKeyModLShift), kCmdTurbo);
  KeyMapAddDefaults();
  EXPECT_EQ(FindCmdForSdlKey('P', 0), 0);  // keycodes are lower case
  EXPECT_EQ(FindCmdForSdlKey('p', kKeyModRShift), kCmdPause);
  EXPECT_EQ(FindCmdForSdlKey('p', 0), kCmdPauseDimmed);
  EXPECT_EQ(FindCmdForSdlKey(F(11), 0), kCmdSaveStateMenu);
  EXPECT_EQ(FindCmdForSdlKey(F(1), kKeyModLShift), kCmdSave);
  EXPECT_EQ(FindCmdForSdlKey('x', 0), kCmdPad1 + 6);  // player 1's A
  EXPECT_EQ(g_config.keyboard_pads_bound, 1);
  EXPECT_EQ(FindCmdForSdlKey(0x12345678u, 0), 0);  // bits outside the key code
  EXPECT_EQ(FindCmdForSdlKey('l', kKeyModLCtrl), 0);
  ConfigUseInGameLauncherDefaults();
  KeyMapClear();
  KeyMapAddDefaults();
  EXPECT_EQ(FindCmdForSdlKey('l', kKeyModLCtrl), kCmdOpenLauncher);
}

TEST_F(KeymapTest, GamepadMap) {
  EXPECT_EQ(pad("Pause", "Back+Start"), "");
  EXPECT_EQ(pad("Controls", "DpadUp, DpadDown, DpadLeft, DpadRight, Back, Start"), "");
  const int start = kPadStart, back = kPadBack;
  EXPECT_EQ(FindCmdForGamepadButton(start, 1u << back), kCmdPause);
  EXPECT_EQ(FindCmdForGamepadButton(start, 0), kCmdPad1 + 5);
  EXPECT_EQ(FindCmdForGamepadButton(kPadDpadUp, 0), kCmdPad1);
  EXPECT_EQ(FindCmdForGamepadButton(kPadSouth, 0), 0);  // Controls named: no defaults for seat 0
  AddDefaultGamepadControls();
  EXPECT_EQ(FindCmdForGamepadButton(kPadSouth, 0), 0);
  EXPECT_EQ(FindCmdForGamepadButton(kPadButtonCount + kPadEast, 0), kCmdPad2 + 6);  // seat 1 defaults: A on east
  EXPECT_EQ(FindCmdForGamepadButton(999, 0), 0);

  EXPECT_EQ(pad("ControlsP3", "rb + lb + A"), "");  // seat 2, two modifiers
  EXPECT_EQ(FindCmdForGamepadButton(2 * kPadButtonCount + kPadSouth, (1u << 9) | (1u << 10)), kCmdPad3);
  EXPECT_EQ(FindCmdForGamepadButton(2 * kPadButtonCount + kPadSouth, 1u << 9), 0);
  EXPECT_EQ(pad("Reset", "Start+Bogus"), "Unknown gamepad button: 'Start+Bogus'\n");
  EXPECT_EQ(pad("Reset", "Ax"), "Unknown gamepad button: 'Ax'\n");
  EXPECT_FALSE(GamepadMapHandleIni("NoSuchCommand", "A"));
}

TEST_F(KeymapTest, EmptyControlsLeavesSeatWithoutDefaults) {
  pad("Controls", "");
  AddDefaultGamepadControls();
  EXPECT_EQ(FindCmdForGamepadButton(kPadDpadUp, 0), 0);
  EXPECT_EQ(FindCmdForGamepadButton(kPadButtonCount + kPadDpadUp, 0), kCmdPad2);
}

TEST_F(KeymapTest, PadGestures) {
  struct Case {
    const char *name, *configured;
    uint32_t buttons, clicks;
    bool enabled;
    std::string message;
  } cases[] = {
      {"default", "", 0x4, 0x100, true, ""},
      {"two buttons", "L+R", 0xC00, 0, true, ""},
      {"back is select", "back + l3", 0x4, 0x80, true, ""},
      {"one button", "select", 0x4, 0x100, true, "[rewind] \"select\" is not a usable gesture; using Select+R3\n"},
      {"unknown", "Select+Q", 0x4, 0x100, true,
       "[rewind] unknown button \"q\" in [Controller] RewindGesture\n"
       "[rewind] \"select+q\" is not a usable gesture; using Select+R3\n"},
      {"none", "NONE", 0, 0, false, "[rewind] pad gesture disabled ([Controller] RewindGesture = none)\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PadGesture g{};
    g.latched = 1;
    testing::internal::CaptureStderr();
    PadGestureConfigure(&g, c.configured, "Select+R3", "rewind", "RewindGesture");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    EXPECT_EQ(g.buttons, c.buttons);
    EXPECT_EQ(g.stick_clicks, c.clicks);
    EXPECT_EQ(g.enabled, c.enabled ? 1 : 0);
    EXPECT_EQ(g.latched, 0);
  }
  PadGesture g{};
  uint32_t clicks = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(PadGestureParse("start+abcdefghijklmnopqrstuvwxyz", &g, &clicks, "n", "k"), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[n] unknown button \"abcdefghijklmnopqrstuvw\" in [Controller] k\n");  // cut to 23 characters
}

TEST(ButtonMask, Table) {
  struct Case {
    const char *text;
    int mask;
    std::string message;
  } cases[] = {
      {"start", 0x8, ""},
      {"p2:a", 0x100000, ""},
      {"p1:r", 0x800, ""},
      {"p2:a+b", 0x100001, ""},
      {"up,down|left", 0x70, ""},
      {"a+", 0x100, ""},
      {"a++b", 0, ""},
      {"+a", 0, ""},
      {"A", 0, "script: unknown button 'A'\n"},
      {"a+zz", 0x100, "script: unknown button 'zz'\n"},
      {"a+abcdefghijklmnopqrstuvwxyz012345", 0, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ParseButtonMask(c.text), c.mask);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
  }
}

TEST(HexBytes, LimitsAndDigits) {
  int size = -1;
  uint8_t *b = ParseHexBytes(0x100, "0aFf10", &size);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(size, 3);
  EXPECT_EQ(b[0], 0x0A);
  EXPECT_EQ(b[1], 0xFF);
  EXPECT_EQ(b[2], 0x10);
  std::free(b);
  b = ParseHexBytes(0x1FFFF, "ab", &size);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(size, 1);
  std::free(b);
  EXPECT_EQ(ParseHexBytes(0x1FFFF, "abcd", &size), nullptr);
  EXPECT_EQ(ParseHexBytes(0, "abc", &size), nullptr);
  EXPECT_EQ(ParseHexBytes(0, "", &size), nullptr);
  EXPECT_EQ(ParseHexBytes(0, "zz", &size), nullptr);
}

}  // namespace
