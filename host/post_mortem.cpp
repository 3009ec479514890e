// Crash handling and the post-mortem report (see post_mortem.h).
#include "host/post_mortem.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include "base/host_report.h"
#include "base/ppudma_trace.h"
#include "base/signal_text.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/rtl_game.h"
#include "runtime/tier2_capture.h"

namespace {

constexpr char kReportName[] = "last_run_report.json";
constexpr int kMaxFrames = 24;
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

PostMortemGameSection g_game_section_fn;

// Everything the signal path writes with, allocated before any crash.
char s_text[128 * 1024];
char s_host_sections[256 * 1024];
char s_alt_stack[64 * 1024];
void *s_frames[kMaxFrames];

// The report lock: the thread id of the writer, 0 when free.
std::atomic<long> s_dump_owner{0};

long thread_id() { return (long)syscall(SYS_gettid); }

// Takes the report lock; false when this thread already holds it (a crash inside the
// report itself). Another writer is waited for, at most five seconds.
bool lock_report() {
  long me = thread_id();
  for (int waited = 0;; waited++) {
    long expected = 0;
    if (s_dump_owner.compare_exchange_strong(expected, me)) return true;
    if (expected == me) return false;
    if (waited >= 5000) return true;
    timespec ms = {0, 1000000};
    nanosleep(&ms, nullptr);
  }
}

void unlock_report() { s_dump_owner.store(0); }

const char *last_func() { return g_last_recomp_func ? g_last_recomp_func : "(none)"; }

void put_timestamp(SignalText &t) {
  time_t now = time(nullptr);
  if (now < 0) return;
  SignalUtc u = signal_utc(now);
  const int fields[6] = {u.year, u.month, u.day, u.hour, u.minute, u.second};
  static const char kSep[] = "--T::Z";
  for (int i = 0; i < 6; i++) {
    if (i > 0 && fields[i] < 10) t.ch('0');
    t.u((uint64_t)fields[i]);
    t.ch(kSep[i]);
  }
}

void put_bytes(SignalText &t, const char *name, uint32_t offset, int count, bool last) {
  t.put("    \"");
  t.put(name);
  t.put("\": [");
  for (int i = 0; i < count; i++) {
    if (i) t.put(", ");
    t.u(g_ram[(offset + (uint32_t)i) & 0x1FFFF]);
  }
  t.put(last ? "]\n" : "],\n");
}

// "seh": the fault that ended the process (a signal here), or null.
void put_fault(SignalText &t, int signal_number, const siginfo_t *info, const ucontext_t *uc) {
  if (!signal_number) {
    t.put("  \"seh\": null,\n");
    return;
  }
  uintptr_t pc = 0;
#if defined(__x86_64__)
  if (uc) pc = (uintptr_t)uc->uc_mcontext.gregs[REG_RIP];
#endif
  t.put("  \"seh\": {\"code\": ");
  t.i(info ? info->si_code : 0);
  t.put(", \"signal\": ");
  t.i(signal_number);
  t.put(", \"address\": ");
  t.u(pc);
  t.put(", \"last_recomp_func\": \"");
  t.json(last_func(), 256);
  t.ch('"');
  // A fault the kernel raised for a memory access: what kind and where.
  if (info && info->si_code > 0 && (signal_number == SIGSEGV || signal_number == SIGBUS)) {
    const char *access = "read";
#if defined(__x86_64__)
    if (uc) {
      long long err = uc->uc_mcontext.gregs[REG_ERR];
      access = (err & 16) ? "execute" : (err & 2) ? "write" : "read";
    }
#endif
    t.put(", \"access\": \"");
    t.put(access);
    t.put("\", \"fault_addr\": ");
    t.u((uintptr_t)info->si_addr);
  }
  t.put("},\n");
}

void put_machine(SignalText &t) {
  t.put("  \"status\": {\"frame\": ");
  t.u(snes_frame_counter);
  t.put(", \"main_cycles\": ");
  t.u(g_main_cpu_cycles_estimate);
  t.put(", \"trace_write_idx\": 0, \"dbpb_write_idx\": 0},\n");
  const CpuState &c = g_cpu;
  const struct {
    const char *name;
    unsigned value;
  } regs[] = {{"A", c.A},   {"X", c.X}, {"Y", c.Y},      {"S", c.S},      {"D", c.D},        {"DB", c.DB},
              {"PB", c.PB}, {"P", c.P}, {"m_flag", c.m}, {"x_flag", c.x}, {"emulation", c.e}};
  t.put("  \"cpu\": {");
  for (size_t i = 0; i < sizeof regs / sizeof regs[0]; i++) {
    t.put(i ? ", \"" : "\"");
    t.put(regs[i].name);
    t.put("\": ");
    t.u(regs[i].value);
  }
  t.put("},\n  \"wram\": {\n");
  put_bytes(t, "GameMode_0100", 0x0100, 16, false);
  put_bytes(t, "DP_0080", 0x0080, 32, false);
  put_bytes(t, "DP_low_0000", 0x0000, 32, false);
  put_bytes(t, "sprite_type_009E", 0x009E, 12, false);
  put_bytes(t, "sprite_status_14C8", 0x14C8, 12, false);
  put_bytes(t, "player_state_1925", 0x1925, 32, false);
  put_bytes(t, "init_sig_7F8000", 0x18000, 4, true);
  int top = g_recomp_stack_top;
  t.put("  },\n  \"recomp_stack\": {\"top\": ");
  t.i(top);
  t.put(", \"last_func\": \"");
  t.json(last_func(), 256);
  t.put("\", \"frames\": [");
  int shown = top < 0 ? 0 : top > kRecompStackCap ? kRecompStackCap : top;
  for (int i = 0; i < shown; i++) {
    const char *name = g_recomp_stack[top - 1 - i];
    t.put(i ? ", \"" : "\"");
    t.json(name ? name : "?", 256);
    t.ch('"');
  }
  t.put("]},\n");
}

void put_threads(SignalText &t, const ucontext_t *uc, bool in_signal) {
  uint64_t rip = 0, rsp = 0, rbp = 0;
#if defined(__x86_64__)
  if (uc) {
    rip = (uint64_t)uc->uc_mcontext.gregs[REG_RIP];
    rsp = (uint64_t)uc->uc_mcontext.gregs[REG_RSP];
    rbp = (uint64_t)uc->uc_mcontext.gregs[REG_RBP];
  }
#endif
  long tid = thread_id();
  char comm[64] = "";
  {
    char path[64];
    SignalText p(path, sizeof path - 1);
    p.put("/proc/self/task/");
    p.u((uint64_t)tid);
    p.put("/comm");
    path[p.n] = '\0';
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      ssize_t n = read(fd, comm, sizeof comm - 1);
      close(fd);
      comm[n > 0 ? n : 0] = '\0';
      if (n > 0 && comm[n - 1] == '\n') comm[n - 1] = '\0';
    }
  }
  int count = backtrace(s_frames, kMaxFrames);
  t.put("  \"threads\": [\n    {\"tid\":");
  t.u((uint64_t)tid);
  t.put(",\"name\":\"");
  t.json(comm, 256);
  t.put("\",\"rip\":");
  t.u(rip);
  t.put(",\"rsp\":");
  t.u(rsp);
  t.put(",\"rbp\":");
  t.u(rbp);
  t.put(",\"frames\":[");
  for (int i = 0; i < count; i++) {
    uintptr_t pc = (uintptr_t)s_frames[i];
    const char *name = "?";
    Dl_info dl;
    // Symbol lookup takes the loader's lock: only outside a signal handler.
    if (!in_signal && dladdr(s_frames[i], &dl) && dl.dli_sname) name = dl.dli_sname;
    t.put(i ? ",{\"i\":" : "{\"i\":");
    t.i(i);
    t.put(",\"pc\":");
    t.u(pc);
    t.put(",\"name\":\"");
    t.json(name, 256);
    t.put("\",\"file\":\"");
    t.json(host_report_module_of(pc), 256);
    t.put("\",\"line\":0}");
  }
  t.put("]}\n  ]\n}\n");
}

