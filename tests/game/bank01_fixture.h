// Fixture of the tests of the translated routines of bank 01: the console, calls and
// stand-ins of the bank-00 fixture, with the handler's object record at D and the
// free-slot finders of the object lists as stand-ins.
//
// Bank01DiffTest: a console over a synthetic LoROM image that holds the bank's 65816
// code as the tests read it (tests/asm/bank01_*.s), small 65816 stand-ins at the
// routines of other units, and a differential run: a routine entered natively must end
// where the interpreter ends running its code, and a native run stopped by the frame
// deadline at each of its blocks in turn must end there too once the interpreter
// resumes it. Registers, flags, work RAM, the picture unit and the DMA channels are
// compared. KRV_DIFF_ALL=1 goes on past the first failing case, KRV_DIFF_LIST=1 prints
// the addresses each case yielded at, KRV_DIFF_TRACE=1 the interpreter's steps.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "console/cart.h"
#include "console/cx4.h"
#include "console/dma.h"
#include "console/ppu.h"
#include "support/test_support.h"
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
  // The bank the routines under test run in (bank 02's fixture sets $02).
  uint8_t bank = 0x01;
  uint32_t bank24() const { return (uint32_t)bank << 16; }

  // The object record the handler runs on.
  void object(uint16_t d) { g_cpu.D = d; }
  uint8_t &field(int offset) { return ram((uint16_t)(g_cpu.D + offset)); }
  uint16_t field_word(int offset) { return ram_word((uint16_t)(g_cpu.D + offset)); }
  void set_field_word(int offset, uint16_t v) { set_ram_word((uint16_t)(g_cpu.D + offset), v); }

  // Enters `fn` as a JSR from $9000 of its bank does (return address $9002 pushed, call kind 2).
  uint32_t jsr(RecompEntryFn fn) {
    g_cpu.S -= 2;
    ram(g_cpu.S + 1) = 0x02;
    ram(g_cpu.S + 2) = 0x90;
    g_cpu.hrv = 2;
    g_cpu.PB = bank;
    return fn(&g_cpu);
  }
  // Enters `fn` as the long-call stub of a handler table in bank 00 does: a JSL from
  // $00:F000 (return bank $00 and address $F003 pushed), PB = the bank in the routine.
  uint32_t jsl(RecompEntryFn fn) {
    g_cpu.S -= 3;
    ram(g_cpu.S + 1) = 0x03;
    ram(g_cpu.S + 2) = 0xF0;
    ram(g_cpu.S + 3) = 0x00;
    g_cpu.hrv = 3;
    g_cpu.PB = bank;
    uint32_t r = fn(&g_cpu);
    g_cpu.PB = 0x00;
    return r;
  }
};

// The console state outside work RAM that a routine could touch.
struct Bank01Io {
  uint8_t regs[kPpuRegBlockSize];
  std::vector<uint8_t> mem;
  DmaChannel dma[8];
  uint8_t nmi_enable;
  std::vector<uint8_t> cx4;  // the Cx4 data RAM, when the cartridge has one
};

struct Bank01End {
  CpuState cpu;
  std::vector<uint8_t> wram;
  Bank01Io io;
  uint64_t cycles;
};

class Bank01DiffTest;

// One routine entered with D = the record: by JSR from a trampoline in the routine's
// bank (`near`, at $FF00 unless the test moves it), or by JSL from $00:0800 in work RAM;
// `setup` writes the cells that matter after the work RAM has been filled with seeded noise.
struct Bank01Case {
  const char *name;
  uint16_t entry;
  bool near;
  std::function<void(Bank01DiffTest &, std::mt19937 &)> setup;
  int m = 1, x = 1;
  // Routines built from their effects charge cycles by blocks the description does not
  // give: only their end state is compared.
  bool cycles = true;
  // The interpreter charges an indexed read as the console does; the translated blocks
  // leave some of it out (bank 01 $A000-$AFFF: the cycle of a 16-bit index that crosses
  // no page; $B000-$CFFF: the page-crossing cycle). A case whose path makes such a read
  // compares everything but the cycles.
  bool index_cycles = false;
};

