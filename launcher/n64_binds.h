// The N64 input bindings file ("input.cfg"), shared with the game's runtime: two
// devices (0 keyboard, 1 the controller shared by all gamepads) x 18 inputs x 2 slots
// of a binding kind and value. Read once, rewritten whole (temporary file and rename)
// after every change; also renders a binding as a short label.
#pragma once

#include <cstddef>

// Binding kinds: 0 none, 1 key, 2 pad button, 3 axis+, 4 axis-, 5 joystick button,
// 6 joystick axis+, 7 joystick axis-.
void vui_n64_binds_init(const char *path);
void vui_n64_binds_get(const char *path, int device, int input, int slot, int *kind, int *value);
void vui_n64_binds_set(const char *path, int device, int input, int slot, int kind, int value);
void vui_n64_binds_reset_device(const char *path, int device);
void vui_n64_binds_label(int kind, int value, char *out, size_t size);
