// Routines of $00:8000-$00:87FF on a synthetic ROM: the frame's edge cases, the reset
// routine, the scheduler and its task interface, the sound upload and requests, the
// PPU set-up, the tile-map queue, the colour tiles and the transfer list; and yields
// at every block of a routine, finished by the interpreter, against native runs.
#include "game/bank00_part00.h"

#include "bank00_part00_04_fixture.h"
#include "console/apu.h"
#include "game/bank00_part01.h"
#include "runtime/rtl_audio.h"

namespace {

using b00::Bank00LowTest;
using b00::State;

// ---- The frame ------------------------------------------------------------------------

TEST_F(Bank00LowTest, DeadlineAtEntryRunsNothing) {
  wram()[0x09D3] = 0x04;
  slice_call(0x00857D, false, 0);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x00857Du);
  EXPECT_EQ(g_recomp_stack_top, 0);
  EXPECT_EQ(g_cpu.S, (uint16_t)(b00::kStackTop - 2));  // the caller's return address stays pushed
  EXPECT_EQ(wram()[0x09D3], 0x04);
  EXPECT_EQ(g_cpu.master_cycles, b00::kClockStart + 46);  // the interpreted JSR only
}

TEST_F(Bank00LowTest, DeadlineInsideABlockMoveLeavesTheMoveHalfDone) {
  // $982F's block (51 cycles, the first byte of each move included) is charged at once;
  // the deadline then falls while the first move runs: the registers show the bytes
  // already moved, and the interpreter resumes at the move instruction.
  for (int i = 0; i < 0x100; i++) wram()[0x0300 + i] = (uint8_t)(i + 1);
  slice_call(0x00982F, false, 51 * 8 + 10 * 56);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x00983Bu);
  uint16_t moved = (uint16_t)(g_cpu.X - 0x0300);
  EXPECT_GT(moved, 1);
  EXPECT_LT(moved, 0x100);
  EXPECT_EQ(g_cpu.A, (uint16_t)(0x00FF - moved));
  EXPECT_EQ(g_cpu.Y, (uint16_t)(0xA600 + moved));
  EXPECT_EQ(g_cpu.DB, 0x7F);
  EXPECT_EQ(wram()[0x1A600 + moved - 1], moved);
  EXPECT_EQ(wram()[0x1A600 + moved], 0x00);
}

