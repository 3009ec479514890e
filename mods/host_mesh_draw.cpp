// The mesh rasteriser: places the limbs, shades and near-clips the vertices, asks the
// caller to project them, rasterises with perspective-correct interpolation and depth
// into a private supersampled buffer sized to the projected region, then blends that
// into the caller's 32-bit target by coverage. Holds nothing between calls.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "mods/host_mesh.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct ClipVertex {
  float x, y, z, s, t, r, g, b, a;
};

struct RasterVertex {
  float x, y, inv_z, s, t, r, g, b, a;  // s..a divided by z
};

struct Raster {
  HostMeshDrawParams p;
  const HostMesh *mesh;
  HostMeshDrawStats *stats;
  int f;
  int rx0, ry0;
  int w, h;
  float *depth;
  uint32_t *color;
  uint8_t *covered;
};

void transform_point(const float m[12], const float in[3], float out[3]) {
  for (int r = 0; r < 3; r++) out[r] = m[r * 4] * in[0] + m[r * 4 + 1] * in[1] + m[r * 4 + 2] * in[2] + m[r * 4 + 3];
}

ClipVertex shade(const Raster &R, const HostMeshMaterial &mat, const float m[12], const HostMeshVertex &v) {
  ClipVertex c;
  float view[3];
  transform_point(m, v.position, view);
  c.x = view[0], c.y = view[1], c.z = view[2];
  c.s = v.texcoord[0], c.t = v.texcoord[1];
  if (mat.flags & HOST_MESH_MAT_LIT) {
    const float n[3] = {v.normal[0] / 127.0f, v.normal[1] / 127.0f, v.normal[2] / 127.0f};
    float nn[3];
    for (int r = 0; r < 3; r++) nn[r] = m[r * 4] * n[0] + m[r * 4 + 1] * n[1] + m[r * 4 + 2] * n[2];
    const float len = std::sqrt(nn[0] * nn[0] + nn[1] * nn[1] + nn[2] * nn[2]);
    float d = 0;
    if (len > 1e-6f)
      d = std::max(0.0f, (nn[0] * R.p.light_dir[0] + nn[1] * R.p.light_dir[1] + nn[2] * R.p.light_dir[2]) / len);
    const float i = std::clamp(d * R.p.diffuse + R.p.ambient, 0.0f, 1.0f);
    c.r = c.g = c.b = i;
  } else {
    c.r = v.color[0] / 255.0f, c.g = v.color[1] / 255.0f, c.b = v.color[2] / 255.0f;
  }
  c.a = v.color[3] / 255.0f;
  return c;
}

int near_clip(const ClipVertex in[3], float near, ClipVertex out[4]) {
  int n = 0;
  for (int e = 0; e < 3; e++) {
    const ClipVertex &a = in[e], &b = in[(e + 1) % 3];
    const bool ain = a.z >= near, bin = b.z >= near;
    if (ain) out[n++] = a;
    if (ain != bin) {
      const float t = (near - a.z) / (b.z - a.z);
      const float *pa = &a.x, *pb = &b.x;
      ClipVertex c;
      float *pc = &c.x;
      for (int k = 0; k < 9; k++) pc[k] = pa[k] + (pb[k] - pa[k]) * t;
      if (n < 4) out[n++] = c;
    }
  }
  return n;
}

RasterVertex to_raster(const Raster &R, const ClipVertex &c) {
  float px = 0, py = 0;
  const float view[3] = {c.x, c.y, c.z};
  R.p.project(R.p.project_user, view, &px, &py);
  RasterVertex v;
  v.x = (px - (float)R.rx0) * (float)R.f;
  v.y = (py - (float)R.ry0) * (float)R.f;
  v.inv_z = 1.0f / c.z;
  v.s = c.s * v.inv_z, v.t = c.t * v.inv_z;
  v.r = c.r * v.inv_z, v.g = c.g * v.inv_z, v.b = c.b * v.inv_z, v.a = c.a * v.inv_z;
  return v;
}

// A texel coordinate as an int, whatever the interpolation produced.
int coord(float v) { return std::isfinite(v) ? (int)std::clamp(std::floor(v), -1e9f, 1e9f) : 0; }

uint32_t texel(const HostMeshTexture &t, int s, int u) {
  auto wrap = [](int c, int size, int mode, int mask) {
    const int p = mask ? 1 << mask : size;
    if (mode == 2) {
      c = std::clamp(c, 0, size - 1);
    } else if (mode == 1) {
      int r = c % (2 * p);
      if (r < 0) r += 2 * p;
      c = r < p ? r : 2 * p - 1 - r;
    } else {
      int r = c % p;
      if (r < 0) r += p;
      c = r;
    }
    return std::min(c, size - 1);
  };
  s = wrap(s, t.width, t.wrap_s, t.mask_s);
  u = wrap(u, t.height, t.wrap_t, t.mask_t);
  return t.texels[(size_t)u * t.width + (size_t)s];
}

