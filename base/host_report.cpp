// The host report (see host_report.h): breadcrumb ring, fatal message, the host
// sections of the crash report, the report copy and the crash drill. Breadcrumbs
// come from the main thread and the audio thread; one mutex guards the ring.
#include "base/host_report.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include "base/env_switch.h"
#include "base/signal_text.h"

struct Breadcrumb {
  uint32_t t_ms;
  char msg[kHostReportBreadcrumbChars];
};

char g_game_name[64] = "unknown";
char g_build_version[64] = "dev";
char g_output_directory[512] = ".";

static std::mutex s_lock;  // a constant-initialised mutex: usable before any constructor runs
static Breadcrumb s_ring[kHostReportBreadcrumbs];
static uint32_t s_write_idx;
static int s_has_fatal;
static char s_fatal_msg[512];
static bool s_have_base;
static uint64_t s_base_ms;
static uint64_t (*s_now_ms)(void);
static HostReportSdlProbe s_sdl_probe;
static HostReportDie s_die;
static bool s_static_prepared;  // the crash handler's copy of the static sections exists

static uint64_t monotonic_ms() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u;
}

static uint64_t now_ms() { return s_now_ms ? s_now_ms() : monotonic_ms(); }

static void copy_text(char *dst, size_t size, const char *src) { std::snprintf(dst, size, "%s", src); }

void host_report_set_clock_for_test(uint64_t (*fn)(void)) { s_now_ms = fn; }

void host_report_reset_for_test() {
  std::lock_guard<std::mutex> g(s_lock);
  std::memset(s_ring, 0, sizeof s_ring);
  s_write_idx = 0;
  s_has_fatal = 0;
  s_fatal_msg[0] = '\0';
  s_have_base = false;
  s_base_ms = 0;
}

void host_report_set_sdl_probe(HostReportSdlProbe probe) {
  s_sdl_probe = probe;
  if (s_static_prepared) host_report_prepare_crash_sections();
}

void host_report_set_die(HostReportDie die) { s_die = die; }

void host_report_die(const char *message) {
  const char *text = message ? message : "";
  if (s_die) s_die(text);
  host_report_fatal(text);
  std::fprintf(stderr, "Error: %s\n", text);
  std::fflush(nullptr);
  std::exit(1);
}

void host_report_init(const char *game, const char *version) {
  if (game) copy_text(g_game_name, sizeof g_game_name, game);
  if (version) copy_text(g_build_version, sizeof g_build_version, version);
  host_report_breadcrumb("host_report: %s %s", g_game_name, g_build_version);
  if (s_static_prepared) host_report_prepare_crash_sections();
}

void host_report_set_output_directory(const char *dir) {
  if (dir && *dir) copy_text(g_output_directory, sizeof g_output_directory, dir);
}

int host_report_breadcrumb(const char *format, ...) {
  char text[kHostReportBreadcrumbChars];
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(text, sizeof text, format ? format : "", ap);
  va_end(ap);
  if (n < 0) text[0] = '\0';
  uint32_t t;
  {
    std::lock_guard<std::mutex> g(s_lock);
    uint64_t now = now_ms();
    if (!s_have_base) {
      s_have_base = true;
      s_base_ms = now;
    }
    t = (uint32_t)(now - s_base_ms);
    Breadcrumb &b = s_ring[s_write_idx % kHostReportBreadcrumbs];
    b.t_ms = t;
    std::memcpy(b.msg, text, sizeof text);
    s_write_idx++;
  }
  std::fprintf(stderr, "[host +%u.%03us] %s\n", t / 1000, t % 1000, text);
  std::fflush(stdout);
  std::fflush(stderr);
  return (int)std::strlen(text);
}

void host_report_fatal(const char *message) {
  {
    std::lock_guard<std::mutex> g(s_lock);
    copy_text(s_fatal_msg, sizeof s_fatal_msg, message ? message : "(null)");
    s_has_fatal = 1;
  }
  host_report_breadcrumb("FATAL: %s", message ? message : "(null)");
}

int host_report_has_fatal() {
  std::lock_guard<std::mutex> g(s_lock);
  return s_has_fatal;
}

