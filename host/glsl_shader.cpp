// GLSL shader presets (see glsl_shader.h): the preset reader, source reading with
// includes and parameter pragmas, program building, and drawing a frame through the
// chain of passes. Main thread, with the OpenGL context current for the GL parts.
#include "host/glsl_shader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/text_util.h"
#include "host/config.h"
#include "host/exe_paths.h"
#include "host/gl_api.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

using namespace krvgl;

namespace {

// Maps the unit square 0..1 onto -1..1 (column order).
const float kMvpMatrixOrtho[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};

// The 64-byte vertex buffer: four positions, then four texture coordinates. Passes
// into a framebuffer keep texture row 0 at y 0; the window shows row 0 at the top.
const float kPositionsFramebuffer[8] = {0, 0, 1, 0, 0, 1, 1, 1};
const float kPositionsWindow[8] = {0, 1, 1, 1, 0, 0, 1, 0};
const float kTexCoords[8] = {0, 0, 1, 0, 0, 1, 1, 1};

// A path named by a file, relative to that file's folder unless it is absolute.
std::string RelativeTo(const char *base, const char *name) {
  if (name[0] == '/') return name;
  char *joined = ReplaceFilenameWithNewPath(base, name);
  std::string out = joined;
  std::free(joined);
  return out;
}

uint32_t ParseWrapMode(const char *value) {
  if (StringEqualsNoCase(value, "repeat")) return GL_REPEAT;
  if (StringEqualsNoCase(value, "clamp_to_edge")) return GL_CLAMP_TO_EDGE;
  if (StringEqualsNoCase(value, "clamp")) return GL_CLAMP_TO_EDGE;  // core profile has no GL_CLAMP
  return GL_CLAMP_TO_BORDER;
}

uint8_t ParseScaleType(const char *value) {
  if (StringEqualsNoCase(value, "source")) return kGlslScaleSource;
  if (StringEqualsNoCase(value, "viewport")) return kGlslScaleViewport;
  if (StringEqualsNoCase(value, "absolute")) return kGlslScaleAbsolute;
  return kGlslScaleUnset;
}

GlslParam *FindParam(GlslShader *gs, const char *id) {
  for (GlslParam &p : gs->params) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

GlslParam *AddParam(GlslShader *gs, const char *id) {
  GlslParam *p = FindParam(gs, id);
  if (p) return p;
  GlslParam np{};
  np.id = id;
  gs->params.push_back(np);
  return &gs->params.back();
}

void InitPasses(GlslShader *gs, int n) {
  gs->n_pass = n;
  for (int i = 0; i <= n; i++) {
    GlslPass &p = gs->pass[i];
    p = GlslPass{};
    p.scale_x = p.scale_y = 1.0f;
    p.wrap_mode = GL_CLAMP_TO_BORDER;
  }
}

// One per-pass key; false when the key is not one.
bool SetPassKey(GlslShader *gs, const char *preset, const char *key, const char *value) {
  int n = gs->n_pass;
  int i;
  bool b = false;
  if ((i = ParseConfigKeyPass(key, "shader", n)) >= 0) {
    gs->pass[i + 1].filename = RelativeTo(preset, value);
  } else if ((i = ParseConfigKeyPass(key, "filter_linear", n)) >= 0) {
    if (ParseBool(value, &b)) gs->pass[i + 1].filter = b ? kGlslFilterLinear : kGlslFilterNearest;
  } else if ((i = ParseConfigKeyPass(key, "scale_type", n)) >= 0) {
    gs->pass[i + 1].scale_type_x = gs->pass[i + 1].scale_type_y = ParseScaleType(value);
  } else if ((i = ParseConfigKeyPass(key, "scale_type_x", n)) >= 0) {
    gs->pass[i + 1].scale_type_x = ParseScaleType(value);
  } else if ((i = ParseConfigKeyPass(key, "scale_type_y", n)) >= 0) {
    gs->pass[i + 1].scale_type_y = ParseScaleType(value);
  } else if ((i = ParseConfigKeyPass(key, "scale", n)) >= 0) {
    gs->pass[i + 1].scale_x = gs->pass[i + 1].scale_y = (float)std::strtod(value, nullptr);
  } else if ((i = ParseConfigKeyPass(key, "scale_x", n)) >= 0) {
    gs->pass[i + 1].scale_x = (float)std::strtod(value, nullptr);
  } else if ((i = ParseConfigKeyPass(key, "scale_y", n)) >= 0) {
    gs->pass[i + 1].scale_y = (float)std::strtod(value, nullptr);
  } else if ((i = ParseConfigKeyPass(key, "wrap_mode", n)) >= 0) {
    gs->pass[i + 1].wrap_mode = ParseWrapMode(value);
  } else if ((i = ParseConfigKeyPass(key, "mipmap_input", n)) >= 0) {
    gs->pass[i + 1].mipmap_input = ParseBool(value, nullptr);
  } else if ((i = ParseConfigKeyPass(key, "frame_count_mod", n)) >= 0) {
    gs->pass[i + 1].frame_count_mod = (int)std::strtol(value, nullptr, 10);
  } else if ((i = ParseConfigKeyPass(key, "float_framebuffer", n)) >= 0) {
    gs->pass[i + 1].float_framebuffer = ParseBool(value, nullptr);
  } else if ((i = ParseConfigKeyPass(key, "srgb_framebuffer", n)) >= 0) {
    gs->pass[i + 1].srgb_framebuffer = ParseBool(value, nullptr);
  } else if (ParseConfigKeyPass(key, "alias", n) >= 0) {
    // accepted and ignored
  } else {
    return false;
  }
  return true;
}

// The name's own key and its "_wrap_mode", "_mipmap" and "_linear" keys.
bool SetTextureKey(GlslShader *gs, const char *preset, const char *key, const char *value) {
  for (GlslTexture &t : gs->textures) {
    const char *rest = SkipPrefix(key, t.id.c_str());
    if (!rest) continue;
    if (!*rest) {
      t.filename = RelativeTo(preset, value);
    } else if (!std::strcmp(rest, "_wrap_mode")) {
      t.wrap_mode = ParseWrapMode(value);
    } else if (!std::strcmp(rest, "_mipmap")) {
      t.mipmap = ParseBool(value, nullptr);
    } else if (!std::strcmp(rest, "_linear")) {
      t.filter = ParseBool(value, nullptr) ? kGlslFilterLinear : kGlslFilterNearest;
    } else {
      continue;
    }
    return true;
  }
  return false;
}

void DeclareTextures(GlslShader *gs, char *list) {
  char *cursor = list;
  while (cursor && (int)gs->textures.size() < kGlslMaxTextures) {
    char *name = NextDelim(&cursor, ';');
    if (!name || !*name) continue;
    GlslTexture t{};
    t.id = name;
    t.filter = kGlslFilterNearest;
    t.wrap_mode = GL_CLAMP_TO_BORDER;
    gs->textures.push_back(t);
  }
}

// The preset text, line by line. False when it names no passes.
bool ReadPresetText(GlslShader *gs, const char *path, char *text) {
  bool seen_textures = false;
  char *cursor = text;
  for (int lineno = 1; cursor; lineno++) {
    char *line = NextLineStripComments(&cursor);
    if (!line || !*line) continue;
    char *value = SplitKeyValue(line);
    if (!value) {
      std::fprintf(stderr, "%s:%d: Expecting key=value\n", path, lineno);
      continue;
    }
    size_t vn = std::strlen(value);
    if (vn >= 2 && value[0] == '"' && value[vn - 1] == '"') {
      value[vn - 1] = 0;
      value++;
    }
    const char *key = line;
    if (gs->n_pass == 0) {
      if (std::strcmp(key, "shaders") != 0) {
        std::fprintf(stderr, "%s:%d: Expecting 'shaders'\n", path, lineno);
        break;
      }
      char *end = nullptr;
      long n = std::strtol(value, &end, 10);
      if (end == value || n < 1 || n > kGlslMaxPasses) break;
      InitPasses(gs, (int)n);
      continue;
    }
    if (SetPassKey(gs, path, key, value)) continue;
    if (!std::strcmp(key, "textures")) {
      if (!seen_textures) DeclareTextures(gs, value);
      seen_textures = true;
      continue;
    }
    if (SetTextureKey(gs, path, key, value)) continue;
    if (!std::strcmp(key, "parameters")) {
      char *list = value;
      while (list) {
        char *name = NextDelim(&list, ';');
        if (name && *name) AddParam(gs, name);
      }
      continue;
    }
    if (GlslParam *p = FindParam(gs, key)) {
      p->value = (float)std::strtod(value, nullptr);
      p->set_by_preset = true;
      continue;
    }
    std::fprintf(stderr, "%s:%d: Unknown key '%s'\n", path, lineno, key);
  }
  return gs->n_pass > 0;
}

// "#pragma parameter NAME "description" default minimum maximum"
void ReadParameterPragma(GlslShader *gs, char *rest) {
  char *cursor = rest;
  char *name = NextPossiblyQuotedString(&cursor);
  if (!name || !*name) return;
  std::string id = name;
  NextPossiblyQuotedString(&cursor);  // description
  float v[3] = {0, 0, 0};
  int got = 0;
  for (; got < 3 && cursor && *cursor; got++) v[got] = (float)std::strtod(NextPossiblyQuotedString(&cursor), nullptr);
  GlslParam *p = AddParam(gs, id.c_str());
  if (!p->set_by_preset && got >= 1) p->value = v[0];
  if (got >= 3) {
    p->min = v[1];
    p->max = v[2];
    p->has_min_max = true;
  }
}

bool ReadShaderFileAt(GlslShader *gs, const char *filename, std::string *out, int depth) {
  if (depth > kGlslIncludeDepth) {
    std::fprintf(stderr,
                 "[shader] '%s': #include nested more than %d levels deep (does a file include itself?); "
                 "the preset is not used\n",
                 filename, kGlslIncludeDepth);
    return false;
  }
  char *text = ReadWholeFile(filename, nullptr);
  if (!text) {
    std::fprintf(stderr, "Unable to read file '%s'\n", filename);
    return true;
  }
  bool ok = true;
  char *cursor = text;
  while (cursor && ok) {
    char *line = NextDelim(&cursor, '\n');
    if (!line || (!cursor && !*line)) break;  // the empty rest after the last line feed
    if (const char *inc = SkipPrefix(line, "#include")) {
      char *args = const_cast<char *>(inc);
      char *name = NextPossiblyQuotedString(&args);
      if (name && *name) ok = ReadShaderFileAt(gs, RelativeTo(filename, name).c_str(), out, depth + 1);
    } else if (const char *pragma = SkipPrefix(line, "#pragma parameter")) {
      ReadParameterPragma(gs, const_cast<char *>(pragma));
    } else {
      out->append(line);
      out->push_back('\n');
    }
  }
  std::free(text);
  return ok;
}

// A path under "assets/shaders/" is looked for next to the program first.
std::string OpeningPath(const char *path) {
  if (!SkipPrefix(path, "assets/shaders/")) return path;
  char full[4096];
  if (halyard_exe_dir_path(path, full, sizeof full)) {
    FILE *f = std::fopen(full, "rb");
    if (f) {
      std::fclose(f);
      return full;
    }
  }
  return path;
}

}  // namespace

int ParseConfigKeyPass(const char *key, const char *name, int n_pass) {
  const char *rest = SkipPrefix(key, name);
  if (!rest || !*rest) return -1;
  int n = 0;
  for (const char *p = rest; *p; p++) {
    if (*p < '0' || *p > '9') return -1;
    n = n * 10 + (*p - '0');
    if (n >= n_pass) return -1;
  }
  return n;
}

bool GlslShader_ReadShaderFile(GlslShader *gs, const char *filename, std::string *out) {
  return ReadShaderFileAt(gs, filename, out, 0);
}

GlslShader *GlslShader_ReadPreset(const char *path_in) {
  std::string path = OpeningPath(path_in);
  GlslShader *gs = new GlslShader();
  size_t n = path.size();
  if (n >= 5 && path.compare(n - 5, 5, ".glsl") == 0) {
    InitPasses(gs, 1);
    gs->pass[1].filename = path;
  } else {
    char *text = ReadWholeFile(path.c_str(), nullptr);
    bool ok = text && ReadPresetText(gs, path.c_str(), text);
    std::free(text);
    if (!ok) {
      std::fprintf(stderr, "Unable to read file '%s'\n", path.c_str());
      delete gs;
      return nullptr;
    }
  }
  for (int i = 1; i <= gs->n_pass; i++) {
    GlslPass &p = gs->pass[i];
    if (p.filename.empty()) {
      std::fprintf(stderr, "shader%d attribute missing\n", i - 1);
      delete gs;
      return nullptr;
    }
    if (!GlslShader_ReadShaderFile(gs, p.filename.c_str(), &p.source)) {
      delete gs;
      return nullptr;
    }
    if (p.source.empty()) {
      std::fprintf(stderr, "Couldn't read shader in file '%s'\n", p.filename.c_str());
      delete gs;
      return nullptr;
    }
  }
  for (GlslParam &p : gs->params) {
    if (!p.has_min_max) continue;
    if (p.value < p.min) p.value = p.min;
    if (p.value > p.max) p.value = p.max;
  }
  return gs;
}

// ---- Programs, framebuffers and textures ----

namespace {

bool PrintLog(bool ok, const char *what, const char *stage, const char *filename, const char *log) {
  if (!ok || log[0]) {
    if (stage) {
      std::fprintf(stderr, "%s compiling %s shader in file '%s':\n%s\n", ok ? "While" : "Error", stage, filename, log);
    } else {
      std::fprintf(stderr, "%s %s shader in file '%s':\n%s\n", ok ? "While" : "Error", what, filename, log);
    }
  }
  return ok;
}

bool GlslPass_Compile(GLuint program, GLenum type, const std::string &source, const char *filename) {
  std::string text;
  size_t body = 0;
  if (source.compare(0, 8, "#version") == 0) {
    size_t nl = source.find('\n');
    body = nl == std::string::npos ? source.size() : nl + 1;
    text.assign(source, 0, body);
    if (text.empty() || text.back() != '\n') text.push_back('\n');
  } else {
    text = "#version 330\n";
  }
  text += type == GL_VERTEX_SHADER ? "#define VERTEX\n#define PARAMETER_UNIFORM\n"
                                   : "#define FRAGMENT\n#define PARAMETER_UNIFORM\n";
  text.append(source, body, std::string::npos);
  GLuint shader = glCreateShader(type);
  const GLchar *src = text.c_str();
  glShaderSource(shader, 1, &src, nullptr);
  glCompileShader(shader);
  GLint status = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  char log[257] = "";
  GLsizei len = 0;
  glGetShaderInfoLog(shader, 256, &len, log);
  log[len < 0 ? 0 : (len > 256 ? 256 : len)] = 0;
  bool ok = PrintLog(status != 0, nullptr, type == GL_VERTEX_SHADER ? "vertex" : "fragment", filename, log);
  if (ok) glAttachShader(program, shader);
  glDeleteShader(shader);
  return ok;
}

void SetTextureParams(uint32_t wrap, GLint min_filter, GLint mag_filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, (GLint)wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, (GLint)wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag_filter);
}

GLint MipmapFilter(GLint filter) {
  return filter == (GLint)GL_LINEAR ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
}

void LoadTexture(GlslTexture &t) {
  glGenTextures(1, &t.gl_texture);
  glBindTexture(GL_TEXTURE_2D, t.gl_texture);
  GLint filter = t.filter == kGlslFilterLinear ? GL_LINEAR : GL_NEAREST;
  SetTextureParams(t.wrap_mode, t.mipmap ? MipmapFilter(filter) : filter, filter);
  int w = 0, h = 0, channels = 0;
  unsigned char *data = stbi_load(t.filename.c_str(), &w, &h, &channels, 0);
  if (!data) {
    std::fprintf(stderr, "Unable to read PNG '%s'\n", t.filename.c_str());
    return;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (channels == 4) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
  } else if (channels == 3) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, data);
  } else {
    // Luminance (with alpha): the core profile reads it through a swizzle.
    bool alpha = channels == 2;
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_RG : GL_RED, w, h, 0, alpha ? GL_RG : GL_RED, GL_UNSIGNED_BYTE, data);
    const GLint swizzle[4] = {(GLint)GL_RED, (GLint)GL_RED, (GLint)GL_RED, alpha ? (GLint)0x1904 /* GREEN */ : 1};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  stbi_image_free(data);
  if (t.mipmap) glGenerateMipmap(GL_TEXTURE_2D);
}

