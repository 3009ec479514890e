// Benchmark of the rollback round trip that run-ahead makes every frame: a rollback
// snapshot of a console with a Cx4-sized body saved to memory and loaded back (dry
// run, real load, run-back residue). Prints microseconds per save and load pair.
#include <chrono>
#include <cstdio>
#include <vector>

#include "runtime/rollback.h"
#include "runtime/rtl_game.h"

int main() {
  if (!SnesInit(nullptr, 0)) return 1;
  std::vector<uint8_t> blob(RtlRollbackSnapshotBound());
  const int kRounds = 2000;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; i++) {
    size_t n = RtlRollbackSaveToMemory(blob.data(), blob.size());
    if (!n || !RtlRollbackLoadFromMemory(blob.data(), n)) return 1;
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printf("%.1f\n", secs * 1e6 / kRounds);
  return 0;
}
