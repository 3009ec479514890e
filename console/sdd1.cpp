// The S-DD1: registers, the memory controller's windows, the DMA- and CPU-triggered
// decompression and the decoder of the published S-DD1 scheme (a context model over
// eight bit planes, an adaptive probability state per context and Golomb-coded runs).
// Called by the cartridge (registers, reads, save/load) and the DMA unit.
#include "console/sdd1.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/serializer.h"
#include "base/env_switch.h"

static EnvSwitch s_debug("HALYARD_SDD1_DEBUG");
static EnvSwitch s_mmc_map("HALYARD_MMC_MAP", EnvRule::kValue);
static int s_write_lines, s_ch_write_lines, s_cpu_read_lines, s_mmc_read_lines, s_decomp_lines, s_cpu_decomp_lines;

// "[tag] ... first16: " followed by up to 16 bytes of a fresh output buffer.
static void print_first16(const uint8_t *out, uint32_t len) {
  for (uint32_t i = 0; i < len && i < 16; i++) fprintf(stderr, "%02X ", out[i]);
  fprintf(stderr, "\n");
}

// ---- Decoder tables ---------------------------------------------------------------------------

struct Sdd1Evolution {
  uint8_t code, next_mps, next_lps;
};

static const Sdd1Evolution kEvolution[33] = {
    {0, 25, 25}, {0, 2, 1},   {0, 3, 1},   {0, 4, 2},   {0, 5, 3},   {1, 6, 4},   {1, 7, 5},   {1, 8, 6},   {1, 9, 7},
    {2, 10, 8},  {2, 11, 9},  {2, 12, 10}, {2, 13, 11}, {3, 14, 12}, {3, 15, 13}, {3, 16, 14}, {3, 17, 15}, {4, 18, 16},
    {4, 19, 17}, {5, 20, 18}, {5, 21, 19}, {6, 22, 20}, {6, 23, 21}, {7, 24, 22}, {7, 24, 23}, {0, 26, 1},  {1, 27, 2},
    {2, 28, 4},  {3, 29, 8},  {4, 30, 12}, {5, 31, 16}, {6, 32, 18}, {7, 24, 22},
};

struct RunCountTable {
  uint8_t v[256];
  constexpr RunCountTable() : v() {
    for (unsigned i = 1; i < 256; i++) {
      unsigned k = 0;
      while ((2u << k) <= i) k++;
      unsigned low = i & ((1u << k) - 1), rev = 0;
      for (unsigned b = 0; b < k; b++) rev |= ((low >> b) & 1) << (k - 1 - b);
      v[i] = (uint8_t)((1u << k) - 1 - rev);
    }
  }
};
static constexpr RunCountTable kRunCount;

// ---- Decoder --------------------------------------------------------------------------------

typedef uint8_t (*Sdd1InputFn)(const void *ctx, uint32_t index);

struct Sdd1Decoder {
  Sdd1InputFn in;
  const void *ctx;
  uint32_t pos;  // index of the current input byte
  uint8_t bit_pos;
  uint8_t plane_type, context_type, plane;
  uint32_t bit_number;
  uint8_t mps_count[8], lps[8];
  uint8_t ctx_state[32], ctx_mps[32];
  uint16_t history[8];
};

static void sdd1_prepareDecomp(Sdd1Decoder *d, Sdd1InputFn in, const void *ctx) {
  memset(d, 0, sizeof(*d));
  d->in = in;
  d->ctx = ctx;
  uint8_t header = in(ctx, 0);
  d->plane_type = header & 0xC0;
  d->context_type = header & 0x30;
  d->bit_pos = 4;
  static const uint8_t kStartPlane[4] = {1, 7, 3, 0};
  d->plane = kStartPlane[header >> 6];
}

