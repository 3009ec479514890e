// Coverage capture: where translated code falls back to the interpreter
// (discoveries) and how much guest code the interpreter runs (instruction costs),
// written as an append-only journal and a JSON manifest replaced atomically, so that
// later translation passes can fill the gaps. Off unless the configuration, the
// command line, a mod or the environment switches it on:
//
//   HALYARD_TIER2_CAPTURE / HALYARD_TIER2   1/true/on/yes or 0/false/off/no
//   HALYARD_TIER2_JOURNAL=<path>            journal path (also switches capture on)
//   HALYARD_TIER2_MANIFEST=<path>           manifest path
//   HALYARD_COVERAGE_DIR=<dir>              folder of the per-run manifests
//                                           (default $XDG_DATA_HOME or ~/.local/share,
//                                           then /halyard-coverage/<title>/)
//   HALYARD_TIER2_VERBOSE                   name every manifest written
//
// Off, the run core tests one flag (g_tier2_capture_active) per instruction.
#pragma once

#include <cstdint>
#include <cstdio>

// ---- Settings and identity -------------------------------------------------------------

// Stores whether capture is offered, the configuration's setting and the command
// line's setting (-1 unset, 0 off, 1 on), then decides again.
void tier2_capture_configure(bool exposed, int config_setting, int launch_setting);
void tier2_capture_set_selection(bool enabled);
void tier2_capture_set_default_enabled(bool enabled);
bool tier2_capture_enabled();
bool tier2_capture_exposed();
// "default", "mod", "config", "environment", "journal environment" or "launch".
const char *tier2_capture_setting_source();
bool tier2_capture_has_identity();

// Capture is on (read directly by the run core).
extern uint32_t g_tier2_capture_active;

typedef const char *(*Tier2EntryProbe)(uint32_t pc24, uint32_t mode_index);
typedef void (*Tier2CheckpointHook)();

// Closes the journal, archives an explicit manifest of the previous identity, forgets
// the paths and the cost table, then copies the new identity.
void tier2_capture_set_identity(const char *rom_sha256_hex, const char *module_id, const char *program_digest,
                                const char *mapper);
void tier2_capture_set_build_digest(const char *digest);
void tier2_capture_set_checkpoint_hook(Tier2CheckpointHook hook);
void tier2_capture_set_entry_probe(Tier2EntryProbe probe);

// ---- Files ---------------------------------------------------------------------------

// The capture's paths (set up on first use; empty on failure).
const char *tier2_capture_manifest_path(const char *title);
const char *tier2_capture_journal_path(const char *title);
// Writes the common JSON header (an open object, no newline).
int tier2_capture_write_header(FILE *f, const char *title, bool discovery);
// The open journal, or null when capture is off or the journal failed.
FILE *tier2_capture_journal(const char *title);
void tier2_capture_flush();
void tier2_capture_close();
bool tier2_capture_journal_failed();
uint64_t tier2_capture_next_sequence();
uint64_t tier2_capture_dropped_costs();
// Moves `from` onto `to`, replacing it, and makes the move durable.
bool tier2_capture_replace(const char *from, const char *to);

// ---- Instruction costs ------------------------------------------------------------------

// One interpreted instruction (processor 0 main CPU, 1 SA-1); 1 when counted.
int tier2_capture_cpu_instruction(uint8_t processor, uint32_t pc24, uint8_t mode, uint8_t emulation, uint32_t cycles);
// The same for the main CPU (the run core); also runs the periodic checkpoint.
void tier2_capture_instruction(uint32_t pc24, uint8_t mode, uint8_t emulation, uint32_t cycles);
void tier2_capture_write_costs(FILE *f);
bool tier2_capture_write_cost_checkpoint(const char *title);
bool tier2_capture_append_discovery(const char *title, uint32_t site24, uint32_t target24, const char *entry_mx,
                                    const char *site_kind, int outcome, int frame);

// ---- Discoveries, work-RAM routines, manifest ----------------------------------------------

enum : uint8_t {
  kTier2SiteIndirectDispatch = 0,
  kTier2SiteIndirectGoto = 1,
  kTier2SiteBankMiss = 2,
  kTier2SiteCallGap = 3,
  kTier2SiteGotoGap = 4,
};
enum : int { kTier2Bail = 0, kTier2Completed = 1, kTier2Observed = 2, kTier2Yielded = 3 };

// Row index of the tuple, or -1 when capture is off or the tuple cannot be stored;
// first = -1 counts it as pending.
int tier2_discover(uint32_t site, uint32_t target, uint8_t mode, uint8_t site_kind, int first);
void tier2_record(uint32_t site, uint32_t target, uint8_t mode, uint8_t site_kind, int outcome);
void tier2_journal_row(int row);
// Notes a routine run from work RAM (banks $7E-$7F) with a copy of its code bytes.
void ram_routine_note(uint32_t entry24, uint32_t caller24, uint8_t mode);
// The fallback reason of (target, m<<1|x) from the entry probe.
const char *tier2_capture_entry_reason(uint32_t pc24, uint32_t mode_index);

void Tier2CoverageWriteManifest(const char *path, const char *title);
void Tier2CoverageWriteDefaultManifest(const char *title);
void Tier2CoverageTick();
void Tier2CoverageReset();
// The post-mortem report's "tier2_coverage" and "execution_share" sections.
void Tier2CoverageDumpJson(FILE *out);
void InterpExecutionShareDumpJson(FILE *out);

struct InterpExecutionShare {
  uint64_t interp_insns, interp_cycles, cpu_cycles, master_cycles;
  uint32_t frame;
  double interp_pct, native_pct;
};
void InterpExecutionShareGet(InterpExecutionShare *out);
void interp_tier2_stats(int *rows, uint64_t *completed, uint64_t *bail);

// Tests: forget settings, identity, paths, tables and cached switches.
void tier2_capture_reset_for_test();
