// The mod runtime's audio mixer (least form until the mod runtime is built: no mod
// voices, so mixing adds nothing). Called by the runtime's audio output after the
// console's sound has been rendered into the host buffer.
#pragma once

#include <cstdint>

// Adds the playing mod voices into `frames` frames of the host buffer.
void snes_mod_audio_mix(int16_t *out, int frames, int output_rate, int channels);
// Silences every mod voice under the audio lock (least form: there are none).
void snes_mod_audio_stop_all();
