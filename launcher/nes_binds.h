// The NES bindings file ("keybinds.ini"), shared with the game's runtime: keyboard
// keys of up to four players (8 buttons), the two light-gun switches and twelve
// camera keys. Created fully commented when missing; afterwards single keys are
// changed in place through launcher_ini_kv_write, which keeps the rest of the file.
// Players 0..3, buttons 0..7, camera actions 0..11; codes are scancodes, 0 unbound.
#pragma once

void vui_nes_binds_init(const char *path);
int vui_nes_binds_get(const char *path, int player, int button);
void vui_nes_binds_set(const char *path, int player, int button, int key);
void vui_nes_binds_reset(const char *path, int player);
void vui_nes_zapper_get(const char *path, int *mouse, int *crosshair);
// Writes both switches; does not load the tables.
void vui_nes_zapper_set(const char *path, int mouse, int crosshair);
int vui_nes_camera_bind_get(const char *path, int action);
void vui_nes_camera_bind_set(const char *path, int action, int key);
void vui_nes_camera_bind_reset(const char *path);
