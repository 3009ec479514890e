// Coverage capture: whether the optional coverage-capture mod is offered, and the
// settings that decide whether capture is on for this run. LEAST FORM: only the
// settings are stored; the capture itself (cost table, journal, manifest) is not built.
#pragma once

// Stores whether capture is offered, the configuration's setting and the command
// line's setting (-1 unset, 0 off, 1 on). Cannot fail.
void tier2_capture_configure(bool exposed, int config_setting, int launch_setting);
bool tier2_capture_exposed();
// On when the command line says so, else when the configuration says so.
bool tier2_capture_enabled();

// ---- Least forms of the capture itself (nothing is recorded or written) -------------

#include <cstdint>

// Capture is on (read directly by the run core); always 0 in this least form.
extern uint32_t g_tier2_capture_active;

typedef const char *(*Tier2EntryProbe)(uint32_t pc24, uint32_t mode_index);
typedef void (*Tier2CheckpointHook)();

void tier2_capture_set_default_enabled(bool enabled);
void tier2_capture_set_identity(const char *rom_sha256_hex, const char *module_id, const char *program_digest,
                                const char *mapper);
void tier2_capture_set_build_digest(const char *digest);
void tier2_capture_set_checkpoint_hook(Tier2CheckpointHook hook);
void tier2_capture_set_entry_probe(Tier2EntryProbe probe);
// One interpreted instruction of the main CPU into the cost table.
void tier2_capture_instruction(uint32_t pc24, uint8_t mode, uint8_t emulation, uint32_t cycles);

// Site kinds and outcomes of discoveries.
enum : uint8_t {
  kTier2SiteIndirectDispatch = 0,
  kTier2SiteIndirectGoto = 1,
  kTier2SiteBankMiss = 2,
  kTier2SiteCallGap = 3,
  kTier2SiteGotoGap = 4,
};
enum : int { kTier2Bail = 0, kTier2Completed = 1, kTier2Observed = 2, kTier2Yielded = 3 };

// Row index of the tuple, or -1 when capture is off; first = -1 counts it as pending.
int tier2_discover(uint32_t site, uint32_t target, uint8_t mode, uint8_t site_kind, int first);
void tier2_record(uint32_t site, uint32_t target, uint8_t mode, uint8_t site_kind, int outcome);
void ram_routine_note(uint32_t entry24, uint32_t caller24, uint8_t mode);
void Tier2CoverageWriteDefaultManifest(const char *title);
void Tier2CoverageTick();
void Tier2CoverageReset();