void host_report_json_escape(const char *in, char *out, size_t out_size) {
  if (!out || out_size == 0) return;
  size_t o = 0;
  for (const unsigned char *p = (const unsigned char *)(in ? in : ""); *p && out_size - o >= 7; ++p) {
    unsigned char c = *p;
    if (c == '\\' || c == '"') {
      out[o++] = '\\';
      out[o++] = (char)c;
    } else if (c == '\n') {
      out[o++] = '\\';
      out[o++] = 'n';
    } else if (c == '\r') {
      out[o++] = '\\';
      out[o++] = 'r';
    } else if (c == '\t') {
      out[o++] = '\\';
      out[o++] = 't';
    } else if (c < 0x20) {
      static const char kHex[] = "0123456789abcdef";
      const char u[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
      std::memcpy(out + o, u, sizeof u);
      o += sizeof u;
    } else {
      out[o++] = (char)c;
    }
  }
  out[o] = '\0';
}

// Processor brand from the extended CPUID leaves; empty where there are none.
static void cpu_brand(char *out, size_t size) {
  out[0] = '\0';
#if defined(__x86_64__) || defined(__i386__)
  unsigned regs[12] = {};
  if (__get_cpuid_max(0x80000000u, nullptr) < 0x80000004u) return;
  for (unsigned i = 0; i < 3; i++)
    __get_cpuid(0x80000002u + i, &regs[i * 4], &regs[i * 4 + 1], &regs[i * 4 + 2], &regs[i * 4 + 3]);
  char brand[49];
  std::memcpy(brand, regs, 48);
  brand[48] = '\0';
  copy_text(out, size, brand);
#else
  (void)size;
#endif
}

// Architecture code in the numbering the report has always used (x86 0, ARM 5, AMD64 9, ARM64 12).
static unsigned arch_code() {
#if defined(__x86_64__)
  return 9;
#elif defined(__aarch64__)
  return 12;
#elif defined(__arm__)
  return 5;
#else
  return 0;
#endif
}

static void dump_os(FILE *out) {
  unsigned long v[3] = {0, 0, 0};
  utsname u;
  if (uname(&u) == 0) std::sscanf(u.release, "%lu.%lu.%lu", &v[0], &v[1], &v[2]);
  char brand[64], brand_esc[128];
  cpu_brand(brand, sizeof brand);
  host_report_json_escape(brand, brand_esc, sizeof brand_esc);
  unsigned long long total = 0, avail = 0;
  struct sysinfo si;
  if (sysinfo(&si) == 0) {
    total = ((unsigned long long)si.totalram * si.mem_unit) >> 20;
    avail = ((unsigned long long)si.freeram * si.mem_unit) >> 20;
  }
  long cpus = sysconf(_SC_NPROCESSORS_ONLN);
  std::fprintf(out,
               "  \"os\": {\"platform\": \"linux\", \"version\": \"%lu.%lu.%lu\", \"arch\": %u, \"cpus\": %lu, "
               "\"cpu_brand\": \"%s\", \"ram_total_mb\": %llu, \"ram_avail_mb\": %llu},\n",
               v[0], v[1], v[2], arch_code(), (unsigned long)(cpus > 0 ? cpus : 0), brand_esc, total, avail);
}

static void dump_sdl(FILE *out) {
  HostReportSdlInfo info = {{0, 0, 0}, 0, nullptr, nullptr};
  if (s_sdl_probe) s_sdl_probe(&info);
  char video[64], audio[64];
  host_report_json_escape(info.video_driver ? info.video_driver : "(none)", video, sizeof video);
  host_report_json_escape(info.audio_driver ? info.audio_driver : "(none)", audio, sizeof audio);
  unsigned l = (unsigned)info.linked;
  std::fprintf(out,
               "  \"sdl\": {\"compiled\": \"%u.%u.%u\", \"linked\": \"%u.%u.%u\", \"video_driver\": \"%s\", "
               "\"audio_driver\": \"%s\"},\n",
               info.compiled[0], info.compiled[1], info.compiled[2], l / 1000000, l / 1000 % 1000, l % 1000, video,
               audio);
}

struct ModuleWalk {
  FILE *out;
  int count;
};

// Module address ranges kept by the last prepare, for naming stack frames in a crash.
struct ModuleRange {
  uint64_t lo, hi;
  char path[200];
};
static ModuleRange s_module_ranges[64];
static int s_module_range_count;
static bool s_keep_ranges;

static int dump_one_module(dl_phdr_info *info, size_t, void *data) {
  ModuleWalk *w = (ModuleWalk *)data;
  if (w->count >= 256) return 1;
  uint64_t lo = UINT64_MAX, hi = 0;
  for (int i = 0; i < info->dlpi_phnum; i++) {
    const ElfW(Phdr) &ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD) continue;
    uint64_t a = info->dlpi_addr + ph.p_vaddr;
    if (a < lo) lo = a;
    if (a + ph.p_memsz > hi) hi = a + ph.p_memsz;
  }
  if (hi <= lo) return 0;
  char path[512] = "";
  const char *name = info->dlpi_name;
  if (w->count == 0 && (!name || !*name)) {
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    path[n > 0 ? n : 0] = '\0';
  } else if (name) {
    copy_text(path, sizeof path, name);
  }
  if (s_keep_ranges && s_module_range_count < 64) {
    ModuleRange &r = s_module_ranges[s_module_range_count++];
    r.lo = lo;
    r.hi = hi;
    copy_text(r.path, sizeof r.path, path);
  }
  char esc[1024];
  host_report_json_escape(path, esc, sizeof esc);
  std::fprintf(w->out, "%s\n    {\"base\": %llu, \"size\": %lu, \"path\": \"%s\"}", w->count ? "," : "",
               (unsigned long long)lo, (unsigned long)(hi - lo), esc);
  w->count++;
  return 0;
}

