// Native and interpreted runs of the routines of bank 01 $B800-$BFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part07.s (with the
// previous window's code of tests/asm/bank01_part06.s) from the same noisy work RAM,
// and once more stopped by the deadline at each of its blocks in turn and finished by
// the interpreter. Slow: a fresh console for every yield point.
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Callee;
using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;

// The routines of other units that these call, as small 65816 stand-ins.
const std::initializer_list<Bank01Callee> kCallees = {
    {0x018C7C, {0xE6, 0x05, 0xE6, 0x08, 0x6B}},                                      // placement: +$05 and +$08 += 1
    {0x04B967, {0x85, 0x17, 0x6B}},                                                  // animation start: +$17 = A
    {0x04B94A, {0xC6, 0x13, 0x6B}},                                                  // animation step: +$13 -= 1
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    {0x02D7C2, {0xC6, 0x1D, 0x6B}},                                                  // accelerated step: +$1D -= 1
    {0x02D8C4, {0xC2, 0x10, 0xA2, 0xD8, 0x10, 0xAD, 0x84, 0x0A, 0x29, 0x01, 0x6B}},  // free main record
    {0x02D933, {0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0x64, 0x2C, 0x6B}},              // delete the record
    {0x018CA4, {0x1A, 0x6B}},                                                        // horizontal mirror: A += 1
    {0x04BE4F, {0xAD, 0x86, 0x0A, 0x6B}},                                            // terrain probe: A = $0A86
    {0x04CC5C, {0xAD, 0x85, 0x0A, 0x4A, 0x6B}},  // hitbox overlap: carry = bit 0 of $0A85
    {0x01C046, {0xEE, 0xFA, 0x1E, 0x60}},        // contact spawn (JSR): $1EFA += 1
    {0x02D6F8, {0xC6, 0x07, 0x6B}},              // accelerated step: +$07 -= 1
    {0x02D9A8, {0xEE, 0x82, 0x0A, 0x3A, 0x6B}},  // spawn: $0A82 += 1, A -= 1
    {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},        // sound: $1EF0 = A
    {0x01AF4A, {0xAD, 0xF8, 0x1E, 0x4A, 0x6B}},  // player-state test: carry = bit 0 of $1EF8
    {0x04A556, {0x8D, 0xF4, 0x1E, 0x6B}},        // counter service: $1EF4 = A
    {0x00872F, {0x8C, 0xF2, 0x1E, 0x6B}},        // transfer: $1EF2 = Y
};

class Bank01Part07Diff : public Bank01DiffTest {
 public:
  Bank01Part07Diff() : Bank01DiffTest({"bank01_part06", "bank01_part07"}, kCallees) {}
};

auto pick(std::initializer_list<uint8_t> values) {
  return [v = std::vector<uint8_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
uint16_t D() { return g_cpu.D; }

TEST_F(Bank01Part07Diff, Slot20Agrees) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0A) = pick({0x00, 0x01, 0x81})(r);
      t.rec(D(), 0x0E) = pick({0x00, 0x81})(r);
      t.rec(D(), 0x1C) = pick({0x00, 0x20})(r);
      t.rec(D(), 0x1D) = pick({0x00, 0x01})(r);
      t.rec(D(), 0x37) = pick({0x06, 0x07, 0x0F, 0xB2, 0xB3, 0xFF})(r);
      t.rec(D(), 0x3D) = pick({0x00, 0x0F})(r);
      t.ram(0x09DA) = pick({0x70, 0x70, 0x71})(r);
      t.ram(0x09E7) = pick({0x40, 0x00, 0xBF})(r);
      t.ram(0x0A84) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
    };
  };
  run_all({
      {"B7B6 wait", 0xB7B6, false, fields(2, 0)},
      {"B7B6 burst", 0xB7B6, false, fields(6, 0)},
      {"B7B6 removal", 0xB7B6, false, fields(0x0A, 0)},
      {"B80F rise", 0xB80F, false, fields(2, 2)},
      {"B81A wait", 0xB81A, false, fields(2, 0)},
      {"B83C rise", 0xB83C, false, fields(2, 2)},
      {"B858 hover", 0xB858, false, fields(2, 4)},
      {"B87C burst", 0xB87C, false, fields(4, 0)},
      {"B886 removal", 0xB886, false, fields(0x0A, 0)},
      {"B890 pieces", 0xB890, true, fields(4, 0)},
      {"B8E0 drop", 0xB8E0, true, fields(2, 4)},
  });
}

