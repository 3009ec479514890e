// The launcher bridge (see launcher_bridge.h): the value mappings between HostConfig
// and LauncherSettings, the game description, the live application of changed
// settings and the in-game launcher with its restart decision. Main thread.
#include "host/launcher_bridge.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/host_report.h"
#include "base/sdl3_compat.h"
#include "host/audio_stream.h"
#include "host/config.h"
#include "host/config_writer.h"
#include "host/desktop_game.h"
#include "host/exe_paths.h"
#include "host/gamepads.h"
#include "host/host_clock.h"
#include "host/host_control.h"
#include "host/host_events.h"
#include "host/host_main.h"
#include "host/host_relaunch.h"
#include "host/keybinds.h"
#include "host/opengl.h"
#include "host/present.h"
#include "host/rom_picker.h"
#include "host/sdl_renderer.h"
#include "host/snes_rewind.h"
#include "host/snes_runahead.h"
#include "launcher/launcher_files.h"
#include "launcher/launcher_imgui.h"
#include "launcher/launcher_model.h"
#include "mods/mod_runtime.h"
#include "runtime/snapshot.h"

namespace {

LauncherWindowFn s_run_window = recomp_launcher_run_window;
char s_subtitle[96];
char s_shader[512];
const char *s_renderer_ids[kRendererMax];
double s_last_screenshot = -1.0;

const char *const kAspectNames[] = {"4:3", "8:7", "1:1"};
const char kAspectHelp[] =
    "4:3 recreates a traditional TV. 8:7 uses square pixels. 1:1 presents the native picture in a square. Also "
    "controls pixel proportions in adaptive widescreen.";

bool launcher_exe_dir(char *out, size_t size) {
  if (!halyard_exe_dir_path("", out, size)) return false;
  size_t n = std::strlen(out);
  while (n > 1 && (out[n - 1] == '/' || out[n - 1] == '\\')) out[--n] = 0;
  return n > 0;
}

// ROM resolution's picker is the launcher's one file picker.
bool launcher_rom_picker(char *out, size_t size) {
  if (!launcher_native_file_picker_available()) {
    std::fprintf(stderr,
                 "[Launcher] No file dialog is available (zenity or kdialog); give the ROM path on the command "
                 "line\n");
    return false;
  }
  return launcher_pick_rom(out, size);
}

int player_count() {
  int players = g_game ? g_game->player_count : 1;
  return players < 1 ? 1 : players > kLauncherMaxPlayers ? kLauncherMaxPlayers : players;
}

int shown_source(int player) {
  if (ConfigHasPlayerSource(player)) return g_config.player_source[player];
  bool pad = g_config.enable_gamepad[player] != 0;
  if (player == 0) return pad ? 2 : 1;
  return pad ? 2 : 0;
}

void copy_text(char *out, size_t size, const char *text) {
  size_t n = text ? strnlen(text, size - 1) : 0;
  if (n) std::memcpy(out, text, n);
  out[n] = '\0';
}

void fill_settings(LauncherSettings *s) {
  const HostConfig &c = g_config;
  s->output_method = c.output_method;
  s->window_scale = c.window_scale == 0 ? 2 : c.window_scale;
  s->fullscreen = c.fullscreen;
  s->ignore_aspect_ratio = c.ignore_aspect_ratio;
  s->linear_filtering = c.linear_filtering;
  s->widescreen = c.widescreen;
  s->audio_enabled = c.enable_audio;
  s->audio_freq = c.audio_freq;
  s->volume = c.volume;
  for (int i = 0; i < kLauncherMaxPlayers; i++) {
    s->source[i] = shown_source(i);
    s->deadzone[i] = LauncherDeadzonePercent(c.gamepad_deadzone);
    s->pad_slot[i] = 0;
  }
  s->skip_launcher = c.skip_launcher;
  s->display_aspect = c.display_aspect > 2 ? 0 : c.display_aspect;
  s->renderer_index = RendererChoice();
  s->rewind_enabled = c.rewind_enabled;
  s->rewind_depth = c.rewind_depth;
  s->rewind_interval = c.rewind_interval;
  copy_text(s->shader_path, sizeof s->shader_path, c.shader);
  s->vsync = LauncherVsyncShown(c.vsync);
  s->frame_blend = c.frame_blend;
  s->run_ahead = c.run_ahead;
  copy_text(s->renderer_id, sizeof s->renderer_id, c.renderer);
  copy_text(s->player_name, sizeof s->player_name, c.player_name);
}

void fill_description(LauncherGameDesc *d, const char *config_path, bool in_game) {
  const DesktopGameDescriptor *g = g_game;
  d->title = g ? g->display_name : nullptr;
  if (g && g->region && *g->region) {
    // A region label that carries its own parentheses ("(USA)") is shown as it is.
    std::snprintf(s_subtitle, sizeof s_subtitle, g->region[0] == '(' ? "%s" : "(%s)", g->region);
    d->subtitle = s_subtitle;
  }
  if (g_rom_identity_ok) {
    d->expected_sha256 = &g_rom_sha256;
    d->expected_sha256_count = 1;
  }
  d->max_players = player_count();
  d->system_name = "SUPER NINTENDO";
  d->media_noun = "ROM";
  // Named even when it is the default, so the launcher keeps its window size beside it.
  d->config_path = config_path && *config_path ? config_path : "config.ini";
  // The launcher's key table edits the keybinds.ini the host reads: beside the program.
  static char keybinds[1024];
  const char *program = g_program_path ? g_program_path : "";
  const char *cut = std::strrchr(program, '/');
  std::snprintf(keybinds, sizeof keybinds, "%.*skeybinds.ini", cut ? (int)(cut - program + 1) : 0, program);
  d->keybinds_path = keybinds;
  bool own_aspects = g && g->aspect_names && g->aspect_count > 0;
  if (g && g->offers_display_aspect && !own_aspects) {
    d->view_names = kAspectNames;
    d->view_count = 3;
    d->view_label = "Display aspect";
    d->view_help = kAspectHelp;
  } else if (own_aspects) {
    d->view_names = g->aspect_names;
    d->view_count = g->aspect_count;
    d->view_label = g->aspect_label && *g->aspect_label ? g->aspect_label : "Aspect ratio";
    d->view_help = g->aspect_help;
  }
  RendererEnumerate();
  for (int i = 0; i < g_renderer_count; i++) s_renderer_ids[i] = g_renderer_id[i];
  d->renderer_labels = g_renderer_label_ptr;
  d->renderer_ids = s_renderer_ids;
  d->renderer_count = g_renderer_count;
  if (g && g->mod_provider_factory) {
    d->mod_provider = g->mod_provider_factory();
  } else if (g_mods_ready) {
    d->mod_provider = snes_mod_runtime_launcher_provider_c();
  }
  d->in_game = in_game;
  d->renderer_offered = 1;
  d->vsync_offered = 1;
  d->frame_blend_offered = 1;
  d->run_ahead_offered = 1;
  d->rewind_offered = g && g->rewind_keys;
  d->shader_offered = g && g->offers_shader;
  d->display_aspect_offered = g && g->offers_display_aspect;
  if (g && g->launcher_desc_hook) g->launcher_desc_hook(d);
  // Over a running game the start-up's completion hook has nothing to do.
  if (in_game) d->on_complete = nullptr;
}

// The controller the launcher chose for a seat: its position in SDL's list + 1.
void choose_seat_pad(int player, int pad_slot) {
  if (pad_slot <= 0) return;
  int n = 0;
  SDL_JoystickID *ids = SDL_GetJoysticks(&n);
  if (ids && pad_slot <= n) g_seat_instance[player] = (int)ids[pad_slot - 1] + 1;
  if (ids) SDL_free(ids);
}

void read_back(const LauncherSettings *s) {
  HostConfig &c = g_config;
  const DesktopGameDescriptor *g = g_game;
  c.output_method = (uint8_t)(s->output_method < 0 || s->output_method > 2 ? 0 : s->output_method);
  c.window_scale = (uint8_t)(s->window_scale < 0 ? 0 : s->window_scale > 10 ? 10 : s->window_scale);
  c.fullscreen = (uint8_t)(s->fullscreen < 0 || s->fullscreen > 2 ? 0 : s->fullscreen);
  c.ignore_aspect_ratio = s->ignore_aspect_ratio != 0;
  c.linear_filtering = s->linear_filtering != 0;
  c.enable_audio = s->audio_enabled != 0;
  // The audio output takes at most 48 kHz (a higher value is repaired at start-up).
  c.audio_freq = (uint16_t)(s->audio_freq < 0 ? 0 : s->audio_freq > 48000 ? 48000 : s->audio_freq);
  c.volume = s->volume < 0 ? 0 : s->volume > 100 ? 100 : s->volume;
  int players = player_count() < 2 ? 2 : player_count();
  for (int i = 0; i < players; i++) {
    c.player_source[i] = s->source[i];
    c.enable_gamepad[i] = s->source[i] == 2;
    if (s->source[i] == 2) choose_seat_pad(i, s->pad_slot[i]);
  }
  c.gamepad_deadzone = LauncherDeadzoneConfig(s->deadzone[0]);
  c.skip_launcher = s->skip_launcher != 0;
  if (g && g->offers_display_aspect)
    c.display_aspect = (uint8_t)(s->display_aspect < 0 || s->display_aspect > 2 ? 0 : s->display_aspect);
  if (g && g->offers_shader) {
    copy_text(s_shader, sizeof s_shader, s->shader_path);
    c.shader = s_shader[0] ? s_shader : nullptr;
  }
  c.vsync = (uint8_t)LauncherVsyncMode(s->vsync);
  c.frame_blend = s->frame_blend != 0;
  c.run_ahead = s->run_ahead < 0 ? 0 : s->run_ahead > 4 ? 4 : s->run_ahead;
  if (g && g->rewind_keys) {
    c.rewind_enabled = s->rewind_enabled != 0;
    if (s->rewind_depth > 0) c.rewind_depth = s->rewind_depth;
    if (s->rewind_interval > 0) c.rewind_interval = s->rewind_interval;
  }
}

// The file's whole content equals the other's.
bool same_content(const char *a, const char *b) {
  FILE *fa = a ? std::fopen(a, "rb") : nullptr;
  FILE *fb = b ? std::fopen(b, "rb") : nullptr;
  bool same = fa && fb;
  while (same) {
    unsigned char x[4096], y[4096];
    size_t na = std::fread(x, 1, sizeof x, fa), nb = std::fread(y, 1, sizeof y, fb);
    if (na != nb || std::memcmp(x, y, na) != 0) same = false;
    if (na == 0 || na < sizeof x) break;
  }
  if (fa) std::fclose(fa);
  if (fb) std::fclose(fb);
  return same;
}

// The mod selection file's text (empty when none is configured or readable).
void read_mod_selection(char *out, size_t size) {
  out[0] = '\0';
  FILE *f = g_mod_state_path[0] ? std::fopen(g_mod_state_path, "rb") : nullptr;
  if (!f) return;
  size_t n = std::fread(out, 1, size - 1, f);
  out[n] = '\0';
  std::fclose(f);
}

// The renderer a configuration asks for; no name means the output method's own.
const char *renderer_name(const HostConfig &c) {
  if (c.renderer[0]) return c.renderer;
  return c.output_method == 2 ? "opengl" : c.output_method == 1 ? "software" : "auto";
}

// Why the game must restart for the choice, or null when everything applies live.
const char *restart_reason(const HostConfig &before, const char *rom, const char *mods_before) {
  const HostConfig &c = g_config;
  if (rom[0] && g_rom_path && std::strcmp(rom, g_rom_path) != 0 && !same_content(rom, g_rom_path))
    return "a different ROM";
  if (c.enable_audio != before.enable_audio) return "audio output";
  if (c.output_method != before.output_method || std::strcmp(renderer_name(c), renderer_name(before)) != 0)
    return "the renderer";
  if (c.audio_freq != before.audio_freq) return "the audio rate";
  static char mods_after[8192];
  read_mod_selection(mods_after, sizeof mods_after);
  if (std::strcmp(mods_before, mods_after) != 0) return "the mods";
  return nullptr;
}

// The restart self-test asks for a restart once: the new process must not again.
bool restart_selftest_wanted() {
  if (!HostGetenv("INGAME_LAUNCHER_SELFTEST_RESTART")) return false;
  const char *names[] = {"INGAME_LAUNCHER_SELFTEST_RESTART", "INGAME_LAUNCHER_SELFTEST"};
  for (const char *name : names) {
    char key[160];
    std::snprintf(key, sizeof key, "HALYARD_%s", name);
    unsetenv(key);
    if (g_game && g_game->env_prefix && *g_game->env_prefix) {
      std::snprintf(key, sizeof key, "%s_%s", g_game->env_prefix, name);
      unsetenv(key);
    }
  }
  return true;
}

void selftest_screenshot() {
  if (!HostGetenv("INGAME_LAUNCHER_SELFTEST")) return;
  if (g_config.output_method != 2) {
    std::printf("Screenshots require OutputMethod = OpenGL in config.ini (shaders share the same limitation).\n");
    return;
  }
  double now = host_clock_now();
  if (s_last_screenshot >= 0 && now - s_last_screenshot < 0.5) return;
  s_last_screenshot = now;
  OpenGLRenderer_RequestScreenshot();
}

// Saves the running game for the new process; true with the path in g_relaunch.
bool save_resume_state() {
  char path[1024];
  if (!halyard_abspath("saves/resume.sav", path, sizeof path)) return false;
  if (!RtlSaveSnapshot(path)) return false;
  copy_text(g_relaunch.resume_path, sizeof g_relaunch.resume_path, path);
  return true;
}

// After the launcher chose Play: apply live, or save and restart.
void decide(const HostConfig &before, const char *rom, const char *mods_before, bool *running, const char **reason) {
  const char *why = restart_reason(before, rom, mods_before);
  if (!why && restart_selftest_wanted()) why = "the self-test";
  if (!why) {
    ApplyLiveSettings(&before);
    host_report_breadcrumb("in-game launcher CLOSED - settings applied, guest resuming");
    selftest_screenshot();
    return;
  }
  bool rom_changed = std::strcmp(why, "a different ROM") == 0;
  bool saved = !rom_changed && save_resume_state();
  if (!rom_changed && !saved) {
    host_report_breadcrumb(
        "in-game launcher: %s changed but the game could not be saved to restart; it applies next time the game "
        "starts",
        why);
    ApplyLiveSettings(&before);
    return;
  }
  g_relaunch.requested = 1;
  g_relaunch.resume = saved;
  g_relaunch.reopen_launcher = 0;
  copy_text(g_relaunch.rom_path, sizeof g_relaunch.rom_path, rom[0] ? rom : g_rom_path);
  *running = false;
  *reason = "in-game launcher: restarting to apply a setting";
  host_report_breadcrumb("in-game launcher: %s changed, which a running game cannot take; restarting%s", why,
                         saved ? " from this moment" : "");
}

}  // namespace

