// Benchmark of the dispatch lookup: cpu_dispatch_has_entry over the game's generated
// table (every row address in turn, in both halves of the ROM mirror), as return
// epilogues and the interpreter's call bounce ask it. Prints million lookups per second.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "runtime/common_rtl.h"

int main() {
  std::vector<uint8_t> wram(0x20000);
  cpu_state_init(&g_cpu, wram.data());
  cpu_select_program(nullptr, 0, nullptr, 0);
  std::vector<uint32_t> pcs;
  for (uint32_t i = 0; i < g_dispatch_table_count; i++) {
    uint32_t pc = g_dispatch_table[i].pc24;
    if ((pc >> 16) == 0x7E || (pc >> 16) == 0x7F) continue;  // guarded work-RAM rows report vetoes
    pcs.push_back(pc);
    pcs.push_back(pc ^ 0x800000);
  }
  if (pcs.empty()) {
    printf("dispatch: the generated table is empty\n");
    return 0;
  }
  const int kRounds = 10000000;
  uint32_t found = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; i++) found += (uint32_t)cpu_dispatch_has_entry(&g_cpu, pcs[(size_t)i % pcs.size()]);
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printf("dispatch: %.1f million lookups per second over %u rows (%u found)\n", kRounds / s / 1e6,
         (unsigned)g_dispatch_table_count, found);
  return 0;
}
