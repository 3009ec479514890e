// The OpenGL presenter in a real window (Xvfb with Mesa's software OpenGL): it starts
// when OutputMethod = OpenGL, its picture of a test cartridge matches the SDL
// renderer's, a two-pass identity preset with a PNG look-up texture leaves the picture
// as it was, a preset that cannot be read falls back to the plain picture, and without
// OpenGL 3.3 the program says so and shows the picture through SDL's renderer. The
// window is captured with xwd from the X server itself. In this process (run again
// under xvfb-run): a screenshot is the window's picture as a BMP file, and a preset
// that fails is not tried again until the path changes. With KRV_KEEP_SCREENSHOTS
// naming a folder, the captures are left there as PNG (and the BMP) to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "host/config.h"
#include "host/desktop_harness.h"
#include "host/opengl.h"
#include "host/sdl_renderer.h"
#include "support/test_support.h"

namespace {

using namespace desktop_harness;

constexpr char kXwd[] = "/usr/bin/xwd";

// The X screen as 0xRRGGBB pixels.
struct Screen {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
};

uint32_t Be32(const std::vector<uint8_t> &b, size_t at) {
  return (uint32_t)b[at] << 24 | (uint32_t)b[at + 1] << 16 | (uint32_t)b[at + 2] << 8 | b[at + 3];
}

// A ZPixmap xwd file of Xvfb's 24-bit screen: 32 or (with a GLX client) 24 bits per pixel.
bool ReadXwd(const std::string &path, Screen *s) {
  std::vector<uint8_t> b = krvtest::read_file(path);
  if (b.size() < 100) return false;
  uint32_t header = Be32(b, 0), format = Be32(b, 8), w = Be32(b, 16), h = Be32(b, 20), order = Be32(b, 28);
  uint32_t bpp = Be32(b, 44), line = Be32(b, 48), ncolors = Be32(b, 76);
  size_t at = header + (size_t)ncolors * 12;
  uint32_t step = bpp / 8;
  if (format != 2 || (step != 3 && step != 4) || w == 0 || h == 0 || line < w * step ||
      at + (size_t)line * h > b.size())
    return false;
  s->w = (int)w;
  s->h = (int)h;
  s->px.resize((size_t)w * h);
  for (uint32_t y = 0; y < h; y++) {
    for (uint32_t x = 0; x < w; x++) {
      const uint8_t *p = &b[at + (size_t)y * line + x * step];
      uint32_t v = order == 0 ? (uint32_t)p[0] | p[1] << 8 | p[2] << 16
                              : (uint32_t)p[step - 1] | p[step - 2] << 8 | p[step - 3] << 16;
      s->px[(size_t)y * w + x] = v & 0xFFFFFFu;
    }
  }
  return true;
}

// The window's corner of the screen (it opens at 0, 0 without a window manager),
// magnified 3 times, as a PNG to look at.
void WritePng(const std::string &path, const Screen &s) {
  int x0 = 100, y0 = 330, w = 320, h = 40, z = 3;
  if (s.w < x0 + w || s.h < y0 + h) return;
  std::vector<uint8_t> rgb((size_t)w * z * h * z * 3);
  for (int y = 0; y < h * z; y++) {
    for (int x = 0; x < w * z; x++) {
      uint32_t v = s.px[(size_t)(y0 + y / z) * s.w + x0 + x / z];
      uint8_t *o = &rgb[((size_t)y * w * z + x) * 3];
      o[0] = (uint8_t)(v >> 16);
      o[1] = (uint8_t)(v >> 8);
      o[2] = (uint8_t)v;
    }
  }
  stbi_write_png(path.c_str(), w * z, h * z, 3, rgb.data(), w * z * 3);
}

bool Near(uint32_t a, uint32_t b) {
  for (int sh = 0; sh < 24; sh += 8) {
    if (std::abs((int)(a >> sh & 255) - (int)(b >> sh & 255)) > 8) return false;
  }
  return true;
}

// Pixels of either screen with no pixel within 8 per channel at most `reach` pixels
// away in the other (nearest-neighbour scaling by 2.5 may pick the next source column
// where a sample falls on a pixel border); -1 when the sizes differ.
long Mismatch(const Screen &a, const Screen &b, int reach = 0) {
  if (a.w != b.w || a.h != b.h) return -1;
  long bad = 0;
  for (int pass = 0; pass < 2; pass++) {
    const Screen &p = pass ? b : a, &q = pass ? a : b;
    for (int y = 0; y < p.h; y++) {
      for (int x = 0; x < p.w; x++) {
        uint32_t v = p.px[(size_t)y * p.w + x];
        bool found = false;
        for (int dy = -reach; dy <= reach && !found; dy++) {
          for (int dx = -reach; dx <= reach && !found; dx++) {
            int qx = x + dx, qy = y + dy;
            found = qx >= 0 && qy >= 0 && qx < q.w && qy < q.h && Near(v, q.px[(size_t)qy * q.w + qx]);
          }
        }
        bad += !found;
      }
    }
  }
  return bad;
}

long Lit(const Screen &s) {
  long n = 0;
  for (uint32_t v : s.px) n += v != 0;
  return n;
}

// One run of the program in its own X server: HelloWorld with this configuration,
// the screen captured once the picture has settled.
struct WindowRun {
  Sandbox box;
  Sandbox shell;  // xvfb-run starts /bin/sh with the script from here
  pid_t pid = 0;
  std::string log, shot;

