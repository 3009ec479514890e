// The Mods page (see launcher_mods_view.h). Records are fetched into zero-filled
// locals every frame; only the selections, the search text and the status line live
// in the model, and the option editors keep the one field being edited.
#include "launcher/launcher_mods_view.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

#include "launcher/launcher_browser.h"
#include "launcher/launcher_directory_url.h"
#include "launcher/launcher_i18n.h"
#include "launcher/launcher_mod_visibility.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_pages.h"
#include "launcher/launcher_ui.h"

extern char **environ;

namespace {

constexpr char kFailed[] = "The mod operation failed.";
constexpr float kEditorX = 260, kEditorW = 230, kTipWrap = 420;

const char *T(const char *s) { return launcher_i18n_text(s); }

ImVec4 C(const float *c) { return theme_colour(c); }

template <size_t N>
void Put(char (&out)[N], const char *text) {
  safe_copy(out, N, text ? text : "");
}

const RecompLauncherCModProvider *Provider(const LauncherModel *m) { return m ? m->mod_provider : nullptr; }

// mod_message becomes the provider's error text, or the general failure.
void ProviderFailed(LauncherModel *m) {
  const RecompLauncherCModProvider *p = Provider(m);
  const char *e = p && p->error ? p->error(p->context) : nullptr;
  Put(m->mod_message, e && *e ? e : kFailed);
}

bool FeatureMode(const RecompLauncherCModProvider *p) {
  return p && p->feature_count && p->feature_get && p->feature_option_get && p->feature_enable && p->feature_set_option;
}

bool FolderKind(const char *kind) { return !std::strcmp(kind, "directory") || !std::strcmp(kind, "folder"); }

// Case-folded substring test of the query in the haystack (ASCII letters only).
bool Folded(const char *query, std::string hay) {
  std::string q = query;
  for (char &c : q) c = (char)std::tolower((unsigned char)c);
  for (char &c : hay) c = (char)std::tolower((unsigned char)c);
  return hay.find(q) != std::string::npos;
}

void Tip(const char *text) {
  if (!text || !*text || !ImGui::IsItemHovered()) return;
  ImGui::BeginTooltip();
  ImGui::PushTextWrapPos(kTipWrap);
  ImGui::TextUnformatted(text);
  ImGui::PopTextWrapPos();
  ImGui::EndTooltip();
}

void Label(const char *label) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(label);
  ImGui::SameLine(kEditorX);
  ImGui::SetNextItemWidth(kEditorW);
}

