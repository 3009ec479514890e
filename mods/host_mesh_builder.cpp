// The mesh builder: assembles textures, materials, display lists with their
// triangles, limbs, poses and a model scale in memory, merging identical textures and
// materials, and writes them as one "N64MESHB" version 1 blob that host_mesh_load
// accepts. Structural checks wait for the final write.
#include "mods/host_mesh_builder.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

namespace {

template <typename T>
struct Grow {
  T *data = nullptr;
  uint32_t count = 0, capacity = 0;
};

struct TextureRecord {
  uint16_t width, height;
  uint8_t wrap_s, wrap_t, mask_s, mask_t;
  uint32_t first_texel;
};

struct MaterialRecord {
  uint32_t flags;
  int32_t texture;
  uint32_t color1, color2;
};

struct DisplayListRecord {
  char name[32];
  uint32_t first_triangle, triangle_count;
};

struct PoseEntry {
  char name[32];
  float pose_vector[3];
  uint32_t first_value, limb_values;
};

}  // namespace

struct HostMeshBuilder {
  Grow<TextureRecord> textures;
  Grow<MaterialRecord> materials;
  Grow<HostMeshTriangle> triangles;
  Grow<DisplayListRecord> display_lists;
  Grow<HostMeshLimb> limbs;
  Grow<PoseEntry> poses;
  Grow<uint32_t> texels;
  Grow<float> pose_values;
  int32_t current_display_list = -1;
  float model_scale = 1.0f;
  bool out_of_memory = false;
};

namespace {

// Room for `needed` elements: 16 at first, doubling (a first need above 16 starts at 32).
template <typename T>
bool reserve(HostMeshBuilder *b, Grow<T> &g, uint64_t needed) {
  if (needed <= g.capacity) return true;
  uint64_t cap = g.capacity ? g.capacity : (needed > 16 ? 32 : 16);
  while (cap < needed) cap *= 2;
  T *p = cap > 0xFFFFFFFFu ? nullptr : static_cast<T *>(std::realloc(g.data, cap * sizeof(T)));
  if (!p) {
    b->out_of_memory = true;
    return false;
  }
  g.data = p;
  g.capacity = (uint32_t)cap;
  return true;
}

template <typename T>
bool push(HostMeshBuilder *b, Grow<T> &g, const T &value) {
  if (!reserve(b, g, (uint64_t)g.count + 1)) return false;
  g.data[g.count++] = value;
  return true;
}

void copy_name(char dst[32], const char *src) {
  std::memset(dst, 0, 32);
  std::strncpy(dst, src, 31);
}

struct Writer {
  uint8_t *buf = nullptr;
  uint64_t size = 0, capacity = 0;
  bool failed = false;
  void bytes(const void *p, uint64_t n) {
    if (failed) return;
    if (size + n > capacity) {
      uint64_t cap = capacity ? capacity : 4096;
      while (cap < size + n) cap *= 2;
      uint8_t *grown = static_cast<uint8_t *>(std::realloc(buf, cap));
      if (!grown) {
        failed = true;
        return;
      }
      buf = grown, capacity = cap;
    }
    std::memcpy(buf + size, p, n);
    size += n;
  }
  void u32(uint32_t v) {
    const uint8_t b[4] = {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16), (uint8_t)(v >> 24)};
    bytes(b, 4);
  }
  void u16(uint16_t v) {
    const uint8_t b[2] = {(uint8_t)v, (uint8_t)(v >> 8)};
    bytes(b, 2);
  }
  void f32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    u32(v);
  }
};

}  // namespace

HostMeshBuilder *host_mesh_builder_create() { return new (std::nothrow) HostMeshBuilder(); }

void host_mesh_builder_destroy(HostMeshBuilder *b) {
  if (!b) return;
  std::free(b->textures.data), std::free(b->materials.data), std::free(b->triangles.data);
  std::free(b->display_lists.data), std::free(b->limbs.data), std::free(b->poses.data);
  std::free(b->texels.data), std::free(b->pose_values.data);
  delete b;
}

int host_mesh_builder_add_texture(HostMeshBuilder *b, int width, int height, int wrap_s, int wrap_t, int mask_s,
                                  int mask_t, const uint32_t *texels) {
  if (!b || !texels) return -1;
  const uint16_t w = (uint16_t)width, h = (uint16_t)height;
  if (w < 1 || w > 1024 || h < 1 || h > 1024) return -1;
  const TextureRecord rec{w, h, (uint8_t)wrap_s, (uint8_t)wrap_t, (uint8_t)mask_s, (uint8_t)mask_t, b->texels.count};
  const uint32_t n = (uint32_t)w * h;
  for (uint32_t i = 0; i < b->textures.count; i++) {
    const TextureRecord &t = b->textures.data[i];
    if (t.width == w && t.height == h && t.wrap_s == rec.wrap_s && t.wrap_t == rec.wrap_t && t.mask_s == rec.mask_s &&
        t.mask_t == rec.mask_t && std::memcmp(b->texels.data + t.first_texel, texels, n * 4) == 0)
      return (int)i;
  }
  if (!reserve(b, b->texels, (uint64_t)b->texels.count + n) || !reserve(b, b->textures, b->textures.count + 1ull))
    return -1;
  std::memcpy(b->texels.data + b->texels.count, texels, n * 4);
  b->texels.count += n;
  b->textures.data[b->textures.count] = rec;
  return (int)b->textures.count++;
}

