// Benchmark of the interpreter bridge's run core: a scheduler slice (quiescence form,
// with its bus shims, clock and sound accounting, state ring and diagnostic rings) runs
// a loop of work-RAM loads, arithmetic, stores, a subroutine call and branches in bank
// $7E on a console without a cartridge, and prints interpreted instructions per second.
// The same program then runs in a bare interpreter over a flat memory: the line
// "ns/insn" gives both costs per instruction and their ratio. Last, a branch to itself
// runs in slices the way a frame driver runs a game that waits (each slice stops as
// quiescent after 65 steps): the line "idle loop" gives its cost per step. An optional
// argument sets the master clocks of the slice (default 400,000,000).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp816.h"
#include "runtime/interp_bridge.h"
#include "runtime/rtl_game.h"

namespace {

const uint8_t kProgram[] = {
    0xA2, 0x20,        // 0800 loop: LDX #$20
    0xB5, 0x40,        // 0802 inner: LDA $40,X
    0x18,              // 0804 CLC
    0x65, 0x10,        // 0805 ADC $10
    0x85, 0x10,        // 0807 STA $10
    0x20, 0x20, 0x08,  // 0809 JSR $0820
    0xCA,              // 080C DEX
    0xD0, 0xF3,        // 080D BNE inner
    0x80, 0xEF,        // 080F BRA loop
};
const uint8_t kSubroutine[] = {
    0xE6, 0x12,  // 0820 INC $12
    0x60,        // 0822 RTS
};

std::vector<uint8_t> s_flat(1 << 24);
uint8_t flat_read(void *, uint32_t a) { return s_flat[a & 0xFFFFFF]; }
void flat_write(void *, uint32_t a, uint8_t v) { s_flat[a & 0xFFFFFF] = v; }

// Nanoseconds per instruction of the bare interpreter on the same program.
double bare_ns_per_insn() {
  for (size_t i = 0; i < sizeof kProgram; i++) s_flat[0x7E0800 + i] = kProgram[i];
  for (size_t i = 0; i < sizeof kSubroutine; i++) s_flat[0x7E0820 + i] = kSubroutine[i];
  Interp816 *ip = interp816_init(nullptr, flat_read, flat_write);
  if (!ip) return 0;
  interp816_reset(ip);
  ip->e = 0;
  interp816_setFlags(ip, 0x34);
  ip->S = 0x1FFF;
  ip->PB = 0x7E;
  ip->PC = 0x0800;
  const uint64_t steps = 50000000;
  uint64_t cycles = 0;
  auto start = std::chrono::steady_clock::now();
  for (uint64_t i = 0; i < steps; i++) cycles += (uint64_t)interp816_runOpcode(ip);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  interp816_free(ip);
  return cycles ? seconds * 1e9 / (double)steps : 0;
}

// Nanoseconds per step of a branch to itself at $7E:0900, run in slices for `clocks`.
double idle_ns_per_step(uint64_t clocks) {
  g_ram[0x0900] = 0x80;  // BRA $0900
  g_ram[0x0901] = 0xFE;
  uint64_t insns = interp816_insns_total(), end = g_cpu.master_cycles + clocks;
  auto start = std::chrono::steady_clock::now();
  while (g_cpu.master_cycles < end) {
    interp_bridge_set_master_deadline(end);
    interp_bridge_run_until_quiescent(&g_cpu, 0x7E0900);
    interp_bridge_set_master_deadline(0);
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double ran = (double)(interp816_insns_total() - insns);
  return ran > 0 ? seconds * 1e9 / ran : 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (!SnesInit(nullptr, 0)) return 1;
  for (size_t i = 0; i < sizeof kProgram; i++) g_ram[0x0800 + i] = kProgram[i];
  for (size_t i = 0; i < sizeof kSubroutine; i++) g_ram[0x0820 + i] = kSubroutine[i];
  cpu_select_interpreted_program();
  g_cpu.e = 0;
  cpu_unpack_p(&g_cpu, 0x34);
  g_cpu.S = 0x1FFF;
  // About 1,100 frames of console time; a first argument gives another count (profiling).
  const uint64_t clocks = argc > 1 ? strtoull(argv[1], nullptr, 10) : 400000000;
  uint64_t insns = interp816_insns_total();
  auto start = std::chrono::steady_clock::now();
  interp_bridge_set_master_deadline(g_cpu.master_cycles + clocks);
  interp_bridge_run_until_quiescent(&g_cpu, 0x7E0800);
  interp_bridge_set_master_deadline(0);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double ran = (double)(interp816_insns_total() - insns);
  printf("interp bridge: %.2f M instructions/s\n", seconds > 0 ? ran / seconds / 1e6 : 0.0);
  double bridge_ns = ran > 0 ? seconds * 1e9 / ran : 0, bare_ns = bare_ns_per_insn();
  printf("ns/insn: bridge %.1f bare %.1f ratio %.2f\n", bridge_ns, bare_ns, bare_ns > 0 ? bridge_ns / bare_ns : 0.0);
  printf("idle loop: %.1f ns/step\n", idle_ns_per_step(clocks / 10));
  return 0;
}
