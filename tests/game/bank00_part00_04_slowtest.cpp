// Yields at every block of the routines of bank 00 $8000-$A7FF: each routine is called
// through a scheduler slice whose deadline makes it yield at its entry or at one block
// after another, the interpreter finishes it from the recorded address, and the end
// state must equal an uninterrupted run. Slow: a fresh console for every yield point.
#include "bank00_part00_04_fixture.h"
#include "game/bank00_part00.h"
#include "runtime/rtl_audio.h"

namespace {

using b00::Bank00LowTest;

TEST_F(Bank00LowTest, Window8000YieldsResumeInTheInterpreter) {
  struct Case {
    const char *name;
    uint32_t pc24;
    bool jsl;
    std::function<void(Bank00LowTest *)> setup;
  } cases[] = {
      {"tile-map queue", 0x008691, false,
       [](Bank00LowTest *t) {
         t->rom_word(0x008D9A + 2 * 5, 0xE000);
         t->rom(0x00E000, {0x03, 0x20, 0x40, 0x5C, 0x11, 0x12, 0x13, 0x02, 0x24, 0x00, 0x58, 0x01, 0x02, 0x00});
         g_cpu.A = 0x05;
       }},
      {"erase runs", 0x008691, false,
       [](Bank00LowTest *t) {
         t->rom_word(0x008D9A + 2 * 5, 0xE000);
         t->rom(0x00E000, {0x03, 0x20, 0x40, 0x5C, 0x11, 0x12, 0x13, 0x00});
         g_cpu.A = 0x85;
       }},
      {"transfer list", 0x00872F, true,
       [](Bank00LowTest *t) {
         t->rom_word(0x0097AD + 6, 0xE400);
         t->rom(0x00E400, {0x00, 0x08, 0x00, 0x60, 0x00, 0xFC, 0x12, 0x20, 0x00, 0x00, 0x70, 0x00, 0x10, 0x05, 0xFF});
         g_cpu.Y = 6;
         g_cpu.D = 0x0A18;
       }},
      {"sprite clear", 0x008703, false, [](Bank00LowTest *) {}},
      {"colour tiles", 0x0087D7, false, [](Bank00LowTest *t) { t->rom(0x00817C, {0x20}); }},
      {"stop by mask", 0x0081C0, false,
       [](Bank00LowTest *t) {
         for (int k = 0; k < 7; k++) t->wram_word(0x30 + 0x10 * k, 0x0203);
         g_cpu.A = 0x0055;
       }},
      {"sound request", 0x00856D, true, [](Bank00LowTest *) { g_cpu.A = 0x33; }},
      {"upload by table", 0x0084CA, false,
       [](Bank00LowTest *t) {
         t->rom(0x008077 + 3, {0x02});
         t->rom(0x008087 + 2, {0x00});
         t->wram()[0xFFFD] = 0x21;
         g_cpu.A = 0x03;
         g_cpu.X = 0x21;
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    int points = sweep_yields([&] { c.setup(this); }, c.pc24, c.jsl);
    EXPECT_GT(points, 0);
  }
}

TEST_F(Bank00LowTest, Window8800YieldsResumeInTheInterpreter) {
  struct Case {
    const char *name;
    uint32_t pc24;
    std::function<void(Bank00LowTest *)> setup;
  } cases[] = {
      {"object area clear", 0x008841, [](Bank00LowTest *) {}},
      {"hop records", 0x008A40,
       [](Bank00LowTest *t) {
         uint8_t *w = t->wram();
         w[0x0A18] = 1;
         w[0x0A18 + 8] = 3;
         w[0x0A18 + 0x0B] = 0xFF;
         w[0x0A18 + 0x11] = 5;
         w[0x0A38] = 1;
         w[0x0A38 + 1] = 1;
         w[0x0A38 + 8] = 4;
         w[0x0A38 + 0x11] = 0x1E;
       }},
      {"hop start", 0x008A40,
       [](Bank00LowTest *t) {
         t->wram()[0x0A18] = 1;
         t->wram()[0x0A38] = 1;
         t->wram()[0x0A38 + 8] = 6;
       }},
      {"position words", 0x008BB8, [](Bank00LowTest *t) { t->wram_word(0x09E1, 0x4321); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(sweep_yields([&] { c.setup(this); }, c.pc24), 0);
  }
}

TEST_F(Bank00LowTest, Window9000YieldsResumeInTheInterpreter) {
  struct Case {
    const char *name;
    uint32_t pc24;
    std::function<void(Bank00LowTest *)> setup;
  } cases[] = {
      {"tile-map upload", 0x0090B6,
       [](Bank00LowTest *t) {
         for (int i = 0; i < 0x800; i++) t->wram()[0x10000 + i] = (uint8_t)(i * 3);
         t->widths(1, 0);
         g_cpu.A = 0x08;
         g_cpu.Y = 0x2000;
       }},
      {"small clear", 0x0090DE, [](Bank00LowTest *t) { memset(t->wram() + 0x09D0, 0x44, 0x200); }},
      {"large clear", 0x009101, [](Bank00LowTest *t) { memset(t->wram() + 0xE800, 0x44, 0x400); }},
      {"first step", 0x009170, [](Bank00LowTest *) {}},
      {"objects step", 0x00926B, [](Bank00LowTest *t) { t->wram()[0xD8] = 1; }},
      {"task at $20", 0x0092E6, [](Bank00LowTest *t) { t->wram()[0xD9] = 0x20; }},
      {"moving layer", 0x00935B,
       [](Bank00LowTest *t) {
         t->wram()[0x3B] = 4;
         t->wram()[0xD9] = 0x20;
       }},
      {"window opening", 0x00947B,
       [](Bank00LowTest *t) {
         t->wram_word(0x00DE, 0x001A);
         t->wram_word(0x00E0, 0x0020);
       }},
      {"window set-up", 0x009571,
       [](Bank00LowTest *t) {
         t->rom(0x06B557, {1, 2, 3, 4, 5, 6, 7});
       }},
      {"window records", 0x0095BD,
       [](Bank00LowTest *t) {
         t->rom(0x068842, {9, 8, 7, 6});
       }},
      {"flash start", 0x0095ED, [](Bank00LowTest *t) { t->wram()[0xD8] = 1; }},
      {"scroll", 0x009619,
       [](Bank00LowTest *t) {
         t->wram()[0xD8] = 1;
         t->wram_word(0x00B9, 0x01FF);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(sweep_yields([&] { c.setup(this); }, c.pc24), 0);
  }
}

TEST_F(Bank00LowTest, Window9800YieldsResumeInTheInterpreter) {
  struct Case {
    const char *name;
    uint32_t pc24;
    std::function<void(Bank00LowTest *)> setup;
  } cases[] = {
      {"colour save", 0x00982F,
       [](Bank00LowTest *t) {
         for (int i = 0; i < 0x200; i++) t->wram()[0x0300 + i] = (uint8_t)(i * 5);
       }},
      {"colour restore", 0x00984E, [](Bank00LowTest *t) { memset(t->wram() + 0x1A600, 0x21, 0x180); }},
      {"second restore", 0x00986B, [](Bank00LowTest *t) { memset(t->wram() + 0x1A400, 0x12, 0x180); }},
      {"colour add", 0x009893,
       [](Bank00LowTest *t) {
         t->wram_word(0x0000, 0x0C63);
         for (int k = 0; k < 4; k++) t->wram_word(0x0320 + 2 * k, (uint16_t)(0x1234 * (k + 1)));
         t->widths(1, 0);
         g_cpu.X = 0x0020;
         g_cpu.Y = 0x0028;
       }},
      {"colour subtract", 0x0098F1,
       [](Bank00LowTest *t) {
         t->wram_word(0x0000, 0x0C63);
         for (int k = 0; k < 4; k++) t->wram_word(0x0320 + 2 * k, (uint16_t)(0x1234 * (k + 1)));
         t->widths(1, 0);
         g_cpu.X = 0x0020;
         g_cpu.Y = 0x0028;
       }},
      {"mode step", 0x009A4B,
       [](Bank00LowTest *t) {
         t->wram()[0x1FAE] = 2;
         t->rom(0x00891F, {1});
         t->rom(0x00892E, {0x03});
         t->wram()[0x1FBE] = 0x40;
       }},
      {"phase step", 0x009DA2, [](Bank00LowTest *) {}},
      {"descent", 0x009E6C,
       [](Bank00LowTest *t) {
         t->wram_word(0x1E60, 0x0100);
         t->wram_word(0x00D6, 0x0110);
       }},
      {"descent scrolling", 0x009E6C,
       [](Bank00LowTest *t) {
         t->wram_word(0x1E60, 0x0100);
         t->wram_word(0x00D6, 0x0400);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(sweep_yields([&] { c.setup(this); }, c.pc24), 0);
  }
}

TEST_F(Bank00LowTest, WindowA000YieldsResumeInTheInterpreter) {
  struct Case {
    const char *name;
    uint32_t pc24;
    bool jsl;
    std::function<void(Bank00LowTest *)> setup;
  } cases[] = {
      {"phase step", 0x00A0B4, false, [](Bank00LowTest *t) { t->wram()[0x1FAE] = 9; }},
      {"descent passes", 0x00A0E6, false,
       [](Bank00LowTest *t) {
         t->wram_word(0x1E60, 0x0100);
         t->wram_word(0x00D6, 0x0110);
       }},
      {"list save", 0x00A370, false, [](Bank00LowTest *t) { memset(t->wram() + 0x0700, 0x5A, 0x180); }},
      {"list restore", 0x00A38F, false, [](Bank00LowTest *t) { memset(t->wram() + 0x1B400, 0xA5, 0x18C); }},
      {"table clear", 0x00A3AE, false, [](Bank00LowTest *t) { memset(t->wram() + 0x1FBB, 0x77, 22); }},
      {"table replace", 0x00A3BC, false,
       [](Bank00LowTest *t) {
         for (int k = 0; k < 11; k++) t->wram_word(0x1FBB + 2 * k, (uint16_t)(k & 1 ? 0x5C00 : 0x0100));
       }},
      {"far mask", 0x00A493, true,
       [](Bank00LowTest *t) {
         for (int k = 0; k < 8; k += 3) t->wram_word(0x1FBB + 2 * k, 0x4000);
       }},
      {"map buffer", 0x00A4BD, false, [](Bank00LowTest *) {}},
      {"push-out", 0x00A4FD, false,
       [](Bank00LowTest *t) {
         t->wram_word(0x0740, 0x10D8);
         t->wram_word(0x0800 + 0x3E, 0x0B48);
         t->wram_word(0x1E5D, 0x0100);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(sweep_yields([&] { c.setup(this); }, c.pc24, c.jsl), 0);
  }
}

}  // namespace

namespace {

// The routines that the window tests above leave out, and the paths they leave out,
// each as its description gives it: every yield point resumes in the interpreter to the
// same end, and the consecutive block starts match the interpreted run in lockstep.
struct RoutineCase {
  const char *name;
  uint32_t pc24;
  bool jsl;
  std::function<void(Bank00LowTest *)> setup;
};

const std::vector<RoutineCase> &routine_cases() {
  static const std::vector<RoutineCase> cases = {
      {"coprocessor set-up", 0x0080C1, true, [](Bank00LowTest *) {}},
      {"task start, 8-bit A", 0x0081A3, false,
       [](Bank00LowTest *) {
         g_cpu.A = 0x81DA;
         g_cpu.X = 0x20;
       }},
      {"task start, 16-bit A", 0x0081A3, false,
       [](Bank00LowTest *t) {
         t->widths(0, 1);
         g_cpu.A = 0x9000;
         g_cpu.X = 0x60;
       }},
      {"far task start", 0x0081AF, true,
       [](Bank00LowTest *) {
         g_cpu.D = 0x0A18;
         g_cpu.A = 0x9000;
         g_cpu.X = 0x30;
       }},
      {"request latch", 0x0083BD, false, [](Bank00LowTest *t) { t->wram()[0x00A9] = 0x30; }},
      {"request latch set", 0x0083BD, false, [](Bank00LowTest *t) { t->wram()[0x1FAE] = 0x01; }},
      {"request $FF", 0x008555, false,
       [](Bank00LowTest *t) {
         g_cpu.A = 0xAB12;
         g_cpu.Y = 0x03;
         t->wram()[0x09D3] = 0x1E;
       }},
      {"request $FE", 0x00855B, false, [](Bank00LowTest *) { g_cpu.Y = 0x04; }},
      {"request $F6", 0x008561, false, [](Bank00LowTest *) { g_cpu.Y = 0x02; }},
      {"request $F0", 0x008567, false, [](Bank00LowTest *) { g_cpu.Y = 0x01; }},
      {"request without parameter", 0x008579, false, [](Bank00LowTest *) { g_cpu.A = 0x12; }},
      {"ring writer", 0x00857D, false,
       [](Bank00LowTest *t) {
         g_cpu.A = 0x44;
         g_cpu.Y = 0x55;
         t->wram()[0x09D3] = 0x06;
       }},
      {"far request, 16-bit index", 0x00856D, true,
       [](Bank00LowTest *t) {
         t->widths(1, 0);
         g_cpu.A = 0x21;
         g_cpu.X = 0x1234;
         g_cpu.Y = 0x5678;
       }},
      {"background set-up", 0x008590, false, [](Bank00LowTest *t) { t->widths(0, 1); }},
      {"background set-up, moved direct page", 0x008590, false, [](Bank00LowTest *) { g_cpu.D = 0x0A18; }},
      {"picture reset", 0x0085C5, false, [](Bank00LowTest *) {}},
      {"task starter $8669", 0x008669, false, [](Bank00LowTest *) {}},
      {"task starter $867B", 0x00867B, false, [](Bank00LowTest *) {}},
      {"far tile-map queue", 0x00868D, true,
       [](Bank00LowTest *t) {
         t->rom_word(0x008D9A + 2 * 3, 0xE000);
         t->rom(0x00E000, {0x02, 0x24, 0x00, 0x58, 0x01, 0x02, 0x00});
         t->wram()[0xA5] = 0xFC;
         g_cpu.A = 0x03;
       }},
      {"transfer walker", 0x00873B, false,
       [](Bank00LowTest *t) {
         t->rom_word(0x0097AD + 2, 0xE400);
         t->rom(0x00E400,
                {0x00, 0x08, 0x00, 0x60, 0x00, 0xFC, 0x12, 0x20, 0x00, 0x00, 0x70, 0x00, 0x10, 0x05, 0xFF, 0xFF});
         t->wram()[0xA4] = 0xF0;
         g_cpu.Y = 2;
       }},
      {"upload by table, locked, 16-bit index", 0x0084CA, false,
       [](Bank00LowTest *t) {
         t->widths(1, 0);
         t->wram()[0x1FB2] = 0x01;
         g_cpu.A = 0x0007;
         g_cpu.X = 0x1234;
       }},
      {"upload by table, repeated number, 16-bit A", 0x0084CA, false,
       [](Bank00LowTest *t) {
         t->widths(0, 1);
         t->rom(0x008077 + 5, {0x04});
         t->rom(0x008087 + 4, {0x00});
         t->wram()[0xFFFD] = 0x33;
         g_cpu.A = 0x7705;
         g_cpu.X = 0x33;
       }},
      {"transfer walker, 16-bit A", 0x00873B, false,
       [](Bank00LowTest *t) {
         t->widths(0, 1);
         t->rom_word(0x0097AD + 4, 0xE500);
         t->rom(0x00E500, {0x00, 0x04, 0x00, 0x60, 0x00, 0xC0, 0x12, 0xFF, 0xFF});
         t->wram()[0xA4] = 0x10;
         g_cpu.Y = 4;
       }},
      {"transfer record that ends at its bank's end", 0x00873B, false,
       [](Bank00LowTest *t) {
         t->rom_word(0x0097AD + 6, 0xE600);
         t->rom(0x00E600, {0x00, 0x04, 0x00, 0x60, 0x00, 0xFC, 0x12, 0x01, 0x00});
         g_cpu.Y = 6;
       }},
      {"hop records: slot 1 starts, a delay ends", 0x008A40, false,
       [](Bank00LowTest *t) {
         uint8_t *w = t->wram();
         w[0x0A18] = 1;
         w[0x0A18 + 1] = 1;  // slot 1, mode 0: no palette save
         w[0x0A38] = 1;
         w[0x0A38 + 8] = 5;  // mode 5: delay
         w[0x0A38 + 0x0F] = 1;
       }},
      {"hop records: top of the last hop, mode 7", 0x008A40, false,
       [](Bank00LowTest *t) {
         uint8_t *w = t->wram();
         w[0x0A18] = 1;
         w[0x0A18 + 8] = 3;
         w[0x0A18 + 0x0B] = 0x00;  // speed no longer negative
         w[0x0A18 + 0x13] = 1;     // the last hop
         w[0x0A18 + 0x11] = 1;
         w[0x0A38] = 1;
         w[0x0A38 + 8] = 7;
       }},
      {"hop records: a hop ends, a fade restarts", 0x008A40, false,
       [](Bank00LowTest *t) {
         uint8_t *w = t->wram();
         w[0x0A18] = 1;
         w[0x0A18 + 8] = 3;
         w[0x0A18 + 0x13] = 3;
         w[0x0A38] = 1;
         w[0x0A38 + 8] = 4;
         w[0x0A38 + 0x11] = 0x1D;  // + 3 reaches $20
       }},
      {"hop records: mode 2 and a running delay", 0x008A40, false,
       [](Bank00LowTest *t) {
         uint8_t *w = t->wram();
         w[0x0A18] = 1;
         w[0x0A18 + 8] = 2;
         w[0x0A38] = 1;
         w[0x0A38 + 8] = 1;
         w[0x0A38 + 0x0F] = 3;
       }},
      {"status replace, entry 8 below $1C", 0x00A3BC, false,
       [](Bank00LowTest *t) {
         t->wram_word(0x1FBB + 16, 0x5B00);
         t->wram_word(0x1FBB + 20, 0xBFFF);
       }},
      {"flash decay, second shadow out", 0x0095ED, false, [](Bank00LowTest *t) { t->wram()[0xCB] = 3; }},
      {"flash delay counting", 0x0095ED, false, [](Bank00LowTest *t) { t->wram()[0xD8] = 7; }},
      {"scroll, timer running", 0x009619, false,
       [](Bank00LowTest *t) {
         t->wram()[0xD8] = 3;
         t->wram_word(0x00B9, 0x0123);
       }},
      {"record bytes clear", 0x008824, false, [](Bank00LowTest *t) { memset(t->wram() + 0x08D1, 0x66, 0x2F); }},
      {"hop start point", 0x008BA5, false, [](Bank00LowTest *) { g_cpu.D = 0x0A38; }},
      {"terrain clear", 0x0090ED, false, [](Bank00LowTest *t) { memset(t->wram() + 0x2800, 0x44, 0x7E00); }},
      {"colour list step", 0x009170, false, [](Bank00LowTest *) {}},
      {"timer A expiry", 0x009186, false, [](Bank00LowTest *t) { t->wram()[0xD8] = 1; }},
      {"timer A running", 0x009186, false, [](Bank00LowTest *t) { t->wram()[0xD8] = 0; }},
      {"timer B expiry", 0x0091D2, false, [](Bank00LowTest *t) { t->wram()[0xD9] = 1; }},
      {"shadow set-up", 0x009254, false, [](Bank00LowTest *) {}},
      {"fade", 0x0092C1, false,
       [](Bank00LowTest *t) {
         t->wram()[0x1F50] = 1;
         t->wram()[0xCB] = 0;
         t->wram()[0xCC] = 2;
         t->wram()[0xCD] = 1;
         t->wram()[0xB6] = 9;
       }},
      {"fade, odd frame", 0x0092C1, false,
       [](Bank00LowTest *t) {
         t->wram()[0x1F50] = 1;
         t->wram()[0x09CB] = 1;
       }},
      {"task wait", 0x0092DC, false, [](Bank00LowTest *) {}},
      {"task wait, busy", 0x0092DC, false, [](Bank00LowTest *t) { t->wram()[0x60] = 2; }},
      {"layer sub-state 0", 0x00935B, false,
       [](Bank00LowTest *t) {
         t->wram()[0x3B] = 0;
         t->wram()[0xD8] = 1;
         t->wram_word(0x00B9, 0x0004);
       }},
      {"layer sub-state 2", 0x00935B, false, [](Bank00LowTest *t) { t->wram()[0x3B] = 2; }},
      {"layer sub-state 4 at $20", 0x009391, false, [](Bank00LowTest *t) { t->wram()[0xD9] = 0x20; }},
      {"layer sub-state 4 ends", 0x009391, false, [](Bank00LowTest *t) { t->wram()[0xD9] = 1; }},
      {"main-screen step", 0x009415, false, [](Bank00LowTest *) {}},
      {"timer B, next state", 0x009532, false, [](Bank00LowTest *t) { t->wram()[0xD9] = 1; }},
      {"window opening ends", 0x00947B, false, [](Bank00LowTest *t) { t->wram_word(0x00DE, 0x0018); }},
      {"window table rebuild", 0x0095DC, false,
       [](Bank00LowTest *t) {
         t->widths(0, 1);
         g_cpu.D = 0x0A18;
       }},
      {"flash decay", 0x0095ED, false,
       [](Bank00LowTest *t) {
         t->wram()[0xCB] = 5;
         t->wram()[0xCC] = 2;
         t->wram()[0xCD] = 2;
       }},
      {"flash delay drawn", 0x0095ED, false, [](Bank00LowTest *) {}},
      {"column update", 0x009637, false, [](Bank00LowTest *t) { t->wram_word(0x00B9, 0xFF00); }},
      {"add one component", 0x0098C8, false,
       [](Bank00LowTest *t) {
         t->widths(0, 0);
         t->wram_word(0x0000, 0x7C00);
         t->wram_word(0x0002, 0x7C00);
         g_cpu.A = 0x7C00;
         g_cpu.X = 0x0010;
       }},
      {"subtract one component", 0x009926, false,
       [](Bank00LowTest *t) {
         t->widths(0, 0);
         t->wram_word(0x0000, 0x0005);
         t->wram_word(0x0002, 0x0003);
         g_cpu.A = 0x001F;
         g_cpu.X = 0x0010;
       }},
      {"mode step at stage 0", 0x009A4B, false, [](Bank00LowTest *) {}},
      {"phase step with copies", 0x00A0B4, false,
       [](Bank00LowTest *t) {
         t->wram()[0x1FAE] = 3;
         t->wram()[0x1FB5] = 4;
       }},
      {"descent twin", 0x00A0E6, false,
       [](Bank00LowTest *t) {
         t->wram_word(0x1E60, 0x0100);
         t->wram_word(0x00D6, 0x0110);
       }},
      {"empty step", 0x00A17B, false, [](Bank00LowTest *) {}},
      {"status mask", 0x00A49D, false,
       [](Bank00LowTest *t) {
         for (int k = 0; k < 8; k++) t->wram_word(0x1FBB + 2 * k, 0x4000);
       }},
      {"status replace, entry 8", 0x00A3BC, false,
       [](Bank00LowTest *t) {
         t->wram_word(0x1FBB + 16, 0x5C00);
         t->wram_word(0x1FBB + 4, 0x4000);
       }},
      {"push-out without the player call", 0x00A4FD, false,
       [](Bank00LowTest *t) {
         t->wram()[0x0A66] = 1;
         t->wram_word(0x0780 + 6, 0x0B48);
         t->wram_word(0x0800 + 0x3E, 0x1317);
         t->wram_word(0x07C0, 0x0CC8);
         t->wram_word(0x1E5D, 0xFF00);
       }},
  };
  return cases;
}

void sweep_cases(Bank00LowTest *t, uint32_t from, uint32_t to) {
  for (const RoutineCase &c : routine_cases()) {
    if (c.pc24 < from || c.pc24 > to) continue;
    SCOPED_TRACE(c.name);
    EXPECT_GT(t->sweep_yields([&] { c.setup(t); }, c.pc24, c.jsl), 0);
  }
}

TEST_F(Bank00LowTest, EveryRoutineBelow9000YieldsAndResumesInTheInterpreter) { sweep_cases(this, 0x008000, 0x008FFF); }
TEST_F(Bank00LowTest, EveryRoutineFrom9000YieldsAndResumesInTheInterpreter) { sweep_cases(this, 0x009000, 0x00A7FF); }

// The sound upload on the console's sound unit, through its near and far entries: a
// first upload whose stream crosses a bank end with a block of more than 256 bytes, a
// later one with its command and the ring, a list, and the entry by table.
TEST_F(Bank00LowTest, UploadsYieldAndResumeInTheInterpreter) {
  auto sound = [this] {
    RtlEnableExtendedFrameTiming();
    rtl_apu_frame_start();
    cpu_write8(&g_cpu, 0x00, 0x2143, 0x00);  // the sound unit keeps time from the first port write
  };
  // Number n's stream at $0A:8000 + at: a block of `len` bytes to $3000, then a sound
  // program at $0400 that reports 1 on port 2 and goes back to the boot ROM when port 0
  // reads $F9 or $FA, started there.
  auto stream = [this](uint8_t n, uint16_t at, int len) {
    static const uint8_t kProgram[] = {0x8F, 0x01, 0xF6, 0xE4, 0xF4, 0x68, 0xF9, 0xF0, 0x04, 0x68,
                                       0xFA, 0xD0, 0xF6, 0x8F, 0x80, 0xF1, 0x5F, 0xC0, 0xFF};
    rom_word(0x098000 + 3 * n, at);
    rom(0x098002 + 3 * n, {0x01});
    std::vector<uint8_t> bytes = {(uint8_t)len, (uint8_t)(len >> 8), 0x00, 0x30};
    for (int i = 0; i < len; i++) bytes.push_back((uint8_t)(i * 5 + n));
    bytes.insert(bytes.end(), {(uint8_t)sizeof kProgram, 0x00, 0x00, 0x04});
    bytes.insert(bytes.end(), std::begin(kProgram), std::end(kProgram));
    bytes.insert(bytes.end(), {0x00, 0x00, 0x00, 0x04});
    uint32_t a = 0x0A0000 | at | 0x8000;
    for (uint8_t v : bytes) {
      rom(a, {v});
      a = (a & 0xFFFF) == 0xFFFF ? (a & 0xFF0000) + 0x018000 : a + 1;
    }
  };
  struct Case {
    const char *name;
    uint32_t pc24;
    bool jsl;
    std::function<void()> setup;
  } cases[] = {
      {"first upload across a bank end", 0x00850F, true,
       [&] {
         sound();
         stream(0, 0x7F80, 300);
         g_cpu.A = 0;
       }},
      {"list of two", 0x0084FD, false,
       [&] {
         sound();
         stream(0, 0x0000, 4);
         stream(2, 0x1000, 3);
         rom(0x008088 + 1, {0x00, 0x02, 0xFF});
         g_cpu.Y = 1;
       }},
      {"by table through the far entry", 0x0084BC, true,
       [&] {
         sound();
         stream(0, 0x0000, 2);
         stream(1, 0x2000, 5);
         rom(0x008077 + 4, {0x06});
         rom(0x008087 + 6, {0x01, 0x00, 0xFF});
         g_cpu.D = 0x0A18;
         g_cpu.A = 0x04;
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(sweep_yields(c.setup, c.pc24, c.jsl, 48, false), 0);
  }
}

const std::vector<uint32_t> kSchedulerBlocks = {0x0080FB, 0x008103, 0x008108, 0x00810D, 0x008113, 0x008117, 0x00811B,
                                                0x008124, 0x008128, 0x00812E, 0x008137, 0x008139, 0x00813C, 0x00814B};

std::vector<uint32_t> with_scheduler(std::vector<uint32_t> blocks) {
  blocks.insert(blocks.end(), kSchedulerBlocks.begin(), kSchedulerBlocks.end());
  return blocks;
}

// The reset up to its wait for the first frame flag, block by block, over a small I/O
// register table (bytes, a run of pairs, the end), the tasks' stack pointers, the 12
// bytes for $1FF3 and boot data.
TEST_F(Bank00LowTest, ResetBlocksMatchTheInterpreterInLockstep) {
  auto setup = [this] {
    rom(0x068000, {0x04, 0x05, 0x21, 0x09, 0x07, 0x07, 0xE4, 0x1F, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x00});
    for (int k = 0; k < 7; k++) rom_word(0x068067 + 2 * k, (uint16_t)(0x0100 + 0x20 * k));
    for (int i = 0; i < 12; i++) rom(0x068075 + i, {(uint8_t)(0xA0 + i)});
    rom(0x088000, {0x11, 0x22});
    rom(0x088622, {0x33, 0x44});
    wram()[0x1FE2] = 0x88;
  };
  const std::vector<uint32_t> blocks =
      with_scheduler({0x008000, 0x008016, 0x00801A, 0x00802B, 0x008036, 0x00803E, 0x008047, 0x00804C,
                      0x008051, 0x008061, 0x008069, 0x00806F, 0x008078, 0x00807A, 0x00807F, 0x008085,
                      0x008091, 0x0080A2, 0x0080B0, 0x0080B3, 0x0080C1, 0x0081A3, 0x008590});
  EXPECT_GT(expect_block_lockstep(setup, I_RESET_M1X1, 0x008000, false, blocks, 5000), 100);
}

// The sleeps: each saves the task on its stack, ends its slot's frame and goes on with
// the scheduler's pass, which counts down a sleeping slot, skips the free ones and, the
// frame flag cleared, waits for the next one (or resumes slot 6 at once).
TEST_F(Bank00LowTest, SleepBlocksMatchTheInterpreterInLockstep) {
  auto slots = [this](uint8_t current) {
    wram()[0x00A0] = current;
    wram_word(0x0030 + current, 0x0003);
    wram_word(0x0050, 0x0302);  // slot 2 sleeping, 3 frames
    wram_word(0x0070, 0x0502);  // slot 4 sleeping, 5 frames
    wram()[0x09CE] = 0x80;
    g_cpu.X = 0x1234;
    g_cpu.Y = 0x5678;
    g_cpu.A = 0x9ABC;
  };
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint32_t pc24;
    int m, x;
    std::vector<uint32_t> blocks;
    uint8_t current;
  } cases[] = {
      {"one frame, 16-bit", bank_00_8162_M0X0, 0x008162, 0, 0, with_scheduler({0x008162, 0x008178}), 0x10},
      {"one frame, 8-bit", bank_00_8162_M1X1, 0x008162, 1, 1, with_scheduler({0x008162, 0x008178}), 0x10},
      {"one frame, mixed", bank_00_8162_M1X0, 0x008162, 1, 0, with_scheduler({0x008162, 0x008178}), 0x30},
      {"one frame from slot 6", bank_00_8162_M0X1, 0x008162, 0, 1, with_scheduler({0x008162, 0x008178}), 0x60},
      {"frames in A", bank_00_816E_M1X1, 0x00816E, 1, 1, with_scheduler({0x00816E}), 0x10},
      {"on the frame flag", bank_00_8187_M0X0, 0x008187, 0, 0, with_scheduler({0x008187, 0x00818E, 0x00818F}), 0x10},
      {"on the frame flag from slot 6", bank_00_8187_M1X0, 0x008187, 1, 0,
       with_scheduler({0x008187, 0x00818E, 0x00818F}), 0x60},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto setup = [&] {
      widths(c.m, c.x);
      slots(c.current);
      if (c.x) {
        g_cpu.X &= 0xFF;
        g_cpu.Y &= 0xFF;
      }
    };
    EXPECT_GT(expect_block_lockstep(setup, c.fn, c.pc24, false, c.blocks, 200), 10);
  }
}

}  // namespace