// A percentage with four decimals, formed by hand.
void put_percent(SignalText &t, double pct) {
  uint64_t scaled = (uint64_t)(pct * 10000.0 + 0.5);
  t.u(scaled / 10000);
  t.ch('.');
  char digits[4];
  for (int i = 3; i >= 0; i--, scaled /= 10) digits[i] = (char)('0' + scaled % 10);
  for (char d : digits) t.ch(d);
}

// The "execution_share" section in the signal path (the counters are plain reads).
void put_execution_share(SignalText &t) {
  InterpExecutionShare s;
  InterpExecutionShareGet(&s);
  t.put("  \"execution_share\": {\"frame\": ");
  t.i((int32_t)s.frame);
  t.put(", \"interp_insns\": ");
  t.u(s.interp_insns);
  t.put(", \"interp_cycles\": ");
  t.u(s.interp_cycles);
  t.put(", \"cpu_cycles\": ");
  t.u(s.cpu_cycles);
  t.put(", \"master_cycles\": ");
  t.u(s.master_cycles);
  t.put(", \"interp_cycle_pct\": ");
  put_percent(t, s.interp_pct);
  t.put(", \"aot_cycle_pct\": ");
  put_percent(t, s.native_pct);
  t.put("},\n");
}

// Runs a section that writes through stdio (normal context only).
void with_stream(int fd, void (*section)(FILE *)) {
  int copy = dup(fd);
  if (copy < 0) return;
  FILE *f = fdopen(copy, "w");
  if (!f) {
    close(copy);
    return;
  }
  section(f);
  fclose(f);
}

