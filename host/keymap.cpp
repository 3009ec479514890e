// Key map, gamepad map, pad gestures and button syntax (see keymap.h). Both tables
// are chained hashes over growable arrays: look-ups are one modulo and a short
// chain walk with no allocation.
#include "host/keymap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/key_names.h"
#include "base/text_util.h"
#include "host/config.h"
#include "host/host_main.h"

struct KeyNameId {
  const char *name;
  uint16_t first;
  uint16_t count;
};
static const KeyNameId kKeyNameId[] = {
    {"Null", 0, 65535},
    {"Controls", 1, 12},
    {"ControlsP2", 13, 12},
    {"ControlsP3", 81, 12},
    {"ControlsP4", 93, 12},
    {"ControlsP5", 105, 12},
    {"ControlsP6", 117, 12},
    {"ControlsP7", 129, 12},
    {"ControlsP8", 141, 12},
    {"Load", 25, 20},
    {"Save", 45, 20},
    {"Fullscreen", 65, 1},
    {"Reset", 66, 1},
    {"Pause", 67, 1},
    {"PauseDimmed", 68, 1},
    {"Turbo", 69, 1},
    {"WindowBigger", 70, 1},
    {"WindowSmaller", 71, 1},
    {"VolumeUp", 75, 1},
    {"VolumeDown", 76, 1},
    {"DisplayPerf", 72, 1},
    {"ToggleRenderer", 73, 1},
    {"ToggleWidescreen", 74, 1},
    {"SaveStateMenu", 77, 1},
    {"Rewind", 78, 1},
    {"Screenshot", 79, 1},
    {"OpenLauncher", 80, 1},
    {"ToggleVSync", 153, 1},
    {"ToggleFrameBlend", 154, 1},
    {"ToggleRunAhead", 155, 1},
};
constexpr int kKeyNameRows = (int)(sizeof kKeyNameId / sizeof kKeyNameId[0]);

// Key codes used by the defaults.
constexpr uint16_t kc(uint32_t keycode, uint16_t mods = 0) {
  return (uint16_t)((keycode & 0x1FF) | ((keycode >> 30) & 1) << 9 | mods);
}
constexpr uint32_t sk(int scancode) { return (uint32_t)scancode | kKeyScancodeMask; }
constexpr uint32_t kF1 = sk(58), kF7 = sk(64), kF8 = sk(65), kF11 = sk(68), kF12 = sk(69);
constexpr uint32_t kKeypadMinus = sk(86), kKeypadPlus = sk(87);

static uint16_t s_default_kbd[kCmdCount];
static bool s_default_kbd_ready;
static bool s_state_menu_defaults;
static bool s_keymap_migrated;

static void default_kbd_init() {
  if (s_default_kbd_ready) return;
  s_default_kbd_ready = true;
  std::memset(s_default_kbd, 0, sizeof s_default_kbd);
  const uint16_t pad[12] = {kc(sk(82)), kc(sk(81)), kc(sk(80)), kc(sk(79)), kc(sk(229)), kc('\r'),
                            kc('x'),    kc('z'),    kc('s'),    kc('a'),    kc('c'),     kc('v')};
  for (int i = 0; i < 12; i++) s_default_kbd[1 + i] = pad[i];
  for (int i = 0; i < 10; i++) {
    s_default_kbd[kCmdLoad + i] = kc(kF1 + i);
    s_default_kbd[kCmdSave + i] = kc(kF1 + i, kKeyCodeShift);
  }
  s_default_kbd[kCmdFullscreen] = kc('\r', kKeyCodeAlt);
  s_default_kbd[kCmdReset] = kc('r', kKeyCodeCtrl);
  s_default_kbd[kCmdPause] = kc('p', kKeyCodeShift);
  s_default_kbd[kCmdPauseDimmed] = kc('p');
  s_default_kbd[kCmdTurbo] = kc('\t');
  s_default_kbd[kCmdDisplayPerf] = kc('f');
  s_default_kbd[kCmdToggleRenderer] = kc('r');
  s_default_kbd[kCmdToggleWidescreen] = kc('w', kKeyCodeAlt);
  s_default_kbd[kCmdVolumeUp] = kc(kKeypadPlus);
  s_default_kbd[kCmdVolumeDown] = kc(kKeypadMinus);
  s_default_kbd[kCmdSaveStateMenu] = kc(kF11);
  s_default_kbd[kCmdRewind] = kc(kF12);
}