static void dump_breadcrumbs(FILE *out) {
  std::lock_guard<std::mutex> g(s_lock);
  std::fprintf(out, "  \"breadcrumbs\": {\"write_idx\": %u, \"events\": [", s_write_idx);
  uint32_t n = s_write_idx < (uint32_t)kHostReportBreadcrumbs ? s_write_idx : kHostReportBreadcrumbs;
  char esc[384];
  for (uint32_t i = 0; i < n; i++) {
    const Breadcrumb &b = s_ring[(s_write_idx - n + i) % kHostReportBreadcrumbs];
    host_report_json_escape(b.msg, esc, sizeof esc);
    std::fprintf(out, "%s\n    {\"t_ms\": %u, \"msg\": \"%s\"}", i ? "," : "", b.t_ms, esc);
  }
  std::fputs("\n  ]},\n", out);
  if (s_has_fatal) {
    char fatal[1024];
    host_report_json_escape(s_fatal_msg, fatal, sizeof fatal);
    std::fprintf(out, "  \"fatal\": \"%s\",\n", fatal);
  }
}

// The sections that do not change while the program runs: build, system, SDL, modules.
static void dump_static_sections(FILE *out) {
  char game[128], version[128];
  host_report_json_escape(g_game_name, game, sizeof game);
  host_report_json_escape(g_build_version, version, sizeof version);
  // An ELF program has no PE link stamp; the field keeps its "unknown" value 0.
  std::fprintf(out, "  \"build\": {\"game\": \"%s\", \"version\": \"%s\", \"pe_timestamp\": %u},\n", game, version, 0u);
  dump_os(out);
  dump_sdl(out);
  std::fputs("  \"modules\": [", out);
  ModuleWalk w = {out, 0};
  dl_iterate_phdr(dump_one_module, &w);
  std::fputs("\n  ],\n", out);
}

void host_report_dump_json(FILE *out) {
  if (!out) return;
  dump_static_sections(out);
  dump_breadcrumbs(out);
}

// The static sections rendered beforehand for the crash handler, which may not format.
static char s_static_sections[96 * 1024];
static size_t s_static_len;

