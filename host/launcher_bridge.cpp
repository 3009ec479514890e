// The launcher bridge (least form, see launcher_bridge.h). Called by the desktop
// start-up and the main loop.
#include "host/launcher_bridge.h"

#include <cstdio>
#include <cstring>

#include "host/desktop_game.h"
#include "host/exe_paths.h"
#include "host/host_main.h"
#include "launcher/launcher_model.h"

static bool launcher_exe_dir(char *out, size_t size) {
  if (!halyard_exe_dir_path("", out, size)) return false;
  size_t n = std::strlen(out);
  while (n > 1 && (out[n - 1] == '/' || out[n - 1] == '\\')) out[--n] = 0;
  return n > 0;
}

void InstallLauncherHooks() { g_launcher_exe_dir_hook = launcher_exe_dir; }

void BuildLauncherSettings(LauncherSettings *settings, LauncherGameDesc *desc, const char *config_path, bool in_game) {
  if (settings) std::memset(settings, 0, sizeof *settings);
  if (!desc) return;
  std::memset(desc, 0, sizeof *desc);
  desc->title = g_game ? g_game->display_name : nullptr;
  // Named even when it is the default, so the launcher keeps its window size beside it.
  desc->config_path = config_path && *config_path ? config_path : "config.ini";
  // The launcher's key table edits the keybinds.ini the host reads: beside the program.
  static char keybinds[1024];
  const char *program = g_program_path ? g_program_path : "";
  const char *cut = std::strrchr(program, '/');
  std::snprintf(keybinds, sizeof keybinds, "%.*skeybinds.ini", cut ? (int)(cut - program + 1) : 0, program);
  desc->keybinds_path = keybinds;
  desc->system_name = "SUPER NINTENDO";
  desc->media_noun = "ROM";
  int players = g_game ? g_game->player_count : 1;
  desc->max_players = players < 1 ? 1 : players;
  desc->in_game = in_game;
}

void ApplyLauncherSettings(const LauncherSettings *, const char *) {}
void ApplyLiveSettings(const HostConfig *) {}

uint32_t RunInGameLauncher(bool *, const char **) {
  std::fprintf(stderr, "[Launcher] the in-game launcher is not in this build\n");
  return 0;
}
