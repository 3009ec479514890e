// The game's entry and descriptor (see krv_entry.h).
#include "host/krv_entry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/ppu.h"
#include "console/ppu_widescreen.h"
#include "game/module_v2.h"
#include "host/config.h"
#include "host/host_main.h"
#include "host/k3_display.h"
#include "host/k3_frame.h"
#include "host/k3_widescreen_plugin.h"
#include "host/krv_replay.h"
#include "host/krv_startup.h"
#include "base/sdl3_compat.h"
#include "runtime/k3_spc_player.h"
#include "runtime/rtl_game.h"

namespace {

// The supported image's digests as the build names them, or null when it names none.
const char *BuildDigest(const char *hex) { return hex && *hex ? hex : nullptr; }

void PrepareFrameHook(int drawable_w, int drawable_h, int *frame_w, int *frame_h) {
  KrvPrepareFrame(drawable_w, drawable_h, frame_w, frame_h);
}

DesktopGameDescriptor MakeDescriptor() {
  DesktopGameDescriptor d = {};
  d.display_name = "Korvane 3";
  d.window_title = "Korvane 3 (Recompiled)";
  d.launcher_title = "Korvane 3 \xE2\x80\x94 Launcher";
  d.region = "(USA)";
  d.default_rom_file = "krv3.sfc";
  d.rom_sha256 = BuildDigest(g_module_identity.rom_sha256_hex);
  d.rom_crc32 = BuildDigest(g_module_identity.rom_crc32_hex);
  d.variant_id = "korvane-3-us";
  d.version = "0.1.1";
  d.game_info = &kK3GameInfo;
  d.launcher_word_1 = 1;
  d.simulation_hz = 60.0;
  d.wide_frames = 1;
  d.state_menu_keys = 1;
  d.sound_player_factory = SpcPlayer_Create;
  d.prepare_frame = PrepareFrameHook;
  d.begin_frame = KrvBeginFrame;
  d.window_base_width = K3Display_GetWindowBaseWidth;
  d.window_base_height = K3Display_GetWindowBaseHeight;
  return d;
}

const DesktopGameDescriptor game = MakeDescriptor();

// The diagnostic hooks that replace four of the descriptor's.
int (*diagnostic_prepare)(int, int, int *, int *) = nullptr;

void diagnostic_after_config() {
  if (!std::getenv("KRV_REPLAY_FAST")) return;
  g_config.disable_frame_delay = 1;
  g_config.fullscreen = 0;
  g_config.output_method = 0;
}

void diagnostic_prepare_frame(int drawable_w, int drawable_h, int *frame_w, int *frame_h) {
  if (diagnostic_prepare) diagnostic_prepare(drawable_w, drawable_h, frame_w, frame_h);
  KrvReplayViewport(frame_w);
}

void diagnostic_after_frame(const DesktopFrameTiming *) {
  if (!KrvReplayPlaying() || !(KrvReplayFinished() || KrvReplayFailed())) return;
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_EVENT_QUIT;
  SDL_PushEvent(&e);
}

}  // namespace

const DesktopGameDescriptor *KrvGameDescriptor() { return &game; }

int KrvPrepareFrame(int drawable_w, int drawable_h, int *frame_w, int *frame_h) {
  bool wide = g_config.widescreen != 0 && !K3UseNativeFrame();
  int width = K3Display_ComputeFrameWidth(drawable_w, drawable_h, wide);
  if (frame_w) *frame_w = width;
  if (frame_h) *frame_h = 224;
  return width;
}

void KrvBeginFrame(uint32_t) {
  K3ConfigureWsHud();
  PpuSetWidescreenBg3Widen(g_ppu, 0);
  PpuSetWidescreenLineEnhancer(g_ppu, nullptr, nullptr);
  K3ConfigureWsBgMargins();
}

bool KrvTakeReplayOptions(int *argc, char **argv) {
  int n = *argc;
  if (n > 2) {
    for (int i = 1; i <= n - 2; i++) {
      if (argv[i] && std::strcmp(argv[i], "--config") == 0) KrvReplaySetConfigPath(argv[i + 1]);
    }
  }
  for (int i = 1; i < n; i++) {
    if (!argv[i] || std::strcmp(argv[i], "--replay-diagnostic") != 0) continue;
    if (i == n - 1 || !KrvReplayPlayback(argv[i + 1])) return false;
    // The entries behind the pair, with the terminating null, move down two places.
    for (int j = i; j + 2 <= n; j++) argv[j] = argv[j + 2];
    *argc = n - 2;
    break;
  }
  return true;
}

int KrvDiagnosticDesktopMain(int argc, char **argv) {
  KrvStartupLogging();
  if (!KrvTakeReplayOptions(&argc, argv)) return 2;
  DesktopGameDescriptor copy = game;
  diagnostic_prepare = KrvPrepareFrame;
  copy.after_config = diagnostic_after_config;
  copy.prepare_frame = diagnostic_prepare_frame;
  copy.after_frame = diagnostic_after_frame;
  copy.shutdown = KrvReplayShutdown;
  int result = halyard_desktop_main(&copy, argc, argv);
  KrvReplayShutdown();
  if (KrvReplayPlaying()) return KrvReplayFailed() || !KrvReplayFinished() ? 2 : result;
  return result;
}
