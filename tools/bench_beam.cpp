// Benchmark of the beam catch-up: syncs the console's beam forward in small steps,
// as register accesses of translated code do, with HDMA on the beam and the timer
// interrupt enabled, and prints syncs per second of host time.
#include <chrono>
#include <cstdio>
#include <vector>

#include "console/dma.h"
#include "console/snes.h"
#include "runtime/runtime_hooks.h"

int main() {
  std::vector<uint8_t> wram(0x20000, 0);
  rtl_install_console_hooks();  // the runtime's sound-port glue, as SnesInit installs it
  Snes *snes = snes_init(wram.data());
  snes_reset(snes, true);
  wram[0x1000] = 0xFF;  // one HDMA channel writing the work-RAM port every line
  snes_write(snes, 0x4301, 0x80);
  snes_write(snes, 0x4303, 0x10);
  snes_write(snes, 0x4304, 0x7E);
  snes_writeReg(snes, 0x420C, 0x01);
  snes_writeReg(snes, 0x4207, 0x40);
  snes_writeReg(snes, 0x4200, 0x11);
  const uint64_t kSyncs = 20000000;
  uint64_t t = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (uint64_t i = 0; i < kSyncs; i++) {
    t += 37;
    snes_sync_master_clock(snes, t);
    snes->irq_flag = 0;
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printf("%.0f\n", (double)kSyncs / secs);
  snes_free(snes);
  return 0;
}