void texture_color(const HostMeshTexture &tex, bool bilinear, float s, float t, float out[4]) {
  auto channels = [](uint32_t c, float v[4]) {
    v[0] = (float)((c >> 16) & 255), v[1] = (float)((c >> 8) & 255), v[2] = (float)(c & 255), v[3] = (float)(c >> 24);
  };
  if (!bilinear) {
    float v[4];
    channels(texel(tex, coord(s), coord(t)), v);
    for (int k = 0; k < 4; k++) out[k] = v[k] / 255.0f;
    return;
  }
  const float u = s - 0.5f, v = t - 0.5f;
  const int i = coord(u), j = coord(v);
  const float fu = u - std::floor(u), fv = v - std::floor(v);
  float c00[4], c10[4], c01[4], c11[4];
  channels(texel(tex, i, j), c00), channels(texel(tex, i + 1, j), c10);
  channels(texel(tex, i, j + 1), c01), channels(texel(tex, i + 1, j + 1), c11);
  for (int k = 0; k < 4; k++) {
    const float top = c00[k] + (c10[k] - c00[k]) * fu, bottom = c01[k] + (c11[k] - c01[k]) * fu;
    out[k] = (top + (bottom - top) * fv) / 255.0f;
  }
}

uint8_t to_byte(float v) { return (uint8_t)(int)(v * 255.0f + 0.5f); }