static void read_codeword(Sdd1Decoder *d, unsigned n) {
  uint8_t cw = (uint8_t)(d->in(d->ctx, d->pos) << d->bit_pos);
  d->bit_pos++;
  if (cw & 0x80) {
    cw |= (uint8_t)(d->in(d->ctx, d->pos + 1) >> (9 - d->bit_pos));
    d->bit_pos += n;
    d->lps[n] = 1;
    d->mps_count[n] = kRunCount.v[cw >> (n ^ 7)];
  } else {
    d->lps[n] = 0;
    d->mps_count[n] = (uint8_t)(1u << n);
  }
  if (d->bit_pos >= 8) {
    d->pos++;
    d->bit_pos -= 8;
  }
}

static unsigned context_of(const Sdd1Decoder *d) {
  unsigned h = d->history[d->plane];
  unsigned c;
  switch (d->context_type) {
    case 0x00: c = ((h & 0x1C0) >> 5) | (h & 1); break;
    case 0x10: c = ((h & 0x180) >> 5) | (h & 1); break;
    case 0x20: c = ((h & 0x0C0) >> 5) | (h & 1); break;
    default: c = ((h & 0x180) >> 5) | (h & 3); break;
  }
  return (unsigned)(d->plane & 1) << 4 | c;
}

static unsigned sdd1_cm_getBit(Sdd1Decoder *d) {
  switch (d->plane_type) {
    case 0x00: d->plane ^= 1; break;
    case 0x40:
      d->plane ^= 1;
      if (!(d->bit_number & 0x7F)) d->plane = (uint8_t)((d->plane + 2) & 7);
      break;
    case 0x80:
      d->plane ^= 1;
      if (!(d->bit_number & 0x7F)) d->plane ^= 2;
      break;
    default: d->plane = d->bit_number & 7; break;
  }
  unsigned ctx = context_of(d);
  unsigned state = d->ctx_state[ctx];
  unsigned n = kEvolution[state].code;
  if (!d->mps_count[n] && !d->lps[n]) read_codeword(d, n);
  unsigned lps_symbol;
  if (d->mps_count[n]) {
    d->mps_count[n]--;
    lps_symbol = 0;
  } else {
    lps_symbol = 1;
    d->lps[n] = 0;
  }
  unsigned mps = d->ctx_mps[ctx];
  if (!d->mps_count[n] && !d->lps[n]) {
    if (lps_symbol) {
      if (state < 2) d->ctx_mps[ctx] ^= 1;
      d->ctx_state[ctx] = kEvolution[state].next_lps;
    } else {
      d->ctx_state[ctx] = kEvolution[state].next_mps;
    }
  }
  unsigned bit = mps ^ lps_symbol;
  d->history[d->plane] = (uint16_t)(d->history[d->plane] << 1 | bit);
  d->bit_number++;
  return bit;
}

static void sdd1_ol_launch(Sdd1Decoder *d, uint8_t *out, uint32_t len) {
  if (d->plane_type == 0xC0) {
    for (uint32_t i = 0; i < len; i++) {
      uint8_t b = 0;
      for (unsigned k = 0; k < 8; k++) b |= (uint8_t)(sdd1_cm_getBit(d) << k);
      out[i] = b;
    }
    return;
  }
  for (uint32_t i = 0; i < len; i += 2) {
    uint8_t b1 = 0, b2 = 0;
    for (unsigned m = 0x80; m; m >>= 1) {
      if (sdd1_cm_getBit(d)) b1 |= (uint8_t)m;
      if (sdd1_cm_getBit(d)) b2 |= (uint8_t)m;
    }
    out[i] = b1;
    if (i + 1 < len) out[i + 1] = b2;
  }
}

// ---- Inputs ---------------------------------------------------------------------------------

struct BufInput {
  const uint8_t *data;
  size_t len;
};

static uint8_t sdd1_read_from_buf(const void *ctx, uint32_t index) {
  const BufInput *b = static_cast<const BufInput *>(ctx);
  return index < b->len ? b->data[index] : 0;
}

struct StreamInput {
  const Sdd1 *s;
  uint32_t start;
};

static uint8_t sdd1_read_from_stream(const void *ctx, uint32_t index) {
  const StreamInput *in = static_cast<const StreamInput *>(ctx);
  uint32_t off = sdd1_mmc_offset(in->s, (in->start + index) & 0xFFFFFF);
  return off == kSdd1NoOffset ? 0 : in->s->rom[off];
}