// The desktop's opener with the URL as its one argument (no shell in between).
bool SpawnOpener(const char *url, std::string &error) {
  char prog[] = "xdg-open";
  std::string arg = url;
  char *argv[] = {prog, arg.data(), nullptr};
  pid_t pid;
  int rc = posix_spawnp(&pid, prog, nullptr, nullptr, argv, environ);
  if (rc != 0) {
    error = std::strerror(rc);
    if (error.empty()) error = "The system folder opener failed.";
    return false;
  }
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

void OpenLink(LauncherModel *m, const char *url) {
  std::string why;
  if (!launcher_open_url(url, why)) Put(m->mod_message, why.c_str());
}

void SourceLine(LauncherModel *m, const char *label, const char *url, const LauncherTheme &t) {
  if (!*url) return;
  ImGui::TextColored(C(t.text_dim), "%s", T("Source: "));
  ImGui::SameLine(0, 0);
  if (ImGui::TextLink(*label ? label : T("Project page"))) OpenLink(m, url);
}

// --- option editors ---------------------------------------------------------------

ImGuiID s_text_owner;
char s_text_edit[128];

struct IntegerEdit {
  int64_t value = 0;
  std::string taken_from;
  bool fresh = true;
};
std::map<ImGuiID, IntegerEdit> s_integer_edits;

int64_t Clamp(int64_t v, const RecompLauncherCModOption &o) {
  if (v > o.max) v = o.max;
  if (v < o.min) v = o.min;
  return v;
}

// A choice's shown text: its label, or its value when the label is empty.
template <typename Fetch>
void ChoiceCombo(const RecompLauncherCModOption &o, char (&buf)[128], bool *changed, Fetch fetch) {
  Label(o.label);
  std::string shown = buf;
  for (int i = 0; i < o.choice_count; i++) {
    RecompLauncherCModChoice c{};
    if (fetch(i, &c) && !std::strcmp(c.value, buf)) {
      shown = c.label[0] ? c.label : c.value;
      break;
    }
  }
  if (!ImGui::BeginCombo("##choice", shown.c_str())) return;
  for (int i = 0; i < o.choice_count; i++) {
    RecompLauncherCModChoice c{};
    if (!fetch(i, &c)) continue;
    bool current = !std::strcmp(c.value, buf);
    ImGui::PushID(i);
    if (ImGui::Selectable(c.label, current)) {
      Put(buf, c.value);
      *changed = true;
    }
    if (current) ImGui::SetItemDefaultFocus();
    ImGui::PopID();
  }
  ImGui::EndCombo();
}

bool Checkbox(const RecompLauncherCModOption &o, char (&buf)[128]) {
  bool on = !std::strcmp(buf, "true");
  if (!ImGui::Checkbox(o.label, &on)) return false;
  Put(buf, on ? "true" : "false");
  return true;
}

// --- resources ---------------------------------------------------------------------

std::vector<std::string> Patterns(const char *list) {
  std::vector<std::string> out;
  std::string piece;
  for (const char *s = list;; s++) {
    if (*s == ',' || !*s) {
      if (!piece.empty()) out.push_back(piece);
      piece.clear();
      if (!*s) break;
    } else {
      piece += *s;
    }
  }
  return out;
}

void DrawResource(LauncherModel *m, const RecompLauncherCModFeature &f, const RecompLauncherCModResource &r,
                  const LauncherTheme &t) {
  const RecompLauncherCModProvider *p = Provider(m);
  bool folder = FolderKind(r.format), chosen = r.path[0] != 0;
  if (r.required)
    ImGui::TextUnformatted(r.label);
  else
    ImGui::Text("%s %s", r.label, T("(optional)"));
  if (r.description[0]) ImGui::TextWrapped("%s", r.description);
  const float *colour = r.valid ? t.eyebrow : (r.required || chosen) ? t.bad : t.text_dim;
  ImGui::TextColored(C(colour), "%s", r.status[0] ? r.status : T("Not selected"));
  if (chosen) {
    const char *slash = std::strrchr(r.path, '/'), *back = std::strrchr(r.path, '\\');
    const char *last = std::max(slash, back);
    ImGui::TextColored(C(t.text_dim), "%s", last ? last + 1 : r.path);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", r.path);
  }
  const char *button =
      folder ? (chosen ? T("Change folder") : T("Select folder")) : (chosen ? T("Change file") : T("Select file"));
  if (ImGui::Button(button)) pick_mod_feature_resource(m, f.package_id, f.id, r, nullptr);
  if (!r.required && chosen) {
    ImGui::SameLine();
    if (ImGui::Button(T("Clear selection"))) {
      if (p->feature_resource_set_path(p->context, f.package_id, f.id, r.id, ""))
        std::snprintf(m->mod_message, sizeof m->mod_message, "%s selection cleared. Changes apply on PLAY.", r.label);
      else
        ProviderFailed(m);
    }
  }
  if (folder && chosen) {
    ImGui::SameLine();
    if (ImGui::Button(T("Open folder"))) {
      std::string url, why;
      if (launcher_directory_url(r.path, url, why) && SpawnOpener(url.c_str(), why))
        std::snprintf(m->mod_message, sizeof m->mod_message, "%s opened.", r.label);
      else
        std::snprintf(m->mod_message, sizeof m->mod_message, "Could not open folder: %s", why.c_str());
    }
  }
  ImGui::Spacing();
}

// --- features page -----------------------------------------------------------------

void InstallHeader(LauncherModel *m, bool features_page) {
  const RecompLauncherCModProvider *p = Provider(m);
  const char *ext = p->archive_extension && *p->archive_extension ? p->archive_extension : ".dodara";
  char caption[96];
  std::snprintf(caption, sizeof caption, "%s %s", features_page ? "Install" : T("Install"), ext);
  if (ImGui::Button(caption)) mod_install_archive(m, features_page);
}

void FeatureRow(LauncherModel *m, const ModFeatureListItem &row, const LauncherTheme &t) {
  const RecompLauncherCModFeature &f = row.feature;
  ImGui::PushID(f.package_id);
  ImGui::PushID(f.id);
  bool on = f.enabled != 0;
  if (ImGui::Checkbox("##enabled", &on)) mod_feature_set_enabled(m, f, on);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s %s", f.enabled ? T("Disable") : T("Enable"), f.name);
  if (f.needs_attention) {
    ImGui::SameLine();
    ImGui::TextColored(C(t.bad), "!");
    if (f.status[0] && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", f.status);
  }
  if (f.maturity == 1 || f.maturity == 2) {
    bool exp = f.maturity == 1;
    ImGui::SameLine();
    ImGui::TextColored(C(exp ? t.bad : t.eyebrow), "%s", exp ? T("EXP") : T("DEV"));
    if (ImGui::IsItemHovered())
      ImGui::SetTooltip("%s\n%s", exp ? T("EXPERIMENTAL") : T("DEVELOPER"),
                        exp ? T("Works, but has not been validated on this game. Expect rough edges, and turn it off "
                                "if something looks wrong.")
                            : T("A work-in-progress instrument rather than a player feature. Released builds do not "
                                "include it -- you are seeing it because this is a local build."));
  }
  ImGui::SameLine();
  char label[320];
  std::snprintf(label, sizeof label, "%s\n%s%s%s", f.name, f.package_name[0] ? f.package_name : f.package_id,
                f.package_version[0] ? "  " : "", f.package_version);
  if (ImGui::Selectable(label, row.index == m->mod_feature_selected, 0, ImVec2(0, 44)))
    m->mod_feature_selected = row.index;
  ImGui::PopID();
  ImGui::PopID();
}

void FeatureList(LauncherModel *m, const std::vector<ModFeatureListItem> &rows, int listed, const LauncherTheme &t) {
  ImGui::BeginChild("##mod_feature_list", ImVec2(330, 0), true);
  for (size_t i = 0; i < rows.size();) {
    const char *group = rows[i].feature.group;
    size_t end = i;
    while (end < rows.size() && !std::strcmp(rows[end].feature.group, group)) end++;
    ImGui::PushID(group[0] ? group : "##general");
    if (m->mod_search[0]) ImGui::SetNextItemOpen(true, ImGuiCond_Always);
    if (ImGui::CollapsingHeader(group[0] ? group : T("General"), ImGuiTreeNodeFlags_DefaultOpen))
      for (size_t k = i; k < end; k++) FeatureRow(m, rows[k], t);
    ImGui::PopID();
    i = end;
  }
  if (rows.empty())
    ImGui::TextColored(C(t.text_dim), "%s", listed ? T("No matching features.") : T("No mod features installed."));
  ImGui::EndChild();
}

void FeatureDetailHead(LauncherModel *m, const RecompLauncherCModFeature &f, const LauncherTheme &t) {
  ImGui::TextColored(C(t.eyebrow), "%s", f.name);
  if (f.maturity == 1 || f.maturity == 2) {
    ImGui::SameLine();
    ImGui::TextColored(C(f.maturity == 1 ? t.bad : t.eyebrow), "%s",
                       f.maturity == 1 ? T("EXPERIMENTAL") : T("DEVELOPER"));
  }
  if (f.group[0]) {
    ImGui::SameLine();
    ImGui::TextColored(C(t.text_dim), "%s", f.group);
  }
  ImGui::TextColored(C(t.text_dim), "%s %s%s%s", T("From"), f.package_name[0] ? f.package_name : f.package_id,
                     f.package_version[0] ? " " : "", f.package_version);
  if (f.package_author[0]) draw_linkified_mod_author(f.package_author, f.author_links, f.author_link_count, t);
  SourceLine(m, f.source_label, f.source_url, t);
  if (f.maturity == 1 || f.maturity == 2) {
    ImGui::PushStyleColor(ImGuiCol_Text, C(f.maturity == 1 ? t.bad : t.eyebrow));
    ImGui::TextWrapped("%s", f.maturity == 1 ? T("Works, but has not been validated on this game. Expect rough "
                                                 "edges, and turn it off if something looks wrong.")
                                             : T("A work-in-progress instrument rather than a player feature. "
                                                 "Released builds do not include it -- you are seeing it because "
                                                 "this is a local build."));
    ImGui::PopStyleColor();
    ImGui::Spacing();
  }
  if (f.description[0]) ImGui::TextWrapped("%s", f.description);
  ImGui::Spacing();
  if (!f.camera_controls) return;
  ImGui::Separator();
  ImGui::Spacing();
  ImGui::TextColored(C(t.accent), "%s", T("3D camera controls"));
  ImGui::TextWrapped("%s", f.enabled ? T("This mod adds live camera input. Review the current right-stick and "
                                         "keyboard bindings before playing.")
                                     : T("Enable this feature to expose its camera bindings on the Controller page."));
  if (f.enabled && ImGui::Button(T("Review Camera Bindings"))) launcher_model_open_config(m, 0);
  ImGui::Spacing();
}

void FeatureFiles(LauncherModel *m, const RecompLauncherCModFeature &f, const LauncherTheme &t) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (!p->feature_resource_count || !p->feature_resource_get || !p->feature_resource_set_path) return;
  int n = p->feature_resource_count(p->context, f.package_id, f.id);
  if (n <= 0) return;
  ImGui::Spacing();
  ImGui::Separator();
  ImGui::Spacing();
  ImGui::TextColored(C(t.accent), "%s", T("Files"));
  for (int i = 0; i < n; i++) {
    RecompLauncherCModResource r{};
    if (!p->feature_resource_get(p->context, f.package_id, f.id, i, &r)) continue;
    ImGui::PushID(r.id);
    DrawResource(m, f, r, t);
    ImGui::PopID();
  }
}

void FeatureFindings(LauncherModel *m, const RecompLauncherCModFeature &f, const LauncherTheme &t) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (f.status[0]) {
    ImGui::Spacing();
    ImGui::TextColored(C(f.needs_attention ? t.bad : t.text_dim), "%s", f.status);
  }
  if (!p->diagnostic_count || !p->diagnostic_get) return;
  int n = p->diagnostic_count(p->context, f.package_id, f.id);
  if (n <= 0) return;
  ImGui::Spacing();
  ImGui::TextColored(C(t.accent), "Validation");
  ImGui::Separator();
  for (int i = 0; i < n; i++) {
    RecompLauncherCModDiagnostic d{};
    if (!p->diagnostic_get(p->context, f.package_id, f.id, i, &d)) continue;
    ImGui::PushID(i);
    ImGui::TextColored(C(d.severity == 2 ? t.bad : t.text_dim), "%s", d.message);
    if (d.detail[0]) ImGui::TextColored(C(t.text_dim), "Resource: %s", d.detail);
    if (d.related_feature_id[0])
      ImGui::TextColored(C(t.text_dim), "Also involved: %s%s%s", d.related_package_id,
                         d.related_package_id[0] ? " / " : "", d.related_feature_id);
    ImGui::PopID();
  }
}