void ReadGroup(GLuint program, const char *prefix, GlslTextureUniform *u) {
  char name[64];
  std::snprintf(name, sizeof name, "%sTexture", prefix);
  u->texture = glGetUniformLocation(program, name);
  std::snprintf(name, sizeof name, "%sInputSize", prefix);
  u->input_size = glGetUniformLocation(program, name);
  std::snprintf(name, sizeof name, "%sTextureSize", prefix);
  u->texture_size = glGetUniformLocation(program, name);
  std::snprintf(name, sizeof name, "%sTexCoord", prefix);
  u->tex_coord = glGetAttribLocation(program, name);
}

void GlslTextureUniform_Read(GlslShader *gs, int i) {
  GlslPass &p = gs->pass[i];
  GLuint prog = p.program;
  glUseProgram(prog);
  p.mvp_matrix = glGetUniformLocation(prog, "MVPMatrix");
  if (p.mvp_matrix >= 0) glUniformMatrix4fv(p.mvp_matrix, 1, GL_FALSE, kMvpMatrixOrtho);
  ReadGroup(prog, "", &p.input);
  p.output_size = glGetUniformLocation(prog, "OutputSize");
  p.frame_count = glGetUniformLocation(prog, "FrameCount");
  p.frame_direction = glGetUniformLocation(prog, "FrameDirection");
  p.lut_tex_coord = glGetAttribLocation(prog, "LUTTexCoord");
  p.vertex_coord = glGetAttribLocation(prog, "VertexCoord");
  ReadGroup(prog, "Orig", &p.orig);
  for (int k = 0; k < kGlslMaxPrevGroups; k++) {
    char prefix[16];
    if (k == 0) {
      std::snprintf(prefix, sizeof prefix, "Prev");
    } else {
      std::snprintf(prefix, sizeof prefix, "Prev%d", k);
    }
    ReadGroup(prog, prefix, &p.prev[k]);
    if (p.prev[k].texture >= 0 && gs->max_prev_frame < k + 1) gs->max_prev_frame = k + 1;
  }
  for (int j = 0; j < gs->n_pass; j++) {
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "Pass%d", j);
    ReadGroup(prog, prefix, &p.pass[j]);
    std::snprintf(prefix, sizeof prefix, "PassPrev%d", j);
    ReadGroup(prog, prefix, &p.pass_prev[j]);
  }
  for (GlslTexture &t : gs->textures) t.uniform[i] = glGetUniformLocation(prog, t.id.c_str());
  for (GlslParam &par : gs->params) par.uniform[i] = glGetUniformLocation(prog, par.id.c_str());
  glUseProgram(0);
}

