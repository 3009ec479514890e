// Meshes: the builder's merging and refusals, the loader's checks (a table of damaged
// blobs and a run of mutated ones), limb order and poses, texture addressing, and a
// textured cube drawn into a 256x224 picture (saved as PNG in the build folder and
// held by its digest).
#include "mods/host_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/digest.h"
#include "mods/host_mesh_builder.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace {

HostMeshVertex vtx(float x, float y, float z, float s, float t) {
  HostMeshVertex v{};
  v.position[0] = x, v.position[1] = y, v.position[2] = z;
  v.texcoord[0] = s, v.texcoord[1] = t;
  v.normal[2] = -127;
  v.color[0] = v.color[1] = v.color[2] = v.color[3] = 255;
  return v;
}

// A unit cube of six textured faces (a 4x4 checker in two colours per face).
std::vector<uint8_t> cube_blob() {
  HostMeshBuilder *b = host_mesh_builder_create();
  std::vector<uint32_t> texels(16);
  const uint32_t colours[6][2] = {{0xFFE04030, 0xFF802010}, {0xFF30C040, 0xFF106020}, {0xFF3050E0, 0xFF102080},
                                  {0xFFE0D030, 0xFF807010}, {0xFFD030D0, 0xFF701070}, {0xFF30D0D0, 0xFF107070}};
  const float faces[6][4][3] = {
      {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}, {{1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}},
      {{-1, -1, 1}, {-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}}, {{1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {1, 1, -1}},
      {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}},     {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}}};
  EXPECT_EQ(host_mesh_builder_begin_display_list(b, "cube"), 0);
  for (int f = 0; f < 6; f++) {
    for (int i = 0; i < 16; i++) texels[i] = colours[f][((i & 3) + (i >> 2)) & 1];
    const int tex = host_mesh_builder_add_texture(b, 4, 4, 0, 0, 0, 0, texels.data());
    const int mat =
        host_mesh_builder_add_material(b, HOST_MESH_MAT_TEXTURED | HOST_MESH_MAT_CULL_BACK, tex, nullptr, nullptr);
    const float st[4][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    HostMeshVertex q[4];
    for (int k = 0; k < 4; k++) q[k] = vtx(faces[f][k][0], faces[f][k][1], faces[f][k][2], st[k][0], st[k][1]);
    const HostMeshVertex t1[3] = {q[0], q[1], q[2]}, t2[3] = {q[0], q[2], q[3]};
    EXPECT_EQ(host_mesh_builder_add_triangle(b, (uint32_t)mat, t1), 1);
    EXPECT_EQ(host_mesh_builder_add_triangle(b, (uint32_t)mat, t2), 1);
  }
  const float zero[3] = {0, 0, 0}, turn[3] = {25, 35, 0};
  EXPECT_EQ(host_mesh_builder_add_limb(b, -1, 0, zero, turn), 0);
  void *blob = nullptr;
  uint64_t size = 0;
  const char *why = nullptr;
  EXPECT_EQ(host_mesh_builder_finish(b, &blob, &size, &why), 1) << why;
  host_mesh_builder_destroy(b);
  std::vector<uint8_t> out(static_cast<uint8_t *>(blob), static_cast<uint8_t *>(blob) + size);
  std::free(blob);
  return out;
}

// Pinhole camera: 256x224 picture, focal length 200 pixels.
int project(void *, const float v[3], float *x, float *y) {
  *x = 128.0f + 200.0f * v[0] / v[2];
  *y = 112.0f - 200.0f * v[1] / v[2];
  return 1;
}

