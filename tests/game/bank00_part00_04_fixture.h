// Fixture of the tests of bank 00 $8000-$A7FF: a console over a synthetic Cx4 LoROM
// image that holds the game's code of these windows (assembled from
// tests/asm/bank00_part00_04.s), RTL/RTS stubs at the far routines it calls and the
// tables each test writes; calls of entry functions as JSR or JSL; an interpreter
// that finishes a routine from where native code yielded; and a sweep that yields at
// every block of a routine in turn and checks the end state against a native run.
#pragma once

#include <gtest/gtest.h>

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
#include "game/bank00_defer.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp816.h"
#include "runtime/interp_bridge.h"
#include "support/test_support.h"

namespace b00 {

// Image offset of a LoROM address in banks $00-$3F.
inline size_t rom_offset(uint32_t a24) { return (size_t)((a24 >> 16) & 0x3F) * 0x8000 + (a24 & 0x7FFF); }

// Where the harness's caller sits: a JSR or JSL at $00:FF00 returns to $FF03 or $FF04.
constexpr uint16_t kCallSite = 0xFF00;
constexpr uint32_t kJsrReturn = 0x00FF03;
constexpr uint32_t kJslReturn = 0x00FF04;
constexpr uint16_t kStackTop = 0x1FF0;
constexpr uint64_t kClockStart = 1000;

// Far routines the code of these windows calls: a return instruction each, so the
// interpreter's run of a caller matches the least form of the bridge, which runs nothing.
struct Stub {
  uint32_t pc24;
  uint8_t opcode;  // $6B RTL or $60 RTS
};
inline const std::vector<Stub> &far_stubs() {
  static const std::vector<Stub> stubs = {
      {0x00D8BF, 0x6B}, {0x04DA74, 0x6B}, {0x04DA51, 0x6B}, {0x04DA6B, 0x6B}, {0x04D9A7, 0x6B}, {0x04D9CE, 0x6B},
      {0x04BE35, 0x6B}, {0x04B6D0, 0x6B}, {0x01805B, 0x6B}, {0x03B97C, 0x6B}, {0x07FC50, 0x6B}, {0x00E97B, 0x6B},
      {0x00E5CC, 0x6B}, {0x00B90B, 0x60}, {0x00BCD5, 0x60}, {0x00DE3A, 0x60}};
  return stubs;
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
    g_memsel = 0;
    snes_refresh_state_set(0, kClockStart);
    interp_bridge_set_master_deadline(0);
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

  // Calls an entry function the way a JSR (or JSL) at $00:FF00 would.
  uint32_t call(RecompEntryFn fn, bool jsl = false) {
    if (jsl) {
      cpu_write8(&g_cpu, 0, g_cpu.S, 0x00);
      g_cpu.S--;
    }
    uint16_t pushed = (uint16_t)(kCallSite + (jsl ? 3 : 2));
    cpu_write8(&g_cpu, 0, g_cpu.S, (uint8_t)(pushed >> 8));
    g_cpu.S--;
    cpu_write8(&g_cpu, 0, g_cpu.S, (uint8_t)pushed);
    g_cpu.S--;
    g_cpu.hrv = jsl ? 3 : 2;
    g_cpu.PB = 0x00;
    return fn(&g_cpu);
  }

  // Runs the interpreter from pc24 until the code reaches ret24 (or max_steps pass);
  // charges its cycles to the master clock so that waits on the sound unit progress.
  bool interpret_until(uint32_t pc24, uint32_t ret24, int max_steps = 4000000) {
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
    bool reached = false;
    for (int i = 0; i < max_steps; i++) {
      if (((uint32_t)ip->PB << 16 | ip->PC) == ret24) {
        reached = true;
        break;
      }
      int cycles = interp816_runOpcode(ip);
      g_cpu.cpu_cycles += (uint64_t)cycles;
      g_cpu.master_cycles += (uint64_t)cycles * 8;
    }
    g_cpu.A = ip->A;
    g_cpu.X = ip->X;
    g_cpu.Y = ip->Y;
    g_cpu.S = ip->S;
    g_cpu.D = ip->D;
    g_cpu.DB = ip->DB;
    g_cpu.PB = ip->PB;
    cpu_unpack_p(&g_cpu, interp816_getFlags(ip));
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
        ADD_FAILURE() << "work RAM differs first at $" << std::hex << i;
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

  // For the routine's entry and each block start (up to max_points, the later ones
  // spread out): a fresh console, `setup`, the routine called natively with the
  // deadline set so that it yields there, then the interpreter from the recorded
  // address to the return; the end state must equal the routine's uninterrupted native
  // run. A yield at the entry has the interpreter run the whole routine. Returns the
  // number of yield points checked.
  int sweep_yields(const std::function<void()> &setup, RecompEntryFn fn, bool jsl = false, int max_points = 48) {
    const uint32_t ret = jsl ? kJslReturn : kJsrReturn;
    boot();
    setup();
    EXPECT_EQ(call(fn, jsl), 0u) << "the uninterrupted run did not return normally";
    const State want = state();
    const uint64_t native_end = g_cpu.master_cycles;
    int points = 0;
    uint64_t offset = 0;
    while (points < max_points) {
      boot();
      setup();
      const uint64_t start = g_cpu.master_cycles;
      interp_bridge_set_master_deadline(start + offset);
      uint32_t res = call(fn, jsl);
      interp_bridge_set_master_deadline(0);
      if (res == 0) break;  // finished before the deadline: every block start is covered
      // A yield, less one for each native level it passed on the way out.
      EXPECT_GE(res, kRecompYieldUnwind - 64);
      EXPECT_EQ(g_recomp_stack_top, 0);
      uint32_t resume = interp_bridge_lle_resume_pc();
      uint64_t reached = g_cpu.master_cycles - start;
      SCOPED_TRACE(testing::Message() << "yield at $" << std::hex << resume);
      if (!interpret_until(resume, ret)) {
        ADD_FAILURE() << "the interpreter did not reach the return";
        break;
      }
      if (!expect_same(want, state())) break;
      points++;
      uint64_t next = reached + 1;
      if (points > max_points / 2) next += (native_end - kClockStart) / (uint64_t)max_points;
      offset = next > offset ? next : offset + 1;
    }
    return points;
  }
};

}  // namespace b00
