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

// ---- BIOS choice ----

namespace {

bool disc_prepare_present(const LauncherModel *m) { return m->disc_prepare || m->disc_prepare_progress; }

// Asks the validator about a candidate; 0 when it refused outright.
int validate_candidate(LauncherModel *m, const char *path, LauncherBiosStatus *st) {
  if (m->bios_validate) return m->bios_validate(m->bios_validate_context, path, m->media_loaded ? m->rom_path : "", st);
  m->bios_status(path, st);
  return 1;
}

void adopt_bios(LauncherModel *m, const char *path) {
  safe_copy(m->settings.bios_path, sizeof m->settings.bios_path, path);
  m->bios_pending_path[0] = m->bios_prev_path[0] = 0;
  m->bios_swapped = 0;
  launcher_model_refresh_bios_status(m);
  lm_persist_setup_sidecars(m);
}

void reopen_wizard(LauncherModel *m, int step) {
  m->setup_active = 1;
  m->setup_step = step;
  m->bios_return_to_setup = 0;
}

void generate_path(LauncherModel *m) {
  if (!m->setup_offered) {
    lm_restore_previous_bios(m);
    m->bios_return_to_setup = 0;
    return;
  }
  m->setup_active = m->bios_confirm_open = m->bios_play_prompt_open = 0;
  if (m->bios_prepare && m->settings.bios_path[0]) {
    launcher_model_begin_bios_prepare(m);
    return;
  }
  if (m->toolchain_step_offered) {
    if (m->toolchain_present && m->toolchain_present()) {
      m->toolchain_ready = 1;
    } else if (!m->toolchain_ready) {
      if (m->bios_return_to_setup || m->setup_build_required)
        reopen_wizard(m, 0);
      else
        lm_restore_previous_bios(m);
      return;
    }
  }
  if (m->media_loaded && m->rom_path[0] && disc_prepare_present(m)) {
    lm_persist_setup_sidecars(m);
    launcher_model_start_prepare_disc(m, m->rom_path);
    return;
  }
  lm_restore_previous_bios(m);
  reopen_wizard(m, 1);
}

}  // namespace

void launcher_model_request_bios_path(LauncherModel *model, const char *file) {
  if (!model) return;
  LauncherModel *m = model;
  std::string candidate = empty(file) ? "" : absolute(file);
  if (candidate.size() > 511) candidate.resize(511);
  const char *current = m->settings.bios_path;
  if (candidate.empty() ? !current[0] : (current[0] && lps_streq_ci(current, candidate.c_str()))) return;
  if (!m->bios_validate && !m->bios_status) {
    adopt_bios(m, candidate.c_str());
    return;
  }
  LauncherBiosStatus st{};
  int result = validate_candidate(m, candidate.c_str(), &st);
  st.message[sizeof st.message - 1] = 0;
  if (!result) safe_copy(st.message, sizeof st.message, "BIOS verification failed.");
  if (candidate.empty() || (result && st.valid && !st.needs_generate)) {
    adopt_bios(m, candidate.c_str());
    return;
  }
  if (result && !st.valid && !st.needs_generate) {
    safe_copy(m->bios_status_text, sizeof m->bios_status_text,
              st.message[0] ? st.message : "That file is not a usable BIOS.");
    m->bios_error_shown = 1;
    return;
  }
  const char *ask = st.message[0] ? st.message
                                  : "This retail BIOS is not compiled into the current build. Generate & rebuild to "
                                    "add it (or Use OpenBIOS).";
  safe_copy(m->bios_pending_path, sizeof m->bios_pending_path, candidate.c_str());
  safe_copy(m->bios_status_text, sizeof m->bios_status_text, ask);
  if (!m->setup_active) {
    m->bios_confirm_open = 1;
    return;
  }
  if (!m->bios_swapped) safe_copy(m->bios_prev_path, sizeof m->bios_prev_path, current);
  safe_copy(m->settings.bios_path, sizeof m->settings.bios_path, candidate.c_str());
  m->bios_swapped = 1;
  launcher_model_refresh_bios_status(m);
  if (!m->bios_status_text[0]) safe_copy(m->bios_status_text, sizeof m->bios_status_text, ask);
}

