// Pick requests and the built-in file browser (see launcher_browser.h). Main thread
// only; the listing is read afresh on every frame the browser is drawn.
#include "launcher/launcher_browser.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "launcher/imgui_compat.h"
#include "launcher/launcher_files.h"
#include "launcher/launcher_i18n.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_setup.h"
#include "launcher/launcher_theme.h"

BuiltinPicker g_picker;
bool g_native_picker_failed;

namespace {

char g_pick_buf[512];

bool IsFile(const std::string &p) {
  struct stat st;
  return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDir(const std::string &p) {
  struct stat st;
  return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string &p) {
  struct stat st;
  return !p.empty() && lstat(p.c_str(), &st) == 0;
}

std::string CurrentDir() {
  char buf[1024];
  return getcwd(buf, sizeof buf) ? buf : ".";
}

std::string Lower(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
  return s;
}

size_t LastSep(const std::string &p) { return p.find_last_of('/'); }

std::string FileName(const std::string &p) {
  size_t s = LastSep(p);
  return s == std::string::npos ? p : p.substr(s + 1);
}

// The parent folder: "/a/b" -> "/a", "/a" -> "/", "/" -> "/", "a/" -> "a", "a" -> "".
std::string Parent(const std::string &p) {
  size_t s = LastSep(p);
  if (s == std::string::npos) return "";
  if (s == 0) return "/";
  return p.substr(0, s);
}

void Copy(char *dst, size_t size, const std::string &src) { std::snprintf(dst, size, "%s", src.c_str()); }

void Reset() { g_picker = BuiltinPicker{}; }

void Accept(const std::string &path, bool in_popup) {
  if (in_popup) ImGui::CloseCurrentPopup();
  builtin_picker_finish(path.c_str());
}

void SaveSteps(bool in_popup) {
  std::string name = g_picker.file_text;
  if (name.empty() || FileName(name).empty()) {
    Copy(g_picker.message, sizeof g_picker.message, "Type a file name to save as.");
    return;
  }
  std::string target = name[0] == '/' ? name : std::string(g_picker.folder_text) + "/" + name;
  std::string folder = LastSep(target) == std::string::npos ? g_picker.folder_text : Parent(target);
  if (!IsDir(folder)) {
    Copy(g_picker.message, sizeof g_picker.message, "That folder does not exist.");
    return;
  }
  if (Exists(target) && !g_picker.overwrite_armed) {
    g_picker.overwrite_armed = true;
    Copy(g_picker.message, sizeof g_picker.message, "That file already exists. Press Overwrite to replace it.");
    return;
  }
  Accept(target, in_popup);
}

}  // namespace

void ui_pick(LauncherModel *model, PickRequest request) {
  if (launcher_native_file_picker_available() && request.kind >= 0 && request.kind <= 2) {
    std::vector<const char *> pats;
    for (const std::string &p : request.patterns) pats.push_back(p.c_str());
    const char *title = request.title.empty() ? nullptr : request.title.c_str();
    const char *desc = request.description.empty() ? nullptr : request.description.c_str();
    const char *const *arr = pats.empty() ? nullptr : pats.data();
    int n = (int)pats.size(), r;
    if (request.kind == 0)
      r = launcher_try_pick_file(title, arr, n, desc, g_pick_buf, sizeof g_pick_buf);
    else if (request.kind == 1)
      r = launcher_try_pick_save_file(title, arr, n, desc, g_pick_buf, sizeof g_pick_buf);
    else
      r = launcher_try_pick_folder(title, g_pick_buf, sizeof g_pick_buf);
    if (r == 1 || r == 0) {
      if (request.on_pick) request.on_pick(r == 1 ? g_pick_buf : nullptr);
      return;
    }
    g_native_picker_failed = true;
  } else if (launcher_native_file_picker_available()) {
    g_native_picker_failed = true;
  }
  open_builtin_picker(model, std::move(request));
}

void ui_pick_file(LauncherModel *model, const char *title, std::vector<std::string> patterns, const char *description,
                  std::function<void(const char *)> on_pick) {
  PickRequest r;
  if (title) r.title = title;
  r.patterns = std::move(patterns);
  if (description) r.description = description;
  r.on_pick = std::move(on_pick);
  ui_pick(model, std::move(r));
}

void ui_pick_folder(LauncherModel *model, const char *title, std::function<void(const char *)> on_pick) {
  PickRequest r;
  r.kind = 2;
  r.title = title ? title : "";
  r.on_pick = std::move(on_pick);
  ui_pick(model, std::move(r));
}

PickRequest rom_pick_request(LauncherModel *model, const char *title, const char *const *patterns, int count,
                             const char *description, bool embedded) {
  PickRequest r;
  r.title = title && *title ? title : "Select game file";
  for (int i = 0; patterns && i < count; i++)
    if (patterns[i]) r.patterns.push_back(patterns[i]);
  if (description) r.description = description;
  const char *hint = std::getenv("RECOMP_DISC_HINT");
  if (model && IsFile(model->rom_path))
    r.start_path = model->rom_path;
  else if (hint && IsFile(hint))
    r.start_path = hint;
  r.embedded = embedded;
  return r;
}

void request_rom_picker(LauncherModel *model, const char *title, const char *const *patterns, int count,
                        const char *description, bool embedded) {
  PickRequest r = rom_pick_request(model, title, patterns, count, description, embedded);
  r.on_pick = [model](const char *path) {
    if (path) launcher_model_set_rom(model, path);
  };
  ui_pick(model, std::move(r));
}

void request_bios_picker(LauncherModel *model, const char *title, bool embedded) {
  PickRequest r;
  r.title = title && *title ? title : "Select BIOS file";
  r.patterns = {"*.bin", "*.rom"};
  r.description = "BIOS image (.bin .rom)";
  if (model && model->settings.bios_path[0]) r.start_path = model->settings.bios_path;
  r.embedded = embedded;
  r.on_pick = [model](const char *path) {
    if (path && model) launcher_model_request_bios_path(model, path);
  };
  ui_pick(model, std::move(r));
}

void open_builtin_picker(LauncherModel *model, PickRequest request) {
  Reset();
  BuiltinPicker &p = g_picker;
  p.open = true;
  p.embedded = request.embedded;
  p.kind = request.kind;
  p.patterns = std::move(request.patterns);
  p.description = std::move(request.description);
  p.on_pick = std::move(request.on_pick);
  const char *fallback = p.kind == 2 ? "Select folder" : p.kind == 1 ? "Save file" : "Select file";
  Copy(p.title, sizeof p.title, request.title.empty() ? fallback : request.title);
  std::string candidate;
  const char *appimage = std::getenv("RECOMP_APPIMAGE_PATH");
  const char *home = std::getenv("HOME");
  if (IsFile(request.start_path) || IsDir(request.start_path))
    candidate = request.start_path;
  else if (model && IsFile(model->rom_path))
    candidate = model->rom_path;
  else if (appimage && IsDir(Parent(appimage)))
    candidate = Parent(appimage);
  else if (home)
    candidate = home;
  else
    candidate = CurrentDir();
  if (IsFile(candidate)) {
    if (p.kind != 2) Copy(p.file_text, sizeof p.file_text, candidate);
    candidate = Parent(candidate);
  }
  Copy(p.folder_text, sizeof p.folder_text, IsDir(candidate) ? candidate : CurrentDir());
  p.focus_file = true;
}

bool builtin_picker_matches(const std::vector<std::string> &patterns, const char *path) {
  if (patterns.empty()) return true;
  std::string name = Lower(FileName(path ? path : ""));
  for (const std::string &raw : patterns) {
    std::string pat = Lower(raw);
    if (pat.empty() || pat == "*" || pat == "*.*") return true;
    if (pat[0] == '*') {
      std::string tail = pat.substr(1);
      if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) return true;
    } else if (name == pat) {
      return true;
    }
  }
  return false;
}

