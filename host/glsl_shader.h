// GLSL shader presets for the OpenGL renderer: a preset file names 1 to 20 passes
// (each a GLSL source holding both stages) with their scale rules, filters and wrap
// modes, look-up textures read from image files and tunable float parameters. Each
// pass renders into its own texture and the last one into the window's rectangle.
// Created, drawn and destroyed by the OpenGL renderer on the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kGlslMaxPasses = 20;
constexpr int kGlslMaxTextures = 10;
constexpr int kGlslHistorySlots = 8;
constexpr int kGlslMaxPrevGroups = 7;  // "Prev", "Prev1" .. "Prev6"
constexpr int kGlslIncludeDepth = 16;  // nested #include levels a source may use

enum : uint8_t { kGlslScaleUnset = 0, kGlslScaleSource = 1, kGlslScaleViewport = 2, kGlslScaleAbsolute = 3 };
enum : uint8_t { kGlslFilterUnset = 0, kGlslFilterNearest = 1, kGlslFilterLinear = 2 };

// A texture name with the size of its storage.
struct GlTextureInfo {
  uint32_t gl_texture;
  uint16_t width, height;
};

// Uniform and attribute locations of one texture group: P+"Texture", P+"InputSize",
// P+"TextureSize" and the attribute P+"TexCoord"; -1 where the program has none.
struct GlslTextureUniform {
  int texture, input_size, texture_size, tex_coord;
};

struct GlslPass {
  std::string filename;  // source path, already resolved against the preset
  std::string source;    // source text with includes expanded
  uint8_t scale_type_x, scale_type_y;
  bool float_framebuffer, srgb_framebuffer, mipmap_input;
  float scale_x, scale_y;
  uint32_t wrap_mode;
  int frame_count_mod;
  uint8_t filter;
  uint32_t program, gl_fbo, gl_texture;
  uint16_t width, height;
  uint8_t texture_format;  // storage of gl_texture: 0 none, 1 RGBA8, 2 sRGB, 3 float
  int mvp_matrix, output_size, frame_count, frame_direction, lut_tex_coord, vertex_coord;
  GlslTextureUniform input, orig, prev[kGlslMaxPrevGroups];
  GlslTextureUniform pass[kGlslMaxPasses], pass_prev[kGlslMaxPasses];
};

struct GlslTexture {
  std::string id;
  std::string filename;
  uint8_t filter;
  bool mipmap;
  uint32_t wrap_mode;
  uint32_t gl_texture;
  int uniform[kGlslMaxPasses + 1];  // per pass (1..count)
};

struct GlslParam {
  std::string id;
  float value, min, max;
  bool has_min_max;
  bool set_by_preset;
  int uniform[kGlslMaxPasses + 1];
};

struct GlslShader {
  int n_pass;
  GlslPass pass[kGlslMaxPasses + 1];  // 1..n_pass; 0 is the game frame while drawing
  std::vector<GlslParam> params;
  std::vector<GlslTexture> textures;
  int max_prev_frame;  // history frames in use (0..7)
  GlTextureInfo prev_frame[kGlslHistorySlots];
  uint32_t frame_count;
  uint32_t gl_vbo, gl_vao;
  int vbo_flipped;  // -1 unknown, 0 framebuffer layout, 1 window layout
};

// Reads a preset (or a single ".glsl" pass) and the sources of its passes; no OpenGL
// call is made. Null on failure, with the messages printed.
GlslShader *GlslShader_ReadPreset(const char *path);
// Reads the preset and builds its programs, framebuffers and textures (a context must
// be current). Null on failure; the renderer then draws without a preset.
GlslShader *GlslShader_CreateFromFile(const char *path);
// Draws one frame from the input texture into the window rectangle (x, y, w, h). When
// history frames are in use, *input becomes a texture that left the history ring.
void GlslShader_Render(GlslShader *gs, GlTextureInfo *input, int x, int y, int w, int h);
void GlslShader_Destroy(GlslShader *gs);

// Source reading: "#include" (relative to the including file, at most
// kGlslIncludeDepth levels) and "#pragma parameter" lines. False when an include is
// nested too deeply; an unreadable file says so and contributes nothing.
bool GlslShader_ReadShaderFile(GlslShader *gs, const char *filename, std::string *out);
// The pass number of a per-pass key (name followed by decimal digits only, below
// n_pass), or -1.
int ParseConfigKeyPass(const char *key, const char *name, int n_pass);
