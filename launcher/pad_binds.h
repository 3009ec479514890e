// The pad profile store: gamepad mappings in "input.ini", one default mapping and one
// per pad identity (SDL joystick GUID text) with its deadzone and name. One generic
// store serves every console through a constant description (button keys, default
// sources, header); thin wrappers bind the PlayStation and N64 descriptions. At most
// four stores, process-wide, main thread only. Called by the binding model.
#pragma once

#include <cstddef>

struct VuiPadSpec {
  const char *const *keys;      // ini key of each button
  const char *const *defaults;  // default source token of each button
  int button_count;             // at most 24 used
  int cardinal_count;           // direction buttons that are healed
  int default_deadzone;
  int key_width;  // 0: the longest key, at least 11
  const char *header;
  const char *const *legacy_probes;  // null-terminated line prefixes of an up-to-date file, or null
  int cardinal_start;
};

extern const VuiPadSpec kPsxPadSpec, kSnesPadSpec, kN64PadSpec;

// Generic operations: description, then the file path (null: "input.ini"). Pad
// operations do nothing for an empty identity; identities are kept in lower case.
int vui_pad_binds_init(const VuiPadSpec *spec, const char *path);
void vui_pad_binds_label(const VuiPadSpec *spec, const char *path, const char *guid, int button, char *out, int size);
int vui_pad_binds_set(const VuiPadSpec *spec, const char *path, const char *guid, int button, int kind, int index,
                      int sign);
int vui_pad_binds_reset(const VuiPadSpec *spec, const char *path, const char *guid);
int vui_pad_binds_remember(const VuiPadSpec *spec, const char *path, const char *guid, const char *name, int deadzone);
int vui_pad_binds_save_profile(const VuiPadSpec *spec, const char *path, const char *guid, const char *name,
                               int name_custom, int deadzone);
int vui_pad_binds_rename(const VuiPadSpec *spec, const char *path, const char *guid, const char *name);
int vui_pad_binds_delete(const VuiPadSpec *spec, const char *path, const char *guid);
int vui_pad_binds_known_count(const VuiPadSpec *spec, const char *path);
int vui_pad_binds_known_at(const VuiPadSpec *spec, const char *path, int index, char *guid_out, int guid_size,
                           char *name_out, int name_size);
void vui_pad_binds_name(const VuiPadSpec *spec, const char *path, const char *guid, char *out, int size);
int vui_pad_binds_name_is_custom(const VuiPadSpec *spec, const char *path, const char *guid);
int vui_pad_binds_deadzone(const VuiPadSpec *spec, const char *path, const char *guid);
// name in the directory of base (up to its last '/' or '\\'); name alone without one.
void vui_pad_binds_sibling_path(const char *base, const char *name, char *out, int size);

// PlayStation wrappers.
int vui_psx_pad_binds_init(const char *path);
void vui_psx_pad_binds_label(const char *path, const char *guid, int button, char *out, int size);
int vui_psx_pad_binds_set(const char *path, const char *guid, int button, int kind, int index, int sign);
int vui_psx_pad_binds_reset(const char *path, const char *guid);
int vui_psx_pad_binds_remember(const char *path, const char *guid, const char *name, int deadzone);
int vui_psx_pad_binds_save_profile(const char *path, const char *guid, const char *name, int name_custom, int deadzone);
int vui_psx_pad_binds_rename(const char *path, const char *guid, const char *name);
int vui_psx_pad_binds_delete(const char *path, const char *guid);
int vui_psx_pad_binds_known_count(const char *path);
int vui_psx_pad_binds_known_at(const char *path, int index, char *guid_out, int guid_size, char *name_out,
                               int name_size);
void vui_psx_pad_binds_name(const char *path, const char *guid, char *out, int size);
int vui_psx_pad_binds_name_is_custom(const char *path, const char *guid);
int vui_psx_pad_binds_deadzone(const char *path, const char *guid);

// N64 wrappers (the label is called the source).
int vui_n64_pad_binds_init(const char *path);
void vui_n64_pad_binds_source(const char *path, const char *guid, int button, char *out, int size);
int vui_n64_pad_binds_set(const char *path, const char *guid, int button, int kind, int index, int sign);
int vui_n64_pad_binds_reset(const char *path, const char *guid);
int vui_n64_pad_binds_remember(const char *path, const char *guid, const char *name, int deadzone);
int vui_n64_pad_binds_save_profile(const char *path, const char *guid, const char *name, int name_custom, int deadzone);
int vui_n64_pad_binds_rename(const char *path, const char *guid, const char *name);
int vui_n64_pad_binds_delete(const char *path, const char *guid);
void vui_n64_pad_binds_name(const char *path, const char *guid, char *out, int size);
int vui_n64_pad_binds_name_is_custom(const char *path, const char *guid);
int vui_n64_pad_binds_deadzone(const char *path, const char *guid);
// "input.ini" beside the N64 input.cfg path.
void vui_n64_pad_binds_path(const char *config_path, char *out, int size);

// SNES helpers: store button of a page button 0..11 (-1 for others), and the store
// token of an old SNES control token ("Lb" -> "leftshoulder"); null when unknown.
int vui_snes_pad_binds_index_from_ui(int ui_button);
const char *vui_snes_pad_binds_legacy_token(const char *token);