  void Start(const std::string &config, const std::vector<std::string> &env = {}) {
    WriteText(box.dir.file("config.ini"), config);
    log = box.dir.file("run.log");
    shot = box.dir.file("screen.xwd");
    std::string script = "cd '" + box.dir.path() + "' && '" + box.program + "' --no-launcher '" +
                         Rom("HelloWorld/HelloWorld.sfc") + "' >'" + log +
                         "' 2>&1 & p=$!; for i in $(seq 200); do grep -q 'first frame simulated' '" + log +
                         "' && break; sleep 0.1; done; sleep 1.5; " + kXwd + " -root -silent >'" + shot + "'; wait $p";
    shell.program = "/bin/sh";
    std::vector<std::string> all = {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "HALYARD_RUN_FRAMES=200"};
    all.insert(all.end(), env.begin(), env.end());
    pid = desktop_harness::Start(shell, {"-c", script}, all, box.dir.file("shell.log"), true);
  }

  // Waits for the run; the screen it showed.
  Screen Finish() {
    Screen s;
    EXPECT_EQ(Wait(pid), 0) << ReadText(log);
    EXPECT_TRUE(ReadXwd(shot, &s)) << ReadText(box.dir.file("shell.log"));
    if (const char *keep = std::getenv("KRV_KEEP_SCREENSHOTS")) {
      WritePng(std::string(keep) + "/" + std::to_string(getpid()) + "_" + std::to_string(pid) + ".png", s);
    }
    return s;
  }
};

bool Usable() { return access(kXvfbRun, X_OK) == 0 && access(kXwd, X_OK) == 0; }

const char kOpenGL[] = "[Graphics]\nOutputMethod = OpenGL\n";

// Both stages in one file; the look-up texture is one white pixel and "gain" is 1, so
// the picture must come through unchanged (a texture that failed to load samples black).
const char kIdentityPass[] =
    "#include \"common.inc\"\n"
    "#if defined(VERTEX)\n"
    "in vec4 VertexCoord; in vec2 TexCoord; out vec2 uv; uniform mat4 MVPMatrix;\n"
    "void main() { gl_Position = MVPMatrix * VertexCoord; uv = TexCoord; }\n"
    "#elif defined(FRAGMENT)\n"
    "in vec2 uv; out vec4 FragColor; uniform sampler2D Texture; uniform sampler2D white;\n"
    "void main() { FragColor = texture(Texture, uv) * texture(white, vec2(0.5)) * gain; }\n"
    "#endif\n";

TEST(OpenGL, HelloWorldMatchesTheSdlRendererAndAnIdentityPreset) {
  if (!Usable()) GTEST_SKIP() << "no xvfb-run or xwd";
  if (!krvtest::file_exists(Rom("HelloWorld/HelloWorld.sfc"))) GTEST_SKIP() << "no test cartridges";
  WindowRun sdl, gl, preset, broken;
  std::string dir = preset.box.dir.path();
  ASSERT_EQ(system(("mkdir -p '" + dir + "/shaders/lib'").c_str()), 0);
  WriteText(dir + "/shaders/pass.glsl", kIdentityPass);
  WriteText(dir + "/shaders/lib/gain.inc", "#pragma parameter gain \"Gain\" 1.0 0.0 2.0\nuniform float gain;\n");
  WriteText(dir + "/shaders/common.inc", "#include \"lib/gain.inc\"\n");
  const uint8_t white[4] = {255, 255, 255, 255};
  ASSERT_NE(stbi_write_png((dir + "/shaders/white.png").c_str(), 1, 1, 4, white, 4), 0);
  WriteText(dir + "/shaders/identity.glslp",
            "shaders = 2\nshader0 = pass.glsl\nshader1 = pass.glsl\nscale_type0 = source\nscale0 = 2\n"
            "filter_linear0 = false\nfilter_linear1 = false\ntextures = white\nwhite = white.png\n");

  sdl.Start("");
  gl.Start(kOpenGL);
  preset.Start(std::string(kOpenGL) + "Shader = shaders/identity.glslp\n");
  broken.Start(std::string(kOpenGL) + "Shader = shaders/absent.glslp\n");
  Screen s_sdl = sdl.Finish(), s_gl = gl.Finish(), s_preset = preset.Finish(), s_broken = broken.Finish();

  std::string gl_log = ReadText(gl.log);
  EXPECT_NE(gl_log.find("renderer initialized: opengl"), std::string::npos) << gl_log;
  EXPECT_NE(gl_log.find("] opengl: "), std::string::npos) << gl_log;
  EXPECT_EQ(gl_log.find("not available"), std::string::npos) << gl_log;
  long lit = Lit(s_sdl);
  EXPECT_GT(lit, 300);  // the text is on the screen
  std::printf("lit %ld, differing from the SDL renderer: OpenGL %ld (%ld beyond one pixel), preset %ld\n", lit,
              Mismatch(s_sdl, s_gl), Mismatch(s_sdl, s_gl, 1), Mismatch(s_sdl, s_preset));
  EXPECT_EQ(Mismatch(s_sdl, s_gl, 1), 0);
  EXPECT_LT(Mismatch(s_sdl, s_gl), lit / 2);
  std::string preset_log = ReadText(preset.log);
  EXPECT_EQ(preset_log.find("Unable to read"), std::string::npos) << preset_log;
  EXPECT_EQ(preset_log.find("Error"), std::string::npos) << preset_log;
  EXPECT_EQ(Mismatch(s_gl, s_preset, 1), 0);
  std::string broken_log = ReadText(broken.log);
  EXPECT_NE(broken_log.find("Unable to read file 'shaders/absent.glslp'"), std::string::npos) << broken_log;
  EXPECT_EQ(Mismatch(s_gl, s_broken), 0);
}

TEST(OpenGL, WithoutOpenGL33TheSdlRendererShowsThePicture) {
  if (!Usable()) GTEST_SKIP() << "no xvfb-run or xwd";
  if (!krvtest::file_exists(Rom("HelloWorld/HelloWorld.sfc"))) GTEST_SKIP() << "no test cartridges";
  WindowRun sdl, old;
  sdl.Start("");
  // Mesa then offers at most OpenGL 3.0, which has no core profile of 3.3.
  old.Start(kOpenGL, {"MESA_GL_VERSION_OVERRIDE=3.0", "MESA_GLSL_VERSION_OVERRIDE=130"});
  Screen s_sdl = sdl.Finish(), s_old = old.Finish();
  std::string log = ReadText(old.log);
  size_t first = log.find("OpenGL 3.3 is not available");
  EXPECT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("OpenGL 3.3 is not available", first + 1), std::string::npos) << log;
  EXPECT_GT(Lit(s_old), 300);
  EXPECT_EQ(Mismatch(s_sdl, s_old), 0);
}