// A routine of another unit and the 65816 code that stands in for it.
struct Bank01Callee {
  uint32_t pc24;
  std::vector<uint8_t> code;
};

class Bank01DiffTest : public Bank01Test {
 public:
  static constexpr uint16_t kCallPc = 0x0800;
  static constexpr uint16_t kCallerS = 0x01F0;
  // The JSR of the near calls stands at this address of the bank (a test whose code
  // reaches $FF00 moves it).
  uint16_t trampoline_pc = 0xFF00;
  uint32_t trampoline() const { return bank24() | trampoline_pc; }

  std::vector<Bank01Callee> callees;

  // `units`: the assembled images of bank `of_bank` and the windows they stand for.
  Bank01DiffTest(std::initializer_list<const char *> units, std::initializer_list<Bank01Callee> list,
                 uint8_t of_bank = 0x01)
      : callees(list) {
    bank = of_bank;
    // $DB is the images' fill, but also a byte of real code (a branch back by $25):
    // an address that no image fills with anything else gets the $DB.
    std::vector<bool> filled(0x8000, false);
    for (const char *u : units) {
      std::vector<uint8_t> image = read_file(asm_program(u));
      present = present && image.size() == 0x8000;
      if (image.size() != 0x8000) continue;
      for (uint32_t a = 0x8000; a < 0x10000; a++)
        if (image[a - 0x8000] != 0xDB) {
          rom[lorom_offset(bank24() | a)] = image[a - 0x8000];
          filled[a - 0x8000] = true;
        }
    }
    for (uint32_t a = 0x8000; a < 0x10000; a++)
      if (!filled[a - 0x8000]) rom[lorom_offset(bank24() | a)] = 0xDB;
    for (const Bank01Callee &c : callees) std::copy(c.code.begin(), c.code.end(), rom.begin() + lorom_offset(c.pc24));
  }
  bool present = true;

  uint8_t &rec(uint16_t d, int field) { return ram((uint16_t)(d + field)); }

  Bank01Io io_take() {
    Bank01Io io;
    Ppu *p = g_snes->ppu;
    memcpy(io.regs, ppu_reg_block(p), kPpuRegBlockSize);
    io.mem.assign(ppu_mem_block(p), ppu_mem_block(p) + kPpuMemBlockSize);
    memcpy(io.dma, g_snes->dma->channel, sizeof io.dma);
    io.nmi_enable = g_snes->nmi_enable;
    if (Cx4 *c = g_snes->cart->cx4) io.cx4.assign(c->ram, c->ram + kCx4DataRamSize);
    return io;
  }
  Bank01End end(uint64_t cycles) { return Bank01End{g_cpu, console->wram, io_take(), cycles}; }

  static void expect_same(const Bank01End &got, const Bank01End &want, const std::string &what, bool cycles) {
    SCOPED_TRACE(what);
    const CpuState &g = got.cpu, &w = want.cpu;
    EXPECT_EQ(g.A, w.A);
    EXPECT_EQ(g.X, w.X);
    EXPECT_EQ(g.Y, w.Y);
    EXPECT_EQ(g.S, w.S);
    EXPECT_EQ(g.D, w.D);
    EXPECT_EQ(g.DB, w.DB);
    EXPECT_EQ(g.PB, w.PB);
    EXPECT_EQ(cpu_pack_p(&g), cpu_pack_p(&w));
    auto first_diff = [](const char *what, const uint8_t *a, const uint8_t *b, size_t n) {
      std::string at;
      int count = 0;
      for (size_t i = 0; i < n; i++)
        if (a[i] != b[i] && count++ < 6) {
          char one[40];
          snprintf(one, sizeof one, " $%zX: %02X vs %02X", i, a[i], b[i]);
          at += one;
        }
      if (count) ADD_FAILURE() << what << " differs (interpreted vs native) at" << at;
    };
    first_diff("work RAM", got.wram.data(), want.wram.data(), got.wram.size());
    first_diff("PPU registers", got.io.regs, want.io.regs, kPpuRegBlockSize);
    first_diff("CGRAM/OAM/VRAM", got.io.mem.data(), want.io.mem.data(), got.io.mem.size());
    first_diff("DMA channels", reinterpret_cast<const uint8_t *>(got.io.dma),
               reinterpret_cast<const uint8_t *>(want.io.dma), sizeof got.io.dma);
    EXPECT_EQ(got.io.nmi_enable, want.io.nmi_enable);
    if (got.io.cx4.size() == want.io.cx4.size())
      first_diff("Cx4 RAM", got.io.cx4.data(), want.io.cx4.data(), got.io.cx4.size());
    if (cycles) {
      EXPECT_EQ(got.cycles, want.cycles);
    }
  }

