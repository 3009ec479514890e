// The host's one window onto SDL: the SDL3 functions, types and event shapes that the
// desktop host uses (window, renderer, textures, events with gamepad events and device
// ids, audio streams, mutexes, timers). With a real SDL3 (KRV_HAVE_SDL3) this header is
// SDL3 itself; otherwise the names below are implemented over SDL2 in sdl3_compat.cpp.
// Every host file includes this header and never an SDL header directly.
// The launcher window uses it too (Dear ImGui's SDL2 backend reads SDL2's own events
// through PollEventWithNative).
#pragma once

#if KRV_HAVE_SDL3

#include <SDL3/SDL.h>

#else

#include <cstddef>
#include <cstdint>

// Opaque handles SDL2 and SDL3 both name this way; the adapter hands SDL2's out as they are.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace krvsdl {

typedef uint8_t Uint8;
typedef int8_t Sint8;
typedef uint16_t Uint16;
typedef int16_t Sint16;
typedef uint32_t Uint32;
typedef int32_t Sint32;
typedef uint64_t Uint64;
typedef int64_t Sint64;

// ---- Initialisation, errors, hints, versions ----
typedef Uint32 SDL_InitFlags;
constexpr SDL_InitFlags SDL_INIT_AUDIO = 0x10u;
constexpr SDL_InitFlags SDL_INIT_VIDEO = 0x20u;
constexpr SDL_InitFlags SDL_INIT_JOYSTICK = 0x200u;
constexpr SDL_InitFlags SDL_INIT_HAPTIC = 0x1000u;
constexpr SDL_InitFlags SDL_INIT_GAMEPAD = 0x2000u;
constexpr SDL_InitFlags SDL_INIT_EVENTS = 0x4000u;
constexpr SDL_InitFlags SDL_INIT_SENSOR = 0x8000u;

bool SDL_Init(SDL_InitFlags flags);
void SDL_Quit();
void SDL_QuitSubSystem(SDL_InitFlags flags);
SDL_InitFlags SDL_WasInit(SDL_InitFlags flags);
void SDL_SetMainReady();
const char *SDL_GetError();
bool SDL_SetError(const char *format, ...) __attribute__((format(printf, 1, 2)));
bool SDL_ClearError();
bool SDL_SetHint(const char *name, const char *value);
const char *SDL_GetHint(const char *name);
// major * 1,000,000 + minor * 1,000 + patch, of the library linked in.
int SDL_GetVersion();
// The same for the headers the adapter was compiled against (SDL_VERSION).
int CompiledVersion();
const char *SDL_GetCurrentVideoDriver();
const char *SDL_GetCurrentAudioDriver();
// The revision text of the SDL library linked in.
const char *SDL_GetRevision();
void SDL_free(void *memory);

#define SDL_HINT_RENDER_DRIVER "SDL_RENDER_DRIVER"
#define SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS "SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS"
#define SDL_HINT_AUDIO_DEVICE_SAMPLE_FRAMES "SDL_AUDIO_DEVICE_SAMPLE_FRAMES"

// ---- Timers ----
Uint64 SDL_GetTicks();  // milliseconds since SDL_Init
Uint64 SDL_GetTicksNS();
void SDL_Delay(Uint32 ms);
Uint64 SDL_GetPerformanceCounter();
Uint64 SDL_GetPerformanceFrequency();

// ---- Mutexes (recursive) ----
struct SDL_Mutex;
SDL_Mutex *SDL_CreateMutex();
void SDL_LockMutex(SDL_Mutex *mutex);
bool SDL_TryLockMutex(SDL_Mutex *mutex);
void SDL_UnlockMutex(SDL_Mutex *mutex);
void SDL_DestroyMutex(SDL_Mutex *mutex);

// ---- Geometry ----
struct SDL_Point {
  int x, y;
};
struct SDL_FPoint {
  float x, y;
};
struct SDL_Rect {
  int x, y, w, h;
};
struct SDL_FRect {
  float x, y, w, h;
};

// ---- Keyboard ----
typedef Uint32 SDL_Keycode;
typedef Uint16 SDL_Keymod;
typedef Uint32 SDL_KeyboardID;
typedef int SDL_Scancode;  // USB usage numbers, the same in SDL2 and SDL3

