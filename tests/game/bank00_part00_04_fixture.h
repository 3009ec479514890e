// Fixture of the tests of bank 00 $8000-$A7FF: a console over a synthetic Cx4 LoROM
// image that holds the game's code of these windows (assembled from
// tests/asm/bank00_part00_04.s), RTL/RTS stubs at the far routines it calls and the
// tables each test writes; calls of entry functions as JSR or JSL; an interpreter
// that finishes a routine from where native code yielded; a sweep that yields at
// every block of a routine in turn and checks the end state against a native run; and
// lockstep checks that compare the native run's state and cycles at each block start
// with one interpreted run of the same call.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../console/console_fixture.h"
#include "console/cart.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp816.h"
#include "runtime/interp_bridge.h"
#include "runtime/program_module.h"
#include "runtime/recomp_frame.h"
#include "support/test_support.h"

namespace b00 {

// Image offset of a LoROM address in banks $00-$3F.
inline size_t rom_offset(uint32_t a24) { return (size_t)((a24 >> 16) & 0x3F) * 0x8000 + (a24 & 0x7FFF); }

// Where the harness's caller sits: a JSR or JSL at $00:FF00 returns to $FF03 or $FF04.
constexpr uint16_t kCallSite = 0xFF00;
constexpr uint32_t kJsrReturn = 0x00FF03;
constexpr uint32_t kJslReturn = 0x00FF04;
// The scheduler slice's caller: a JSR or JSL at $00:1F80 (work RAM that none of these
// routines touches), then a STP at $1F83 or $1F84.
constexpr uint16_t kSliceCaller = 0x1F80;
constexpr uint16_t kStackTop = 0x1FF0;
constexpr uint64_t kClockStart = 1000;

// Far routines the code of these windows calls: a return instruction each, so the
// interpreter's run of a caller matches the least form of the bridge, which runs nothing.
struct Stub {
  uint32_t pc24;
  uint8_t opcode;  // $6B RTL or $60 RTS
};
inline const std::vector<Stub> &far_stubs() {
  static const std::vector<Stub> stubs = {{0x00D8BF, 0x6B}, {0x04DA74, 0x6B}, {0x04DA51, 0x6B}, {0x04DA6B, 0x6B},
                                          {0x04D9A7, 0x6B}, {0x04D9CE, 0x6B}, {0x04BE35, 0x6B}, {0x04B6D0, 0x6B},
                                          {0x01805B, 0x6B}, {0x03B97C, 0x6B}, {0x07FC50, 0x6B}, {0x00E97B, 0x6B},
                                          {0x00E5CC, 0x6B}, {0x00B90B, 0x60}, {0x00BCD5, 0x60}, {0x00DE3A, 0x60}};
  return stubs;
}

// The built-in dispatch table with native entries only in this stretch, $00:8000-$00:A7FF:
// routines of other units run in the interpreter on the image's stubs, whatever those
// units have built, so the tests see these units alone.
inline const std::vector<DispatchEntry> &own_table() {
  static const std::vector<DispatchEntry> table = [] {
    std::vector<DispatchEntry> t(g_dispatch_table, g_dispatch_table + g_dispatch_table_count);
    for (DispatchEntry &row : t)
      if (row.pc24 < 0x008000 || row.pc24 > 0x00A7FF)
        for (RecompEntryFn &e : row.entries) e = nullptr;
    return t;
  }();
  return table;
}

// The machine state the tests compare.
struct State {
  uint16_t A, X, Y, S, D;
  uint8_t DB, P;
  std::vector<uint8_t> wram;
  std::vector<uint16_t> vram;
  std::vector<uint8_t> ppu_regs;
};

inline uint8_t interp_read(void *, uint32_t a) { return cpu_read8(&g_cpu, (uint8_t)(a >> 16), (uint16_t)a); }
inline void interp_write(void *, uint32_t a, uint8_t v) { cpu_write8(&g_cpu, (uint8_t)(a >> 16), (uint16_t)a, v); }

class Bank00LowTest : public testing::Test {
 public:
  std::vector<uint8_t> image_;
  std::unique_ptr<krvtest::Console> con_;

  Bank00LowTest() {
    image_ = krvtest::cx4_rom(0x80000);
    std::vector<uint8_t> code = krvtest::read_file(krvtest::asm_program("bank00_part00_04"));
    EXPECT_FALSE(code.empty()) << "the test program bank00_part00_04 was not assembled";
    memcpy(image_.data(), code.data(), std::min<size_t>(code.size(), 0x7FB0));
    for (const Stub &s : far_stubs()) image_[rom_offset(s.pc24)] = s.opcode;
    boot();
  }
  ~Bank00LowTest() override {
    if (g_snes == con_->snes) g_snes = nullptr;
    cpu_select_program(nullptr, 0, nullptr, 0);
  }

