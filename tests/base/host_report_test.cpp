// The host report: breadcrumb times and echo, the ring of the newest 160, cutting,
// JSON escaping, the fatal message, the report copy and the crash drill.
#include "base/host_report.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/test_support.h"

namespace {

uint64_t s_now;
uint64_t fake_ms() { return s_now; }

struct HostReportTest : ::testing::Test {
  void SetUp() override {
    s_now = 777000;
    host_report_set_clock_for_test(fake_ms);
    host_report_reset_for_test();
  }
  void TearDown() override {
    host_report_set_clock_for_test(nullptr);
    host_report_reset_for_test();
  }
  std::string dump() {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    host_report_dump_json(f);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s;
  }
};

TEST_F(HostReportTest, BreadcrumbTimesAndEcho) {
  testing::internal::CaptureStderr();
  host_report_breadcrumb("first %d", 1);
  s_now += 1234;
  host_report_breadcrumb("second");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[host +0.000s] first 1\n[host +1.234s] second\n");
  std::string j = dump();
  EXPECT_NE(j.find("  \"breadcrumbs\": {\"write_idx\": 2, \"events\": [\n    {\"t_ms\": 0, \"msg\": \"first 1\"},\n"
                   "    {\"t_ms\": 1234, \"msg\": \"second\"}\n  ]},\n"),
            std::string::npos);
}

TEST_F(HostReportTest, RingKeepsTheNewest160AndCutsLongText) {
  testing::internal::CaptureStderr();
  for (int i = 1; i <= 200; i++) host_report_breadcrumb("crumb %d", i);
  std::string long_text(300, 'x');
  host_report_breadcrumb("%s", long_text.c_str());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[host +0.000s] " + std::string(191, 'x') + "\n"), std::string::npos);
  std::string j = dump();
  EXPECT_NE(j.find("\"write_idx\": 201"), std::string::npos);
  EXPECT_EQ(j.find("\"crumb 41\""), std::string::npos);
  EXPECT_NE(j.find("\"crumb 42\""), std::string::npos);
  EXPECT_NE(j.find("\"crumb 200\""), std::string::npos);
  EXPECT_NE(j.find("\"" + std::string(191, 'x') + "\""), std::string::npos);
}

TEST_F(HostReportTest, FatalAndEscaping) {
  testing::internal::CaptureStderr();
  host_report_init("Korvane \"3\"", nullptr);
  host_report_fatal("first");
  host_report_fatal("a\"b\\c\td\x01");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(host_report_has_fatal(), 1);
  std::string j = dump();
  EXPECT_NE(j.find("  \"fatal\": \"a\\\"b\\\\c\\td\\u0001\",\n"), std::string::npos);
  EXPECT_NE(j.find("  \"build\": {\"game\": \"Korvane \\\"3\\\"\", \"version\": \"dev\", \"pe_timestamp\": 0},\n"),
            std::string::npos);
  EXPECT_NE(j.find("  \"os\": {\"platform\": "), std::string::npos);
  EXPECT_NE(j.find("  \"sdl\": {\"compiled\": \"0.0.0\", \"linked\": \"0.0.0\", \"video_driver\": \"(none)\""),
            std::string::npos);
  EXPECT_NE(j.find("  \"modules\": [\n    {\"base\": "), std::string::npos);
  char small[8];
  host_report_json_escape("abcdefgh", small, sizeof small);
  EXPECT_STREQ(small, "ab");  // stops when fewer than 7 bytes remain
}

TEST_F(HostReportTest, CrashCopy) {
  krvtest::ScratchDir dir;
  host_report_set_output_directory(dir.path().c_str());
  host_report_set_output_directory("");  // ignored
  std::string report = dir.file("report.json");
  FILE *f = std::fopen(report.c_str(), "wb");
  std::string body(10000, 'r');
  std::fwrite(body.data(), 1, body.size(), f);
  std::fclose(f);
  const char *copy = host_report_preserve_crash_copy(report.c_str());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(std::string(copy).rfind(dir.path() + "/crash_report_", 0), 0u);
  auto bytes = krvtest::read_file(copy);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), body);
  EXPECT_EQ(host_report_preserve_crash_copy(dir.file("none.json").c_str()), nullptr);
  host_report_set_output_directory(".");
}

TEST_F(HostReportTest, CrashDrillDies) {
  EXPECT_EXIT(
      {
        setenv("HALYARD_CRASH_TEST", "die", 1);
        for (int i = 0; i < 120; i++) host_report_crash_test_tick();
        std::exit(0);
      },
      testing::ExitedWithCode(1), "HALYARD_CRASH_TEST firing \\(mode=die\\)(.|\n)*HALYARD_CRASH_TEST=die drill");
  EXPECT_EXIT(
      {
        unsetenv("HALYARD_CRASH_TEST");
        for (int i = 0; i < 200; i++) host_report_crash_test_tick();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        setenv("HALYARD_CRASH_TEST", "segv", 1);
        for (int i = 0; i < 120; i++) host_report_crash_test_tick();
        std::exit(0);
      },
      // A fault signal; under the address sanitizer its own handler reports it and exits non-zero.
      [](int status) { return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0); },
      "firing \\(mode=segv\\)");
}

}  // namespace

// The crash handler's form (prepared sections, breadcrumbs read without the lock)
// writes what the stdio form writes.
TEST_F(HostReportTest, CrashFormMatchesTheReportForm) {
  host_report_prepare_crash_sections();
  host_report_breadcrumb("step \"%d\"\t%s", 1, "a\\b");
  for (int i = 0; i < 170; i++) host_report_breadcrumb("crumb %d", i);
  host_report_fatal("died \x01 here");
  static char buf[256 * 1024];
  size_t n = host_report_crash_sections(buf, sizeof buf);
  // The crash form's sections are prepared beforehand, so the free memory it names is
  // the reading of that moment; everything else matches the report form.
  auto without_free_memory = [](std::string text) {
    size_t at = text.find("\"ram_avail_mb\": ");
    if (at != std::string::npos) text.erase(at, text.find_first_of("},", at) - at);
    return text;
  };
  EXPECT_EQ(without_free_memory(std::string(buf, n)), without_free_memory(dump()));
  std::string self = host_report_module_of((uint64_t)(uintptr_t)&host_report_prepare_crash_sections);
  EXPECT_NE(self.find("base_tests"), std::string::npos) << self;
}
