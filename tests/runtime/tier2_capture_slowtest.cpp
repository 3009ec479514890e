// Coverage capture of a public test program through romrun: two runs write the same
// manifest apart from the capture id, and the manifest is complete JSON.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/test_support.h"

namespace {

std::string read_text(const std::string &path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The one manifest romrun wrote under folder/romrun/.
std::string capture(const std::string &folder, const std::string &program) {
  std::string log = folder + "/run.txt";
  std::string cmd = "HALYARD_TIER2=1 HALYARD_COVERAGE_DIR='" + folder + "' timeout 60 '" + KRV_BUILD_DIR +
                    "/tools/romrun' --frames 120 '" + program + "' >'" + log + "' 2>&1";
  if (std::system(cmd.c_str()) != 0) return "romrun failed: " + read_text(log);
  std::string sub = folder + "/romrun";
  std::string found;
  int files = 0;
  if (DIR *d = opendir(sub.c_str())) {
    while (dirent *e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      files++;
      found = sub + "/" + e->d_name;
    }
    closedir(d);
  }
  if (files != 1) return "expected one file in " + sub + ", found " + std::to_string(files);
  return read_text(found);
}

TEST(Tier2Capture, TwoRunsOfATestProgramWriteTheSameManifest) {
  std::string program = krvtest::testroms_dir() + "/HelloWorld/HelloWorld.sfc";
  if (!krvtest::file_exists(program)) GTEST_SKIP() << "no " << program;
  krvtest::ScratchDir a, b;
  std::string first = capture(a.path(), program), second = capture(b.path(), program);
  ASSERT_EQ(first.rfind("{\"schema\":\"halyard tier2 coverage v2\",\"capture_id\":\"romrun_", 0), 0u) << first;
  std::regex id("\"capture_id\":\"[^\"]*\"");
  EXPECT_NE(std::regex_replace(first, id, ""), first);
  EXPECT_EQ(std::regex_replace(first, id, ""), std::regex_replace(second, id, ""));
  EXPECT_NE(first.find("\"interpreted_instructions\":"), std::string::npos);
  EXPECT_NE(first.find("\"mapper\":\"lorom\""), std::string::npos);
  std::string path = a.file("check.json");
  std::ofstream(path) << first;
  if (std::system("python3 -c 'import json' >/dev/null 2>&1") == 0) {
    std::string cmd = "python3 -c \"import json,sys; json.load(open(sys.argv[1]))\" '" + path + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << first.substr(0, 400);
  }
}

}  // namespace

namespace {

// The SA-1's interpreted instructions are counted as its own processor's costs.
TEST(Tier2Capture, SaOneInstructionsCountAsTheirOwnProcessor) {
  krvtest::ScratchDir a;
  std::string manifest = capture(a.path(), krvtest::asm_program("sa1_counter"));
  EXPECT_NE(manifest.find("\"processor\":\"sa1\""), std::string::npos) << manifest.substr(0, 400);
  EXPECT_NE(manifest.find("\"processor\":\"snes_cpu\""), std::string::npos) << manifest.substr(0, 400);
  EXPECT_NE(manifest.find("\"mapper\":\"sa1\""), std::string::npos) << manifest.substr(0, 400);
}

}  // namespace
