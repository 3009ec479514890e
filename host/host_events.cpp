// Input at run time (see host_events.h): device events, gamepad buttons and sticks,
// keyboard keys and the key-map commands. Main thread only.
#include "host/host_events.h"

#include <cmath>
#include <cstdio>

#include "base/host_report.h"
#include "host/audio_stream.h"
#include "host/config.h"
#include "host/desktop_game.h"
#include "host/gamepads.h"
#include "host/host_clock.h"
#include "host/host_control.h"
#include "host/host_main.h"
#include "host/keymap.h"
#include "host/opengl.h"
#include "host/present.h"
#include "host/sdl_renderer.h"
#include "host/snes_osd.h"
#include "host/snes_rewind.h"
#include "host/snes_runahead.h"
#include "launcher/recomp_frame_blend.h"
#include "runtime/rtl_game.h"
#include "runtime/sram_file.h"

uint32_t g_input_state;
uint32_t g_pad_buttons;
uint16_t g_seat_keys[8];
uint16_t g_seat_keymap[8];
uint16_t g_seat_pad[8];
bool g_turbo;
bool g_paused;
bool g_cursor = true;
bool g_reset_clock;
bool g_config_dirty;
uint8_t g_savestate_menu_hotkey;
uint8_t g_rewind_hotkey;
uint8_t g_open_launcher_hotkey;
bool g_overlay_modal;
uint32_t g_overlay_release_mask;

const uint8_t kKbdRemap[12] = {4, 5, 6, 7, 2, 3, 8, 0, 9, 1, 10, 11};

namespace {

double s_last_screenshot_time = -1000.0;

// Stick sectors of 45 degrees from straight up, clockwise (Y grows downward).
const uint8_t kSegmentToButtons[8] = {0x10, 0x90, 0x80, 0xA0, 0x20, 0x60, 0x40, 0x50};

void SetBit(uint32_t *word, int bit, bool on) {
  if (on) {
    *word |= 1u << bit;
  } else {
    *word &= ~(1u << bit);
  }
}

void SetBit16(uint16_t *word, int bit, bool on) {
  if (on) {
    *word = (uint16_t)(*word | (1u << bit));
  } else {
    *word = (uint16_t)(*word & ~(1u << bit));
  }
}

// The first seat holding the device, or -1.
int SlotOf(SDL_JoystickID id) {
  for (int i = 0; i < kGamepadSeats; i++) {
    if (g_gamepad[i].instance_id >= 0 && (SDL_JoystickID)g_gamepad[i].instance_id == id) return i;
  }
  return -1;
}

// Releases every held button that started a command, so nothing sticks.
void ReleaseSlotButtons(int slot) {
  for (int b = 0; b < kGamepadButtons; b++) {
    if ((g_gamepad[slot].buttons >> b & 1) && g_gamepad[slot].latched_cmd[b]) HandleGamepadInput(slot, b, false);
  }
}

void FreeSlot(int slot) {
  GamepadSlot &s = g_gamepad[slot];
  if (s.joystick) SDL_CloseJoystick(s.joystick);
  if (s.gamepad) SDL_CloseGamepad(s.gamepad);
  s = GamepadSlot{};
  s.instance_id = -1;
}

void SetFullscreen(bool on) {
  if (on) {
    g_win_flags |= SDL_WINDOW_FULLSCREEN;
  } else {
    g_win_flags &= ~(uint32_t)SDL_WINDOW_FULLSCREEN;
  }
  if (g_window) SDL_SetWindowFullscreen(g_window, on);
}

void ShowCursor(bool on) {
  g_cursor = on;
  if (on) {
    SDL_ShowCursor();
  } else {
    SDL_HideCursor();
  }
}

void ChangeVolume(int delta) {
  int v = g_config.volume + delta;
  g_config.volume = v < 0 ? 0 : v > 100 ? 100 : v;
  g_config_dirty = true;
  g_sdl_audio_mixer_volume = (g_config.volume * 128 + 50) / 100;
  snes_osd_note_volume(g_config.volume);
}

void DimPicture() {
  if (!g_renderer) return;
  SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 0x9F);
  SDL_RenderFillRect(g_renderer, nullptr);
  SDL_RenderPresent(g_renderer);
}

void Screenshot() {
  double now = host_clock_now();
  if (now - s_last_screenshot_time < 0.5) return;
  s_last_screenshot_time = now;
  if (g_config.output_method == 2) {
    OpenGLRenderer_RequestScreenshot();
  } else {
    std::fprintf(stderr,
                 "Screenshots require OutputMethod = OpenGL in config.ini (shaders share the same limitation).\n");
  }
}

}  // namespace

void HostAfterStateLoad() {
  if (g_game && g_game->after_state_load) g_game->after_state_load();
  if (g_blend) recomp_frame_blend_reset(g_blend);
  g_blend_frame = 0;
  g_reset_clock = true;
}

