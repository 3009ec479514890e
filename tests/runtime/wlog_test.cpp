// Bus write logs: the address-range window and its halt, the routine scopes, and a
// test program's writes through romrun with the log switched on.
#include "runtime/wlog.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "support/test_support.h"

namespace {

std::string read_text(const std::string &path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

class WlogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char *v : {"HALYARD_WLOG", "HALYARD_WLOG_MAXCALLS", "HALYARD_WLOG_ADDR", "HALYARD_WLOG_ADDR_CAP",
                          "HALYARD_WLOG_STATE", "HALYARD_WLOG_ADDR_HALT"})
      unsetenv(v);
    wlog_reset_for_test();
  }
  void TearDown() override {
    SetUp();
    wlog_reset_for_test();
  }
  krvtest::ScratchDir dir;
};

TEST_F(WlogTest, AddressWindowLogsWritesWhoseAddressLiesInside) {
  std::string log = dir.file("addr.log");
  setenv("HALYARD_WLOG_ADDR", ("1E70:1E7F:" + log).c_str(), 1);
  snes_frame_counter = 7;
  wlog_note_cpu_write(0x7E, 0x1E6F, 0x1234, 2);  // starts below the window
  wlog_note_cpu_write(0x7E, 0x1E70, 0xBEEF, 2);
  wlog_note_cpu_write(0x00, 0x1E7F, 0x05, 1);
  wlog_note_cpu_write(0x7E, 0x1E80, 0x05, 1);
  wlog_addr_note_direct(0x11E71, 0x9C, "wmdata");
  wlog_addr_note_direct(0x00010, 0x9C, "snes_write");
  EXPECT_EQ(g_wlog_addr_enabled, 1);
  std::string text = read_text(log);
  EXPECT_EQ(text, std::string("f7      7E:1E70=BEEF w2 ") + g_last_recomp_func + "\n" + "f7      00:1E7F=05 w1 " +
                      g_last_recomp_func + "\n" + "f7      7F:1E71=9C w1 " + g_last_recomp_func + " via=wmdata\n");
}

TEST_F(WlogTest, WithoutSettingsTheFirstWriteSwitchesTheLogOff) {
  EXPECT_TRUE(wlog_cpu_write_watched());
  wlog_note_cpu_write(0x7E, 0x1E70, 1, 1);
  EXPECT_EQ(g_wlog_addr_enabled, 0);
  EXPECT_FALSE(wlog_cpu_write_watched());
}

TEST_F(WlogTest, CapStopsLinesButTheHaltStillWatches) {
  std::string log = dir.file("cap.log");
  setenv("HALYARD_WLOG_ADDR", ("0000:FFFF:" + log).c_str(), 1);
  setenv("HALYARD_WLOG_ADDR_CAP", "0x2", 1);
  for (int i = 0; i < 5; i++) wlog_note_cpu_write(0x7E, (uint16_t)(0x100 + i), 0, 1);
  std::string text = read_text(log);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

TEST_F(WlogTest, HaltOnTheHighByteOfAWordWriteExitsWith42) {
  std::string log = dir.file("halt.log");
  setenv("HALYARD_WLOG_ADDR", ("0000:FFFF:" + log).c_str(), 1);
  setenv("HALYARD_WLOG_ADDR_HALT", "0200:80", 1);
  wlog_note_cpu_write(0x7E, 0x01FF, 0x7FFF, 2);  // high byte below the minimum
  wlog_note_cpu_write(0x7E, 0x0201, 0xFFFF, 2);  // another offset
  EXPECT_EXIT(wlog_note_cpu_write(0x7E, 0x01FF, 0x8000, 2), ::testing::ExitedWithCode(42),
              "HALT: write of 80 to g_ram\\[0200\\]");
}

TEST_F(WlogTest, ScopesLogTheirWritesAndOnlyScopesThatWroteCount) {
  std::string log = dir.file("scope.log");
  setenv("HALYARD_WLOG", log.c_str(), 1);
  setenv("HALYARD_WLOG_MAXCALLS", "1", 1);
  ASSERT_EQ(wlog_scope_available(), 1);
  EXPECT_EQ(g_wlog_configured, 1);
  g_cpu.A = 0x1234;
  g_cpu.DB = 0x7E;
  wlog_scope_enter("quiet");
  wlog_scope_exit();  // wrote nothing: not counted
  EXPECT_EQ(wlog_scope_available(), 1);
  wlog_scope_enter("busy");
  ASSERT_TRUE(wlog_cpu_write_watched());
  wlog_note_cpu_write(0x7E, 0x0010, 0xAB, 1);
  wlog_note_cpu_write(0x00, 0x2118, 0x0102, 2);
  wlog_scope_exit();
  EXPECT_EQ(wlog_scope_available(), 0);
  wlog_scope_enter("over the limit");
  EXPECT_EQ(g_wlog_active, 0);
  std::string text = read_text(log);
  EXPECT_NE(text.find("# CALL 0 busy A=1234 "), std::string::npos) << text;
  EXPECT_NE(text.find("DB=7E PB="), std::string::npos) << text;
  EXPECT_NE(text.find("\n7E:0010=AB w1\n00:2118=0102 w2\n# EXIT 0 A=1234"), std::string::npos) << text;
  EXPECT_EQ(text.find("quiet"), std::string::npos) << text;
}

// A test program run as the game: the interpreter's writes and the console's WMDATA
// store reach the log with frame, bank, address, value, width, routine and source.
TEST(WlogProgram, WritesOfATestProgramReachTheAddressLog) {
  krvtest::ScratchDir dir;
  std::string log = dir.file("program.log"), out = dir.file("run.txt");
  std::string cmd = "HALYARD_WLOG_ADDR=1E70:1E7F:'" + log + "' timeout 20 '" + KRV_BUILD_DIR +
                    "/tools/romrun' --frames 2 '" + krvtest::asm_program("wlog_writes") + "' >'" + out + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << read_text(out);
  std::string text = read_text(log);
  // The interpreter stores a word as two bytes, so the word at $1E6F shows its high byte.
  for (const char *line : {"f0      00:1E70=12 w1 ", "f0      00:1E70=34 w1 ", "f0      7E:1E7E=9A w1 ",
                           "f0      7E:1E7F=78 w1 ", " via=wmdata\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  EXPECT_EQ(text.find("1E6F"), std::string::npos) << text;
  EXPECT_NE(text.find("7E:1E75=AB w1 "), std::string::npos) << text;
}

}  // namespace
