// The Cx4's data ROM: 1,024 24-bit constants (reciprocals, square roots, sine,
// arc sine, tangent, cosine) computed from closed forms at cartridge load, the
// optional 3,072-byte check file that wins where it differs, and the data-ROM read
// of the instruction set with its counters. The cartridge calls cx4_load_firmware.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/env_switch.h"
#include "console/cx4.h"
#include "console/cx4_internal.h"

static EnvSwitch s_cx4_rom_env("HALYARD_CX4_ROM");

static uint64_t isqrt_floor(uint64_t v) {
  uint64_t r = (uint64_t)std::sqrt((double)v);
  if (r) {
    for (int i = 0; i < 4; i++) r = (r + v / r) / 2;  // Newton steps
  }
  while ((r + 1) * (r + 1) <= v) r++;
  while (r * r > v) r--;
  return r;
}

void cx4_synthesize_data_rom(Cx4 *c) {
  if (!c) return;
  uint32_t *rom = c->data_rom;
  rom[0] = 0xFFFFFF;
  for (uint32_t i = 1; i < 256; i++) rom[i] = (0x800000u / i) & 0xFFFFFF;
  rom[256] = 0;
  for (uint32_t k = 1; k < 256; k++) rom[256 + k] = (uint32_t)isqrt_floor((uint64_t)k << 40) & 0xFFFFFF;
  for (int i = 0; i < 128; i++) {
    double a = (i * 3.141592653589793) * 0.00390625;
    rom[512 + i] = (uint32_t)(int64_t)std::floor(std::sin(a) * 16777216.0) & 0xFFFFFF;
    rom[640 + i] = (uint32_t)(int64_t)std::floor(std::asin(i * 0.0078125) * 5340353.715440872) & 0xFFFFFF;
    rom[768 + i] = (uint32_t)(int64_t)std::floor(std::tan(a) * 65536.0) & 0xFFFFFF;
    int64_t cv = (int64_t)std::floor(std::cos(a) * 16777216.0);
    rom[896 + i] = cv > 16777215 ? 0xFFFFFF : (uint32_t)cv & 0xFFFFFF;
  }
  rom[832] = 0x010000;  // tan(pi/4) lands just below 1.0 in double precision
  c->data_rom_ready = 1;
}

int cx4_verify_against_file(Cx4 *c, const char *path) {
  if (!c || !path) return 0;
  FILE *f = fopen(path, "rb");
  if (!f) return 0;
  uint8_t bytes[3 * kCx4DataRomWords];
  size_t got = fread(bytes, 1, sizeof(bytes), f);
  fclose(f);
  if (got < sizeof(bytes)) {
    fprintf(stderr, "[cx4] %s is %u bytes, expected 3072 \xE2\x80\x94 ignoring\n", path, (unsigned)got);
    return 0;
  }
  uint32_t file[kCx4DataRomWords];
  uint32_t differ = 0, first = 0;
  for (uint32_t j = 0; j < kCx4DataRomWords; j++) {
    file[j] = bytes[3 * j] | bytes[3 * j + 1] << 8 | (uint32_t)bytes[3 * j + 2] << 16;
    if (file[j] != (c->data_rom[j] & 0xFFFFFF) && differ++ == 0) first = j;
  }
  if (!differ) {
    fprintf(stderr, "[cx4] data ROM synthesis VERIFIED bit-exact against %s (1024/1024)\n", path);
    return 1;
  }
  fprintf(stderr,
          "\n[cx4] ***  SYNTHESIS MISMATCH  ***\n[cx4] %u of 1024 synthesized entries differ from %s (first at %u:\n"
          "[cx4] synth=%#08x file=%#08x). Trusting the FILE and continuing.\n",
          differ, path, first, c->data_rom[first] & 0xFFFFFF, file[first]);
  fprintf(stderr, "[cx4] The closed-form model is wrong with this platform's maths library.\n");
  fprintf(stderr, "[cx4] Please report this mismatch together with the platform and compiler used.\n\n");
  memcpy(c->data_rom, file, sizeof(file));
  return 1;
}

int cx4_load_firmware(Cx4 *c, const char *rom_path) {
  if (!c) return 0;
  cx4_synthesize_data_rom(c);
  const char *env = s_cx4_rom_env.value();
  if (env && *env && cx4_verify_against_file(c, env)) return 1;
  static const char *const kFixed[] = {"cx4.rom", "cx4.data.rom", "firmware/cx4.rom"};
  for (const char *name : kFixed)
    if (cx4_verify_against_file(c, name)) return 1;
  if (rom_path && *rom_path && strlen(rom_path) <= 1007) {
    std::string dir(rom_path);
    size_t cut = dir.find_last_of("/\\");
    dir = cut == std::string::npos ? std::string() : dir.substr(0, cut + 1);
    if (cx4_verify_against_file(c, (dir + "cx4.rom").c_str())) return 1;
  }
  fprintf(stderr,
          "[cx4] data ROM synthesized from closed forms (no cx4.rom present to cross-check against; none is "
          "required)\n");
  return 1;
}

void insn_rdrom(Cx4 *c, uint32_t index) {
  index &= 0x3FF;
  c->rdrom_hits++;
  c->rdrom_seen[index >> 3] |= (uint8_t)(1u << (index & 7));
  c->rdrom_block_hits[index >> 8]++;
  if (!c->rdrom_range_valid) {
    c->rdrom_lowest = c->rdrom_highest = index;
    c->rdrom_range_valid = 1;
  } else {
    if (index < c->rdrom_lowest) c->rdrom_lowest = index;
    if (index > c->rdrom_highest) c->rdrom_highest = index;
  }
  if (!c->data_rom_ready && !c->rdrom_warned) {
    c->rdrom_warned = 1;
    fprintf(stderr,
            "[cx4] RDROM executed before the HG51B S169 data ROM was initialized \xE2\x80\x94\n"
            "[cx4] every result derived from it will be wrong (reading zeros).\n"
            "[cx4] Call cx4_load_firmware() during cartridge initialization.\n");
  }
  c->r.rom_latch = c->data_rom[index] & 0xFFFFFF;
}

uint32_t cx4_firmware_loaded(const Cx4 *c) { return c ? c->data_rom_ready : 0; }
uint32_t cx4_rdrom_hits(const Cx4 *c) { return c ? c->rdrom_hits : 0; }
uint32_t cx4_rdrom_block_hits(const Cx4 *c, uint32_t block) {
  return (c && block <= 3) ? c->rdrom_block_hits[block] : 0;
}

uint32_t cx4_rdrom_distinct(const Cx4 *c) {
  if (!c) return 0;
  uint32_t n = 0;
  for (uint8_t b : c->rdrom_seen) n += (uint32_t)__builtin_popcount(b);
  return n;
}

void cx4_rdrom_index_range(const Cx4 *c, uint32_t *lowest, uint32_t *highest) {
  bool valid = c && c->rdrom_range_valid;
  if (lowest) *lowest = valid ? c->rdrom_lowest : 0;
  if (highest) *highest = valid ? c->rdrom_highest : 0;
}
