// The pad profile store (see pad_binds.h). The store's memory is what is written:
// every change rewrites the whole file, keeping only the lines of sections it does
// not own. A file that exists but cannot be read is never rewritten.
#include "launcher/pad_binds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/key_names.h"
#include "launcher/bind_text.h"
#include "launcher/launcher_model.h"

namespace {

const char *const kPsxKeys[] = {"up",      "down",     "left",  "right",   "triangle", "circle",
                                "cross",   "square",   "l1",    "l2",      "r1",       "r2",
                                "l3",      "r3",       "start", "select",  "ls_up",    "ls_down",
                                "ls_left", "ls_right", "rs_up", "rs_down", "rs_left",  "rs_right"};
const char *const kPsxDefaults[] = {
    "dpup",         "dpdown",      "dpleft",        "dpright",      "y",         "b",          "a",       "x",
    "leftshoulder", "lefttrigger", "rightshoulder", "righttrigger", "leftstick", "rightstick", "start",   "back",
    "lefty-",       "lefty+",      "leftx-",        "leftx+",       "righty-",   "righty+",    "rightx-", "rightx+"};
const char *const kSnesKeys[] = {"up", "down", "left", "right", "select", "start", "a", "b", "x", "y", "l", "r"};
const char *const kSnesDefaults[] = {"dpup", "dpdown", "dpleft", "dpright", "back",         "start",
                                     "b",    "a",      "y",      "x",       "leftshoulder", "rightshoulder"};
const char *const kN64Keys[] = {"a",         "b",          "z",        "start",      "dpad_up",    "dpad_down",
                                "dpad_left", "dpad_right", "l",        "r",          "c_up",       "c_down",
                                "c_left",    "c_right",    "stick_up", "stick_down", "stick_left", "stick_right"};
const char *const kN64Defaults[] = {"a",       "b",       "lefttrigger+", "start",         "dpup",    "dpdown",
                                    "dpleft",  "dpright", "leftshoulder", "rightshoulder", "righty-", "righty+",
                                    "rightx-", "rightx+", "lefty-",       "lefty+",        "leftx-",  "leftx+"};
const char *const kPsxProbes[] = {"ls_", "rs_", nullptr};

const char kPsxHeader[] =
    "; Quillon input mapping. PSX buttons are active when any listed\n"
    "; source is pressed. Per-device overrides live in [mapping.<guid>].\n"
    "; [gamepads] lists previously used pads (guid = display name).\n"
    "\n"
    "[controller]\n"
    "enabled = true\n"
    "device = 0\n"
    "deadzone = 3277\n"
    "\n";
const char kSnesHeader[] =
    "; halyard input mapping. A SNES button is active when any listed\n"
    "; source is pressed. Per-device overrides live in [mapping.<guid>],\n"
    "; keyed by SDL joystick GUID so each controller keeps its own layout.\n"
    "; [gamepads] lists previously used pads (guid = display name).\n"
    "\n";
const char kN64Header[] =
    "; pellwyn input mapping. An N64 input is active when its listed source is\n"
    "; pressed. Per-device overrides live in [mapping.<guid>], keyed by SDL\n"
    "; joystick GUID so each controller keeps its own layout.\n"
    "; [gamepads] lists previously used pads (guid = display name).\n"
    "; Keyboard binds are NOT here \xE2\x80\x94 they stay in the runners' own input.cfg.\n"
    "\n";

constexpr int kMaxButtons = 24, kMaxPads = 16, kMaxStores = 4, kTokenSize = 48;

struct PadMap {
  char guid[40];
  char name[64];
  int name_custom;
  int deadzone;
  char values[kMaxButtons][kTokenSize];
  int in_use;
};

struct Store {
  const VuiPadSpec *spec;
  char current[kMaxButtons][kTokenSize];
  PadMap pads[kMaxPads];
  int loaded;
  int read_failed;  // the file exists but could not be read: never rewritten
  char path[1024];
};

Store s_stores[kMaxStores];

int clamp100(int v) { return v < 0 ? 0 : v > 100 ? 100 : v; }
int buttons_of(const VuiPadSpec *spec) { return spec->button_count < kMaxButtons ? spec->button_count : kMaxButtons; }

std::string lower_guid(const char *guid) { return bind_lower(std::string(guid ? guid : "").substr(0, 39)); }

void set_defaults(const VuiPadSpec *spec, char (*values)[kTokenSize]) {
  for (int b = 0; b < buttons_of(spec); b++) safe_copy(values[b], kTokenSize, spec->defaults[b]);
}

PadMap *find_map(Store *s, const std::string &guid) {
  if (guid.empty()) return nullptr;
  for (PadMap &m : s->pads)
    if (m.in_use && guid == m.guid) return &m;
  return nullptr;
}

PadMap *alloc_map(Store *s, const std::string &guid) {
  if (PadMap *found = find_map(s, guid)) return found;
  for (PadMap &m : s->pads) {
    if (m.in_use) continue;
    std::memset(&m, 0, sizeof m);
    m.in_use = 1;
    m.deadzone = s->spec->default_deadzone;
    safe_copy(m.guid, sizeof m.guid, guid.c_str());
    set_defaults(s->spec, m.values);
    for (int b = 0; b < buttons_of(s->spec); b++)
      if (s->current[b][0]) safe_copy(m.values[b], kTokenSize, s->current[b]);
    return &m;
  }
  return nullptr;
}

void parse_mapping_line(const VuiPadSpec *spec, char (*values)[kTokenSize], const std::string &key,
                        const std::string &value) {
  std::string k = bind_lower(key.substr(0, 31));
  for (int b = 0; b < buttons_of(spec); b++) {
    if (k != spec->keys[b]) continue;
    std::string v = value.substr(0, 47);
    v = bind_lower(bind_trim(v.substr(0, v.find(','))));
    if (v == "none" || v == "disabled") v.clear();
    safe_copy(values[b], kTokenSize, v.c_str());
    return;
  }
}

bool heal_cardinals(const VuiPadSpec *spec, char (*values)[kTokenSize]) {
  bool changed = false;
  int first = spec->cardinal_start, last = spec->cardinal_start + spec->cardinal_count;
  for (int i = first; i < last; i++) {
    if (!values[i][0] || std::strcmp(values[i], spec->defaults[i]) == 0) continue;
    for (int j = first; j < last; j++) {
      if (j == i || std::strcmp(spec->defaults[j], values[i]) != 0) continue;
      if (std::strcmp(values[j], spec->defaults[j]) != 0) continue;
      safe_copy(values[i], kTokenSize, spec->defaults[i]);
      changed = true;
      break;
    }
  }
  return changed;
}

// Reads the file into the store; false when it exists but cannot be read.
bool load_ini(Store *s, bool *missing) {
  set_defaults(s->spec, s->current);
  for (PadMap &m : s->pads) std::memset(&m, 0, sizeof m);
  std::vector<std::string> lines;
  if (!bind_read_lines(s->path, &lines, missing)) return false;
  std::string section;
  PadMap *pad = nullptr;
  for (const std::string &raw : lines) {
    std::string t = bind_trim(raw);
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    if (std::string name; bind_section_name(t, &name)) {
      section = bind_lower(name.substr(0, 95));
      pad = nullptr;
      if (section.compare(0, 8, "mapping.") == 0 && section.size() > 8) pad = alloc_map(s, section.substr(8, 39));
      continue;
    }
    size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    std::string key = bind_trim(t.substr(0, eq)), value = bind_trim(t.substr(eq + 1));
    if (section == "mapping") {
      parse_mapping_line(s->spec, s->current, key, value);
    } else if (section == "gamepads") {
      std::string guid = bind_lower(key.substr(0, 39));
      if (!bind_identity_ok(guid.c_str()) || guid.empty()) continue;
      if (PadMap *m = alloc_map(s, guid)) bind_clean_name(m->name, sizeof m->name, value.c_str());
    } else if (pad) {
      std::string k = bind_lower(key.substr(0, 31));
      if (k == "deadzone") {
        pad->deadzone = clamp100(std::atoi(value.c_str()));
      } else if (k == "name_custom") {
        pad->name_custom = std::atoi(value.c_str()) != 0;
      } else if (k == "name") {
        if (!pad->name[0]) bind_clean_name(pad->name, sizeof pad->name, value.c_str());
      } else {
        parse_mapping_line(s->spec, pad->values, key, value);
      }
    }
  }
  return true;
}

bool owned_section(const std::string &name) {
  return name == "mapping" || name == "gamepads" || name.compare(0, 8, "mapping.") == 0;
}

int write_ini(Store *s) {
  if (s->read_failed) return 0;
  const VuiPadSpec *spec = s->spec;
  int width = spec->key_width;
  if (width < 1) {
    width = 11;
    for (int b = 0; b < buttons_of(spec); b++) width = std::max(width, (int)std::strlen(spec->keys[b]));
  }
  std::vector<std::string> lines;
  if (!bind_read_lines(s->path, &lines)) return 0;
  std::string out;
  bool skipping = false;
  for (const std::string &l : lines) {
    if (l.empty()) continue;
    if (std::string name; bind_section_name(l, &name)) skipping = owned_section(bind_lower(name));
    if (!skipping) out += l + "\n";
  }
  if (out.empty()) out = spec->header;
  char buf[256];
  bool named = false;
  for (const PadMap &m : s->pads) named |= m.in_use && m.name[0];
  if (named) {
    out += "[gamepads]\n";
    for (const PadMap &m : s->pads)
      if (m.in_use && m.name[0]) out += std::string(m.guid) + " = " + m.name + "\n";
    out += "\n";
  }
  auto add_values = [&](const char(*values)[kTokenSize]) {
    for (int b = 0; b < buttons_of(spec); b++) {
      std::snprintf(buf, sizeof buf, "%-*s = %s\n", width, spec->keys[b], values[b][0] ? values[b] : "none");
      out += buf;
    }
    out += "\n";
  };
  out += "[mapping]\n";
  add_values(s->current);
  for (const PadMap &m : s->pads) {
    if (!m.in_use) continue;
    out += "[mapping." + std::string(m.guid) + "]\n";
    std::snprintf(buf, sizeof buf, "%-*s = %d\n%-*s = %d\n", width, "deadzone", clamp100(m.deadzone), width,
                  "name_custom", m.name_custom);
    out += buf;
    add_values(m.values);
  }
  return bind_write_text(s->path, out) ? 1 : 0;
}

bool has_probe_line(const Store *s) {
  std::vector<std::string> lines;
  if (!bind_read_lines(s->path, &lines)) return true;
  for (const std::string &l : lines) {
    size_t p = l.find_first_not_of(" \t");
    if (p == std::string::npos) continue;
    for (const char *const *probe = s->spec->legacy_probes; *probe; probe++)
      if (l.compare(p, std::strlen(*probe), *probe) == 0) return true;
  }
  return false;
}

Store *claim(const VuiPadSpec *spec) {
  for (Store &s : s_stores)
    if (s.spec == spec) return &s;
  for (Store &s : s_stores) {
    if (s.spec) continue;
    std::memset(&s, 0, sizeof s);
    s.spec = spec;
    return &s;
  }
  std::fprintf(stderr, "[pad_binds] no free store for spec %p \xE2\x80\x94 raise VUI_PAD_MAX_STORES\n",
               (const void *)spec);
  return nullptr;
}

Store *ensure_init(const VuiPadSpec *spec, const char *path) {
  if (!spec) return nullptr;
  const char *want = path ? path : "input.ini";
  Store *s = claim(spec);
  if (!s) return nullptr;
  if (s->loaded && std::strcmp(s->path, want) == 0) return s;
  safe_copy(s->path, sizeof s->path, want);
  bool missing = false;
  s->read_failed = !load_ini(s, &missing);
  bool healed = heal_cardinals(spec, s->current);
  for (PadMap &m : s->pads)
    if (m.in_use) healed |= heal_cardinals(spec, m.values);
  bool current = !missing && !healed && (!spec->legacy_probes || has_probe_line(s));
  if (!current) write_ini(s);
  s->loaded = 1;
  return s;
}

// The store and the pad's mapping (created when new) for a change.
PadMap *pad_for_change(const VuiPadSpec *spec, const char *path, const char *guid, Store **store) {
  std::string g = lower_guid(guid);
  if (g.empty() || !bind_identity_ok(g.c_str())) return nullptr;
  *store = ensure_init(spec, path);
  return *store ? alloc_map(*store, g) : nullptr;
}

void copy_out(char *out, int size, const char *text) {
  if (out && size > 0) safe_copy(out, (size_t)size, text);
}

}  // namespace

