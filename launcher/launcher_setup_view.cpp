// The setup wizard, its progress dialog and the verdict block (see
// launcher_setup_view.h). Every choice is a model operation; long actions run as the
// model's background job, during which the progress dialog takes the wizard's place.
#include "launcher/launcher_setup_view.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "launcher/launcher_browser.h"
#include "launcher/launcher_i18n.h"
#include "launcher/launcher_jobs.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_mods_view.h"
#include "launcher/launcher_setup.h"
#include "launcher/launcher_ui.h"

LauncherTexture g_verdict_none, g_verdict_ok, g_verdict_warn, g_verdict_bad;

namespace {

constexpr char kWizard[] = "First-run setup";
constexpr char kProgress[] = "Setup progress";
constexpr char kToolchainProject[] = "https://github.com/Brindlewood/ostrel-toolchains";
constexpr char kToolchainReleases[] = "https://github.com/Brindlewood/ostrel-toolchains/releases";
constexpr char kRedumper[] = "https://github.com/superg/redumper";
const char *const kDiscPatterns[] = {"*.cue", "*.bin", "*.img", "*.iso", "*.car", "*.chd"};

ImVec4 C(const float *c) { return theme_colour(c); }

void Space(float h) { ImGui::Dummy(ImVec2(0, h)); }

const char *Title(const LauncherModel *m) { return m->title[0] ? m->title : "this game"; }
const char *Noun(const LauncherModel *m) { return m->media_noun && *m->media_noun ? m->media_noun : "ROM"; }

bool HasText(const char *s) { return s && *s; }

bool Button(const char *label, ImVec2 size, bool enabled, const char *disabled_tip = nullptr) {
  ImGui::BeginDisabled(!enabled);
  bool pressed = ImGui::Button(label, size);
  ImGui::EndDisabled();
  if (!enabled && disabled_tip && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", disabled_tip);
  return pressed && enabled;
}

void Wrapped(const float *colour, const char *text) {
  ImGui::PushStyleColor(ImGuiCol_Text, C(colour));
  ImGui::TextWrapped("%s", text);
  ImGui::PopStyleColor();
}

void Link(const char *label, const char *url) {
  if (ImGui::TextLink(label)) {
    std::string why;
    launcher_open_url(url, why);
  }
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", url);
}

// A status word, a path elided from the left, in text or dim colour.
void PathRow(bool ok, const char *path, const char *empty, float width, const LauncherTheme &t) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(C(ok ? t.good : t.bad), "%s", ok ? "OK" : "Needed");
  ImGui::SameLine();
  char cut[512];
  elide_left(HasText(path) ? path : empty, width, cut, sizeof cut);
  ImGui::TextColored(C(HasText(path) ? t.text : t.text_dim), "%s", cut);
  ImGui::SameLine();
}

bool FramedButton(const char *label, ImVec2 size) {
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(12, 6));
  bool pressed = ImGui::Button(label, size);
  ImGui::PopStyleVar();
  return pressed;
}

void StatusLines(LauncherModel *m, const LauncherTheme &t) {
  if (m->job_status[0]) {
    Space(8);
    Wrapped(t.good, m->job_status);
  }
  if (m->setup_message[0]) {
    Space(6);
    Wrapped(t.bad, m->setup_message);
  }
  Space(14);
}

bool Quit(LauncherModel *m) {
  if (!ImGui::Button("Quit", ImVec2(100, 34))) return false;
  m->exit_action = 2;
  return true;
}

// A job that started in this frame replaces the wizard at once.
bool JobStarted(LauncherModel *m, const LauncherTheme &t) {
  if (!m->job_running) return false;
  ImGui::PopTextWrapPos();
  ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
  draw_setup_progress_modal(m, t);
  return true;
}

bool ToolchainDone(const LauncherModel *m) { return m->setup_step != 0; }

