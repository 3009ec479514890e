// Input at run time: device events (joysticks and gamepads added, removed, moved,
// pressed) become pad bits or host commands, keyboard keys looked up in the key map
// become pad bits or commands, and HandleCommand carries out the key-map commands
// (save slots, pause, turbo, window scale, volume, toggles, the frozen interfaces).
// Owns the host's input state below. Called by the main loop, its frozen loops and
// the input script.
#pragma once

#include <cstdint>

#include "base/sdl3_compat.h"

// Player 1's pad bits 0-11 and player 2's bits 12-23: from the keyboard, and from
// gamepad buttons (bits: B, Y, Select, Start, Up, Down, Left, Right, A, X, L, R).
extern uint32_t g_input_state;
extern uint32_t g_pad_buttons;
// Pad words of players 3-8 (index = player - 1) from the keyboard runner, the key
// map and gamepad buttons.
extern uint16_t g_seat_keys[8];
extern uint16_t g_seat_keymap[8];
extern uint16_t g_seat_pad[8];

extern bool g_turbo;
extern bool g_paused;
extern bool g_cursor;        // the mouse cursor is shown
extern bool g_reset_clock;   // the main loop resets its pacing clock at its next pass
extern bool g_config_dirty;  // settings changed at run time; shut-down rewrites the file
// One-shot requests the main loop takes: the save-state browser, the rewind
// filmstrip and the in-game launcher.
extern uint8_t g_savestate_menu_hotkey;
extern uint8_t g_rewind_hotkey;
extern uint8_t g_open_launcher_hotkey;
// A frozen interface is open (it owns the pad; gamepad commands are ignored).
extern bool g_overlay_modal;
// Pad bits held when a frozen interface closed, hidden from the game until released.
extern uint32_t g_overlay_release_mask;

// Pad-word bit of position 0..11 of a twelve-command group (Up, Down, Left, Right,
// Select, Start, A, B, X, Y, L, R).
extern const uint8_t kKbdRemap[12];

// Consumes joystick and gamepad events (true); any other event is left to the caller.
bool HandleDeviceEvent(const SDL_Event *event);
void HandleGamepadInput(int slot, int button, bool pressed);
void HandleGamepadAxisInput(int slot, int axis, int value);
void HandleCommand(uint16_t command, bool pressed);
// A keyboard key: the key map's command for it, as pad bits or through HandleCommand.
void HandleKey(SDL_Keycode key, SDL_Keymod mod, bool down);
// The key rule for a command already looked up.
void HandleKeyCommand(uint16_t command, bool down);
// The rewind filmstrip's keys (Enter/Space commit, Escape close, arrows step).
void RewindKeyDown(SDL_Keycode key);
// Stick direction byte (pad-word bits of Up/Down/Left/Right) for a left-stick position.
uint8_t StickDirection(int x, int y, int deadzone);
// The work after a load or reset made by the host: the title's hook, frame-blend
// reset and a pacing-clock reset.
void HostAfterStateLoad();

// Tests: every input state and request back to its start value.
void host_events_reset_for_test();