TEST_F(Bank00LowTest, YieldInTheMirrorBankRecordsItsBank) {
  slice_call(0x80857D, true, 0);  // a JSL into bank $80
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x80857Du);
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(Bank00LowTest, DispatchEntryReturnsThroughTheDispatcher) {
  // Call kind 0 has no expected return: the RTS continues at the pulled address, which
  // has no row, so the return is taken as done with S one frame up.
  uint16_t s = g_cpu.S;
  cpu_write8(&g_cpu, 0, s, 0x12);
  cpu_write8(&g_cpu, 0, (uint16_t)(s - 1), 0x34);
  g_cpu.S = (uint16_t)(s - 2);
  g_cpu.hrv = 0;
  EXPECT_EQ(bank_00_857D_M1X1(&g_cpu), 0u);
  EXPECT_EQ(g_cpu.S, s);
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(Bank00LowTest, WidthsWithoutVariantGoToTheInterpreter) {
  // $8824 has only its M1X1 variant: with 16-bit registers the alias hands it to the
  // interpreter, whose 16-bit stores also clear the bytes after each record head.
  uint32_t hits = interp_tier_hit_count();
  wram()[0x08D2] = 0x55;
  widths(0, 0);
  uint16_t pushed = b00::kCallSite + 2;
  cpu_write8(&g_cpu, 0, g_cpu.S--, (uint8_t)(pushed >> 8));
  cpu_write8(&g_cpu, 0, g_cpu.S--, (uint8_t)pushed);
  EXPECT_EQ(bank_00_8824(&g_cpu), 0u);
  EXPECT_EQ(interp_tier_hit_count(), hits + 1);
  EXPECT_EQ(wram()[0x08D2], 0x00);
  EXPECT_EQ(g_cpu.S, b00::kStackTop);
}

TEST_F(Bank00LowTest, CyclesPerBlockWithRunTimeExtras) {
  // $857D is one block of 34 cycles; with D off a page boundary nothing changes (no
  // direct-page operand), and the cost is 8 master clocks a cycle in bank $00.
  call(bank_00_857D_M1X1);
  EXPECT_EQ(g_cpu.master_cycles - b00::kClockStart, 34u * 8);

  // $81A3 has two direct-page operands: one cycle each while D's low byte is not 0.
  boot();
  g_cpu.D = 0x0101;
  widths(0, 1);
  call(bank_00_81A3_M0X1);
  EXPECT_EQ(g_cpu.master_cycles - b00::kClockStart, (29u + 2) * 8);
}

TEST_F(Bank00LowTest, FastRomMirrorChargesSixClocks) {
  g_memsel = 1;
  call(bank_00_857D_M1X1);
  EXPECT_EQ(g_cpu.master_cycles - b00::kClockStart, 34u * 8);  // bank $00 stays slow

  boot();
  g_memsel = 1;
  uint16_t pushed = b00::kCallSite + 2;
  cpu_write8(&g_cpu, 0, g_cpu.S--, (uint8_t)(pushed >> 8));
  cpu_write8(&g_cpu, 0, g_cpu.S--, (uint8_t)pushed);
  g_cpu.hrv = 2;
  g_cpu.PB = 0x80;
  EXPECT_EQ(bank_00_857D_M1X1(&g_cpu), 0u);
  EXPECT_EQ(g_cpu.master_cycles - b00::kClockStart, 34u * 6);
  g_memsel = 0;
}

// ---- Reset routine ----------------------------------------------------------------------

// A synthetic ROM for the reset: the I/O table, the tasks' stack pointers, the 12 bytes
// for $1FF3 and the boot data of bank $08.
static void reset_tables(Bank00LowTest *t) {
  // I/O table: 2 bytes to $2105-$2106, a record of 2 pairs to $1FE4-$1FE5 (the second
  // byte of each pair stays), 256 pairs to the Cx4 RAM at $6000, then the end.
  std::vector<uint8_t> table = {0x04, 0x05, 0x21, 0x09, 0x07, 0x05, 0xE4, 0x1F,
                                0x11, 0x22, 0x33, 0x44, 0x01, 0x00, 0x60};
  for (int i = 0; i < 256; i++) {
    table.push_back((uint8_t)i);
    table.push_back((uint8_t)(i ^ 0xFF));
  }
  table.push_back(0x00);
  for (size_t i = 0; i < table.size(); i++) t->rom(0x068000 + (uint32_t)i, {table[i]});
  for (int k = 0; k < 7; k++) t->rom_word(0x068067 + 2 * k, (uint16_t)(0x0100 + 0x20 * k));
  for (int i = 0; i < 12; i++) t->rom(0x068075 + i, {(uint8_t)(0xA0 + i)});
  t->rom(0x088000, {0x11, 0x22});
  t->rom(0x088622, {0x33, 0x44});
  t->wram()[0x0500] = 0x77;  // cleared
  t->wram()[0x1FE2] = 0x88;  // kept
  t->wram_word(0xFFFE, 0x5555);
}

TEST_F(Bank00LowTest, ResetLoadsRegistersCopiesBootDataAndWaitsInTheScheduler) {
  reset_tables(this);
  g_cpu.e = 1;
  // The reset ends waiting for the frame flag that the NMI handler sets.
  EXPECT_TRUE(call_until_watchdog(I_RESET_M1X1));
  EXPECT_EQ(g_cpu.S, 0x02FF);
  EXPECT_EQ(g_cpu.e, 0);
  EXPECT_EQ(g_cpu.DB, 0x06);
  EXPECT_EQ(ppu()->bgmode, 0x09);
  EXPECT_EQ(ppu()->mosaic, 0x07);
  EXPECT_EQ(wram()[0xFFFF], 0x00);
  EXPECT_EQ(word(0x2000), 0x2211);  // $7E:2000-$2623 from $08:8000
  EXPECT_EQ(word(0x2622), 0x4433);
  for (int i = 0; i < 11; i++) EXPECT_EQ(wram()[0x1FF3 + i], 0xA0 + i);
  EXPECT_EQ(word(0x1FFE), 0x0000);  // cleared after the copy: $1FFE held the 12th byte
  EXPECT_EQ(wram()[0x0500], 0x00);
  EXPECT_EQ(wram()[0x1FE2], 0x88);
  EXPECT_EQ(wram()[0x1FE4], 0x22);
  EXPECT_EQ(wram()[0x1FE5], 0x44);
  // The 256 pairs run over the stack-pointer words and the 12 bytes at $06:8067-$8080:
  // the second byte of each pair, as the image holds it, stays.
  for (int i = 0; i < 256; i++)
    EXPECT_EQ(cpu_read8(&g_cpu, 0x00, (uint16_t)(0x6000 + i)), image_[b00::rom_offset(0x068000 + 16 + 2 * i)]) << i;
  for (int k = 0; k < 7; k++) EXPECT_EQ(word(0x36 + 0x10 * k), 0x0100 + 0x20 * k) << k;
  EXPECT_EQ(word(0x09D6), 0x0D37);
  EXPECT_EQ(word(0x0030), 0x0101);  // task 0 start pending at $81DA
  EXPECT_EQ(word(0x0032), 0x81DA);
  EXPECT_EQ(wram()[0x00B4], 0x80);
  EXPECT_EQ(wram()[0x00C3], 0xB1);
  EXPECT_EQ(con_->snes->nmi_enable, 1);
  EXPECT_EQ(ppu()->bgsc[0], 0x51);
  EXPECT_EQ(cpu_read8(&g_cpu, 0x00, 0x7F4B), 0x02);  // the Cx4 set-up ran first
  EXPECT_EQ(cpu_read8(&g_cpu, 0x00, 0x7F50), 0x44);
}

// The reset's first blocks one by one: the native run stopped at a block start (the
// watchdog trips there) against the interpreter stopped when it first comes to the same
// address. The block at $801A hands $802B the data bank $08, A = X = $0622 with 16-bit
// registers, carry set and overflow clear.
TEST_F(Bank00LowTest, ResetBlocksMatchTheInterpreterOneByOne) {
  const uint32_t blocks[] = {0x008000, 0x0080C1, 0x008016, 0x00801A, 0x00802B};
  for (int n = 1; n <= (int)std::size(blocks); n++) {
    SCOPED_TRACE(testing::Message() << "block $" << std::hex << blocks[n - 1]);
    boot();
    reset_tables(this);
    EXPECT_TRUE(call_until_watchdog(I_RESET_M1X1, false, b00::kCallSite, n));
    const b00::State native = state();
    boot();
    reset_tables(this);
    const uint16_t pushed = b00::kCallSite + 2;
    cpu_write8(&g_cpu, 0, g_cpu.S--, (uint8_t)(pushed >> 8));
    cpu_write8(&g_cpu, 0, g_cpu.S--, (uint8_t)pushed);
    EXPECT_TRUE(interpret_until(0x008000, blocks[n - 1]));
    expect_same(native, state());
    if (blocks[n - 1] == 0x00802B) {
      EXPECT_EQ(g_cpu.DB, 0x08);
      EXPECT_EQ(g_cpu.A, 0x0622);
      EXPECT_EQ(g_cpu.X, 0x0622);
      EXPECT_EQ(g_cpu.m, 0);
      EXPECT_EQ(g_cpu.x, 0);
      EXPECT_EQ(g_cpu.c, 1);
      EXPECT_EQ(g_cpu.v, 0);
      EXPECT_EQ(g_cpu.n, 0);
      EXPECT_EQ(g_cpu.z, 0);
    }
  }
}

TEST_F(Bank00LowTest, ResetUnderTheSchedulerRunsInTheInterpreterToTheSameState) {
  // Native reset, stopped in the wait for the frame flag.
  reset_tables(this);
  EXPECT_TRUE(call_until_watchdog(I_RESET_M1X1, false, b00::kSliceCaller));
  const b00::State native = state();
  // In a scheduler slice the reset yields before any work and the interpreter runs it
  // from $8000 (bouncing into the native callees) until it waits for the flag.
  boot();
  reset_tables(this);
  slice_call(0x008000, false, 3000000);
  expect_same(native, state());
}

TEST_F(Bank00LowTest, CxFourSetUpWritesItsRegistersInTheDataBank) {
  g_cpu.A = 0xAB00;
  EXPECT_EQ(call(bank_00_80C1_M1X1, true), 0u);
  const uint16_t addr[] = {0x7F52, 0x7F6E, 0x7F6F, 0x7F6A, 0x7F6B, 0x7F50, 0x7F51, 0x7F49, 0x7F4A, 0x7F4B, 0x7F4C};
  const uint8_t value[] = {0x00, 0xF7, 0x1F, 0xF3, 0x1F, 0x44, 0x01, 0x00, 0x80, 0x02, 0x00};
  for (int i = 0; i < 11; i++) EXPECT_EQ(cpu_read8(&g_cpu, 0x00, addr[i]), value[i]) << std::hex << addr[i];
  EXPECT_EQ(g_cpu.A, 0xAB02);
  EXPECT_EQ(g_cpu.n, 0);
  EXPECT_EQ(g_cpu.z, 0);
  EXPECT_EQ(g_cpu.master_cycles - b00::kClockStart, 68u * 8);

  // In bank $7E the same writes land in work RAM.
  boot();
  g_cpu.DB = 0x7E;
  call(bank_00_80C1_M1X1, true);
  EXPECT_EQ(wram()[0x7F6E], 0xF7);
  EXPECT_EQ(wram()[0x7F50], 0x44);
}

// ---- Scheduler and task interface ----------------------------------------------------------

TEST_F(Bank00LowTest, SleepSavesTheTaskAndResumesSlotSixAtOnce) {
  // Slot 5's task sleeps; slot 6 sleeps on a prepared stack and is resumed without
  // counting its frames. Its code goes on at $0810 (STP), where the interpreter stops.
  wram()[0x00A0] = 0x50;
  wram()[0x0810] = 0xDB;
  const uint16_t s6 = 0x0260;
  wram()[s6 + 1] = 0x30;  // P: 8-bit A and index
  wram()[s6 + 2] = 0x22;  // Y
  wram()[s6 + 3] = 0x33;  // X
  wram_word(s6 + 4, 0x080F);
  wram_word(0x0090, 0x0502);  // sleeping, 5 frames
  wram_word(0x0094, s6);
  g_cpu.X = 0x44;
  g_cpu.Y = 0x55;
  const uint16_t s = g_cpu.S;
  testing::internal::CaptureStderr();
  uint32_t res = call(bank_00_8162_M1X1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(res, 0u);
  EXPECT_EQ(word(0x0080), 0x0102);                 // slot 5: sleeping, 1 frame
  EXPECT_EQ(word(0x0084), (uint16_t)(s - 2 - 3));  // its S after X, Y and P
  EXPECT_EQ(wram()[s - 2], 0x44);
  EXPECT_EQ(wram()[s - 3], 0x55);
  EXPECT_EQ(wram()[0x00A0], 0x60);
  EXPECT_EQ(wram()[0x0090], 0x03);  // running
  EXPECT_EQ(wram()[0x0091], 0x05);  // frames not counted
  EXPECT_EQ(g_cpu.X, 0x33);
  EXPECT_EQ(g_cpu.Y, 0x22);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank00LowTest, SchedulerPassCountsAndWaits) {
  // One pass from slot 3's sleep: slot 4 counts down, slots 5 and 6 are free, so the
  // pass clears the frame flag and waits for the next one.
  wram()[0x00A0] = 0x30;
  wram_word(0x0070, 0x0302);  // slot 4: sleeping, 3 frames
  wram()[0x09CE] = 0x01;
  g_cpu.A = 0x05;
  EXPECT_TRUE(call_until_watchdog(bank_00_816E_M1X1));
  EXPECT_EQ(word(0x0060), 0x0502);  // slot 3: sleeping, 5 frames
  EXPECT_EQ(wram()[0x0071], 0x02);
  EXPECT_EQ(wram()[0x09CE], 0x00);
  EXPECT_EQ(g_cpu.S, (uint16_t)(b00::kStackTop - 2 - 3));  // the wait keeps the task's S
}

TEST_F(Bank00LowTest, SleepForZeroFramesStoresZero) {
  wram()[0x00A0] = 0x10;
  g_cpu.A = 0x0000;
  EXPECT_TRUE(call_until_watchdog(bank_00_816E_M1X1));
  EXPECT_EQ(word(0x0040), 0x0002);
}

TEST_F(Bank00LowTest, TaskStartsFromSlotSixAndStopByMask) {
  // Sleep from slot 6: X reaches $70, the flag is cleared and a new pass begins.
  wram()[0x00A0] = 0x60;
  wram()[0x09CE] = 0x80;
  EXPECT_TRUE(call_until_watchdog(bank_00_8162_M1X1));
  EXPECT_EQ(g_cpu.S, 0x02FF);
  EXPECT_EQ(word(0x0090), 0x0102);
  EXPECT_EQ(wram()[0x09CE], 0x00);

  // Start through the far entry, then stop all seven slots.
  boot();
  g_cpu.D = 0x0A18;
  g_cpu.A = 0x1234;
  g_cpu.X = 0x20;
  EXPECT_EQ(call(bank_00_81AF_M1X1, true), 0u);
  EXPECT_EQ(word(0x0050), 0x0101);
  EXPECT_EQ(word(0x0052), 0x1234);
  EXPECT_EQ(g_cpu.D, 0x0A18);
  for (int k = 0; k < 7; k++) wram_word(0x30 + 0x10 * k, 0x0203);
  g_cpu.A = 0xFF7F;
  g_cpu.D = 0;
  EXPECT_EQ(call(bank_00_81C0_M1X1), 0u);
  for (int k = 0; k < 7; k++) EXPECT_EQ(word(0x30 + 0x10 * k), 0) << k;
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.X, 0x70);

  boot();
  for (int k = 0; k < 7; k++) wram_word(0x30 + 0x10 * k, 0x0203);
  g_cpu.A = 0x0005;
  call(bank_00_81C0_M1X1);
  EXPECT_EQ(word(0x30), 0);
  EXPECT_EQ(word(0x40), 0x0203);
  EXPECT_EQ(word(0x50), 0);
}

TEST_F(Bank00LowTest, ConditionalSleepReturnsWithoutTheFlag) {
  widths(1, 0);
  wram()[0x09CE] = 0x7F;
  EXPECT_EQ(call(bank_00_8187_M1X0), 0u);
  EXPECT_EQ(word(0x0030), 0x0000);

  // With the flag set the task sleeps one frame and a new pass begins; that pass still
  // finds the flag, counts the frame off and resumes the task at once.
  boot();
  widths(1, 0);
  wram()[0x09CE] = 0x80;
  wram()[0x00A0] = 0x00;
  g_cpu.X = 0x1234;
  g_cpu.Y = 0x5678;
  uint16_t s = g_cpu.S;
  EXPECT_EQ(call(bank_00_8187_M1X0), 0u);
  EXPECT_EQ(word(0x0030), 0x0003);
  EXPECT_EQ(word(0x0034), (uint16_t)(s - 2 - 5));
  EXPECT_EQ(word(s - 3), 0x1234);
  EXPECT_EQ(word(s - 5), 0x5678);
  EXPECT_EQ(wram()[0x09CB], 0x01);
  EXPECT_EQ(g_cpu.X, 0x1234);
  EXPECT_EQ(g_cpu.Y, 0x5678);
  EXPECT_EQ(g_cpu.S, s);
}

// ---- Sound requests -----------------------------------------------------------------------

TEST_F(Bank00LowTest, SoundRequestsFillTheRing) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t offset, a, y;
    uint8_t code, param;
  } cases[] = {
      {"writer wraps at $1E", bank_00_857D_M1X1, 0x1E, 0x42, 0x07, 0x42, 0x07},
      {"no-parameter entry", bank_00_8579_M1X1, 0x00, 0x12, 0x99, 0x12, 0x00},
      {"fixed $FF", bank_00_8555_M1X1, 0x04, 0x00, 0x03, 0xFF, 0x03},
      {"fixed $FE", bank_00_855B_M1X1, 0x04, 0x00, 0x03, 0xFE, 0x03},
      {"fixed $F6", bank_00_8561_M1X1, 0x04, 0x00, 0x03, 0xF6, 0x03},
      {"fixed $F0", bank_00_8567_M1X1, 0x04, 0x00, 0x03, 0xF0, 0x03},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    wram()[0x09D3] = c.offset;
    g_cpu.A = (uint16_t)(0xAB00 | c.a);
    g_cpu.Y = c.y;
    EXPECT_EQ(call(c.fn), 0u);
    EXPECT_EQ(wram()[0x09A2 + c.offset], c.code);
    EXPECT_EQ(wram()[0x09A3 + c.offset], c.param);
    uint8_t next = (uint8_t)((c.offset + 2) & 0x1E);
    EXPECT_EQ(wram()[0x09D3], next);
    EXPECT_EQ(g_cpu.A, 0xAB00 | next);
    EXPECT_EQ(g_cpu.X, (uint8_t)(c.offset + 2));
    EXPECT_EQ(g_cpu.z, next == 0);
  }
}

