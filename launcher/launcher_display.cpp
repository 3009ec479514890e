// The launcher model's display and rendering operations (see launcher_display.h).
// Every operation edits the model's working settings; gates are the model's copies of
// the descriptor's flags and lists.
#include "launcher/launcher_display.h"

#include <cstdio>
#include <cstring>

#include "launcher/launcher_values.h"

namespace {

const char *const kAspectLabels[] = {"4:3 (Native)", "16:9 (Widescreen)", "21:9 (Ultrawide)"};
const char *const kFullscreenLabels[] = {"Off", "Borderless", "Exclusive"};
const char *const kQualityLabels[] = {"", "Low", "Medium", "High", "Ultra", "Custom"};
const char *const kScreenKinds[] = {"Raw", "CRT", "Composite", "Trinitron"};
const int32_t kWindowSizes[] = {960, 1280, 1600, 1920};
const int32_t kSupersampling[] = {1, 2, 3, 4};
const int32_t kAntialiasing[] = {0, 2, 4, 8};
const int32_t kFmvFilters[] = {1, 2, 3, 4};
const int32_t kInterpRates[] = {0, 90, 120, 144, 165, 240};
const int32_t kVsyncModes[] = {1, 2, 3};

// Next index of a descriptor list: clamped, plus one, modulo count.
int32_t step(int32_t index, int32_t count) { return (lm_clamp(index, 0, count - 1) + 1) % count; }

void toggle(int32_t *field) { *field = *field == 0 ? 1 : 0; }

bool has_list(const void *list, int32_t count) { return list && count >= 1; }

void copy_renderer_id(LauncherModel *m, int i) {
  const char *id = m->renderer_ids && i >= 0 && i < m->renderer_count ? m->renderer_ids[i] : nullptr;
  safe_copy(m->settings.renderer_id, sizeof m->settings.renderer_id, id);
}

int32_t ws_cells_now(const LauncherModel *m) {
  return m->settings.ws_cells == 0 ? 8 : lm_clamp(m->settings.ws_cells, 1, 16);
}

}  // namespace

// ---- Toggles ----

void launcher_model_toggle_filter(LauncherModel *model) {
  if (!model) return;
  toggle(&model->settings.linear_filtering);
  if (model->settings.linear_filtering && model->scaling_filter_offered) model->settings.sharp_fractional = 0;
}

void launcher_model_toggle_affine_filter(LauncherModel *model) {
  if (model && model->affine_filter_offered) toggle(&model->settings.affine_filter);
}

void launcher_model_toggle_frame_blend(LauncherModel *model) {
  if (model && model->frame_blend_offered) toggle(&model->settings.frame_blend);
}

void launcher_model_toggle_widescreen(LauncherModel *model) {
  if (model && model->widescreen_offered) toggle(&model->settings.widescreen);
}

void launcher_model_toggle_adaptive_view(LauncherModel *model) {
  if (model && model->adaptive_view_offered) toggle(&model->settings.adaptive_view);
}

int launcher_model_toggle_geometry_correction(LauncherModel *model) {
  if (!model) return 0;
  toggle(&model->settings.geometry_correction);
  return model->settings.geometry_correction;
}

void launcher_model_toggle_perspective_texturing(LauncherModel *model) {
  if (model) toggle(&model->settings.perspective_texturing);
}

void launcher_model_toggle_scanlines(LauncherModel *model) {
  if (!model || !model->scanlines_offered) return;
  toggle(&model->settings.scanlines);
  if (model->settings.scanlines && model->settings.scanline_strength == 0) model->settings.scanline_strength = 50;
}

void launcher_model_toggle_frame_interp(LauncherModel *model) {
  if (model) toggle(&model->settings.frame_interp);
}

int launcher_model_toggle_fullscreen(LauncherModel *model) {
  if (!model) return 0;
  model->settings.fullscreen = model->settings.fullscreen == 0 ? 1 : 0;
  return model->settings.fullscreen;
}

void launcher_model_toggle_vsync(LauncherModel *model) {
  if (model && model->vsync_offered) model->settings.vsync = model->settings.vsync == 2 ? 1 : 2;
}

// ---- Cycles over fixed lists ----

int launcher_model_cycle_scale(LauncherModel *model) {
  if (!model) return 1;
  int32_t &v = model->settings.window_scale;
  v = v <= 0 || v >= 6 ? 1 : v + 1;
  return v;
}