size_t sdd1_decompress_to_buf(const uint8_t *in, size_t in_len, uint8_t *out, size_t out_len) {
  if (!in || !out || !out_len) return 0;
  BufInput b = {in, in_len};
  Sdd1Decoder d;
  sdd1_prepareDecomp(&d, sdd1_read_from_buf, &b);
  sdd1_ol_launch(&d, out, (uint32_t)out_len);
  return d.pos;
}

// Decompresses `len` bytes from the ROM stream at `address` into a new buffer; null
// when memory runs out. *consumed receives the input bytes moved past.
static uint8_t *decompress_stream(const Sdd1 *s, uint32_t address, uint32_t len, uint32_t *consumed) {
  uint8_t *out = static_cast<uint8_t *>(malloc(len));
  if (!out) return nullptr;
  StreamInput in = {s, address & 0xFFFFFF};
  Sdd1Decoder d;
  sdd1_prepareDecomp(&d, sdd1_read_from_stream, &in);
  sdd1_ol_launch(&d, out, len);
  if (consumed) *consumed = d.pos;
  return out;
}

// ---- Lifecycle ------------------------------------------------------------------------------

Sdd1 *sdd1_create(const uint8_t *rom, uint32_t rom_size, uint8_t *ram, uint32_t ram_size) {
  (void)ram;
  (void)ram_size;
  Sdd1 *s = static_cast<Sdd1 *>(calloc(1, sizeof(Sdd1)));
  if (!s) return nullptr;
  s->rom = rom;
  s->rom_size = rom ? rom_size : 0;
  sdd1_reset(s);
  return s;
}

static void free_dma_buffer(Sdd1DmaChannel &c) {
  free(c.out);
  c.out = nullptr;
  c.out_len = c.out_pos = 0;
}

static void free_cpu_buffer(Sdd1CpuChannel &c) {
  free(c.out);
  c.out = nullptr;
  c.out_len = c.out_pos = 0;
}

void sdd1_destroy(Sdd1 *s) {
  if (!s) return;
  for (int c = 0; c < 8; c++) {
    free_dma_buffer(s->dma[c]);
    free_cpu_buffer(s->cpu[c]);
  }
  free(s);
}

void sdd1_reset(Sdd1 *s) {
  if (!s) return;
  s->r4800 = s->r4801 = 0;
  for (int i = 0; i < 4; i++) s->r480x[i] = (uint8_t)i;
  for (int c = 0; c < 8; c++) {
    free_dma_buffer(s->dma[c]);
    memset(&s->dma[c], 0, sizeof(s->dma[c]));
    free_cpu_buffer(s->cpu[c]);
    s->cpu[c].armed = 0;
  }
}

void sdd1_sync(Sdd1 *s, uint64_t master) {
  (void)s;
  (void)master;
}

// ---- Registers ------------------------------------------------------------------------------

uint8_t sdd1_read(Sdd1 *s, uint16_t address) {
  if (!s || (address & 8)) return 0;
  switch (address & 0xFFFF) {
    case 0x4800: return s->r4800;
    case 0x4801: return s->r4801;
    case 0x4804:
    case 0x4805:
    case 0x4806:
    case 0x4807: return s->r480x[address - 0x4804];
    default: return 0;
  }
}

void sdd1_write(Sdd1 *s, uint16_t address, uint8_t value) {
  if (!s || (address & 8)) return;
  if ((address == 0x4800 || address == 0x4801) && s_debug.on() && s_write_lines < 30) {
    s_write_lines++;
    fprintf(stderr, "[SDD1_WRITE] $480%d=$%02X (raw=$%04X)\n", address & 1, value, address);
  }
  switch (address) {
    case 0x4800: s->r4800 = value; return;
    case 0x4801:
      s->r4801 = value;
      for (int c = 0; c < 8; c++) {
        if ((s->r4800 & s->r4801) >> c & 1) {
          s->cpu[c].armed = 1;
        } else if (s->cpu[c].armed) {
          free_cpu_buffer(s->cpu[c]);
          s->cpu[c].armed = 0;
        }
      }
      return;
    case 0x4804:
    case 0x4805:
    case 0x4806:
    case 0x4807: s->r480x[address - 0x4804] = value & 0x8F; return;
    default: return;
  }
}

