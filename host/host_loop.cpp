// The main loop (see host_loop.h). Main thread only; the audio thread is reached only
// through the producer flag, the device pause and ResetAudioTimeline.
#include "host/host_loop.h"

#include <sys/resource.h>

#include <cmath>

#include "base/apu_lock.h"
#include "base/host_report.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "host/audio_stream.h"
#include "host/config.h"
#include "host/desktop_game.h"
#include "host/gamepads.h"
#include "host/host_diag.h"
#include "host/host_events.h"
#include "host/host_main.h"
#include "host/input_script.h"
#include "host/keybinds.h"
#include "host/launcher_bridge.h"
#include "host/present.h"
#include "base/sdl3_compat.h"
#include "host/sdl_renderer.h"
#include "host/snes_osd.h"
#include "host/snes_rewind.h"
#include "host/snes_runahead.h"
#include "host/snes_savestate_menu.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_audio.h"
#include "runtime/rtl_game.h"

namespace {

constexpr uint32_t kPadLeft = 0x40, kPadRight = 0x80, kPadA = 0x100, kPadB = 0x1;

uint32_t HeldPad() { return g_input_state | g_pad_buttons | g_gamepad[0].stick_dir; }

void PauseAudio(bool paused) {
  if (!g_audio_stream) return;
  if (paused) {
    SDL_PauseAudioStreamDevice(g_audio_stream);
  } else {
    SDL_ResumeAudioStreamDevice(g_audio_stream);
  }
}

void ResetClock(HostLoop *loop, double now) {
  snes_host_clock_reset(&loop->clock, now, g_simulation_hz, loop->presentation_hz);
}

void Present(HostLoop *loop) {
  double now = host_clock_now();
  double alpha = loop->presentation_hz == g_simulation_hz ? 1.0 : snes_host_clock_alpha(&loop->clock, now);
  g_present_alpha = alpha;
  DrawPpuFrameWithPerf();
  double after = host_clock_now();
  host_diag_stage(kStageUploadPresent, after - now);
  host_diag_frame_timing(g_present_frame, after, RtlLastFramePeriods());
  loop->presentations++;
  snes_host_clock_presentation_done(&loop->clock, now);
}

// Key up in a frozen loop: release as in the main pump.
void ReleaseKey(const SDL_Event &e) { HandleKey(e.key.key, e.key.mod, false); }

// After the filmstrip, the browser or a load: the title's hook, blending and clock.
void CommonResume() { HostAfterStateLoad(); }

void FilmstripLoop(HostLoop *loop) {
  host_report_breadcrumb(
      "rewind filmstrip OPEN - guest frozen until it closes (pad B, or Escape; Left/Right scrub, A or Enter commits)");
  g_overlay_modal = true;
  PauseAudio(true);
  uint32_t pumps = 0, previous = 0, held_dir = 0;
  uint64_t hold_start = 0, last_repeat = 0;
  while (snes_rewind_is_open() && loop->running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (HandleDeviceEvent(&e)) continue;
      if (e.type == SDL_EVENT_KEY_DOWN) {
        if (e.key.key == SDLK_RIGHT) {
          snes_rewind_step(1);
        } else if (e.key.key == SDLK_LEFT) {
          snes_rewind_step(-1);
        } else if (e.key.key == SDLK_ESCAPE) {
          snes_rewind_close();
        } else if (e.key.key == SDLK_SPACE || e.key.key == SDLK_RETURN) {
          snes_rewind_commit();
        }
      } else if (e.type == SDL_EVENT_KEY_UP) {
        ReleaseKey(e);
      } else if (e.type == SDL_EVENT_QUIT) {
        loop->running = false;
        loop->exit_reason = "SDL_QUIT event";
      }
    }
    if (!loop->running) snes_rewind_close();
    OverlaySelftestPadTick(pumps);
    uint64_t t = SDL_GetTicks();
    uint32_t held = HeldPad();
    uint32_t newly = held & ~previous;
    if (newly & kPadLeft) snes_rewind_step(-1);
    if (newly & kPadRight) snes_rewind_step(1);
    if (newly & kPadA) snes_rewind_commit();
    if (newly & kPadB) snes_rewind_close();
    uint32_t dir = held & (kPadLeft | kPadRight);
    if (dir == 0 || dir == (kPadLeft | kPadRight)) {
      held_dir = 0;
    } else if (dir != held_dir) {
      held_dir = dir;
      hold_start = last_repeat = t;
    } else if (t - hold_start >= 350 && t - last_repeat >= 90) {
      snes_rewind_step(dir == kPadLeft ? -1 : 1);
      last_repeat = t;
    }
    PresentFrozenWithOverlay();
    SDL_Delay(8);
    pumps++;
    previous = held;
  }
  g_overlay_modal = false;
  ResetAudioTimeline();
  PauseAudio(g_paused);
  g_state_generation = RtlStateGeneration();
  g_overlay_release_mask |= HeldPad();
  host_report_breadcrumb("rewind filmstrip CLOSED after %u pumps - guest resuming", pumps);
  CommonResume();
}