void FeatureOptions(LauncherModel *m, const RecompLauncherCModFeature &f, const LauncherTheme &t) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (f.option_count <= 0) return;
  ImGui::Spacing();
  ImGui::Separator();
  std::string group;
  for (int i = 0; i < f.option_count; i++) {
    RecompLauncherCModOption o{};
    if (!p->feature_option_get(p->context, f.package_id, f.id, i, &o)) continue;
    if (group != o.group) {
      group = o.group;
      ImGui::Spacing();
      ImGui::TextColored(C(t.accent), "%s", o.group[0] ? o.group : T("Configuration"));
      ImGui::Separator();
    }
    draw_mod_feature_option(m, f, o);
  }
}

void FeatureDetail(LauncherModel *m, int listed, const LauncherTheme &t) {
  const RecompLauncherCModProvider *p = Provider(m);
  ImGui::BeginChild("##mod_feature_detail", ImVec2(0, 0), true);
  RecompLauncherCModFeature f{};
  if (!listed || !p->feature_get(p->context, m->mod_feature_selected, &f) || !launcher_mod_feature_listed(p, &f)) {
    ImGui::TextColored(C(t.text_dim), "%s", T("Install or select a feature to configure it."));
  } else {
    FeatureDetailHead(m, f, t);
    FeatureFiles(m, f, t);
    FeatureFindings(m, f, t);
    FeatureOptions(m, f, t);
  }
  ImGui::EndChild();
}

