// Keyboard key names and codes (see key_names.h).
#include "base/key_names.h"

#include <strings.h>

#include <cstring>

struct KeyName {
  int scancode;
  const char *name;
};

static const KeyName kKeyNames[] = {
    {4, "A"},
    {5, "B"},
    {6, "C"},
    {7, "D"},
    {8, "E"},
    {9, "F"},
    {10, "G"},
    {11, "H"},
    {12, "I"},
    {13, "J"},
    {14, "K"},
    {15, "L"},
    {16, "M"},
    {17, "N"},
    {18, "O"},
    {19, "P"},
    {20, "Q"},
    {21, "R"},
    {22, "S"},
    {23, "T"},
    {24, "U"},
    {25, "V"},
    {26, "W"},
    {27, "X"},
    {28, "Y"},
    {29, "Z"},
    {30, "1"},
    {31, "2"},
    {32, "3"},
    {33, "4"},
    {34, "5"},
    {35, "6"},
    {36, "7"},
    {37, "8"},
    {38, "9"},
    {39, "0"},
    {40, "Return"},
    {41, "Escape"},
    {42, "Backspace"},
    {43, "Tab"},
    {44, "Space"},
    {45, "-"},
    {46, "="},
    {47, "["},
    {48, "]"},
    {49, "\\"},
    {50, "#"},
    {51, ";"},
    {52, "'"},
    {53, "`"},
    {54, ","},
    {55, "."},
    {56, "/"},
    {57, "CapsLock"},
    {58, "F1"},
    {59, "F2"},
    {60, "F3"},
    {61, "F4"},
    {62, "F5"},
    {63, "F6"},
    {64, "F7"},
    {65, "F8"},
    {66, "F9"},
    {67, "F10"},
    {68, "F11"},
    {69, "F12"},
    {70, "PrintScreen"},
    {71, "ScrollLock"},
    {72, "Pause"},
    {73, "Insert"},
    {74, "Home"},
    {75, "PageUp"},
    {76, "Delete"},
    {77, "End"},
    {78, "PageDown"},
    {79, "Right"},
    {80, "Left"},
    {81, "Down"},
    {82, "Up"},
    {83, "Numlock"},
    {84, "Keypad /"},
    {85, "Keypad *"},
    {86, "Keypad -"},
    {87, "Keypad +"},
    {88, "Keypad Enter"},
    {89, "Keypad 1"},
    {90, "Keypad 2"},
    {91, "Keypad 3"},
    {92, "Keypad 4"},
    {93, "Keypad 5"},
    {94, "Keypad 6"},
    {95, "Keypad 7"},
    {96, "Keypad 8"},
    {97, "Keypad 9"},
    {98, "Keypad 0"},
    {99, "Keypad ."},
    {101, "Application"},
    {102, "Power"},
    {103, "Keypad ="},
    {104, "F13"},
    {105, "F14"},
    {106, "F15"},
    {107, "F16"},
    {108, "F17"},
    {109, "F18"},
    {110, "F19"},
    {111, "F20"},
    {112, "F21"},
    {113, "F22"},
    {114, "F23"},
    {115, "F24"},
    {116, "Execute"},
    {117, "Help"},
    {118, "Menu"},
    {119, "Select"},
    {120, "Stop"},
    {121, "Again"},
    {122, "Undo"},
    {123, "Cut"},
    {124, "Copy"},
    {125, "Paste"},
    {126, "Find"},
    {127, "Mute"},
    {128, "VolumeUp"},
    {129, "VolumeDown"},
    {133, "Keypad ,"},
    {134, "Keypad = (AS400)"},
    {153, "AltErase"},
    {154, "SysReq"},
    {155, "Cancel"},
    {156, "Clear"},
    {157, "Prior"},
    {158, "Return"},
    {159, "Separator"},
    {160, "Out"},
    {161, "Oper"},
    {162, "Clear / Again"},
    {163, "CrSel"},
    {164, "ExSel"},
    {176, "Keypad 00"},
    {177, "Keypad 000"},
    {178, "ThousandsSeparator"},
    {179, "DecimalSeparator"},
    {180, "CurrencyUnit"},
    {181, "CurrencySubUnit"},
    {182, "Keypad ("},
    {183, "Keypad )"},
    {184, "Keypad {"},
    {185, "Keypad }"},
    {186, "Keypad Tab"},
    {187, "Keypad Backspace"},
    {188, "Keypad A"},
    {189, "Keypad B"},
    {190, "Keypad C"},
    {191, "Keypad D"},
    {192, "Keypad E"},
    {193, "Keypad F"},
    {194, "Keypad XOR"},
    {195, "Keypad ^"},
    {196, "Keypad %"},
    {197, "Keypad <"},
    {198, "Keypad >"},
    {199, "Keypad &"},
    {200, "Keypad &&"},
    {201, "Keypad |"},
    {202, "Keypad ||"},
    {203, "Keypad :"},
    {204, "Keypad #"},
    {205, "Keypad Space"},
    {206, "Keypad @"},
    {207, "Keypad !"},
    {208, "Keypad MemStore"},
    {209, "Keypad MemRecall"},
    {210, "Keypad MemClear"},
    {211, "Keypad MemAdd"},
    {212, "Keypad MemSubtract"},
    {213, "Keypad MemMultiply"},
    {214, "Keypad MemDivide"},
    {215, "Keypad +/-"},
    {216, "Keypad Clear"},
    {217, "Keypad ClearEntry"},
    {218, "Keypad Binary"},
    {219, "Keypad Octal"},
    {220, "Keypad Decimal"},
    {221, "Keypad Hexadecimal"},
    {224, "Left Ctrl"},
    {225, "Left Shift"},
    {226, "Left Alt"},
    {227, "Left GUI"},
    {228, "Right Ctrl"},
    {229, "Right Shift"},
    {230, "Right Alt"},
    {231, "Right GUI"},
    {257, "ModeSwitch"},
};

