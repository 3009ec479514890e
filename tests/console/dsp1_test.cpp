// The DSP-1: firmware files (size check, both byte orders, the search beside the
// cartridge and the message when none is found), the clock ratio of the catch-up and
// its long gaps, the main CPU's data port, ALU overflow flags and the call stack of a
// synthetic firmware built here, and the command executor's tables.
#include "console/dsp1.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/serializer.h"
#include "support/test_support.h"

namespace {

// An 8 KiB firmware image: 2,048 program words of 3 bytes, then 1,024 data words.
std::vector<uint8_t> firmware(const std::vector<uint32_t> &program, const std::vector<uint16_t> &data,
                              bool big_endian) {
  std::vector<uint8_t> img(kDsp1FirmwareSize, 0);
  for (size_t i = 0; i < program.size(); i++) {
    uint32_t w = program[i];
    uint8_t b[3] = {(uint8_t)w, (uint8_t)(w >> 8), (uint8_t)(w >> 16)};
    for (int k = 0; k < 3; k++) img[3 * i + k] = big_endian ? b[2 - k] : b[k];
  }
  for (size_t i = 0; i < data.size(); i++) {
    img[6144 + 2 * i + (big_endian ? 1 : 0)] = (uint8_t)data[i];
    img[6144 + 2 * i + (big_endian ? 0 : 1)] = (uint8_t)(data[i] >> 8);
  }
  return img;
}

void write(const std::string &path, const std::vector<uint8_t> &bytes) {
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

struct Chip {
  Dsp1 *d = dsp1_create();
  ~Chip() { dsp1_destroy(d); }
  // Installs a program directly, as a loaded firmware would.
  void load(const std::vector<uint32_t> &program) {
    for (size_t i = 0; i < program.size(); i++) d->program_rom[i] = program[i];
    d->firmware_loaded = 1;
    dsp1_reset(d);
  }
};

// Instruction encodings.
uint32_t ld(unsigned dst, uint16_t value) { return 3u << 22 | (uint32_t)value << 6 | dst; }
uint32_t alu_op(unsigned f, unsigned src, unsigned acc_b) { return 1u << 20 | f << 16 | acc_b << 15 | src << 4; }
uint32_t call(uint16_t target) { return 2u << 22 | 0x140u << 13 | (uint32_t)target << 2; }

TEST(Dsp1Firmware, SizeAndByteOrder) {
  krvtest::ScratchDir dir;
  struct Case {
    const char *name;
    size_t size;
    bool big;
    const char *message;
  } cases[] = {
      {"short", 8191, false, "is 8191 bytes, expected 8192 - ignoring"},
      {"long", 8193, false, "is 8193 bytes, expected 8192 - ignoring"},
      {"little-endian", 8192, false, "(ares firmware byte order)"},
      {"big-endian", 8192, true, "(reversed firmware byte order)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> img = firmware({0x97C000, 0x123456}, {0xBEEF}, c.big);
    img.resize(c.size, 0);
    std::string path = dir.path() + "/fw.rom";
    write(path, img);
    Chip chip;
    testing::internal::CaptureStderr();
    int ok = dsp1_load_firmware_file(chip.d, path.c_str());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(ok, c.size == 8192 ? 1 : 0);
    if (ok) {
      EXPECT_EQ(chip.d->program_rom[0], 0x97C000u);
      EXPECT_EQ(chip.d->program_rom[1], 0x123456u);
      EXPECT_EQ(chip.d->data_rom[0], 0xBEEF);
    }
  }
}

TEST(Dsp1Firmware, FoundBesideTheCartridgeOrNamedWhenMissing) {
  krvtest::ScratchDir dir;
  std::string cartridge = dir.path() + "/game.sfc";
  Chip chip;
  testing::internal::CaptureStderr();
  EXPECT_EQ(dsp1_load_firmware(chip.d, cartridge.c_str()), 0);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("DSP-1 will not execute without firmware"), std::string::npos);
  EXPECT_NE(err.find("dsp1b.rom"), std::string::npos);
  EXPECT_NE(err.find(dir.path() + "/"), std::string::npos) << "the message says where it looked: " << err;

  write(dir.path() + "/dsp1.bin", firmware({0x97C000}, {}, false));
  testing::internal::CaptureStderr();
  EXPECT_EQ(dsp1_load_firmware(chip.d, cartridge.c_str()), 1);
  err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[dsp1] loaded " + dir.path() + "/dsp1.bin"), std::string::npos) << err;
}

TEST(Dsp1Sync, ClockRatioAndLongGaps) {
  Chip chip;
  chip.load({});  // all no-ops
  dsp1_sync(chip.d, 0);
  dsp1_sync(chip.d, 21477272);
  EXPECT_EQ(dsp1_instructions_executed(chip.d), 7600000u);
  EXPECT_EQ(chip.d->clock_remainder, 0u);

  // Without firmware the chip stays inert and says so once; a gap whose product with the
  // clock ratio exceeds 64 bits still leaves the exact remainder (here 0).
  Chip inert;
  testing::internal::CaptureStderr();
  dsp1_sync(inert.d, 1000);
  dsp1_sync(inert.d, 1000 + 21477272ull * (1ull << 38));
  dsp1_sync(inert.d, 2000 + 21477272ull * (1ull << 38));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(inert.d->clock_remainder, (uint32_t)(1000ull * 7600000 % 21477272));
  EXPECT_EQ(err.find("firmware missing"), err.rfind("firmware missing"));
  EXPECT_NE(err.find("[dsp1] firmware missing; DSP-1 will not execute."), std::string::npos);
}

TEST(Dsp1Ports, SixteenBitDataReadsLowThenHigh) {
  Chip chip;
  chip.d->data_reg = 0x1234;
  chip.d->request = 1;
  EXPECT_EQ(dsp1_read(chip.d, 0), 0x34);
  EXPECT_EQ(chip.d->request, 1);
  EXPECT_EQ(dsp1_read(chip.d, 1) & 0x80, 0x80) << "status bit 15: request";
  EXPECT_EQ(dsp1_read(chip.d, 0), 0x12);
  EXPECT_EQ(chip.d->request, 0);
  dsp1_write(chip.d, 0, 0x78);
  dsp1_write(chip.d, 0, 0x56);
  EXPECT_EQ(chip.d->data_reg, 0x5678);
  EXPECT_EQ(dsp1_host_reads(chip.d), 3u);
  EXPECT_EQ(dsp1_host_writes(chip.d), 2u);
}

TEST(Dsp1Alu, OverflowFlagsAcrossAdditions) {
  Chip chip;
  // A = $7FFF; TR = 1; A += TR (overflows); TR = $8000; then either A += TR (overflows
  // again) or, on a second chip, TR = 1 and A += TR (does not).
  chip.load({ld(1, 0x7FFF), ld(3, 1), alu_op(5, 3, 0), ld(3, 0x8000), alu_op(5, 3, 0)});
  for (int i = 0; i < 3; i++) dsp1_step(chip.d);
  EXPECT_EQ(chip.d->acc_a, 0x8000);
  EXPECT_EQ(chip.d->flags_a.ov0, 1);
  EXPECT_EQ(chip.d->flags_a.ov1, 1);
  EXPECT_EQ(chip.d->flags_a.sign1, 1);
  dsp1_step(chip.d);
  dsp1_step(chip.d);
  EXPECT_EQ(chip.d->acc_a, 0x0000);
  EXPECT_EQ(chip.d->flags_a.ov0, 1);
  EXPECT_EQ(chip.d->flags_a.ov1, 0) << "new sign0 (0) differs from the kept sign1 (1)";
  EXPECT_EQ(chip.d->flags_a.sign1, 1);
  EXPECT_EQ(chip.d->flags_a.carry, 1);

  Chip other;
  other.load({ld(1, 0x7FFF), ld(3, 1), alu_op(5, 3, 0), alu_op(5, 3, 0)});
  for (int i = 0; i < 4; i++) dsp1_step(other.d);
  EXPECT_EQ(other.d->acc_a, 0x8001);
  EXPECT_EQ(other.d->flags_a.ov0, 0);
  EXPECT_EQ(other.d->flags_a.ov1, 1);
}

TEST(Dsp1Stack, SeventeenCallsWrapAndOverwriteTheOldest) {
  Chip chip;
  std::vector<uint32_t> program;
  for (uint16_t i = 0; i < 17; i++) program.push_back(call((uint16_t)(i + 1)));
  chip.load(program);
  for (int i = 0; i < 17; i++) dsp1_step(chip.d);
  EXPECT_EQ(chip.d->pc, 17);
  EXPECT_EQ(chip.d->stack_pointer, 1);
  EXPECT_EQ(chip.d->dsp_stack[0], 17);
  EXPECT_EQ(chip.d->dsp_stack[1], 2);
}

TEST(Dsp1Save, BodyIs716Bytes) {
  Chip chip;
  chip.d->acc_b = 0x4321;
  memory_serializer size = memory_serializer_make(nullptr, 0, true);
  dsp1_saveload(chip.d, &size.base);
  ASSERT_EQ(size.position, (size_t)kDsp1SaveSize);
  std::vector<uint8_t> buf(kDsp1SaveSize);
  memory_serializer save = memory_serializer_make(buf.data(), buf.size(), true);
  dsp1_saveload(chip.d, &save.base);
  Chip other;
  memory_serializer load = memory_serializer_make(buf.data(), buf.size(), false);
  dsp1_saveload(other.d, &load.base);
  EXPECT_EQ(other.d->acc_b, 0x4321);
}

// ---- Command executor -------------------------------------------------------------------

TEST(Dsp1Hle, ShapesSinesAndInverses) {
  uint8_t in = 9, out = 9;
  EXPECT_TRUE(dsp1_hle_command_shape(0x06, &in, &out));
  EXPECT_EQ(in, 3);
  EXPECT_EQ(out, 3);
  in = out = 9;
  EXPECT_FALSE(dsp1_hle_command_shape(0x01, &in, &out));
  EXPECT_EQ(in, 9);
  EXPECT_EQ(dsp1_sin(0), 0);
  EXPECT_EQ(dsp1_cos(0), 0x7FFF);
  EXPECT_EQ(dsp1_sin(-32768), 0);
  EXPECT_EQ(dsp1_cos(-32768), -32768);
  EXPECT_EQ(dsp1_sin(0x4000), 0x7FFF);
  struct Inv {
    int16_t x, e, coef, exp;
  } inverses[] = {
      {0, 0, 0x7FFF, 47}, {0x4000, 0, 0x7FFF, 1}, {-0x4000, 0, (int16_t)0xC000, 2}, {-32768, 5, (int16_t)0xC000, -4}};
  for (const Inv &c : inverses) {
    SCOPED_TRACE(c.x);
    int16_t coef, exp;
    dsp1_inverse(c.x, c.e, &coef, &exp);
    EXPECT_EQ(coef, c.coef);
    EXPECT_EQ(exp, c.exp);
  }
  // 1 / 0.75 = 1.333: coefficient about 0.6667 at exponent 1.
  int16_t coef, exp;
  dsp1_inverse(0x6000, 0, &coef, &exp);
  EXPECT_EQ(exp, 1);
  EXPECT_NEAR(coef, 0x5555, 4);
}

TEST(Dsp1Hle, CommandRules) {
  int16_t out[4] = {};
  int count = -1;
  int16_t half[2] = {0x4000, 0x4000};
  EXPECT_EQ(dsp1_hle_execute(0x20, half, 2, out, 4, &count), 1);
  EXPECT_EQ(out[0], 0x2001);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(dsp1_hle_execute(0x00, half, 2, out, 4, &count), 1);
  EXPECT_EQ(out[0], 0x2000);
  EXPECT_EQ(dsp1_hle_execute(0x80, nullptr, 0, out, 0, &count), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(dsp1_hle_execute(0x80, half, 1, out, 0, &count), 0);
  EXPECT_EQ(dsp1_hle_execute(0x00, half, 1, out, 4, &count), 0) << "wrong input count";
  EXPECT_EQ(dsp1_hle_execute(0x04, half, 2, out, 1, &count), 0) << "too little room";

  int16_t params[7] = {0, 0, 0, 0x100, 0x100, 0, 0x3801};
  for (uint8_t cmd : {0x02, 0x06, 0x0A})
    EXPECT_EQ(dsp1_hle_execute(cmd, params, cmd == 0x02 ? 7 : cmd == 0x06 ? 3 : 1, out, 4, &count), 0);
  Dsp1HleState st;
  dsp1_hle_state_reset(&st);
  st.valid = 1;
  EXPECT_EQ(dsp1_hle_execute_state(&st, 0x02, params, 7, out, 4, &count), 0);
  EXPECT_EQ(st.valid, 0);
  EXPECT_EQ(dsp1_hle_execute_state(&st, 0x06, params, 3, out, 4, &count), 0);
  params[6] = 0x1000;
  EXPECT_EQ(dsp1_hle_execute_state(&st, 0x02, params, 7, out, 4, &count), 1);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(st.valid, 1);
  EXPECT_EQ(dsp1_hle_execute_state(&st, 0x06, params, 3, out, 4, &count), 1);
  EXPECT_EQ(count, 3);

  // $04 at 45 degrees and a $28 distance: close to the exact values.
  int16_t polar[2] = {0x2000, 0x4000};
  EXPECT_EQ(dsp1_hle_execute(0x04, polar, 2, out, 4, &count), 1);
  EXPECT_NEAR(out[0], 11585, 3);
  EXPECT_NEAR(out[1], 11585, 3);
  int16_t p1[3] = {0x1000, 0, 0};
  EXPECT_EQ(dsp1_hle_execute(0x28, p1, 3, out, 4, &count), 1);
  EXPECT_NEAR(out[0], 4096, 2);

  // $08: twice the squared length, low word first; $18: range.
  int16_t v[4] = {0x100, 0x200, 0x300, 0x100};
  EXPECT_EQ(dsp1_hle_execute(0x08, v, 3, out, 4, &count), 1);
  uint32_t t = (uint32_t)(uint16_t)out[0] | (uint32_t)(uint16_t)out[1] << 16;
  EXPECT_EQ(t, 2u * (0x10000 + 0x40000 + 0x90000));
  EXPECT_EQ(dsp1_hle_execute(0x18, v, 4, out, 4, &count), 1);
  EXPECT_EQ(out[0], (0x40000 + 0x90000) >> 15);
}

}  // namespace
