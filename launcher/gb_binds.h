// The Game Boy key bindings in the game's runtime preferences ("runtime_prefs.ini"):
// two keys for each of eight actions of the single player, as lines
// "keyboard.<action>.<slot>=key:<scancode>". A key serves at most one action slot.
// A change rewrites only these sixteen lines (temporary file and rename); a null path
// changes memory only. Actions 0..7, slots 0..1, keys 0..511.
#pragma once

void vui_gb_binds_init(const char *path);
int vui_gb_binds_get(const char *path, int action);
int vui_gb_binds_get_slot(const char *path, int action, int slot);
void vui_gb_binds_set_slot(const char *path, int action, int slot, int key);
void vui_gb_binds_set(const char *path, int action, int key);
void vui_gb_binds_reset(const char *path);