// true when the popup was ended inside (a job started).
bool ToolchainStep(LauncherModel *m, const LauncherTheme &t) {
  bool update = m->toolchain_ready && m->toolchain_update_available && !m->toolchain_update_skipped;
  ImGui::TextColored(C(t.accent), "%s", update ? "Toolchain update" : "Build tools");
  char text[512];
  std::snprintf(text, sizeof text,
                update ? "%s found a newer portable cmake/clang pack. Update now (recommended), keep your current "
                         "install for this session, or install from an offline zip."
                       : "%s builds game sources on your machine. Install the portable cmake/clang pack "
                         "(cmake-clang-v1), or provide a matching zip for offline setup.",
                Title(m));
  Wrapped(t.text_dim, text);
  Space(12);
  ImGui::TextUnformatted("1. Portable toolchain");
  Wrapped(t.text_dim,
          "Automatic download pulls the latest cmake-clang-v1 release and caches it for reuse across titles (no "
          "per-game version pin). Uncheck to browse a local zip instead (for offline machines, grab a release asset "
          "from the repo below).");
  if (update || m->toolchain_installed_version[0] || m->toolchain_available_version[0]) {
    Space(4);
    const char *dash = "\xE2\x80\x94";
    ImGui::TextColored(C(update ? t.bad : t.good), "Installed: %s   Latest: %s",
                       m->toolchain_installed_version[0] ? m->toolchain_installed_version : dash,
                       m->toolchain_available_version[0] ? m->toolchain_available_version : dash);
  }
  Space(4);
  ImGui::TextColored(C(t.text_dim), "Source / manual download:");
  ImGui::SameLine();
  Link("Brindlewood/ostrel-toolchains", kToolchainProject);
  Space(6);
  bool on = m->toolchain_auto_download != 0;
  if (ImGui::Checkbox(update ? "Download toolchain update##tc" : "Download latest portable toolchain##tc", &on)) {
    m->toolchain_auto_download = on;
    if (on) m->setup_message[0] = 0;
  }
  if (!on) {
    Space(8);
    ImGui::TextUnformatted("Toolchain zip");
    Wrapped(t.text_dim, "Select a cmake-clang-v1-*.zip from Brindlewood/ostrel-toolchains releases.");
    Link("Open ostrel-toolchains releases", kToolchainReleases);
    Space(4);
    PathRow(m->toolchain_zip_path[0] != 0, m->toolchain_zip_path, "(none selected)", 320, t);
    if (FramedButton("Browse zip\xE2\x80\xA6##tc", ImVec2(128, 32)))
      ui_pick_file(m, "Select cmake-clang-v1 toolchain zip", {"*.zip"}, "Toolchain zip archives",
                   [m](const char *path) {
                     if (!path) return;
                     safe_copy(m->toolchain_zip_path, sizeof m->toolchain_zip_path, path);
                     m->setup_message[0] = 0;
                   });
  }
  StatusLines(m, t);
  if (Button(update ? "Update##tc_next" : "Next##tc_next", ImVec2(140, 34), launcher_model_can_advance_toolchain(m),
             "Enable automatic download or select a toolchain zip")) {
    launcher_model_start_ensure_toolchain(m);
    if (JobStarted(m, t)) return true;
  }
  if (update) {
    ImGui::SameLine();
    if (ImGui::Button("Skip for now##tc_skip", ImVec2(140, 34))) launcher_model_skip_toolchain_update(m);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Keep the installed toolchain for this session.");
  }
  ImGui::SameLine();
  Quit(m);
  return false;
}

