// The SDL3 names of sdl3_compat.h implemented over SDL2: event translation (SDL2's
// device indices and zero-based instance ids become SDL3's non-zero joystick ids),
// window and renderer calls with SDL3's argument shapes, and SDL3-style audio streams
// (a byte queue that an SDL2 device callback drains). Compiled only without SDL3.
#if !KRV_HAVE_SDL3

#define KRV_SDL3_COMPAT_IMPL 1
#include "base/sdl3_compat.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace krvsdl {

namespace {

// SDL3 joystick ids are SDL2 instance ids plus one, so that 0 means "none".
SDL_JoystickID IdFromInstance(::SDL_JoystickID instance) { return instance < 0 ? 0 : (SDL_JoystickID)instance + 1; }
::SDL_JoystickID InstanceFromId(SDL_JoystickID id) { return (::SDL_JoystickID)id - 1; }

// The SDL2 device index of a connected joystick, or -1.
int DeviceIndexForId(SDL_JoystickID id) {
  if (id == 0) return -1;
  int n = ::SDL_NumJoysticks();
  for (int i = 0; i < n; i++) {
    if (::SDL_JoystickGetDeviceInstanceID(i) == InstanceFromId(id)) return i;
  }
  return -1;
}

SDL_JoystickID IdForDeviceIndex(int index) { return IdFromInstance(::SDL_JoystickGetDeviceInstanceID(index)); }

bool Ok(int sdl2_result) { return sdl2_result == 0; }

Uint64 Nanoseconds(Uint32 sdl2_ms) { return (Uint64)sdl2_ms * 1000000u; }

}  // namespace

// ---- Initialisation, errors, hints, versions ----

bool SDL_Init(SDL_InitFlags flags) { return Ok(::SDL_Init(flags)); }
void SDL_Quit() { ::SDL_Quit(); }
void SDL_QuitSubSystem(SDL_InitFlags flags) { ::SDL_QuitSubSystem(flags); }
SDL_InitFlags SDL_WasInit(SDL_InitFlags flags) { return ::SDL_WasInit(flags); }
void SDL_SetMainReady() { ::SDL_SetMainReady(); }
const char *SDL_GetError() { return ::SDL_GetError(); }

bool SDL_SetError(const char *format, ...) {
  char text[1024];
  va_list ap;
  va_start(ap, format);
  vsnprintf(text, sizeof(text), format, ap);
  va_end(ap);
  ::SDL_SetError("%s", text);
  return false;
}

bool SDL_ClearError() {
  ::SDL_ClearError();
  return true;
}

bool SDL_SetHint(const char *name, const char *value) { return ::SDL_SetHint(name, value) == SDL_TRUE; }
const char *SDL_GetHint(const char *name) { return ::SDL_GetHint(name); }

int SDL_GetVersion() {
  ::SDL_version v;
  ::SDL_GetVersion(&v);
  return v.major * 1000000 + v.minor * 1000 + v.patch;
}

int CompiledVersion() { return SDL_MAJOR_VERSION * 1000000 + SDL_MINOR_VERSION * 1000 + SDL_PATCHLEVEL; }

const char *SDL_GetCurrentVideoDriver() { return ::SDL_GetCurrentVideoDriver(); }
const char *SDL_GetCurrentAudioDriver() { return ::SDL_GetCurrentAudioDriver(); }
const char *SDL_GetRevision() { return ::SDL_GetRevision(); }
void SDL_free(void *memory) { ::SDL_free(memory); }

// ---- Timers ----

Uint64 SDL_GetTicks() { return ::SDL_GetTicks64(); }

Uint64 SDL_GetTicksNS() {
  // SDL2 counts whole milliseconds; the performance counter refines them.
  static const Uint64 s_base_ms = ::SDL_GetTicks64();
  static const Uint64 s_base_counter = ::SDL_GetPerformanceCounter();
  Uint64 elapsed = ::SDL_GetPerformanceCounter() - s_base_counter;
  return s_base_ms * 1000000u + (Uint64)((double)elapsed * 1e9 / (double)::SDL_GetPerformanceFrequency());
}

void SDL_Delay(Uint32 ms) { ::SDL_Delay(ms); }
Uint64 SDL_GetPerformanceCounter() { return ::SDL_GetPerformanceCounter(); }
Uint64 SDL_GetPerformanceFrequency() { return ::SDL_GetPerformanceFrequency(); }

// ---- Mutexes (SDL2's are recursive too) ----

SDL_Mutex *SDL_CreateMutex() { return reinterpret_cast<SDL_Mutex *>(::SDL_CreateMutex()); }
void SDL_LockMutex(SDL_Mutex *mutex) {
  if (mutex) ::SDL_LockMutex(reinterpret_cast<::SDL_mutex *>(mutex));
}
bool SDL_TryLockMutex(SDL_Mutex *mutex) {
  return mutex == nullptr || ::SDL_TryLockMutex(reinterpret_cast<::SDL_mutex *>(mutex)) == 0;
}
void SDL_UnlockMutex(SDL_Mutex *mutex) {
  if (mutex) ::SDL_UnlockMutex(reinterpret_cast<::SDL_mutex *>(mutex));
}
void SDL_DestroyMutex(SDL_Mutex *mutex) { ::SDL_DestroyMutex(reinterpret_cast<::SDL_mutex *>(mutex)); }

// ---- Keyboard ----

const bool *SDL_GetKeyboardState(int *numkeys) {
  static bool s_keys[::SDL_NUM_SCANCODES];
  int n = 0;
  const Uint8 *state = ::SDL_GetKeyboardState(&n);
  if (n > ::SDL_NUM_SCANCODES) n = ::SDL_NUM_SCANCODES;
  for (int i = 0; i < n; i++) s_keys[i] = state[i] != 0;
  if (numkeys) *numkeys = n;
  return s_keys;
}

SDL_Keymod SDL_GetModState() { return (SDL_Keymod)::SDL_GetModState(); }
void SDL_SetModState(SDL_Keymod modstate) { ::SDL_SetModState((::SDL_Keymod)modstate); }
SDL_Keycode SDL_GetKeyFromName(const char *name) { return (SDL_Keycode)::SDL_GetKeyFromName(name); }
const char *SDL_GetKeyName(SDL_Keycode key) { return ::SDL_GetKeyName((::SDL_Keycode)key); }
SDL_Scancode SDL_GetScancodeFromName(const char *name) { return (SDL_Scancode)::SDL_GetScancodeFromName(name); }
const char *SDL_GetScancodeName(SDL_Scancode scancode) { return ::SDL_GetScancodeName((::SDL_Scancode)scancode); }

// ---- Mouse ----

SDL_MouseButtonFlags SDL_GetGlobalMouseState(float *x, float *y) {
  int ix = 0, iy = 0;
  Uint32 buttons = ::SDL_GetGlobalMouseState(&ix, &iy);
  if (x) *x = (float)ix;
  if (y) *y = (float)iy;
  return buttons;
}

bool SDL_ShowCursor() { return ::SDL_ShowCursor(SDL_ENABLE) >= 0; }
bool SDL_HideCursor() { return ::SDL_ShowCursor(SDL_DISABLE) >= 0; }

bool SDL_WarpMouseInWindow(SDL_Window *window, float x, float y) {
  ::SDL_WarpMouseInWindow(window, (int)std::lround(x), (int)std::lround(y));
  return true;
}

// ---- Displays and windows ----

