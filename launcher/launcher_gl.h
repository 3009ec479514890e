// Pictures for the launcher window: image files decoded to RGBA, OpenGL textures made
// from them (optionally colour-keyed), small generated placeholders for pictures that
// are missing, and PNG screenshots of the window's framebuffer. Needs the window's GL
// context current (launcher_platform_sdl3.h).
#pragma once

#include <cstdint>

struct LauncherTexture {
  unsigned id;  // GL texture name, 0 for none
  int width, height;
};

// Decodes an image file into RGBA pixels (free with launcher_image_free); null for an
// empty path, an unreadable file or a non-positive size.
uint8_t *launcher_image_load_rgba(const char *path, int *width, int *height);
void launcher_image_free(uint8_t *pixels);
// Clears the alpha of every pixel whose red, green and blue each lie within tolerance
// (negative counts as 0) of the first pixel's colour.
void launcher_image_colorkey(uint8_t *rgba, int width, int height, int tolerance);

// Upload an image file as an RGBA texture; on any failure out becomes {0, 0, 0}.
LauncherTexture *launcher_texture_load(LauncherTexture *out, const char *path);
LauncherTexture *launcher_texture_load_colorkey(LauncherTexture *out, const char *path, int tolerance);
// A size x size grey checkerboard standing in for a missing picture.
LauncherTexture *launcher_texture_placeholder(LauncherTexture *out, int size);
void launcher_texture_free(LauncherTexture *t);

// Writes the current framebuffer (width x height pixels from the bottom-left) as an
// 8-bit RGB PNG.
bool launcher_capture_png(const char *path, int width, int height);