// The heading of the media step; true when the rebuild buttons belong to the bottom row.
bool MediaHeading(LauncherModel *m, SetupConsoleKind kind, bool bios, const LauncherTheme &t) {
  bool confirm = launcher_model_setup_media_confirm_only(m), regen = launcher_model_setup_needs_bios_regen(m);
  char text[512];
  if (confirm && !regen) {
    std::snprintf(text, sizeof text, bios ? "Confirm BIOS and %s" : "Confirm %s", Noun(m));
    ImGui::TextColored(C(t.accent), "%s", text);
    if (kind == kSetupPlayStation && bios)
      std::snprintf(text, sizeof text,
                    "This build is already generated. Select a PlayStation BIOS (or keep OpenBIOS) and a Redump-style "
                    ".cue with sibling .bin tracks so %s can launch. Your previous disc/BIOS picks were cleared from "
                    "settings.",
                    Title(m));
    else if (bios)
      std::snprintf(text, sizeof text,
                    "This build is already ready. Confirm a BIOS image and a playable %s below \xE2\x80\x94 previous "
                    "picks were cleared from settings.",
                    Noun(m));
    else
      std::snprintf(text, sizeof text,
                    "This build is already ready. Confirm a playable %s below \xE2\x80\x94 the previous pick was "
                    "cleared from settings.",
                    Noun(m));
    Wrapped(t.text_dim, text);
  } else if (!regen) {
    ImGui::TextColored(C(t.accent), "Setup required");
    const char *f =
        "%s needs a BIOS image and a playable %s before you can launch. Pick both below (you must "
        "legally own these dumps).";
    if (kind == kSetupSuperNintendo)
      f = "%s needs a playable Super Nintendo %s before you can launch. Pick your file below (you must legally own "
          "this dump).";
    else if (!bios)
      f = "%s needs a playable %s before you can launch. Pick your file below (you must legally own this dump).";
    else if (kind == kSetupPlayStation)
      f = "%s needs a %s to launch. You must legally own the dumps.";
    else if (kind == kSetupGameBoyAdvance)
      f = "%s needs a Game Boy Advance BIOS dump and a playable %s before you can launch. Pick both below (you must "
          "legally own these dumps).";
    std::snprintf(text, sizeof text, f, Title(m), Noun(m));
    Wrapped(t.text_dim, text);
  } else if (launcher_model_bios_prepare_available(m)) {
    ImGui::TextColored(C(t.accent), "%s", launcher_model_bios_prepare_title(m));
    Wrapped(t.text_dim, launcher_model_bios_prepare_note(m));
  } else {
    ImGui::TextColored(C(t.accent), "Rebuild required for this BIOS");
    std::snprintf(text, sizeof text,
                  "%s was built against a different BIOS. Keep your selection below and choose Generate & rebuild to "
                  "compile this one in (you need a disc image for that), or switch back to OpenBIOS to play now.",
                  Title(m));
    Wrapped(t.text_dim, text);
  }
  Space(10);
  bool prepare = m->disc_prepare || m->disc_prepare_progress;
  return regen && (confirm || !prepare);
}

void BiosRow(LauncherModel *m, SetupConsoleKind kind, const LauncherTheme &t) {
  static const struct {
    const char *heading, *hint, *empty, *title;
  } kRows[] = {
      {"1. GBA BIOS (required)",
       "Browse for your gba_bios.bin dump (16 KB, SHA-1 300c20df\xE2\x80\xA6 \xE2\x80\x94 dumped from a Game Boy "
       "Advance). Setup packages do not ship a redistributable GBA BIOS.",
       "(none selected)", "Select GBA BIOS (gba_bios.bin)"},
      {"1. PlayStation BIOS (optional)",
       "Optional \xE2\x80\x94 OpenBIOS is used unless you browse for a retail dump (exactly 512 KB).", "OpenBIOS",
       "Select PlayStation BIOS (SCPH1001.BIN)"},
      {"1. BIOS", "Browse for a BIOS image required by this console.", "(none selected)", "Select BIOS file"},
  };
  const auto &row = kRows[kind == kSetupGameBoyAdvance ? 0 : kind == kSetupPlayStation ? 1 : 2];
  ImGui::TextUnformatted(row.heading);
  Wrapped(t.text_dim, row.hint);
  const char *path = m->settings.bios_path;
  PathRow(m->bios_ok, path, row.empty, 300, t);
  if (FramedButton("Browse BIOS##setup", ImVec2(120, 32))) request_bios_picker(m, row.title, true);
  if (kind == kSetupPlayStation) {
    ImGui::SameLine();
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(12, 6));
    bool set = path[0] != 0;
    ImGui::BeginDisabled(!set);
    if (ImGui::Button("Use OpenBIOS##setup", ImVec2(128, 32)) && set) launcher_model_request_bios_path(m, "");
    ImGui::EndDisabled();
    ImGui::PopStyleVar();
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
      ImGui::SetTooltip("%s", set ? "Switch to bundled OpenBIOS (no rebuild)." : "OpenBIOS is already selected.");
  }
  if (m->bios_status_text[0])
    Wrapped(m->bios_status_flag || m->bios_needs_generate ? t.bad : t.text_dim, m->bios_status_text);
  Space(12);
}

