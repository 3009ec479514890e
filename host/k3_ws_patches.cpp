// Widescreen game hooks and ROM patches (see k3_ws_patches.h). The scans run once per
// process, the first frame the ROM image is present; the rewrites every frame, so a
// change of the frame width takes effect on the next frame. Main thread only.
#include "host/k3_ws_patches.h"

#include <cstdio>
#include <cstring>

#include "base/env_switch.h"
#include "console/cart.h"
#include "console/snes.h"
#include "game/widescreen_hooks.h"
#include "host/present.h"
#include "runtime/cpu_state.h"
#include "runtime/interp_bridge_hooks.h"

namespace {

EnvSwitch s_spawn_env("HALYARD_WS_SPAWN");
EnvSwitch s_stream_env("HALYARD_WS_STREAM");
EnvSwitch s_debug_env("HALYARD_WS_SPAWN_DEBUG", EnvRule::kValue);

bool spawn_on() {
  const char *v = s_spawn_env.value();
  return !(v && v[0] == '0');
}
bool stream_on() {
  const char *v = s_stream_env.value();
  return v && v[0] == '1' && spawn_on();
}

struct RomImm {
  uint32_t offset;  // of the 16-bit immediate in the ROM image
  uint16_t base;
  uint8_t scale;  // 1 margin, 2 limit
};
constexpr int kMaxImms = 64, kExpectedImms = 24;
RomImm s_k3_ws_rom_imms[kMaxImms];
int s_k3_ws_rom_imm_count;
bool s_k3_ws_rom_scanned, s_k3_ws_rom_valid, s_table_full_told;

constexpr uint32_t kStreamOffset = 0x5E3A;  // $00:DE3A
uint32_t s_k3_ws_stream_rom[4];
bool s_k3_ws_stream_scanned, s_k3_ws_stream_valid;

constexpr uint32_t kActivationPc = 0x02D58A;
constexpr uint32_t kActivationFrom = 0x1558A, kActivationTo = 0x15610;

struct LandingSite {
  uint32_t pc, offset;  // CPU address of LDA $1E60, ROM offset of the REP before it
  uint8_t adc;          // the ADC #imm that follows
  uint32_t need;        // image size needed
};
const LandingSite kLandingSites[2] = {{0x07907D, 0x3907B, 0x98, 0x39082}, {0x3CC588, 0x1E4586, 0x78, 0x1E458D}};
uint32_t s_hunter_landing[2];
bool s_hunter_landing_scanned;

uint8_t *rom_image(uint32_t *size) {
  Cart *cart = g_snes ? g_snes->cart : nullptr;
  if (!cart || !cart->rom || !cart->rom_size) return nullptr;
  *size = cart->rom_real_size ? cart->rom_real_size : cart->rom_size;
  return cart->rom;
}
uint8_t *wram() { return g_snes ? g_snes->wram : nullptr; }
uint8_t ram8(uint32_t a) { return wram()[a & 0x1FFFF]; }
uint16_t ram16(uint32_t a) { return (uint16_t)(ram8(a) | ram8(a + 1) << 8); }

inline uint16_t rd16(const uint8_t *p) { return (uint16_t)(p[0] | p[1] << 8); }
inline void wr16(uint8_t *p, unsigned v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
}
bool match(const uint8_t *rom, uint32_t size, uint32_t at, const uint8_t *bytes, size_t n) {
  return at + n <= size && memcmp(rom + at, bytes, n) == 0;
}

// Object records of the list at $1818-$1E17 whose type is 4 keep the narrow window.
bool narrow_record(uint16_t d) {
  return wram() && d >= 0x1818 && d <= 0x1E17 && (d - 0x1818) % 32 == 0 && ram8(d + 0x0Au) == 4;
}

void k3_ws_add_rom_imm(const uint8_t *rom, uint32_t offset, uint8_t scale) {
  for (int i = 0; i < s_k3_ws_rom_imm_count; i++)
    if (s_k3_ws_rom_imms[i].offset == offset) return;
  if (s_k3_ws_rom_imm_count >= kMaxImms) {
    if (!s_table_full_told) fprintf(stderr, "[k3_ws] interpreter window-site table full\n");
    s_table_full_told = true;
    return;
  }
  s_k3_ws_rom_imms[s_k3_ws_rom_imm_count++] = RomImm{offset, rd16(rom + offset), scale};
}

bool is_camera_load(const uint8_t *rom, uint32_t at) {
  return rom[at] == 0xAD && rom[at + 2] == 0x1E && (rom[at + 1] == 0x5D || rom[at + 1] == 0x60);
}

// ADC #imm at c + 3 .. c + 47 followed within 32 bytes (not past c + 55) by CMP $05.
void window_site_search(const uint8_t *rom, uint32_t c) {
  static const uint16_t kImms[10] = {0x20, 0x40, 0x60, 0x80, 0xA0, 0xC0, 0x100, 0x110, 0x120, 0x140};
  for (uint32_t p = c + 3; p <= c + 47; p++) {
    if (is_camera_load(rom, p)) return;
    if (rom[p] != 0x69) continue;
    uint16_t imm = rd16(rom + p + 1);
    bool listed = false;
    for (uint16_t k : kImms) listed |= k == imm;
    if (!listed) continue;
    for (uint32_t q = p + 3; q <= p + 32 && q <= c + 55; q++) {
      if (is_camera_load(rom, q)) break;
      if (rom[q] == 0xC5 && rom[q + 1] == 0x05) {
        k3_ws_add_rom_imm(rom, p + 1, 1);
        return;
      }
    }
  }
}

void census(const uint8_t *rom, uint32_t size) {
  s_k3_ws_rom_scanned = true;
  s_k3_ws_rom_imm_count = 0;
  if (size > 67) {
    static const uint8_t kMargin[5] = {0xED, 0x5D, 0x1E, 0x18, 0x69};
    static const uint8_t kWindowA[2] = {0x38, 0xE9};
    static const uint8_t kWindowA2[4] = {0x85, 0x08, 0x18, 0x69};
    static const uint8_t kWindowB[11] = {0x69, 0x80, 0x00, 0x38, 0xE5, 0x05, 0x18, 0x69};
    for (uint32_t c = 3; c <= size - 65; c++) {
      if (memcmp(rom + c, kMargin, 5) == 0 && rom[c + 7] == 0xC9 &&
          ((rom[c - 2] == 0xA5 && rom[c - 1] == 0x05) ||
           (rom[c - 3] == 0xA5 && rom[c - 2] == 0x05 && rom[c - 1] == 0x38))) {
        uint16_t w = rd16(rom + c + 5), v = rd16(rom + c + 8);
        if (w <= 320 && v == 2 * w + 256) {
          k3_ws_add_rom_imm(rom, c + 5, 1);
          k3_ws_add_rom_imm(rom, c + 8, 2);
        }
      }
      if (!(rom[c] == 0xAD && rom[c + 1] == 0x5D && rom[c + 2] == 0x1E)) continue;
      if (memcmp(rom + c + 3, kWindowA, 2) == 0 && memcmp(rom + c + 7, kWindowA2, 4) == 0 && rom[c + 13] == 0x85 &&
          rom[c + 14] == 0x06) {
        uint16_t w = rd16(rom + c + 5), v = rd16(rom + c + 11);
        if (w <= 320 && v == 2 * w + 256) {
          k3_ws_add_rom_imm(rom, c + 5, 1);
          k3_ws_add_rom_imm(rom, c + 11, 2);
        }
      } else if (memcmp(rom + c + 3, kWindowB, 8) == 0 && rom[c + 13] == 0xC9 && rom[c + 14] == 0xC0 &&
                 rom[c + 15] == 0x01) {
        k3_ws_add_rom_imm(rom, c + 4, 1);
        k3_ws_add_rom_imm(rom, c + 14, 2);
      }
      window_site_search(rom, c);
    }
  }
  s_k3_ws_rom_valid = s_k3_ws_rom_imm_count == kExpectedImms;
  if (!s_k3_ws_rom_valid) {
    fprintf(stderr,
            "[k3_ws] expected %d interpreter viewport immediates, found %d; leaving ROM constants unchanged because "
            "the layout may not match the supported revision\n",
            kExpectedImms, s_k3_ws_rom_imm_count);
  }
  if (s_debug_env.on()) {
    fprintf(stderr, "[k3_ws] interpreter viewport immediate census: %d\n", s_k3_ws_rom_imm_count);
    for (int i = 0; i < s_k3_ws_rom_imm_count; i++) {
      const RomImm &r = s_k3_ws_rom_imms[i];
      fprintf(stderr, "[k3_ws]   $%02X:%04X base=$%04X scale=%u\n", r.offset / 0x8000, r.offset % 0x8000 + 0x8000,
              r.base, r.scale);
    }
  }
}

void rewrite_imms(uint8_t *rom, int f, uint32_t from, uint32_t to) {
  for (int i = 0; i < s_k3_ws_rom_imm_count; i++) {
    const RomImm &r = s_k3_ws_rom_imms[i];
    if (r.offset < from || r.offset > to) continue;
    wr16(rom + r.offset, (unsigned)(r.base + r.scale * f));
  }
}

void scan_stream(const uint8_t *rom, uint32_t size) {
  s_k3_ws_stream_scanned = true;
  if (size < kStreamOffset + 167) return;
  static const uint8_t k0[16] = {0x8B, 0x0B, 0x08, 0xC2, 0x30, 0xA9, 0x00, 0x00,
                                 0x5B, 0xAD, 0x7A, 0x1E, 0xCD, 0x5D, 0x1E, 0x30};
  static const uint8_t k16[1] = {0x16};
  static const uint8_t k22[16] = {0xAD, 0x5D, 0x1E, 0x29, 0xE0, 0xFF, 0xC5, 0x00,
                                  0xF0, 0x30, 0xAD, 0x5D, 0x1E, 0x85, 0x00, 0x80};
  static const uint8_t k38[1] = {0x18};
  static const uint8_t k54[9] = {0xAD, 0x5D, 0x1E, 0x18, 0x69, 0x00, 0x01, 0x85, 0x00};
  static const uint8_t k120[14] = {0xAD, 0x5D, 0x1E, 0x38, 0xE9, 0x20, 0x00, 0x85, 0x00, 0xA9, 0x0A, 0x00, 0x85, 0x06};
  static const uint8_t k162[5] = {0xA5, 0x00, 0x29, 0xE0, 0xFF};
  const uint32_t s = kStreamOffset;
  bool ok = match(rom, size, s, k0, 16) && match(rom, size, s + 16, k16, 1) && match(rom, size, s + 22, k22, 16) &&
            match(rom, size, s + 38, k38, 1) && match(rom, size, s + 54, k54, 9) &&
            match(rom, size, s + 120, k120, 14) && match(rom, size, s + 162, k162, 5);
  if (!ok) {
    fprintf(stderr, "[k3_ws] $00:DE3A spawn-stream signature mismatch; leaving its interpreter bytes unchanged\n");
    return;
  }
  if (s_debug_env.on()) fprintf(stderr, "[k3_ws] interpreter spawn-stream signature: exact\n");
  const uint32_t points[4] = {32, 59, 125, 130};
  for (int i = 0; i < 4; i++) s_k3_ws_stream_rom[i] = s + points[i];
  s_k3_ws_stream_valid = true;
}

void patch_stream(uint8_t *rom) {
  const int P = k3_ws_spawn_stream_left_extra();
  static const uint8_t kPlain[7] = {0xAD, 0x5D, 0x1E, 0x85, 0x00, 0x80, 0x18};
  uint8_t *at = rom + s_k3_ws_stream_rom[0];
  if (P) {
    const uint8_t widened[7] = {0xE9, (uint8_t)(P - 1), (uint8_t)((P - 1) >> 8), 0xEA, 0x4C, 0x77, 0xDE};
    memcpy(at, widened, 7);
  } else {
    memcpy(at, kPlain, 7);
  }
  wr16(rom + s_k3_ws_stream_rom[1], (unsigned)(P + 0x0100));
  wr16(rom + s_k3_ws_stream_rom[2], P ? (unsigned)P : 0x0020u);
  wr16(rom + s_k3_ws_stream_rom[3], P ? (unsigned)(9 + (P >> 5) + (P >> 5)) : 0x000Au);
}

void scan_landing(const uint8_t *rom, uint32_t size) {
  s_hunter_landing_scanned = true;
  for (int i = 0; i < 2; i++) {
    const LandingSite &site = kLandingSites[i];
    if (size <= site.need) continue;
    const uint8_t sig[8] = {0xC2, 0x21, 0xAD, 0x60, 0x1E, 0x69, site.adc, 0x00};
    if (match(rom, size, site.offset, sig, 8)) {
      s_hunter_landing[i] = site.pc;
      interp_bridge_add_pre_opcode_hook(site.pc, k3_hunter_landing_hook);
    } else {
      fprintf(stderr, "[k3] hunter landing signature mismatch at $%06X\n", site.pc);
    }
  }
}

int ws_game_hook_obj_win_add(int v) { return k3_ws_obj_win_add((uint16_t)v); }
int ws_game_hook_obj_win_limit(int v) { return k3_ws_obj_win_limit((uint16_t)v); }
int ws_game_hook_landing_camera_y(int y) { return k3_hunter_landing_camera_y((uint16_t)y); }
int ws_game_hook_left(int x) { return x - k3_ws_spawn_stream_left_extra(); }
int ws_game_hook_right_add(int x) { return x + k3_ws_spawn_stream_left_extra(); }
int ws_game_hook_grid_pad(int v) {
  int P = k3_ws_spawn_stream_left_extra();
  return P >= 32 ? P : v;
}
int ws_game_hook_columns(int v) {
  int P = k3_ws_spawn_stream_left_extra();
  return P ? 9 + 2 * (P / 32) : v;
}

const bool s_hooks_installed = (K3WsInstallGameHooks(), true);

}  // namespace

