// The on-screen display: the text panel (frame rate, turbo, toasts) and the volume
// indicator that the host composes over each present. Least form until the host
// services are built: the switches and values are kept, but nothing is ever shown.
#pragma once

#include <cstdint>

// The text image (1) or nothing (0 with a null image and zero sizes); any output may be null.
int snes_osd_image(const uint32_t **pixels, int *width, int *height);
// The volume image (1) or nothing (0, null, 0, 0).
int snes_osd_volume_image(const uint32_t **pixels, int *width, int *height);
// The host presented.
void snes_osd_present_done();

// The frame-rate readout: flip it, set it, ask for it.
void snes_osd_toggle_fps();
void snes_osd_set_fps_visible(int on);
int snes_osd_fps_visible();
// Once per simulated frame.
void snes_osd_note_frame();
// The turbo marker.
void snes_osd_set_turbo(int on);
int snes_osd_turbo();
// The volume indicator for a new Volume setting (0..100).
void snes_osd_note_volume(int percent);
int snes_osd_volume();