constexpr SDL_Keycode SDLK_SCANCODE_MASK = 1u << 30;
constexpr SDL_Keycode SDL_SCANCODE_TO_KEYCODE(SDL_Scancode s) { return (SDL_Keycode)s | SDLK_SCANCODE_MASK; }
constexpr SDL_Keycode SDLK_UNKNOWN = 0;
constexpr SDL_Keycode SDLK_RETURN = '\r';
constexpr SDL_Keycode SDLK_ESCAPE = 0x1b;
constexpr SDL_Keycode SDLK_BACKSPACE = '\b';
constexpr SDL_Keycode SDLK_TAB = '\t';
constexpr SDL_Keycode SDLK_SPACE = ' ';
constexpr SDL_Keycode SDLK_F1 = SDL_SCANCODE_TO_KEYCODE(58);
constexpr SDL_Keycode SDLK_F12 = SDL_SCANCODE_TO_KEYCODE(69);
constexpr SDL_Keycode SDLK_RIGHT = SDL_SCANCODE_TO_KEYCODE(79);
constexpr SDL_Keycode SDLK_LEFT = SDL_SCANCODE_TO_KEYCODE(80);
constexpr SDL_Keycode SDLK_DOWN = SDL_SCANCODE_TO_KEYCODE(81);
constexpr SDL_Keycode SDLK_UP = SDL_SCANCODE_TO_KEYCODE(82);
constexpr SDL_Keycode SDLK_KP_ENTER = SDL_SCANCODE_TO_KEYCODE(88);

constexpr SDL_Keymod SDL_KMOD_NONE = 0x0000;
constexpr SDL_Keymod SDL_KMOD_LSHIFT = 0x0001;
constexpr SDL_Keymod SDL_KMOD_RSHIFT = 0x0002;
constexpr SDL_Keymod SDL_KMOD_LCTRL = 0x0040;
constexpr SDL_Keymod SDL_KMOD_RCTRL = 0x0080;
constexpr SDL_Keymod SDL_KMOD_LALT = 0x0100;
constexpr SDL_Keymod SDL_KMOD_RALT = 0x0200;
constexpr SDL_Keymod SDL_KMOD_LGUI = 0x0400;
constexpr SDL_Keymod SDL_KMOD_RGUI = 0x0800;
constexpr SDL_Keymod SDL_KMOD_NUM = 0x1000;
constexpr SDL_Keymod SDL_KMOD_CAPS = 0x2000;
constexpr SDL_Keymod SDL_KMOD_MODE = 0x4000;
constexpr SDL_Keymod SDL_KMOD_SCROLL = 0x8000;
constexpr SDL_Keymod SDL_KMOD_CTRL = SDL_KMOD_LCTRL | SDL_KMOD_RCTRL;
constexpr SDL_Keymod SDL_KMOD_SHIFT = SDL_KMOD_LSHIFT | SDL_KMOD_RSHIFT;
constexpr SDL_Keymod SDL_KMOD_ALT = SDL_KMOD_LALT | SDL_KMOD_RALT;
constexpr SDL_Keymod SDL_KMOD_GUI = SDL_KMOD_LGUI | SDL_KMOD_RGUI;

// One flag per scancode; valid until the next event pump.
const bool *SDL_GetKeyboardState(int *numkeys);
SDL_Keymod SDL_GetModState();
void SDL_SetModState(SDL_Keymod modstate);
SDL_Keycode SDL_GetKeyFromName(const char *name);
const char *SDL_GetKeyName(SDL_Keycode key);
SDL_Scancode SDL_GetScancodeFromName(const char *name);
const char *SDL_GetScancodeName(SDL_Scancode scancode);

// ---- Mouse ----
typedef Uint32 SDL_MouseID;
typedef Uint32 SDL_MouseButtonFlags;
constexpr Uint8 SDL_BUTTON_LEFT = 1;
constexpr Uint8 SDL_BUTTON_MIDDLE = 2;
constexpr Uint8 SDL_BUTTON_RIGHT = 3;
SDL_MouseButtonFlags SDL_GetGlobalMouseState(float *x, float *y);
bool SDL_ShowCursor();
bool SDL_HideCursor();
bool SDL_WarpMouseInWindow(SDL_Window *window, float x, float y);