int LauncherDeadzonePercent(int32_t v) { return (v * 100 + 16383) / 32767; }
int32_t LauncherDeadzoneConfig(int percent) { return (percent * 32767 + 50) / 100; }
int LauncherVsyncShown(int mode) { return mode == 2 ? 3 : mode == 0 ? 2 : 1; }
int LauncherVsyncMode(int shown) { return shown == 2 ? 0 : shown == 3 ? 2 : 1; }

void launcher_bridge_set_window(LauncherWindowFn fn) { s_run_window = fn ? fn : recomp_launcher_run_window; }

void InstallLauncherHooks() {
  g_launcher_exe_dir_hook = launcher_exe_dir;
  halyard_set_rom_picker(launcher_rom_picker);
}

void BuildLauncherSettings(LauncherSettings *settings, LauncherGameDesc *desc, const char *config_path, bool in_game) {
  if (settings) {
    std::memset(settings, 0, sizeof *settings);
    fill_settings(settings);
  }
  if (desc) {
    std::memset(desc, 0, sizeof *desc);
    fill_description(desc, config_path, in_game);
  }
}

void ApplyLauncherSettings(const LauncherSettings *settings, const char *config_path) {
  if (!settings) return;
  uint8_t output_method = (uint8_t)settings->output_method;
  read_back(settings);
  RendererApply(settings->renderer_index);
  // "Auto" leaves the output method to the setting of its own.
  if (!std::strcmp(g_config.renderer, "auto") && output_method <= 2) g_config.output_method = output_method;
  WriteConfigFile(config_path);
  ConfigReloadKeyMap(config_path);
  ConfigReloadGamepadMap(config_path);
}

