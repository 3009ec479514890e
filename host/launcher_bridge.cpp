// The launcher bridge (least form, see launcher_bridge.h). Called by the desktop
// start-up and the main loop.
#include "host/launcher_bridge.h"

#include <cstdio>
#include <cstring>

#include "host/desktop_game.h"
#include "launcher/launcher_model.h"

void BuildLauncherSettings(LauncherSettings *settings, LauncherGameDesc *desc, const char *config_path, bool in_game) {
  if (settings) std::memset(settings, 0, sizeof *settings);
  if (!desc) return;
  std::memset(desc, 0, sizeof *desc);
  desc->title = g_game ? g_game->display_name : nullptr;
  desc->config_path = config_path;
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
