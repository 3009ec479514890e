// Native and interpreted runs of the routines of bank 01 $D800-$DFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part0b.s (with the
// shared pickup routines of tests/asm/bank01_part0a.s) from the same noisy work RAM,
// and once more stopped by the deadline at each of its blocks in turn and finished by
// the interpreter. The collected steps of T6 slot 1 are run by bank01_part0a_slowtest.
#include "tests/game/bank01_high_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::pick;
using krvtest::pickup;
using krvtest::pickup_at;

class Bank01Part0bDiff : public krvtest::Bank01HighDiff {
 public:
  Bank01Part0bDiff() : Bank01HighDiff() {}
};

// A pickup whose item counter, collected flags and link the slot-2 and slot-3 trees read.
auto item_at(uint8_t state, uint8_t sub, uint8_t step) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    pickup(t, r, state, sub, step);
    t.ram(0x1FB4) = pick({0, 8, 9, 0x0A})(r);
    t.ram(0x1FD1) = pick({0x00, 0x01, 0x12})(r);
    t.rec(D(), 0x0B) = pick({0x00, 0x80, 0x02, 0x01})(r);
    t.set_ram_word((uint16_t)(D() + 0x0C), pick({0, 0})(r));
  };
}

TEST_F(Bank01Part0bDiff, ItemOfSlot2Agrees) {
  run_all({{"D933 initialise", 0xD933, false, item_at(0, 0, 0)},
           {"D933 rise", 0xD933, false, item_at(2, 0, 1)},
           {"D933 fall", 0xD933, false, item_at(2, 2, 0)},
           {"D933 rest", 0xD933, false, item_at(2, 4, 0)},
           {"D933 delete", 0xD933, false, item_at(4, 0, 0)},
           {"D942 initialise", 0xD942, true, item_at(0, 0, 0)},
           {"D96A rise", 0xD96A, true, item_at(2, 0, 0)},
           {"D989 hop", 0xD989, true, item_at(2, 0, 0)},
           {"D989 rise", 0xD989, true, item_at(2, 0, 1)},
           {"D9E7 fall", 0xD9E7, true, item_at(2, 2, 0)},
           {"DA46 rest", 0xDA46, true, item_at(2, 4, 0)},
           {"DA9C delete", 0xDA9C, true, item_at(4, 0, 0)},
           {"DABD collision set", 0xDABD, true, item_at(2, 0, 0)},
           {"DABD collision set, 16-bit X", 0xDABD, true, item_at(2, 0, 0), 1, 0}},
          24);
}

TEST_F(Bank01Part0bDiff, PickupOfSlot3Agrees) {
  run_all({{"DAD2 initialise", 0xDAD2, false, item_at(0, 0, 0)},
           {"DAD2 start", 0xDAD2, false, item_at(2, 0, 1)},
           {"DAD2 fall", 0xDAD2, false, item_at(2, 2, 0)},
           {"DAD2 rest", 0xDAD2, false, item_at(2, 4, 0)},
           {"DAD2 claim", 0xDAD2, false, item_at(2, 6, 0)},
           {"DAD2 wait", 0xDAD2, false, item_at(2, 6, 2)},
           {"DAD2 release", 0xDAD2, false, item_at(2, 6, 4)},
           {"DAD2 delete", 0xDAD2, false, item_at(4, 0, 0)},
           {"DAE1 initialise", 0xDAE1, true, item_at(0, 0, 0)},
           {"DB23 start", 0xDB23, true, item_at(2, 0, 0)},
           {"DB3B start", 0xDB3B, true, item_at(2, 0, 0)},
           {"DB3B moving", 0xDB3B, true, item_at(2, 0, 1)},
           {"DB83 fall", 0xDB83, true, item_at(2, 2, 0)},
           {"DBD5 rest", 0xDBD5, true, item_at(2, 4, 0)},
           {"DC1F claim", 0xDC1F, true, item_at(2, 6, 0)},
           {"DC2A claim", 0xDC2A, true, item_at(2, 6, 0)},
           {"DC7F wait", 0xDC7F, true, item_at(2, 6, 2)},
           {"DC88 release", 0xDC88, true, item_at(2, 6, 4)},
           {"DCAA delete", 0xDCAA, true, item_at(4, 0, 0)},
           {"DCB2 collision set", 0xDCB2, true, item_at(2, 0, 0)},
           {"DCB2 collision set, 16-bit X", 0xDCB2, true, item_at(2, 0, 0), 1, 0}},
          24);
}

TEST_F(Bank01Part0bDiff, SinkingFloorOfSlot4Agrees) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0B) = pick({0x00, 0x05, 0x85, 0x40})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x80})(r);
      t.ram(0x0A03) = pick({0x00, 0x04, 0xFB})(r);
      t.ram(0x0A08) = pick({0, 1})(r);
      t.ram(0x0A43) = pick({0, 1})(r);
      t.ram(0x0A88) = pick({0, 1, 1})(r);
      t.ram(0x1FAE) = pick({0, 1, 0x0D, 0x0D, 0x40, 0xFF})(r);
      t.ram(0x1FAF) = (uint8_t)r();
      t.set_ram_word(0x1E60, pick({0x10, 0x20})(r));
      t.set_ram_word(0x1E78, pick({0x10, 0x30})(r));
    };
  };
  run_all({{"DCC7 initialise", 0xDCC7, false, fields(0)},
           {"DCC7 wait", 0xDCC7, false, fields(2)},
           {"DCC7 open", 0xDCC7, false, fields(4)},
           {"DCC7 sink", 0xDCC7, false, fields(6)},
           {"DCC7 close", 0xDCC7, false, fields(8)},
           {"DCC7 landed", 0xDCC7, false, fields(0x0A)},
           {"DCD9 initialise", 0xDCD9, true, fields(0)},
           {"DD07 wait", 0xDD07, true, fields(2)},
           {"DD84 open", 0xDD84, true, fields(4)},
           {"DDCF sink", 0xDDCF, true, fields(6)},
           {"DE1E close", 0xDE1E, true, fields(8)},
           {"DE6E landed", 0xDE6E, true, fields(0x0A)},
           {"DE7F six cells", 0xDE7F, true, fields(8)},
           {"DF1E pattern", 0xDF1E, true, fields(2)},
           {"DFD5 row", 0xDFD5, true, fields(8)}},
          24);
}

}  // namespace
