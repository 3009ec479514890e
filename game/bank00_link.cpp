// Resolution of call-site records from the generated dispatch table (see
// game/bank00_link.h). The table is constant data, so the records can be resolved
// during static initialisation of the units that hold them.
#include "game/bank00_link.h"

#include "game/module_v2.h"

RecompRoutine bank00_link(uint32_t pc24) {
  RecompRoutine r = {pc24 & 0xFFFFFF, {nullptr, nullptr, nullptr, nullptr}};
  int row = dispatch_row_index(r.pc24);
  if (row >= 0)
    for (int mode = 0; mode < 4; mode++) r.entries[mode] = g_dispatch_table[row].entries[mode];
  return r;
}
