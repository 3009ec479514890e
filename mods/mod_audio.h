// The mod audio mixer: code of the executable registers 16-bit PCM clips and plays
// them on eight voices over the game's sound; the runtime's audio output adds the
// voices into its buffer on the audio thread. Every call but the mix takes the audio
// lock; the mix runs inside the lock its caller holds.
#pragma once

#include <cstdint>

// Copies the clip (interleaved, 1 or 2 channels, 8-192 kHz); its number 1..64, or 0.
int snes_mod_audio_register_pcm_s16(const int16_t *samples, uint32_t frames, uint32_t rate, uint32_t channels);
void snes_mod_audio_unregister(int clip);
// Gain in percent (0..200). play gives 1/0; play_voice and play_loop a voice handle or 0.
int snes_mod_audio_play(int clip, int gain);
int snes_mod_audio_play_voice(int clip, int gain);
int snes_mod_audio_play_loop(int clip, int gain, uint32_t loop_start, uint32_t loop_end);
int snes_mod_audio_set_voice_gain(int handle, int gain);
// Pitch in 1/1024 of the clip's speed (256..4096).
int snes_mod_audio_set_voice_pitch(int handle, int pitch);
void snes_mod_audio_stop_voice(int handle);
int snes_mod_audio_voice_active(int handle);
// Silences every voice (console creation, reset, snapshot loads).
void snes_mod_audio_stop_all();
// Raised by every stop_all, so mod code can notice that its voices were silenced.
uint32_t snes_mod_audio_reset_generation();
// Adds the playing voices into `frames` frames of the host buffer.
void snes_mod_audio_mix(int16_t *out, int frames, int output_rate, int channels);