  // A fresh console over the image, the CPU in native mode with 8-bit registers.
  void boot() {
    con_.reset();
    con_ = std::make_unique<krvtest::Console>(image_);
    g_snes = con_->snes;
    cpu_state_init(&g_cpu, con_->wram.data());
    g_cpu.e = 0;
    g_cpu.S = kStackTop;
    g_cpu.master_cycles = kClockStart;
    g_cpu.P = cpu_pack_p(&g_cpu);
    g_recomp_stack_top = 0;
    g_recomp_stack_overflow = 0;
    g_tailcall_context_valid = 0;
    g_recomp_deadline_defer = 0;
    snes_frame_counter = 0;
    WatchdogFrameStart();
    g_memsel = 0;
    snes_refresh_state_set(0, kClockStart);
    interp_bridge_set_master_deadline(0);
    cpu_select_program(own_table().data(), (uint32_t)own_table().size(), g_ram_routine_guards,
                       g_ram_routine_guard_count);
  }

  uint8_t *wram() { return con_->wram.data(); }
  Ppu *ppu() { return con_->snes->ppu; }

  // ROM bytes at a CPU address, in the image and in the loaded cartridge.
  void rom(uint32_t a24, std::initializer_list<uint8_t> bytes) {
    size_t off = rom_offset(a24);
    for (uint8_t b : bytes) {
      image_[off] = b;
      con_->snes->cart->rom[off] = b;
      off++;
    }
  }
  void rom_word(uint32_t a24, uint16_t w) { rom(a24, {(uint8_t)w, (uint8_t)(w >> 8)}); }
  void wram_word(uint32_t a, uint16_t w) {
    wram()[a] = (uint8_t)w;
    wram()[a + 1] = (uint8_t)(w >> 8);
  }
  uint16_t word(uint32_t a) { return (uint16_t)(wram()[a] | wram()[a + 1] << 8); }

  // Register widths as the routine's variant expects them.
  void widths(int m, int x) {
    g_cpu.m = (uint8_t)m;
    g_cpu.x = (uint8_t)x;
    if (x) {
      g_cpu.X &= 0xFF;
      g_cpu.Y &= 0xFF;
    }
    g_cpu.P = cpu_pack_p(&g_cpu);
  }

  // Calls an entry function the way a JSR (or JSL) at $00:site would.
  uint32_t call(RecompEntryFn fn, bool jsl = false, uint16_t site = kCallSite) {
    if (jsl) {
      cpu_write8(&g_cpu, 0, g_cpu.S, 0x00);
      g_cpu.S--;
    }
    uint16_t pushed = (uint16_t)(site + (jsl ? 3 : 2));
    cpu_write8(&g_cpu, 0, g_cpu.S, (uint8_t)(pushed >> 8));
    g_cpu.S--;
    cpu_write8(&g_cpu, 0, g_cpu.S, (uint8_t)pushed);
    g_cpu.S--;
    g_cpu.hrv = jsl ? 3 : 2;
    g_cpu.PB = 0x00;
    return fn(&g_cpu);
  }

  // Calls fn natively (as call() does) and lets it run until it returns or trips the
  // watchdog, whose frame clock is set long past: the way to stop native code that waits
  // in the scheduler for a frame flag that nothing sets. True when the watchdog stopped it.
  // With `block` > 0 the watchdog trips at the native code's block-th block start
  // instead (every block start and routine entry calls it once), before that block runs.
  bool call_until_watchdog(RecompEntryFn fn, bool jsl = false, uint16_t site = kCallSite, int block = 0) {
    snes_frame_counter = 1;
    WatchdogFrameStart();
    g_frame_start_clock -= 60000;
    if (block > 0) g_watchdog_counter = kWatchdogCallsPerClockRead - block;
    bool tripped = false;
    testing::internal::CaptureStderr();
    if (setjmp(g_watchdog_jmp) == 0)
      call(fn, jsl, site);
    else
      tripped = true;
    testing::internal::GetCapturedStderr();
    snes_frame_counter = 0;
    g_watchdog_enabled = 0;
    g_recomp_stack_top = 0;
    return tripped;
  }