void DiscSet(LauncherModel *m, int item, const LauncherTheme &t) {
  int n = launcher_model_disc_count(m), ready = launcher_model_discs_ready_count(m);
  ImGui::Text("%d. Disc images (%d)", item, n);
  ImGui::TextColored(C(ready < n ? t.bad : t.good), "%d of %d located", ready, n);
  ImGui::SameLine();
  ImGui::TextColored(C(t.text_dim), "- all discs are required.");
  ImGui::SameLine();
  ImGui::TextColored(C(t.text_dim), "(?)");
  if (ImGui::IsItemHovered()) {
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(ImGui::GetFontSize() * 32);
    ImGui::TextUnformatted(
        "quillon games require a .cue + .bin dump of the disc, a .chd compressed dump, or an official re-release "
        "image (.car). A single-track .bin or .iso cannot be converted to multitrack. Redump-style dumps are the "
        "usual source; the disc-dumping tool redumper can make them (https://github.com/superg/redumper). Always "
        "point Generate at the .cue when one exists.");
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
  }
  const ImGuiStyle &st = ImGui::GetStyle();
  float h = n * ImGui::GetFrameHeightWithSpacing() + 2 * st.WindowPadding.y;
  ImGuiCompat::BeginChild("##setup_discs", ImVec2(-1, h), ImGuiChildFlags_Borders, ImGuiWindowFlags_NoScrollbar);
  for (int i = 0; i < n; i++) {
    ImGui::PushID(i);
    float row_w = ImGui::GetContentRegionAvail().x;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(launcher_model_disc_label(m, i));
    ImGui::SameLine(72);
    char cut[512];
    const char *hint = launcher_model_disc_suggested_name(m, i);
    if (launcher_model_disc_ready(m, i)) {
      elide_left(launcher_model_disc_path(m, i), row_w - 100, cut, sizeof cut);
      ImGui::TextUnformatted(cut);
      if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", launcher_model_disc_path(m, i));
    } else if (HasText(hint)) {
      elide_left(hint, row_w - 100, cut, sizeof cut);
      ImGui::TextColored(C(t.text_dim), "%s", cut);
      if (ImGui::IsItemHovered()) ImGui::SetTooltip("Look for a file named:\n%s", hint);
    } else {
      ImGui::TextColored(C(t.text_dim), "(not selected)");
    }
    ImGui::SameLine(std::max(ImGui::GetCursorPosX(), row_w - 88));
    if (ImGui::Button("Browse", ImVec2(88, 0))) {
      char title[96];
      std::snprintf(title, sizeof title, "Select %s (.cue/.bin/.car/.chd)", launcher_model_disc_label(m, i));
      PickRequest r = rom_pick_request(m, title, kDiscPatterns, 6, "Disc image (.cue .bin .img .iso .car .chd)", true);
      r.on_pick = [m, i](const char *path) {
        if (path) launcher_model_set_disc_path(m, i, path);
      };
      ui_pick(m, std::move(r));
    }
    ImGui::PopID();
  }
  ImGuiCompat::EndChild();
  bool can_find = ready > 0 && ready < n;
  if (Button("Find other discs", ImVec2(150, 28), can_find,
             ready == 0 ? "Pick one disc first, then this looks for the rest." : nullptr)) {
    int found = launcher_model_autofill_sibling_discs(m);
    if (found > 0)
      std::snprintf(m->job_status, sizeof m->job_status, "Located %d more disc image(s).", found);
    else
      safe_copy(m->job_status, sizeof m->job_status,
                "No sibling disc images found next to the one you picked -- browse for them.");
  }
}