void BrowserLoop(HostLoop *loop) {
  host_report_breadcrumb(
      "save-state browser OPEN - guest frozen until it closes (pad B, or Escape/Backspace on the keyboard)");
  g_overlay_modal = true;
  PauseAudio(true);
  uint32_t pumps = 0;
  while (snes_savestate_menu_is_open() && loop->running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (HandleDeviceEvent(&e)) continue;
      if (e.type == SDL_EVENT_KEY_DOWN) {
        uint16_t cmd = FindCmdForSdlKey(e.key.key, e.key.mod);
        if (cmd >= kCmdPad1 && cmd < kCmdPad2) HandleKeyCommand(cmd, true);
        snes_savestate_menu_handle_key((int)e.key.key, e.key.repeat ? 1 : 0);
      } else if (e.type == SDL_EVENT_KEY_UP) {
        ReleaseKey(e);
      } else if (e.type == SDL_EVENT_QUIT) {
        loop->running = false;
        loop->exit_reason = "SDL_QUIT event";
      }
    }
    if (!loop->running) snes_savestate_menu_close();
    OverlaySelftestPadTick(pumps);
    snes_savestate_menu_poll_nav(HeldPad(), (uint32_t)SDL_GetTicks());
    PresentFrozenWithOverlay();
    SDL_Delay(8);
    pumps++;
  }
  g_overlay_modal = false;
  ResetAudioTimeline();
  PauseAudio(g_paused);
  g_overlay_release_mask |= HeldPad();
  host_report_breadcrumb("save-state browser CLOSED after %u pumps - guest resuming", pumps);
  CommonResume();
}

void PumpEvents(HostLoop *loop) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (HandleDeviceEvent(&e)) continue;
    switch (e.type) {
      case SDL_EVENT_QUIT:
        loop->running = false;
        loop->exit_reason = "SDL_QUIT event";
        break;
      case SDL_EVENT_KEY_DOWN:
      case SDL_EVENT_KEY_UP: HandleKey(e.key.key, e.key.mod, e.type == SDL_EVENT_KEY_DOWN); break;
      case SDL_EVENT_MOUSE_BUTTON_DOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.clicks == 2 && (SDL_GetModState() & SDL_KMOD_SHIFT) &&
            !(g_win_flags & SDL_WINDOW_FULLSCREEN)) {
          g_win_flags ^= SDL_WINDOW_BORDERLESS;
          if (g_window) SDL_SetWindowBordered(g_window, !(g_win_flags & SDL_WINDOW_BORDERLESS));
        }
        break;
      case SDL_EVENT_MOUSE_WHEEL:
        if ((SDL_GetModState() & SDL_KMOD_CTRL) && e.wheel.y != 0) ChangeWindowScale(e.wheel.y > 0 ? 1 : -1);
        break;
      default: break;
    }
  }
}

void SleepUntil(double deadline) {
  double now = host_clock_now();
  while (deadline > now) {
    double ms = 1000.0 * (deadline - now);
    SDL_Delay(ms > 1.5 ? (uint32_t)(ms - 0.5) : 0);
    now = host_clock_now();
  }
}

// Keyboard pads of every keyboard player; g_input_state is rebuilt from scratch.
void ReadKeyboardPads() {
  int n = 0;
  const bool *keys = SDL_GetKeyboardState(&n);
  uint8_t state[512] = {};
  for (int i = 0; keys && i < n && i < 512; i++) state[i] = keys[i] ? 1 : 0;
  uint32_t input = 0;
  for (int p = 1; p <= 8; p++) {
    uint16_t bits = g_config.player_source[p - 1] == 1 ? keybinds_read_player_runner(state, p) : 0;
    if (p == 1) {
      input = bits;
    } else if (p == 2) {
      input |= (uint32_t)bits << 12;
    } else {
      g_seat_keys[p - 1] = bits;
    }
  }
  g_input_state = input;
}

int PadCount() {
  int players = g_game ? g_game->player_count : 2;
  int n = players < 2 ? 2 : players > 8 ? 8 : players;
  int console = RtlPlayerCount();
  if (console < 2) console = 2;
  return console < n ? console : n;
}

uint32_t Controllers() {
  uint32_t c = 0;
  if (g_config.player_source[0] == 1 || g_gamepad[0].instance_id >= 0) c |= 1;
  if (g_config.player_source[1] == 1 || g_gamepad[1].instance_id >= 0) c |= 2;
  return c | g_script.controllers;
}

