// Package manifests and the text values they share with the selection file: the
// identifier and version rules, the parsers, option values, and the manifest reader's
// messages for every kind of bad line and bad record.
#include <gtest/gtest.h>

#include <fstream>

#include "mods/mod_runtime_internal.h"
#include "support/test_support.h"

namespace {

using namespace Halyard;

const std::string kSha(64, 'a');

TEST(ModText, IdentifiersAndVersions) {
  struct Case {
    std::string text;
    bool id, version;
  } cases[] = {
      {"a", true, true},
      {"korvane-3.widescreen_x", true, true},
      {std::string(96, 'a'), true, false},
      {std::string(97, 'a'), false, false},
      {"a..b", true, true},
      {"", false, false},
      {".a", false, true},
      {"a.", false, true},
      {"Abc", false, true},
      {"a b", false, true},
      {"a/b", false, false},
      {"a\\b", false, false},
      {"\xc3\xa9", false, true},
      {"1.10.0", true, true},
      {"..", false, false},
      {".", false, false},
      {"../../x", false, false},
      {"C:x", false, false},
      {std::string("a\0b", 3), false, false},
      {std::string(65, '1'), true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(valid_id(c.text), c.id);
    EXPECT_EQ(valid_version(c.text), c.version);
  }
}

TEST(ModText, Parsers) {
  struct StringCase {
    const char *text;
    bool ok;
    const char *value;
  } strings[] = {
      {R"("a\"b")", true, "a\"b"}, {R"("a"b")", true, "a\"b"}, {R"("a\tb")", true, "a\tb"},
      {R"("a\qb")", false, ""},    {R"("ab\")", false, ""},    {R"("")", true, ""},
      {R"(")", false, ""},         {"word", false, ""},        {R"(  "x\\y"  )", true, "x\\y"},
  };
  for (const StringCase &c : strings) {
    SCOPED_TRACE(c.text);
    std::string out;
    EXPECT_EQ(parse_string(c.text, out), c.ok);
    if (c.ok) EXPECT_EQ(out, c.value);
  }
  struct HexCase {
    const char *text;
    bool ok;
    uint32_t value;
  } hexes[] = {
      {"0xFFFFFFFF", true, 0xFFFFFFFF},
      {"0x100000000", false, 0},
      {"-1", false, 0},
      {"0x", false, 0},
      {"'0x10'", false, 0},
      {" 0x10 ", true, 16},
      {"\"0x10\"", true, 16},
      {"017", true, 15},
      {"12", true, 12},
      {"12z", false, 0},
  };
  for (const HexCase &c : hexes) {
    SCOPED_TRACE(c.text);
    uint32_t out = 0;
    EXPECT_EQ(parse_hex_u32(c.text, out), c.ok);
    if (c.ok) EXPECT_EQ(out, c.value);
  }
  struct IntCase {
    const char *text;
    bool ok;
    int64_t value;
  } ints[] = {{"+5", true, 5},   {"-3", true, -3},    {"9223372036854775808", false, 0},
              {"", false, 0},    {"  ", false, 0},    {"0x10", false, 0},
              {"1.5", false, 0}, {"7 cats", false, 0}};
  for (const IntCase &c : ints) {
    SCOPED_TRACE(c.text);
    int64_t out = 0;
    EXPECT_EQ(parse_int(c.text, out), c.ok);
    if (c.ok) EXPECT_EQ(out, c.value);
  }
  bool b;
  EXPECT_TRUE(parse_bool(" true ", b) && b);
  EXPECT_FALSE(parse_bool("True", b));
  EXPECT_FALSE(parse_bool("1", b));
}

TEST(ModText, OptionValues) {
  Option integer;
  integer.label = "Speed";
  integer.type = OptionType::Integer;
  integer.min = 0, integer.max = 10, integer.step = 5;
  for (const char *ok : {"0", "5", "10"}) EXPECT_TRUE(validate_option_value(integer, ok, nullptr)) << ok;
  for (const char *bad : {"3", "15", "-5", "fast"}) {
    std::string why;
    EXPECT_FALSE(validate_option_value(integer, bad, &why)) << bad;
    EXPECT_EQ(why, "Speed is outside its allowed range");
  }
  integer.step = 0;
  EXPECT_FALSE(validate_option_value(integer, "0", nullptr));
  Option choice;
  choice.label = "Mode";
  choice.type = OptionType::Choice;
  std::string why;
  EXPECT_FALSE(validate_option_value(choice, "a", &why));
  EXPECT_EQ(why, "Mode has an unknown choice");
  Option boolean;
  boolean.label = "Flag";
  EXPECT_FALSE(validate_option_value(boolean, "yes", &why));
  EXPECT_EQ(why, "Flag must be true or false");
}

