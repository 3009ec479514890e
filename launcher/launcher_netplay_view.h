// The launcher's netplay pages: the mode page with its two cards, the Player Name
// dialog, the lobby list and the lobby. Online work goes through the host's netplay
// service; this system's host supplies none, so the lobby pages draw nothing, the
// online card offers guest play and no socket is opened here. The page switch calls
// these for views 3, 7 and 8 and draws the dialog every frame.
#pragma once

#include "launcher/launcher_theme.h"

struct LauncherModel;

// The name other players see: the saved player name (no service signs anyone in).
const char *np_effective_name(const LauncherModel *model);
// A large clickable card; true when clicked this frame.
bool np_mode_card(const LauncherTheme &theme, const char *id, const char *title, const char *description, float width,
                  bool accent);
void draw_netplay_mode_page(LauncherModel *model, const LauncherTheme &theme);
void draw_netplay_player_modal(LauncherModel *model, const LauncherTheme &theme);
// Saves the Player Name dialog's edit buffer (Save or Enter); false when nothing was saved.
bool np_save_player_name(LauncherModel *model);
// The dialog's Cancel.
void np_cancel_player_name(LauncherModel *model);
// The lobby list (view 3) and the lobby (view 7): nothing without a netplay service.
void draw_netplay(LauncherModel *model, const LauncherTheme &theme);
void draw_lobby(LauncherModel *model, const LauncherTheme &theme);