namespace {

// SDL3 display ids are SDL2 display indices plus one.
int DisplayIndex(SDL_DisplayID display) { return (int)display - 1; }

constexpr Uint32 kWindowFlagsBoth = 0x1 | 0x2 | 0x8 | 0x10 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400;

struct HitTestSlot {
  SDL_Window *window;
  SDL_HitTest callback;
  void *data;
};
HitTestSlot s_hit_tests[8];

::SDL_HitTestResult SDLCALL HitTestTrampoline(::SDL_Window *window, const ::SDL_Point *area, void *data) {
  const HitTestSlot *slot = static_cast<const HitTestSlot *>(data);
  if (!slot || !slot->callback) return ::SDL_HITTEST_NORMAL;
  SDL_Point point = {area->x, area->y};
  return (::SDL_HitTestResult)slot->callback(window, &point, slot->data);
}

}  // namespace

SDL_Window *SDL_CreateWindow(const char *title, int w, int h, SDL_WindowFlags flags) {
  Uint32 flags2 = (Uint32)(flags & kWindowFlagsBoth & ~SDL_WINDOW_FULLSCREEN);
  if (flags & SDL_WINDOW_FULLSCREEN) flags2 |= ::SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (flags & SDL_WINDOW_HIGH_PIXEL_DENSITY) flags2 |= ::SDL_WINDOW_ALLOW_HIGHDPI;
  return ::SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, flags2);
}

void SDL_DestroyWindow(SDL_Window *window) {
  for (HitTestSlot &slot : s_hit_tests) {
    if (slot.window == window) slot = HitTestSlot{};
  }
  ::SDL_DestroyWindow(window);
}

SDL_WindowID SDL_GetWindowID(SDL_Window *window) { return ::SDL_GetWindowID(window); }

SDL_WindowFlags SDL_GetWindowFlags(SDL_Window *window) {
  Uint32 flags2 = ::SDL_GetWindowFlags(window);
  SDL_WindowFlags flags = flags2 & kWindowFlagsBoth;
  if (flags2 & ::SDL_WINDOW_ALLOW_HIGHDPI) flags |= SDL_WINDOW_HIGH_PIXEL_DENSITY;
  return flags;
}

bool SDL_SetWindowTitle(SDL_Window *window, const char *title) {
  if (!window) return SDL_SetError("Invalid window");
  ::SDL_SetWindowTitle(window, title);
  return true;
}

bool SDL_GetWindowSize(SDL_Window *window, int *w, int *h) {
  if (!window) {
    if (w) *w = 0;
    if (h) *h = 0;
    return SDL_SetError("Invalid window");
  }
  ::SDL_GetWindowSize(window, w, h);
  return true;
}

bool SDL_SetWindowSize(SDL_Window *window, int w, int h) {
  if (!window) return SDL_SetError("Invalid window");
  ::SDL_SetWindowSize(window, w, h);
  return true;
}

bool SDL_GetWindowPosition(SDL_Window *window, int *x, int *y) {
  if (!window) return SDL_SetError("Invalid window");
  ::SDL_GetWindowPosition(window, x, y);
  return true;
}

bool SDL_SetWindowPosition(SDL_Window *window, int x, int y) {
  if (!window) return SDL_SetError("Invalid window");
  ::SDL_SetWindowPosition(window, x, y);
  return true;
}

bool SDL_GetWindowBordersSize(SDL_Window *window, int *top, int *left, int *bottom, int *right) {
  return Ok(::SDL_GetWindowBordersSize(window, top, left, bottom, right));
}

