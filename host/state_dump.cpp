// State dumps (see state_dump.h). Each file that cannot be opened is reported and
// skipped; the rest are still written. The port-event buffer is static; the write-log
// and DMA logs of this build keep no rows, so their files carry the header alone.
#include "host/state_dump.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/audio_trace.h"
#include "console/cart.h"
#include "console/dma.h"
#include "console/ppu.h"
#include "console/ppu_wlog.h"
#include "console/snes.h"
#include "runtime/cpu_state.h"
#include "runtime/recomp_hw.h"
#include "runtime/rtl_game.h"

namespace {

constexpr size_t kWram = 131072;
constexpr uint32_t kPortEvents = 65536;

struct Dump {
  const char *dir;
  const char *name;
  bool ok = true;
};

FILE *Open(Dump &d, const char *ext, const char *mode) {
  char path[1024];
  bool slash = d.dir && *d.dir;
  std::snprintf(path, sizeof path, "%s%s%s%s", slash ? d.dir : "", slash ? "/" : "", d.name, ext);
  FILE *f = std::fopen(path, mode);
  if (!f) std::fprintf(stderr, "state_dump: cannot open '%s'\n", path);
  return f;
}

// A binary file: counts against the result when it cannot be written whole.
void Binary(Dump &d, const char *ext, const void *data, size_t size) {
  FILE *f = Open(d, ext, "wb");
  if (!f) {
    d.ok = false;
    return;
  }
  bool whole = std::fwrite(data, 1, size, f) == size;
  if (std::fclose(f) != 0 || !whole) d.ok = false;
}

bool OneFileName(const char *name) {
  if (!name || !*name || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  return std::strpbrk(name, "/\\") == nullptr;
}

void Put(uint8_t *p, uint32_t v, int n) {
  for (int i = 0; i < n; i++) p[i] = (uint8_t)(v >> 8 * i);
}

void FrameFiles(Dump &d, const uint32_t *pixels, int pitch, int left, int height) {
  size_t raw = (size_t)height * 1024, bmp_rows = (size_t)height * 768;
  uint8_t *buf = static_cast<uint8_t *>(std::malloc(raw > 54 + bmp_rows ? raw : 54 + bmp_rows));
  if (!buf) {
    d.ok = false;
    return;
  }
  for (int y = 0; y < height; y++) {
    const uint8_t *row = reinterpret_cast<const uint8_t *>(pixels) + (size_t)y * pitch + (size_t)left * 4;
    std::memcpy(buf + (size_t)y * 1024, row, 1024);
  }
  Binary(d, ".fb.bgrx", buf, raw);
  uint8_t *bmp = static_cast<uint8_t *>(std::malloc(54 + bmp_rows));
  if (!bmp) {
    std::free(buf);
    d.ok = false;
    return;
  }
  std::memset(bmp, 0, 54);
  bmp[0] = 'B';
  bmp[1] = 'M';
  Put(bmp + 2, (uint32_t)(54 + bmp_rows), 4);
  Put(bmp + 10, 54, 4);
  Put(bmp + 14, 40, 4);
  Put(bmp + 18, 256, 4);
  Put(bmp + 22, (uint32_t)height, 4);
  Put(bmp + 26, 1, 2);
  Put(bmp + 28, 24, 2);
  Put(bmp + 34, (uint32_t)bmp_rows, 4);
  for (int y = 0; y < height; y++) {
    const uint8_t *src = buf + (size_t)(height - 1 - y) * 1024;
    uint8_t *dst = bmp + 54 + (size_t)y * 768;
    for (int x = 0; x < 256; x++) std::memcpy(dst + 3 * x, src + 4 * x, 3);
  }
  Binary(d, ".fb.bmp", bmp, 54 + bmp_rows);
  std::free(bmp);
  std::free(buf);
}

void Registers(Dump &d, uint32_t frame, const Ppu *ppu, const Dma *dma) {
  FILE *f = Open(d, ".regs.json", "w");
  if (!f || !ppu) {
    if (f) std::fclose(f);
    return;
  }
  const Ppu &p = *ppu;
  std::fprintf(f, "{\n  \"frame\": %u,\n", frame);
  std::fprintf(f, "  \"inidisp\": %u, \"obsel\": %u, \"bgmode\": %u, \"mosaic\": %u,\n", p.inidisp, p.obsel, p.bgmode,
               p.mosaic);
  std::fprintf(f, "  \"bgsc\": [%u, %u, %u, %u], \"bg_tile_adr\": %u,\n", p.bgsc[0], p.bgsc[1], p.bgsc[2], p.bgsc[3],
               (unsigned)(p.bg12nba | p.bg34nba << 8));
  std::fprintf(f, "  \"hscroll\": [%u, %u, %u, %u], \"vscroll\": [%u, %u, %u, %u],\n", p.hscroll[0], p.hscroll[1],
               p.hscroll[2], p.hscroll[3], p.vscroll[0], p.vscroll[1], p.vscroll[2], p.vscroll[3]);
  std::fprintf(f, "  \"m7sel\": %u, \"setini\": %u, \"m7matrix\": [%d, %d, %d, %d, %d, %d, %d, %d],\n", p.m7sel,
               p.setini, p.m7matrix[0], p.m7matrix[1], p.m7matrix[2], p.m7matrix[3], (int16_t)p.m7_center_x,
               (int16_t)p.m7_center_y, (int16_t)p.m7_hofs, (int16_t)p.m7_vofs);
  std::fprintf(f, "  \"fixed_color\": %u, \"windowsel\": %u, \"wbgobjlog\": %u,\n", p.fixed_color,
               (unsigned)(p.w12sel | p.w34sel << 8), (unsigned)(p.wbglog | p.wobjlog << 8));
  std::fprintf(f, "  \"window\": [%u, %u, %u, %u],\n", p.window[0], p.window[1], p.window[2], p.window[3]);
  std::fprintf(f, "  \"tm\": %u, \"ts\": %u, \"tmw\": %u, \"tsw\": %u,\n", p.tm, p.ts, p.tmw, p.tsw);
  std::fprintf(f, "  \"cgwsel\": %u, \"cgadsub\": %u,\n", p.cgwsel, p.cgadsub);
  std::fprintf(f, "  \"hdmaen_last\": %u,\n  \"dma\": [\n", g_halyard_last_hdmaen);
  for (int ch = 0; ch < 8; ch++) {
    static const DmaChannel kNone = {};
    const DmaChannel &c = dma ? dma->channel[ch] : kNone;
    std::fprintf(f,
                 "    {\"ch\": %d, \"mode\": %u, \"indirect\": %d, \"fromB\": %d, \"bAdr\": %u, \"aBank\": %u, "
                 "\"aAdr\": %u, \"indBank\": %u, \"size\": %u, \"hdmaActive\": %d}%s\n",
                 ch, c.mode, c.indirect, c.fromB, c.bAdr, c.aBank, c.aAdr, c.indBank, c.size, c.hdmaActive,
                 ch < 7 ? "," : "");
  }
  std::fputs("  ]\n}\n", f);
  std::fclose(f);
}

void Text(Dump &d, const char *ext, const char *header) {
  if (FILE *f = Open(d, ext, "w")) {
    std::fputs(header, f);
    std::fclose(f);
  }
}

void PpuWrites(Dump &d, uint32_t frame) {
  FILE *f = Open(d, ".ppuw.tsv", "w");
  if (!f) return;
  static PpuWlogEntry s_rows[65536];
  int evicted = 0;
  int n = ppu_wlog_collect(frame, s_rows, 65536, &evicted);
  std::fprintf(f, "# frame\tline\taddr\tvalue\tsource%s\n", evicted ? "\t(ring evicted part of this frame)" : "");
  static const char *const kSources[] = {"cpu", "dma", "hdma", "replay"};
  for (int i = 0; i < n; i++) {
    const PpuWlogEntry &e = s_rows[i];
    std::fprintf(f, "%u\t%d\t%04X\t%02X\t%s\n", e.frame, e.line, e.reg, e.value, e.source < 4 ? kSources[e.source] : "?");
  }
  std::fclose(f);
}

void PortEvents(Dump &d) {
  FILE *f = Open(d, ".apu.tsv", "w");
  if (!f) return;
  static AudioTracePortEvent s_events[kPortEvents];
  uint64_t oldest = 0, total = 0;
  audio_trace_copy_port_events(0, 0, nullptr, &oldest, &total);
  uint64_t first = total > kPortEvents ? total - kPortEvents : 0;
  uint32_t n = audio_trace_copy_port_events(first, kPortEvents, s_events, &oldest, &total);
  std::fputs("# frame\tscanline\thclock\tevent\tport\tvalue\tsample\n", f);
  static const char *const kNames[] = {"cpu_wr", "spc_rd", "spc_wr", "cpu_rd", "cpu_ap"};
  for (uint32_t i = 0; i < n; i++) {
    const AudioTracePortEvent &e = s_events[i];
    const char *name = e.kind >= 4 && e.kind <= 8 ? kNames[e.kind - 4] : "?";
    std::fprintf(f, "%u\t%u\t%u\t%s\t%u\t%02X\t%llu\n", e.frame, (unsigned)(uint16_t)e.line, e.dot, name, e.port,
                 e.value, (unsigned long long)e.sample);
  }
  std::fclose(f);
}

}  // namespace

int snes_state_dump(const char *dir, const char *name, const uint32_t *pixels, int pitch_bytes, int left_offset,
                    int height, uint32_t frame) {
  if (!OneFileName(name)) {
    std::fprintf(stderr, "[state_dump] refused dump name '%s': give one file name, without '/', '\\', '.' or '..'\n",
                 name ? name : "");
    return -1;
  }
  Dump d{dir, name};
  Snes *snes = g_snes;
  Ppu *ppu = snes ? snes->ppu : nullptr;
  Cart *cart = snes ? snes->cart : nullptr;
  bool frame_files = pixels && height > 0;
  if (frame_files) FrameFiles(d, pixels, pitch_bytes, left_offset, height);
  Binary(d, ".wram.bin", g_ram, kWram);
  if (ppu) {
    Binary(d, ".vram.bin", ppu->vram, sizeof ppu->vram);
    Binary(d, ".cgram.bin", ppu->cgram, sizeof ppu->cgram);
    uint8_t oam[544];
    std::memcpy(oam, ppu->oam, 512);
    std::memcpy(oam + 512, ppu->oam_high, 32);
    Binary(d, ".oam.bin", oam, sizeof oam);
  }
  if (cart && cart->ram && cart->ram_size) Binary(d, ".sram.bin", cart->ram, cart->ram_size);
  Registers(d, frame, ppu, snes ? snes->dma : nullptr);
  PpuWrites(d, frame);
  Text(d, ".dma.tsv", "# frame\tline\tphase\tchannel\tdir\tsource\tbreg\tdest\tsize\n");
  if (cart && cart->superfx) Text(d, ".gsu.tsv", "# start_master\tstop_master\tclocks\tpc24\n");
  PortEvents(d);
  if (FILE *f = Open(d, ".info.json", "w")) {
    std::fprintf(f,
                 "{\"frame\": %u, \"fb_width\": 256, \"fb_height\": %d, \"pixel_format\": \"BGRX8888\", \"source\": "
                 "\"halyard\", \"layer_mask\": %u, \"sram_size\": %u, \"master_clock\": %llu, \"vpos\": %u, "
                 "\"hpos\": %u}\n",
                 frame, frame_files ? height : 0, g_snes_ppu_dbg_layer_mask, cart ? cart->ram_size : 0u,
                 (unsigned long long)g_cpu.master_cycles, snes ? snes->vpos : 0u, snes ? snes->hpos : 0u);
    std::fclose(f);
  }
  return d.ok ? 0 : -1;
}