void SingleMedium(LauncherModel *m, SetupConsoleKind kind, int item, const LauncherTheme &t) {
  const LauncherSystemProfile *prof = m->profile;
  bool verify = prof && prof->disc_based == 1;
  ImGui::Text("%d. %s image", item, Noun(m));
  if (kind == kSetupPlayStation) {
    Wrapped(t.text_dim,
            "quillon games require a .cue + .bin dump of the disc, a .chd compressed dump, or an official re-release "
            "image. Multitrack discs are usually Redump-formatted dumps, which the disc-dumping tool redumper can "
            "make. You cannot convert a single-track .bin or .iso to multitrack.");
    Link("Open redumper", kRedumper);
  } else {
    Wrapped(t.text_dim, kind == kSetupGameBoyAdvance  ? "Select your verified Game Boy Advance ROM (.gba)."
                        : kind == kSetupSuperNintendo ? "Select your Super Nintendo ROM (.sfc / .smc)."
                                                      : "Select your game ROM file.");
  }
  bool needed = !m->media_loaded || !std::strcmp(m->media_size_text, "--") ||
                (verify && (m->disc_verdict == 0 || m->disc_verdict == 3));
  PathRow(!needed, m->media_loaded ? m->rom_path : "", "(none selected)", 360, t);
  char label[96], title[128];
  std::snprintf(label, sizeof label, "Browse %s##setup", Noun(m));
  if (FramedButton(label, ImVec2(128, 32))) {
    std::snprintf(title, sizeof title, kind == kSetupPlayStation ? "Select %s (.cue/.bin/.car/.chd)" : "Select %s",
                  Noun(m));
    bool own = prof && prof->file_pattern_count > 0;
    request_rom_picker(m, title, own ? prof->file_patterns : nullptr, own ? prof->file_pattern_count : 0,
                       own ? prof->filter_label : nullptr, true);
  }
  if (verify) draw_verdict_block(m, t, ImGui::GetContentRegionAvail().x);
  if (kind == kSetupPlayStation && m->media_loaded && m->rom_path[0]) {
    const char *dot = std::strrchr(m->rom_path, '.');
    if (dot && (!strcasecmp(dot + 1, "bin") || !strcasecmp(dot + 1, "img"))) {
      char text[256];
      std::snprintf(text, sizeof text,
                    "You picked a track image (%s). Prefer the matching .cue in the same folder so multitrack discs "
                    "are handled correctly.",
                    dot);
      Wrapped(t.bad, text);
    }
  }
}

// true when the popup was ended inside (a job started).
bool PrepareStep(LauncherModel *m, SetupConsoleKind kind, int item, const LauncherTheme &t) {
  Space(12);
  bool ps = kind == kSetupPlayStation;
  char text[256];
  if (HasText(m->disc_prepare_title))
    std::snprintf(text, sizeof text, "%d. %s", item, m->disc_prepare_title);
  else
    std::snprintf(text, sizeof text, ps ? "%d. Generate from disc" : "%d. Convert raw dump (optional)", item);
  ImGui::TextUnformatted(text);
  Wrapped(t.text_dim, HasText(m->disc_prepare_note) ? m->disc_prepare_note
                      : ps ? "Uses the selected disc image (.cue + track .bin files, or a single-file .bin/.car) "
                             "with the local SDK, then verifies digests against the game identity. Always point "
                             "Generate at the .cue when one exists."
                           : "If your disc image is a raw dump that this game cannot boot directly, convert it here. "
                             "Output is written next to the game.");
  const char *caption = HasText(m->setup_action_label)           ? m->setup_action_label
                        : (m->build_after_prepare && m->rebuild) ? "Generate & rebuild\xE2\x80\xA6"
                        : ps                                     ? "Prepare disc\xE2\x80\xA6"
                                                                 : "Convert raw dump\xE2\x80\xA6";
  if (m->prepare_uses_loaded_media) {
    bool ok = m->media_loaded && m->rom_path[0] && std::strcmp(m->media_size_text, "--") != 0;
    char tip[96];
    std::snprintf(tip, sizeof tip, "Select a verified %s first", Noun(m));
    if (Button(caption, ImVec2(240, 32), ok, tip)) launcher_model_start_prepare_disc(m, m->rom_path);
  } else if (ImGui::Button(caption, ImVec2(240, 32))) {
    static const char *const kPs[] = {"*.cue", "*.bin", "*.car"};
    static const char *const kRaw[] = {"*.cue", "*.iso", "*.bin", "*.img", "*.car", "*.chd", "*.*"};
    PickRequest r =
        ps ? rom_pick_request(m, "Select disc (.cue/.bin/.car)", kPs, 3, "PlayStation disc (.cue/.bin/.car)", true)
           : rom_pick_request(m, "Select raw disc dump to convert", kRaw, 7, "Disc dump", true);
    r.on_pick = [m](const char *path) {
      if (path) launcher_model_start_prepare_disc(m, path);
    };
    ui_pick(m, std::move(r));
  }
  return JobStarted(m, t);
}