TEST(HostMesh, TexturedCubeDrawsTheSamePicture) {
  std::vector<uint8_t> blob = cube_blob();
  const char *why = "unset";
  HostMesh *mesh = host_mesh_load(blob.data(), blob.size(), &why);
  ASSERT_NE(mesh, nullptr) << why;
  EXPECT_EQ(why, nullptr);
  EXPECT_EQ(host_mesh_find_display_list(mesh, "cube"), 0);
  std::vector<uint8_t> pixels(256 * 224 * 4, 0);
  HostMeshDrawParams p;
  host_mesh_draw_params_init(&p);
  p.mesh = mesh;
  p.project = project;
  p.root[11] = 5.0f;  // five units in front of the camera
  p.pixels = pixels.data();
  p.pitch = 256 * 4;
  p.width = 256, p.height = 224;
  p.supersample = 2;
  HostMeshDrawStats stats;
  p.stats = &stats;
  const int written = host_mesh_draw(&p);
  EXPECT_GT(written, 4000);
  EXPECT_EQ(stats.pixels_written, written);
  EXPECT_EQ(stats.triangles_submitted, 12);
  EXPECT_EQ(stats.limbs_drawn, 1);
  EXPECT_GT(stats.min_x, 40);
  EXPECT_LT(stats.max_x, 216);
  // RGBA for the PNG (the target is blue, green, red, alpha).
  std::vector<uint8_t> rgba(pixels.size());
  for (size_t i = 0; i < pixels.size(); i += 4)
    rgba[i] = pixels[i + 2], rgba[i + 1] = pixels[i + 1], rgba[i + 2] = pixels[i], rgba[i + 3] = 255;
  stbi_write_png(KRV_BUILD_DIR "/host_mesh_cube.png", 256, 224, 4, rgba.data(), 256 * 4);
  uint8_t digest[32];
  sha256_compute(pixels.data(), pixels.size(), digest);
  char hex[17];
  for (int i = 0; i < 8; i++) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
  EXPECT_STREQ(hex, "36ebb7de298c6188") << "picture changed: look at " KRV_BUILD_DIR "/host_mesh_cube.png";

  // Behind the near plane: nothing; a bad pitch leaves the stats alone.
  p.root[11] = -5.0f;
  EXPECT_EQ(host_mesh_draw(&p), 0);
  stats.limbs_drawn = 77;
  p.pitch = 256 * 4 - 1;
  EXPECT_EQ(host_mesh_draw(&p), 0);
  EXPECT_EQ(stats.limbs_drawn, 77);
  host_mesh_free(mesh);
}

// A minimal mesh blob (one material, one display list with one triangle, one limb).
std::vector<uint8_t> minimal_blob() {
  HostMeshBuilder *b = host_mesh_builder_create();
  host_mesh_builder_add_material(b, 0, 5, nullptr, nullptr);
  host_mesh_builder_begin_display_list(b, "body");
  const HostMeshVertex tri[3] = {vtx(0, 0, 1, 0, 0), vtx(1, 0, 1, 0, 0), vtx(0, 1, 1, 0, 0)};
  host_mesh_builder_add_triangle(b, 0, tri);
  const float zero[3] = {0, 0, 0};
  host_mesh_builder_add_limb(b, -1, 0, zero, zero);
  void *blob = nullptr;
  uint64_t size = 0;
  host_mesh_builder_finish(b, &blob, &size, nullptr);
  host_mesh_builder_destroy(b);
  std::vector<uint8_t> out(static_cast<uint8_t *>(blob), static_cast<uint8_t *>(blob) + size);
  std::free(blob);
  return out;
}

void put32(std::vector<uint8_t> &b, size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); }
void putf(std::vector<uint8_t> &b, size_t at, float v) { std::memcpy(&b[at], &v, 4); }

