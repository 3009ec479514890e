// Native and interpreted runs of the object library of bank 04 $B800-$BFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank04_part07.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. The animation streams (bank $3F), colour
// streams, frame tables and piece lists (bank $05) are laid out by the fixture.
#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank04_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::pick;
using krvtest::pick16;

constexpr uint16_t kPlayer = 0x09D8;

// The routines of other units, as small 65816 stand-ins. The request ring's entry
// ($01:802B) and the motion steps of bank 02 are the real ones, natively and as
// transcribed (bank01_part00, bank02_part0a, bank02_part0b).
const std::initializer_list<krvtest::Bank04Callee> kCallees = {
    {0x04CC5C, {0xAD, 0xFB, 0x1E, 0x4A, 0x6B}},                    // overlap: carry = bit 0 of $1EFB
    {0x04D06F, {0x08, 0xE2, 0x30, 0xEE, 0xF6, 0x1E, 0x28, 0x6B}},  // damage request: $1EF6 += 1
};

// An image offset for a LoROM address of the 512 KiB test image (bank $3F shows bank $0F).
uint32_t at(uint32_t addr24) { return krvtest::lorom_offset(addr24) & 0x7FFFF; }

// Entry addresses and frame codes of the animation streams, and the current entries of
// the colour streams with their headers.
struct AnimEntry {
  uint16_t addr;
  uint8_t code;
};
struct ColourEntry {
  uint16_t addr, header;
};

class Bank04Part07Diff : public krvtest::Bank04DiffTest {
 public:
  std::vector<AnimEntry> anim;
  std::vector<ColourEntry> colour;

