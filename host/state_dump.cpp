// State dumps (least form, see state_dump.h): the work RAM only.
#include "host/state_dump.h"

#include <cstdio>

#include "runtime/cpu_state.h"

int snes_state_dump(const char *dir, const char *name, const uint32_t *, int, int, int, uint32_t) {
  if (!name || !g_cpu.wram) return -1;
  char path[1024];
  if (dir && *dir) {
    std::snprintf(path, sizeof path, "%s/%s.wram.bin", dir, name);
  } else {
    std::snprintf(path, sizeof path, "%s.wram.bin", name);
  }
  FILE *f = std::fopen(path, "wb");
  if (!f) {
    std::fprintf(stderr, "state_dump: cannot open '%s'\n", path);
    return -1;
  }
  const size_t kWramBytes = 0x20000;
  bool ok = std::fwrite(g_cpu.wram, 1, kWramBytes, f) == kWramBytes;
  ok = std::fclose(f) == 0 && ok;
  return ok ? 0 : -1;
}
