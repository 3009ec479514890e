// Main-loop diagnostics and self-tests (see host_diag.h). Main thread only.
#include "host/host_diag.h"

#include <cstdlib>
#include <cstring>

#include "base/digest.h"
#include "base/host_report.h"
#include "host/config.h"
#include "host/desktop_game.h"
#include "host/gamepads.h"
#include "host/host_events.h"
#include "host/keymap.h"
#include "host/present.h"
#include "base/sdl3_compat.h"
#include "host/snes_osd.h"
#include "host/snes_rewind.h"
#include "host/snes_savestate_menu.h"
#include "runtime/cpu_state.h"

static HostDiag Defaults() {
  HostDiag d = {};
  d.state_trace_start = 1;
  d.profile_start_frame = 1;
  d.volume_demo_frame = d.browser_frame = d.loadat_frame = d.launcher_frame = -1;
  d.selftest_pad_frame = d.selftest_last_frame = -1;
  return d;
}

HostDiag g_diag = Defaults();

const char *const kHostStageNames[kStageCount] = {"guest",     "raster-capture", "surface-acquire",
                                                  "compose",   "upload-present", "state-trace",
                                                  "game-hook", "event-pump",     "deadline-wait"};

namespace {

constexpr int kPadButtons = 15;

// A switch as a number; -1 when it is not set.
int64_t SwitchNumber(const char *name, int base) {
  const char *v = HostGetenv(name);
  return v ? std::strtoll(v, nullptr, base) : -1;
}

SDL_Joystick *Pad() { return static_cast<SDL_Joystick *>(g_diag.selftest_pad_joystick); }

void PadButton(int button, bool down) {
  if (Pad()) SDL_SetJoystickVirtualButton(Pad(), button, down);
}

void PadReleaseAll() {
  for (int b = 0; b < kPadButtons; b++) PadButton(b, false);
}

uint32_t Ticks() { return (uint32_t)SDL_GetTicks(); }

}  // namespace

void host_diag_keymap_dump() {
  static const struct {
    const char *name;
    uint16_t command;
  } kProbe[] = {{"VolumeUp", kCmdVolumeUp}, {"VolumeDown", kCmdVolumeDown}, {"SaveStateMenu", kCmdSaveStateMenu},
                {"Rewind", kCmdRewind},     {"Screenshot", kCmdScreenshot}, {"DisplayPerf", kCmdDisplayPerf},
                {"Pause", kCmdPause},       {"Reset", kCmdReset},           {"OpenLauncher", kCmdOpenLauncher}};
  static const SDL_Keycode kKeys[] = {SDL_SCANCODE_TO_KEYCODE(87),
                                      SDL_SCANCODE_TO_KEYCODE(86),
                                      SDL_SCANCODE_TO_KEYCODE(68),
                                      SDL_SCANCODE_TO_KEYCODE(69),
                                      'f',
                                      'p',
                                      '=',
                                      '-',
                                      SDL_SCANCODE_TO_KEYCODE(64),
                                      SDL_SCANCODE_TO_KEYCODE(65),
                                      'r',
                                      'l'};
  static const struct {
    SDL_Keymod mod;
    const char *prefix;
  } kMods[] = {{SDL_KMOD_NONE, ""}, {SDL_KMOD_SHIFT, "Shift+"}, {SDL_KMOD_CTRL, "Ctrl+"}};
  for (const auto &p : kProbe) {
    char text[64] = "";
    for (SDL_Keycode key : kKeys) {
      for (const auto &m : kMods) {
        if (FindCmdForSdlKey(key, m.mod) != p.command) continue;
        const char *name = SDL_GetKeyName(key);
        std::snprintf(text, sizeof text, "%s%s", m.prefix, name ? name : "?");
      }
    }
    std::fprintf(stderr, "[keymap] %s = %s\n", p.name, text[0] ? text : "(unbound among the probed keys)");
  }
}