// ---- Displays and windows ----
typedef Uint32 SDL_DisplayID;  // 0 = none
typedef Uint32 SDL_WindowID;
typedef Uint64 SDL_WindowFlags;
constexpr SDL_WindowFlags SDL_WINDOW_FULLSCREEN = 0x1;
constexpr SDL_WindowFlags SDL_WINDOW_OPENGL = 0x2;
constexpr SDL_WindowFlags SDL_WINDOW_HIDDEN = 0x8;
constexpr SDL_WindowFlags SDL_WINDOW_BORDERLESS = 0x10;
constexpr SDL_WindowFlags SDL_WINDOW_RESIZABLE = 0x20;
constexpr SDL_WindowFlags SDL_WINDOW_MINIMIZED = 0x40;
constexpr SDL_WindowFlags SDL_WINDOW_MAXIMIZED = 0x80;
constexpr SDL_WindowFlags SDL_WINDOW_INPUT_FOCUS = 0x200;
constexpr SDL_WindowFlags SDL_WINDOW_MOUSE_FOCUS = 0x400;
constexpr SDL_WindowFlags SDL_WINDOW_HIGH_PIXEL_DENSITY = 0x2000;
constexpr int SDL_WINDOWPOS_CENTERED = 0x2FFF0000;
constexpr int SDL_WINDOWPOS_UNDEFINED = 0x1FFF0000;

struct SDL_DisplayMode {
  SDL_DisplayID displayID;
  Uint32 format;
  int w, h;
  float pixel_density;
  float refresh_rate;  // 0 when unknown
};

enum SDL_HitTestResult {
  SDL_HITTEST_NORMAL,
  SDL_HITTEST_DRAGGABLE,
  SDL_HITTEST_RESIZE_TOPLEFT,
  SDL_HITTEST_RESIZE_TOP,
  SDL_HITTEST_RESIZE_TOPRIGHT,
  SDL_HITTEST_RESIZE_RIGHT,
  SDL_HITTEST_RESIZE_BOTTOMRIGHT,
  SDL_HITTEST_RESIZE_BOTTOM,
  SDL_HITTEST_RESIZE_BOTTOMLEFT,
  SDL_HITTEST_RESIZE_LEFT,
};
typedef SDL_HitTestResult (*SDL_HitTest)(SDL_Window *window, const SDL_Point *area, void *data);

SDL_Window *SDL_CreateWindow(const char *title, int w, int h, SDL_WindowFlags flags);
void SDL_DestroyWindow(SDL_Window *window);
SDL_WindowID SDL_GetWindowID(SDL_Window *window);
SDL_WindowFlags SDL_GetWindowFlags(SDL_Window *window);
bool SDL_SetWindowTitle(SDL_Window *window, const char *title);
bool SDL_GetWindowSize(SDL_Window *window, int *w, int *h);
bool SDL_SetWindowSize(SDL_Window *window, int w, int h);
bool SDL_GetWindowPosition(SDL_Window *window, int *x, int *y);
bool SDL_SetWindowPosition(SDL_Window *window, int x, int y);
bool SDL_GetWindowBordersSize(SDL_Window *window, int *top, int *left, int *bottom, int *right);
bool SDL_SetWindowFullscreen(SDL_Window *window, bool fullscreen);
bool SDL_SetWindowBordered(SDL_Window *window, bool bordered);
bool SDL_SetWindowHitTest(SDL_Window *window, SDL_HitTest callback, void *data);
bool SDL_MaximizeWindow(SDL_Window *window);
bool SDL_HideWindow(SDL_Window *window);
bool SDL_ShowWindow(SDL_Window *window);
bool SDL_RaiseWindow(SDL_Window *window);
// Pixels per window coordinate times the display's content scale (1 where SDL2 knows none).
float SDL_GetWindowDisplayScale(SDL_Window *window);
SDL_DisplayID SDL_GetPrimaryDisplay();
SDL_DisplayID SDL_GetDisplayForWindow(SDL_Window *window);
bool SDL_GetDisplayBounds(SDL_DisplayID display, SDL_Rect *rect);
bool SDL_GetDisplayUsableBounds(SDL_DisplayID display, SDL_Rect *rect);
// Points at storage of the adapter that the next call for the same display reuses.
const SDL_DisplayMode *SDL_GetCurrentDisplayMode(SDL_DisplayID display);

enum SDL_MessageBoxFlags : Uint32 {
  SDL_MESSAGEBOX_ERROR = 0x10,
  SDL_MESSAGEBOX_WARNING = 0x20,
  SDL_MESSAGEBOX_INFORMATION = 0x40,
};
bool SDL_ShowSimpleMessageBox(SDL_MessageBoxFlags flags, const char *title, const char *message, SDL_Window *window);

