// The launcher's theme presets and the font and style build (see launcher_theme.h).
// Debian's Dear ImGui stores 16-bit characters, so the merged fonts cover only the
// Basic Multilingual Plane; the emoji font's ranges above it are left out.
#include "launcher/launcher_theme.h"

#include <backends/imgui_impl_opengl3.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "launcher/imgui_compat.h"
#include "launcher/launcher_emoji_text.h"
#include "launcher/recomp_emoji.h"

namespace {

// Colours 1 to 13 of one preset (alpha 1) and whether it draws scanlines.
struct Preset {
  float c[13][3];
  bool scanlines;
};

const Preset kPresets[] = {
    {// default
     {{0.039f, 0.051f, 0.086f},
      {0.071f, 0.09f, 0.145f},
      {0.078f, 0.102f, 0.157f},
      {0.125f, 0.165f, 0.243f},
      {0.106f, 0.137f, 0.208f},
      {0.145f, 0.188f, 0.278f},
      {0.169f, 0.208f, 0.314f},
      {0.604f, 0.361f, 1.0f},
      {0.431f, 0.247f, 0.812f},
      {1.0f, 1.0f, 1.0f},
      {0.604f, 0.361f, 1.0f},
      {0.925f, 0.933f, 0.965f},
      {0.529f, 0.565f, 0.659f}},
     true},
    {// ps
     {{0.039f, 0.047f, 0.078f},
      {0.063f, 0.078f, 0.122f},
      {0.071f, 0.094f, 0.149f},
      {0.11f, 0.153f, 0.251f},
      {0.086f, 0.114f, 0.18f},
      {0.129f, 0.176f, 0.271f},
      {0.157f, 0.196f, 0.282f},
      {0.18f, 0.49f, 1.0f},
      {0.102f, 0.353f, 0.839f},
      {1.0f, 1.0f, 1.0f},
      {0.18f, 0.49f, 1.0f},
      {0.91f, 0.925f, 0.961f},
      {0.494f, 0.541f, 0.639f}},
     false},
    {// gb
     {{0.043f, 0.055f, 0.031f},
      {0.071f, 0.09f, 0.051f},
      {0.082f, 0.102f, 0.059f},
      {0.122f, 0.153f, 0.086f},
      {0.098f, 0.125f, 0.071f},
      {0.141f, 0.176f, 0.098f},
      {0.18f, 0.22f, 0.125f},
      {0.545f, 0.675f, 0.059f},
      {0.376f, 0.51f, 0.098f},
      {0.043f, 0.055f, 0.031f},
      {0.604f, 0.361f, 1.0f},
      {0.914f, 0.929f, 0.878f},
      {0.545f, 0.573f, 0.475f}},
     false},
    {// gbc
     {{0.055f, 0.039f, 0.063f},
      {0.09f, 0.063f, 0.102f},
      {0.102f, 0.071f, 0.114f},
      {0.157f, 0.106f, 0.176f},
      {0.129f, 0.09f, 0.145f},
      {0.18f, 0.125f, 0.204f},
      {0.235f, 0.161f, 0.263f},
      {0.859f, 0.239f, 0.616f},
      {0.643f, 0.157f, 0.451f},
      {1.0f, 1.0f, 1.0f},
      {0.604f, 0.361f, 1.0f},
      {0.937f, 0.918f, 0.945f},
      {0.596f, 0.541f, 0.62f}},
     false},
    {// gba
     {{0.047f, 0.043f, 0.09f},
      {0.082f, 0.075f, 0.145f},
      {0.094f, 0.086f, 0.165f},
      {0.145f, 0.133f, 0.247f},
      {0.118f, 0.11f, 0.2f},
      {0.161f, 0.149f, 0.271f},
      {0.204f, 0.188f, 0.325f},
      {0.463f, 0.427f, 0.945f},
      {0.325f, 0.29f, 0.741f},
      {1.0f, 1.0f, 1.0f},
      {0.463f, 0.427f, 0.945f},
      {0.922f, 0.918f, 0.957f},
      {0.525f, 0.51f, 0.647f}},
     false},
    {// ge
     {{0.035f, 0.047f, 0.075f},
      {0.059f, 0.082f, 0.129f},
      {0.067f, 0.094f, 0.149f},
      {0.106f, 0.153f, 0.235f},
      {0.082f, 0.114f, 0.176f},
      {0.122f, 0.173f, 0.263f},
      {0.149f, 0.204f, 0.298f},
      {0.09f, 0.635f, 0.902f},
      {0.055f, 0.451f, 0.702f},
      {1.0f, 1.0f, 1.0f},
      {0.09f, 0.635f, 0.902f},
      {0.914f, 0.929f, 0.961f},
      {0.498f, 0.545f, 0.643f}},
     true},
    {// n64
     {{0.075f, 0.078f, 0.086f},
      {0.106f, 0.11f, 0.122f},
      {0.098f, 0.102f, 0.114f},
      {0.145f, 0.153f, 0.169f},
      {0.125f, 0.129f, 0.145f},
      {0.176f, 0.184f, 0.204f},
      {0.204f, 0.212f, 0.235f},
      {0.878f, 0.227f, 0.184f},
      {0.686f, 0.145f, 0.114f},
      {1.0f, 1.0f, 1.0f},
      {0.204f, 0.451f, 0.878f},
      {0.929f, 0.933f, 0.945f},
      {0.541f, 0.557f, 0.596f}},
     false},
    {// nes
     {{0.051f, 0.055f, 0.063f},
      {0.086f, 0.094f, 0.106f},
      {0.098f, 0.106f, 0.118f},
      {0.149f, 0.161f, 0.18f},
      {0.125f, 0.137f, 0.153f},
      {0.173f, 0.188f, 0.212f},
      {0.2f, 0.216f, 0.239f},
      {0.898f, 0.196f, 0.153f},
      {0.659f, 0.118f, 0.09f},
      {1.0f, 1.0f, 1.0f},
      {0.898f, 0.196f, 0.153f},
      {0.925f, 0.925f, 0.933f},
      {0.541f, 0.557f, 0.588f}},
     true},
    {// nds
     {{0.035f, 0.043f, 0.055f},
      {0.059f, 0.071f, 0.086f},
      {0.075f, 0.086f, 0.102f},
      {0.114f, 0.133f, 0.157f},
      {0.094f, 0.11f, 0.129f},
      {0.133f, 0.165f, 0.192f},
      {0.204f, 0.235f, 0.267f},
      {0.078f, 0.788f, 0.886f},
      {0.047f, 0.553f, 0.667f},
      {0.02f, 0.043f, 0.055f},
      {0.329f, 0.573f, 0.929f},
      {0.925f, 0.941f, 0.957f},
      {0.557f, 0.596f, 0.639f}},
     false},
};

enum { kDefault, kPs, kGb, kGbc, kGba, kGe, kN64, kNes, kNds };

const ImWchar kRanges[] = {0x20, 0xFF, 0x2010, 0x2027, 0};
const ImWchar kSymbolRanges[] = {0x2000, 0x206F, 0x2190, 0x21FF, 0x2300, 0x23FF, 0x2460, 0x24FF, 0x25A0,
                                 0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0x2B00, 0x2BFF, 0};

int PresetFor(const char *n) {
  if (!n) return kDefault;
  auto up = [&](int i) { return std::toupper((unsigned char)n[i]); };
  if (up(0) == 'P' && up(1) == 'S') return kPs;
  if (up(0) == 'G' && up(1) == 'B') return up(2) == 'A' ? kGba : up(2) == 'C' ? kGbc : kGb;
  if (up(0) == 'G' && up(1) == 'E') return kGe;
  if (up(0) == 'N' && n[1] == '6' && n[2] == '4') return kN64;
  if (up(0) == 'N' && up(1) == 'E' && up(2) == 'S') return kNes;
  if (up(0) == 'N' && up(1) == 'D' && up(2) == 'S') return kNds;
  return kDefault;
}

void Set(float *dst, float r, float g, float b, float a = 1.0f) {
  dst[0] = r;
  dst[1] = g;
  dst[2] = b;
  dst[3] = a;
}

ImVec4 V(const float *c) { return ImVec4(c[0], c[1], c[2], c[3]); }

bool Readable(const char *path) {
  if (!path || !*path) return false;
  FILE *f = std::fopen(path, "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

void MergeFont(ImFontAtlas *atlas, const char *path, float size, float density, const ImWchar *ranges, bool snap) {
  if (!Readable(path)) return;
  ImFontConfig config;
  config.MergeMode = true;
  config.PixelSnapH = snap;
  config.OversampleH = config.OversampleV = 2;
  atlas->AddFontFromFileTTF(path, size * density, &config, ranges);
}

void BuildStyle(const LauncherTheme &t) {
  ImGuiStyle style;
  ImGui::StyleColorsDark(&style);
  style.WindowPadding = ImVec2(t.window_padding, t.window_padding);
  style.WindowRounding = style.ChildRounding = t.panel_rounding;
  style.ChildBorderSize = style.FrameBorderSize = 1.0f;
  style.FramePadding = style.ItemSpacing = ImVec2(t.panel_gap, t.item_gap);
  style.FrameRounding = style.GrabRounding = t.rounding;
  ImVec4 *c = style.Colors;
  c[ImGuiCol_Text] = V(t.text);
  c[ImGuiCol_TextDisabled] = V(t.text_dim);
  c[ImGuiCol_WindowBg] = V(t.bg);
  c[ImGuiCol_ChildBg] = c[ImGuiCol_PopupBg] = c[ImGuiCol_ScrollbarBg] = V(t.surface);
  c[ImGuiCol_Border] = c[ImGuiCol_ScrollbarGrab] = c[ImGuiCol_Separator] = V(t.border);
  c[ImGuiCol_FrameBg] = c[ImGuiCol_Button] = V(t.frame_bg);
  c[ImGuiCol_FrameBgHovered] = c[ImGuiCol_FrameBgActive] = c[ImGuiCol_ScrollbarGrabHovered] =
      c[ImGuiCol_ButtonHovered] = c[ImGuiCol_Header] = c[ImGuiCol_HeaderHovered] = V(t.frame_hover);
  c[ImGuiCol_CheckMark] = c[ImGuiCol_ButtonActive] = c[ImGuiCol_HeaderActive] = V(t.accent);
  c[ImGuiCol_NavCursor] = V(t.focus_ring);
  ImGui::GetStyle() = style;
}

}  // namespace

LauncherTheme *launcher_theme_by_name(LauncherTheme *out, const char *name) {
  if (!out) return out;
  const Preset &p = kPresets[PresetFor(name)];
  float *colours[] = {out->bg,          out->bg_mid, out->surface, out->surface_raised, out->frame_bg,
                      out->frame_hover, out->border, out->accent,  out->accent_deep,    out->on_accent,
                      out->eyebrow,     out->text,   out->text_dim};
  for (int i = 0; i < 13; i++) Set(colours[i], p.c[i][0], p.c[i][1], p.c[i][2]);
  Set(out->good, 0.275f, 0.89f, 0.608f);
  Set(out->bad, 0.961f, 0.698f, 0.235f);
  Set(out->focus_ring, 0.22f, 0.882f, 0.902f);
  Set(out->scanline, 0.0f, 0.0f, 0.0f, 0.18f);
  out->spacing = 4;
  out->item_gap = 8;
  out->panel_gap = 16;
  out->window_padding = 24;
  out->rounding = 6;
  out->panel_rounding = 14;
  out->row_height = 44;
  out->font_size = 18;
  out->spare_a = 34;
  out->spare_b = 13;
  out->focus_thickness = 2.5f;
  out->scanlines = p.scanlines;
  return out;
}

void apply_scale(const LauncherTheme &theme, float scale, const char *main_font, const char *jp_font,
                 const char *symbol_font, const char *emoji_font) {
  ImFontAtlas *atlas = ImGui::GetIO().Fonts;
  atlas->Clear();
  if (!(scale > 0.0f)) scale = 1.0f;
  ImFont *font = ImGuiCompat::AddFontFromFileTTF(atlas, main_font, theme.font_size, scale, kRanges);
  if (!font) {
    ImFontConfig config;
    config.SizePixels = theme.font_size * scale;
    config.OversampleH = config.OversampleV = 2;
    font = atlas->AddFontDefault(&config);
    font->Scale = 1.0f / scale;
  }
  MergeFont(atlas, jp_font, theme.font_size, scale, atlas->GetGlyphRangesJapanese(), false);
  MergeFont(atlas, symbol_font, theme.font_size, scale, kSymbolRanges, true);
  (void)emoji_font;  // its ranges lie above the 16-bit characters of this ImGui
  emoji_sprites_add_glyphs(atlas, font, theme.font_size);
  atlas->Build();
  emoji_sprites_copy_pixels(atlas);
  static bool s_backend_told;
  if (!s_backend_told) {
    s_backend_told = true;
    std::fprintf(stderr, "[vui] color emoji backend: %s; flags: %s\n", recomp_emoji_backend_name(),
                 recomp_emoji_flags_available() ? "bundled sheet" : "provider");
  }
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  ImGui_ImplOpenGL3_CreateFontsTexture();
  BuildStyle(theme);
}