void host_diag_configure() {
  HostDiag &d = g_diag;
  int64_t run = SwitchNumber("RUN_FRAMES", 10);
  d.run_frames = run > 0 ? (uint32_t)run : 0;
  if (const char *path = HostGetenv("STATE_TRACE")) {
    d.state_trace = std::fopen(path, "w");
    if (!d.state_trace) std::fprintf(stderr, "[diag] cannot open the state trace %s\n", path);
  }
  int64_t start = SwitchNumber("STATE_TRACE_START_FRAME", 10);
  d.state_trace_start = start >= 0 ? (uint32_t)start : 1;
  d.frame_timing_path = HostGetenv("FRAME_TIMING");
  if (d.frame_timing_path) {
    d.frame_timings = static_cast<HostFrameTiming *>(std::calloc(kFrameTimingCap, sizeof(HostFrameTiming)));
    d.frame_timing_count = 0;
  }
  const char *profile = HostGetenv("HOST_PROFILE");
  d.profile_allowed = d.frame_timings != nullptr || (profile && std::strtol(profile, nullptr, 0) != 0);
  int64_t pstart = SwitchNumber("HOST_PROFILE_START_FRAME", 10);
  d.profile_start_frame = pstart > 0 ? (uint32_t)pstart : 1;
  d.volume_demo_frame = SwitchNumber("VOLUME_DEMO", 0);
  d.browser_frame = SwitchNumber("OVERLAY_SELFTEST", 10);
  d.loadat_frame = SwitchNumber("OVERLAY_SELFTEST_LOADAT", 10);
  d.launcher_frame = SwitchNumber("INGAME_LAUNCHER_SELFTEST", 10);
}

void host_diag_selftest_pad_init() {
  HostDiag &d = g_diag;
  d.selftest_pad_frame = SwitchNumber("OVERLAY_SELFTEST_PAD", 0);
  if (d.selftest_pad_frame < 0) return;
  SDL_VirtualJoystickDesc desc;
  SDL_INIT_INTERFACE(&desc);
  desc.type = SDL_JOYSTICK_TYPE_GAMEPAD;
  desc.naxes = 6;
  desc.nbuttons = kPadButtons;
  desc.name = "halyard self-test pad";
  SDL_JoystickID id = SDL_AttachVirtualJoystick(&desc);
  SDL_Joystick *joy = id ? SDL_OpenJoystick(id) : nullptr;
  if (!joy && id) SDL_DetachVirtualJoystick(id);
  d.selftest_pad_id = joy ? id : 0;
  d.selftest_pad_joystick = joy;
  g_selftest_pad = d.selftest_pad_id;
  std::fprintf(stderr, "[overlay_selftest_pad] virtual gamepad %s\n", joy ? "attached" : "FAILED to attach");
  if (!joy) d.selftest_pad_failed = true;
}

void host_diag_pass_begin(uint32_t frame, double now) {
  HostDiag &d = g_diag;
  d.profile_frame = frame + 1;
  if (d.profile_allowed && !d.profile && d.profile_frame >= d.profile_start_frame) {
    d.profile = true;
    d.profile_start = now;
  }
}

void host_diag_stage(int stage, double seconds) {
  HostDiag &d = g_diag;
  if (stage < 0 || stage >= kStageCount) return;
  d.frame_stage[stage] += seconds;
  if (!d.profile) return;
  HostStageTiming &t = d.timings[stage];
  t.total += seconds;
  if (seconds > t.longest) {
    t.longest = seconds;
    t.longest_frame = d.profile_frame;
  }
  t.count++;
}

void host_diag_frame_timing(uint32_t frame, double now, double guest_periods) {
  HostDiag &d = g_diag;
  if (d.frame_timings && d.profile && d.frame_timing_count < kFrameTimingCap) {
    HostFrameTiming &r = d.frame_timings[d.frame_timing_count++];
    r.frame = frame;
    r.present_seconds = now;
    r.guest_periods = guest_periods;
    std::memcpy(r.stage, d.frame_stage, sizeof r.stage);
  }
  std::memset(d.frame_stage, 0, sizeof d.frame_stage);
}

void host_diag_state_trace(uint32_t frame) {
  HostDiag &d = g_diag;
  if (!d.state_trace || frame < d.state_trace_start) return;
  uint32_t crc = g_cpu.wram ? crc32_compute(g_cpu.wram, 0x20000) : 0;
  std::fprintf(d.state_trace, "%u,%08x,%04x,%04x,%04x,%04x,%04x,%02x,%02x,%02x\n", frame, crc, g_cpu.A, g_cpu.X,
               g_cpu.Y, g_cpu.S, g_cpu.D, g_cpu.DB, g_cpu.PB, g_cpu.P);
}