bool BuildPass(GlslShader *gs, int i) {
  GlslPass &p = gs->pass[i];
  p.program = glCreateProgram();
  const char *file = p.filename.c_str();
  if (!GlslPass_Compile(p.program, GL_VERTEX_SHADER, p.source, file) ||
      !GlslPass_Compile(p.program, GL_FRAGMENT_SHADER, p.source, file)) {
    return false;
  }
  glLinkProgram(p.program);
  GLint status = 0;
  glGetProgramiv(p.program, GL_LINK_STATUS, &status);
  char log[513] = "";
  GLsizei len = 0;
  glGetProgramInfoLog(p.program, 512, &len, log);
  log[len < 0 ? 0 : (len > 512 ? 512 : len)] = 0;
  if (!PrintLog(status != 0, "linking", nullptr, file, log)) return false;
  glGenFramebuffers(1, &p.gl_fbo);
  glGenTextures(1, &p.gl_texture);
  return true;
}

}  // namespace

GlslShader *GlslShader_CreateFromFile(const char *path) {
  GlslShader *gs = GlslShader_ReadPreset(path);
  if (!gs) return nullptr;
  for (int i = 1; i <= gs->n_pass; i++) {
    if (!BuildPass(gs, i)) {
      GlslShader_Destroy(gs);
      return nullptr;
    }
  }
  for (GlslTexture &t : gs->textures) LoadTexture(t);
  for (int i = 1; i <= gs->n_pass; i++) GlslTextureUniform_Read(gs, i);
  for (int k = 0; k < kGlslHistorySlots; k++) {
    glGenTextures(1, &gs->prev_frame[k].gl_texture);
    gs->prev_frame[k].width = gs->prev_frame[k].height = 0;
  }
  glGenVertexArrays(1, &gs->gl_vao);
  glGenBuffers(1, &gs->gl_vbo);
  glBindBuffer(GL_ARRAY_BUFFER, gs->gl_vbo);
  glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_DYNAMIC_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 32, 32, kTexCoords);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  gs->vbo_flipped = -1;
  return gs;
}

