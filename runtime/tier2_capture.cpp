// Coverage capture settings. LEAST FORM (see tier2_capture.h): stores what the host
// hands over and answers from it; nothing is captured.
#include "runtime/tier2_capture.h"

static bool s_exposed;
static int s_config = -1;
static int s_launch = -1;

void tier2_capture_configure(bool exposed, int config_setting, int launch_setting) {
  s_exposed = exposed;
  s_config = config_setting;
  s_launch = launch_setting;
}

bool tier2_capture_exposed() { return s_exposed; }

bool tier2_capture_enabled() {
  if (s_launch >= 0) return s_launch != 0;
  return s_config > 0;
}

// ---- Least forms of the capture itself ----------------------------------------------

uint32_t g_tier2_capture_active = 0;

void tier2_capture_set_default_enabled(bool enabled) { (void)enabled; }

void tier2_capture_set_identity(const char *rom_sha256_hex, const char *module_id, const char *program_digest,
                                const char *mapper) {
  (void)rom_sha256_hex;
  (void)module_id;
  (void)program_digest;
  (void)mapper;
}

void tier2_capture_set_build_digest(const char *digest) { (void)digest; }
void tier2_capture_set_checkpoint_hook(Tier2CheckpointHook hook) { (void)hook; }
void tier2_capture_set_entry_probe(Tier2EntryProbe probe) { (void)probe; }

void tier2_capture_instruction(uint32_t pc24, uint8_t mode, uint8_t emulation, uint32_t cycles) {
  (void)pc24;
  (void)mode;
  (void)emulation;
  (void)cycles;
}

int tier2_discover(uint32_t site, uint32_t target, uint8_t mode, uint8_t site_kind, int first) {
  (void)site;
  (void)target;
  (void)mode;
  (void)site_kind;
  (void)first;
  return -1;
}

void tier2_record(uint32_t site, uint32_t target, uint8_t mode, uint8_t site_kind, int outcome) {
  (void)site;
  (void)target;
  (void)mode;
  (void)site_kind;
  (void)outcome;
}

void ram_routine_note(uint32_t entry24, uint32_t caller24, uint8_t mode) {
  (void)entry24;
  (void)caller24;
  (void)mode;
}

void Tier2CoverageWriteDefaultManifest(const char *title) { (void)title; }
void Tier2CoverageTick() {}
void Tier2CoverageReset() {}