TEST_F(Bank00LowTest, FarRequestKeepsTheCallersRegisters) {
  widths(1, 0);
  g_cpu.X = 0x1234;
  g_cpu.Y = 0x5678;
  g_cpu.A = 0x00F1;
  wram()[0x09D3] = 0x02;
  uint8_t p = cpu_mirrors_to_p(&g_cpu);
  EXPECT_EQ(call(bank_00_856D_M1X0, true), 0u);
  EXPECT_EQ(wram()[0x09A4], 0xF1);
  EXPECT_EQ(wram()[0x09A5], 0x78);
  EXPECT_EQ(g_cpu.X, 0x1234);
  EXPECT_EQ(g_cpu.Y, 0x5678);
  EXPECT_EQ(cpu_mirrors_to_p(&g_cpu), p);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x04);
  EXPECT_EQ(g_cpu.S, b00::kStackTop);
}

TEST_F(Bank00LowTest, SeventeenthRequestOverwritesTheFirst) {
  for (int i = 0; i < 17; i++) {
    g_cpu.A = (uint16_t)i;
    g_cpu.Y = 0;
    call(bank_00_857D_M1X1);
  }
  EXPECT_EQ(wram()[0x09D3], 0x02);
  EXPECT_EQ(wram()[0x09A2], 16);
  EXPECT_EQ(wram()[0x09A4], 1);
}