  // A routine built from its effects is compared on what its description gives: memory
  // and the stack, data bank, direct page and register widths at the return; not the
  // scratch registers and flags it leaves, nor the return addresses its calls leave
  // below the stack.
  static void only_described(Bank01End &got, const Bank01End &native) {
    for (uint32_t a = 0x0100; a <= native.cpu.S && a < 0x0200; a++) got.wram[a] = native.wram[a];
    const uint8_t m = got.cpu.m, x = got.cpu.x;
    got.cpu.A = native.cpu.A, got.cpu.X = native.cpu.X, got.cpu.Y = native.cpu.Y;
    cpu_unpack_p(&got.cpu, cpu_pack_p(&native.cpu));
    got.cpu.m = m, got.cpu.x = x;
    cpu_mirrors_to_p(&got.cpu);
  }

  struct Start {
    std::vector<uint8_t> wram;
    CpuState cpu;
    Bank01Io io;
  };
  void restore(const Start &s) {
    console->wram = s.wram;
    g_cpu = s.cpu;
    g_cpu.wram = console->wram.data();
    Ppu *p = g_snes->ppu;
    memcpy(ppu_reg_block(p), s.io.regs, kPpuRegBlockSize);
    memcpy(ppu_mem_block(p), s.io.mem.data(), s.io.mem.size());
    memcpy(g_snes->dma->channel, s.io.dma, sizeof s.io.dma);
    g_snes->nmi_enable = s.io.nmi_enable;
    if (Cx4 *c = g_snes->cart->cx4; c && s.io.cx4.size() == kCx4DataRamSize)
      std::copy(s.io.cx4.begin(), s.io.cx4.end(), c->ram);
    snes_refresh_state_set(0, 0);
    g_recomp_stack_top = 0;
    g_recomp_stack_overflow = 0;
    g_tailcall_context_valid = 0;
  }