void raster_triangle(Raster &R, const HostMeshMaterial &mat, const HostMeshDrawParams &p, RasterVertex v0,
                     RasterVertex v1, RasterVertex v2) {
  float L = (v1.x - v0.x) * (v2.y - v0.y) - (v1.y - v0.y) * (v2.x - v0.x);
  if (L == 0 || !std::isfinite(L)) return;
  const bool front = (L < 0) != (p.front_is_positive != 0);
  const bool cull_back = mat.flags & HOST_MESH_MAT_CULL_BACK, cull_front = mat.flags & HOST_MESH_MAT_CULL_FRONT;
  if ((cull_back && !front) || (cull_front && front)) return;
  if (L < 0) std::swap(v1, v2), L = -L;
  const float minx = std::min({v0.x, v1.x, v2.x}), maxx = std::max({v0.x, v1.x, v2.x});
  const float miny = std::min({v0.y, v1.y, v2.y}), maxy = std::max({v0.y, v1.y, v2.y});
  // Clamped before the conversion: a far vertex must not overflow an int.
  const int c0 = (int)std::clamp(std::floor(minx), 0.0f, (float)R.w);
  const int c1 = (int)std::clamp(std::ceil(maxx), -1.0f, (float)(R.w - 1));
  const int r0 = (int)std::clamp(std::floor(miny), 0.0f, (float)R.h);
  const int r1 = (int)std::clamp(std::ceil(maxy), -1.0f, (float)(R.h - 1));
  if (c1 < c0 || r1 < r0) return;
  R.stats->triangles_rasterised++;
  const HostMeshTexture *tex =
      (mat.flags & HOST_MESH_MAT_TEXTURED) && mat.texture >= 0 ? &R.mesh->textures[mat.texture] : nullptr;
  const bool blend = mat.flags & HOST_MESH_MAT_BLEND, additive = mat.flags & HOST_MESH_MAT_ADDITIVE;
  const bool alpha_test = mat.flags & HOST_MESH_MAT_ALPHA_TEST;
  for (int row = r0; row <= r1; row++) {
    for (int col = c0; col <= c1; col++) {
      const float px = col + 0.5f, py = row + 0.5f;
      const float e0 = (v2.x - v1.x) * (py - v1.y) - (v2.y - v1.y) * (px - v1.x);
      const float e1 = (v0.x - v2.x) * (py - v2.y) - (v0.y - v2.y) * (px - v2.x);
      const float e2 = (v1.x - v0.x) * (py - v0.y) - (v1.y - v0.y) * (px - v0.x);
      if (e0 < 0 || e1 < 0 || e2 < 0) continue;
      const float w0 = e0 / L, w1 = e1 / L, w2 = e2 / L;
      const float q = w0 * v0.inv_z + w1 * v1.inv_z + w2 * v2.inv_z;
      if (!(q > 0)) continue;
      const float z = 1.0f / q;
      const size_t at = (size_t)row * R.w + col;
      if (!(mat.flags & HOST_MESH_MAT_NO_DEPTH_TEST) && z > R.depth[at]) continue;
      auto attr = [&](float a0, float a1, float a2) { return (w0 * a0 + w1 * a1 + w2 * a2) * z; };
      float c[4] = {1, 1, 1, 1};
      if (tex)
        texture_color(*tex, mat.flags & HOST_MESH_MAT_BILINEAR, attr(v0.s, v1.s, v2.s), attr(v0.t, v1.t, v2.t), c);
      if (mat.flags & HOST_MESH_MAT_VERTEX_COLOR) {
        c[0] *= attr(v0.r, v1.r, v2.r), c[1] *= attr(v0.g, v1.g, v2.g);
        c[2] *= attr(v0.b, v1.b, v2.b), c[3] *= attr(v0.a, v1.a, v2.a);
      }
      for (int k = 0; k < 3; k++) {
        const float k1 = mat.color1[k] / 255.0f, k2 = mat.color2[k] / 255.0f;
        if (mat.flags & HOST_MESH_MAT_LERP_COLORS) {
          c[k] = k2 + (k1 - k2) * c[k];
        } else {
          if (mat.flags & HOST_MESH_MAT_MUL_COLOR1) c[k] *= k1;
          if (mat.flags & HOST_MESH_MAT_MUL_COLOR2) c[k] *= k2;
        }
      }
      if (mat.flags & HOST_MESH_MAT_ALPHA_COLOR1) c[3] *= mat.color1[3] / 255.0f;
      if (mat.flags & HOST_MESH_MAT_ALPHA_COLOR2) c[3] *= mat.color2[3] / 255.0f;
      for (int k = 0; k < 3; k++) c[k] = std::clamp(c[k] * p.color_scale[k], 0.0f, 1.0f);
      float alpha = c[3] * p.color_scale[3];
      if (alpha < 0) {
        if (alpha_test || !(blend || additive)) continue;
        alpha = 0;
      } else {
        alpha = std::min(alpha, 1.0f);
        if (alpha_test && alpha < 0.5f) continue;
        if (!blend && !additive && !alpha_test && alpha == 0) continue;
      }
      uint32_t &dst = R.color[at];
      uint8_t &cov = R.covered[at];
      if ((additive || blend) && cov) {
        const float d[3] = {((dst >> 16) & 255) / 255.0f, ((dst >> 8) & 255) / 255.0f, (dst & 255) / 255.0f};
        float o[3];
        for (int k = 0; k < 3; k++)
          o[k] = additive ? std::max(0.0f, std::min(1.0f, c[k] * alpha + d[k])) : d[k] + (c[k] - d[k]) * alpha;
        dst = 0xFF000000u | (uint32_t)to_byte(o[0]) << 16 | (uint32_t)to_byte(o[1]) << 8 | to_byte(o[2]);
      } else if (additive || blend) {
        const int A = (int)(alpha * 255.0f + 0.5f);
        if (A) {
          dst = (uint32_t)A << 24 | (uint32_t)to_byte(c[0]) << 16 | (uint32_t)to_byte(c[1]) << 8 | to_byte(c[2]);
          cov = 1;
        }
      } else {
        dst = 0xFF000000u | (uint32_t)to_byte(c[0]) << 16 | (uint32_t)to_byte(c[1]) << 8 | to_byte(c[2]);
        cov = 1;
      }
      if (!(mat.flags & HOST_MESH_MAT_NO_DEPTH_WRITE)) R.depth[at] = z;
    }
  }
}

void draw_display_list(Raster &R, const HostMeshDrawParams &p, int dl, const float m[12], float near) {
  const HostMeshDisplayList &list = R.mesh->display_lists[dl];
  for (uint32_t i = list.first_triangle; i < list.first_triangle + list.triangle_count; i++) {
    const HostMeshTriangle &tri = R.mesh->triangles[i];
    const HostMeshMaterial &mat = R.mesh->materials[tri.material];
    const ClipVertex in[3] = {shade(R, mat, m, tri.v[0]), shade(R, mat, m, tri.v[1]), shade(R, mat, m, tri.v[2])};
    ClipVertex out[4];
    const int n = near_clip(in, near, out);
    if (n < 3) continue;
    RasterVertex rv[4];
    for (int k = 0; k < n; k++) rv[k] = to_raster(R, out[k]);
    raster_triangle(R, mat, p, rv[0], rv[1], rv[2]);
    if (n == 4) raster_triangle(R, mat, p, rv[0], rv[2], rv[3]);
  }
}

