// The Genesis bindings in the game's settings file ("settings.ini"): a keyboard key
// and a gamepad control for each of the 12 buttons of up to four players, in sections
// [input.p1]..[input.p4]. A change rewrites one player's lines in place and keeps
// every other line (temporary file and rename). Players 0..3, buttons 0..11.
#pragma once

void vui_genesis_binds_init(const char *path);
int vui_genesis_binds_get_key(const char *path, int player, int button);
// Pad binding kind (0 none, 1 button, 2 axis), index and direction (-1/1 for an axis);
// returns the direction.
int vui_genesis_binds_get_pad(const char *path, int player, int button, int *kind, int *index, int *direction);
void vui_genesis_binds_set_key(const char *path, int player, int button, int key);
void vui_genesis_binds_set_pad(const char *path, int player, int button, int kind, int index, int direction);
void vui_genesis_binds_reset(const char *path, int player);
