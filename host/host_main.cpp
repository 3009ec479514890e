// The desktop host's main function (see host_main.h): the start-up in the order its
// steps run, then the main loop of host_loop and the shut-down, plus Die. Main thread.
#include "host/host_main.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/host_report.h"
#include "base/text_util.h"
#include "console/cart.h"
#include "console/msu1.h"
#include "console/snes.h"
#include "console/snes_other.h"
#include "host/audio_stream.h"
#include "host/config.h"
#include "host/config_writer.h"
#include "base/digest.h"
#include "host/exe_paths.h"
#include "host/framedump.h"
#include "host/gamepads.h"
#include "host/host_args.h"
#include "host/host_diag.h"
#include "host/host_events.h"
#include "host/host_hooks.h"
#include "host/host_loop.h"
#include "host/host_relaunch.h"
#include "host/input_script.h"
#include "host/keybinds.h"
#include "host/keymap.h"
#include "host/launcher_bridge.h"
#include "host/opengl.h"
#include "host/post_mortem.h"
#include "host/present.h"
#include "host/rom_identity.h"
#include "host/rom_resolve.h"
#include "base/sdl3_compat.h"
#include "host/sdl_renderer.h"
#include "host/snes_osd.h"
#include "host/snes_rewind.h"
#include "host/snes_runahead.h"
#include "host/snes_savestate_menu.h"
#include "launcher/recomp_frame_blend.h"
#include "launcher/launcher_imgui.h"
#include "launcher/launcher_model.h"
#include "mods/mod_runtime.h"
#include "runtime/common_rtl.h"
#include "runtime/k3_spc_player.h"
#include "runtime/program_module.h"
#include "runtime/rtl_audio.h"
#include "runtime/rtl_game.h"
#include "runtime/snapshot.h"
#include "runtime/sram_file.h"
#include "runtime/tier2_capture.h"

const DesktopGameDescriptor *g_game = nullptr;
SDL_Window *g_window = nullptr;
uint32_t g_win_flags = SDL_WINDOW_RESIZABLE;
double g_simulation_hz = kSnesDefaultSimulationHz;
const char *g_active_config_file = nullptr;
const char *g_program_path = nullptr;
char g_window_title[128];
char g_launcher_title[160];
SnesRomRevision *g_rom_catalog = nullptr;
int g_rom_catalog_count = 0;
uint8_t g_rom_sha256[32];
uint32_t g_rom_crc32;
int g_rom_identity_ok;
int g_mods_ready;
char g_mod_state_path[1100];
const char *g_rom_path = nullptr;
uint64_t g_state_generation;