void GlslShader_Destroy(GlslShader *gs) {
  if (!gs) return;
  for (int i = 1; i <= gs->n_pass; i++) {
    GlslPass &p = gs->pass[i];
    if (p.program) glDeleteProgram(p.program);
    if (p.gl_fbo) glDeleteFramebuffers(1, &p.gl_fbo);
    if (p.gl_texture) glDeleteTextures(1, &p.gl_texture);
  }
  for (GlslTexture &t : gs->textures) {
    if (t.gl_texture) glDeleteTextures(1, &t.gl_texture);
  }
  for (GlTextureInfo &h : gs->prev_frame) {
    if (h.gl_texture) glDeleteTextures(1, &h.gl_texture);
  }
  if (gs->gl_vbo) glDeleteBuffers(1, &gs->gl_vbo);
  if (gs->gl_vao) glDeleteVertexArrays(1, &gs->gl_vao);
  delete gs;
}

// ---- Drawing ----

namespace {

void SetAttrib(int location, int offset) {
  if (location < 0) return;
  glVertexAttribPointer((GLuint)location, 2, GL_FLOAT, GL_FALSE, 8, reinterpret_cast<const void *>((intptr_t)offset));
  glEnableVertexAttribArray((GLuint)location);
}

void RenderCtx_SetGlslTextureUniform(const GlslTextureUniform &u, GLuint texture, int w, int h, int *unit) {
  if (u.texture >= 0) {
    glActiveTexture(GL_TEXTURE0 + *unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(u.texture, *unit);
    ++*unit;
  }
  if (u.input_size >= 0) glUniform2f(u.input_size, (float)w, (float)h);
  if (u.texture_size >= 0) glUniform2f(u.texture_size, (float)w, (float)h);
  SetAttrib(u.tex_coord, 32);
}

uint16_t OutputSize(uint8_t type, float scale, int viewport, int previous, bool last) {
  float v;
  switch (type) {
    case kGlslScaleViewport: v = viewport * scale; break;
    case kGlslScaleAbsolute: v = scale; break;
    case kGlslScaleSource: v = previous * scale; break;
    default: v = last ? (float)viewport : previous * scale; break;
  }
  if (v < 1) v = 1;
  if (v > 16384) v = 16384;
  return (uint16_t)v;
}

}  // namespace

void GlslShader_Render(GlslShader *gs, GlTextureInfo *input, int x, int y, int w, int h) {
  GlslPass *pass = gs->pass;
  pass[0].gl_texture = input->gl_texture;
  pass[0].width = input->width;
  pass[0].height = input->height;
  glBindVertexArray(gs->gl_vao);
  glBindBuffer(GL_ARRAY_BUFFER, gs->gl_vbo);
  for (int i = 1; i <= gs->n_pass; i++) {
    GlslPass &p = pass[i];
    bool last = i == gs->n_pass;
    uint16_t ow = OutputSize(p.scale_type_x, p.scale_x, w, pass[i - 1].width, last);
    uint16_t oh = OutputSize(p.scale_type_y, p.scale_y, h, pass[i - 1].height, last);
    if (last) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(x, y, w, h);
      p.width = (uint16_t)w;
      p.height = (uint16_t)h;
    } else {
      uint8_t format = p.srgb_framebuffer ? 2 : p.float_framebuffer ? 3 : 1;
      glBindTexture(GL_TEXTURE_2D, p.gl_texture);
      if (format != p.texture_format || ow != p.width || oh != p.height) {
        GLint internal = format == 2 ? GL_SRGB8_ALPHA8 : format == 3 ? GL_RGBA32F : GL_RGBA8;
        glTexImage2D(GL_TEXTURE_2D, 0, internal, ow, oh, 0, GL_RGBA, format == 3 ? GL_FLOAT : GL_UNSIGNED_BYTE,
                     nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, p.gl_fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, p.gl_texture, 0);
        p.texture_format = format;
        p.width = ow;
        p.height = oh;
      }
      glBindFramebuffer(GL_FRAMEBUFFER, p.gl_fbo);
      glViewport(0, 0, ow, oh);
    }
    if (p.srgb_framebuffer && !last) {
      glEnable(GL_FRAMEBUFFER_SRGB);
    } else {
      glDisable(GL_FRAMEBUFFER_SRGB);
    }
    int flipped = last ? 1 : 0;
    if (gs->vbo_flipped != flipped) {
      glBufferSubData(GL_ARRAY_BUFFER, 0, 32, last ? kPositionsWindow : kPositionsFramebuffer);
      gs->vbo_flipped = flipped;
    }

    // The previous pass's output is this pass's input.
    int unit = 0;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, pass[i - 1].gl_texture);
    bool linear = p.filter == kGlslFilterLinear || (p.filter == kGlslFilterUnset && last && g_config.linear_filtering);
    GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    GLint min_filter = filter;
    if (p.mipmap_input) {
      glGenerateMipmap(GL_TEXTURE_2D);
      min_filter = MipmapFilter(filter);
    }
    SetTextureParams(p.wrap_mode, min_filter, filter);

