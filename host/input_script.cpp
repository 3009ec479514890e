// The input script (see input_script.h). Main thread only: LoadScript at start-up,
// TickScript and the force pokes around every simulated frame.
#include "host/input_script.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/host_report.h"
#include "host/desktop_game.h"
#include "host/host_events.h"
#include "host/keymap.h"
#include "host/present.h"
#include "host/state_dump.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/rtl_game.h"
#include "runtime/sram_file.h"

InputScript g_script;

namespace {

constexpr uint32_t kWorkRamSize = 0x20000;
constexpr int32_t kMaxFrames = 100000000;  // a count in one line: about 19 days of frames
constexpr long kMaxScriptBytes = 1L << 20;
int32_t s_pending_wait;

// The count word `index` (0 = the command word) of the line, digits only and at most
// kMaxFrames. Returns 1 when read, 0 when the line has no such word, -1 when it is bad.
int Count(const char *line, int index, int32_t *out) {
  const char *p = line;
  for (int i = 0; i <= index; i++) {
    while (*p == ' ' || *p == '\t') p++;
    if (i < index)
      while (*p && *p != ' ' && *p != '\t') p++;
  }
  if (!*p) return 0;
  int64_t n = 0;
  bool digits = false;
  for (; *p && *p != ' ' && *p != '\t'; p++) {
    if (*p < '0' || *p > '9') return -1;
    digits = true;
    n = n * 10 + (*p - '0');
    if (n > kMaxFrames) return -1;
  }
  if (!digits) return -1;
  *out = (int32_t)n;
  return 1;
}

bool AppendEntry(const ScriptEntry &e) {
  InputScript &s = g_script;
  if (s.count == s.capacity) {
    int32_t cap = s.capacity ? s.capacity * 2 : 64;
    auto *grown = static_cast<ScriptEntry *>(std::realloc(s.entries, sizeof(ScriptEntry) * (size_t)cap));
    if (!grown) {
      std::fprintf(stderr, "script: out of memory\n");
      return false;
    }
    s.entries = grown;
    s.capacity = cap;
  }
  s.entries[s.count] = e;
  s.entries[s.count].wait = s_pending_wait;
  s_pending_wait = 0;
  s.count++;
  return true;
}

void AppendForcePoke(uint32_t address, uint8_t *bytes, int32_t length) {
  InputScript &s = g_script;
  if (s.force_poke_count == s.force_poke_cap) {
    int32_t cap = s.force_poke_cap ? s.force_poke_cap * 2 : 8;
    auto *grown = static_cast<ForcePoke *>(std::realloc(s.force_pokes, sizeof(ForcePoke) * (size_t)cap));
    if (!grown) return;
    s.force_pokes = grown;
    s.force_poke_cap = cap;
  }
  s.force_pokes[s.force_poke_count++] = {address, bytes, length};
}

void WriteWorkRam(uint32_t address, const uint8_t *bytes, int32_t length) {
  if (!g_cpu.wram || !bytes || length <= 0 || (uint64_t)address + (uint64_t)length > kWorkRamSize) return;
  std::memcpy(g_cpu.wram + address, bytes, (size_t)length);
}

void Fail(const char *format, const char *word, const char *line) {
  std::fprintf(stderr, format, word, line);
  std::fputc('\n', stderr);
}

// A poke or forcepoke line ("%*s %x %255s", with an optional count for pokefor).
void ParsePoke(const char *line, const char *word, uint32_t kind, bool counted) {
  unsigned address = 0;
  char hex[256];
  int32_t frames = 1;
  int n = std::sscanf(line, "%*s %x %255s", &address, hex);
  if (counted && n == 2 && Count(line, 3, &frames) == 1) n = 3;
  if (n < 2 || (counted && Count(line, 3, &frames) < 0)) {
    Fail("script: bad %s line: %s", word, line);
    return;
  }
  int length = 0;
  uint8_t *bytes = ParseHexBytes(address, hex, &length);
  if (!bytes) {
    Fail("script: bad %s line: %s", word, line);
    return;
  }
  ScriptEntry e = {};
  e.kind = kind;
  e.address = address;
  e.bytes = bytes;
  e.length = length;
  e.frames = counted && n >= 3 ? (frames < 1 ? 1 : frames) : 1;
  if (!AppendEntry(e)) std::free(bytes);
}

void ParseUntil(const char *line, const char *word, uint8_t width) {
  unsigned address = 0, value = 0;
  char op[8] = "";
  int32_t timeout = 36000;
  int n = std::sscanf(line, "%*s %x %7s %x", &address, op, &value);
  int timed = Count(line, 4, &timeout);
  if (timed == 1) n = 4;
  bool ok = n >= 3 && timed >= 0 && (std::strcmp(op, "==") == 0 || std::strcmp(op, "!=") == 0) &&
            (uint64_t)address + width <= kWorkRamSize;
  if (!ok) {
    Fail("script: bad %s line: %s", word, line);
    return;
  }
  ScriptEntry e = {};
  e.kind = kScriptUntil;
  e.address = address;
  e.width = width;
  e.not_equal = op[0] == '!';
  e.value = (uint16_t)value;
  e.timeout = n >= 4 ? timeout : 36000;
  AppendEntry(e);
}

void ParseLine(char *line) {
  if (char *hash = std::strchr(line, '#')) *hash = '\0';
  size_t len = std::strlen(line);
  while (len > 0 && (line[len - 1] == '\n' || line[len - 1] == '\r')) line[--len] = '\0';
  char word[64], arg[64];
  int number = 0;
  if (std::sscanf(line, "%63s %63s %d", word, arg, &number) < 1) return;

  ScriptEntry e = {};
  if (std::strcmp(word, "wait") == 0) {
    int32_t n = 0;
    if (Count(line, 1, &n) != 1 || s_pending_wait > kMaxFrames - n) {
      Fail("script: bad %s line: %s", word, line);
      return;
    }
    s_pending_wait += n;
  } else if (std::strcmp(word, "press") == 0) {
    char buttons[64] = "";
    std::sscanf(line, "%*s %63s", buttons);
    int32_t frames = 1;
    if (Count(line, 2, &frames) < 0) {
      Fail("script: bad %s line: %s", word, line);
      return;
    }
    e.kind = (uint32_t)ParseButtonMask(buttons);
    e.frames = frames;
    if (e.kind & 0xFFFu) g_script.controllers |= 1;
    if (e.kind & 0xFFF000u) g_script.controllers |= 2;
    AppendEntry(e);
  } else if (std::strcmp(word, "turbo") == 0) {
    char on[64] = "";
    std::sscanf(line, "%*s %63s", on);
    if (std::strcmp(on, "on") != 0 && std::strcmp(on, "off") != 0) {
      std::fprintf(stderr, "script: expected 'turbo on' or 'turbo off': %s\n", line);
      g_script.quit = g_script.failed = 1;
      return;
    }
    e.kind = kScriptCommand | (on[1] == 'n' ? 1u : 0u);
    e.command = 0;
    e.frames = 1;
    AppendEntry(e);
  } else if (std::strcmp(word, "renderer") == 0) {
    char what[64] = "";
    std::sscanf(line, "%*s %63s", what);
    if (std::strcmp(what, "toggle") != 0) {
      std::fprintf(stderr, "script: expected 'renderer toggle': %s\n", line);
      g_script.quit = g_script.failed = 1;
      return;
    }
    e.kind = kScriptCommand;
    e.command = kCmdToggleRenderer;
    e.frames = 1;
    AppendEntry(e);
  } else if (std::strcmp(word, "loadstate") == 0 || std::strcmp(word, "savestate") == 0) {
    int slot = 0;
    std::sscanf(line, "%*s %d", &slot);
    e.kind = kScriptSlot | ((uint32_t)slot & 15u);
    e.frames = 1;
    e.save = word[0] == 's';
    AppendEntry(e);
  } else if (std::strcmp(word, "reset") == 0) {
    e.kind = kScriptReset;
    e.frames = 1;
    AppendEntry(e);
  } else if (std::strcmp(word, "forcepoke") == 0) {
    ParsePoke(line, word, kScriptForcePoke, false);
  } else if (std::strcmp(word, "poke") == 0) {
    ParsePoke(line, word, kScriptPoke, false);
  } else if (std::strcmp(word, "pokefor") == 0) {
    ParsePoke(line, word, kScriptPoke, true);
  } else if (std::strcmp(word, "until") == 0 || std::strcmp(word, "until16") == 0) {
    ParseUntil(line, word, word[5] == '1' ? 2 : 1);
  } else if (std::strcmp(word, "dump") == 0) {
    char name[64];
    if (std::sscanf(line, "%*s %63s", name) != 1) {
      Fail("script: bad %s line: %s", word, line);
      return;
    }
    e.kind = kScriptDump;
    e.name = strdup(name);
    if (!e.name || !AppendEntry(e)) std::free(e.name);
  } else if (std::strcmp(word, "quit") == 0) {
    e.kind = kScriptQuit;
    AppendEntry(e);
  } else {
    std::fprintf(stderr, "script: unknown command '%s'\n", word);
  }
}

void Advance() {
  InputScript &s = g_script;
  s.index++;
  if (s.index < s.count) {
    s.phase = 1;
    s.counter = s.entries[s.index].wait;
  }
}

bool IsInstant(uint32_t kind) {
  return kind == kScriptUntil || kind == kScriptDump || kind == kScriptQuit || (kind & ~1u) == kScriptCommand;
}

// Runs an instant entry; true when it advanced.
bool RunInstant(ScriptEntry &e) {
  uint32_t f = snes_frame_counter;
  if (e.kind == kScriptUntil) {
    uint32_t v = 0;
    if (g_cpu.wram) {
      v = g_cpu.wram[e.address];
      if (e.width == 2) v |= (uint32_t)g_cpu.wram[e.address + 1] << 8;
    }
    if ((v == e.value) != (e.not_equal != 0)) {
      std::fprintf(stderr, "script f=%u until %05X ok after %d frames\n", f, e.address, e.elapsed);
      Advance();
      return true;
    }
    if (++e.elapsed > e.timeout) {
      std::fprintf(stderr, "script f=%u until %05X timed out after %d frames\n", f, e.address, e.timeout);
      g_script.failed = g_script.quit = 1;
    }
    return false;
  }
  if (e.kind == kScriptDump) {
    const char *dir = std::getenv("HALYARD_DUMP_DIR");
    int pitch = g_game && g_game->wide_frames ? g_snes_width * 4 : 1024;
    int r = snes_state_dump(dir ? dir : "", e.name, g_my_pixels, pitch, g_ws_extra, g_snes_height, f);
    std::fprintf(stderr, "script f=%u dump %s %s\n", f, e.name, r == 0 ? "ok" : "partial");
  } else if (e.kind == kScriptQuit) {
    std::fprintf(stderr, "script f=%u quit\n", f);
    g_script.quit = 1;
  } else if (e.command == 0) {
    g_turbo = (e.kind & 1u) != 0;
    std::fprintf(stderr, "script f=%u turbo %s\n", f, g_turbo ? "on" : "off");
  } else {
    HandleCommand((uint16_t)e.command, true);
    std::fprintf(stderr, "script f=%u renderer=%s\n", f, (g_ppu_render_flags & 1u) ? "new" : "reference");
  }
  Advance();
  return true;
}

// One frame of a timed entry that is active (counter already taken).
uint32_t RunTimed(ScriptEntry &e) {
  if (e.kind & kScriptSlot) {
    int slot = (int)(e.kind & 15u);
    RtlSaveLoad(e.save ? 1 : 0, slot);
    if (!e.save) HostAfterStateLoad();
    return 0;
  }
  switch (e.kind) {
    case kScriptReset:
      host_report_breadcrumb("console reset");
      RtlReset(1);
      HostAfterStateLoad();
      return 0;
    case kScriptPoke: WriteWorkRam(e.address, e.bytes, e.length); return 0;
    case kScriptForcePoke: AppendForcePoke(e.address, e.bytes, e.length); return 0;
    default: return e.kind;  // a press
  }
}

}  // namespace

