// Yield and resume of the translated routines of $00:A800-$00:CFFF against their own
// 65816 code (tests/asm/bank00_a800_cfff.s) in a synthetic cartridge image. For every
// routine, from a work RAM of seeded noise plus the few cells the routine needs: the
// native run must end where the interpreter ends running the code from the start, and
// a native run stopped by the frame deadline at each of its blocks (or at each byte of
// a block move) must end there too once the interpreter resumes it at the recorded
// address. Registers, flags, all of work RAM and the CPU cycles are compared (the
// cycles not after a yield inside a block move, whose block was charged whole).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "console/dma.h"
#include "console/ppu.h"
#include "runtime/recomp_hw.h"
#include "support/test_support.h"
#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;

// Every routine is called from $00:0800 in work RAM (a JSR or a JSL, then WAI), so the
// frame scheduler can run the call in a slice with a deadline.
constexpr uint16_t kCallPc = 0x0800;
constexpr uint16_t kCallerS = 0x01F0;

// The picture unit's register block (INIDISP to CGWSEL) and the HDMA enables: the
// routines that write I/O registers write these.
constexpr size_t kPpuRegisterBytes = 64;
struct IoState {
  uint8_t ppu[kPpuRegisterBytes];
  uint8_t hdmaen, hdma_active;
};

IoState io_state() {
  IoState io{};
  memcpy(io.ppu, g_snes->ppu, kPpuRegisterBytes);
  io.hdmaen = g_halyard_last_hdmaen;
  for (int c = 0; c < 8; c++) io.hdma_active |= (uint8_t)((g_snes->dma->channel[c].hdmaActive ? 1 : 0) << c);
  return io;
}
void set_io_state(const IoState &io) {
  memcpy(g_snes->ppu, io.ppu, kPpuRegisterBytes);
  g_halyard_last_hdmaen = io.hdmaen;
  for (int c = 0; c < 8; c++) g_snes->dma->channel[c].hdmaActive = (io.hdma_active >> c) & 1;
}

struct Snapshot {
  std::vector<uint8_t> wram;
  CpuState cpu;
  uint64_t refresh_phase, refresh_upto;
  IoState io;
};

struct Result {
  CpuState cpu;
  std::vector<uint8_t> wram;
  uint64_t cycles;
  IoState io;
};

class ResumeTest : public Bank00HighTest {
 public:
  std::vector<uint8_t> image;
  std::mt19937 rng;

  ResumeTest() {
    image = krvtest::read_file(krvtest::asm_program("bank00_a800_cfff"));
    std::mt19937 fill(1234);
    for (size_t i = 0; i < rom.size(); i++)
      if (i < 0x7FC0 || i >= 0x8000) rom[i] = (uint8_t)fill();
    put_program();
  }

  // Routines of other units run from the image in the interpreter, as the bridge would.
  void install_callees() {
    for (uint32_t pc : krvtest::kNearCallees) stub_interpreted(pc);
    for (uint32_t pc : krvtest::kFarCallees) stub_interpreted(pc);
    stub_interpreted(0x02D8A7);
  }

  void set_word(uint32_t offset, uint16_t v) { set_ram_word(offset, v); }
  void set_long(uint32_t offset, uint32_t v) {
    set_ram_word(offset, (uint16_t)v);
    ram(offset + 2) = (uint8_t)(v >> 16);
  }

  Snapshot take() {
    Snapshot s{console->wram, g_cpu, 0, 0, io_state()};
    snes_refresh_state_get(&s.refresh_phase, &s.refresh_upto);
    return s;
  }
  void restore(const Snapshot &s) {
    console->wram = s.wram;
    g_cpu = s.cpu;
    g_cpu.wram = console->wram.data();
    snes_refresh_state_set(s.refresh_phase, s.refresh_upto);
    set_io_state(s.io);
    g_recomp_stack_top = 0;
    g_recomp_stack_overflow = 0;
    g_tailcall_context_valid = 0;
  }
  Result result(uint64_t cycles) { return Result{g_cpu, console->wram, cycles, io_state()}; }
};

// Each scenario runs over this many work RAM fillings; the fillings choose the paths
// that the scenario's own cells leave open.
constexpr uint32_t kSeeds = 6;

struct Scenario {
  const char *name;
  uint16_t entry;
  int m, x;
  bool long_call;  // entered by JSL: the routine ends in RTL
  uint16_t d;
  std::function<void(ResumeTest &)> setup;
  uint32_t seeds = kSeeds;  // one for the long runs that work RAM does not steer
};

// Registers, flags and work RAM of two runs; the first difference is reported.
void expect_same(const Result &got, const Result &want, const std::string &what, bool cycles = true) {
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
  for (size_t i = 0; i < got.wram.size(); i++) {
    if (got.wram[i] != want.wram[i]) {
      ADD_FAILURE() << "work RAM differs first at $" << std::hex << i << ": " << (int)got.wram[i] << " vs "
                    << (int)want.wram[i];
      break;
    }
  }
  // The registers that routines of this range write: BG1SC, WH0-WH3, WBGLOG, WOBJLOG,
  // TMW and TSW (the others the slice's own frame work may touch).
  for (size_t i : {offsetof(Ppu, bgsc), offsetof(Ppu, window) + 0, offsetof(Ppu, window) + 1, offsetof(Ppu, window) + 2,
                   offsetof(Ppu, window) + 3, offsetof(Ppu, wbglog), offsetof(Ppu, wobjlog), offsetof(Ppu, tmw),
                   offsetof(Ppu, tsw)}) {
    if (got.io.ppu[i] != want.io.ppu[i]) {
      ADD_FAILURE() << "PPU register block differs first at byte " << i << ": " << (int)got.io.ppu[i] << " vs "
                    << (int)want.io.ppu[i];
      break;
    }
  }
  EXPECT_EQ(got.io.hdmaen, want.io.hdmaen);
  EXPECT_EQ(got.io.hdma_active, want.io.hdma_active);
  if (cycles) {
    EXPECT_EQ(got.cycles, want.cycles);
  }
}