void sdd1_dma_channel_write(Sdd1 *s, uint16_t address, uint8_t value) {
  if (!s || address < 0x4300 || address > 0x437F) return;
  Sdd1CpuChannel &c = s->cpu[(address >> 4) & 7];
  unsigned reg = address & 0xF;
  if (reg >= 2 && reg <= 6 && s_debug.on() && s_ch_write_lines < 30) {
    s_ch_write_lines++;
    fprintf(stderr, "[SDD1_CH_WRITE] ch%d $%04X=$%02X\n", (address >> 4) & 7, address, value);
  }
  switch (reg) {
    case 2: c.addr = (c.addr & 0xFFFF00) | value; break;
    case 3: c.addr = (c.addr & 0xFF00FF) | (uint32_t)value << 8; break;
    case 4: c.addr = (c.addr & 0x00FFFF) | (uint32_t)value << 16; break;
    case 5: c.count = (uint16_t)((c.count & 0xFF00) | value); break;
    case 6: c.count = (uint16_t)((c.count & 0x00FF) | value << 8); break;
    default: break;
  }
}

// ---- Memory controller ----------------------------------------------------------------------

uint32_t sdd1_mmc_offset(const Sdd1 *s, uint32_t address) {
  if (!s || ((address >> 16) & 0xFF) < 0xC0) return kSdd1NoOffset;
  uint8_t reg = s->r480x[(address >> 20) & 3];
  uint32_t off = (uint32_t)(reg & 0x0F) << 20 | (address & 0xFFFFF);
  if (off >= s->rom_size) return kSdd1NoOffset;
  uint32_t page = address & 0xFFF000;
  if ((page == 0xC2D000 || page == 0xCA6000 || page == 0xC20000) && s_mmc_map.on())
    fprintf(stderr, "[MMC_MAP] addr24=%06X off=%06X p4=%02X p5=%02X p6=%02X p7=%02X\n", address, off, s->r480x[0],
            s->r480x[1], s->r480x[2], s->r480x[3]);
  return off;
}

uint8_t sdd1_mmc_read(Sdd1 *s, uint32_t address) {
  uint32_t off = sdd1_mmc_offset(s, address);
  uint8_t v = off == kSdd1NoOffset ? 0 : s->rom[off];
  if (s && off != kSdd1NoOffset && s_debug.on() && s_mmc_read_lines < 50) {
    s_mmc_read_lines++;
    fprintf(stderr,
            "[SDD1_MMC_READ] addr24=%06X -> linear_off=%06X rom_size=%u byte=%02X (r4804=%02X r4805=%02X r4806=%02X "
            "r4807=%02X)\n",
            address, off, s->rom_size, v, s->r480x[0], s->r480x[1], s->r480x[2], s->r480x[3]);
  }
  return v;
}

uint32_t sdd1_lorom_window_offset(const Sdd1 *s, uint8_t bank, uint16_t address) {
  if (!s || bank >= 0xC0 || (bank & 0x40) || address < 0x8000) return kSdd1NoOffset;
  uint32_t b = bank & 0x7F;
  if ((bank >= 0x20 && bank <= 0x3F && (s->r480x[1] & 0x80)) || (bank >= 0xA0 && (s->r480x[3] & 0x80))) b = bank & 0x1F;
  uint32_t off = b << 15 | (address & 0x7FFF);
  return off < s->rom_size ? off : kSdd1NoOffset;
}

// ---- Decompression triggers -----------------------------------------------------------------

void sdd1_dma_init(Sdd1 *s, int channel, uint32_t address, uint16_t count) {
  if (!s || channel < 0 || channel > 7 || !s->rom || !((s->r4800 & s->r4801) >> channel & 1)) return;
  Sdd1DmaChannel &c = s->dma[channel];
  free_dma_buffer(c);
  c.active = 1;
  c.src = c.stream = address & 0xFFFFFF;
  c.decoded = 0;
  c.remaining = count ? count : 65536;
}

