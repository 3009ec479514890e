// ROM resolution: the order command line, rom.cfg, picker; lenient and strict
// judging with their messages and warning boxes; the rom.cfg cache itself.
#include "host/rom_resolve.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/digest.h"
#include "host/exe_paths.h"
#include "host/rom_picker.h"
#include "support/test_support.h"

namespace {

std::vector<std::string> s_picks;  // what the picker returns, in order; cancel when used up
int s_picker_calls;
std::vector<std::string> s_boxes;

bool scripted_picker(char *out, size_t size) {
  s_picker_calls++;
  if (s_picks.empty()) return false;
  std::snprintf(out, size, "%s", s_picks.front().c_str());
  s_picks.erase(s_picks.begin());
  return true;
}
void record_box(const char *caption, const char *) { s_boxes.push_back(caption); }

void write_file(const std::string &path, const std::string &text) {
  FILE *f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

std::string sha_hex(const std::string &bytes) {
  uint8_t d[32];
  sha256_compute(bytes.data(), bytes.size(), d);
  char h[65];
  for (int i = 0; i < 32; i++) std::snprintf(h + i * 2, 3, "%02x", d[i]);
  return h;
}

struct RomResolveTest : ::testing::Test {
  krvtest::ScratchDir dir;
  std::string prog = dir.file("prog");
  std::string good = dir.file("good.sfc");
  std::string bad = dir.file("bad.sfc");
  std::string good_sha;
  SnesRomIdentitySpec spec{};
  void SetUp() override {
    halyard_exe_paths_set_module_path_for_test(prog.c_str());
    halyard_set_rom_picker(scripted_picker);
    halyard_rom_set_warning_box(record_box);
    s_picks.clear();
    s_boxes.clear();
    s_picker_calls = 0;
    write_file(good, std::string(1024, 'G'));
    write_file(bad, std::string(1024, 'B'));
    good_sha = sha_hex(std::string(1024, 'G'));
    spec = {good_sha.c_str(), nullptr, 0, "Korvane 3", ""};
  }
  void TearDown() override {
    halyard_exe_paths_set_module_path_for_test(nullptr);
    halyard_set_rom_picker(nullptr);
    halyard_rom_set_warning_box(nullptr);
  }
  std::string cache() {
    auto bytes = krvtest::read_file(dir.file("rom.cfg"));
    return std::string(bytes.begin(), bytes.end());
  }
  bool run(std::vector<std::string> args, char *out, size_t size, std::string *err = nullptr,
           std::string *outs = nullptr) {
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    bool ok = halyard_launcher_resolve_rom_identity((int)args.size(), argv.data(), out, size, &spec);
    std::string o = testing::internal::GetCapturedStdout();
    std::string e = testing::internal::GetCapturedStderr();
    if (err) *err = e;
    if (outs) *outs = o;
    return ok;
  }
};

TEST_F(RomResolveTest, CommandLineWrongDumpIsAcceptedWithWarningsAndRemembered) {
  char out[1024];
  std::string err, outs;
  ASSERT_TRUE(run({"prog", "-x", "", bad}, out, sizeof out, &err, &outs));
  EXPECT_EQ(std::string(out), bad);
  EXPECT_EQ(err.rfind("[Launcher] ROM not recognized: '" + bad + "'\n[Launcher] This file does not match", 0), 0u);
  EXPECT_NE(err.find("[Launcher] Warning: continuing anyway with an unverified ROM\n"), std::string::npos);
  EXPECT_EQ(outs, "[Launcher] ROM: " + bad + "\n");
  EXPECT_TRUE(s_boxes.empty());
  EXPECT_EQ(s_picker_calls, 0);
  EXPECT_EQ(cache(), bad + "\n");
}

TEST_F(RomResolveTest, CachedWrongDumpShowsBoxThenPickerUntilAccepted) {
  write_file(dir.file("rom.cfg"), bad + "\r\n");
  s_picks = {bad, good};
  char out[1024];
  ASSERT_TRUE(run({"prog"}, out, sizeof out));
  EXPECT_EQ(std::string(out), good);
  EXPECT_EQ(s_boxes, (std::vector<std::string>{"ROM not recognized", "ROM not recognized"}));
  EXPECT_EQ(s_picker_calls, 2);
  EXPECT_EQ(cache(), good + "\n");
}

TEST_F(RomResolveTest, CachedPathThatIsGoneIsDroppedWithoutABox) {
  write_file(dir.file("rom.cfg"), dir.file("gone.sfc") + "\n");
  char out[1024];
  std::string err;
  EXPECT_FALSE(run({"prog"}, out, sizeof out, &err));
  EXPECT_STREQ(out, "");
  EXPECT_TRUE(s_boxes.empty());
  EXPECT_EQ(s_picker_calls, 1);
  EXPECT_NE(err.find("[Launcher] No ROM selected - exiting.\n"), std::string::npos);
}

TEST_F(RomResolveTest, GoodCachedRomIsAcceptedAndRewritten) {
  write_file(dir.file("rom.cfg"), good + "\n");
  char out[1024];
  ASSERT_TRUE(run({"prog"}, out, sizeof out));
  EXPECT_EQ(std::string(out), good);
  EXPECT_EQ(s_picker_calls, 0);
}

TEST_F(RomResolveTest, NoExpectationAcceptsTheFirstCandidateUnopened) {
  spec = {"", nullptr, 0, nullptr, nullptr};
  char out[1024];
  std::string missing = dir.file("not-there.sfc");
  ASSERT_TRUE(run({"prog", missing}, out, sizeof out));
  EXPECT_EQ(std::string(out), missing);
  EXPECT_EQ(cache(), missing + "\n");
  // The older SHA-256 resolver with a null digest behaves the same.
  char *argv[] = {(char *)"prog", (char *)missing.c_str(), nullptr};
  testing::internal::CaptureStdout();
  EXPECT_TRUE(halyard_launcher_resolve_rom_sha256(2, argv, out, sizeof out, nullptr));
  testing::internal::GetCapturedStdout();
}

TEST_F(RomResolveTest, NoPickerMeansNoRom) {
  halyard_set_rom_picker(nullptr);
  char out[1024];
  std::string err;
  EXPECT_FALSE(run({"prog"}, out, sizeof out, &err));
  EXPECT_NE(err.find("no file picker is installed"), std::string::npos) << err;
}

TEST_F(RomResolveTest, CacheFile) {
  char out[1024];
  EXPECT_FALSE(halyard_rom_cache_read(out, sizeof out));  // missing
  write_file(dir.file("rom.cfg"), "\r\n");
  EXPECT_FALSE(halyard_rom_cache_read(out, sizeof out));
  write_file(dir.file("rom.cfg"), "/a/b.sfc\r\n/c/d.sfc\n");
  EXPECT_TRUE(halyard_rom_cache_read(out, sizeof out));
  EXPECT_STREQ(out, "/a/b.sfc");
  char small[5];
  EXPECT_TRUE(halyard_rom_cache_read(small, sizeof small));
  EXPECT_STREQ(small, "/a/b");
  EXPECT_FALSE(halyard_rom_cache_write(""));
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  EXPECT_TRUE(halyard_rom_cache_write("games/z.sfc"));
  EXPECT_EQ(cache(), std::string(cwd) + "/games/z.sfc\n") << "remembered absolute";
  EXPECT_TRUE(halyard_rom_cache_write("/x y/z.sfc"));
  EXPECT_EQ(cache(), "/x y/z.sfc\n");
  // A path with a line break is not cached: the next start would open a cut path.
  for (const char *bad : {"/x\ny/z.sfc", "/x/z.sfc\r", "/x\r\n/z.sfc"}) {
    SCOPED_TRACE(bad);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(halyard_rom_cache_write(bad));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("line break"), std::string::npos);
    EXPECT_EQ(cache(), "/x y/z.sfc\n");
  }
}

TEST_F(RomResolveTest, OlderResolvers) {
  char out[1024];
  char *argv[] = {(char *)"prog", (char *)bad.c_str(), nullptr};
  std::string bad_bytes(1024, 'B');
  uint32_t bad_crc = crc32_compute(bad_bytes.data(), bad_bytes.size());
  // CRC resolver: a failing command-line ROM is still taken after a warning.
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_TRUE(halyard_launcher_resolve_rom(2, argv, out, sizeof out, bad_crc ^ 1));
  testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[Launcher] Warning: CRC mismatch for '" + bad + "' - continuing anyway\n"), std::string::npos);
  EXPECT_EQ(s_boxes, std::vector<std::string>{"Wrong ROM"});

  // Multi-digest resolver: an unreadable cached path leads to the picker; no match still loads.
  write_file(dir.file("rom.cfg"), dir.file("gone.sfc") + "\n");
  s_picks = {dir.file("gone2.sfc"), bad};
  uint8_t digests[1][32] = {};
  char *no_rom[] = {(char *)"prog", nullptr};
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_TRUE(halyard_launcher_resolve_rom_sha256_multi(1, no_rom, out, sizeof out, digests, 1));
  testing::internal::GetCapturedStdout();
  err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::string(out), bad);
  EXPECT_NE(err.find("[Launcher] '" + dir.file("gone.sfc") + "' is not readable - pick again.\n"), std::string::npos);
  EXPECT_NE(err.find("[Launcher] '" + dir.file("gone2.sfc") + "' is not readable - pick again.\n"), std::string::npos);
  EXPECT_NE(err.find("is not a recognized ROM for this build - loading anyway"), std::string::npos);
}

}  // namespace