int launcher_model_cycle_fullscreen(LauncherModel *model) {
  if (!model) return 0;
  int32_t &v = model->settings.fullscreen;
  v = v < 0 ? 1 : v >= 2 ? 0 : v + 1;
  return v;
}

void launcher_model_cycle_window_size(LauncherModel *model) {
  if (model) model->settings.window_size = lm_cycle(kWindowSizes, model->settings.window_size, 1280);
}

void launcher_model_cycle_supersampling(LauncherModel *model) {
  if (!model) return;
  int32_t &v = model->settings.supersampling;
  v = v <= 0 ? 2 : v >= 5 ? 1 : lm_cycle(kSupersampling, v, 1);
}

void launcher_model_cycle_aa(LauncherModel *model) {
  if (model) model->settings.antialiasing = lm_cycle(kAntialiasing, model->settings.antialiasing, 0);
}

void launcher_model_cycle_fmv_filter(LauncherModel *model) {
  if (model && model->fmv_filter_offered)
    model->settings.fmv_filter = lm_cycle(kFmvFilters, model->settings.fmv_filter, 1);
}

void launcher_model_cycle_interp_fps(LauncherModel *model) {
  if (model) model->settings.interp_fps = lm_cycle(kInterpRates, model->settings.interp_fps, 90);
}

void launcher_model_cycle_vsync(LauncherModel *model) {
  if (model && model->vsync_offered) model->settings.vsync = lm_cycle(kVsyncModes, model->settings.vsync, 2);
}

void launcher_model_cycle_scaling_filter(LauncherModel *model) {
  if (!model || !model->scaling_filter_offered) return;
  LauncherSettings &s = model->settings;
  if (s.sharp_fractional) {
    s.sharp_fractional = s.linear_filtering = 0;
  } else if (s.linear_filtering) {
    s.linear_filtering = 0;
    s.sharp_fractional = 1;
  } else {
    s.linear_filtering = 1;
  }
}

void launcher_model_cycle_aspect(LauncherModel *model) {
  if (!model) return;
  LauncherSettings &s = model->settings;
  if (model->adaptive_view_offered && s.adaptive_view && s.fullscreen) return;
  if (has_list(model->view_names, model->view_count)) {
    s.display_aspect = step(s.display_aspect, model->view_count);
    return;
  }
  int32_t mask = model->aspect_mask;
  if (!mask) return;
  int32_t next = (lm_clamp(s.display_aspect, 0, 2) + 1) % 3;
  if (next == 0)
    s.display_aspect = 0;
  else if (next == 1 && (mask & 2))
    s.display_aspect = 1;
  else
    s.display_aspect = (mask & 4) ? 2 : 0;
}

void launcher_model_cycle_view_mode(LauncherModel *model) {
  if (!model) return;
  LauncherSettings &s = model->settings;
  bool adaptive_offered = model->adaptive_view_offered;
  bool list = has_list(model->view_names, model->view_count);
  if ((list || model->aspect_mask) && adaptive_offered && s.adaptive_view) {
    s.adaptive_view = 0;
    s.display_aspect = 0;
    return;
  }
  if (list) {
    int32_t i = s.display_aspect + 1;
    if (i >= 0 && i < model->view_count)
      s.display_aspect = i;
    else if (!s.adaptive_view && adaptive_offered)
      s.adaptive_view = 1;
    else
      s.display_aspect = 0;
    return;
  }
  if (model->aspect_mask) {
    int32_t i = s.display_aspect + 1 < 0 ? 0 : s.display_aspect + 1;
    if (i == 1 && !(model->aspect_mask & 2)) i = 2;
    if (i == 2 && !(model->aspect_mask & 4)) i = 3;
    if (i <= 2)
      s.display_aspect = i;
    else if (adaptive_offered)
      s.adaptive_view = 1;
    else
      s.display_aspect = 0;
    return;
  }
  if (!s.adaptive_view) {
    if (!s.widescreen) {
      if (model->widescreen_offered)
        s.widescreen = 1;
      else if (adaptive_offered)
        s.adaptive_view = 1;
    } else {
      s.widescreen = 0;
      if (adaptive_offered) s.adaptive_view = 1;
    }
  } else if (adaptive_offered) {
    s.adaptive_view = s.widescreen = 0;
  } else {
    s.widescreen = model->widescreen_offered && !s.widescreen ? 1 : 0;
  }
}

void launcher_model_cycle_display_layout(LauncherModel *model) {
  if (model && has_list(model->display_layout_names, model->display_layout_count))
    model->settings.display_layout = step(model->settings.display_layout, model->display_layout_count);
}