// The picture the process presents: green from x, blue from y, a red top-left corner.
uint32_t PicturePixel(int x, int y) {
  return x < 16 && y < 16 ? 0xFFFF0000u : 0xFF000000u | (uint32_t)x << 8 | (uint32_t)(y & 255);
}

void Present(int w, int h) {
  void *pixels = nullptr;
  int pitch = 0;
  g_renderer_funcs.BeginDraw(w, h, &pixels, &pitch);
  ASSERT_NE(pixels, nullptr);
  for (int y = 0; y < h; y++) {
    uint32_t *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(pixels) + (size_t)y * pitch);
    for (int x = 0; x < w; x++) row[x] = PicturePixel(x, y);
  }
  g_renderer_funcs.EndDraw();
}

std::string OnlyScreenshot(const std::string &folder) {
  std::string found;
  FILE *ls = popen(("ls '" + folder + "'").c_str(), "r");
  char name[256];
  while (ls && std::fgets(name, sizeof name, ls)) {
    found = folder + "/" + name;
    found.pop_back();
  }
  if (ls) pclose(ls);
  return found;
}

TEST(OpenGLWindow, ScreenshotIsTheWindowAndFailedPresetsWaitForANewPath) {
  if (!std::getenv("KRV_XVFB_CHILD")) {
    if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << "no " << kXvfbRun;
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    std::string cmd = std::string("KRV_XVFB_CHILD=1 SDL_VIDEODRIVER=x11 ") + kXvfbRun + " -a '" + self +
                      "' --gtest_filter=OpenGLWindow.ScreenshotIsTheWindowAndFailedPresetsWaitForANewPath";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return;
  }
  krvtest::ScratchDir dir;
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
  config_reset_for_test();
  g_config.output_method = 2;
  g_config.display_aspect = 1;  // square pixels: 256 x 224 fills 512 x 448 at twice the size
  g_config.linear_filtering = 0;
  OpenGLRenderer_Create(&g_renderer_funcs);
  SDL_Window *window = SDL_CreateWindow("Korvane 3 test", 512, 448, SDL_WINDOW_OPENGL);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  ASSERT_TRUE(g_renderer_funcs.Initialize(window));
  ASSERT_EQ(g_renderer_funcs.EndDraw, OpenGLRenderer_EndDraw) << "OpenGL 3.3 was not available";

  Present(256, 224);
  OpenGLRenderer_RequestScreenshot();
  Present(256, 224);
  std::string shot = OnlyScreenshot("screenshots");
  ASSERT_NE(shot.find("screenshots/screenshot_"), std::string::npos) << shot;
  std::vector<uint8_t> b = krvtest::read_file(shot);
  ASSERT_EQ(b.size(), 54u + 512u * 448u * 4u);
  if (const char *keep = std::getenv("KRV_KEEP_SCREENSHOTS")) {
    EXPECT_EQ(std::system(("cp '" + shot + "' '" + keep + "/window.bmp'").c_str()), 0);
  }
  long bad = 0;
  for (int y = 0; y < 224; y++) {
    for (int x = 0; x < 256; x++) {
      // Rows are stored bottom up; each picture pixel covers 2 x 2 window pixels.
      const uint8_t *p = &b[54 + ((size_t)(447 - (2 * y + 1)) * 512 + 2 * x + 1) * 4];
      uint32_t got = (uint32_t)p[2] << 16 | p[1] << 8 | p[0];
      bad += got != (PicturePixel(x, y) & 0xFFFFFFu);
    }
  }
  EXPECT_EQ(bad, 0);

  // A wider frame re-specifies the texture and is letterboxed in the same window.
  Present(352, 224);
  Present(352, 224);

  g_config.shader = "absent.glslp";
  testing::internal::CaptureStderr();
  g_renderer_funcs.Reconfigure();
  g_renderer_funcs.Reconfigure();
  Present(256, 224);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "Unable to read file 'absent.glslp'\n");
  g_config.shader = nullptr;
  g_renderer_funcs.Reconfigure();
  g_config.shader = "absent.glslp";
  testing::internal::CaptureStderr();
  g_renderer_funcs.Reconfigure();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unable to read file 'absent.glslp'\n");
  g_config.shader = nullptr;

  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
