// The binding model: the layer between the controller and hotkey pages and the
// binding files of the console the launcher serves. It picks each console's key and
// pad stores by system name, keeps the model's display rows (BindingDisplay) and
// writes every change through to the owning store at once, then refreshes the labels.
// For the SNES it also keeps the players' pad mappings in config.ini [GamepadMap] and
// per-pad profiles in [Controller.<guid>]; for the PlayStation and N64 it matches
// connected pads to players through the pad profile store. Players are 1-based
// (1..8) unless a comment says otherwise. Main thread only.
#pragma once

#include "launcher/launcher_input.h"
#include "launcher/launcher_model.h"

// Paths set by launcher_binds_load (empty: "config.ini" and the console's default file).
extern char g_launcher_config_path[1024];
extern char g_launcher_keybinds_path[1024];

// The starting display rows of a new model (player 1's default key names).
void launcher_binds_init_display(LauncherModel *model);
void launcher_binds_load(LauncherModel *model, const char *config_path, const char *binding_path);
void launcher_binds_refresh(LauncherModel *model);
void reload_player_display(LauncherModel *model, int player);
void launcher_binds_refresh_camera(LauncherModel *model);
void launcher_binds_set_button(LauncherModel *model, int player, int button, int code);
void launcher_binds_set_button_slot(LauncherModel *model, int player, int button, int slot, int code);
void launcher_binds_set_field(LauncherModel *model, int player, int input, int slot, int kind, int value);
// kind 0 none, 1 gamepad button, 2 axis (sign < 0 the negative direction).
void launcher_binds_set_pad_button(LauncherModel *model, int player, int button, int kind, int index, int sign);
void launcher_binds_reset_player(LauncherModel *model, int player);
void launcher_binds_set_hotkey(LauncherModel *model, int hotkey, int keycode, int modifiers);
void launcher_binds_set_zapper(int mouse, int crosshair);
void launcher_binds_set_camera(LauncherModel *model, int action, int code);
void launcher_binds_reset_camera(LauncherModel *model);
// Flip the light-gun choices when the light gun is offered: written to the NES store,
// or with assist bindings to the settings' overrides (1 on, -1 off).
void launcher_model_toggle_zapper_mouse(LauncherModel *model);
void launcher_model_toggle_zapper_crosshair(LauncherModel *model);
// Label of a key binding code: "(unbound)", "Mouse1".."Mouse5" or the key's name.
const char *launcher_binds_key_label(int code);
// Config key of hotkey 0..17 under [KeyMap] ("Fullscreen" ...); null outside.
const char *launcher_hotkey_key(int hotkey);

// SNES pad mappings in config.ini. Player indexes are 0-based here.
void snes_gamepad_read_config_order(int player_index, char out[12][48]);
void snes_gamepad_write_config_order(int player_index, const char tokens[12][48]);
void snes_gamepad_reset_player(int player_index);
void snes_gamepad_set_button(LauncherModel *model, int player_index, int page_button, int kind, int index, int sign);
void snes_gamepad_label(const char *token, char out[32]);
int snes_profile_get(const char *guid, const char *key, char *out, int size);
int launcher_binds_snes_profile_exists(LauncherModel *model, int player);
void launcher_binds_save_snes_gamepad(LauncherModel *model, int player);
void launcher_binds_rename_snes_gamepad(LauncherModel *model, int player, const char *name);
void launcher_binds_delete_snes_gamepad(LauncherModel *model, int player);
void launcher_binds_apply_snes_pad_profile(LauncherModel *model, int player);
void launcher_binds_hydrate_snes_pad_names(LauncherModel *model, const LauncherPadInfo *pads, int count);

// PlayStation and N64 pad identities.
void launcher_binds_hydrate_psx_pad_names(LauncherModel *model);
void launcher_binds_sync_psx_pad_sources(LauncherModel *model, const LauncherPadInfo *pads, int count);
void launcher_binds_apply_psx_pad_profile(LauncherModel *model, int player_index);  // 0-based
void launcher_binds_save_psx_gamepad(LauncherModel *model, int player);
void launcher_binds_rename_psx_gamepad(LauncherModel *model, int player, const char *name);
void launcher_binds_delete_psx_gamepad(LauncherModel *model, int player);
void launcher_binds_save_psx_keyboard(LauncherModel *model, int player);
void launcher_binds_prepare_psx_launch(LauncherModel *model, const LauncherPadInfo *pads, int count);
int launcher_binds_psx_known_count();
int launcher_binds_psx_known_at(int index, char *guid_out, int guid_size, char *name_out, int name_size);
int launcher_binds_psx_name_is_custom(const char *guid);
void launcher_binds_save_n64_gamepad(LauncherModel *model, int player);
void launcher_binds_rename_n64_gamepad(LauncherModel *model, int player, const char *name);
void launcher_binds_delete_n64_gamepad(LauncherModel *model, int player);
// Default name of a pad identity: "Controller", "Controller %s" or "Controller …%s".
void launcher_binds_default_pad_name(const char *guid, char out[64]);