void launcher_model_cycle_screen_kind(LauncherModel *model) {
  if (!model) return;
  const LauncherSystemProfile *p = model->profile;
  int32_t count = p && p->screen_kind_count >= 1 ? p->screen_kind_count : 4;
  model->settings.screen_kind = step(model->settings.screen_kind, count);
}

// ---- Setters with clamp ----

void launcher_model_set_scale(LauncherModel *model, int scale) {
  if (model) model->settings.window_scale = lm_clamp(scale, 1, 6);
}

void launcher_model_set_fullscreen(LauncherModel *model, int mode) {
  if (model) model->settings.fullscreen = lm_clamp(mode, 0, 2);
}

void launcher_model_set_scanline_strength_pct(LauncherModel *model, int pct) {
  if (model && model->scanlines_offered) model->settings.scanline_strength = lm_clamp(pct, 1, 100);
}

int launcher_model_scanline_strength_pct(LauncherModel *model) {
  if (!model) return 50;
  int32_t v = model->settings.scanline_strength;
  return v >= 1 && v <= 100 ? v : 50;
}

void launcher_model_set_vsync(LauncherModel *model, int vsync) {
  if (model && model->vsync_offered && vsync >= 1 && vsync <= 3) model->settings.vsync = vsync;
}

int launcher_model_ws_cells_delta(LauncherModel *model, int delta) {
  if (!model || !model->profile || !model->profile->ws_cells_offered) return 0;
  model->settings.ws_cells = lm_clamp(ws_cells_now(model) + delta, 1, 16);
  return model->settings.ws_cells;
}

// ---- Labels ----

const char *launcher_model_scaling_filter_label(LauncherModel *model) {
  if (!model) return "Nearest";
  if (model->settings.sharp_fractional) return "Sharp fractional";
  return model->settings.linear_filtering ? "Linear" : "Nearest";
}

const char *launcher_model_fullscreen_label(LauncherModel *model) {
  return kFullscreenLabels[model ? lm_clamp(model->settings.fullscreen, 0, 2) : 0];
}

const char *launcher_model_window_size_label(LauncherModel *model) {
  static char s_label[32];
  int32_t width = model && model->settings.window_size > 0 ? model->settings.window_size : 960;
  int32_t aspect = model ? model->settings.display_aspect : 0;
  int32_t height = aspect == 1 ? width * 9 / 16 : aspect <= 0 ? width * 3 / 4 : width * 9 / 21;
  std::snprintf(s_label, sizeof s_label, "%d \xC3\x97 %d", (int)width, (int)height);
  return s_label;
}

const char *launcher_model_supersampling_label(LauncherModel *model) {
  static char s_label[8];
  int32_t v = model ? model->settings.supersampling : 1;
  if (v <= 1) return "1x";
  std::snprintf(s_label, sizeof s_label, "%dx", (int)(v > 4 ? 4 : v));
  return s_label;
}

const char *launcher_model_aa_label(LauncherModel *model) {
  switch (model ? model->settings.antialiasing : 0) {
    case 0: return "Off";
    case 2: return "2x";
    case 4: return "4x";
    case 8: return "8x";
    default: return "On";
  }
}

const char *launcher_model_fmv_filter_label(LauncherModel *model) {
  switch (model ? model->settings.fmv_filter : 0) {
    case 1: return "Nearest";
    case 2: return "Bilinear";
    case 3: return "Sharp";
    default: return "Bicubic";
  }
}

const char *launcher_model_interp_fps_label(LauncherModel *model) {
  static char s_label[16];
  int32_t v = model ? model->settings.interp_fps : 0;
  if (v == 0) return "Display refresh";
  std::snprintf(s_label, sizeof s_label, "%d fps", (int)v);
  return s_label;
}

const char *launcher_model_vsync_label(LauncherModel *model) {
  int32_t v = model ? model->settings.vsync : 1;
  return v == 2 ? "Off" : v == 3 ? "Adaptive" : "On";
}

const char *launcher_model_ws_cells_label(LauncherModel *model) {
  static char s_label[16];
  std::snprintf(s_label, sizeof s_label, "%d cells", (int)(model ? ws_cells_now(model) : 8));
  return s_label;
}

const char *launcher_model_display_layout_label(LauncherModel *model) {
  if (!model || !has_list(model->display_layout_names, model->display_layout_count)) return "Default";
  const char *name =
      model->display_layout_names[lm_clamp(model->settings.display_layout, 0, model->display_layout_count - 1)];
  return name ? name : "";
}