void builtin_picker_finish(const char *path) {
  std::function<void(const char *)> cb = std::move(g_picker.on_pick);
  Reset();
  if (cb) cb(path);
}

bool builtin_picker_list(std::vector<PickerEntry> *out) {
  out->clear();
  std::string folder = g_picker.folder_text;
  DIR *d = opendir(folder.c_str());
  if (!d) return false;
  while (struct dirent *e = readdir(d)) {
    if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
    std::string path = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + e->d_name;
    bool dir;
    if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      struct stat st;
      if (stat(path.c_str(), &st) != 0) continue;
      dir = S_ISDIR(st.st_mode);
    } else {
      dir = e->d_type == DT_DIR;
    }
    if (g_picker.kind == 2 && !dir) continue;
    if (!dir && !builtin_picker_matches(g_picker.patterns, path.c_str())) continue;
    out->push_back({path, dir});
  }
  closedir(d);
  std::sort(out->begin(), out->end(), [](const PickerEntry &a, const PickerEntry &b) {
    if (a.is_dir != b.is_dir) return a.is_dir;
    return Lower(FileName(a.path)) < Lower(FileName(b.path));
  });
  return true;
}

void builtin_picker_up() {
  std::string parent = Parent(g_picker.folder_text);
  if (parent.empty()) return;
  Copy(g_picker.folder_text, sizeof g_picker.folder_text, parent);
  g_picker.file_text[0] = g_picker.message[0] = '\0';
}

void builtin_picker_home() {
  const char *home = std::getenv("HOME");
  if (!home) return;
  Copy(g_picker.folder_text, sizeof g_picker.folder_text, home);
  g_picker.file_text[0] = g_picker.message[0] = '\0';
}

