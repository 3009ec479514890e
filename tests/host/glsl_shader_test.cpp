// Shader presets as files on disk, read without an OpenGL context: the messages for
// presets that cannot be used, a file that includes itself, paths relative to the
// preset, per-pass keys, look-up texture lists and parameter defaults.
#include "host/glsl_shader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/test_support.h"

namespace {

void Write(const std::string &path, const std::string &text) { std::ofstream(path) << text; }

const char kPass[] = "void main() {}\n";

struct Read {
  GlslShader *gs;
  std::string err;
};

Read ReadPreset(const std::string &path) {
  testing::internal::CaptureStderr();
  GlslShader *gs = GlslShader_ReadPreset(path.c_str());
  return {gs, testing::internal::GetCapturedStderr()};
}

TEST(GlslShader, PresetsThatCannotBeUsedSaySo) {
  krvtest::ScratchDir dir;
  Write(dir.file("pass.glsl"), kPass);
  Write(dir.file("self.inc"), "#include \"self.inc\"\n");
  Write(dir.file("selfinc.glsl"), "#include \"self.inc\"\nvoid main() {}\n");
  struct Case {
    const char *name, *preset;
    std::string want1, want2;
  } cases[] = {
      {"first key shader0", "shader0 = pass.glsl\n", ":1: Expecting 'shaders'", "Unable to read file"},
      {"21 passes", "shaders = 21\nshader0 = pass.glsl\n", "Unable to read file", ""},
      {"0 passes", "shaders = 0\n", "Unable to read file", ""},
      {"missing pass source", "shaders = 1\nshader0 = nothere.glsl\n",
       "Unable to read file '" + dir.file("nothere.glsl"), "Couldn't read shader in file"},
      {"pass without source", "shaders = 2\nshader0 = pass.glsl\n", "shader1 attribute missing", ""},
      {"self include", "shaders = 1\nshader0 = selfinc.glsl\n", "nested more than 16 levels", "include itself"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir.file("p.glslp");
    Write(path, c.preset);
    Read r = ReadPreset(path);
    EXPECT_EQ(r.gs, nullptr);
    EXPECT_NE(r.err.find(c.want1), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.want2), std::string::npos) << r.err;
    GlslShader_Destroy(r.gs);
  }
  Read missing = ReadPreset(dir.file("absent.glslp"));
  EXPECT_EQ(missing.gs, nullptr);
  EXPECT_EQ(missing.err, "Unable to read file '" + dir.file("absent.glslp") + "'\n");
}

TEST(GlslShader, PresetKeysPathsAndParameters) {
  krvtest::ScratchDir dir;
  std::string sub = dir.file("sub");
  ASSERT_EQ(system(("mkdir -p " + sub + "/inc").c_str()), 0);
  Write(sub + "/a.glsl",
        "#version 330\n#include \"inc/common.inc\"\n#pragma parameter gain \"Gain\" 0.5 0.0 2.0\n"
        "#pragma parameter bias \"Bias\" 9.0 0.0 1.0\nvoid main() {}\n");
  Write(sub + "/inc/common.inc", "#include \"more.inc\"\nuniform float common_one;\n");
  Write(sub + "/inc/more.inc", "uniform float more_one;\n");
  Write(sub + "/p.glslp",
        "# a comment\nshaders = \"2\"\nshader0 = a.glsl\nshader1 = a.glsl\nscale_type0 = Viewport\n"
        "scale_x0 = 2.5\nscale_type_y1 = absolute\nscale_y1 = 300\nfilter_linear1 = true\nwrap_mode0 = REPEAT\n"
        "mipmap_input1 = 1\nframe_count_mod0 = 4\nfloat_framebuffer0 = true\nalias0 = first\nshader2 = x.glsl\n"
        "noequals\ntextures = \"t0;t1;t2;t3;t4;t5;t6;t7;t8;t9;t10;t11\"\nt0 = lut/one.png\nt0_linear = true\n"
        "t0_mipmap = yes\nt0_wrap_mode = clamp_to_edge\ntextures = other\nparameters = gain;gain\ngain = 1.5\n");
  Read r = ReadPreset(sub + "/p.glslp");
  ASSERT_NE(r.gs, nullptr) << r.err;
  GlslShader *gs = r.gs;
  std::string p = sub + "/p.glslp";
  EXPECT_NE(r.err.find(p + ":15: Unknown key 'shader2'"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(p + ":16: Expecting key=value"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("Unknown key 'textures'"), std::string::npos) << r.err;  // a second list is ignored
  ASSERT_EQ(gs->n_pass, 2);
  EXPECT_EQ(gs->pass[1].filename, sub + "/a.glsl");
  EXPECT_EQ(gs->pass[1].scale_type_x, kGlslScaleViewport);
  EXPECT_EQ(gs->pass[1].scale_type_y, kGlslScaleViewport);
  EXPECT_FLOAT_EQ(gs->pass[1].scale_x, 2.5f);
  EXPECT_FLOAT_EQ(gs->pass[1].scale_y, 1.0f);
  EXPECT_EQ(gs->pass[1].frame_count_mod, 4);
  EXPECT_TRUE(gs->pass[1].float_framebuffer);
  EXPECT_EQ(gs->pass[1].wrap_mode, 0x2901u);  // repeat
  EXPECT_EQ(gs->pass[2].scale_type_x, kGlslScaleUnset);
  EXPECT_EQ(gs->pass[2].scale_type_y, kGlslScaleAbsolute);
  EXPECT_FLOAT_EQ(gs->pass[2].scale_y, 300.0f);
  EXPECT_EQ(gs->pass[2].filter, kGlslFilterLinear);
  EXPECT_TRUE(gs->pass[2].mipmap_input);
  EXPECT_EQ(gs->pass[2].wrap_mode, 0x812Du);  // clamp to border
  // Includes expand in place, relative to the including file; pragmas leave the text.
  EXPECT_EQ(gs->pass[1].source, "#version 330\nuniform float more_one;\nuniform float common_one;\nvoid main() {}\n");
  ASSERT_EQ(gs->textures.size(), 10u);
  EXPECT_EQ(gs->textures[0].filename, sub + "/lut/one.png");
  EXPECT_EQ(gs->textures[0].filter, kGlslFilterLinear);
  EXPECT_TRUE(gs->textures[0].mipmap);
  EXPECT_EQ(gs->textures[0].wrap_mode, 0x812Fu);
  EXPECT_EQ(gs->textures[9].id, "t9");
  // The preset's value wins over the pragma's default; values are clamped to the range.
  ASSERT_EQ(gs->params.size(), 2u);
  EXPECT_EQ(gs->params[0].id, "gain");
  EXPECT_FLOAT_EQ(gs->params[0].value, 1.5f);
  EXPECT_EQ(gs->params[1].id, "bias");
  EXPECT_FLOAT_EQ(gs->params[1].value, 1.0f);
  GlslShader_Destroy(gs);
}

TEST(GlslShader, AGlslFileIsOnePassWithDefaults) {
  krvtest::ScratchDir dir;
  Write(dir.file("one.glsl"), kPass);
  Read r = ReadPreset(dir.file("one.glsl"));
  ASSERT_NE(r.gs, nullptr) << r.err;
  EXPECT_EQ(r.gs->n_pass, 1);
  EXPECT_EQ(r.gs->pass[1].source, kPass);
  EXPECT_FLOAT_EQ(r.gs->pass[1].scale_x, 1.0f);
  EXPECT_EQ(r.gs->pass[1].scale_type_x, kGlslScaleUnset);
  GlslShader_Destroy(r.gs);
}

TEST(GlslShader, PerPassKeysNeedDigitsBelowTheCount) {
  struct Case {
    const char *key, *name;
    int n, want;
  } cases[] = {{"shader0", "shader", 2, 0},    {"shader1", "shader", 2, 1},   {"shader2", "shader", 2, -1},
               {"shader", "shader", 2, -1},    {"shader1x", "shader", 2, -1}, {"scale_x0", "scale", 2, -1},
               {"shader12", "shader", 20, 12}, {"Shader0", "shader", 2, -1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ParseConfigKeyPass(c.key, c.name, c.n), c.want);
  }
}

}  // namespace
