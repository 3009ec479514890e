// Bus write logs (see wlog.h).
#include "runtime/wlog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp_bridge.h"
#include "runtime/interp_bridge_diag.h"

int g_wlog_configured = -1;
int g_wlog_active = 0;
int g_wlog_aot_slot = -1;
int g_wlog_addr_enabled = -1;

// ---- Routine-scope log ---------------------------------------------------------------

static FILE *g_wlog_fp;
static bool g_wlog_inited;
static int g_wlog_max_calls = 3;
static int g_wlog_calls;
static bool g_wlog_scope_open, g_wlog_scope_wrote;
static char g_wlog_tag[80];
static uint16_t g_wlog_eA, g_wlog_eX, g_wlog_eY;
static uint8_t g_wlog_eM, g_wlog_eXf, g_wlog_eDB, g_wlog_ePB;

static void wlog_scope_init() {
  if (g_wlog_inited) return;
  g_wlog_inited = true;
  const char *path = getenv("HALYARD_WLOG");
  if (path && *path) {
    g_wlog_fp = fopen(path, "w");
    if (!g_wlog_fp) fprintf(stderr, "[wlog] cannot open %s\n", path);
  }
  const char *max = getenv("HALYARD_WLOG_MAXCALLS");
  if (max && *max) g_wlog_max_calls = atoi(max);
  g_wlog_configured = g_wlog_fp ? 1 : 0;
}

int wlog_scope_available() {
  wlog_scope_init();
  return g_wlog_fp && g_wlog_calls < g_wlog_max_calls;
}

const char *wlog_scope_prefix() {
  static const char *s_prefix = nullptr;
  if (!s_prefix) {
    const char *v = getenv("HALYARD_WLOG_FUNC_PREFIX");
    s_prefix = (v && *v) ? v : "vram_payload_handler_M";
  }
  return s_prefix;
}

void wlog_scope_enter(const char *tag) {
  wlog_scope_init();
  if (!g_wlog_fp) return;
  if (g_wlog_calls >= g_wlog_max_calls) {
    g_wlog_active = 0;
    return;
  }
  g_wlog_eA = g_cpu.A;
  g_wlog_eX = g_cpu.X;
  g_wlog_eY = g_cpu.Y;
  g_wlog_eM = g_cpu.m;
  g_wlog_eXf = g_cpu.x;
  g_wlog_eDB = g_cpu.DB;
  g_wlog_ePB = g_cpu.PB;
  snprintf(g_wlog_tag, sizeof g_wlog_tag, "%s", tag ? tag : "?");
  g_wlog_scope_open = true;
  g_wlog_scope_wrote = false;
  g_wlog_active = 1;
}

void wlog_scope_exit() {
  if (!g_wlog_scope_open) return;
  g_wlog_scope_open = false;
  g_wlog_active = 0;
  if (!g_wlog_scope_wrote) return;
  fprintf(g_wlog_fp, "# EXIT %d A=%04X X=%04X Y=%04X M=%d Xf=%d DB=%02X\n", g_wlog_calls, g_cpu.A, g_cpu.X, g_cpu.Y,
          g_cpu.m, g_cpu.x, g_cpu.DB);
  g_wlog_calls++;
  fflush(g_wlog_fp);
}

static void scope_note(uint8_t bank, uint16_t addr, uint16_t value, int size) {
  if (!g_wlog_scope_wrote) {
    g_wlog_scope_wrote = true;
    fprintf(g_wlog_fp, "# CALL %d %s A=%04X X=%04X Y=%04X M=%d Xf=%d DB=%02X PB=%02X\n", g_wlog_calls, g_wlog_tag,
            g_wlog_eA, g_wlog_eX, g_wlog_eY, g_wlog_eM, g_wlog_eXf, g_wlog_eDB, g_wlog_ePB);
  }
  fprintf(g_wlog_fp, "%02X:%04X=%0*X w%d\n", bank, addr, size * 2, value, size);
}

// ---- Address-range log ---------------------------------------------------------------

static FILE *g_wlog_addr_fp;
static uint16_t g_wlog_addr_lo, g_wlog_addr_hi;
static long g_wlog_addr_n;
static long g_wlog_addr_cap = 2000000;
static bool g_wlog_addr_state;
static int g_wlog_halt_off = -1;
static uint32_t g_wlog_halt_min;

void wlog_addr_lazy() {
  g_wlog_addr_enabled = 0;
  const char *v = getenv("HALYARD_WLOG_ADDR");
  if (!v || !*v) return;
  unsigned lo = 0, hi = 0;
  char path[512] = "";
  if (sscanf(v, "%x:%x:%511[^\n]", &lo, &hi, path) != 3 || !path[0]) return;
  g_wlog_addr_lo = (uint16_t)lo;
  g_wlog_addr_hi = (uint16_t)hi;
  g_wlog_addr_fp = fopen(path, "w");
  if (!g_wlog_addr_fp) {
    fprintf(stderr, "[wlog_addr] cannot open %s\n", path);
    return;
  }
  setvbuf(g_wlog_addr_fp, nullptr, _IONBF, 0);
  g_wlog_addr_enabled = 1;
  const char *cap = getenv("HALYARD_WLOG_ADDR_CAP");
  if (cap && *cap) g_wlog_addr_cap = strtol(cap, nullptr, 0);
  g_wlog_addr_state = getenv("HALYARD_WLOG_STATE") != nullptr;
  const char *halt = getenv("HALYARD_WLOG_ADDR_HALT");
  unsigned off = 0, min = 0;
  if (halt && sscanf(halt, "%x:%x", &off, &min) == 2) {
    g_wlog_halt_off = (int)off;
    g_wlog_halt_min = min;
  }
}

