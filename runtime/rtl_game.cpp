// The running game: registration of the game's record, console start-up (aggregate,
// CPU state, ROM, identity for coverage, hard reset), reset, the host-pacing reset,
// the state generation, the frame runner (input, watchdog, the game's frame hook,
// per-frame traces, the sound unit's frame end) and the pad forwards. The desktop
// host, cartridge-running tools and tests call it.
#include "runtime/rtl_game.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/apu_lock.h"
#include "base/audio_trace.h"
#include "base/digest.h"
#include "base/env_switch.h"
#include "base/ppudma_trace.h"
#include "console/apu.h"
#include "console/cart.h"
#include "console/cpu.h"
#include "console/dma.h"
#include "console/dsp.h"
#include "console/joypad.h"
#include "console/msu1.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "console/snes_other.h"
#include "runtime/runtime_hooks.h"
#include "runtime/sa1_processor.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp816.h"
#include "runtime/interp_bridge.h"
#include "runtime/k3_spc_player.h"
#include "runtime/program_module.h"
#include "runtime/rtl_audio.h"
#include "runtime/runtime_hooks.h"
#include "runtime/sa1_processor.h"
#include "runtime/tier2_capture.h"
#include "runtime/wlog.h"

const RtlGameInfo *g_rtl_game_info = nullptr;
uint8_t g_ram[0x20000];

static uint64_t s_state_generation = 0;

// ---- Registration ------------------------------------------------------------------------

void RtlRegisterGame(const RtlGameInfo *info) {
  g_rtl_game_info = info;
  tier2_capture_set_default_enabled(info && info->coverage_default != 0);
  msu1_init();
}

const char *rtl_game_title() {
  const RtlGameInfo *info = g_rtl_game_info;
  return info && info->id ? info->id : "unknown";
}

void rtl_write_tier2_coverage_manifest() { Tier2CoverageWriteDefaultManifest(rtl_game_title()); }

static void write_manifest_at_exit() { rtl_write_tier2_coverage_manifest(); }

// ---- Start-up -----------------------------------------------------------------------------

static const char *mapper_name(uint8_t type) {
  static const char *const kNames[9] = {"unknown", "lorom",      "hirom", "superfx", "cx4",
                                        "dsp1",    "dsp1_hirom", "sa1",   "sdd1"};
  return type < 9 ? kNames[type] : "unknown";
}

void SnesEnterNativeMode() {
  SnesCpu *cpu = g_snes_cpu;
  if (!cpu) return;
  cpu->flag_e = 0;
  cpu->S = 0x01FF;
  cpu->D = 0;
  cpu->flag_i = 1;
  cpu->flag_d = 0;
  cpu->flag_x = 0;
  cpu->flag_m = 0;
}

void rtl_reset_host_pacing() {
  uint64_t master = g_cpu.master_cycles;
  g_apu_frame_clock = RtlApuFrameClock{};
  snes_frame_counter = 0;
  g_apu_frame_start_master = master;
  g_apu_last_sync_master = master;
  g_apu_frame_time_valid = false;
  g_main_cpu_cycles_estimate = 0;
  g_apu_pace_cycles_estimate = 0;
  g_apu_last_sync_cycles = 0;
  if (g_rtl_host_hooks.mod_audio_stop_all) g_rtl_host_hooks.mod_audio_stop_all();
  snes_refresh_state_set(0, master);
}

// The coverage capture's identity of the loaded image and of the translated code.
static const char *note_identity(const Cart *cart) {
  uint8_t digest[32];
  sha256_compute(cart->rom, cart->rom_size, digest);
  char hex[65];
  for (int i = 0; i < 32; i++) snprintf(hex + i * 2, 3, "%02x", digest[i]);
  ProgramModule *module = snes_program_module_active();
  if (!module) module = snes_program_module_find("main");
  const char *mapper = mapper_name(cart->type);
  if (module)
    tier2_capture_set_identity(hex, module->id, module->identity ? module->identity : "", mapper);
  else
    tier2_capture_set_identity(hex, "main", "", mapper);
  const char *build = module && module->build ? module->build : "";
  tier2_capture_set_build_digest(build);
  return build;
}

