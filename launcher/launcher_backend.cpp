// The launcher's frame loop (see launcher_backend.h): start-up of ImGui, pictures and
// fonts; per pass events, metrics, pad poll, the page switch and presentation; and
// the orderly way out. The platform's pump hands every native event to this loop,
// which passes it on to ImGui's SDL backend.
#include "launcher/launcher_backend.h"

#include <GL/gl.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui_internal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/launcher_mod_provider.h"
#include "launcher/launcher_binds.h"
#include "launcher/launcher_boot_timing.h"
#include "launcher/launcher_capture.h"
#include "launcher/launcher_debug.h"
#include "launcher/launcher_emoji_text.h"
#include "launcher/launcher_frame.h"
#include "launcher/launcher_input.h"
#include "launcher/launcher_mod_prep.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_platform_sdl3.h"
#include "launcher/launcher_ui.h"
#include "launcher/recomp_emoji.h"
#include "launcher/recomp_moderation.h"

const LauncherTheme *g_th;
LauncherTexture g_boxart, g_pad, g_brand, g_wordmark;
LauncherPadInfo g_pads[8];
int g_pad_count;

namespace {

bool s_pad_nav_armed;
bool s_nav_always;  // ZAV_NAV_ALWAYS: the navigation cursor stays visible
bool s_quit;        // the window was asked to close

bool Readable(const std::string &path) {
  FILE *f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

// A pad picture keeps its own alpha only when it is a 32-bit TGA; others are keyed.
void LoadPad(const std::string &path) {
  unsigned char header[18];
  size_t got = 0;
  if (FILE *f = std::fopen(path.c_str(), "rb")) {
    got = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
  }
  if (got == sizeof header && header[16] == 32)
    launcher_texture_load(&g_pad, path.c_str());
  else
    launcher_texture_load_colorkey(&g_pad, path.c_str(), 24);
}

void LoadPictures(LauncherModel *m) {
  const char *box = m->boxart_path && *m->boxart_path ? m->boxart_path : "assets/img/boxart.tga";
  launcher_texture_load(&g_boxart, asset(box).c_str());
  const char *pad = m->profile && m->profile->pad_image && *m->profile->pad_image ? m->profile->pad_image : "pad.tga";
  LoadPad(asset((std::string("assets/img/") + pad).c_str()));
  launcher_texture_load(&g_brand, asset("assets/img/brand_mark.tga").c_str());
  if (!recomp_emoji_flags_load(asset("assets/img/flags.png").c_str()))
    std::fprintf(stderr, "[vui] no flag sheet at assets/img/flags.png; flags fall back to the emoji provider\n");
}

void FreePictures() {
  for (LauncherTexture *t : {&g_boxart, &g_pad, &g_brand, &g_wordmark}) launcher_texture_free(t);
}

// A capture's view of a native event; false for events a capture does not take.
bool CaptureEvent(const SDL_Event *e, LauncherInputEvent *out) {
  *out = LauncherInputEvent{};
  switch (e->type) {
    case SDL_KEYDOWN:
      out->kind = LauncherInputEvent::kKey;
      out->scancode = e->key.keysym.scancode;
      out->keycode = e->key.keysym.sym;
      out->modifiers = e->key.keysym.mod;
      return true;
    case SDL_MOUSEBUTTONDOWN:
      out->kind = LauncherInputEvent::kMouseButton;
      out->mouse_button = e->button.button;
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      out->kind = LauncherInputEvent::kPadButton;
      out->pad_instance = (uint32_t)e->cbutton.which;
      out->pad_button = e->cbutton.button;
      return true;
    case SDL_CONTROLLERAXISMOTION:
      out->kind = LauncherInputEvent::kPadAxis;
      out->pad_instance = (uint32_t)e->caxis.which;
      out->pad_axis = e->caxis.axis;
      out->axis_value = e->caxis.value;
      return true;
    default: return false;
  }
}

// The native events of one pass: a running capture takes them (a binding capture
// every input, a hotkey or camera capture key presses only) and none reaches the page
// under it; otherwise they go on to ImGui.
void OnEvent(const void *native, void *ctx) {
  const SDL_Event *e = static_cast<const SDL_Event *>(native);
  LauncherModel *m = static_cast<LauncherModel *>(ctx);
  bool closing = e->type == SDL_QUIT || (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_CLOSE);
  const BindingCapture &c = m->capture;
  if (!closing && (c.capturing || c.hotkey_capturing || c.camera_capturing)) {
    LauncherInputEvent in;
    bool keys_only = !c.capturing;
    if (CaptureEvent(e, &in) && (!keys_only || in.kind == LauncherInputEvent::kKey)) {
      // Escape also ends an auto-map run, whose own key check never sees the key.
      if (in.kind == LauncherInputEvent::kKey && in.keycode == SDLK_ESCAPE) g_automap_i = g_automap_player = -1;
      launcher_capture_feed(m, in);
    }
    return;
  }
  if (e->type == SDL_JOYBUTTONDOWN || e->type == SDL_CONTROLLERBUTTONDOWN) s_pad_nav_armed = true;
  ImGui_ImplSDL2_ProcessEvent(e);
}

// The main font: the launcher's own when installed beside it, else the desktop's.
std::string MainFont() {
  std::string own = asset("assets/fonts/LatoLatin-Regular.ttf");
  if (Readable(own)) return own;
  const char *desktop = launcher_frame_font_path();
  return desktop ? desktop : "";
}

// While the mod commit runs on its worker the window shows only this.
void DrawPreparing(const LauncherModPreparation &prep) {
  ImGuiViewport *vp = ImGui::GetMainViewport();
  draw_crt_background(vp->Pos, vp->Size);
  ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + vp->Size.y * 0.5f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::Begin("Preparing game", nullptr,
               ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings);
  ImGui::TextUnformatted(prep.close_requested ? "Finishing mod preparation before closing..."
                                              : "Preparing the selected mods...");
  ImGui::End();
}

// Video drivers whose global mouse position and window position share one space.
const char *const kWhitelist[] = {"windows", "cocoa", "x11", "DIVE", "VMAN"};

// With logical units that are not window coordinates, the SDL backend's display size
// and mouse position are put into logical units.
void CorrectMetrics(const LauncherPlatform *p) {
  if (!p->window || p->coord_ratio == 1.0f || p->logical_width <= 0 || p->logical_height <= 0) return;
  ImGuiIO &io = ImGui::GetIO();
  if (SDL_GetWindowFlags(p->window) & SDL_WINDOW_MINIMIZED) {
    io.DisplaySize = ImVec2(0, 0);
    return;
  }
  io.DisplaySize = ImVec2((float)p->logical_width, (float)p->logical_height);
  io.DisplayFramebufferScale = ImVec2(p->ui_scale, p->ui_scale);
  const char *driver = SDL_GetCurrentVideoDriver();
  bool listed = false;
  for (const char *w : kWhitelist) listed |= driver && !std::strncmp(driver, w, std::strlen(w));
  if (!listed || SDL_GetKeyboardFocus() != p->window) return;
  int gx = 0, gy = 0, wx = 0, wy = 0;
  SDL_GetGlobalMouseState(&gx, &gy);
  SDL_GetWindowPosition(p->window, &wx, &wy);
  io.MousePos = ImVec2((gx - wx) / p->coord_ratio, (gy - wy) / p->coord_ratio);
}

void Frame(LauncherPlatform *p, LauncherModel *m, const LauncherTheme &theme) {
  ImGuiIO &io = ImGui::GetIO();
  const BindingCapture &c = m->capture;
  if (s_pad_nav_armed && !c.capturing && !c.hotkey_capturing && !c.camera_capturing && g_automap_i < 0)
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableGamepad;
  else
    io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableGamepad;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  CorrectMetrics(p);
  ImGui::NewFrame();
  if (s_nav_always) GImGui->NavDisableHighlight = false;
  if (s_launch_commit && s_launch_commit->job.running)
    DrawPreparing(*s_launch_commit);
  else
    draw_ui(m, theme, p->logical_width);
  ImGui::Render();
  glViewport(0, 0, p->pixel_width, p->pixel_height);
  glClearColor(theme.bg[0], theme.bg[1], theme.bg[2], theme.bg[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// A window closed over a running game returns to it with the mod selection committed.
void DecideExit(LauncherModel *m) {
  if (m->exit_action) return;
  if (!m->in_game) {
    m->exit_action = 2;
    return;
  }
  const RecompLauncherCModProvider *mods = m->mod_provider;
  if (mods && mods->commit) {
    const char *rom = launcher_model_effective_rom_path(m);
    if (!mods->commit(mods->context, rom ? rom : "")) {
      const char *err = mods->error ? mods->error(mods->context) : nullptr;
      std::snprintf(m->mod_message, sizeof m->mod_message, "%s", err && *err ? err : "The mod operation failed.");
    }
  }
  m->exit_action = 1;
}

}  // namespace

const char *launcher_backend_name() { return "Dear ImGui"; }

std::string asset(const char *path) {
  std::string p = path ? path : "";
  for (char &c : p)
    if (c == '\\') c = '/';
  bool drive =
      p.size() > 2 && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')) && p[1] == ':' && p[2] == '/';
  if ((!p.empty() && p[0] == '/') || drive) return p;
  std::string base;
  if (char *b = SDL_GetBasePath()) {
    base = b;
    SDL_free(b);
  }
  for (char &c : base)
    if (c == '\\') c = '/';
  if (!base.empty() && !p.empty() && base.back() != '/') base += '/';
  return base + p;
}

int launcher_backend_run(LauncherPlatform *platform, LauncherModel *model, const LauncherTheme *theme) {
  if (!platform || !model || !theme) return 2;
  launcher_boot_timing_mark("vui:backend_run:begin");
  if (!launcher_frame_init(platform)) return 2;
  ImGuiIO &io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
  s_pad_nav_armed = false;
  s_quit = false;
  const char *nav = std::getenv("ZAV_NAV_ALWAYS");
  s_nav_always = nav && nav[0] == '1';
  g_th = theme;
  launcher_boot_timing_mark("vui:imgui_gl_ready");
  LoadPictures(model);
  launcher_boot_timing_mark("vui:textures_loaded");
  std::string fonts[4] = {MainFont(), asset("assets/fonts/NotoSansJP-Subset.ttf"),
                          asset("assets/fonts/NotoSansSymbols2-Regular.ttf"),
                          asset("assets/fonts/OpenMoji-black-glyf.ttf")};
  launcher_debug_init();
  recomp_moderation_load(asset("").c_str());
  const char *smoke_env = std::getenv("ZAV_SMOKE_FRAMES");
  long smoke = smoke_env ? std::strtol(smoke_env, nullptr, 10) : 0, passes = 0;
  float built_scale = 0.0f;
  bool first = true;
  LauncherModPreparation prep;
  s_launch_commit = &prep;
  for (;;) {
    if (!prep.job.running && (model->exit_action || s_quit)) break;
    if (smoke > 0 && ++passes > smoke) {
      s_quit = true;
      break;
    }
    SDL_WaitEventTimeout(nullptr, 16);
    if (!launcher_platform_pump(platform, OnEvent, model)) s_quit = true;
    launcher_platform_refresh_metrics(platform);
    if (platform->ui_scale != built_scale || g_emoji_atlas_dirty) {
      built_scale = platform->ui_scale;
      apply_scale(*theme, built_scale, fonts[0].c_str(), fonts[1].c_str(), fonts[2].c_str(), fonts[3].c_str());
      if (first) launcher_boot_timing_mark("vui:fonts_built");
    }
    g_pad_count = launcher_input_poll(g_pads, 8, model->gyro_offered != 0);
    launcher_binds_sync_psx_pad_sources(model, g_pads, g_pad_count);
    launcher_binds_hydrate_snes_pad_names(model, g_pads, g_pad_count);
    Frame(platform, model, *theme);
    bool ui_busy =
        ImGui::IsAnyItemActive() || ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
    launcher_mod_prep_background(&prep, model, ui_busy, s_quit);
    launcher_debug_step(platform, model);
    launcher_platform_present(platform);
    launcher_mod_prep_start(&prep, s_quit);
    if (launcher_mod_prep_finish(&prep, model, s_quit)) s_quit = true;
    if (first) launcher_boot_timing_mark("vui:first_swap");
    first = false;
  }
  s_launch_commit = nullptr;
  launcher_mod_prep_end(&prep);
  launcher_boot_timing_mark("vui:action_requested");
  launcher_input_shutdown();
  launcher_boot_timing_mark("vui:input_closed");
  FreePictures();
  launcher_frame_shutdown();
  launcher_boot_timing_mark("vui:backend_closed");
  DecideExit(model);
  if (model->exit_action == 1 || model->exit_action == 3) launcher_binds_prepare_psx_launch(model, g_pads, g_pad_count);
  g_th = nullptr;
  return model->exit_action;
}