TEST_F(Bank01Part07Diff, Slot23RootAndContactAgree) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x11) = pick({0x00, 0x40})(r);
      t.rec(D(), 0x17) = pick({0x0E, 0x8E, 0x0F, 0x00})(r);
      t.rec(D(), 0x3B) = pick({0x0F, 0x1F, 0xFF, 0x00})(r);
      t.ram(0x0A85) = (uint8_t)r();
      t.ram(0x0A86) = pick({0x32, 0x33, 0xB2, 0xB3, 0x00})(r);
      t.ram(0x0D18) = pick({0, 1})(r);
      t.ram(0x0D18 + 0x2C) = pick({0x00, 0x80})(r);
    };
  };
  auto flight = [fields](Bank01DiffTest &t, std::mt19937 &r) {
    fields(4)(t, r);
    t.rec(D(), 0x02) = pick({0, 1})(r);
    t.rec(D(), 0x0A) = pick({0x00, 0x81})(r);
    t.rec(D(), 0x0E) = pick({0x00, 0x81})(r);
  };
  run_all({
      {"BE58 removal", 0xBE58, false, fields(0x0A)},
      {"BE58 flight", 0xBE58, false, flight},
      {"BF1B flight", 0xBF1B, false, flight},
      {"BF52 removal", 0xBF52, false, fields(0x0A)},
      {"BFC4 contact step", 0xBFC4, true, fields(2)},
      {"BFFE target test", 0xBFFE, true, fields(2), 1, 1, false},
  });
}

// Slot 23's start and follow call the collision-set selection of the next window.
class Bank01Part07FollowDiff : public Bank01DiffTest {
 public:
  Bank01Part07FollowDiff() : Bank01DiffTest({"bank01_part06", "bank01_part07", "bank01_part08"}, kCallees) {}
};

// Slot 23's start, follow and anchor placement, over a small frame anchor table.
TEST_F(Bank01Part07FollowDiff, Slot23FollowAgrees) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x37) = pick({0x00, 0x01, 0x3F, 0x7F})(r);
      t.rec(D(), 0x3A) = (uint8_t)r();
      t.rec(D(), 0x3B) = pick({0x00, 0x0F})(r);
      t.ram(0x1EF8) = pick({0, 0, 1})(r);
      t.ram(0x0A09) = pick({0x45, 0x45, 0x44})(r);
      t.ram(0x0A0A) = 0xCE;
      t.ram(0x09EF) = pick({0x28, 0xA8, 0x2D, 0x2E, 0x29, 0x30})(r);
      t.ram(0x09E9) = (uint8_t)r();
      // The anchor table in bank $39, where the smaller test image mirrors it.
      auto anchor = [](uint32_t addr24, std::initializer_list<uint8_t> bytes) {
        Cart *cart = g_snes->cart;
        for (uint8_t b : bytes) cart->rom[krvtest::lorom_offset(addr24++) % cart->rom_size] = b;
      };
      // The on-screen test sets its own register widths: 8-bit A when it returns.
      anchor(0x02D636, {0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x6B});
      for (int p = 0; p < 0x80; p++) anchor(0x3990A0 + p, {0});
      anchor(0x3990A0 + 0x28, {3});
      anchor(0x3990A0 + 0x29, {6});
      anchor(0x399104 + 3, {0xF0, 0x08, pick({0x0E, 0x10})(r)});
      anchor(0x399104 + 6, {0x10, 0xF8, 0x0E});
      t.ram(0x0A86) = pick({0x32, 0x33, 0xB3})(r);
    };
  };
  run_all({
      {"BE69 start", 0xBE69, false, fields(0), 1, 1, false},
      {"BE58 start", 0xBE58, false, fields(0), 1, 1, false},
      {"BEB4 follow", 0xBEB4, false, fields(2), 1, 1, false},
      {"BE58 follow", 0xBE58, false, fields(2), 1, 1, false},
      {"BEAE rejoin", 0xBEAE, false, fields(6), 1, 1, false},
      {"BE58 rejoin", 0xBE58, false, fields(8), 1, 1, false},
      {"BF62 anchor", 0xBF62, true, fields(2), 1, 1, false},
  });
}