const VuiPadSpec kPsxPadSpec = {kPsxKeys, kPsxDefaults, 24, 4, 10, 9, kPsxHeader, kPsxProbes, 0};
const VuiPadSpec kSnesPadSpec = {kSnesKeys, kSnesDefaults, 12, 4, 10, 0, kSnesHeader, nullptr, 0};
const VuiPadSpec kN64PadSpec = {kN64Keys, kN64Defaults, 18, 4, 15, 0, kN64Header, nullptr, 4};

int vui_pad_binds_init(const VuiPadSpec *spec, const char *path) {
  Store *s = spec ? claim(spec) : nullptr;
  if (!s) return 0;
  s->loaded = 0;
  return ensure_init(spec, path) != nullptr;
}

void vui_pad_binds_label(const VuiPadSpec *spec, const char *path, const char *guid, int button, char *out, int size) {
  if (!out || size <= 0) return;
  Store *s = ensure_init(spec, path);
  const char *text = "(unbound)";
  if (s && button >= 0 && button < buttons_of(spec)) {
    PadMap *m = find_map(s, lower_guid(guid));
    if (m && m->values[button][0])
      text = m->values[button];
    else if (s->current[button][0])
      text = s->current[button];
    else if (spec->defaults[button][0])
      text = spec->defaults[button];
  }
  copy_out(out, size, text);
}