class ManifestTest : public ::testing::Test {
 protected:
  krvtest::ScratchDir dir;
  std::string head =
      "format_version = 1\nid = \"pkg\"\nversion = \"1.0.0\"\nname = \"Pkg\"\n\n[[target]]\ngame_id = "
      "\"k3\"\nrom_sha256 = \"" +
      kSha + "\"\n\n[[feature]]\nid = \"f\"\nname = \"F\"\n";

  bool read(const std::string &text, Package &p, std::string &why) {
    const std::string path = dir.file("manifest.toml");
    std::ofstream(path, std::ios::binary) << text;
    return read_manifest(path, p, &why);
  }
};

TEST_F(ManifestTest, MinimalManifestReadsWithDefaults) {
  Package p;
  std::string why;
  ASSERT_TRUE(read(head + "# comment\r\n[[resource]]\nfeature = \"f\"\nid = \"rom\"\nlabel = \"ROM\"\n", p, why))
      << why;
  EXPECT_EQ(p.id, "pkg");
  ASSERT_EQ(p.features.size(), 1u);
  EXPECT_EQ(p.features[0].group, "General");
  ASSERT_EQ(p.resources.size(), 1u);
  EXPECT_TRUE(p.resources[0].required);
  EXPECT_EQ(p.resources[0].file_patterns, "*");
  EXPECT_EQ(p.resources[0].file_description, "Owner resource");
}