void ConfigUseStateMenuDefaults() {
  default_kbd_init();
  s_default_kbd[kCmdLoad + 6] = kc(kF11);
  s_default_kbd[kCmdLoad + 7] = kc(kF12);
  s_default_kbd[kCmdSaveStateMenu] = kc(kF7);
  s_default_kbd[kCmdRewind] = kc(kF8);
  s_state_menu_defaults = true;
}

void ConfigUseInGameLauncherDefaults() {
  default_kbd_init();
  s_default_kbd[kCmdOpenLauncher] = kc('l', kKeyCodeCtrl);
}

bool ConfigKeyMapMigrated() { return s_keymap_migrated; }

// ---- Key map ----------------------------------------------------------------

struct KeyMapEntry {
  uint16_t code;
  uint16_t command;
  uint16_t next;  // 1-based, 0 = end of chain
};

static KeyMapEntry *s_keymap;
static int s_keymap_size;
static uint16_t s_keymap_first[255];
static bool s_has_keynameid[kKeyNameRows];

static bool is_slot(uint16_t cmd) { return cmd >= kCmdLoad && cmd < kCmdLoad + 40; }
static bool is_menu(uint16_t cmd) { return cmd == kCmdSaveStateMenu || cmd == kCmdRewind; }

bool KeyMapHash_Add(uint16_t code, uint16_t command) {
  if (command == kCmdPad1) g_config.keyboard_pads_bound |= 1;
  if (command == kCmdPad2) g_config.keyboard_pads_bound |= 2;
  if (s_keymap_size % 256 == 0) {
    if (s_keymap_size > 10000) Die("Too many keys");
    KeyMapEntry *grown = (KeyMapEntry *)std::realloc(s_keymap, sizeof(KeyMapEntry) * (size_t)(s_keymap_size + 256));
    if (!grown) Die("realloc failure");
    s_keymap = grown;
  }
  int index = s_keymap_size;  // the new entry, appended but not yet linked
  s_keymap[index] = {code, command, 0};
  uint16_t *link = &s_keymap_first[code % 255];
  while (*link) {
    KeyMapEntry &e = s_keymap[*link - 1];
    if (e.code == code) {
      if (is_menu(command) && is_slot(e.command)) {
        e.command = command;
        return true;
      }
      return is_menu(e.command) && is_slot(command);
    }
    link = &e.next;
  }
  s_keymap_size++;
  *link = (uint16_t)(index + 1);
  return true;
}

static bool is_modifier_key(uint32_t key, uint16_t *own_bit) {
  switch (key & ~kKeyScancodeMask) {
    case kScancodeLeftCtrl:
    case kScancodeRightCtrl: *own_bit = kKeyCodeCtrl; break;
    case kScancodeLeftShift:
    case kScancodeRightShift: *own_bit = kKeyCodeShift; break;
    case kScancodeLeftAlt:
    case kScancodeRightAlt: *own_bit = kKeyCodeAlt; break;
    default: return false;
  }
  return (key & kKeyScancodeMask) != 0;
}

uint16_t FindCmdForSdlKey(uint32_t key, uint16_t modifiers) {
  if (key & ~(0x1FFu | kKeyScancodeMask)) return 0;
  uint16_t mods = 0;
  if (modifiers & (kKeyModLCtrl | kKeyModRCtrl)) mods |= kKeyCodeCtrl;
  if (modifiers & (kKeyModLShift | kKeyModRShift)) mods |= kKeyCodeShift;
  if (modifiers & (kKeyModLAlt | kKeyModRAlt)) mods |= kKeyCodeAlt;
  uint16_t own = 0;
  if (is_modifier_key(key, &own)) mods &= (uint16_t)~own;
  uint16_t code = (uint16_t)(kc(key) | mods);
  for (uint16_t i = s_keymap_first[code % 255]; i; i = s_keymap[i - 1].next)
    if (s_keymap[i - 1].code == code) return s_keymap[i - 1].command;
  return 0;
}

static int find_row(const char *name) {
  for (int r = 0; r < kKeyNameRows; r++)
    if (StringEqualsNoCase(name, kKeyNameId[r].name)) return r;
  return -1;
}

