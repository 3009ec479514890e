// How launcher pages ask for a path: a pick request (what is wanted and the callback
// that receives the answer), run through the desktop's own dialog and, when none can
// be used, the launcher's built-in file browser drawn inside the window. The browser
// serves one request at a time; its logic (take-over, listing, Up, Home, the action
// button) is callable without drawing, the drawing is one function the hosts call.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct LauncherModel;

struct PickRequest {
  int kind = 0;  // 0 open a file, 1 save to a file, 2 choose a folder
  std::string title;
  std::vector<std::string> patterns;
  std::string description;
  std::string start_path;
  bool embedded = false;
  std::function<void(const char *)> on_pick;  // the path, or null for a cancel
};

struct BuiltinPicker {
  bool open = false, embedded = false, focus_file = false;
  int kind = 0;
  char title[96] = "Select file";
  char folder_text[1024] = "";
  char file_text[1024] = "";
  char message[256] = "";
  bool overwrite_armed = false;
  std::vector<std::string> patterns;
  std::string description;
  std::function<void(const char *)> on_pick;
};

struct PickerEntry {
  std::string path;
  bool is_dir;
};

extern BuiltinPicker g_picker;
// Set the first time a desktop dialog fails; never cleared.
extern bool g_native_picker_failed;

void ui_pick(LauncherModel *model, PickRequest request);
void ui_pick_file(LauncherModel *model, const char *title, std::vector<std::string> patterns, const char *description,
                  std::function<void(const char *)> on_pick);
void ui_pick_folder(LauncherModel *model, const char *title, std::function<void(const char *)> on_pick);
PickRequest rom_pick_request(LauncherModel *model, const char *title, const char *const *patterns, int count,
                             const char *description, bool embedded);
void request_rom_picker(LauncherModel *model, const char *title, const char *const *patterns, int count,
                        const char *description, bool embedded);
void request_bios_picker(LauncherModel *model, const char *title, bool embedded);

// The built-in browser.
void open_builtin_picker(LauncherModel *model, PickRequest request);
bool builtin_picker_matches(const std::vector<std::string> &patterns, const char *path);
// Resets the browser, then calls the request's callback with the path (null = cancel).
void builtin_picker_finish(const char *path);
// The entries of the browser's folder as it would list them now (directories first,
// then fitting files, each group by name ignoring the case of A-Z); false when the
// folder cannot be opened.
bool builtin_picker_list(std::vector<PickerEntry> *out);
void builtin_picker_up();
void builtin_picker_home();
// A click on a listed entry: enters a folder or selects a file.
void builtin_picker_choose(const PickerEntry &entry);
// The action button ("Use selected file", "Save here"/"Overwrite", "Use this folder"):
// accepts (ending the request) or leaves a message.
void builtin_picker_action(bool in_popup);
const char *builtin_picker_action_label();
// Draws the browser; in_popup when it is inside its own modal dialog.
void draw_builtin_rom_picker_contents(const struct LauncherTheme &theme, bool in_popup);
