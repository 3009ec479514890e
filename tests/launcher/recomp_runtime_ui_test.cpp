// The in-game settings menu: sections and folder pages from paths, navigation and value
// changes driven through the seven inputs, confirmations, the standard menu's rows,
// and the software renderer drawing the menu into a picture (saved as PNG in the build
// folder and held by its digest).
#include "launcher/recomp_runtime_ui.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/digest.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace {

// A host that keeps values by item id and counts its calls.
struct Host {
  std::map<std::string, int32_t> values;
  int set_calls = 0, activations = 0, visibility = -1;
  std::string last_action;
};

int get_value(void *user, const RecompRuntimeUiItem *item, int32_t *out) {
  *out = static_cast<Host *>(user)->values[item->id];
  return 1;
}
int set_value(void *user, const RecompRuntimeUiItem *item, int32_t v) {
  Host *h = static_cast<Host *>(user);
  h->values[item->id] = v;
  h->set_calls++;
  return 1;
}
int activate(void *user, const RecompRuntimeUiItem *item) {
  Host *h = static_cast<Host *>(user);
  h->activations++;
  h->last_action = item->id;
  return 1;
}
void on_visibility(void *user, int open) { static_cast<Host *>(user)->visibility = open; }

RecompRuntimeUiDesc desc_for(Host &h, const RecompRuntimeUiItem *items, size_t n) {
  RecompRuntimeUiDesc d{};
  d.title = "Settings";
  d.subtitle = "Korvane 3";
  d.items = items;
  d.item_count = n;
  d.user = &h;
  d.get_value = get_value, d.set_value = set_value, d.activate = activate, d.on_visibility = on_visibility;
  d.system = "snes";
  return d;
}

void press(RecompRuntimeUi *ui, int action, int repeat = 0) { recomp_runtime_ui_handle_input(ui, action, 1, repeat); }

TEST(RuntimeUi, SectionsFoldersAndPages) {
  Host h;
  const int32_t values[] = {10, 20, 30};
  const char *const labels[] = {"Ten", "Twenty", "Thirty"};
  const RecompRuntimeUiItem items[] = {
      {"a", "Display", "A", nullptr, RECOMP_RUNTIME_UI_TOGGLE, 0, 1, 1, nullptr, 0, nullptr},
      {"b", "Display/Advanced/Colour", "B", nullptr, RECOMP_RUNTIME_UI_RANGE, 0, 5, 1, nullptr, 0, nullptr},
      {"c", "Display/Advanced", "C", nullptr, RECOMP_RUNTIME_UI_CHOICE, 0, 2, 1, labels, 3, values},
      {"d", "Display/Advanced/Colour", "D", nullptr, RECOMP_RUNTIME_UI_RANGE, 0, 5, 1, nullptr, 0, nullptr},
      {"e", nullptr, "E", nullptr, RECOMP_RUNTIME_UI_ACTION, 0, 0, 0, nullptr, 0, nullptr},
      {"f", "/bad", "F", nullptr, RECOMP_RUNTIME_UI_ACTION, 0, 0, 0, nullptr, 0, nullptr},
      {"g", "Display2", "G", nullptr, RECOMP_RUNTIME_UI_ACTION, 0, 0, 0, nullptr, 0, nullptr},
  };
  RecompRuntimeUiDesc d = desc_for(h, items, 7);
  RecompRuntimeUi *ui = recomp_runtime_ui_create(&d);
  ASSERT_NE(ui, nullptr);
  ASSERT_EQ(ui->section_count, 3u);
  EXPECT_STREQ(ui->section_names[1], "Settings");
  EXPECT_EQ(recomp_runtime_ui_section_item_count(ui, 1), 0u);  // the item without a path is not counted

  EXPECT_EQ(recomp_runtime_ui_handle_input(ui, RECOMP_RUNTIME_UI_INPUT_UP, 1, 0), 0);  // closed: passed on
  press(ui, RECOMP_RUNTIME_UI_INPUT_MENU);
  EXPECT_EQ(h.visibility, 1);
  press(ui, RECOMP_RUNTIME_UI_INPUT_ACCEPT);  // enter Display
  ASSERT_EQ(recomp_runtime_ui_page_entry_count(ui), 2u);
  char name[32];
  EXPECT_EQ(recomp_runtime_ui_page_entry(ui, 0, name, sizeof name), &items[0]);
  EXPECT_EQ(recomp_runtime_ui_page_entry(ui, 1, name, sizeof name), nullptr);
  EXPECT_STREQ(name, "Advanced");
  press(ui, RECOMP_RUNTIME_UI_INPUT_DOWN);
  press(ui, RECOMP_RUNTIME_UI_INPUT_ACCEPT);  // into Advanced
  char title[64];
  recomp_runtime_ui_page_title(ui, title, sizeof title);
  EXPECT_STREQ(title, "Display > Advanced");
  ASSERT_EQ(recomp_runtime_ui_page_entry_count(ui), 2u);  // folder Colour once, item C
  // A choice whose value is not among its values steps from the first: RIGHT gives the second.
  h.values["c"] = 99;
  ui->selection = 1;
  press(ui, RECOMP_RUNTIME_UI_INPUT_RIGHT);
  EXPECT_EQ(h.values["c"], 20);
  h.values["c"] = 99;
  press(ui, RECOMP_RUNTIME_UI_INPUT_LEFT);
  EXPECT_EQ(h.values["c"], 30);
  EXPECT_STREQ(ui->status, "Saved");
  press(ui, RECOMP_RUNTIME_UI_INPUT_BACK);  // back to the folder row that was entered
  EXPECT_EQ(ui->selection, 1u);
  // A toggle ignores auto-repeat; a range at its maximum changes nothing.
  ui->selection = 0;
  press(ui, RECOMP_RUNTIME_UI_INPUT_RIGHT, 1);
  EXPECT_EQ(h.values["a"], 0);
  press(ui, RECOMP_RUNTIME_UI_INPUT_ACCEPT);
  EXPECT_EQ(h.values["a"], 1);
  press(ui, RECOMP_RUNTIME_UI_INPUT_BACK);
  press(ui, RECOMP_RUNTIME_UI_INPUT_BACK);  // section list: closes
  EXPECT_EQ(recomp_runtime_ui_is_open(ui), 0);
  EXPECT_EQ(h.visibility, 0);
  recomp_runtime_ui_destroy(ui);
}