// ---- Renderer and textures ----
enum SDL_PixelFormat : Uint32 {
  SDL_PIXELFORMAT_UNKNOWN = 0,
  SDL_PIXELFORMAT_ARGB8888 = 0x16362004u,
  SDL_PIXELFORMAT_XRGB8888 = 0x16161804u,
  SDL_PIXELFORMAT_ABGR8888 = 0x16762004u,
};
// Bytes R, G, B, A in memory (little-endian hosts).
constexpr SDL_PixelFormat SDL_PIXELFORMAT_RGBA32 = SDL_PIXELFORMAT_ABGR8888;

// ---- Surfaces (window icons) ----
struct SDL_Surface;
// Wraps the caller's pixels (not copied; they must outlive the surface).
SDL_Surface *SDL_CreateSurfaceFrom(int width, int height, SDL_PixelFormat format, void *pixels, int pitch);
void SDL_DestroySurface(SDL_Surface *surface);
bool SDL_SetWindowIcon(SDL_Window *window, SDL_Surface *icon);
enum SDL_TextureAccess {
  SDL_TEXTUREACCESS_STATIC,
  SDL_TEXTUREACCESS_STREAMING,
  SDL_TEXTUREACCESS_TARGET,
};
enum SDL_ScaleMode {
  SDL_SCALEMODE_NEAREST,
  SDL_SCALEMODE_LINEAR,
};
typedef Uint32 SDL_BlendMode;
constexpr SDL_BlendMode SDL_BLENDMODE_NONE = 0x0;
constexpr SDL_BlendMode SDL_BLENDMODE_BLEND = 0x1;

int SDL_GetNumRenderDrivers();
const char *SDL_GetRenderDriver(int index);
// name null: SDL's choice, honouring SDL_HINT_RENDER_DRIVER.
SDL_Renderer *SDL_CreateRenderer(SDL_Window *window, const char *name);
void SDL_DestroyRenderer(SDL_Renderer *renderer);
const char *SDL_GetRendererName(SDL_Renderer *renderer);
// 0 off, 1 every refresh, -1 adaptive (refused over SDL2).
bool SDL_SetRenderVSync(SDL_Renderer *renderer, int vsync);
bool SDL_GetRenderVSync(SDL_Renderer *renderer, int *vsync);
bool SDL_GetRenderOutputSize(SDL_Renderer *renderer, int *w, int *h);
bool SDL_SetRenderDrawColor(SDL_Renderer *renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a);
bool SDL_SetRenderDrawBlendMode(SDL_Renderer *renderer, SDL_BlendMode mode);
bool SDL_RenderClear(SDL_Renderer *renderer);
bool SDL_RenderFillRect(SDL_Renderer *renderer, const SDL_FRect *rect);
bool SDL_RenderTexture(SDL_Renderer *renderer, SDL_Texture *texture, const SDL_FRect *src, const SDL_FRect *dst);
bool SDL_RenderPresent(SDL_Renderer *renderer);
SDL_Texture *SDL_CreateTexture(SDL_Renderer *renderer, SDL_PixelFormat format, SDL_TextureAccess access, int w, int h);
void SDL_DestroyTexture(SDL_Texture *texture);
bool SDL_GetTextureSize(SDL_Texture *texture, float *w, float *h);
bool SDL_SetTextureScaleMode(SDL_Texture *texture, SDL_ScaleMode mode);
bool SDL_SetTextureBlendMode(SDL_Texture *texture, SDL_BlendMode mode);
bool SDL_LockTexture(SDL_Texture *texture, const SDL_Rect *rect, void **pixels, int *pitch);
void SDL_UnlockTexture(SDL_Texture *texture);

// ---- OpenGL contexts ----
struct SDL_GLContextState;
typedef SDL_GLContextState *SDL_GLContext;
typedef void (*SDL_FunctionPointer)();
// Only the attributes the host sets; the adapter maps them onto SDL2's.
enum SDL_GLAttr {
  SDL_GL_DOUBLEBUFFER,
  SDL_GL_CONTEXT_MAJOR_VERSION,
  SDL_GL_CONTEXT_MINOR_VERSION,
  SDL_GL_CONTEXT_PROFILE_MASK,
  SDL_GL_DEPTH_SIZE,
};
constexpr int SDL_GL_CONTEXT_PROFILE_CORE = 0x1;
bool SDL_GL_SetAttribute(SDL_GLAttr attr, int value);
SDL_GLContext SDL_GL_CreateContext(SDL_Window *window);
bool SDL_GL_MakeCurrent(SDL_Window *window, SDL_GLContext context);
bool SDL_GL_DestroyContext(SDL_GLContext context);
SDL_FunctionPointer SDL_GL_GetProcAddress(const char *name);
// 0 off, 1 every refresh, -1 adaptive.
bool SDL_GL_SetSwapInterval(int interval);
bool SDL_GL_SwapWindow(SDL_Window *window);
// The window's drawable size in pixels.
bool SDL_GetWindowSizeInPixels(SDL_Window *window, int *w, int *h);