const char *launcher_model_screen_kind_label(LauncherModel *model) {
  int32_t kind = model ? model->settings.screen_kind : 0;
  const LauncherSystemProfile *p = model ? model->profile : nullptr;
  if (p && p->screen_kind_names && p->screen_kind_count >= 1) {
    const char *name = p->screen_kind_names[lm_clamp(kind, 0, p->screen_kind_count - 1)];
    return name ? name : "";
  }
  return kScreenKinds[lm_clamp(kind, 0, 3)];
}

int launcher_model_aspect_offered(LauncherModel *model, int kind) {
  if (kind == 0) return 1;
  int32_t mask = model ? model->aspect_mask : 0;
  if (kind == 1) return (mask >> 1) & 1;
  if (kind == 2) return (mask >> 2) & 1;
  return 0;
}

const char *launcher_model_aspect_label(LauncherModel *model) {
  int32_t aspect = model ? model->settings.display_aspect : 0;
  if (model && has_list(model->view_names, model->view_count)) {
    const char *name = model->view_names[lm_clamp(aspect, 0, model->view_count - 1)];
    return name ? name : "";
  }
  return kAspectLabels[lm_clamp(aspect, 0, 2)];
}

const char *launcher_model_view_mode_label(LauncherModel *model) {
  if (!model) return "Native";
  if (model->adaptive_view_offered && model->settings.adaptive_view) return "Adaptive";
  if (has_list(model->view_names, model->view_count)) return launcher_model_aspect_label(model);
  if (!model->aspect_mask) return model->settings.widescreen ? "16:9 fixed" : "Native";
  return kAspectLabels[lm_clamp(model->settings.display_aspect, 0, 2)];
}

// ---- Internal resolution ----

bool launcher_model_internal_resolution_offered(LauncherModel *model) {
  return model && model->internal_resolution_offered && model->resolution_labels && model->resolution_values &&
         model->resolution_count > 0;
}

int launcher_model_internal_resolution_count(LauncherModel *model) {
  return launcher_model_internal_resolution_offered(model) ? model->resolution_count : 0;
}

const char *launcher_model_internal_resolution_label_at(LauncherModel *model, int i) {
  if (i < 0 || i >= launcher_model_internal_resolution_count(model)) return "";
  return model->resolution_labels[i] ? model->resolution_labels[i] : "";
}

int launcher_model_internal_resolution_index(LauncherModel *model) {
  int count = launcher_model_internal_resolution_count(model);
  for (int i = 0; i < count; i++)
    if (model->resolution_values[i] == model->settings.internal_resolution) return i;
  return -1;
}

const char *launcher_model_internal_resolution_label(LauncherModel *model) {
  return launcher_model_internal_resolution_label_at(model, launcher_model_internal_resolution_index(model));
}

void launcher_model_set_internal_resolution(LauncherModel *model, int i) {
  if (i >= 0 && i < launcher_model_internal_resolution_count(model))
    model->settings.internal_resolution = model->resolution_values[i];
}

const char *launcher_model_internal_resolution_note(LauncherModel *model) {
  return launcher_model_internal_resolution_offered(model) ? model->resolution_note : nullptr;
}

void launcher_model_apply_internal_resolution_settings(LauncherModel *model) {
  if (launcher_model_internal_resolution_offered(model) && launcher_model_internal_resolution_index(model) < 0)
    model->settings.internal_resolution = model->resolution_values[0];
}

// ---- Texture filter ----

int launcher_model_normalize_texture_filter(LauncherModel *model, int value) {
  if (!model || model->texture_filter_count <= 0) return value != 0;
  if (!model->texture_filter_values) return 0;
  for (int i = 0; i < model->texture_filter_count; i++)
    if (model->texture_filter_values[i] == value) return value;
  return model->texture_filter_values[0];
}

void launcher_model_toggle_texture_filter(LauncherModel *model) {
  if (!model) return;
  int32_t &v = model->settings.texture_filter;
  if (model->texture_filter_count <= 0) {
    v = v == 0 ? 1 : 0;
    return;
  }
  const int32_t *values = model->texture_filter_values;
  if (!values) return;
  for (int i = 0; i < model->texture_filter_count; i++)
    if (values[i] == v) {
      v = values[(i + 1) % model->texture_filter_count];
      return;
    }
  v = values[0];
}

