// Fixture of the tests of the translated routines of $00:A800-$00:CFFF: a console over
// a synthetic LoROM image that holds only the tables a test writes into it, g_cpu on
// the console's work RAM, calls that enter a routine the way a JSR or JSL does, and
// stand-ins for the routines of other units that record their calls.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/common_rtl.h"
#include "runtime/interp816.h"
#include "runtime/interp_bridge.h"
#include "runtime/recomp_frame.h"
#include "support/test_support.h"
#include "tests/console/console_fixture.h"

namespace krvtest {

// Offset of a LoROM address (banks $00-$7D and their mirrors, $8000-$FFFF) in the image.
inline uint32_t lorom_offset(uint32_t addr24) {
  return ((addr24 >> 16) & 0x7F) * 0x8000 + ((addr24 & 0xFFFF) - 0x8000);
}

// One call that reached a stand-in: the registers it was entered with.
struct StubCall {
  uint32_t pc24;
  uint16_t a, x, y, s, d;
  uint8_t db, m, x_flag, c;
};

// What a stand-in does: its effect on the registers and memory, the way it returns
// (RTS 2, RTL 3) and a skip count to answer instead of returning; or, with
// `interpret`, the cartridge's code at its address run in the interpreter until it
// returns past its frame.
struct StubSpec {
  uint32_t pc24 = 0;
  int return_size = 3;
  std::function<void(CpuState *)> effect;
  uint32_t skip = 0;
  bool interpret = false;
};

constexpr int kStubSlots = 64;
inline StubSpec g_stub_specs[kStubSlots];
inline std::vector<StubCall> g_stub_calls;

// ---- The interpreter on g_cpu and the console bus ------------------------------------------

inline uint8_t interp_bus_read(void *, uint32_t a) { return cpu_read8(&g_cpu, (uint8_t)(a >> 16), (uint16_t)a); }
inline void interp_bus_write(void *, uint32_t a, uint8_t v) { cpu_write8(&g_cpu, (uint8_t)(a >> 16), (uint16_t)a, v); }

// Runs the code at pc24 with g_cpu's registers until `done` holds before a step (at
// most max_steps steps); g_cpu takes the registers back. Returns the CPU cycles run.
template <class Done>
uint64_t interpret(uint32_t pc24, Done done, int max_steps = 4000000) {
  Interp816 *ip = interp816_init(nullptr, interp_bus_read, interp_bus_write);
  interp816_set_brk_hook_enabled(ip, false);
  interp816_reset(ip);
  CpuState &c = g_cpu;
  ip->A = c.A, ip->X = c.X, ip->Y = c.Y, ip->S = c.S, ip->D = c.D, ip->DB = c.DB;
  ip->PB = (uint8_t)(pc24 >> 16), ip->PC = (uint16_t)pc24;
  ip->e = 0;
  interp816_setFlags(ip, cpu_pack_p(&c));
  ip->irq_wanted = ip->nmi_wanted = 0;
  uint64_t cycles = 0;
  for (int steps = 0; steps < max_steps && !done(*ip) && !ip->stopped; steps++) cycles += interp816_runOpcode(ip);
  c.A = ip->A, c.X = ip->X, c.Y = ip->Y, c.S = ip->S, c.D = ip->D, c.DB = ip->DB, c.PB = ip->PB;
  cpu_unpack_p(&c, interp816_getFlags(ip));
  interp816_free(ip);
  return cycles;
}

template <int I>
uint32_t stub_body(CpuState *cpu) {
  RECOMP_PROLOGUE();
  const StubSpec &spec = g_stub_specs[I];
  g_stub_calls.push_back({spec.pc24, cpu->A, cpu->X, cpu->Y, cpu->S, cpu->D, cpu->DB, cpu->m, cpu->x, cpu->c});
  if (spec.interpret) {
    uint16_t s0 = cpu->S;
    uint8_t pb = cpu->PB;
    uint64_t n = interpret(spec.pc24, [s0](const Interp816 &ip) { return (int16_t)(ip.S - s0) > 0; });
    cpu->PB = pb;
    cpu->cpu_cycles += n;
    cpu->master_cycles += n * 8;
    RecompStackPop();
    return 0;
  }
  if (spec.effect) spec.effect(cpu);
  if (spec.skip) {
    RecompStackPop();
    return spec.skip;
  }
  if (spec.return_size == 2) return recomp_return<2>(cpu, rf_, spec.pc24);
  return recomp_return<3>(cpu, rf_, spec.pc24);
}
template <int I>
uint32_t stub_entry(CpuState *cpu) {
  return recomp_enter<stub_body<I>>(cpu, "test_stub", (uint16_t)g_stub_specs[I].pc24);
}
template <int... I>
constexpr std::array<RecompEntryFn, sizeof...(I)> stub_entries(std::integer_sequence<int, I...>) {
  return {stub_entry<I>...};
}
inline const std::array<RecompEntryFn, kStubSlots> kStubEntries =
    stub_entries(std::make_integer_sequence<int, kStubSlots>());

// Routines of other units that the translated ones call: the test image holds an RTS
// or RTL at each, and at the free-slot finder 02:D8A7 its behaviour (the first record
// of $0D18-$10D7 whose word +$00 is 0 with Z set, else X = $10D8 with Z clear).
constexpr uint32_t kNearCallees[] = {0x008561, 0x0081A3, 0x0081C0, 0x008691, 0x009571,
                                     0x00D2D7, 0x00D373, 0x00D3C9, 0x00D4AF};
constexpr uint32_t kFarCallees[] = {0x00E97B, 0x01802B, 0x018129, 0x0180B8, 0x01819A, 0x0181BC,
                                    0x0181D3, 0x018156, 0x01804A, 0x02D636, 0x02E016, 0x03B97C,
                                    0x03807D, 0x0386E9, 0x04B967, 0x04B94A, 0x04BCA2, 0x07FBDB};
constexpr uint8_t kFreeSlotFinder[] = {0xC2, 0x30, 0xA2, 0x18, 0x0D, 0xBD, 0x00, 0x00, 0xF0, 0x10,
                                       0x8A, 0x18, 0x69, 0x40, 0x00, 0xAA, 0xE0, 0xD8, 0x10, 0x90,
                                       0xF0, 0xE2, 0x20, 0xA9, 0x01, 0x6B, 0xE2, 0x22, 0x6B};

class Bank00HighTest : public testing::Test {
 public:
  std::vector<uint8_t> rom;
  std::unique_ptr<Console> console;
  std::vector<DispatchEntry> table;
  int stubs_used = 0;

