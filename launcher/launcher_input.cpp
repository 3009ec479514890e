// The launcher's gamepad table (see launcher_input.h) over SDL's gamepad API.
#include "launcher/launcher_input.h"

#include <cstdio>
#include <cstring>

#include "base/sdl3_compat.h"
#include "launcher/bind_text.h"

namespace {

constexpr int kSlots = 8;
constexpr int kButtons = 26;
constexpr int kAxes = 6;
constexpr int kRestLimit = 7999;

struct OpenPad {
  int32_t id;
  SDL_Gamepad *pad;  // null = free
  bool gyro_on;
};

OpenPad s_open[kSlots];

OpenPad *Find(int32_t id) {
  for (OpenPad &s : s_open)
    if (s.pad && s.id == id) return &s;
  return nullptr;
}

void Release(OpenPad *s) {
  if (s->gyro_on) SDL_SetGamepadSensorEnabled(s->pad, SDL_SENSOR_GYRO, false);
  SDL_CloseGamepad(s->pad);
  *s = OpenPad{};
}

OpenPad *Open(int32_t id, const char *name, const char *guid) {
  OpenPad *slot = nullptr;
  for (OpenPad &s : s_open) {
    if (!s.pad) {
      slot = &s;
      break;
    }
  }
  if (!slot) return nullptr;
  SDL_Gamepad *pad = SDL_OpenGamepad((SDL_JoystickID)id);
  if (!pad) return nullptr;
  *slot = OpenPad{id, pad, false};
  char *mapping = SDL_GetGamepadMapping(pad);
  std::fprintf(stderr, "[launcher] gamepad opened: id=%u name=\"%s\" guid=%s mapping=\"%s\"\n", (unsigned)id, name,
               guid[0] ? guid : "unknown", mapping ? mapping : "");
  if (mapping) SDL_free(mapping);
  return slot;
}

void UpdateGyro(OpenPad *s, LauncherPadInfo *row, bool gyro) {
  if (!gyro) {
    if (s->gyro_on) SDL_SetGamepadSensorEnabled(s->pad, SDL_SENSOR_GYRO, false);
    s->gyro_on = false;
    return;
  }
  if (!s->gyro_on && SDL_GamepadHasSensor(s->pad, SDL_SENSOR_GYRO) &&
      SDL_SetGamepadSensorEnabled(s->pad, SDL_SENSOR_GYRO, true))
    s->gyro_on = true;
  float v[3] = {0, 0, 0};
  if (s->gyro_on && SDL_GetGamepadSensorData(s->pad, SDL_SENSOR_GYRO, v, 3)) {
    row->gyro_valid = 1;
    row->gyro = v[2];
  }
}

}  // namespace

int launcher_input_poll(LauncherPadInfo *rows, int max, bool gyro) {
  if (!rows || max < 1) return 0;
  if (max > kSlots) max = kSlots;
  std::memset(rows, 0, sizeof(LauncherPadInfo) * (size_t)max);
  int count = 0;
  SDL_JoystickID *ids = SDL_GetGamepads(&count);
  int filled = 0;
  for (int i = 0; ids && i < count && filled < max; i++) {
    LauncherPadInfo *row = &rows[filled++];
    row->joystick_id = (int32_t)ids[i];
    const char *name = SDL_GetGamepadNameForID(ids[i]);
    bind_clean_name(row->name, sizeof row->name, name ? name : "Gamepad");
    SDL_GUIDToString(SDL_GetGamepadGUIDForID(ids[i]), row->guid, (int)sizeof row->guid);
    OpenPad *s = Find(row->joystick_id);
    if (!s) s = Open(row->joystick_id, row->name, row->guid);
    if (s) UpdateGyro(s, row, gyro);
  }
  if (ids) SDL_free(ids);
  for (OpenPad &s : s_open) {
    if (!s.pad) continue;
    bool listed = false;
    for (int i = 0; i < filled; i++) listed = listed || rows[i].joystick_id == s.id;
    if (!listed) Release(&s);
  }
  return filled;
}

bool launcher_input_gamepad_at_rest(int joystick_id) {
  OpenPad *s = Find(joystick_id);
  if (!s) return true;
  for (int b = 0; b < kButtons; b++)
    if (SDL_GetGamepadButton(s->pad, (SDL_GamepadButton)b)) return false;
  for (int a = 0; a < kAxes; a++) {
    int v = SDL_GetGamepadAxis(s->pad, (SDL_GamepadAxis)a);
    if (v < -kRestLimit || v > kRestLimit) return false;
  }
  return true;
}

uint32_t launcher_input_gamepad_button_mask(int joystick_id) {
  OpenPad *s = Find(joystick_id);
  if (!s) return 0;
  uint32_t mask = 0;
  for (int b = 0; b < kButtons; b++)
    if (SDL_GetGamepadButton(s->pad, (SDL_GamepadButton)b)) mask |= 1u << b;
  return mask;
}

void launcher_input_shutdown() {
  for (OpenPad &s : s_open)
    if (s.pad) Release(&s);
}