// The rows of this frame, sorted, with the selection moved when it is not listed.
int BuildFeatureRows(LauncherModel *m, std::vector<ModFeatureListItem> &rows) {
  const RecompLauncherCModProvider *p = Provider(m);
  int count = p->feature_count(p->context);
  if (count < 1) {
    m->mod_feature_selected = 0;
    return 0;
  }
  if (m->mod_feature_selected >= count) m->mod_feature_selected = count - 1;
  rows.reserve((size_t)count);
  int listed = 0, first = -1;
  bool selected_listed = false;
  for (int i = 0; i < count; i++) {
    ModFeatureListItem row{};
    row.index = i;
    if (!p->feature_get(p->context, i, &row.feature) || !launcher_mod_feature_listed(p, &row.feature)) continue;
    listed++;
    if (first < 0) first = i;
    if (i == m->mod_feature_selected) selected_listed = true;
    if (mod_feature_text_matches(m->mod_search, row.feature)) rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), mod_feature_less);
  if (listed && !selected_listed) m->mod_feature_selected = rows.empty() ? first : rows.front().index;
  return listed;
}

// --- packages page -----------------------------------------------------------------

void PackageList(LauncherModel *m, bool feature_mode, const LauncherTheme &t) {
  const RecompLauncherCModProvider *p = Provider(m);
  ImGui::BeginChild("##mod_list", ImVec2(300, 0), true);
  int count = p->package_count(p->context), first = -1, shown = 0;
  bool selected_listed = false;
  for (int i = 0; i < count; i++) {
    RecompLauncherCModPackage pkg{};
    if (!p->package_get(p->context, i, &pkg) || !launcher_mod_package_listed(p, &pkg)) continue;
    if (first < 0) first = i;
    if (i == m->mod_package_selected) selected_listed = true;
    if (!mod_text_matches(m->mod_search, pkg)) continue;
    shown++;
    char label[196];
    if (feature_mode)
      std::snprintf(label, sizeof label, "%s\n%s", pkg.name, pkg.version);
    else
      std::snprintf(label, sizeof label, "%s\n%s  %s", pkg.name, pkg.version, pkg.enabled ? "[enabled]" : "[disabled]");
    ImGui::PushID(i);
    if (ImGui::Selectable(label, i == m->mod_package_selected, 0, ImVec2(0, 52))) m->mod_package_selected = i;
    if (pkg.needs_attention) ImGui::TextColored(C(t.bad), "%s", pkg.status);
    ImGui::PopID();
  }
  if (!shown) ImGui::TextColored(C(t.text_dim), "%s", "No matching packages.");
  if (first >= 0 && !selected_listed) m->mod_package_selected = first;
  ImGui::EndChild();
}