int vui_pad_binds_set(const VuiPadSpec *spec, const char *path, const char *guid, int button, int kind, int index,
                      int sign) {
  if (!spec || button < 0 || button >= buttons_of(spec)) return 0;
  Store *s = nullptr;
  PadMap *m = pad_for_change(spec, path, guid, &s);
  if (!m) return 0;
  std::string token;
  if (kind == 1) {
    const char *name = gamepad_button_name(index);
    token = name ? name : "";
  } else if (kind == 2) {
    const char *name = gamepad_axis_name(index);
    token = std::string(name ? name : "axis") + (sign < 0 ? "-" : "+");
  }
  safe_copy(m->values[button], kTokenSize, token.c_str());
  return write_ini(s);
}

int vui_pad_binds_reset(const VuiPadSpec *spec, const char *path, const char *guid) {
  Store *s = nullptr;
  PadMap *m = pad_for_change(spec, path, guid, &s);
  if (!m) return 0;
  set_defaults(spec, m->values);
  return write_ini(s);
}

int vui_pad_binds_remember(const VuiPadSpec *spec, const char *path, const char *guid, const char *name, int deadzone) {
  Store *s = nullptr;
  PadMap *m = pad_for_change(spec, path, guid, &s);
  if (!m) return 0;
  if (name && *name && std::strcmp(name, "Gamepad") != 0 && (!m->name_custom || !m->name[0]))
    bind_clean_name(m->name, sizeof m->name, name);
  if (deadzone >= 0) m->deadzone = deadzone > 100 ? 100 : deadzone;
  return write_ini(s);
}