TEST(RuntimeUi, FolderDepthIsLimited) {
  Host h;
  std::string deep = "S";
  for (int i = 0; i < 10; i++) deep += "/f" + std::to_string(i);
  const RecompRuntimeUiItem items[] = {
      {"x", deep.c_str(), "X", nullptr, RECOMP_RUNTIME_UI_ACTION, 0, 0, 0, nullptr, 0, nullptr}};
  RecompRuntimeUiDesc d = desc_for(h, items, 1);
  RecompRuntimeUi *ui = recomp_runtime_ui_create(&d);
  recomp_runtime_ui_open(ui);
  recomp_runtime_ui_enter_section(ui, 0);
  int entered = 0;
  while (recomp_runtime_ui_enter_folder(ui, 0)) entered++;
  EXPECT_EQ(entered, 8);
  recomp_runtime_ui_destroy(ui);
}

TEST(RuntimeUi, StandardMenuAndConfirmation) {
  Host h;
  RecompRuntimeSettingsDesc s{};
  s.base = desc_for(h, nullptr, 0);
  s.features = (1ull << 2) | (1ull << 17) | (1ull << 19) | (1ull << 21) | (1ull << 40);
  s.view_modes = 4;
  s.state_slots = 0;
  RecompRuntimeUi *ui = recomp_runtime_ui_create_standard(&s);
  ASSERT_NE(ui, nullptr);
  ASSERT_EQ(ui->section_count, 2u);
  EXPECT_STREQ(ui->section_names[0], "Display");
  const RecompRuntimeUiItem *view = recomp_runtime_ui_section_item(ui, 0, 0);
  ASSERT_EQ(view->choice_count, 2u);
  EXPECT_STREQ(view->choice_labels[1], "Adaptive");
  EXPECT_EQ(view->choice_values[1], 2);
  EXPECT_STREQ(recomp_runtime_ui_section_item(ui, 0, 1)->label, "Game dimming");
  const RecompRuntimeUiItem *slot = recomp_runtime_ui_section_item(ui, 1, 0);
  EXPECT_EQ(slot->max, 10);
  recomp_runtime_ui_open(ui);
  recomp_runtime_ui_enter_section(ui, 1);
  ui->selection = 1;  // Return to launcher
  press(ui, RECOMP_RUNTIME_UI_INPUT_ACCEPT);
  EXPECT_EQ(h.activations, 0);
  EXPECT_STREQ(ui->status, "Press again for the launcher");
  press(ui, RECOMP_RUNTIME_UI_INPUT_ACCEPT);
  EXPECT_EQ(h.activations, 1);
  EXPECT_EQ(h.last_action, "system.return_to_launcher");
  // A status set by the host in between cancels the pending press.
  press(ui, RECOMP_RUNTIME_UI_INPUT_ACCEPT);
  recomp_runtime_ui_set_status(ui, "Hello");
  press(ui, RECOMP_RUNTIME_UI_INPUT_ACCEPT);
  EXPECT_EQ(h.activations, 1);
  recomp_runtime_ui_destroy(ui);

  s.features = 0;
  const RecompRuntimeUiItem extra[] = {
      {"x", "Mine", "X", nullptr, RECOMP_RUNTIME_UI_ACTION, 0, 0, 0, nullptr, 0, nullptr},
      {"y", "Mine", "Y", nullptr, RECOMP_RUNTIME_UI_ACTION, 0, 0, 0, nullptr, 0, nullptr}};
  s.extra_items = extra, s.extra_count = 2;
  ui = recomp_runtime_ui_create_standard(&s);
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->section_count, 1u);
  EXPECT_EQ(recomp_runtime_ui_section_item_count(ui, 0), 2u);
  recomp_runtime_ui_destroy(ui);
}

