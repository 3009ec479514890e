// The public console test programs run through romrun: every program runs its frames
// and exits cleanly, every program with a reference picture matches it (within 8 per
// channel on at least 99% of the pixels), and the CPU and SPC700 instruction tests show
// PASS on every result line. Programs this build cannot run are listed with the reason.
// Damaged images that once hung or crawled run their frames well inside a minute.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "console/cart.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "console/superfx.h"
#include "runtime/beam_frame_driver.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_game.h"
#include "support/screen_text.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

struct Program {
  std::string rel;   // path under the test-program folder, without ".sfc"
  std::string name;  // the test's name
};

void PrintTo(const Program &p, std::ostream *os) { *os << p.rel; }

// Programs that cannot match yet, with the reason. `refused`: the image is refused
// (romrun exits with 1); otherwise it runs its frames but its picture differs.
struct KnownFailure {
  const char *prefix;
  bool refused;
  const char *reason;
};
const KnownFailure kKnownFailures[] = {
    // These three store their raster-compare value $B1 into $420B, starting three stray 64 KiB
    // transfers that stall the CPU for nearly five frames; the frame driver runs no HDMA while a
    // $420B write stalls, so the top lines keep the last brightness the transfers wrote.
    {"CHIP/GSU/4BPP/FillPoly/256x128/", false, "stray general DMA stall: HDMA does not run through it"},
    {"CHIP/GSU/4BPP/PlotLine/256x128/", false, "stray general DMA stall: HDMA does not run through it"},
    {"CHIP/GSU/4BPP/PlotPixel/256x128/", false, "stray general DMA stall: HDMA does not run through it"},
    {"PPU/Mode7/RotZoom/", false,
     "rotation, zoom and scroll follow the pad; its reference shows the result of presses nobody recorded"},
};

const KnownFailure *known_failure(const std::string &rel) {
  for (const KnownFailure &k : kKnownFailures)
    if (rel.compare(0, strlen(k.prefix), k.prefix) == 0) return &k;
  return nullptr;
}

// How a program reaches the screen of its reference picture: frames to run (300 by
// default) and an input script (romrun's format), matched by path prefix.
struct Setting {
  const char *prefix;
  long frames;
  const char *input;
};
const Setting kSettings[] = {
    // The sound-unit tests page through their instructions for about 40 seconds.
    {"CPUTest/SPC700/", 2400, nullptr},
    // Animated: the reference shows the wave as it stands at frame 185.
    {"PPU/HDMA/WaveHDMA/", 185, nullptr},
    // The mosaic size follows the pad: one press of L gives the reference's 16-pixel blocks.
    {"PPU/Mosaic/Mode3/", 300, "wait 100\npress L 8\n"},
};

Setting setting_for(const std::string &rel) {
  for (const Setting &s : kSettings)
    if (rel.compare(0, strlen(s.prefix), s.prefix) == 0) return s;
  return Setting{"", 300, nullptr};
}

std::vector<Program> find_programs() {
  std::vector<Program> out;
  std::error_code ec;
  fs::path root = krvtest::testroms_dir();
  if (!fs::is_directory(root, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->path().extension() != ".sfc") continue;
    std::string rel = fs::relative(it->path(), root, ec).replace_extension("").generic_string();
    std::string name = rel;
    for (char &c : name)
      if (!isalnum((unsigned char)c)) c = '_';
    out.push_back(Program{rel, name});
  }
  std::sort(out.begin(), out.end(), [](const Program &a, const Program &b) { return a.rel < b.rel; });
  return out;
}

std::string romrun_path() { return std::string(KRV_BUILD_DIR) + "/tools/romrun"; }

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

bool read_ppm(const std::string &path, Picture *out) {
  std::vector<uint8_t> bytes = krvtest::read_file(path);
  int w, h, max, consumed = 0;
  if (bytes.empty() || sscanf((const char *)bytes.data(), "P6 %d %d %d%n", &w, &h, &max, &consumed) != 3) return false;
  size_t at = (size_t)consumed + 1;
  if (max != 255 || bytes.size() < at + (size_t)w * h * 3) return false;
  out->width = w;
  out->height = h;
  out->rgb.assign(bytes.begin() + at, bytes.begin() + at + (size_t)w * h * 3);
  return true;
}

