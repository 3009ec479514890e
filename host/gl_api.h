// The OpenGL 3.3 core entry points the renderer and the shader presets use, looked up
// at run time through SDL once a context is current (no OpenGL library is linked).
// The types and enum values below are the few this program needs, declared here.
// The pointers live in namespace krvgl so they never clash with a driver's symbols.
#pragma once

#include <cstddef>
#include <cstdint>

namespace krvgl {

typedef unsigned int GLenum;
typedef unsigned char GLboolean;
typedef unsigned int GLbitfield;
typedef int GLint;
typedef int GLsizei;
typedef unsigned int GLuint;
typedef float GLfloat;
typedef char GLchar;
typedef unsigned char GLubyte;
typedef ptrdiff_t GLsizeiptr;
typedef ptrdiff_t GLintptr;

constexpr GLenum GL_FALSE = 0;
constexpr GLenum GL_TRUE = 1;
constexpr GLenum GL_NO_ERROR = 0;
constexpr GLenum GL_TRIANGLE_STRIP = 0x0005;
constexpr GLenum GL_SRC_ALPHA = 0x0302;
constexpr GLenum GL_ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr GLenum GL_BACK = 0x0405;
constexpr GLenum GL_BLEND = 0x0BE2;
constexpr GLenum GL_UNPACK_ALIGNMENT = 0x0CF5;
constexpr GLenum GL_PACK_ALIGNMENT = 0x0D05;
constexpr GLenum GL_UNPACK_ROW_LENGTH = 0x0CF2;
constexpr GLenum GL_TEXTURE_2D = 0x0DE1;
constexpr GLenum GL_UNSIGNED_BYTE = 0x1401;
constexpr GLenum GL_FLOAT = 0x1406;
constexpr GLenum GL_RED = 0x1903;
constexpr GLenum GL_RGB = 0x1907;
constexpr GLenum GL_RGBA = 0x1908;
constexpr GLenum GL_VERSION = 0x1F02;
constexpr GLenum GL_NEAREST = 0x2600;
constexpr GLenum GL_LINEAR = 0x2601;
constexpr GLenum GL_NEAREST_MIPMAP_NEAREST = 0x2700;
constexpr GLenum GL_LINEAR_MIPMAP_LINEAR = 0x2703;
constexpr GLenum GL_TEXTURE_MAG_FILTER = 0x2800;
constexpr GLenum GL_TEXTURE_MIN_FILTER = 0x2801;
constexpr GLenum GL_TEXTURE_WRAP_S = 0x2802;
constexpr GLenum GL_TEXTURE_WRAP_T = 0x2803;
constexpr GLenum GL_REPEAT = 0x2901;
constexpr GLenum GL_CLAMP_TO_BORDER = 0x812D;
constexpr GLenum GL_CLAMP_TO_EDGE = 0x812F;
constexpr GLenum GL_RGBA8 = 0x8058;
constexpr GLenum GL_BGRA = 0x80E1;
constexpr GLenum GL_UNSIGNED_INT_8_8_8_8_REV = 0x8367;
constexpr GLenum GL_RG = 0x8227;
constexpr GLenum GL_TEXTURE0 = 0x84C0;
constexpr GLenum GL_RGBA32F = 0x8814;
constexpr GLenum GL_TEXTURE_SWIZZLE_RGBA = 0x8E46;
constexpr GLenum GL_ARRAY_BUFFER = 0x8892;
constexpr GLenum GL_STATIC_DRAW = 0x88E4;
constexpr GLenum GL_DYNAMIC_DRAW = 0x88E8;
constexpr GLenum GL_FRAGMENT_SHADER = 0x8B30;
constexpr GLenum GL_VERTEX_SHADER = 0x8B31;
constexpr GLenum GL_COMPILE_STATUS = 0x8B81;
constexpr GLenum GL_LINK_STATUS = 0x8B82;
constexpr GLenum GL_SRGB8_ALPHA8 = 0x8C43;
constexpr GLenum GL_FRAMEBUFFER_SRGB = 0x8DB9;
constexpr GLenum GL_FRAMEBUFFER = 0x8D40;
constexpr GLenum GL_COLOR_ATTACHMENT0 = 0x8CE0;
constexpr GLbitfield GL_COLOR_BUFFER_BIT = 0x4000;
constexpr GLenum GL_MAJOR_VERSION = 0x821B;
constexpr GLenum GL_MINOR_VERSION = 0x821C;

// X(return type, name, parameter list)
#define KRV_GL_FUNCTIONS(X)                                                                                            \
  X(GLenum, glGetError, ())                                                                                            \
  X(const GLubyte *, glGetString, (GLenum name))                                                                       \
  X(void, glGetIntegerv, (GLenum pname, GLint * data))                                                                 \
  X(void, glEnable, (GLenum cap))                                                                                      \
  X(void, glDisable, (GLenum cap))                                                                                     \
  X(void, glBlendFunc, (GLenum sfactor, GLenum dfactor))                                                               \
  X(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height))                                               \
  X(void, glClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a))                                                  \
  X(void, glClear, (GLbitfield mask))                                                                                  \
  X(void, glDrawArrays, (GLenum mode, GLint first, GLsizei count))                                                     \
  X(void, glPixelStorei, (GLenum pname, GLint param))                                                                  \
  X(void, glReadBuffer, (GLenum mode))                                                                                 \
  X(void, glReadPixels, (GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type, void *pixels))            \
  X(void, glGenTextures, (GLsizei n, GLuint * textures))                                                               \
  X(void, glDeleteTextures, (GLsizei n, const GLuint *textures))                                                       \
  X(void, glBindTexture, (GLenum target, GLuint texture))                                                              \
  X(void, glActiveTexture, (GLenum texture))                                                                           \
  X(void, glTexParameteri, (GLenum target, GLenum pname, GLint param))                                                 \
  X(void, glTexParameteriv, (GLenum target, GLenum pname, const GLint *params))                                        \
  X(void, glTexImage2D,                                                                                                \
    (GLenum target, GLint level, GLint internalformat, GLsizei w, GLsizei h, GLint border, GLenum format, GLenum type, \
     const void *pixels))                                                                                              \
  X(void, glTexSubImage2D,                                                                                             \
    (GLenum target, GLint level, GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type,                   \
     const void *pixels))                                                                                              \
  X(void, glGenerateMipmap, (GLenum target))                                                                           \
  X(void, glGenBuffers, (GLsizei n, GLuint * buffers))                                                                 \
  X(void, glDeleteBuffers, (GLsizei n, const GLuint *buffers))                                                         \
  X(void, glBindBuffer, (GLenum target, GLuint buffer))                                                                \
  X(void, glBufferData, (GLenum target, GLsizeiptr size, const void *data, GLenum usage))                              \
  X(void, glBufferSubData, (GLenum target, GLintptr offset, GLsizeiptr size, const void *data))                        \
  X(void, glGenVertexArrays, (GLsizei n, GLuint * arrays))                                                             \
  X(void, glDeleteVertexArrays, (GLsizei n, const GLuint *arrays))                                                     \
  X(void, glBindVertexArray, (GLuint array))                                                                           \
  X(void, glVertexAttribPointer,                                                                                       \
    (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void *pointer))                \
  X(void, glEnableVertexAttribArray, (GLuint index))                                                                   \
  X(void, glDisableVertexAttribArray, (GLuint index))                                                                  \
  X(GLuint, glCreateShader, (GLenum type))                                                                             \
  X(void, glShaderSource, (GLuint shader, GLsizei count, const GLchar *const *string, const GLint *length))            \
  X(void, glCompileShader, (GLuint shader))                                                                            \
  X(void, glGetShaderiv, (GLuint shader, GLenum pname, GLint * params))                                                \
  X(void, glGetShaderInfoLog, (GLuint shader, GLsizei size, GLsizei * length, GLchar * log))                           \
  X(void, glDeleteShader, (GLuint shader))                                                                             \
  X(GLuint, glCreateProgram, ())                                                                                       \
  X(void, glAttachShader, (GLuint program, GLuint shader))                                                             \
  X(void, glLinkProgram, (GLuint program))                                                                             \
  X(void, glGetProgramiv, (GLuint program, GLenum pname, GLint * params))                                              \
  X(void, glGetProgramInfoLog, (GLuint program, GLsizei size, GLsizei * length, GLchar * log))                         \
  X(void, glDeleteProgram, (GLuint program))                                                                           \
  X(void, glUseProgram, (GLuint program))                                                                              \
  X(GLint, glGetUniformLocation, (GLuint program, const GLchar *name))                                                 \
  X(GLint, glGetAttribLocation, (GLuint program, const GLchar *name))                                                  \
  X(void, glUniform1i, (GLint location, GLint v0))                                                                     \
  X(void, glUniform1f, (GLint location, GLfloat v0))                                                                   \
  X(void, glUniform2f, (GLint location, GLfloat v0, GLfloat v1))                                                       \
  X(void, glUniform4f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3))                               \
  X(void, glUniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat *value))              \
  X(void, glGenFramebuffers, (GLsizei n, GLuint * framebuffers))                                                       \
  X(void, glDeleteFramebuffers, (GLsizei n, const GLuint *framebuffers))                                               \
  X(void, glBindFramebuffer, (GLenum target, GLuint framebuffer))                                                      \
  X(void, glFramebufferTexture2D, (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level))

#define KRV_GL_DECLARE(ret, name, params) \
  typedef ret(*PFN_##name) params;        \
  extern PFN_##name name;
KRV_GL_FUNCTIONS(KRV_GL_DECLARE)
#undef KRV_GL_DECLARE

// Looks every entry point up through SDL (a context must be current). Prints the
// first missing name to standard error and returns false when one is missing.
bool LoadFunctions();
// The context's version as major * 10 + minor (33 for 3.3); 0 when unknown.
int ContextVersion();

}  // namespace krvgl