  Bank04Part07Diff() : Bank04DiffTest({"bank04_part07"}, kCallees) {
    for (auto [unit, of_bank] :
         {std::pair{"bank01_part00", 0x01u}, {"bank02_part0a", 0x02u}, {"bank02_part0b", 0x02u}}) {
      std::vector<uint8_t> image = krvtest::read_file(krvtest::asm_program(unit));
      present = present && image.size() == 0x8000;
      for (uint32_t a = 0; a < image.size(); a++)
        if (image[a] != 0xDB) rom[krvtest::lorom_offset(of_bank << 16 | (0x8000 + a))] = image[a];
    }
    std::mt19937 fill(37);
    auto put = [&](uint32_t a, uint8_t v) { rom[at(a)] = v; };
    auto put16 = [&](uint32_t a, uint16_t v) { put(a, (uint8_t)v), put(a + 1, (uint8_t)(v >> 8)); };
    // The sound code table at $B3C4 of bank $00 (and whatever follows it).
    for (uint32_t a = 0x00B3C4; a < 0x00B4C8; a++) put(a, (uint8_t)fill());
    // Animations: 16 pointers to stream tables of 8 streams; 32 streams of four entries,
    // the second and fourth with a jump word (to the next entry, to itself or back).
    for (uint16_t n = 0; n < 16; n++) {
      const uint16_t table = (uint16_t)(0x9000 + 0x40 * n);
      put16(0x3F8000 + 3 * n, table), put(0x3F8002 + 3 * n, 0x3F);
      for (uint16_t k = 0; k < 8; k++)
        put16(0x3F0000u | (uint16_t)(table + 2 * k), (uint16_t)(0xA000 + 0x10 * ((n * 8 + k) % 32) - table));
    }
    const uint8_t durations[] = {0, 1, 1, 2, 5};
    const uint16_t jumps[] = {0x0002, 0xFFFD, 0xFFFA};
    for (uint16_t s = 0; s < 32; s++) {
      const uint16_t b = (uint16_t)(0xA000 + 0x10 * s);
      const uint16_t entries[] = {b, (uint16_t)(b + 3), (uint16_t)(b + 8), (uint16_t)(b + 11)};
      for (int i = 0; i < 4; i++) {
        const uint8_t code = (uint8_t)((fill() & 0x7F) | (i & 1 ? 0x80 : 0));
        put(0x3F0000u | entries[i], durations[fill() % 5]);
        put(0x3F0000u | (uint16_t)(entries[i] + 1), code);
        put(0x3F0000u | (uint16_t)(entries[i] + 2), (uint8_t)fill());
        anim.push_back({entries[i], code});
      }
      put16(0x3F0000u | (uint16_t)(b + 6), jumps[fill() % 3]);
      put16(0x3F0000u | (uint16_t)(b + 14), 0xFFF2);
    }
    // Colour streams: 8 headers of offset, count and three entries, the third a jump
    // back to the first or the second; colour lists in bank $0C.
    const uint8_t offsets[] = {0x20, 0xFC, 0xF0, 0x00, 0x7A};
    const uint8_t counts[] = {1, 3, 4, 7};
    const uint8_t timers[] = {1, 3, 0xFF, 2};
    for (uint16_t s = 0; s < 8; s++) {
      const uint16_t h = (uint16_t)(0x9000 + 0x20 * s);
      put16(0x058000 + 2 * s, h);
      put(0x050000u | h, offsets[fill() % 5]);
      put(0x050000u | (uint16_t)(h + 1), counts[fill() % 4]);
      for (int i = 0; i < 2; i++) {
        put(0x050000u | (uint16_t)(h + 2 + 3 * i), timers[fill() % 4]);
        put16(0x050000u | (uint16_t)(h + 3 + 3 * i), (uint16_t)(0x8000 + 2 * (fill() % 0x3F00)));
        colour.push_back({(uint16_t)(h + 2 + 3 * i), h});
      }
      put(0x050000u | (uint16_t)(h + 8), 0);
      put16(0x050000u | (uint16_t)(h + 9), fill() & 1 ? 0xFFF9 : 0xFFFC);
    }
    for (uint32_t a = 0x0C8000; a < 0x0D0000; a++) put(a, (uint8_t)fill());
    // Frame tables at $05:A000 and $05:A100 onto 64 piece lists of one to four
    // records; some lists start with n = 0, one in eight has a later n = 0.
    for (uint16_t t : {0xA000, 0xA100})
      for (uint16_t k = 0; k < 128; k++)
        put16(0x050000u | (uint16_t)(t + 2 * k), (uint16_t)(0xB000 + 0x20 * ((k + t / 0x100) % 64) - t));
    const uint8_t sizes[] = {1, 4, 0x10, 0xFF, 2};
    for (uint16_t j = 0; j < 64; j++) {
      const uint16_t list = (uint16_t)(0xB000 + 0x20 * j);
      const int records = 1 + (int)(fill() % 4);
      for (int i = 0; i < records; i++) {
        const uint32_t p = 0x050000u | (uint16_t)(list + 6 * i);
        uint8_t n = sizes[fill() % 5];
        if ((i == 0 && j % 7 == 3) || (i == 2 && j % 8 == 1)) n = 0;
        put(p, n);
        put16(p + 1, (uint16_t)fill());
        put(p + 3, (uint8_t)fill());
        put16(p + 4, (uint16_t)((fill() & 0x7FFF) | (i == records - 1 ? 0x8000 : 0)));
      }
    }
  }
};

// ---- Player services: sound request, sub-state, speed word, motion bridges ----

TEST_F(Bank04Part07Diff, PlayerServicesAgree) {
  auto sound = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.D = kPlayer;
    g_cpu.DB = pick({0x00, 0x80})(r);
    t.rec(kPlayer, 0x33) = pick({0x00, 0x00, 0x00, 0x03, 0xFF, 0x40, 0x3C})(r);
    t.rec(kPlayer, 0x59) = pick({0x02, 0x04, 0x06, 0x08, 0x03, 0x00, 0x05})(r);
  };
  auto player = [](Bank01DiffTest &, std::mt19937 &) { g_cpu.D = kPlayer; };
  std::vector<krvtest::Bank04Case> cases = {
      {"B829 sound by state", 0xB829, true, sound, 1, 0},
      {"B900 sub-state", 0xB900, true, player},
      {"B905 speed word", 0xB905, true, player},
      {"B862 X step", 0xB862, true, player},
      {"B867 Y step", 0xB867, true, player},
      {"B867 Y step, 16-bit A", 0xB867, true, player, 0, 1},
      {"B86C step with acceleration", 0xB86C, true, player},
      {"B86C step with acceleration, 16-bit A", 0xB86C, true, player, 0, 1},
      {"B86C step with acceleration, 16-bit index", 0xB86C, true, player, 1, 0},
      {"B871 both steps", 0xB871, true, player},
  };
  run_all(cases, 40);
}