// ---- Sound-processor upload --------------------------------------------------------------

// A sound program that reports 1 on port 2 and returns to the boot ROM when port 0
// reads $F9.
const uint8_t kSpcReturnToBoot[] = {0x8F, 0x01, 0xF6,   // mov $F6,#$01
                                    0xE4, 0xF4,         // mov a,$F4
                                    0x68, 0xF9,         // cmp a,#$F9
                                    0xD0, 0xFA,         // bne -6
                                    0x8F, 0x80, 0xF1,   // mov $F1,#$80 (boot ROM visible)
                                    0x5F, 0xC0, 0xFF};  // jmp $FFC0

class UploadTest : public Bank00LowTest {
 protected:
  // An upload stream at $0A:9FF8 (bank base 1: read from bank $0A) for number n: the
  // given blocks, then the end block with the start address.
  void stream(uint8_t n, uint32_t at, const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> &blocks,
              uint16_t start) {
    rom_word(0x098000 + 3 * n, (uint16_t)(0x8000 | (at & 0x7FFF)));
    rom(0x098002 + 3 * n, {(uint8_t)((at >> 16) - 9)});
    std::vector<uint8_t> bytes;
    for (const auto &b : blocks) {
      size_t len = b.second.size();
      bytes.insert(bytes.end(), {(uint8_t)len, (uint8_t)(len >> 8), (uint8_t)b.first, (uint8_t)(b.first >> 8)});
      bytes.insert(bytes.end(), b.second.begin(), b.second.end());
    }
    bytes.insert(bytes.end(), {0, 0, (uint8_t)start, (uint8_t)(start >> 8)});
    uint32_t a = at;
    for (uint8_t v : bytes) {
      rom(a, {v});
      a = (a & 0xFFFF) == 0xFFFF ? ((a & 0xFF0000) + 0x018000) : a + 1;
    }
  }
  void SetUp() override {
    RtlEnableExtendedFrameTiming();
    rtl_apu_frame_start();
    // The sound unit keeps no time until the CPU first writes a port (the game's
    // register table writes them at reset).
    cpu_write8(&g_cpu, 0x00, 0x2143, 0x00);
  }
  const uint8_t *sound_ram() { return con_->snes->apu->sound_ram; }
};

