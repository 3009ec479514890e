// Trusted plugins: registration rules, the battery-RAM request, activation (reset
// callbacks, then the committed plugins in id order, only for enabled features), the
// per-frame tick and the sound-port write filter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "mods/mod_host.h"
#include "mods/mod_runtime.h"
#include "mods/mod_runtime_internal.h"
#include "support/test_support.h"

namespace {

using namespace Halyard;
namespace fs = std::filesystem;

std::string g_calls;
void first() { g_calls += "first "; }
void second() { g_calls += "second "; }
void widescreen_reset() { g_calls += "reset "; }
void widescreen_on() { g_calls += "wide "; }
void plugin_b_two() { g_calls += "b.two "; }
void plugin_a_one() { g_calls += "a.one "; }
void frame_counter() { g_calls += "frame "; }
void register_frame_counter() { snes_mod_register_frame_callback(frame_counter); }
int swallow(uint16_t address, uint8_t value) { return g_calls += "swallow ", address == 0x2141 && value == 7; }
int watch(uint16_t, uint8_t) { return g_calls += "watch ", 0; }
void throws() { throw std::runtime_error("bad plugin"); }
void register_thrower_and_counter() {
  snes_mod_register_frame_callback(throws);
  snes_mod_register_frame_callback(frame_counter);
}

TEST(ModPlugins, RegistrationRules) {
  EXPECT_EQ(snes_mod_register_activation_plugin("test.reg", first), 1);
  EXPECT_EQ(snes_mod_register_activation_plugin("test.reg", first), 1);
  EXPECT_EQ(snes_mod_register_activation_plugin("test.reg", second), 0);
  bool presentation = true;
  EXPECT_EQ(registered_plugin("test.reg", &presentation), &first);
  EXPECT_FALSE(presentation);
  EXPECT_EQ(snes_mod_register_presentation_plugin("test.reg", second), 0);
  EXPECT_EQ(registered_plugin("test.reg", &presentation), &first);
  EXPECT_FALSE(presentation);
  EXPECT_EQ(snes_mod_register_presentation_plugin("test.reg", first), 1);  // upgraded, never cleared
  registered_plugin("test.reg", &presentation);
  EXPECT_TRUE(presentation);
  for (const std::string &bad : std::vector<std::string>{"Test.x", "a b", "a/b", ".a", "a.", std::string(97, 'a'), ""})
    EXPECT_EQ(snes_mod_register_activation_plugin(bad.c_str(), first), 0) << bad;
  EXPECT_EQ(snes_mod_register_activation_plugin(std::string(96, 'q').c_str(), first), 1);
  EXPECT_EQ(snes_mod_register_activation_plugin(nullptr, first), 0);
  EXPECT_EQ(snes_mod_register_activation_plugin("test.null", nullptr), 0);
  EXPECT_EQ(snes_mod_register_frame_callback(nullptr), 0);
}

TEST(ModPlugins, SyntheticBatteryRam) {
  // Activation clears the request; the runtime must be initialised for that.
  state().initialized = true;
  snes_mod_runtime_activate_plugins_c();
  for (uint32_t bad : {0u, 512u, 3000u, 262144u}) EXPECT_EQ(snes_mod_request_synthetic_sram_c(bad), 0) << bad;
  EXPECT_EQ(snes_mod_request_synthetic_sram_c(2048), 1);
  EXPECT_EQ(snes_mod_request_synthetic_sram_c(8192), 0);
  EXPECT_EQ(snes_mod_request_synthetic_sram_c(2048), 1);
  EXPECT_EQ(snes_mod_runtime_synthetic_sram_size_c(), 2048);
  snes_mod_runtime_activate_plugins_c();
  EXPECT_EQ(snes_mod_runtime_synthetic_sram_size_c(), 0);
  for (uint32_t ok = 1024; ok <= 131072; ok *= 2) {
    EXPECT_EQ(snes_mod_request_synthetic_sram_c(ok), 1) << ok;
    snes_mod_runtime_activate_plugins_c();
  }
  state() = Runtime();
}

TEST(ModPlugins, ActivationFollowsTheCommittedSelection) {
  krvtest::ScratchDir dir;
  const std::string sha(64, 'c');
  snes_mod_register_reset_callback(widescreen_reset);
  snes_mod_register_activation_plugin("test.widescreen", widescreen_on);
  snes_mod_register_activation_plugin("b.two", plugin_b_two);
  snes_mod_register_activation_plugin("a.one", plugin_a_one);
  snes_mod_register_activation_plugin("test.frames", register_frame_counter);
  fs::path folder = fs::path(dir.path()) / "packages" / "pkg" / "1";
  fs::create_directories(folder);
  std::ofstream(folder / "manifest.toml")
      << "format_version = 1\nid = \"pkg\"\nversion = \"1\"\nname = \"P\"\n[[target]]\ngame_id = \"k3\"\nrom_sha256 = "
         "\""
      << sha
      << "\"\n[[feature]]\nid = \"wide\"\nname = \"W\"\n[[plugin]]\nfeature = \"wide\"\nid = \"test.widescreen\"\n"
         "[[feature]]\nid = \"order\"\nname = \"O\"\ndefault_enabled = true\n"
         "[[plugin]]\nfeature = \"order\"\nid = \"b.two\"\n[[plugin]]\nfeature = \"order\"\nid = \"a.one\"\n"
         "[[plugin]]\nfeature = \"order\"\nid = \"test.frames\"\n";

  state() = Runtime();
  g_calls.clear();
  snes_mod_runtime_activate_plugins_c();
  EXPECT_EQ(g_calls, "");  // not initialised: not even the reset callbacks

  ASSERT_EQ(snes_mod_runtime_initialize_c(dir.path().c_str(), "k3", sha.c_str()), 1);
  ASSERT_EQ(snes_mod_runtime_commit_c(nullptr), 1) << snes_mod_runtime_last_error_c();
  snes_mod_runtime_activate_plugins_c();
  EXPECT_EQ(g_calls, "reset a.one b.two ");  // the widescreen feature is off; ids in order
  g_calls.clear();
  snes_mod_runtime_frame_tick_c();
  EXPECT_EQ(g_calls, "frame ");

  state().selections["pkg"].features["wide"] = {true, true, {}, {}};
  state().selections["pkg"].features["order"] = {false, true, {}, {}};
  ASSERT_EQ(snes_mod_runtime_commit_c(nullptr), 1);
  g_calls.clear();
  snes_mod_runtime_activate_plugins_c();
  EXPECT_EQ(g_calls, "reset wide ");
  g_calls.clear();
  snes_mod_runtime_frame_tick_c();
  EXPECT_EQ(g_calls, "");  // the frame callback belonged to the last activation
  state() = Runtime();
}

TEST(ModPlugins, AnExceptionInAFrameCallbackEndsOnlyThatTick) {
  state() = Runtime();
  state().initialized = true;
  snes_mod_runtime_activate_plugins_c();
  register_thrower_and_counter();
  g_calls.clear();
  testing::internal::CaptureStderr();
  snes_mod_runtime_frame_tick_c();
  snes_mod_runtime_frame_tick_c();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "mods: snes_mod_runtime_frame_tick_c failed: bad plugin\nmods: snes_mod_runtime_frame_tick_c failed: bad "
            "plugin\n");
  EXPECT_EQ(g_calls, "");  // the callback after the one that threw is skipped, each frame
  EXPECT_STREQ(snes_mod_runtime_last_error_c(), "Mods are unavailable: bad plugin");
  snes_mod_runtime_activate_plugins_c();
  state() = Runtime();
}

TEST(ModPlugins, SoundPortFilterStopsAtTheFirstSwallow) {
  state().initialized = true;
  snes_mod_runtime_activate_plugins_c();
  EXPECT_EQ(snes_mod_runtime_filter_apu_write_c(0x2140, 1), 0);  // empty list
  snes_mod_register_apu_write_callback(swallow);
  snes_mod_register_apu_write_callback(watch);
  EXPECT_EQ(snes_mod_register_apu_write_callback(swallow), 1);  // not added twice
  g_calls.clear();
  EXPECT_EQ(snes_mod_runtime_filter_apu_write_c(0x2141, 7), 1);
  EXPECT_EQ(g_calls, "swallow ");
  g_calls.clear();
  EXPECT_EQ(snes_mod_runtime_filter_apu_write_c(0x2142, 7), 0);
  EXPECT_EQ(g_calls, "swallow watch ");
  snes_mod_runtime_activate_plugins_c();
  state() = Runtime();
}

}  // namespace
