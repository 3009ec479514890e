// The mod runtime's services to the console, runtime and host, in their least form
// while the mod runtime is not built: no mod is ever selected, so there are no frame
// callbacks, no sound-port write is claimed, no battery RAM is asked for, and the
// runtime never becomes ready.
#include "mods/mod_runtime.h"

void snes_mod_runtime_frame_tick_c() {}
int snes_mod_runtime_filter_apu_write_c(uint16_t, uint8_t) { return 0; }
int snes_mod_runtime_synthetic_sram_size_c() { return 0; }

void snes_mod_runtime_set_rom_catalog_c(const SnesRomRevision *, int) {}
int snes_mod_runtime_initialize_c(const char *, const char *, const char *) { return 0; }
int snes_mod_runtime_commit_c(const char *) { return 1; }
const char *snes_mod_runtime_last_error_c() { return "mod packages are not supported by this build"; }
void snes_mod_runtime_activate_plugins_c() {}
RecompLauncherCModProvider *snes_mod_runtime_launcher_provider_c() { return nullptr; }
