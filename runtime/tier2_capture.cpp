// Coverage capture (see tier2_capture.h): settings and their precedence, the paths and
// identity every record carries, the discovery journal, the instruction cost table,
// the discovery and work-RAM routine tables and the manifest.
#include "runtime/tier2_capture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/digest.h"
#include "base/env_switch.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp816.h"
#include "runtime/interp_bridge_tier.h"
#include "runtime/rtl_game.h"

uint32_t g_tier2_capture_active = 0;

// ---- Settings ------------------------------------------------------------------------

static bool s_exposed;
static int s_config = -1;
static int s_launch = -1;
static bool s_selection;
static bool s_default_enabled;
static const char *s_source = "default";
static bool s_initialized;

// ---- Identity and paths -----------------------------------------------------------------

static char s_rom[65], s_module[128] = "main", s_program[65], s_mapper[32] = "unknown", s_build[65];
static char s_executable_digest[65];
static char s_capture_id[160];
static char s_manifest[1024], s_journal_path[1024];
static bool s_paths_ready, s_paths_disabled, s_preserve_explicit;
static unsigned s_setup_count;

static FILE *s_journal;
static bool s_journal_failed, s_close_registered;
static char s_journal_buffer[64 * 1024];
static uint64_t s_sequence;

static Tier2CheckpointHook s_checkpoint_hook;
static Tier2EntryProbe s_entry_probe;

static void forget_paths() {
  s_paths_ready = false;
  s_manifest[0] = s_journal_path[0] = s_capture_id[0] = '\0';
}

// Copies text with control characters, double quotes and backslashes as underscores.
static void copy_clean(char *out, size_t size, const char *in) {
  size_t n = 0;
  for (; in && in[n] && n + 1 < size; n++) {
    unsigned char c = (unsigned char)in[n];
    out[n] = (c < 0x20 || c == '"' || c == '\\') ? '_' : (char)c;
  }
  out[n] = '\0';
}

// The override's word: 1 on, 0 off, -1 none (absent, too long or not a boolean).
static int env_override() {
  const char *v = getenv("HALYARD_TIER2_CAPTURE");
  if (!v || !*v) v = getenv("HALYARD_TIER2");
  if (!v || !*v || strlen(v) > 7) return -1;
  char low[8];
  size_t i = 0;
  for (; v[i]; i++) low[i] = (char)tolower((unsigned char)v[i]);
  low[i] = '\0';
  static const char *const kOn[] = {"1", "true", "on", "yes"};
  static const char *const kOff[] = {"0", "false", "off", "no"};
  for (int k = 0; k < 4; k++) {
    if (strcmp(low, kOn[k]) == 0) return 1;
    if (strcmp(low, kOff[k]) == 0) return 0;
  }
  fprintf(stderr, "[coverage] invalid boolean '%s'; override ignored\n", low);
  return -1;
}

static const char *journal_env() {
  const char *v = getenv("HALYARD_TIER2_JOURNAL");
  return (v && *v && strcmp(v, "0") != 0) ? v : nullptr;
}

static void evaluate() {
  bool on;
  const char *source;
  if (s_config >= 0) {
    on = s_config != 0;
    source = "config";
  } else {
    on = s_selection || s_default_enabled;
    source = s_selection ? "mod" : "default";
  }
  int env = env_override();
  if (env >= 0) {
    on = s_launch >= 0 ? s_launch != 0 : env != 0;
    source = s_launch >= 0 ? "launch" : "environment";
  } else if (journal_env()) {
    on = s_launch >= 0 ? s_launch != 0 : true;
    source = s_launch >= 0 ? "launch" : "journal environment";
  } else if (s_launch >= 0) {
    on = s_launch != 0;
    source = "launch";
  }
  s_source = source;
  if (!on && g_tier2_capture_active) {
    if (s_checkpoint_hook) s_checkpoint_hook();
    tier2_capture_flush();
    g_tier2_capture_active = 0;
  } else if (on) {
    g_tier2_capture_active = 1;
    if (s_paths_ready && s_paths_disabled) forget_paths();
  }
  s_initialized = true;
}

void tier2_capture_configure(bool exposed, int config_setting, int launch_setting) {
  s_exposed = exposed;
  s_config = config_setting;
  s_launch = launch_setting;
  evaluate();
}

void tier2_capture_set_selection(bool enabled) {
  s_selection = enabled;
  evaluate();
}

