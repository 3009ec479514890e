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
#include "runtime/interp_bridge.h"
#include "runtime/recomp_frame.h"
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
// (RTS 2, RTL 3) and a skip count to answer instead of returning.
struct StubSpec {
  uint32_t pc24 = 0;
  int return_size = 3;
  std::function<void(CpuState *)> effect;
  uint32_t skip = 0;
};

constexpr int kStubSlots = 24;
inline StubSpec g_stub_specs[kStubSlots];
inline std::vector<StubCall> g_stub_calls;

template <int I>
uint32_t stub_body(CpuState *cpu) {
  RECOMP_PROLOGUE();
  const StubSpec &spec = g_stub_specs[I];
  g_stub_calls.push_back({spec.pc24, cpu->A, cpu->X, cpu->Y, cpu->S, cpu->D, cpu->DB, cpu->m, cpu->x, cpu->c});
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

class Bank00Test : public testing::Test {
 protected:
  std::vector<uint8_t> rom;
  std::unique_ptr<Console> console;
  std::vector<DispatchEntry> table;
  int stubs_used = 0;

  Bank00Test() {
    RomSpec spec;
    spec.size = 0x80000;
    rom = make_rom(spec);
  }

  void SetUp() override { boot(); }
  void TearDown() override {
    cpu_select_program(nullptr, 0, nullptr, 0);
    interp_bridge_set_master_deadline(0);
    g_snes = nullptr;
  }

  // A fresh console over the image, g_cpu in native mode with 8-bit registers, D = 0,
  // DB = 0, S = $1FF0, an empty native call stack and no deadline.
  void boot() {
    console = std::make_unique<Console>(rom);
    g_snes = console->snes;
    cpu_state_init(&g_cpu, console->wram.data());
    g_cpu.e = 0;
    g_cpu.S = 0x1FF0;
    g_recomp_stack_top = 0;
    g_recomp_stack_overflow = 0;
    g_tailcall_context_valid = 0;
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

  // ---- Stand-ins for routines of other units ----------------------------------------------

  // Puts a recording stand-in at pc24 in every width (a copy of the built-in dispatch
  // table with that row replaced or added becomes the active table).
  void stub(uint32_t pc24, int return_size, std::function<void(CpuState *)> effect = {}, uint32_t skip = 0) {
    ASSERT_LT(stubs_used, kStubSlots);
    int slot = stubs_used++;
    g_stub_specs[slot] = StubSpec{pc24, return_size, std::move(effect), skip};
    if (table.empty()) table.assign(g_dispatch_table, g_dispatch_table + g_dispatch_table_count);
    auto it = std::lower_bound(table.begin(), table.end(), pc24,
                               [](const DispatchEntry &e, uint32_t pc) { return e.pc24 < pc; });
    if (it == table.end() || it->pc24 != pc24) it = table.insert(it, DispatchEntry{pc24, {}, 0});
    for (auto &e : it->entries) e = kStubEntries[slot];
    cpu_select_program(table.data(), (uint32_t)table.size(), g_ram_routine_guards, g_ram_routine_guard_count);
  }
  // The calls that reached the stand-in at pc24, in order.
  std::vector<StubCall> calls_to(uint32_t pc24) const {
    std::vector<StubCall> out;
    for (const StubCall &c : g_stub_calls)
      if (c.pc24 == pc24) out.push_back(c);
    return out;
  }
};

}  // namespace krvtest
