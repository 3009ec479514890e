// Helpers shared by the test programs (see test_support.h).
#include "support/test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/host_hooks.h"
#include "runtime/runtime_hooks.h"

// Every test program runs with the layers wired the way the desktop program wires them:
// the runtime's hooks in the console, the host's services in the runtime and console.
namespace {
const bool s_layers_wired = (rtl_install_console_hooks(), host_install_hooks(), true);
}  // namespace

namespace krvtest {

std::string testroms_dir() {
  const char *env = std::getenv("KRV_TESTROMS");
  if (env && *env) return env;
  return KRV_TESTROMS_DIR;
}

std::string asm_program(const std::string &name) { return std::string(KRV_ASM_DIR) + "/" + name + ".bin"; }

std::vector<uint8_t> read_file(const std::string &path) {
  std::vector<uint8_t> out;
  FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  std::fclose(f);
  return out;
}

bool file_exists(const std::string &path) { return std::filesystem::exists(path); }

ScratchDir::ScratchDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "krvtest-XXXXXX").string();
  char *made = mkdtemp(tmpl.data());
  path_ = made ? made : tmpl;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace krvtest

namespace {
// Test programs record no input replays unless a test asks for one.
const bool s_no_replays = setenv("KRV_REPLAY_RECORD", "0", 0) == 0;
}  // namespace
