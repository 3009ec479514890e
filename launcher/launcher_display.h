// The launcher model's display and rendering operations: toggles, cycles through
// fixed value lists, clamped setters, steps through the descriptor's lists, the
// renderer choice, the shader path, quality presets and the labels the pages show.
// Labels are read-only; formatted ones live in one static buffer per operation.
#pragma once

#include "launcher/launcher_model.h"

void launcher_model_toggle_filter(LauncherModel *model);
void launcher_model_toggle_affine_filter(LauncherModel *model);
void launcher_model_toggle_frame_blend(LauncherModel *model);
void launcher_model_toggle_widescreen(LauncherModel *model);
void launcher_model_toggle_adaptive_view(LauncherModel *model);
int launcher_model_toggle_geometry_correction(LauncherModel *model);
void launcher_model_toggle_perspective_texturing(LauncherModel *model);
void launcher_model_toggle_scanlines(LauncherModel *model);
void launcher_model_toggle_frame_interp(LauncherModel *model);
int launcher_model_toggle_fullscreen(LauncherModel *model);
void launcher_model_toggle_vsync(LauncherModel *model);

int launcher_model_cycle_scale(LauncherModel *model);
int launcher_model_cycle_fullscreen(LauncherModel *model);
void launcher_model_cycle_window_size(LauncherModel *model);
void launcher_model_cycle_supersampling(LauncherModel *model);
void launcher_model_cycle_aa(LauncherModel *model);
void launcher_model_cycle_fmv_filter(LauncherModel *model);
void launcher_model_cycle_interp_fps(LauncherModel *model);
void launcher_model_cycle_vsync(LauncherModel *model);
void launcher_model_cycle_scaling_filter(LauncherModel *model);
void launcher_model_cycle_aspect(LauncherModel *model);
void launcher_model_cycle_view_mode(LauncherModel *model);
void launcher_model_cycle_display_layout(LauncherModel *model);
void launcher_model_cycle_screen_kind(LauncherModel *model);

void launcher_model_set_scale(LauncherModel *model, int scale);
void launcher_model_set_fullscreen(LauncherModel *model, int mode);
void launcher_model_set_scanline_strength_pct(LauncherModel *model, int pct);
int launcher_model_scanline_strength_pct(LauncherModel *model);
void launcher_model_set_vsync(LauncherModel *model, int vsync);
int launcher_model_ws_cells_delta(LauncherModel *model, int delta);

const char *launcher_model_scaling_filter_label(LauncherModel *model);
const char *launcher_model_fullscreen_label(LauncherModel *model);
const char *launcher_model_window_size_label(LauncherModel *model);
const char *launcher_model_supersampling_label(LauncherModel *model);
const char *launcher_model_aa_label(LauncherModel *model);
const char *launcher_model_fmv_filter_label(LauncherModel *model);
const char *launcher_model_interp_fps_label(LauncherModel *model);
const char *launcher_model_vsync_label(LauncherModel *model);
const char *launcher_model_ws_cells_label(LauncherModel *model);
const char *launcher_model_display_layout_label(LauncherModel *model);
const char *launcher_model_screen_kind_label(LauncherModel *model);
const char *launcher_model_aspect_label(LauncherModel *model);
const char *launcher_model_view_mode_label(LauncherModel *model);
int launcher_model_aspect_offered(LauncherModel *model, int kind);

bool launcher_model_internal_resolution_offered(LauncherModel *model);
int launcher_model_internal_resolution_count(LauncherModel *model);
const char *launcher_model_internal_resolution_label_at(LauncherModel *model, int i);
int launcher_model_internal_resolution_index(LauncherModel *model);
const char *launcher_model_internal_resolution_label(LauncherModel *model);
void launcher_model_set_internal_resolution(LauncherModel *model, int i);
const char *launcher_model_internal_resolution_note(LauncherModel *model);
void launcher_model_apply_internal_resolution_settings(LauncherModel *model);

int launcher_model_normalize_texture_filter(LauncherModel *model, int value);
void launcher_model_toggle_texture_filter(LauncherModel *model);
const char *launcher_model_texture_filter_label(LauncherModel *model);

// Keeps renderer_index and renderer_id in step; called at model init.
void launcher_model_apply_renderer_settings(LauncherModel *model);
void launcher_model_set_renderer(LauncherModel *model, int i);
void launcher_model_toggle_renderer(LauncherModel *model);
void launcher_model_set_renderer_id(LauncherModel *model, const char *id);
const char *launcher_model_renderer_id(LauncherModel *model);
const char *launcher_model_renderer_note(LauncherModel *model);
int launcher_model_renderer_count(LauncherModel *model);
bool launcher_model_renderer_offered(LauncherModel *model);
const char *launcher_model_renderer_label_at(LauncherModel *model, int i);
const char *launcher_model_renderer_label(LauncherModel *model);
bool launcher_model_render_pipeline_offered(LauncherModel *model);
bool launcher_model_render_pipeline_children_enabled(LauncherModel *model);

void launcher_model_set_shader_path(LauncherModel *model, const char *path);
void launcher_model_clear_shader_path(LauncherModel *model);
int launcher_model_geometry_correction_inert(LauncherModel *model);

bool launcher_model_quality_offered(LauncherModel *model);
const char *launcher_model_quality_label(int preset);
void launcher_model_quality_select(LauncherModel *model, int preset);
void launcher_model_quality_redetect(LauncherModel *model);
// Called every frame by the display page: a change of a tracked field after a preset
// turns the preset into Custom.
void launcher_model_quality_track(LauncherModel *model);
