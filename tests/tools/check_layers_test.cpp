// tools/check_layers.sh: the include-direction check that test.sh runs before the build.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace {

struct CheckRun {
  int status;
  std::string output;
};

// Runs the check over a scratch tree; standard error joins the output.
CheckRun run_check(const std::string &root) {
  std::string cmd = "bash '" + std::string(KRV_SOURCE_DIR) + "/tools/check_layers.sh' '" + root + "' 2>&1";
  CheckRun run{-1, ""};
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return run;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) run.output += buf;
  int status = pclose(p);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

void write_source(const krvtest::ScratchDir &dir, const std::string &rel, const std::string &text) {
  std::filesystem::path path = dir.file(rel);
  std::filesystem::create_directories(path.parent_path());
  FILE *f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(text.c_str(), f);
  std::fclose(f);
}

}  // namespace

TEST(CheckLayers, NamesFileLineAndDirectionOfEveryUpwardInclude) {
  struct Case {
    const char *file;
    const char *text;
    const char *complaint;  // null: the tree passes
  } cases[] = {
      {"console/ppu.cpp", "#include \"console/ppu.h\"\n#include \"base/serializer.h\"\n#include <cstdio>\n", nullptr},
      {"console/snes.cpp", "// x\n#include \"runtime/rtl_audio.h\"\n",
       "console/snes.cpp:2: console may not include runtime (\"runtime/rtl_audio.h\")"},
      {"base/text.cpp", "  #  include \"console/snes.h\"\n", "base/text.cpp:1: base may not include console"},
      {"runtime/rtl.h", "#include \"base/digest.h\"\n#include \"host/framedump.h\"\n",
       "runtime/rtl.h:2: runtime may not include host"},
      {"runtime/bus.cpp", "#include \"mods/mod_runtime.h\"\n", "runtime/bus.cpp:1: runtime may not include mods"},
      {"console/dma.cpp", "#include \"../runtime/recomp_hw.h\"\n",
       "console/dma.cpp:1: console may not include runtime"},
      {"game/gen/gen.cpp", "#include \"runtime/x.h\"\n#include \"host/digest.h\"\n",
       "game/gen/gen.cpp:2: game may not include host"},
      {"mods/mod.cpp", "#include \"base/x.h\"\n#include \"console/ppu.h\"\n",
       "mods/mod.cpp:2: mods may not include console"},
      {"launcher/ui.cpp", "#include \"mods/mod_runtime.h\"\n", "launcher/ui.cpp:1: launcher may not include mods"},
      {"host/main.cpp",
       "#include \"game/module_v2.h\"\n#include \"mods/mod_runtime.h\"\n#include \"launcher/recomp_frame_blend.h\"\n"
       "#include \"imgui/imgui.h\"\n#include \"local.h\"\n",
       nullptr},
      {"tools/romrun.cpp", "#include \"host/present.h\"\n", nullptr},
      {"tests/host/t.cpp", "#include \"host/present.h\"\n", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    krvtest::ScratchDir dir;
    write_source(dir, "base/anchor.h", "#pragma once\n");
    write_source(dir, c.file, c.text);
    CheckRun run = run_check(dir.path());
    if (!c.complaint) {
      EXPECT_EQ(run.status, 0) << run.output;
      EXPECT_NE(run.output.find("every include points down"), std::string::npos) << run.output;
    } else {
      EXPECT_EQ(run.status, 1) << run.output;
      EXPECT_NE(run.output.find(c.complaint), std::string::npos) << run.output;
      EXPECT_NE(run.output.find("[layers] 1 include(s) point the wrong way"), std::string::npos) << run.output;
    }
  }
}