uint8_t StickDirection(int x, int y, int deadzone) {
  int64_t r2 = (int64_t)x * x + (int64_t)y * y;
  if (r2 < (int64_t)deadzone * deadzone) return 0;
  const float b = 0.596227f;
  float fx = (float)x, fy = (float)y;
  float xy = fx * fy;
  float axy = xy < 0 ? -xy : xy;
  // The sign of X*Y, zero's sign included: straight up (X = 0, Y < 0) is -0.
  float t = std::copysign((fy * fy + b * axy) / (fx * fx + 2 * b * axy + fy * fy + 0.000001f), xy);
  float q = x < 0 ? 2.0f : (y < 0 ? 4.0f : 0.0f);
  int angle = (int)((q + t) * 64 + 0.5f);
  int sector = ((angle + 80) & 255) / 32;
  return kSegmentToButtons[sector];
}

bool HandleDeviceEvent(const SDL_Event *e) {
  switch (e->type) {
    case SDL_EVENT_JOYSTICK_ADDED: OpenOneJoystick(e->jdevice.which); return true;
    case SDL_EVENT_GAMEPAD_ADDED: OpenOneGamepad(e->gdevice.which); return true;
    case SDL_EVENT_JOYSTICK_AXIS_MOTION: {
      int s = SlotOf(e->jaxis.which);
      if (s >= 0 && g_gamepad[s].raw) HandleGamepadAxisInput(s, e->jaxis.axis, e->jaxis.value);
      return true;
    }
    case SDL_EVENT_JOYSTICK_BUTTON_DOWN:
    case SDL_EVENT_JOYSTICK_BUTTON_UP: {
      int s = SlotOf(e->jbutton.which);
      if (s >= 0 && g_gamepad[s].raw && e->jbutton.button <= 14) {
        HandleGamepadInput(s, e->jbutton.button, e->type == SDL_EVENT_JOYSTICK_BUTTON_DOWN);
      }
      return true;
    }
    case SDL_EVENT_JOYSTICK_REMOVED: {
      int s = SlotOf(e->jdevice.which);
      if (s >= 0 && g_gamepad[s].raw) {
        ReleaseSlotButtons(s);
        FreeSlot(s);
      }
      return true;
    }
    case SDL_EVENT_GAMEPAD_AXIS_MOTION: {
      int s = SlotOf(e->gaxis.which);
      if (s >= 0) HandleGamepadAxisInput(s, e->gaxis.axis, e->gaxis.value);
      return true;
    }
    case SDL_EVENT_GAMEPAD_BUTTON_DOWN:
    case SDL_EVENT_GAMEPAD_BUTTON_UP: {
      int s = SlotOf(e->gbutton.which);
      if (s >= 0 && e->gbutton.button <= 14) {
        HandleGamepadInput(s, e->gbutton.button, e->type == SDL_EVENT_GAMEPAD_BUTTON_DOWN);
      }
      return true;
    }
    case SDL_EVENT_GAMEPAD_REMOVED: {
      int s = SlotOf(e->gdevice.which);
      if (s >= 0) {
        ReleaseSlotButtons(s);
        FreeSlot(s);
      }
      return true;
    }
    default: return false;
  }
}

void HandleGamepadInput(int slot, int button, bool pressed) {
  if (slot < 0 || slot >= kGamepadSeats || button < 0 || button >= kGamepadButtons) return;
  GamepadSlot &s = g_gamepad[slot];
  bool held = (s.buttons >> button & 1) != 0;
  if (held == pressed) return;
  s.buttons ^= 1u << button;
  uint16_t command;
  if (pressed) {
    command = FindCmdForGamepadButton(s.seat * kGamepadButtons + button, s.buttons);
    s.latched_cmd[button] = command;
  } else {
    command = s.latched_cmd[button];
    if (command == kCmdNone) return;
  }
  if (command >= kCmdPad1 && command < kCmdPad2) {
    SetBit(&g_pad_buttons, kKbdRemap[command - kCmdPad1], pressed);
  } else if (command >= kCmdPad2 && command < kCmdLoad) {
    SetBit(&g_pad_buttons, kKbdRemap[command - kCmdPad2] + 12, pressed);
  } else if (command >= kCmdPad3 && command < kCmdToggleVSync) {
    int seat = (command - kCmdPad3) / 12 + 2;
    SetBit16(&g_seat_pad[seat], kKbdRemap[(command - kCmdPad3) % 12], pressed);
  } else if (!g_overlay_modal) {
    HandleCommand(command, pressed);
  }
}

void HandleGamepadAxisInput(int slot, int axis, int value) {
  if (slot < 0 || slot >= kGamepadSeats) return;
  GamepadSlot &s = g_gamepad[slot];
  if (axis == SDL_GAMEPAD_AXIS_LEFTX || axis == SDL_GAMEPAD_AXIS_LEFTY) {
    if (axis == SDL_GAMEPAD_AXIS_LEFTX) {
      s.axis_x = (int16_t)value;
    } else {
      s.axis_y = (int16_t)value;
    }
    s.stick_dir = StickDirection(s.axis_x, s.axis_y, g_config.gamepad_deadzone);
  } else if (axis == SDL_GAMEPAD_AXIS_LEFT_TRIGGER || axis == SDL_GAMEPAD_AXIS_RIGHT_TRIGGER) {
    if (value >= 12000 && value < 16000) return;  // hysteresis band
    int button = axis == SDL_GAMEPAD_AXIS_LEFT_TRIGGER ? kPadLeftTrigger : kPadRightTrigger;
    HandleGamepadInput(slot, button, value >= 16000);
  }
}