bool SDL_SetWindowFullscreen(SDL_Window *window, bool fullscreen) {
  return Ok(::SDL_SetWindowFullscreen(window, fullscreen ? ::SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

bool SDL_SetWindowBordered(SDL_Window *window, bool bordered) {
  if (!window) return SDL_SetError("Invalid window");
  ::SDL_SetWindowBordered(window, bordered ? SDL_TRUE : SDL_FALSE);
  return true;
}

bool SDL_SetWindowHitTest(SDL_Window *window, SDL_HitTest callback, void *data) {
  HitTestSlot *slot = nullptr;
  for (HitTestSlot &s : s_hit_tests) {
    if (s.window == window) slot = &s;
  }
  for (HitTestSlot &s : s_hit_tests) {
    if (!slot && s.window == nullptr) slot = &s;
  }
  if (!slot) return SDL_SetError("Too many windows with a hit test");
  if (!callback) {
    *slot = HitTestSlot{};
    return Ok(::SDL_SetWindowHitTest(window, nullptr, nullptr));
  }
  *slot = HitTestSlot{window, callback, data};
  return Ok(::SDL_SetWindowHitTest(window, HitTestTrampoline, slot));
}

bool SDL_MaximizeWindow(SDL_Window *window) {
  if (!window) return SDL_SetError("Invalid window");
  ::SDL_MaximizeWindow(window);
  return true;
}

bool SDL_HideWindow(SDL_Window *window) {
  if (!window) return SDL_SetError("Invalid window");
  ::SDL_HideWindow(window);
  return true;
}

bool SDL_ShowWindow(SDL_Window *window) {
  if (!window) return SDL_SetError("Invalid window");
  ::SDL_ShowWindow(window);
  return true;
}

bool SDL_RaiseWindow(SDL_Window *window) {
  if (!window) return SDL_SetError("Invalid window");
  ::SDL_RaiseWindow(window);
  return true;
}

float SDL_GetWindowDisplayScale(SDL_Window *window) {
  int w = 0, h = 0, pw = 0, ph = 0;
  if (!window) return 0.0f;
  ::SDL_GetWindowSize(window, &w, &h);
  ::SDL_GetWindowSizeInPixels(window, &pw, &ph);
  return w > 0 && pw > 0 ? (float)pw / (float)w : 1.0f;
}

SDL_DisplayID SDL_GetPrimaryDisplay() { return ::SDL_GetNumVideoDisplays() > 0 ? 1 : 0; }

SDL_DisplayID SDL_GetDisplayForWindow(SDL_Window *window) {
  int index = window ? ::SDL_GetWindowDisplayIndex(window) : -1;
  return index < 0 ? 0 : (SDL_DisplayID)index + 1;
}

bool SDL_GetDisplayBounds(SDL_DisplayID display, SDL_Rect *rect) {
  ::SDL_Rect r;
  if (!rect || !Ok(::SDL_GetDisplayBounds(DisplayIndex(display), &r))) return false;
  *rect = SDL_Rect{r.x, r.y, r.w, r.h};
  return true;
}

bool SDL_GetDisplayUsableBounds(SDL_DisplayID display, SDL_Rect *rect) {
  ::SDL_Rect r;
  if (!rect || !Ok(::SDL_GetDisplayUsableBounds(DisplayIndex(display), &r))) return false;
  *rect = SDL_Rect{r.x, r.y, r.w, r.h};
  return true;
}

const SDL_DisplayMode *SDL_GetCurrentDisplayMode(SDL_DisplayID display) {
  static SDL_DisplayMode s_modes[16];
  int index = DisplayIndex(display);
  ::SDL_DisplayMode mode;
  if (index < 0 || index >= 16 || !Ok(::SDL_GetCurrentDisplayMode(index, &mode))) {
    SDL_SetError("Invalid display %u", (unsigned)display);
    return nullptr;
  }
  SDL_DisplayMode &out = s_modes[index];
  out.displayID = display;
  out.format = mode.format;
  out.w = mode.w;
  out.h = mode.h;
  out.pixel_density = 1.0f;
  out.refresh_rate = (float)mode.refresh_rate;
  return &out;
}

bool SDL_ShowSimpleMessageBox(SDL_MessageBoxFlags flags, const char *title, const char *message, SDL_Window *window) {
  return Ok(::SDL_ShowSimpleMessageBox(flags, title, message, window));
}

// ---- Renderer and textures ----

SDL_Surface *SDL_CreateSurfaceFrom(int width, int height, SDL_PixelFormat format, void *pixels, int pitch) {
  return reinterpret_cast<SDL_Surface *>(
      ::SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, (Uint32)format));
}

void SDL_DestroySurface(SDL_Surface *surface) { ::SDL_FreeSurface(reinterpret_cast<::SDL_Surface *>(surface)); }

bool SDL_SetWindowIcon(SDL_Window *window, SDL_Surface *icon) {
  if (!window || !icon) return SDL_SetError("Invalid window or icon");
  ::SDL_SetWindowIcon(window, reinterpret_cast<::SDL_Surface *>(icon));
  return true;
}

int SDL_GetNumRenderDrivers() { return ::SDL_GetNumRenderDrivers(); }

const char *SDL_GetRenderDriver(int index) {
  ::SDL_RendererInfo info;
  if (!Ok(::SDL_GetRenderDriverInfo(index, &info))) return nullptr;
  return info.name;  // SDL2 keeps these names in static storage
}

SDL_Renderer *SDL_CreateRenderer(SDL_Window *window, const char *name) {
  if (!name || !*name) return ::SDL_CreateRenderer(window, -1, 0);
  // SDL3 takes a comma-separated list of driver names, tried in order.
  const char *p = name;
  while (*p) {
    const char *end = std::strchr(p, ',');
    size_t len = end ? (size_t)(end - p) : std::strlen(p);
    int n = ::SDL_GetNumRenderDrivers();
    for (int i = 0; i < n; i++) {
      const char *driver = SDL_GetRenderDriver(i);
      if (driver && std::strlen(driver) == len && SDL_strncasecmp(driver, p, len) == 0) {
        if (SDL_Renderer *r = ::SDL_CreateRenderer(window, i, 0)) return r;
      }
    }
    p += len;
    if (*p == ',') p++;
  }
  SDL_SetError("Couldn't find matching render driver");
  return nullptr;
}

void SDL_DestroyRenderer(SDL_Renderer *renderer) { ::SDL_DestroyRenderer(renderer); }

const char *SDL_GetRendererName(SDL_Renderer *renderer) {
  ::SDL_RendererInfo info;
  if (!renderer || !Ok(::SDL_GetRendererInfo(renderer, &info))) return nullptr;
  return info.name;
}

bool SDL_SetRenderVSync(SDL_Renderer *renderer, int vsync) {
  if (vsync != 0 && vsync != 1) return SDL_SetError("Unsupported vsync interval %d", vsync);
  return Ok(::SDL_RenderSetVSync(renderer, vsync));
}

bool SDL_GetRenderVSync(SDL_Renderer *renderer, int *vsync) {
  ::SDL_RendererInfo info;
  if (!renderer || !vsync || !Ok(::SDL_GetRendererInfo(renderer, &info))) return false;
  *vsync = (info.flags & ::SDL_RENDERER_PRESENTVSYNC) ? 1 : 0;
  return true;
}

bool SDL_GetRenderOutputSize(SDL_Renderer *renderer, int *w, int *h) {
  if (!renderer) return SDL_SetError("Invalid renderer");
  return Ok(::SDL_GetRendererOutputSize(renderer, w, h));
}

bool SDL_SetRenderDrawColor(SDL_Renderer *renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  return Ok(::SDL_SetRenderDrawColor(renderer, r, g, b, a));
}

bool SDL_SetRenderDrawBlendMode(SDL_Renderer *renderer, SDL_BlendMode mode) {
  return Ok(::SDL_SetRenderDrawBlendMode(renderer, (::SDL_BlendMode)mode));
}

bool SDL_RenderClear(SDL_Renderer *renderer) { return Ok(::SDL_RenderClear(renderer)); }

bool SDL_RenderFillRect(SDL_Renderer *renderer, const SDL_FRect *rect) {
  if (!rect) return Ok(::SDL_RenderFillRectF(renderer, nullptr));
  ::SDL_FRect r = {rect->x, rect->y, rect->w, rect->h};
  return Ok(::SDL_RenderFillRectF(renderer, &r));
}

bool SDL_RenderTexture(SDL_Renderer *renderer, SDL_Texture *texture, const SDL_FRect *src, const SDL_FRect *dst) {
  ::SDL_Rect s;
  ::SDL_FRect d;
  if (src) {
    s = ::SDL_Rect{(int)std::lround(src->x), (int)std::lround(src->y), (int)std::lround(src->w),
                   (int)std::lround(src->h)};
  }
  if (dst) d = ::SDL_FRect{dst->x, dst->y, dst->w, dst->h};
  return Ok(::SDL_RenderCopyF(renderer, texture, src ? &s : nullptr, dst ? &d : nullptr));
}

bool SDL_RenderPresent(SDL_Renderer *renderer) {
  if (!renderer) return SDL_SetError("Invalid renderer");
  ::SDL_RenderPresent(renderer);
  return true;
}

SDL_Texture *SDL_CreateTexture(SDL_Renderer *renderer, SDL_PixelFormat format, SDL_TextureAccess access, int w, int h) {
  return ::SDL_CreateTexture(renderer, (Uint32)format, (int)access, w, h);
}

void SDL_DestroyTexture(SDL_Texture *texture) { ::SDL_DestroyTexture(texture); }

bool SDL_GetTextureSize(SDL_Texture *texture, float *w, float *h) {
  int iw = 0, ih = 0;
  bool ok = texture && Ok(::SDL_QueryTexture(texture, nullptr, nullptr, &iw, &ih));
  if (w) *w = (float)iw;
  if (h) *h = (float)ih;
  return ok;
}

bool SDL_SetTextureScaleMode(SDL_Texture *texture, SDL_ScaleMode mode) {
  return Ok(::SDL_SetTextureScaleMode(texture,
                                      mode == SDL_SCALEMODE_LINEAR ? ::SDL_ScaleModeLinear : ::SDL_ScaleModeNearest));
}

bool SDL_SetTextureBlendMode(SDL_Texture *texture, SDL_BlendMode mode) {
  return Ok(::SDL_SetTextureBlendMode(texture, (::SDL_BlendMode)mode));
}

bool SDL_LockTexture(SDL_Texture *texture, const SDL_Rect *rect, void **pixels, int *pitch) {
  ::SDL_Rect r;
  if (rect) r = ::SDL_Rect{rect->x, rect->y, rect->w, rect->h};
  return Ok(::SDL_LockTexture(texture, rect ? &r : nullptr, pixels, pitch));
}

void SDL_UnlockTexture(SDL_Texture *texture) { ::SDL_UnlockTexture(texture); }

// ---- OpenGL contexts ----

bool SDL_GL_SetAttribute(SDL_GLAttr attr, int value) {
  ::SDL_GLattr a = ::SDL_GL_DOUBLEBUFFER;
  switch (attr) {
    case SDL_GL_DOUBLEBUFFER: a = ::SDL_GL_DOUBLEBUFFER; break;
    case SDL_GL_CONTEXT_MAJOR_VERSION: a = ::SDL_GL_CONTEXT_MAJOR_VERSION; break;
    case SDL_GL_CONTEXT_MINOR_VERSION: a = ::SDL_GL_CONTEXT_MINOR_VERSION; break;
    case SDL_GL_CONTEXT_PROFILE_MASK:
      a = ::SDL_GL_CONTEXT_PROFILE_MASK;
      if (value == SDL_GL_CONTEXT_PROFILE_CORE) value = ::SDL_GL_CONTEXT_PROFILE_CORE;
      break;
    case SDL_GL_DEPTH_SIZE: a = ::SDL_GL_DEPTH_SIZE; break;
  }
  return Ok(::SDL_GL_SetAttribute(a, value));
}

SDL_GLContext SDL_GL_CreateContext(SDL_Window *window) {
  return reinterpret_cast<SDL_GLContext>(::SDL_GL_CreateContext(window));
}

bool SDL_GL_MakeCurrent(SDL_Window *window, SDL_GLContext context) {
  return Ok(::SDL_GL_MakeCurrent(window, reinterpret_cast<::SDL_GLContext>(context)));
}

bool SDL_GL_DestroyContext(SDL_GLContext context) {
  if (!context) return false;
  ::SDL_GL_DeleteContext(reinterpret_cast<::SDL_GLContext>(context));
  return true;
}

SDL_FunctionPointer SDL_GL_GetProcAddress(const char *name) {
  return reinterpret_cast<SDL_FunctionPointer>(::SDL_GL_GetProcAddress(name));
}

bool SDL_GL_SetSwapInterval(int interval) { return Ok(::SDL_GL_SetSwapInterval(interval)); }

bool SDL_GL_SwapWindow(SDL_Window *window) {
  ::SDL_GL_SwapWindow(window);
  return true;
}

bool SDL_GetWindowSizeInPixels(SDL_Window *window, int *w, int *h) {
  ::SDL_GetWindowSizeInPixels(window, w, h);
  return true;
}

// ---- Joysticks and gamepads ----

namespace {

SDL_JoystickID *ListDevices(int *count, bool gamepads_only) {
  int n = ::SDL_NumJoysticks();
  if (n < 0) n = 0;
  SDL_JoystickID *ids = static_cast<SDL_JoystickID *>(::SDL_malloc(sizeof(SDL_JoystickID) * (size_t)(n + 1)));
  if (!ids) {
    if (count) *count = 0;
    return nullptr;
  }
  int k = 0;
  for (int i = 0; i < n; i++) {
    if (gamepads_only && !::SDL_IsGameController(i)) continue;
    SDL_JoystickID id = IdForDeviceIndex(i);
    if (id) ids[k++] = id;
  }
  ids[k] = 0;
  if (count) *count = k;
  return ids;
}

}  // namespace

SDL_JoystickID *SDL_GetJoysticks(int *count) { return ListDevices(count, false); }
SDL_JoystickID *SDL_GetGamepads(int *count) { return ListDevices(count, true); }

bool SDL_IsGamepad(SDL_JoystickID id) {
  int index = DeviceIndexForId(id);
  return index >= 0 && ::SDL_IsGameController(index);
}

const char *SDL_GetJoystickNameForID(SDL_JoystickID id) {
  int index = DeviceIndexForId(id);
  return index < 0 ? nullptr : ::SDL_JoystickNameForIndex(index);
}

const char *SDL_GetGamepadNameForID(SDL_JoystickID id) {
  int index = DeviceIndexForId(id);
  return index < 0 ? nullptr : ::SDL_GameControllerNameForIndex(index);
}

SDL_Joystick *SDL_OpenJoystick(SDL_JoystickID id) {
  int index = DeviceIndexForId(id);
  if (index < 0) {
    SDL_SetError("Joystick %u is not connected", (unsigned)id);
    return nullptr;
  }
  return reinterpret_cast<SDL_Joystick *>(::SDL_JoystickOpen(index));
}

void SDL_CloseJoystick(SDL_Joystick *joystick) {
  if (joystick) ::SDL_JoystickClose(reinterpret_cast<::SDL_Joystick *>(joystick));
}

SDL_JoystickID SDL_GetJoystickID(SDL_Joystick *joystick) {
  return joystick ? IdFromInstance(::SDL_JoystickInstanceID(reinterpret_cast<::SDL_Joystick *>(joystick))) : 0;
}

const char *SDL_GetJoystickName(SDL_Joystick *joystick) {
  return joystick ? ::SDL_JoystickName(reinterpret_cast<::SDL_Joystick *>(joystick)) : nullptr;
}

SDL_Gamepad *SDL_OpenGamepad(SDL_JoystickID id) {
  int index = DeviceIndexForId(id);
  if (index < 0) {
    SDL_SetError("Gamepad %u is not connected", (unsigned)id);
    return nullptr;
  }
  return reinterpret_cast<SDL_Gamepad *>(::SDL_GameControllerOpen(index));
}

void SDL_CloseGamepad(SDL_Gamepad *gamepad) {
  if (gamepad) ::SDL_GameControllerClose(reinterpret_cast<::SDL_GameController *>(gamepad));
}

SDL_Joystick *SDL_GetGamepadJoystick(SDL_Gamepad *gamepad) {
  if (!gamepad) return nullptr;
  return reinterpret_cast<SDL_Joystick *>(
      ::SDL_GameControllerGetJoystick(reinterpret_cast<::SDL_GameController *>(gamepad)));
}

SDL_JoystickID SDL_GetGamepadID(SDL_Gamepad *gamepad) { return SDL_GetJoystickID(SDL_GetGamepadJoystick(gamepad)); }

const char *SDL_GetGamepadName(SDL_Gamepad *gamepad) {
  return gamepad ? ::SDL_GameControllerName(reinterpret_cast<::SDL_GameController *>(gamepad)) : nullptr;
}

int SDL_GetGamepadPlayerIndex(SDL_Gamepad *gamepad) {
  return gamepad ? ::SDL_GameControllerGetPlayerIndex(reinterpret_cast<::SDL_GameController *>(gamepad)) : -1;
}

bool SDL_SetGamepadPlayerIndex(SDL_Gamepad *gamepad, int player_index) {
  if (!gamepad) return SDL_SetError("Invalid gamepad");
  ::SDL_GameControllerSetPlayerIndex(reinterpret_cast<::SDL_GameController *>(gamepad), player_index);
  return true;
}

const char *SDL_GetGamepadStringForButton(SDL_GamepadButton button) {
  return ::SDL_GameControllerGetStringForButton((::SDL_GameControllerButton)button);
}

const char *SDL_GetGamepadStringForAxis(SDL_GamepadAxis axis) {
  return ::SDL_GameControllerGetStringForAxis((::SDL_GameControllerAxis)axis);
}

namespace {
::SDL_GameController *Pad(SDL_Gamepad *gamepad) { return reinterpret_cast<::SDL_GameController *>(gamepad); }
}  // namespace

bool SDL_GetGamepadButton(SDL_Gamepad *gamepad, SDL_GamepadButton button) {
  return gamepad && ::SDL_GameControllerGetButton(Pad(gamepad), (::SDL_GameControllerButton)button) != 0;
}

Sint16 SDL_GetGamepadAxis(SDL_Gamepad *gamepad, SDL_GamepadAxis axis) {
  return gamepad ? ::SDL_GameControllerGetAxis(Pad(gamepad), (::SDL_GameControllerAxis)axis) : 0;
}

char *SDL_GetGamepadMapping(SDL_Gamepad *gamepad) {
  return gamepad ? ::SDL_GameControllerMapping(Pad(gamepad)) : nullptr;
}

SDL_GUID SDL_GetGamepadGUIDForID(SDL_JoystickID id) {
  SDL_GUID guid{};
  int index = DeviceIndexForId(id);
  if (index < 0) return guid;
  ::SDL_JoystickGUID g = ::SDL_JoystickGetDeviceGUID(index);
  std::memcpy(guid.data, g.data, sizeof guid.data);
  return guid;
}

void SDL_GUIDToString(SDL_GUID guid, char *pszGUID, int cbGUID) {
  ::SDL_JoystickGUID g;
  std::memcpy(g.data, guid.data, sizeof g.data);
  ::SDL_JoystickGetGUIDString(g, pszGUID, cbGUID);
}

bool SDL_GamepadHasSensor(SDL_Gamepad *gamepad, SDL_SensorType type) {
  return gamepad && ::SDL_GameControllerHasSensor(Pad(gamepad), (::SDL_SensorType)type) == SDL_TRUE;
}

bool SDL_SetGamepadSensorEnabled(SDL_Gamepad *gamepad, SDL_SensorType type, bool enabled) {
  if (!gamepad) return SDL_SetError("Invalid gamepad");
  return Ok(::SDL_GameControllerSetSensorEnabled(Pad(gamepad), (::SDL_SensorType)type, enabled ? SDL_TRUE : SDL_FALSE));
}

bool SDL_GetGamepadSensorData(SDL_Gamepad *gamepad, SDL_SensorType type, float *data, int num_values) {
  if (!gamepad) return SDL_SetError("Invalid gamepad");
  return Ok(::SDL_GameControllerGetSensorData(Pad(gamepad), (::SDL_SensorType)type, data, num_values));
}

SDL_JoystickID SDL_AttachVirtualJoystick(const SDL_VirtualJoystickDesc *desc) {
  if (!desc || desc->version < sizeof(SDL_VirtualJoystickDesc)) {
    SDL_SetError("Invalid virtual joystick description (use SDL_INIT_INTERFACE)");
    return 0;
  }
  ::SDL_VirtualJoystickDesc d;
  std::memset(&d, 0, sizeof(d));
  d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  d.type = desc->type;  // the joystick type numbers are the same in SDL2 and SDL3
  d.naxes = desc->naxes;
  d.nbuttons = desc->nbuttons;
  d.nhats = desc->nhats;
  d.vendor_id = desc->vendor_id;
  d.product_id = desc->product_id;
  d.button_mask = desc->button_mask;
  d.axis_mask = desc->axis_mask;
  d.name = desc->name;
  int index = ::SDL_JoystickAttachVirtualEx(&d);
  return index < 0 ? 0 : IdForDeviceIndex(index);
}

bool SDL_DetachVirtualJoystick(SDL_JoystickID id) {
  int index = DeviceIndexForId(id);
  if (index < 0) return SDL_SetError("Joystick %u is not connected", (unsigned)id);
  return Ok(::SDL_JoystickDetachVirtual(index));
}

bool SDL_SetJoystickVirtualButton(SDL_Joystick *joystick, int button, bool down) {
  return Ok(::SDL_JoystickSetVirtualButton(reinterpret_cast<::SDL_Joystick *>(joystick), button,
                                           down ? SDL_PRESSED : SDL_RELEASED));
}

bool SDL_SetJoystickVirtualAxis(SDL_Joystick *joystick, int axis, Sint16 value) {
  return Ok(::SDL_JoystickSetVirtualAxis(reinterpret_cast<::SDL_Joystick *>(joystick), axis, value));
}

// ---- Events ----

namespace {

SDL_EventType WindowEventType(Uint8 sdl2_window_event) {
  switch (sdl2_window_event) {
    case ::SDL_WINDOWEVENT_SHOWN: return SDL_EVENT_WINDOW_SHOWN;
    case ::SDL_WINDOWEVENT_HIDDEN: return SDL_EVENT_WINDOW_HIDDEN;
    case ::SDL_WINDOWEVENT_EXPOSED: return SDL_EVENT_WINDOW_EXPOSED;
    case ::SDL_WINDOWEVENT_MOVED: return SDL_EVENT_WINDOW_MOVED;
    case ::SDL_WINDOWEVENT_RESIZED: return SDL_EVENT_WINDOW_RESIZED;
    case ::SDL_WINDOWEVENT_SIZE_CHANGED: return SDL_EVENT_WINDOW_PIXEL_SIZE_CHANGED;
    case ::SDL_WINDOWEVENT_MINIMIZED: return SDL_EVENT_WINDOW_MINIMIZED;
    case ::SDL_WINDOWEVENT_MAXIMIZED: return SDL_EVENT_WINDOW_MAXIMIZED;
    case ::SDL_WINDOWEVENT_RESTORED: return SDL_EVENT_WINDOW_RESTORED;
    case ::SDL_WINDOWEVENT_ENTER: return SDL_EVENT_WINDOW_MOUSE_ENTER;
    case ::SDL_WINDOWEVENT_LEAVE: return SDL_EVENT_WINDOW_MOUSE_LEAVE;
    case ::SDL_WINDOWEVENT_FOCUS_GAINED: return SDL_EVENT_WINDOW_FOCUS_GAINED;
    case ::SDL_WINDOWEVENT_FOCUS_LOST: return SDL_EVENT_WINDOW_FOCUS_LOST;
    case ::SDL_WINDOWEVENT_CLOSE: return SDL_EVENT_WINDOW_CLOSE_REQUESTED;
    default: return SDL_EVENT_FIRST;
  }
}

// The text of the last text-input event handed out (SDL3 lends it until the next poll).
char s_text[sizeof(::SDL_TextInputEvent::text) + 1];
// The last SDL2 event that PollEventWithNative handed out.
::SDL_Event s_native;

// Fills out with the SDL3 form of an SDL2 event; false for events without one here.
bool ConvertEvent(const ::SDL_Event &in, SDL_Event *out) {
  SDL_Event e;
  std::memset(&e, 0, sizeof(e));
  e.common.timestamp = Nanoseconds(in.common.timestamp);
  switch (in.type) {
    case ::SDL_QUIT: e.type = SDL_EVENT_QUIT; break;
    case ::SDL_WINDOWEVENT:
      e.type = WindowEventType(in.window.event);
      if (e.type == SDL_EVENT_FIRST) return false;
      e.window.windowID = in.window.windowID;
      e.window.data1 = in.window.data1;
      e.window.data2 = in.window.data2;
      break;
    case ::SDL_KEYDOWN:
    case ::SDL_KEYUP:
      e.type = in.type == ::SDL_KEYDOWN ? SDL_EVENT_KEY_DOWN : SDL_EVENT_KEY_UP;
      e.key.windowID = in.key.windowID;
      e.key.scancode = in.key.keysym.scancode;
      e.key.key = (SDL_Keycode)in.key.keysym.sym;
      e.key.mod = in.key.keysym.mod;
      e.key.raw = (Uint16)in.key.keysym.scancode;
      e.key.down = in.key.state == SDL_PRESSED;
      e.key.repeat = in.key.repeat != 0;
      break;
    case ::SDL_MOUSEBUTTONDOWN:
    case ::SDL_MOUSEBUTTONUP:
      e.type = in.type == ::SDL_MOUSEBUTTONDOWN ? SDL_EVENT_MOUSE_BUTTON_DOWN : SDL_EVENT_MOUSE_BUTTON_UP;
      e.button.windowID = in.button.windowID;
      e.button.which = in.button.which;
      e.button.button = in.button.button;
      e.button.down = in.button.state == SDL_PRESSED;
      e.button.clicks = in.button.clicks;
      e.button.x = (float)in.button.x;
      e.button.y = (float)in.button.y;
      break;
    case ::SDL_MOUSEMOTION:
      e.type = SDL_EVENT_MOUSE_MOTION;
      e.motion.windowID = in.motion.windowID;
      e.motion.which = in.motion.which;
      e.motion.state = in.motion.state;
      e.motion.x = (float)in.motion.x;
      e.motion.y = (float)in.motion.y;
      e.motion.xrel = (float)in.motion.xrel;
      e.motion.yrel = (float)in.motion.yrel;
      break;
    case ::SDL_TEXTINPUT:
      std::memcpy(s_text, in.text.text, sizeof in.text.text);
      s_text[sizeof in.text.text] = '\0';
      e.type = SDL_EVENT_TEXT_INPUT;
      e.text.windowID = in.text.windowID;
      e.text.text = s_text;
      break;
    case ::SDL_MOUSEWHEEL:
      e.type = SDL_EVENT_MOUSE_WHEEL;
      e.wheel.windowID = in.wheel.windowID;
      e.wheel.which = in.wheel.which;
      e.wheel.x = in.wheel.preciseX;
      e.wheel.y = in.wheel.preciseY;
      e.wheel.direction =
          in.wheel.direction == ::SDL_MOUSEWHEEL_FLIPPED ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
      e.wheel.mouse_x = (float)in.wheel.mouseX;
      e.wheel.mouse_y = (float)in.wheel.mouseY;
      break;
    case ::SDL_JOYAXISMOTION:
      e.type = SDL_EVENT_JOYSTICK_AXIS_MOTION;
      e.jaxis.which = IdFromInstance(in.jaxis.which);
      e.jaxis.axis = in.jaxis.axis;
      e.jaxis.value = in.jaxis.value;
      break;
    case ::SDL_JOYBUTTONDOWN:
    case ::SDL_JOYBUTTONUP:
      e.type = in.type == ::SDL_JOYBUTTONDOWN ? SDL_EVENT_JOYSTICK_BUTTON_DOWN : SDL_EVENT_JOYSTICK_BUTTON_UP;
      e.jbutton.which = IdFromInstance(in.jbutton.which);
      e.jbutton.button = in.jbutton.button;
      e.jbutton.down = in.jbutton.state == SDL_PRESSED;
      break;
    case ::SDL_JOYDEVICEADDED:  // SDL2 gives the device index here
      e.type = SDL_EVENT_JOYSTICK_ADDED;
      e.jdevice.which = IdForDeviceIndex(in.jdevice.which);
      if (!e.jdevice.which) return false;
      break;
    case ::SDL_JOYDEVICEREMOVED:
      e.type = SDL_EVENT_JOYSTICK_REMOVED;
      e.jdevice.which = IdFromInstance(in.jdevice.which);
      break;
    case ::SDL_CONTROLLERAXISMOTION:
      e.type = SDL_EVENT_GAMEPAD_AXIS_MOTION;
      e.gaxis.which = IdFromInstance(in.caxis.which);
      e.gaxis.axis = in.caxis.axis;
      e.gaxis.value = in.caxis.value;
      break;
    case ::SDL_CONTROLLERBUTTONDOWN:
    case ::SDL_CONTROLLERBUTTONUP:
      e.type = in.type == ::SDL_CONTROLLERBUTTONDOWN ? SDL_EVENT_GAMEPAD_BUTTON_DOWN : SDL_EVENT_GAMEPAD_BUTTON_UP;
      e.gbutton.which = IdFromInstance(in.cbutton.which);
      e.gbutton.button = in.cbutton.button;
      e.gbutton.down = in.cbutton.state == SDL_PRESSED;
      break;
    case ::SDL_CONTROLLERDEVICEADDED:  // device index, as for joysticks
      e.type = SDL_EVENT_GAMEPAD_ADDED;
      e.gdevice.which = IdForDeviceIndex(in.cdevice.which);
      if (!e.gdevice.which) return false;
      break;
    case ::SDL_CONTROLLERDEVICEREMOVED:
    case ::SDL_CONTROLLERDEVICEREMAPPED:
      e.type = in.type == ::SDL_CONTROLLERDEVICEREMOVED ? SDL_EVENT_GAMEPAD_REMOVED : SDL_EVENT_GAMEPAD_REMAPPED;
      e.gdevice.which = IdFromInstance(in.cdevice.which);
      break;
    default:
      if (in.type >= ::SDL_USEREVENT && in.type <= ::SDL_LASTEVENT) {
        e.type = in.type;
        e.user.windowID = in.user.windowID;
        e.user.code = in.user.code;
        e.user.data1 = in.user.data1;
        e.user.data2 = in.user.data2;
        break;
      }
      return false;
  }
  if (out) *out = e;
  return true;
}

}  // namespace

bool SDL_PollEvent(SDL_Event *event) {
  ::SDL_Event in;
  while (::SDL_PollEvent(&in)) {
    if (ConvertEvent(in, event)) return true;
  }
  return false;
}

bool SDL_WaitEventTimeout(SDL_Event *event, Sint32 timeout_ms) {
  Uint64 start = ::SDL_GetTicks64();
  for (;;) {
    Sint32 left = timeout_ms;
    if (timeout_ms >= 0) {
      Uint64 spent = ::SDL_GetTicks64() - start;
      left = spent >= (Uint64)timeout_ms ? 0 : timeout_ms - (Sint32)spent;
    }
    ::SDL_Event in;
    if (!::SDL_WaitEventTimeout(&in, left)) return false;
    if (ConvertEvent(in, event)) return true;
  }
}

void SDL_PumpEvents() { ::SDL_PumpEvents(); }

void SDL_FlushEvent(Uint32 type) { ::SDL_FlushEvent(type); }

bool PollEventWithNative(SDL_Event *event, const void **native) {
  if (!::SDL_PollEvent(&s_native)) return false;
  if (!ConvertEvent(s_native, event) && event) {
    std::memset(event, 0, sizeof(*event));
    event->type = SDL_EVENT_FIRST;
  }
  if (native) *native = &s_native;
  return true;
}

namespace {

// SDL2 carries at most 31 bytes of text per event: longer text goes as several events,
// cut between UTF-8 sequences.
bool PushText(const SDL_TextInputEvent &in) {
  const char *text = in.text ? in.text : "";
  size_t len = std::strlen(text);
  size_t room = sizeof(::SDL_TextInputEvent::text) - 1;
  do {
    size_t take = len < room ? len : room;
    while (take < len && take > 0 && ((unsigned char)text[take] & 0xC0) == 0x80) take--;
    ::SDL_Event out;
    std::memset(&out, 0, sizeof(out));
    out.type = ::SDL_TEXTINPUT;
    out.text.timestamp = ::SDL_GetTicks();
    out.text.windowID = in.windowID;
    std::memcpy(out.text.text, text, take);
    if (::SDL_PushEvent(&out) != 1) return false;
    text += take;
    len -= take;
  } while (len > 0);
  return true;
}

}  // namespace

bool SDL_PushEvent(SDL_Event *event) {
  if (!event) return SDL_SetError("Invalid event");
  ::SDL_Event out;
  std::memset(&out, 0, sizeof(out));
  out.common.timestamp = ::SDL_GetTicks();
  if (event->type == SDL_EVENT_QUIT) {
    out.type = ::SDL_QUIT;
  } else if (event->type == SDL_EVENT_KEY_DOWN || event->type == SDL_EVENT_KEY_UP) {
    out.type = event->type == SDL_EVENT_KEY_DOWN ? ::SDL_KEYDOWN : ::SDL_KEYUP;
    out.key.windowID = event->key.windowID;
    out.key.state = event->key.down ? SDL_PRESSED : SDL_RELEASED;
    out.key.repeat = event->key.repeat ? 1 : 0;
    out.key.keysym.scancode = (::SDL_Scancode)event->key.scancode;
    out.key.keysym.sym = (::SDL_Keycode)event->key.key;
    out.key.keysym.mod = event->key.mod;
  } else if (event->type == SDL_EVENT_TEXT_INPUT) {
    return PushText(event->text);
  } else if (event->type == SDL_EVENT_MOUSE_MOTION) {
    out.type = ::SDL_MOUSEMOTION;
    out.motion.windowID = event->motion.windowID;
    out.motion.which = event->motion.which;
    out.motion.state = event->motion.state;
    out.motion.x = (Sint32)std::lround(event->motion.x);
    out.motion.y = (Sint32)std::lround(event->motion.y);
    out.motion.xrel = (Sint32)std::lround(event->motion.xrel);
    out.motion.yrel = (Sint32)std::lround(event->motion.yrel);
  } else if (event->type == SDL_EVENT_MOUSE_BUTTON_DOWN || event->type == SDL_EVENT_MOUSE_BUTTON_UP) {
    out.type = event->type == SDL_EVENT_MOUSE_BUTTON_DOWN ? ::SDL_MOUSEBUTTONDOWN : ::SDL_MOUSEBUTTONUP;
    out.button.windowID = event->button.windowID;
    out.button.which = event->button.which;
    out.button.button = event->button.button;
    out.button.state = event->button.down ? SDL_PRESSED : SDL_RELEASED;
    out.button.clicks = event->button.clicks;
    out.button.x = (Sint32)std::lround(event->button.x);
    out.button.y = (Sint32)std::lround(event->button.y);
  } else if (event->type >= SDL_EVENT_USER && event->type <= SDL_EVENT_LAST) {
    out.type = event->type;
    out.user.windowID = event->user.windowID;
    out.user.code = event->user.code;
    out.user.data1 = event->user.data1;
    out.user.data2 = event->user.data2;
  } else {
    return SDL_SetError("Event type 0x%x cannot be pushed", (unsigned)event->type);
  }
  return ::SDL_PushEvent(&out) == 1;
}

// ---- Audio ----

// An SDL3 audio stream over SDL2: a byte queue in one format. A stream opened on a
// device is drained by the device's callback, which first asks the stream's own
// callback for whatever the queue lacks.
struct SDL_AudioStream {
  ::SDL_mutex *lock;
  SDL_AudioSpec spec;
  Uint8 *queue;  // ring of `capacity` bytes
  size_t capacity;
  size_t head;
  size_t count;
  SDL_AudioStreamCallback callback;
  void *userdata;
  ::SDL_AudioDeviceID device;  // 0 = not bound
  Uint8 silence;
};

namespace {

constexpr SDL_AudioDeviceID kPhysicalPlaybackBase = 0x10000u;

bool ValidSpec(const SDL_AudioSpec *spec) {
  return spec && SDL_AUDIO_BYTESIZE(spec->format) > 0 && spec->channels >= 1 && spec->channels <= 8 && spec->freq > 0;
}

bool QueueReserve(SDL_AudioStream *s, size_t need) {
  if (need <= s->capacity) return true;
  size_t cap = s->capacity ? s->capacity : 4096;
  while (cap < need) cap *= 2;
  Uint8 *q = static_cast<Uint8 *>(std::malloc(cap));
  if (!q) return false;
  for (size_t i = 0; i < s->count; i++) q[i] = s->queue[(s->head + i) % s->capacity];
  std::free(s->queue);
  s->queue = q;
  s->capacity = cap;
  s->head = 0;
  return true;
}

size_t QueueTake(SDL_AudioStream *s, Uint8 *dst, size_t len) {
  size_t n = len < s->count ? len : s->count;
  for (size_t done = 0; done < n;) {
    size_t run = s->capacity - s->head;
    if (run > n - done) run = n - done;
    std::memcpy(dst + done, s->queue + s->head, run);
    s->head = (s->head + run) % s->capacity;
    done += run;
  }
  s->count -= n;
  if (s->count == 0) s->head = 0;
  return n;
}

void SDLCALL DeviceCallback(void *userdata, Uint8 *out, int len) {
  SDL_AudioStream *s = static_cast<SDL_AudioStream *>(userdata);
  ::SDL_LockMutex(s->lock);
  if (s->callback && s->count < (size_t)len) {
    s->callback(s->userdata, s, len - (int)s->count, len);
  }
  size_t n = QueueTake(s, out, (size_t)len);
  ::SDL_UnlockMutex(s->lock);
  if (n < (size_t)len) std::memset(out + n, s->silence, (size_t)len - n);
}

SDL_AudioStream *NewStream(const SDL_AudioSpec &spec) {
  SDL_AudioStream *s = static_cast<SDL_AudioStream *>(std::calloc(1, sizeof(SDL_AudioStream)));
  if (!s) {
    SDL_SetError("Out of memory");
    return nullptr;
  }
  s->lock = ::SDL_CreateMutex();
  if (!s->lock) {
    std::free(s);
    return nullptr;
  }
  s->spec = spec;
  s->silence = spec.format == SDL_AUDIO_U8 ? 0x80 : 0x00;
  return s;
}

// Sample frames per device buffer: SDL3's hint when given, else about 20 ms.
Uint16 DeviceSampleFrames(int freq) {
  if (const char *hint = ::SDL_GetHint("SDL_AUDIO_DEVICE_SAMPLE_FRAMES")) {
    long n = std::strtol(hint, nullptr, 10);
    if (n > 0 && n <= 32768) return (Uint16)n;
  }
  return freq <= 22050 ? 512 : freq <= 48000 ? 1024 : 2048;
}

}  // namespace

SDL_AudioDeviceID *SDL_GetAudioPlaybackDevices(int *count) {
  int n = ::SDL_GetNumAudioDevices(0);
  if (n < 0) n = 0;
  SDL_AudioDeviceID *ids = static_cast<SDL_AudioDeviceID *>(::SDL_malloc(sizeof(SDL_AudioDeviceID) * (size_t)(n + 1)));
  if (!ids) {
    if (count) *count = 0;
    return nullptr;
  }
  for (int i = 0; i < n; i++) ids[i] = kPhysicalPlaybackBase + (SDL_AudioDeviceID)i;
  ids[n] = 0;
  if (count) *count = n;
  return ids;
}

const char *SDL_GetAudioDeviceName(SDL_AudioDeviceID devid) {
  if (devid >= kPhysicalPlaybackBase && devid < kPhysicalPlaybackBase + 0x10000u) {
    return ::SDL_GetAudioDeviceName((int)(devid - kPhysicalPlaybackBase), 0);
  }
  SDL_SetError("Invalid audio device %u", (unsigned)devid);
  return nullptr;
}

SDL_AudioStream *SDL_OpenAudioDeviceStream(SDL_AudioDeviceID devid, const SDL_AudioSpec *spec,
                                           SDL_AudioStreamCallback callback, void *userdata) {
  const char *name = nullptr;
  if (devid != SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK) {
    name = SDL_GetAudioDeviceName(devid);
    if (!name) return nullptr;
  }
  if (spec && !ValidSpec(spec)) {
    SDL_SetError("Invalid audio format");
    return nullptr;
  }
  SDL_AudioSpec want_spec = spec ? *spec : SDL_AudioSpec{SDL_AUDIO_S16LE, 2, 48000};
  SDL_AudioStream *s = NewStream(want_spec);
  if (!s) return nullptr;
  s->callback = callback;
  s->userdata = userdata;

  ::SDL_AudioSpec want, have;
  std::memset(&want, 0, sizeof(want));
  want.freq = want_spec.freq;
  want.format = (::SDL_AudioFormat)want_spec.format;  // SDL2 numbers its formats the same way
  want.channels = (Uint8)want_spec.channels;
  want.samples = DeviceSampleFrames(want_spec.freq);
  want.callback = DeviceCallback;
  want.userdata = s;
  // Without a requested format the device's own is taken; otherwise SDL2 converts.
  int changes = spec ? 0 : SDL_AUDIO_ALLOW_ANY_CHANGE;
  s->device = ::SDL_OpenAudioDevice(name, 0, &want, &have, changes);
  if (s->device == 0) {
    SDL_DestroyAudioStream(s);
    return nullptr;
  }
  if (!spec) {
    s->spec = SDL_AudioSpec{(SDL_AudioFormat)have.format, have.channels, have.freq};
    s->silence = have.silence;
  }
  return s;  // SDL2 opens devices paused, as SDL3 does
}

SDL_AudioStream *SDL_CreateAudioStream(const SDL_AudioSpec *src_spec, const SDL_AudioSpec *dst_spec) {
  const SDL_AudioSpec *spec = src_spec ? src_spec : dst_spec;
  if (!ValidSpec(spec) || (dst_spec && !ValidSpec(dst_spec))) {
    SDL_SetError("Invalid audio format");
    return nullptr;
  }
  if (src_spec && dst_spec &&
      (src_spec->format != dst_spec->format || src_spec->channels != dst_spec->channels ||
       src_spec->freq != dst_spec->freq)) {
    SDL_SetError("Audio format conversion is not offered over SDL2");
    return nullptr;
  }
  return NewStream(*spec);
}

void SDL_DestroyAudioStream(SDL_AudioStream *stream) {
  if (!stream) return;
  if (stream->device) ::SDL_CloseAudioDevice(stream->device);  // waits for a running callback
  ::SDL_DestroyMutex(stream->lock);
  std::free(stream->queue);
  std::free(stream);
}

SDL_AudioDeviceID SDL_GetAudioStreamDevice(SDL_AudioStream *stream) { return stream ? stream->device : 0; }

bool SDL_GetAudioStreamFormat(SDL_AudioStream *stream, SDL_AudioSpec *src_spec, SDL_AudioSpec *dst_spec) {
  if (!stream) return SDL_SetError("Invalid audio stream");
  if (src_spec) *src_spec = stream->spec;
  if (dst_spec) *dst_spec = stream->spec;
  return true;
}

bool SDL_PutAudioStreamData(SDL_AudioStream *stream, const void *buf, int len) {
  if (!stream || (!buf && len > 0) || len < 0) return SDL_SetError("Invalid audio stream data");
  if (len % SDL_AUDIO_FRAMESIZE(stream->spec) != 0) return SDL_SetError("Partial audio frame");
  ::SDL_LockMutex(stream->lock);
  bool ok = QueueReserve(stream, stream->count + (size_t)len);
  if (ok) {
    const Uint8 *src = static_cast<const Uint8 *>(buf);
    size_t tail = (stream->head + stream->count) % stream->capacity;
    for (size_t done = 0; done < (size_t)len;) {
      size_t run = stream->capacity - tail;
      if (run > (size_t)len - done) run = (size_t)len - done;
      std::memcpy(stream->queue + tail, src + done, run);
      tail = (tail + run) % stream->capacity;
      done += run;
    }
    stream->count += (size_t)len;
  }
  ::SDL_UnlockMutex(stream->lock);
  return ok ? true : SDL_SetError("Out of memory");
}

int SDL_GetAudioStreamData(SDL_AudioStream *stream, void *buf, int len) {
  if (!stream || (!buf && len > 0) || len < 0) {
    SDL_SetError("Invalid audio stream read");
    return -1;
  }
  int frame = SDL_AUDIO_FRAMESIZE(stream->spec);
  ::SDL_LockMutex(stream->lock);
  size_t n = QueueTake(stream, static_cast<Uint8 *>(buf), (size_t)(len - len % frame));
  ::SDL_UnlockMutex(stream->lock);
  return (int)n;
}

int SDL_GetAudioStreamAvailable(SDL_AudioStream *stream) { return SDL_GetAudioStreamQueued(stream); }

int SDL_GetAudioStreamQueued(SDL_AudioStream *stream) {
  if (!stream) {
    SDL_SetError("Invalid audio stream");
    return -1;
  }
  ::SDL_LockMutex(stream->lock);
  int n = (int)stream->count;
  ::SDL_UnlockMutex(stream->lock);
  return n;
}

bool SDL_FlushAudioStream(SDL_AudioStream *stream) { return stream ? true : SDL_SetError("Invalid audio stream"); }

bool SDL_ClearAudioStream(SDL_AudioStream *stream) {
  if (!stream) return SDL_SetError("Invalid audio stream");
  ::SDL_LockMutex(stream->lock);
  stream->head = 0;
  stream->count = 0;
  ::SDL_UnlockMutex(stream->lock);
  return true;
}

bool SDL_LockAudioStream(SDL_AudioStream *stream) {
  if (!stream) return SDL_SetError("Invalid audio stream");
  ::SDL_LockMutex(stream->lock);
  return true;
}

bool SDL_UnlockAudioStream(SDL_AudioStream *stream) {
  if (!stream) return SDL_SetError("Invalid audio stream");
  ::SDL_UnlockMutex(stream->lock);
  return true;
}

bool SDL_PauseAudioDevice(SDL_AudioDeviceID devid) {
  if (devid == 0) return SDL_SetError("Invalid audio device");
  ::SDL_PauseAudioDevice(devid, 1);
  return true;
}

bool SDL_ResumeAudioDevice(SDL_AudioDeviceID devid) {
  if (devid == 0) return SDL_SetError("Invalid audio device");
  ::SDL_PauseAudioDevice(devid, 0);
  return true;
}

bool SDL_AudioDevicePaused(SDL_AudioDeviceID devid) {
  return devid != 0 && ::SDL_GetAudioDeviceStatus(devid) == ::SDL_AUDIO_PAUSED;
}

bool SDL_PauseAudioStreamDevice(SDL_AudioStream *stream) {
  return SDL_PauseAudioDevice(SDL_GetAudioStreamDevice(stream));
}
bool SDL_ResumeAudioStreamDevice(SDL_AudioStream *stream) {
  return SDL_ResumeAudioDevice(SDL_GetAudioStreamDevice(stream));
}
bool SDL_AudioStreamDevicePaused(SDL_AudioStream *stream) {
  return SDL_AudioDevicePaused(SDL_GetAudioStreamDevice(stream));
}

bool SDL_MixAudio(Uint8 *dst, const Uint8 *src, SDL_AudioFormat format, Uint32 len, float volume) {
  if (!dst || !src) return SDL_SetError("Invalid mix buffers");
  if (SDL_AUDIO_BYTESIZE(format) == 0) return SDL_SetError("Invalid audio format");
  long v = std::lround((double)volume * SDL_MIX_MAXVOLUME);
  if (v <= 0) return true;
  if (v > SDL_MIX_MAXVOLUME) v = SDL_MIX_MAXVOLUME;
  ::SDL_MixAudioFormat(dst, src, (::SDL_AudioFormat)format, len, (int)v);
  return true;
}

}  // namespace krvsdl

#endif  // !KRV_HAVE_SDL3
