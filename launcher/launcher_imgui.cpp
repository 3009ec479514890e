// The launcher window (least form, see launcher_imgui.h). Called by the desktop start-up.
#include "launcher/launcher_imgui.h"

#include <cstdio>

int recomp_launcher_run_window(const char *, LauncherSettings *, LauncherGameDesc *, const char *, const char *,
                               char *rom_out, size_t rom_out_size) {
  if (rom_out && rom_out_size > 0) rom_out[0] = '\0';
  std::fprintf(stderr, "[Launcher] the launcher window is not in this build\n");
  return 2;
}

void recomp_launcher_set_preserve_sdl(bool) {}
