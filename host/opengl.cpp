// The OpenGL 3.3 core presenter (see opengl.h). Main thread only; the context is
// current on the main thread from initialisation on.
#include "host/opengl.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/host_report.h"
#include "host/config.h"
#include "host/gl_api.h"
#include "host/glsl_shader.h"
#include "host/host_main.h"
#include "base/sdl3_compat.h"
#include "host/sdl_renderer.h"

using namespace krvgl;

namespace {

SDL_Window *g_window_gl;
SDL_GLContext g_context;
GlTextureInfo g_texture_gl;
GLuint g_VAO, g_VBO;
GLuint g_program, g_flash_program;
GLint g_flash_color = -1;
uint32_t *g_screen_buffer;
size_t g_screen_buffer_size;  // in pixels
int g_draw_width, g_draw_height;
bool g_vsync_override;
int g_vsync_set;
HalyardPresentRectFn g_compute_viewport;
bool g_want_screenshot;
double g_screenshot_flash_start_time = -1;
GlslShader *g_glsl_shader;
bool g_shader_resolved;
char g_shader_path[1024];
RendererFuncs *s_funcs;  // the table this presenter filled
bool s_active;           // a 3.3 context is running

// x, y, z, u, v; texture row 0 (the picture's top line) at the top of the window.
const float kVertices[20] = {-1, 1, 0, 0, 0, -1, -1, 0, 0, 1, 1, 1, 0, 1, 0, 1, -1, 0, 1, 1};

const char kVertexShader[] =
    "#version 330 core\nlayout(location = 0) in vec3 aPos; layout(location = 1) in vec2 aTexCoord; out vec2 "
    "TexCoord; void main(void) { gl_Position = vec4(aPos, 1.0); TexCoord = vec2(aTexCoord.x, aTexCoord.y); }";
const char kFragmentShader[] =
    "#version 330 core\nout vec4 FragColor; in vec2 TexCoord; uniform sampler2D texture1; void main(void) { "
    "FragColor = texture(texture1, TexCoord); }";
const char kFlashShader[] =
    "#version 330 core\nout vec4 FragColor; uniform vec4 color; void main(void) { FragColor = color; }";

constexpr double kFlashSeconds = 0.15;

double Now() { return (double)SDL_GetPerformanceCounter() / (double)SDL_GetPerformanceFrequency(); }

GLuint CompileShader(GLenum type, const char *source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[513] = "";
    glGetShaderInfoLog(shader, 512, nullptr, log);
    std::printf("[opengl] shader compile failed: %s\n", log);
  }
  return shader;
}

GLuint LinkProgram(GLuint vs, GLuint fs) {
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[513] = "";
    glGetProgramInfoLog(program, 512, nullptr, log);
    std::printf("[opengl] shader link failed: %s\n", log);
  }
  return program;
}

void ApplySwapInterval() {
  if (g_vsync_override) {
    if (!SDL_GL_SetSwapInterval(g_vsync_set) && g_vsync_set < 0) SDL_GL_SetSwapInterval(1);
  } else {
    SDL_GL_SetSwapInterval(g_config.disable_frame_delay ? 0 : 1);
  }
}

void LoadShaderPreset() {
  const char *path = g_config.shader ? g_config.shader : "";
  if (g_shader_resolved && std::strcmp(path, g_shader_path) == 0) return;
  GlslShader_Destroy(g_glsl_shader);
  g_glsl_shader = nullptr;
  std::snprintf(g_shader_path, sizeof g_shader_path, "%s", path);
  g_shader_resolved = true;
  if (path[0]) g_glsl_shader = GlslShader_CreateFromFile(path);
}

void SaveScreenshotBmp(int w, int h) {
  if (w < 1 || h < 1) return;
  uint8_t *pixels = static_cast<uint8_t *>(std::malloc((size_t)w * h * 4));
  if (!pixels) return;
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
  if (mkdir("screenshots", 0755) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "[opengl] cannot create the folder 'screenshots': %s\n", std::strerror(errno));
  }
  time_t t = std::time(nullptr);
  struct tm tm_now = {};
  if (!localtime_r(&t, &tm_now)) {
    tm_now = {};  // 1900-01-00 00:00:00
  }
  char path[128];
  std::snprintf(path, sizeof path, "screenshots/screenshot_%04d%02d%02d_%02d%02d%02d.bmp", tm_now.tm_year + 1900,
                tm_now.tm_mon + 1, tm_now.tm_mday, tm_now.tm_hour, tm_now.tm_min, tm_now.tm_sec);
  if (OpenGLRenderer_WriteBmp(path, pixels, w, h)) {
    std::printf("Screenshot saved: %s\n", path);
    host_report_breadcrumb("screenshot: %s", path);
    g_screenshot_flash_start_time = Now();
  }
  std::free(pixels);
}

