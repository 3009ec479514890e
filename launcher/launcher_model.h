// The launcher's records that the host fills before the launcher window runs and
// reads back afterwards: the settings block and the game's description. Least form
// until the launcher is built: only the words the desktop start-up reads exist.
#pragma once

#include <cstdint>

struct LauncherSettings {
  int32_t netplay_match;  // the player launched a netplay match
};

struct LauncherGameDesc {
  const char *title;
  const char *config_path;
  int32_t player_count;
  int32_t in_game;
  // Called by the host when the start-up is done with the launcher (0), may be null.
  void (*on_complete)(int result);
};
