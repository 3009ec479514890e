// The ROM loader: header candidates and their plausibility score, the copier-header
// skip, the cartridge type from the header (with the few title-based special cases),
// the mirror fill to a power of two and the battery-RAM size. Start-up calls
// snes_loadRom once; the cartridge's coprocessors read the image path set here.
#include "console/snes_other.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/cart.h"
#include "console/console_hooks.h"
#include "console/snes.h"

static std::string s_rom_path;

void snes_set_rom_path(const char *path) { s_rom_path = path ? path : ""; }
const char *snes_rom_path() { return s_rom_path.c_str(); }

static void sanitise(char *out, const uint8_t *in, int n) {
  for (int i = 0; i < n; i++) out[i] = (in[i] >= 0x20 && in[i] <= 0x7E) ? (char)in[i] : '.';
  out[n] = '\0';
}

static uint32_t size_from_exponent(uint8_t e) { return (uint32_t)1024u << (e % 32); }

void readHeader(const uint8_t *rom, int size, int P, CartHeader *out) {
  const uint8_t *h = rom + P;
  memset(out, 0, sizeof(*out));
  out->header_version = h[26] == 0x33 ? 3 : (h[20] == 0 ? 2 : 1);
  sanitise(out->name, h, 21);
  out->speed = h[21] >> 4;
  out->map_type = h[21] & 0xF;
  out->coproc = h[22] >> 4;
  out->chips = h[22] & 0xF;
  out->rom_size = size_from_exponent(h[23]);
  out->ram_size = size_from_exponent(h[24]);
  out->region = h[25];
  out->maker = h[26];
  out->version = h[27];
  out->checksum_complement = (uint16_t)(h[28] | h[29] << 8);
  out->checksum = (uint16_t)(h[30] | h[31] << 8);
  if (out->header_version >= 2) out->ex_coprocessor = h[-1];
  if (out->header_version == 3) {
    sanitise(out->maker_code, h - 16, 2);
    sanitise(out->game_code, h - 14, 4);
    out->flash_size = size_from_exponent(h[-4]);
    out->ex_ram_size = size_from_exponent(h[-3]);
    out->special_version = h[-2];
  }
  out->pal = (out->region >= 2 && out->region <= 12) || out->region == 17;
  out->cart_type = P < 0x9000 ? kCartLorom : kCartHirom;

  int score = 0;
  bool good_map = (out->map_type & 0xC) == 0 || out->map_type == 5;
  if (out->speed == 2 || out->speed == 3)
    score += good_map ? 10 : 3;
  else
    score += good_map ? 1 : -6;
  if (out->coproc >= 6 && out->coproc <= 13) score -= 7;
  switch (out->chips) {
    case 7:
    case 8:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: score -= 7; break;
    default: break;
  }
  if (out->region < 21) score += 7;
  score += (out->checksum + out->checksum_complement == 0xFFFF) ? 8 : -6;
  uint16_t vector = (uint16_t)(h[60] | h[61] << 8);
  score += (vector & 0x8000) ? 8 : -20;
  int first = P - 0x7FC0 + (vector & 0x7FFF);
  if (first >= size) {
    score -= 20;
  } else {
    switch (rom[first]) {
      case 0x78:
      case 0x18: score += 6; break;
      case 0x4C:
      case 0x5C:
      case 0x9C: score += 3; break;
      case 0x00:
      case 0xFF:
      case 0xDB: score -= 6; break;
      default: break;
    }
  }
  score += 8;
  out->score = (int16_t)score;
}

// Picks the cartridge type from the winning header; -1 after a refusal message.
static int decide_type(const CartHeader &h) {
  int type = h.cart_type;
  bool sdd1_mark = false;
  if (h.coproc == 1) {
    type = kCartSuperfx;
  } else if (h.coproc == 3) {
    type = kCartSa1;
  } else if (h.coproc == 15) {
    if (h.ex_coprocessor == 0x10)
      type = kCartCx4;
    else
      fprintf(stderr,
              "Warning! Unmodelled custom coprocessor ($FFBF sub-type %02x) \xE2\x80\x94 its register window is "
              "unbacked; expect off-rails reads.\n",
              h.ex_coprocessor);
  } else if (h.coproc == 0 && (h.chips == 3 || h.chips == 5)) {
    if (h.speed == 2 && h.map_type == 0 && h.chips == 3) {
      type = kCartDsp1;
    } else if (h.speed == 3 && h.map_type == 1 && h.chips == 5 && strcmp(h.name, "SUPER MARIO KART     ") == 0) {
      type = kCartDsp1Hirom;
    } else {
      fprintf(stderr, "Failed to load rom: unsupported NEC DSP board (map=%x, cartridge type=%02x)\n",
              h.speed << 4 | h.map_type, h.chips);
      return -1;
    }
  } else if (h.coproc == 4 && (h.chips == 3 || h.chips == 5) && h.maker == 0x33) {
    sdd1_mark = true;
  }
  if (sdd1_mark || strncmp(h.name, "STAR OCEAN", 10) == 0 || strncmp(h.name, "STREET FIGHTER ALPHA2", 21) == 0 ||
      strncmp(h.name, "STREET FIGHTER ZERO2", 20) == 0)
    type = kCartSdd1;
  return type;
}

