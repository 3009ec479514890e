// Key bindings file: for each of eight players one keyboard key per controller
// button, kept in keybinds.ini beside the program (written with the defaults and a
// commented header when missing), and the per-frame reading of the keyboard state
// into one 12-bit joypad word per player. Called by the start-up, the main loop and
// the launcher bridge; the rest is the interface of a bindings editor.
#pragma once

#include <cstdint>

constexpr int kKeybindPlayers = 8;
constexpr int kKeybindButtons = 12;  // a b x y l r start select up down left right

// Reads keybinds.ini from the directory of `path` (the program path), or writes it
// with the defaults when it does not exist.
void keybinds_init(const char *path);
// Writes the current table; false (with one message) when the file cannot be replaced.
bool keybinds_save();
// Joypad word of player 1..8 from a keyboard state array (one byte per scancode,
// 512 entries): bit 0 b, 1 y, 2 select, 3 start, 4 up, 5 down, 6 left, 7 right,
// 8 a, 9 x, 10 l, 11 r.
uint16_t keybinds_read_player_runner(const uint8_t *key_state, int player);
// The same with the bits in the opposite order (bit 0 r ... bit 11 b).
uint16_t keybinds_read_player(const uint8_t *key_state, int player);

// Player numbers 2..8 select their own row; any other value selects player 1.
const int (*keybinds_get())[kKeybindButtons];
int keybinds_button_count();
const char *keybinds_button_name(int i);
int keybinds_get_button(int player, int i);
void keybinds_set_button(int player, int i, int scancode);
void keybinds_reset_player(int player);
// The file in use ("keybinds.ini" before the first init).
const char *keybinds_path();
