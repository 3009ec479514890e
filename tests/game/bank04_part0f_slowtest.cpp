// Native and interpreted runs of the state frame of handler table T1 slots 11, 12 and 13
// (bank 04 $F800-$FFFF) agree: each root and state routine runs natively and in the
// interpreter on tests/asm/bank04_part0f.s from the same noisy work RAM, and once more
// stopped by the deadline at each of its blocks in turn and finished by the
// interpreter. The states 0, 2 and 4 they reach are given by their effects: stand-ins
// that count their calls run there in the interpreter, so a path into one of them is
// compared only as far as that state's entry, where the native run is stopped and the
// interpreter finishes it.
#include "tests/game/bank04_handlers_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::pick;
using namespace krvtest::handlers;

// The states 0, 2 and 4 of the three trees: each counts its calls in a byte of its own.
std::vector<krvtest::Bank04Callee> frame_callees() {
  std::vector<krvtest::Bank04Callee> list(kCallees);
  const struct {
    uint16_t at;
    uint8_t counter, ret;
  } states[] = {{0xF834, 0xF0, 0x6B}, {0xF8F0, 0xF3, 0x60}, {0xF99C, 0xF1, 0x60}, {0xF970, 0xF7, 0x60},
                {0xFB36, 0xF9, 0x60}, {0xFC22, 0xF2, 0x60}, {0xFC45, 0xFB, 0x60}};
  for (const auto &s : states) list.push_back({0x040000u | s.at, {0xEE, s.counter, 0x1E, s.ret}});
  return list;
}

constexpr uint32_t kStateEntries[] = {0x04F834, 0x04F8F0, 0x04F99C, 0x04F970, 0x04FB36, 0x04FC22, 0x04FC45};

class Bank04Part0fDiff : public krvtest::Bank04DiffTest {
 public:
  Bank04Part0fDiff() : Bank04DiffTest({"bank04_part0f"}, {}) {
    callees = frame_callees();
    for (const krvtest::Bank04Callee &c : callees)
      std::copy(c.code.begin(), c.code.end(), rom.begin() + krvtest::lorom_offset(c.pc24));
  }

  // One case with one seed: the interpreter's run from the start against the native run
  // stopped by the deadline one master clock later each time and finished by the
  // interpreter, up to and including the stop at the entry of a state routine.
  void sweep(const krvtest::Bank04Case &c, uint32_t seed, std::set<uint32_t> &resumed) {
    SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
    boot();
    for (const krvtest::Bank04Callee &k : callees) stub_interpreted(k.pc24);
    std::mt19937 rng(seed);
    for (auto &b : console->wram) b = (uint8_t)rng();
    widths(1, 1);
    g_cpu.A = (uint16_t)rng();
    g_cpu.X = (uint8_t)rng();
    g_cpu.Y = (uint8_t)rng();
    g_cpu.D = (seed & 1) ? 0x1018 : 0x1100;
    g_cpu.n = rng() & 1, g_cpu.v = rng() & 1, g_cpu.z = rng() & 1, g_cpu.c = rng() & 1;
    g_cpu.d = 0, g_cpu.i = 1, g_cpu.e = 0;
    g_cpu.master_cycles = 1000000;
    g_cpu.cpu_cycles = 0;
    c.setup(*this, rng);
    cpu_mirrors_to_p(&g_cpu);
    const uint32_t entry = bank24() | c.entry;
    set_ram(kCallPc, {0x22, (uint8_t)entry, (uint8_t)(entry >> 8), (uint8_t)(entry >> 16), 0xCB});
    set_ram(kCallerS - 2, {0x03, 0x08, 0x00});
    g_cpu.S = kCallerS - 3;
    g_cpu.hrv = 3;
    g_cpu.PB = bank;
    const Start s0{console->wram, g_cpu, io_take()};
    auto returned = [](const Interp816 &ip) { return ip.PB == 0x00 && ip.PC == 0x0804; };
    const uint64_t n = krvtest::interpret(entry, returned);
    g_cpu.PB = 0x00;
    const krvtest::Bank01End interpreted = end(n);
    uint64_t deadline = s0.cpu.master_cycles + 1;
    for (int k = 0; k < 2000; k++) {
      restore(s0);
      g_cpu.S = kCallerS, g_cpu.PB = 0, g_cpu.hrv = 0;
      interp_bridge_set_master_deadline(deadline);
      interp_bridge_run_until_quiescent(&g_cpu, kCallPc);
      interp_bridge_set_master_deadline(0);
      const uint32_t pc = interp_bridge_lle_resume_pc();
      if (interp_bridge_lle_took_wai() || pc == 0x000804) break;
      deadline = g_cpu.master_cycles + 1;
      if ((pc >> 16) != bank) continue;
      resumed.insert(pc);
      krvtest::interpret(pc, returned);
      char what[64];
      snprintf(what, sizeof what, "resumed at $%06X", pc);
      expect_same(end(0), interpreted, what, false);
      if (testing::Test::HasFailure()) return;
      if (std::find(std::begin(kStateEntries), std::end(kStateEntries), pc) != std::end(kStateEntries)) return;
    }
  }
};