TEST(HostMesh, DamagedBlobsAreRefused) {
  const std::vector<uint8_t> good = minimal_blob();
  ASSERT_EQ(good.size(), 260u);
  struct Case {
    const char *name;
    void (*damage)(std::vector<uint8_t> &);
    const char *message;
  } cases[] = {
      {"magic", [](std::vector<uint8_t> &b) { b[0] = 'X'; }, "host_mesh: bad magic"},
      {"version", [](std::vector<uint8_t> &b) { put32(b, 8, 2); }, "host_mesh: unsupported version"},
      {"count", [](std::vector<uint8_t> &b) { put32(b, 20, 0x100001); }, "host_mesh: count out of range"},
      {"longer than total", [](std::vector<uint8_t> &b) { b.push_back(0); }, "host_mesh: total_size mismatch"},
      {"scale", [](std::vector<uint8_t> &b) { putf(b, 36, 0.0f); }, "host_mesh: bad model_scale"},
      {"misaligned", [](std::vector<uint8_t> &b) { put32(b, 48, 102); }, "host_mesh: section out of bounds"},
      {"past the end", [](std::vector<uint8_t> &b) { put32(b, 20, 3); }, "host_mesh: section out of bounds"},
      {"textured without texture", [](std::vector<uint8_t> &b) { put32(b, 84, 1); },
       "host_mesh: invalid material texture"},
      {"triangle material", [](std::vector<uint8_t> &b) { put32(b, 100, 1); },
       "host_mesh: triangle material out of range"},
      {"vertex too far", [](std::vector<uint8_t> &b) { putf(b, 104, 1000000.1f); }, "host_mesh: non-finite vertex"},
      {"display list range", [](std::vector<uint8_t> &b) { put32(b, 188 + 36, 2); },
       "host_mesh: display list range out of bounds"},
      {"own parent", [](std::vector<uint8_t> &b) { put32(b, 228, 0); }, "host_mesh: invalid limb record"},
      {"too short", [](std::vector<uint8_t> &b) { b.resize(83); }, "host_mesh: blob missing or implausible size"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> b = good;
    c.damage(b);
    if (c.damage != cases[3].damage && b.size() == good.size()) put32(b, 80, (uint32_t)b.size());
    const char *why = nullptr;
    EXPECT_EQ(host_mesh_load(b.data(), b.size(), &why), nullptr);
    EXPECT_STREQ(why, c.message);
  }
  // A header alone with every count 0.
  std::vector<uint8_t> empty(good.begin(), good.begin() + 84);
  for (size_t at = 12; at < 36; at += 4) put32(empty, at, 0);
  for (size_t at = 40; at < 80; at += 4) put32(empty, at, 84);
  put32(empty, 68, 0), put32(empty, 76, 0), put32(empty, 80, 84);
  const char *why = nullptr;
  EXPECT_EQ(host_mesh_load(empty.data(), empty.size(), &why), nullptr);
  EXPECT_STREQ(why, "host_mesh: empty mesh");
  // A vertex coordinate of exactly 1,000,000 loads.
  std::vector<uint8_t> far = good;
  putf(far, 104, 1000000.0f);
  HostMesh *m = host_mesh_load(far.data(), far.size(), &why);
  EXPECT_NE(m, nullptr) << why;
  host_mesh_free(m);
}

TEST(HostMesh, MutatedBlobsNeverCrash) {
  const std::vector<uint8_t> good = cube_blob();
  std::mt19937 rng(77);
  int loaded = 0;
  for (int i = 0; i < 3000; i++) {
    std::vector<uint8_t> b = good;
    for (int k = 0; k < 1 + (int)(rng() % 6); k++) b[rng() % b.size()] = (uint8_t)rng();
    if (rng() % 4 == 0) put32(b, 80, (uint32_t)b.size());
    HostMesh *m = host_mesh_load(b.data(), b.size(), nullptr);
    if (m) {
      loaded++;
      std::vector<uint8_t> px(64 * 64 * 4);
      HostMeshDrawParams p;
      host_mesh_draw_params_init(&p);
      p.mesh = m, p.project = project, p.root[11] = 5, p.pixels = px.data(), p.pitch = 256, p.width = 64;
      p.height = 64;
      host_mesh_draw(&p);
      host_mesh_free(m);
    }
  }
  EXPECT_GT(loaded, 0);
}

TEST(HostMesh, BuilderMergesAndRefuses) {
  HostMeshBuilder *b = host_mesh_builder_create();
  std::vector<uint32_t> texels(64, 0xFF112233);
  const int t0 = host_mesh_builder_add_texture(b, 8, 8, 0, 0, 0, 0, texels.data());
  EXPECT_EQ(host_mesh_builder_add_texture(b, 8, 8, 0, 0, 0, 0, texels.data()), t0);
  texels[5] ^= 1;
  EXPECT_EQ(host_mesh_builder_add_texture(b, 8, 8, 0, 0, 0, 0, texels.data()), t0 + 1);
  EXPECT_EQ(host_mesh_builder_add_texture(b, 1025, 8, 0, 0, 0, 0, texels.data()), -1);
  const int m0 = host_mesh_builder_add_material(b, 0, 5, nullptr, nullptr);
  EXPECT_EQ(host_mesh_builder_add_material(b, 0, 5, nullptr, nullptr), m0);
  EXPECT_EQ(host_mesh_builder_add_material(b, HOST_MESH_MAT_TEXTURED, 9, nullptr, nullptr), -1);
  const HostMeshVertex tri[3] = {vtx(0, 0, 1, 0, 0), vtx(1, 0, 1, 0, 0), vtx(0, 1, 1, 0, 0)};
  EXPECT_EQ(host_mesh_builder_add_triangle(b, 0, tri), 0);  // no display list yet
  EXPECT_EQ(host_mesh_builder_begin_display_list(b, "body"), 0);
  EXPECT_EQ(host_mesh_builder_begin_display_list(b, "body"), -1);
  EXPECT_EQ(host_mesh_builder_begin_display_list(b, ""), -1);
  EXPECT_EQ(host_mesh_builder_add_triangle(b, 0, tri), 1);
  const float zero[3] = {0, 0, 0};
  EXPECT_EQ(host_mesh_builder_add_limb(b, 0, 0, zero, zero), 0);  // its own parent: refused at the end
  void *blob = nullptr;
  uint64_t size = 0;
  const char *why = nullptr;
  EXPECT_EQ(host_mesh_builder_finish(b, &blob, &size, &why), 0);
  EXPECT_STREQ(why, "builder: limb parent out of range");
  host_mesh_builder_destroy(b);

  // Limbs 0 (root), 1 (parent 2), 2 (parent 0): placed 0, 2, 1; a pose replaces the rest rotations.
  b = host_mesh_builder_create();
  host_mesh_builder_add_material(b, 0, -1, nullptr, nullptr);
  host_mesh_builder_begin_display_list(b, "body");
  host_mesh_builder_add_triangle(b, 0, tri);
  const float one[3] = {1, 0, 0};
  host_mesh_builder_add_limb(b, -1, 0, zero, zero);
  host_mesh_builder_add_limb(b, 2, -1, one, zero);
  host_mesh_builder_add_limb(b, 0, -1, one, zero);
  const float rot[2][3] = {{0, 0, 90}, {0, 0, 0}};
  EXPECT_EQ(host_mesh_builder_add_pose(b, "wave", zero, rot, 2), 0);
  EXPECT_EQ(host_mesh_builder_finish(b, &blob, &size, &why), 0);
  EXPECT_STREQ(why, "builder: pose limb count mismatch");
  host_mesh_builder_set_model_scale(b, -1);
  host_mesh_builder_destroy(b);
}

int flat(void *, const float v[3], float *x, float *y) {
  *x = v[0], *y = v[1];
  return 1;
}

TEST(HostMesh, LimbOrderPlacementAndTextureAddressing) {
  HostMeshBuilder *b = host_mesh_builder_create();
  const uint32_t texels[4] = {0xFF00000A, 0xFF000014, 0xFF00001E, 0xFF000028};
  const int tex = host_mesh_builder_add_texture(b, 4, 1, 1, 0, 0, 0, texels);
  host_mesh_builder_add_material(b, HOST_MESH_MAT_TEXTURED, tex, nullptr, nullptr);
  host_mesh_builder_begin_display_list(b, "a-very-long-display-list-name-that-is-cut");
  // A strip ten pixels wide whose s runs 0..10 across it.
  const HostMeshVertex t1[3] = {vtx(0, 0, 1, 0, 0.5f), vtx(10, 0, 1, 10, 0.5f), vtx(10, 1, 1, 10, 0.5f)};
  const HostMeshVertex t2[3] = {vtx(0, 0, 1, 0, 0.5f), vtx(10, 1, 1, 10, 0.5f), vtx(0, 1, 1, 0, 0.5f)};
  host_mesh_builder_add_triangle(b, 0, t1);
  host_mesh_builder_add_triangle(b, 0, t2);
  const float zero[3] = {0, 0, 0}, one[3] = {1, 0, 0}, quarter[3] = {0, 0, 90};
  host_mesh_builder_add_limb(b, -1, 0, zero, zero);
  host_mesh_builder_add_limb(b, 2, -1, one, zero);
  host_mesh_builder_add_limb(b, 0, -1, one, quarter);
  void *blob = nullptr;
  uint64_t size = 0;
  ASSERT_EQ(host_mesh_builder_finish(b, &blob, &size, nullptr), 1);
  host_mesh_builder_destroy(b);
  HostMesh *m = host_mesh_load(blob, size, nullptr);
  std::free(blob);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->limb_order[0], 0u);
  EXPECT_EQ(m->limb_order[1], 2u);
  EXPECT_EQ(m->limb_order[2], 1u);
  EXPECT_EQ(host_mesh_find_display_list(m, "a-very-long-display-list-name-that-is-cut-and-more"), 0);
  HostMeshDrawParams p;
  host_mesh_draw_params_init(&p);
  p.mesh = m;
  float origin[3];
  ASSERT_EQ(host_mesh_limb_origin(&p, 1, origin), 1);  // limb 2 at x=1 turned 90 degrees, then one unit along
  EXPECT_NEAR(origin[0], 1.0f, 1e-5);
  EXPECT_NEAR(origin[1], 1.0f, 1e-5);

  // Mirror addressing along a width of 4 reads columns 0 1 2 3 3 2 1 0 0 1.
  std::vector<uint8_t> px(16 * 4 * 4, 0);
  p.project = flat, p.near = 0.5f, p.pixels = px.data(), p.pitch = 16 * 4, p.width = 16, p.height = 4;
  ASSERT_GT(host_mesh_draw(&p), 0);
  const int want[10] = {0, 1, 2, 3, 3, 2, 1, 0, 0, 1};
  for (int x = 0; x < 10; x++) EXPECT_EQ(px[4 * x], (uint8_t)(10 * (want[x] + 1))) << x;
  host_mesh_free(m);
}

}  // namespace