// One token of a [KeyMap] value bound to `command`.
static void bind_key_token(const char *token, uint16_t command) {
  uint16_t mods = 0;
  for (;;) {
    if (const char *rest = StringStartsWithNoCase(token, "Shift+")) {
      mods |= kKeyCodeShift;
      token = rest;
    } else if (const char *rest2 = StringStartsWithNoCase(token, "Ctrl+")) {
      mods |= kKeyCodeCtrl;
      token = rest2;
    } else if (const char *rest3 = StringStartsWithNoCase(token, "Alt+")) {
      mods |= kKeyCodeAlt;
      token = rest3;
    } else {
      break;
    }
  }
  uint32_t key = key_from_name(token);
  if (key == 0 || (key & ~(0x1FFu | kKeyScancodeMask))) {
    std::fprintf(stderr, "Unknown key: '%s'\n", token);
    return;
  }
  uint16_t code;
  if (s_state_menu_defaults && mods == 0 && command == kCmdLoad + 6 && key == kF7) {
    code = kc(kF11);
  } else if (s_state_menu_defaults && mods == 0 && command == kCmdLoad + 7 && key == kF8) {
    code = kc(kF12);
  } else if (command == kCmdVolumeUp && mods == kKeyCodeShift && key == '=') {
    code = kc(kKeypadPlus);
    s_keymap_migrated = true;
  } else if (command == kCmdVolumeDown && mods == kKeyCodeShift && key == '-') {
    code = kc(kKeypadMinus);
    s_keymap_migrated = true;
  } else {
    code = (uint16_t)(kc(key) | mods);
  }
  if (!KeyMapHash_Add(code, command)) std::fprintf(stderr, "Duplicate key: '%s'\n", token);
}

bool KeyMapHandleIni(const char *key, const char *value) {
  int r = find_row(key);
  if (r < 0) return false;
  s_has_keynameid[r] = true;
  const KeyNameId &row = kKeyNameId[r];
  char *text = strdup(value ? value : "");
  if (!text) Die("malloc failed");
  char *cursor = text;
  for (int i = 0; cursor && (row.count == 1 || r == 0 || i < row.count); i++) {
    char *token = NextDelim(&cursor, ',');
    uint16_t command = r == 0 ? 0 : row.count == 1 ? row.first : (uint16_t)(row.first + i);
    if (!*token || StringEqualsNoCase(token, "None") || StringEqualsNoCase(token, "(unbound)")) continue;
    bind_key_token(token, command);
  }
  std::free(text);
  return true;
}

void KeyMapAddDefaults() {
  default_kbd_init();
  for (int r = 1; r < kKeyNameRows; r++) {
    if (s_has_keynameid[r]) continue;
    for (int i = 0; i < kKeyNameId[r].count; i++) {
      uint16_t command = (uint16_t)(kKeyNameId[r].first + i);
      if (s_default_kbd[command]) KeyMapHash_Add(s_default_kbd[command], command);
    }
  }
}

void KeyMapClear() {
  std::memset(s_keymap_first, 0, sizeof s_keymap_first);
  std::free(s_keymap);
  s_keymap = nullptr;
  s_keymap_size = 0;
  std::memset(s_has_keynameid, 0, sizeof s_has_keynameid);
  g_config.keyboard_pads_bound = 0;
}

// ---- Gamepad map ------------------------------------------------------------

struct JoyMapEntry {
  uint32_t modifiers;  // bit n: button id n must be held
  uint16_t command;
  uint16_t next;  // 1-based, 0 = end of chain
};

static JoyMapEntry *s_joymap;
static int s_joymap_size;
static uint16_t s_joymap_first[8 * kPadButtonCount];
static uint8_t s_has_assigned_joypad_controls;

static const char *const kGamepadKeyNames[] = {"Back",   "Guide",    "Start",    "L3",        "R3", "L1", "R1",
                                               "DpadUp", "DpadDown", "DpadLeft", "DpadRight", "L2", "R2", "Lb",
                                               "Rb",     "A",        "B",        "X",         "Y"};
static const uint8_t kGamepadKeyIds[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 9, 10, 0, 1, 2, 3};
static const uint8_t kDefaultGamepadCmds[12] = {kPadDpadUp, kPadDpadDown, kPadDpadLeft,     kPadDpadRight,
                                                kPadBack,   kPadStart,    kPadEast,         kPadSouth,
                                                kPadNorth,  kPadWest,     kPadLeftShoulder, kPadRightShoulder};

static void joymap_add(int seat, uint8_t button, uint32_t modifiers, uint16_t command) {
  if (s_joymap_size % 64 == 0) {
    if (s_joymap_size > 1000) Die("Too many joypad keys");
    JoyMapEntry *grown = (JoyMapEntry *)std::realloc(s_joymap, sizeof(JoyMapEntry) * (size_t)(s_joymap_size + 64));
    if (!grown) Die("realloc failure");
    s_joymap = grown;
  }
  int count = __builtin_popcount(modifiers);
  uint16_t *link = &s_joymap_first[seat * kPadButtonCount + button];
  while (*link) {
    const JoyMapEntry &e = s_joymap[*link - 1];
    if (e.modifiers == 0 || __builtin_popcount(e.modifiers) <= count) break;
    link = &s_joymap[*link - 1].next;
  }
  s_joymap[s_joymap_size] = {modifiers, command, *link};
  *link = (uint16_t)++s_joymap_size;
}