// ---- The player's horizontal adjust words ----

TEST_F(Bank04Part07Diff, AdjustWordsAgree) {
  auto words = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.D = kPlayer;
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    const auto adjust =
        pick16({0x0000, 0x0005, 0x0008, 0x0100, 0xFFFD, 0xFF00, 0xFFF8, 0x7FFF, 0x8000, 0xFF80, 0x0180});
    t.set_ram_word(kPlayer + 0xA7, adjust(r));
    t.set_ram_word(kPlayer + 0xB4, adjust(r));
    const uint16_t x = pick16({0x0100, 0x01FF, 0x0000, 0xFFFF, 0x8000})(r);
    t.set_ram_word(kPlayer + 0x05, x);
    t.set_ram_word(kPlayer + 0x22, (uint16_t)(x + pick16({0, 0, 1, 0xFFFF, 0x8000, 0x10})(r)));
    t.rec(kPlayer, 0x04) = pick({0x00, 0x90, 0x80, 0xFF})(r);
  };
  std::vector<krvtest::Bank04Case> cases;
  for (int x : {1, 0}) {
    cases.push_back({"B876 decay", 0xB876, true, words, 1, x});
    cases.push_back({"B892 move", 0xB892, true, words, 1, x});
    cases.push_back({"B8AC second decay", 0xB8AC, true, words, 1, x});
    cases.push_back({"B8DE second move", 0xB8DE, true, words, 1, x});
  }
  run_all(cases, 40);
}

// ---- Animation streams ----

TEST_F(Bank04Part07Diff, AnimationStreamsAgree) {
  auto stream = [this](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    t.rec(g_cpu.D, 0x16) = (uint8_t)(r() % 16);
    g_cpu.A = (uint16_t)((g_cpu.A & 0xFF00) | (r() % 8));
    const AnimEntry e = anim[r() % anim.size()];
    t.set_ram_word(g_cpu.D + 0x14, e.addr);
    t.rec(g_cpu.D, 0x0F) = e.code;
    t.rec(g_cpu.D, 0x13) = pick({0x01, 0x01, 0x01, 0x02, 0x00, 0x10})(r);
    g_cpu.d = r() % 5 == 0;  // the additions follow the decimal flag
  };
  std::vector<krvtest::Bank04Case> cases;
  for (int m : {1, 0})
    for (int x : {1, 0}) {
      cases.push_back({"B967 start", 0xB967, false, stream, m, x});
      cases.push_back({"B94A advance", 0xB94A, false, stream, m, x});
    }
  cases.push_back({"B8F4 start from the player's code", 0xB8F4, true, stream, 1, 1});
  cases.push_back({"B8F4 start from the player's code, 16-bit index", 0xB8F4, true, stream, 1, 0});
  cases.push_back({"B8F4 start from the player's code, 16-bit A and index", 0xB8F4, true, stream, 0, 0});
  cases.push_back({"B8FB advance from the player's code", 0xB8FB, true, stream, 1, 1});
  cases.push_back({"B8FB advance from the player's code, 16-bit index", 0xB8FB, true, stream, 1, 0});
  run_all(cases, 32);
}

// ---- Colour streams and the frame graphics queue ----

TEST_F(Bank04Part07Diff, ColourStreamsAgree) {
  auto stream = [this](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    g_cpu.A = (uint16_t)((g_cpu.A & 0xFF00) | (r() % 8));
    const ColourEntry e = colour[r() % colour.size()];
    t.set_ram_word(g_cpu.D + 0x14, e.addr);
    t.rec(g_cpu.D, 0x13) = pick({0x01, 0x01, 0x01, 0x02, 0x00})(r);
    t.rec(g_cpu.D, 0x18) = rom_at(0x050000u | (uint16_t)(e.header + 1));
    t.rec(g_cpu.D, 0x0F) = rom_at(0x050000u | e.header);
    t.ram(0x1F2C) = pick({0x00, 0x00, 0x00, 0x01})(r);
    t.ram(0x00A1) = pick({0x00, 0xFF, 0x13})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"BC2D colour stream start", 0xBC2D, false, stream},
      {"BC02 colour stream step", 0xBC02, false, stream},
  };
  run_all(cases, 40);
}