// ---- Joysticks and gamepads ----
// Instance ids are never 0 and never reused while the program runs.
typedef Uint32 SDL_JoystickID;
struct SDL_Joystick;
struct SDL_Gamepad;

enum SDL_JoystickType {
  SDL_JOYSTICK_TYPE_UNKNOWN,
  SDL_JOYSTICK_TYPE_GAMEPAD,
};
enum SDL_GamepadButton {
  SDL_GAMEPAD_BUTTON_INVALID = -1,
  SDL_GAMEPAD_BUTTON_SOUTH,
  SDL_GAMEPAD_BUTTON_EAST,
  SDL_GAMEPAD_BUTTON_WEST,
  SDL_GAMEPAD_BUTTON_NORTH,
  SDL_GAMEPAD_BUTTON_BACK,
  SDL_GAMEPAD_BUTTON_GUIDE,
  SDL_GAMEPAD_BUTTON_START,
  SDL_GAMEPAD_BUTTON_LEFT_STICK,
  SDL_GAMEPAD_BUTTON_RIGHT_STICK,
  SDL_GAMEPAD_BUTTON_LEFT_SHOULDER,
  SDL_GAMEPAD_BUTTON_RIGHT_SHOULDER,
  SDL_GAMEPAD_BUTTON_DPAD_UP,
  SDL_GAMEPAD_BUTTON_DPAD_DOWN,
  SDL_GAMEPAD_BUTTON_DPAD_LEFT,
  SDL_GAMEPAD_BUTTON_DPAD_RIGHT,
  SDL_GAMEPAD_BUTTON_MISC1,
  SDL_GAMEPAD_BUTTON_COUNT = 26,
};
enum SDL_GamepadAxis {
  SDL_GAMEPAD_AXIS_INVALID = -1,
  SDL_GAMEPAD_AXIS_LEFTX,
  SDL_GAMEPAD_AXIS_LEFTY,
  SDL_GAMEPAD_AXIS_RIGHTX,
  SDL_GAMEPAD_AXIS_RIGHTY,
  SDL_GAMEPAD_AXIS_LEFT_TRIGGER,
  SDL_GAMEPAD_AXIS_RIGHT_TRIGGER,
  SDL_GAMEPAD_AXIS_COUNT,
};

// Arrays returned here are released with SDL_free; *count gets the entries.
SDL_JoystickID *SDL_GetJoysticks(int *count);
SDL_JoystickID *SDL_GetGamepads(int *count);
bool SDL_IsGamepad(SDL_JoystickID id);
const char *SDL_GetJoystickNameForID(SDL_JoystickID id);
const char *SDL_GetGamepadNameForID(SDL_JoystickID id);
SDL_Joystick *SDL_OpenJoystick(SDL_JoystickID id);
void SDL_CloseJoystick(SDL_Joystick *joystick);
SDL_JoystickID SDL_GetJoystickID(SDL_Joystick *joystick);
const char *SDL_GetJoystickName(SDL_Joystick *joystick);
SDL_Gamepad *SDL_OpenGamepad(SDL_JoystickID id);
void SDL_CloseGamepad(SDL_Gamepad *gamepad);
SDL_JoystickID SDL_GetGamepadID(SDL_Gamepad *gamepad);
const char *SDL_GetGamepadName(SDL_Gamepad *gamepad);
int SDL_GetGamepadPlayerIndex(SDL_Gamepad *gamepad);  // -1 when none
bool SDL_SetGamepadPlayerIndex(SDL_Gamepad *gamepad, int player_index);
SDL_Joystick *SDL_GetGamepadJoystick(SDL_Gamepad *gamepad);
const char *SDL_GetGamepadStringForButton(SDL_GamepadButton button);
const char *SDL_GetGamepadStringForAxis(SDL_GamepadAxis axis);
bool SDL_GetGamepadButton(SDL_Gamepad *gamepad, SDL_GamepadButton button);
Sint16 SDL_GetGamepadAxis(SDL_Gamepad *gamepad, SDL_GamepadAxis axis);
// The mapping text of an open pad; release it with SDL_free. Null when it has none.
char *SDL_GetGamepadMapping(SDL_Gamepad *gamepad);