  // Calls pc24 the way the frame scheduler reaches translated code: a JSR (or JSL) at
  // $00:1F80 runs in a scheduler slice and bounces into the native routine; a STP after
  // the call ends the slice when the routine has come back. The deadline
  // falls `after` master clocks past the call instruction (which the interpreter charges
  // 46 clocks for a JSR, 62 for a JSL), so 0 yields at the routine's entry; kNoDeadline
  // runs without one. Afterwards interp_bridge_lle_resume_pc() tells where the game goes on.
  static constexpr int64_t kNoDeadline = -1;
  void write_slice_caller(uint32_t pc24, bool jsl) {
    uint8_t *w = wram();
    int n = kSliceCaller;
    w[n++] = jsl ? 0x22 : 0x20;
    w[n++] = (uint8_t)pc24;
    w[n++] = (uint8_t)(pc24 >> 8);
    if (jsl) w[n++] = (uint8_t)(pc24 >> 16);
    w[n++] = 0xDB;  // STP: the slice ends when the routine has come back
  }
  int slice_call(uint32_t pc24, bool jsl, int64_t after) {
    write_slice_caller(pc24, jsl);
    const uint64_t call = jsl ? 62 : 46;
    interp_bridge_set_master_deadline(after < 0 ? 0 : g_cpu.master_cycles + call + (uint64_t)after);
    int r = interp_bridge_run_until_quiescent(&g_cpu, kSliceCaller);
    interp_bridge_set_master_deadline(0);
    return r;
  }
  // Where the routine returns to in the slice's caller, and where the game stands once
  // the STP there has ended the slice.
  static uint32_t slice_return(bool jsl) { return (uint32_t)kSliceCaller + (jsl ? 4 : 3); }
  static uint32_t slice_done(bool jsl) { return slice_return(jsl) + 1; }

  // Runs the interpreter from pc24 until the code reaches ret24 (or max_steps pass);
  // charges its cycles to the master clock so that waits on the sound unit progress.
  static Interp816 *interp_from_cpu(uint32_t pc24) {
    Interp816 *ip = interp816_init(nullptr, interp_read, interp_write);
    interp816_set_brk_hook_enabled(ip, false);
    ip->A = g_cpu.A;
    ip->X = g_cpu.X;
    ip->Y = g_cpu.Y;
    ip->S = g_cpu.S;
    ip->D = g_cpu.D;
    ip->DB = g_cpu.DB;
    ip->PB = (uint8_t)(pc24 >> 16);
    ip->PC = (uint16_t)pc24;
    ip->e = 0;
    interp816_setFlags(ip, cpu_mirrors_to_p(&g_cpu));
    return ip;
  }
  static void interp_to_cpu(Interp816 *ip) {
    g_cpu.A = ip->A;
    g_cpu.X = ip->X;
    g_cpu.Y = ip->Y;
    g_cpu.S = ip->S;
    g_cpu.D = ip->D;
    g_cpu.DB = ip->DB;
    g_cpu.PB = ip->PB;
    cpu_unpack_p(&g_cpu, interp816_getFlags(ip));
  }
  static uint32_t interp_pc(const Interp816 *ip) { return (uint32_t)ip->PB << 16 | ip->PC; }
  static void interp_step(Interp816 *ip) {
    int cycles = interp816_runOpcode(ip);
    g_cpu.cpu_cycles += (uint64_t)cycles;
    g_cpu.master_cycles += (uint64_t)cycles * 8;
  }

  bool interpret_until(uint32_t pc24, uint32_t ret24, int max_steps = 4000000) {
    Interp816 *ip = interp_from_cpu(pc24);
    bool reached = false;
    for (int i = 0; i < max_steps; i++) {
      if (interp_pc(ip) == ret24) {
        reached = true;
        break;
      }
      interp_step(ip);
    }
    interp_to_cpu(ip);
    interp816_free(ip);
    return reached;
  }

  State state() {
    State s;
    s.A = g_cpu.A;
    s.X = g_cpu.X;
    s.Y = g_cpu.Y;
    s.S = g_cpu.S;
    s.D = g_cpu.D;
    s.DB = g_cpu.DB;
    s.P = cpu_mirrors_to_p(&g_cpu);
    s.wram = con_->wram;
    s.vram.assign(ppu()->vram, ppu()->vram + 0x8000);
    s.ppu_regs.assign((const uint8_t *)ppu(), (const uint8_t *)ppu() + 64);
    return s;
  }