static uint32_t clamp_sram(uint64_t want) {
  if (want <= kCartMaxSramSize) return (uint32_t)want;
  fprintf(stderr, "[snes_load] the header asks for %llu bytes of battery RAM; using %u, the most a cartridge has\n",
          (unsigned long long)want, (unsigned)kCartMaxSramSize);
  return kCartMaxSramSize;
}

static uint64_t sram_size_for(const CartHeader &h, int type) {
  int synthetic = g_console_hooks.synthetic_sram_size ? g_console_hooks.synthetic_sram_size() : 0;
  uint64_t syn = synthetic > 0 ? (uint64_t)synthetic : 0;
  switch (type) {
    case kCartSuperfx:
      if (h.header_version == 3 && h.ex_ram_size >= 1025 && h.ex_ram_size <= 262144) return h.ex_ram_size;
      return h.ram_size < 1025 ? 65536 : h.ram_size;
    case kCartCx4: return syn;
    case kCartDsp1:
    case kCartDsp1Hirom:
    case kCartSa1:
    case kCartSdd1: return h.ram_size > 1024 ? h.ram_size : syn;
    default: return (h.chips == 0 || h.ram_size == 0) ? syn : h.ram_size;
  }
}

bool snes_loadRom(Snes *snes, const uint8_t *rom, int size) {
  if (!snes || !snes->cart || !rom || size < 32768) {
    fprintf(stderr, "Failed to load rom: rom to small (%d bytes)\n", rom ? size : 0);
    return false;
  }
  static const int kCandidates[4] = {0x7FC0, 0x81C0, 0xFFC0, 0x101C0};
  static const int kNeeded[4] = {0, 0x8200, 0x10000, 0x10200};
  CartHeader headers[4];
  int best = 0;
  for (int i = 0; i < 4; i++) {
    if (size >= kNeeded[i]) {
      readHeader(rom, size, kCandidates[i], &headers[i]);
    } else {
      memset(&headers[i], 0, sizeof(headers[i]));
      headers[i].score = -50;
    }
    if (i == 0 && headers[0].score < 0) headers[0].score = 0;
    if (headers[i].score > headers[best].score) best = i;
  }
  const CartHeader &h = headers[best];
  if (best == 1 || best == 3) {
    rom += 512;
    size -= 512;
  }

  int type = decide_type(h);
  if (type < 0) return false;
  fprintf(stderr, "[snes_load] name=%s coproc=%d chips=%d maker=%02x -> cartType=%d\n", h.name, h.coproc, h.chips,
          h.maker, type);

  size_t buffer_size = 32768;
  while (buffer_size < (size_t)size) buffer_size <<= 1;
  if (buffer_size > (size_t)0x40000000) {
    fprintf(stderr, "[snes_load] a %d-byte image is far larger than any cartridge; not loaded\n", size);
    return false;
  }
  uint8_t *buffer = static_cast<uint8_t *>(malloc(buffer_size));
  if (!buffer) {
    fprintf(stderr, "[snes_load] out of memory for a %zu-byte cartridge image\n", buffer_size);
    return false;
  }
  memcpy(buffer, rom, (size_t)size);
  size_t pos = (size_t)size;
  for (size_t bit = 1; pos != buffer_size; bit <<= 1) {
    if (pos & bit) {
      memcpy(buffer + pos, buffer + pos - bit, bit);
      pos += bit;
    }
  }

  uint32_t ram_size = clamp_sram(sram_size_for(h, type));
  bool ok = cart_load(snes->cart, (uint8_t)type, buffer, (int)buffer_size, (int)ram_size);
  free(buffer);
  if (!ok) return false;
  snes->cart->rom_real_size = (uint32_t)size;
  return true;
}
