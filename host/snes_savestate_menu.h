// The save-state browser: a 512 x 448 panel over the frozen game, opened with
// Select+R, listing the twelve numbered slots and the quick slot (12) with their
// thumbnails and dates, saving into or loading from the selected one. It owns the
// slot thumbnail files ("<slot path>.thumb", SlotThumbnail: "STHB", 128 x 112) and a
// live thumbnail of the running game, and reports results on its status line and as
// on-screen-display toasts. Main thread only. Called by the main loop, its commands
// and the presentation; netplay branches ask the netplay entry points.
#pragma once

#include <cstddef>
#include <cstdint>

enum : uint32_t {
  kSlotThumbMagic = 0x42485453,  // "STHB"
  kSlotThumbW = 128,
  kSlotThumbH = 112,
  kSlotThumbFileSize = 12 + kSlotThumbW * kSlotThumbH * 4,  // 57,356
};

// The panel while open (1, the image, 512, 448); otherwise 0, null, 0, 0.
int snes_savestate_menu_overlay_image(const uint32_t **pixels, int *width, int *height);

int snes_savestate_menu_is_open();
int snes_savestate_menu_selected();
// Opens the browser on a newly completed Select+R chord of the pad word; 1 when it opened now.
int snes_savestate_menu_poll_open(uint32_t pad);
// One navigation step from the pad word; now_ms is the host's millisecond tick.
void snes_savestate_menu_poll_nav(uint32_t pad, uint32_t now_ms);
// A keyboard key while open (SDL key code and its repeat flag).
void snes_savestate_menu_handle_key(int keycode, int is_repeat);
void snes_savestate_menu_close();
// The pad word with the buttons held when the browser closed removed until released.
uint32_t snes_savestate_menu_filter_guest_input(uint32_t pad);
// The thumbnail source: renders the current frame into dst (pitch = width).
typedef bool (*SnesStateMenuCompose)(uint32_t *dst, size_t capacity_pixels, int *w, int *h);
void snes_savestate_menu_set_compose(SnesStateMenuCompose compose);
// Each new game frame (pitch = width) for the live thumbnail.
void snes_savestate_menu_note_frame(const uint32_t *pixels, int width, int height);
// After a save made elsewhere: writes the live thumbnail for the slot, re-reads all.
void snes_savestate_menu_note_slot_saved(int slot);
// The 4:3 rectangle centred in a w x h area; any output may be null.
void snes_savestate_menu_viewport(int w, int h, int *x, int *y, int *vw, int *vh);

// Netplay hooks (no netplay layer calls them in this build).
void snes_savestate_menu_netplay_show();
void snes_savestate_menu_netplay_hide();
void snes_savestate_menu_netplay_cursor(int slot);
void snes_savestate_menu_netplay_status(const char *format, int slot);
int snes_savestate_menu_netplay_write_slot(int slot);

// Reads a slot's thumbnail file into dst (128 x 112); false unless it is whole and exact.
bool snes_savestate_menu_read_thumb(int slot, uint32_t *dst);
// Tests: the status line, and back to the start state (closed, slot 0, nothing cached).
const char *snes_savestate_menu_status();
void snes_savestate_menu_reset_for_test();