TEST_F(UploadTest, FirstUploadReachesSoundRamAcrossABankEnd) {
  std::vector<uint8_t> big(300);
  for (size_t i = 0; i < big.size(); i++) big[i] = (uint8_t)(i * 7 + 1);
  std::vector<uint8_t> prog(std::begin(kSpcReturnToBoot), std::end(kSpcReturnToBoot));
  stream(0, 0x0AFFF8, {{0x3000, big}, {0x0400, prog}}, 0x0400);
  wram()[0x09D3] = 0x0C;  // the first upload leaves the ring alone
  g_cpu.A = 0x00;
  EXPECT_EQ(call(bank_00_83D5_M1X1), 0u);
  EXPECT_EQ(memcmp(sound_ram() + 0x3000, big.data(), big.size()), 0);
  EXPECT_EQ(memcmp(sound_ram() + 0x0400, prog.data(), prog.size()), 0);
  EXPECT_EQ(wram()[0xFFFE], 0x01);
  EXPECT_EQ(wram()[0x09D3], 0x0C);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x01);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(UploadTest, LaterUploadSendsTheCommandAndEmptiesTheRing) {
  std::vector<uint8_t> prog(std::begin(kSpcReturnToBoot), std::end(kSpcReturnToBoot));
  stream(0, 0x0A8000, {{0x0400, prog}}, 0x0400);
  stream(1, 0x0B8000, {{0x5000, {1, 2, 3, 4, 5}}}, 0x0400);
  call(bank_00_83D5_M1X1);
  for (int i = 0; i < 32; i++) wram()[0x09A2 + i] = 0xEE;
  wram()[0x09D3] = 0x08;
  wram()[0x09D4] = 0x06;
  g_cpu.A = 0x01;
  g_cpu.Y = 0xF9;
  EXPECT_EQ(call(bank_00_83D5_M1X1), 0u);
  const uint8_t want[] = {1, 2, 3, 4, 5};
  EXPECT_EQ(memcmp(sound_ram() + 0x5000, want, 5), 0);
  for (int i = 0; i < 32; i++) EXPECT_EQ(wram()[0x09A2 + i], 0) << i;
  EXPECT_EQ(wram()[0x09D3], 0);
  EXPECT_EQ(wram()[0x09D4], 0);
}

TEST_F(UploadTest, UnderTheSchedulerTheInterpreterRunsTheUpload) {
  // In a scheduler slice the routine yields before any work and the interpreter runs the
  // game's code of the upload from $83D5.
  stream(0, 0x0AFFF0, {{0x0600, std::vector<uint8_t>(64, 0x5A)}}, 0x0600);
  slice_call(0x0083D5, false, Bank00LowTest::kNoDeadline);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), Bank00LowTest::slice_done(false));
  EXPECT_EQ(sound_ram()[0x0600], 0x5A);
  EXPECT_EQ(sound_ram()[0x063F], 0x5A);
  EXPECT_EQ(wram()[0xFFFE], 0x01);
}

