// Least form of the mod audio mixer: there are no mod voices yet, so nothing is
// added. Called by the runtime's audio output on the audio thread.
#include "mods/mod_audio.h"

void snes_mod_audio_mix(int16_t *, int, int, int) {}
void snes_mod_audio_stop_all() {}