  Bank00HighTest() {
    RomSpec layout;
    layout.size = 0x80000;
    rom = make_rom(layout);
    put_program();
  }

  // The routines' own code ($A800-$D0FF, tests/asm/bank00_a800_cfff.s) at their ROM
  // addresses, so that the interpreter can run them where native code hands over, and
  // an RTS or RTL at each routine of another unit that they call.
  void put_program() {
    std::vector<uint8_t> image = read_file(asm_program("bank00_a800_cfff"));
    if (image.size() == 0x8000) std::copy(image.begin() + 0x2800, image.begin() + 0x5100, rom.begin() + 0x2800);
    for (uint32_t pc : kNearCallees) rom[lorom_offset(pc)] = 0x60;
    for (uint32_t pc : kFarCallees) rom[lorom_offset(pc)] = 0x6B;
    std::copy(std::begin(kFreeSlotFinder), std::end(kFreeSlotFinder), rom.begin() + lorom_offset(0x02D8A7));
  }

  void SetUp() override { boot(); }
  void TearDown() override {
    cpu_select_program(nullptr, 0, nullptr, 0);
    interp_bridge_set_master_deadline(0);
    g_snes = nullptr;
  }

  // A fresh console over the image, g_cpu in native mode with 8-bit registers, D = 0,
  // DB = 0, S = $01F0 (below it the stack page), an empty native call stack and no deadline.
  void boot() {
    console = std::make_unique<Console>(rom);
    g_snes = console->snes;
    cpu_state_init(&g_cpu, console->wram.data());
    g_cpu.e = 0;
    g_cpu.S = 0x01F0;
    g_recomp_stack_top = 0;
    g_recomp_stack_overflow = 0;
    g_tailcall_context_valid = 0;
    g_recomp_deadline_defer = 0;
    snes_refresh_state_set(0, 0);
    interp_bridge_set_master_deadline(0);
    cpu_select_program(nullptr, 0, nullptr, 0);
    g_stub_calls.clear();
    stubs_used = 0;
    table.clear();
  }

  // ---- Memory -----------------------------------------------------------------------