int vui_pad_binds_save_profile(const VuiPadSpec *spec, const char *path, const char *guid, const char *name,
                               int name_custom, int deadzone) {
  Store *s = nullptr;
  PadMap *m = pad_for_change(spec, path, guid, &s);
  if (!m) return 0;
  if (name && *name) bind_clean_name(m->name, sizeof m->name, name);
  m->name_custom = name_custom != 0;
  m->deadzone = clamp100(deadzone < 0 ? spec->default_deadzone : deadzone);
  return write_ini(s);
}

int vui_pad_binds_rename(const VuiPadSpec *spec, const char *path, const char *guid, const char *name) {
  if (!name || !*name) return 0;
  Store *s = nullptr;
  PadMap *m = pad_for_change(spec, path, guid, &s);
  if (!m) return 0;
  bind_clean_name(m->name, sizeof m->name, name);
  m->name_custom = 1;
  return write_ini(s);
}

int vui_pad_binds_delete(const VuiPadSpec *spec, const char *path, const char *guid) {
  Store *s = ensure_init(spec, path);
  PadMap *m = s ? find_map(s, lower_guid(guid)) : nullptr;
  if (!m) return 0;
  std::memset(m, 0, sizeof *m);
  return write_ini(s);
}

int vui_pad_binds_known_count(const VuiPadSpec *spec, const char *path) {
  Store *s = ensure_init(spec, path);
  int n = 0;
  for (int i = 0; s && i < kMaxPads; i++) n += s->pads[i].in_use != 0;
  return n;
}