const float kIdentity[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

}  // namespace

void host_mesh_draw_params_init(HostMeshDrawParams *params) {
  if (!params) return;
  std::memset(params, 0, sizeof *params);
  params->pose = -1;
  std::memcpy(params->root, kIdentity, sizeof kIdentity);
  params->near = 1.0f;
  params->supersample = 1;
  params->light_dir[2] = -1.0f;
  params->ambient = 1.0f;
  for (float &c : params->color_scale) c = 1.0f;
}

float *host_mesh_matrix_compose(float out[12], const float rotation[9], float scale, const float *translation) {
  float r[12];
  for (int row = 0; row < 3; row++) {
    for (int col = 0; col < 3; col++) r[row * 4 + col] = rotation[row * 3 + col] * scale;
    r[row * 4 + 3] = translation ? translation[row] : 0.0f;
  }
  std::memcpy(out, r, sizeof r);
  return out;
}

int host_mesh_limb_origin(const HostMeshDrawParams *params, int limb, float out[3]) {
  if (!params || !params->mesh || limb < 0 || (uint32_t)limb >= params->mesh->limb_count) return 0;
  HostMeshPlacedLimb *placed =
      static_cast<HostMeshPlacedLimb *>(std::calloc(params->mesh->limb_count, sizeof(HostMeshPlacedLimb)));
  if (!placed) return 0;
  host_mesh_place_limbs(params->mesh, params->pose, params->root, params->limb_fn, params->limb_user, placed);
  out[0] = placed[limb].transform[3], out[1] = placed[limb].transform[7], out[2] = placed[limb].transform[11];
  std::free(placed);
  return 1;
}

