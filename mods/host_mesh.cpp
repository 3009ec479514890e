// Mesh blobs: the loader that checks every header field, section and record of an
// "N64MESHB" blob before it trusts a count or an index, the queries on a loaded mesh,
// and limb placement (one transform per limb from the pose, the root and the tree).
#include "mods/host_mesh.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

constexpr uint64_t kHeaderSize = 84;
constexpr uint64_t kMaxBlob = 67108864;
constexpr uint32_t kMaxCount = 0x100000;

uint32_t rd32(const uint8_t *p) {
  return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
uint16_t rd16(const uint8_t *p) { return (uint16_t)(p[0] | p[1] << 8); }
float rdf(const uint8_t *p) {
  uint32_t bits = rd32(p);
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

template <typename T>
T *alloc(uint64_t count) {
  return static_cast<T *>(std::calloc(count ? count : 1, sizeof(T)));
}

void multiply(const float a[12], const float b[12], float out[12]) {
  float r[12];
  for (int row = 0; row < 3; row++) {
    for (int col = 0; col < 4; col++) {
      float v = a[row * 4 + 0] * b[0 * 4 + col] + a[row * 4 + 1] * b[1 * 4 + col] + a[row * 4 + 2] * b[2 * 4 + col];
      if (col == 3) v += a[row * 4 + 3];
      r[row * 4 + col] = v;
    }
  }
  std::memcpy(out, r, sizeof r);
}

// T x Rz x Ry x Rx from a translation and rotations in degrees.
void local_transform(const float t[3], const float rot[3], float out[12]) {
  const float k = 0.017453292f;
  const float cx = std::cos(rot[0] * k), sx = std::sin(rot[0] * k);
  const float cy = std::cos(rot[1] * k), sy = std::sin(rot[1] * k);
  const float cz = std::cos(rot[2] * k), sz = std::sin(rot[2] * k);
  const float rz[12] = {cz, -sz, 0, 0, sz, cz, 0, 0, 0, 0, 1, 0};
  const float ry[12] = {cy, 0, sy, 0, 0, 1, 0, 0, -sy, 0, cy, 0};
  const float rx[12] = {1, 0, 0, 0, 0, cx, -sx, 0, 0, sx, cx, 0};
  float m[12];
  multiply(rz, ry, m);
  multiply(m, rx, out);
  out[3] = t[0], out[7] = t[1], out[11] = t[2];
}

bool finite(float f) { return std::isfinite(f); }

}  // namespace

void host_mesh_free(HostMesh *mesh) {
  if (!mesh) return;
  std::free(mesh->textures), std::free(mesh->materials), std::free(mesh->triangles);
  std::free(mesh->display_lists), std::free(mesh->limbs), std::free(mesh->poses);
  std::free(mesh->texel_pool), std::free(mesh->pose_pool), std::free(mesh->limb_order);
  std::free(mesh->blob);
  std::free(mesh);
}

void host_mesh_place_limbs(const HostMesh *mesh, int pose, const float root[12], HostMeshLimbFn limb_fn,
                           void *limb_user, HostMeshPlacedLimb *out) {
  if (!mesh || !mesh->limb_count) return;
  const bool posed = pose >= 0 && (uint32_t)pose < mesh->pose_count;
  for (uint32_t k = 0; k < mesh->limb_count; k++) {
    const uint32_t i = mesh->limb_order[k];
    const HostMeshLimb &limb = mesh->limbs[i];
    int32_t dl = limb.display_list;
    float t[3] = {limb.translation[0], limb.translation[1], limb.translation[2]};
    float r[3];
    std::memcpy(r, posed ? mesh->poses[pose].rotations[i] : limb.rotation, sizeof r);
    bool drawn;
    if (limb_fn) {
      const int keep = limb_fn(limb_user, i, &dl, t, r);
      if (dl < -1 || dl >= (int32_t)mesh->display_list_count) dl = -1;
      drawn = keep && dl != -1;
    } else {
      drawn = dl >= 0;
    }
    float local[12];
    local_transform(t, r, local);
    HostMeshPlacedLimb &placed = out[i];
    multiply(limb.parent < 0 ? root : out[limb.parent].transform, local, placed.transform);
    placed.display_list = dl;
    placed.drawn = drawn ? 1 : 0;
  }
}

HostMesh *host_mesh_load(const void *blob, uint64_t size, const char **message) {
  auto fail = [&](HostMesh *mesh, const char *why) -> HostMesh * {
    host_mesh_free(mesh);
    if (message) *message = why;
    return nullptr;
  };
  if (!blob || size < kHeaderSize || size > kMaxBlob)
    return fail(nullptr, "host_mesh: blob missing or implausible size");
  HostMesh *m = alloc<HostMesh>(1);
  if (!m) return fail(nullptr, "host_mesh: out of memory");
  m->blob = static_cast<uint8_t *>(std::malloc(size));
  if (!m->blob) return fail(m, "host_mesh: out of memory");
  std::memcpy(m->blob, blob, size);
  m->blob_size = size;
  const uint8_t *b = m->blob;
  if (std::memcmp(b, "N64MESHB", 8) != 0) return fail(m, "host_mesh: bad magic");
  if (rd32(b + 8) != 1) return fail(m, "host_mesh: unsupported version");
  uint32_t counts[6];
  for (int i = 0; i < 6; i++) {
    counts[i] = rd32(b + 12 + 4 * i);
    if (counts[i] > kMaxCount) return fail(m, "host_mesh: count out of range");
  }
  m->texture_count = counts[0], m->material_count = counts[1], m->triangle_count = counts[2];
  m->display_list_count = counts[3], m->limb_count = counts[4], m->pose_count = counts[5];
  if (rd32(b + 80) != size) return fail(m, "host_mesh: total_size mismatch");
  m->model_scale = rdf(b + 36);
  if (!finite(m->model_scale) || !(m->model_scale > 0)) return fail(m, "host_mesh: bad model_scale");
  // Sections: textures, materials, triangles, display lists, limbs, poses, then the two pools.
  static const uint32_t kRecord[6] = {12, 16, 88, 40, 32, 48};
  uint32_t offset[6];
  for (int i = 0; i < 6; i++) offset[i] = rd32(b + 40 + 4 * i);
  const uint32_t texels_offset = rd32(b + 64), texels_size = rd32(b + 68);
  const uint32_t pose_data_offset = rd32(b + 72), pose_data_size = rd32(b + 76);
  for (int i = 0; i < 6; i++) {
    const uint64_t end = (uint64_t)offset[i] + (uint64_t)counts[i] * kRecord[i];
    if (offset[i] % 4 || end > size) return fail(m, "host_mesh: section out of bounds");
  }
  if (texels_offset % 4 || texels_size % 4 || (uint64_t)texels_offset + texels_size > size || pose_data_offset % 4 ||
      pose_data_size % 4 || (uint64_t)pose_data_offset + pose_data_size > size)
    return fail(m, "host_mesh: section out of bounds");
  if (!m->display_list_count || !m->triangle_count || !m->limb_count || !m->material_count)
    return fail(m, "host_mesh: empty mesh");

  const uint32_t texel_count = texels_size / 4, pose_triples = pose_data_size / 12;
  m->textures = alloc<HostMeshTexture>(m->texture_count);
  m->materials = alloc<HostMeshMaterial>(m->material_count);
  m->triangles = alloc<HostMeshTriangle>(m->triangle_count);
  m->display_lists = alloc<HostMeshDisplayList>(m->display_list_count);
  m->limbs = alloc<HostMeshLimb>(m->limb_count);
  m->poses = alloc<HostMeshPose>(m->pose_count);
  m->texel_pool = alloc<uint32_t>(texel_count);
  m->pose_pool = static_cast<float(*)[3]>(std::calloc(pose_triples ? pose_triples : 1, sizeof(float[3])));
  m->limb_order = alloc<uint32_t>(m->limb_count);
  if (!m->textures || !m->materials || !m->triangles || !m->display_lists || !m->limbs || !m->poses || !m->texel_pool ||
      !m->pose_pool || !m->limb_order)
    return fail(m, "host_mesh: out of memory");
  for (uint32_t i = 0; i < texel_count; i++) m->texel_pool[i] = rd32(b + texels_offset + 4 * i);
  for (uint32_t i = 0; i < pose_triples; i++)
    for (int k = 0; k < 3; k++) m->pose_pool[i][k] = rdf(b + pose_data_offset + 12 * i + 4 * k);

  for (uint32_t i = 0; i < m->texture_count; i++) {
    const uint8_t *r = b + offset[0] + 12 * i;
    HostMeshTexture &t = m->textures[i];
    t.width = rd16(r), t.height = rd16(r + 2), t.wrap_s = r[4], t.wrap_t = r[5], t.mask_s = r[6], t.mask_t = r[7];
    const uint32_t first = rd32(r + 8);
    if (t.width < 1 || t.width > 1024 || t.height < 1 || t.height > 1024 || t.wrap_s > 2 || t.wrap_t > 2 ||
        t.mask_s > 10 || t.mask_t > 10 || (uint64_t)first + (uint64_t)t.width * t.height > texel_count)
      return fail(m, "host_mesh: invalid texture record");
    t.texels = m->texel_pool + first;
  }
  for (uint32_t i = 0; i < m->material_count; i++) {
    const uint8_t *r = b + offset[1] + 16 * i;
    HostMeshMaterial &mat = m->materials[i];
    mat.flags = rd32(r), mat.texture = (int32_t)rd32(r + 4);
    std::memcpy(mat.color1, r + 8, 4), std::memcpy(mat.color2, r + 12, 4);
    const bool textured = mat.flags & HOST_MESH_MAT_TEXTURED;
    if (mat.texture < -1 || mat.texture >= (int64_t)m->texture_count || (mat.texture == -1 && textured))
      return fail(m, "host_mesh: invalid material texture");
  }
  for (uint32_t i = 0; i < m->triangle_count; i++) {
    const uint8_t *r = b + offset[2] + 88 * i;
    HostMeshTriangle &tri = m->triangles[i];
    tri.material = rd32(r);
    if (tri.material >= m->material_count) return fail(m, "host_mesh: triangle material out of range");
    for (int v = 0; v < 3; v++) {
      const uint8_t *p = r + 4 + 28 * v;
      HostMeshVertex &vert = tri.v[v];
      for (int k = 0; k < 3; k++) vert.position[k] = rdf(p + 4 * k);
      vert.texcoord[0] = rdf(p + 12), vert.texcoord[1] = rdf(p + 16);
      for (float f : {vert.position[0], vert.position[1], vert.position[2], vert.texcoord[0], vert.texcoord[1]})
        if (!finite(f) || std::fabs(f) > 1000000.0f) return fail(m, "host_mesh: non-finite vertex");
      for (int k = 0; k < 3; k++) vert.normal[k] = (int8_t)p[20 + k];
      std::memcpy(vert.color, p + 24, 4);
    }
  }
  for (uint32_t i = 0; i < m->display_list_count; i++) {
    const uint8_t *r = b + offset[3] + 40 * i;
    HostMeshDisplayList &dl = m->display_lists[i];
    std::memcpy(dl.name, r, 32);
    dl.name[31] = '\0';
    dl.first_triangle = rd32(r + 32), dl.triangle_count = rd32(r + 36);
    if ((uint64_t)dl.first_triangle + dl.triangle_count > m->triangle_count)
      return fail(m, "host_mesh: display list range out of bounds");
  }
  for (uint32_t i = 0; i < m->limb_count; i++) {
    const uint8_t *r = b + offset[4] + 32 * i;
    HostMeshLimb &limb = m->limbs[i];
    limb.parent = (int32_t)rd32(r), limb.display_list = (int32_t)rd32(r + 4);
    bool ok = limb.parent >= -1 && limb.parent < (int64_t)m->limb_count && limb.parent != (int32_t)i &&
              limb.display_list >= -1 && limb.display_list < (int64_t)m->display_list_count;
    for (int k = 0; k < 3; k++) {
      limb.translation[k] = rdf(r + 8 + 4 * k), limb.rotation[k] = rdf(r + 20 + 4 * k);
      ok = ok && finite(limb.translation[k]) && finite(limb.rotation[k]);
    }
    if (!ok) return fail(m, "host_mesh: invalid limb record");
  }
  // Placement order: passes over the limbs, each placing those whose parent is placed.
  std::vector<bool> placed(m->limb_count, false);
  uint32_t n = 0;
  for (bool progress = true; progress && n < m->limb_count;) {
    progress = false;
    for (uint32_t i = 0; i < m->limb_count; i++) {
      if (placed[i] || !(m->limbs[i].parent < 0 || placed[m->limbs[i].parent])) continue;
      placed[i] = true, m->limb_order[n++] = i, progress = true;
    }
  }
  if (n < m->limb_count) return fail(m, "host_mesh: limb parent cycle");
  for (uint32_t i = 0; i < m->pose_count; i++) {
    const uint8_t *r = b + offset[5] + 48 * i;
    HostMeshPose &pose = m->poses[i];
    std::memcpy(pose.name, r, 32);
    pose.name[31] = '\0';
    bool ok = true;
    for (int k = 0; k < 3; k++) ok = ok && finite(pose.pose_vector[k] = rdf(r + 32 + 4 * k));
    const uint32_t first = rd32(r + 44);
    if (!ok || first % 3 || (uint64_t)first + 3ull * m->limb_count > pose_data_size / 4)
      return fail(m, "host_mesh: invalid pose record");
    pose.rotations = m->pose_pool + first / 3;
    for (uint32_t l = 0; l < m->limb_count; l++)
      for (int k = 0; k < 3; k++)
        if (!finite(pose.rotations[l][k])) return fail(m, "host_mesh: non-finite pose rotation");
  }
  // Bounds of the rest placement.
  HostMeshPlacedLimb *limbs = alloc<HostMeshPlacedLimb>(m->limb_count);
  bool any = false;
  if (limbs) {
    static const float kIdentity[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    host_mesh_place_limbs(m, -1, kIdentity, nullptr, nullptr, limbs);
    for (uint32_t i = 0; i < m->limb_count; i++) {
      if (!limbs[i].drawn) continue;
      const HostMeshDisplayList &dl = m->display_lists[limbs[i].display_list];
      const float *t = limbs[i].transform;
      for (uint32_t tri = dl.first_triangle; tri < dl.first_triangle + dl.triangle_count; tri++)
        for (const HostMeshVertex &v : m->triangles[tri].v)
          for (int row = 0; row < 3; row++) {
            const float p = t[row * 4] * v.position[0] + t[row * 4 + 1] * v.position[1] +
                            t[row * 4 + 2] * v.position[2] + t[row * 4 + 3];
            if (!any || p < m->bounds_min[row]) m->bounds_min[row] = p;
            if (!any || p > m->bounds_max[row]) m->bounds_max[row] = p;
            if (row == 2) any = true;
          }
    }
    std::free(limbs);
  }
  if (!any) std::memset(m->bounds_min, 0, sizeof m->bounds_min), std::memset(m->bounds_max, 0, sizeof m->bounds_max);
  if (message) *message = nullptr;
  return m;
}

// Names hold at most 31 characters, so a longer query matches on those.
int host_mesh_find_display_list(const HostMesh *mesh, const char *name) {
  if (!mesh || !name) return -1;
  for (uint32_t i = 0; i < mesh->display_list_count; i++)
    if (std::strncmp(mesh->display_lists[i].name, name, 31) == 0) return (int)i;
  return -1;
}

int host_mesh_find_pose(const HostMesh *mesh, const char *name) {
  if (!mesh || !name) return -1;
  for (uint32_t i = 0; i < mesh->pose_count; i++)
    if (std::strncmp(mesh->poses[i].name, name, 31) == 0) return (int)i;
  return -1;
}

int host_mesh_display_list_bounds(const HostMesh *mesh, int display_list, float *min3, float *max3) {
  if (!mesh || display_list < 0 || (uint32_t)display_list >= mesh->display_list_count) return 0;
  const HostMeshDisplayList &dl = mesh->display_lists[display_list];
  if (!dl.triangle_count) return 0;
  float lo[3], hi[3];
  bool first = true;
  for (uint32_t tri = dl.first_triangle; tri < dl.first_triangle + dl.triangle_count; tri++)
    for (const HostMeshVertex &v : mesh->triangles[tri].v) {
      for (int k = 0; k < 3; k++) {
        if (first || v.position[k] < lo[k]) lo[k] = v.position[k];
        if (first || v.position[k] > hi[k]) hi[k] = v.position[k];
      }
      first = false;
    }
  if (min3) std::memcpy(min3, lo, sizeof lo);
  if (max3) std::memcpy(max3, hi, sizeof hi);
  return 1;
}