const char *launcher_model_texture_filter_label(LauncherModel *model) {
  if (!model) return "Nearest";
  if (model->texture_filter_count > 0 && model->texture_filter_labels) {
    int found = 0;
    for (int i = 0; model->texture_filter_values && i < model->texture_filter_count; i++)
      if (model->texture_filter_values[i] == model->settings.texture_filter) {
        found = i;
        break;
      }
    const char *label = model->texture_filter_labels[found];
    return label ? label : "";
  }
  return model->settings.texture_filter ? "Bilinear" : "Nearest";
}

// ---- Renderer ----

void launcher_model_apply_renderer_settings(LauncherModel *model) {
  if (!model || !model->renderer_offered) return;
  LauncherSettings &s = model->settings;
  if (model->renderer_ids) {
    if (model->renderer_count <= 0) {
      s.renderer_index = 0;
      s.renderer_id[0] = 0;
      return;
    }
    s.renderer_index = 0;
    for (int i = 0; s.renderer_id[0] && i < model->renderer_count; i++)
      if (model->renderer_ids[i] && std::strcmp(model->renderer_ids[i], s.renderer_id) == 0) {
        s.renderer_index = i;
        break;
      }
    copy_renderer_id(model, s.renderer_index);
  } else if (model->renderer_labels && model->renderer_count > 0) {
    if (s.renderer_index < 0 || s.renderer_index >= model->renderer_count) {
      s.renderer_index = 0;
      for (int i = 0; i < model->renderer_count; i++)
        if (model->renderer_labels[i] && std::strstr(model->renderer_labels[i], "OpenGL")) {
          s.renderer_index = i;
          break;
        }
    }
  } else {
    s.renderer_index = s.renderer_index != 0 ? 1 : 0;
  }
}

void launcher_model_set_renderer(LauncherModel *model, int i) {
  if (!model || !model->renderer_offered) return;
  LauncherSettings &s = model->settings;
  if (model->renderer_ids) {
    if (model->renderer_count <= 0) return;
    s.renderer_index = i < 0 ? 0 : i > model->renderer_count - 1 ? model->renderer_count - 1 : i;
    copy_renderer_id(model, s.renderer_index);
    return;
  }
  if (i < 0)
    s.renderer_index = 0;
  else if (model->renderer_labels && model->renderer_count > 0)
    s.renderer_index = i > model->renderer_count - 1 ? model->renderer_count - 1 : i;
  else
    s.renderer_index = i > 0 ? 1 : 0;
  s.renderer_id[0] = 0;
}

void launcher_model_toggle_renderer(LauncherModel *model) {
  if (!model) return;
  LauncherSettings &s = model->settings;
  if (model->renderer_ids) {
    if (model->renderer_count <= 0) return;
    s.renderer_index = (s.renderer_index + 1) % model->renderer_count;
    copy_renderer_id(model, s.renderer_index);
  } else if (model->renderer_labels && model->renderer_count > 0) {
    s.renderer_index = (s.renderer_index + 1) % model->renderer_count;
  } else {
    s.renderer_index = s.renderer_index == 0 ? 1 : 0;
  }
}

void launcher_model_set_renderer_id(LauncherModel *model, const char *id) {
  if (!model || !model->renderer_offered || !model->renderer_ids || !id || !*id) return;
  for (int i = 0; i < model->renderer_count; i++)
    if (model->renderer_ids[i] && std::strcmp(model->renderer_ids[i], id) == 0) {
      launcher_model_set_renderer(model, i);
      return;
    }
}

const char *launcher_model_renderer_id(LauncherModel *model) { return model ? model->settings.renderer_id : ""; }

const char *launcher_model_renderer_note(LauncherModel *model) { return model ? model->renderer_note : nullptr; }

int launcher_model_renderer_count(LauncherModel *model) {
  if (!model) return 2;
  if (model->renderer_ids) return model->renderer_count < 0 ? 0 : model->renderer_count;
  if (!model->renderer_labels || model->renderer_count <= 0) return 2;
  return model->renderer_count;
}

bool launcher_model_renderer_offered(LauncherModel *model) {
  return model && model->renderer_offered && (!model->renderer_ids || model->renderer_count > 0);
}

