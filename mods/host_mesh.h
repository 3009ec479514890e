// A small software 3D facility for mods: articulated, textured models that travel as
// one "N64MESHB" blob (textures, materials, triangles in named display lists, a limb
// tree and named poses), the loader that validates a blob into a HostMesh, limb
// placement, and the rasteriser that draws a mesh into a 32-bit pixel buffer.
// Flat functions on caller-owned records; no global state, no locks.
#pragma once

#include <cstdint>

enum : uint32_t {
  HOST_MESH_MAT_TEXTURED = 0x0001,
  HOST_MESH_MAT_VERTEX_COLOR = 0x0002,
  HOST_MESH_MAT_LIT = 0x0004,
  HOST_MESH_MAT_MUL_COLOR1 = 0x0008,
  HOST_MESH_MAT_ALPHA_COLOR1 = 0x0010,
  HOST_MESH_MAT_MUL_COLOR2 = 0x0020,
  HOST_MESH_MAT_ALPHA_COLOR2 = 0x0040,
  HOST_MESH_MAT_BLEND = 0x0080,
  HOST_MESH_MAT_ALPHA_TEST = 0x0100,
  HOST_MESH_MAT_CULL_BACK = 0x0200,
  HOST_MESH_MAT_CULL_FRONT = 0x0400,
  HOST_MESH_MAT_BILINEAR = 0x0800,
  HOST_MESH_MAT_NO_DEPTH_WRITE = 0x1000,
  HOST_MESH_MAT_NO_DEPTH_TEST = 0x2000,
  HOST_MESH_MAT_ADDITIVE = 0x4000,
  HOST_MESH_MAT_LERP_COLORS = 0x8000,
};

struct HostMeshVertex {
  float position[3];
  float texcoord[2];  // in texels; 0.5 is the centre of the first texel
  int8_t normal[3];   // unit normal x 127
  uint8_t color[4];   // red, green, blue, alpha
};

struct HostMeshTexture {
  uint16_t width, height;
  uint8_t wrap_s, wrap_t;  // 0 repeat, 1 mirror, 2 clamp
  uint8_t mask_s, mask_t;  // 0: period = size, else 2^mask
  const uint32_t *texels;  // 0xAARRGGBB, row after row
};

struct HostMeshMaterial {
  uint32_t flags;
  int32_t texture;    // -1 for none
  uint8_t color1[4];  // red, green, blue, alpha
  uint8_t color2[4];
};

struct HostMeshTriangle {
  uint32_t material;
  HostMeshVertex v[3];
};

struct HostMeshDisplayList {
  char name[32];
  uint32_t first_triangle;
  uint32_t triangle_count;
};

struct HostMeshLimb {
  int32_t parent;        // -1 for a root
  int32_t display_list;  // -1 for none
  float translation[3];
  float rotation[3];  // degrees about x, y, z
};

struct HostMeshPose {
  char name[32];
  float pose_vector[3];
  const float (*rotations)[3];  // one triple per limb
};

struct HostMesh {
  uint32_t texture_count, material_count, triangle_count, display_list_count, limb_count, pose_count;
  HostMeshTexture *textures;
  HostMeshMaterial *materials;
  HostMeshTriangle *triangles;
  HostMeshDisplayList *display_lists;
  HostMeshLimb *limbs;
  HostMeshPose *poses;
  uint32_t *limb_order;  // every limb after its parent
  float model_scale;
  float bounds_min[3], bounds_max[3];
  uint8_t *blob;
  uint64_t blob_size;
  uint32_t *texel_pool;
  float (*pose_pool)[3];
};

// Called for each limb while placing; may change its display list, translation and
// rotation; non-zero lets the limb be drawn.
typedef int (*HostMeshLimbFn)(void *user, uint32_t limb, int32_t *display_list, float translation[3],
                              float rotation[3]);

struct HostMeshPlacedLimb {
  float transform[12];  // 3x4 row-major, fourth column the translation
  int32_t display_list;
  uint32_t drawn;
};

// Validates and copies the blob; null with a message (static text) on failure.
HostMesh *host_mesh_load(const void *blob, uint64_t size, const char **message);
void host_mesh_free(HostMesh *mesh);
int host_mesh_find_display_list(const HostMesh *mesh, const char *name);
int host_mesh_find_pose(const HostMesh *mesh, const char *name);
int host_mesh_display_list_bounds(const HostMesh *mesh, int display_list, float *min3, float *max3);
// One placed limb per limb index. `pose` < 0 or out of range: rest rotations.
void host_mesh_place_limbs(const HostMesh *mesh, int pose, const float root[12], HostMeshLimbFn limb_fn,
                           void *limb_user, HostMeshPlacedLimb *out);

// ---- Drawing ---------------------------------------------------------------------------------

typedef int (*HostMeshProjectFn)(void *user, const float view[3], float *x, float *y);

struct HostMeshInstance {
  int32_t display_list;
  float transform[12];  // display-list space straight to view space
  float alpha;
};

struct HostMeshDrawStats {
  int32_t limbs_drawn, triangles_submitted, triangles_rasterised, pixels_written;
  int32_t min_x, min_y, max_x, max_y;
};

struct HostMeshDrawParams {
  const HostMesh *mesh;
  int32_t pose;
  float root[12];
  HostMeshProjectFn project;
  void *project_user;
  float near;
  HostMeshLimbFn limb_fn;
  void *limb_user;
  uint8_t *pixels;  // blue, green, red, alpha
  uint64_t pitch;
  int32_t width, height;
  int32_t clip_x, clip_y, clip_w, clip_h;
  int32_t supersample;
  int32_t front_is_positive;
  float light_dir[3];
  float ambient;
  float diffuse;
  float color_scale[4];
  uint32_t opaque_onto_empty;
  const HostMeshInstance *instances;
  int32_t instance_count;
  HostMeshDrawStats *stats;
};

void host_mesh_draw_params_init(HostMeshDrawParams *params);
float *host_mesh_matrix_compose(float out[12], const float rotation[9], float scale, const float *translation);
int host_mesh_limb_origin(const HostMeshDrawParams *params, int limb, float out[3]);
// The number of target pixels written.
int host_mesh_draw(const HostMeshDrawParams *params);