void PackageVersions(LauncherModel *m, const RecompLauncherCModPackage &pkg) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (!p->version_count || !p->version_get || !p->select) return;
  int n = p->version_count(p->context, pkg.id);
  if (n <= 1) return;
  ImGui::SameLine();
  ImGui::SetNextItemWidth(170);
  if (ImGui::BeginCombo("##mod_version", pkg.version)) {
    for (int i = 0; i < n; i++) {
      RecompLauncherCModVersion v{};
      if (!p->version_get(p->context, pkg.id, i, &v)) continue;
      ImGui::PushID(i);
      if (ImGui::Selectable(v.version, v.selected != 0) && !p->select(p->context, pkg.id, v.version)) ProviderFailed(m);
      if (v.selected) ImGui::SetItemDefaultFocus();
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Select an installed version (rollback)");
}

void PackageRemove(LauncherModel *m, const RecompLauncherCModPackage &pkg) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (!pkg.removable) return;
  ImGui::SameLine();
  if (ImGui::Button("Remove")) ImGui::OpenPopup("Remove mod package?");
  if (!ImGui::BeginPopupModal("Remove mod package?", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
  ImGui::TextWrapped("Remove %s %s from this installation?", pkg.name, pkg.version);
  if (ImGui::Button(T("Cancel"), ImVec2(110, 0))) ImGui::CloseCurrentPopup();
  ImGui::SameLine();
  if (ImGui::Button("Remove", ImVec2(110, 0))) {
    if (p->remove && p->remove(p->context, pkg.id, pkg.version)) {
      if (m->mod_package_selected > 0) m->mod_package_selected--;
    } else {
      ProviderFailed(m);
    }
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

void PackageOptions(LauncherModel *m, const RecompLauncherCModPackage &pkg, const LauncherTheme &t) {
  const RecompLauncherCModProvider *p = Provider(m);
  std::string group;
  for (int i = 0; i < pkg.option_count; i++) {
    RecompLauncherCModOption o{};
    if (!p->option_get || !p->option_get(p->context, pkg.id, i, &o)) continue;
    if (m->mod_search[0]) {
      RecompLauncherCModPackage probe = pkg;
      Put(probe.name, o.label);
      Put(probe.description, (std::string(o.description) + " " + o.group).c_str());
      if (!mod_text_matches(m->mod_search, probe)) continue;
    }
    if (group != o.group) {
      group = o.group;
      ImGui::Spacing();
      ImGui::TextColored(C(t.accent), "%s", o.group[0] ? o.group : "General");
      ImGui::Separator();
    }
    ImGui::PushID(o.id);
    char buf[128];
    Put(buf, o.value);
    bool changed = false;
    if (o.type == 0) {
      changed = Checkbox(o, buf);
    } else if (o.type == 1) {
      ChoiceCombo(o, buf, &changed, [&](int k, RecompLauncherCModChoice *c) {
        return p->choice_get && p->choice_get(p->context, pkg.id, o.id, k, c);
      });
    } else if (o.type == 3) {
      changed = draw_mod_text_option(o, buf);
    } else {
      changed = draw_mod_integer_option(o, buf);
    }
    Tip(o.description);
    if (changed && !(p->set_option && p->set_option(p->context, pkg.id, o.id, buf))) ProviderFailed(m);
    ImGui::PopID();
  }
}

void PackageDetail(LauncherModel *m, bool feature_mode, const LauncherTheme &t) {
  const RecompLauncherCModProvider *p = Provider(m);
  ImGui::BeginChild("##mod_detail", ImVec2(0, 0), true);
  RecompLauncherCModPackage pkg{};
  if (!p->package_get(p->context, m->mod_package_selected, &pkg) || !launcher_mod_package_listed(p, &pkg)) {
    ImGui::TextColored(C(t.text_dim), "%s", "Install or select a package to configure it.");
    ImGui::EndChild();
    return;
  }
  ImGui::TextColored(C(t.eyebrow), "%s", pkg.name);
  ImGui::SameLine();
  ImGui::TextColored(C(t.text_dim), "%s", pkg.version);
  if (pkg.author[0]) draw_linkified_mod_author(pkg.author, pkg.author_links, pkg.author_link_count, t);
  if (pkg.description[0]) ImGui::TextWrapped("%s", pkg.description);
  SourceLine(m, pkg.source_label, pkg.source_url, t);
  if (pkg.license[0]) ImGui::TextColored(C(t.text_dim), "License: %s", pkg.license);
  ImGui::Spacing();
  if (!feature_mode) {
    bool on = pkg.enabled != 0;
    if (ImGui::Checkbox(T("Enabled"), &on) && !(p->enable && p->enable(p->context, pkg.id, on ? 1 : 0)))
      ProviderFailed(m);
  }
  PackageVersions(m, pkg);
  PackageRemove(m, pkg);
  ImGui::Separator();
  if (!feature_mode && pkg.option_count > 0) PackageOptions(m, pkg, t);
  ImGui::EndChild();
}

}  // namespace

// --- search and order --------------------------------------------------------------

bool mod_text_matches(const char *query, const RecompLauncherCModPackage &p) {
  if (!query || !*query) return true;
  return Folded(query, std::string(p.name) + " " + p.id + " " + p.author + " " + p.description);
}

bool mod_feature_text_matches(const char *query, const RecompLauncherCModFeature &f) {
  if (!query || !*query) return true;
  std::string hay = std::string(f.name) + " " + f.id + " " + f.group + " " + f.package_author + " " + f.description +
                    " " + f.package_name + " " + f.package_id + " " + f.status;
  const char *badge = f.maturity == 1 ? T("EXPERIMENTAL") : f.maturity == 2 ? T("DEVELOPER") : nullptr;
  if (badge) hay += std::string(" ") + badge;
  return Folded(query, hay);
}

bool mod_feature_less(const ModFeatureListItem &a, const ModFeatureListItem &b) {
  const char *ka[] = {a.feature.group, a.feature.name, a.feature.package_id, a.feature.id};
  const char *kb[] = {b.feature.group, b.feature.name, b.feature.package_id, b.feature.id};
  for (int i = 0; i < 4; i++)
    if (int c = std::strcmp(ka[i], kb[i])) return c < 0;
  return false;
}

// --- editors -----------------------------------------------------------------------

bool draw_mod_text_option(const RecompLauncherCModOption &o, char out[128]) {
  Label(o.label);
  ImGuiID id = ImGui::GetID("##text");
  if (id != s_text_owner) Put(s_text_edit, o.value);
  ImGui::InputText("##text", s_text_edit, sizeof s_text_edit);
  if (ImGui::IsItemActivated()) s_text_owner = id;
  bool done = ImGui::IsItemDeactivatedAfterEdit();
  if (done) std::snprintf(out, 128, "%s", s_text_edit);
  if (ImGui::IsItemDeactivated() && s_text_owner == id) s_text_owner = 0;
  return done;
}

int64_t mod_integer_commit_value(int64_t v, const RecompLauncherCModOption &o) {
  v = Clamp(v, o);
  int64_t step = o.step > 0 ? o.step : 1;
  return v - (int64_t)(((uint64_t)v - (uint64_t)o.min) % (uint64_t)step);  // v >= min after the clamp
}

bool draw_mod_integer_option(const RecompLauncherCModOption &o, char out[128]) {
  Label(o.label);
  ImGuiID id = ImGui::GetID("##integer");
  errno = 0;
  char *end = nullptr;
  long long parsed = std::strtoll(o.value, &end, 10);
  if (errno == ERANGE || (end && *end)) parsed = o.min;
  IntegerEdit &e = s_integer_edits[id];
  if (e.fresh || e.taken_from != o.value) {
    e.value = Clamp(parsed, o);
    e.taken_from = o.value;
    e.fresh = false;
  }
  int64_t step = o.step > 0 ? o.step : 1, before = e.value;
  ImGui::InputScalar("##integer", ImGuiDataType_S64, &e.value, &step);
  bool commit = ImGui::IsItemDeactivatedAfterEdit() || (e.value != before && !ImGui::IsItemActive());
  if (!commit) return false;
  e.value = mod_integer_commit_value(e.value, o);
  std::snprintf(out, 128, "%lld", (long long)e.value);
  e.taken_from = out;
  return true;
}

void draw_mod_feature_option(LauncherModel *m, const RecompLauncherCModFeature &f, const RecompLauncherCModOption &o) {
  const RecompLauncherCModProvider *p = Provider(m);
  ImGui::PushID(o.id);
  char buf[128];
  Put(buf, o.value);
  if (o.locked) ImGui::BeginDisabled();
  bool changed = false;
  if (o.type == 0) {
    changed = Checkbox(o, buf);
  } else if (o.type == 1) {
    ChoiceCombo(o, buf, &changed, [&](int k, RecompLauncherCModChoice *c) {
      return p && p->feature_choice_get && p->feature_choice_get(p->context, f.package_id, f.id, o.id, k, c);
    });
  } else if (o.type == 3) {
    changed = draw_mod_text_option(o, buf);
  } else {
    changed = draw_mod_integer_option(o, buf);
  }
  Tip(o.description);
  if (o.locked) {
    ImGui::EndDisabled();
  } else if (changed && p && p->feature_set_option &&
             !p->feature_set_option(p->context, f.package_id, f.id, o.id, buf)) {
    ProviderFailed(m);
  }
  ImGui::PopID();
}

// --- resources ---------------------------------------------------------------------

void pick_mod_feature_resource(LauncherModel *m, const char *package_id, const char *feature_id,
                               const RecompLauncherCModResource &r, std::function<void(const char *, bool)> done) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (!p || !p->feature_resource_set_path) return;
  auto on_pick = [m, p, pkg = std::string(package_id), feat = std::string(feature_id), id = std::string(r.id),
                  label = std::string(r.label), done](const char *path) {
    bool ok = false;
    if (path) {
      ok = p->feature_resource_set_path(p->context, pkg.c_str(), feat.c_str(), id.c_str(), path) != 0;
      if (ok)
        std::snprintf(m->mod_message, sizeof m->mod_message, "%s verified. Changes apply on PLAY.", label.c_str());
      else
        ProviderFailed(m);
    }
    if (done) done(path, ok);
  };
  if (FolderKind(r.format))
    ui_pick_folder(m, r.label, on_pick);
  else
    ui_pick_file(m, r.label, Patterns(r.file_patterns), r.file_description[0] ? r.file_description : nullptr, on_pick);
}

void prompt_missing_mod_resources(LauncherModel *m, const std::string &package_id, const std::string &feature_id,
                                  int start) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (!p || !p->feature_resource_count || !p->feature_resource_get || !p->feature_resource_set_path) return;
  int n = p->feature_resource_count(p->context, package_id.c_str(), feature_id.c_str());
  for (int i = std::max(start, 0); i < n; i++) {
    RecompLauncherCModResource r{};
    if (!p->feature_resource_get(p->context, package_id.c_str(), feature_id.c_str(), i, &r)) continue;
    if (!r.required || r.path[0]) continue;
    pick_mod_feature_resource(m, package_id.c_str(), feature_id.c_str(), r,
                              [m, package_id, feature_id, i, label = std::string(r.label)](const char *path, bool ok) {
                                if (ok)
                                  prompt_missing_mod_resources(m, package_id, feature_id, i + 1);
                                else if (!path)
                                  std::snprintf(m->mod_message, sizeof m->mod_message,
                                                "%s not selected. Select it under Files before PLAY.", label.c_str());
                              });
    return;
  }
}

// --- actions -----------------------------------------------------------------------

void mod_install_archive(LauncherModel *m, bool features_page) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (!p) return;
  const char *ext = p->archive_extension && *p->archive_extension ? p->archive_extension : ".dodara";
  const char *label =
      p->archive_filter_label && *p->archive_filter_label ? p->archive_filter_label : "Quillon mod package (.dodara)";
  char pattern[64];
  std::snprintf(pattern, sizeof pattern, "*%s", ext);
  const char *done = features_page ? T("Package installed. Changes apply when you press PLAY.")
                                   : "Package installed. Changes apply when you press PLAY.";
  ui_pick_file(m, features_page ? "Install Mod Package" : T("Install Mod Package"), {pattern}, label,
               [m, p, done](const char *path) {
                 if (!path) return;
                 if (p->install && p->install(p->context, path))
                   Put(m->mod_message, done);
                 else
                   ProviderFailed(m);
               });
}

