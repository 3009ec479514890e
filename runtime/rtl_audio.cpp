// The runtime's sound glue and audio output. The glue (main thread) keeps the
// sound unit in step with translated code: guest time from the master clock,
// queued port writes, syncs before port reads and at frame ends, observers, the
// fast sound-program upload. The output (audio thread) resamples the S-DSP ring
// for the host's audio callback. Both sides hold the audio lock.
#include "runtime/rtl_audio.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/apu_lock.h"
#include "base/audio_trace.h"
#include "base/env_switch.h"
#include "console/apu.h"
#include "console/dsp.h"
#include "console/msu1.h"
#include "console/snes.h"
#include "console/spc.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp816.h"
#include "runtime/recomp_hw.h"
#include "runtime/runtime_hooks.h"

bool g_apu_frame_time_valid = false;
uint64_t g_apu_frame_start_master = 0;
RtlApuFrameClock g_apu_frame_clock = {};
bool g_extended_frame_timing = false;
uint64_t g_apu_last_sync_cycles = 0;
uint64_t g_apu_last_sync_master = 0;
uint64_t g_apu_owed_cycles = 0;

static RtlApuPortObserver s_apu_port_observers[8];
static int s_apu_port_observer_count = 0;
static RtlApuPortReadObserver s_apu_read_observers[8];
static int s_apu_read_observer_count = 0;
static double s_touch_scale = -1.0;
static uint32_t s_last_sample_read = 0;
static uint64_t s_consume_seen_ms = 0;
static uint64_t s_wall_last_ms = 0;
static uint64_t s_apu_boundary_ns = 0;
static uint64_t s_apu_boundary_calls = 0;

static EnvSwitch s_phase_ms("HALYARD_PHASE_MS");
static EnvSwitch s_touch_cycles("HALYARD_APU_TOUCH_CYCLES");

enum : int { kSyncBudget = 0x100000, kUploadDrainBudget = 4194304, kUploadHandshakeBudget = 1048576 };

static inline Apu *current_apu() { return g_snes ? g_snes->apu : nullptr; }
static inline Dsp *current_dsp() {
  Apu *apu = current_apu();
  return apu ? apu->dsp : nullptr;
}
static inline uint64_t master_now() { return g_cpu.master_cycles; }

// --- Guest time ---

uint64_t rtl_apu_guest_time_now() {
  uint64_t master = master_now();
  if (g_extended_frame_timing) {
    const RtlApuFrameClock &fc = g_apu_frame_clock;
    uint64_t span = master >= fc.start_master ? (master - fc.start_master) * kApuCyclesPerFrame / kMasterClocksPerFrame : 0;
    return fc.start_apu + span;
  }
  uint64_t e = master - g_apu_frame_start_master;
  if (e > kMasterClocksPerFrame - 1) e = kMasterClocksPerFrame - 1;
  return (uint64_t)snes_frame_counter * kApuCyclesPerFrame + e * kApuCyclesPerFrame / kMasterClocksPerFrame;
}

// --- Touch mode ---

static double touch_scale() {
  if (s_touch_scale < 0) {
    const char *v = s_touch_cycles.value();
    double scale = 1.0;
    if (v && *v) {
      scale = strtod(v, nullptr) / 256.0;
      if (!(scale > 0)) scale = 1.0;
    }
    s_touch_scale = scale;
  }
  return s_touch_scale;
}

