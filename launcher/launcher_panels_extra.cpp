// The shader row, identity and solar-sensor cards, memory-card slots, Transfer Pak
// cards and the configuration view's mouse, motion and camera sections (see
// launcher_panels_extra.h). Each reads the model and changes it through its operations.
#include "launcher/launcher_panels_extra.h"

#include <SDL.h>
#include <imgui_internal.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/launcher_mod_provider.h"
#include "launcher/launcher_backend.h"
#include "launcher/launcher_binds.h"
#include "launcher/launcher_browser.h"
#include "launcher/launcher_capture.h"
#include "launcher/launcher_devices.h"
#include "launcher/launcher_display.h"
#include "launcher/launcher_i18n.h"
#include "launcher/launcher_input.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_ui.h"

namespace fs = std::filesystem;

std::vector<ShaderPresetEntry> g_shader_presets;

namespace {

const char *T(const char *s) { return launcher_i18n_text(s); }

ImVec4 C(const float *c) { return theme_colour(c); }

// A tooltip after the pointer has rested on the item for a moment (this ImGui has no
// hover-delay flag of its own).
void DelayedTip(const char *text) {
  if (ImGui::IsItemHovered() && GImGui->HoveredIdTimer > 0.4f) ImGui::SetTooltip("%s", text);
}

const std::string &PresetRoot() {
  static const std::string root = asset("assets/shaders");
  return root;
}

// Words of the relative path: separators, dashes and underscores become spaces, and
// each word starts with a capital.
std::string PresetLabel(const fs::path &rel) {
  fs::path stemmed = rel;
  stemmed.replace_extension();
  std::string text = stemmed.generic_string();
  bool start = true;
  for (char &c : text) {
    if (c == '-' || c == '/' || c == '_') c = ' ';
    if (start && c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    start = c == ' ' || c == '\t' || c == '\n';
  }
  return text;
}

bool HiddenComponent(const fs::path &rel) {
  for (const fs::path &part : rel) {
    std::string s = part.string();
    if (!s.empty() && (s[0] == '_' || s[0] == '.')) return true;
  }
  return false;
}

bool SameFile(const fs::path &a, const fs::path &b) {
  std::error_code ec;
  bool same = fs::equivalent(a, b, ec);
  return !ec && same;
}

}  // namespace

void shader_presets_scan(const std::string &root, std::vector<ShaderPresetEntry> &out) {
  out.clear();
  std::error_code ec;
  if (!fs::is_directory(fs::status(root, ec)) || ec) return;
  fs::recursive_directory_iterator it(root, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry &entry = *it;
    std::error_code type_ec;
    fs::file_status st = entry.symlink_status(type_ec);
    if (st.type() == fs::file_type::symlink || st.type() == fs::file_type::unknown) st = entry.status(type_ec);
    if (type_ec || !fs::is_regular_file(st)) continue;
    std::string ext = entry.path().extension().string();
    for (char &c : ext)
      if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    if (ext != ".glsl" && ext != ".glslp") continue;
    std::error_code rel_ec;
    fs::path rel = fs::relative(entry.path(), root, rel_ec);
    if (rel_ec || rel.empty() || HiddenComponent(rel)) continue;
    out.push_back({PresetLabel(rel), entry.path().generic_string()});
  }
  std::sort(out.begin(), out.end(),
            [](const ShaderPresetEntry &a, const ShaderPresetEntry &b) { return a.label < b.label; });
}

void refresh_shader_presets() { shader_presets_scan(PresetRoot(), g_shader_presets); }

bool shader_path_matches(const char *entry_path, const char *stored) {
  if (!entry_path || !stored || !*stored) return false;
  return SameFile(entry_path, stored) || SameFile(entry_path, asset(stored));
}

std::string shader_stored_path(const LauncherModel *m, const std::string &entry_path, const std::string &root) {
  std::error_code ec;
  fs::path rel;
  bool snes = m->system_name && !std::strcmp(m->system_name, "SUPER NINTENDO");
  if (snes) {
    fs::path below = fs::relative(entry_path, root, ec);
    if (!ec && !below.empty()) rel = fs::path("assets/shaders") / below;
  } else {
    fs::path cwd = fs::current_path(ec);
    if (!ec) rel = fs::relative(entry_path, cwd, ec);
  }
  if (ec || rel.empty()) return entry_path;
  return rel.generic_string();
}

void draw_shader_row(LauncherModel *m, const LauncherTheme &t) {
  if (!m->shader_offered) return;
  const char *stored = m->settings.shader_path;
  bool set = stored[0] != 0;
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(C(t.text_dim), "%s", T("Shader"));
  ImGui::SameLine(0, t.panel_gap);
  refresh_shader_presets();
  const char *preview = set ? T("Custom") : T("None");
  bool matched = false;
  for (const ShaderPresetEntry &e : g_shader_presets)
    if (shader_path_matches(e.path.c_str(), stored)) {
      preview = e.label.c_str();
      matched = true;
      break;
    }
  bool custom = set && !matched;
  float w = std::max(120.0f, ImGui::GetContentRegionAvail().x - 78 - 72 - 64 - 3 * t.item_gap);
  ImGui::SetNextItemWidth(w);
  if (ImGui::BeginCombo("##shader_preset", preview)) {
    refresh_shader_presets();
    if (ImGui::Selectable(T("None"), !set)) launcher_model_clear_shader_path(m);
    for (size_t i = 0; i < g_shader_presets.size(); i++) {
      const ShaderPresetEntry &e = g_shader_presets[i];
      ImGui::PushID((int)i);
      if (ImGui::Selectable(e.label.c_str(), shader_path_matches(e.path.c_str(), stored))) {
        std::string keep = shader_stored_path(m, e.path, PresetRoot());
        launcher_model_set_shader_path(m, keep.c_str());
      }
      DelayedTip(e.path.c_str());
      ImGui::PopID();
    }
    if (custom) {
      ImGui::BeginDisabled();
      ImGui::Selectable(T("Custom"), true);
      ImGui::EndDisabled();
    }
    ImGui::EndCombo();
  } else if (set) {
    DelayedTip(stored);
  }
  ImGui::SameLine(0, t.item_gap);
  if (ImGui::Button(T("Browse"), ImVec2(78, 30)))
    ui_pick_file(m, "Select GLSL shader", {"*.glsl", "*.glslp"}, "GLSL shader (.glsl .glslp)", [m](const char *path) {
      if (path) launcher_model_set_shader_path(m, path);
    });
  ImGui::SameLine(0, t.item_gap);
  if (ImGui::Button(T("Folder"), ImVec2(72, 30))) {
    // The platform layer has no way to open a folder in the desktop shell: the
    // button only makes sure the folder is there.
    std::error_code ec;
    fs::create_directories(PresetRoot(), ec);
  }
  DelayedTip("Open assets/shaders to add presets.");
  ImGui::SameLine(0, t.item_gap);
  ImGui::BeginDisabled(!set);
  if (ImGui::Button(T("Clear"), ImVec2(64, 30))) launcher_model_clear_shader_path(m);
  ImGui::EndDisabled();
}

// ---- Identity and solar sensor ----------------------------------------------------------

int avail_identity(const LauncherModel *m) { return m->identity_offered; }
int avail_solar(const LauncherModel *m) { return m->solar_offered; }

void panel_identity_draw(LauncherModel *m, const LauncherTheme *t) {
  ImGuiCompat::BeginChild("identity", ImVec2(0, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  eyebrow_tracked(T("ONLINE"));
  ImGui::TextUnformatted(T("Player name"));
  ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x);
  ImGui::InputTextWithHint("##identity_name", T("console default"), m->settings.console_nickname,
                           sizeof m->settings.console_nickname);
  if (ImGui::IsItemHovered())
    ImGui::SetTooltip("The name other players see online (the console nickname). Leave empty for the default.");
  if (m->identity_note && *m->identity_note) {
    ImGui::Dummy(ImVec2(0, 4));
    ImGui::PushStyleColor(ImGuiCol_Text, C(t->text_dim));
    ImGui::TextWrapped("%s", m->identity_note);
    ImGui::PopStyleColor();
  }
  ImGuiCompat::EndChild();
}

namespace {

// Places the cursor so that a control of width w ends at the right edge.
void AtRight(float w) {
  float x = ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x - w;
  ImGui::SameLine(std::max(x, ImGui::GetCursorPosX()));
}

// One editable text of the solar card: the stored value with Edit, or a field with
// Save and Cancel. Enter saves without the Save button.
void SolarTextRow(LauncherModel *m, const LauncherTheme &t, const char *label, const char *field, const char *stored,
                  const char *empty, char *buf, size_t size, bool *editing, float min_w, const char *suffix,
                  void (*save)(LauncherModel *, const char *)) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(C(t.text_dim), "%s", T(label));
  char id[32];
  if (*editing) {
    ImGui::SameLine(0, t.panel_gap);
    ImGui::SetNextItemWidth(std::max(min_w, ImGui::GetContentRegionAvail().x - 156 - 2 * t.item_gap));
    bool enter = ImGui::InputText(field, buf, size, ImGuiInputTextFlags_EnterReturnsTrue);
    bool done = enter;
    if (!enter) {
      ImGui::SameLine(0, t.item_gap);
      std::snprintf(id, sizeof id, "%s%s", T("Save"), suffix);
      done = ImGui::Button(id, ImVec2(78, 28));
    }
    if (done) {
      save(m, buf);
      *editing = false;
    }
    ImGui::SameLine(0, t.item_gap);
    std::snprintf(id, sizeof id, "%s%s", T("Cancel"), suffix);
    if (ImGui::Button(id, ImVec2(78, 28))) *editing = false;
    return;
  }
  ImGui::SameLine(0, t.panel_gap);
  if (*stored)
    ImGui::TextColored(C(t.text), "%s", stored);
  else
    ImGui::TextColored(C(t.text_dim), "%s", empty);
  AtRight(78);
  std::snprintf(id, sizeof id, "%s%s", T("Edit"), suffix);
  if (ImGui::Button(id, ImVec2(78, 28))) {
    std::snprintf(buf, size, "%s", stored);
    *editing = true;
  }
}

char s_zip_buf[16], s_cc_buf[8];
bool s_zip_editing, s_cc_editing;

}  // namespace

void panel_solar_draw(LauncherModel *m, const LauncherTheme *th) {
  const LauncherTheme &t = *th;
  LauncherSettings &s = m->settings;
  ImGuiCompat::BeginChild("solar", ImVec2(0, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  eyebrow_tracked(T("SOLAR SENSOR"));
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(C(t.text_dim), "%s", T("Light source"));
  AtRight(96 * 2 + t.item_gap);
  if (ImGui::Button(s.solar_source == 0 ? "Live \xE2\x9C\x93" : "Live", ImVec2(96, 28)))
    launcher_model_set_solar_source(m, 0);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Read the current sunlight where you are.");
  ImGui::SameLine(0, t.item_gap);
  if (ImGui::Button(s.solar_source == 1 ? "Fixed \xE2\x9C\x93" : "Fixed", ImVec2(96, 28)))
    launcher_model_set_solar_source(m, 1);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Hold a chosen level. Makes no network request.");
  ImGui::Dummy(ImVec2(0, 4));
  if (s.solar_source == 1) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextColored(C(t.text_dim), "%s", T("Level"));
    AtRight(200);
    int level = s.solar_manual_step;
    ImGui::SetNextItemWidth(200);
    if (ImGui::SliderInt("##solarlevel", &level, 0, 8, "%d / 8")) launcher_model_set_solar_manual_step(m, level);
  } else {
    SolarTextRow(m, t, "Postal code", "##solarzip", s.solar_zip, "(not set \xE2\x80\x94 sensor stays dark)", s_zip_buf,
                 sizeof s_zip_buf, &s_zip_editing, 80, "", launcher_model_set_solar_zip);
    ImGui::Dummy(ImVec2(0, 4));
    SolarTextRow(m, t, "Country", "##solarcc", s.solar_country, "us", s_cc_buf, sizeof s_cc_buf, &s_cc_editing, 60,
                 "##cc", launcher_model_set_solar_country);
    ImGui::Dummy(ImVec2(0, 4));
    ImGui::AlignTextToFramePadding();
    ImGui::TextColored(C(t.text_dim), "%s", T("Full sun"));
    AtRight(200);
    int full = s.solar_full_sun > 0 ? s.solar_full_sun : 900;
    ImGui::SetNextItemWidth(200);
    if (ImGui::SliderInt("##solarfullsun", &full, 300, 1200, "%d W/m\xC2\xB2"))
      launcher_model_set_solar_full_sun(m, full);
    if (ImGui::IsItemHovered())
      ImGui::SetTooltip("Irradiance that reads as a full gauge. Lower it in winter or at high latitude.");
  }
  ImGuiCompat::EndChild();
}

// ---- Transfer Pak cards ------------------------------------------------------------------

namespace {

struct PakKind {
  int kind;
  const char *label;
  void (*body)(LauncherModel *, const LauncherTheme &, int);
};

const PakKind kPakKinds[] = {{0, "None", nullptr}, {1, "Transfer Pak", pak_body_transfer}};

const PakKind *PakKindOf(int kind) {
  for (const PakKind &k : kPakKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

void PickInto(LauncherModel *m, const char *title, std::vector<std::string> patterns, const char *description,
              void (*store)(LauncherModel *, int, const char *), int index) {
  ui_pick_file(m, title, std::move(patterns), description, [m, store, index](const char *path) {
    if (path) store(m, index, path);
  });
}

// The file-name part of a path (after the last "/" or "\").
const char *BaseName(const char *path) {
  const char *a = std::strrchr(path, '/'), *b = std::strrchr(path, '\\');
  const char *cut = a > b ? a : b;
  return cut ? cut + 1 : path;
}

void Space(float w, float h) { ImGui::Dummy(ImVec2(w, h)); }

// The inspector's record: a reserved word, the title (96), the save label (32), the
// cartridge ID (16) and the kind; each text ends at its field even without a NUL.
struct TpakText {
  char title[97], save_label[33], cart_id[17];
};

TpakText ReadTpakInfo(const LauncherTpakInfo &info) {
  TpakText out{};
  std::memcpy(out.title, info.bytes + 4, 96);
  std::memcpy(out.save_label, info.bytes + 100, 32);
  std::memcpy(out.cart_id, info.bytes + 132, 16);
  return out;
}

}  // namespace

bool pak_kind_has_body(int kind) {
  const PakKind *k = PakKindOf(kind);
  return k && k->body;
}

void pak_kind_picker(LauncherModel *m, int port, float width) {
  int current = launcher_model_tpak_enabled(m, port);
  ImGui::PushID("pak");
  ImGui::SetNextItemWidth(width);
  if (ImGui::BeginCombo("##pakkind", current ? T("Transfer Pak") : T("None"))) {
    for (const PakKind &k : kPakKinds)
      if (ImGui::Selectable(T(k.label), k.kind == current) && k.kind != current) launcher_model_toggle_tpak(m, port);
    ImGui::EndCombo();
  }
  ImGui::PopID();
}

int avail_tpak(const LauncherModel *model) {
  auto *m = const_cast<LauncherModel *>(model);
  if (!m->pak_panel_separate) return 0;
  int ports = launcher_model_pak_ports(m);
  for (int port = 0; port < ports; port++)
    if (pak_kind_has_body(launcher_model_tpak_enabled(m, port))) return 1;
  return 0;
}

int pak_columns(float avail, float gap, int cards) {
  if (cards < 1) return 1;
  return std::clamp((int)std::floor((gap + avail) / (300 + gap)), 1, cards);
}

void pak_body_transfer(LauncherModel *m, const LauncherTheme &t, int port) {
  const LauncherSettings &s = m->settings;
  ImVec2 origin = ImGui::GetCursorPos();
  float line = ImGui::GetTextLineHeight();
  bool cart = s.tpak_rom_path[port][0] != 0, valid = m->tpak_inspected[port] != 0;
  TpakText info = ReadTpakInfo(m->tpak_info[port]);
  // The pictures are not shipped: their places stay empty.
  Space(88, 112);
  ImGui::SetCursorPos(ImVec2(origin.x + 100, origin.y));
  Space(28, 28);
  float b = std::min(ImGui::GetContentRegionAvail().x + (ImGui::GetCursorPosX() - origin.x), 420.0f);
  float bw = std::max(80.0f, b - 100), tw = bw - 32;
  char cut[160];
  ImGui::SetCursorPos(ImVec2(origin.x + 132, origin.y + 2));
  if (cart) {
    elide_left(valid && info.title[0] ? info.title : BaseName(s.tpak_rom_path[port]), tw, cut, sizeof cut);
    ImGui::TextColored(C(t.text), "%s", cut);
  } else {
    ImGui::TextColored(C(t.text_dim), "%s", "Empty");
  }
  ImGui::SetCursorPos(ImVec2(origin.x + 132, origin.y + 2 + line + 4));
  char detail[96];
  if (!cart)
    std::snprintf(detail, sizeof detail, "%s", "No cartridge");
  else if (valid && info.save_label[0] && info.cart_id[0])
    std::snprintf(detail, sizeof detail, "%s  \xC2\xB7  ID %s", info.save_label, info.cart_id);
  else if (valid && info.save_label[0])
    std::snprintf(detail, sizeof detail, "%s", info.save_label);
  else
    std::snprintf(detail, sizeof detail, "%s", "No save data");
  elide_left(detail, tw, cut, sizeof cut);
  ImGui::TextColored(C(t.text_dim), "%s", cut);
  ImGui::SetCursorPos(ImVec2(origin.x + 100, origin.y + 48));
  if (ImGui::Button(cart ? T("Change cartridge...") : T("Insert cartridge..."), ImVec2(bw, 28)))
    PickInto(m, "Select Game Boy cartridge", {"*.gb", "*.gbc"}, "Game Boy cartridge (.gb .gbc)",
             launcher_model_set_tpak_rom, port);
  if (!cart) {
    ImGui::SetCursorPos(ImVec2(origin.x, origin.y + 122));
    return;
  }
  ImGui::SetCursorPos(ImVec2(origin.x + 100, origin.y + 80));
  if (ImGui::Button(T("Remove"), ImVec2(bw, 26))) {
    launcher_model_clear_tpak(m, port);
    if (!launcher_model_tpak_enabled(m, port)) launcher_model_toggle_tpak(m, port);
  }
  ImGui::SetCursorPos(ImVec2(origin.x, origin.y + 122));
  ImGui::TextColored(C(t.text_dim), "%s", T("Battery save"));
  elide_left(s.tpak_save_path[port][0] ? BaseName(s.tpak_save_path[port]) : "Default (runtime chooses)", b, cut,
             sizeof cut);
  ImGui::TextUnformatted(cut);
  float half = (b - t.item_gap) / 2;
  if (ImGui::Button(T("Browse save..."), ImVec2(half, 26)))
    PickInto(m, "Select battery save", {"*.srm"}, "Game Boy battery save (.srm)", launcher_model_set_tpak_save, port);
  ImGui::SameLine(0, t.item_gap);
  if (ImGui::Button(T("Use default"), ImVec2(half, 26))) launcher_model_set_tpak_save(m, port, "");
}

void draw_pak_card(LauncherModel *m, const LauncherTheme &t, int port, float width) {
  const PakKind *kind = PakKindOf(launcher_model_tpak_enabled(m, port));
  if (!kind || !kind->body) return;
  char id[16];
  std::snprintf(id, sizeof id, "pk%d", port);
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
  ImGuiCompat::BeginChild(id, ImVec2(width, 0), ImGuiChildFlags_AutoResizeY);
  ImGui::PopStyleColor();
  std::snprintf(id, sizeof id, "pak%d", port);
  ImGuiCompat::BeginChild(id, ImVec2(width, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  ImGui::PushID(port);
  char heading[64];
  std::snprintf(heading, sizeof heading, "%s %d - %s", T("PLAYER"), port + 1, T(kind->label));
  for (char *c = heading; *c; c++)
    if (*c >= 'a' && *c <= 'z') *c = (char)(*c - 'a' + 'A');
  eyebrow_tracked(heading);
  kind->body(m, t, port);
  ImGui::PopID();
  ImGuiCompat::EndChild();
  ImGuiCompat::EndChild();
}

void panel_tpak_draw(LauncherModel *m, const LauncherTheme *t) {
  int ports = launcher_model_pak_ports(m), cards[4], n = 0;
  for (int port = 0; port < ports && n < 4; port++)
    if (pak_kind_has_body(launcher_model_tpak_enabled(m, port))) cards[n++] = port;
  if (!n) return;
  float gap = t->panel_gap, avail = ImGui::GetContentRegionAvail().x;
  int cols = pak_columns(avail, gap, n);
  float w = (avail - (cols - 1) * gap) / cols;
  if (w < 1) w = avail;
  for (int k = 0; k < n; k++) {
    if (k % cols)
      ImGui::SameLine(0, gap);
    else if (k)
      ImGui::Dummy(ImVec2(0, gap));
    draw_pak_card(m, *t, cards[k], w);
  }
}

// ---- Memory cards ---------------------------------------------------------------------------

MemcardLayout memcard_layout(int n, float avail, float gap) {
  if (n != 1 && n != 2) n = 2;
  if (std::min(n, (int)std::floor((gap + avail) / (gap + 300))) == 2) return {300, 2};
  float w = std::min(avail, 300.0f);
  int per_row = w > 0 ? std::min(n, std::max(1, (int)std::floor((gap + avail) / (gap + w)))) : 1;
  return {w, per_row};
}

int memcard_block_count(uint16_t mask) { return std::popcount((unsigned)(mask & 0x7FFF)); }

void memcard_name(const char *path, int slot, char *out, size_t size) {
  const char *name = path ? BaseName(path) : "";
  if (*name)
    std::snprintf(out, size, "%.39s", name);
  else
    std::snprintf(out, size, "%s %d", T("Memory Card"), slot + 1);
}

float memcard_picture_height(bool fill, float width, float avail_h) {
  if (!fill) return 108;
  float h = std::min(width / 2 * 41 / 37, avail_h - 110);
  return std::clamp(h, 92.0f, 200.0f);
}

void draw_memcard_slot(LauncherModel *m, const LauncherTheme &t, int slot) {
  ImGui::PushID(slot);
  bool fill = g_save_fill_h;
  ImVec2 origin = ImGui::GetCursorPos(), screen = ImGui::GetCursorScreenPos();
  float W = ImGui::GetContentRegionAvail().x, H = ImGui::GetContentRegionAvail().y;
  uint16_t used = launcher_model_memcard_blocks_used(m, slot);
  int count = memcard_block_count(used);
  bool enabled = m->settings.memcard_enabled[slot] != 0;  // as the toggle reads it
  float h = memcard_picture_height(fill, W, H), pw = h * 37 / 41;
  Space(pw, h);  // the card's picture is not shipped
  float x = origin.x + pw + 14;
  ImGui::SetCursorPos(ImVec2(x, origin.y));
  bool on = enabled;
  if (ImGui::Checkbox(T("Enabled"), &on)) launcher_model_toggle_memcard(m, slot);
  ImGui::SetCursorPos(ImVec2(x, origin.y + ImGui::GetFrameHeight() + 10));
  char name[64];
  memcard_name(m->settings.memcard_path[slot], slot, name, sizeof name);
  ImGui::TextColored(C(enabled ? t.accent : t.text_dim), "%s", name);
  ImGui::SetCursorPosX(x);
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 6);
  ImGui::TextColored(C(t.text_dim), "%d / 15", count);
  ImGui::SetCursorPos(ImVec2(origin.x, origin.y + h + 14));
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * (enabled ? 1.0f : 0.4f));
  float b = std::min(18.0f, (W - 56) / 15);
  ImVec2 strip(screen.x, screen.y + h + 14);
  ImDrawList *draw = ImGui::GetWindowDrawList();
  for (int i = 0; i < 15; i++) {
    ImVec2 a(strip.x + i * (b + 4), strip.y), z(a.x + b, a.y + b);
    draw->AddRectFilled(a, z, ImGui::GetColorU32(C(used >> i & 1 ? t.accent : t.frame_bg)), 3);
    draw->AddRect(a, z, ImGui::GetColorU32(C(t.border)), 3);
  }
  Space(15 * b + 56, b);
  Space(0, fill ? std::max(16.0f, ImGui::GetContentRegionAvail().y - 32) : 16);
  float half = (W - t.item_gap) / 2;
  if (ImGui::Button(T("Browse"), ImVec2(half, 32)))
    PickInto(m, "Select memory card image", {"*.mcd", "*.mcr", "*.mc"}, "PS1 memory card (.mcd .mcr .mc)",
             launcher_model_set_memcard_path, slot);
  ImGui::SameLine(0, t.item_gap);
  if (ImGui::Button(T("New"), ImVec2(half, 32))) {
    PickRequest r;
    r.kind = 1;
    r.title = "Create new memory card";
    r.patterns = {"*.mcd", "*.mcr", "*.mc"};
    r.description = "PS1 memory card (.mcd)";
    r.on_pick = [m, slot](const char *path) {
      if (path) launcher_model_new_memcard(m, slot, path);
    };
    ui_pick(m, std::move(r));
  }
  ImGui::PopStyleVar();
  ImGui::PopID();
}

void draw_memcard_cards(LauncherModel *m, const LauncherTheme &t) {
  int n = 2;  // the profiles name no card count: both slots
  float g = t.item_gap;
  MemcardLayout lay = memcard_layout(n, ImGui::GetContentRegionAvail().x, g);
  bool fill = g_save_fill_h && ImGui::GetContentRegionAvail().y > 180;
  g_save_fill_h = fill;
  for (int i = 0; i < n; i++) {
    if (i) {
      if (lay.per_row == 1)
        ImGui::Dummy(ImVec2(0, g));
      else
        ImGui::SameLine(0, g);
    }
    char id[8];
    std::snprintf(id, sizeof id, "mcc%d", i);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
    ImGuiWindowFlags still = fill ? ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse : 0;
    ImGuiCompat::BeginChild(id, ImVec2(lay.width, fill ? ImGui::GetContentRegionAvail().y : 0.0f),
                            fill ? 0 : ImGuiChildFlags_AutoResizeY, still);
    ImGui::PopStyleColor();
    std::snprintf(id, sizeof id, "mcp%d", i);
    ImGuiCompat::BeginChild(id, ImVec2(lay.width, fill ? -1.0f : 0.0f),
                            ImGuiChildFlags_Borders | (fill ? 0 : ImGuiChildFlags_AutoResizeY), still);
    draw_memcard_slot(m, t, i);
    ImGuiCompat::EndChild();
    ImGuiCompat::EndChild();
  }
  g_save_fill_h = false;
}

// ---- Configuration view: mouse, motion, 3D camera ---------------------------------------------

float gyro_output(float rate, float sensitivity) { return std::clamp(-128 * rate * sensitivity, -1536.0f, 1536.0f); }

namespace {

const char *const kMouseRows[] = {"Left click", "Right click", "Middle click"};
const char *const kActionLabels[] = {"Look up",         "Look down",      "Look left",  "Look right",
                                     "Roll left",       "Roll right",     "Zoom in",    "Zoom out",
                                     "Sprites smaller", "Sprites larger", "Reset view", "Toggle Zovuv 3D"};
const char *const kPadDefaults[] = {"Right stick up",
                                    "Right stick down",
                                    "Right stick left",
                                    "Right stick right",
                                    "-",
                                    "-",
                                    "-",
                                    "-",
                                    "-",
                                    "-",
                                    "-",
                                    "-"};

void Labelled(const char *label, const LauncherTheme &t) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(C(t.text_dim), "%s", T(label));
  ImGui::SameLine(0, t.panel_gap);
}

bool Section(const char *id) {
  return ImGuiCompat::BeginChild(id, ImVec2(0, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
}

void EndSection(const LauncherTheme &t) {
  ImGuiCompat::EndChild();
  ImGui::Dummy(ImVec2(0, t.panel_gap));
}

const char *ButtonName(const LauncherModel *m, int button) {
  return m->profile && !std::strcmp(m->profile->id, "psx") ? psx_button_name(button) : launcher_button_name(button);
}

void DrawMouse(LauncherModel *m, const LauncherTheme &t) {
  LauncherSettings &s = m->settings;
  Section("cfg_mouse");
  eyebrow_tracked(T("MOUSE"));
  Labelled("Sensitivity", t);
  float sens = s.mouse_sensitivity;
  ImGui::SetNextItemWidth(200);
  if (ImGui::SliderFloat("##msens", &sens, 0.01f, 0.5f, "%.2f")) launcher_model_set_mouse_sensitivity(m, sens);
  bool x = s.mouse_invert_x != 0, y = s.mouse_invert_y != 0;
  if (ImGui::Checkbox(T("Invert X"), &x)) launcher_model_toggle_mouse_invert_x(m);
  ImGui::SameLine(0, t.panel_gap);
  if (ImGui::Checkbox(T("Invert Y"), &y)) launcher_model_toggle_mouse_invert_y(m);
  int buttons = m->profile ? m->profile->button_count : 0;
  for (int i = 0; i < 3; i++) {
    ImGui::PushID(i);
    Labelled(kMouseRows[i], t);
    int bind = s.mouse_bind[i];
    ImGui::SetNextItemWidth(200);
    if (ImGui::BeginCombo("##mbtn", bind < 0 || bind >= buttons ? T("None") : ButtonName(m, bind))) {
      if (ImGui::Selectable(T("None"), bind < 0)) launcher_model_set_mouse_bind(m, i, -1);
      for (int j = 0; j < buttons; j++) {
        ImGui::PushID(j);
        if (ImGui::Selectable(ButtonName(m, j), bind == j)) launcher_model_set_mouse_bind(m, i, j);
        ImGui::PopID();
      }
      ImGui::EndCombo();
    }
    ImGui::PopID();
  }
  EndSection(t);
}

// Player 1's pad among the connected ones, or null.
const LauncherPadInfo *PlayerOnePad(const LauncherModel *m) {
  if (m->settings.source[0] != 2 || g_pad_count <= 0) return nullptr;
  const char *guid = m->settings.pad_guid[0];
  for (int i = 0; i < g_pad_count && i < 8; i++) {
    const LauncherPadInfo &pad = g_pads[i];
    bool same_guid = pad.guid[0] && *guid && !std::strcmp(pad.guid, guid);
    if (m->pad_id[0] ? pad.joystick_id == m->pad_id[0] || same_guid : same_guid) return &pad;
  }
  return nullptr;
}

void DrawMotion(LauncherModel *m, const LauncherTheme &t) {
  Section("cfg_motion");
  eyebrow_tracked(T("MOTION"));
  Labelled("Gyro sensitivity", t);
  float sens = m->settings.gyro_sensitivity;
  ImGui::SetNextItemWidth(200);
  if (ImGui::SliderFloat("##gyrosens", &sens, 0.25f, 4.0f, "%.2fx")) launcher_model_set_gyro_sensitivity(m, sens);
  const LauncherPadInfo *pad = PlayerOnePad(m);
  bool gyro = pad && pad->gyro_valid;
  const char *message = !pad   ? "No gyro controller detected"
                        : gyro ? pad->name
                               : "Selected controller has no gyro sensor";
  float rate = gyro ? pad->gyro : 0.0f, out = gyro ? gyro_output(rate, m->settings.gyro_sensitivity) : 0.0f;
  ImGui::Spacing();
  ImGui::TextUnformatted(message);
  float w = std::min(ImGui::GetContentRegionAvail().x, 360.0f);
  ImVec2 a = ImGui::GetCursorScreenPos(), z(a.x + w, a.y + 26);
  ImGui::InvisibleButton("##gyro_meter", ImVec2(std::max(w, 1.0f), 26));
  ImDrawList *draw = ImGui::GetWindowDrawList();
  draw->AddRectFilled(a, z, ImGui::GetColorU32(C(t.frame_bg)), t.rounding);
  draw->AddRect(a, z, ImGui::GetColorU32(C(t.border)), t.rounding, 0, 1);
  float cx = (a.x + z.x) / 2;
  for (int i = -2; i <= 2; i++) {
    float x = cx + i * w * 0.2f;
    draw->AddLine(ImVec2(x, a.y + 7), ImVec2(x, z.y - 7), ImGui::GetColorU32(C(i ? t.border : t.text_dim)),
                  i ? 1.0f : 2.0f);
  }
  float v = out / 1536, bx = cx + w * v / 2;
  if (v != 0)
    draw->AddRectFilled(ImVec2(std::min(bx, cx), a.y + 9), ImVec2(std::max(bx, cx), z.y - 9),
                        ImGui::GetColorU32(C(t.accent)), 3);
  draw->AddLine(ImVec2(bx, a.y + 3), ImVec2(bx, z.y - 3), ImGui::GetColorU32(C(gyro ? t.good : t.bad)), 3);
  ImGui::Text("Output %+.0f / 1536   Sensor %+.2f rad/s", out, rate);
  ImGui::PushStyleColor(ImGuiCol_Text, C(t.text_dim));
  ImGui::TextWrapped("%s",
                     "A compatible controller motion sensor is used automatically. Mouse drag remains "
                     "available as a fallback.");
  ImGui::PopStyleColor();
  EndSection(t);
}

bool CameraFeatureEnabled(const LauncherModel *m) {
  const RecompLauncherCModProvider *mp = m->mod_provider;
  if (!mp || !mp->feature_count || !mp->feature_get) return false;
  int count = mp->feature_count(mp->context);
  for (int i = 0; i < count; i++) {
    RecompLauncherCModFeature f{};
    if (mp->feature_get(mp->context, i, &f) && f.enabled && f.camera_controls) return true;
  }
  return false;
}

void DrawCamera(LauncherModel *m, const LauncherTheme &t) {
  launcher_binds_refresh_camera(m);
  Section("cfg_camera");
  eyebrow_tracked(T("3D CAMERA"));
  ImGui::PushStyleColor(ImGuiCol_Text, C(t.text_dim));
  ImGui::TextWrapped("%s",
                     "Active while the enabled Zovuv mod is running. Right-stick look is the gamepad default; "
                     "keyboard actions use the numpad.");
  ImGui::PopStyleColor();
  ImGui::Spacing();
  if (ImGui::BeginTable("camera_binds", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) {
    ImGui::TableSetupColumn(T("Action"), ImGuiTableColumnFlags_WidthStretch, 1.2f);
    ImGui::TableSetupColumn(T("Keyboard"), ImGuiTableColumnFlags_WidthStretch, 1.0f);
    ImGui::TableSetupColumn(T("Gamepad default"), ImGuiTableColumnFlags_WidthStretch, 1.0f);
    ImGui::TableHeadersRow();
    for (int j = 0; j < kLauncherCameraActions; j++) {
      ImGui::PushID(j);
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      ImGui::AlignTextToFramePadding();
      ImGui::TextUnformatted(T(kActionLabels[j]));
      ImGui::TableNextColumn();
      bool capturing = m->capture.camera_capturing && m->capture.camera_action == j;
      if (capturing) ImGui::PushStyleColor(ImGuiCol_Button, C(t.accent));
      if (ImGui::Button(capturing ? "[ press a key... ]" : m->display.camera_label[j],
                        ImVec2(ImGui::GetContentRegionAvail().x, 0)))
        launcher_model_begin_camera_capture(m, j);
      if (capturing) ImGui::PopStyleColor();
      ImGui::TableNextColumn();
      ImGui::AlignTextToFramePadding();
      ImGui::TextColored(C(t.text_dim), "%s", kPadDefaults[j]);
      ImGui::PopID();
    }
    ImGui::EndTable();
  }
  ImGui::Spacing();
  if (ImGui::Button(T("Reset Camera Bindings"))) launcher_binds_reset_camera(m);
  if (m->capture.camera_capturing) {
    ImGui::SameLine(0, t.panel_gap);
    ImGui::TextColored(C(t.bad), "%s", "Listening... (Esc cancels, Backspace unbinds)");
  }
  EndSection(t);
}

}  // namespace

void draw_config_extra_sections(LauncherModel *m, const LauncherTheme &t, int p) {
  if (p < launcher_model_pak_ports(m)) {
    Section("cfg_pak");
    eyebrow_tracked(T("CONTROLLER PAK"));
    ImGui::PushID(p);
    pak_kind_picker(m, p, ImGui::GetContentRegionAvail().x);
    const PakKind *kind = PakKindOf(launcher_model_tpak_enabled(m, p));
    if (kind && kind->body) {
      ImGui::Dummy(ImVec2(0, 8));
      kind->body(m, t, p);
    }
    ImGui::PopID();
    EndSection(t);
  }
  if (m->mouse_offered && m->settings.source[p] == 1) DrawMouse(m, t);
  if (m->gyro_offered && p == 0) DrawMotion(m, t);
  if (p == 0 && CameraFeatureEnabled(m)) DrawCamera(m, t);
}

// ---- Assist tools ----------------------------------------------------------------------------

namespace {

bool IsPsx(const LauncherModel *m) { return m && m->profile && !std::strcmp(m->profile->id, "psx"); }

bool AssistCapture(const LauncherModel *m, int action, bool pad) {
  const BindingCapture &c = m->capture;
  return c.capturing && c.assist_capturing && (c.capture_pad != 0) == pad && c.capture_button == action;
}

// One shortcut row: the action, its key and, with a Controller column, its pad input;
// buttons width wide (0: the column's width).
void AssistRow(LauncherModel *m, int a, bool pc, float width, const char *key_prompt, const char *pad_prompt) {
  const LauncherSettings &s = m->settings;
  ImGui::PushID(a);
  ImGui::TableNextRow();
  ImGui::TableNextColumn();
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(m->assist_action_names[a] ? m->assist_action_names[a] : "");
  ImGui::TableNextColumn();
  ImGui::PushID("key");
  const char *key = s.assist_key[a] > 0 ? SDL_GetScancodeName((SDL_Scancode)s.assist_key[a]) : "";
  if (ImGui::Button(AssistCapture(m, a, false) ? key_prompt
                    : key && *key              ? key
                                               : "(unbound)",
                    ImVec2(width > 0 ? width : ImGui::GetContentRegionAvail().x, 0)))
    launcher_model_begin_assist_capture(m, a, 0);
  ImGui::PopID();
  if (pc) {
    ImGui::TableNextColumn();
    ImGui::PushID("pad");
    char text[112];
    assist_pad_text(m, s.assist_pad[a], text, sizeof text);
    if (ImGui::Button(AssistCapture(m, a, true) ? pad_prompt : text,
                      ImVec2(width > 0 ? width : ImGui::GetContentRegionAvail().x, 0)))
      launcher_model_begin_assist_capture(m, a, 1);
    ImGui::PopID();
  }
  ImGui::PopID();
}

void AssistTableNote(LauncherModel *m, const LauncherTheme &t, bool pc);

}  // namespace

bool assist_pad_column_available(const LauncherModel *m) { return !IsPsx(m) || PlayerOnePad(m); }

void assist_pad_text(const LauncherModel *m, int code, char *out, size_t size) {
  char label[112];
  settings_pad_label(code, label, sizeof label);
  if (IsPsx(m) && code >= 1 && code <= 999)
    std::snprintf(out, size, "select + %.100s", label);
  else
    std::snprintf(out, size, "%.111s", label);
}

void draw_assist_pad_chord_hint(LauncherModel *m, const LauncherTheme &t) {
  if (!IsPsx(m)) return;
  for (int a = 0; a < m->assist_action_count && a < 8; a++) {
    int code = m->settings.assist_pad[a];
    if (code >= 1 && code <= 999) {
      ImGui::TextColored(C(t.text_dim), "%s",
                         "Single-button shortcuts fire with Select held; capture two buttons together for a chord "
                         "without Select.");
      return;
    }
  }
}

namespace {

// Under a shortcut table: the chord hint, or why the Controller column is missing.
void AssistTableNote(LauncherModel *m, const LauncherTheme &t, bool pc) {
  if (pc)
    draw_assist_pad_chord_hint(m, t);
  else
    ImGui::TextColored(C(t.text_dim), "%s",
                       m->settings.source[0] == 2
                           ? "Controller shortcuts hidden: Player 1's gamepad is not connected."
                           : "Controller shortcuts hidden: set Player 1's input source to a gamepad.");
}

}  // namespace

void draw_assist_tools(LauncherModel *m, const LauncherTheme &t) {
  LauncherSettings &s = m->settings;
  ImGuiCompat::BeginChild("assist_tools_page", ImVec2(0, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  eyebrow_tracked(T("ASSIST TOOLS / CHEATS"));
  bool on = s.assist_enabled != 0;
  if (ImGui::Checkbox(T("Enable Assist Tools / Cheats"), &on)) s.assist_enabled = on ? 1 : 0;
  ImGui::Dummy(ImVec2(0, 6));
  ImGui::PushStyleColor(ImGuiCol_Text, C(t.text_dim));
  ImGui::TextWrapped("%s", m->assist_notice && *m->assist_notice
                               ? m->assist_notice
                               : "This optional host mode enables game-specific convenience features. The game "
                                 "window should disclose when it is active.");
  ImGui::PopStyleColor();
  if (m->assist_speed_min < m->assist_speed_max) {
    ImGui::Dummy(ImVec2(0, 8));
    ImGui::TextColored(C(t.eyebrow), "%s", T("FAST-FORWARD SPEED"));
    ImGui::TextColored(C(t.text_dim), "%s", "Target emulation speed while Fast-forward is held or latched.");
    int speed = s.assist_speed;
    ImGui::SetNextItemWidth(360);
    if (ImGui::SliderInt("##assist_fast_forward_speed", &speed, m->assist_speed_min, m->assist_speed_max, "%dx"))
      s.assist_speed = speed;
  }
  if (m->assist_bindings_offered) {
    ImGui::Dummy(ImVec2(0, 8));
    if (m->assist_action_count > 0 && m->assist_action_names) {
      bool assist = m->assist_offered;
      ImGui::TextColored(C(t.eyebrow), "%s", assist ? "ASSIST CONTROLS" : "HOST SHORTCUTS");
      ImGui::TextColored(C(t.text_dim), "%s",
                         assist ? "Global controls; they only operate while Assist Tools is enabled."
                                : "Press a controller button or chord.");
      bool pc = assist_pad_column_available(m);
      if (ImGui::BeginTable("assist_binds", pc ? 3 : 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingFixedFit)) {
        ImGui::TableSetupColumn("Action", ImGuiTableColumnFlags_WidthFixed, 150);
        ImGui::TableSetupColumn("Keyboard", ImGuiTableColumnFlags_WidthFixed, 180);
        if (pc) ImGui::TableSetupColumn("Controller", ImGuiTableColumnFlags_WidthFixed, 180);
        ImGui::TableHeadersRow();
        for (int a = 0; a < m->assist_action_count && a < 8; a++)
          AssistRow(m, a, pc, 170, "[ press a key... ]", "[ press a button... ]");
        ImGui::EndTable();
      }
      AssistTableNote(m, t, pc);
      if (ImGui::Button(assist ? "Reset Assist Controls" : "Reset Host Shortcuts"))
        launcher_model_reset_assist_bindings(m);
      if (m->capture.capturing && m->capture.assist_capturing)
        ImGui::TextColored(C(t.bad), "%s", "Listening... (Esc cancels, Backspace unbinds)");
    }
  }
  ImGuiCompat::EndChild();
}

// ---- Footer focus shortcut -----------------------------------------------------------------------

bool pad_focus_press(const uint32_t *masks, int count, uint32_t prev[8]) {
  constexpr uint32_t kFocusButtons = 1u << 1 | 1u << 6;  // the right face button and Start
  bool pressed = false;
  for (int i = 0; i < 8; i++) {
    uint32_t now = i < count ? masks[i] : 0;
    if (now & ~prev[i] & kFocusButtons) pressed = true;
    prev[i] = now;
  }
  return pressed;
}

bool gamepad_focus_shortcut_pressed() {
  static uint32_t s_prev[8];
  uint32_t masks[8];
  int n = std::clamp(g_pad_count, 0, 8);
  for (int i = 0; i < n; i++) masks[i] = launcher_input_gamepad_button_mask(g_pads[i].joystick_id);
  return pad_focus_press(masks, n, s_prev);
}

// ---- PlayStation binding grids ---------------------------------------------------------------------

namespace {

const char *const kPsxButtonNames[24] = {"Up",         "Down",         "Left",         "Right",        "Triangle",
                                         "Circle",     "Cross",        "Square",       "L1",           "L2",
                                         "R1",         "R2",           "L3",           "R3",           "Start",
                                         "Select",     "L-Stick Up",   "L-Stick Down", "L-Stick Left", "L-Stick Right",
                                         "R-Stick Up", "R-Stick Down", "R-Stick Left", "R-Stick Right"};

// The cells of both grids, row by row (8 rows of 3).
const int kPsxGridOrder[24] = {0, 6, 8, 1, 5, 9, 2, 7, 10, 3, 4, 11, 16, 20, 14, 17, 21, 15, 18, 22, 12, 19, 23, 13};

double s_profile_saved_until, s_kb_profile_saved_until;

bool Bound(const char *label) { return label[0] && std::strcmp(label, "(unbound)") != 0; }

const char *SlotLabel(const LauncherModel *m, int p, int i, int slot) {
  return slot ? m->display.key_label_alt[p][i] : m->display.key_label[p][i];
}

float PsxLabelWidth() {
  float lw = 90;
  for (const char *name : kPsxButtonNames) lw = std::max(lw, ImGui::CalcTextSize(name).x + 20);
  return lw;
}

const char *MapAllSuffix(const LauncherModel *m) { return m->capture.map_all ? " \xE2\x80\x94 Map All" : ""; }

void SavedLine(double until, const LauncherTheme &t) {
  if (ImGui::GetTime() < until) ImGui::TextColored(C(t.eyebrow), "%s", "Input Profile Saved!");
}

// Map All, Reset to Defaults and Save Profile at the right edge.
void PsxGridButtons(LauncherModel *m, int p, bool pad, double *saved_until) {
  ImGui::Spacing();
  if (ImGui::Button(T("Map All Bindings"))) launcher_model_begin_map_all(m);
  ImGui::SameLine();
  if (ImGui::Button(T("Reset to Defaults"))) launcher_binds_reset_player(m, p + 1);
  ImGui::SameLine(std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - 120));
  if (ImGui::Button(T("Save Profile"), ImVec2(120, 0))) {
    pad ? launcher_binds_save_psx_gamepad(m, p + 1) : launcher_binds_save_psx_keyboard(m, p + 1);
    *saved_until = ImGui::GetTime() + 2.5;
  }
}

void PsxCellName(int i, float lw, const LauncherTheme &t) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(C(t.text_dim), "%s", kPsxButtonNames[i]);
  ImGui::SameLine(0, std::max(6.0f, lw - ImGui::CalcTextSize(kPsxButtonNames[i]).x));
}

void DrawPsxPadGrid(LauncherModel *m, const LauncherTheme &t, int p) {
  const BindingCapture &c = m->capture;
  ImGui::TextColored(C(t.eyebrow), "GAMEPAD BINDINGS - PLAYER %d", p + 1);
  ImGui::Spacing();
  float lw = PsxLabelWidth();
  if (ImGui::BeginTable("psx_pad_binds", 3, ImGuiTableFlags_SizingFixedFit)) {
    for (int k = 0; k < 3; k++) ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed, lw + 140 + 16);
    for (int i : kPsxGridOrder) {
      ImGui::TableNextColumn();
      ImGui::PushID(i);
      PsxCellName(i, lw, t);
      bool capturing = c.capturing && c.capture_pad && !c.assist_capturing && c.capture_button == i;
      const char *label = m->display.pad_label[p][i][0] ? m->display.pad_label[p][i] : "(unbound)";
      if (capturing) ImGui::PushStyleColor(ImGuiCol_Button, C(t.accent));
      if (ImGui::Button(capturing ? "[ press a button... ]" : label, ImVec2(140, 0))) {
        m->capture.map_all = 0;
        launcher_model_begin_pad_capture(m, i);
      }
      if (capturing) ImGui::PopStyleColor();
      ImGui::PopID();
    }
    ImGui::EndTable();
  }
  PsxGridButtons(m, p, true, &s_profile_saved_until);
  if (c.capturing && c.capture_pad && !c.assist_capturing)
    ImGui::TextColored(C(t.bad), "Map an input to %s (Esc cancels, Backspace unbinds)%s",
                       psx_button_name(c.capture_button), MapAllSuffix(m));
  SavedLine(s_profile_saved_until, t);
}

void PsxKeySlot(LauncherModel *m, const LauncherTheme &t, int p, int i, int slot) {
  const BindingCapture &c = m->capture;
  const char *label = SlotLabel(m, p, i, slot);
  bool bound = Bound(label);
  bool capturing =
      c.capturing && !c.capture_pad && !c.assist_capturing && c.capture_button == i && c.capture_slot == slot;
  bool duplicate = bound && psx_key_label_count(m, p, label) > 1;
  const char *text = capturing ? "[ press... ]" : bound ? label : slot ? "-" : "(unbound)";
  int colours = 0;
  if (capturing) {
    ImGui::PushStyleColor(ImGuiCol_Button, C(t.accent));
    colours++;
  }
  if (!capturing && (duplicate || (slot && !bound))) {
    ImGui::PushStyleColor(ImGuiCol_Text, C(duplicate ? t.bad : t.text_dim));
    colours++;
  }
  ImGui::PushID(slot);
  if (ImGui::Button(text, ImVec2(112, 0))) {
    m->capture.map_all = 0;
    launcher_model_begin_capture_slot(m, i, slot);
  }
  ImGui::PopID();
  ImGui::PopStyleColor(colours);
  if (!c.capturing && bound && ImGui::IsItemHovered() && ImGui::IsMouseReleased(ImGuiMouseButton_Right))
    launcher_binds_set_button_slot(m, p + 1, i, slot, 0);
  if (!capturing && ImGui::IsItemHovered()) {
    char others[160] = "";
    if (duplicate) psx_also_bound(m, p, i, slot, others, sizeof others);
    const char *kind = slot ? "Alternate" : "Primary", *shown = bound ? label : "(unbound)";
    if (others[0])
      ImGui::SetTooltip("%s bind: %s\nAlso bound to: %s\nClick to rebind (key or mouse button), right-click to clear",
                        kind, shown, others);
    else
      ImGui::SetTooltip("%s bind: %s\nClick to rebind (key or mouse button), right-click to clear", kind, shown);
  }
}

void DrawPsxKeyGrid(LauncherModel *m, const LauncherTheme &t, int p) {
  const BindingCapture &c = m->capture;
  ImGui::TextColored(C(t.eyebrow), "KEYBOARD BINDINGS - PLAYER %d", p + 1);
  ImGui::SameLine();
  ImGui::TextColored(C(t.text_dim), "%s", "  (click to rebind, right-click to clear; yellow = bound more than once)");
  ImGui::Spacing();
  float lw = PsxLabelWidth();
  if (ImGui::BeginTable("psx_key_binds", 3, ImGuiTableFlags_SizingFixedFit)) {
    for (int k = 0; k < 3; k++)
      ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed, lw + 112 + 6 + 112 + 16);
    for (int i : kPsxGridOrder) {
      ImGui::TableNextColumn();
      ImGui::PushID(i);
      PsxCellName(i, lw, t);
      PsxKeySlot(m, t, p, i, 0);
      ImGui::SameLine(0, 6);
      PsxKeySlot(m, t, p, i, 1);
      ImGui::PopID();
    }
    ImGui::EndTable();
  }
  PsxGridButtons(m, p, false, &s_kb_profile_saved_until);
  if (c.capturing && !c.capture_pad && !c.assist_capturing)
    ImGui::TextColored(C(t.bad), "Map %s to %s (Esc cancels, Backspace unbinds)%s",
                       c.capture_slot == 1 ? "an alternate key / mouse button" : "a key",
                       psx_button_name(c.capture_button), MapAllSuffix(m));
  SavedLine(s_kb_profile_saved_until, t);
}

}  // namespace

const char *psx_button_name(int button) { return button >= 0 && button < 24 ? kPsxButtonNames[button] : "?"; }

int psx_key_label_count(const LauncherModel *m, int p, const char *label) {
  if (!label || !Bound(label)) return 0;
  int n = 0;
  for (int i = 0; i < 24; i++)
    for (int slot = 0; slot < 2; slot++) n += std::strcmp(SlotLabel(m, p, i, slot), label) == 0;
  return n;
}

void psx_also_bound(const LauncherModel *m, int p, int i, int slot, char *out, size_t size) {
  if (!size) return;
  out[0] = '\0';
  const char *label = SlotLabel(m, p, i, slot);
  if (!Bound(label)) return;
  size_t used = 0;
  for (int b = 0; b < 24; b++) {
    bool other = false;
    for (int s = 0; s < 2; s++) other |= !(b == i && s == slot) && !std::strcmp(SlotLabel(m, p, b, s), label);
    if (!other) continue;
    size_t add = std::strlen(kPsxButtonNames[b]) + (used ? 2 : 0);
    if (used + add > 159 || used + add + 1 > size) break;
    used += (size_t)std::snprintf(out + used, size - used, "%s%s", used ? ", " : "", kPsxButtonNames[b]);
  }
}

void draw_psx_binding_grid(LauncherModel *m, const LauncherTheme &t, int p) {
  if (m->settings.source[p] == 2 && m->settings.pad_guid[p][0])
    DrawPsxPadGrid(m, t, p);
  else
    DrawPsxKeyGrid(m, t, p);
}

// ---- Light gun and shortcuts of the configuration view ------------------------------------------

void draw_config_lower_sections(LauncherModel *m, const LauncherTheme &t) {
  if (m->zapper_offered) {
    ImGui::Dummy(ImVec2(0, t.panel_gap));
    Section("cfg_zapper");
    ImGui::TextColored(C(t.accent), "%s", "ZAPPER (LIGHT GUN)");
    ImGui::Spacing();
    ImGui::TextColored(C(t.text_dim), "%s", "The mouse is the Zapper: move to aim, left-click to fire.");
    ImGui::Dummy(ImVec2(0, 4));
    bool mouse = m->zapper_mouse_on, crosshair = m->zapper_crosshair_on;
    if (ImGui::Checkbox("Mouse acts as the Zapper", &mouse)) launcher_model_toggle_zapper_mouse(m);
    if (ImGui::Checkbox("Show crosshair (hides the OS cursor)", &crosshair)) launcher_model_toggle_zapper_crosshair(m);
    ImGuiCompat::EndChild();
  }
  if (m->assist_action_count <= 0 || !m->assist_action_names) return;
  ImGui::Dummy(ImVec2(0, t.panel_gap));
  Section("cfg_assist_binds");
  bool assist = m->assist_offered;
  ImGui::TextColored(C(t.eyebrow), "%s", assist ? "ASSIST SHORTCUTS" : "HOST SHORTCUTS");
  ImGui::SameLine();
  ImGui::TextColored(C(t.text_dim), "%s", assist ? "(global; requires Assist Tools)" : "(keyboard and controller)");
  bool pc = assist_pad_column_available(m);
  if (ImGui::BeginTable("controller_assist_binds", pc ? 3 : 2, ImGuiTableFlags_RowBg)) {
    ImGui::TableSetupColumn("Action", ImGuiTableColumnFlags_WidthStretch, 1.1f);
    ImGui::TableSetupColumn("Keyboard", ImGuiTableColumnFlags_WidthStretch, 1.0f);
    if (pc) ImGui::TableSetupColumn("Controller", ImGuiTableColumnFlags_WidthStretch, 1.0f);
    ImGui::TableHeadersRow();
    for (int a = 0; a < m->assist_action_count && a < 8; a++) AssistRow(m, a, pc, 0, "[ key... ]", "[ button... ]");
    ImGui::EndTable();
  }
  AssistTableNote(m, t, pc);
  if (m->capture.capturing && m->capture.assist_capturing)
    ImGui::TextColored(C(t.bad), "%s", "Listening... (Esc cancels, Backspace unbinds)");
  ImGuiCompat::EndChild();
}
