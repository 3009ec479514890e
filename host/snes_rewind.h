// Rewind: a ring of in-memory snapshots of the whole console, one every few simulated
// frames, each with a 128 x 112 thumbnail; on request a filmstrip (512 x 176 ARGB)
// over the frozen game to scrub back and commit (load the selection and forget the
// newer ones) or back out. Main thread only. Called by the main loop, its commands
// and the presentation.
#pragma once

#include <cstddef>
#include <cstdint>

// One ring entry.
struct RewindSlot {
  uint8_t *buffer;  // allocated at first use, freed at shut-down
  size_t used;
  size_t capacity;  // 0 when its allocation failed
  uint32_t thumbnail[128 * 112];
  int has_thumb;
  int valid;
};

// The filmstrip while open (1, the image, 512, 176); otherwise 0, null, 0, 0.
int snes_rewind_overlay_image(const uint32_t **pixels, int *width, int *height);

// Host defaults from the configuration; depth and interval only when above 0.
void snes_rewind_set_defaults(int enabled, int depth, int interval);
// Configures once (HALYARD_REWIND, _DEPTH and _INTERVAL override); again only after
// a shut-down, which frees everything and drops the history.
void snes_rewind_configure();
void snes_rewind_shutdown();
int snes_rewind_enabled();
// Once per simulated frame, after it ran; and the frame's picture for the thumbnail.
void snes_rewind_note_frame();
void snes_rewind_note_framebuffer(const uint32_t *pixels, int width, int height);
// The filmstrip: open (1 when it opened: needs two snapshots), ask, step (negative =
// older; returns the selection), the selection's age, commit, close.
int snes_rewind_open();
int snes_rewind_is_open();
int snes_rewind_step(int direction);
float snes_rewind_selected_seconds();
void snes_rewind_commit();
void snes_rewind_close();

// Tests: snapshots stored, ring depth, capture interval.
int snes_rewind_count();
int snes_rewind_depth();
int snes_rewind_interval();