// The upload's effects as its description gives them, case by case: what the ports
// hold once the boot ROM has taken the last header, the ring, the table's bit 15 and
// the accumulator's high byte.
TEST_F(UploadTest, UploadEffectsByCase) {
  // Upload 0 (the accumulator's high byte does not count): a first block of length 0
  // ends at once, $2141 gets 0 and the address goes to $2142-$2143; the ring and the
  // port-2 handshake are left alone.
  stream(0, 0x0A8000, {}, 0x0400);
  rom_word(0x098000, 0x0000);  // bit 15 of the offset clear: the same source
  wram()[0x09D3] = 0x0C;
  wram()[0x09A2] = 0x77;
  g_cpu.A = 0x5A00;
  EXPECT_EQ(call(bank_00_83D5_M1X1), 0u);
  const Apu *apu = con_->snes->apu;
  EXPECT_EQ(apu->cpu_to_spc[0], 0xCC);
  EXPECT_EQ(apu->cpu_to_spc[1], 0x00);
  EXPECT_EQ(apu->cpu_to_spc[2], 0x00);
  EXPECT_EQ(apu->cpu_to_spc[3], 0x04);
  EXPECT_EQ(wram()[0x09D3], 0x0C);
  EXPECT_EQ(wram()[0x09A2], 0x77);
  EXPECT_EQ(wram()[0xFFFE], 0x01);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x01);
  EXPECT_EQ(word(0x0000), 0x0000);  // the number, 16 bits
  EXPECT_EQ(word(0x0010), 0x8000);  // the source address base
  EXPECT_EQ(wram()[0x0012], 0x0A);  // the bank: base 1 + 9

  // A block of 253 bytes ends on the counter $FC: the next kick value is $04, not 0,
  // and the following block still arrives.
  boot();
  SetUp();
  std::vector<uint8_t> odd(253);
  for (size_t i = 0; i < odd.size(); i++) odd[i] = (uint8_t)(0xC3 ^ i);
  stream(0, 0x0A8000, {{0x2000, odd}, {0x3000, {9, 8, 7}}}, 0x0400);
  g_cpu.A = 0x00;
  EXPECT_EQ(call(bank_00_83D5_M1X1), 0u);
  EXPECT_EQ(memcmp(sound_ram() + 0x2000, odd.data(), odd.size()), 0);
  EXPECT_EQ(sound_ram()[0x3002], 7);
  EXPECT_EQ(con_->snes->apu->cpu_to_spc[0], 2 + 4);  // after the 3 bytes of the second block

  // A later upload with a command other than $F9 or $FA empties the ring, passes the
  // handshake and then goes into the loop that reads the coprocessor for good (the
  // interpreter runs it, having no native routine there, until it gives up): nothing
  // reaches the sound unit.
  boot();
  SetUp();
  stream(1, 0x0B8000, {{0x5000, {1}}}, 0x0400);
  for (int i = 0; i < 32; i++) wram()[0x09A2 + i] = 0xEE;
  wram()[0x09D3] = 0x08;
  wram()[0x09D4] = 0x06;
  wram()[0xFFFE] = 0x00;  // what port 2 reads while the boot ROM waits
  g_cpu.A = 0x01;
  g_cpu.Y = 0x55;
  call_until_watchdog(bank_00_83D5_M1X1);
  for (int i = 0; i < 32; i++) EXPECT_EQ(wram()[0x09A2 + i], 0) << i;
  EXPECT_EQ(wram()[0x09D3], 0);
  EXPECT_EQ(wram()[0x09D4], 0);
  EXPECT_NE(con_->snes->apu->cpu_to_spc[0], 0x55);
  EXPECT_EQ(sound_ram()[0x5000], 0x00);
}

// The far entry of the upload by table: the direct page is 0 while it runs (the
// upload's scratch lands at $0000-$0012), and the caller's D and P come back.
TEST_F(UploadTest, FarUploadByTableRunsOnDirectPageZero) {
  stream(1, 0x0B8000, {{0x5000, {1, 2, 3}}}, 0x0400);
  rom(0x008077 + 4, {0x06});  // number 4: list index 6
  rom(0x008087 + 6, {0x01});  // final number 1
  rom(0x008088 + 6, {0xFF});  // nothing before it
  wram()[0xFFFE] = 0x00;
  g_cpu.D = 0x1234;
  g_cpu.c = 1;
  const uint8_t p = cpu_mirrors_to_p(&g_cpu);
  g_cpu.A = 0x0004;
  EXPECT_EQ(call(bank_00_84BC_M1X1, true), 0u);
  EXPECT_EQ(g_cpu.D, 0x1234);
  EXPECT_EQ(cpu_mirrors_to_p(&g_cpu), p);
  EXPECT_EQ(wram()[0xFFFD], 0x01);
  EXPECT_EQ(word(0x0000), 0x0001);
  EXPECT_EQ(wram()[0x0002], 0xFA);
  EXPECT_EQ(wram()[0x1234 + 2], 0x00);
  EXPECT_EQ(sound_ram()[0x5002], 3);
}

TEST_F(Bank00LowTest, UploadByTableSkipsLockedAndRepeatedNumbers) {
  // Locked by $1FB2: nothing happens, A comes back.
  wram()[0x1FB2] = 0x02;
  widths(1, 1);
  g_cpu.A = 0x0007;
  EXPECT_EQ(call(bank_00_84CA_M1X1), 0u);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x07);
  EXPECT_EQ(wram()[0x09D3], 0x00);

  // No final number and the fallback X equals the last one: request $FB instead.
  boot();
  rom(0x008077 + 3, {0x02});
  rom(0x008087 + 2, {0x00});
  wram()[0xFFFD] = 0x21;
  g_cpu.A = 0x0003;
  g_cpu.X = 0x21;
  EXPECT_EQ(call(bank_00_84CA_M1X1), 0u);
  EXPECT_EQ(wram()[0x09A2], 0xFB);
  EXPECT_EQ(wram()[0x09A3], 0x00);

  // The far entry keeps the caller's P and D.
  boot();
  wram()[0x1FB2] = 0x01;
  g_cpu.D = 0x1234;
  uint8_t p = cpu_mirrors_to_p(&g_cpu);
  EXPECT_EQ(call(bank_00_84BC_M1X1, true), 0u);
  EXPECT_EQ(g_cpu.D, 0x1234);
  EXPECT_EQ(cpu_mirrors_to_p(&g_cpu), p);

  // An upload list that starts with $FF does nothing.
  boot();
  rom(0x008088 + 5, {0xFF});
  g_cpu.Y = 5;
  EXPECT_EQ(call(bank_00_84FD_M1X1), 0u);
  EXPECT_EQ(g_cpu.master_cycles - b00::kClockStart, (8u + 1 + 6) * 8);
}

TEST_F(Bank00LowTest, FarUploadEntryDefersTheDeadlineToItsCaller) {
  // $84BC's own layout is rebuilt, so nothing inside it or its callees yields: with the
  // deadline passed in its first block, the request is still queued and the slice
  // stops only back in its interpreted caller.
  rom(0x008077 + 3, {0x02});
  rom(0x008087 + 2, {0x00});
  wram()[0xFFFD] = 0x21;
  g_cpu.A = 0x0003;
  g_cpu.X = 0x21;
  slice_call(0x0084BC, true, 10);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), Bank00LowTest::slice_return(true));
  EXPECT_EQ(wram()[0x09A2], 0xFB);
  EXPECT_EQ(g_recomp_deadline_defer, 0);
  EXPECT_EQ(g_recomp_stack_top, 0);
  EXPECT_EQ(g_cpu.S, b00::kStackTop);
}

