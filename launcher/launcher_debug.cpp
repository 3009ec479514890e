// The scripted driver (see launcher_debug.h): the script, its command list and the
// step that runs one command, pushing synthetic SDL input into the launcher window.
#include "launcher/launcher_debug.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/sdl3_compat.h"
#include "launcher/launcher_gl.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_pages.h"
#include "launcher/launcher_platform_sdl3.h"

namespace {

constexpr int kMaxCommands = 64;

char g_script[2048];
const char *g_cmds[kMaxCommands];
int g_cmd_count, g_cmd_index, g_wait_frames;
bool g_active, g_loaded;

bool StartsWith(const char *s, const char *prefix) { return std::strncmp(s, prefix, std::strlen(prefix)) == 0; }

bool NeedsNoModel(const char *cmd) {
  static const char *const kFree[] = {"size:", "click:", "key:", "text:", "wait:", "shot:"};
  for (const char *f : kFree)
    if (StartsWith(cmd, f)) return true;
  return std::strcmp(cmd, "quit") == 0;
}

void SetView(LauncherModel *m, const char *name) {
  static const struct {
    const char *name;
    int view;
  } kViews[] = {{"dashboard", 0}, {"settings", 1},     {"controller", 2}, {"assist_tools", 5},
                {"credits", 6},   {"netplay_mode", 8}, {"netplay", 3},    {"lobby", 7}};
  for (const auto &v : kViews) {
    if (std::strcmp(name, v.name) != 0) continue;
    if (v.view == 3) m->netplay_lobby_entered = 0;
    launcher_model_set_view(m, v.view);
    return;
  }
}

SDL_WindowID WindowId(LauncherPlatform *p) { return p && p->window ? SDL_GetWindowID(p->window) : 0; }

void Click(LauncherPlatform *p, const char *args) {
  float x = 0, y = 0;
  if (std::sscanf(args, "%f,%f", &x, &y) != 2) return;
  if (p && p->window) SDL_WarpMouseInWindow(p->window, x, y);
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.motion.type = SDL_EVENT_MOUSE_MOTION;
  e.motion.windowID = WindowId(p);
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
  for (bool down : {true, false}) {
    std::memset(&e, 0, sizeof e);
    e.button.type = down ? SDL_EVENT_MOUSE_BUTTON_DOWN : SDL_EVENT_MOUSE_BUTTON_UP;
    e.button.windowID = WindowId(p);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.down = down;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
}

bool Key(LauncherPlatform *p, const char *name) {
  SDL_Keycode key = std::strcmp(name, "escape") == 0 ? SDLK_ESCAPE : SDL_GetKeyFromName(name);
  if (key == SDLK_UNKNOWN) {
    std::fprintf(stderr, "[dbg] unknown key: %s\n", name);
    return false;
  }
  SDL_Scancode code =
      std::strcmp(name, "escape") == 0 ? SDL_GetScancodeFromName("Escape") : SDL_GetScancodeFromName(name);
  for (bool down : {true, false}) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.key.type = down ? SDL_EVENT_KEY_DOWN : SDL_EVENT_KEY_UP;
    e.key.windowID = WindowId(p);
    e.key.key = key;
    e.key.scancode = code;
    e.key.down = down;
    SDL_PushEvent(&e);
  }
  return true;
}

void Text(LauncherPlatform *p, const char *text) {
  static char s_text[256];
  std::snprintf(s_text, sizeof s_text, "%s", text);
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.text.type = SDL_EVENT_TEXT_INPUT;
  e.text.windowID = WindowId(p);
  e.text.text = s_text;
  SDL_PushEvent(&e);
}

// One step; m is null for the model-less step.
bool Step(LauncherPlatform *p, LauncherModel *m) {
  if (!g_active || (m && m->exit_action)) return false;
  if (g_wait_frames > 0) {
    g_wait_frames--;
    return false;
  }
  if (g_cmd_index >= g_cmd_count) return true;
  const char *cmd = g_cmds[g_cmd_index];
  if (!m && !NeedsNoModel(cmd)) return false;
  g_cmd_index++;
  if (StartsWith(cmd, "view:")) {
    SetView(m, cmd + 5);
  } else if (StartsWith(cmd, "player:")) {
    int n = std::atoi(cmd + 7);
    m->config_player = n < 0 ? 0 : n > 7 ? 7 : n;
  } else if (StartsWith(cmd, "size:")) {
    int w = 0, h = 0;
    if (std::sscanf(cmd + 5, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) launcher_platform_resize(p, w, h);
  } else if (StartsWith(cmd, "click:")) {
    Click(p, cmd + 6);
  } else if (StartsWith(cmd, "key:")) {
    Key(p, cmd + 4);
  } else if (StartsWith(cmd, "text:")) {
    Text(p, cmd + 5);
  } else if (StartsWith(cmd, "wait:")) {
    g_wait_frames = std::atoi(cmd + 5);
  } else if (StartsWith(cmd, "shot:")) {
    if (p) launcher_capture_png(cmd + 5, p->pixel_width, p->pixel_height);
  } else if (std::strcmp(cmd, "quit") == 0) {
    return true;
  } else {
    std::fprintf(stderr, "[dbg] unknown command: %s\n", cmd);
  }
  return false;
}

}  // namespace

void launcher_debug_load(const char *script) {
  g_loaded = true;
  g_cmd_count = g_cmd_index = g_wait_frames = 0;
  g_active = false;
  if (!script || !*script) return;
  std::snprintf(g_script, sizeof g_script, "%s", script);
  char *piece = g_script;
  while (piece) {
    char *end = std::strchr(piece, ';');
    if (end) *end = '\0';
    while (*piece == ' ' || *piece == '\t') piece++;
    if (*piece) {
      if (g_cmd_count == kMaxCommands) break;
      g_cmds[g_cmd_count++] = piece;
    }
    piece = end ? end + 1 : nullptr;
  }
  if (g_cmd_count > 0) {
    g_active = true;
    std::fprintf(stderr, "[dbg] script: %d commands\n", g_cmd_count);
  }
}

void launcher_debug_init() {
  if (!g_loaded) launcher_debug_load(std::getenv("ZAV_SCRIPT"));
}

bool launcher_debug_active() { return g_active; }
int launcher_debug_command_count() { return g_cmd_count; }
const char *launcher_debug_command(int index) { return index >= 0 && index < g_cmd_count ? g_cmds[index] : nullptr; }

bool launcher_debug_step(LauncherPlatform *p, LauncherModel *m) {
  if (!m) return false;
  bool quit = Step(p, m);
  if (quit) m->exit_action = 2;
  return quit;
}

bool launcher_debug_step_pending(LauncherPlatform *p) { return Step(p, nullptr); }