static void accumulate_catchup() {
  uint64_t delta = g_apu_pace_cycles_estimate - g_apu_last_sync_cycles;
  g_apu_last_sync_cycles = g_apu_pace_cycles_estimate;
  if (g_snes) g_snes->apu_catchup += (double)(uint64_t)((double)delta * touch_scale()) * 2.0 / 7.0;
  g_apu_last_sync_master = master_now();
  uint64_t now = audio_trace_wall_ms();
  if (g_rtl_host_hooks.runahead_active && g_rtl_host_hooks.runahead_active()) {
    s_wall_last_ms = now;
    audio_trace_on_pace(true, 0);
    return;
  }
  bool active = false;
  Dsp *dsp = current_dsp();
  uint32_t read = dsp ? dsp->ring_read : s_last_sample_read;
  if (read != s_last_sample_read) {
    s_last_sample_read = read;
    s_consume_seen_ms = now;
    active = now != 0;
  } else if (s_consume_seen_ms != 0 && now - s_consume_seen_ms <= 249) {
    active = true;
  }
  int added = 0;
  if (!active && s_wall_last_ms != 0) {
    uint64_t ms = now - s_wall_last_ms;
    if (ms > 32) ms = 32;
    added = (int)(ms * 1024);
    if (g_snes) g_snes->apu_catchup += added;
  }
  s_wall_last_ms = now;
  audio_trace_on_pace(active, added);
}

void rtl_accumulate_apu_catchup() {
  if (!g_interp_apu_driving) accumulate_catchup();
}

static void touch_catchup() {
  if (!g_interp_apu_driving) accumulate_catchup();
  if (g_snes) snes_catchupApu(g_snes);
}

// Runs the sound unit to a guest time in chunks of one frame, giving the lock up
// between chunks. The caller holds the lock. Returns whether the target was reached.
static bool run_to_guest_chunked(uint64_t guest, uint64_t *ran) {
  Apu *apu = current_apu();
  *ran = 0;
  if (!apu) return true;
  int budget = kSyncBudget;
  for (;;) {
    uint64_t before = apu->queue_clock;
    int chunk = budget < (int)kApuCyclesPerFrame ? budget : (int)kApuCyclesPerFrame;
    bool ok = apu_runToGuestCycle(apu, guest, chunk);
    *ran += apu->queue_clock - before;
    budget -= chunk;
    if (ok) return true;
    if (budget == 0) return false;
    RtlApuUnlock();
    RtlApuLock();
    apu = current_apu();
    if (!apu) return true;
  }
}

// --- Owed cycles ---

void rtl_apu_settle_locked() {
  uint64_t owed = g_apu_owed_cycles;
  if (owed == 0) return;
  g_apu_owed_cycles = 0;
  Apu *apu = current_apu();
  if (!apu) return;
  audio_trace_set_producer(1);
  while (owed > 0) {
    int piece = owed > 0x40000000 ? 0x40000000 : (int)owed;
    apu_runCycles(apu, piece);
    owed -= (uint64_t)piece;
  }
  audio_trace_set_producer(0);
}

void rtl_apu_settle() {
  if (g_apu_owed_cycles == 0) return;
  RtlApuLock();
  rtl_apu_settle_locked();
  RtlApuUnlock();
}

// --- Port traffic ---

void RtlApuWrite(uint16_t address, uint8_t value) {
  if (rtl_apu_port_observers_filter(address, value)) return;
  RtlApuLock();
  rtl_apu_settle_locked();
  Apu *apu = current_apu();
  if (apu) {
    if (!g_apu_frame_time_valid) touch_catchup();
    audio_trace_on_cpu_port_write(address & 3, value);
    if (g_apu_frame_time_valid) {
      uint64_t guest = rtl_apu_guest_time_now();
      while (!apu_schedulePortWrite(apu, address & 3, value, guest)) apu_cycle(apu);
    } else {
      apu_writePortNow(apu, address & 3, value);
    }
  }
  RtlApuUnlock();
}

void rtl_sync_apu_to_cpu_locked() {
  rtl_apu_settle_locked();
  if (!g_apu_frame_time_valid) {
    touch_catchup();
    return;
  }
  if (!current_apu()) return;
  audio_trace_set_producer(1);
  uint64_t ran = 0;
  bool ok = run_to_guest_chunked(rtl_apu_guest_time_now(), &ran);
  audio_trace_on_guest_sync(false, ran);
  audio_trace_set_producer(0);
  if (!ok) fprintf(stderr, "[apu] CPU-port guest-clock sync timed out\n");
}