void tier2_capture_set_default_enabled(bool enabled) {
  s_default_enabled = enabled;
  evaluate();
}

bool tier2_capture_enabled() {
  if (!s_initialized) evaluate();
  return g_tier2_capture_active != 0;
}

bool tier2_capture_exposed() { return s_exposed; }
const char *tier2_capture_setting_source() { return s_source; }
bool tier2_capture_has_identity() { return s_rom[0] != '\0'; }
void tier2_capture_set_checkpoint_hook(Tier2CheckpointHook hook) { s_checkpoint_hook = hook; }
void tier2_capture_set_entry_probe(Tier2EntryProbe probe) { s_entry_probe = probe; }
bool tier2_capture_journal_failed() { return s_journal_failed; }
uint64_t tier2_capture_next_sequence() { return ++s_sequence; }

void tier2_capture_set_build_digest(const char *digest) { copy_clean(s_build, sizeof s_build, digest); }

// ---- Paths -------------------------------------------------------------------------------

// SHA-256 of the running program file, or empty.
static void hash_executable() {
  char path[1024];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return;
  path[n] = '\0';
  FILE *f = fopen(path, "rb");
  if (!f) return;
  uint8_t *data = nullptr;
  long size = -1;
  if (fseek(f, 0, SEEK_END) == 0) size = ftell(f);
  if (size >= 1 && size <= (256L << 20) && fseek(f, 0, SEEK_SET) == 0) {
    data = (uint8_t *)malloc((size_t)size);
    if (data && fread(data, 1, (size_t)size, f) == (size_t)size) {
      uint8_t digest[32];
      sha256_compute(data, (size_t)size, digest);
      for (int i = 0; i < 32; i++) snprintf(s_executable_digest + i * 2, 3, "%02x", digest[i]);
    }
  }
  free(data);
  fclose(f);
}

// Creates the folder and its parents; an existing folder is fine.
static bool make_dirs(const char *dir) {
  char buf[1024];
  if (snprintf(buf, sizeof buf, "%s", dir) >= (int)sizeof buf) return false;
  for (char *p = buf + 1; *p; p++) {
    if (*p != '/') continue;
    *p = '\0';
    if (mkdir(buf, 0755) != 0 && errno != EEXIST) return false;
    *p = '/';
  }
  return mkdir(buf, 0755) == 0 || errno == EEXIST;
}

// The base folder of the per-run manifests.
static bool coverage_dir(char *out, size_t size) {
  const char *dir = getenv("HALYARD_COVERAGE_DIR");
  if (dir && *dir) return snprintf(out, size, "%s", dir) < (int)size;
  const char *data = getenv("XDG_DATA_HOME");
  const char *home = getenv("HOME");
  int n;
  if (data && *data)
    n = snprintf(out, size, "%s/halyard-coverage", data);
  else if (home && *home)
    n = snprintf(out, size, "%s/.local/share/halyard-coverage", home);
  else
    n = snprintf(out, size, "./halyard-coverage");
  return n < (int)size;
}

static void setup_paths(const char *title) {
  if (s_paths_ready) return;
  s_paths_ready = true;
  bool on = g_tier2_capture_active != 0;
  s_paths_disabled = !on;
  if (on && !s_executable_digest[0]) hash_executable();
  s_journal_failed = false;
  char name[80];
  size_t n = 0;
  const char *t = title ? title : "unknown";
  for (; t[n] && n < 79; n++) name[n] = (isalnum((unsigned char)t[n]) || t[n] == '-') ? t[n] : '_';
  name[n] = '\0';
  s_setup_count++;
  snprintf(s_capture_id, sizeof s_capture_id, "%s_%lld_p%ld_s%u", name, (long long)time(nullptr), (long)getpid(),
           s_setup_count);
  bool ok = true;
  const char *explicit_manifest = getenv("HALYARD_TIER2_MANIFEST");
  char dir[1024], sub[1024];
  int len;
  if (!explicit_manifest || !*explicit_manifest) {
    ok = coverage_dir(dir, sizeof dir) && snprintf(sub, sizeof sub, "%s/%s", dir, name) < (int)sizeof sub;
    if (ok && on) ok = make_dirs(sub);
    len = ok ? snprintf(s_manifest, sizeof s_manifest, "%s/%s.json", sub, s_capture_id) : 0;
  } else if (s_preserve_explicit) {
    s_preserve_explicit = false;
    len = snprintf(s_manifest, sizeof s_manifest, "%s.%s.json", explicit_manifest, s_capture_id);
  } else {
    len = snprintf(s_manifest, sizeof s_manifest, "%s", explicit_manifest);
  }
  ok = ok && len < (int)sizeof s_manifest;
  if (ok) {
    if (const char *j = journal_env()) {
      len = snprintf(s_journal_path, sizeof s_journal_path, "%s", j);
    } else {
      size_t m = strlen(s_manifest);
      if (m >= 5 && strcmp(s_manifest + m - 5, ".json") == 0) m -= 5;
      len = snprintf(s_journal_path, sizeof s_journal_path, "%.*s.jsonl", (int)m, s_manifest);
    }
    ok = len < (int)sizeof s_journal_path;
  }
  if (!ok) {
    s_manifest[0] = s_journal_path[0] = '\0';
    s_journal_failed = true;
    fprintf(stderr, "[coverage] cannot create capture directory/path\n");
  }
  fprintf(stderr, "[coverage] %s (%s); export: %s\n", on ? "enabled" : "disabled", s_source, s_manifest);
}

