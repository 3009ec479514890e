// The launcher entry (see launcher_imgui.h): picker self-test, launch-record hand-off,
// window size file, model and settings around one run of the shell's frame loop.
#include "launcher/launcher_imgui.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/launcher_mod_provider.h"
#include "base/safe_file.h"
#include "launcher/launcher_backend.h"
#include "launcher/launcher_binds.h"
#include "launcher/launcher_boot_timing.h"
#include "launcher/launcher_browser.h"
#include "launcher/launcher_files.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_platform_sdl3.h"
#include "launcher/launcher_settings.h"

namespace {

constexpr int kDefaultWidth = 1100, kDefaultHeight = 880;
constexpr long kMaxRecord = 4 * 1024 * 1024;
constexpr char kSizeFile[] = "launcher-window.ini";

char g_last_relaunch_exe[512];

// Formats a hand-off reason; long paths are cut to the buffer, before a whole character.
__attribute__((format(printf, 3, 4))) void Reason(char *why, size_t size, const char *format, ...) {
  char full[2048];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(full, sizeof full, format, args);
  va_end(args);
  size_t len = n < 0 ? 0 : std::min((size_t)n, sizeof full - 1);
  if (len >= size) {
    len = size - 1;
    while (len > 0 && ((unsigned char)full[len] & 0xC0) == 0x80) len--;
  }
  std::memcpy(why, full, len);
  why[len] = '\0';
}

void CopyOut(char *out, size_t size, const char *text) {
  if (out && size > 0) std::snprintf(out, size, "%s", text ? text : "");
}

void ReadSizeFile(const char *path, int *width, int *height) {
  unsigned w = 0, h = 0;
  if (FILE *f = std::fopen(path, "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      if (!std::strncmp(line, "logical_width=", 14)) w = launcher_window_dimension(line + 14);
      if (!std::strncmp(line, "logical_height=", 15)) h = launcher_window_dimension(line + 15);
    }
    std::fclose(f);
  }
  *width = w && h ? (int)w : kDefaultWidth;
  *height = w && h ? (int)h : kDefaultHeight;
}

void WriteSizeFile(const char *path, int width, int height) {
  char text[128];
  int n =
      std::snprintf(text, sizeof text,
                    "# Launcher dimensions in logical UI units.\nlogical_width=%d\nlogical_height=%d\n", width, height);
  if (!safe_file_replace(path, text, (size_t)n)) std::fprintf(stderr, "[launcher] cannot write %s\n", path);
}

bool InRange(int v) { return v >= 200 && v <= 16384; }

void WriteStatus(const char *record, const char *why) {
  char path[1100];
  std::snprintf(path, sizeof path, "%s.status", record);
  char line[1200];
  launcher_launch_status_line(why, line, sizeof line);
  std::string text = std::string(line) + "\n";
  if (!safe_file_replace(path, text.data(), text.size())) std::fprintf(stderr, "[launcher] cannot write %s\n", path);
}

// Reads the whole record (1 byte to 4 MiB) as text; false with the reason in why.
bool ReadRecord(const char *path, std::string *text, char *why, size_t why_size) {
  FILE *f = std::fopen(path, "rb");
  long size = -1;
  if (f && std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (!f || size < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
    if (f) std::fclose(f);
    Reason(why, why_size, "cannot read the launch record %s", path);
    return false;
  }
  if (size < 1 || size > kMaxRecord) {
    std::fclose(f);
    Reason(why, why_size, "the launch record %s is empty or too large", path);
    return false;
  }
  text->resize((size_t)size);
  size_t got = std::fread(text->data(), 1, (size_t)size, f);
  std::fclose(f);
  if (got != (size_t)size) {
    Reason(why, why_size, "cannot read the launch record %s", path);
    return false;
  }
  return true;
}

// The match record the netplay table fills: i32 valid, u32 session, i32 local slot,
// then whatever else the table keeps; copied whole into the settings block.
struct MatchRecord {
  int32_t valid;
  uint32_t session;
  int32_t local_slot;
};
static_assert(sizeof(MatchRecord) <= kLauncherNetplayMatchSize);

// 0 with a settled match, 1 with the reason in why.
int Settle(const char *record, LauncherSettings *settings, const LauncherGameDesc *desc, const char *rom_in,
           char *rom_out, size_t rom_out_size, char *why, size_t why_size) {
  const RecompLauncherCNetplayCallbacks *t = desc ? desc->netplay : nullptr;
  if (!t || !t->launch_record || !t->match_get) {
    Reason(why, why_size, "this build of the game cannot start a match it did not negotiate itself; update the game");
    return 1;
  }
  std::string text;
  if (!ReadRecord(record, &text, why, why_size)) return 1;
  why[0] = '\0';
  if (t->launch_record(t->user_data, text.c_str(), why, (int)why_size) != 0) {
    if (!why[0]) Reason(why, why_size, "the game refused the launch record");
    return 1;
  }
  alignas(8) uint8_t match[kLauncherNetplayMatchSize] = {};
  MatchRecord head{};
  int ok = t->match_get(t->user_data, match);
  std::memcpy(&head, match, sizeof head);
  if (!ok || !head.valid) {
    const char *err = t->last_error ? t->last_error(t->user_data) : nullptr;
    bool has = err && *err;
    Reason(why, why_size, "the game could not settle the match%s%s", has ? ": " : "", has ? err : "");
    return 1;
  }
  const RecompLauncherCModProvider *mods = desc->mod_provider;
  if (mods && mods->prepare_match && !mods->prepare_match(mods->context, rom_in ? rom_in : "")) {
    Reason(why, why_size, "the game's mods could not be cleared for the match");
    return 1;
  }
  if (t->match_begin) t->match_begin(t->user_data);
  if (settings) std::memcpy(settings->netplay_match, match, sizeof match);
  CopyOut(rom_out, rom_out_size, rom_in);
  std::fprintf(stderr, "netplay handoff: %s -> session %u, slot %d\n", record, (unsigned)head.session, head.local_slot);
  return 0;
}

int HandOff(const char *record, LauncherSettings *settings, const LauncherGameDesc *desc, const char *rom_in,
            char *rom_out, size_t rom_out_size) {
  char why[512] = "";
  if (Settle(record, settings, desc, rom_in, rom_out, rom_out_size, why, sizeof why) == 0) {
    WriteStatus(record, nullptr);
    return 0;
  }
  std::fprintf(stderr, "netplay handoff: %s\n", why);
  WriteStatus(record, why);
  return 1;
}

}  // namespace

unsigned launcher_window_dimension(const char *text) {
  if (!text) return 0;
  char *end = nullptr;
  errno = 0;
  long v = std::strtol(text, &end, 10);
  if (errno == ERANGE || end == text || v < 200 || v > 16384) return 0;
  for (; *end; end++)
    if (*end != ' ' && *end != '\t' && *end != '\r' && *end != '\n') return 0;
  return (unsigned)v;
}

bool launcher_window_size_path(const char *config_path, char *out, size_t size) {
  if (!config_path || !*config_path || !out || size == 0) return false;
  const char *slash = std::strrchr(config_path, '/'), *back = std::strrchr(config_path, '\\');
  const char *sep = back > slash ? back : slash;
  size_t dir_len = sep ? (size_t)(sep - config_path) + 1 : 0;
  if (dir_len + 21 > 1024) return false;
  std::snprintf(out, size, "%.*s%s", (int)dir_len, config_path, kSizeFile);
  return true;
}

void launcher_launch_status_line(const char *why, char *out, size_t size) {
  if (!out || size == 0) return;
  if (!why) {
    std::snprintf(out, size, "{\"ok\":true}");
    return;
  }
  std::string line = "{\"ok\":false,\"why\":\"";
  for (const char *p = why; *p; p++) {
    unsigned char c = (unsigned char)*p;
    if (c < 32) c = ' ';
    if (c == '"' || c == '\\') line += '\\';
    line += (char)c;
  }
  line += "\"}";
  std::snprintf(out, size, "%s", line.c_str());
}

void recomp_launcher_set_preserve_sdl(int preserve) { launcher_platform_set_quit_sdl(!preserve); }

int recomp_launcher_relaunch_exe(char *buf, size_t size) {
  if (!buf || size == 0 || !g_last_relaunch_exe[0]) return 0;
  std::snprintf(buf, size, "%s", g_last_relaunch_exe);
  return 1;
}

int recomp_launcher_run_window(const char *title, LauncherSettings *settings, const LauncherGameDesc *desc,
                               const char *, const char *rom_path_in, char *rom_path_out, size_t rom_path_out_size) {
  g_last_relaunch_exe[0] = '\0';
  if (launcher_file_picker_selftest()) return 2;
  const char *record_env = std::getenv("RECOMP_NETPLAY_LAUNCH");
  if (record_env && *record_env) {
    char record[1024];
    std::snprintf(record, sizeof record, "%s", record_env);
    setenv("RECOMP_NETPLAY_LAUNCH", "", 1);  // once per process
    return HandOff(record, settings, desc, rom_path_in, rom_path_out, rom_path_out_size);
  }
  launcher_boot_timing_mark("vui:run_window:enter");

  int width = kDefaultWidth, height = kDefaultHeight;
  char size_path[1024];
  bool have_size_file = desc && launcher_window_size_path(desc->config_path, size_path, sizeof size_path);
  if (have_size_file) ReadSizeFile(size_path, &width, &height);

  LauncherPlatform platform{};
  if (!launcher_platform_open(&platform, title ? title : "Launcher", width, height)) return 2;

  // The model and the launch-time copy are large: on the heap.
  std::unique_ptr<LauncherModel> model(new LauncherModel{});
  std::unique_ptr<LauncherSettings> initial(new LauncherSettings{});
  if (desc) {
    launcher_platform_set_icon(&platform, desc->icon_path);
    if (!desc->in_game && settings) launcher_settings_load(settings, desc);
  } else {
    launcher_settings_load(settings, nullptr);
  }
  launcher_model_init(model.get(), settings, desc, rom_path_in);
  launcher_binds_load(model.get(), desc ? desc->config_path : nullptr, desc ? desc->keybinds_path : nullptr);
  *initial = model->settings;
  launcher_boot_timing_mark("vui:model+binds_ready");

  LauncherTheme theme;
  launcher_theme_by_name(&theme, desc ? desc->theme_key : nullptr);
  int action = launcher_backend_run(&platform, model.get(), &theme);
  // A built-in browser still open is cancelled while its model lives: its request
  // must not survive into a later window over a model that is gone.
  if (g_picker.open) builtin_picker_finish(nullptr);

  if (have_size_file && InRange(platform.logical_width) && InRange(platform.logical_height))
    WriteSizeFile(size_path, platform.logical_width, platform.logical_height);
  launcher_platform_close(&platform);
  launcher_boot_timing_mark("vui:platform_closed");
  launcher_model_commit(model.get(), settings);
  launcher_settings_save(&model->settings, initial.get(), desc);

  if (action == 1 || action == 3) {
    const char *rom = launcher_model_effective_rom_path(model.get());
    CopyOut(rom_path_out, rom_path_out_size, rom && *rom ? rom : rom_path_in);
    if (action == 1) return 0;
    if (model->build_output_path[0])
      std::snprintf(g_last_relaunch_exe, sizeof g_last_relaunch_exe, "%s", model->build_output_path);
    return 3;
  }
  if (settings) std::memset(settings->netplay_match, 0, sizeof settings->netplay_match);
  return 1;
}