int vui_pad_binds_known_at(const VuiPadSpec *spec, const char *path, int index, char *guid_out, int guid_size,
                           char *name_out, int name_size) {
  Store *s = ensure_init(spec, path);
  for (int i = 0, seen = 0; s && i < kMaxPads; i++) {
    const PadMap &m = s->pads[i];
    if (!m.in_use || seen++ != index) continue;
    copy_out(guid_out, guid_size, m.guid);
    char name[64];
    size_t len = std::strlen(m.guid);
    if (m.name[0] && std::strcmp(m.name, "Gamepad") != 0)
      safe_copy(name, sizeof name, m.name);
    else if (len >= 8)
      std::snprintf(name, sizeof name, "Controller \xE2\x80\xA6%s", m.guid + len - 8);
    else
      safe_copy(name, sizeof name, "Controller");
    copy_out(name_out, name_size, name);
    return 1;
  }
  return 0;
}

void vui_pad_binds_name(const VuiPadSpec *spec, const char *path, const char *guid, char *out, int size) {
  Store *s = ensure_init(spec, path);
  PadMap *m = s ? find_map(s, lower_guid(guid)) : nullptr;
  copy_out(out, size, m ? m->name : "");
}

int vui_pad_binds_name_is_custom(const VuiPadSpec *spec, const char *path, const char *guid) {
  Store *s = ensure_init(spec, path);
  PadMap *m = s ? find_map(s, lower_guid(guid)) : nullptr;
  return m && m->name_custom;
}

int vui_pad_binds_deadzone(const VuiPadSpec *spec, const char *path, const char *guid) {
  Store *s = ensure_init(spec, path);
  PadMap *m = s ? find_map(s, lower_guid(guid)) : nullptr;
  return m ? clamp100(m->deadzone) : spec ? spec->default_deadzone : 0;
}

void vui_pad_binds_sibling_path(const char *base, const char *name, char *out, int size) {
  if (!out || size <= 0) return;
  if (!name || !*name) {
    out[0] = 0;
    return;
  }
  const char *cut = nullptr;
  for (const char *p = base; p && *p; p++)
    if (*p == '/' || *p == '\\') cut = p + 1;
  std::string dir = cut ? std::string(base, (size_t)(cut - base)) : "";
  copy_out(out, size, (dir + name).c_str());
}

int vui_psx_pad_binds_init(const char *path) { return vui_pad_binds_init(&kPsxPadSpec, path); }
void vui_psx_pad_binds_label(const char *path, const char *guid, int button, char *out, int size) {
  vui_pad_binds_label(&kPsxPadSpec, path, guid, button, out, size);
}
int vui_psx_pad_binds_set(const char *path, const char *guid, int button, int kind, int index, int sign) {
  return vui_pad_binds_set(&kPsxPadSpec, path, guid, button, kind, index, sign);
}
int vui_psx_pad_binds_reset(const char *path, const char *guid) {
  return vui_pad_binds_reset(&kPsxPadSpec, path, guid);
}
int vui_psx_pad_binds_remember(const char *path, const char *guid, const char *name, int deadzone) {
  return vui_pad_binds_remember(&kPsxPadSpec, path, guid, name, deadzone);
}
int vui_psx_pad_binds_save_profile(const char *path, const char *guid, const char *name, int name_custom,
                                   int deadzone) {
  return vui_pad_binds_save_profile(&kPsxPadSpec, path, guid, name, name_custom, deadzone);
}
int vui_psx_pad_binds_rename(const char *path, const char *guid, const char *name) {
  return vui_pad_binds_rename(&kPsxPadSpec, path, guid, name);
}
int vui_psx_pad_binds_delete(const char *path, const char *guid) {
  return vui_pad_binds_delete(&kPsxPadSpec, path, guid);
}
int vui_psx_pad_binds_known_count(const char *path) { return vui_pad_binds_known_count(&kPsxPadSpec, path); }
int vui_psx_pad_binds_known_at(const char *path, int index, char *guid_out, int guid_size, char *name_out,
                               int name_size) {
  return vui_pad_binds_known_at(&kPsxPadSpec, path, index, guid_out, guid_size, name_out, name_size);
}
void vui_psx_pad_binds_name(const char *path, const char *guid, char *out, int size) {
  vui_pad_binds_name(&kPsxPadSpec, path, guid, out, size);
}
int vui_psx_pad_binds_name_is_custom(const char *path, const char *guid) {
  return vui_pad_binds_name_is_custom(&kPsxPadSpec, path, guid);
}
int vui_psx_pad_binds_deadzone(const char *path, const char *guid) {
  return vui_pad_binds_deadzone(&kPsxPadSpec, path, guid);
}

