// Benchmark of translated code against the interpreter: a few bank $00 routines of the
// game run natively (through the dispatcher, as a bounce enters them) and through the
// interpreter bridge (as a nested run, no native entry allowed) over the same inputs,
// on a console over a LoROM image that holds the game's code of $00:8000-$A7FF (the
// assembled test program given as the argument). Both runs must end in the same
// state; prints each routine's time per call and the ratio over the whole set.
//
//   bench_translated PROGRAM.bin
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "console/ppu.h"
#include "console/snes.h"
#include "console/snes_other.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp_bridge.h"
#include "runtime/program_module.h"

namespace {

struct Routine {
  const char *name;
  uint32_t pc24;
  uint8_t m, x;
  void (*setup)(uint8_t *wram);
};

void setup_none(uint8_t *) {}
void setup_colour(uint8_t *w) {
  w[0] = 0x21, w[1] = 0x04;
  for (int k = 0; k < 4; k++) w[0x0310 + 2 * k] = 0x84, w[0x0311 + 2 * k] = 0x10;
  g_cpu.X = 0x0010;
  g_cpu.Y = 0x0016;
}
void setup_sound(uint8_t *w) {
  w[0x09D3] = 0x04;
  g_cpu.A = 0xAB42;
  g_cpu.Y = 0x07;
}

// Routines that only touch work RAM and registers and call nothing outside their window.
const Routine kRoutines[] = {
    {"object area clear $00:8841", 0x008841, 1, 1, setup_none},
    {"work RAM clear $00:90DE", 0x0090DE, 1, 1, setup_none},
    {"colour add $00:9893", 0x009893, 1, 0, setup_colour},
    {"sound request $00:857D", 0x00857D, 1, 1, setup_sound},
};

constexpr uint16_t kStackTop = 0x1FF0;

// A LoROM image of `size` bytes with the program at $00:8000 and a header that names
// no coprocessor.
std::vector<uint8_t> make_image(const std::vector<uint8_t> &program, size_t size) {
  std::vector<uint8_t> rom(size, 0);
  memcpy(rom.data(), program.data(), program.size() < 0x7FB0 ? program.size() : 0x7FB0);
  uint8_t *h = rom.data() + 0x7FC0;
  memcpy(h, "BENCH TRANSLATED     ", 21);
  h[21] = 0x20;
  h[23] = 9;
  h[25] = 1;
  h[26] = 0x01;
  h[28] = 0xCB, h[29] = 0xED, h[30] = 0x34, h[31] = 0x12;
  h[60] = 0x00, h[61] = 0x80;
  return rom;
}

// Registers and stack as a JSR from $00:FF00 leaves them; the routine's inputs.
void prepare(const Routine &r, uint8_t *wram) {
  g_cpu.e = 0;
  g_cpu.S = kStackTop;
  g_cpu.D = 0;
  g_cpu.DB = 0x00;
  g_cpu.PB = 0x00;
  g_cpu.A = g_cpu.X = g_cpu.Y = 0;
  cpu_unpack_p(&g_cpu, (uint8_t)(0x04 | r.m << 5 | r.x << 4));
  r.setup(wram);
  cpu_write8(&g_cpu, 0, g_cpu.S--, 0xFF);
  cpu_write8(&g_cpu, 0, g_cpu.S--, 0x02);
  g_recomp_stack_top = 0;
  WatchdogFrameStart();
}

void run_native(const Routine &r) {
  g_cpu.hrv = 2;
  cpu_dispatch_pc_paired(&g_cpu, r.pc24, 2);
}

void run_interpreted(const Routine &r) { interp_bridge_run(&g_cpu, r.pc24); }

struct Outcome {
  std::vector<uint8_t> wram;
  uint16_t A, X, Y, S;
};
Outcome outcome(const uint8_t *wram) {
  return Outcome{std::vector<uint8_t>(wram, wram + 0x20000), g_cpu.A, g_cpu.X, g_cpu.Y, g_cpu.S};
}

// Seconds per call of `run` over `calls` calls, inputs prepared before each.
double time_calls(const Routine &r, uint8_t *wram, void (*run)(const Routine &), int calls) {
  double total = 0;
  for (int i = 0; i < calls; i++) {
    prepare(r, wram);
    auto t0 = std::chrono::steady_clock::now();
    run(r);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  return total / calls;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: bench_translated PROGRAM.bin\n");
    return 2;
  }
  FILE *f = fopen(argv[1], "rb");
  if (!f) {
    fprintf(stderr, "[bench_translated] cannot open the program '%s'\n", argv[1]);
    return 1;
  }
  std::vector<uint8_t> program(0x8000);
  program.resize(fread(program.data(), 1, program.size(), f));
  fclose(f);
  std::vector<uint8_t> image = make_image(program, 0x80000);
  std::vector<uint8_t> wram(0x20000, 0);
  g_snes = snes_init(wram.data());
  if (!g_snes || !snes_loadRom(g_snes, image.data(), (int)image.size())) {
    fprintf(stderr, "[bench_translated] the console refused the image\n");
    return 1;
  }
  snes_reset(g_snes, true);
  g_ppu = g_snes->ppu;
  cpu_state_init(&g_cpu, wram.data());
  g_memsel = 0;

  double native_sum = 0, interp_sum = 0;
  bool same = true;
  for (const Routine &r : kRoutines) {
    cpu_select_program(g_dispatch_table, g_dispatch_table_count, g_ram_routine_guards, g_ram_routine_guard_count);
    prepare(r, wram.data());
    if (!cpu_dispatch_has_entry(&g_cpu, r.pc24)) {
      printf("%-28s no native entry in this build: skipped\n", r.name);
      continue;
    }
    prepare(r, wram.data());
    run_native(r);
    Outcome want = outcome(wram.data());
    double native = time_calls(r, wram.data(), run_native, 200);
    cpu_select_interpreted_program();
    prepare(r, wram.data());
    run_interpreted(r);
    Outcome got = outcome(wram.data());
    bool match = got.wram == want.wram && got.A == want.A && got.X == want.X && got.Y == want.Y && got.S == want.S;
    same = same && match;
    double interp = time_calls(r, wram.data(), run_interpreted, 200);
    native_sum += native;
    interp_sum += interp;
    printf("%-28s native %9.2f us  interpreted %9.2f us  ratio %6.1f%s\n", r.name, native * 1e6, interp * 1e6,
           native > 0 ? interp / native : 0.0, match ? "" : "  (end states differ)");
  }
  printf("translated vs interpreted: ratio %.1f over the set%s\n", native_sum > 0 ? interp_sum / native_sum : 0.0,
         same ? "" : " (some end states differ)");
  return 0;
}