uint16_t FindCmdForGamepadButton(int index, uint32_t held) {
  if (index < 0 || index >= 8 * kPadButtonCount) return 0;
  for (uint16_t i = s_joymap_first[index]; i; i = s_joymap[i - 1].next)
    if ((s_joymap[i - 1].modifiers & held) == s_joymap[i - 1].modifiers) return s_joymap[i - 1].command;
  return 0;
}

// Matches one button name at p; its id, with p moved past it, or -1.
static int match_button(const char **p) {
  for (size_t i = 0; i < sizeof kGamepadKeyNames / sizeof kGamepadKeyNames[0]; i++) {
    if (const char *rest = StringStartsWithNoCase(*p, kGamepadKeyNames[i])) {
      *p = rest;
      return kGamepadKeyIds[i];
    }
  }
  return -1;
}

static void bind_pad_token(int seat, const char *token, uint16_t command) {
  const char *p = token;
  uint32_t modifiers = 0;
  for (;;) {
    int id = match_button(&p);
    while (*p == ' ' || *p == '\t') p++;
    if (id >= 0 && *p == '+') {
      modifiers |= 1u << id;
      p++;
      while (*p == ' ' || *p == '\t') p++;
      continue;
    }
    if (id < 0 || *p) {
      std::fprintf(stderr, "Unknown gamepad button: '%s'\n", token);
      return;
    }
    joymap_add(seat, (uint8_t)id, modifiers, command);
    return;
  }
}

bool GamepadMapHandleIni(const char *key, const char *value) {
  int r = find_row(key);
  if (r < 0) return false;
  const KeyNameId &row = kKeyNameId[r];
  int seat = 0;
  if (r >= 1 && r <= 8) {
    seat = r - 1;
    s_has_assigned_joypad_controls |= (uint8_t)(1u << seat);
  }
  char *text = strdup(value ? value : "");
  if (!text) Die("malloc failed");
  char *cursor = text;
  for (int k = 0; cursor && k < row.count; k++) {
    char *token = NextDelim(&cursor, ',');
    if (!*token) continue;
    bind_pad_token(seat, token, r == 0 ? 0 : (uint16_t)(row.first + k));
  }
  std::free(text);
  return true;
}

void AddDefaultGamepadControls() {
  int seats = ConfigPadSeats();
  for (int seat = 0; seat < seats && seat < 8; seat++) {
    if (s_has_assigned_joypad_controls & (1u << seat)) continue;
    int base = seat == 0 ? 1 : seat == 1 ? 13 : 57 + 12 * seat;
    for (int k = 0; k < 12; k++) joymap_add(seat, kDefaultGamepadCmds[k], 0, (uint16_t)(base + k));
  }
}

void GamepadMapClear() {
  std::memset(s_joymap_first, 0, sizeof s_joymap_first);
  std::free(s_joymap);
  s_joymap = nullptr;
  s_joymap_size = 0;
  s_has_assigned_joypad_controls = 0;
}

// ---- Pad gestures -----------------------------------------------------------

PadGesture g_rewind_gesture;
PadGesture g_launcher_gesture;

int PadGestureParse(const char *text, PadGesture *gesture, uint32_t *stick_clicks, const char *name, const char *key) {
  static const struct {
    const char *name;
    uint32_t bit;
  } kNames[] = {{"b", 0x1},   {"y", 0x2},     {"select", 0x4}, {"back", 0x4},   {"start", 0x8},
                {"up", 0x10}, {"down", 0x20}, {"left", 0x40},  {"right", 0x80}, {"a", 0x100},
                {"x", 0x200}, {"l", 0x400},   {"r", 0x800}};
  int count = 0;
  bool unknown = false;
  const char *p = text ? text : "";
  while (*p) {
    while (*p == '+' || *p == ' ' || *p == '\t') p++;
    if (!*p) break;
    char token[24];
    size_t n = 0;
    while (*p && *p != '+' && *p != ' ' && *p != '\t') {
      if (n < sizeof token - 1) token[n++] = *p;
      p++;
    }
    token[n] = '\0';
    if (std::strcmp(token, "r3") == 0) {
      if (stick_clicks) *stick_clicks |= 0x100;
      count++;
      continue;
    }
    if (std::strcmp(token, "l3") == 0) {
      if (stick_clicks) *stick_clicks |= 0x80;
      count++;
      continue;
    }
    bool found = false;
    for (const auto &k : kNames) {
      if (std::strcmp(token, k.name) == 0) {
        if (gesture) gesture->buttons |= k.bit;
        found = true;
        count++;
        break;
      }
    }
    if (!found) {
      std::fprintf(stderr, "[%s] unknown button \"%s\" in [Controller] %s\n", name, token, key);
      unknown = true;
    }
  }
  return unknown ? -1 : count;
}