const char *FinishTip(LauncherModel *m, char *buf, size_t size) {
  const LauncherSystemProfile *prof = m->profile;
  bool layout = m->netplay_available && prof && prof->disc_based == 1 && !m->disc_tracks_ok;
  const char *hint = layout ? "Disc mount / track layout not accepted" : nullptr;
  if (!m->media_loaded || !m->rom_path[0]) {
    std::snprintf(buf, size, "Select a %s first", Noun(m));
    return buf;
  }
  if (m->job_running) return "Wait for the current job to finish";
  if (!launcher_model_bios_applies(m)) return hint;
  if (m->bios_needs_generate)
    return launcher_model_bios_prepare_available(m) ? "Prepare this BIOS first, or switch to OpenBIOS"
                                                    : "Generate & rebuild with this BIOS first, or switch to OpenBIOS";
  if (!m->bios_ok) return "BIOS check required";
  return hint;
}

// true when the popup was ended inside.
bool MediaStep(LauncherModel *m, const LauncherTheme &t) {
  SetupConsoleKind kind = setup_console_kind(m->system_name);
  bool bios = launcher_model_bios_applies(m);
  bool rebuild_row = MediaHeading(m, kind, bios, t);
  if (bios) BiosRow(m, kind, t);
  int item = bios ? 2 : 1;
  if (launcher_model_disc_count(m) > 1)
    DiscSet(m, item, t);
  else
    SingleMedium(m, kind, item, t);
  bool confirm = launcher_model_setup_media_confirm_only(m);
  if (!confirm && (m->disc_prepare || m->disc_prepare_progress) && PrepareStep(m, kind, item + 1, t)) return true;
  StatusLines(m, t);
  if (m->toolchain_step_offered) {
    if (ImGui::Button("Back", ImVec2(100, 34))) {
      m->setup_step = 0;
      m->toolchain_update_skipped = 0;
      m->setup_message[0] = m->job_status[0] = 0;
    }
    ImGui::SameLine();
  }
  if (rebuild_row) {
    const char *caption =
        launcher_model_bios_prepare_available(m) ? launcher_model_bios_prepare_button(m) : "Generate & rebuild";
    const char *blocker = launcher_model_setup_bios_regen_blocker(m);
    if (Button(caption, ImVec2(220, 34), !HasText(blocker), blocker)) launcher_model_setup_start_bios_regen(m);
    ImGui::SameLine();
    if (ImGui::Button("Use OpenBIOS", ImVec2(130, 34))) launcher_model_request_bios_path(m, "");
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Play now with the bundled OpenBIOS (no rebuild).");
  } else {
    char caption[64], tip[96];
    if (confirm)
      std::snprintf(caption, sizeof caption, bios ? "Confirm BIOS and %s" : "Confirm %s", Noun(m));
    else
      safe_copy(caption, sizeof caption, "Continue to launcher");
    bool can = launcher_model_can_finish_setup(m);
    if (Button(caption, ImVec2(220, 34), can, can ? nullptr : FinishTip(m, tip, sizeof tip))) {
      launcher_model_finish_setup(m);
      ImGui::CloseCurrentPopup();
    }
  }
  ImGui::SameLine();
  Quit(m);
  return JobStarted(m, t);
}

}  // namespace

SetupConsoleKind setup_console_kind(const char *name) {
  if (!name) return kSetupOther;
  auto has = [name](const char *word) { return strcasestr(name, word) != nullptr; };
  if (has("PLAYSTATION") || has("psx") || has("ps1")) return kSetupPlayStation;
  if (has("GAME BOY ADVANCE") || has("gba")) return kSetupGameBoyAdvance;
  if (has("SUPER NINTENDO") || has("snes")) return kSetupSuperNintendo;
  return kSetupOther;
}