// One simulated frame and what follows it. False when the loop ended.
bool Simulate(HostLoop *loop, bool pacing, bool interpolation) {
  double t0 = host_clock_now();
  ReadKeyboardPads();
  host_diag_loadat_selftest(loop->frame);
  uint32_t guest = snes_savestate_menu_filter_guest_input(HeldPad());
  g_overlay_release_mask &= guest;
  host_diag_browser_selftest(loop->frame);

  if (g_game && g_game->ingame_launcher) {
    host_diag_launcher_selftest(loop->frame);
    bool gesture = PadGestureFires(&g_launcher_gesture, HeldPad(), g_gamepad[0].buttons);
    if ((g_open_launcher_hotkey || gesture) && !snes_rewind_is_open() && !snes_savestate_menu_is_open()) {
      g_open_launcher_hotkey = 0;
      RunInGameLauncher(&loop->running, &loop->exit_reason);
      return loop->running;
    }
  }
  g_open_launcher_hotkey = 0;

  bool rewind_gesture = PadGestureFires(&g_rewind_gesture, HeldPad(), g_gamepad[0].buttons);
  if (g_rewind_hotkey || rewind_gesture) {
    g_rewind_hotkey = 0;
    if (!snes_rewind_is_open() && !snes_savestate_menu_is_open() && snes_rewind_open()) {
      FilmstripLoop(loop);
      return loop->running;
    }
  }

  guest &= ~g_overlay_release_mask;
  snes_savestate_menu_poll_open(guest);
  if (g_savestate_menu_hotkey) {
    g_savestate_menu_hotkey = 0;
    if (!snes_savestate_menu_is_open()) snes_savestate_menu_poll_open(0x804);
  }
  if (snes_savestate_menu_is_open()) {
    BrowserLoop(loop);
    return loop->running;
  }
  if (g_paused) return true;

  uint32_t script_bits = TickScript();
  if (g_script.quit) {
    loop->running = false;
    loop->exit_reason = g_script.failed ? "script until timed out" : "script quit";
    return false;
  }

  double frame_start = host_clock_now();
  int pads = PadCount();
  for (int p = 2; p < pads; p++) {
    RtlSetPadState(p, (uint16_t)(g_seat_keys[p] | g_seat_keymap[p] | g_seat_pad[p] | g_gamepad[p].stick_dir));
  }
  if (g_game && g_game->before_frame) g_game->before_frame();
  g_audio_producer_active = pacing && g_audio_device != 0;
  uint32_t word = (Controllers() << 30) | ((uint32_t)g_gamepad[1].stick_dir << 12) | guest | script_bits;
  bool capture = false;
  if (g_turbo || !snes_runahead_run_frame(word)) {
    RtlRunFrame(word);
    capture = true;
  }
  ScriptApplyForcePokes();
  snes_osd_note_frame();
  loop->frame++;
  g_present_frame = loop->frame;
  double t1 = host_clock_now();
  host_diag_stage(kStageGuest, t1 - t0);

  if (g_game && g_game->after_frame) {
    DesktopFrameTiming timing = {loop->frame, t1 - loop->start_time, t1 - frame_start,
                                 g_audio_device ? (int32_t)RtlAudioOutputRate() : 0};
    g_game->after_frame(&timing);
    host_diag_stage(kStageGameHook, host_clock_now() - t1);
  }
  if (loop->frame == 1) host_report_breadcrumb("first frame simulated");
  if (loop->frame % 3600 == 0) host_report_breadcrumb("heartbeat: frame=%u", loop->frame);

  if (g_snes) g_snes->skip_present = g_turbo && loop->frame % 16 != 0;
  snes_osd_set_turbo(g_turbo);

  double t2 = host_clock_now();
  if (capture) CaptureSimulationFrame(loop->frame);
  if (g_ppu && g_ppu->pixels) {
    int width = g_game && g_game->wide_frames ? g_snes_width : 256;
    snes_savestate_menu_note_frame(g_my_pixels, width, g_snes_height);
    snes_rewind_note_framebuffer(g_my_pixels, width, g_snes_height);
  }
  snes_rewind_note_frame();
  g_audio_producer_active = false;
  double t3 = host_clock_now();
  host_diag_stage(kStageRasterCapture, t3 - t2);
  host_diag_state_trace(loop->frame);
  host_diag_stage(kStageStateTrace, host_clock_now() - t3);

  double now = host_clock_now();
  if (pacing) {
    bool keep_late = g_game && g_game->catch_up && g_game->catch_up() != 0;
    snes_host_clock_simulation_done(&loop->clock, now, keep_late, RtlLastFramePeriods());
  } else {
    ResetClock(loop, now);
  }

  bool limit = g_diag.run_frames && loop->frame >= g_diag.run_frames;
  bool skip = g_snes && g_snes->skip_present;
  if (!skip) {
    if (!interpolation || limit || snes_host_clock_presentation_due(&loop->clock, now)) Present(loop);
  }
  if (limit) {
    loop->running = false;
    loop->exit_reason = "RUN_FRAMES reached";
    return false;
  }
  return true;
}

}  // namespace

