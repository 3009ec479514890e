// The ROM file picker (see rom_picker.h): calls the installed dialog, or reports that
// none is installed.
#include "host/rom_picker.h"

#include <cstdio>

static RomPickerFn s_picker;

void halyard_set_rom_picker(RomPickerFn fn) { s_picker = fn; }

bool halyard_pick_rom_file(char *out, size_t size) {
  if (!out || size == 0) return false;
  out[0] = '\0';
  if (!s_picker) {
    std::fprintf(stderr, "[Launcher] no file picker is installed; give the ROM path on the command line\n");
    return false;
  }
  bool chosen = s_picker(out, size);
  if (!chosen) out[0] = '\0';
  return chosen;
}
