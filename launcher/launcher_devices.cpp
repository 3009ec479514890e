// The launcher model's peripheral and side-media options (see launcher_devices.h).
#include "launcher/launcher_devices.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/safe_file.h"
#include "launcher/launcher_values.h"
#include "launcher/memcard_format.h"

namespace {

bool is_psx(const LauncherModel *m) { return m->profile && lps_streq_ci(m->profile->id, "psx"); }
bool good_slot(const LauncherModel *m, int slot) { return m && (slot == 0 || slot == 1); }
bool good_port(LauncherModel *m, int port) { return m && port >= 0 && port < launcher_model_pak_ports(m); }

bool analog_gate(const LauncherModel *m) { return m->analog_modes_offered || m->default_pad_mode != 2; }

// Blanks and tabs at both ends dropped, the rest cut to the field.
void store_trimmed(char *field, size_t size, const char *text) {
  if (!text) text = "";
  while (*text == ' ' || *text == '\t') text++;
  size_t n = std::strlen(text);
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t')) n--;
  if (n >= size) n = size - 1;
  std::memcpy(field, text, n);
  field[n] = 0;
}

void report(LauncherModel *m, const std::string &text) {
  std::fprintf(stderr, "[launcher] %s\n", text.c_str());
  safe_copy(m->shell_message, sizeof m->shell_message, text.c_str());
}

bool file_size(const char *path, long long *size) {
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  *size = st.st_size;
  return true;
}

// Copies the save to its import backup. True when there was nothing to keep.
bool back_up_sram(LauncherModel *m, const char *save) {
  long long size;
  if (!file_size(save, &size)) return true;
  void *data = nullptr;
  size_t n = 0;
  std::string backup = std::string(save) + ".import.bak";
  bool ok = lm_read_whole_file(save, &data, &n) && safe_file_replace(backup.c_str(), data, n);
  std::free(data);
  if (!ok) report(m, "Could not back up the save file " + std::string(save) + "; it was left as it was.");
  return ok;
}

}  // namespace

// ---- Memory cards ----

void lm_inspect_memcard(LauncherModel *model, int slot) {
  if (!good_slot(model, slot)) return;
  LauncherModel *m = model;
  m->memcard_new[slot] = m->memcard_formatted[slot] = m->memcard_inspected[slot] = 0;
  const char *path = m->settings.memcard_path[slot];
  if (!m->memcard_inspect || !path[0]) return;
  LauncherMemcardInfo info{};
  if (!m->memcard_inspect(path, &info)) return;
  uint16_t mask = 0;
  for (int i = 0; i < 15; i++)
    if (info.block_used[i]) mask |= (uint16_t)(1u << i);
  m->memcard_block_mask[slot] = mask;
  m->memcard_inspected[slot] = 1;
  m->memcard_formatted[slot] = info.formatted != 0;
}

void launcher_model_set_memcard_path(LauncherModel *model, int slot, const char *path) {
  if (!good_slot(model, slot)) return;
  safe_copy(model->settings.memcard_path[slot], sizeof model->settings.memcard_path[slot], path);
  lm_inspect_memcard(model, slot);
}

void launcher_model_new_memcard(LauncherModel *model, int slot, const char *path) {
  if (!good_slot(model, slot) || !path || !*path) return;
  if (vesperui_memcard_format_file(path) != 0) return;
  launcher_model_set_memcard_path(model, slot, path);
  model->memcard_new[slot] = 1;
}

void launcher_model_toggle_memcard(LauncherModel *model, int slot) {
  if (!good_slot(model, slot)) return;
  int32_t &on = model->settings.memcard_enabled[slot];
  on = !on;
}

uint16_t launcher_model_memcard_blocks_used(LauncherModel *model, int slot) {
  if (!good_slot(model, slot)) return 0;
  if (model->memcard_inspected[slot]) return model->memcard_block_mask[slot];
  if (model->memcard_new[slot] || model->memcard_inspect) return 0;
  return slot == 0 ? 0x0025 : 0x0009;  // sample cards for the page without an inspector
}