void launcher_model_bios_confirm_cancel(LauncherModel *model) {
  if (!model) return;
  model->bios_confirm_open = 0;
  model->bios_pending_path[0] = 0;
  if (model->bios_return_to_setup) {
    model->bios_return_to_setup = 0;
    model->setup_active = 1;
  }
  launcher_model_refresh_bios_status(model);
}

void launcher_model_bios_confirm_accept(LauncherModel *model) {
  if (!model || model->job_running) return;
  model->bios_confirm_open = 0;
  safe_copy(model->bios_prev_path, sizeof model->bios_prev_path, model->settings.bios_path);
  safe_copy(model->settings.bios_path, sizeof model->settings.bios_path, model->bios_pending_path);
  model->bios_swapped = 1;
  launcher_model_refresh_bios_status(model);
  generate_path(model);
}

int launcher_model_bios_blocks_play(LauncherModel *model) {
  if (!model || !model->bios_used || model->job_running || !media_measured(model)) return 0;
  if (disc_console(model) && !disc_accepted(model)) return 0;
  if (!model->settings.bios_path[0]) return 0;
  return model->bios_needs_generate || (empty(model->bios_note) && !model->bios_ok);
}

void launcher_model_bios_play_prompt(LauncherModel *model) {
  if (model) model->bios_play_prompt_open = 1;
}

void launcher_model_bios_play_cancel(LauncherModel *model) {
  if (model) model->bios_play_prompt_open = 0;
}

void launcher_model_bios_play_use_openbios(LauncherModel *model) {
  if (!model) return;
  model->bios_play_prompt_open = 0;
  launcher_model_request_bios_path(model, "");
}

void launcher_model_bios_play_generate(LauncherModel *model) {
  if (!model || model->job_running) return;
  model->bios_play_prompt_open = 0;
  generate_path(model);
}

bool launcher_model_bios_prepare_available(LauncherModel *model) {
  return model && model->setup_offered && model->bios_prepare;
}

const char *launcher_model_bios_prepare_title(LauncherModel *model) {
  return model && !empty(model->bios_prepare_title) ? model->bios_prepare_title : "Prepare this BIOS";
}

const char *launcher_model_bios_prepare_note(LauncherModel *model) {
  if (model && !empty(model->bios_prepare_note)) return model->bios_prepare_note;
  return "This BIOS is not part of the build yet. Preparing it compiles a backend from your own image on this "
         "machine, once; no disc or rebuild is needed. Or switch back to OpenBIOS to play now.";
}

const char *launcher_model_bios_prepare_button(LauncherModel *model) {
  return model && !empty(model->bios_prepare_button) ? model->bios_prepare_button : "Prepare BIOS";
}

// ---- Wizard ----

bool launcher_model_setup_media_confirm_only(LauncherModel *model) {
  return model && model->setup_offered && !model->setup_build_required && disc_prepare_present(model);
}

bool launcher_model_setup_needs_bios_regen(LauncherModel *model) {
  return model && model->setup_offered && model->bios_used && model->settings.bios_path[0] &&
         model->bios_needs_generate;
}

const char *launcher_model_setup_bios_regen_blocker(LauncherModel *model) {
  if (!launcher_model_setup_needs_bios_regen(model)) return nullptr;
  if (model->job_running) return "Wait for the current job to finish";
  if (model->bios_prepare) return nullptr;
  if (!disc_prepare_present(model)) return "Generate is unavailable (project/SDK not found)";
  if (!media_measured(model) || !model->rom_path[0]) return "Select a disc image first";
  if (model->disc_count > 1 && launcher_model_discs_ready_count(model) < model->disc_count)
    return "Locate every disc of the set first";
  if (disc_console(model) && !disc_accepted(model)) return "Disc image not accepted";
  return nullptr;
}