void DrawFlash(int out_w, int out_h) {
  if (g_screenshot_flash_start_time < 0) return;
  double t = Now() - g_screenshot_flash_start_time;
  if (t >= kFlashSeconds) {
    g_screenshot_flash_start_time = -1;
    return;
  }
  glViewport(0, 0, out_w, out_h);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(g_flash_program);
  glUniform4f(g_flash_color, 1, 1, 1, (float)((1 - t / kFlashSeconds) * 0.5));
  glBindVertexArray(g_VAO);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDisable(GL_BLEND);
}

// No usable OpenGL 3.3: said once, and SDL's renderer takes the window.
bool FallBack(SDL_Window *window, const char *why) {
  std::fprintf(stderr, "[opengl] OpenGL 3.3 is not available (%s); using SDL's renderer instead\n", why);
  host_report_breadcrumb("opengl unavailable: %s", why);
  if (g_context) SDL_GL_DestroyContext(g_context);
  g_context = nullptr;
  s_active = false;
  SdlRenderer_FillFuncs(s_funcs ? s_funcs : &g_renderer_funcs);
  return SdlRenderer_Init(window);
}

}  // namespace

void OpenGLRenderer_Create(RendererFuncs *funcs) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  s_funcs = funcs;
  *funcs = RendererFuncs{OpenGLRenderer_Init,      OpenGLRenderer_Destroy, OpenGLRenderer_GetOutputSize,
                         OpenGLRenderer_BeginDraw, OpenGLRenderer_EndDraw, OpenGLRenderer_Reconfigure};
}

void halyard_opengl_set_vsync(int interval) {
  g_vsync_override = true;
  g_vsync_set = interval;
}

void halyard_opengl_set_viewport(HalyardPresentRectFn fn) { g_compute_viewport = fn; }

void OpenGLRenderer_RequestScreenshot() {
  if (!s_active) {
    std::fprintf(stderr, "[opengl] no screenshot: the OpenGL renderer is not running\n");
    return;
  }
  g_want_screenshot = true;
}

bool OpenGLRenderer_Init(SDL_Window *window) {
  g_window_gl = window;
  g_context = SDL_GL_CreateContext(window);
  if (!g_context) return FallBack(window, SDL_GetError());
  if (!SDL_GL_MakeCurrent(window, g_context)) return FallBack(window, SDL_GetError());
  ApplySwapInterval();
  if (!LoadFunctions()) return FallBack(window, "an entry point is missing");
  int version = ContextVersion();
  if (version < 33) {
    char why[64];
    std::snprintf(why, sizeof why, "the driver offers %d.%d", version / 10, version % 10);
    return FallBack(window, why);
  }
  s_active = true;
  const GLubyte *name = glGetString(GL_VERSION);
  host_report_breadcrumb("opengl: %s", name ? reinterpret_cast<const char *>(name) : "(unknown)");

  glGenTextures(1, &g_texture_gl.gl_texture);
  g_texture_gl.width = g_texture_gl.height = 0;
  glGenBuffers(1, &g_VBO);
  glGenVertexArrays(1, &g_VAO);
  glBindVertexArray(g_VAO);
  glBindBuffer(GL_ARRAY_BUFFER, g_VBO);
  glBufferData(GL_ARRAY_BUFFER, sizeof kVertices, kVertices, GL_STATIC_DRAW);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<const void *>(0));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<const void *>(12));
  glEnableVertexAttribArray(1);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);

  GLuint vs = CompileShader(GL_VERTEX_SHADER, kVertexShader);
  GLuint fs = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
  GLuint flash = CompileShader(GL_FRAGMENT_SHADER, kFlashShader);
  g_program = LinkProgram(vs, fs);
  g_flash_program = LinkProgram(vs, flash);
  glDeleteShader(vs);
  glDeleteShader(fs);
  glDeleteShader(flash);
  glUseProgram(g_program);
  glUniform1i(glGetUniformLocation(g_program, "texture1"), 0);
  g_flash_color = glGetUniformLocation(g_flash_program, "color");
  glUseProgram(0);

  LoadShaderPreset();
  return true;
}