// ---- Players and multitap ----

bool launcher_model_multitap_available(LauncherModel *model) {
  return model && model->max_players > 2 && is_psx(model);
}

bool launcher_model_multitap_enabled(LauncherModel *model) {
  return launcher_model_multitap_available(model) && model->settings.multitap;
}

void launcher_model_toggle_multitap(LauncherModel *model) {
  if (!launcher_model_multitap_available(model)) return;
  model->settings.multitap = !model->settings.multitap;
  int visible = launcher_model_visible_player_count(model);
  if (model->config_player >= visible) model->config_player = visible - 1;
}

int launcher_model_visible_player_count(LauncherModel *model) {
  if (!model) return 1;
  int players = lm_clamp(model->max_players, 1, 8);
  if (is_psx(model) && players > 2 && !model->settings.multitap) players = 2;
  return players;
}

bool launcher_model_multitap_analog_available(LauncherModel *model) {
  return launcher_model_multitap_available(model) && analog_gate(model);
}

bool launcher_model_multitap_analog_enabled(LauncherModel *model) {
  return launcher_model_multitap_analog_available(model) && model->settings.multitap_analog;
}

void launcher_model_toggle_multitap_analog(LauncherModel *model) {
  if (launcher_model_multitap_analog_available(model))
    model->settings.multitap_analog = !model->settings.multitap_analog;
}

int launcher_model_netplay_room_max_players(LauncherModel *model, int for_host) {
  if (!model) return 2;
  if (model->netplay_available && model->netplay->room_size) {
    int size = model->netplay->room_size(model->netplay->user_data, for_host ? 1 : 0);
    if (size > 1) return size > 8 ? 8 : size;
  }
  int players = model->max_players > 8 ? 8 : model->max_players;
  return players < 2 ? 2 : players;
}

// ---- Virtual stylus ----

bool launcher_model_virtual_stylus_available(LauncherModel *model) { return model && model->stylus_offered; }

bool launcher_model_virtual_stylus_enabled(LauncherModel *model) {
  return launcher_model_virtual_stylus_available(model) && model->settings.virtual_stylus >= 0;
}

void launcher_model_toggle_virtual_stylus(LauncherModel *model) {
  if (!launcher_model_virtual_stylus_available(model)) return;
  model->settings.virtual_stylus = model->settings.virtual_stylus < 0 ? 1 : -1;
}

// ---- Transfer Paks ----

int launcher_model_pak_ports(LauncherModel *model) {
  if (!model) return 0;
  int ports = launcher_model_visible_player_count(model);
  if (ports > model->tpak_ports) ports = model->tpak_ports;
  return lm_clamp(ports, 0, 4);
}

void launcher_model_set_tpak_rom(LauncherModel *model, int port, const char *path) {
  if (!good_port(model, port)) return;
  safe_copy(model->settings.tpak_rom_path[port], sizeof model->settings.tpak_rom_path[port], path);
  if (model->settings.tpak_rom_path[port][0]) model->settings.tpak_enabled[port] = 1;
  lm_inspect_tpak(model, port);
}

void launcher_model_set_tpak_save(LauncherModel *model, int port, const char *path) {
  if (!good_port(model, port)) return;
  safe_copy(model->settings.tpak_save_path[port], sizeof model->settings.tpak_save_path[port], path);
  lm_inspect_tpak(model, port);
}

void launcher_model_clear_tpak(LauncherModel *model, int port) {
  if (!good_port(model, port)) return;
  model->settings.tpak_rom_path[port][0] = model->settings.tpak_save_path[port][0] = 0;
  model->settings.tpak_enabled[port] = 0;
  lm_inspect_tpak(model, port);
}

int launcher_model_tpak_enabled(LauncherModel *model, int port) {
  if (!good_port(model, port)) return 0;
  int32_t on = model->settings.tpak_enabled[port];
  return on > 0 ? 1 : on < 0 ? 0 : model->settings.tpak_rom_path[port][0] != 0;
}

