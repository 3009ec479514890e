// Dear ImGui as the launcher speaks it: Debian's 1.86 with the newer names the
// launcher's pages use (text links, the navigation cursor colour, mouse events, child
// windows that fit their content's height, fonts rasterised at a pixel density). Every
// launcher file includes this header instead of imgui.h.
#pragma once

#include <imgui.h>

#if IMGUI_VERSION_NUM < 19100

// The navigation cursor's colour slot under its newer name.
constexpr ImGuiCol ImGuiCol_NavCursor = ImGuiCol_NavHighlight;

namespace ImGui {

// Text drawn in the link colour, underlined while hovered; true when clicked.
inline bool TextLink(const char *label) {
  ImVec4 color = GetStyleColorVec4(ImGuiCol_ButtonActive);
  PushStyleColor(ImGuiCol_Text, color);
  TextUnformatted(label);
  PopStyleColor();
  bool hovered = IsItemHovered();
  if (hovered) {
    ImVec2 a = GetItemRectMin(), b = GetItemRectMax();
    GetWindowDrawList()->AddLine(ImVec2(a.x, b.y), b, GetColorU32(color));
    SetMouseCursor(ImGuiMouseCursor_Hand);
  }
  return hovered && IsMouseClicked(ImGuiMouseButton_Left);
}

}  // namespace ImGui

#endif

#if IMGUI_VERSION_NUM < 19000
typedef int ImGuiChildFlags;
enum ImGuiChildFlags_ {
  ImGuiChildFlags_None = 0,
  ImGuiChildFlags_Borders = 1 << 0,
  ImGuiChildFlags_AutoResizeY = 1 << 5,
};
#endif

namespace ImGuiCompat {

// Mouse input in the form of the newer event calls (1.86 reads the io fields).
inline void AddMousePosEvent(ImGuiIO &io, float x, float y) { io.MousePos = ImVec2(x, y); }
inline void AddMouseButtonEvent(ImGuiIO &io, int button, bool down) {
  if (button >= 0 && button < IM_ARRAYSIZE(io.MouseDown)) io.MouseDown[button] = down;
}
inline void AddMouseWheelEvent(ImGuiIO &io, float x, float y) {
  io.MouseWheelH += x;
  io.MouseWheel += y;
}

// A child window; with ImGuiChildFlags_AutoResizeY its height follows its content
// (measured at EndChild, so a change shows one frame later). Pair with EndChild below.
bool BeginChild(const char *id, const ImVec2 &size, ImGuiChildFlags child_flags, ImGuiWindowFlags window_flags = 0);
void EndChild();

// Adds a TrueType font rasterised at size_px x density pixels and drawn at size_px,
// so text stays sharp on dense displays. Null when the file does not load.
ImFont *AddFontFromFileTTF(ImFontAtlas *atlas, const char *path, float size_px, float density,
                           const ImWchar *ranges = nullptr);

}  // namespace ImGuiCompat