namespace {

const char *renderer_label(LauncherModel *model, int i, bool clamp_labels) {
  if (model && model->renderer_ids) {
    if (i < 0 || i >= model->renderer_count) return "";
    const char *label = model->renderer_labels ? model->renderer_labels[i] : nullptr;
    if (label && *label) return label;
    return model->renderer_ids[i] ? model->renderer_ids[i] : "";
  }
  if (model && model->renderer_labels && model->renderer_count > 0) {
    if (clamp_labels) i = lm_clamp(i, 0, model->renderer_count - 1);
    if (i < 0 || i >= model->renderer_count) return "";
    return model->renderer_labels[i] ? model->renderer_labels[i] : "";
  }
  const LauncherSystemProfile *p = model ? model->profile : nullptr;
  const char *pair = p ? p->renderer_labels[i == 0 ? 0 : 1] : nullptr;
  if (pair) return pair;
  return i == 0 ? "Software" : "OpenGL";
}

}  // namespace

const char *launcher_model_renderer_label_at(LauncherModel *model, int i) { return renderer_label(model, i, false); }

const char *launcher_model_renderer_label(LauncherModel *model) {
  return renderer_label(model, model ? model->settings.renderer_index : 0, true);
}

bool launcher_model_render_pipeline_offered(LauncherModel *model) {
  return model && model->render_pipeline_offered && model->settings.renderer_index == 1;
}

bool launcher_model_render_pipeline_children_enabled(LauncherModel *model) {
  return launcher_model_render_pipeline_offered(model) && model->settings.quality_tracked[2] != 0;
}

// ---- Shader, geometry ----

void launcher_model_set_shader_path(LauncherModel *model, const char *path) {
  if (!model || !model->shader_offered) return;
  LauncherSettings &s = model->settings;
  safe_copy(s.shader_path, sizeof s.shader_path, path);
  if (!s.shader_path[0]) return;
  s.output_method = 2;  // shaders need the OpenGL output
  s.renderer_index = 1;
  if (model->renderer_ids && model->renderer_count >= 2)
    copy_renderer_id(model, 1);
  else
    s.renderer_id[0] = 0;
}

void launcher_model_clear_shader_path(LauncherModel *model) {
  if (model && model->shader_offered) model->settings.shader_path[0] = 0;
}

int launcher_model_geometry_correction_inert(LauncherModel *model) {
  if (!model || !model->settings.geometry_correction) return 0;
  if (launcher_model_internal_resolution_offered(model)) return model->settings.internal_resolution == 1;
  return model->settings.supersampling < 2;
}

// ---- Quality presets ----

bool launcher_model_quality_offered(LauncherModel *model) {
  return model && (model->quality_preset_mask & 0xF) && model->quality_apply;
}

const char *launcher_model_quality_label(int preset) {
  return preset >= 0 && preset <= 5 ? kQualityLabels[preset] : "";
}

void launcher_model_quality_select(LauncherModel *model, int preset) {
  if (!launcher_model_quality_offered(model) || preset < 1 || preset > 4) return;
  if (!(model->quality_preset_mask & (1 << (preset - 1)))) return;
  model->quality_apply(preset, &model->settings);
  model->settings.quality_preset = model->settings.quality_preset_before = preset;
  model->quality_snapshot = model->settings;
  model->quality_snapshot_valid = 1;
}

void launcher_model_quality_redetect(LauncherModel *model) {
  if (!launcher_model_quality_offered(model) || !model->quality_detect) return;
  int preset = model->quality_detect();
  if (preset < 1 || preset > 4) return;
  model->quality_detected = preset;
  launcher_model_quality_select(model, preset);
}

void launcher_model_quality_track(LauncherModel *model) {
  if (!launcher_model_quality_offered(model)) return;
  LauncherSettings &s = model->settings;
  if (s.quality_preset < 1 || s.quality_preset > 4) return;
  if (!model->quality_snapshot_valid) {
    model->quality_snapshot = s;
    model->quality_snapshot_valid = 1;
  }
  const LauncherSettings &q = model->quality_snapshot;
  bool changed = s.supersampling != q.supersampling || s.antialiasing != q.antialiasing ||
                 s.texture_filter != q.texture_filter || s.frame_interp != q.frame_interp ||
                 s.interp_fps != q.interp_fps || s.geometry_correction != q.geometry_correction ||
                 s.perspective_texturing != q.perspective_texturing || s.fmv_filter != q.fmv_filter ||
                 s.internal_resolution != q.internal_resolution ||
                 std::memcmp(s.quality_tracked, q.quality_tracked, sizeof s.quality_tracked) != 0;
  if (!changed) return;
  s.quality_preset_before = s.quality_preset;
  s.quality_preset = 5;
}