void runtime_sections(FILE *f) {
  if (g_game_section_fn) g_game_section_fn(f);
  RecompStackBalDumpJson(f);
  CpuUnresolvedAbandonDumpJson(f);
  CpuDispatchLogDumpJson(f);
  ppudma_dump_json(f);
  InterpExecutionShareDumpJson(f);
  Tier2CoverageDumpJson(f);
}

void write_err(const char *a, const char *b = nullptr, const char *c = nullptr) {
  char line[512];
  SignalText t(line, sizeof line);
  t.put(a);
  t.put(b);
  t.put(c);
  t.flush(2);
}

// Writes the report. `in_signal`: only signal-safe calls.
void dump_report(const char *reason, int signal_number, const siginfo_t *info, const ucontext_t *uc, bool in_signal) {
  bool crash = signal_number != 0;
  int fd = open(kReportName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    int err = errno;
    if (in_signal) {
      char num[16];
      SignalText n(num, sizeof num - 1);
      n.i(err);
      num[n.n] = '\0';
      write_err("[post_mortem] cannot write last_run_report.json: errno ", num, "\n");
    } else {
      std::fprintf(stderr, "[post_mortem] cannot write %s: %s\n", kReportName, std::strerror(err));
    }
    return;
  }
  SignalText t(s_text, sizeof s_text);
  t.put("{\n  \"reason\": \"");
  t.json(reason ? reason : "unknown", 128);
  t.put("\",\n  \"timestamp\": \"");
  put_timestamp(t);
  t.put("\",\n");
  t.flush(fd);
  if (in_signal) {
    SignalText h(s_host_sections, sizeof s_host_sections);
    h.n = host_report_crash_sections(s_host_sections, sizeof s_host_sections);
    h.flush(fd);
  } else {
    with_stream(fd, host_report_dump_json);
  }
  put_fault(t, signal_number, info, uc);
  put_machine(t);
  t.flush(fd);
  if (in_signal)
    put_execution_share(t);
  else
    with_stream(fd, runtime_sections);
  t.put("  \"trace_recent\": {\"disabled\": true},\n  \"dbpb_recent\": {\"disabled\": true},\n");
  t.put("  \"scoped_tripwire\": {\"disabled\": true},\n  \"px_tripwire\": {\"disabled\": true},\n");
  put_threads(t, uc, in_signal);
  t.flush(fd);
  close(fd);
  if (!in_signal) Tier2CoverageWriteDefaultManifest(rtl_game_title());
  // The fatal flag is read under the report lock: only outside a signal handler.
  if (crash || (!in_signal && host_report_has_fatal())) {
    const char *copy = host_report_preserve_crash_copy(kReportName);
    if (copy) write_err("[post_mortem] crash report preserved: ", copy, "\n");
  }
}