void host_diag_pass_selftests(uint32_t frame) {
  HostDiag &d = g_diag;
  if (d.selftest_pad_frame >= 0 && Pad() && (int64_t)frame != d.selftest_last_frame) {
    d.selftest_last_frame = frame;
    int64_t f = d.selftest_pad_frame;
    if (frame == f) {
      std::fprintf(stderr, "[overlay_selftest_pad] frame %u: holding Select+R on the pad\n", frame);
      d.selftest_pad_phase = 1;
      PadButton(kPadBack, true);
      PadButton(kPadRightShoulder, true);
    } else if (frame == f + 60) {
      std::fprintf(stderr, "[overlay_selftest_pad] frame %u: holding Select+R3 on the pad\n", frame);
      d.selftest_pad_phase = 2;
      PadButton(kPadBack, true);
      PadButton(kPadRightStick, true);
    } else if (frame == f + 120) {
      if ((d.selftest_pad_opened & 3) != 3) {
        std::fprintf(stderr, "[overlay_selftest_pad] FAIL: %s never opened from the pad gesture\n",
                     (d.selftest_pad_opened & 1) ? "rewind" : "the save-state browser");
        d.selftest_pad_failed = true;
      }
      std::fprintf(stderr, "[overlay_selftest_pad] %s\n",
                   d.selftest_pad_failed ? "FAIL" : "ok: browser and rewind both opened and closed from the pad");
    } else if ((frame > f && frame <= f + 5) || (frame > f + 60 && frame <= f + 65)) {
      // Keep holding for a few frames: a loaded machine may simulate several frames
      // between two event pumps, and a chord released before a pump is never seen. The
      // overlay's own ticks release the pad once it has opened.
    } else {
      PadReleaseAll();
    }
  }
  if (d.volume_demo_frame >= 1 && frame == d.volume_demo_frame) {
    d.volume_demo_frame = -1;
    HandleCommand(kCmdVolumeDown, true);
  }
}

void OverlaySelftestPadTick(uint32_t pump) {
  HostDiag &d = g_diag;
  if (!Pad() || d.selftest_pad_phase == 0) return;
  int phase = d.selftest_pad_phase;
  if (pump == 0) {
    d.selftest_pad_opened |= phase == 1 ? 1u : 2u;
  } else if (pump == 2) {
    PadReleaseAll();
  } else if (pump == 6) {
    PadButton(phase == 1 ? kPadDpadDown : kPadDpadLeft, true);
  } else if (pump == 9) {
    PadButton(phase == 1 ? kPadDpadDown : kPadDpadLeft, false);
  } else if (pump == 14) {
    PadButton(kPadSouth, true);
  } else if (pump == 40) {
    std::fprintf(stderr, "[overlay_selftest_pad] FAIL: %s did not close from the pad within 40 pumps\n",
                 phase == 1 ? "save-state browser" : "rewind");
    d.selftest_pad_failed = true;
    if (phase == 1) {
      snes_savestate_menu_close();
    } else {
      snes_rewind_close();
    }
  }
}

void host_diag_browser_selftest(uint32_t frame) {
  HostDiag &d = g_diag;
  if (d.browser_frame < 0 || frame != d.browser_frame) return;
  std::fprintf(stderr, "[overlay_selftest] opening save-state browser at frame %ld\n", (long)d.browser_frame);
  snes_savestate_menu_poll_open(0x804);
  if (!snes_savestate_menu_is_open()) {
    std::fprintf(stderr, "[overlay_selftest] FAILED: gesture did not open it\n");
    return;
  }
  for (int i = 0; i < 30; i++) PresentFrozenWithOverlay();
  uint32_t t = Ticks();
  if (HostGetenv("OVERLAY_SELFTEST_SAVEONLY")) {
    std::fprintf(stderr, "[overlay_selftest] pad X (save) only\n");
    snes_savestate_menu_poll_nav(0x200, t);
    snes_savestate_menu_poll_nav(0, t + 1);
  }
  if (HostGetenv("OVERLAY_SELFTEST_SAVELOAD")) {
    std::fprintf(stderr, "[overlay_selftest] pad X (save)...\n");
    snes_savestate_menu_poll_nav(0x200, t);
    snes_savestate_menu_poll_nav(0, t + 1);
    PresentFrozenWithOverlay();
    std::fprintf(stderr, "[overlay_selftest] pad A (load)...\n");
    snes_savestate_menu_poll_nav(0x100, t + 2);
    snes_savestate_menu_poll_nav(0, t + 3);
    std::fprintf(stderr, "[overlay_selftest] after load, menu is %s\n",
                 snes_savestate_menu_is_open() ? "open" : "closed");
  }
  snes_savestate_menu_close();
  std::fprintf(stderr, "[overlay_selftest] pumped 30 present passes, closed: %s\n",
               snes_savestate_menu_is_open() ? "STILL OPEN" : "ok");
  HostAfterStateLoad();
}