int key_scancode_from_name(const char *name) {
  if (!name || !*name) return 0;
  for (const KeyName &k : kKeyNames)
    if (strcasecmp(k.name, name) == 0) return k.scancode;
  return 0;
}

const char *key_scancode_name(int scancode) {
  for (const KeyName &k : kKeyNames)
    if (k.scancode == scancode) return k.name;
  return "";
}

uint32_t key_from_scancode(int scancode) {
  if (scancode <= 0 || scancode >= kScancodeCount) return 0;
  if (scancode >= 4 && scancode <= 29) return 'a' + (scancode - 4);
  if (scancode >= 30 && scancode <= 38) return '1' + (scancode - 30);
  switch (scancode) {
    case 39: return '0';
    case 40: return '\r';
    case 41: return 0x1B;
    case 42: return '\b';
    case 43: return '\t';
    case 44: return ' ';
    case 45: return '-';
    case 46: return '=';
    case 47: return '[';
    case 48: return ']';
    case 49: return '\\';
    case 50: return '#';
    case 51: return ';';
    case 52: return '\'';
    case 53: return '`';
    case 54: return ',';
    case 55: return '.';
    case 56: return '/';
    case 76: return 0x7F;
    default: break;
  }
  return key_scancode_name(scancode)[0] ? (uint32_t)scancode | kKeyScancodeMask : 0;
}

uint32_t key_from_name(const char *name) {
  if (!name || !*name) return 0;
  unsigned char c = (unsigned char)name[0];
  if (name[1] == '\0' && c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32u : c;
  return key_from_scancode(key_scancode_from_name(name));
}

const char *key_keycode_name(uint32_t keycode) {
  if (!keycode) return "";
  if (keycode & kKeyScancodeMask) return key_scancode_name((int)(keycode & ~kKeyScancodeMask));
  if (keycode >= 'a' && keycode <= 'z') keycode -= 32;
  for (int sc = 1; sc < kScancodeCount; sc++) {
    uint32_t k = key_from_scancode(sc);
    if (k >= 'a' && k <= 'z') k -= 32;
    if (k == keycode) return key_scancode_name(sc);
  }
  return "";
}

const char *gamepad_button_name(int button) {
  static const char *const kButtons[] = {"a",
                                         "b",
                                         "x",
                                         "y",
                                         "back",
                                         "guide",
                                         "start",
                                         "leftstick",
                                         "rightstick",
                                         "leftshoulder",
                                         "rightshoulder",
                                         "dpup",
                                         "dpdown",
                                         "dpleft",
                                         "dpright",
                                         "misc1",
                                         "paddle1",
                                         "paddle2",
                                         "paddle3",
                                         "paddle4",
                                         "touchpad"};
  return button >= 0 && button < (int)(sizeof kButtons / sizeof kButtons[0]) ? kButtons[button] : nullptr;
}

const char *gamepad_axis_name(int axis) {
  static const char *const kAxes[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
  return axis >= 0 && axis < 6 ? kAxes[axis] : nullptr;
}
