// The launcher's gamepads: lists the connected pads for the controller pages, keeps
// them open (its own table of 8, apart from the host's) so their buttons can drive
// navigation and binding capture, reads the gyro for the sensitivity preview and
// tells the capture logic whether a pad is at rest. The shell polls it every frame.
#pragma once

#include <cstdint>

struct LauncherPadInfo {
  int32_t joystick_id;
  char name[64];  // SDL's name or "Gamepad"
  char guid[40];  // SDL's GUID text
  int32_t gyro_valid;
  float gyro;  // the third component of the gyro sensor
};

// Lists up to max pads (clamped to 8) and opens them; with gyro set, enables and
// reads their gyro sensors, else disables them. Pads no longer listed are closed.
int launcher_input_poll(LauncherPadInfo *rows, int max, bool gyro);
// A pad that is not open counts as at rest.
bool launcher_input_gamepad_at_rest(int joystick_id);
// Bit n set while gamepad button n (0..25) is pressed; 0 for a pad that is not open.
uint32_t launcher_input_gamepad_button_mask(int joystick_id);
void launcher_input_shutdown();