void K3WsInstallGameHooks() {
  g_k3_ws_spawn_hooks.left = ws_game_hook_left;
  g_k3_ws_spawn_hooks.right_add = ws_game_hook_right_add;
  g_k3_ws_spawn_hooks.grid_pad = ws_game_hook_grid_pad;
  g_k3_ws_spawn_hooks.columns = ws_game_hook_columns;
  g_k3_ws_spawn_hooks.obj_win_add = ws_game_hook_obj_win_add;
  g_k3_ws_spawn_hooks.obj_win_limit = ws_game_hook_obj_win_limit;
  g_k3_ws_spawn_hooks.landing_camera_y = ws_game_hook_landing_camera_y;
  (void)s_hooks_installed;
}

int k3_ws_margin_extra() { return g_ws_active ? g_ws_extra + 32 : 0; }

int k3_ws_spawn_stream_left_extra() {
  if (!stream_on() || !g_ws_active || g_ws_extra + 32 == 0) return 0;
  return (g_ws_extra + 63) & ~31;
}

uint16_t k3_ws_obj_win_add(uint16_t v) {
  if (!spawn_on() || narrow_record(g_cpu.D)) return v;
  return (uint16_t)(v + k3_ws_margin_extra());
}

uint16_t k3_ws_obj_win_limit(uint16_t v) {
  if (!spawn_on() || narrow_record(g_cpu.D)) return v;
  return (uint16_t)(v + 2 * k3_ws_margin_extra());
}