TEST_F(Bank00LowTest, RequestLatchSendsOnce) {
  wram()[0x00A8] = 0x10;
  EXPECT_EQ(call(bank_00_83BD_M1X1), 0u);
  EXPECT_EQ(wram()[0x1FAE], 0x10);
  EXPECT_EQ(wram()[0x09A2], 0xF0);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x01);
  call(bank_00_83BD_M1X1);
  EXPECT_EQ(wram()[0x09D3], 0x02);  // latched: no second request
  boot();
  wram()[0x00A9] = 0x0F;  // only low bits: nothing
  call(bank_00_83BD_M1X1);
  EXPECT_EQ(wram()[0x1FAE], 0x00);
}

// ---- PPU set-up ----------------------------------------------------------------------------

TEST_F(Bank00LowTest, PpuSetUpWritesRegistersAndShadows) {
  for (int i = 0xB5; i <= 0xC0; i++) wram()[i] = 0xFF;
  ppu()->bgsc[3] = 0x77;
  EXPECT_EQ(call(bank_00_8590_M1X1), 0u);
  EXPECT_EQ(ppu()->bgsc[0], 0x51);
  EXPECT_EQ(ppu()->bgsc[1], 0x59);
  EXPECT_EQ(ppu()->bgsc[2], 0x0A);
  EXPECT_EQ(ppu()->bgsc[3], 0x77);
  EXPECT_EQ(ppu()->bg12nba, 0x11);
  EXPECT_EQ(ppu()->bg34nba, 0x00);
  for (int i = 0xB5; i <= 0xC0; i++) EXPECT_EQ(wram()[i], 0) << i;
  EXPECT_EQ(wram()[0x00CF], 0x09);
  EXPECT_EQ(wram()[0x00CE], 0x0A);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.z, 1);

  boot();
  g_cpu.D = 0x0A18;
  for (int i = 0x0ACD; i <= 0x0AD8; i++) wram()[i] = 0xFF;
  call(bank_00_85C5_M1X1);
  for (int i = 0x0ACD; i <= 0x0AD8; i++) EXPECT_EQ(wram()[i], 0) << i;
  State once = state();
  call(bank_00_85C5_M1X1);
  State twice = state();
  expect_same(once, twice);
  EXPECT_EQ(ppu()->tm, 0x17);
  EXPECT_EQ(ppu()->bgmode, 0x09);
  EXPECT_EQ(wram()[0x00CB], 0xE0);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x0A);
}

// ---- Tile-map queue, task starters, colour tiles ----------------------------------------------

class TileMapQueueTest : public Bank00LowTest {
 protected:
  void description(uint8_t r, uint16_t at, std::initializer_list<uint8_t> bytes) {
    rom_word(0x008D9A + 2 * (r & 0x7F), at);
    rom(at, bytes);
  }
};

TEST_F(TileMapQueueTest, RunsAreQueuedOrErased) {
  description(0x05, 0xE000, {0x02, 0x20, 0x40, 0x5C, 0x11, 0x12, 0x00});
  wram()[0x00A5] = 0x10;
  g_cpu.A = 0x05;
  EXPECT_EQ(call(bank_00_8691_M1X1), 0u);
  const uint8_t draw[] = {0x80, 0x40, 0x5C, 0x04, 0x11, 0x20, 0x12, 0x20};
  EXPECT_EQ(memcmp(wram() + 0x0610, draw, 8), 0);
  EXPECT_EQ(wram()[0x00A5], 0x18);
  EXPECT_EQ(g_cpu.X, 0x18);

  boot();
  description(0x05, 0xE000, {0x02, 0x20, 0x40, 0x5C, 0x11, 0x12, 0x00});
  g_cpu.A = 0x85;
  call(bank_00_868D_M1X1, true);
  const uint8_t erase[] = {0x80, 0x40, 0x5C, 0x04, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(memcmp(wram() + 0x0600, erase, 8), 0);
  EXPECT_EQ(g_cpu.S, b00::kStackTop);

  boot();
  description(0x01, 0xE100, {0x00});
  wram()[0x00A5] = 0x33;
  g_cpu.A = 0x01;
  call(bank_00_8691_M1X1);
  EXPECT_EQ(wram()[0x00A5], 0x33);
}

TEST_F(TileMapQueueTest, QueueOffsetWrapsWithoutARoomCheck) {
  description(0x03, 0xE200, {0x03, 0x07, 0x00, 0x10, 0xA1, 0xA2, 0xA3, 0x00});
  wram()[0x00A5] = 0xFA;
  g_cpu.A = 0x03;
  call(bank_00_8691_M1X1);
  const uint8_t tail[] = {0x80, 0x00, 0x10, 0x06, 0xA1, 0x07};
  EXPECT_EQ(memcmp(wram() + 0x06FA, tail, 6), 0);
  const uint8_t head[] = {0xA2, 0x07, 0xA3, 0x07};
  EXPECT_EQ(memcmp(wram() + 0x0600, head, 4), 0);
  EXPECT_EQ(wram()[0x00A5], 0x04);

  // A run of 129 words: 258 bytes of words overrun the entry's own head, so its byte
  // count ((2 x $81) & $FF) gives way to the last attribute.
  boot();
  std::vector<uint8_t> run = {0x81, 0x07, 0x00, 0x10};
  for (int i = 0; i < 0x81; i++) run.push_back((uint8_t)(0x40 + i));
  run.push_back(0);
  rom_word(0x008D9A + 2 * 3, 0xE200);
  for (size_t i = 0; i < run.size(); i++) rom(0x00E200 + (uint32_t)i, {run[i]});
  g_cpu.A = 0x03;
  call(bank_00_8691_M1X1);
  EXPECT_EQ(wram()[0x0603], 0x07);
  EXPECT_EQ(wram()[0x0604], 0x40 + 0x80);
  EXPECT_EQ(wram()[0x00A5], 0x06);
}

TEST_F(Bank00LowTest, TaskStartersFillSlotFour) {
  EXPECT_EQ(call(bank_00_8669_M1X1), 0u);
  EXPECT_EQ(word(0x0070), 0x0101);
  EXPECT_EQ(word(0x0072), 0x8675);
  EXPECT_EQ(g_cpu.x, 1);
  boot();
  call(bank_00_867B_M1X1);
  EXPECT_EQ(word(0x0072), 0x8687);
  EXPECT_EQ(g_cpu.S, b00::kStackTop);
}

TEST_F(Bank00LowTest, ColourTilesFillVram) {
  rom(0x00817C + 1, {0x40});
  g_cpu.X = 1;
  EXPECT_EQ(call(bank_00_87D7_M1X1), 0u);
  const uint16_t *v = ppu()->vram;
  for (int w = 0; w < 16; w++) {
    EXPECT_EQ(v[0x4000 + w], 0x0000) << w;
    EXPECT_EQ(v[0x4000 + 15 * 16 + w], 0xFFFF) << w;
    EXPECT_EQ(v[0x4000 + 5 * 16 + w], 0x00FF) << w;
    EXPECT_EQ(v[0x4000 + 10 * 16 + w], 0xFF00) << w;
  }
  EXPECT_EQ(v[0x4000 + 1 * 16], 0x00FF);      // tile 1: plane 0 in rows 0-7
  EXPECT_EQ(v[0x4000 + 1 * 16 + 8], 0x0000);  // and nothing in planes 2-3
  EXPECT_EQ(v[0x4000 + 4 * 16 + 8], 0x00FF);  // tile 4: plane 2
  EXPECT_EQ(wram()[0x00B4], 0x00);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x10);
}

