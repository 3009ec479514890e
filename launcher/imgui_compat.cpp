// The compatibility layer over Debian's Dear ImGui (see imgui_compat.h).
#include "launcher/imgui_compat.h"

#include <cstdio>

namespace ImGuiCompat {

namespace {

// Open child windows that fit their content: the storage key of each, innermost last.
constexpr int kDepth = 16;
ImGuiID s_auto[kDepth];
int s_depth;

}  // namespace

bool BeginChild(const char *id, const ImVec2 &size, ImGuiChildFlags child_flags, ImGuiWindowFlags window_flags) {
  ImGuiID key = 0;
  ImVec2 s = size;
  if (child_flags & ImGuiChildFlags_AutoResizeY) {
    key = ImGui::GetID(id);
    s.y = ImGui::GetStateStorage()->GetFloat(key, size.y > 0 ? size.y : ImGui::GetFrameHeight());
    window_flags |= ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
  }
  if (s_depth < kDepth) s_auto[s_depth] = key;
  s_depth++;
  bool border = (child_flags & ImGuiChildFlags_Borders) != 0;
  return ImGui::BeginChild(id, s, border, window_flags);
}

void EndChild() {
  ImGuiID key = s_depth > 0 && s_depth <= kDepth ? s_auto[s_depth - 1] : 0;
  if (s_depth > 0) s_depth--;
  if (key) {
    float content = ImGui::GetCursorPosY() + ImGui::GetStyle().WindowPadding.y - ImGui::GetStyle().ItemSpacing.y;
    ImGui::EndChild();
    ImGui::GetStateStorage()->SetFloat(key, content);
    return;
  }
  ImGui::EndChild();
}

ImFont *AddFontFromFileTTF(ImFontAtlas *atlas, const char *path, float size_px, float density, const ImWchar *ranges) {
  if (!atlas || !path || !*path) return nullptr;
  FILE *f = std::fopen(path, "rb");
  if (!f) return nullptr;
  std::fclose(f);
  if (density < 1.0f) density = 1.0f;
  ImFontConfig config;
  ImFont *font = atlas->AddFontFromFileTTF(path, size_px * density, &config, ranges);
  if (font) font->Scale = 1.0f / density;
  return font;
}

}  // namespace ImGuiCompat