  uint8_t &ram(uint32_t offset) { return console->wram[offset & 0x1FFFF]; }
  uint16_t ram_word(uint32_t offset) { return (uint16_t)(ram(offset) | ram(offset + 1) << 8); }
  void set_ram_word(uint32_t offset, uint16_t v) {
    ram(offset) = (uint8_t)v;
    ram(offset + 1) = (uint8_t)(v >> 8);
  }
  void set_ram(uint32_t offset, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) ram(offset++) = b;
  }
  // ROM bytes of the loaded image at a LoROM address.
  uint8_t &rom_at(uint32_t addr24) { return g_snes->cart->rom[lorom_offset(addr24)]; }
  void set_rom(uint32_t addr24, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) rom_at(addr24++) = b;
  }
  void set_rom_word(uint32_t addr24, uint16_t v) {
    rom_at(addr24) = (uint8_t)v;
    rom_at(addr24 + 1) = (uint8_t)(v >> 8);
  }

  // ---- Registers ----------------------------------------------------------------------

  void widths(int m, int x) {
    cpu_unpack_p(&g_cpu, (uint8_t)((cpu_pack_p(&g_cpu) & ~0x30) | (m ? 0x20 : 0) | (x ? 0x10 : 0)));
  }

  // ---- Calls ------------------------------------------------------------------------------

  // Enters `fn` as a JSR from $00:9000 does (return address $9002 pushed, call kind 2).
  uint32_t jsr(RecompEntryFn fn) {
    g_cpu.S -= 2;
    ram(g_cpu.S + 1) = 0x02;
    ram(g_cpu.S + 2) = 0x90;
    g_cpu.hrv = 2;
    g_cpu.PB = 0;
    return fn(&g_cpu);
  }
  // Enters `fn` as a JSL from $01:9000 does (return bank $01 and address $9003 pushed).
  uint32_t jsl(RecompEntryFn fn) {
    g_cpu.S -= 3;
    ram(g_cpu.S + 1) = 0x03;
    ram(g_cpu.S + 2) = 0x90;
    ram(g_cpu.S + 3) = 0x01;
    g_cpu.hrv = 3;
    g_cpu.PB = 0;
    uint32_t r = fn(&g_cpu);
    g_cpu.PB = 0x01;
    return r;
  }

  // Calls target24 the way the frame scheduler reaches translated code: a JSR ($20)
  // or JSL ($22) at $00:0800 in work RAM, followed by WAI, runs in a scheduler slice and
  // bounces into the routine; the slice's deadline falls `after` master clocks past
  // the interpreted call (46 clocks for the JSR, 62 for the JSL). Returns the run's result.
  int slice(uint32_t target24, bool long_call, uint64_t after) {
    int n = 0;
    ram(0x0800 + n++) = long_call ? 0x22 : 0x20;
    ram(0x0800 + n++) = (uint8_t)target24;
    ram(0x0800 + n++) = (uint8_t)(target24 >> 8);
    if (long_call) ram(0x0800 + n++) = (uint8_t)(target24 >> 16);
    ram(0x0800 + n) = 0xCB;
    g_cpu.PB = 0;
    interp_bridge_set_master_deadline(g_cpu.master_cycles + (long_call ? 62 : 46) + after);
    int r = interp_bridge_run_until_quiescent(&g_cpu, 0x000800);
    interp_bridge_set_master_deadline(0);
    return r;
  }

  // ---- Stand-ins for routines of other units ----------------------------------------------

  // Puts a recording stand-in at pc24 in every width (a copy of the built-in dispatch
  // table with that row replaced or added becomes the active table).
  void stub(uint32_t pc24, int return_size, std::function<void(CpuState *)> effect = {}, uint32_t skip = 0,
            bool interpret = false) {
    ASSERT_LT(stubs_used, kStubSlots);
    int slot = stubs_used++;
    g_stub_specs[slot] = StubSpec{pc24, return_size, std::move(effect), skip, interpret};
    if (table.empty()) table.assign(g_dispatch_table, g_dispatch_table + g_dispatch_table_count);
    auto it = std::lower_bound(table.begin(), table.end(), pc24,
                               [](const DispatchEntry &e, uint32_t pc) { return e.pc24 < pc; });
    if (it == table.end() || it->pc24 != pc24) it = table.insert(it, DispatchEntry{pc24, {}, 0});
    for (auto &e : it->entries) e = kStubEntries[slot];
    cpu_select_program(table.data(), (uint32_t)table.size(), g_ram_routine_guards, g_ram_routine_guard_count);
  }
  // The cartridge's code at pc24 run by the interpreter whenever native code calls or
  // jumps there (a stand-in for the interpreter bridge's tier entries).
  void stub_interpreted(uint32_t pc24) { stub(pc24, 0, {}, 0, true); }
  // The calls that reached the stand-in at pc24, in order.
  std::vector<StubCall> calls_to(uint32_t pc24) const {
    std::vector<StubCall> out;
    for (const StubCall &c : g_stub_calls)
      if (c.pc24 == pc24) out.push_back(c);
    return out;
  }
};

}  // namespace krvtest