void run_scenario(ResumeTest &t, const Scenario &sc, uint32_t seed) {
  SCOPED_TRACE(std::string(sc.name) + " seed " + std::to_string(seed));
  t.boot();
  t.install_callees();
  std::mt19937 rng(seed);
  for (auto &b : t.console->wram) b = (uint8_t)rng();
  IoState io{};
  for (uint8_t &b : io.ppu) b = (uint8_t)rng();
  io.hdmaen = (uint8_t)rng();
  io.hdma_active = io.hdmaen;
  set_io_state(io);
  t.widths(sc.m, sc.x);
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
  if (sc.setup) sc.setup(t);
  cpu_mirrors_to_p(&g_cpu);
  // The caller: JSR or JSL at $00:0800, then WAI. Its return frame is pushed for the
  // direct calls; the slices execute the call instruction themselves.
  t.set_ram(kCallPc, {(uint8_t)(sc.long_call ? 0x22 : 0x20), (uint8_t)sc.entry, (uint8_t)(sc.entry >> 8), 0x00, 0xCB});
  if (!sc.long_call) t.ram(kCallPc + 3) = 0xCB;
  const int frame = sc.long_call ? 3 : 2;
  const uint16_t return_pc = (uint16_t)(kCallPc + frame + 1);
  const uint64_t call_cycles = sc.long_call ? 8 : 6;
  g_cpu.S = (uint16_t)(kCallerS - frame);
  t.set_ram(kCallerS - frame + 1, {(uint8_t)(return_pc - 1), (uint8_t)((return_pc - 1) >> 8), 0x00});
  g_cpu.hrv = (uint8_t)frame;
  g_cpu.PB = 0;
  RecompEntryFn fn = _cpu_dispatch_lookup(&g_cpu, sc.entry);
  ASSERT_NE(fn, nullptr);
  const Snapshot s0 = t.take();
  auto returned = [return_pc](const Interp816 &ip) { return ip.PB == 0 && ip.PC == return_pc; };

  // Native from the start, then the interpreter from the start.
  interp_bridge_set_master_deadline(0);
  ASSERT_EQ(fn(&g_cpu), 0u);
  EXPECT_EQ(g_recomp_stack_top, 0);
  const Result native = t.result(g_cpu.cpu_cycles);
  t.restore(s0);
  uint64_t n = krvtest::interpret(sc.entry, returned);
  expect_same(t.result(n), native, "interpreted from the start");

  // The call in a scheduler slice with a deadline at each block (or block-move byte) in
  // turn; the interpreter resumes the routine where the slice stopped.
  std::set<uint32_t> resumed_at;
  uint64_t deadline = s0.cpu.master_cycles + (sc.long_call ? 62 : 46);
  for (int k = 0; k < 20000; k++) {
    t.restore(s0);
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
    uint64_t after = krvtest::interpret(pc, returned);
    char what[64];
    snprintf(what, sizeof what, "resumed at $%06X", pc);
    // A block is charged when it starts; a yield inside its block move leaves the rest
    // of the block charged, and the interpreter charges it again.
    uint8_t op = (pc & 0xFFFF) >= 0x8000 ? t.rom_at(pc) : t.ram(pc & 0xFFFF);
    expect_same(t.result(before + after), native, what, op != 0x54 && op != 0x44);
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_TRUE(resumed_at.count(sc.entry)) << "no yield at the entry";
}

// Layout data for the stage set-up: two short layout streams in ROM bank $05, the
// screen quad tables and quad tables in work RAM.
void stage_layout(ResumeTest &t, uint8_t index) {
  t.set_rom_word(0x0089AB, 0x0000);
  t.set_rom_word(0x0089AD, 0x0400);
  t.set_rom_word(0x0089AF, 0x0000);
  t.set_rom_word(0x0089B1, 0x7E00);
  const uint32_t x = 3u * index;
  auto put_long = [&](uint32_t table, uint32_t v) {
    t.set_rom(table + x, {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16)});
  };
  put_long(0x0089B3, 0x058000);
  put_long(0x008A22, 0x7E4000);
  put_long(0x008A91, 0x7E0000);
  put_long(0x008BDE, 0x058100);
  put_long(0x008C4D, 0x7E5000);
  put_long(0x008CBC, 0x7E0000);
  // 3 x 2 screens, 3 screens of blocks: runs of copies, a counting run and a long run.
  t.set_rom(0x058000, {3, 2, 3, 0x83, 0x01, 0x03, 0x00, 0x00, 0x07, 0xFF});
  t.set_rom(0x058100, {1, 1, 1, 0x81, 0x00, 0xFF});
}

// The row pointer table at $9F70 pointing into ROM, whatever row DP $38 selects.
void row_pointers(ResumeTest &t) {
  for (uint32_t a = 0x9F70; a < 0xA080; a++) t.rom_at(a) = 0x90;
}

