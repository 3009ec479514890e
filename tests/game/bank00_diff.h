// Differential runs of the translated routines of bank 00 $D000-$EFFF against their
// 65816 code (tests/asm/bank00_part0a.s ... bank00_part0d.s) in a synthetic cartridge
// image: the native run must end where the interpreter ends running the code from the
// start, and a native run stopped by the frame deadline at each of its blocks in turn
// must end there too once the interpreter resumes it. Registers, flags, work RAM, the
// picture unit (registers, port latches, VRAM, CGRAM, OAM), the DMA channels, the
// interrupt enables and the CPU cycles are compared.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "console/dma.h"
#include "console/ppu.h"
#include "support/test_support.h"
#include "tests/game/bank00_part05_09_fixture.h"

namespace krvtest {

// The console state outside work RAM that the routines touch.
struct IoState {
  uint8_t regs[kPpuRegBlockSize];
  std::vector<uint8_t> latches, mem;
  DmaChannel dma[8];
  uint8_t nmi_enable, hirq_enable, virq_enable, autojoy_enable;
};

inline size_t ppu_latch_bytes() { return offsetof(Ppu, counters_latched) + 1 - offsetof(Ppu, vram_address); }

inline IoState io_take() {
  IoState io;
  Ppu *p = g_snes->ppu;
  memcpy(io.regs, ppu_reg_block(p), kPpuRegBlockSize);
  const uint8_t *l = reinterpret_cast<const uint8_t *>(&p->vram_address);
  io.latches.assign(l, l + ppu_latch_bytes());
  io.mem.assign(ppu_mem_block(p), ppu_mem_block(p) + kPpuMemBlockSize);
  memcpy(io.dma, g_snes->dma->channel, sizeof io.dma);
  io.nmi_enable = g_snes->nmi_enable, io.hirq_enable = g_snes->hirq_enable;
  io.virq_enable = g_snes->virq_enable, io.autojoy_enable = g_snes->autojoy_enable;
  return io;
}

inline void io_put(const IoState &io) {
  Ppu *p = g_snes->ppu;
  memcpy(ppu_reg_block(p), io.regs, kPpuRegBlockSize);
  memcpy(reinterpret_cast<uint8_t *>(&p->vram_address), io.latches.data(), io.latches.size());
  memcpy(ppu_mem_block(p), io.mem.data(), io.mem.size());
  memcpy(g_snes->dma->channel, io.dma, sizeof io.dma);
  g_snes->nmi_enable = io.nmi_enable, g_snes->hirq_enable = io.hirq_enable;
  g_snes->virq_enable = io.virq_enable, g_snes->autojoy_enable = io.autojoy_enable;
}

struct DiffSnapshot {
  std::vector<uint8_t> wram;
  CpuState cpu;
  IoState io;
  uint64_t refresh_phase, refresh_upto;
};

struct DiffResult {
  CpuState cpu;
  std::vector<uint8_t> wram;
  IoState io;
  uint64_t cycles;
};

// One routine entered from $00:0800 (JSR or JSL, then WAI) with the given widths and D
// after the work RAM is filled with seeded noise; `setup` writes the cells that matter,
// the ROM tables and the stand-ins of the routines of other units.
class Bank00DiffTest;
struct DiffScenario {
  const char *name;
  uint16_t entry;
  int m, x;
  bool long_call;
  uint16_t d;
  std::function<void(Bank00DiffTest &)> setup;
  // Off where the interpreter charges a cycle that translated code leaves out by design
  // (the page crossing of an indirect indexed read).
  bool cycles = true;
  // The program bank of the routine (entered by JSL when it is not 0).
  uint8_t bank = 0;
  // Block addresses at which the routine must be seen to yield on this path.
  std::vector<uint16_t> blocks = {};
};

class Bank00DiffTest : public Bank00HighTest {
 public:
  static constexpr uint16_t kCallPc = 0x0800;
  static constexpr uint16_t kCallerS = 0x01F0;

  // The unit programs and the windows of bank $00 they stand for.
  struct UnitImage {
    const char *name;
    uint16_t from, to;
    uint8_t bank = 0;
  };
  std::vector<UnitImage> units;
  std::vector<std::vector<uint8_t>> images;

