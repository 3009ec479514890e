// Fixture of the tests of the translated routines of bank 01: the console, calls and
// stand-ins of the bank-00 fixture, with the handler's object record at D and the
// free-slot finders of the object lists as stand-ins.
#pragma once

#include "tests/game/bank00_part05_09_fixture.h"

namespace krvtest {

// A free-slot finder over `count` records of `size` bytes from `base`: the first whose word
// +$00 is 0 (Z set, X = the record), else Z clear. With `index16_on_return` the routine
// leaves 16-bit index registers, as the finder of the main list's second part does.
inline std::function<void(CpuState *)> free_slot_finder(uint16_t base, int count, uint16_t size,
                                                        bool index16_on_return = false) {
  return [=](CpuState *cpu) {
    if (index16_on_return) cpu_unpack_p(cpu, (uint8_t)(cpu_pack_p(cpu) & ~0x10));
    for (int i = 0; i < count; i++) {
      uint16_t x = (uint16_t)(base + i * size);
      if ((cpu->wram[x] | cpu->wram[x + 1]) == 0) {
        cpu->X = x;
        cpu->z = 1;
        return;
      }
    }
    cpu->z = 0;
  };
}

class Bank01Test : public Bank00HighTest {
 public:
  // The object record the handler runs on.
  void object(uint16_t d) { g_cpu.D = d; }
  uint8_t &field(int offset) { return ram((uint16_t)(g_cpu.D + offset)); }
  uint16_t field_word(int offset) { return ram_word((uint16_t)(g_cpu.D + offset)); }
  void set_field_word(int offset, uint16_t v) { set_ram_word((uint16_t)(g_cpu.D + offset), v); }

  // Enters `fn` as a JSR from $01:9000 does (return address $9002 pushed, call kind 2).
  uint32_t jsr(RecompEntryFn fn) {
    g_cpu.S -= 2;
    ram(g_cpu.S + 1) = 0x02;
    ram(g_cpu.S + 2) = 0x90;
    g_cpu.hrv = 2;
    g_cpu.PB = 0x01;
    return fn(&g_cpu);
  }
  // Enters `fn` as the long-call stub of a handler table in bank 00 does: a JSL from
  // $00:F000 (return bank $00 and address $F003 pushed), PB = $01 in the routine.
  uint32_t jsl(RecompEntryFn fn) {
    g_cpu.S -= 3;
    ram(g_cpu.S + 1) = 0x03;
    ram(g_cpu.S + 2) = 0xF0;
    ram(g_cpu.S + 3) = 0x00;
    g_cpu.hrv = 3;
    g_cpu.PB = 0x01;
    uint32_t r = fn(&g_cpu);
    g_cpu.PB = 0x00;
    return r;
  }
};

}  // namespace krvtest
