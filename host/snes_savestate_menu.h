// The save-state browser drawn over the frozen game. Least form until the host
// services are built: the browser never opens and guards no button.
#pragma once

#include <cstddef>
#include <cstdint>

// The panel while open (1, the image, its size); otherwise 0, null, 0, 0.
int snes_savestate_menu_overlay_image(const uint32_t **pixels, int *width, int *height);

int snes_savestate_menu_is_open();
// Opens the browser on the Select+R chord of the pad word; 1 when it opened now.
int snes_savestate_menu_poll_open(uint32_t pad);
// One navigation step from the pad word; now_ms is the host's millisecond tick.
void snes_savestate_menu_poll_nav(uint32_t pad, uint32_t now_ms);
// A keyboard key while open (SDL key code and its repeat flag).
void snes_savestate_menu_handle_key(int keycode, int is_repeat);
void snes_savestate_menu_close();
// The pad word with the buttons the browser guards removed.
uint32_t snes_savestate_menu_filter_guest_input(uint32_t pad);
// The thumbnail source: renders the current frame into dst (pitch = width).
typedef bool (*SnesStateMenuCompose)(uint32_t *dst, size_t capacity_pixels, int *w, int *h);
void snes_savestate_menu_set_compose(SnesStateMenuCompose compose);
// Each new game frame (pitch = width) for the live thumbnail.
void snes_savestate_menu_note_frame(const uint32_t *pixels, int width, int height);