uint16_t k3_hunter_landing_camera_y(uint16_t y) {
  const uint16_t d = g_cpu.D;
  Cart *cart = g_snes ? g_snes->cart : nullptr;
  if (!wram() || !cart || d < 0x0D18 || d > 0x1517 || (d - 0x0D18) % 64 != 0) return y;
  const uint8_t type = ram8(d + 0x0Au);
  if (type != 0x46 && type != 0x47) return y;
  if (ram16(0xF800) != 0xFA02) return y;
  const uint32_t end = ram16(0xFA00);
  if (end <= 0xFA06 || end < 0xFA02 || (end - 0xFA02) % 5 != 0) return y;
  const int obj_x = ram16(d + 0x05u);
  const int min_y = type == 0x46 ? 160 : 128;
  for (uint32_t e = 0xFA02; e + 4 < end; e += 5) {
    uint16_t ey = ram16(e + 1), p = ram16(e + 3);
    if (p < 0x8000 || p > 0xFFF9) continue;
    if ((cart_read(cart, 0x3C, p) & 0x0F) != 3 || cart_read(cart, 0x3C, (uint16_t)(p + 3)) != type) continue;
    int x13 = (cart_read(cart, 0x3C, (uint16_t)(p + 6)) & 0x1F) << 8 | cart_read(cart, 0x3C, (uint16_t)(p + 5));
    int dx = x13 - obj_x;
    if (dx < -512 || dx > 512 || ey < min_y) continue;
    return (uint16_t)(ey - min_y);
  }
  return y;
}

