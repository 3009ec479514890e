// The ROM file picker: the modal "Select SNES ROM" file-open dialog that ROM
// resolution shows when neither the command line nor rom.cfg gives an acceptable
// ROM. The dialog is the launcher's one file picker, which the launcher bridge
// installs at start-up with halyard_set_rom_picker; without one picking fails.
#pragma once

#include <cstddef>

// Shows the dialog; true with the chosen file's full path in out (emptied first),
// false on cancel or when no dialog exists.
bool halyard_pick_rom_file(char *out, size_t size);

// The dialog implementation: fills out and returns true when the user chose a file.
typedef bool (*RomPickerFn)(char *out, size_t size);
void halyard_set_rom_picker(RomPickerFn fn);
