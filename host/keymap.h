// Key map, gamepad map, pad gestures and button syntax: the two binding tables
// that reach host commands and pad buttons (the [KeyMap] section of config.ini for
// keyboard keys with modifiers, the binding keys of [GamepadMap] for gamepad buttons
// with modifier buttons, per pad seat), their look-ups and collision rules, the
// built-in default bindings, the two pad gestures, and the input script's button
// and hex-byte parsers. Filled by the configuration reader; looked up per event.
#pragma once

#include <cstddef>
#include <cstdint>

// Command ids: 1-12 player 1's pad (Up, Down, Left, Right, Select, Start, A, B, X, Y,
// L, R), 13-24 player 2's, 25-44 load slots 1-20, 45-64 save slots 1-20, 65-80 host
// commands, 81-152 players 3 to 8, 153-155 toggles.
enum : uint16_t {
  kCmdNone = 0,
  kCmdPad1 = 1,
  kCmdPad2 = 13,
  kCmdLoad = 25,
  kCmdSave = 45,
  kCmdFullscreen = 65,
  kCmdReset = 66,
  kCmdPause = 67,
  kCmdPauseDimmed = 68,
  kCmdTurbo = 69,
  kCmdWindowBigger = 70,
  kCmdWindowSmaller = 71,
  kCmdDisplayPerf = 72,
  kCmdToggleRenderer = 73,
  kCmdToggleWidescreen = 74,
  kCmdVolumeUp = 75,
  kCmdVolumeDown = 76,
  kCmdSaveStateMenu = 77,
  kCmdRewind = 78,
  kCmdScreenshot = 79,
  kCmdOpenLauncher = 80,
  kCmdPad3 = 81,
  kCmdToggleVSync = 153,
  kCmdToggleFrameBlend = 154,
  kCmdToggleRunAhead = 155,
  kCmdCount = 156,
};

// Key code bits: the keycode's low 9 bits, its "no character" flag, and modifiers.
enum : uint16_t {
  kKeyCodeScancodeBit = 1 << 9,
  kKeyCodeAlt = 1 << 10,
  kKeyCodeShift = 1 << 11,
  kKeyCodeCtrl = 1 << 12,
};

// Gamepad button ids (SDL's gamepad numbering for 0-14, then the two triggers).
enum : uint8_t {
  kPadSouth = 0,
  kPadEast = 1,
  kPadWest = 2,
  kPadNorth = 3,
  kPadBack = 4,
  kPadGuide = 5,
  kPadStart = 6,
  kPadLeftStick = 7,
  kPadRightStick = 8,
  kPadLeftShoulder = 9,
  kPadRightShoulder = 10,
  kPadDpadUp = 11,
  kPadDpadDown = 12,
  kPadDpadLeft = 13,
  kPadDpadRight = 14,
  kPadLeftTrigger = 15,
  kPadRightTrigger = 16,
  kPadButtonCount = 17,
};

struct PadGesture {
  uint32_t buttons;       // console pad-word bits
  uint32_t stick_clicks;  // 0x80 left stick click, 0x100 right stick click
  uint8_t enabled;
  uint8_t latched;  // fired and not yet released (kept by the main loop)
};
extern PadGesture g_rewind_gesture;
extern PadGesture g_launcher_gesture;

// One [KeyMap] line (section 0) and one binding line of [GamepadMap] (section 5).
// False for a name that is no command (the reader reports it unparsable).
bool KeyMapHandleIni(const char *key, const char *value);
bool GamepadMapHandleIni(const char *key, const char *value);

bool KeyMapHash_Add(uint16_t key_code, uint16_t command);
// Command of an SDL keycode with SDL's modifier state; 0 for none.
uint16_t FindCmdForSdlKey(uint32_t key, uint16_t modifiers);
// Command of a gamepad button (seat x 17 + button id) with the held buttons (bit per id).
uint16_t FindCmdForGamepadButton(int index, uint32_t held);
void AddDefaultGamepadControls();
// The default key of every id of each command row that no file named.
void KeyMapAddDefaults();
// Empty the tables (the reloads rebuild them).
void KeyMapClear();
void GamepadMapClear();
bool ConfigKeyMapMigrated();

// Layout switches, set before the configuration is read.
void ConfigUseStateMenuDefaults();
void ConfigUseInGameLauncherDefaults();

int PadGestureConfigure(PadGesture *gesture, const char *configured, const char *default_text, const char *name,
                        const char *key);
int PadGestureParse(const char *text, PadGesture *gesture, uint32_t *stick_clicks, const char *name, const char *key);

// Input script helpers: a pad word from a button list, and hex bytes for a work-RAM
// write at `address` (a new buffer, freed with free(); null when refused).
int ParseButtonMask(const char *text);
uint8_t *ParseHexBytes(uint32_t address, const char *hex, int *size);

// Tests: forget both tables, the seen flags, the migration flag and the layout switches.
void keymap_reset_for_test();