// ---- Slot 22 ----

// The services the slot-22 tree calls, as stand-ins that leave a trace.
const std::initializer_list<Bank01Callee> kSlot22Callees = {
    {0x018B99, {0xE6, 0x05, 0xE6, 0x08, 0x6B}},              // hand placement: +$05 and +$08 += 1
    {0x018C24, {0xE6, 0x05, 0xAD, 0xF9, 0x1E, 0x4A, 0x60}},  // pose placement (JSR): carry = bit 0 of $1EF9
    {0x018CA4, {0x1A, 0x6B}},                                // horizontal mirror: A += 1
    {0x04B967, {0x85, 0x17, 0x6B}},                          // animation start: +$17 = A
    {0x04B94A, {0xC6, 0x13, 0x6B}},                          // animation step: +$13 -= 1
    {0x04BCA2, {0xEE, 0xEC, 0x1E, 0x6B}},                    // frame graphics: $1EEC += 1
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    // Limit line (16-bit A): carry = bit 5 of A ^ $1EFB, so Y and Y - 16 may differ.
    {0x02DF16, {0x4D, 0xFB, 0x1E, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x6B}},
    {0x02D7C2, {0xC6, 0x1D, 0x6B}},                                                  // signed step: +$1D -= 1
    {0x02D812, {0xC6, 0x07, 0x6B}},                                                  // vertical step: +$07 -= 1
    {0x02D6F8, {0xC6, 0x08, 0x6B}},                                                  // unsigned step: +$08 -= 1
    {0x04BFAE, {0xEE, 0xE6, 0x1E, 0x6B}},                                            // solid test: $1EE6 += 1
    {0x04C07F, {0xEE, 0xE8, 0x1E, 0x6B}},                                            // carry the player: $1EE8 += 1
    {0x04CA30, {0xEE, 0xEA, 0x1E, 0x6B}},                                            // contact flags: $1EEA += 1
    {0x04C0F7, {0xAD, 0xFC, 0x1E, 0x85, 0x2B, 0x6B}},                                // terrain: +$2B = $1EFC
    {0x04CC0E, {0xE2, 0x30, 0xEE, 0xFD, 0x1E, 0x6B}},                                // overlap removal: $1EFD += 1
    {0x04D757, {0xEE, 0xFE, 0x1E, 0x6B}},                                            // effect record: $1EFE += 1
    {0x02D8C4, {0xC2, 0x10, 0xA2, 0xD8, 0x10, 0xAD, 0x84, 0x0A, 0x29, 0x01, 0x6B}},  // free main record
    {0x02D859, {0xC2, 0x10, 0xA2, 0x18, 0x18, 0xAD, 0x83, 0x0A, 0x29, 0x01, 0x6B}},  // free small record
    {0x02D933, {0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0x64, 0x2C, 0x6B}},              // delete the record
    {0x02D9A8, {0xEE, 0x82, 0x0A, 0x3A, 0x6B}},                                      // spawn: $0A82 += 1, A -= 1
    {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},                                            // sound: $1EF0 = A
};

class Bank01Part07Slot22Diff : public Bank01DiffTest {
 public:
  Bank01Part07Slot22Diff() : Bank01DiffTest({"bank01_part07"}, kSlot22Callees) {}
};

