// Gamepads and joysticks: one physical controller at most per player seat. Devices SDL
// knows as gamepads are opened through its gamepad interface, other joysticks raw.
// Seats are assigned at start-up, when a device is added at run time and after the
// launcher changed the controller settings, honouring the per-seat enable switches,
// the game's seat count and the controller the launcher chose for a seat. The run-time
// input handling reads and clears the seat records (held buttons, stick, latches).
#pragma once

#include <cstdint>

#include "base/sdl3_compat.h"

constexpr int kGamepadSeats = 8;
constexpr int kGamepadButtons = 17;  // SDL's 15 standard buttons, then the two triggers

// One player seat.
struct GamepadSlot {
  uint32_t buttons;                       // held mask, bit n = gamepad button id n
  int32_t instance_id = -1;               // SDL joystick id; -1 = seat free
  SDL_Gamepad *gamepad;                   // device handle when opened as a gamepad
  SDL_Joystick *joystick;                 // raw joystick handle
  uint8_t raw;                            // opened as a plain joystick
  uint8_t seat;                           // player index 0..7
  uint8_t stick_dir;                      // stick directions in pad-word bit positions
  uint16_t latched_cmd[kGamepadButtons];  // command each held button started
  int16_t axis_x, axis_y;                 // left stick
};

extern GamepadSlot g_gamepad[kGamepadSeats];
// The controller the launcher chose per seat: its instance id + 1; 0 = any.
extern int g_seat_instance[kGamepadSeats];
// When non-zero, only this controller is accepted (the overlay self-test).
extern SDL_JoystickID g_selftest_pad;

// Every seat free.
void GamepadSeatsReset();
// Opens every connected controller; returns the number SDL reported.
int OpenAllGamepads();
// Opens one device: as a gamepad, or raw through OpenOneJoystick.
void OpenOneGamepad(SDL_JoystickID id);
// Opens one joystick that SDL does not treat as a gamepad.
void OpenOneJoystick(SDL_JoystickID id);