void mod_feature_set_enabled(LauncherModel *m, const RecompLauncherCModFeature &f, bool on) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (!p || !p->feature_enable) return;
  if (!p->feature_enable(p->context, f.package_id, f.id, on ? 1 : 0)) {
    ProviderFailed(m);
    return;
  }
  if (on) prompt_missing_mod_resources(m, f.package_id, f.id, 0);
}

void mod_disable_all(LauncherModel *m) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (!p || !p->feature_count || !p->feature_get || !p->feature_enable) return;
  constexpr char kDone[] = "All mod features disabled. Changes apply on PLAY.";
  int n = p->feature_count(p->context);
  if (n <= 0) {
    Put(m->mod_message, kDone);
    return;
  }
  std::vector<RecompLauncherCModFeature> all((size_t)n);
  for (int i = 0; i < n; i++) {
    all[(size_t)i] = RecompLauncherCModFeature{};
    if (!p->feature_get(p->context, i, &all[(size_t)i])) {
      ProviderFailed(m);
      return;
    }
  }
  std::vector<size_t> switched;
  for (size_t i = 0; i < all.size(); i++) {
    const RecompLauncherCModFeature &f = all[i];
    if (launcher_mod_feature_concealed(p, &f) || !f.enabled) continue;
    if (p->feature_enable(p->context, f.package_id, f.id, 0)) {
      switched.push_back(i);
      continue;
    }
    char why[256];
    const char *e = p->error ? p->error(p->context) : nullptr;
    Put(why, e);
    for (auto k = switched.rbegin(); k != switched.rend(); ++k)
      p->feature_enable(p->context, all[*k].package_id, all[*k].id, 1);
    if (why[0])
      Put(m->mod_message, why);
    else
      ProviderFailed(m);
    return;
  }
  Put(m->mod_message, kDone);
}