bool sdd1_dma_active(const Sdd1 *s, int channel) {
  return s && channel >= 0 && channel <= 7 && s->dma[channel].active && s->dma[channel].remaining;
}

static void end_dma(Sdd1 *s, int channel) {
  s->dma[channel].active = 0;
  s->r4801 &= (uint8_t) ~(1u << channel);
}

uint8_t sdd1_dma_get_byte(Sdd1 *s, int channel) {
  if (!s || channel < 0 || channel > 7) return 0;
  Sdd1DmaChannel &c = s->dma[channel];
  if (!c.decoded) {
    uint32_t len = c.remaining < 65536 ? c.remaining : 65536;
    uint32_t consumed = 0;
    c.out = decompress_stream(s, c.stream, len, &consumed);
    if (!c.out) {
      end_dma(s, channel);
      return 0;
    }
    c.out_len = len;
    c.out_pos = 0;
    if (s_debug.on() && s_decomp_lines < 10) {
      s_decomp_lines++;
      fprintf(stderr, "[SDD1_DECOMP] ch%d src=%06X size=%u decomp=%u first16: ", channel, c.src, c.remaining, len);
      print_first16(c.out, len);
    }
    c.stream = (c.stream + consumed) & 0xFFFFFF;
    c.decoded = 1;
  }
  uint8_t v = c.out_pos < c.out_len ? c.out[c.out_pos++] : 0;
  if (c.remaining) c.remaining--;
  if (!c.remaining) end_dma(s, channel);
  return v;
}

uint32_t sdd1_dma_src_addr(const Sdd1 *s, int channel) {
  return (s && channel >= 0 && channel <= 7) ? s->dma[channel].src : 0;
}

bool sdd1_cpu_read(Sdd1 *s, uint32_t address, uint8_t *out) {
  if (!s || !(s->r4800 & s->r4801)) return false;
  address &= 0xFFFFFF;
  if (s_debug.on() && s_cpu_read_lines < 20) {
    s_cpu_read_lines++;
    fprintf(stderr, "[SDD1_CPU_READ] addr=%06X en=$%02X r4800=$%02X r4801=$%02X\n", address, s->r4800 & s->r4801,
            s->r4800, s->r4801);
  }
  for (int ch = 0; ch < 8; ch++) {
    Sdd1CpuChannel &c = s->cpu[ch];
    if (!((s->r4800 & s->r4801) >> ch & 1) || !c.armed || c.addr != address) continue;
    if (!c.out) {
      uint32_t len = c.count ? c.count : 65536;
      c.out = decompress_stream(s, address, len, nullptr);
      if (!c.out) return false;
      c.out_len = len;
      c.out_pos = 0;
      if (s_debug.on() && s_cpu_decomp_lines < 10) {
        s_cpu_decomp_lines++;
        fprintf(stderr, "[SDD1_CPU_DECOMP] ch%d addr=%06X size=%u first16: ", ch, address, len);
        print_first16(c.out, len);
      }
    }
    uint8_t v = c.out[c.out_pos++];
    if (c.out_pos >= c.out_len) {
      free_cpu_buffer(c);
      c.armed = 0;
      s->r4801 &= (uint8_t) ~(1u << ch);
    }
    if (out) *out = v;
    return true;
  }
  return false;
}

// ---- Save/load ------------------------------------------------------------------------------

void sdd1_saveload(Sdd1 *s, serializer *ser) {
  if (!s || !ser) return;
  sl(ser, s->r4800);
  sl(ser, s->r4801);
  sl_bytes(ser, s->r480x, 4);
  bool loading = !serializer_saving(ser);
  for (int c = 0; c < 8; c++) {
    Sdd1DmaChannel &d = s->dma[c];
    if (loading) free_dma_buffer(d);
    sl(ser, d.active);
    sl(ser, d.src);
    sl(ser, d.stream);
    sl(ser, d.remaining);
    sl(ser, d.decoded);
  }
}
