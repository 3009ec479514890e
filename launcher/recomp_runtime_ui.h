// An in-game settings menu a host can lay over a running game: the host describes its
// settings as items with slash-separated paths (section, then folders), the model keeps
// the navigation state, reacts to seven abstract inputs and reads, changes and runs
// items only through the host's callbacks. Also a status line, two-press confirmation,
// one-line text entry, a toast and backdrop levels. A software renderer draws it into a
// 32-bit ARGB frame. One thread drives, draws and destroys a menu.
#pragma once

#include <cstddef>
#include <cstdint>

enum RecompRuntimeUiItemKind : int32_t {
  RECOMP_RUNTIME_UI_TOGGLE = 0,
  RECOMP_RUNTIME_UI_RANGE = 1,
  RECOMP_RUNTIME_UI_CHOICE = 2,
  RECOMP_RUNTIME_UI_ACTION = 3,
  RECOMP_RUNTIME_UI_TEXT = 4,
};

enum RecompRuntimeUiInput : int {
  RECOMP_RUNTIME_UI_INPUT_MENU = 0,
  RECOMP_RUNTIME_UI_INPUT_BACK = 1,
  RECOMP_RUNTIME_UI_INPUT_UP = 2,
  RECOMP_RUNTIME_UI_INPUT_DOWN = 3,
  RECOMP_RUNTIME_UI_INPUT_LEFT = 4,
  RECOMP_RUNTIME_UI_INPUT_RIGHT = 5,
  RECOMP_RUNTIME_UI_INPUT_ACCEPT = 6,
};

struct RecompRuntimeUiItem {
  const char *id;
  const char *path;  // "Section" or "Section/Folder/..."; null or empty: "Settings"
  const char *label;
  const char *help;
  int32_t kind;
  int32_t min, max, step;
  const char *const *choice_labels;
  size_t choice_count;  // 0: max - min + 1
  const int32_t *choice_values;
};

struct RecompRuntimeUiDesc {
  const char *title;
  const char *subtitle;
  const RecompRuntimeUiItem *items;
  size_t item_count;
  void *user;
  int (*get_value)(void *user, const RecompRuntimeUiItem *item, int32_t *out);
  int (*set_value)(void *user, const RecompRuntimeUiItem *item, int32_t value);
  int (*activate)(void *user, const RecompRuntimeUiItem *item);
  int (*is_enabled)(void *user, const RecompRuntimeUiItem *item);
  void (*on_changed)(void *user);
  void (*on_visibility)(void *user, int open);
  int (*get_text)(void *user, const RecompRuntimeUiItem *item, char *buffer, size_t size);
  int (*commit_text)(void *user, const RecompRuntimeUiItem *item, const char *text);
  const char *system;  // console id; picks the palette
  const char *select_label;
  const char *back_label;
  uint32_t flags;  // bit 0: touch layout
};

struct RecompRuntimeUi {
  RecompRuntimeUiDesc desc;
  char **section_names;
  size_t section_count;
  size_t current_section;
  size_t selection;
  int32_t open;
  int32_t items_focused;
  char folder_path[192];
  size_t folder_depth;
  size_t folder_stack[8];
  int32_t status_frames;
  float status_fraction;
  char status[48];
  RecompRuntimeUiItem *owned_items;
  const char **owned_view_labels;
  int32_t *owned_view_values;
  const char **owned_prompts;
  const RecompRuntimeUiItem *pending_confirm;
  int32_t text_active;
  char text[128];
  float backdrop_dim;
  float backdrop_opacity;
  char toast_title[96];
  char toast_body[320];
};

// The standard menu of a console runtime (one bit per supported setting).
struct RecompRuntimeSettingsDesc {
  RecompRuntimeUiDesc base;  // its items are replaced by the built list
  uint64_t features;
  uint32_t view_modes;  // bit 1: fixed widescreen, bit 2: adaptive
  const char *native_label;
  const char *fixed_label;
  const char *adaptive_label;
  int32_t window_scale_max;
  int32_t resolution_scale_max;
  const RecompRuntimeUiItem *extra_items;
  size_t extra_count;
  int32_t state_slots;
};

RecompRuntimeUi *recomp_runtime_ui_create(const RecompRuntimeUiDesc *desc);
RecompRuntimeUi *recomp_runtime_ui_create_standard(const RecompRuntimeSettingsDesc *desc);
void recomp_runtime_ui_destroy(RecompRuntimeUi *ui);
void recomp_runtime_ui_open(RecompRuntimeUi *ui);
void recomp_runtime_ui_close(RecompRuntimeUi *ui);
int recomp_runtime_ui_is_open(const RecompRuntimeUi *ui);
// 1 when the input was consumed (a closed menu consumes only a fresh MENU press).
int recomp_runtime_ui_handle_input(RecompRuntimeUi *ui, int action, int pressed, int repeat);
void recomp_runtime_ui_adjust_current(RecompRuntimeUi *ui, int direction, int activate, int repeat);
void recomp_runtime_ui_enter_section(RecompRuntimeUi *ui, size_t section);
void recomp_runtime_ui_leave_section(RecompRuntimeUi *ui);
int recomp_runtime_ui_enter_folder(RecompRuntimeUi *ui, size_t entry);
int recomp_runtime_ui_leave_folder(RecompRuntimeUi *ui);
size_t recomp_runtime_ui_page_entry_count(const RecompRuntimeUi *ui);
// The item of an item row; null for a folder row (its name copied) or a bad index.
const RecompRuntimeUiItem *recomp_runtime_ui_page_entry(const RecompRuntimeUi *ui, size_t entry, char *name,
                                                        size_t size);
void recomp_runtime_ui_page_title(const RecompRuntimeUi *ui, char *out, size_t size);
size_t recomp_runtime_ui_section_item_count(const RecompRuntimeUi *ui, size_t section);
const RecompRuntimeUiItem *recomp_runtime_ui_section_item(const RecompRuntimeUi *ui, size_t section, size_t n);
int recomp_runtime_ui_item_enabled(const RecompRuntimeUi *ui, const RecompRuntimeUiItem *item);
int recomp_runtime_ui_current_value(const RecompRuntimeUi *ui, const RecompRuntimeUiItem *item, int32_t *out);
void recomp_runtime_ui_current_text(const RecompRuntimeUi *ui, const RecompRuntimeUiItem *item, char *buffer,
                                    size_t size);
int recomp_runtime_ui_commit_text(RecompRuntimeUi *ui, const RecompRuntimeUiItem *item, const char *text);
int recomp_runtime_ui_wants_text_input(const RecompRuntimeUi *ui);
void recomp_runtime_ui_set_backdrop(RecompRuntimeUi *ui, float dim, float opacity);
void recomp_runtime_ui_set_status(RecompRuntimeUi *ui, const char *text);
// Two-press confirmation for host-driven actions: 1 on the second press.
int recomp_runtime_ui_confirm(RecompRuntimeUi *ui, const RecompRuntimeUiItem *item, const char *prompt);
void recomp_runtime_ui_set_toast(RecompRuntimeUi *ui, const char *title, const char *body);
int recomp_runtime_ui_toast_visible(const RecompRuntimeUi *ui);

// Draws the menu (when open) and its toast into 32-bit ARGB pixels; every pixel written is opaque.
void recomp_runtime_ui_render_argb8888(RecompRuntimeUi *ui, uint32_t *pixels, int width, int height, int pitch);
