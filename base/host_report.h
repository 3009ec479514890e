// The host report: the host's flight recorder. Any thread drops breadcrumbs (short
// formatted lines echoed to standard error and kept in a ring of the last 160); a
// fatal error records its message; the post-mortem writer asks for the host
// sections of the crash report, a core-style dump and a time-stamped report copy.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int kHostReportBreadcrumbs = 160;
constexpr int kHostReportBreadcrumbChars = 192;

// Game name and build version for the report (each at most 63 characters; null keeps
// the current text), then the breadcrumb "host_report: <game> <version>".
void host_report_init(const char *game, const char *version);
// Folder for dumps and report copies; null or empty is ignored (start value ".").
void host_report_set_output_directory(const char *dir);
// printf-style breadcrumb, cut to 191 characters; returns the number of characters kept.
int host_report_breadcrumb(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Records the fatal message (replacing an earlier one) and breadcrumbs "FATAL: <message>".
void host_report_fatal(const char *message);
int host_report_has_fatal();
// Writes the host sections into an open JSON object; each line ends with a comma.
void host_report_dump_json(FILE *out);
// Writes a dump of the process into the output folder; its path, or null.
const char *host_report_write_minidump(void *exception);
// Copies the report file into a time-stamped name in the output folder; its path, or null.
const char *host_report_preserve_crash_copy(const char *report_path);
// The crash handler's form of the host sections. Prepare renders the sections that do
// not change (build, system, SDL, modules) beforehand, in normal context; the
// start-up calls it when it installs the crash handler, and the report refreshes it
// when the game name or the SDL probe changes. The crash form then writes them with
// the breadcrumbs and the fatal message into `out` without stdio, allocation or locks
// (signal-safe) and returns the length. The report copy above is signal-safe as well.
void host_report_prepare_crash_sections();
size_t host_report_crash_sections(char *out, size_t size);
// The path of the module holding an address, from the last prepare ("" when none; signal-safe).
const char *host_report_module_of(uint64_t address);
// Called once per simulated frame; runs the HALYARD_CRASH_TEST drill when armed.
void host_report_crash_test_tick();

// JSON string escaping into out (always terminated; stops when fewer than 7 bytes remain).
void host_report_json_escape(const char *in, char *out, size_t out_size);

// What the report says about SDL; the desktop host installs a provider once SDL is
// up. Without one the section reads 0.0.0 and "(none)".
struct HostReportSdlInfo {
  unsigned compiled[3];
  int linked;  // SDL_GetVersion form: major * 1,000,000 + minor * 1,000 + patch
  const char *video_driver;
  const char *audio_driver;
};
typedef void (*HostReportSdlProbe)(HostReportSdlInfo *info);
void host_report_set_sdl_probe(HostReportSdlProbe probe);

// The fatal-error exit for conditions nothing can survive (failed allocations in the
// text helpers, the crash drill). The desktop host installs its Die (message box);
// without one the message is recorded, "Error: <message>" goes to standard error and
// the process exits with code 1.
typedef void (*HostReportDie)(const char *message);
void host_report_set_die(HostReportDie die);
[[noreturn]] void host_report_die(const char *message);

// Tests: replace the millisecond clock (null restores the monotonic clock) and
// forget every breadcrumb, the time base and the fatal message.
void host_report_set_clock_for_test(uint64_t (*now_ms)(void));
void host_report_reset_for_test();
