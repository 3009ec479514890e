// ROM resolution and the rom.cfg cache (see rom_resolve.h).
#include "host/rom_resolve.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/safe_file.h"
#include "host/exe_paths.h"
#include "host/rom_picker.h"

static void cache_path(char path[512]) {
  if (!halyard_exe_dir_path("rom.cfg", path, 512)) std::strcpy(path, "rom.cfg");
}

bool halyard_rom_cache_read(char *out, size_t size) {
  if (!out || size == 0) return false;
  out[0] = '\0';
  char path[512];
  cache_path(path);
  FILE *f = std::fopen(path, "rb");
  if (!f) return false;
  // The first line, at most size - 1 characters.
  size_t n = 0;
  int c;
  while (n + 1 < size && (c = std::fgetc(f)) != EOF && c != '\n') out[n++] = (char)c;
  std::fclose(f);
  while (n > 0 && (out[n - 1] == '\r' || out[n - 1] == '\n')) n--;
  out[n] = '\0';
  return n > 0;
}

bool halyard_rom_cache_write(const char *path) {
  if (!path || !*path) return false;
  // The cache holds one line: a path with a line break would come back cut.
  if (std::strpbrk(path, "\r\n")) {
    std::fprintf(stderr, "[Launcher] The ROM path holds a line break; it is not remembered for the next start.\n");
    return false;
  }
  // Remembered absolute: a later start may run from another working folder.
  char absolute[4096];
  if (halyard_abspath(path, absolute, sizeof absolute)) path = absolute;
  char cfg[512];
  cache_path(cfg);
  std::string text = std::string(path) + "\n";
  return safe_file_replace(cfg, text.data(), text.size());
}

// The first argument after the program name that is present, non-empty and no option.
static const char *command_line_rom(int argc, char **argv) {
  for (int i = 1; argv && i < argc; i++)
    if (argv[i] && argv[i][0] && argv[i][0] != '-') return argv[i];
  return nullptr;
}

static void take_candidate(const char *arg, char *out, size_t size) {
  if (halyard_abspath(arg, out, size)) return;
  std::snprintf(out, size, "%s", arg);
}

static bool accept(const char *out) {
  halyard_rom_cache_write(out);
  std::printf("[Launcher] ROM: %s\n", out);
  std::fflush(stdout);
  return true;
}

static void cancelled(char *out) {
  std::fprintf(stderr, "[Launcher] No ROM selected - exiting.\n");
  out[0] = '\0';
}

bool validate_identity(const char *path, bool lenient, const SnesRomIdentitySpec *spec) {
  static const SnesRomIdentitySpec kEmpty = {nullptr, nullptr, 0, nullptr, nullptr};
  if (!spec) spec = &kEmpty;
  const char *title = (spec->title && *spec->title) ? spec->title : "This game";
  char message[1536];
  SnesRomIdentityResult result;
  int status = snes_rom_identity_check_file(path, spec->revisions, spec->revision_count, spec->expected_sha256, title,
                                            spec->hint, &result, message, sizeof message);
  if (status == kRomIdentityOk) return true;
  const char *label = snes_rom_identity_status_label(status);
  std::fprintf(stderr, "[Launcher] %s: '%s'\n[Launcher] %s\n", label, path, message);
  if (lenient) {
    std::fprintf(stderr, "[Launcher] Warning: continuing anyway with an unverified ROM\n");
    return true;
  }
  if (status == kRomIdentityUnreadable && !halyard_rom_is_readable(path)) return false;
  char text[1700];
  std::snprintf(text, sizeof text, "%s\n\nPlease select the correct ROM file.", message);
  halyard_rom_warning_box(label, text);
  return false;
}

// The common order: command line (judged leniently), cache, picker until accepted.
typedef bool (*JudgeFn)(const char *path, bool lenient, const void *context);

static bool resolve(int argc, char **argv, char *out, size_t size, JudgeFn judge, const void *context) {
  if (!out || size == 0) return false;
  out[0] = '\0';
  if (const char *arg = command_line_rom(argc, argv)) {
    take_candidate(arg, out, size);
    if (judge(out, true, context)) return accept(out);
  }
  if (halyard_rom_cache_read(out, size)) {
    if (judge(out, false, context)) return accept(out);
    out[0] = '\0';
  }
  for (;;) {
    if (!halyard_pick_rom_file(out, size)) {
      cancelled(out);
      return false;
    }
    if (judge(out, false, context)) return accept(out);
    out[0] = '\0';
  }
}

static bool judge_identity(const char *path, bool lenient, const void *context) {
  return validate_identity(path, lenient, (const SnesRomIdentitySpec *)context);
}

bool halyard_launcher_resolve_rom_identity(int argc, char **argv, char *out, size_t size,
                                           const SnesRomIdentitySpec *spec) {
  return resolve(argc, argv, out, size, judge_identity, spec);
}

static bool judge_crc32(const char *path, bool lenient, const void *context) {
  if (halyard_rom_verify_crc32(path, *(const uint32_t *)context)) return true;
  if (!lenient) return false;
  std::fprintf(stderr, "[Launcher] Warning: CRC mismatch for '%s' - continuing anyway\n", path);
  return true;
}

bool halyard_launcher_resolve_rom(int argc, char **argv, char *out, size_t size, uint32_t expected_crc32) {
  return resolve(argc, argv, out, size, judge_crc32, &expected_crc32);
}

bool halyard_launcher_resolve_rom_sha256(int argc, char **argv, char *out, size_t size, const uint8_t *sha256) {
  char hex[65] = "";
  for (int i = 0; sha256 && i < 32; i++) std::snprintf(hex + i * 2, 3, "%02x", sha256[i]);
  SnesRomIdentitySpec spec = {hex, nullptr, 0, nullptr, nullptr};
  return halyard_launcher_resolve_rom_identity(argc, argv, out, size, &spec);
}

static bool judge_readable(const char *path, bool lenient, const void *) {
  if (lenient || halyard_rom_is_readable(path)) return true;
  std::fprintf(stderr, "[Launcher] '%s' is not readable - pick again.\n", path);
  return false;
}

bool halyard_launcher_resolve_rom_sha256_multi(int argc, char **argv, char *out, size_t size,
                                               const uint8_t (*digests)[32], size_t count) {
  if (!out || size == 0) return false;
  out[0] = '\0';
  // The command-line ROM is taken as it is; cached and picked paths must be readable.
  bool found = false;
  if (const char *arg = command_line_rom(argc, argv)) {
    take_candidate(arg, out, size);
    found = true;
  } else if (halyard_rom_cache_read(out, size) && judge_readable(out, false, nullptr)) {
    found = true;
  }
  while (!found) {
    out[0] = '\0';
    if (!halyard_pick_rom_file(out, size)) {
      cancelled(out);
      return false;
    }
    found = judge_readable(out, false, nullptr);
  }
  if (count > 0 && halyard_rom_match_sha256(out, digests, count) < 0)
    std::fprintf(stderr,
                 "[Launcher] Warning: '%s' is not a recognized ROM for this build - loading anyway; the game may "
                 "misbehave.\n",
                 out);
  return accept(out);
}