void k3_ws_activation_hook(CpuState *cpu, uint32_t) {
  uint32_t size = 0;
  uint8_t *rom = rom_image(&size);
  if (!s_k3_ws_rom_valid || !rom) return;
  const int f = (!spawn_on() || narrow_record(cpu ? cpu->D : g_cpu.D)) ? 0 : k3_ws_margin_extra();
  rewrite_imms(rom, f, kActivationFrom, kActivationTo);
}

void k3_hunter_landing_hook(CpuState *cpu, uint32_t pc24) {
  if (!cpu || cpu->m || !wram()) return;
  uint32_t site = 0;
  for (uint32_t s : s_hunter_landing)
    if (s && (s & 0x7FFFFF) == (pc24 & 0x7FFFFF)) site = s;
  if (!site) return;
  // LDA $1E60 in the data bank: work RAM in the low banks' mirror and in $7E/$7F.
  uint32_t a = cpu->DB == 0x7F ? 0x11E60 : 0x1E60;
  uint16_t v = k3_hunter_landing_camera_y(ram16(a));
  cpu->A = v;
  cpu->z = v == 0;
  cpu->n = (v >> 15) & 1;
  cpu->P = cpu_pack_p(cpu);
  cpu->master_cycles += 40;
  cpu->cpu_cycles += 5;
  interp_bridge_pre_opcode_redirect((pc24 & 0xFF0000) | ((pc24 + 3) & 0xFFFF));
}

