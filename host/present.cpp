// Frame presentation (see present.h): frame preparation and capture, the present with
// blending, on-screen display, screenshot and present log, the frozen presenter, and
// the PPM writer. Main thread only; nothing on the present path allocates.
#include "host/present.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/digest.h"
#include "base/host_report.h"
#include "console/dma.h"
#include "console/ppu.h"
#include "console/ppu_widescreen.h"
#include "console/snes.h"
#include "host/config.h"
#include "host/desktop_game.h"
#include "host/framedump.h"
#include "host/host_main.h"
#include "base/sdl3_compat.h"
#include "host/sdl_renderer.h"
#include "host/snes_osd.h"
#include "host/snes_overlay_draw.h"
#include "host/snes_rewind.h"
#include "host/snes_savestate_menu.h"
#include "launcher/recomp_frame_blend.h"
#include "runtime/common_rtl.h"
#include "runtime/recomp_hw.h"
#include "runtime/widescreen.h"

uint32_t g_my_pixels[kHostFrameMaxWidth * kHostFrameMaxHeight];
int g_snes_width = 256, g_snes_height = 224;
int g_ws_extra;
bool g_ws_active;
int g_last_drawable_width, g_last_drawable_height;
uint32_t g_ppu_render_flags;
bool g_new_ppu = true;
double g_present_alpha = 1.0;
uint32_t g_present_frame;
uint32_t g_frame_stage[kHostStageBytes / 4];
uint32_t g_frozen_frame[kHostStageBytes / 4];
int g_frozen_w, g_frozen_h;
RecompFrameBlend *g_blend;
uint32_t g_blend_frame;

namespace {

// Diagnostic outputs of the present, each set up once per process.
struct PresentDiagnostics {
  bool env_read;
  const char *screenshot;  // SCREENSHOT
  uint32_t screenshot_frame;
  bool screenshot_done;
  const char *shot_dir;     // SCREENSHOT_DIR
  const char *present_log;  // PRESENT_LOG
  uint32_t log_from, log_to;
  FILE *log;
  bool log_failed;
  uint32_t log_count;
  bool overlay_dump_done, rewind_dump_done;
};
PresentDiagnostics s_diag;

uint32_t EnvNumber(const char *name, uint32_t fallback) {
  const char *v = HostGetenv(name);
  return v ? (uint32_t)std::strtoul(v, nullptr, 0) : fallback;
}

void ReadDiagnosticSettings() {
  if (s_diag.env_read) return;
  s_diag.env_read = true;
  s_diag.screenshot = HostGetenv("SCREENSHOT");
  // Without a frame of its own, a run limited by RUN_FRAMES shoots its last frame.
  uint32_t run_frames = EnvNumber("RUN_FRAMES", 0);
  s_diag.screenshot_frame = EnvNumber("SCREENSHOT_FRAME", run_frames > 0 ? run_frames : 1);
  s_diag.shot_dir = HostGetenv("SCREENSHOT_DIR");
  s_diag.present_log = HostGetenv("PRESENT_LOG");
  s_diag.log_from = EnvNumber("SCREENSHOT_FROM", 0);
  s_diag.log_to = EnvNumber("SCREENSHOT_TO", 2147483647u);
}

uint32_t *Row(uint32_t *base, int pitch, int y) {
  return reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(base) + (size_t)y * pitch);
}
const uint32_t *Row(const uint32_t *base, int pitch, int y) {
  return reinterpret_cast<const uint32_t *>(reinterpret_cast<const uint8_t *>(base) + (size_t)y * pitch);
}

void CopyRows(uint32_t *dst, int dst_pitch, const uint32_t *src, int src_pitch, int width, int height) {
  for (int y = 0; y < height; y++) std::memcpy(Row(dst, dst_pitch, y), Row(src, src_pitch, y), (size_t)width * 4);
}

// The title's own present, when it has one and takes this frame.
bool TitlePresents(uint32_t *dst, int pitch, int width, int height) {
  return g_game && g_game->present_frame &&
         g_game->present_frame(dst, pitch, g_my_pixels, width, height, g_present_alpha) != 0;
}

