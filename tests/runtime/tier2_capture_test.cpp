// Coverage capture: the precedence of its settings, the paths and their names, the
// cost table's probing, discoveries and their journal lines, work-RAM routines and
// the manifest with its failure path.
#include "runtime/tier2_capture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

namespace {

const char *const kVars[] = {"HALYARD_TIER2_CAPTURE",  "HALYARD_TIER2",        "HALYARD_TIER2_JOURNAL",
                             "HALYARD_TIER2_MANIFEST", "HALYARD_COVERAGE_DIR", "XDG_DATA_HOME"};

std::string read_text(const std::string &path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

int count_of(const std::string &text, const std::string &part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

class Tier2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char *v : kVars) unsetenv(v);
    setenv("HALYARD_COVERAGE_DIR", dir.path().c_str(), 1);
    tier2_capture_reset_for_test();
    cpu_state_init(&g_cpu, g_ram);
    snes_frame_counter = 3;
  }
  void TearDown() override {
    tier2_capture_reset_for_test();
    for (const char *v : kVars) unsetenv(v);
  }
  void capture_on() {
    setenv("HALYARD_TIER2", "1", 1);
    tier2_capture_configure(false, -1, -1);
    tier2_capture_set_identity("ab", "main", "prog", "lorom");
    ASSERT_TRUE(tier2_capture_enabled());
  }
  krvtest::ScratchDir dir;
};

TEST_F(Tier2Test, SettingsFollowTheirPrecedence) {
  struct Case {
    const char *capture, *tier2, *journal;
    int config, launch;
    bool selection;
    bool on;
    const char *source;
  } cases[] = {
      {nullptr, nullptr, nullptr, -1, -1, false, false, "default"},
      {nullptr, "YES", nullptr, -1, -1, false, true, "environment"},
      {nullptr, "YES ", nullptr, -1, -1, false, false, "default"},   // not a boolean: ignored
      {nullptr, "enabled!", nullptr, 1, -1, false, true, "config"},  // too long: ignored
      {"1", nullptr, nullptr, -1, 0, false, false, "launch"},
      {"", "off", nullptr, 1, -1, false, false, "environment"},
      {nullptr, nullptr, "0", -1, -1, false, false, "default"},
      {nullptr, nullptr, "00", -1, -1, false, true, "journal environment"},
      {nullptr, nullptr, nullptr, -1, -1, true, true, "mod"},
      {nullptr, nullptr, nullptr, 0, -1, true, false, "config"},
      {nullptr, nullptr, nullptr, 0, 1, false, true, "launch"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.tier2 ? c.tier2 : "-") + " " + (c.journal ? c.journal : "-") + " " +
                 std::to_string(c.config) + std::to_string(c.launch));
    tier2_capture_reset_for_test();
    const char *values[] = {c.capture, c.tier2, c.journal};
    for (int i = 0; i < 3; i++) {
      if (values[i])
        setenv(kVars[i], values[i], 1);
      else
        unsetenv(kVars[i]);
    }
    tier2_capture_set_selection(c.selection);
    tier2_capture_configure(true, c.config, c.launch);
    EXPECT_EQ(tier2_capture_enabled(), c.on);
    EXPECT_STREQ(tier2_capture_setting_source(), c.source);
  }
}

TEST_F(Tier2Test, PathsLieInTheTitlesFolderUnderTheDataHome) {
  unsetenv("HALYARD_COVERAGE_DIR");
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  capture_on();
  std::string manifest = tier2_capture_manifest_path("My Game (v1.0)");
  std::string folder = dir.path() + "/halyard-coverage/My_Game__v1_0_/";
  ASSERT_EQ(manifest.rfind(folder + "My_Game__v1_0__", 0), 0u) << manifest;
  EXPECT_EQ(manifest.substr(manifest.size() - 5), ".json");
  struct stat st;
  EXPECT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(std::string(tier2_capture_journal_path("x")), manifest.substr(0, manifest.size() - 5) + ".jsonl");

  tier2_capture_set_identity("cd", "main", "", "");  // forgets the paths
  std::string title(100, 'a');
  std::string longer = tier2_capture_manifest_path(title.c_str());
  EXPECT_NE(longer.find("/" + std::string(79, 'a') + "/"), std::string::npos) << longer;
  EXPECT_EQ(longer.find(std::string(80, 'a')), std::string::npos) << longer;
}

TEST_F(Tier2Test, TheThirtyThirdCollidingInstructionIsDropped) {
  capture_on();
  // Addresses 2^17 apart share their start slot.
  for (uint32_t i = 0; i < 33; i++) tier2_capture_cpu_instruction(0, i << 17, 3, 0, 2);
  EXPECT_EQ(tier2_capture_dropped_costs(), 1u);
  EXPECT_EQ(tier2_capture_cpu_instruction(0, 5u << 17, 3, 0, 2), 1);   // a known one still counts
  EXPECT_EQ(tier2_capture_cpu_instruction(1, 32u << 17, 3, 0, 2), 1);  // another processor starts elsewhere
}