TEST(RuntimeUi, SoftwareRendererDrawsTheMenu) {
  Host h;
  h.values["display.window_scale"] = 3;
  RecompRuntimeSettingsDesc s{};
  s.base = desc_for(h, nullptr, 0);
  s.features = 0x3FFFFF;
  s.view_modes = 6;
  RecompRuntimeUi *ui = recomp_runtime_ui_create_standard(&s);
  ASSERT_NE(ui, nullptr);
  recomp_runtime_ui_open(ui);
  recomp_runtime_ui_enter_section(ui, 0);
  ui->selection = 1;
  recomp_runtime_ui_set_toast(ui, "Saved state", "Slot 1\nJust now");
  std::vector<uint32_t> px(256 * 224);
  for (size_t i = 0; i < px.size(); i++) px[i] = 0xFF000000u | (uint32_t)((i % 256) * 0x010101u / 2);
  recomp_runtime_ui_render_argb8888(ui, px.data(), 256, 224, 256 * 4);
  std::vector<uint8_t> rgba(px.size() * 4);
  for (size_t i = 0; i < px.size(); i++) {
    rgba[4 * i] = (uint8_t)(px[i] >> 16), rgba[4 * i + 1] = (uint8_t)(px[i] >> 8), rgba[4 * i + 2] = (uint8_t)px[i];
    rgba[4 * i + 3] = 255;
  }
  stbi_write_png(KRV_BUILD_DIR "/runtime_ui_menu.png", 256, 224, 4, rgba.data(), 256 * 4);
  uint8_t digest[32];
  sha256_compute(px.data(), px.size() * 4, digest);
  char hex[17];
  for (int i = 0; i < 8; i++) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
  EXPECT_STREQ(hex, "d9840dec1e01211d") << "picture changed: look at " KRV_BUILD_DIR "/runtime_ui_menu.png";
  // A pitch below 4 x width draws nothing; a closed menu without a toast draws nothing.
  std::vector<uint32_t> blank(16 * 16, 0);
  recomp_runtime_ui_render_argb8888(ui, blank.data(), 16, 16, 63);
  recomp_runtime_ui_close(ui);
  recomp_runtime_ui_set_toast(ui, "", "");
  recomp_runtime_ui_render_argb8888(ui, blank.data(), 16, 16, 64);
  for (uint32_t p : blank) EXPECT_EQ(p, 0u);
  recomp_runtime_ui_destroy(ui);
}

}  // namespace