int host_mesh_builder_add_material(HostMeshBuilder *b, uint32_t flags, int texture, const uint32_t *color1,
                                   const uint32_t *color2) {
  if (!b) return -1;
  if (flags & HOST_MESH_MAT_TEXTURED) {
    if (texture < 0 || (uint32_t)texture >= b->textures.count) return -1;
  } else {
    texture = -1;
  }
  const MaterialRecord rec{flags, texture, color1 ? *color1 : 0xFFFFFFFFu, color2 ? *color2 : 0xFFFFFFFFu};
  for (uint32_t i = 0; i < b->materials.count; i++)
    if (std::memcmp(&b->materials.data[i], &rec, sizeof rec) == 0) return (int)i;
  return push(b, b->materials, rec) ? (int)b->materials.count - 1 : -1;
}

int host_mesh_builder_begin_display_list(HostMeshBuilder *b, const char *name) {
  if (!b || !name || !*name) return -1;
  for (uint32_t i = 0; i < b->display_lists.count; i++)
    if (std::strncmp(b->display_lists.data[i].name, name, 31) == 0) return -1;
  DisplayListRecord rec;
  copy_name(rec.name, name);
  rec.first_triangle = b->triangles.count, rec.triangle_count = 0;
  if (!push(b, b->display_lists, rec)) return -1;
  b->current_display_list = (int32_t)b->display_lists.count - 1;
  return b->current_display_list;
}

int host_mesh_builder_add_triangle(HostMeshBuilder *b, uint32_t material, const HostMeshVertex vertices[3]) {
  if (!b || !vertices || b->current_display_list < 0 || material >= b->materials.count) return 0;
  HostMeshTriangle tri;
  tri.material = material;
  std::memcpy(tri.v, vertices, sizeof tri.v);
  if (!push(b, b->triangles, tri)) return 0;
  b->display_lists.data[b->current_display_list].triangle_count++;
  return 1;
}

int host_mesh_builder_add_limb(HostMeshBuilder *b, int parent, int display_list, const float translation[3],
                               const float rotation[3]) {
  if (!b || !translation || !rotation || display_list < -1 || display_list >= (int64_t)b->display_lists.count)
    return -1;
  HostMeshLimb limb{
      parent, display_list, {translation[0], translation[1], translation[2]}, {rotation[0], rotation[1], rotation[2]}};
  return push(b, b->limbs, limb) ? (int)b->limbs.count - 1 : -1;
}

int host_mesh_builder_add_pose(HostMeshBuilder *b, const char *name, const float pose_vector[3],
                               const float (*rotations)[3], uint32_t count) {
  if (!b || !name || !pose_vector || !rotations || !count) return -1;
  for (uint32_t i = 0; i < b->poses.count; i++)
    if (std::strncmp(b->poses.data[i].name, name, 31) == 0) return -1;
  if (!reserve(b, b->pose_values, (uint64_t)b->pose_values.count + 3ull * count) ||
      !reserve(b, b->poses, b->poses.count + 1ull))
    return -1;
  PoseEntry e;
  copy_name(e.name, name);
  std::memcpy(e.pose_vector, pose_vector, sizeof e.pose_vector);
  e.first_value = b->pose_values.count, e.limb_values = count;
  std::memcpy(b->pose_values.data + b->pose_values.count, rotations, sizeof(float) * 3 * count);
  b->pose_values.count += 3 * count;
  b->poses.data[b->poses.count] = e;
  return (int)b->poses.count++;
}

void host_mesh_builder_set_model_scale(HostMeshBuilder *b, float scale) {
  if (b && scale > 0) b->model_scale = scale;
}

uint32_t host_mesh_builder_texture_count(const HostMeshBuilder *b) { return b ? b->textures.count : 0; }
uint32_t host_mesh_builder_material_count(const HostMeshBuilder *b) { return b ? b->materials.count : 0; }
uint32_t host_mesh_builder_triangle_count(const HostMeshBuilder *b) { return b ? b->triangles.count : 0; }
uint32_t host_mesh_builder_display_list_count(const HostMeshBuilder *b) { return b ? b->display_lists.count : 0; }
uint32_t host_mesh_builder_limb_count(const HostMeshBuilder *b) { return b ? b->limbs.count : 0; }