TEST_F(Bank04Part07Diff, FrameGraphicsQueueAgrees) {
  auto frame = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x7E, 0x80, 0x06})(r);
    t.rec(g_cpu.D, 0x17) = (uint8_t)((r() & 0x7F) | pick({0x80, 0x80, 0x80, 0x00})(r));
    t.set_ram_word(g_cpu.D + 0x31, pick16({0xA000, 0xA100})(r));
    t.ram(0x00A4) = pick({0x00, 0x08, 0xF8, 0x80})(r);
    t.ram(0x1F38) = pick({0x00, 0xFF, 0x7F})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"BCA2 frame graphics", 0xBCA2, false, frame},
      {"BCA2 frame graphics, 16-bit A", 0xBCA2, false, frame, 0, 1},
      {"BCA2 frame graphics, 16-bit index", 0xBCA2, false, frame, 1, 0},
      {"BC95 frame graphics + $1000", 0xBC95, false, frame},
  };
  run_all(cases, 40);
}

// ---- Random numbers ----

TEST_F(Bank04Part07Diff, RandomStepAgrees) {
  auto seed = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    t.set_ram_word(0x09D6, pick16({0x0000, 0x0001, 0x1234, 0xFFFF, 0x8000, 0x5555})(r));
    g_cpu.d = r() % 4 == 0;
  };
  std::vector<krvtest::Bank04Case> cases;
  for (int m : {1, 0})
    for (int x : {1, 0}) cases.push_back({"BE35 random step", 0xBE35, false, seed, m, x});
  run_all(cases, 24);
}

// ---- Terrain probe, block writer and reader, map index ----

// A point near the record (or in scratch), screen tables and map as work-RAM noise, the
// attribute table in work RAM.
auto terrain(uint16_t d) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    const uint16_t rec = d ? d : g_cpu.D;
    t.rec(rec, 0x29) = pick({0x00, 0xFE, 0x80, 0x7F, 0x05, 0xF0})(r);
    t.rec(rec, 0x2A) = pick({0x00, 0xFE, 0x80, 0x7F, 0x0F, 0xF1})(r);
    t.set_ram_word(rec + 0x05, pick16({0x0100, 0xFFF8, 0x0000, 0x1FFF, 0x2000, 0x8765})(r));
    t.set_ram_word(rec + 0x08, pick16({0x0000, 0x2000, 0x00FF, 0xFFFF, 0x1234})(r));
    t.set_ram_word(0x09C2, pick16({0x0000, 0x1000, 0x0003})(r));
    t.ram(0x09C4) = 0x7E;
    t.set_ram_word(0x0000, pick16({0x0000, 0xFFF8, 0x00FF, 0x1F0F, 0x8765})(r));
    t.set_ram_word(0x0002, pick16({0x0000, 0x2000, 0x1FFF, 0x0F10, 0xABCD})(r));
  };
}