namespace {

char s_rom_fallback_label[160];
char s_rom_path_buf[1024];
char *s_resolved_argv[2] = {s_rom_path_buf, nullptr};
char s_stdout_buffer[4096];
char s_stderr_buffer[4096];

// A digest no image has, so that the identity check judges what a file is.
const char kNoDigest[] = "0000000000000000000000000000000000000000000000000000000000000000";
constexpr off_t kCartridgeImageMaxBytes = 16 * 1024 * 1024;

const char kDefaultHint[] =
    "Headered (.smc) and headerless (.sfc) copies of the right dump both work; renaming a file does not change which "
    "dump it is.";

bool Readable(const char *path) {
  FILE *f = path ? std::fopen(path, "rb") : nullptr;
  if (!f) return false;
  std::fclose(f);
  return true;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

bool IsHex(const char *s, size_t n) {
  if (!s || std::strlen(s) != n) return false;
  for (size_t i = 0; i < n; i++) {
    char c = s[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// Whether a config.ini found outside the program's folder may be used: a regular file
// of this user that nobody else can write (anyone could plant one in a shared folder).
bool ConfigFileTrusted(const char *path) {
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return st.st_uid == geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The configuration directory: the program's own when writable, else a config.ini of
// this user found up to two levels above the working directory; a missing config.ini
// is generated. False when the working directory holds a config.ini that must not be
// used and none was adopted.
bool AnchorConfigDirectory(const DesktopGameDescriptor *game) {
  bool anchored = halyard_anchor_to_exe_dir();
  char dir[4064];
  bool refused_here = false;
  if (!anchored && getcwd(dir, sizeof dir)) {
    // The working directory, its parent and its grandparent.
    for (int level = 0; level < 3; level++) {
      char probe[4096 + 16];
      std::snprintf(probe, sizeof probe, "%s/config.ini", std::strcmp(dir, "/") == 0 ? "" : dir);
      if (Readable(probe) && !ConfigFileTrusted(probe)) {
        std::fprintf(stderr, "[config.ini] %s is not used: it belongs to another user or others can change it\n",
                     probe);
        if (level == 0) refused_here = true;
      } else if (Readable(probe)) {
        refused_here = false;
        if (level > 0) {
          std::printf("Found config.ini in %s\n", dir);
          if (chdir(dir) != 0) {
            // Stays where it was; the configuration is then created there.
          }
        }
        break;
      }
      char *cut = std::strrchr(dir, '/');
      if (!cut || std::strcmp(dir, "/") == 0) break;
      cut[cut == dir ? 1 : 0] = '\0';
    }
  }
  if (refused_here) {
    std::fprintf(stderr,
                 "[config.ini] Start the game from a folder of your own, or name your settings file with --config.\n");
    return false;
  }
  if (!Readable("config.ini")) {
    const char *text = game->default_config ? game->default_config : ConfigDefaultText(game->state_menu_keys != 0);
    const char *slash = g_program_path ? std::strrchr(g_program_path, '/') : nullptr;
    if (ConfigWriteDefaultFile("config.ini", text)) {
      std::printf("[config.ini] Generated config.ini in the anchored directory\n");
    } else if (slash && slash - g_program_path < 1012) {
      char exe_dir[1024];
      std::snprintf(exe_dir, sizeof exe_dir, "%.*s", (int)(slash - g_program_path), g_program_path);
      char path[1040];
      std::snprintf(path, sizeof path, "%s/config.ini", exe_dir);
      if (ConfigWriteDefaultFile(path, text)) {
        std::printf("[config.ini] Generated %s\n", path);
        if (chdir(exe_dir) != 0) std::fprintf(stderr, "Warning: could not chdir to %s\n", exe_dir);
      } else {
        std::fprintf(stderr, "Warning: could not write default config.ini to %s\n", exe_dir);
      }
    }
  }
  char cwd[1024];
  host_report_breadcrumb("config dir anchored: %s (exe-dir anchor: %s)", getcwd(cwd, sizeof cwd) ? cwd : "(unknown)",
                         anchored ? "ok" : "declined");
  return true;
}

// The ROM catalogue, with a row for the descriptor's own dump.
void BuildRomCatalog(const DesktopGameDescriptor *game) {
  std::free(g_rom_catalog);
  int count = game->revision_count > 0 ? game->revision_count : 0;
  g_rom_catalog = static_cast<SnesRomRevision *>(std::calloc((size_t)count + 1, sizeof(SnesRomRevision)));
  g_rom_catalog_count = 0;
  if (!g_rom_catalog) return;
  for (int i = 0; i < count && game->revisions; i++) g_rom_catalog[i] = game->revisions[i];
  g_rom_catalog_count = count;
  if (game->rom_sha256 && std::strlen(game->rom_sha256) == 64 &&
      snes_rom_revision_find_sha256(g_rom_catalog, g_rom_catalog_count, game->rom_sha256) < 0) {
    if (game->region && *game->region) {
      std::snprintf(s_rom_fallback_label, sizeof s_rom_fallback_label, "%s (%s)", game->display_name, game->region);
    } else {
      std::snprintf(s_rom_fallback_label, sizeof s_rom_fallback_label, "%s", game->display_name);
    }
    SnesRomRevision &row = g_rom_catalog[g_rom_catalog_count++];
    row = SnesRomRevision{};
    row.label = s_rom_fallback_label;
    row.sha256 = game->rom_sha256;
    row.crc32 = game->rom_crc32;
  }
}

// The expected digests in binary.
void ReadExpectedDigests(const DesktopGameDescriptor *game) {
  g_rom_identity_ok = 0;
  if (!IsHex(game->rom_sha256, 64) || !IsHex(game->rom_crc32, 8)) return;
  for (int i = 0; i < 32; i++)
    g_rom_sha256[i] = (uint8_t)(HexValue(game->rom_sha256[2 * i]) << 4 | HexValue(game->rom_sha256[2 * i + 1]));
  uint32_t crc = 0;
  for (int i = 0; i < 8; i++) crc = crc << 4 | (uint32_t)HexValue(game->rom_crc32[i]);
  g_rom_crc32 = crc;
  g_rom_identity_ok = 1;
}

// The resolver (command line, rom.cfg, file picker) with the identity check.
bool ResolveWithoutLauncher(const DesktopGameDescriptor *game, const char *rom) {
  char *vector[2] = {const_cast<char *>(g_program_path ? g_program_path : "halyard"),
                     const_cast<char *>(rom ? rom : "")};
  int n = rom && *rom ? 2 : 1;
  SnesRomIdentitySpec spec = {};
  spec.expected_sha256 = g_rom_identity_ok ? game->rom_sha256 : nullptr;
  spec.revisions = g_rom_catalog;
  spec.revision_count = g_rom_catalog_count;
  spec.title = game->display_name;
  spec.hint = game->identity_hint && *game->identity_hint ? game->identity_hint : kDefaultHint;
  if (halyard_launcher_resolve_rom_identity(n, vector, s_rom_path_buf, sizeof s_rom_path_buf, &spec)) return true;
  halyard_host_args_usage(g_program_path ? g_program_path : "korvane3", nullptr);
  std::fprintf(stderr, "\nYou must legally own a copy of %s.\n", game->display_name);
  return false;
}

// The launcher window or the resolver. Returns -1 when resolved, else the exit code.
int ResolveRom(const DesktopGameDescriptor *game, const HostArgs &args, const char *default_rom) {
  HostLauncherChoice choice = host_launcher_choice(args, std::getenv("SDL_VIDEODRIVER"),
                                                   std::getenv("HALYARD_NO_LAUNCHER"), g_config.skip_launcher != 0);
  const char *rom = args.rom_path && *args.rom_path ? args.rom_path : nullptr;
  if (choice == kHostLauncherUnlessRemembered) {
    char cached[1024];
    if (halyard_rom_cache_read(cached, sizeof cached) && cached[0] && Readable(cached)) {
      std::snprintf(s_rom_path_buf, sizeof s_rom_path_buf, "%s", cached);
      host_report_breadcrumb("launcher skipped (SkipLauncher=1, cached rom)");
      return -1;
    }
  }
  bool use_launcher = choice != kHostResolver;
  const char *candidate = rom ? rom : default_rom;
  if (!use_launcher) return ResolveWithoutLauncher(game, candidate) ? -1 : 1;

  host_report_breadcrumb("launcher: opening GUI");
  LauncherSettings settings;
  LauncherGameDesc desc;
  BuildLauncherSettings(&settings, &desc, args.config_path, false);
  char cached[1024] = "";
  const char *initial = candidate;
  if (!initial && halyard_rom_cache_read(cached, sizeof cached) && cached[0]) initial = cached;
  int action = recomp_launcher_run_window(g_launcher_title, &settings, &desc, ".", initial, s_rom_path_buf,
                                          sizeof s_rom_path_buf);
  host_report_breadcrumb("launcher: action=%d rom=%s", action, s_rom_path_buf[0] ? s_rom_path_buf : "(none)");
  if (desc.on_complete && !(action == 0 && settings.netplay_match[0])) desc.on_complete(0);
  switch (action) {
    case 0:
      ApplyLauncherSettings(&settings, args.config_path);
      if (s_rom_path_buf[0]) {
        halyard_rom_cache_write(s_rom_path_buf);
        return -1;
      }
      std::fprintf(stderr, "launcher: LAUNCH returned without a ROM path%s; refusing to fall back to a file picker\n",
                   settings.netplay_match[0] ? " (netplay match)" : "");
      return 1;
    case 1:
      ApplyLauncherSettings(&settings, args.config_path);
      host_report_breadcrumb("exit: player quit from the launcher");
      return 0;
    case 2: break;
    default: ApplyLauncherSettings(&settings, args.config_path); break;
  }
  return ResolveWithoutLauncher(game, candidate) ? -1 : 1;
}

// The translated code runs only for the supported image the build names; any other
// image, and every image when the build names none, runs in the interpreter alone.
void SelectProgram(const char *path) {
  ProgramModule *module = snes_program_module_find("main");
  const Cart *cart = g_snes ? g_snes->cart : nullptr;
  if (cart && snes_program_module_select_for_rom(module, cart->rom, cart->rom_real_size)) {
    host_report_breadcrumb("program: translated module '%s'", module->id);
    return;
  }
  if (!cart) cpu_select_interpreted_program();
  host_report_breadcrumb("program: interpreter only ('%s' is not the supported image of this build)", path);
}

// A video driver that SDL fell back to by itself without showing anything (no
// display) leaves the player with an invisible game; asked for by name, it is fine.
bool WindowCanBeSeen(const char *driver) {
  const char *wanted = std::getenv("SDL_VIDEODRIVER");
  bool hidden = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (!hidden || (wanted && *wanted)) return true;
  host_report_breadcrumb("no display: SDL fell back to the %s video driver", driver);
  std::printf(
      "No display is available, so the game window cannot be shown (is DISPLAY or WAYLAND_DISPLAY set?).\n"
      "To run without a window anyway, set SDL_VIDEODRIVER=offscreen.\n");
  return false;
}

void RepairAudioSettings() {
  HostConfig &c = g_config;
  if (c.audio_freq < 11025 || c.audio_freq > 48000) c.audio_freq = 44100;
  if (c.audio_channels != 1 && c.audio_channels != 2) c.audio_channels = 2;
  if (c.audio_samples == 0 || (c.audio_samples & (c.audio_samples - 1)) != 0) c.audio_samples = 2048;
}

// The --resume-state snapshot. Only the program's own resume file is deleted.
void LoadResumeState(const char *path) {
  if (!RtlLoadSnapshot(path)) {
    host_report_breadcrumb("resume state %s: %s", "FAILED to load (kept)", path);
    return;
  }
  if (g_game->after_state_load) g_game->after_state_load();
  if (g_blend) recomp_frame_blend_reset(g_blend);
  g_blend_frame = 0;
  g_reset_clock = true;
  host_report_breadcrumb("resume state %s: %s", "loaded", path);
  if (HostIsOwnResumeFile(path)) std::remove(path);
}

void Shutdown(HostLoop *loop, int *result) {
  double end = host_clock_now();
  double end_cpu = HostCpuSeconds();
  double seconds = end - loop->start_time;
  host_diag_shutdown(end, loop->frame);
  double cpu = (end_cpu < 0 || loop->start_cpu_seconds < 0 || end_cpu < loop->start_cpu_seconds)
                   ? -1.0
                   : end_cpu - loop->start_cpu_seconds;
  host_report_breadcrumb("exit: %s after %u frames", loop->exit_reason, loop->frame);
  host_report_breadcrumb("video totals: simulations=%u presentations=%llu seconds=%.3f", loop->frame,
                         (unsigned long long)loop->presentations, seconds);
  host_report_breadcrumb("frame service: implementation=%s seconds=%.9f fps=%.3f cpu_seconds=%.9f", "HLE", seconds,
                         end > loop->start_time ? loop->frame / seconds : 0.0, cpu);
  if (g_config.autosave) RtlSaveLoad(1, 0);
  if (g_config_dirty) WriteConfigFile(g_active_config_file);
  RtlWriteSram();
  snes_rewind_shutdown();
  snes_runahead_shutdown();
  if (g_blend) recomp_frame_blend_destroy(g_blend);
  g_blend = nullptr;
  if (g_game->shutdown) g_game->shutdown();
  AudioStreamClose();
  if (g_spc_player) SpcPlayer_Destroy(g_spc_player);
  g_spc_player = nullptr;
  if (g_renderer_funcs.Destroy) g_renderer_funcs.Destroy();
  if (g_window) SDL_DestroyWindow(g_window);
  g_window = nullptr;
  SDL_Quit();
  int script_failed = g_script.failed;
  ScriptFree();
  *result = script_failed ? 3 : 0;
  if (halyard_relaunch_if_requested(g_active_config_file)) *result = 1;
}

}  // namespace

HostLauncherChoice host_launcher_choice(const HostArgs &args, const char *video_driver, const char *no_launcher_env,
                                        bool skip_launcher) {
  if (args.script_path || args.framedump_dir || args.paused || (video_driver && !std::strcmp(video_driver, "dummy")) ||
      args.no_launcher || (no_launcher_env && *no_launcher_env))
    return kHostResolver;
  if (args.launcher) return kHostLauncher;
  if (args.rom_path && *args.rom_path) return kHostResolver;
  return skip_launcher ? kHostLauncherUnlessRemembered : kHostLauncher;
}

// From SDL's start to the main loop a termination signal ends the program: SDL's own
// handler only queues a quit event, which nothing reads while a start-up step waits.
static struct sigaction s_sdl_term, s_sdl_int;

static void end_start_up(int signal_number) {
  static const char kText[] = "Stopped by a signal during start-up.\n";
  ssize_t ignored = write(2, kText, sizeof kText - 1);
  (void)ignored;
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

static void start_up_signals(bool during) {
  if (!during) {
    sigaction(SIGTERM, &s_sdl_term, nullptr);
    sigaction(SIGINT, &s_sdl_int, nullptr);
    return;
  }
  struct sigaction sa = {};
  sa.sa_handler = end_start_up;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, &s_sdl_term);
  sigaction(SIGINT, &sa, &s_sdl_int);
}

// Names the cartridge to the battery-RAM files by the digest of its image (without a
// copier header): the game keeps "save.srm", any other image a file of its own.
static void NameCartridge(const uint8_t *image, size_t size) {
  size_t skip = rom_copier_header_bytes(size);
  uint8_t digest[32];
  sha256_compute(image + skip, size - skip, digest);
  bool game = !g_rom_identity_ok || std::memcmp(digest, g_rom_sha256, sizeof digest) == 0;
  RtlSetCartridgeDigest(digest, game);
}

int halyard_desktop_main(const DesktopGameDescriptor *game, int argc, char **argv) {
  // The descriptor, the titles and the frame geometry.
  if (!game || !game->game_info || !game->display_name) {
    std::fprintf(stderr, "halyard_desktop_main: descriptor needs display_name and game_info\n");
    return 2;
  }
  g_game = game;
  if (game->window_title && *game->window_title) {
    std::snprintf(g_window_title, sizeof g_window_title, "%s", game->window_title);
  } else {
    std::snprintf(g_window_title, sizeof g_window_title, "%s (Recompiled)", game->display_name);
  }
  InstallLauncherHooks();
  if (game->launcher_title && *game->launcher_title) {
    std::snprintf(g_launcher_title, sizeof g_launcher_title, "%s", game->launcher_title);
  } else {
    std::snprintf(g_launcher_title, sizeof g_launcher_title, "%s \xE2\x80\x94 Launcher", game->display_name);
  }
  g_snes_width = game->frame_width < 1 ? 256 : game->frame_width;
  g_simulation_hz = game->simulation_hz > 0 ? game->simulation_hz : kSnesDefaultSimulationHz;
  g_snes_height = game->frame_height < 1 ? 224 : game->frame_height;
  halyard_opengl_set_viewport(game->present_rect);

  // Crash handling, buffered streams, the host report, the program path.
  post_mortem_install();
  std::setvbuf(stdout, s_stdout_buffer, _IOFBF, sizeof s_stdout_buffer);
  std::setvbuf(stderr, s_stderr_buffer, _IOFBF, sizeof s_stderr_buffer);
  host_install_hooks();
  host_report_init(game->display_name, game->version ? game->version : "dev");
  g_program_path = argc >= 1 ? argv[0] : nullptr;

  // The command line.
  static HostArgs args;
  args = HostArgs{};
  if (!halyard_host_args_parse(&argc, &argv, &args)) return 2;
  const char *program = g_program_path ? g_program_path : "korvane3";
  if (args.help) {
    halyard_host_args_usage(program, nullptr);
    return 0;
  }
  if (!halyard_host_args_reject_unknown(argc, argv, program, nullptr)) return 2;
  argc--;
  argv++;

  // The configuration.
  if (!args.config_path && !AnchorConfigDirectory(game)) return 1;
  if (game->state_menu_keys) ConfigUseStateMenuDefaults();
  if (game->ingame_launcher) ConfigUseInGameLauncherDefaults();
  ConfigSetPadSeats(Clamp(game->player_count, 2, 8));
  ParseConfigFile(args.config_path);
  g_active_config_file = args.config_path;
  if (Readable("config.local.ini")) ParseConfigFile("config.local.ini");
  if (game->rewind_keys) ConfigEnableRewindKeys();
  if (game->after_config) game->after_config();
  g_config.volume = Clamp(g_config.volume, 0, 100);
  g_sdl_audio_mixer_volume = (g_config.volume * 128 + 50) / 100;
  if (HostGetenv("KEYMAP_DUMP")) host_diag_keymap_dump();
  if (ConfigKeyMapMigrated()) {
    host_report_breadcrumb(
        "config: VolumeUp/VolumeDown moved from Shift+= / Shift+- to Keypad + / Keypad - (rewriting config.ini)");
    WriteConfigFile(args.config_path);
  }
  if (ConfigDeadzoneMigrated()) {
    host_report_breadcrumb(
        "config: GamepadDeadzone moved from the former default 10000 (30%%) to %d (10%%) (rewriting config.ini)", 3277);
    WriteConfigFile(args.config_path);
  }
  host_report_breadcrumb("config parsed: output=%d new_renderer=%d scale=%d fullscreen=%d audio=%d freq=%d samples=%d",
                         g_config.output_method, g_config.new_renderer, g_config.window_scale, g_config.fullscreen,
                         g_config.enable_audio, g_config.audio_freq, g_config.audio_samples);
  PadGestureConfigure(&g_rewind_gesture, g_config.rewind_gesture, "Select+R3", "rewind", "RewindGesture");
  if (game->ingame_launcher)
    PadGestureConfigure(&g_launcher_gesture, g_config.launcher_gesture, "Select+L3", "launcher", "LauncherGesture");
  tier2_capture_configure(args.expose_coverage_mod ? true : g_config.expose_coverage_mod != 0,
                          g_config.coverage_capture, args.coverage_capture);

  // The ROM catalogue, mods, expected digests, the ROM itself and the mod selection.
  BuildRomCatalog(game);
  snes_mod_runtime_set_rom_catalog_c(g_rom_catalog, g_rom_catalog_count);
  if (game->variant_id && *game->variant_id) {
    char root[1024];
    bool have_root = args.config_path ? (std::snprintf(root, sizeof root, "mods/preloaded"), true)
                                      : halyard_exe_dir_path("mods/preloaded", root, sizeof root);
    if (have_root) {
      g_mods_ready = snes_mod_runtime_initialize_c(root, game->variant_id, game->rom_sha256 ? game->rom_sha256 : "");
      if (g_mods_ready) {
        std::snprintf(g_mod_state_path, sizeof g_mod_state_path, "%s/state.toml", root);
      } else {
        std::fprintf(stderr, "mods: unavailable: %s\n", snes_mod_runtime_last_error_c());
      }
    }
  }
  ReadExpectedDigests(game);
  char default_rom[1024] = "";
  if (!(args.rom_path && *args.rom_path) && game->default_rom_file && *game->default_rom_file) {
    if (halyard_exe_dir_path(game->default_rom_file, default_rom, sizeof default_rom) && Readable(default_rom)) {
    } else if (Readable(game->default_rom_file)) {
      std::snprintf(default_rom, sizeof default_rom, "%s", game->default_rom_file);
    } else {
      default_rom[0] = '\0';
    }
  }
  int resolved = ResolveRom(game, args, default_rom[0] ? default_rom : nullptr);
  if (resolved >= 0) return resolved;
  argc = 1;
  argv = s_resolved_argv;
  host_report_breadcrumb("rom resolved: %s", s_rom_path_buf);
  g_rom_path = s_rom_path_buf;
  // A file that cannot be a cartridge image is refused here, with the reason.
  char why[256];
  if (!HostCartridgeImageUsable(s_rom_path_buf, why, sizeof why)) {
    char text[1400];
    std::snprintf(text, sizeof text, "unable to load rom '%s': %s", s_rom_path_buf, why);
    Die(text);
  }
  if (g_mods_ready && !snes_mod_runtime_commit_c(s_rom_path_buf)) {
    std::fprintf(stderr, "mods: plan rejected: %s\n", snes_mod_runtime_last_error_c());
    return 1;
  }

  // Debug port, pads, widescreen space, window and audio settings.
  if (const char *port = std::getenv("HALYARD_DEBUG_PORT"); port && *port) {
    char *end = nullptr;
    errno = 0;
    long v = std::strtol(port, &end, 0);
    if (errno || *end || v < 1 || v > 65535)
      std::fprintf(stderr, "[main] Ignoring invalid HALYARD_DEBUG_PORT='%s'\n", port);
  }
  GamepadSeatsReset();
  g_ws_extra = game->wide_frames ? (g_snes_width - 256) / 2 : 0;
  g_ws_active = g_ws_extra != 0;
  g_ppu_render_flags = (uint32_t)g_config.no_sprite_limits * 8u | g_config.new_renderer;
  if (g_config.fullscreen == 1 || g_config.fullscreen == 2) g_win_flags ^= SDL_WINDOW_FULLSCREEN;
  g_current_window_scale =
      (uint8_t)(g_config.window_scale == 0 ? 2 : (g_config.window_scale > 10 ? 10 : g_config.window_scale));
  RepairAudioSettings();

  // SDL, key bindings, window size, renderer choice and presenter.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_SetMainReady();
  if (!SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_GAMEPAD)) {
    host_report_breadcrumb("SDL_Init FAILED: %s", SDL_GetError());
    std::printf("Failed to init SDL: %s\n", SDL_GetError());
    return 1;
  }
  start_up_signals(true);
  const char *vd = SDL_GetCurrentVideoDriver(), *ad = SDL_GetCurrentAudioDriver();
  host_report_breadcrumb("SDL init ok: video=%s audio=%s", vd ? vd : "(none)", ad ? ad : "(none)");
  if (!WindowCanBeSeen(vd)) return 1;
  keybinds_init(g_program_path);
  int base_w = game->window_base_width ? game->window_base_width(g_snes_width) : (g_snes_width * 5 + 2) / 4;
  int base_h = game->window_base_height ? game->window_base_height() : 240;
  int default_width = g_current_window_scale * base_w, default_height = g_current_window_scale * base_h;
  bool sized = g_config.window_width && g_config.window_height;
  int width = sized ? g_config.window_width : default_width;
  int height = sized ? g_config.window_height : default_height;
  RendererApply(RendererChoice());
  if (g_config.output_method == 2) {
    g_win_flags |= SDL_WINDOW_OPENGL;
    halyard_opengl_set_vsync(HostSwapInterval());
    OpenGLRenderer_Create(&g_renderer_funcs);
  } else {
    SdlRenderer_FillFuncs(&g_renderer_funcs);
  }

  // The ROM image, the game's registration and the console.
  size_t rom_size = 0;
  char *rom = ReadWholeFile(argv[0], &rom_size);
  if (!rom) Die("unable to load rom");
  host_report_breadcrumb("rom loaded: %u bytes", (unsigned)rom_size);
  if (game->rom_loaded) game->rom_loaded(reinterpret_cast<const uint8_t *>(rom), (uint32_t)rom_size);
  RtlRegisterGame(game->game_info);
  msu1_set_rom_path(s_rom_path_buf);
  snes_set_rom_path(argv[0]);
  if (!SnesInit(reinterpret_cast<const uint8_t *>(rom), (uint32_t)rom_size)) {
    host_report_breadcrumb("SnesInit: %s", "FAILED");
    char text[1400];
    std::snprintf(text, sizeof text, "unable to load rom '%s': the console refused it (see the message above)",
                  argv[0]);
    Die(text);
  }
  host_report_breadcrumb("SnesInit: %s", "ok");
  NameCartridge(reinterpret_cast<const uint8_t *>(rom), rom_size);
  SelectProgram(s_rom_path_buf);
  if (g_mods_ready) snes_mod_runtime_activate_plugins_c();
  FrameBlendConfigure();
  snes_runahead_set_frames(g_config.run_ahead);
  snes_runahead_configure();

  // Window, renderer, sound player and audio.
  g_window = SDL_CreateWindow(g_window_title, width, height, g_win_flags);
  if (!g_window && sized) {
    std::fprintf(stderr, "[host] WindowSize = %dx%d cannot be opened (%s); the window opens at %dx%d.\n", width, height,
                 SDL_GetError(), default_width, default_height);
    width = default_width;
    height = default_height;
    g_window = SDL_CreateWindow(g_window_title, width, height, g_win_flags);
  }
  if (!g_window) {
    host_report_breadcrumb("SDL_CreateWindow FAILED: %s", SDL_GetError());
    std::printf("Failed to create window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetWindowHitTest(g_window, HitTestCallback, nullptr);
  host_report_breadcrumb("window created: %dx%d flags=0x%x", width, height, g_win_flags);
  if (!g_renderer_funcs.Initialize(g_window)) {
    host_report_breadcrumb("renderer init FAILED (output_method=%d)", g_config.output_method);
    return 1;
  }
  // The OpenGL renderer hands the window to SDL's when OpenGL 3.3 is missing.
  bool opengl = g_renderer_funcs.EndDraw == OpenGLRenderer_EndDraw;
  host_report_breadcrumb("renderer initialized: %s", opengl                        ? "opengl"
                                                     : g_config.output_method == 1 ? "sdl-software"
                                                                                   : "sdl");
  if (game->sound_player_factory) {
    g_spc_player = game->sound_player_factory();
    if (g_spc_player) {
      g_spc_player->initialize(g_spc_player);
      host_report_breadcrumb("SPC player initialized");
    }
  }
  if (g_config.enable_audio) {
    // Without an audio output the game still runs, silently.
    if (!AudioStreamOpen(g_config.audio_freq, g_config.audio_samples))
      std::printf("Sound is off for this run (set EnableAudio = 0 in config.ini to stop trying).\n");
  } else {
    host_report_breadcrumb("audio disabled in config");
  }

  // Frame, saves, self-test pad, gamepads, autosave, resume state, script.
  PreparePpuFrame();
  mkdir("saves", 0755);
  RtlReadSram();
  host_diag_selftest_pad_init();
  OpenAllGamepads();
  // A script that cannot be read ends the run before anything is loaded (the resume
  // state is deleted once loaded).
  if (args.script_path && !LoadScript(args.script_path)) {
    std::fprintf(stderr, "The input script cannot be used; the run ends here.\n");
    return 1;
  }
  if (g_config.autosave) HandleCommand(kCmdLoad, true);
  if (args.resume_state_path) LoadResumeState(args.resume_state_path);
  if (args.framedump_dir) FrameDump_Init(args.framedump_dir);
  if (game->rewind_keys)
    snes_rewind_set_defaults(g_config.rewind_enabled, g_config.rewind_depth, g_config.rewind_interval);

  // The loop's start.
  RtlEnableExtendedFrameTiming();
  static HostLoop loop;
  host_diag_configure();
  host_loop_init(&loop);
  snes_runahead_set_capture(RunaheadCapture, &loop.frame);
  snes_rewind_configure();
  const char *osd = HostGetenv("OSD_FPS");
  if ((osd && std::strtol(osd, nullptr, 10) != 0) || g_config.display_perf_in_title) snes_osd_set_fps_visible(1);
  g_state_generation = RtlStateGeneration();
  snes_savestate_menu_set_compose(ComposeStateThumbnail);
  host_report_breadcrumb("entering main loop");
  start_up_signals(false);
  host_loop_run(&loop);

  int result = 0;
  Shutdown(&loop, &result);
  std::free(rom);
  return result;
}

bool HostCartridgeImageUsable(const char *path, char *why, size_t size) {
  auto refuse = [&](const char *text) {
    if (why && size) std::snprintf(why, size, "%s", text);
    return false;
  };
  struct stat st;
  if (!path || !*path) return refuse("no file was given");
  if (stat(path, &st) != 0) return refuse(errno == ENOENT ? "the file does not exist" : std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return refuse("it is a folder, not a cartridge image file");
  if (!S_ISREG(st.st_mode)) return refuse("it is not a regular file");
  if (st.st_size == 0) return refuse("the file is empty");
  if (st.st_size > kCartridgeImageMaxBytes) return refuse("the file is far too large to be a cartridge image");
  RomImage img;
  if (!rom_image_load(path, &img)) return refuse(std::strerror(errno ? errno : EIO));
  char message[512];
  int status = snes_rom_identity_check_image(img.image, img.size, nullptr, 0, kNoDigest, nullptr, nullptr, nullptr,
                                             message, sizeof message);
  bool text = img.size > 0;
  for (size_t i = 0; i < img.size && i < 0x8000 && text; i++) {
    uint8_t c = img.image[i];
    text = (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\r' || c == '\n';
  }
  size_t image_size = img.size;
  std::free(img.buffer);
  if (status == kRomIdentityArchive) return refuse(message);
  if (image_size < 0x8000) return refuse("the file is too small to be a cartridge image (under 32 KiB)");
  if (text) return refuse("it is a text file, not a cartridge image");
  return true;
}

bool HostIsOwnResumeFile(const char *path) {
  char own[1024], given[1024];
  if (!path || !halyard_abspath("saves/resume.sav", own, sizeof own)) return false;
  if (!realpath(path, given)) return false;
  char own_real[1024];
  if (!realpath(own, own_real)) return false;
  return std::strcmp(given, own_real) == 0;
}

void Die(const char *message) {
  const char *text = message ? message : "";
  host_report_fatal(text);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, g_window_title[0] ? g_window_title : "Error", text, nullptr);
  std::fprintf(stderr, "Error: %s\n", text);
  std::fflush(nullptr);
  std::exit(1);
}