struct SDL_GUID {
  Uint8 data[16];
};
SDL_GUID SDL_GetGamepadGUIDForID(SDL_JoystickID id);
// 32 hexadecimal digits and a NUL into a buffer of cbGUID bytes (33 for the whole text).
void SDL_GUIDToString(SDL_GUID guid, char *pszGUID, int cbGUID);

enum SDL_SensorType {
  SDL_SENSOR_INVALID = -1,
  SDL_SENSOR_UNKNOWN,
  SDL_SENSOR_ACCEL,
  SDL_SENSOR_GYRO,
};
bool SDL_GamepadHasSensor(SDL_Gamepad *gamepad, SDL_SensorType type);
bool SDL_SetGamepadSensorEnabled(SDL_Gamepad *gamepad, SDL_SensorType type, bool enabled);
bool SDL_GetGamepadSensorData(SDL_Gamepad *gamepad, SDL_SensorType type, float *data, int num_values);

// Virtual devices (self-tests and tests). Fill with SDL_INIT_INTERFACE first; the
// callbacks of SDL3's record are not offered.
struct SDL_VirtualJoystickDesc {
  Uint32 version;
  Uint16 type;  // SDL_JoystickType
  Uint16 padding;
  Uint16 vendor_id;
  Uint16 product_id;
  Uint16 naxes;
  Uint16 nbuttons;
  Uint16 nballs;
  Uint16 nhats;
  Uint16 ntouchpads;
  Uint16 nsensors;
  Uint16 padding2[2];
  Uint32 button_mask;  // bit n: gamepad button n exists
  Uint32 axis_mask;    // bit n: gamepad axis n exists
  const char *name;
};
SDL_JoystickID SDL_AttachVirtualJoystick(const SDL_VirtualJoystickDesc *desc);  // 0 on failure
bool SDL_DetachVirtualJoystick(SDL_JoystickID id);
bool SDL_SetJoystickVirtualButton(SDL_Joystick *joystick, int button, bool down);
bool SDL_SetJoystickVirtualAxis(SDL_Joystick *joystick, int axis, Sint16 value);

// ---- Events ----
enum SDL_EventType : Uint32 {
  SDL_EVENT_FIRST = 0,
  SDL_EVENT_QUIT = 0x100,
  SDL_EVENT_WINDOW_SHOWN = 0x202,
  SDL_EVENT_WINDOW_HIDDEN,
  SDL_EVENT_WINDOW_EXPOSED,
  SDL_EVENT_WINDOW_MOVED,
  SDL_EVENT_WINDOW_RESIZED,
  SDL_EVENT_WINDOW_PIXEL_SIZE_CHANGED,
  SDL_EVENT_WINDOW_METAL_VIEW_RESIZED,
  SDL_EVENT_WINDOW_MINIMIZED,
  SDL_EVENT_WINDOW_MAXIMIZED,
  SDL_EVENT_WINDOW_RESTORED,
  SDL_EVENT_WINDOW_MOUSE_ENTER,
  SDL_EVENT_WINDOW_MOUSE_LEAVE,
  SDL_EVENT_WINDOW_FOCUS_GAINED,
  SDL_EVENT_WINDOW_FOCUS_LOST,
  SDL_EVENT_WINDOW_CLOSE_REQUESTED,
  SDL_EVENT_KEY_DOWN = 0x300,
  SDL_EVENT_KEY_UP,
  SDL_EVENT_TEXT_EDITING,
  SDL_EVENT_TEXT_INPUT,
  SDL_EVENT_MOUSE_MOTION = 0x400,
  SDL_EVENT_MOUSE_BUTTON_DOWN,
  SDL_EVENT_MOUSE_BUTTON_UP,
  SDL_EVENT_MOUSE_WHEEL,
  SDL_EVENT_JOYSTICK_AXIS_MOTION = 0x600,
  SDL_EVENT_JOYSTICK_BALL_MOTION,
  SDL_EVENT_JOYSTICK_HAT_MOTION,
  SDL_EVENT_JOYSTICK_BUTTON_DOWN,
  SDL_EVENT_JOYSTICK_BUTTON_UP,
  SDL_EVENT_JOYSTICK_ADDED,
  SDL_EVENT_JOYSTICK_REMOVED,
  SDL_EVENT_GAMEPAD_AXIS_MOTION = 0x650,
  SDL_EVENT_GAMEPAD_BUTTON_DOWN,
  SDL_EVENT_GAMEPAD_BUTTON_UP,
  SDL_EVENT_GAMEPAD_ADDED,
  SDL_EVENT_GAMEPAD_REMOVED,
  SDL_EVENT_GAMEPAD_REMAPPED,
  SDL_EVENT_DROP_FILE = 0x1000,
  SDL_EVENT_USER = 0x8000,
  SDL_EVENT_LAST = 0xFFFF,
};