TEST_F(Tier2Test, DiscoveriesJournalEachOutcomeOnce) {
  capture_on();
  std::string journal = tier2_capture_journal_path("unknown");
  ASSERT_GE(tier2_discover(0x008123, 0x009000, 3, kTier2SiteIndirectDispatch, -1), 0);
  ASSERT_GE(tier2_discover(0x008123, 0x009000, 3, kTier2SiteIndirectDispatch, -1), 0);
  tier2_capture_flush();
  std::string text = read_text(journal);
  EXPECT_EQ(count_of(text, "\n"), 1) << text;
  EXPECT_NE(text.find("\"schema\":\"halyard tier2 discovery v2\""), std::string::npos);
  EXPECT_NE(text.find("\"pending_hits\":1,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"fallback_reason\":\"exact_entry_unavailable\""), std::string::npos) << text;
  tier2_record(0x008123, 0x009000, 3, kTier2SiteIndirectDispatch, kTier2Completed);
  tier2_record(0x008123, 0x009000, 3, kTier2SiteIndirectDispatch, kTier2Completed);
  tier2_capture_flush();
  text = read_text(journal);
  ASSERT_EQ(count_of(text, "\n"), 2) << text;
  std::string second = text.substr(text.find('\n') + 1);
  EXPECT_NE(second.find("\"completed_hits\":1,"), std::string::npos) << second;
  EXPECT_NE(second.find("\"pending_hits\":1,"), std::string::npos) << second;  // the second run is still open
  EXPECT_NE(second.find("\"entry_mx\":\"M1X1\",\"emulation\":0"), std::string::npos) << second;
  int rows = 0;
  uint64_t completed = 0, bail = 0;
  interp_tier2_stats(&rows, &completed, &bail);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(completed, 2u);
}

TEST_F(Tier2Test, ManifestCarriesRoutinesFromWorkRamOnly) {
  capture_on();
  g_ram[0x2000] = 0x60;
  tier2_record(0x008000, 0x7E2000, 2, kTier2SiteCallGap, kTier2Completed);
  tier2_record(0x008000, 0x002000, 2, kTier2SiteCallGap, kTier2Completed);  // the low mirror: not noted
  for (int i = 0; i < 62; i++) ram_routine_note(0x7E2000, 0x008000, 2);
  g_ram[0x2001] = 0xEA;  // changes before the 64th run
  ram_routine_note(0x7E2000, 0x008000, 2);
  std::string path = dir.file("m.json");
  Tier2CoverageWriteManifest(path.c_str(), "t");
  std::string text = read_text(path);
  EXPECT_EQ(count_of(text, "\"entry_pc24\":"), 1) << text;
  EXPECT_NE(text.find("\"entry_pc24\":\"0x7E2000\",\"likely_len\":512,\"terminated\":false"), std::string::npos);
  EXPECT_NE(text.find("\"hits\":64,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"nondeterministic\":true,\"bytes\":\"60000000"), std::string::npos) << text;
  EXPECT_NE(text.find("\"distinct_sites\":2,"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 28), "\"checkpoint_complete\":true}\n");
}

TEST_F(Tier2Test, AFailedMoveKeepsTheOlderManifestAndTheTemporaryFile) {
  capture_on();
  std::string path = dir.file("blocked.json");
  ASSERT_EQ(mkdir(path.c_str(), 0755), 0);  // a folder where the manifest should go
  Tier2CoverageWriteManifest(path.c_str(), "t");
  EXPECT_TRUE(krvtest::file_exists(path + ".tmp"));
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST_F(Tier2Test, AnIdentityChangeArchivesTheExplicitManifest) {
  std::string path = dir.file("explicit.json");
  setenv("HALYARD_TIER2_MANIFEST", path.c_str(), 1);
  capture_on();
  Tier2CoverageWriteDefaultManifest("t");
  ASSERT_TRUE(krvtest::file_exists(path));
  std::string text = read_text(path);
  size_t at = text.find("\"capture_id\":\"") + 14;
  std::string id = text.substr(at, text.find('"', at) - at);
  tier2_capture_set_identity("ef", "main", "", "hirom");
  EXPECT_FALSE(krvtest::file_exists(path));
  EXPECT_EQ(read_text(path + "." + id + ".previous.json"), text);
  std::string journal = tier2_capture_journal_path("t");
  EXPECT_EQ(journal, dir.file("explicit.jsonl"));
}

TEST_F(Tier2Test, WithCaptureOffNothingIsRecordedOrWritten) {
  tier2_capture_configure(false, 0, -1);
  EXPECT_EQ(tier2_discover(1, 2, 0, 0, -1), -1);
  tier2_record(1, 2, 0, 0, kTier2Completed);
  ram_routine_note(0x7E2000, 0, 0);
  EXPECT_EQ(tier2_capture_cpu_instruction(0, 1, 0, 0, 1), 0);
  std::string path = dir.file("off.json");
  Tier2CoverageWriteManifest(path.c_str(), "t");
  EXPECT_FALSE(krvtest::file_exists(path));
  int rows = -1;
  interp_tier2_stats(&rows, nullptr, nullptr);
  EXPECT_EQ(rows, 0);
}

}  // namespace
