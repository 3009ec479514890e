// The runtime's side of the one-way layering. rtl_install_console_hooks puts the
// runtime's sound-port glue into the console's hook record and its frame counter into
// the audio trace; SnesInit calls it, and a program that makes its console with
// snes_init calls it itself. RtlHostHooks are the services above the runtime (the
// host's run-ahead, the mod runtime) that the runtime calls; the host installs them at
// start-up, and an empty entry stands for the service's least form.
#pragma once

#include <cstdint>

struct RtlHostHooks {
  // Whether the host is running frames ahead (the sound pacing then holds). Empty: no.
  bool (*runahead_active)();
  // Adds the mod voices to `frames` output frames (audio thread). Empty: nothing.
  void (*mod_audio_mix)(int16_t *out, int frames, int output_rate, int channels);
  // Stops every mod voice (reset, snapshot load). Empty: nothing.
  void (*mod_audio_stop_all)();
  // Once per console frame. Empty: nothing.
  void (*mod_frame_tick)();
  // A CPU write to a sound port; 1 when a mod claimed it. Empty: never claimed.
  int (*mod_filter_apu_write)(uint16_t address, uint8_t value);
};

extern RtlHostHooks g_rtl_host_hooks;

// Called with the frame number and the work RAM after every finished frame (frame
// dumps); null when nothing listens.
typedef void (*FrameDumpCallback)(uint32_t frame, const uint8_t *work_ram);
extern FrameDumpCallback g_framedump_callback;

// Installs the runtime's hooks below it (idempotent).
void rtl_install_console_hooks();