void rtl_apu_frame_start() {
  uint64_t master = master_now();
  g_apu_frame_time_valid = true;
  g_apu_frame_start_master = master;
  g_apu_frame_clock.start_master = master;
  g_apu_frame_clock.start_apu = g_apu_frame_clock.end_apu;
}

void rtl_apu_frame_end() {
  bool timed = s_phase_ms.on();
  uint64_t t0 = timed ? halyard_host_now_ns() : 0;
  RtlApuLock();
  rtl_apu_settle_locked();
  audio_trace_set_producer(1);
  uint64_t target;
  if (g_extended_frame_timing) {
    RtlApuFrameClock &fc = g_apu_frame_clock;
    uint64_t master = master_now();
    uint64_t span = master >= fc.start_master ? (master - fc.start_master) * kApuCyclesPerFrame / kMasterClocksPerFrame : 0;
    if (span < kApuCyclesPerFrame) span = kApuCyclesPerFrame;
    target = fc.start_apu + span;
    fc.end_apu = target;
    fc.last_span = span;
  } else {
    target = (uint64_t)snes_frame_counter * kApuCyclesPerFrame;
  }
  uint64_t ran = 0;
  bool ok = run_to_guest_chunked(target, &ran);
  audio_trace_on_guest_sync(true, ran);
  audio_trace_set_producer(0);
  if (!ok) fprintf(stderr, "[apu] frame-boundary guest-clock sync timed out\n");
  RtlApuUnlock();
  if (timed) {
    s_apu_boundary_calls++;
    s_apu_boundary_ns += halyard_host_now_ns() - t0;
  }
}

// --- Observers ---

template <typename Fn>
static bool observer_add(Fn *list, int *count, Fn fn) {
  if (!fn) return false;
  for (int i = 0; i < *count; i++)
    if (list[i] == fn) return true;
  if (*count >= 8) return false;
  list[(*count)++] = fn;
  return true;
}

template <typename Fn>
static void observer_remove(Fn *list, int *count, Fn fn) {
  for (int i = 0; i < *count; i++) {
    if (list[i] != fn) continue;
    for (int j = i; j + 1 < *count; j++) list[j] = list[j + 1];
    list[--(*count)] = nullptr;
    return;
  }
}

bool RtlAddApuPortObserver(RtlApuPortObserver fn) {
  return observer_add(s_apu_port_observers, &s_apu_port_observer_count, fn);
}
bool RtlAddApuPortReadObserver(RtlApuPortReadObserver fn) {
  return observer_add(s_apu_read_observers, &s_apu_read_observer_count, fn);
}
void RtlRemoveApuPortObserver(RtlApuPortObserver fn) {
  observer_remove(s_apu_port_observers, &s_apu_port_observer_count, fn);
}
void RtlRemoveApuPortReadObserver(RtlApuPortReadObserver fn) {
  observer_remove(s_apu_read_observers, &s_apu_read_observer_count, fn);
}

uint8_t rtl_apu_port_observers_read(uint16_t address, uint8_t value) {
  uint8_t byte = value;
  for (int i = 0; i < s_apu_read_observer_count; i++)
    if (s_apu_read_observers[i] && s_apu_read_observers[i](address, &byte)) break;
  return byte;
}

int rtl_apu_port_observers_filter(uint16_t address, uint8_t value) {
  int swallowed = 0;
  for (int i = 0; i < s_apu_port_observer_count; i++)
    if (s_apu_port_observers[i] && s_apu_port_observers[i](address, value)) swallowed = 1;
  return swallowed;
}

// --- Timing queries ---

bool rtl_apu_frame_timeline_active() { return g_apu_frame_time_valid; }
void RtlEnableExtendedFrameTiming() { g_extended_frame_timing = true; }
bool rtl_apu_extended_frame_timing() { return g_extended_frame_timing; }

