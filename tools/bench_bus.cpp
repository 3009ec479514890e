// Benchmark of the bus of translated code: a mix of 8- and 16-bit reads and writes
// to work RAM (bank $7E, bank $7F and the low mirror) on a console with a cartridge,
// as translated routines make them. Prints million bus accesses per second.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "console/cart.h"
#include "console/snes.h"
#include "runtime/cpu_state.h"
#include "runtime/runtime_hooks.h"

int main() {
  std::vector<uint8_t> wram(0x20000);
  std::vector<uint8_t> rom(0x80000, 0xEA);
  rtl_install_console_hooks();  // the runtime's sound-port glue, as SnesInit installs it
  Snes *snes = snes_init(wram.data());
  if (!snes || !cart_load(snes->cart, kCartLorom, rom.data(), (int)rom.size(), 0)) return 1;
  g_snes = snes;
  cpu_state_init(&g_cpu, wram.data());
  const int kRounds = 20000000;
  uint32_t sum = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; i++) {
    uint16_t a = (uint16_t)(i & 0x1FFF);
    sum += cpu_read8(&g_cpu, 0x00, a);
    cpu_write8(&g_cpu, 0x7E, (uint16_t)(a + 0x2000), (uint8_t)sum);
    sum += cpu_read16(&g_cpu, 0x7F, (uint16_t)(a * 3));
    cpu_write16(&g_cpu, 0x80, a, (uint16_t)sum);
  }
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printf("bus: %.1f million work-RAM accesses per second (check %u)\n", 4.0 * kRounds / s / 1e6, sum & 0xFF);
  g_snes = nullptr;
  snes_free(snes);
  return 0;
}