// --- pages -------------------------------------------------------------------------

void draw_linkified_mod_author(const char *author, const RecompLauncherCModAuthorLink *links, int count,
                               const LauncherTheme &t) {
  if (!author || !*author) return;
  ImGui::TextColored(C(t.text_dim), "by: ");
  std::string text = author;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t best = std::string::npos;
    int which = -1;
    for (int i = 0; links && i < count && i < 8; i++) {
      if (!links[i].text[0] || !links[i].url[0]) continue;
      size_t at = text.find(links[i].text, pos);
      if (at != std::string::npos && (best == std::string::npos || at < best)) {
        best = at;
        which = i;
      }
    }
    ImGui::SameLine(0, 0);
    if (which < 0) {
      ImGui::TextColored(C(t.text_dim), "%s", text.c_str() + pos);
      return;
    }
    if (best > pos) {
      ImGui::TextColored(C(t.text_dim), "%s", text.substr(pos, best - pos).c_str());
      ImGui::SameLine(0, 0);
    }
    ImGui::PushID(which);
    if (ImGui::TextLink(links[which].text)) {
      std::string why;
      launcher_open_url(links[which].url, why);
    }
    ImGui::PopID();
    pos = best + std::strlen(links[which].text);
  }
}

void draw_mod_packages(LauncherModel *m, const LauncherTheme &t) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (!p || !p->package_count || !p->package_get) return;
  bool feature_mode = FeatureMode(p);
  InstallHeader(m, false);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(300);
  ImGui::InputTextWithHint("##mod_search", "Search mods and options...", m->mod_search, sizeof m->mod_search);
  if (m->mod_message[0]) {
    ImGui::SameLine();
    ImGui::TextColored(C(t.bad), "%s", m->mod_message);
  }
  ImGui::Spacing();
  PackageList(m, feature_mode, t);
  ImGui::SameLine();
  PackageDetail(m, feature_mode, t);
}