Snes *SnesInit(const uint8_t *rom, uint32_t size) {
  if (g_snes) {
    snes_free(g_snes);
    g_snes = nullptr;
    g_rom = g_sram = nullptr;
    g_sram_size = 0;
  }
  sa1_processor_install();
  g_snes = snes_init(g_ram);
  if (!g_snes) return nullptr;
  rtl_install_console_hooks();
  snes_set_master_clock_charge_hook(rtl_snes_charge_master_cycles);
  snes_set_wram_write_log_hook(wlog_addr_note_direct);
  cpu_state_init(&g_cpu, g_ram);
  cart_set_master_clock_source(g_snes->cart, &g_cpu.block_entry_master);
  g_snes_cpu = g_snes->cpu;
  g_dma = g_snes->dma;
  g_ppu = g_snes->ppu;
  audio_trace_set_beam_probe(snes_beam_probe_for_audio_trace);
  Cart *cart = g_snes->cart;
  if (size == 0) {
    cart->ram = static_cast<uint8_t *>(calloc(1, 2048));
    cart->ram_size = cart->ram ? 2048 : 0;
    if (g_rtl_game_info && g_rtl_game_info->on_rom_loaded) g_rtl_game_info->on_rom_loaded("");
    ppu_reset(g_ppu);
    dma_reset(g_dma);
  } else {
    if (!rom || !snes_loadRom(g_snes, rom, (int)size)) return nullptr;
    g_rom = cart->rom;
    tier2_capture_set_entry_probe(cpu_dispatch_entry_reason);
    tier2_capture_set_checkpoint_hook(rtl_write_tier2_coverage_manifest);
    static bool s_exit_handler = false;
    if (!s_exit_handler) {
      s_exit_handler = true;
      atexit(write_manifest_at_exit);
    }
    Tier2CoverageReset();
    const char *build = note_identity(cart);
    // The interpreter's fix-ups for this game's code, only when the image is the game's.
    interp816_set_game_fixups(snes_program_module_rom_matches(snes_program_module_find("main"), rom, size) != 0);
    if (g_rtl_game_info && g_rtl_game_info->on_rom_loaded) g_rtl_game_info->on_rom_loaded(build);
    snes_reset(g_snes, true);
    rtl_reset_host_pacing();
    g_snes->master_clock = g_cpu.master_cycles;
    SnesEnterNativeMode();
  }
  g_sram = cart->ram;
  g_sram_size = cart->ram_size;
  return g_snes;
}

uint64_t RtlStateGeneration() { return s_state_generation; }
void rtl_state_generation_bump() { s_state_generation++; }

void RtlReset(uint32_t flags) {
  rtl_reset_host_pacing();
  s_state_generation++;
  if (g_snes) {
    snes_reset(g_snes, true);
    g_snes->master_clock = g_cpu.master_cycles;
    SnesEnterNativeMode();
    ppu_reset(g_ppu);
  }
  if (!(flags & 1) && g_sram && g_sram_size) memset(g_sram, 0, g_sram_size);
  RtlApuLock();
  rtl_audio_output_reset();
  if (g_spc_player) g_spc_player->initialize(g_spc_player);
  RtlApuUnlock();
  // The game restarts from its reset vector: a frame driver's reset makes its next
  // frame boot; the game's own reset hook does the same for its frame function.
  const RtlGameInfo *info = g_rtl_game_info;
  if (info && info->driver_reset) info->driver_reset();
  if (info && info->on_reset) info->on_reset();
}

// ---- Pads ---------------------------------------------------------------------------------------

// Opposing directions cancel: Up with Down, Left with Right (a 12-bit pad word at `shift`).
static uint32_t cancel_opposites(uint32_t word, int shift) {
  uint32_t ud = 3u << (shift + 4), lr = 3u << (shift + 6);
  if ((word & ud) == ud) word &= ~ud;
  if ((word & lr) == lr) word &= ~lr;
  return word;
}

void RtlSetPadState(int pad, uint16_t buttons) {
  uint16_t word = (uint16_t)(cancel_opposites(buttons, 0) & 0xFFF);
  joypad_set_pad(pad, word);
  if (g_snes && pad >= 0 && pad < 2) g_snes->pad_word[pad] = word;
}