TEST_F(Bank04Part07Diff, TerrainProbeAgrees) {
  // The collision's entry: D = 0, X = the record.
  auto collision = [](Bank01DiffTest &t, std::mt19937 &r) {
    const uint16_t rec = pick16({0x1018, 0x1100, 0x09D8})(r);
    terrain(rec)(t, r);
    g_cpu.D = 0;
    g_cpu.X = rec;
  };
  auto zero_d = [](Bank01DiffTest &t, std::mt19937 &r) {
    terrain(0)(t, r);
    g_cpu.D = 0;
  };
  auto any_d = [](Bank01DiffTest &t, std::mt19937 &r) {
    terrain(0)(t, r);
    g_cpu.D = pick16({0x0000, 0x1018, 0x0D00})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"BE4F probe, long entry", 0xBE4F, false, terrain(0)},
      {"BE4F probe, long entry, 16-bit A", 0xBE4F, false, terrain(0), 0, 1},
      {"BE4F probe, long entry, 16-bit index", 0xBE4F, false, terrain(0), 1, 0},
      {"BE53 probe", 0xBE53, true, terrain(0)},
      {"BE53 probe, 16-bit A", 0xBE53, true, terrain(0), 0, 1},
      {"BE53 probe, 16-bit index", 0xBE53, true, terrain(0), 1, 0},
      {"BE62 probe of the terrain collision", 0xBE62, true, collision, 1, 0},
      {"BEC0 block writer, long entry", 0xBEC0, false, any_d},
      {"BEC0 block writer, long entry, 16-bit A", 0xBEC0, false, any_d, 0, 1},
      {"BEC4 block writer", 0xBEC4, true, any_d},
      {"BEC4 block writer, 16-bit A", 0xBEC4, true, any_d, 0, 1},
      {"BEF3 block reader, long entry", 0xBEF3, false, any_d, 0, 1},
      {"BEF7 block reader", 0xBEF7, true, any_d, 0, 1},
      {"BF1B map index, long entry", 0xBF1B, false, zero_d, 0, 0},
      {"BF1F second-layer index, long entry", 0xBF1F, false, zero_d, 0, 0},
      {"BF23 second-layer index", 0xBF23, true, zero_d, 0, 0},
      {"BF2F map index", 0xBF2F, true, zero_d, 0, 0},
  };
  run_all(cases, 32);
}

// ---- Solid-object tests and the push-out step ----

// The overlap scratch the stand-in leaves ($0000-$0007), the player's and the slot
// record's gates, the contact and floor bits.
void overlap(Bank01DiffTest &t, std::mt19937 &r) {
  g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
  const uint16_t x_overlap = pick16({1, 2, 7, 8, 12, 0x20})(r);
  const uint16_t y_overlap = pick16({1, 2, 3, 4, 5, 7, 8, 20})(r);
  t.set_ram_word(0x0004, x_overlap);
  t.set_ram_word(0x0006, y_overlap);
  t.set_ram_word(0x0000, r() & 1 ? x_overlap : (uint16_t)-x_overlap);
  t.set_ram_word(0x0002, r() & 1 ? y_overlap : (uint16_t)-y_overlap);
  t.ram(0x1EFB) = pick({0x01, 0x01, 0x01, 0x00})(r);
  t.ram(0x0CD3) = pick({0x00, 0x00, 0x00, 0x40, 0xBF})(r);
  t.ram(0x0A3C) = pick({0x00, 0x00, 0x00, 0x80})(r);
  t.ram(0x09FF) = pick({0x05, 0x85, 0x81, 0x80, 0x00})(r);
  t.ram(0x0CC8) = pick({0x01, 0x01, 0x01, 0x00})(r);
  t.ram(0x0CEF) = pick({0x05, 0x81, 0x80})(r);
  t.rec(g_cpu.D, 0x2C) = pick({0x00, 0x80, 0x01, 0x7F})(r);
  for (uint16_t rec : {kPlayer, (uint16_t)0x0CC8, (uint16_t)0x1200}) {
    t.rec(rec, 0x2B) = pick({0x04, 0x00, 0xFF, 0x0B})(r);
    t.rec(rec, 0x2C) = pick({0x00, 0x0F, 0x10})(r);
  }
}

TEST_F(Bank04Part07Diff, SolidObjectTestsAgree) {
  auto pushed = [](Bank01DiffTest &t, std::mt19937 &r) {
    overlap(t, r);
    g_cpu.X = pick16({kPlayer, 0x0CC8, 0x1200})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"BFAE solid-object test", 0xBFAE, false, overlap},
      {"BFAE solid-object test, 16-bit A", 0xBFAE, false, overlap, 0, 1},
      {"BFAE solid-object test, 16-bit A and index", 0xBFAE, false, overlap, 0, 0},
      {"BF72 slot-0CC8 solid-object test", 0xBF72, false, overlap},
      {"BFCF push-out step", 0xBFCF, false, pushed, 1, 0},
  };
  run_all(cases, 48);
}

}  // namespace