const char *tier2_capture_manifest_path(const char *title) {
  setup_paths(title);
  return s_manifest;
}

const char *tier2_capture_journal_path(const char *title) {
  setup_paths(title);
  return s_journal_path;
}

int tier2_capture_write_header(FILE *f, const char *title, bool discovery) {
  setup_paths(title);
  char rom_title[128];
  copy_clean(rom_title, sizeof rom_title, title ? title : "unknown");
  return fprintf(f,
                 "{\"schema\":\"halyard tier2 %s v2\",\"capture_id\":\"%s\",\"rom_title\":\"%s\",\"sequence\":%llu,"
                 "\"identity\":{\"rom_sha256\":\"%s\",\"module_id\":\"%s\",\"program_digest\":\"%s\",\"build_digest\":"
                 "\"%s\",\"generation_digest\":\"%s\",\"mapper\":\"%s\"},",
                 discovery ? "discovery" : "coverage", s_capture_id, rom_title, (unsigned long long)s_sequence, s_rom,
                 s_module, s_program, s_executable_digest, s_build, s_mapper);
}

FILE *tier2_capture_journal(const char *title) {
  if (!g_tier2_capture_active || s_journal_failed) return nullptr;
  if (s_journal) return s_journal;
  setup_paths(title);
  if (s_journal_failed || !s_journal_path[0]) return nullptr;
  s_journal = fopen(s_journal_path, "a");
  if (!s_journal) {
    fprintf(stderr, "[coverage] cannot open journal: %s\n", s_journal_path);
    s_journal_failed = true;
    return nullptr;
  }
  setvbuf(s_journal, s_journal_buffer, _IOFBF, sizeof s_journal_buffer);
  if (!s_close_registered) {
    s_close_registered = true;
    atexit(tier2_capture_close);
  }
  return s_journal;
}

void tier2_capture_flush() {
  if (s_journal && fflush(s_journal) != 0) {
    fprintf(stderr, "[coverage] journal flush failed\n");
    s_journal_failed = true;
  }
}

void tier2_capture_close() {
  if (!s_journal) return;
  int r = fclose(s_journal);
  s_journal = nullptr;
  if (r != 0) {
    fprintf(stderr, "[coverage] journal close failed\n");
    s_journal_failed = true;
  }
}

