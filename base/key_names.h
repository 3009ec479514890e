// Keyboard key names and codes: the names users write in config.ini and
// keybinds.ini, the USB scancodes they stand for and the keycodes of the standard
// US layout, in the numbering and spelling of SDL's keyboard interface (so codes
// from SDL events compare directly), and the names of the standard gamepad controls.
// Used by the host's key map and key bindings file and by the launcher's binding stores.
#pragma once

#include <cstdint>

constexpr uint32_t kKeyScancodeMask = 1u << 30;  // keycodes of keys without a character

// Scancodes the host refers to by number.
enum : int {
  kScancodeReturn = 40,
  kScancodeLeftCtrl = 224,
  kScancodeLeftShift = 225,
  kScancodeLeftAlt = 226,
  kScancodeRightCtrl = 228,
  kScancodeRightShift = 229,
  kScancodeRightAlt = 230,
  kScancodeCount = 512,
};

// Modifier-state bits as SDL reports them.
enum : uint16_t {
  kKeyModLShift = 0x0001,
  kKeyModRShift = 0x0002,
  kKeyModLCtrl = 0x0040,
  kKeyModRCtrl = 0x0080,
  kKeyModLAlt = 0x0100,
  kKeyModRAlt = 0x0200,
};

// Scancode of a key name (ASCII case-insensitive); 0 when unknown.
int key_scancode_from_name(const char *name);
// Name of a scancode; the empty text when it has none.
const char *key_scancode_name(int scancode);
// Keycode of a scancode on the standard layout; 0 for none.
uint32_t key_from_scancode(int scancode);
// Keycode of a key name: a single character is its own (lower-case) code, any
// other name goes through its scancode; 0 when unknown.
uint32_t key_from_name(const char *name);
// Name of a keycode as the key is labelled ("P", "Return", "Keypad +"); the empty
// text when it has none.
const char *key_keycode_name(uint32_t keycode);

// Names of the standard gamepad buttons 0..20 ("a", "b", "x", "y", "back", "guide",
// "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder", "dpup",
// "dpdown", "dpleft", "dpright", "misc1", "paddle1".."paddle4", "touchpad") and axes
// 0..5 ("leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"), as the
// gamepad mapping strings spell them; null for any other number.
const char *gamepad_button_name(int button);
const char *gamepad_axis_name(int axis);