void builtin_picker_choose(const PickerEntry &entry) {
  if (entry.is_dir) {
    Copy(g_picker.folder_text, sizeof g_picker.folder_text, entry.path);
    g_picker.file_text[0] = '\0';
  } else {
    Copy(g_picker.file_text, sizeof g_picker.file_text, entry.path);
  }
  g_picker.message[0] = '\0';
}

const char *builtin_picker_action_label() {
  if (g_picker.kind == 2) return "Use this folder";
  if (g_picker.kind == 1) return g_picker.overwrite_armed ? "Overwrite" : "Save here";
  return "Use selected file";
}

void builtin_picker_action(bool in_popup) {
  BuiltinPicker &p = g_picker;
  if (p.kind == 2) {
    if (IsDir(p.folder_text))
      Accept(p.folder_text, in_popup);
    else
      Copy(p.message, sizeof p.message, "Open an existing folder first.");
  } else if (p.kind == 1) {
    SaveSteps(in_popup);
  } else if (IsFile(p.file_text) && builtin_picker_matches(p.patterns, p.file_text)) {
    Accept(p.file_text, in_popup);
  } else if (!p.description.empty()) {
    std::snprintf(p.message, sizeof p.message, "Select an existing file matching: %s", p.description.c_str());
  } else {
    Copy(p.message, sizeof p.message, "Select an existing file of the right type.");
  }
}

void draw_builtin_rom_picker_contents(const LauncherTheme &theme, bool in_popup) {
  BuiltinPicker &p = g_picker;
  const ImVec4 dim(theme.text_dim[0], theme.text_dim[1], theme.text_dim[2], theme.text_dim[3]);
  ImGui::TextColored(ImVec4(theme.accent[0], theme.accent[1], theme.accent[2], theme.accent[3]), "%s", p.title);
  ImGui::TextColored(dim, "Built-in browser (no desktop file-picker service required)");
  if (!p.description.empty()) ImGui::TextColored(dim, "Showing: %s", p.description.c_str());
  ImGui::Dummy(ImVec2(0, 6));
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(launcher_i18n_text("Folder"));
  ImGui::SameLine();
  ImGui::SetNextItemWidth(500);
  if (ImGui::InputText("##builtin_picker_directory", p.folder_text, sizeof p.folder_text,
                       ImGuiInputTextFlags_EnterReturnsTrue)) {
    if (IsDir(p.folder_text))
      p.message[0] = '\0';
    else
      Copy(p.message, sizeof p.message, "That folder does not exist or cannot be opened.");
  }
  if (ImGui::Button("Up", ImVec2(82, 30))) builtin_picker_up();
  ImGui::SameLine();
  if (ImGui::Button("Home", ImVec2(82, 30))) builtin_picker_home();
  static std::vector<PickerEntry> s_entries;  // reused so a frame does not allocate the list anew
  bool listed = builtin_picker_list(&s_entries);
  if (!listed && !p.message[0]) Copy(p.message, sizeof p.message, "Unable to open this folder.");
  ImGui::BeginChild("##builtin_picker_entries", ImVec2(-1, 300), true);
  const PickerEntry *clicked = nullptr;
  for (const PickerEntry &e : s_entries) {
    std::string label = (e.is_dir ? "[Folder] " : "") + FileName(e.path) + "##" + e.path;
    bool selected = !e.is_dir && e.path == p.file_text;
    if (ImGui::Selectable(label.c_str(), selected, ImGuiSelectableFlags_AllowDoubleClick)) clicked = &e;
  }
  ImGui::EndChild();
  if (clicked) builtin_picker_choose(*clicked);
  if (p.kind != 2) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(p.kind == 1 ? "Save as" : "File");
    ImGui::SameLine();
    if (p.focus_file) {
      ImGui::SetKeyboardFocusHere();
      p.focus_file = false;
    }
    ImGui::SetNextItemWidth(-1);
    if (ImGui::InputText("##builtin_picker_selected", p.file_text, sizeof p.file_text)) p.overwrite_armed = false;
  }
  if (p.message[0]) ImGui::TextColored(ImVec4(theme.bad[0], theme.bad[1], theme.bad[2], theme.bad[3]), "%s", p.message);
  ImGui::Dummy(ImVec2(0, 6));
  if (ImGui::Button(builtin_picker_action_label(), ImVec2(180, 34))) {
    builtin_picker_action(in_popup);
    return;
  }
  ImGui::SameLine();
  if (ImGui::Button(launcher_i18n_text("Cancel"), ImVec2(110, 34))) {
    if (in_popup) ImGui::CloseCurrentPopup();
    builtin_picker_finish(nullptr);
  }
}
