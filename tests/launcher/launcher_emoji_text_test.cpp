// Emoji in launcher text with a stand-in renderer: the display form and its limits,
// one sprite per distinct emoji, restoring, private-use characters that arrive in
// text, cuts that never split a character, and the edit callback's handling of what
// is typed.
#include "launcher/launcher_emoji_text.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "launcher/imgui_compat.h"
#include "launcher/recomp_emoji.h"

namespace {

const std::string kGrin = "\xF0\x9F\x98\x80";     // U+1F600
const std::string kRocket = "\xF0\x9F\x9A\x80";   // U+1F680
const std::string kSprite0 = "\xEE\x80\x80";      // U+E000
const std::string kSprite1 = "\xEE\x80\x81";      // U+E001
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

int s_renders;
bool s_fail;

int FakeRender(const char *, size_t, int px, RecompEmojiImage *image) {
  s_renders++;
  if (s_fail) return 0;
  image->width = image->height = px;
  image->pixels = (uint8_t *)std::calloc((size_t)px * px, 4);
  return 1;
}

struct Sprites {
  Sprites() {
    emoji_sprites_reset();
    g_emoji_render = FakeRender;
    s_renders = 0;
    s_fail = false;
  }
  ~Sprites() {
    emoji_sprites_reset();
    g_emoji_render = recomp_emoji_render;
  }
  void Build() { emoji_sprites_add_glyphs(nullptr, nullptr, 18.0f); }  // sets the sprite size
  std::string Show(const std::string &text, size_t size = 256) {
    char out[1024];
    emoji_display(text.c_str(), out, size);
    return out;
  }
};

TEST(LauncherEmojiText, DisplayFormAndSprites) {
  Sprites s;
  EXPECT_EQ(s.Show("hi " + kGrin), "hi " + kGrin);  // before the first font build: unchanged
  EXPECT_EQ(s_renders, 0);
  s.Build();
  EXPECT_EQ(s.Show("hi " + kGrin + "!"), "hi " + kSprite0 + "!");
  EXPECT_TRUE(g_emoji_atlas_dirty);
  EXPECT_EQ(s.Show(kGrin + kGrin), kSprite0 + kSprite0);  // one sprite for the same emoji
  EXPECT_EQ(emoji_sprite_count(), 1);
  EXPECT_EQ(s_renders, 1);

  s_fail = true;  // a failed rendering stays text and is not tried again
  EXPECT_EQ(s.Show("x" + kRocket), "x" + kRocket);
  EXPECT_EQ(s.Show(kRocket), kRocket);
  EXPECT_EQ(s_renders, 2);
  EXPECT_EQ(emoji_sprite_count(), 2);

  char restored[1024];
  emoji_restore(("a" + kSprite0 + "b" + kSprite1 + "\xEE\x80\x82").c_str(), restored);
  // sprite 1 exists (not ready) and gives its sequence back; U+E002 is no sprite
  EXPECT_EQ(std::string(restored), "a" + kGrin + "b" + kRocket + "\xEE\x80\x82");
}

TEST(LauncherEmojiText, ReceivedPrivateUseCharactersNeverShowAsSprites) {
  Sprites s;
  s.Build();
  s.Show(kGrin);  // sprite 0 exists
  EXPECT_EQ(s.Show("name" + kSprite0), "name" + kReplacement);
  EXPECT_EQ(s.Show("\xEF\xA3\xBF"), kReplacement);    // U+F8FF, the end of the area
  EXPECT_EQ(s.Show("\xEF\xA4\x80"), "\xEF\xA4\x80");  // U+F900 is no private-use character
}

TEST(LauncherEmojiText, CutsNeverSplitACharacter) {
  Sprites s;
  s.Build();
  struct Case {
    std::string text;
    size_t size;
    std::string shown;
  } cases[] = {
      {kGrin, 3, ""},                   // a sprite needs 3 bytes and the terminator
      {kGrin, 4, kSprite0},             //
      {"ab\xC3\xA9", 4, "ab"},          // "e acute" would need bytes 3 and 4
      {"ab\xC3\xA9", 5, "ab\xC3\xA9"},  //
      {"a\xE2\x82\xAC"
       "b",
       4, "a"},                  // the euro sign would not fit
      {"a" + kSprite1, 4, "a"},  // neither would its replacement
  };
  s.Show(kGrin);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(s.Show(c.text, c.size), c.shown);
  }
}

// Runs the edit callback over a buffer as an InputText would after an edit.
std::string Edit(char *buf, int size, int *cursor) {
  ImGuiInputTextCallbackData data;
  std::memset(&data, 0, sizeof data);
  data.EventFlag = ImGuiInputTextFlags_CallbackEdit;
  data.Buf = buf;
  data.BufSize = size;
  data.BufTextLen = (int)std::strlen(buf);
  data.CursorPos = data.SelectionStart = data.SelectionEnd = *cursor;
  emoji_input_callback(&data);
  *cursor = data.CursorPos;
  return std::string(buf, (size_t)data.BufTextLen);
}

TEST(LauncherEmojiText, EditFieldShowsTypedEmojiButNotTypedPrivateUse) {
  Sprites s;
  s.Build();
  ImGui::CreateContext();
  char buf[64];
  std::snprintf(buf, sizeof buf, "hi%s", kGrin.c_str());
  int cursor = 6;
  EXPECT_EQ(Edit(buf, sizeof buf, &cursor), "hi" + kSprite0);
  EXPECT_EQ(cursor, 5);  // still after the emoji
  // The user types U+E000 themselves after the sprite: it must not become the emoji.
  std::snprintf(buf, sizeof buf, "hi%s%s!", kSprite0.c_str(), kSprite0.c_str());
  cursor = 8;
  EXPECT_EQ(Edit(buf, sizeof buf, &cursor), "hi" + kSprite0 + kReplacement + "!");
  char restored[1024];
  emoji_restore(buf, restored);
  EXPECT_EQ(std::string(restored), "hi" + kGrin + kReplacement + "!");

  // Another field, shown in display form by its page: its sprites stay, the typed
  // private-use character before the cursor does not become one.
  ImGui::GetCurrentContext()->ActiveId = 42;
  std::snprintf(buf, sizeof buf, "%sab%s", kSprite0.c_str(), kSprite0.c_str());
  cursor = 8;
  EXPECT_EQ(Edit(buf, sizeof buf, &cursor), kSprite0 + "ab" + kReplacement);
  ImGui::DestroyContext();
}

}  // namespace