uint16_t RtlGetPadState(int pad) { return joypad_get_pad(pad); }
void RtlSetPadConnected(int pad, bool connected) { joypad_set_connected(pad, connected); }
bool RtlGetPadConnected(int pad) { return joypad_get_connected(pad); }
void RtlSetMultitap(int port, bool on) { joypad_set_multitap(port, on); }
bool RtlGetMultitap(int port) { return joypad_get_multitap(port); }
int RtlPlayerCount() { return joypad_player_count(); }

// ---- Frame runner: per-frame diagnostics ----------------------------------------------------

static void apply_multitap_setting() {
  static EnvSwitch s_multitap("SNES_MULTITAP", EnvRule::kValue);
  const char *v = s_multitap.value();
  if (!v || !*v) return;
  int ports = -1;
  if (!strcmp(v, "off") || !strcmp(v, "none") || !strcmp(v, "0"))
    ports = 0;
  else if (!strcmp(v, "port1") || !strcmp(v, "1"))
    ports = 1;
  else if (!strcmp(v, "port2") || !strcmp(v, "2"))
    ports = 2;
  else if (!strcmp(v, "both") || !strcmp(v, "8"))
    ports = 3;
  if (ports < 0) {
    fprintf(stderr, "SNES_MULTITAP=%s not understood (expected port1, port2, both, or off) \xE2\x80\x94 ignoring\n", v);
    return;
  }
  joypad_set_multitap(0, ports & 1);
  joypad_set_multitap(1, (ports >> 1) & 1);
  fprintf(stderr, "halyard: multitap port1=%d port2=%d (%d seats)\n", joypad_get_multitap(0) ? 1 : 0,
          joypad_get_multitap(1) ? 1 : 0, joypad_player_count());
}

// A JSON-lines trace of a block of memory: every byte on its first frame, then the
// bytes that changed since the previous frame.
struct MemoryTrace {
  EnvSwitch path;
  FILE *file;
  bool off;
  uint32_t frames;
  uint8_t *copy;
};

static void trace_memory(MemoryTrace &t, const uint8_t *data, uint32_t size) {
  if (t.off || !data) return;
  const char *path = t.path.value();
  if (!path || !*path) {
    t.off = true;
    return;
  }
  if (!t.file) {
    t.file = fopen(path, "a");
    t.copy = static_cast<uint8_t *>(calloc(1, size));
    if (!t.file || !t.copy) {
      if (t.file) fclose(t.file);
      t.file = nullptr;
      t.off = true;
      return;
    }
  }
  t.frames++;
  for (uint32_t a = 0; a < size; a++) {
    if (t.frames == 1) {
      fprintf(t.file, "{\"f\":%u,\"adr\":\"0x%05x\",\"old\":\"0x00\",\"val\":\"0x%02x\"}\n", t.frames, a, data[a]);
    } else if (data[a] != t.copy[a]) {
      fprintf(t.file, "{\"f\":%u,\"adr\":\"0x%05x\",\"old\":\"0x%02x\",\"val\":\"0x%02x\"}\n", t.frames, a, t.copy[a],
              data[a]);
    }
    t.copy[a] = data[a];
  }
  if (t.frames % 30 == 0) fflush(t.file);
}

static MemoryTrace s_wram_trace = {EnvSwitch("HALYARD_WRAM_TRACE_FILE"), nullptr, false, 0, nullptr};
static MemoryTrace s_apuram_trace = {EnvSwitch("HALYARD_APURAM_TRACE_FILE"), nullptr, false, 0, nullptr};
static MemoryTrace s_dspreg_trace = {EnvSwitch("HALYARD_DSPREG_TRACE_FILE"), nullptr, false, 0, nullptr};

static Dsp *console_dsp() { return g_snes && g_snes->apu ? g_snes->apu->dsp : nullptr; }

// The S-DSP output capture (HALYARD_DSPOUT): every produced frame, in order, or nothing.
static EnvSwitch s_dspout("HALYARD_DSPOUT", EnvRule::kValue);
static FILE *s_dspout_file = nullptr;
static uint32_t s_dspout_cursor = 0;
static uint64_t s_dspout_generation = 0;
static bool s_dspout_valid = false;

static void dspout_anchor() {
  Dsp *dsp = console_dsp();
  if (!s_dspout.on() || !dsp) return;
  if (!s_dspout_valid || s_dspout_generation != s_state_generation) {
    s_dspout_cursor = dsp_output_ring_write(dsp);
    s_dspout_generation = s_state_generation;
    s_dspout_valid = true;
  }
}