void K3WsRomPatchesFrame() {
  uint32_t size = 0;
  uint8_t *rom = rom_image(&size);
  if (!rom) return;
  if (!s_k3_ws_rom_scanned) census(rom, size);
  if (!s_k3_ws_stream_scanned) scan_stream(rom, size);
  if (!s_hunter_landing_scanned) scan_landing(rom, size);
  if (s_k3_ws_rom_valid) {
    rewrite_imms(rom, spawn_on() ? k3_ws_margin_extra() : 0, 0, 0xFFFFFFFFu);
    interp_bridge_add_pre_opcode_hook(kActivationPc, k3_ws_activation_hook);
    k3_ws_activation_hook(&g_cpu, kActivationPc);
  }
  if (s_k3_ws_stream_valid) patch_stream(rom);
}

int k3_ws_rom_imm_count() { return s_k3_ws_rom_scanned ? s_k3_ws_rom_imm_count : -1; }
bool k3_ws_rom_valid() { return s_k3_ws_rom_valid; }
bool k3_ws_stream_valid() { return s_k3_ws_stream_valid; }

void k3_ws_patches_reset_for_test() {
  s_k3_ws_rom_scanned = s_k3_ws_rom_valid = s_k3_ws_stream_scanned = s_k3_ws_stream_valid = false;
  s_hunter_landing_scanned = false;
  s_k3_ws_rom_imm_count = 0;
  s_hunter_landing[0] = s_hunter_landing[1] = 0;
}