TEST_F(ManifestTest, MessagesOfBadManifests) {
  const std::string opt = "[[option]]\nfeature = \"f\"\nid = \"o\"\nlabel = \"Speed\"\n";
  const std::string choice_opt = "[[option]]\nfeature = \"f\"\nid = \"o\"\nlabel = \"Mode\"\ntype = \"choice\"\n";
  struct Case {
    const char *name;
    std::string text;
    const char *message;  // empty: reads
  } cases[] = {
      {"format 2 at its line", "format_version = 2\n",
       "invalid or unsupported manifest field 'format_version' on line 1"},
      {"no format version", head.substr(head.find('\n') + 1), "manifest is missing required package fields"},
      {"unquoted name", "format_version = 1\nname = Pkg\n", "invalid or unsupported manifest field 'name' on line 2"},
      {"default_enabled 1", head + "default_enabled = 1\n",
       "invalid or unsupported manifest field 'default_enabled' on line 13"},
      {"resolver", "resolver = \"other\"\n", "invalid or unsupported manifest field 'resolver' on line 1"},
      {"save_compatibility", head + "", ""},
      {"line without =", head + "[table]\n", "invalid manifest line 13"},
      {"unknown section", head + "[[thing]]\n", "unsupported manifest section [[thing]]"},
      {"choice before option", head + "[[option.choice]]\n", "option.choice appears before option"},
      {"plugin of a later feature", head + "[[plugin]]\nfeature = \"g\"\nid = \"p\"\n[[feature]]\nid = \"g\"\n",
       "plugin has an invalid feature or id"},
      {"top key in a section", head + "author = \"x\"\n", "invalid or unsupported manifest field 'author' on line 13"},
      {"hash inside quotes", head + "description = \"a # b\" # real\n", ""},
      {"duplicate feature", head + "[[feature]]\nid = \"f\"\nname = \"G\"\n",
       "manifest has an invalid or duplicate feature"},
      {"bad target digest",
       "format_version = 1\nid = \"pkg\"\nversion = \"1\"\nname = \"P\"\n[[target]]\ngame_id = "
       "\"k3\"\nrom_sha256 = \"" +
           std::string(64, 'A') + "\"\n[[feature]]\nid = \"f\"\nname = \"F\"\n",
       "manifest has an invalid target"},
      {"unsafe version",
       "format_version = 1\nid = \"pkg\"\nversion = \"../../x\"\nname = \"P\"\n[[target]]\ngame_id = "
       "\"k3\"\nrom_sha256 = \"" +
           kSha + "\"\n[[feature]]\nid = \"f\"\nname = \"F\"\n",
       "manifest version is not a valid folder name"},
      {"integer default 007", head + opt + "type = \"integer\"\nmax = 10\ndefault = 007\n", ""},
      {"choice default unknown",
       head + choice_opt + "default = \"z\"\n[[option.choice]]\nvalue = \"a\"\nlabel = \"A\"\n",
       "Mode has an unknown choice"},
      {"choice without default", head + choice_opt + "[[option.choice]]\nvalue = \"a\"\nlabel = \"A\"\n",
       "Mode has an unknown choice"},
      {"bool default bad", head + opt + "default = \"maybe\"\n", "Speed must be true or false"},
      {"size 0", head + "[[resource]]\nsize = 0\n", "invalid or unsupported manifest field 'size' on line 14"},
      {"nine boot pokes", head + "[[variant]]\nboot_pokes = \"1=1,2=2,3=3,4=4,5=5,6=6,7=7,8=8,9=9\"\n",
       "invalid or unsupported manifest field 'boot_pokes' on line 14"},
      {"selector_wram too far", head + "[[variant]]\nselector_wram = \"0x20000=1\"\n",
       "invalid or unsupported manifest field 'selector_wram' on line 14"},
      {"patch escaping", head + "[[patch]]\nfeature = \"f\"\nid = \"p\"\nfile = \"sub/../x\"\n",
       "manifest has an invalid patch"},
      {"patch drive", head + "[[patch]]\nfeature = \"f\"\nid = \"p\"\nfile = \"C:x\"\n",
       "manifest has an invalid patch"},
      {"variant without module", head + "[[variant]]\nfeature = \"f\"\nid = \"v\"\n",
       "manifest has an invalid or duplicate variant"},
      {"variant source missing",
       head + "[[variant]]\nfeature = \"f\"\nid = \"v\"\nmodule = \"m\"\nsource_rom = \"nope\"\n",
       "variant 'v' names a source_rom that is not an external_rom of its feature"},
      {"byte-order mark", "\xEF\xBB\xBF" + head,
       "invalid or unsupported manifest field '\xEF\xBB\xBF"
       "format_version' on line 1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Package p;
    std::string why;
    bool ok = read(c.text, p, why);
    EXPECT_EQ(ok, !*c.message);
    if (*c.message) EXPECT_EQ(why, c.message);
  }
}

TEST_F(ManifestTest, RecordsAndTheirDefaults) {
  Package p;
  std::string why;
  ASSERT_TRUE(read(head + "[[option]]\nfeature = \"f\"\nid = \"n\"\nlabel = \"N\"\ntype = \"integer\"\nmax = 10\n"
                          "default = 007\n"
                          "[[feature]]\nid = \"g\"\nname = \"G\"\n"
                          "[[option.choice]]\nvalue = \"x\"\nlabel = \"X\"\n"
                          "[[external_rom]]\nfeature = \"f\"\nid = \"src\"\nlabel = \"S\"\nformat = \"directory\"\n"
                          "[[resource]]\nfeature = \"f\"\nid = \"n64\"\nlabel = \"N\"\nformat = \"n64\"\n"
                          "[[plugin]]\nfeature = \"f\"\nid = \"korvane-3.widescreen\"\n"
                          "[[variant]]\nfeature = \"f\"\nid = \"v\"\nmodule = \"m\"\nsource_rom = \"src\"\n"
                          "boot_pokes = \"1=1\"\nboot_pokes = \"0x7E0010=0x20, ,0xFFFFFF=255,\"\nboot_entry = "
                          "\"0x808000\"\nselector_wram = \"0x1FFFF=0xFF\"\n",
                   p, why))
      << why;
  EXPECT_EQ(p.options[0].default_value, "7");
  ASSERT_EQ(p.options[0].choices.size(), 1u);   // attached across the feature header
  EXPECT_EQ(p.resources[0].file_patterns, "");  // folder resources keep empty texts
  EXPECT_EQ(p.resources[1].file_patterns, "*.z64,*.v64,*.n64");
  EXPECT_EQ(p.resources[1].file_description, "Nintendo 64 ROM");
  EXPECT_EQ(p.features[0].plugins, std::vector<std::string>{"korvane-3.widescreen"});
  const Variant &v = p.variants[0];
  EXPECT_EQ(v.display_name, "v");
  EXPECT_EQ(v.save_namespace, "v");
  ASSERT_EQ(v.boot_pokes.size(), 2u);
  EXPECT_EQ(v.boot_pokes[0].address, 0x7E0010u);
  EXPECT_EQ(v.boot_pokes[1].value, 0xFF);
  EXPECT_EQ(v.boot_entry, 0x808000u);
  EXPECT_TRUE(v.has_selector_wram);
  EXPECT_EQ(v.selector_wram_address, 0x1FFFFu);
}

}  // namespace
