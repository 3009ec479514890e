// The launcher's smaller cards and rows kept apart from the main panels: the shader
// preset row of the display panel, the identity and solar-sensor cards, the save
// panel's memory-card slots, the Transfer Pak cards, and the mouse, motion and camera
// sections of the controller configuration view. The pure parts (preset scanning and
// matching, card layouts, the gyro meter's value) are plain functions the pages and
// the tests share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "launcher/launcher_theme.h"

struct LauncherModel;

// ---- Shader presets -------------------------------------------------------------------

struct ShaderPresetEntry {
  std::string label;  // display name made from the relative path
  std::string path;   // full path with "/" separators
};

extern std::vector<ShaderPresetEntry> g_shader_presets;

// The presets under root (".glsl" and ".glslp" files, any case; no component starting
// with "_" or "."), sorted by label. An absent or unreadable folder gives none; an
// error while walking keeps what was found.
void shader_presets_scan(const std::string &root, std::vector<ShaderPresetEntry> &out);
// Rescans the launcher's "assets/shaders" into g_shader_presets.
void refresh_shader_presets();
// Whether the stored setting names the entry's file, directly or as an asset path.
bool shader_path_matches(const char *entry_path, const char *stored);
// The text stored for a chosen entry: for the SUPER NINTENDO "assets/shaders/" and
// the path below the presets folder, else the path relative to the working folder;
// the full path when no relative one can be made.
std::string shader_stored_path(const LauncherModel *model, const std::string &entry_path, const std::string &root);
void draw_shader_row(LauncherModel *model, const LauncherTheme &theme);

// ---- Cards of the registry ---------------------------------------------------------------

int avail_identity(const LauncherModel *model);
int avail_tpak(const LauncherModel *model);
int avail_solar(const LauncherModel *model);
void panel_identity_draw(LauncherModel *model, const LauncherTheme *theme);
void panel_solar_draw(LauncherModel *model, const LauncherTheme *theme);
void panel_tpak_draw(LauncherModel *model, const LauncherTheme *theme);
// Whether a port's pak kind (0 none, 1 Transfer Pak) has a card body.
bool pak_kind_has_body(int kind);
void draw_pak_card(LauncherModel *model, const LauncherTheme &theme, int port, float width);
void pak_body_transfer(LauncherModel *model, const LauncherTheme &theme, int port);

// The pak-kind combo of one port; choosing the other kind toggles the port's pak.
void pak_kind_picker(LauncherModel *model, int port, float width);
// Columns of the pak panel for a number of cards: clamp((gap + avail) / (300 + gap), 1, cards).
int pak_columns(float avail, float gap, int cards);

// ---- Memory cards --------------------------------------------------------------------------

struct MemcardLayout {
  float width;  // of one card
  int per_row;  // 1: the second card goes below
};
// How n (1 or 2, anything else 2) cards of 300 pixels share avail with gap between them.
MemcardLayout memcard_layout(int n, float avail, float gap);
// Used blocks among bits 0..14 of the mask.
int memcard_block_count(uint16_t mask);
// The card's file name, or "Memory Card <slot + 1>" when the path names no file.
void memcard_name(const char *path, int slot, char *out, size_t size);
// The picture height of a slot: 108, or in fill mode from the width and height left.
float memcard_picture_height(bool fill, float width, float avail_h);
void draw_memcard_slot(LauncherModel *model, const LauncherTheme &theme, int slot);
// The memory-card cards of the save panel (the "psx" profiles).
void draw_memcard_cards(LauncherModel *model, const LauncherTheme &theme);

// ---- Assist tools ---------------------------------------------------------------------------

// Whether shortcut tables get a Controller column: always except on "psx", where
// player 1 must be on a connected gamepad.
bool assist_pad_column_available(const LauncherModel *model);
// The Controller cell's text of a shortcut's pad code: on "psx" a single button or
// axis (1..999) is written "select + <name>".
void assist_pad_text(const LauncherModel *model, int code, char *out, size_t size);
// The hint under a "psx" shortcut table when a shortcut is a single input.
void draw_assist_pad_chord_hint(LauncherModel *model, const LauncherTheme &theme);
void draw_assist_tools(LauncherModel *model, const LauncherTheme &theme);

// ---- PlayStation binding grids -------------------------------------------------------------------

// The PlayStation button names (24: pad, shoulders, Start and Select, both sticks).
const char *psx_button_name(int button);
// How often a bound key label occurs among player p's 24 primary and 24 alternate
// labels ("(unbound)" and empty labels count 0).
int psx_key_label_count(const LauncherModel *model, int p, const char *label);
// The buttons, in button order and joined by ", ", that carry slot's label of button
// i in another slot; cut before the name that would pass 159 characters.
void psx_also_bound(const LauncherModel *model, int p, int i, int slot, char *out, size_t size);
// The "psx" grid of player p: gamepad bindings for a player on a known pad, else keys.
void draw_psx_binding_grid(LauncherModel *model, const LauncherTheme &theme, int p);

// The light-gun and shortcut sections below the binding grid, each when it applies.
void draw_config_lower_sections(LauncherModel *model, const LauncherTheme &theme);

// ---- Footer focus shortcut ---------------------------------------------------------------------

// Whether the right face button or Start of any pad went down since the last call:
// masks are the pads' button masks (bit n: SDL gamepad button n), prev the masks of
// the last call, updated here. The first 8 pads count.
bool pad_focus_press(const uint32_t *masks, int count, uint32_t prev[8]);
// The same for the connected pads (g_pads); call once per frame.
bool gamepad_focus_shortcut_pressed();

// ---- Controller configuration view -------------------------------------------------------

// The motion meter's output for a gyro rate in radians per second: -128 x rate x
// sensitivity, clamped to +-1536.
float gyro_output(float rate, float sensitivity);
// The mouse, motion and 3D camera sections of player p, each when it applies.
void draw_config_extra_sections(LauncherModel *model, const LauncherTheme &theme, int p);