int vui_n64_pad_binds_init(const char *path) { return vui_pad_binds_init(&kN64PadSpec, path); }
void vui_n64_pad_binds_source(const char *path, const char *guid, int button, char *out, int size) {
  vui_pad_binds_label(&kN64PadSpec, path, guid, button, out, size);
}
int vui_n64_pad_binds_set(const char *path, const char *guid, int button, int kind, int index, int sign) {
  return vui_pad_binds_set(&kN64PadSpec, path, guid, button, kind, index, sign);
}
int vui_n64_pad_binds_reset(const char *path, const char *guid) {
  return vui_pad_binds_reset(&kN64PadSpec, path, guid);
}
int vui_n64_pad_binds_remember(const char *path, const char *guid, const char *name, int deadzone) {
  return vui_pad_binds_remember(&kN64PadSpec, path, guid, name, deadzone);
}
int vui_n64_pad_binds_save_profile(const char *path, const char *guid, const char *name, int name_custom,
                                   int deadzone) {
  return vui_pad_binds_save_profile(&kN64PadSpec, path, guid, name, name_custom, deadzone);
}
int vui_n64_pad_binds_rename(const char *path, const char *guid, const char *name) {
  return vui_pad_binds_rename(&kN64PadSpec, path, guid, name);
}
int vui_n64_pad_binds_delete(const char *path, const char *guid) {
  return vui_pad_binds_delete(&kN64PadSpec, path, guid);
}
void vui_n64_pad_binds_name(const char *path, const char *guid, char *out, int size) {
  vui_pad_binds_name(&kN64PadSpec, path, guid, out, size);
}
int vui_n64_pad_binds_name_is_custom(const char *path, const char *guid) {
  return vui_pad_binds_name_is_custom(&kN64PadSpec, path, guid);
}
int vui_n64_pad_binds_deadzone(const char *path, const char *guid) {
  return vui_pad_binds_deadzone(&kN64PadSpec, path, guid);
}
void vui_n64_pad_binds_path(const char *config_path, char *out, int size) {
  vui_pad_binds_sibling_path(config_path && *config_path ? config_path : "input.cfg", "input.ini", out, size);
}

int vui_snes_pad_binds_index_from_ui(int ui_button) {
  static const int kUiToStore[12] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 5, 4};
  return ui_button >= 0 && ui_button < 12 ? kUiToStore[ui_button] : -1;
}

const char *vui_snes_pad_binds_legacy_token(const char *token) {
  static const char *const kLegacyToken[][2] = {{"dpadup", "dpup"},
                                                {"dpaddown", "dpdown"},
                                                {"dpadleft", "dpleft"},
                                                {"dpadright", "dpright"},
                                                {"a", "a"},
                                                {"b", "b"},
                                                {"x", "x"},
                                                {"y", "y"},
                                                {"back", "back"},
                                                {"start", "start"},
                                                {"guide", "guide"},
                                                {"l1", "leftshoulder"},
                                                {"lb", "leftshoulder"},
                                                {"r1", "rightshoulder"},
                                                {"rb", "rightshoulder"},
                                                {"l2", "lefttrigger"},
                                                {"r2", "righttrigger"},
                                                {"l3", "leftstick"},
                                                {"r3", "rightstick"}};
  if (!token || !*token || std::strlen(token) > 23) return nullptr;
  std::string l = bind_lower(token);
  for (const auto &row : kLegacyToken)
    if (l == row[0]) return row[1];
  return nullptr;
}