// A slot-22 record in `state`/`sub` with the bytes its paths test.
auto slot22(uint8_t state, uint8_t sub) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = state;
    t.rec(D(), 0x02) = sub;
    t.rec(D(), 0x0A) = pick({0x21, 0x21, 0x00, 0x01, 0x81})(r);
    t.rec(D(), 0x0B) = pick({0x00, 0x80, 0x7F, 0xFF})(r);
    t.rec(D(), 0x0F) = pick({0x00, 0x80, 0x7F, 0x81})(r);
    t.rec(D(), 0x13) = pick({0x01, 0x01, 0x00, 0x02})(r);
    t.rec(D(), 0x11) = (uint8_t)r();
    t.rec(D(), 0x1C) = pick({0x00, 0x80, 0xF0, 0x01})(r);
    t.rec(D(), 0x1D) = pick({0x00, 0x01, 0x02, 0xF7, 0xF8, 0xF9, 0x80, 0x81, 0x7F})(r);
    t.rec(D(), 0x39) = pick({0, 1})(r);
    t.rec(D(), 0x3A) = pick({0x01, 0x01, 0x02, 0x00, 0xF0})(r);
    t.rec(D(), 0x3B) = pick({0x00, 0x00, 0x01})(r);
    t.ram(0x0A82) = pick({0, 0, 1, 4})(r);
    t.ram(0x09CC) = pick({0x00, 0x08, 0x10, 0x33, 0x60})(r);
    t.ram(0x1EF9) = pick({0, 0, 1})(r);
    t.ram(0x1EFC) = pick({0x04, 0x04, 0x05, 0x06, 0x00, 0x07})(r);
    t.ram(0x0A83) = pick({0, 0, 1})(r);
    t.ram(0x0A84) = pick({0, 0, 1})(r);
    // The data-bank tables: burst sub-types, the sub-states state 6 forces (not the bobbing,
    // which is built from its effects), the bobbing speeds.
    t.set_rom(0x00BAE2, {0x05, 0x06, pick({0x02, 0x04, 0x08})(r), pick({0x0C, 0x06})(r)});
    t.set_rom(0x00BAE6, {0x00, 0x02, 0x00, 0xFF, 0x00, 0x00, 0x80, 0xFE});
  };
}

TEST_F(Bank01Part07Slot22Diff, Slot22Agrees) {
  run_all({
      {"BAC8 start", 0xBAC8, false, slot22(0, 0)},      {"BAC8 state 2", 0xBAC8, false, slot22(2, 2)},
      {"BAC8 state 4", 0xBAC8, false, slot22(4, 0)},    {"BAC8 state 6", 0xBAC8, false, slot22(6, 0)},
      {"BAC8 removal", 0xBAC8, false, slot22(0x0A, 0)}, {"BAD9 start", 0xBAD9, false, slot22(0, 0)},
      {"BB5B follow", 0xBB5B, false, slot22(2, 2)},     {"BB5B count", 0xBB5B, false, slot22(2, 4)},
      {"BB5B rise", 0xBB5B, false, slot22(2, 8)},       {"BB5B fall", 0xBB5B, false, slot22(2, 0x0C)},
      {"BBDF stream", 0xBBDF, false, slot22(2, 2)},     {"BC07 count", 0xBC07, false, slot22(2, 4)},
      {"BC2F rise", 0xBC2F, false, slot22(2, 8)},       {"BC9B fall", 0xBC9B, false, slot22(2, 0x0C)},
      {"BCFE hold", 0xBCFE, false, slot22(6, 0)},       {"BD19 child", 0xBD19, false, slot22(4, 0)},
      {"BD2A removal", 0xBD2A, false, slot22(0x0A, 0)}, {"BD2A removal flagged", 0xBD2A, false, slot22(0x0A, 1)},
      {"BD43 type 21", 0xBD43, true, slot22(2, 4)},     {"BD65 type 10", 0xBD65, true, slot22(2, 0x0C)},
      {"BE34 probe", 0xBE34, true, slot22(2, 8)},
  });
}

// The routines built from their effects: end states only.
TEST_F(Bank01Part07Slot22Diff, Slot22EffectsRoutinesAgree) {
  run_all({
      {"BB6E first stream", 0xBB6E, false, slot22(2, 0), 1, 1, false},
      {"BB5B first stream", 0xBB5B, false, slot22(2, 0), 1, 1, false},
      {"BC5F bob", 0xBC5F, false, slot22(2, 0x0A), 1, 1, false},
      {"BD9E burst", 0xBD9E, true, slot22(2, 4), 1, 1, false},
  });
}

}  // namespace