static void dspout_write() {
  Dsp *dsp = console_dsp();
  if (!s_dspout.on() || !dsp) return;
  if (!s_dspout_file) {
    s_dspout_file = fopen(s_dspout.value(), "wb");
    if (!s_dspout_file) {
      fprintf(stderr, "[dsp_capture] cannot open requested output\n");
      exit(1);
    }
  }
  uint32_t write = dsp_output_ring_write(dsp);
  uint32_t span = write - s_dspout_cursor;
  if (!s_dspout_valid || s_dspout_generation != s_state_generation || span > (uint32_t)kDspRingFrames) {
    fprintf(stderr, "[dsp_capture] invalid epoch or overwritten sample span: %u\n", span);
    exit(1);
  }
  for (; s_dspout_cursor != write; s_dspout_cursor++) {
    const DspFrame &f = dsp->ring[s_dspout_cursor % kDspRingFrames];
    uint8_t bytes[4] = {(uint8_t)f.left, (uint8_t)((uint16_t)f.left >> 8), (uint8_t)f.right,
                        (uint8_t)((uint16_t)f.right >> 8)};
    if (fwrite(bytes, 1, 4, s_dspout_file) != 4) {
      fprintf(stderr, "[dsp_capture] sample write failed\n");
      exit(1);
    }
  }
  if (fflush(s_dspout_file) != 0) {
    fprintf(stderr, "[dsp_capture] sample flush failed\n");
    exit(1);
  }
}

static void fps_line() {
  static EnvSwitch s_fps("HALYARD_FPS");
  static int s_count = 0;
  static time_t s_second = 0;
  if (!s_fps.on()) return;
  time_t now = time(nullptr);
  s_count++;
  if (s_count == 1 && s_second == 0) {
    s_second = now;
    return;
  }
  if (now > s_second) {
    fprintf(stderr, "[fps] %d fps (frame=%d)\n", s_count, (int)snes_frame_counter);
    s_count = 0;
    s_second = now;
  }
}

// ---- Frame runner ---------------------------------------------------------------------------------

// The game's frame under the watchdog's long jump; false when the watchdog cut it.
static bool run_game_frame(void (*run_frame)()) {
  if (setjmp(g_watchdog_jmp) == 0) {
    run_frame();
    return true;
  }
  return false;
}

int RtlRunFrame(uint32_t input) {
  const RtlGameInfo *info = g_rtl_game_info;
  if (info && info->frame_begin && !info->frame_begin(&input)) return 0;
  bool speculative = g_rtl_speculative_frame;
  if (!speculative) dspout_anchor();
  for (int shift : {0, 12}) input = cancel_opposites(input, shift);
  static bool s_multitap_done = false;
  if (!s_multitap_done) {
    s_multitap_done = true;
    apply_multitap_setting();
  }
  uint16_t pad1 = (uint16_t)(input & 0xFFF), pad2 = (uint16_t)((input >> 12) & 0xFFF);
  if (g_snes) {
    g_snes->pad_word[0] = pad1;
    g_snes->pad_word[1] = pad2;
  }
  joypad_set_pad(0, pad1);
  joypad_set_pad(1, pad2);
  rtl_apu_frame_start();
  WatchdogFrameStart();
  if (info && info->run_frame && !run_game_frame(info->run_frame)) interp_bridge_reset_nesting();
  if (g_framedump_callback) g_framedump_callback(snes_frame_counter, g_ram);
  ppudma_frame_snapshot(snes_frame_counter);
  trace_memory(s_wram_trace, g_ram, 0x2000);
  if (g_snes && g_snes->apu) trace_memory(s_apuram_trace, g_snes->apu->sound_ram, 0x10000);
  if (Dsp *dsp = console_dsp()) trace_memory(s_dspreg_trace, dsp->regs, 128);
  if (!speculative) dspout_write();
  snes_frame_counter++;
  Tier2CoverageTick();
  if (!speculative) {
    rtl_apu_frame_end();
    if (g_rtl_host_hooks.mod_frame_tick) g_rtl_host_hooks.mod_frame_tick();
  }
  fps_line();
  if (info && info->frame_end) info->frame_end();
  return 0;
}
