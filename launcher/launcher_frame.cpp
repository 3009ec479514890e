// Dear ImGui on the launcher window (see launcher_frame.h), through ImGui's SDL2 and
// OpenGL 3 backends. SDL2's own events reach the backend through the platform's pump.
#include "launcher/launcher_frame.h"

#include <GL/gl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <unistd.h>

#include "launcher/imgui_compat.h"
#include "launcher/launcher_platform_sdl3.h"

namespace {

bool s_ready;
ImFont *s_title_font;

// Sans fonts of Debian's font packages, in order of preference.
const char *const kFonts[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/lato/Lato-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

void FeedImGui(const void *native, void *) { ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event *>(native)); }

}  // namespace

ImFont *launcher_frame_title_font() { return s_title_font; }

const char *launcher_frame_font_path() {
  for (const char *f : kFonts)
    if (access(f, R_OK) == 0) return f;
  return nullptr;
}

bool launcher_frame_init(LauncherPlatform *p) {
  if (s_ready || !p || !p->window) return s_ready;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO &io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the launcher keeps its own window size
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
  ImGui::StyleColorsDark();
  float scale = p->ui_scale > 0.0f ? p->ui_scale : 1.0f;
  ImGui::GetStyle().ScaleAllSizes(scale);
  float density = p->pixel_width > 0 && p->logical_width > 0 ? (float)p->pixel_width / p->logical_width : 1.0f;
  const char *path = launcher_frame_font_path();
  ImFont *font = ImGuiCompat::AddFontFromFileTTF(io.Fonts, path, 18.0f * scale, density);
  if (!font) io.Fonts->AddFontDefault();
  s_title_font = font ? ImGuiCompat::AddFontFromFileTTF(io.Fonts, path, 30.0f * scale, density) : nullptr;
  if (!ImGui_ImplSDL2_InitForOpenGL(p->window, p->gl_context) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    ImGui::DestroyContext();
    return false;
  }
  s_ready = true;
  return true;
}

bool launcher_frame_begin(LauncherPlatform *p) {
  if (!s_ready) return false;
  if (!launcher_platform_pump(p, FeedImGui, nullptr)) return false;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  return true;
}

void launcher_frame_end(LauncherPlatform *p) {
  if (!s_ready) return;
  ImGui::Render();
  glViewport(0, 0, p->pixel_width, p->pixel_height);
  glClearColor(0.08f, 0.09f, 0.11f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void launcher_frame_shutdown() {
  if (!s_ready) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  s_title_font = nullptr;
  s_ready = false;
}