  // Runs one case with one seed; false when the build has no native entry for it.
  // `resumed` collects the addresses at which the native run yielded.
  static int failures() { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

  bool run(const Bank01Case &c, uint32_t seed, std::set<uint32_t> &resumed) {
    const int failed_before = failures();
    SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
    boot();
    for (const Bank01Callee &k : callees) stub_interpreted(k.pc24);
    std::mt19937 rng(seed);
    for (auto &b : console->wram) b = (uint8_t)rng();
    widths(c.m, c.x);
    g_cpu.A = (uint16_t)rng();
    g_cpu.X = c.x ? (uint8_t)rng() : (uint16_t)rng();
    g_cpu.Y = c.x ? (uint8_t)rng() : (uint16_t)rng();
    g_cpu.D = (seed & 1) ? 0x1018 : 0x1100;
    g_cpu.DB = 0;
    g_cpu.n = rng() & 1, g_cpu.v = rng() & 1, g_cpu.z = rng() & 1, g_cpu.c = rng() & 1;
    g_cpu.d = 0;
    g_cpu.i = 1;
    g_cpu.e = 0;
    g_cpu.master_cycles = 1000000;
    g_cpu.cpu_cycles = 0;
    if (c.setup) c.setup(*this, rng);
    cpu_mirrors_to_p(&g_cpu);
    const uint32_t first = c.near ? trampoline() : (bank24() | c.entry);
    set_ram(kCallPc, {0x22, (uint8_t)first, (uint8_t)(first >> 8), (uint8_t)(first >> 16), 0xCB});
    set_rom(trampoline(), {0x20, (uint8_t)c.entry, (uint8_t)(c.entry >> 8), 0x6B});
    set_ram(kCallerS - 2, {0x03, 0x08, 0x00});
    g_cpu.S = kCallerS - 3;
    if (c.near) {
      set_ram(kCallerS - 4, {(uint8_t)(trampoline_pc + 2), (uint8_t)(trampoline_pc >> 8)});
      g_cpu.S = kCallerS - 5;
    }
    g_cpu.hrv = c.near ? 2 : 3;
    g_cpu.PB = bank;
    const uint8_t done_pb = c.near ? bank : 0x00;
    const uint16_t done_pc = c.near ? (uint16_t)(trampoline_pc + 3) : 0x0804;
    auto returned = [done_pb, done_pc](const Interp816 &ip) { return ip.PB == done_pb && ip.PC == done_pc; };
    RecompEntryFn fn = _cpu_dispatch_lookup(&g_cpu, bank24() | c.entry);
    if (!fn) return false;
    const Start s0{console->wram, g_cpu, io_take()};

    interp_bridge_set_master_deadline(0);
    EXPECT_EQ(fn(&g_cpu), 0u);
    EXPECT_EQ(g_recomp_stack_top, 0);
    g_cpu.PB = done_pb;  // a native return leaves PB to its caller
    const Bank01End native = end(g_cpu.cpu_cycles);
    restore(s0);
    uint64_t n = interpret(bank24() | c.entry, [&](const Interp816 &ip) {
      if (getenv("KRV_DIFF_TRACE")) printf("  %02X:%04X A=%04X X=%04X S=%04X\n", ip.PB, ip.PC, ip.A, ip.X, ip.S);
      return returned(ip);
    });
    Bank01End interpreted = end(n);
    if (!c.cycles) only_described(interpreted, native);
    expect_same(interpreted, native, "interpreted from the start", c.cycles && !c.index_cycles);
    if (failures() != failed_before) return true;

    // Resume sweep: the same call made by the interpreter from $00:0800, bounced into
    // native code and stopped by the deadline one master clock later each time.
    uint64_t deadline = s0.cpu.master_cycles + 1;
    for (int k = 0; k < 20000; k++) {
      restore(s0);
      g_cpu.S = kCallerS;
      g_cpu.PB = 0;
      g_cpu.hrv = 0;
      interp_bridge_set_master_deadline(deadline);
      interp_bridge_run_until_quiescent(&g_cpu, kCallPc);
      interp_bridge_set_master_deadline(0);
      if (interp_bridge_lle_took_wai()) break;
      const uint32_t pc = interp_bridge_lle_resume_pc();
      if (pc == 0x000804) break;
      EXPECT_EQ(g_recomp_stack_top, 0);
      deadline = g_cpu.master_cycles + 1;
      if ((pc >> 16) != bank || (pc & 0xFFFF) < 0x8000 || pc == trampoline()) continue;
      resumed.insert(pc);
      interpret(pc, returned);
      char what[64];
      snprintf(what, sizeof what, "resumed at $%06X", pc);
      Bank01End resumed = end(0);
      if (!c.cycles) only_described(resumed, native);
      expect_same(resumed, native, what, false);
      if (failures() != failed_before) return true;
    }
    return true;
  }

  // Runs every case with `seeds` seeds; cases without a native entry are listed.
  void run_all(const std::vector<Bank01Case> &list, uint32_t seeds = 8) {
    ASSERT_TRUE(present) << "the assembled routines are missing";
    std::string missing;
    for (const Bank01Case &c : list) {
      std::set<uint32_t> resumed;
      bool ran = false;
      for (uint32_t seed = 1; seed <= seeds; seed++) ran = run(c, seed, resumed);
      if (!ran) missing += std::string(" ") + c.name;
      if (ran) {
        EXPECT_TRUE(resumed.count(bank24() | c.entry)) << c.name << ": no yield at the entry";
      }
      if (getenv("KRV_DIFF_LIST")) {
        printf("[ diff ] %s resumed at", c.name);
        for (uint32_t pc : resumed) printf(" %04X", pc & 0xFFFF);
        printf("\n");
      }
      if (testing::Test::HasFailure() && !getenv("KRV_DIFF_ALL")) break;
    }
    if (!missing.empty()) printf("[ diff ] no native entry:%s\n", missing.c_str());
  }
};

}  // namespace krvtest