void draw_setup_wizard_modal(LauncherModel *m, const LauncherTheme &t) {
  if (!m || !m->setup_offered || !(m->setup_active || m->job_running)) return;
  launcher_model_poll_prepare_disc(m);
  if (m->job_running) {
    draw_setup_progress_modal(m, t);
    return;
  }
  ImGuiViewport *vp = ImGui::GetMainViewport();
  if (!ImGui::IsPopupOpen(kWizard)) ImGui::OpenPopup(kWizard);
  ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + vp->Size.y * 0.5f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(g_picker.open ? 720.0f : 640.0f, 0));
  ImGui::SetNextWindowSizeConstraints(ImVec2(520, 0), ImVec2(FLT_MAX, vp->WorkSize.y * 0.92f));
  if (!ImGui::BeginPopupModal(kWizard, nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize)) return;
  ImGui::PushTextWrapPos(0.0f);
  if (g_picker.open) {
    draw_builtin_rom_picker_contents(t, false);
    ImGui::PopTextWrapPos();
    ImGui::EndPopup();
    return;
  }
  bool ended = m->toolchain_step_offered && !ToolchainDone(m) ? ToolchainStep(m, t) : MediaStep(m, t);
  if (ended) return;
  ImGui::PopTextWrapPos();
  ImGui::EndPopup();
}

void setup_shorten_status(const char *text, float wrap, float budget, char *out, size_t size) {
  std::string s = text ? text : "";
  auto fits = [&](size_t n) {
    std::string probe = s.substr(0, n) + "\xE2\x80\xA6";
    return ImGui::CalcTextSize(probe.c_str(), nullptr, false, wrap).y <= budget;
  };
  size_t lo = 0, hi = s.size();
  while (lo < hi) {  // the longest prefix that fits
    size_t mid = (lo + hi + 1) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  while (lo > 0 && lo < s.size() && ((unsigned char)s[lo] & 0xC0) == 0x80) lo--;  // never inside a character
  std::snprintf(out, size, "%.*s\xE2\x80\xA6", (int)std::min(lo, size > 4 ? size - 4 : 0), s.c_str());
}

void draw_setup_progress_modal(LauncherModel *m, const LauncherTheme &t) {
  if (!m) return;
  ImGuiViewport *vp = ImGui::GetMainViewport();
  if (!ImGui::IsPopupOpen(kProgress)) ImGui::OpenPopup(kProgress);
  ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + vp->Size.y * 0.5f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(480, 0));
  if (!ImGui::BeginPopupModal(kProgress, nullptr,
                              ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                  ImGuiWindowFlags_AlwaysAutoResize))
    return;
  ImGui::PushTextWrapPos(0.0f);
  const char *title = m->job_title[0] ? m->job_title : HasText(m->setup_action_label) ? m->setup_action_label : "Setup";
  ImGui::TextColored(C(t.accent), "%s", title);
  char text[256];
  std::snprintf(text, sizeof text, "Please wait \xE2\x80\x94 %s is working. Do not close this window.", Title(m));
  Wrapped(t.text_dim, text);
  Space(14);
  const char *status = m->job_status[0] ? m->job_status : "Working\xE2\x80\xA6";
  float budget = ImGui::GetTextLineHeight() * 2 + 1, wrap = ImGui::GetContentRegionAvail().x;
  bool warning = !std::strncmp(status, "WARNING", 7) || std::strstr(status, "Do not close");
  const float *colour = warning || std::strstr(status, "DO NOT") ? t.bad : t.accent;
  char shown[260];
  if (ImGui::CalcTextSize(status, nullptr, false, wrap).y > budget) {
    setup_shorten_status(status, wrap, budget, shown, sizeof shown);
    status = shown;
  }
  float y = ImGui::GetCursorPosY();
  Wrapped(colour, status);
  ImGui::SetCursorPosY(y + budget);
  Space(8);
  float fraction = m->job_progress >= 0 ? m->job_progress : m->job_phase;
  ImGui::ProgressBar(fraction, ImVec2(-1, 14), "");
  if (m->setup_message[0]) {
    Space(8);
    Wrapped(t.bad, m->setup_message);
  }
  ImGui::PopTextWrapPos();
  ImGui::EndPopup();
}

