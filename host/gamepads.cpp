// Gamepads and joysticks: seat assignment (see gamepads.h). Main thread only; called
// by the desktop start-up, the device-added events and the launcher bridge.
#include "host/gamepads.h"

#include <cstdio>

#include "host/config.h"

GamepadSlot g_gamepad[kGamepadSeats];
int g_seat_instance[kGamepadSeats];
SDL_JoystickID g_selftest_pad;

namespace {

bool OnASeat(SDL_JoystickID id) {
  for (const GamepadSlot &s : g_gamepad) {
    if (s.instance_id >= 0 && (SDL_JoystickID)s.instance_id == id) return true;
  }
  return false;
}

// Whether the device a seat was reserved for is still among SDL's current devices.
bool Connected(int seat_instance, bool gamepads) {
  SDL_JoystickID want = (SDL_JoystickID)(seat_instance - 1);
  int n = 0;
  SDL_JoystickID *ids = gamepads ? SDL_GetGamepads(&n) : SDL_GetJoysticks(&n);
  bool found = false;
  for (int i = 0; i < n && !found; i++) found = ids[i] == want;
  SDL_free(ids);
  return found;
}

bool SeatOpen(int seat, int seats) {
  return seat >= 0 && seat < seats && g_config.enable_gamepad[seat] && g_gamepad[seat].instance_id == -1;
}

// A free, enabled seat that is not kept for another controller still connected.
bool SeatTakes(int seat, int seats, SDL_JoystickID id, bool gamepads) {
  if (!SeatOpen(seat, seats)) return false;
  int want = g_seat_instance[seat];
  return want == 0 || want == (int)id + 1 || !Connected(want, gamepads);
}

void TakeSeat(int seat, SDL_JoystickID id, SDL_Gamepad *gamepad, SDL_Joystick *joystick) {
  GamepadSlot &s = g_gamepad[seat];
  s = GamepadSlot{};
  s.instance_id = (int32_t)id;
  s.gamepad = gamepad;
  s.joystick = joystick;
  s.raw = joystick != nullptr;
  s.seat = (uint8_t)seat;
}

}  // namespace

void GamepadSeatsReset() {
  for (GamepadSlot &s : g_gamepad) s = GamepadSlot{};
}

int OpenAllGamepads() {
  int n = 0;
  SDL_JoystickID *ids = SDL_GetJoysticks(&n);
  const uint8_t *e = g_config.enable_gamepad;
  std::printf("[Gamepad] SDL reports %d joystick(s). enable_gamepad=[%d,%d,%d,%d,%d]\n", n, e[0], e[1], e[2], e[3],
              e[4]);
  for (int i = 0; i < n; i++) {
    const char *name = SDL_GetJoystickNameForID(ids[i]);
    std::printf("[Gamepad]   #%d name=%s is_game_controller=%d\n", i, name ? name : "(null)",
                SDL_IsGamepad(ids[i]) ? 1 : 0);
    OpenOneGamepad(ids[i]);
  }
  if (n == 0) {
    std::printf(
        "[Gamepad] No joysticks detected. On Windows, plug controller in BEFORE launching, or check that XInput "
        "drivers are installed.\n");
  }
  SDL_free(ids);
  return n;
}

void OpenOneGamepad(SDL_JoystickID id) {
  if (!SDL_IsGamepad(id)) {
    OpenOneJoystick(id);
    return;
  }
  SDL_Gamepad *pad = SDL_OpenGamepad(id);
  if (!pad) {
    std::fprintf(stderr, "Could not open gamepad %d: %s\n", (int)id, SDL_GetError());
    return;
  }
  if (OnASeat(id) || (g_selftest_pad && id != g_selftest_pad)) {
    SDL_CloseGamepad(pad);
    return;
  }
  int seats = ConfigPadSeats();
  int chosen = -1;
  for (int s = 0; s < seats && chosen < 0; s++) {
    if (SeatOpen(s, seats) && g_seat_instance[s] == (int)id + 1) chosen = s;
  }
  if (chosen < 0) {
    int first = g_selftest_pad ? 0 : SDL_GetGamepadPlayerIndex(pad);
    if (SeatTakes(first, seats, id, true)) chosen = first;
    for (int s = 0; s < kGamepadSeats && chosen < 0; s++) {
      if (SeatTakes(s, seats, id, true)) chosen = s;
    }
  }
  const char *name = SDL_GetGamepadName(pad);
  if (chosen < 0) {
    std::printf("Found controller '%s' assigning to player %d\n", name ? name : "", 0);
    return;  // left open, unassigned
  }
  std::printf("Found controller '%s' assigning to player %d\n", name ? name : "", chosen + 1);
  TakeSeat(chosen, id, pad, nullptr);
}

void OpenOneJoystick(SDL_JoystickID id) {
  if (SDL_IsGamepad(id)) return;
  SDL_Joystick *joy = SDL_OpenJoystick(id);
  if (!joy) {
    std::fprintf(stderr, "Could not open raw joystick %d: %s\n", (int)id, SDL_GetError());
    return;
  }
  if (OnASeat(id) || (g_selftest_pad && id != g_selftest_pad)) {
    SDL_CloseJoystick(joy);
    return;
  }
  int seats = ConfigPadSeats();
  int chosen = -1;
  for (int s = 0; s < seats && chosen < 0; s++) {
    if (SeatTakes(s, seats, id, false)) chosen = s;
  }
  if (chosen < 0) {
    SDL_CloseJoystick(joy);
    return;
  }
  TakeSeat(chosen, id, nullptr, joy);
  const char *name = SDL_GetJoystickName(joy);
  std::printf("Found unmapped raw joystick '%s' assigning to player %d\n", name ? name : "", chosen + 1);
}
