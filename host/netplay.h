// Netplay entry points, inactive in this build: the interface that the host and the
// save-state browser are written against (state queries, the shared pause menu,
// input exchange, rollback hooks). Every query answers "inactive" and every action
// does nothing; only the settings record with its environment parsing and the
// return-to-lobby flag do real work. A networked implementation replaces this unit.
#pragma once

#include <cstdint>

struct SnesNetplayConfig {
  int32_t enabled;
  int32_t local_slot;
  int32_t slot_count;
  int32_t reserved0[2];
  int32_t input_player;
  int32_t input_delay;
  int32_t rollback_prediction;
  int32_t rollback_mode;
  uint32_t session_id;
  char bind_address[64];
  char peer_address[64];
  int32_t transport;  // 0 none, 1 ICE, 2 LAN
  uint32_t reserved1[4];
};

void snes_netplay_config_defaults(SnesNetplayConfig *cfg);
// Applies SNES_NETPLAY and the SNES_NET_* / SNES_RB_* variables; unset or empty ones change nothing.
void snes_netplay_apply_env(SnesNetplayConfig *cfg);

extern int g_return_to_lobby_stub;
void snes_netplay_request_return_to_lobby();
void snes_netplay_clear_return_to_lobby();
int snes_netplay_return_to_lobby_requested();

// Inert queries and actions. Their arguments are what a networked implementation
// would take; they are ignored here.
int snes_netplay_active();
int snes_netplay_is_running();
int snes_netplay_is_host();
int snes_netplay_is_spectator();
int snes_netplay_rollback_active();
int snes_netplay_quiesced();
int snes_netplay_draining();
int snes_netplay_ice_failed();
int snes_netplay_connect_timed_out();
int snes_netplay_needs_local_sample();
int snes_netplay_input_desync();
int snes_netplay_peer_disconnected();
int snes_netplay_menu_open();
int snes_netplay_menu_paused();
int snes_netplay_menu_ready();
int snes_netplay_menu_idle();
int snes_netplay_menu_save(int slot);
int snes_netplay_menu_load(int slot);
int snes_netplay_menu_close();
int snes_netplay_request_save(int slot);
int snes_netplay_request_load(int slot);
int snes_netplay_state_barrier();
int snes_netplay_input_player();
uint32_t snes_netplay_sim_tick();
uint32_t snes_netplay_frames_finished();
int snes_netplay_remote_lead();
uint32_t snes_netplay_published_inputs();
uint32_t snes_netplay_active_mask();
const char *snes_netplay_refusal();
const char *snes_netplay_transport_name();
int snes_netplay_local_slot();
int snes_netplay_start(const SnesNetplayConfig *cfg);
int snes_netplay_slot_count();
int snes_netplay_input_delay();
int snes_netplay_poll_admit();
void snes_netplay_set_profile_caps(uint32_t caps);
void snes_netplay_set_sync_byte_hooks(void *read_hook, void *write_hook);
void snes_netplay_shutdown();
void snes_netplay_connect_wait_reset();
void snes_netplay_stage_local(uint32_t input);
void snes_netplay_pump();
void snes_netplay_apply_host_sync();
void snes_netplay_finish_frame();
void snes_netplay_menu_cursor(int slot);
void snes_netplay_diag_tick();
void snes_netplay_log_peer_disconnect();
void snes_netplay_note_slow_operation(const char *what, double ms);