  explicit Bank00DiffTest(std::initializer_list<UnitImage> list) : units(list) {
    for (const UnitImage &u : units) images.push_back(read_file(asm_program(u.name)));
    rom.resize(0x200000);  // up to bank $3C, which holds the placement lists
    std::mt19937 fill(1234);
    for (size_t i = 0; i < rom.size(); i++)
      if (i < 0x7FC0 || i >= 0x8000) rom[i] = (uint8_t)fill();
    put_program();
    put_units();
  }

  bool images_present() const {
    for (const auto &im : images)
      if (im.size() != 0x8000) return false;
    return true;
  }

  void put_units() {
    for (size_t k = 0; k < units.size(); k++)
      if (images[k].size() == 0x8000)
        std::copy(images[k].begin() + (units[k].from - 0x8000), images[k].begin() + (units[k].to - 0x8000 + 1),
                  rom.begin() + units[k].bank * 0x8000 + (units[k].from - 0x8000));
  }

  // A routine of another unit: `code` at pc24 in the loaded image, run by the
  // interpreter whenever native code calls it.
  void callee(uint32_t pc24, std::initializer_list<uint8_t> code) {
    set_rom(pc24, code);
    stub_interpreted(pc24);
  }
  void rts_at(uint32_t pc24) { callee(pc24, {0x60}); }
  void rtl_at(uint32_t pc24) { callee(pc24, {0x6B}); }

  DiffSnapshot take() {
    DiffSnapshot s{console->wram, g_cpu, io_take(), 0, 0};
    snes_refresh_state_get(&s.refresh_phase, &s.refresh_upto);
    return s;
  }
  void restore(const DiffSnapshot &s) {
    console->wram = s.wram;
    g_cpu = s.cpu;
    g_cpu.wram = console->wram.data();
    io_put(s.io);
    snes_refresh_state_set(s.refresh_phase, s.refresh_upto);
    g_recomp_stack_top = 0;
    g_recomp_stack_overflow = 0;
    g_tailcall_context_valid = 0;
  }
  DiffResult result(uint64_t cycles) { return DiffResult{g_cpu, console->wram, io_take(), cycles}; }

  static void expect_same(const DiffResult &got, const DiffResult &want, const std::string &what, bool cycles = true) {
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
      for (size_t i = 0; i < n; i++)
        if (a[i] != b[i]) {
          ADD_FAILURE() << what << " differs first at $" << std::hex << i << ": " << (int)a[i] << " vs " << (int)b[i];
          return;
        }
    };
    first_diff("work RAM", got.wram.data(), want.wram.data(), got.wram.size());
    first_diff("PPU registers", got.io.regs, want.io.regs, kPpuRegBlockSize);
    first_diff("PPU port latches", got.io.latches.data(), want.io.latches.data(), got.io.latches.size());
    first_diff("CGRAM/OAM/VRAM", got.io.mem.data(), want.io.mem.data(), got.io.mem.size());
    first_diff("DMA channels", reinterpret_cast<const uint8_t *>(got.io.dma),
               reinterpret_cast<const uint8_t *>(want.io.dma), sizeof got.io.dma);
    EXPECT_EQ(got.io.nmi_enable, want.io.nmi_enable);
    EXPECT_EQ(got.io.hirq_enable, want.io.hirq_enable);
    EXPECT_EQ(got.io.virq_enable, want.io.virq_enable);
    if (cycles) {
      EXPECT_EQ(got.cycles, want.cycles);
    }
  }