void PresentLog(const uint32_t *target, int pitch, int w, int h) {
  if (!s_diag.shot_dir && !s_diag.present_log) return;
  if (g_present_frame < s_diag.log_from || g_present_frame > s_diag.log_to) return;
  if (!s_diag.log && !s_diag.log_failed) {
    char path[1024];
    if (s_diag.present_log) {
      std::snprintf(path, sizeof(path), "%s", s_diag.present_log);
    } else {
      std::snprintf(path, sizeof(path), "%s/presents.csv", s_diag.shot_dir);
    }
    s_diag.log = std::fopen(path, "w");
    if (s_diag.log) {
      std::fputs("present,frame,alpha,crc32,luma\n", s_diag.log);
    } else {
      s_diag.log_failed = true;
    }
  }
  if (s_diag.log) {
    uint32_t crc = 0xFFFFFFFFu;
    uint64_t sum = 0;
    for (int y = 0; y < h; y++) {
      const uint32_t *row = Row(target, pitch, y);
      crc = crc32_update(crc, row, (size_t)w * 4);
      for (int x = 0; x < w; x++) sum += (row[x] & 0xFF) + (row[x] >> 8 & 0xFF) + (row[x] >> 16 & 0xFF);
    }
    double luma = w > 0 && h > 0 ? (double)sum / (w * 3.0 * h) : 0.0;
    std::fprintf(s_diag.log, "%u,%u,%.4f,%08x,%.3f\n", s_diag.log_count, g_present_frame, g_present_alpha, ~crc, luma);
    std::fflush(s_diag.log);
  }
  if (s_diag.shot_dir) {
    char path[1024];
    std::snprintf(path, sizeof(path), "%s/present_%06u.ppm", s_diag.shot_dir, s_diag.log_count);
    WritePpm(path, target, pitch, w, h, g_present_frame, false);
  }
  s_diag.log_count++;
}

void OverlayDump(const char *name, bool *done, const char *what, const uint32_t *pixels, int pitch, int w, int h) {
  const char *path = HostGetenv(name);
  if (!path || *done) return;
  *done = true;
  FILE *f = std::fopen(path, "wb");
  if (!f) return;
  std::fprintf(f, "P6\n%d %d\n255\n", w, h);
  for (int y = 0; y < h; y++) {
    const uint32_t *row = Row(pixels, pitch, y);
    for (int x = 0; x < w; x++) {
      uint8_t rgb[3] = {(uint8_t)(row[x] >> 16), (uint8_t)(row[x] >> 8), (uint8_t)row[x]};
      std::fwrite(rgb, 1, 3, f);
    }
  }
  std::fclose(f);
  std::printf("[overlay_dump] wrote %s (%dx%d, %s)\n", path, w, h, what);
}

}  // namespace

void PreparePpuFrame() {
  int dw = 0, dh = 0;
  bool good = g_renderer_funcs.GetOutputSize && g_renderer_funcs.GetOutputSize(&dw, &dh) && dw > 0 && dh > 0;
  if (!good && g_window) good = SDL_GetWindowSize(g_window, &dw, &dh) && dw > 0 && dh > 0;
  if (good) {
    g_last_drawable_width = dw;
    g_last_drawable_height = dh;
  } else {
    dw = g_last_drawable_width;
    dh = g_last_drawable_height;
  }

  bool wide = g_game && g_game->wide_frames;
  int fw = g_game && g_game->frame_width > 0 ? g_game->frame_width : 256;
  int fh = g_game && g_game->frame_height > 0 ? g_game->frame_height : 224;
  if (g_game && g_game->prepare_frame) g_game->prepare_frame(dw, dh, &fw, &fh);
  // Wider than the host frame buffer holds is refused with or without wide frames.
  if (fw <= 0 || fw > kHostFrameMaxWidth) fw = 256;
  if (fh < 1 || fh > kHostFrameMaxHeight) fh = 224;
  g_snes_width = fw;
  g_snes_height = fh;

  int extra = wide ? (fw - 256) / 2 : 0;
  g_ws_extra = extra;
  g_ws_active = extra != 0;
  // A wide frame is as wide as the rows the picture unit writes: 256 plus both render
  // extents (an odd width loses its last column rather than leaving it unwritten).
  if (wide) g_snes_width = 256 + 2 * extra;

  g_new_ppu = (g_ppu_render_flags & kPpuRenderNew) != 0;
  if (g_config.no_sprite_limits) {
    g_ppu_render_flags |= kPpuRenderNoSpriteLimit;
  } else {
    g_ppu_render_flags &= ~kPpuRenderNoSpriteLimit;
  }

  if (!g_ppu) return;
  uint32_t flags = g_ppu_render_flags | (extra ? (uint32_t)kPpuRenderNew : 0u);
  PpuSetExtraSpace(g_ppu, (uint16_t)(extra > 0 ? extra : 0));
  PpuBeginDrawing(g_ppu, g_my_pixels, PpuFrameRowPixels(g_ppu) * 4, flags);
}