  // Expects the two states equal; answers whether they were.
  static bool expect_same(const State &want, const State &got) {
    bool same = true;
    auto check = [&](bool ok, const char *what) {
      if (!ok) ADD_FAILURE() << what << " differs";
      same = same && ok;
    };
    check(want.A == got.A, "A");
    check(want.X == got.X, "X");
    check(want.Y == got.Y, "Y");
    check(want.S == got.S, "S");
    check(want.D == got.D, "D");
    check(want.DB == got.DB, "DB");
    check(want.P == got.P, "P");
    check(want.ppu_regs == got.ppu_regs, "the picture unit's register block");
    for (size_t i = 0; i < want.wram.size(); i++)
      if (want.wram[i] != got.wram[i]) {
        ADD_FAILURE() << "work RAM differs first at $" << std::hex << i << " want " << (int)want.wram[i] << " got "
                      << (int)got.wram[i];
        same = false;
        break;
      }
    for (size_t i = 0; i < want.vram.size(); i++)
      if (want.vram[i] != got.vram[i]) {
        ADD_FAILURE() << "VRAM differs first at word $" << std::hex << i;
        same = false;
        break;
      }
    return same;
  }

  // The machine state at one block start of a native run.
  struct Stop {
    uint32_t pc24;
    State state;
    uint64_t cycles;  // CPU cycles since the call
  };

  // Lockstep check: a fresh console, `setup`, the call run in the test's own
  // interpreter from the slice's caller; each time it arrives at the next stop's
  // address, its state must equal the native run's state there. The stops come from
  // consecutive yields, so they are the native run's block starts in execution order.
  void expect_lockstep(const std::function<void()> &setup, uint32_t pc24, bool jsl, const std::vector<Stop> &stops,
                       bool cycles) {
    boot();
    setup();
    write_slice_caller(pc24, jsl);
    const uint64_t begin = g_cpu.cpu_cycles;
    Interp816 *ip = interp_from_cpu(kSliceCaller);
    size_t k = 0;
    for (int i = 0; i < 4000000 && k < stops.size(); i++) {
      if (interp_pc(ip) == stops[k].pc24) {
        interp_to_cpu(ip);
        SCOPED_TRACE(testing::Message() << "lockstep at block $" << std::hex << stops[k].pc24 << " (stop " << std::dec
                                        << k << ")");
        if (!expect_same(stops[k].state, state())) break;
        if (cycles && g_cpu.cpu_cycles - begin != stops[k].cycles) {
          ADD_FAILURE() << "cycles differ: native " << std::dec << stops[k].cycles << ", interpreter "
                        << g_cpu.cpu_cycles - begin;
          break;
        }
        k++;
      }
      interp_step(ip);
    }
    interp816_free(ip);
    if (k < stops.size() && !HasFailure())
      ADD_FAILURE() << "the interpreter never came to block $" << std::hex << stops[k].pc24;
  }

  // Lockstep for a native run that a scheduler slice cannot sweep (the reset and the
  // sleeps, which end waiting in the scheduler for the frame flag): for sampled n the watchdog stops a fresh native run
  // (`fn` called as call() does) at its n-th block start; one interpreted run of the same call from pc24 counts its
  // arrivals at `blocks`, the block starts of the native code it passes, and its state at the n-th arrival must equal
  // the native one. Returns the number of arrivals checked.
  int expect_block_lockstep(const std::function<void()> &setup, RecompEntryFn fn, uint32_t pc24, bool jsl,
                            const std::vector<uint32_t> &blocks, int arrivals) {
    std::vector<int> sample;
    for (int n = 1; n <= arrivals; n += n < 64 ? 1 : arrivals / 48) sample.push_back(n);
    std::vector<State> native;
    std::vector<uint64_t> cycles;
    bool returned = false;
    for (int n : sample) {
      boot();
      setup();
      const uint64_t begin = g_cpu.cpu_cycles;
      if (!call_until_watchdog(fn, jsl, kCallSite, n)) {
        // It came back before the n-th block start: the blocks before count, and the
        // state at the return as well.
        returned = true;
        native.push_back(state());
        cycles.push_back(g_cpu.cpu_cycles - begin);
        break;
      }
      native.push_back(state());
      cycles.push_back(g_cpu.cpu_cycles - begin);
    }
    sample.resize(native.size());
    const uint32_t back = (uint32_t)kCallSite + (jsl ? 4 : 3);
    if (sample.empty()) {
      ADD_FAILURE() << "the native run stopped at no block start";
      return 0;
    }
    boot();
    setup();
    if (jsl) {
      cpu_write8(&g_cpu, 0, g_cpu.S, 0x00);
      g_cpu.S--;
    }
    const uint16_t pushed = (uint16_t)(kCallSite + (jsl ? 3 : 2));
    cpu_write8(&g_cpu, 0, g_cpu.S--, (uint8_t)(pushed >> 8));
    cpu_write8(&g_cpu, 0, g_cpu.S--, (uint8_t)pushed);
    const uint64_t begin = g_cpu.cpu_cycles;
    Interp816 *ip = interp_from_cpu(pc24);
    size_t k = 0;
    int count = 0;
    for (int i = 0; i < 4000000 && k < sample.size(); i++) {
      const uint32_t pc = interp_pc(ip);
      const bool last = returned && k + 1 == sample.size();
      if (last ? pc == back : std::find(blocks.begin(), blocks.end(), pc) != blocks.end() && ++count == sample[k]) {
        interp_to_cpu(ip);
        SCOPED_TRACE(testing::Message() << "block start " << count << " at $" << std::hex << pc);
        if (!expect_same(native[k], state())) break;
        if (g_cpu.cpu_cycles - begin != cycles[k]) {
          ADD_FAILURE() << "cycles differ: native " << cycles[k] << ", interpreter " << g_cpu.cpu_cycles - begin;
          break;
        }
        k++;
      }
      interp_step(ip);
    }
    interp816_free(ip);
    if (k < sample.size() && !HasFailure()) ADD_FAILURE() << "the interpreter made only " << count << " block starts";
    return (int)k;
  }