void host_report_prepare_crash_sections() {
  FILE *f = fmemopen(s_static_sections, sizeof s_static_sections, "w");
  if (!f) return;
  setvbuf(f, nullptr, _IONBF, 0);
  s_module_range_count = 0;
  s_keep_ranges = true;
  dump_static_sections(f);
  s_keep_ranges = false;
  long n = std::ftell(f);
  std::fclose(f);
  s_static_len = n > 0 && (size_t)n < sizeof s_static_sections ? (size_t)n : 0;
  s_static_prepared = true;
}

const char *host_report_module_of(uint64_t address) {
  for (int i = 0; i < s_module_range_count; i++)
    if (address >= s_module_ranges[i].lo && address < s_module_ranges[i].hi) return s_module_ranges[i].path;
  return "";
}

size_t host_report_crash_sections(char *out, size_t size) {
  SignalText t(out, size);
  for (size_t i = 0; i < s_static_len; i++) t.ch(s_static_sections[i]);
  // The ring is read without its lock: the crashing thread may hold it.
  uint32_t idx = s_write_idx;
  t.put("  \"breadcrumbs\": {\"write_idx\": ");
  t.u(idx);
  t.put(", \"events\": [");
  uint32_t n = idx < (uint32_t)kHostReportBreadcrumbs ? idx : kHostReportBreadcrumbs;
  for (uint32_t i = 0; i < n; i++) {
    const Breadcrumb &b = s_ring[(idx - n + i) % kHostReportBreadcrumbs];
    char msg[kHostReportBreadcrumbChars];
    std::memcpy(msg, b.msg, sizeof msg);
    msg[sizeof msg - 1] = '\0';
    t.put(i ? ",\n    {\"t_ms\": " : "\n    {\"t_ms\": ");
    t.u(b.t_ms);
    t.put(", \"msg\": \"");
    t.json(msg, 384);
    t.put("\"}");
  }
  t.put("\n  ]},\n");
  if (s_has_fatal) {
    t.put("  \"fatal\": \"");
    t.json(s_fatal_msg, 1024);
    t.put("\",\n");
  }
  return t.n;
}

// This platform has no in-process dump writer (the dump library of the original
// platform); the crash report goes without one, as it does when that library is missing.
const char *host_report_write_minidump(void *exception) {
  (void)exception;
  return nullptr;
}

// Signal-safe: a crash handler calls it (open, read, write; static buffers only).
const char *host_report_preserve_crash_copy(const char *report_path) {
  static char s_copy_path[768];
  if (!report_path) return nullptr;
  SignalText p(s_copy_path, sizeof s_copy_path - 1);
  p.put(g_output_directory);
  p.put("/crash_report_");
  time_t now = time(nullptr);
  if (now < 0) {
    p.put("unknown");
  } else {
    SignalUtc u = signal_utc(now);
    const int fields[6] = {u.year, u.month, u.day, u.hour, u.minute, u.second};
    for (int i = 0; i < 6; i++) {
      if (i == 3) p.ch('_');
      if (i > 0 && fields[i] < 10) p.ch('0');
      p.u((uint64_t)fields[i]);
    }
  }
  p.put(".json");
  s_copy_path[p.n] = '\0';
  int in = open(report_path, O_RDONLY | O_CLOEXEC);
  if (in < 0) return nullptr;
  int out = open(s_copy_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) {
    close(in);
    return nullptr;
  }
  char buf[4096];
  ssize_t n;
  while ((n = read(in, buf, sizeof buf)) > 0) {
    SignalText chunk(buf, sizeof buf);
    chunk.n = (size_t)n;
    if (!chunk.flush(out)) break;
  }
  close(in);
  close(out);
  return s_copy_path;
}

void host_report_crash_test_tick() {
  static EnvSwitch s_drill("HALYARD_CRASH_TEST");
  static uint32_t s_calls;
  const char *mode = s_drill.value();
  if (!mode || !*mode) return;
  if (++s_calls != 120) return;
  host_report_breadcrumb("HALYARD_CRASH_TEST firing (mode=%s)", mode);
  if (std::strcmp(mode, "die") == 0) host_report_die("HALYARD_CRASH_TEST=die drill");
  std::raise(SIGSEGV);
}