int launcher_model_can_start_bios_regen(LauncherModel *model) {
  return launcher_model_setup_needs_bios_regen(model) && !launcher_model_setup_bios_regen_blocker(model);
}

void launcher_model_setup_start_bios_regen(LauncherModel *model) {
  if (!launcher_model_can_start_bios_regen(model)) return;
  if (model->setup_active) model->bios_return_to_setup = 1;
  generate_path(model);
}

int launcher_model_netplay_disc_ok(LauncherModel *model) {
  if (!model || !model->netplay_available) return 0;
  if (!disc_console(model)) return 1;
  return model->media_loaded && model->disc_verdict == 1 && model->disc_header_ok && model->disc_serial[0];
}

// ---- Toolchain step ----

namespace {

bool update_pending(const LauncherModel *m) { return m->toolchain_update_available && !m->toolchain_update_skipped; }

}  // namespace

int launcher_model_can_advance_toolchain(LauncherModel *model) {
  if (!model) return 0;
  if (!model->toolchain_step_offered) return 1;
  if (model->job_running) return 0;
  if (model->toolchain_ready && !update_pending(model)) return 1;
  return model->toolchain_auto_download || model->toolchain_zip_path[0];
}

void launcher_model_skip_toolchain_update(LauncherModel *model) {
  if (!model || !model->toolchain_step_offered || !model->toolchain_ready || !model->toolchain_update_available) return;
  model->toolchain_update_skipped = 1;
  safe_copy(model->job_status, sizeof model->job_status, "Keeping current toolchain — continue with BIOS and disc.");
  model->setup_step = 1;
  model->setup_message[0] = 0;
}

void launcher_model_start_ensure_toolchain(LauncherModel *model) {
  if (!model || model->job_running) return;
  LauncherModel *m = model;
  if (!m->toolchain_step_offered) {
    m->toolchain_ready = 1;
    m->setup_step = 1;
    return;
  }
  bool pending = update_pending(m);
  if (!pending && (m->toolchain_ready || (m->toolchain_present && m->toolchain_present()))) {
    m->toolchain_ready = 1;
    m->setup_step = 1;
    m->setup_message[0] = 0;
    safe_copy(m->job_status, sizeof m->job_status, "Using existing portable toolchain.");
    return;
  }
  if (!m->toolchain_ensure) {
    safe_copy(m->setup_message, sizeof m->setup_message, "Toolchain install is not available in this build.");
    return;
  }
  const char *title = pending ? "Updating build tools…" : "Installing build tools…";
  if (m->toolchain_auto_download) {
    lm_start_toolchain_job(m, pending ? 2 : 1, "", title,
                           pending ? "Downloading toolchain update…" : "Downloading portable cmake/clang…");
  } else if (m->toolchain_zip_path[0]) {
    lm_start_toolchain_job(m, 0, m->toolchain_zip_path, title, "Installing toolchain from zip…");
  } else {
    safe_copy(m->setup_message, sizeof m->setup_message,
              "Select a cmake-clang-v1 toolchain zip, or enable automatic download.");
  }
}

// ---- Job confirmations ----

void launcher_model_request_pgo_optimize(LauncherModel *model) {
  if (model && !model->job_running && model->pgo_optimize) model->pgo_confirm_open = 1;
}

void launcher_model_pgo_confirm_cancel(LauncherModel *model) {
  if (model) model->pgo_confirm_open = 0;
}

void launcher_model_request_fmv_timing_optimize(LauncherModel *model) {
  if (model && !model->job_running && model->fmv_timing) model->fmv_timing_confirm_open = 1;
}

void launcher_model_fmv_timing_confirm_cancel(LauncherModel *model) {
  if (model) model->fmv_timing_confirm_open = 0;
}