double RtlLastFramePeriods() {
  if (g_extended_frame_timing && g_apu_frame_clock.last_span != 0)
    return (double)g_apu_frame_clock.last_span / (double)kApuCyclesPerFrame;
  return 1.0;
}

void rtl_apu_snapshot_pacing(uint64_t *start_master, bool *valid) {
  if (start_master) *start_master = g_apu_frame_start_master;
  if (valid) *valid = g_apu_frame_time_valid;
}

void rtl_apu_restore_pacing(uint64_t start_master, bool valid) {
  g_apu_frame_start_master = start_master;
  g_apu_frame_time_valid = valid;
}

void rtl_apu_perf_snapshot(uint64_t *ns, uint64_t *calls) {
  if (ns) *ns = s_apu_boundary_ns;
  if (calls) *calls = s_apu_boundary_calls;
}

void RtlNetplayAudioReset() {}

// --- Fast upload ---

// Reads a stream byte through the cartridge mapping; the address advances within
// its bank half and moves to the next bank at the end, never past the mapping.
struct UploadStream {
  uint8_t bank;
  uint16_t addr;
  uint8_t next() {
    uint8_t v = *RomPtr((uint32_t)bank << 16 | addr);
    if (addr == 0xFFFF) {
      bank++;
      addr = 0x8000;
    } else {
      addr++;
    }
    return v;
  }
  uint16_t next16() {
    uint16_t lo = next();
    return (uint16_t)(lo | next() << 8);
  }
};

static bool upload_fail(const char *message) {
  RtlApuUnlock();
  fputs(message, stderr);
  return false;
}

bool RtlUploadSpcImageFromDpInternal(CpuState *cpu, bool set_registers, bool live) {
  const uint8_t *wram = cpu->wram;
  UploadStream in;
  uint16_t d = cpu->D;
  in.addr = (uint16_t)(wram[d] | wram[(uint16_t)(d + 1)] << 8);
  in.bank = wram[(uint16_t)(d + 2)];
  uint8_t stream_bank = in.bank;
  uint16_t stream_addr = in.addr;
  RtlApuLock();
  rtl_apu_settle_locked();
  Apu *apu = current_apu();
  if (!apu) return upload_fail("[apu] no sound unit for the SPC upload\n");
  bool ipl = apu->ipl_mapped != 0;
  if (!apu_runUntilPortQueueEmpty(apu, kUploadDrainBudget))
    return upload_fail("[apu] queued port events did not reach upload boundary\n");
  uint8_t port1 = apu->cpu_to_spc[1];
  if (!ipl && live && !apu_waitForTransferReady(apu, 1, port1, kUploadHandshakeBudget)) {
    fprintf(stderr,
            "[apu] SPC transfer-ready timeout pc=%04x stopped=%d in=%02x%02x out=%02x%02x edge=%02x%02x "
            "buf=%02x%02x\n",
            apu->spc->pc, apu->spc->stopped, apu->cpu_to_spc[0], apu->cpu_to_spc[1], apu->spc_to_cpu[0],
            apu->spc_to_cpu[1], apu->sound_ram[0], apu->sound_ram[1], apu->sound_ram[4], apu->sound_ram[5]);
    RtlApuUnlock();
    return false;
  }
  apu_clearPortQueue(apu);
  bool ended = false;
  uint16_t start = 0;
  for (int block = 0; block < 513; block++) {
    uint16_t length = in.next16();
    uint16_t dest = in.next16();
    if (length == 0) {
      start = dest;
      ended = true;
      break;
    }
    for (uint32_t i = 0; i < length; i++) apu->sound_ram[(uint16_t)(dest + i)] = in.next();
  }
  if (!ended) {
    fprintf(stderr, "[apu] bad SPC upload stream at %02X:%04X\n", stream_bank, stream_addr);
    RtlApuUnlock();
    return false;
  }
  if (ipl) {
    audio_trace_on_spc_port_read(1, port1);
    memset(apu->cpu_to_spc, 0, 4);
    memset(apu->spc_to_cpu, 0, 4);
    apu->ipl_mapped = 0;
    if (g_snes) g_snes->apu_catchup = 0;
    apu->opcode_cycles_left = 0;
    if (start != 0) {
      Spc *spc = apu->spc;
      spc->a = spc->x = spc->y = 0;
      if (spc->sp == 0) spc->sp = 0xEF;
      spc->pc = start;
    }
  } else if (!live) {
    memset(apu->cpu_to_spc, 0, 4);
    memset(apu->spc_to_cpu, 0, 4);
  } else if (!apu_finishHleTransfer(apu, start, kUploadHandshakeBudget)) {
    return upload_fail("[apu] SPC transfer terminator timed out\n");
  }
  g_apu_last_sync_cycles = g_apu_pace_cycles_estimate;
  g_apu_last_sync_master = master_now();
  RtlApuUnlock();
  if (set_registers) {
    cpu->A &= 0xFF00;
    cpu->X = 0;
    cpu->Y = 0;
    cpu->n = 0;
    cpu->z = 1;
    cpu->P = (uint8_t)((cpu->P & ~0x80) | 0x02);
  }
  return true;
}

