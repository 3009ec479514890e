// The mesh builder: assembles a mesh piece by piece and writes it as one "N64MESHB"
// blob for host_mesh_load. Identical textures and materials are merged; triangles join
// the display list begun last. A builder belongs to one thread at a time.
#pragma once

#include <cstdint>

#include "mods/host_mesh.h"

struct HostMeshBuilder;

HostMeshBuilder *host_mesh_builder_create();
void host_mesh_builder_destroy(HostMeshBuilder *builder);
// Indexes, or -1 when refused.
int host_mesh_builder_add_texture(HostMeshBuilder *builder, int width, int height, int wrap_s, int wrap_t, int mask_s,
                                  int mask_t, const uint32_t *texels);
int host_mesh_builder_add_material(HostMeshBuilder *builder, uint32_t flags, int texture, const uint32_t *color1,
                                   const uint32_t *color2);
int host_mesh_builder_begin_display_list(HostMeshBuilder *builder, const char *name);
// 1 when added to the current display list.
int host_mesh_builder_add_triangle(HostMeshBuilder *builder, uint32_t material, const HostMeshVertex vertices[3]);
int host_mesh_builder_add_limb(HostMeshBuilder *builder, int parent, int display_list, const float translation[3],
                               const float rotation[3]);
int host_mesh_builder_add_pose(HostMeshBuilder *builder, const char *name, const float pose_vector[3],
                               const float (*rotations)[3], uint32_t count);
void host_mesh_builder_set_model_scale(HostMeshBuilder *builder, float scale);
// Writes the blob (freed by the caller with free); 0 with a message when refused.
int host_mesh_builder_finish(HostMeshBuilder *builder, void **blob, uint64_t *size, const char **message);
uint32_t host_mesh_builder_texture_count(const HostMeshBuilder *builder);
uint32_t host_mesh_builder_material_count(const HostMeshBuilder *builder);
uint32_t host_mesh_builder_triangle_count(const HostMeshBuilder *builder);
uint32_t host_mesh_builder_display_list_count(const HostMeshBuilder *builder);
uint32_t host_mesh_builder_limb_count(const HostMeshBuilder *builder);