  // For the routine's entry and each block start (up to max_points, the later ones
  // spread out): a fresh console, `setup`, the routine called through a scheduler slice
  // whose deadline makes it yield there, then the test's own interpreter from the
  // recorded address to the return; the end state must equal the routine's run through
  // a slice without a deadline. A yield at the entry has the interpreter run the whole
  // routine. The yields at consecutive block starts are also checked in lockstep
  // against one interpreted run (expect_lockstep), which sees registers and flags that
  // the routine's later code overwrites, and the cycles unless `cycles` is false (waits
  // on the sound unit, whose pace against the CPU's cycles differs between the two
  // runs by the refresh time). Returns the number of yield points checked.
  int sweep_yields(const std::function<void()> &setup, uint32_t pc24, bool jsl = false, int max_points = 48,
                   bool cycles = true) {
    const uint32_t ret = slice_return(jsl);
    boot();
    setup();
    const uint64_t begin = g_cpu.master_cycles;
    slice_call(pc24, jsl, kNoDeadline);
    if (interp_bridge_lle_resume_pc() != slice_done(jsl)) {
      ADD_FAILURE() << "the uninterrupted run did not come back to its caller";
      return 0;
    }
    const State want = state();
    const uint64_t span = g_cpu.master_cycles - begin;
    int points = 0;
    uint64_t offset = 0;
    std::vector<Stop> stops;
    bool consecutive = true;
    while (points < max_points) {
      boot();
      setup();
      const uint64_t start = g_cpu.master_cycles + (jsl ? 62 : 46);
      const uint64_t start_cycles = g_cpu.cpu_cycles;
      slice_call(pc24, jsl, (int64_t)offset);
      uint32_t resume = interp_bridge_lle_resume_pc();
      if (resume == slice_done(jsl)) break;  // finished before the deadline: every block start is covered
      EXPECT_EQ(g_recomp_stack_top, 0);
      uint64_t reached = g_cpu.master_cycles - start;
      SCOPED_TRACE(testing::Message() << "yield at $" << std::hex << resume);
      // A block move yields between its bytes at its own address, which no block starts
      // at; a routine's entry can yield twice (entry steps, then body prologue after the
      // refresh charge), and a one-block loop comes back to its own start.
      const uint8_t op = cpu_read8(&g_cpu, (uint8_t)(resume >> 16), (uint16_t)resume);
      if (consecutive && op != 0x54 && op != 0x44 && (stops.empty() || stops.back().pc24 != resume))
        stops.push_back({resume, state(), g_cpu.cpu_cycles - start_cycles});
      if (!interpret_until(resume, ret)) {
        ADD_FAILURE() << "the interpreter did not reach the return";
        break;
      }
      if (!expect_same(want, state())) break;
      points++;
      uint64_t next = reached + 1;
      if (points > max_points / 2) {
        next += span / (uint64_t)max_points;
        consecutive = false;
      }
      offset = next > offset ? next : offset + 1;
    }
    if (!HasFailure()) expect_lockstep(setup, pc24, jsl, stops, cycles);
    return points;
  }
};

}  // namespace b00