void ApplyLiveSettings(const HostConfig *before) {
  if (!before) return;
  const HostConfig &c = g_config;
  bool fullscreen_changed = (before->fullscreen != 0) != (c.fullscreen != 0);
  if (fullscreen_changed) HostShowFullscreen(c.fullscreen != 0);
  bool sized = before->window_scale != c.window_scale || before->display_aspect != c.display_aspect ||
               before->fullscreen != c.fullscreen;
  SDL_WindowFlags flags = g_window ? SDL_GetWindowFlags(g_window) : 0;
  if (sized && !(flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))) {
    int scale = c.window_scale == 0 ? 2 : c.window_scale;
    g_current_window_scale = (uint8_t)(scale > 10 ? 10 : scale);
    ChangeWindowScale(0);
  }
  if (before->vsync != c.vsync) {
    halyard_opengl_set_vsync(HostSwapInterval());
    if (g_renderer_funcs.Reconfigure) g_renderer_funcs.Reconfigure();
  }
  if (before->frame_blend != c.frame_blend) FrameBlendConfigure();
  if (before->run_ahead != c.run_ahead) snes_runahead_set_frames(c.run_ahead);
  if (before->rewind_enabled != c.rewind_enabled || before->rewind_depth != c.rewind_depth ||
      before->rewind_interval != c.rewind_interval) {
    snes_rewind_set_defaults(c.rewind_enabled, c.rewind_depth, c.rewind_interval);
    snes_rewind_shutdown();
    snes_rewind_configure();
  }
  keybinds_init(g_program_path);
  if (std::memcmp(before->player_source, c.player_source, sizeof c.player_source) != 0 ||
      std::memcmp(before->enable_gamepad, c.enable_gamepad, sizeof c.enable_gamepad) != 0) {
    for (GamepadSlot &slot : g_gamepad) {
      if (slot.gamepad) SDL_CloseGamepad(slot.gamepad);
      if (slot.joystick && slot.raw) SDL_CloseJoystick(slot.joystick);
    }
    GamepadSeatsReset();
    OpenAllGamepads();
  }
}