void HandleKeyCommand(uint16_t command, bool down) {
  if (command == kCmdNone) return;
  if (command < kCmdPad2) {
    SetBit(&g_input_state, kKbdRemap[command - kCmdPad1], down);
  } else if (command < kCmdLoad) {
    SetBit(&g_input_state, kKbdRemap[command - kCmdPad2] + 12, down);
  } else {
    HandleCommand(command, down);
  }
}

void HandleKey(SDL_Keycode key, SDL_Keymod mod, bool down) { HandleKeyCommand(FindCmdForSdlKey(key, mod), down); }

void HandleCommand(uint16_t command, bool pressed) {
  if (command >= kCmdPad3 && command < kCmdToggleVSync) {
    int seat = (command - kCmdPad3) / 12 + 2;
    SetBit16(&g_seat_keymap[seat], kKbdRemap[(command - kCmdPad3) % 12], pressed);
    return;
  }
  if (command == kCmdTurbo) {
    g_turbo = pressed;
    return;
  }
  if (!pressed) return;
  if (command >= kCmdLoad && command < kCmdSave) {
    RtlSaveLoad(0, command - kCmdLoad);
    HostAfterStateLoad();
    return;
  }
  if (command >= kCmdSave && command < kCmdFullscreen) {
    RtlSaveLoad(1, command - kCmdSave);
    return;
  }
  switch (command) {
    case kCmdFullscreen: {
      bool on = !(g_win_flags & SDL_WINDOW_FULLSCREEN);
      SetFullscreen(on);
      ShowCursor(!g_cursor);
      g_config.fullscreen = on;
      g_config_dirty = true;
      break;
    }
    case kCmdReset:
      host_report_breadcrumb("console reset");
      RtlReset(1);
      HostAfterStateLoad();
      break;
    case kCmdPause: g_paused = !g_paused; break;
    case kCmdPauseDimmed:
      g_paused = !g_paused;
      if (g_paused) DimPicture();
      break;
    case kCmdWindowBigger: ChangeWindowScale(1); break;
    case kCmdWindowSmaller: ChangeWindowScale(-1); break;
    case kCmdDisplayPerf: snes_osd_toggle_fps(); break;
    case kCmdToggleRenderer: {
      g_ppu_render_flags ^= 1u;
      uint32_t bit = g_ppu_render_flags & 1u;
      g_config.new_renderer = (uint8_t)bit;
      g_new_ppu = bit != 0 || g_ws_active;
      std::printf("New renderer = %x\n", bit);
      break;
    }
    case kCmdToggleWidescreen:
      std::printf("Widescreen is a per-title presentation setting; see the launcher's Mods page.\n");
      break;
    case kCmdVolumeUp: ChangeVolume(5); break;
    case kCmdVolumeDown: ChangeVolume(-5); break;
    case kCmdSaveStateMenu: g_savestate_menu_hotkey = 1; break;
    case kCmdRewind: g_rewind_hotkey = 1; break;
    case kCmdScreenshot: Screenshot(); break;
    case kCmdOpenLauncher:
      if (g_game && g_game->ingame_launcher) g_open_launcher_hotkey = 1;
      break;
    case kCmdToggleVSync: halyard_set_vsync(g_config.vsync == 0 ? 1 : 0); break;
    case kCmdToggleFrameBlend:
      g_config.frame_blend = !g_config.frame_blend;
      g_config_dirty = true;
      FrameBlendConfigure();
      break;
    case kCmdToggleRunAhead:
      // Cycles 0, 1 .. 4, 0: the stored value stays one the run-ahead accepts.
      g_config.run_ahead = snes_runahead_next_setting(g_config.run_ahead);
      g_config_dirty = true;
      snes_runahead_set_frames(g_config.run_ahead);
      break;
    default: break;
  }
}

void RewindKeyDown(SDL_Keycode key) {
  if (key == SDLK_RETURN || key == SDLK_SPACE) {
    snes_rewind_commit();
  } else if (key == SDLK_ESCAPE) {
    snes_rewind_close();
  } else if (key == SDLK_RIGHT) {
    snes_rewind_step(1);
  } else if (key == SDLK_LEFT) {
    snes_rewind_step(-1);
  }
}

void host_events_reset_for_test() {
  g_input_state = g_pad_buttons = 0;
  for (int i = 0; i < 8; i++) g_seat_keys[i] = g_seat_keymap[i] = g_seat_pad[i] = 0;
  g_turbo = g_paused = false;
  g_cursor = true;
  g_reset_clock = g_config_dirty = false;
  g_savestate_menu_hotkey = g_rewind_hotkey = g_open_launcher_hotkey = 0;
  g_overlay_modal = false;
  g_overlay_release_mask = 0;
  s_last_screenshot_time = -1000.0;
}
