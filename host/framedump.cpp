// Frame dumps (see framedump.h). Runs inside the frame loop; the CRC table is built
// once (base/digest). Speculative frames of run-ahead are not dumped: the real frame
// of the same number follows and is the one a comparison wants.
#include "host/framedump.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/digest.h"
#include "console/ppu.h"
#include "runtime/rtl_audio.h"

namespace {

char g_dir[512];
bool g_armed, g_pixels;
uint32_t g_start, g_end = 0xFFFFFFFFu;
constexpr size_t kWram = 131072;

uint32_t EnvRange(const char *name, uint32_t fallback) {
  const char *v = std::getenv(name);
  return v && *v ? (uint32_t)std::strtoul(v, nullptr, 0) : fallback;
}

bool InRange(uint32_t frame) { return g_armed && frame >= g_start && frame <= g_end; }

FILE *Open(const char *suffix, uint32_t frame, const char *mode = "wb") {
  char path[768];
  int n = std::snprintf(path, sizeof path, "%s/frame_%06u%s", g_dir, frame, suffix);
  if (n < 0 || (size_t)n >= sizeof path) return nullptr;
  return std::fopen(path, mode);
}

void WriteFile(const char *suffix, uint32_t frame, const void *data, size_t size) {
  if (FILE *f = Open(suffix, frame)) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
}

void Put(uint8_t *p, uint32_t v, int n) {
  for (int i = 0; i < n; i++) p[i] = (uint8_t)(v >> 8 * i);
}

}  // namespace

void FrameDump_Init(const char *dir) {
  std::snprintf(g_dir, sizeof g_dir, "%s", dir ? dir : "");
  const char *pixels = std::getenv("HALYARD_FRAMEDUMP_PIXELS");
  g_pixels = pixels && std::strcmp(pixels, "1") == 0;
  g_start = EnvRange("HALYARD_FRAMEDUMP_START", 0);
  g_end = EnvRange("HALYARD_FRAMEDUMP_END", 0xFFFFFFFFu);
  mkdir(g_dir, 0755);
  g_armed = true;
  g_framedump_callback = framedump_callback;
  std::fprintf(stderr, "framedump: writing to '%s' frames %u..%u\n", g_dir, g_start, g_end);
}

void framedump_callback(uint32_t frame, const uint8_t *work_ram) {
  if (!work_ram || !InRange(frame) || RtlSpeculativeFrame()) return;
  if (FILE *f = Open(".json", frame, "w")) {
    uint32_t crc = crc32_compute(work_ram, kWram);
    std::fprintf(f, "{\n  \"frame\": %u,\n  \"wram_size\": %u,\n  \"crc32_wram\": \"0x%08X\"\n}\n", frame,
                 (unsigned)kWram, crc);
    std::fclose(f);
  }
  WriteFile("_wram.bin", frame, work_ram, kWram);
}

void FrameDump_Present(uint32_t frame, const uint32_t *pixels, uint32_t pitch_bytes, uint32_t width, uint32_t height) {
  if (!g_pixels || !InRange(frame) || !pixels || width < 1 || width > 16384 || height < 1 || height > 16384 ||
      pitch_bytes < width * 4) {
    return;
  }
  FILE *f = Open(".bmp", frame);
  if (!f) return;
  uint32_t bytes = width * height * 4;
  uint8_t h[54] = {'B', 'M'};
  Put(h + 2, 54 + bytes, 4);
  Put(h + 10, 54, 4);
  Put(h + 14, 40, 4);
  Put(h + 18, width, 4);
  Put(h + 22, (uint32_t) - (int32_t)height, 4);
  Put(h + 26, 1, 2);
  Put(h + 28, 32, 2);
  Put(h + 34, bytes, 4);
  std::fwrite(h, 1, sizeof h, f);
  for (uint32_t y = 0; y < height; y++) {
    std::fwrite(reinterpret_cast<const uint8_t *>(pixels) + (size_t)y * pitch_bytes, 4, width, f);
  }
  std::fclose(f);
}

void FrameDump_Ppu(uint32_t frame, const Ppu *ppu) {
  if (!g_pixels || !ppu || !InRange(frame)) return;
  const char *video = std::getenv("HALYARD_FRAMEDUMP_VIDEO");
  if (!video || std::strcmp(video, "1") != 0) return;
  WriteFile("_vram.bin", frame, ppu->vram, sizeof ppu->vram);
  WriteFile("_cgram.bin", frame, ppu->cgram, sizeof ppu->cgram);
  FILE *f = Open("_ppu.json", frame, "w");
  if (!f) return;
  const Ppu &p = *ppu;
  std::fprintf(f,
               "{\"frame\":%u,\"bgmode\":%u,\"bg_tile_address\":%u,\"bg_maps\":[%u,%u,%u,%u],\"hscroll\":[%u,%u,%u,%u],"
               "\"vscroll\":[%u,%u,%u,%u],\"screen_enabled\":[%u,%u],\"screen_windowed\":[%u,%u],\"cgadsub\":%u,"
               "\"cgwsel\":%u,\"fixed_color\":%u,\"windowsel\":%u,\"window_positions\":[%u,%u,%u,%u]}\n",
               frame, p.bgmode, (unsigned)(p.bg12nba | p.bg34nba << 8), p.bgsc[0], p.bgsc[1], p.bgsc[2], p.bgsc[3],
               p.hscroll[0], p.hscroll[1], p.hscroll[2], p.hscroll[3], p.vscroll[0], p.vscroll[1], p.vscroll[2],
               p.vscroll[3], p.tm, p.ts, p.tmw, p.tsw, p.cgadsub, p.cgwsel, p.fixed_color,
               (unsigned)(p.w12sel | p.w34sel << 8), p.window[0], p.window[1], p.window[2], p.window[3]);
  std::fclose(f);
}

void FrameDump_Reset() {
  g_armed = g_pixels = false;
  g_start = 0;
  g_end = 0xFFFFFFFFu;
  g_framedump_callback = nullptr;
}