void RtlUploadSpcImageFromDp(CpuState *cpu) { RtlUploadSpcImageFromDpInternal(cpu, false, false); }
void RtlUploadSpcImageFromDpLive(CpuState *cpu) { RtlUploadSpcImageFromDpInternal(cpu, false, true); }
bool RtlHandleSpcUpload(CpuState *cpu) { return RtlUploadSpcImageFromDpInternal(cpu, true, false); }

// ===================== Audio output =====================

constexpr int kTargetBacklog = 2136;  // a fifteenth of a second
constexpr int kFadeFrames = 64;
constexpr int kRecoveryFrames = 30;
constexpr int kRecoveryCrossfade = 128;
static constexpr double kSourceRate = 32040.0;

bool g_audio_fast_forward = false;
int g_audio_recovery_frames = 0;
int g_audio_recovery_remaining = 0;
int16_t g_audio_recovery_anchor_l = 0, g_audio_recovery_anchor_r = 0;
int16_t g_audio_last_output_l = 0, g_audio_last_output_r = 0;
bool g_rtl_speculative_frame = false;
RtlAudioProducerWait g_audio_producer_wait = nullptr;
static thread_local bool g_audio_producer_wait_active = false;

static double s_render_output_rate = kSourceRate;
static bool s_render_priming = true;
static int s_render_fade_out = 0;
static int16_t s_render_hold_l = 0, s_render_hold_r = 0;
static bool s_render_starved = false;
static int s_render_fade_pos = 0;
static double s_render_occ_ema = -1.0;
static double s_render_phase = 0.0;

// Fade-out from the held frame to silence, then silence (priming and underflow).
static void write_fade(int16_t *out, int count) {
  for (int i = 0; i < count; i++) {
    int16_t l = 0, r = 0;
    if (s_render_fade_out > 0) {
      s_render_fade_out--;
      l = (int16_t)(s_render_hold_l * s_render_fade_out / kFadeFrames);
      r = (int16_t)(s_render_hold_r * s_render_fade_out / kFadeFrames);
      if (s_render_fade_out == 0) s_render_hold_l = s_render_hold_r = 0;
    }
    out[2 * i] = l;
    out[2 * i + 1] = r;
  }
}