void draw_verdict_block(LauncherModel *m, const LauncherTheme &t, float width) {
  static const float kRed[4] = {0.945f, 0.322f, 0.322f, 1.0f};
  const char *text = "No disc selected";
  const LauncherTexture *pic = &g_verdict_none;
  const float *colour = t.text_dim;
  if (m->media_loaded) {
    switch (m->disc_verdict) {
      case 1: text = "Disc verified", pic = &g_verdict_ok, colour = t.good; break;
      case 2: text = "Disc verified (warnings)", pic = &g_verdict_warn, colour = t.bad; break;
      case 3: text = "Disc verification failed", pic = &g_verdict_bad, colour = kRed; break;
      default: text = "Disc not recognized", pic = &g_verdict_none, colour = t.bad; break;
    }
  }
  text = launcher_i18n_text(text);
  float ph = ImGui::GetTextLineHeight() * 1.35f;
  float pw = pic->id && pic->height > 0 ? (float)pic->width / pic->height * ph : ph;
  float group = pw + 6 + ImGui::CalcTextSize(text).x;
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (width - group) * 0.5f));
  if (pic->id)
    ImGui::Image((ImTextureID)(intptr_t)pic->id, ImVec2(pw, ph));
  else if (m->media_loaded)
    state_mark(m->disc_verdict == 1, t);
  else
    ImGui::Dummy(ImVec2(pw, ph));
  ImGui::SameLine(0, 6);
  ImGui::TextColored(C(colour), "%s", text);
  Space(8);
  int discs = launcher_model_disc_count(m);
  if (discs > 1) {
    ImGui::TextColored(C(t.text_dim), "%s", launcher_i18n_text("Disc Selection"));
    Space(4);
    int sel = launcher_model_disc_selected(m);
    ImGui::SetNextItemWidth(width);
    if (ImGui::BeginCombo("##disc_selection", sel >= 0 ? launcher_model_disc_label(m, sel) : "")) {
      for (int i = 0; i < discs; i++) {
        ImGui::PushID(i);
        if (ImGui::Selectable(launcher_model_disc_label(m, i), i == sel)) launcher_model_select_disc(m, i);
        if (i == sel) ImGui::SetItemDefaultFocus();
        ImGui::PopID();
      }
      ImGui::EndCombo();
    }
    Space(10);
  }
  if (!ImGui::BeginTable("verdict_checklist", 3, ImGuiTableFlags_SizingStretchProp, ImVec2(width, 0))) return;
  float k = std::max(96.0f, ImGui::CalcTextSize(launcher_i18n_text("ISO header")).x + 18);
  ImGui::TableSetupColumn("k", ImGuiTableColumnFlags_WidthFixed, k);
  ImGui::TableSetupColumn("v", ImGuiTableColumnFlags_WidthStretch);
  ImGui::TableSetupColumn("m", ImGuiTableColumnFlags_WidthFixed, 28);
  bool has = m->media_loaded;
  const char *dash = "\xE2\x80\x94";
  auto row = [&](const char *label, const char *value, int mark) {  // mark: -1 none, 0 cross, 1 tick
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextColored(C(t.text_dim), "%s", launcher_i18n_text(label));
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(has ? value : dash);
    ImGui::TableNextColumn();
    if (has && mark >= 0) state_mark(mark == 1, t);
  };
  row("Serial", m->disc_serial[0] ? m->disc_serial : dash, m->disc_serial[0] ? 1 : 0);
  row("Region", m->disc_region[0] ? m->disc_region : dash, m->disc_region[0] ? 1 : 0);
  row("ISO header", m->disc_header_ok ? "OK" : "Mismatch", m->disc_header_ok ? 1 : 0);
  int sbi = m->disc_sbi_state;
  row("SBI File", sbi == 2 ? "OK" : sbi == 1 ? "Missing" : "N/A", sbi == 0 ? -1 : sbi == 2 ? 1 : 0);
  if (m->netplay_available && has && (m->disc_track_count > 0)) {
    char n[16];
    std::snprintf(n, sizeof n, "%d", m->disc_track_count);
    row("Tracks", n, m->disc_tracks_ok ? 1 : 0);
  }
  ImGui::EndTable();
}