  // Returns false when the build has no native entry for the scenario's width.
  bool run(const DiffScenario &sc, uint32_t seed) {
    SCOPED_TRACE(std::string(sc.name) + " seed " + std::to_string(seed));
    boot();
    std::mt19937 rng(seed);
    for (auto &b : console->wram) b = (uint8_t)rng();
    for (uint16_t &w : g_snes->ppu->vram) w = (uint16_t)rng();
    // The callers leave VMAIN = $80 (a word step after the high byte), which the
    // translated 16-bit store to VMDATA takes for granted.
    cpu_write8(&g_cpu, 0, 0x2115, 0x80);
    widths(sc.m, sc.x);
    g_cpu.A = (uint16_t)rng();
    g_cpu.X = sc.x ? (uint8_t)rng() : (uint16_t)rng();
    g_cpu.Y = sc.x ? (uint8_t)rng() : (uint16_t)rng();
    g_cpu.D = sc.d;
    g_cpu.DB = 0;
    g_cpu.n = rng() & 1, g_cpu.v = rng() & 1, g_cpu.z = rng() & 1, g_cpu.c = rng() & 1;
    g_cpu.d = 0;
    g_cpu.i = 1;
    g_cpu.master_cycles = 1000000;
    g_cpu.cpu_cycles = 0;
    g_cpu.e = 0;
    if (sc.setup) sc.setup(*this);
    cpu_mirrors_to_p(&g_cpu);
    const uint32_t entry24 = (uint32_t)sc.bank << 16 | sc.entry;
    set_ram(kCallPc,
            {(uint8_t)(sc.long_call ? 0x22 : 0x20), (uint8_t)sc.entry, (uint8_t)(sc.entry >> 8), sc.bank, 0xCB});
    if (!sc.long_call) ram(kCallPc + 3) = 0xCB;
    const int frame = sc.long_call ? 3 : 2;
    const uint16_t return_pc = (uint16_t)(kCallPc + frame + 1);
    const uint64_t call_cycles = sc.long_call ? 8 : 6;
    g_cpu.S = (uint16_t)(kCallerS - frame);
    set_ram(kCallerS - frame + 1, {(uint8_t)(return_pc - 1), (uint8_t)((return_pc - 1) >> 8), 0x00});
    g_cpu.hrv = (uint8_t)frame;
    g_cpu.PB = 0;
    RecompEntryFn fn = _cpu_dispatch_lookup(&g_cpu, entry24);
    if (!fn) return false;
    const DiffSnapshot s0 = take();
    auto returned = [return_pc](const Interp816 &ip) { return ip.PB == 0 && ip.PC == return_pc; };

    interp_bridge_set_master_deadline(0);
    EXPECT_EQ(fn(&g_cpu), 0u);
    EXPECT_EQ(g_recomp_stack_top, 0);
    const DiffResult native = result(g_cpu.cpu_cycles);
    restore(s0);
    uint64_t n = interpret(entry24, returned);
    expect_same(result(n), native, "interpreted from the start", sc.cycles);
    if (testing::Test::HasFailure()) return true;

    std::set<uint32_t> resumed_at;
    uint64_t deadline = s0.cpu.master_cycles + (sc.long_call ? 62 : 46);
    for (int k = 0; k < 20000; k++) {
      restore(s0);
      g_cpu.S = kCallerS;
      interp_bridge_set_master_deadline(deadline);
      interp_bridge_run_until_quiescent(&g_cpu, kCallPc);
      interp_bridge_set_master_deadline(0);
      if (interp_bridge_lle_took_wai()) break;
      uint32_t pc = interp_bridge_lle_resume_pc();
      if (pc == return_pc) break;
      EXPECT_EQ(g_recomp_stack_top, 0);
      resumed_at.insert(pc);
      deadline = g_cpu.master_cycles + 1;
      uint64_t before = g_cpu.cpu_cycles - call_cycles;
      uint64_t after = interpret(pc, returned);
      char what[64];
      snprintf(what, sizeof what, "resumed at $%06X", pc);
      // A yield inside a block move leaves its block charged whole; the interpreter
      // charges the rest of the move again.
      const uint8_t op = rom_at(pc);
      expect_same(result(before + after), native, what, sc.cycles && op != 0x54 && op != 0x44);
      if (testing::Test::HasFailure()) return true;
    }
    EXPECT_TRUE(resumed_at.count(entry24)) << "no yield at the entry";
    for (uint16_t b : sc.blocks)
      EXPECT_TRUE(resumed_at.count((uint32_t)sc.bank << 16 | b)) << "no yield at $" << std::hex << b;
    return true;
  }

  // Runs every scenario with two seeds; scenarios without a native entry are listed.
  void run_all(const std::vector<DiffScenario> &list) {
    ASSERT_TRUE(images_present()) << "the assembled routines are missing";
    std::string missing;
    for (const DiffScenario &sc : list) {
      bool ran = false;
      for (uint32_t seed : {1u, 2u}) ran = run(sc, seed);
      if (!ran) missing += std::string(" ") + sc.name;
      if (testing::Test::HasFailure()) break;
    }
    if (!missing.empty()) printf("[ diff ] no native entry yet:%s\n", missing.c_str());
  }
};

}  // namespace krvtest
