// Native and interpreted runs of the shared helpers of bank 04 $D800-$DFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank04_part0b.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks (and
// at each byte of the row copy's block move) and finished by the interpreter.
#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank04_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::pick;
using krvtest::pick16;

class Bank04Part0bDiff : public krvtest::Bank04DiffTest {
 public:
  Bank04Part0bDiff() : Bank04DiffTest({"bank04_part0b"}, {}) {
    // The far entry of the upload by table ($00:84BC-$84D5, as transcribed), which the
    // cases run with its skip bits in $1FB2 set.
    std::vector<uint8_t> low = krvtest::read_file(krvtest::asm_program("bank00_part00_04"));
    present = present && low.size() >= 0x4D6;
    for (uint32_t a = 0x84BC; a < 0x84D6 && a - 0x8000 < low.size(); a++)
      rom[krvtest::lorom_offset(a)] = low[a - 0x8000];
    // Eight rows of the block copy at $00:B4D3: sources in low work RAM and ROM (none
    // reaching the I/O page, whose open bus the two runs see differently),
    // destinations in bank $7F (one wrapping past $FFFF), counts of 1 to 48 bytes.
    const uint16_t sources[] = {0x0100, 0x1F00, 0x8000, 0x0000, 0x1FE0, 0x9000, 0x0300, 0x0880};
    const uint16_t targets[] = {0x0000, 0xFFF8, 0x8000, 0x2000, 0x1234, 0x0010, 0xFFFF, 0x4000};
    const uint16_t counts[] = {0x0000, 0x0001, 0x000F, 0x002F, 0x0010, 0x0003, 0x0007, 0x0020};
    for (uint32_t row = 0; row < 8; row++) {
      const uint32_t at = krvtest::lorom_offset(0x00B4D3 + 8 * row);
      const uint16_t words[] = {sources[row], targets[row], counts[row], 0xDBDB};
      for (int i = 0; i < 4; i++) rom[at + 2 * i] = (uint8_t)words[i], rom[at + 2 * i + 1] = (uint8_t)(words[i] >> 8);
    }
  }
};

TEST_F(Bank04Part0bDiff, SmallStateHelpersAgree) {
  auto state = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    t.ram(0x1FAE) = pick({0x0B, 0x0C, 0x8C, 0x00, 0xFF, 0x0D})(r);
    t.ram(0x09FF) = pick({0x80, 0x01, 0x00, 0x7F, 0x81})(r);
    t.ram(0x1FB2) = pick({0x01, 0x02, 0x03, 0x81})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"D8CF stage index against 12", 0xD8CF, false, state},
      {"D8D5 mark when the player has no hit points", 0xD8D5, false, state},
      {"D8E1 sound upload start", 0xD8E1, false, state},
  };
  run_all(cases, 32);
}

TEST_F(Bank04Part0bDiff, RowCopyAgrees) {
  auto row = [](Bank01DiffTest &, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x80})(r);
    g_cpu.A = (uint16_t)((g_cpu.A & 0xFF00) | (r() % 8));
  };
  run_all({{"D98B block copy by row", 0xD98B, false, row}}, 24);
}

TEST_F(Bank04Part0bDiff, ColourSaveAndFadeAgree) {
  auto colours = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    g_cpu.Y = pick({0x02, 0x20, 0x10, 0x40, 0x06})(r);
    t.set_ram_word(0x08C0, pick16({0x0000, 0x0020, 0x01E0, 0x0100})(r));
    t.set_ram_word(0x08C2, pick16({0x0000, 0x0004, 0x001F, 0x0002})(r));
    // a few colours that show the edges: full white, one step of each component, zero
    const uint16_t edge[] = {0x7FFF, 0x0421, 0x0000, 0x7C00, 0x03E0, 0x001F};
    for (uint16_t a = 0x0880; a < 0x08C0; a += 2)
      if (r() % 2) t.set_ram_word(a, edge[r() % 6]);
  };
  auto row = [=](Bank01DiffTest &t, std::mt19937 &r) {
    colours(t, r);
    g_cpu.A = (uint16_t)((g_cpu.A & 0xFF00) | (r() % 16));
  };
  auto level = [=](Bank01DiffTest &t, std::mt19937 &r) {
    colours(t, r);
    g_cpu.A = (uint16_t)((g_cpu.A & 0xFF00) | pick({0, 31, 4, 2, 0x10})(r));
  };
  auto one = [=](Bank01DiffTest &t, std::mt19937 &r) {
    colours(t, r);
    g_cpu.A = pick16({0x7FFF, 0x0421, 0x1234, 0x0000, 0x6F7B})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"D9A7 save a colour row", 0xD9A7, false, row},
      {"D9CE write the row back darkened", 0xD9CE, false, level},
      {"D9F8 darken one colour", 0xD9F8, true, one, 0, 0},
      {"DA41 scratch word times 32", 0xDA41, true, one, 0, 0},
  };
  run_all(cases, 24);
}

TEST_F(Bank04Part0bDiff, BlankingAndNmiSwitchesAgree) {
  auto shadows = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x80})(r);
    t.ram(0x00B4) = pick({0x0F, 0x80, 0x00, 0x8F})(r);
    t.ram(0x00C3) = pick({0x01, 0xB1, 0x00, 0x81, 0x30})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"DA51 forced blank", 0xDA51, false, shadows},
      {"DA6B NMI on", 0xDA6B, false, shadows},
      {"DA74 NMI and timers off", 0xDA74, false, shadows},
  };
  run_all(cases, 16);
}

// With the NMI flag set $04:DA51 reads RDNMI a second time. The flag lives outside the
// state the differential run restores, so this case sets it before each of the two runs.
TEST_F(Bank04Part0bDiff, ForcedBlankWithTheNmiFlagSetAgrees) {
  ASSERT_TRUE(present);
  boot();
  for (auto &b : console->wram) b = 0x5A;
  ram(0x00B4) = 0x0F;
  widths(1, 1);
  g_cpu.A = 0x1234;
  g_cpu.DB = 0x00;
  g_cpu.D = 0x0000;
  g_cpu.master_cycles = 1000000;
  cpu_mirrors_to_p(&g_cpu);
  set_ram(kCallerS - 2, {0x03, 0x08, 0x00});
  g_cpu.S = kCallerS - 3;
  g_cpu.hrv = 3;
  g_cpu.PB = 0x04;
  const Start s0{console->wram, g_cpu, io_take()};
  RecompEntryFn fn = _cpu_dispatch_lookup(&g_cpu, 0x04DA51);
  ASSERT_NE(fn, nullptr);
  g_snes->nmi_flag = 1;
  EXPECT_EQ(fn(&g_cpu), 0u);
  g_cpu.PB = 0x00;
  const krvtest::Bank01End native = end(g_cpu.cpu_cycles);
  EXPECT_EQ(g_snes->nmi_flag, 0);
  restore(s0);
  g_snes->nmi_flag = 1;
  const uint64_t n = krvtest::interpret(0x04DA51, [](const Interp816 &ip) { return ip.PB == 0x00 && ip.PC == 0x0804; });
  expect_same(end(n), native, "interpreted from the start", true);
  EXPECT_EQ(ram(0x00B4), 0x8F);
}

}  // namespace
