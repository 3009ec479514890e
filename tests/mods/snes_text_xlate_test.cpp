// The text patcher on a small table over a synthetic console: ROM, RAM and VRAM
// sites, glyph encoding with language fallbacks, "off" restoring the ROM, foreign
// bytes left alone, VRAM sites written again after a data-port write, the reader's
// rules and the statistics JSON.
#include "mods/snes_text_xlate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "mods/mod_host.h"
#include "support/test_support.h"

namespace {

struct FakeConsole {
  std::vector<uint8_t> rom = std::vector<uint8_t>(0x8000, 0);
  std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
  std::vector<uint16_t> vram = std::vector<uint16_t>(0x8000, 0);
};
FakeConsole *g_fake;

void fake_memory(ModConsoleMemory *m) {
  *m = ModConsoleMemory{};
  if (!g_fake) return;
  m->console = true;
  m->rom = g_fake->rom.data(), m->rom_size = (uint32_t)g_fake->rom.size();
  m->wram = g_fake->wram.data();
  m->vram = g_fake->vram.data();
}

const char kTable[] = R"(# a sample table
default_lang = "en"
fallback_pt = "es"
es_fallback = "en"

[[glyph]]
char = "é"
hex = "80"
[[ glyph ]]
char = "ñ"   # no bytes: dropped
[[glyph]]
utf8 = "ü"
bytes_hex = "81:82"

[[rom_patch]]
address = 0x100
source_hex = "48 49"
es = "Oé"
en_hex = "4F 4B"

[[ram_patch]]
address = 0x7E0010
src_hex = "41 42 43"
es = "ñam"   # no glyph for ñ: falls back to en
en = "YES"

[[vram_patch]]
addr = 512
source_hex = "01 02"
es_hex = "0A 0B"

[[vram_patch]]
address = 0x300
source_hex = "07"
guard_address = 0x400
guard_hex = "55"
pt_hex = "09"
)";

class TextXlateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_mod_host_services;
    g_mod_host_services = ModHostServices{};
    g_mod_host_services.console_memory = fake_memory;
    g_fake = &console;
    console.rom[0x100] = 'H', console.rom[0x101] = 'I';
    console.wram[0x10] = 'A', console.wram[0x11] = 'B', console.wram[0x12] = 'C';
    console.vram[0x100] = 0x0201;  // bytes 512, 513
    console.vram[0x200] = 0x0055;  // guard byte at 0x400
    console.vram[0x180] = 0x0007;  // site at 0x300
    table = dir.file("table.toml");
    std::ofstream(table) << kTable;
  }
  void TearDown() override {
    snes_text_xlate_shutdown_c();
    g_fake = nullptr;
    g_mod_host_services = saved_;
  }
  ModHostServices saved_;
  krvtest::ScratchDir dir;
  FakeConsole console;
  std::string table;
  std::string json() {
    char out[512];
    snes_text_xlate_debug_json_c(nullptr, out, sizeof out);
    return out;
  }
};

TEST_F(TextXlateTest, PatchesFollowTheLanguageAndItsFallbacks) {
  ASSERT_EQ(snes_text_xlate_init_c(table.c_str(), "pt"), 1) << snes_text_xlate_last_error_c();
  snes_text_xlate_on_frame_c();
  // pt -> es -> en: the ROM site takes es's text through the glyph map.
  EXPECT_EQ(console.rom[0x100], 'O');
  EXPECT_EQ(console.rom[0x101], 0x80);
  // es's RAM text has no glyph for its first character: en's text is used.
  EXPECT_EQ(std::string(console.wram.begin() + 0x10, console.wram.begin() + 0x13), "YES");
  EXPECT_STREQ(snes_text_xlate_last_error_c(), "missing glyph mapping for '\xc3\xb1'");
  EXPECT_EQ(console.vram[0x100], 0x0B0A);
  EXPECT_EQ(console.vram[0x180], 0x0009);  // guarded site, written whatever it held
  EXPECT_EQ(json(),
            "{\"ok\":true,\"language\":\"pt\",\"effective_language\":\"en\",\"table\":\"" + table +
                "\",\"rom_patches\":1,\"ram_patches\":1,\"vram_patches\":2,\"glyphs\":2,\"language_fallbacks\":2,"
                "\"rom_applies\":1,\"ram_applies\":1,\"vram_applies\":2}");

  // The game writes the VRAM site back; a data-port write makes the patcher look again.
  console.vram[0x100] = 0x0201;
  snes_text_xlate_on_frame_c();
  EXPECT_EQ(console.vram[0x100], 0x0201);
  snes_text_xlate_on_vram_write_c(0x100);
  snes_text_xlate_on_frame_c();
  EXPECT_EQ(console.vram[0x100], 0x0B0A);

  // "off" puts the ROM source back; RAM keeps what it holds.
  snes_text_xlate_set_language_c("off");
  snes_text_xlate_on_frame_c();
  EXPECT_EQ(console.rom[0x100], 'H');
  EXPECT_EQ(console.rom[0x101], 'I');
  EXPECT_EQ(std::string(console.wram.begin() + 0x10, console.wram.begin() + 0x13), "YES");
  char id[3];
  snes_text_xlate_identity_c(id, sizeof id);
  EXPECT_STREQ(id, "of");

  // A site holding foreign bytes is never written.
  console.rom[0x100] = 'Z';
  snes_text_xlate_set_language_c("en");
  snes_text_xlate_on_frame_c();
  EXPECT_EQ(console.rom[0x100], 'Z');
}

TEST_F(TextXlateTest, TableReaderRules) {
  struct Case {
    const char *name;
    std::string text;
    int ok;
    const char *error;
  } cases[] = {
      {"single-bracket header", "a = \"x\"\n\n[glyph]\n", 0, "invalid translation line 3"},
      {"bad values ignored", "[[rom_patch]]\naddress = 12abc\nsource_hex = \"ABC\"\nfr = unquoted\n", 1, ""},
      {"unknown section", "[[other]]\nanything = 1\n", 1, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(table) << c.text;
    EXPECT_EQ(snes_text_xlate_init_c(table.c_str(), "en"), c.ok);
    EXPECT_STREQ(snes_text_xlate_last_error_c(), c.error);
  }
  EXPECT_EQ(snes_text_xlate_init_c(dir.file("none.toml").c_str(), "en"), 0);
  EXPECT_EQ(std::string(snes_text_xlate_last_error_c()), "cannot open translation table: " + dir.file("none.toml"));
  EXPECT_EQ(snes_text_xlate_init_c("", "en"), 0);
  EXPECT_STREQ(snes_text_xlate_last_error_c(), "missing translation table path");
  char out[64];
  snes_text_xlate_debug_json_c("reset", out, sizeof out);
  EXPECT_STREQ(out, "{\"ok\":false,\"error\":\"unsupported xlate command\"}");
}

}  // namespace
