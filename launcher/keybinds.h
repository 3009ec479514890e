// The launcher's keyboard bind table: one SDL scancode per button of a 16-button pad
// for two players, kept in "keybinds.ini", for the consoles that have no binding file
// of their own (the SNES among them). The file is the one the host reads: same
// sections, button names and key names; sections of players 3..8 that the host wrote
// are kept. File-static state; called by the binding model.
#pragma once

#include <cstdint>

enum { kVesperKeybindButtons = 16 };

// Sets the path ("keybinds.ini" in the directory of path; "keybinds.ini" alone for a
// null path or one without a separator), then reads the file, or writes it with the
// current table when it does not exist. A file that exists but cannot be read is
// left alone.
void vesperui_keybinds_init(const char *path);
const int32_t (*vesperui_keybinds_get())[kVesperKeybindButtons];
int vesperui_keybinds_button_count();
const char *vesperui_keybinds_button_name(int row);  // "?" outside 0..15
// Player 2 selects the second row; any other number the first.
int vesperui_keybinds_get_button(int player, int row);
void vesperui_keybinds_set_button(int player, int row, int scancode);
void vesperui_keybinds_reset_player(int player);
// Writes the whole file (temporary file and rename); 1 when written. After a read
// that failed it writes nothing and answers 0 until the next init.
int vesperui_keybinds_save();
// The player's 12-bit SNES button word from a keyboard state indexed by scancode:
// bit 0 R, 1 L, 2 X, 3 A, 4 Right, 5 Left, 6 Down, 7 Up, 8 Start, 9 Select, 10 Y, 11 B.
uint16_t vesperui_keybinds_read_player(const uint8_t *state, int player);
