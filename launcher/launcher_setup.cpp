// The launcher model's setup and media state (see launcher_setup.h).
#include "launcher/launcher_setup.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "launcher/launcher_jobs.h"

namespace {

bool empty(const char *s) { return !s || !*s; }

bool opens(const char *path) {
  if (empty(path)) return false;
  FILE *f = std::fopen(path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool good_disc(const LauncherModel *m, int i) { return m && m->disc_list && i >= 0 && i < m->disc_count; }

bool disc_console(const LauncherModel *m) { return m->profile && m->profile->disc_based; }

bool disc_accepted(const LauncherModel *m) { return m->disc_verdict != 0 && m->disc_verdict != 3; }

bool media_measured(const LauncherModel *m) { return m->media_loaded && std::strcmp(m->media_size_text, "--") != 0; }

// Absolute form of a path chosen by the user: a relative path gets the working folder.
std::string absolute(const char *path) {
  if (path[0] == '/') return path;
  char cwd[1024];
  if (!getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

// Replaces every "<word><sep><from>" (word without case, not followed by a digit) by
// the same text with the number to; false when nothing matched or it got too long.
bool replace_disc_number(const char *path, const char *word, const char *sep, int from, int to, std::string *out) {
  char form_number[16], to_number[16];
  std::snprintf(form_number, sizeof form_number, "%d", from);
  std::snprintf(to_number, sizeof to_number, "%d", to);
  size_t wlen = std::strlen(word), slen = std::strlen(sep), nlen = std::strlen(form_number);
  out->clear();
  int matches = 0;
  for (size_t i = 0; path[i];) {
    bool match = true;
    for (size_t k = 0; k < wlen && match; k++)
      match = path[i + k] && std::tolower((unsigned char)path[i + k]) == word[k];
    match = match && std::strncmp(path + i + wlen, sep, slen) == 0 &&
            std::strncmp(path + i + wlen + slen, form_number, nlen) == 0 &&
            !std::isdigit((unsigned char)path[i + wlen + slen + nlen]);
    if (match) {
      out->append(path + i, wlen + slen);
      *out += to_number;
      i += wlen + slen + nlen;
      matches++;
    } else {
      *out += path[i++];
    }
  }
  return matches > 0 && out->size() <= 511;
}

}  // namespace

// ---- Disc set ----

int launcher_model_disc_count(LauncherModel *model) { return model ? model->disc_count : 0; }

int launcher_model_disc_selected(LauncherModel *model) {
  if (!model || model->disc_count <= 0) return -1;
  int s = model->disc_selected;
  return s < 0 ? 0 : s >= model->disc_count ? model->disc_count - 1 : s;
}

int launcher_model_disc_number(LauncherModel *model, int i) {
  if (!good_disc(model, i)) return 0;
  return model->disc_list[i].number > 0 ? model->disc_list[i].number : i + 1;
}

const char *launcher_model_disc_label(LauncherModel *model, int i) {
  if (!good_disc(model, i)) return "";
  if (!empty(model->disc_list[i].label)) return model->disc_list[i].label;
  std::snprintf(model->disc_label_buf[i], sizeof model->disc_label_buf[i], "Disc %d",
                launcher_model_disc_number(model, i));
  return model->disc_label_buf[i];
}

const char *launcher_model_disc_path(LauncherModel *model, int i) {
  if (!good_disc(model, i)) return "";
  if (model->disc_paths[i][0]) return model->disc_paths[i];
  return model->disc_list[i].default_path ? model->disc_list[i].default_path : "";
}

const char *launcher_model_disc_suggested_name(LauncherModel *model, int i) {
  if (!good_disc(model, i) || empty(model->disc_list[i].default_path)) return "";
  const char *path = model->disc_list[i].default_path;
  const char *name = path;
  for (const char *c = path; *c; c++)
    if (*c == '/' || *c == '\\') name = c + 1;
  return name;
}

int launcher_model_disc_ready(LauncherModel *model, int i) { return opens(launcher_model_disc_path(model, i)); }

int launcher_model_discs_ready_count(LauncherModel *model) {
  int ready = 0;
  for (int i = 0; model && i < model->disc_count; i++) ready += launcher_model_disc_ready(model, i);
  return ready;
}

void launcher_model_select_disc(LauncherModel *model, int i) {
  if (!good_disc(model, i) || model->disc_selected == i) return;
  model->disc_selected = i;
  launcher_model_set_rom(model, launcher_model_disc_path(model, i));
}

void launcher_model_set_disc_path(LauncherModel *model, int i, const char *path) {
  if (!good_disc(model, i)) return;
  LauncherModel *m = model;
  char applied[512] = "";
  size_t len = path ? std::strlen(path) : 0;
  if (len >= 4 && lps_streq_ci(path + len - 4, ".sbi")) {
    const char *disc = launcher_model_disc_path(m, i);
    if (!disc[0] || !m->sbi_apply) {
      safe_copy(m->setup_message, sizeof m->setup_message,
                "Select a supported disc first, then select its matching SBI file.");
      return;
    }
    m->setup_message[0] = 0;
    if (!m->sbi_apply(disc, path, applied, sizeof applied, m->setup_message, sizeof m->setup_message)) return;
    applied[sizeof applied - 1] = 0;
    path = applied;
  }
  safe_copy(m->disc_paths[i], sizeof m->disc_paths[i], path);
  if (i == m->disc_selected) launcher_model_set_rom(m, launcher_model_disc_path(m, i));
}

int launcher_model_autofill_sibling_discs(LauncherModel *model) {
  if (!model || model->disc_count < 2) return 0;
  int source = -1;
  for (int i = 0; i < model->disc_count && source < 0; i++)
    if (launcher_model_disc_ready(model, i)) source = i;
  if (source < 0) return 0;
  std::string source_path = launcher_model_disc_path(model, source);
  int from = launcher_model_disc_number(model, source), filled = 0;
  for (int j = 0; j < model->disc_count; j++) {
    int to = launcher_model_disc_number(model, j);
    if (j == source || to == from || launcher_model_disc_ready(model, j)) continue;
    bool done = false;
    for (const char *word : {"disc", "cd"}) {
      for (const char *sep : {" ", ""}) {
        std::string candidate;
        if (!replace_disc_number(source_path.c_str(), word, sep, from, to, &candidate) || !opens(candidate.c_str()))
          continue;
        launcher_model_set_disc_path(model, j, candidate.c_str());
        filled++;
        done = true;
        break;
      }
      if (done) break;
    }
  }
  return filled;
}

// ---- BIOS ----

bool launcher_model_bios_applies(LauncherModel *model) { return model && model->bios_used && !model->bios_not_needed; }

bool launcher_model_bios_missing(LauncherModel *model) { return launcher_model_bios_applies(model) && !model->bios_ok; }

void launcher_model_refresh_bios_status(LauncherModel *model) {
  if (!model) return;
  LauncherModel *m = model;
  m->bios_ok = m->bios_status_flag = m->bios_needs_generate = m->bios_not_needed = m->bios_error_shown = 0;
  m->bios_status_text[0] = 0;
  if (!m->bios_used) {
    m->bios_ok = 1;
    return;
  }
  const char *path = m->settings.bios_path;
  LauncherBiosStatus st{};
  int result;
  if (m->bios_validate) {
    result = m->bios_validate(m->bios_validate_context, path, m->media_loaded ? m->rom_path : "", &st);
  } else if (m->bios_status) {
    m->bios_status(path, &st);
    result = 1;
  } else {
    if (!path[0]) {
      m->bios_ok = 1;
      safe_copy(m->bios_status_text, sizeof m->bios_status_text, "Using OpenBIOS.");
    } else if (opens(path)) {
      m->bios_ok = 1;
    } else {
      safe_copy(m->bios_status_text, sizeof m->bios_status_text, "BIOS file not found.");
    }
    return;
  }
  if (!result) {
    safe_copy(m->bios_status_text, sizeof m->bios_status_text, "BIOS verification failed.");
    return;
  }
  st.message[sizeof st.message - 1] = 0;
  m->bios_not_needed = st.not_needed != 0;
  m->bios_ok = st.valid || st.not_needed;
  m->bios_status_flag = st.flag != 0;
  if (path[0]) {
    m->bios_needs_generate = st.needs_generate != 0;
    safe_copy(m->bios_status_text, sizeof m->bios_status_text, st.message);
  } else if (st.message[0]) {
    safe_copy(m->bios_status_text, sizeof m->bios_status_text, st.message);
  } else if (m->bios_ok && empty(m->bios_note)) {
    safe_copy(m->bios_status_text, sizeof m->bios_status_text, "Using OpenBIOS.");
  }
}

void launcher_model_set_bios_path(LauncherModel *model, const char *path) {
  if (!model) return;
  LauncherModel *m = model;
  safe_copy(m->settings.bios_path, sizeof m->settings.bios_path, empty(path) ? "" : absolute(path).c_str());
  m->bios_pending_path[0] = m->bios_prev_path[0] = 0;
  m->bios_swapped = m->bios_not_needed = m->bios_error_shown = 0;
  launcher_model_refresh_bios_status(m);
  lm_persist_setup_sidecars(m);
}

void lm_clear_bios_swap(LauncherModel *model) {
  if (!model || !model->bios_swapped) return;
  model->bios_pending_path[0] = model->bios_prev_path[0] = 0;
  model->bios_swapped = 0;
  lm_persist_setup_sidecars(model);
}

void lm_restore_previous_bios(LauncherModel *model) {
  if (!model || !model->bios_swapped) return;
  LauncherModel *m = model;
  safe_copy(m->settings.bios_path, sizeof m->settings.bios_path, m->bios_prev_path);
  m->bios_pending_path[0] = m->bios_prev_path[0] = 0;
  m->bios_swapped = 0;
  launcher_model_refresh_bios_status(m);
  lm_persist_setup_sidecars(m);
}

// ---- Finish and launch rules ----

int launcher_model_can_finish_setup(LauncherModel *model) {
  if (!model || model->job_running || !model->media_loaded || !model->rom_path[0]) return 0;
  if (model->bios_used && !model->bios_ok) return 0;
  if (model->disc_count > 1 && launcher_model_discs_ready_count(model) < model->disc_count) return 0;
  if (model->setup_build_required && !model->build_ready) return 0;
  if (disc_console(model) && (!disc_accepted(model) || (model->netplay_available && !model->disc_header_ok))) return 0;
  return 1;
}

void launcher_model_finish_setup(LauncherModel *model) {
  if (!launcher_model_can_finish_setup(model)) return;
  lm_persist_setup_sidecars(model);
  model->setup_active = 0;
  model->job_status[0] = model->setup_message[0] = 0;
}

int launcher_model_can_launch(LauncherModel *model) {
  if (!model || !media_measured(model) || model->job_running) return 0;
  const LauncherSettings &s = model->settings;
  if (model->rom_patch_offered && s.rom_patch_enabled && !s.rom_patch_path[0]) return 0;
  if (disc_console(model)) {
    if (!disc_accepted(model)) return 0;
  } else if ((model->expected_crc32_set && !model->crc32_ok) || (model->expected_sha256_count && !model->sha256_ok) ||
             (model->expected_sha1_count && !model->sha1_ok)) {
    return 0;
  }
  if (model->bios_used && !model->bios_ok) return 0;
  return 1;
}