bool read_png(const std::string &path, Picture *out) {
  int w, h, n;
  unsigned char *data = stbi_load(path.c_str(), &w, &h, &n, 3);
  if (!data) return false;
  out->width = w;
  out->height = h;
  out->rgb.assign(data, data + (size_t)w * h * 3);
  stbi_image_free(data);
  return true;
}

// Share of the reference's pixels that the picture matches within 8 per channel.
double match_share(const Picture &got, const Picture &want) {
  if (got.width != want.width || got.height < want.height) return 0.0;
  size_t same = 0, total = (size_t)want.width * want.height;
  for (size_t i = 0; i < total; i++) {
    bool close = true;
    for (int c = 0; c < 3; c++) close &= std::abs((int)got.rgb[i * 3 + c] - (int)want.rgb[i * 3 + c]) <= 8;
    same += close;
  }
  return total ? (double)same / (double)total : 0.0;
}

int run_romrun(const std::string &cartridge, const Setting &setting, const krvtest::ScratchDir &dir,
               const std::string &ppm) {
  std::string input;
  if (setting.input) {
    input = dir.file("input.txt");
    FILE *f = fopen(input.c_str(), "w");
    if (!f) return -1;
    fputs(setting.input, f);
    fclose(f);
    input = " --input '" + input + "'";
  }
  std::string cmd = "timeout 120 '" + romrun_path() + "' --frames " + std::to_string(setting.frames) + input +
                    " --ppm '" + ppm + "' '" + cartridge + "' >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class TestProgram : public testing::TestWithParam<Program> {};

TEST_P(TestProgram, RunsItsFramesAndMatchesItsPicture) {
  const Program &p = GetParam();
  std::string base = krvtest::testroms_dir() + "/" + p.rel;
  krvtest::ScratchDir dir;
  std::string ppm = dir.file("out.ppm");
  int status = run_romrun(base + ".sfc", setting_for(p.rel), dir, ppm);
  const KnownFailure *known = known_failure(p.rel);
  if (known) std::printf("known failure %s: %s\n", p.rel.c_str(), known->reason);
  if (known && known->refused) {
    EXPECT_EQ(status, 1) << "listed as refused, but romrun ended with " << status << ": " << known->reason;
    return;
  }
  ASSERT_EQ(status, 0) << "romrun did not run the program's frames (124: it hung)";
  Picture got;
  ASSERT_TRUE(read_ppm(ppm, &got)) << "romrun wrote no picture";
  Picture want;
  if (!read_png(base + ".png", &want)) return;  // no reference picture for this program
  double share = match_share(got, want);
  if (known)
    EXPECT_LT(share, 0.99) << "listed as a known failure but now matches its picture: " << known->reason;
  else
    EXPECT_GE(share, 0.99);
}

std::string program_name(const testing::TestParamInfo<Program> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(TestRoms, TestProgram, testing::ValuesIn(find_programs()), program_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TestProgram);

TEST(TestRoms, FolderIsPresent) {
  std::error_code ec;
  if (!fs::is_directory(krvtest::testroms_dir(), ec))
    GTEST_SKIP() << "no test programs: looked in " << krvtest::testroms_dir()
                 << " (set KRV_TESTROMS or the CMake cache entry KRV_TESTROMS_DIR)";
  EXPECT_FALSE(find_programs().empty());
}

// ---- PASS on every result line, read from the program's text screen -----------------------

// Runs the program in this process the way romrun does; false when it was refused.
bool run_in_process(const std::vector<uint8_t> &rom, long frames) {
  static RtlGameInfo info = {};
  info.id = "testrom";
  info.run_frame = snes_beam_frame_driver_run_frame;
  info.draw_ppu_frame = snes_beam_frame_driver_draw_ppu_frame;
  cpu_select_interpreted_program();
  snes_beam_frame_driver_set_line_render(true);
  RtlRegisterGame(&info);
  snes_beam_frame_driver_reset();
  if (!SnesInit(rom.data(), (uint32_t)rom.size())) return false;
  for (long f = 0; f < frames; f++) RtlRunFrame(0);
  return true;
}

class InstructionTest : public testing::TestWithParam<Program> {};

TEST_P(InstructionTest, EveryResultLineReadsPass) {
  const Program &p = GetParam();
  std::vector<uint8_t> rom = krvtest::read_file(krvtest::testroms_dir() + "/" + p.rel + ".sfc");
  ASSERT_FALSE(rom.empty());
  ASSERT_TRUE(run_in_process(rom, setting_for(p.rel).frames));
  int passes = 0;
  std::string screen;
  for (const std::string &line : krvtest::screen_text_lines(g_ppu)) {
    screen += line + "\n";
    EXPECT_EQ(line.find("FAIL"), std::string::npos) << line;
    passes += line.find("PASS") != std::string::npos;
  }
  EXPECT_GE(passes, 1) << screen;
}

std::vector<Program> instruction_tests() {
  std::vector<Program> out;
  for (const Program &p : find_programs())
    if (p.rel.compare(0, 8, "CPUTest/") == 0 || p.rel.compare(0, 17, "CHIP/GSU/GSUTest/") == 0) out.push_back(p);
  return out;
}

// ---- A snapshot taken while the SuperFX is mid-job ------------------------------------------

int run_command(const std::string &cmd) {
  int status = std::system((cmd + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SuperFxSnapshot, TakenMidJobLoadsInAFreshProcessAndEndsIdentically) {
  const std::string cart = krvtest::testroms_dir() + "/CHIP/GSU/4BPP/FillPoly/256x192/GSU4BPP256x192FillPoly.sfc";
  std::vector<uint8_t> rom = krvtest::read_file(cart);
  if (rom.empty()) GTEST_SKIP() << "no test program " << cart;
  // The first frame at whose end the chip is still running its job.
  ASSERT_TRUE(run_in_process(rom, 0));
  long at = 0;
  for (long f = 1; f <= 120 && !at; f++) {
    RtlRunFrame(0);
    if (superfx_is_running(g_snes->cart->superfx)) at = f;
  }
  ASSERT_GT(at, 0) << "the chip never ran across a frame end";
  const long frames = at + 40;
  krvtest::ScratchDir dir;
  const std::string romrun = "timeout 120 '" + romrun_path() + "'";
  ASSERT_EQ(run_command(romrun + " --frames " + std::to_string(frames) + " --ppm '" + dir.file("whole.ppm") +
                        "' --wram '" + dir.file("whole.bin") + "' '" + cart + "'"),
            0);
  ASSERT_EQ(run_command(romrun + " --frames " + std::to_string(at) + " --save-at " + std::to_string(at) + " '" +
                        dir.file("mid.snap") + "' '" + cart + "'"),
            0);
  ASSERT_EQ(run_command(romrun + " --frames 40 --load '" + dir.file("mid.snap") + "' --ppm '" + dir.file("split.ppm") +
                        "' --wram '" + dir.file("split.bin") + "' '" + cart + "'"),
            0);
  std::vector<uint8_t> whole = krvtest::read_file(dir.file("whole.bin"));
  ASSERT_EQ(whole.size(), 131072u);
  EXPECT_TRUE(whole == krvtest::read_file(dir.file("split.bin")));
  EXPECT_TRUE(krvtest::read_file(dir.file("whole.ppm")) == krvtest::read_file(dir.file("split.ppm")));
}

INSTANTIATE_TEST_SUITE_P(TestRoms, InstructionTest, testing::ValuesIn(instruction_tests()), program_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(InstructionTest);

// Damaged images that once hung the line runner or ran every frame to the step cap:
// 60 frames each end cleanly, well inside a minute.
TEST(DamagedImage, SixtyFramesEndWellInsideAMinute) {
  for (const char *name : {"hang-beam-driver", "slow-brk-loop", "slow-step-cap"}) {
    SCOPED_TRACE(name);
    std::string image = krvtest::testroms_dir() + "/../fuzz/" + name + ".sfc";
    if (access(image.c_str(), R_OK) != 0) GTEST_SKIP() << "no " << image;
    std::string cmd = "timeout 60 '" + romrun_path() + "' --frames 60 '" + image + "' >/dev/null 2>&1";
    auto start = std::chrono::steady_clock::now();
    int status = std::system(cmd.c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << " (124: it hung)";
    EXPECT_LT(seconds, 15.0);
  }
}

}  // namespace