void draw_mod_features(LauncherModel *m, const LauncherTheme &t) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (!FeatureMode(p)) return;
  InstallHeader(m, true);
  ImGui::SameLine();
  if (ImGui::Button(T("Disable all"))) mod_disable_all(m);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", T("Disable every installed mod feature"));
  ImGui::SameLine();
  ImGui::SetNextItemWidth(300);
  ImGui::InputTextWithHint("##mod_search", T("Search features, groups, packages..."), m->mod_search,
                           sizeof m->mod_search);
  if (m->mod_message[0]) {
    ImGui::PushStyleColor(ImGuiCol_Text, C(t.bad));
    ImGui::TextWrapped("%s", m->mod_message);
    ImGui::PopStyleColor();
  }
  ImGui::Spacing();
  std::vector<ModFeatureListItem> rows;
  int listed = BuildFeatureRows(m, rows);
  FeatureList(m, rows, listed, t);
  ImGui::SameLine();
  FeatureDetail(m, listed, t);
}

void draw_mods_page(LauncherModel *m, const LauncherTheme &t) {
  const RecompLauncherCModProvider *p = Provider(m);
  if (!p) return;
  if (m->rom_patch_offered) ImGui::Dummy(ImVec2(0, 8));
  int broken = p->broken_package_count && p->broken_package_get ? p->broken_package_count(p->context) : 0;
  if (broken > 0) {
    char head[128];
    std::snprintf(head, sizeof head,
                  broken == 1 ? T("%d mod package could not be loaded") : T("%d mod packages could not be loaded"),
                  broken);
    if (ImGui::CollapsingHeader(head, ImGuiTreeNodeFlags_DefaultOpen)) {
      ImGui::TextColored(C(t.text_dim), "%s",
                         T("These are not installed. Fix the manifest and restart, or run: psxmod validate <path>"));
      for (int i = 0; i < broken; i++) {
        RecompLauncherCModDiagnostic d{};
        if (!p->broken_package_get(p->context, i, &d)) continue;
        ImGui::TextColored(C(t.bad), "%s", d.message);
        if (d.detail[0]) ImGui::TextWrapped("%s", d.detail);
      }
    }
    ImGui::Spacing();
    ImGui::Separator();
    ImGui::Spacing();
  }
  if (!FeatureMode(p)) {
    m->mod_show_packages = 1;
    draw_mod_packages(m, t);
    return;
  }
  if (ImGui::RadioButton(T("Features"), !m->mod_show_packages)) m->mod_show_packages = 0;
  ImGui::SameLine();
  if (ImGui::RadioButton(T("Installed packages"), m->mod_show_packages != 0)) m->mod_show_packages = 1;
  ImGui::Spacing();
  if (m->mod_show_packages)
    draw_mod_packages(m, t);
  else
    draw_mod_features(m, t);
}

// --- links -------------------------------------------------------------------------

bool launcher_web_link_allowed(const char *url) {
  if (!url) return false;
  for (const char *s = url; *s; s++)
    if ((unsigned char)*s < 0x20 || *s == 0x7f) return false;  // no control characters
  auto starts = [url](const char *scheme) { return strncasecmp(url, scheme, std::strlen(scheme)) == 0; };
  return (starts("http://") && url[7]) || (starts("https://") && url[8]);
}

bool launcher_open_url(const char *url, std::string &error) {
  if (!launcher_web_link_allowed(url)) {
    error = "Only http and https links can be opened.";
    std::fprintf(stderr, "[vui] refused to open a link that is not http or https\n");
    return false;
  }
  return SpawnOpener(url, error);
}