void launcher_model_toggle_tpak(LauncherModel *model, int port) {
  if (!good_port(model, port)) return;
  model->settings.tpak_enabled[port] = launcher_model_tpak_enabled(model, port) ? -1 : 1;
}

// ---- Audio device ----

void launcher_model_set_audio_device(LauncherModel *model, const char *name) {
  if (model) safe_copy(model->settings.audio_device, sizeof model->settings.audio_device, name);
}

const char *launcher_model_audio_device_label(LauncherModel *model) {
  if (!model || !model->settings.audio_device[0]) return "(system default)";
  return model->settings.audio_device;
}

// ---- Save RAM ----

void launcher_model_import_sram(LauncherModel *model, const char *file) {
  if (!model || !model->sram_path || !*model->sram_path || !file || !*file) return;
  const char *save = model->sram_path;
  void *data = nullptr;
  size_t size = 0;
  if (!lm_read_whole_file(file, &data, &size)) {
    report(model, "Could not read " + std::string(file) + ".");
    return;
  }
  long long current;
  if (size == 0) {
    report(model, std::string(file) + " is empty; the save was left as it was.");
  } else if (file_size(save, &current) && current != (long long)size) {
    report(model, std::string(file) + " holds " + std::to_string(size) + " bytes, but this game's save holds " +
                      std::to_string(current) + "; the save was left as it was.");
  } else if (back_up_sram(model, save)) {
    if (safe_file_replace(save, data, size))
      model->shell_message[0] = 0;
    else
      report(model, "Could not write the save file " + std::string(save) + "; it was left as it was.");
  }
  std::free(data);
}

void launcher_model_clear_sram(LauncherModel *model) {
  if (!model || !model->sram_path || !*model->sram_path) return;
  long long size;
  if (!file_size(model->sram_path, &size)) return;
  if (back_up_sram(model, model->sram_path)) std::remove(model->sram_path);
}

// ---- MSU-1, solar sensor, scaling and packs ----

void launcher_model_toggle_msu1(LauncherModel *model) {
  if (model && model->msu1_offered) model->settings.msu1_enabled = !model->settings.msu1_enabled;
}

void launcher_model_set_msu1_dir(LauncherModel *model, const char *dir) {
  if (model) safe_copy(model->settings.msu1_dir, sizeof model->settings.msu1_dir, dir);
}

void launcher_model_set_solar_zip(LauncherModel *model, const char *text) {
  if (model && model->solar_offered) store_trimmed(model->settings.solar_zip, sizeof model->settings.solar_zip, text);
}

void launcher_model_set_solar_country(LauncherModel *model, const char *text) {
  if (model && model->solar_offered)
    store_trimmed(model->settings.solar_country, sizeof model->settings.solar_country, text);
}

void launcher_model_set_solar_source(LauncherModel *model, int source) {
  if (model && model->solar_offered) model->settings.solar_source = source != 0;
}

void launcher_model_set_solar_manual_step(LauncherModel *model, int step) {
  if (model && model->solar_offered) model->settings.solar_manual_step = lm_clamp(step, 0, 8);
}

void launcher_model_set_solar_full_sun(LauncherModel *model, int value) {
  if (model && model->solar_offered) model->settings.solar_full_sun = lm_clamp(value, 300, 1200);
}

void launcher_model_toggle_integer_scale(LauncherModel *model) {
  if (model && model->integer_scale_offered) model->settings.integer_scale = !model->settings.integer_scale;
}

void launcher_model_toggle_hdpack(LauncherModel *model) {
  if (model && model->hdpack_offered) model->settings.hdpack_enabled = !model->settings.hdpack_enabled;
}

void launcher_model_set_hdpack_dir(LauncherModel *model, const char *dir) {
  if (model) safe_copy(model->settings.hdpack_dir, sizeof model->settings.hdpack_dir, dir);
}