int host_mesh_draw(const HostMeshDrawParams *params) {
  if (!params || !params->mesh || !params->pixels || !params->project || params->width < 1 || params->height < 1 ||
      params->pitch < 4ull * (uint64_t)params->width)
    return 0;
  HostMeshDrawStats own;
  HostMeshDrawStats *stats = params->stats ? params->stats : &own;
  *stats = HostMeshDrawStats{0, 0, 0, 0, 2147483647, 2147483647, -2147483647 - 1, -2147483647 - 1};
  const HostMesh *mesh = params->mesh;
  HostMeshPlacedLimb *placed = static_cast<HostMeshPlacedLimb *>(
      std::calloc(mesh->limb_count ? mesh->limb_count : 1, sizeof(HostMeshPlacedLimb)));
  if (!placed) return 0;
  host_mesh_place_limbs(mesh, params->pose, params->root, params->limb_fn, params->limb_user, placed);
  Raster R{};
  R.p = *params;
  R.mesh = mesh;
  R.stats = stats;
  const float len = std::sqrt(R.p.light_dir[0] * R.p.light_dir[0] + R.p.light_dir[1] * R.p.light_dir[1] +
                              R.p.light_dir[2] * R.p.light_dir[2]);
  if (len > 1e-6f)
    for (float &c : R.p.light_dir) c /= len;
  int x0 = 0, y0 = 0, x1 = params->width, y1 = params->height;
  if (params->clip_w >= 1 && params->clip_h >= 1) {
    x0 = std::max(params->clip_x, 0), y0 = std::max(params->clip_y, 0);
    x1 = std::min(params->clip_x + params->clip_w, params->width);
    y1 = std::min(params->clip_y + params->clip_h, params->height);
  }
  auto finish = [&](int result) {
    std::free(placed), std::free(R.depth), std::free(R.color), std::free(R.covered);
    return result;
  };
  if (x1 <= x0 || y1 <= y0) return finish(0);
  const float near = std::max(params->near, 0.001f);
  const int instances = params->instances ? std::min(params->instance_count, 8) : 0;
  auto instance_valid = [&](int i) {
    const int dl = params->instances[i].display_list;
    return dl >= 0 && (uint32_t)dl < mesh->display_list_count;
  };

  // Extent of every vertex projected with z held at least at the near distance.
  float ex0 = kInf, ey0 = kInf, ex1 = -kInf, ey1 = -kInf;
  auto extent = [&](int dl, const float m[12]) {
    const HostMeshDisplayList &list = mesh->display_lists[dl];
    for (uint32_t i = list.first_triangle; i < list.first_triangle + list.triangle_count; i++)
      for (const HostMeshVertex &v : mesh->triangles[i].v) {
        float view[3];
        transform_point(m, v.position, view);
        view[2] = std::max(near, view[2]);
        float px = 0, py = 0;
        params->project(params->project_user, view, &px, &py);
        if (!std::isfinite(px) || !std::isfinite(py)) continue;
        ex0 = std::min(ex0, px), ey0 = std::min(ey0, py), ex1 = std::max(ex1, px), ey1 = std::max(ey1, py);
      }
  };
  for (uint32_t l = 0; l < mesh->limb_count; l++) {
    if (!placed[l].drawn) continue;
    stats->triangles_submitted += (int32_t)mesh->display_lists[placed[l].display_list].triangle_count;
    extent(placed[l].display_list, placed[l].transform);
  }
  for (int i = 0; i < instances; i++)
    if (instance_valid(i)) extent(params->instances[i].display_list, params->instances[i].transform);
  if (!stats->triangles_submitted || !std::isfinite(ex0) || !std::isfinite(ey0) || !std::isfinite(ex1) ||
      !std::isfinite(ey1))
    return finish(0);
  auto within = [](double v, int lo, int hi) { return (int)std::clamp(v, (double)lo, (double)hi); };
  const int rx0 = within(std::floor((double)ex0) - 1, x0, x1), ry0 = within(std::floor((double)ey0) - 1, y0, y1);
  const int rx1 = within(std::ceil((double)ex1) + 2, x0, x1), ry1 = within(std::ceil((double)ey1) + 2, y0, y1);
  if (rx1 <= rx0 || ry1 <= ry0) return finish(0);
  R.f = std::clamp(params->supersample, 1, 4);
  R.rx0 = rx0, R.ry0 = ry0;
  R.w = R.f * (rx1 - rx0), R.h = R.f * (ry1 - ry0);
  const size_t samples = (size_t)R.w * R.h;
  R.depth = static_cast<float *>(std::malloc(samples * sizeof(float)));
  R.color = static_cast<uint32_t *>(std::calloc(samples, sizeof(uint32_t)));
  R.covered = static_cast<uint8_t *>(std::calloc(samples, 1));
  if (!R.depth || !R.color || !R.covered) return finish(0);
  std::fill(R.depth, R.depth + samples, kInf);

  for (uint32_t l = 0; l < mesh->limb_count; l++) {
    if (!placed[l].drawn) continue;
    stats->limbs_drawn++;
    draw_display_list(R, R.p, placed[l].display_list, placed[l].transform, near);
  }
  for (int i = 0; i < instances; i++) {
    if (!instance_valid(i)) continue;
    HostMeshDrawParams q = R.p;
    q.color_scale[3] = R.p.color_scale[3] * params->instances[i].alpha;
    draw_display_list(R, q, params->instances[i].display_list, params->instances[i].transform, near);
  }

  // Resolve: average the covered samples of each pixel and blend by coverage.
  int written = 0;
  const float per_pixel = (float)(R.f * R.f);
  for (int y = ry0; y < ry1; y++) {
    for (int x = rx0; x < rx1; x++) {
      float sa = 0, sr = 0, sg = 0, sb = 0;
      bool any = false;
      for (int sy = 0; sy < R.f; sy++)
        for (int sx = 0; sx < R.f; sx++) {
          const size_t at = (size_t)((y - ry0) * R.f + sy) * R.w + (size_t)((x - rx0) * R.f + sx);
          if (!R.covered[at]) continue;
          any = true;
          const uint32_t c = R.color[at];
          const float a = (c >> 24) / 255.0f;
          sa += a, sr += ((c >> 16) & 255) / 255.0f * a, sg += ((c >> 8) & 255) / 255.0f * a,
              sb += (c & 255) / 255.0f * a;
        }
      if (!any || sa <= 0) continue;
      const float k = sa / per_pixel;
      uint8_t *px = params->pixels + (size_t)y * params->pitch + 4 * (size_t)x;
      const float src[3] = {sb / sa, sg / sa, sr / sa};  // blue, green, red
      if (params->opaque_onto_empty && !px[0] && !px[1] && !px[2] && !px[3]) {
        if (k < 0.5f) continue;
        for (int c = 0; c < 3; c++) px[c] = to_byte(src[c]);
      } else {
        for (int c = 0; c < 3; c++) {
          const float d = px[c] / 255.0f;
          px[c] = to_byte((src[c] - d) * k + d);
        }
      }
      px[3] = 255;
      written++;
      stats->min_x = std::min(stats->min_x, x), stats->min_y = std::min(stats->min_y, y);
      stats->max_x = std::max(stats->max_x, x), stats->max_y = std::max(stats->max_y, y);
    }
  }
  stats->pixels_written = written;
  return finish(written);
}