// ---- Transfer list ---------------------------------------------------------------------------

class TransferListTest : public Bank00LowTest {
 protected:
  struct Rec {
    uint16_t count, vram, src;
    uint8_t bank;
  };
  void list(uint8_t y, uint16_t at, const std::vector<Rec> &recs) {
    rom_word(0x0097AD + y, at);
    uint16_t a = at;
    for (const Rec &r : recs) {
      rom(a, {(uint8_t)r.count, (uint8_t)(r.count >> 8), (uint8_t)r.vram, (uint8_t)(r.vram >> 8), (uint8_t)r.src,
              (uint8_t)(r.src >> 8), r.bank});
      a = (uint16_t)(a + 7);
    }
    rom(a, {0xFF, 0xFF});
  }
  std::vector<uint8_t> entry(int off) { return std::vector<uint8_t>(wram() + 0x0500 + off, wram() + 0x0508 + off); }
};

TEST_F(TransferListTest, RecordsBecomeEntriesAndSplitAtTheBankEnd) {
  struct Case {
    const char *name;
    std::vector<Rec> recs;
    uint8_t a4;
    std::vector<std::vector<uint8_t>> want;  // entries from $0500 + a4
    uint8_t a4_after;
  } cases[] = {
      {"plain", {{0x0400, 0x6000, 0xC000, 0x12}}, 0x10, {{0x80, 0x00, 0x60, 0x00, 0x04, 0x00, 0xC0, 0x12}}, 0x18},
      {"split",
       {{0x0800, 0x6000, 0xFC00, 0x12}},
       0x00,
       {{0x80, 0x00, 0x60, 0x00, 0x04, 0x00, 0xFC, 0x12}, {0x80, 0x00, 0x62, 0x00, 0x04, 0x00, 0x80, 0x13}},
       0x10},
      {"ends at the bank end",
       {{0x0400, 0x6000, 0xFC00, 0x12}},
       0x00,
       {{0x80, 0x00, 0x60, 0x00, 0x04, 0x00, 0xFC, 0x12}},
       0x08},
      {"empty", {}, 0x20, {}, 0x20},
      {"full list stops",
       {{0x10, 1, 2, 3}, {0x20, 4, 5, 6}, {0x30, 7, 8, 9}},
       0xF0,
       {{0x80, 1, 0, 0x10, 0, 2, 0, 3}, {0x80, 4, 0, 0x20, 0, 5, 0, 6}},
       0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    list(0x04, 0xE400, c.recs);
    wram()[0x00A4] = c.a4;
    g_cpu.Y = 0x04;
    g_cpu.D = 0x0A18;
    EXPECT_EQ(call(bank_00_872F_M1X1, true), 0u);
    for (size_t i = 0; i < c.want.size(); i++) EXPECT_EQ(entry((uint8_t)(c.a4 + 8 * i)), c.want[i]) << i;
    EXPECT_EQ(wram()[0x00A4], c.a4_after);
    EXPECT_EQ(g_cpu.D, 0x0A18);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(TransferListTest, SplitInTheLastSlotOverwritesTheFirst) {
  list(0x02, 0xE500, {{0x0800, 0x6000, 0xFC00, 0x12}, {0x0010, 0x7000, 0x1000, 0x01}});
  wram()[0x00A4] = 0xF8;
  g_cpu.Y = 0x02;
  call(bank_00_872F_M1X1, true);
  EXPECT_EQ(entry(0xF8), (std::vector<uint8_t>{0x80, 0x00, 0x60, 0x00, 0x04, 0x00, 0xFC, 0x12}));
  EXPECT_EQ(entry(0x00), (std::vector<uint8_t>{0x80, 0x00, 0x62, 0x00, 0x04, 0x00, 0x80, 0x13}));
  EXPECT_EQ(entry(0x08), (std::vector<uint8_t>{0x80, 0x00, 0x70, 0x10, 0x00, 0x00, 0x10, 0x01}));
  EXPECT_EQ(wram()[0x00A4], 0x10);
}

}  // namespace