// Renders ring frames into out; returns how many could be supplied.
static int render_from_ring(Dsp *dsp, int16_t *out, int frames, uint32_t held) {
  double ratio = 1.0 + 0.05 * (s_render_occ_ema - kTargetBacklog) / kTargetBacklog;
  if (ratio < 0.995) ratio = 0.995;
  if (ratio > 1.005) ratio = 1.005;
  double step = kSourceRate / s_render_output_rate * ratio;
  int n = frames;
  if ((double)held < std::trunc((frames - 1) * step + s_render_phase) + 2) {
    double room = (double)held - 2 - s_render_phase;
    if (held <= 1 || room <= 0) {
      n = 0;
    } else {
      double fit = std::trunc(room / step) + 1;
      n = fit < frames ? (int)fit : frames;
    }
  }
  for (int i = 0; i < n; i++) {
    double pos = i * step + s_render_phase;
    uint32_t k = (uint32_t)pos;
    double f = pos - k;
    int16_t l0, r0, l1, r1;
    dsp_peek(dsp, k, &l0, &r0);
    dsp_peek(dsp, k + 1, &l1, &r1);
    int l = (int)(l0 + (l1 - l0) * f);
    int r = (int)(r0 + (r1 - r0) * f);
    if (s_render_starved) {
      int g = s_render_fade_pos < kFadeFrames ? s_render_fade_pos : kFadeFrames;
      l = (int16_t)l * g / kFadeFrames;
      r = (int16_t)r * g / kFadeFrames;
      if (++s_render_fade_pos > 63) s_render_starved = false;
    }
    out[2 * i] = (int16_t)l;
    out[2 * i + 1] = (int16_t)r;
  }
  if (n > 0) {
    s_render_hold_l = out[2 * (n - 1)];
    s_render_hold_r = out[2 * (n - 1) + 1];
    double end = n * step + s_render_phase;
    double whole = std::trunc(end);
    dsp_advance(dsp, (uint32_t)whole);
    s_render_phase = end - whole;
  }
  return n;
}

static void mix_in(int16_t *out, int frames, int channels) {
  msu1_mix(out, frames, s_render_output_rate);
  if (g_rtl_host_hooks.mod_audio_mix)
    g_rtl_host_hooks.mod_audio_mix(out, frames, (int)std::lround(s_render_output_rate), channels);
}

void RtlRenderAudio(int16_t *out, int frames, int channels) {
  RtlApuLock();
  if (frames <= 0 || !out) {
    mix_in(out, frames, channels);
    RtlApuUnlock();
    return;
  }
  Dsp *dsp = current_dsp();
  uint32_t held = dsp ? dsp_available(dsp) : 0;
  bool play = true;
  if (s_render_priming) {
    if (held < kTargetBacklog || s_render_fade_out != 0 || !dsp) {
      write_fade(out, frames);
      audio_trace_on_output_priming(held);
      play = false;
    } else {
      s_render_priming = false;
      s_render_starved = true;
      s_render_fade_pos = 0;
      s_render_occ_ema = held;
    }
  } else if (s_render_occ_ema < 0) {
    s_render_occ_ema = held;
  } else {
    s_render_occ_ema += (held - s_render_occ_ema) * 0.05;
  }
  if (play) {
    int n = dsp ? render_from_ring(dsp, out, frames, held) : 0;
    if (n < frames) {
      s_render_priming = true;
      s_render_starved = true;
      s_render_fade_pos = 0;
      s_render_phase = 0;
      s_render_fade_out = kFadeFrames;
      audio_trace_on_output_underflow(held, (uint32_t)(frames - n));
      write_fade(out + 2 * n, frames - n);
    }
  }
  mix_in(out, frames, channels);
  for (int i = 0; i < frames && g_audio_recovery_remaining > 0; i++) {
    int r = --g_audio_recovery_remaining;
    out[2 * i] = (int16_t)((g_audio_recovery_anchor_l * r + out[2 * i] * (kRecoveryCrossfade - r)) / kRecoveryCrossfade);
    out[2 * i + 1] =
        (int16_t)((g_audio_recovery_anchor_r * r + out[2 * i + 1] * (kRecoveryCrossfade - r)) / kRecoveryCrossfade);
  }
  g_audio_last_output_l = out[2 * (frames - 1)];
  g_audio_last_output_r = out[2 * (frames - 1) + 1];
  RtlApuUnlock();
}