void host_diag_loadat_selftest(uint32_t frame) {
  HostDiag &d = g_diag;
  if (d.loadat_frame < 0 || frame != d.loadat_frame) return;
  std::fprintf(stderr, "[overlay_selftest] loading the state saved earlier, at frame %ld\n", (long)d.loadat_frame);
  snes_savestate_menu_poll_open(0x804);
  if (!snes_savestate_menu_is_open()) return;
  uint32_t t = Ticks();
  snes_savestate_menu_poll_nav(0x100, t);
  snes_savestate_menu_poll_nav(0, t + 1);
  snes_savestate_menu_close();
  HostAfterStateLoad();
  std::fprintf(stderr, "[overlay_selftest] load issued\n");
}

void host_diag_launcher_selftest(uint32_t frame) {
  HostDiag &d = g_diag;
  if (!g_game || !g_game->ingame_launcher || d.launcher_frame < 0 || frame != d.launcher_frame) return;
  std::fprintf(stderr, "[ingame_launcher_selftest] opening the launcher at frame %ld\n", (long)d.launcher_frame);
  d.launcher_frame = -1;
  g_open_launcher_hotkey = 1;
}

void host_diag_shutdown(double end_time, uint32_t frames) {
  HostDiag &d = g_diag;
  if (d.state_trace) std::fclose(d.state_trace);
  d.state_trace = nullptr;
  if (d.frame_timings) {
    FILE *f = std::fopen(d.frame_timing_path, "w");
    if (!f) {
      host_report_breadcrumb("could not write frame timing file: %s", d.frame_timing_path);
    } else {
      std::fputs(
          "frame,present_seconds,guest_periods,guest_ms,raster_ms,acquire_ms,compose_ms,present_ms,trace_ms,hook_ms,"
          "events_ms,wait_ms\n",
          f);
      for (int32_t i = 0; i < d.frame_timing_count; i++) {
        const HostFrameTiming &r = d.frame_timings[i];
        std::fprintf(f, "%u,%.9f,%.6f", r.frame, r.present_seconds - d.profile_start, r.guest_periods);
        for (double s : r.stage) std::fprintf(f, ",%.6f", s * 1000.0);
        std::fputc('\n', f);
      }
      std::fclose(f);
    }
    std::free(d.frame_timings);
    d.frame_timings = nullptr;
  }
  if (d.profile) {
    host_report_breadcrumb("video profile window: first=%u last=%u seconds=%.6f presentations=%u",
                           d.profile_start_frame, frames, end_time - d.profile_start,
                           d.timings[kStageUploadPresent].count);
    for (int i = 0; i < kStageCount; i++) {
      const HostStageTiming &t = d.timings[i];
      host_report_breadcrumb("video profile: stage=%s count=%u total_ms=%.3f mean_ms=%.3f max_ms=%.3f max_frame=%u",
                             kHostStageNames[i], t.count, t.total * 1000.0, t.count ? t.total * 1000.0 / t.count : 0.0,
                             t.longest * 1000.0, t.longest_frame);
    }
  }
}

void host_diag_reset_for_test() {
  if (g_diag.state_trace) std::fclose(g_diag.state_trace);
  std::free(g_diag.frame_timings);
  if (Pad()) {
    SDL_CloseJoystick(Pad());
    SDL_DetachVirtualJoystick(g_diag.selftest_pad_id);
  }
  g_diag = Defaults();
}
