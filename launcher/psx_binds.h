// The PlayStation keyboard bindings file ("keybinds.ini"): a primary and a second key
// for each of the 24 DualShock inputs of up to five players, shared with the game's
// own runtime. Kept in memory, read once, regenerated when missing or of an older
// layout, rewritten whole (temporary file and rename) after every change. Players
// 0..4, inputs 0..23; codes are scancodes, 513..517 mouse buttons, 0 unbound.
#pragma once

void vui_psx_binds_init(const char *path);
int vui_psx_binds_get(const char *path, int player, int input);
int vui_psx_binds_get_slot(const char *path, int player, int input, int slot);
void vui_psx_binds_set(const char *path, int player, int input, int key);
void vui_psx_binds_set_slot(const char *path, int player, int input, int slot, int key);
void vui_psx_binds_save(const char *path);
void vui_psx_binds_reset(const char *path, int player);
