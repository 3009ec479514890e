// The mod runtime's services to the console and runtime, in their least form while
// the mod runtime is not built: no mod is ever selected, so there are no frame
// callbacks, no sound-port write is claimed and no battery RAM is asked for.
#include "mods/mod_runtime.h"

void snes_mod_runtime_frame_tick_c() {}
int snes_mod_runtime_filter_apu_write_c(uint16_t, uint8_t) { return 0; }
int snes_mod_runtime_synthetic_sram_size_c() { return 0; }
