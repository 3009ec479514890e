// Rewind and its filmstrip drawn over the frozen game. Least form until the host
// services are built: the settings are kept, but nothing is recorded and the
// filmstrip never opens.
#pragma once

#include <cstdint>

// The filmstrip while open (1, the image, its size); otherwise 0, null, 0, 0.
int snes_rewind_overlay_image(const uint32_t **pixels, int *width, int *height);

// Host defaults from the configuration; depth and interval only when above 0.
void snes_rewind_set_defaults(int enabled, int depth, int interval);
void snes_rewind_configure();
void snes_rewind_shutdown();
int snes_rewind_enabled();
// Once per simulated frame, and the frame's picture for the live thumbnail.
void snes_rewind_note_frame();
void snes_rewind_note_framebuffer(const uint32_t *pixels, int width, int height);
// The filmstrip: open (1 when it opened), ask, step, commit the selection, close.
int snes_rewind_open();
int snes_rewind_is_open();
int snes_rewind_step(int direction);
void snes_rewind_commit();
void snes_rewind_close();