    glUseProgram(p.program);
    RenderCtx_SetGlslTextureUniform(p.input, pass[i - 1].gl_texture, pass[i - 1].width, pass[i - 1].height, &unit);
    if (p.output_size >= 0) glUniform2f(p.output_size, (float)p.width, (float)p.height);
    if (p.frame_count >= 0) {
      uint32_t fc = p.frame_count_mod > 0 ? gs->frame_count % (uint32_t)p.frame_count_mod : gs->frame_count;
      glUniform1i(p.frame_count, (GLint)fc);
    }
    if (p.frame_direction >= 0) glUniform1i(p.frame_direction, 1);
    SetAttrib(p.vertex_coord, 0);
    SetAttrib(p.lut_tex_coord, 32);
    RenderCtx_SetGlslTextureUniform(p.orig, pass[0].gl_texture, pass[0].width, pass[0].height, &unit);
    for (int k = 0; k < gs->max_prev_frame && k < kGlslMaxPrevGroups; k++) {
      const GlTextureInfo &hist = gs->prev_frame[k];
      RenderCtx_SetGlslTextureUniform(p.prev[k], hist.gl_texture, hist.width, hist.height, &unit);
    }
    for (GlslTexture &t : gs->textures) {
      if (t.uniform[i] < 0) continue;
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, t.gl_texture);
      glUniform1i(t.uniform[i], unit++);
    }
    // "PassN" is the output of pass N (from 0); "PassPrevN" that of the pass N before this one.
    for (int j = 1; j < i; j++) {
      RenderCtx_SetGlslTextureUniform(p.pass[j - 1], pass[j].gl_texture, pass[j].width, pass[j].height, &unit);
      RenderCtx_SetGlslTextureUniform(p.pass_prev[i - j], pass[j].gl_texture, pass[j].width, pass[j].height, &unit);
    }
    for (GlslParam &par : gs->params) {
      if (par.uniform[i] >= 0) glUniform1f(par.uniform[i], par.value);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  glDisable(GL_FRAMEBUFFER_SRGB);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glUseProgram(0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindVertexArray(0);

  if (gs->max_prev_frame > 0) {
    GlTextureInfo dropped = gs->prev_frame[kGlslHistorySlots - 1];
    for (int k = kGlslHistorySlots - 1; k > 0; k--) gs->prev_frame[k] = gs->prev_frame[k - 1];
    gs->prev_frame[0] = *input;
    *input = dropped;
  }
  gs->frame_count++;
}
