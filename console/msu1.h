// The MSU-1 media chip: a large read-only data file and streamed 44,100 Hz PCM
// tracks behind eight registers at $2000-$2007, switched on by HALYARD_MSU1. The
// register shims call msu1_read/msu1_write while msu1_enabled; the audio output
// mixes the playing track into the host buffer with msu1_mix.
#pragma once

#include <cstddef>
#include <cstdint>

// Maps (context, base, track, path buffer, buffer size) to a track file path.
typedef bool (*Msu1TrackResolver)(void *context, const char *base, unsigned track, char *path, size_t size);

enum { kMsu1ResolverPathSize = 1056 };

void msu1_init();
void msu1_set_rom_path(const char *rom_path);
bool msu1_enabled();
uint8_t msu1_read(uint16_t address);
void msu1_write(uint16_t address, uint8_t value);
// Adds the playing track to `frames` interleaved stereo frames of the output rate in Hz
// (audio lock held).
void msu1_mix(int16_t *out, int frames, double output_rate);
void msu1_set_track_resolver(Msu1TrackResolver resolver, void *context);