void CaptureSimulationFrame(uint32_t frame) {
  PreparePpuFrame();
  if (g_game && g_game->begin_frame) g_game->begin_frame(frame);
  if (g_rtl_game_info && g_rtl_game_info->draw_ppu_frame) g_rtl_game_info->draw_ppu_frame();
  if (g_game && g_game->frame_captured) g_game->frame_captured(g_my_pixels, frame);
  if (g_game && g_game->frame_exported) g_game->frame_exported(g_my_pixels, frame);
}

void RunaheadCapture(const uint32_t *frame, bool capture) {
  if (capture) {
    CaptureSimulationFrame(*frame + 1);
  } else if (g_rtl_game_info && g_rtl_game_info->draw_ppu_frame) {
    g_rtl_game_info->draw_ppu_frame();
  }
}

void K3DrawPpuFrame() {
  if (!g_ppu || !g_dma) return;
  dma_startDma(g_dma, g_halyard_last_hdmaen, true);
  SimpleHdma hdma[8];
  for (int i = 0; i < 8; i++) SimpleHdma_Init(&hdma[i], &g_dma->channel[i]);
  for (int line = 0; line <= 224; line++) {
    ppu_runLine(g_ppu, line);
    for (int i = 0; i < 8; i++) SimpleHdma_DoLine(&hdma[i]);
  }
}

void RtlDrawPpuFrame(uint32_t *dst, int pitch) {
  if (!dst) return;
  if (TitlePresents(dst, pitch, g_snes_width, g_snes_height)) return;
  RtlWidescreenPresent(dst, (size_t)pitch, g_my_pixels, g_snes_width, g_snes_height);
}

void DrawPpuFrameWithPerf() {
  PreparePpuFrame();
  int w = g_snes_width, h = g_snes_height;
  void *out = nullptr;
  int out_pitch = 0;
  if (g_renderer_funcs.BeginDraw) g_renderer_funcs.BeginDraw(w, h, &out, &out_pitch);
  if (!out) {
    if (g_renderer_funcs.EndDraw) g_renderer_funcs.EndDraw();
    return;
  }

  size_t size = (size_t)w * h * 4;
  bool blend = g_config.frame_blend && g_blend && size <= kHostBlendMaxBytes;
  bool staged = size <= kHostStageBytes;
  uint32_t *target = staged ? g_frame_stage : static_cast<uint32_t *>(out);
  int pitch = staged ? w * 4 : out_pitch;

  if (!TitlePresents(target, pitch, w, h)) RtlWidescreenPresent(target, (size_t)pitch, g_my_pixels, w, h);
  if (blend) {
    if (g_blend_frame == g_present_frame) {
      recomp_frame_blend_apply_holding(g_blend, target, w, h, pitch);
    } else {
      recomp_frame_blend_apply(g_blend, target, w, h, pitch);
      g_blend_frame = g_present_frame;
    }
  }
  if (w > 0 && h > 0 && size <= kHostStageBytes) {
    CopyRows(g_frozen_frame, w * 4, target, pitch, w, h);
    g_frozen_w = w;
    g_frozen_h = h;
  }
  ComposeOsd(target, pitch, w, h, 2);

  uint32_t f = snes_frame_counter ? snes_frame_counter - 1 : 0;
  FrameDump_Present(f, target, (uint32_t)pitch, (uint32_t)w, (uint32_t)h);
  FrameDump_Ppu(f, g_ppu);

  ReadDiagnosticSettings();
  if (s_diag.screenshot && !s_diag.screenshot_done && g_present_frame >= s_diag.screenshot_frame) {
    s_diag.screenshot_done = true;
    WritePpm(s_diag.screenshot, target, pitch, w, h, g_present_frame, true);
  }
  PresentLog(target, pitch, w, h);

  if (staged) CopyRows(static_cast<uint32_t *>(out), out_pitch, target, pitch, w, h);
  g_renderer_funcs.EndDraw();
}

void ComposeOsd(uint32_t *dst, int pitch, int width, int height, int divisor) {
  if (divisor < 1) divisor = 1;
  const uint32_t *img = nullptr;
  int iw = 0, ih = 0;
  if (snes_osd_image(&img, &iw, &ih) && img && iw > 0 && ih > 0) {
    snes_ovl_blit_panel_rect(dst, pitch, width, height, img, iw, ih, 4 / divisor, 4 / divisor, iw / divisor,
                             ih / divisor);
  }
  if (snes_osd_volume_image(&img, &iw, &ih) && img && iw > 0 && ih > 0) {
    snes_ovl_blit_panel_rect(dst, pitch, width, height, img, iw, ih, width - 4 / divisor - iw / divisor,
                             (height - ih / divisor) / 2, iw / divisor, ih / divisor);
  }
  snes_osd_present_done();
}