struct SDL_CommonEvent {
  Uint32 type;
  Uint32 reserved;
  Uint64 timestamp;  // nanoseconds
};
struct SDL_QuitEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
};
struct SDL_WindowEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_WindowID windowID;
  Sint32 data1;
  Sint32 data2;
};
struct SDL_KeyboardEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_WindowID windowID;
  SDL_KeyboardID which;
  SDL_Scancode scancode;
  SDL_Keycode key;
  SDL_Keymod mod;
  Uint16 raw;
  bool down;
  bool repeat;
};
struct SDL_MouseMotionEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_WindowID windowID;
  SDL_MouseID which;
  SDL_MouseButtonFlags state;
  float x;
  float y;
  float xrel;
  float yrel;
};
// text is valid until the next poll.
struct SDL_TextInputEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_WindowID windowID;
  const char *text;
};
struct SDL_MouseButtonEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_WindowID windowID;
  SDL_MouseID which;
  Uint8 button;
  bool down;
  Uint8 clicks;
  Uint8 padding;
  float x;
  float y;
};
enum SDL_MouseWheelDirection {
  SDL_MOUSEWHEEL_NORMAL,
  SDL_MOUSEWHEEL_FLIPPED,
};
struct SDL_MouseWheelEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_WindowID windowID;
  SDL_MouseID which;
  float x;
  float y;
  SDL_MouseWheelDirection direction;
  float mouse_x;
  float mouse_y;
};
struct SDL_JoyAxisEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_JoystickID which;
  Uint8 axis;
  Uint8 padding1, padding2, padding3;
  Sint16 value;
  Uint16 padding4;
};
struct SDL_JoyButtonEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_JoystickID which;
  Uint8 button;
  bool down;
  Uint8 padding1, padding2;
};
struct SDL_JoyDeviceEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_JoystickID which;
};
struct SDL_GamepadAxisEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_JoystickID which;
  Uint8 axis;
  Uint8 padding1, padding2, padding3;
  Sint16 value;
  Uint16 padding4;
};
struct SDL_GamepadButtonEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_JoystickID which;
  Uint8 button;
  bool down;
  Uint8 padding1, padding2;
};
struct SDL_GamepadDeviceEvent {
  SDL_EventType type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_JoystickID which;
};
struct SDL_UserEvent {
  Uint32 type;
  Uint32 reserved;
  Uint64 timestamp;
  SDL_WindowID windowID;
  Sint32 code;
  void *data1;
  void *data2;
};

union SDL_Event {
  Uint32 type;
  SDL_CommonEvent common;
  SDL_QuitEvent quit;
  SDL_WindowEvent window;
  SDL_KeyboardEvent key;
  SDL_MouseMotionEvent motion;
  SDL_MouseButtonEvent button;
  SDL_TextInputEvent text;
  SDL_MouseWheelEvent wheel;
  SDL_JoyAxisEvent jaxis;
  SDL_JoyButtonEvent jbutton;
  SDL_JoyDeviceEvent jdevice;
  SDL_GamepadAxisEvent gaxis;
  SDL_GamepadButtonEvent gbutton;
  SDL_GamepadDeviceEvent gdevice;
  SDL_UserEvent user;
  Uint8 padding[128];
};

// Events SDL2 has no SDL3 form for are skipped, never returned.
bool SDL_PollEvent(SDL_Event *event);
bool SDL_WaitEventTimeout(SDL_Event *event, Sint32 timeout_ms);
void SDL_PumpEvents();
// Drops queued events of one type.
void SDL_FlushEvent(Uint32 type);
// Quit, key, text-input, mouse-motion, mouse-button and user events can be pushed;
// other types are refused. Text longer than SDL2 carries in one event goes as several.
bool SDL_PushEvent(SDL_Event *event);
// SDL_PollEvent that also hands out SDL2's own event (an ::SDL_Event, valid until the
// next poll) for code that speaks SDL2, such as Dear ImGui's SDL2 backend. Every SDL2
// event is returned; event->type is SDL_EVENT_FIRST when it has no SDL3 form here.
bool PollEventWithNative(SDL_Event *event, const void **native);

// ---- Audio ----
typedef Uint32 SDL_AudioDeviceID;
constexpr SDL_AudioDeviceID SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK = 0xFFFFFFFFu;