bool tier2_capture_replace(const char *from, const char *to) {
  int fd = open(from, O_RDONLY);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
  if (rename(from, to) != 0) return false;
  char dir[1024];
  snprintf(dir, sizeof dir, "%s", to);
  char *slash = strrchr(dir, '/');
  if (slash) *slash = '\0';
  int dfd = open(slash ? (dir[0] ? dir : "/") : ".", O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
  return true;
}

// ---- Instruction costs ---------------------------------------------------------------------

struct CostSlot {
  uint32_t pc24;
  uint8_t mode, emulation, used, processor;
  uint64_t instructions, cycles;
};
static_assert(sizeof(CostSlot) == 24, "cost slot layout");
constexpr uint32_t kCostSlots = 131072;
static CostSlot *s_costs;
static uint64_t s_dropped_costs;

uint64_t tier2_capture_dropped_costs() { return s_dropped_costs; }

int tier2_capture_cpu_instruction(uint8_t processor, uint32_t pc24, uint8_t mode, uint8_t emulation, uint32_t cycles) {
  if (!g_tier2_capture_active) return 0;
  if (!s_costs) s_costs = (CostSlot *)calloc(kCostSlots, sizeof(CostSlot));
  if (!s_costs) {
    s_dropped_costs++;
    return 0;
  }
  uint32_t slot = (uint32_t)(processor * 97u + emulation + pc24 * 0x9E3779B1u + mode * 17u) % kCostSlots;
  for (int probe = 0; probe < 32; probe++, slot = (slot + 1) % kCostSlots) {
    CostSlot &c = s_costs[slot];
    if (!c.used) {
      c = CostSlot{pc24, mode, emulation, 1, processor, 0, 0};
    } else if (c.pc24 != pc24 || c.mode != mode || c.emulation != emulation || c.processor != processor) {
      continue;
    }
    c.instructions++;
    c.cycles += cycles;
    return 1;
  }
  s_dropped_costs++;
  return 0;
}

static void periodic_checkpoint();

void tier2_capture_instruction(uint32_t pc24, uint8_t mode, uint8_t emulation, uint32_t cycles) {
  static uint32_t s_since_check;
  tier2_capture_cpu_instruction(0, pc24, mode, emulation, cycles);
  if (++s_since_check >= 16384) {
    s_since_check = 0;
    periodic_checkpoint();
  }
}

void tier2_capture_write_costs(FILE *f) {
  fprintf(f, "\"dropped_cost_samples\":%llu,\"costs\":[", (unsigned long long)s_dropped_costs);
  bool first = true;
  for (uint32_t i = 0; s_costs && i < kCostSlots; i++) {
    const CostSlot &c = s_costs[i];
    if (!c.used) continue;
    fprintf(f,
            "%s{\"record_kind\":\"instruction\",\"site_pc24\":0,\"processor\":\"%s\",\"target_pc24\":\"0x%06X\","
            "\"entry_mx\":\"M%uX%u\",\"emulation\":%u,\"interpreted_instructions\":%llu,\"guest_cycles\":%llu}",
            first ? "" : ",", c.processor ? "sa1" : "snes_cpu", c.pc24, (c.mode >> 1) & 1u, c.mode & 1u,
            (unsigned)c.emulation, (unsigned long long)c.instructions, (unsigned long long)c.cycles);
    first = false;
  }
  fputs("],", f);
}

// Finishes a ".tmp" file and moves it onto the path; false on any error.
static bool finish_and_replace(FILE *f, const char *tmp, const char *path) {
  bool ok = fflush(f) == 0 && !ferror(f);
  if (ok) fsync(fileno(f));
  ok = (fclose(f) == 0) && ok;
  return ok && tier2_capture_replace(tmp, path);
}

bool tier2_capture_write_cost_checkpoint(const char *title) {
  if (!g_tier2_capture_active) return true;
  const char *path = tier2_capture_manifest_path(title);
  if (!path[0]) return false;
  char tmp[1100];
  if (snprintf(tmp, sizeof tmp, "%s.tmp", path) >= (int)sizeof tmp) return false;
  FILE *f = fopen(tmp, "w");
  bool ok = f != nullptr;
  if (f) {
    tier2_capture_next_sequence();
    tier2_capture_write_header(f, title, false);
    tier2_capture_write_costs(f);
    fputs("\"capture_scope\":\"instruction_costs_only\",\"discoveries\":[],\"checkpoint_complete\":true}\n", f);
    ok = finish_and_replace(f, tmp, path);
  }
  if (!ok) s_journal_failed = true;
  return ok;
}

bool tier2_capture_append_discovery(const char *title, uint32_t site24, uint32_t target24, const char *entry_mx,
                                    const char *site_kind, int outcome, int frame) {
  if (!g_tier2_capture_active) return true;
  FILE *j = tier2_capture_journal(title);
  if (!j) return false;
  tier2_capture_next_sequence();
  tier2_capture_write_header(j, title, true);
  fprintf(j,
          "\"row\":{\"site_pc24\":\"0x%06X\",\"target_pc24\":\"0x%06X\",\"entry_mx\":\"%s\",\"site_kind\":\"%s\","
          "\"observed_hits\":%d,\"bail_hits\":%d,\"pending_hits\":%d,\"first_frame\":%d,\"last_frame\":%d}}\n",
          site24 & 0xFFFFFF, target24 & 0xFFFFFF, entry_mx ? entry_mx : "", site_kind ? site_kind : "",
          outcome > 0 ? 1 : 0, outcome == 0 ? 1 : 0, outcome < 0 ? 1 : 0, frame, frame);
  return !ferror(j);
}

// ---- Identity ----------------------------------------------------------------------------------

static void free_costs() {
  free(s_costs);
  s_costs = nullptr;
  s_dropped_costs = 0;
}

void tier2_capture_set_identity(const char *rom_sha256_hex, const char *module_id, const char *program_digest,
                                const char *mapper) {
  tier2_capture_close();
  const char *explicit_manifest = getenv("HALYARD_TIER2_MANIFEST");
  if (s_rom[0] && s_paths_ready && s_manifest[0] && explicit_manifest && *explicit_manifest &&
      access(s_manifest, F_OK) == 0) {
    char prev[1100];
    int n = snprintf(prev, sizeof prev, "%s.%s.previous.json", s_manifest, s_capture_id);
    if (n >= 1024 || rename(s_manifest, prev) != 0) {
      fprintf(stderr, "[coverage] could not archive prior checkpoint: %s\n", s_manifest);
      s_preserve_explicit = true;
    }
  }
  forget_paths();
  free_costs();
  copy_clean(s_rom, sizeof s_rom, rom_sha256_hex);
  copy_clean(s_module, sizeof s_module, module_id ? module_id : "main");
  copy_clean(s_program, sizeof s_program, program_digest);
  copy_clean(s_mapper, sizeof s_mapper, mapper);
}

// ---- Discoveries -------------------------------------------------------------------------------

struct Tier2Row {
  uint32_t site, target;
  uint8_t mode, kind;
  uint64_t completed, observed, yielded, pending, sequence;
  uint32_t journaled;
  const char *reason;
  uint64_t bail;
  uint32_t first_frame, last_frame;
};

constexpr uint32_t kLookupSlots = 131072;
static Tier2Row *g_tier2_cov;
static int g_tier2_cov_count, g_tier2_cov_capacity;
static uint32_t *g_tier2_lookup;
static uint64_t g_tier2_cov_overflow, g_tier2_journal_failures;

struct RamRoutine {
  uint32_t entry, caller;
  uint8_t mode, nondeterministic;
  uint16_t likely_len;
  uint32_t hash;
  uint64_t hits;
  uint32_t first_frame;
  uint8_t bytes[512];
};
constexpr int kRamRoutines = 64;
static RamRoutine g_ram_routines[kRamRoutines];
static int g_ram_routine_count;
static uint64_t g_ram_routine_overflow;

const char *tier2_capture_entry_reason(uint32_t pc24, uint32_t mode_index) {
  return s_entry_probe ? s_entry_probe(pc24, mode_index) : "exact_entry_unavailable";
}

static const char *site_kind_name(uint8_t kind) {
  static const char *const kNames[] = {"indirect_dispatch", "indirect_goto", "bank_miss", "call_gap", "goto_gap"};
  return kind < 5 ? kNames[kind] : kNames[0];
}

static void write_row(FILE *f, const Tier2Row &r) {
  fprintf(f,
          "{\"site_pc24\":\"0x%06X\",\"target_pc24\":\"0x%06X\",\"entry_mx\":\"M%uX%u\",\"emulation\":%u,"
          "\"site_kind\":\"%s\",\"fallback_reason\":\"%s\",\"observed_hits\":%llu,\"completed_hits\":%llu,"
          "\"yielded_hits\":%llu,\"pending_hits\":%llu,\"bail_hits\":%llu,\"sequence\":%llu,\"first_frame\":%d,"
          "\"last_frame\":%d}",
          r.site, r.target, (r.mode >> 1) & 1u, r.mode & 1u, (r.mode >> 2) & 1u, site_kind_name(r.kind),
          r.reason ? r.reason : "", (unsigned long long)r.observed, (unsigned long long)r.completed,
          (unsigned long long)r.yielded, (unsigned long long)r.pending, (unsigned long long)r.bail,
          (unsigned long long)r.sequence, (int)r.first_frame, (int)r.last_frame);
}

void tier2_journal_row(int row) {
  if (row < 0 || row >= g_tier2_cov_count) return;
  const char *title = rtl_game_title();
  FILE *j = tier2_capture_journal(title);
  if (!j) {
    g_tier2_journal_failures++;
    return;
  }
  tier2_capture_write_header(j, title, true);
  fputs("\"row\":", j);
  write_row(j, g_tier2_cov[row]);
  fputs("}\n", j);
  if (ferror(j)) g_tier2_journal_failures++;
}

// A run that starts (first = -1) counts as pending; the first one is journaled.
static int note_start(int index, int first) {
  if (first != -1) return index;
  Tier2Row &r = g_tier2_cov[index];
  r.pending++;
  r.sequence = tier2_capture_next_sequence();
  if (!(r.journaled & 1u)) {
    r.journaled |= 1u;
    tier2_journal_row(index);
  }
  return index;
}

int tier2_discover(uint32_t site, uint32_t target, uint8_t mode, uint8_t site_kind, int first) {
  if (!g_tier2_capture_active) return -1;
  if (!g_tier2_lookup) g_tier2_lookup = (uint32_t *)calloc(kLookupSlots, sizeof(uint32_t));
  if (!g_tier2_lookup) {
    g_tier2_cov_overflow++;
    return -1;
  }
  uint32_t slot = (site ^ site_kind ^ ((uint32_t)mode << 8) ^ (target * 0x9E3779B1u)) % kLookupSlots;
  for (uint32_t probe = 0; probe < kLookupSlots; probe++, slot = (slot + 1) % kLookupSlots) {
    uint32_t v = g_tier2_lookup[slot];
    if (v) {
      const Tier2Row &r = g_tier2_cov[v - 1];
      if (r.site == site && r.target == target && r.mode == mode && r.kind == site_kind)
        return note_start((int)(v - 1), first);
      continue;
    }
    if (g_tier2_cov_count == g_tier2_cov_capacity) {
      int cap = g_tier2_cov_capacity ? g_tier2_cov_capacity * 2 : 256;
      Tier2Row *grown = g_tier2_cov_count > 65535 ? nullptr : (Tier2Row *)realloc(g_tier2_cov, cap * sizeof(Tier2Row));
      if (!grown) {
        g_tier2_cov_overflow++;
        return -1;
      }
      g_tier2_cov = grown;
      g_tier2_cov_capacity = cap;
    }
    int index = g_tier2_cov_count++;
    Tier2Row &r = g_tier2_cov[index];
    r = Tier2Row{};
    r.site = site;
    r.target = target;
    r.mode = mode;
    r.kind = site_kind;
    r.reason = tier2_capture_entry_reason(target, mode & 3u);
    r.first_frame = r.last_frame = snes_frame_counter;
    g_tier2_lookup[slot] = (uint32_t)index + 1;
    return note_start(index, first);
  }
  g_tier2_cov_overflow++;
  return -1;
}

void tier2_record(uint32_t site, uint32_t target, uint8_t mode, uint8_t site_kind, int outcome) {
  int index = tier2_discover(site, target, mode, site_kind, 0);
  if (index < 0) return;
  Tier2Row &r = g_tier2_cov[index];
  if (outcome == kTier2Observed) {
    r.observed++;
  } else {
    if (r.pending > 0) r.pending--;
    if (outcome == kTier2Yielded)
      r.yielded++;
    else if (outcome == kTier2Completed)
      r.completed++;
    else
      r.bail++;
  }
  r.sequence = tier2_capture_next_sequence();
  r.last_frame = snes_frame_counter;
  ram_routine_note(target, site, mode);
  uint32_t bit = 1u << (outcome + 1);
  if (!(r.journaled & bit)) {
    r.journaled |= bit;
    tier2_journal_row(index);
  }
}

// Reads the 512 code bytes at entry (same bank, 16-bit address wrapping); their FNV-1a hash.
static uint32_t read_code(uint32_t entry, uint8_t *bytes) {
  uint32_t hash = 0x811C9DC5u;
  uint8_t bank = (uint8_t)(entry >> 16);
  for (int i = 0; i < 512; i++) {
    bytes[i] = cpu_read8(&g_cpu, bank, (uint16_t)(entry + i));
    hash = (hash ^ bytes[i]) * 16777619u;
  }
  return hash;
}

void ram_routine_note(uint32_t entry24, uint32_t caller24, uint8_t mode) {
  if (!g_tier2_capture_active) return;
  uint8_t bank = (uint8_t)(entry24 >> 16);
  if (bank != 0x7E && bank != 0x7F) return;
  for (int i = 0; i < g_ram_routine_count; i++) {
    RamRoutine &r = g_ram_routines[i];
    if (r.entry != entry24 || r.mode != mode) continue;
    if (!r.nondeterministic && (r.hits < 64 || r.hits % 256 == 0)) {
      uint8_t now[512];
      if (read_code(entry24, now) != r.hash || r.likely_len != 0) r.nondeterministic = 1;
    }
    r.hits++;
    return;
  }
  if (g_ram_routine_count >= kRamRoutines) {
    g_ram_routine_overflow++;
    return;
  }
  RamRoutine &r = g_ram_routines[g_ram_routine_count++];
  r = RamRoutine{};
  r.entry = entry24;
  r.caller = caller24;
  r.mode = mode;
  r.hits = 1;
  r.first_frame = snes_frame_counter;
  r.hash = read_code(entry24, r.bytes);
}

// ---- Manifest ----------------------------------------------------------------------------------

static bool verbose() {
  static EnvSwitch s_verbose("HALYARD_TIER2_VERBOSE", EnvRule::kValue);
  return s_verbose.on();
}

void Tier2CoverageWriteManifest(const char *path, const char *title) {
  if (!g_tier2_capture_active || !path || !*path) return;
  char tmp[1100];
  if (snprintf(tmp, sizeof tmp, "%s.tmp", path) >= (int)sizeof tmp) return;
  FILE *f = fopen(tmp, "w");
  if (!f) {
    fprintf(stderr, "[coverage] cannot write checkpoint: %s\n", tmp);
    return;
  }
  tier2_capture_next_sequence();
  tier2_capture_write_header(f, title, false);
  fprintf(f,
          "\"total_tier_hits\":%ld,\"distinct_sites\":%d,\"overflowed_tuples\":%llu,\"journal_write_failures\":%llu,"
          "\"discoveries\":[",
          (long)interp_tier_hit_count(), g_tier2_cov_count, (unsigned long long)g_tier2_cov_overflow,
          (unsigned long long)(g_tier2_journal_failures + (s_journal_failed ? 1 : 0)));
  for (int i = 0; i < g_tier2_cov_count; i++) {
    fputs(i ? ",\n  " : "\n  ", f);
    write_row(f, g_tier2_cov[i]);
  }
  fprintf(f, "],\"ram_routines_overflow\":%llu,\"ram_routines\":[", (unsigned long long)g_ram_routine_overflow);
  for (int i = 0; i < g_ram_routine_count; i++) {
    const RamRoutine &r = g_ram_routines[i];
    unsigned len = r.likely_len ? r.likely_len : 512;
    fprintf(f,
            "%s%s{\"entry_pc24\":\"0x%06X\",\"likely_len\":%u,\"terminated\":%s,\"hash\":\"0x%08X\",\"hits\":%llu,"
            "\"first_frame\":%d,\"first_caller\":\"0x%06X\",\"entry_mx\":\"M%uX%u\",\"emulation\":%u,"
            "\"nondeterministic\":%s,\"bytes\":\"",
            i ? ",\n" : "\n", "  ", r.entry, len, r.likely_len ? "true" : "false", r.hash, (unsigned long long)r.hits,
            (int)r.first_frame, r.caller, (r.mode >> 1) & 1u, r.mode & 1u, (r.mode >> 2) & 1u,
            r.nondeterministic ? "true" : "false");
    for (unsigned b = 0; b < len && b < 512; b++) fprintf(f, "%02X", r.bytes[b]);
    fputs("\"}", f);
  }
  fputs("],", f);
  tier2_capture_write_costs(f);
  fputs("\"checkpoint_complete\":true}\n", f);
  if (!finish_and_replace(f, tmp, path))
    fprintf(stderr, "[coverage] checkpoint failed; previous export retained: %s\n", path);
  tier2_capture_flush();
}

void Tier2CoverageWriteDefaultManifest(const char *title) {
  if (!g_tier2_capture_active || !tier2_capture_has_identity()) return;
  const char *path = tier2_capture_manifest_path(title);
  Tier2CoverageWriteManifest(path, title);
  if (verbose() && path[0]) fprintf(stderr, "[tier2] per-run coverage manifest: %s\n", path);
}

static void periodic_checkpoint() {
  static time_t s_last_flush = -1, s_last_checkpoint = -1;
  if (!g_tier2_capture_active) return;
  time_t t = time(nullptr);
  if (t != s_last_flush) {
    s_last_flush = t;
    tier2_capture_flush();
  }
  if (s_last_checkpoint < 0) {
    s_last_checkpoint = t;
  } else if (t - s_last_checkpoint >= 5) {
    s_last_checkpoint = t;
    Tier2CoverageWriteDefaultManifest(rtl_game_title());
  }
}

void Tier2CoverageTick() { periodic_checkpoint(); }

void Tier2CoverageReset() {
  if (tier2_capture_has_identity()) Tier2CoverageWriteDefaultManifest(rtl_game_title());
  free(g_tier2_cov);
  free(g_tier2_lookup);
  g_tier2_cov = nullptr;
  g_tier2_lookup = nullptr;
  g_tier2_cov_count = g_tier2_cov_capacity = 0;
  g_tier2_cov_overflow = g_tier2_journal_failures = 0;
  g_ram_routine_count = 0;
  g_ram_routine_overflow = 0;
  interp_tier_hit_reset();
}

void interp_tier2_stats(int *rows, uint64_t *completed, uint64_t *bail) {
  uint64_t c = 0, b = 0;
  for (int i = 0; i < g_tier2_cov_count; i++) {
    c += g_tier2_cov[i].completed;
    b += g_tier2_cov[i].bail;
  }
  if (rows) *rows = g_tier2_cov_count;
  if (completed) *completed = c;
  if (bail) *bail = b;
}

// ---- Post-mortem sections ----------------------------------------------------------------------

void Tier2CoverageDumpJson(FILE *out) {
  fprintf(out,
          "  \"tier2_coverage\": {\n    \"total_tier_hits\": %ld,\n    \"distinct_sites\": %d,\n    "
          "\"overflowed_tuples\": %llu,\n    \"journal_write_failures\": %llu,\n    \"discoveries\": [",
          (long)interp_tier_hit_count(), g_tier2_cov_count, (unsigned long long)g_tier2_cov_overflow,
          (unsigned long long)g_tier2_journal_failures);
  for (int i = 0; i < g_tier2_cov_count; i++) {
    fputs(i ? ",\n      " : "\n      ", out);
    write_row(out, g_tier2_cov[i]);
  }
  fputs("\n    ]\n  },\n", out);
}

void InterpExecutionShareGet(InterpExecutionShare *out) {
  out->interp_insns = interp816_insns_total();
  out->interp_cycles = interp816_cycles_total();
  out->cpu_cycles = g_cpu.cpu_cycles;
  out->master_cycles = g_cpu.master_cycles;
  out->frame = snes_frame_counter;
  out->interp_pct = out->native_pct = 0;
  if (out->cpu_cycles) {
    double pct = (double)out->interp_cycles * 100.0 / (double)out->cpu_cycles;
    out->interp_pct = pct > 100 ? 100 : pct;
    out->native_pct = 100 - out->interp_pct;
  }
}

void InterpExecutionShareDumpJson(FILE *out) {
  InterpExecutionShare s;
  InterpExecutionShareGet(&s);
  fprintf(out,
          "  \"execution_share\": {\"frame\": %d, \"interp_insns\": %llu, \"interp_cycles\": %llu, \"cpu_cycles\": "
          "%llu, \"master_cycles\": %llu, \"interp_cycle_pct\": %.4f, \"aot_cycle_pct\": %.4f},\n",
          (int)s.frame, (unsigned long long)s.interp_insns, (unsigned long long)s.interp_cycles,
          (unsigned long long)s.cpu_cycles, (unsigned long long)s.master_cycles, s.interp_pct, s.native_pct);
}

void tier2_capture_reset_for_test() {
  tier2_capture_close();
  s_exposed = false;
  s_config = s_launch = -1;
  s_selection = s_default_enabled = false;
  s_source = "default";
  s_initialized = false;
  g_tier2_capture_active = 0;
  s_rom[0] = s_program[0] = s_build[0] = '\0';
  snprintf(s_module, sizeof s_module, "main");
  snprintf(s_mapper, sizeof s_mapper, "unknown");
  forget_paths();
  s_paths_disabled = s_preserve_explicit = false;
  s_journal_failed = false;
  s_sequence = 0;
  s_checkpoint_hook = nullptr;
  s_entry_probe = nullptr;
  free_costs();
  Tier2CoverageReset();
}