// The writers' pointers: parameter block bank $7E for the definition table.
void param_banks(ResumeTest &t) {
  t.ram(0x09C7) = 0x7E;
  t.ram(0x09CA) = 0x7E;
  t.ram(0x1FF0) = 0x7E;
}

std::vector<Scenario> scenarios() {
  using T = ResumeTest;
  return {
      // $00D4 sequence
      {"AC70", 0xAC70, 1, 1, false, 0, [](T &t) { t.ram(0xDE) = 1; }},
      {"AC79 goal", 0xAC79, 1, 1, false, 0, [](T &t) { t.ram(0x09CB) = 0, t.ram(0xCB) = 0xFE; }},
      {"AC79 wait", 0xAC79, 1, 1, false, 0, [](T &t) { t.ram(0x09CB) = 1; }},
      {"AC9F goal", 0xAC9F, 1, 1, false, 0, [](T &t) { t.ram(0x09CB) = 0, t.ram(0xCC) = 0xE1; }},
      {"ACB8 goal", 0xACB8, 1, 1, false, 0, [](T &t) { t.ram(0x09CB) = 0, t.ram(0xCB) = 0xE1; }},
      {"AD57", 0xAD57, 1, 1, false, 0, [](T &t) { t.ram(0xDE) = 1; }},
      {"AD73", 0xAD73, 1, 1, false, 0, [](T &t) { t.ram(0x60) = 0; }},
      // sequence on the control block
      {"AEF4 rebuild", 0xAEF4, 1, 1, true, 0, [](T &t) { t.set_word(0xD6, 8); }},
      {"AEF4 advance", 0xAEF4, 1, 1, true, 0, [](T &t) { t.set_word(0xD6, 7); }},
      {"AF1D", 0xAF1D, 0, 1, true, 0x3456, {}},
      {"AF4A", 0xAF4A, 1, 1, false, 0, {}},
      {"AF91", 0xAF91, 1, 1, false, 0, [](T &t) { t.ram(0xE0) = 1, t.ram(0x1F18) = 0x21; }},
      {"AFA9", 0xAFA9, 1, 1, false, 0, [](T &t) { t.ram(0x40) = 0, t.ram(0xE0) = 1; }},
      {"AFD0", 0xAFD0, 1, 1, false, 0,
       [](T &t) {
         t.ram(0x60) = 0, t.ram(0xE1) = 0, t.ram(0xDF) = 0x10;
         for (int r = 0; r < 15; r++) t.set_word(0x0D18 + 0x40 * r, r < 13 ? 1 : 0);
       }},
      {"AFE3", 0xAFE3, 1, 1, false, 0, {}},
      {"B00F", 0xB00F, 1, 1, false, 0, [](T &t) { t.ram(0xDF) = 0x7A; }},
      {"B03F wait", 0xB03F, 1, 1, false, 0, [](T &t) { t.ram(0xE0) = 5; }},
      {"B03F passed", 0xB03F, 1, 1, false, 0,
       [](T &t) { t.ram(0xE0) = 1, t.set_word(0xDA, 0x80), t.set_word(0xDC, 0x80); }},
      {"B050 rebuild", 0xB050, 1, 1, true, 0, [](T &t) { t.set_word(0xDA, 0x10), t.set_word(0xDC, 0xF0); }},
      {"B0CA", 0xB0CA, 1, 1, false, 0, [](T &t) { t.ram(0xE0) = 1; }},
      {"B0EC", 0xB0EC, 1, 1, false, 0, {}},
      {"B0F6", 0xB0F6, 1, 1, false, 0, {}},
      {"B100", 0xB100, 1, 1, false, 0, {}},
      {"B112", 0xB112, 1, 1, false, 0, {}},
      {"B11C", 0xB11C, 1, 1, false, 0, {}},
      {"B12E", 0xB12E, 1, 1, false, 0,
       [](T &t) {
         g_cpu.A = 0x0000, t.ram(0xDF) = 0x10;
         for (int r = 0; r < 15; r++) t.set_word(0x0D18 + 0x40 * r, r < 14 ? 1 : 0);
       }},
      {"B15D 16-bit A", 0xB15D, 0, 1, false, 0, [](T &t) { t.set_word(0x0D18, 0); }},
      {"B15D none free", 0xB15D, 1, 1, false, 0,
       [](T &t) {
         for (int r = 0; r < 15; r++) t.set_word(0x0D18 + 0x40 * r, 1);
       }},
      {"B1A9", 0xB1A9, 1, 1, false, 0, {}},
      {"B1DC", 0xB1DC, 1, 1, true, 0x1818, {}},
      {"B297", 0xB297, 1, 1, false, 0, {}},
      {"B4FF", 0xB4FF, 1, 1, true, 0, {}},
      {"B5A5", 0xB5A5, 1, 1, true, 0, {}},
      {"B711 16-bit A", 0xB711, 0, 1, false, 0, {}},
      {"B711 16-bit index", 0xB711, 1, 0, false, 0, {}},
      {"B67A", 0xB67A, 1, 1, true, 0x4321,
       [](T &t) {
         t.ram(0x1FAE) = 1, t.ram(0x1F1A) = 2;
         t.set_rom_word(0x00A174, 0x0010);
         t.set_rom_word(0x00A186, 0x0020);
         for (uint32_t bank : {0x000000u, 0x060000u})
           t.set_rom(bank | 0xA192, {0x00, 0x80, 0x04, 0x20, 0x80, 0x10, 0xFF, 0xFF});
       }},
      // scroll edges and writers
      {"B840", 0xB840, 0, 0, false, 0, param_banks},
      {"B855", 0xB855, 0, 1, false, 0, param_banks},
      {"B87B", 0xB87B, 0, 1, false, 0x1E58, param_banks},
      {"B889", 0xB889, 0, 1, false, 0x1E98, param_banks},
      {"B8A9", 0xB8A9, 0, 0, false, 0, {}},
      {"B8BA", 0xB8BA, 0, 0, false, 0, {}},
      {"B8CB", 0xB8CB, 0, 0, false, 0, param_banks},
      {"B8EB", 0xB8EB, 0, 0, false, 0, param_banks},
      {"B91B", 0xB91B, 0, 0, false, 0, [](T &t) { param_banks(t), t.set_word(0x02, 0x01F5); }},
      {"BA32 j = 15", 0xBA32, 0, 0, false, 0, [](T &t) { param_banks(t), t.set_word(0x00, 0x03F0); }},
      {"BA32 j = 3", 0xBA32, 0, 0, false, 0, [](T &t) { param_banks(t), t.set_word(0x00, 0x0130); }},
      {"BB6C drawn", 0xBB6C, 0, 1, true, 0,
       [](T &t) {
         param_banks(t);
         t.set_word(0x00, 0x0100), t.set_word(0x02, 0x0080), t.set_word(0x1E5D, 0x00F8), t.set_word(0x1E60, 0x0070);
       }},
      {"BB70 outside", 0xBB70, 1, 1, false, 0, [](T &t) { param_banks(t), t.set_word(0x00, 0x0400); }},
      {"BC60", 0xBC60, 0, 0, false, 0, {}},
      {"BC9E", 0xBC9E, 0, 0, false, 0, {}},
      {"BCD5", 0xBCD5, 0, 0, false, 0, {}},
      // stage layout
      {"BD0C", 0xBD0C, 1, 1, false, 0, [](T &t) { t.ram(0x1FAE) = 5, stage_layout(t, 5); }},
      {"BD90", 0xBD90, 1, 1, false, 0,
       [](T &t) {
         stage_layout(t, 0);
         t.set_long(0x10, 0x058000), t.set_long(0x18, 0x7E4000), t.set_long(0x20, 0x7E0000);
         t.set_word(0xD6, 0);
       }},
      {"BE3B", 0xBE3B, 1, 0, false, 0, [](T &t) { stage_layout(t, 0), t.set_long(0x10, 0x058000); }},
      {"BE81", 0xBE81, 1, 1, false, 0, {}},
      {"BE98 3", 0xBE98, 1, 1, false, 0, [](T &t) { t.ram(0x1FAE) = 3; }},
      {"BE98 2", 0xBE98, 1, 1, false, 0, [](T &t) { t.ram(0x1FAE) = 2; }},
      {"BE98 E", 0xBE98, 1, 1, false, 0, [](T &t) { t.ram(0x1FAE) = 0x0E; }},
      // record-driven sequence (D = a record)
      {"BFAD ramp", 0xBFAD, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0x11; }},
      {"BFAD end", 0xBFAD, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0x20; }},
      {"BFD8 spawn", 0xBFD8, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 5; }},
      {"BFD8 end", 0xBFD8, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 1; }},
      {"C052 fade", 0xC052, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0x10; }},
      {"C052 end", 0xC052, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0xFF; }},
      {"C06B spawn", 0xC06B, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0x19; }},
      {"C06B end", 0xC06B, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 1; }},
      {"C0A8 end", 0xC0A8, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0x80; }},
      {"C0C7 linked", 0xC0C7, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x1F18) = 0, t.set_rom_word(0x009BE3, 0x8800); }},
      {"C0C7 plain", 0xC0C7, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x1F18) = 3, t.set_rom_word(0x009BE9, 0x8810); }},
      {"C131 fade", 0xC131, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 2; }},
      {"C131 end", 0xC131, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0xFF; }},
      {"C14C next", 0xC14C, 1, 1, false, 0x0D58,
       [](T &t) { t.ram(0x0D58 + 0x0F) = 0x80, t.set_word(0x0D58 + 0x0C, 0x8820), t.set_rom(0x008821, {0x45}); }},
      {"C14C end", 0xC14C, 1, 1, false, 0x0D58,
       [](T &t) { t.ram(0x0D58 + 0x0F) = 0x80, t.set_word(0x0D58 + 0x0C, 0x8820), t.set_rom(0x008821, {0x85}); }},
      {"C14C running", 0xC14C, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x0F) = 0x10; }},
      {"C1BC end", 0xC1BC, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0x90; }},
      // ramps, exit test, five-step sequence, flashes
      {"C304", 0xC304, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x2C) = 8, t.ram(0x1FAF) = 1; }},
      {"C343 start", 0xC343, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x02) = 0; }},
      {"C343 ramp end", 0xC343, 1, 1, false, 0x0D58,
       [](T &t) { t.set_ram(0x0D58 + 0x02, {2}), t.ram(0x0D58 + 0x26) = 1, t.ram(0x0D58 + 0x28) = 0x0F; }},
      {"C359 step", 0xC359, 1, 1, false, 0, [](T &t) { t.ram(0x26) = 1, t.ram(0x28) = 3; }},
      {"C38F step 0", 0xC38F, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x02) = 0; }},
      {"C38F step 2", 0xC38F, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x02) = 2, t.ram(0x0D58 + 0x26) = 1; }},
      {"C38F step 4", 0xC38F, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x02) = 4, t.ram(0x0D58 + 0x26) = 2; }},
      {"C38F step 6", 0xC38F, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x02) = 6, t.ram(0x0D58 + 0x26) = 0x74; }},
      {"C38F step 8", 0xC38F, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x02) = 8, t.ram(0x0D58 + 0x26) = 1; }},
      {"C3BF odd", 0xC3BF, 1, 1, false, 0, [](T &t) { t.ram(0x26) = 3; }},
      {"C41D", 0xC41D, 1, 1, false, 0, [](T &t) { t.ram(0x2C) = 8, t.ram(0x1FAF) = 0, t.ram(0x1FB2) = 0xDF; }},
      {"C433", 0xC433, 1, 1, false, 0, {}},
      {"C52D", 0xC52D, 1, 1, false, 0x0D58, {}},
      {"C54F", 0xC54F, 1, 1, false, 0x0D58, {}},
      {"C55F end", 0xC55F, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x27) = 1; }},
      {"C58E end", 0xC58E, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x26) = 1, t.ram(0x0D58 + 0x28) = 0; }},
      {"C72B park", 0xC72B, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 2) = 4, t.ram(0x0A12) = 0x10; }},
      {"C72B switch", 0xC72B, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 2) = 8, t.ram(0x0A12) = 0x20; }},
      // list redraw
      {"C7E8", 0xC7E8, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x36) = 6; }},
      {"C7EA 0", 0xC7EA, 1, 1, false, 0, [](T &) { g_cpu.A = 0; }},
      {"C80C", 0xC80C, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x0A) = 0x14; }},
      {"C8D3", 0xC8D3, 1, 1, false, 0, [](T &t) { g_cpu.A = 0x1A, t.ram(0x1FB8) = 0x3F; }},
      {"C8D3 decimal", 0xC8D3, 1, 1, false, 0, [](T &) { g_cpu.A = 0x22, g_cpu.d = 1; }},
      {"CA81", 0xCA81, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x0A) = 0x18; }},
      {"CAA9", 0xCAA9, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x0A) = 0x1E; }},
      // slides, player flag, row buffers
      {"C996", 0xC996, 1, 1, false, 0x0D58,
       [](T &t) {
         t.ram(0x0D58 + 3) = 0, t.ram(0x0D58 + 0x0A) = 4;
         row_pointers(t);
       }},
      {"C9C6", 0xC9C6, 1, 1, false, 0x0D58,
       [](T &t) {
         t.ram(0x0D58 + 3) = 0, t.ram(0x0D58 + 0x0A) = 0x12, t.set_word(0x00B5, 0xFFFD);
         row_pointers(t);
       }},
      {"C9EF", 0xC9EF, 1, 1, false, 0x0D58,
       [](T &t) {
         t.ram(0x0A13) = 0x10, t.ram(0x0D58 + 0x39) = 5;
         row_pointers(t);
       }},
      {"CF1D", 0xCF1D, 1, 1, false, 0x0D58, [](T &t) { row_pointers(t); }},
      {"CF2E", 0xCF2E, 1, 1, false, 0x0D58,
       [](T &t) {
         t.ram(0x0D58 + 0x2E) = 1;
         row_pointers(t);
       }},
      // fixed records of list 1818
      {"CD6E first", 0xCD6E, 1, 1, false, 0,
       [](T &t) {
         t.ram(0x0A8E) = 0, t.ram(0x1FD1) = 0x0F, t.ram(0x1F11) = 2;
         for (uint32_t r = 0x1818; r <= 0x18B8; r += 0x20) t.ram(r + 1) = 0;
       }},
      {"CD6E second", 0xCD6E, 1, 1, false, 0,
       [](T &t) {
         t.ram(0x0A8E) = 2, t.ram(0x1F11) = 0;
         for (uint32_t r = 0x1818; r <= 0x18B8; r += 0x20) t.ram(r + 1) = 1;
       }},
      // screen state save
      {"CF92", 0xCF92, 1, 1, false, 0, {}},
      {"CFCB", 0xCFCB, 1, 1, false, 0, {}},
      {"CFEA", 0xCFEA, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x1F5D) = 0x40; }},
      // Further paths and edge cases: direct page off a page start, decimal mode, other
      // data banks, the far ends of the tables and the counters.
      {"AC70 direct page $0101", 0xAC70, 1, 1, false, 0x0101, [](T &t) { t.ram(0x0101 + 0xDE) = 1; }},
      {"AC9F wrap", 0xAC9F, 1, 1, false, 0, [](T &t) { t.ram(0x09CB) = 4, t.ram(0xCC) = 0xE0; }},
      {"ACB8 wait", 0xACB8, 1, 1, false, 0, [](T &t) { t.ram(0x09CB) = 4; }},
      {"AD57 timer 0", 0xAD57, 1, 1, false, 0, [](T &t) { t.ram(0xDE) = 0; }},
      {"AD73 busy", 0xAD73, 1, 1, false, 0, [](T &t) { t.ram(0x60) = 3; }},
      {"AEF4 decimal", 0xAEF4, 1, 1, true, 0, [](T &t) { t.set_word(0xD6, 0x0012), g_cpu.d = 1; }},
      {"AF4A data bank $7E", 0xAF4A, 1, 1, false, 0, [](T &) { g_cpu.DB = 0x7E; }},
      {"AF91 $21", 0xAF91, 1, 1, false, 0, [](T &t) { t.ram(0xE0) = 1, t.ram(0x1F18) = 0x21; }},
      {"AF91 $22", 0xAF91, 1, 1, false, 0, [](T &t) { t.ram(0xE0) = 1, t.ram(0x1F18) = 0x22; }},
      {"AF91 $A2", 0xAF91, 1, 1, false, 0, [](T &t) { t.ram(0xE0) = 1, t.ram(0x1F18) = 0xA2; }},
      {"AFA9 busy", 0xAFA9, 1, 1, false, 0, [](T &t) { t.ram(0x40) = 1; }},
      {"AFE3 carry clear", 0xAFE3, 1, 1, false, 0, [](T &) { g_cpu.c = 0; }},
      {"B00F $79", 0xB00F, 1, 1, false, 0, [](T &t) { t.ram(0xDF) = 0x79, g_cpu.c = 0; }},
      {"B00F $7A", 0xB00F, 1, 1, false, 0, [](T &t) { t.ram(0xDF) = 0x7A, g_cpu.c = 0; }},
      {"B050 passed", 0xB050, 1, 1, true, 0, [](T &t) { t.set_word(0xDA, 0x80), t.set_word(0xDC, 0x7C); }},
      {"B050 decimal", 0xB050, 1, 1, true, 0,
       [](T &t) { t.set_word(0xDA, 0x0128), t.set_word(0xDC, 0x0432), g_cpu.d = 1; }},
      {"B12E one free, page cross", 0xB12E, 1, 1, false, 0,
       [](T &t) {
         g_cpu.A = 0x76, t.ram(0xDF) = 0x10;
         for (int r = 0; r < 15; r++) t.set_word(0x0D18 + 0x40 * r, r != 7 ? 1 : 0);
       }},
      {"B12E end of table", 0xB12E, 1, 1, false, 0,
       [](T &t) { g_cpu.A = 4, t.ram(0xDF) = 0x10, t.set_rom_word(0x00898F, 0xFFFF); }},
      {"B12E pass $79", 0xB12E, 1, 1, false, 0, [](T &t) { g_cpu.A = 2, t.ram(0xDF) = 0x79; }},
      {"B12E decimal", 0xB12E, 1, 1, false, 0,
       [](T &t) {
         g_cpu.A = 0x16, t.ram(0xDF) = 0x10, g_cpu.d = 1;
         t.set_word(0x0D18, 0);
       }},
      {"B1E0 data bank $7F", 0xB1E0, 1, 1, false, 0x1234, [](T &) { g_cpu.DB = 0x7F; }},
      {"B503", 0xB503, 1, 1, false, 0x0101, {}},
      {"B5A9", 0xB5A9, 1, 1, false, 0x0101, {}},
      {"B684 decimal", 0xB684, 1, 1, false, 0,
       [](T &t) {
         g_cpu.d = 1;
         t.ram(0x1FAE) = 1, t.ram(0x1F1A) = 2;
         t.set_rom_word(0x00A174, 0x0010);
         t.set_rom_word(0x00A186, 0x0020);
         for (uint32_t bank : {0x000000u, 0x060000u})
           t.set_rom(bank | 0xA192, {0x00, 0x80, 0xF8, 0x20, 0x80, 0x10, 0xFF, 0xFF});
       }},
      {"B684 empty set", 0xB684, 1, 1, false, 0,
       [](T &t) {
         t.ram(0x1FAE) = 0, t.ram(0x1F1A) = 0, t.set_word(0x00A1, 0x00FF);
         t.set_rom_word(0x00A172, 0x0002);
         t.set_rom_word(0x00A174, 0x0004);
         t.set_rom_word(0x00A176, 0xFFFF);
       }},
      {"B840 direct page $0101", 0xB840, 0, 0, false, 0x0101, [](T &t) { param_banks(t), g_cpu.A = 0; }},
      {"B87B both edges", 0xB87B, 0, 1, false, 0x1E58,
       [](T &t) {
         param_banks(t);
         t.set_word(0x1E5D, 0x0135), t.set_word(0x1E7A, 0x0120);
         t.set_word(0x1E60, 0x0047), t.set_word(0x1E7C, 0x0030);
       }},
      {"B87B back", 0xB87B, 0, 1, false, 0x1E58,
       [](T &t) {
         param_banks(t);
         t.set_word(0x1E5D, 0xFFF8), t.set_word(0x1E7A, 0x0000);
         t.set_word(0x1E60, 0x0100), t.set_word(0x1E7C, 0x0110);
       }},
      {"B87B still", 0xB87B, 0, 1, false, 0x1E58,
       [](T &t) {
         param_banks(t);
         t.set_word(0x1E5D, 0x0107), t.set_word(0x1E7A, 0x0100);
         t.set_word(0x1E60, 0x0047), t.set_word(0x1E7C, 0x0040);
       }},
      {"B91B r = 0", 0xB91B, 0, 0, false, 0, [](T &t) { param_banks(t), t.set_word(0x02, 0x0105); }},
      {"BA32 j = 0", 0xBA32, 0, 0, false, 0, [](T &t) { param_banks(t), t.set_word(0x00, 0x0300); }},
      {"BA32 j = 14, offset $0805", 0xBA32, 0, 0, false, 0,
       [](T &t) { param_banks(t), t.set_word(0x00, 0x03E0), t.set_word(0x00A6, 0x0805); }},
      {"BB6C 8-bit A", 0xBB6C, 1, 1, true, 0,
       [](T &t) {
         param_banks(t);
         t.set_word(0x00, 0xFFF8), t.set_word(0x02, 0x0080), t.set_word(0x1E5D, 0x0000), t.set_word(0x1E60, 0x0070);
       }},
      {"BB70 below", 0xBB70, 0, 1, false, 0,
       [](T &t) {
         param_banks(t);
         t.set_word(0x00, 0x0100), t.set_word(0x02, 0x01F0), t.set_word(0x1E5D, 0x0100), t.set_word(0x1E60, 0x0100);
       }},
      {"BC60 decimal", 0xBC60, 0, 0, false, 0,
       [](T &t) { t.set_word(0x00, 0x0135), t.set_word(0x02, 0x0047), g_cpu.d = 1; }},
      {"BE98 3 bit 6", 0xBE98, 1, 1, false, 0, [](T &t) { t.ram(0x1FAE) = 3, t.ram(0x1FBE) = 0x40; }},
      {"BE98 2 bit 6", 0xBE98, 1, 1, false, 0, [](T &t) { t.ram(0x1FAE) = 2, t.ram(0x1FC0) = 0xFF; }},
      {"BE98 $56", 0xBE98, 1, 1, false, 0, [](T &t) { t.ram(0x1FAE) = 0x56; }},
      {"BFAD zero", 0xBFAD, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0; }},
      {"C052 zero", 0xC052, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0; }},
      {"C0A8 fade", 0xC0A8, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0x25; }},
      {"C131 end", 0xC131, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0x80; }},
      {"C1BC fade", 0xC1BC, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x35) = 0x7F; }},
      {"C304 test", 0xC304, 1, 1, false, 0x0D58,
       [](T &t) { t.ram(0x0D58 + 0x2C) = 8, t.ram(0x1FAF) = 0, t.ram(0x1FB2) = 0xDF; }},
      {"C304 small", 0xC304, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x2C) = 7; }},
      {"C359 wrap", 0xC359, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x26) = 1, t.ram(0x0D58 + 0x28) = 0xFF; }},
      {"C359 end", 0xC359, 1, 1, false, 0x0D58,
       [](T &t) { t.ram(0x0D58 + 0x26) = 1, t.ram(0x0D58 + 0x28) = 0x0F, t.ram(0x0D58 + 0x2C) = 9; }},
      {"C38F step 4 odd", 0xC38F, 1, 1, false, 0x0D58,
       [](T &t) { t.ram(0x0D58 + 0x02) = 4, t.ram(0x0D58 + 0x26) = 0x3B; }},
      {"C41D $20", 0xC41D, 1, 1, false, 0, [](T &t) { t.ram(0x2C) = 8, t.ram(0x1FAF) = 0, t.ram(0x1FB2) = 0x20; }},
      {"C55F wrap", 0xC55F, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x27) = 0; }},
      {"C58E negative", 0xC58E, 1, 1, false, 0x0D58,
       [](T &t) { t.ram(0x0D58 + 0x26) = 1, t.ram(0x0D58 + 0x28) = 0x80; }},
      {"C72B $90", 0xC72B, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 2) = 0x90, t.ram(0x0A12) = 0x10; }},
      {"C72B held", 0xC72B, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 2) = 4, t.ram(0x0A12) = 0x08; }},
      {"CAA9 level", 0xCAA9, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x0A) = 0x16, t.ram(0x1FB7) = 0x3F; }},
      {"CAA9 fixed row", 0xCAA9, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x0A) = 0x1E; }},
      {"CAA9 entry 0", 0xCAA9, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x0A) = 0; }},
      {"CA81 level", 0xCA81, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x0A) = 0x1C, t.ram(0x1FBA) = 0xF5; }},
      {"CA81 fixed row", 0xCA81, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x0A) = 0x1E; }},
      {"C80E odd", 0xC80E, 1, 1, false, 0, [](T &) { g_cpu.A = 0x15; }},
      {"C8EB decimal", 0xC8EB, 1, 1, false, 0, [](T &) { g_cpu.A = 0x22, g_cpu.d = 1; }},
      {"C978", 0xC978, 1, 1, false, 0, {}},
      {"C987", 0xC987, 1, 1, false, 0, {}},
      {"C996 clamp", 0xC996, 1, 1, false, 0x0D58,
       [](T &t) {
         t.ram(0x0D58 + 3) = 1, t.set_word(0x00B5, 0x8002);
         row_pointers(t);
       }},
      {"C996 first call", 0xC996, 1, 1, false, 0x0D58,
       [](T &t) {
         t.ram(0x0D58 + 3) = 0, t.ram(0x0D58 + 0x0A) = 0x16, t.set_word(0x00B5, 0xFF90);
         row_pointers(t);
       }},
      {"C9C6 climbing", 0xC9C6, 1, 1, false, 0x0D58,
       [](T &t) {
         t.ram(0x0D58 + 3) = 1, t.set_word(0x00B5, 0x7FFE);
         row_pointers(t);
       }},
      {"C9EF fires", 0xC9EF, 1, 1, false, 0x0D58,
       [](T &t) {
         t.ram(0x0A13) = 0x10, t.ram(0x0D58 + 0x39) = 0x84, t.ram(0x0A8E) = 0xFF, t.ram(0x18A3) = 0xFE;
         row_pointers(t);
       }},
      {"C9EF held", 0xC9EF, 1, 1, false, 0x0D58,
       [](T &t) {
         t.ram(0x0A13) = 0x10, t.ram(0x0D58 + 0x39) = 4;
         row_pointers(t);
       }},
      {"CD6E record 4 set up", 0xCD6E, 1, 1, false, 0,
       [](T &t) {
         t.ram(0x0A8E) = 2, t.ram(0x1F11) = 2, t.ram(0x1FD1) = 0x05;
         for (uint32_t r = 0x1818; r <= 0x18B8; r += 0x20) t.ram(r + 1) = 0;
       }},
      {"CD6E $1F11 = 4", 0xCD6E, 1, 1, false, 0,
       [](T &t) { t.ram(0x0A8E) = 0, t.ram(0x1F11) = 4, t.ram(0x1FD1) = 0x0F, t.ram(0x1898 + 1) = 1; }},
      {"CD6E variants", 0xCD6E, 1, 1, false, 0,
       [](T &t) {
         t.ram(0x0A8E) = 0, t.ram(0x1F11) = 1, t.ram(0x1898 + 1) = 1;
         t.ram(0x1FD1) = (uint8_t)(std::mt19937(t.ram(0x1FD1))() & 0x05);
       }},
      {"CF67", 0xCF67, 0, 0, false, 0x0D58, [](T &t) { row_pointers(t), g_cpu.A = 0xC640; }},
      {"CF2E 2", 0xCF2E, 1, 1, false, 0x0D58,
       [](T &t) {
         t.ram(0x0D58 + 0x2E) = 2;
         row_pointers(t);
       }},
      {"CF2E odd offset", 0xCF2E, 1, 1, false, 0x0D58,
       [](T &t) {
         t.ram(0x0D58 + 0x2E) = 0, t.set_word(0x0D58 + 0x38, 0x1233);
         row_pointers(t);
       }},
      {"BB70 above", 0xBB70, 1, 1, false, 0,
       [](T &t) {
         param_banks(t);
         t.set_word(0x00, 0x0100), t.set_word(0x02, 0x0010), t.set_word(0x1E5D, 0x0100), t.set_word(0x1E60, 0x0100);
       }},
      {"C359 wait", 0xC359, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x26) = 2; }},
      {"C359 end, test passed", 0xC359, 1, 1, false, 0x0D58,
       [](T &t) {
         t.ram(0x0D58 + 0x26) = 1, t.ram(0x0D58 + 0x28) = 0x0F, t.ram(0x0D58 + 0x2C) = 8;
         t.ram(0x1FAF) = 0, t.ram(0x1FB2) = 0;
       }},
      {"C3BF last", 0xC3BF, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x26) = 1; }},
      {"C3F7 last", 0xC3F7, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x26) = 1; }},
      {"C58E wait", 0xC58E, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x0D58 + 0x26) = 2; }},
      // Table jumps with an index beyond the known entries: the word read from the table
      // is the target (an RTS, or PLD PLP RTS for the set-up choice, placed there).
      {"C343 beyond the table", 0xC343, 1, 1, false, 0x0D58,
       [](T &t) { t.ram(0x0D58 + 0x02) = 4, t.ram(0x01A9) = 0x60; }},
      {"CAA9 odd entry value", 0xCAA9, 1, 1, false, 0x0D58,
       [](T &t) { t.ram(0x0D58 + 0x0A) = 1, t.set_rom(0x00EAC7, {0x60}); }},
      {"CD6E beyond the table", 0xCD6E, 1, 1, false, 0,
       [](T &t) {
         t.ram(0x0A8E) = 4, t.set_ram(0x18F4, {0x2B, 0x28, 0x60});
       }},
      {"BE3B past the bank", 0xBE3B, 1, 0, false, 0,
       [](T &t) {
         t.set_long(0x10, 0x058000);
         std::vector<uint8_t> stream = {4, 4, 1};
         for (int run = 0; run < 17; run++) stream.insert(stream.end(), {(uint8_t)(run & 1 ? 0x80 : 0x00), 0xFE});
         stream.push_back(0xFF);
         for (size_t i = 0; i < stream.size(); i++) t.rom_at(0x058000 + (uint32_t)i) = stream[i];
       },
       1},
      {"CF67 near the bank end", 0xCF67, 0, 0, false, 0x0D58,
       [](T &t) {
         for (uint32_t a = 0x9F70; a < 0xA080; a += 2) t.set_rom_word(a, 0xFFF8);
         g_cpu.A = 0xFFF8;
       }},
      {"B684 past the colour buffer", 0xB684, 1, 1, false, 0,
       [](T &t) {
         t.ram(0x1FAE) = 0, t.ram(0x1F1A) = 0;
         t.set_rom_word(0x00A172, 0x0002);
         t.set_rom_word(0x00A174, 0x0004);
         t.set_rom(0x00A176, {0x00, 0x90, 0xF8});
         t.set_rom(0x06A179, {0xFF, 0xFF});
       }},
      {"CFEA bit 6 clear", 0xCFEA, 1, 1, false, 0x0D58, [](T &t) { t.ram(0x1F5D) = 0x80; }},
      {"CF92 data bank $7E", 0xCF92, 1, 1, false, 0, [](T &) { g_cpu.DB = 0x7E; }},
  };
}

TEST_F(ResumeTest, EveryRoutineEndsAsItsCodeWhetherNativeInterpretedOrResumed) {
  ASSERT_EQ(image.size(), 0x8000u) << "the assembled routines are missing";
  for (const Scenario &sc : scenarios()) {
    for (uint32_t seed = 1; seed <= sc.seeds; seed++) run_scenario(*this, sc, seed);
  }
}

}  // namespace