enum SDL_AudioFormat : Uint32 {
  SDL_AUDIO_UNKNOWN = 0x0000u,
  SDL_AUDIO_U8 = 0x0008u,
  SDL_AUDIO_S8 = 0x8008u,
  SDL_AUDIO_S16LE = 0x8010u,
  SDL_AUDIO_S16BE = 0x9010u,
  SDL_AUDIO_S32LE = 0x8020u,
  SDL_AUDIO_S32BE = 0x9020u,
  SDL_AUDIO_F32LE = 0x8120u,
  SDL_AUDIO_F32BE = 0x9120u,
};
constexpr int SDL_AUDIO_BYTESIZE(SDL_AudioFormat f) { return (int)((f & 0xFFu) / 8u); }

struct SDL_AudioSpec {
  SDL_AudioFormat format;
  int channels;
  int freq;
};
constexpr int SDL_AUDIO_FRAMESIZE(const SDL_AudioSpec &s) { return SDL_AUDIO_BYTESIZE(s.format) * s.channels; }

struct SDL_AudioStream;
// Runs on the audio thread when the device wants data: additional_amount bytes are
// needed beyond what the stream holds, total_amount in all.
typedef void (*SDL_AudioStreamCallback)(void *userdata, SDL_AudioStream *stream, int additional_amount,
                                        int total_amount);

// Physical playback devices; release the array with SDL_free.
SDL_AudioDeviceID *SDL_GetAudioPlaybackDevices(int *count);
const char *SDL_GetAudioDeviceName(SDL_AudioDeviceID devid);
// A stream bound to a newly opened device (paused). Over SDL2 the stream keeps the
// format asked for and SDL converts to the device's.
SDL_AudioStream *SDL_OpenAudioDeviceStream(SDL_AudioDeviceID devid, const SDL_AudioSpec *spec,
                                           SDL_AudioStreamCallback callback, void *userdata);
// A stream bound to no device. Over SDL2 the two formats must be equal (null = the other).
SDL_AudioStream *SDL_CreateAudioStream(const SDL_AudioSpec *src_spec, const SDL_AudioSpec *dst_spec);
void SDL_DestroyAudioStream(SDL_AudioStream *stream);
SDL_AudioDeviceID SDL_GetAudioStreamDevice(SDL_AudioStream *stream);
bool SDL_GetAudioStreamFormat(SDL_AudioStream *stream, SDL_AudioSpec *src_spec, SDL_AudioSpec *dst_spec);
bool SDL_PutAudioStreamData(SDL_AudioStream *stream, const void *buf, int len);
int SDL_GetAudioStreamData(SDL_AudioStream *stream, void *buf, int len);  // bytes, or -1
int SDL_GetAudioStreamAvailable(SDL_AudioStream *stream);
int SDL_GetAudioStreamQueued(SDL_AudioStream *stream);
bool SDL_FlushAudioStream(SDL_AudioStream *stream);
bool SDL_ClearAudioStream(SDL_AudioStream *stream);
bool SDL_LockAudioStream(SDL_AudioStream *stream);
bool SDL_UnlockAudioStream(SDL_AudioStream *stream);
bool SDL_PauseAudioStreamDevice(SDL_AudioStream *stream);
bool SDL_ResumeAudioStreamDevice(SDL_AudioStream *stream);
bool SDL_AudioStreamDevicePaused(SDL_AudioStream *stream);
bool SDL_PauseAudioDevice(SDL_AudioDeviceID devid);
bool SDL_ResumeAudioDevice(SDL_AudioDeviceID devid);
bool SDL_AudioDevicePaused(SDL_AudioDeviceID devid);
// Adds src into dst at volume (1.0 = unchanged), clipping.
bool SDL_MixAudio(Uint8 *dst, const Uint8 *src, SDL_AudioFormat format, Uint32 len, float volume);

}  // namespace krvsdl

#ifndef KRV_SDL3_COMPAT_IMPL
using namespace krvsdl;
#define SDL_VERSION (krvsdl::CompiledVersion())
#define SDL_VERSIONNUM_MAJOR(v) ((v) / 1000000)
#define SDL_VERSIONNUM_MINOR(v) (((v) / 1000) % 1000)
#define SDL_VERSIONNUM_MICRO(v) ((v) % 1000)
#define SDL_INIT_INTERFACE(iface)        \
  do {                                   \
    *(iface) = {};                       \
    (iface)->version = sizeof(*(iface)); \
  } while (0)
#endif

#endif  // KRV_HAVE_SDL3
