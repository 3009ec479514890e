// Progress report of the translated game: rows of the dispatch table per bank
// and per source unit, with the slots each declares and the slots whose wrappers
// are built. Reads only the generated table (game/module_v2.h); prints to stdout.
#include <cstdio>
#include <vector>

#include "game/module_v2.h"

namespace {

struct Tally {
  uint32_t rows = 0, empty = 0, declared = 0, built = 0;
  void add(const DispatchEntry &e, uint8_t declared_mask) {
    rows++;
    if (!declared_mask) empty++;
    for (int s = 0; s < 4; s++) {
      declared += (declared_mask >> s) & 1;
      built += e.entries[s] != nullptr;
    }
  }
};

void print_line(const char *name, const Tally &t) {
  double share = t.declared ? 100.0 * t.built / t.declared : 0.0;
  std::printf("%-16s %6u %6u %8u %6u %6.1f%%\n", name, t.rows, t.empty, t.declared, t.built, share);
}

}  // namespace

int main() {
  std::vector<Tally> banks(256), units(g_dispatch_unit_count);
  Tally total;
  for (uint32_t i = 0; i < g_dispatch_table_count; i++) {
    const DispatchEntry &e = g_dispatch_table[i];
    banks[e.pc24 >> 16].add(e, g_dispatch_declared[i]);
    units[g_dispatch_row_unit[i]].add(e, g_dispatch_declared[i]);
    total.add(e, g_dispatch_declared[i]);
  }
  std::printf("%-16s %6s %6s %8s %6s %7s\n", "bank", "rows", "empty", "declared", "built", "built");
  char name[16];
  for (int b = 0; b < 256; b++) {
    if (!banks[b].rows) continue;
    std::snprintf(name, sizeof name, "$%02X", b);
    print_line(name, banks[b]);
  }
  print_line("all", total);
  std::printf("\n%-16s %6s %6s %8s %6s %7s\n", "source unit", "rows", "empty", "declared", "built", "built");
  for (uint32_t u = 0; u < g_dispatch_unit_count; u++) print_line(g_dispatch_units[u].name, units[u]);
  std::printf("\nmodule '%s' identity %s\n", g_module_identity.id, g_module_identity.identity);
  return 0;
}