void crash_summary(int signal_number) {
  char line[1024];
  SignalText t(line, sizeof line);
  t.put("\n*** CRASH (signal ");
  t.i(signal_number);
  t.put(") in recomp func: ");
  t.put(g_last_recomp_func ? g_last_recomp_func : "(unknown)");
  t.put(" ***\n  CpuState:");
  const CpuState &c = g_cpu;
  const struct {
    const char *label;
    unsigned value;
    int width;  // hex digits; 0 = decimal
  } fields[] = {{" A=", c.A, 4}, {" X=", c.X, 4},   {" Y=", c.Y, 4},   {" S=", c.S, 4},
                {" D=", c.D, 4}, {" DB=", c.DB, 2}, {" PB=", c.PB, 2}, {" P=", c.P, 2},
                {" m=", c.m, 0}, {" x=", c.x, 0},   {" e=", c.e, 0}};
  for (const auto &f : fields) {
    t.put(f.label);
    if (f.width)
      t.hex(f.value, f.width);
    else
      t.u(f.value);
  }
  t.put("\n");
  t.flush(2);
  int top = g_recomp_stack_top;
  t.put("Recomp call stack (");
  t.i(top);
  t.put(" deep):\n");
  for (int i = 0; i < top && i < kRecompStackCap; i++) {
    const char *name = g_recomp_stack[top - 1 - i];
    t.put("  [");
    t.i(i);
    t.put("] ");
    t.put(name ? name : "?");
    t.put("\n");
    if (t.n > sizeof line - 300) t.flush(2);
  }
  t.flush(2);
}

void crash_signal(int signal_number, siginfo_t *info, void *context) {
  int saved_errno = errno;
  crash_summary(signal_number);
  if (lock_report()) {
    dump_report("signal", signal_number, info, (const ucontext_t *)context, true);
    unlock_report();
  }
  errno = saved_errno;
  _exit(128 + signal_number);
}

}  // namespace

void crash_handler(int signal_number) { crash_signal(signal_number, nullptr, nullptr); }

void recomp_post_mortem_dump(const char *reason) {
  if (!lock_report()) return;
  std::fflush(nullptr);
  dump_report(reason ? reason : "unknown", 0, nullptr, nullptr, false);
  unlock_report();
}

void post_mortem_atexit() { recomp_post_mortem_dump("atexit"); }

void recomp_post_mortem_set_game_section(PostMortemGameSection fn) { g_game_section_fn = fn; }

void post_mortem_install() {
  // Load the unwinder now: its first use may allocate, which a handler must not.
  backtrace(s_frames, kMaxFrames);
  host_report_prepare_crash_sections();
  stack_t ss = {};
  ss.ss_sp = s_alt_stack;
  ss.ss_size = sizeof s_alt_stack;
  sigaltstack(&ss, nullptr);
  struct sigaction sa = {};
  sa.sa_sigaction = crash_signal;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&sa.sa_mask);
  for (int s : kFatalSignals) sigaction(s, &sa, nullptr);
  static bool s_exit_registered = false;
  if (!s_exit_registered) {
    s_exit_registered = true;
    std::atexit(post_mortem_atexit);
  }
}