static void lower_copy(const char *src, char out[64]) {
  size_t n = 0;
  for (; src && src[n] && n < 63; n++) out[n] = (src[n] >= 'A' && src[n] <= 'Z') ? (char)(src[n] + 32) : src[n];
  out[n] = '\0';
}

int PadGestureConfigure(PadGesture *gesture, const char *configured, const char *default_text, const char *name,
                        const char *key) {
  if (!gesture) return 0;
  *gesture = PadGesture{};
  char text[64];
  lower_copy((configured && *configured) ? configured : default_text, text);
  if (std::strcmp(text, "none") == 0) {
    std::fprintf(stderr, "[%s] pad gesture disabled ([Controller] %s = none)\n", name, key);
    return 0;
  }
  uint32_t clicks = 0;
  int count = PadGestureParse(text, gesture, &clicks, name, key);
  if (count < 2) {
    std::fprintf(stderr, "[%s] \"%s\" is not a usable gesture; using %s\n", name, text, default_text);
    *gesture = PadGesture{};
    clicks = 0;
    char fallback[64];
    lower_copy(default_text, fallback);
    count = PadGestureParse(fallback, gesture, &clicks, name, key);
  }
  gesture->stick_clicks = clicks;
  gesture->enabled = 1;
  return count;
}

// ---- Input script parsers ---------------------------------------------------

static int button_bits(const char *token) {
  static const struct {
    const char *name;
    int bits;
  } kButtons[] = {{"start", 0x8}, {"select", 0x4}, {"up", 0x10}, {"down", 0x20}, {"left", 0x40}, {"right", 0x80},
                  {"a", 0x100},   {"b", 0x1},      {"x", 0x200}, {"y", 0x2},     {"l", 0x400},   {"r", 0x800}};
  int shift = 0;
  const char *name = token;
  if (token[0] == 'p' && (token[1] == '1' || token[1] == '2') && token[2] == ':') {
    shift = token[1] == '2' ? 12 : 0;
    name = token + 3;
  }
  for (const auto &b : kButtons)
    if (std::strcmp(name, b.name) == 0) return b.bits << shift;
  std::fprintf(stderr, "script: unknown button '%s'\n", token);
  return 0;
}

int ParseButtonMask(const char *text) {
  if (!text) return 0;
  if (!std::strpbrk(text, "+,|")) return button_bits(text);
  int result = 0;
  const char *p = text;
  while (*p) {
    size_t n = std::strcspn(p, "+,|");
    if (n == 0 || n > 31) return 0;
    char token[32];
    std::memcpy(token, p, n);
    token[n] = '\0';
    result |= button_bits(token);
    p += n;
    if (*p) p++;  // the separator; text ending right after it ends parsing
  }
  return result;
}

static int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

uint8_t *ParseHexBytes(uint32_t address, const char *hex, int *size) {
  if (!hex) return nullptr;
  size_t len = std::strlen(hex);
  if (len == 0 || len % 2 != 0 || (uint64_t)address + len / 2 > 0x20000) return nullptr;
  uint8_t *out = (uint8_t *)std::malloc(len / 2);
  if (!out) return nullptr;
  for (size_t i = 0; i < len / 2; i++) {
    int hi = hex_digit(hex[i * 2]), lo = hex_digit(hex[i * 2 + 1]);
    if (hi < 0 || lo < 0) {
      std::free(out);
      return nullptr;
    }
    out[i] = (uint8_t)(hi << 4 | lo);
  }
  if (size) *size = (int)(len / 2);
  return out;
}

void keymap_reset_for_test() {
  KeyMapClear();
  GamepadMapClear();
  s_keymap_migrated = false;
  s_state_menu_defaults = false;
  s_default_kbd_ready = false;
  default_kbd_init();
  g_rewind_gesture = PadGesture{};
  g_launcher_gesture = PadGesture{};
}
