// Cartridges with a coprocessor across processes, through romrun: an SA-1, an S-DD1
// and a DSP-1 cartridge (the DSP-1 with a synthetic firmware found beside the
// cartridge) saved mid-run and loaded in a fresh process end with the same work RAM
// and picture as a run that was never interrupted.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

std::string romrun() { return std::string(KRV_BUILD_DIR) + "/tools/romrun"; }
std::string q(const std::string &path) { return "'" + path + "'"; }

int run(const std::string &args, const krvtest::ScratchDir &dir, std::string *err = nullptr) {
  std::string log = dir.file("stderr.txt");
  std::string command = "cd " + q(dir.path()) + " && " + q(romrun()) + " " + args + " >/dev/null 2>" + q(log);
  int status = std::system(command.c_str());
  if (err) {
    std::vector<uint8_t> bytes = krvtest::read_file(log);
    err->assign(bytes.begin(), bytes.end());
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void write(const std::string &path, const std::vector<uint8_t> &bytes) {
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

// Copies the program into the scratch folder, runs it 300 frames whole, and again
// saved after frame k and resumed in a new process; returns the whole run's stderr.
std::string expect_resume_matches(const krvtest::ScratchDir &dir, const std::string &program, long k) {
  SCOPED_TRACE(program + " saved after frame " + std::to_string(k));
  std::string cartridge = dir.file("game/cart.sfc");
  write(cartridge, krvtest::read_file(program));
  std::string whole_err, err;
  EXPECT_EQ(run("--frames 300 --ppm a.ppm --wram a.bin " + q(cartridge), dir, &whole_err), 0) << whole_err;
  EXPECT_EQ(
      run("--frames " + std::to_string(k) + " --save-at " + std::to_string(k) + " k.sav " + q(cartridge), dir, &err), 0)
      << err;
  EXPECT_EQ(
      run("--load k.sav --frames " + std::to_string(300 - k) + " --ppm c.ppm --wram c.bin " + q(cartridge), dir, &err),
      0)
      << err;
  std::vector<uint8_t> wram = krvtest::read_file(dir.file("a.bin"));
  EXPECT_EQ(wram.size(), 0x20000u);
  EXPECT_TRUE(krvtest::read_file(dir.file("c.bin")) == wram) << "the work RAM differs";
  EXPECT_TRUE(krvtest::read_file(dir.file("c.ppm")) == krvtest::read_file(dir.file("a.ppm"))) << "the picture differs";
  return whole_err;
}

class CartResume : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(krvtest::file_exists(romrun())) << "build the tools first: " << romrun();
    std::filesystem::create_directory(dir.file("game"));
  }
  krvtest::ScratchDir dir;
};

TEST_F(CartResume, Sa1CartridgeResumesExactly) {
  expect_resume_matches(dir, krvtest::asm_program("sa1_counter"), 137);
  std::vector<uint8_t> wram = krvtest::read_file(dir.file("a.bin"));
  ASSERT_EQ(wram.size(), 0x20000u);
  // One IRQ each way per frame (the 8-bit counters lag the frame count by at most 2).
  EXPECT_LE((uint8_t)(wram[0x0100] - wram[0x0104]), 2) << "the SA-1 took the CPU's IRQs";
  EXPECT_LE((uint8_t)(wram[0x0100] - wram[0x0105]), 2) << "the CPU took the SA-1's IRQs";
}

TEST_F(CartResume, Sdd1CartridgeResumesExactly) { expect_resume_matches(dir, krvtest::asm_program("sdd1_dma"), 101); }

TEST_F(CartResume, Dsp1CartridgeWithFirmwareBesideItResumesExactly) {
  // Firmware: loop { DR = A (raising the request); A += 1 }.
  std::vector<uint8_t> fw(8192, 0);
  const uint32_t program[2] = {9u << 16 | 1u << 4 | 6, 2u << 22 | 0x100u << 13};
  for (int i = 0; i < 2; i++)
    for (int b = 0; b < 3; b++) fw[3 * i + b] = (uint8_t)(program[i] >> (8 * b));
  write(dir.file("game/dsp1.rom"), fw);
  std::string err = expect_resume_matches(dir, krvtest::asm_program("dsp1_ports"), 150);
  EXPECT_NE(err.find("[dsp1] loaded " + dir.path() + "/game/dsp1.rom"), std::string::npos) << err;
  std::vector<uint8_t> wram = krvtest::read_file(dir.file("a.bin"));
  ASSERT_EQ(wram.size(), 0x20000u);
  EXPECT_NE(wram[0x0102] | wram[0x0103], 0) << "the firmware ran";
  std::vector<uint8_t> snap = krvtest::read_file(dir.file("k.sav"));
  EXPECT_NE(std::string(snap.begin(), snap.end()).find("SLP1"), std::string::npos) << "the DSP-1 snapshot header";
}

}  // namespace