void RtlSetAudioOutputRate(int hz) {
  if (hz < 8000 || hz > 192000) return;
  RtlApuLock();
  s_render_output_rate = hz;
  RtlApuUnlock();
}

double RtlAudioOutputRate() { return s_render_output_rate; }

static void start_recovery() {
  g_audio_recovery_frames = kRecoveryFrames;
  g_audio_recovery_remaining = kRecoveryCrossfade;
  g_audio_recovery_anchor_l = g_audio_last_output_l;
  g_audio_recovery_anchor_r = g_audio_last_output_r;
}

void RtlAudioSetFastForward(bool on) {
  if (on) {
    RtlApuLock();
    if (!g_audio_fast_forward) g_audio_recovery_frames = g_audio_recovery_remaining = 0;
    g_audio_fast_forward = true;
    RtlApuUnlock();
    return;
  }
  if (!g_audio_fast_forward && g_audio_recovery_frames == 0) return;
  RtlApuLock();
  if (g_audio_fast_forward) start_recovery();
  Dsp *dsp = current_dsp();
  if (dsp) {
    uint32_t before = dsp_available(dsp);
    uint32_t dropped = dsp_trimSamples(dsp, kTargetBacklog);
    if (dropped) {
      audio_trace_on_fast_forward_discard(dropped, before - dropped);
      start_recovery();
    } else if (g_audio_recovery_frames > 0) {
      g_audio_recovery_frames--;
    }
  } else if (g_audio_recovery_frames > 0) {
    g_audio_recovery_frames--;
  }
  g_audio_fast_forward = false;
  RtlApuUnlock();
}

void RtlSetSpeculativeFrame(bool on) {
  Dsp *dsp = current_dsp();
  if (!dsp) {
    g_rtl_speculative_frame = on;
    return;
  }
  RtlApuLock();
  g_rtl_speculative_frame = on;
  dsp_set_output_suppressed(current_dsp(), on);
  RtlApuUnlock();
}

bool RtlSpeculativeFrame() { return g_rtl_speculative_frame; }

uint32_t RtlAudioProducerCursor() {
  RtlApuLock();
  uint32_t cursor = dsp_output_ring_write(current_dsp());
  RtlApuUnlock();
  return cursor;
}

void RtlAudioRewindProducer(uint32_t cursor) {
  RtlApuLock();
  Dsp *dsp = current_dsp();
  if (dsp) dsp_output_ring_set_write(dsp, cursor);
  RtlApuUnlock();
}

void RtlAudioSetProducerWait(RtlAudioProducerWait wait) {
  g_audio_producer_wait = wait;
  apu_lock_set_consumer_wait(RtlAudioWaitForConsumer);
}

void RtlAudioWaitForConsumer() {
  RtlAudioProducerWait wait = g_audio_producer_wait;
  if (!wait || g_audio_fast_forward || g_rtl_speculative_frame || g_audio_producer_wait_active) return;
  g_audio_producer_wait_active = true;
  wait();
  g_audio_producer_wait_active = false;
}

void rtl_audio_output_reset() {
  g_audio_fast_forward = false;
  s_render_occ_ema = -1.0;
  s_render_phase = 0;
  s_render_priming = true;
  s_render_starved = true;
  s_render_fade_pos = 0;
  s_render_fade_out = kFadeFrames;
  g_audio_recovery_frames = 0;
  g_audio_recovery_remaining = 0;
  g_audio_recovery_anchor_l = g_audio_recovery_anchor_r = 0;
  g_audio_last_output_l = g_audio_last_output_r = 0;
}

void rtl_audio_output_restart() {
  s_render_phase = 0;
  s_render_priming = true;
  s_render_occ_ema = -1.0;
  s_render_starved = true;
  s_render_fade_pos = 0;
  s_render_fade_out = kFadeFrames;
}
