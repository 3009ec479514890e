// The newer Dear ImGui names over Debian's 1.86, on a headless ImGui context: a text
// link clicked through the mouse events, a child window that takes its content's
// height, fonts rasterised at a density, and the navigation cursor's colour slot.
#include "launcher/imgui_compat.h"

#include <gtest/gtest.h>

#include "launcher/launcher_frame.h"

namespace {

struct HeadlessImGui : testing::Test {
  void SetUp() override {
    ImGui::CreateContext();
    ImGuiIO &io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(400, 300);
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char *pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
  void TearDown() override { ImGui::DestroyContext(); }
};

TEST_F(HeadlessImGui, TextLinkReportsAClick) {
  ImGuiIO &io = ImGui::GetIO();
  ImVec2 min, max;
  bool clicked[4] = {};
  // Frame 0 lays the link out; frame 1 hovers it; frame 2 presses; frame 3 releases.
  for (int frame = 0; frame < 4; frame++) {
    if (frame >= 1) ImGuiCompat::AddMousePosEvent(io, (min.x + max.x) / 2, (min.y + max.y) / 2);
    ImGuiCompat::AddMouseButtonEvent(io, 0, frame == 2);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::Begin("w");
    clicked[frame] = ImGui::TextLink("open the folder");
    min = ImGui::GetItemRectMin();
    max = ImGui::GetItemRectMax();
    ImGui::End();
    ImGui::Render();
  }
  EXPECT_FALSE(clicked[0]);
  EXPECT_FALSE(clicked[1]);
  EXPECT_TRUE(clicked[2]);
  EXPECT_FALSE(clicked[3]);
  EXPECT_EQ(ImGuiCol_NavCursor, ImGuiCol_NavHighlight);
}

TEST_F(HeadlessImGui, AutoResizeChildTakesItsContentHeight) {
  float heights[3] = {};
  for (int frame = 0; frame < 3; frame++) {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(400, 300));
    ImGui::Begin("w");
    ImGuiCompat::BeginChild("c", ImVec2(200, 0), ImGuiChildFlags_AutoResizeY | ImGuiChildFlags_Borders);
    for (int i = 0; i < 5; i++) ImGui::Text("row %d", i);
    heights[frame] = ImGui::GetWindowHeight();
    ImGuiCompat::EndChild();
    ImGui::End();
    ImGui::Render();
  }
  const ImGuiStyle &style = ImGui::GetStyle();
  float five_rows = 5 * ImGui::GetTextLineHeight() + 4 * style.ItemSpacing.y + 2 * style.WindowPadding.y;
  EXPECT_LT(heights[0], five_rows) << "the first frame cannot know its content yet";
  EXPECT_NEAR(heights[1], five_rows, 1.0f);
  EXPECT_NEAR(heights[2], five_rows, 1.0f);
}

TEST_F(HeadlessImGui, FontsAreRasterisedAtTheirDensity) {
  ImFontAtlas *atlas = ImGui::GetIO().Fonts;
  EXPECT_EQ(ImGuiCompat::AddFontFromFileTTF(atlas, "/no/such/font.ttf", 18.0f, 2.0f), nullptr);
  EXPECT_EQ(ImGuiCompat::AddFontFromFileTTF(atlas, nullptr, 18.0f, 2.0f), nullptr);
  const char *path = launcher_frame_font_path();
  if (!path) GTEST_SKIP() << "no sans font installed";
  ImFont *dense = ImGuiCompat::AddFontFromFileTTF(atlas, path, 18.0f, 2.0f);
  ASSERT_NE(dense, nullptr);
  EXPECT_FLOAT_EQ(atlas->ConfigData.back().SizePixels, 36.0f);  // 18 drawn, 36 rasterised
  EXPECT_FLOAT_EQ(dense->Scale, 0.5f);
  ImFont *plain = ImGuiCompat::AddFontFromFileTTF(atlas, path, 18.0f, 0.5f);  // below 1 counts as 1
  ASSERT_NE(plain, nullptr);
  EXPECT_FLOAT_EQ(plain->Scale, 1.0f);
}

}  // namespace