uint32_t RunInGameLauncher(bool *running, const char **reason) {
  host_report_breadcrumb("in-game launcher OPEN - guest frozen until RESUME (or closing the launcher window)");
  static HostConfig before;
  before = g_config;
  static char mods_before[8192];
  read_mod_selection(mods_before, sizeof mods_before);
  if (g_audio_device) SDL_PauseAudioDevice(g_audio_device);
  if (g_window) SDL_HideWindow(g_window);
  recomp_launcher_set_preserve_sdl(1);

  static LauncherSettings settings;
  static LauncherGameDesc desc;
  BuildLauncherSettings(&settings, &desc, g_active_config_file, true);
  char rom[1024] = "";
  int action = s_run_window(g_launcher_title, &settings, &desc, ".", g_rom_path, rom, sizeof rom);
  recomp_launcher_set_preserve_sdl(0);
  host_report_breadcrumb("in-game launcher: action=%d rom=%s", action, rom[0] ? rom : "(unchanged)");

  if (action != 2) ApplyLauncherSettings(&settings, g_active_config_file);
  if (g_window) {
    SDL_ShowWindow(g_window);
    SDL_RaiseWindow(g_window);
  }
  if (g_window) {
    SDL_FlushEvent(SDL_EVENT_QUIT);
    if (g_cursor) SDL_ShowCursor();
  }
  if (g_renderer_funcs.Reconfigure) g_renderer_funcs.Reconfigure();

  if (action == 1) {
    if (running) *running = false;
    if (reason) *reason = "player quit from the in-game launcher";
  } else if (action == 0 || action == 3) {
    bool keep = true;
    const char *why = nullptr;
    decide(before, rom, mods_before, &keep, &why);
    if (!keep && running) *running = false;
    if (why && reason) *reason = why;
  } else {
    host_report_breadcrumb("in-game launcher: the window did not open; the game resumes unchanged");
  }

  ResetAudioTimeline();
  if (g_audio_device && !g_paused) SDL_ResumeAudioDevice(g_audio_device);
  return 0;
}