void OpenGLRenderer_Destroy() {}

bool OpenGLRenderer_GetOutputSize(int *width, int *height) {
  int w = 0, h = 0;
  bool ok = g_window_gl && SDL_GetWindowSizeInPixels(g_window_gl, &w, &h);
  if (!ok) w = h = 0;
  if (width) *width = w;
  if (height) *height = h;
  return ok;
}

void OpenGLRenderer_BeginDraw(int width, int height, void **pixels, int *pitch) {
  size_t need = (size_t)width * (size_t)height;
  if (need > g_screen_buffer_size) {
    std::free(g_screen_buffer);
    g_screen_buffer = static_cast<uint32_t *>(std::malloc(need * 4));
    g_screen_buffer_size = g_screen_buffer ? need : 0;
  }
  g_draw_width = width;
  g_draw_height = height;
  *pixels = g_screen_buffer;
  *pitch = width * 4;
}

void OpenGLRenderer_EndDraw() {
  if (!s_active || !g_screen_buffer) return;
  int out_w = 0, out_h = 0;
  OpenGLRenderer_GetOutputSize(&out_w, &out_h);
  int w = g_draw_width, h = g_draw_height;
  SDL_Rect r = SdlRenderer_FitRect(w, h, out_w, out_h, g_config.display_aspect, g_config.ignore_aspect_ratio != 0);
  if (g_compute_viewport) {
    DesktopRect d = {r.x, r.y, r.w, r.h};
    g_compute_viewport(w, h, out_w, out_h, &d);
    r = SDL_Rect{d.x, d.y, d.w, d.h};
  }
  // The window's y axis points up: the rectangle's top edge becomes its upper bound.
  int gl_y = out_h - (r.y + r.h);

  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, g_texture_gl.gl_texture);
  if (g_texture_gl.width == w && g_texture_gl.height == h) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, g_screen_buffer);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, g_screen_buffer);
    g_texture_gl.width = (uint16_t)w;
    g_texture_gl.height = (uint16_t)h;
  }
  glClearColor(0, 0, 0, 1);
  glViewport(0, 0, out_w, out_h);
  glClear(GL_COLOR_BUFFER_BIT);

  if (g_glsl_shader) {
    GlslShader_Render(g_glsl_shader, &g_texture_gl, r.x, gl_y, r.w, r.h);
  } else {
    glViewport(r.x, gl_y, r.w, r.h);
    glUseProgram(g_program);
    GLint filter = g_config.linear_filtering ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindVertexArray(g_VAO);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
  }
  if (g_want_screenshot) {
    g_want_screenshot = false;
    SaveScreenshotBmp(out_w, out_h);
  }
  DrawFlash(out_w, out_h);
  glUseProgram(0);
  SDL_GL_SwapWindow(g_window_gl);
}

void OpenGLRenderer_Reconfigure() {
  if (!s_active) return;
  SDL_GL_MakeCurrent(g_window_gl, g_context);
  ApplySwapInterval();
  LoadShaderPreset();
}

bool OpenGLRenderer_WriteBmp(const char *path, const uint8_t *bgra, int w, int h) {
  FILE *f = std::fopen(path, "wb");
  if (!f) {
    std::fprintf(stderr, "Screenshot: couldn't open '%s' for writing\n", path);
    return false;
  }
  uint32_t bytes = (uint32_t)w * (uint32_t)h * 4;
  uint8_t header[54] = {'B', 'M'};
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; i++) header[at + i] = (uint8_t)(v >> (8 * i));
  };
  put32(2, 54 + bytes);
  put32(10, 54);
  put32(14, 40);
  put32(18, (uint32_t)w);
  put32(22, (uint32_t)h);
  header[26] = 1;   // planes
  header[28] = 32;  // bits per pixel
  put32(34, bytes);
  bool ok = std::fwrite(header, 1, sizeof header, f) == sizeof header && std::fwrite(bgra, 1, bytes, f) == bytes;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::fprintf(stderr, "[opengl] screenshot '%s' could not be written completely\n", path);
  return ok;
}
