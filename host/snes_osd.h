// The on-screen display: a status line (frame rate, turbo marker), short-lived toasts
// (save-state results) and a volume indicator. It hands out ARGB images with their
// sizes for the host's compositor and measures the presentation rate itself; text is
// the 8x8 font at double size. Main thread only. Called by the presentation, the main
// loop, its commands and the save-state browser.
#pragma once

#include <cstdint>

struct SDL_Renderer;

// The text image (1) or nothing (0 with a null image and zero sizes); any output may be null.
int snes_osd_image(const uint32_t **pixels, int *width, int *height);
// The volume image, 60 x 160 (1), or nothing (0, null, 0, 0).
int snes_osd_volume_image(const uint32_t **pixels, int *width, int *height);
// Whether a present is needed for the display (something shown, or a clear pending).
int snes_osd_needs_present();
// The host presented.
void snes_osd_present_done();
// Draws the text image through an SDL renderer directly, at (8, 8).
void snes_osd_draw_sdl(SDL_Renderer *renderer);

// The frame-rate readout: flip it, set it, ask for it, its mean rate.
void snes_osd_toggle_fps();
void snes_osd_set_fps_visible(int on);
int snes_osd_fps_visible();
float snes_osd_fps();
// Once per presented frame.
void snes_osd_note_frame();
// The turbo marker.
void snes_osd_set_turbo(int on);
int snes_osd_turbo();
// A toast for duration_ms (2,000 when <= 0); null or empty is ignored; cut to 63 characters.
void snes_osd_push(const char *message, int duration_ms);
// "Slot %d saved" / "loaded" / "empty" for 2 s, with the number the player sees (index + 1).
void snes_osd_push_slot_saved(int slot);
void snes_osd_push_slot_loaded(int slot);
void snes_osd_push_slot_empty(int slot);
// The volume indicator for a new Volume setting (clamped to 0..100), shown for 1.5 s.
void snes_osd_note_volume(int percent);
// The volume shown last (-1 before any).
int snes_osd_volume();

// Tests: the millisecond tick and the performance counter (with its frequency) the
// display reads; null restores SDL's. Resets all display state too.
void snes_osd_reset_for_test(uint32_t (*ticks_ms)(), uint64_t (*counter)(), uint64_t frequency);
