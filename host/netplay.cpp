// Netplay entry points, inactive (see netplay.h). Called by the host's main loop
// and the save-state browser.
#include "host/netplay.h"

#include <cstdlib>
#include <cstring>

int g_return_to_lobby_stub = 0;

void snes_netplay_config_defaults(SnesNetplayConfig *cfg) {
  if (!cfg) return;
  std::memset(cfg, 0, sizeof *cfg);
  cfg->slot_count = 2;
  cfg->input_player = -1;
  cfg->input_delay = 2;
  cfg->rollback_mode = 1;
  cfg->session_id = 1;
  std::strcpy(cfg->bind_address, "0.0.0.0:7777");
  std::strcpy(cfg->peer_address, "127.0.0.1:7778");
}

// The variable's value when set and non-empty, else null.
static const char *env(const char *name) {
  const char *v = std::getenv(name);
  return (v && *v) ? v : nullptr;
}

static void env_int(const char *name, int32_t *field) {
  if (const char *v = env(name)) *field = (int32_t)std::strtol(v, nullptr, 10);
}

static void env_text(const char *name, char *field, size_t size) {
  if (const char *v = env(name)) {
    std::memset(field, 0, size);
    std::strncpy(field, v, size - 1);
  }
}

void snes_netplay_apply_env(SnesNetplayConfig *cfg) {
  if (!cfg) return;
  if (const char *v = env("SNES_NETPLAY"))
    if (v[0] != '0') cfg->enabled = 1;
  env_int("SNES_NET_SLOT", &cfg->local_slot);
  env_int("SNES_NET_SLOTS", &cfg->slot_count);
  env_int("SNES_NET_INPUT_PLAYER", &cfg->input_player);
  env_int("SNES_NET_DELAY", &cfg->input_delay);
  if (const char *v = env("SNES_NET_SESSION_ID")) cfg->session_id = (uint32_t)std::strtoul(v, nullptr, 10);
  env_text("SNES_NET_BIND", cfg->bind_address, sizeof cfg->bind_address);
  env_text("SNES_NET_PEER", cfg->peer_address, sizeof cfg->peer_address);
  env_int("SNES_RB_PREDICTION", &cfg->rollback_prediction);
  if (const char *v = env("SNES_NET_MODE"))
    cfg->rollback_mode = (std::strcmp(v, "rollback") == 0 || std::strcmp(v, "rb") == 0) ? 1 : 0;
  if (const char *v = env("SNES_NET_TRANSPORT")) {
    if (std::strcmp(v, "ice") == 0 || std::strcmp(v, "ICE") == 0) cfg->transport = 1;
    if (std::strcmp(v, "lan") == 0 || std::strcmp(v, "LAN") == 0) cfg->transport = 2;
  }
}

void snes_netplay_request_return_to_lobby() { g_return_to_lobby_stub = 1; }
void snes_netplay_clear_return_to_lobby() { g_return_to_lobby_stub = 0; }
int snes_netplay_return_to_lobby_requested() { return g_return_to_lobby_stub; }

int snes_netplay_active() { return 0; }
int snes_netplay_is_running() { return 0; }
int snes_netplay_is_host() { return 0; }
int snes_netplay_is_spectator() { return 0; }
int snes_netplay_rollback_active() { return 0; }
int snes_netplay_quiesced() { return 0; }
int snes_netplay_draining() { return 0; }
int snes_netplay_ice_failed() { return 0; }
int snes_netplay_connect_timed_out() { return 0; }
int snes_netplay_needs_local_sample() { return 0; }
int snes_netplay_input_desync() { return 0; }
int snes_netplay_peer_disconnected() { return 0; }
int snes_netplay_menu_open() { return 0; }
int snes_netplay_menu_paused() { return 0; }
int snes_netplay_menu_ready() { return 0; }
int snes_netplay_menu_idle() { return 0; }
int snes_netplay_menu_save(int) { return 0; }
int snes_netplay_menu_load(int) { return 0; }
int snes_netplay_menu_close() { return 0; }
int snes_netplay_request_save(int) { return 0; }
int snes_netplay_request_load(int) { return 0; }
int snes_netplay_state_barrier() { return 0; }
int snes_netplay_input_player() { return 0; }
uint32_t snes_netplay_sim_tick() { return 0; }
uint32_t snes_netplay_frames_finished() { return 0; }
int snes_netplay_remote_lead() { return 0; }
uint32_t snes_netplay_published_inputs() { return 0; }
uint32_t snes_netplay_active_mask() { return 0; }
const char *snes_netplay_refusal() { return nullptr; }
const char *snes_netplay_transport_name() { return "none"; }
int snes_netplay_local_slot() { return -1; }
int snes_netplay_start(const SnesNetplayConfig *) { return -1; }
int snes_netplay_slot_count() { return 2; }
int snes_netplay_input_delay() { return 2; }
int snes_netplay_poll_admit() { return 1; }
void snes_netplay_set_profile_caps(uint32_t) {}
void snes_netplay_set_sync_byte_hooks(void *, void *) {}
void snes_netplay_shutdown() {}
void snes_netplay_connect_wait_reset() {}
void snes_netplay_stage_local(uint32_t) {}
void snes_netplay_pump() {}
void snes_netplay_apply_host_sync() {}
void snes_netplay_finish_frame() {}
void snes_netplay_menu_cursor(int) {}
void snes_netplay_diag_tick() {}
void snes_netplay_log_peer_disconnect() {}
void snes_netplay_note_slow_operation(const char *, double) {}