int host_mesh_builder_finish(HostMeshBuilder *b, void **blob, uint64_t *size, const char **message) {
  auto fail = [&](const char *why) {
    if (message) *message = why;
    return 0;
  };
  if (message) *message = nullptr;
  if (!b || !blob || !size) return fail("builder: bad arguments");
  if (b->out_of_memory) return fail("builder: out of memory during construction");
  if (!b->triangles.count || !b->display_lists.count || !b->limbs.count || !b->materials.count)
    return fail("builder: empty mesh");
  for (uint32_t i = 0; i < b->limbs.count; i++) {
    const int32_t p = b->limbs.data[i].parent;
    if (p < -1 || p >= (int64_t)b->limbs.count || p == (int32_t)i) return fail("builder: limb parent out of range");
  }
  for (uint32_t i = 0; i < b->poses.count; i++)
    if (b->poses.data[i].limb_values != b->limbs.count) return fail("builder: pose limb count mismatch");
  const uint64_t textures = 84, materials = textures + 12ull * b->textures.count;
  const uint64_t triangles = materials + 16ull * b->materials.count;
  const uint64_t display_lists = triangles + 88ull * b->triangles.count;
  const uint64_t limbs = display_lists + 40ull * b->display_lists.count;
  const uint64_t poses = limbs + 32ull * b->limbs.count;
  const uint64_t texels = poses + 48ull * b->poses.count;
  const uint64_t pose_data = texels + 4ull * b->texels.count;
  const uint64_t total = pose_data + 4ull * b->pose_values.count;
  Writer w;
  w.bytes("N64MESHB", 8);
  w.u32(1);
  for (uint32_t c : {b->textures.count, b->materials.count, b->triangles.count, b->display_lists.count, b->limbs.count,
                     b->poses.count})
    w.u32(c);
  w.f32(b->model_scale);
  for (uint64_t o : {textures, materials, triangles, display_lists, limbs, poses, texels}) w.u32((uint32_t)o);
  w.u32(4 * b->texels.count);
  w.u32((uint32_t)pose_data);
  w.u32(4 * b->pose_values.count);
  w.u32((uint32_t)total);
  for (uint32_t i = 0; i < b->textures.count; i++) {
    const TextureRecord &t = b->textures.data[i];
    w.u16(t.width), w.u16(t.height);
    const uint8_t modes[4] = {t.wrap_s, t.wrap_t, t.mask_s, t.mask_t};
    w.bytes(modes, 4);
    w.u32(t.first_texel);
  }
  for (uint32_t i = 0; i < b->materials.count; i++) {
    const MaterialRecord &m = b->materials.data[i];
    w.u32(m.flags), w.u32((uint32_t)m.texture), w.u32(m.color1), w.u32(m.color2);
  }
  for (uint32_t i = 0; i < b->triangles.count; i++) {
    const HostMeshTriangle &t = b->triangles.data[i];
    w.u32(t.material);
    for (const HostMeshVertex &v : t.v) {
      for (float f : {v.position[0], v.position[1], v.position[2], v.texcoord[0], v.texcoord[1]}) w.f32(f);
      w.u32((uint32_t)(uint8_t)v.normal[0] | (uint32_t)(uint8_t)v.normal[1] << 8 |
            (uint32_t)(uint8_t)v.normal[2] << 16);
      w.bytes(v.color, 4);
    }
  }
  for (uint32_t i = 0; i < b->display_lists.count; i++) {
    const DisplayListRecord &d = b->display_lists.data[i];
    w.bytes(d.name, 32), w.u32(d.first_triangle), w.u32(d.triangle_count);
  }
  for (uint32_t i = 0; i < b->limbs.count; i++) {
    const HostMeshLimb &l = b->limbs.data[i];
    w.u32((uint32_t)l.parent), w.u32((uint32_t)l.display_list);
    for (float f : {l.translation[0], l.translation[1], l.translation[2], l.rotation[0], l.rotation[1], l.rotation[2]})
      w.f32(f);
  }
  for (uint32_t i = 0; i < b->poses.count; i++) {
    const PoseEntry &p = b->poses.data[i];
    w.bytes(p.name, 32);
    for (float f : p.pose_vector) w.f32(f);
    w.u32(p.first_value);
  }
  for (uint32_t i = 0; i < b->texels.count; i++) w.u32(b->texels.data[i]);
  for (uint32_t i = 0; i < b->pose_values.count; i++) w.f32(b->pose_values.data[i]);
  if (w.failed) {
    std::free(w.buf);
    return fail("builder: out of memory");
  }
  if (w.size != total) {
    std::free(w.buf);
    return fail("builder: size");
  }
  *blob = w.buf;
  *size = total;
  return 1;
}