TEST_F(Bank04Part0fDiff, StateFrameAgrees) {
  // Paths that do not reach a state routine given by its effects: state 6 handing over to
  // the interaction dispatcher, state $0A, and the roots in those states.
  auto frame = [](std::initializer_list<uint8_t> states) {
    return in(states, {1, 4}, [](Bank01DiffTest &t, std::mt19937 &r) {
      const bool mode = r() % 2;
      t.rec(D(), 0x33) = mode ? pick({0x80, 0xFF})(r) : pick({0x00, 0x7F})(r);
      t.rec(D(), 0x30) = mode ? pick({0x00, 0x01, 0x02})(r) : 0x01;
    });
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"F818 slot-11 state 6", 0xF818, false, frame({6})},     {"F830 slot-11 state $0A", 0xF830, false, frame({0x0A})},
      {"F8DE slot-12 root", 0xF8DE, false, frame({6, 0x0A})},  {"F958 slot-12 state 6", 0xF958, true, frame({6})},
      {"F96B slot-12 state $0A", 0xF96B, true, frame({0x0A})}, {"FB24 slot-13 root", 0xFB24, false, frame({6, 0x0A})},
      {"FC0A slot-13 state 6", 0xFC0A, true, frame({6})},      {"FC1D slot-13 state $0A", 0xFC1D, true, frame({0x0A})},
  };
  run_all(cases, 32);
}

}  // namespace

// The paths into the states 0, 2 and 4: the native run up to their entries against the
// interpreter's.
TEST_F(Bank04Part0fDiff, PathsIntoTheStatesAgreeUpToTheirEntries) {
  ASSERT_TRUE(present) << "the assembled routines are missing";
  auto into = [](std::initializer_list<uint8_t> states) {
    return in(states, {0, 0, 1, 4}, [](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x30) = pick({0x00, 0x02, 0x40})(r);
      t.rec(D(), 0x33) = pick({0x00, 0x7F})(r);
    });
  };
  const std::vector<krvtest::Bank04Case> cases = {
      {"F818 slot-11 state 6 into state 8 or the main state", 0xF818, false, into({6})},
      {"F828 slot-11 state 8", 0xF828, false, into({8})},
      {"F8DE slot-12 root", 0xF8DE, false, into({0, 2, 4, 6, 8})},
      {"FB24 slot-13 root", 0xFB24, false, into({0, 2, 4, 6, 8})},
  };
  for (const krvtest::Bank04Case &c : cases) {
    std::set<uint32_t> resumed;
    for (uint32_t seed = 1; seed <= 24 && !HasFailure(); seed++) sweep(c, seed, resumed);
    EXPECT_TRUE(resumed.count(bank24() | c.entry)) << c.name << ": no yield at the entry";
    bool reached = false;
    for (uint32_t pc : kStateEntries) reached = reached || resumed.count(pc);
    EXPECT_TRUE(reached) << c.name << ": no stop at a state's entry";
  }
}
