// Images, textures and screenshots of the launcher window (see launcher_gl.h). The
// window's OpenGL library is called directly; only OpenGL 1.1 entry points are used.
#include "launcher/launcher_gl.h"

#include <GL/gl.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

uint8_t *launcher_image_load_rgba(const char *path, int *width, int *height) {
  if (width) *width = 0;
  if (height) *height = 0;
  if (!path || !*path) return nullptr;
  int w = 0, h = 0, n = 0;
  uint8_t *pixels = stbi_load(path, &w, &h, &n, 4);
  if (!pixels) return nullptr;
  if (w <= 0 || h <= 0) {
    stbi_image_free(pixels);
    return nullptr;
  }
  if (width) *width = w;
  if (height) *height = h;
  return pixels;
}

void launcher_image_free(uint8_t *pixels) {
  if (pixels) stbi_image_free(pixels);
}

void launcher_image_colorkey(uint8_t *rgba, int width, int height, int tolerance) {
  if (!rgba || width <= 0 || height <= 0) return;
  if (tolerance < 0) tolerance = 0;
  const int key[3] = {rgba[0], rgba[1], rgba[2]};
  size_t count = (size_t)width * (size_t)height;
  for (size_t i = 0; i < count; i++) {
    uint8_t *px = rgba + i * 4;
    if (std::abs(px[0] - key[0]) <= tolerance && std::abs(px[1] - key[1]) <= tolerance &&
        std::abs(px[2] - key[2]) <= tolerance)
      px[3] = 0;
  }
}

namespace {

LauncherTexture *Upload(LauncherTexture *out, const uint8_t *rgba, int w, int h) {
  GLuint id = 0;
  glGenTextures(1, &id);
  if (!id) {
    *out = {0, 0, 0};
    return out;
  }
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  *out = {id, w, h};
  return out;
}

LauncherTexture *LoadKeyed(LauncherTexture *out, const char *path, bool keyed, int tolerance) {
  if (!out) return out;
  *out = {0, 0, 0};
  int w = 0, h = 0;
  uint8_t *pixels = launcher_image_load_rgba(path, &w, &h);
  if (!pixels) return out;
  if (keyed) launcher_image_colorkey(pixels, w, h, tolerance);
  Upload(out, pixels, w, h);
  launcher_image_free(pixels);
  return out;
}

}  // namespace

LauncherTexture *launcher_texture_load(LauncherTexture *out, const char *path) {
  return LoadKeyed(out, path, false, 0);
}

LauncherTexture *launcher_texture_load_colorkey(LauncherTexture *out, const char *path, int tolerance) {
  return LoadKeyed(out, path, true, tolerance);
}

LauncherTexture *launcher_texture_placeholder(LauncherTexture *out, int size) {
  if (!out) return out;
  *out = {0, 0, 0};
  if (size <= 0 || size > 1024) return out;
  std::vector<uint8_t> rgba((size_t)size * size * 4);
  int cell = size >= 8 ? size / 8 : 1;
  for (int y = 0; y < size; y++) {
    for (int x = 0; x < size; x++) {
      uint8_t *px = &rgba[((size_t)y * size + x) * 4];
      uint8_t v = ((x / cell + y / cell) & 1) ? 0x60 : 0x90;
      px[0] = px[1] = px[2] = v;
      px[3] = 0xFF;
    }
  }
  return Upload(out, rgba.data(), size, size);
}

void launcher_texture_free(LauncherTexture *t) {
  if (!t || !t->id) return;
  GLuint id = t->id;
  glDeleteTextures(1, &id);
  t->id = 0;
}

bool launcher_capture_png(const char *path, int width, int height) {
  if (!path || !*path || width < 1 || height < 1) return false;
  std::vector<uint8_t> rgba, rgb;
  try {
    rgba.resize((size_t)width * height * 4);
    rgb.resize((size_t)width * height * 3);
  } catch (...) {
    std::fprintf(stderr, "[dbg] shot FAILED -> %s\n", path);
    return false;
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // OpenGL reads bottom-up; PNG rows go top-down.
  for (int y = 0; y < height; y++) {
    const uint8_t *src = &rgba[(size_t)(height - 1 - y) * width * 4];
    uint8_t *dst = &rgb[(size_t)y * width * 3];
    for (int x = 0; x < width; x++) {
      dst[x * 3 + 0] = src[x * 4 + 0];
      dst[x * 3 + 1] = src[x * 4 + 1];
      dst[x * 3 + 2] = src[x * 4 + 2];
    }
  }
  if (!stbi_write_png(path, width, height, 3, rgb.data(), width * 3)) {
    std::fprintf(stderr, "[dbg] shot FAILED -> %s\n", path);
    return false;
  }
  std::fprintf(stderr, "[dbg] shot -> %s (%dx%d)\n", path, width, height);
  return true;
}