// Work-RAM offset of a bus address, or -1 when the address is not work RAM.
static long wram_offset(uint8_t bank, uint16_t addr) {
  if (bank == 0x7E) return addr;
  if (bank == 0x7F) return 0x10000L + addr;
  if ((bank & 0x7F) < 0x40 && addr < 0x2000) return addr;
  return -1;
}

static void write_state(FILE *f) {
  CpuState *c = &g_cpu;
  auto b = [c](int o) { return (unsigned)cpu_read8(c, 0, (uint16_t)(c->D + o)); };
  auto w = [c](int o) { return (unsigned)cpu_read16(c, 0, (uint16_t)(c->D + o)); };
  fprintf(f,
          " A=%04X X=%04X Y=%04X S=%04X D=%04X DB=%02X M=%u Xf=%u IPC=%06X p34=%02X%04X p38=%04X p3C=%04X p3E=%04X "
          "p42=%02X p46=%02X p4A=%02X p4E=%02X p52=%02X p53=%02X p54=%04X p56=%02X p57=%02X",
          c->A, c->X, c->Y, c->S, c->D, c->DB, (unsigned)c->m, (unsigned)c->x, g_interp_wlog_pc24 & 0xFFFFFF, b(0x36),
          w(0x34), w(0x38), w(0x3C), w(0x3E), b(0x42), b(0x46), b(0x4A), b(0x4E), b(0x52), b(0x53), w(0x54), b(0x56),
          b(0x57));
}

static void halt_check(uint8_t bank, uint16_t addr, uint16_t value, int size) {
  long off = wram_offset(bank, addr);
  if (off < 0) return;
  bool hit = (g_wlog_halt_off == off && (value & 0xFF) >= g_wlog_halt_min) ||
             (size == 2 && g_wlog_halt_off == off + 1 && (uint32_t)(value >> 8) >= g_wlog_halt_min);
  if (!hit) return;
  uint8_t byte = g_wlog_halt_off == off ? (uint8_t)value : (uint8_t)(value >> 8);
  fprintf(stderr,
          "[wlog_addr] HALT: write of %02X to g_ram[%04lX] at frame=%d func=%s IPC=%06X -- exiting for post-mortem\n",
          byte, (long)g_wlog_halt_off, (int)snes_frame_counter, g_last_recomp_func ? g_last_recomp_func : "?",
          g_interp_wlog_pc24 & 0xFFFFFF);
  if (g_interp_recent_dump_hook) g_interp_recent_dump_hook(512, stderr);
  fflush(nullptr);
  exit(42);
}

static void addr_note(uint8_t bank, uint16_t addr, uint16_t value, int size, const char *via) {
  if (addr < g_wlog_addr_lo || addr > g_wlog_addr_hi) return;
  if (g_wlog_addr_n++ < g_wlog_addr_cap) {
    FILE *f = g_wlog_addr_fp;
    fprintf(f, "f%-6d %02X:%04X=%0*X w%d %s%s%s", (int)snes_frame_counter, bank, addr, size * 2, value, size,
            g_last_recomp_func ? g_last_recomp_func : "?", via ? " via=" : "", via ? via : "");
    if (g_wlog_addr_state) write_state(f);
    fputc('\n', f);
  }
  if (g_wlog_halt_off >= 0) halt_check(bank, addr, value, size);
}

void wlog_note_cpu_write(uint8_t bank, uint16_t addr, uint16_t value, int size) {
  if (g_wlog_active) scope_note(bank, addr, value, size);
  if (g_wlog_addr_enabled < 0) wlog_addr_lazy();
  if (g_wlog_addr_enabled > 0) addr_note(bank, addr, value, size, nullptr);
}

void wlog_addr_note_direct(uint32_t wram_offset_in, uint8_t value, const char *source) {
  if (g_wlog_addr_enabled < 0) wlog_addr_lazy();
  if (g_wlog_addr_enabled <= 0) return;
  uint8_t bank = (wram_offset_in & 0x10000) ? 0x7F : 0x7E;
  addr_note(bank, (uint16_t)wram_offset_in, value, 1, source);
}

void wlog_reset_for_test() {
  if (g_wlog_fp) fclose(g_wlog_fp);
  if (g_wlog_addr_fp) fclose(g_wlog_addr_fp);
  g_wlog_fp = g_wlog_addr_fp = nullptr;
  g_wlog_inited = false;
  g_wlog_configured = -1;
  g_wlog_active = 0;
  g_wlog_aot_slot = -1;
  g_wlog_max_calls = 3;
  g_wlog_calls = 0;
  g_wlog_scope_open = g_wlog_scope_wrote = false;
  g_wlog_addr_enabled = -1;
  g_wlog_addr_n = 0;
  g_wlog_addr_cap = 2000000;
  g_wlog_addr_state = false;
  g_wlog_halt_off = -1;
  g_wlog_halt_min = 0;
}
