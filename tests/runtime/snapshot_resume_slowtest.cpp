// Snapshots across processes, through romrun: a program saved after frame k and
// loaded in a fresh process runs on to frame 400 with the same work RAM and picture
// as a run that was never interrupted; a snapshot of another cartridge, or a cut
// one, is refused with its message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

std::string romrun() { return std::string(KRV_BUILD_DIR) + "/tools/romrun"; }

// Runs romrun with the arguments; its exit status, its standard error in *err.
int run(const std::string &args, const krvtest::ScratchDir &dir, std::string *err = nullptr) {
  std::string log = dir.file("stderr.txt");
  std::string command = "'" + romrun() + "' " + args + " >/dev/null 2>'" + log + "'";
  int status = std::system(command.c_str());
  if (err) {
    std::vector<uint8_t> bytes = krvtest::read_file(log);
    err->assign(bytes.begin(), bytes.end());
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string q(const std::string &path) { return "'" + path + "'"; }

// Saved after frame k, loaded in a fresh process, run on to frame 400.
void expect_resume_matches(const std::string &cartridge, long k) {
  SCOPED_TRACE(cartridge + " saved after frame " + std::to_string(k));
  krvtest::ScratchDir dir;
  std::string whole = "--ppm " + q(dir.file("a.ppm")) + " --wram " + q(dir.file("a.bin"));
  ASSERT_EQ(run("--frames 400 " + whole + " " + q(cartridge), dir), 0);
  std::string snap = dir.file("k.sav");
  ASSERT_EQ(
      run("--frames " + std::to_string(k) + " --save-at " + std::to_string(k) + " " + q(snap) + " " + q(cartridge),
          dir),
      0);
  std::string resumed = "--ppm " + q(dir.file("c.ppm")) + " --wram " + q(dir.file("c.bin"));
  std::string err;
  ASSERT_EQ(
      run("--load " + q(snap) + " --frames " + std::to_string(400 - k) + " " + resumed + " " + q(cartridge), dir, &err),
      0)
      << err;
  std::vector<uint8_t> wram = krvtest::read_file(dir.file("a.bin")), picture = krvtest::read_file(dir.file("a.ppm"));
  ASSERT_EQ(wram.size(), 0x20000u);
  ASSERT_FALSE(picture.empty());
  EXPECT_TRUE(krvtest::read_file(dir.file("c.bin")) == wram) << "the work RAM differs";
  EXPECT_TRUE(krvtest::read_file(dir.file("c.ppm")) == picture) << "the picture differs";
}

TEST(SnapshotResume, ProgramWithLatchesHalfWay) {
  ASSERT_TRUE(krvtest::file_exists(romrun())) << "build the tools first: " << romrun();
  std::string program = krvtest::asm_program("ppu_latches");
  ASSERT_TRUE(krvtest::file_exists(program)) << program;
  // Both parities of the colour pair that straddles frames.
  expect_resume_matches(program, 100);
  expect_resume_matches(program, 101);
}

// Mode 7 in motion, an animated HDMA table, sound playing, an SPC700 test, a program
// whose every frame begins inside a general DMA that stalls the CPU for frames.
class SnapshotResumePublic : public testing::TestWithParam<const char *> {};

TEST_P(SnapshotResumePublic, ResumesExactly) {
  ASSERT_TRUE(krvtest::file_exists(romrun())) << "build the tools first: " << romrun();
  std::string roms = krvtest::testroms_dir();
  if (!krvtest::file_exists(roms)) GTEST_SKIP() << "no public test programs at " << roms;
  expect_resume_matches(roms + "/" + GetParam(), 100);
}

INSTANTIATE_TEST_SUITE_P(Programs, SnapshotResumePublic,
                         testing::Values("PPU/Mode7/RotZoom/RotZoom.sfc", "PPU/HDMA/WaveHDMA/WaveHDMA.sfc",
                                         "SPC700/PlayBRRSample/PlayBRRSample.sfc", "CPUTest/SPC700/ADC/SPC700ADC.sfc",
                                         "CHIP/GSU/4BPP/PlotPixel/256x128/GSU4BPP256x128PlotPixel.sfc"));

TEST(SnapshotResume, RefusedAcrossProcesses) {
  ASSERT_TRUE(krvtest::file_exists(romrun())) << "build the tools first: " << romrun();
  std::string program = krvtest::asm_program("ppu_latches");
  std::string other = krvtest::asm_program("interp816_program");
  krvtest::ScratchDir dir;
  std::string snap = dir.file("k.sav");
  ASSERT_EQ(run("--frames 10 --save-at 10 " + q(snap) + " " + q(program), dir), 0);

  std::string err;
  EXPECT_EQ(run("--load " + q(snap) + " --frames 1 " + q(other), dir, &err), 1);
  EXPECT_NE(err.find("belongs to another build or cartridge"), std::string::npos) << err;

  std::vector<uint8_t> bytes = krvtest::read_file(snap);
  ASSERT_GT(bytes.size(), 1000u);
  std::string cut = dir.file("cut.sav");
  FILE *f = fopen(cut.c_str(), "wb");
  fwrite(bytes.data(), 1, bytes.size() - 1, f);
  fclose(f);
  EXPECT_EQ(run("--load " + q(cut) + " --frames 1 " + q(program), dir, &err), 1);
  EXPECT_NE(err.find("cut short"), std::string::npos) << err;
}

}  // namespace