void PresentFrozenWithOverlay() {
  const uint32_t *panel = nullptr;
  int pw = 0, ph = 0;
  bool browser = snes_savestate_menu_overlay_image(&panel, &pw, &ph) && panel;
  bool filmstrip = !browser && snes_rewind_overlay_image(&panel, &pw, &ph) && panel;

  bool frozen = g_frozen_w > 0 && g_frozen_h > 0;
  int W = 2 * (frozen ? g_frozen_w : g_snes_width);
  int H = 2 * (frozen ? g_frozen_h : g_snes_height);
  void *out = nullptr;
  int pitch = 0;
  if (g_renderer_funcs.BeginDraw) g_renderer_funcs.BeginDraw(W, H, &out, &pitch);
  if (out) {
    uint32_t *canvas = static_cast<uint32_t *>(out);
    if (frozen) {
      snes_ovl_upscale_frame(canvas, pitch, W, H, g_frozen_frame, g_frozen_w * 4, g_frozen_w, g_frozen_h);
    } else {
      for (int y = 0; y < H; y++) std::memset(Row(canvas, pitch, y), 0, (size_t)W * 4);
    }
    if (browser) {
      snes_ovl_blit_panel(canvas, pitch, W, H, panel, pw, ph);
    } else if (filmstrip) {
      int strip = ph > 0 && ph <= g_frozen_h ? ph : H / 3;
      snes_ovl_blit_panel_rect(canvas, pitch, W, H, panel, pw, ph, 0, H - strip, W, strip);
    }
    ComposeOsd(canvas, pitch, W, H, W < 512 ? 2 : 1);
    if (browser) {
      OverlayDump("OVERLAY_DUMP", &s_diag.overlay_dump_done, "save-state browser", canvas, pitch, W, H);
    } else if (filmstrip) {
      OverlayDump("REWIND_DUMP", &s_diag.rewind_dump_done, "rewind filmstrip", canvas, pitch, W, H);
    }
  }
  if (g_renderer_funcs.EndDraw) g_renderer_funcs.EndDraw();
}

bool ComposeStateThumbnail(uint32_t *dst, size_t capacity_pixels, int *w, int *h) {
  if (!g_game || !g_game->present_frame) return false;  // the browser takes its own thumbnail
  int fw = g_snes_width, fh = g_snes_height;
  if (!dst || fw <= 0 || fh <= 0 || capacity_pixels < (size_t)fw * fh) return false;
  if (g_game->present_frame(dst, fw * 4, g_my_pixels, fw, fh, 1.0) == 0) return false;
  if (w) *w = fw;
  if (h) *h = fh;
  return true;
}

void FrameBlendConfigure() {
  if (g_config.frame_blend && !g_blend) {
    g_blend = recomp_frame_blend_create();
    if (!g_blend) {
      std::fprintf(stderr, "[video] frame blending unavailable (out of memory)\n");
      g_config.frame_blend = 0;
    }
  }
  if (g_blend) recomp_frame_blend_reset(g_blend);
  g_blend_frame = 0;
  if (g_config.frame_blend) host_report_breadcrumb("frame blending on ([Graphics] FrameBlend)");
}

bool WritePpm(const char *path, const uint32_t *pixels, int pitch_bytes, int width, int height, uint32_t frame,
              bool note) {
  FILE *f = std::fopen(path, "wb");
  if (!f) {
    host_report_breadcrumb("screenshot: cannot open %s", path);
    return false;
  }
  bool ok = std::fprintf(f, "P6\n%d %d\n255\n", width, height) > 0;
  uint8_t row_rgb[kHostFrameMaxWidth * 3];
  for (int y = 0; y < height && ok; y++) {
    const uint32_t *row = Row(pixels, pitch_bytes, y);
    for (int x = 0; x < width && ok;) {
      int n = 0;
      for (; n < kHostFrameMaxWidth && x < width; n++, x++) {
        row_rgb[3 * n] = (uint8_t)(row[x] >> 16);
        row_rgb[3 * n + 1] = (uint8_t)(row[x] >> 8);
        row_rgb[3 * n + 2] = (uint8_t)row[x];
      }
      ok = std::fwrite(row_rgb, 3, (size_t)n, f) == (size_t)n;
    }
  }
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) {
    host_report_breadcrumb("screenshot: cannot write %s", path);
    return false;
  }
  if (note) host_report_breadcrumb("screenshot: wrote %s (%dx%d) at frame %u", path, width, height, frame);
  return true;
}

void present_reset_for_test() {
  if (s_diag.log) std::fclose(s_diag.log);
  s_diag = PresentDiagnostics{};
}