double HostDisplayHz() {
  if (!g_window) return 60.0;
  SDL_DisplayID display = SDL_GetDisplayForWindow(g_window);
  const SDL_DisplayMode *mode = display ? SDL_GetCurrentDisplayMode(display) : nullptr;
  return mode && mode->refresh_rate > 0 ? (double)mode->refresh_rate : 60.0;
}

double HostPresentationHz(double display_hz) {
  if (g_game && g_game->presentation_hz) {
    double hz = g_game->presentation_hz(display_hz);
    if (hz > 0) return hz;
  }
  return g_simulation_hz;
}

double HostCpuSeconds() {
  struct rusage u;
  if (getrusage(RUSAGE_SELF, &u) != 0) return -1.0;
  return (double)u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + (double)u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

bool PadGestureFires(PadGesture *g, uint32_t held_pad, uint32_t held_gamepad_buttons) {
  if (!g || !g->enabled) return false;
  uint32_t want = g->buttons & 0xFFFFu;
  bool held = (held_pad & want) == want && (held_gamepad_buttons & g->stick_clicks) == g->stick_clicks;
  if (!held) {
    g->latched = 0;
    return false;
  }
  if (g->latched) return false;
  g->latched = 1;
  return true;
}

void host_loop_init(HostLoop *loop) {
  *loop = HostLoop{};
  loop->running = true;
  loop->exit_reason = "loop ended";
  loop->last_paused = true;
  loop->start_time = host_clock_now();
  loop->start_cpu_seconds = HostCpuSeconds();
  loop->presentation_hz = HostPresentationHz(HostDisplayHz());
  ResetClock(loop, loop->start_time);
}

bool host_loop_pass(HostLoop *loop) {
  double now = host_clock_now();
  host_diag_pass_begin(loop->frame, now);
  uint64_t generation = RtlStateGeneration();
  if (generation != g_state_generation) {
    ResetAudioTimeline();
    snes_rewind_shutdown();
    snes_rewind_configure();
    g_state_generation = generation;
  }
  host_report_crash_test_tick();

  double t = host_clock_now();
  PumpEvents(loop);
  host_diag_stage(kStageEventPump, host_clock_now() - t);
  if (!loop->running) return false;

  host_diag_pass_selftests(loop->frame);
  if (g_paused != loop->last_paused) {
    loop->last_paused = g_paused;
    PauseAudio(g_paused);
  }
  if (g_paused && !g_savestate_menu_hotkey && !g_rewind_hotkey && !g_open_launcher_hotkey) {
    ResetClock(loop, host_clock_now());
    SDL_Delay(16);
    return true;
  }
  if (g_input_state & 0xF0u) g_gamepad[0].stick_dir = 0;
  if (g_input_state & 0xF0000u) g_gamepad[1].stick_dir = 0;

  bool pacing = !g_turbo && !g_config.disable_frame_delay;
  bool interpolation = pacing && g_game && g_game->presentation_hz && g_game->presentation_hz(0.0) > 0;

  now = host_clock_now();
  if (now >= loop->next_display_check) {
    double wanted = HostPresentationHz(HostDisplayHz());
    if (wanted != loop->presentation_hz) {
      loop->presentation_hz = wanted;
      loop->clock.presentation_hz = wanted;
      loop->clock.next_presentation = now;
    }
    loop->next_display_check = now + 0.25;
  }
  if (g_reset_clock) {
    ResetClock(loop, now);
    g_reset_clock = false;
  }

  if (pacing && !snes_host_clock_simulation_due(&loop->clock, now)) {
    double deadline;
    if (snes_host_clock_presentation_due(&loop->clock, now) && interpolation) {
      Present(loop);
      deadline = snes_host_clock_next_deadline(&loop->clock);
    } else if (interpolation) {
      deadline = snes_host_clock_next_deadline(&loop->clock);
    } else {
      deadline = loop->clock.next_simulation;
    }
    double w = host_clock_now();
    SleepUntil(deadline);
    host_diag_stage(kStageDeadlineWait, host_clock_now() - w);
    return true;
  }
  Simulate(loop, pacing, interpolation);
  return loop->running;
}

void host_loop_run(HostLoop *loop) {
  while (host_loop_pass(loop) && loop->running) {
  }
}