bool LoadScript(const char *path) {
  struct stat st;
  if (!path || stat(path, &st) != 0) {
    std::fprintf(stderr, "script: cannot open '%s'\n", path ? path : "");
    return false;
  }
  if (!S_ISREG(st.st_mode) || st.st_size > kMaxScriptBytes) {
    std::fprintf(stderr, "script: cannot open '%s': not a regular file of at most 1 MiB\n", path);
    return false;
  }
  FILE *f = std::fopen(path, "r");
  if (!f) {
    std::fprintf(stderr, "script: cannot open '%s'\n", path);
    return false;
  }
  char line[256];
  long read = 0;
  while (read <= kMaxScriptBytes && std::fgets(line, sizeof line, f)) {
    read += (long)std::strlen(line);
    ParseLine(line);
  }
  std::fclose(f);
  if (g_script.count > 0) {
    g_script.index = 0;
    g_script.phase = 1;
    g_script.counter = g_script.entries[0].wait;
    std::fprintf(stderr, "script: loaded %d entries from '%s'\n", g_script.count, path);
  }
  return true;
}

void ScriptApplyForcePokes() {
  for (int32_t i = 0; i < g_script.force_poke_count; i++) {
    const ForcePoke &p = g_script.force_pokes[i];
    WriteWorkRam(p.address, p.bytes, p.length);
  }
}

uint32_t TickScript() {
  InputScript &s = g_script;
  ScriptApplyForcePokes();
  for (;;) {
    if (s.count == 0 || s.index >= s.count) return 0;
    ScriptEntry &e = s.entries[s.index];
    if (s.phase == 1) {
      if (s.counter > 0) {
        s.counter--;
        return 0;
      }
      s.phase = 0;
      s.counter = e.frames;
    }
    if (IsInstant(e.kind)) {
      if (!RunInstant(e) || s.quit) return 0;
      continue;
    }
    if (s.counter <= 0) {
      Advance();
      return 0;
    }
    s.counter--;
    return RunTimed(e);
  }
}

void ScriptFree() {
  InputScript &s = g_script;
  // The force-poke list shares its entries' bytes; the entries own them.
  for (int32_t i = 0; i < s.count; i++) {
    std::free(s.entries[i].bytes);
    std::free(s.entries[i].name);
  }
  std::free(s.entries);
  std::free(s.force_pokes);
  s = InputScript{};
  s_pending_wait = 0;
}
