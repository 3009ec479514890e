// The audio trace (see audio_trace.h). All state is static; every ring is indexed
// by a running 64-bit count modulo its size. The hooks run on whichever thread
// drives the sound unit at that moment and take no lock of their own (their
// callers hold the audio lock); the readers copy under the audio lock.
#include "base/audio_trace.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/apu_lock.h"
#include "base/env_switch.h"

struct AudioTraceDivergence {
  uint64_t count;
  double sum_sq;
  double max_abs;
};

struct AudioTraceBrrMismatch {
  uint32_t recorded;
  int16_t diff;
  uint8_t voice;
  uint8_t index;
  int32_t context[4];
};

// The statistics record, 46 words in the order readers rely on.
struct AudioTraceStats {
  uint64_t produced, produced_p1, produced_p2;
  uint64_t dropped, drop_runs, dropped_audible;
  uint64_t consumed, ff_discarded;
  uint64_t underflows, priming, silent_emitted, consume_calls;
  uint64_t reg_writes, key_on_writes;
  uint32_t occupancy_hiwater, occupancy_last;
  uint64_t events_written, snaps_written;
  uint64_t pace_cycles, pace_calls;
  uint32_t pace_throttled, pad0;
  uint64_t sync_frame_cycles, sync_port_cycles;
  uint64_t cpu_port_writes, spc_port_reads, spc_port_reads_recorded, spc_port_writes, cpu_port_reads_recorded;
  uint64_t port_overwrites[4];
  AudioTraceDivergence shadow, faithful, brr;
  AudioTraceBrrMismatch brr_first;
  AudioTraceDivergence echo;
};
static_assert(sizeof(AudioTraceStats) == kAudioTraceStatWords * 8, "statistics record is 46 words");

struct AudioTracePair {
  int16_t left, right;
};

static AudioTracePair s_pcm[kAudioTracePcmRing];
static AudioTraceEvent s_events[kAudioTraceEventRing];
static AudioTracePortEvent s_port_ring[kAudioTracePortRing];
static uint64_t s_port_count;
static AudioTraceSnap s_snaps[kAudioTraceSnapRing];
static AudioTraceStats s_stats;
static int s_producer;
static int64_t s_open_drop_event = -1;
static AudioTraceBeamProbe s_beam_probe;
static const uint32_t *s_frame_source;

// Port freshness, per port.
static bool s_pending[4];           // non-zero value applied, not yet read by the sound CPU
static bool s_spc_side_written[4];  // applied since the sound CPU's last recorded read
static bool s_spc_read_seen[4];
static uint8_t s_spc_read_last[4];
static bool s_cpu_side_written[4];  // written by the sound CPU since the CPU's last recorded read
static bool s_cpu_read_seen[4];
static uint8_t s_cpu_read_last[4];
static bool s_spc_write_seen[4];
static uint8_t s_spc_write_last[4];

static int s_stats_mode = -1;  // -1 unread, 0 off, 1 on
static FILE *s_stats_out;
static bool s_stats_header_written;
static uint64_t s_last_snap_ms;
static uint32_t s_max_consume_chunk;
static uint64_t (*s_clock_ms)(void);

static EnvSwitch s_stats_env("HALYARD_AUDIO_STATS");

uint64_t audio_trace_wall_ms() {
  if (s_clock_ms) return s_clock_ms();
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u;
}

uint64_t audio_trace_wall_ns() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (uint64_t)ts.tv_sec * 1000000000u + (uint64_t)ts.tv_nsec;
}

void audio_trace_set_clock_for_test(uint64_t (*now_ms)(void)) { s_clock_ms = now_ms; }

void audio_trace_reset_for_test() {
  RtlApuLock();
  std::memset(s_pcm, 0, sizeof s_pcm);
  std::memset(s_events, 0, sizeof s_events);
  std::memset(s_port_ring, 0, sizeof s_port_ring);
  std::memset(s_snaps, 0, sizeof s_snaps);
  std::memset(&s_stats, 0, sizeof s_stats);
  s_port_count = 0;
  s_producer = 0;
  s_open_drop_event = -1;
  for (int i = 0; i < 4; i++) {
    s_pending[i] = s_spc_side_written[i] = s_spc_read_seen[i] = false;
    s_cpu_side_written[i] = s_cpu_read_seen[i] = s_spc_write_seen[i] = false;
  }
  if (s_stats_out && s_stats_out != stderr) std::fclose(s_stats_out);
  s_stats_out = nullptr;
  s_stats_mode = -1;
  s_stats_header_written = false;
  s_last_snap_ms = 0;
  s_max_consume_chunk = 0;
  s_stats_env.reset();
  RtlApuUnlock();
}

void audio_trace_set_producer(int tag) { s_producer = tag; }
void audio_trace_set_beam_probe(AudioTraceBeamProbe probe) { s_beam_probe = probe; }
void audio_trace_set_frame_source(const uint32_t *frame_counter) { s_frame_source = frame_counter; }

static uint32_t frame_number() { return s_frame_source ? *s_frame_source : 0; }

static AudioTraceEvent &push_event(uint8_t kind, uint32_t arg, uint8_t reg, uint8_t value) {
  AudioTraceEvent &e = s_events[s_stats.events_written % kAudioTraceEventRing];
  e.sample = s_stats.produced;
  e.arg = arg;
  e.kind = kind;
  e.reg = reg;
  e.value = value;
  e.producer = (uint8_t)s_producer;
  s_stats.events_written++;
  return e;
}

static void close_drop_run() { s_open_drop_event = -1; }

static void push_port_event(uint8_t kind, uint8_t port, uint8_t value) {
  uint32_t frame = frame_number();
  AudioTracePortEvent &p = s_port_ring[s_port_count % kAudioTracePortRing];
  p.sample = s_stats.produced;
  p.frame = frame;
  p.line = 0;
  p.dot = 0;
  if (s_beam_probe) s_beam_probe(&p.line, &p.dot);
  p.kind = kind;
  p.port = port;
  p.value = value;
  p.reserved = 0;
  s_port_count++;
  push_event(kind, frame, port, value);
}

static void open_stats_output() {
  const char *v = s_stats_env.value();
  s_stats_mode = 0;
  if (!v || !*v || std::strcmp(v, "0") == 0) return;
  if (std::strcmp(v, "1") == 0) {
    s_stats_out = stderr;
  } else {
    s_stats_out = std::fopen(v, "a");
    if (!s_stats_out) return;
  }
  s_stats_mode = 1;
}

static void write_snapshot(uint64_t now) {
  AudioTraceSnap &s = s_snaps[s_stats.snaps_written % kAudioTraceSnapRing];
  s.wall_ms = now;
  s.produced = s_stats.produced;
  s.dropped = s_stats.dropped;
  s.consumed = s_stats.consumed;
  s.occupancy = s_stats.occupancy_last;
  s_stats.snaps_written++;
  s_last_snap_ms = now;
  if (s_stats_mode < 0) open_stats_output();
  if (s_stats_mode != 1) return;
  if (!s_stats_header_written) {
    std::fputs(
        "# ms produced consumed dropped dropped_audible drop_runs underflows consume_calls occupancy hiwater "
        "prod_cpu prod_audio missing_frames priming\n",
        s_stats_out);
    s_stats_header_written = true;
  }
  const AudioTraceStats &t = s_stats;
  std::fprintf(s_stats_out, "%llu %llu %llu %llu %llu %llu %llu %llu %u %u %llu %llu %llu %llu\n",
               (unsigned long long)now, (unsigned long long)t.produced, (unsigned long long)t.consumed,
               (unsigned long long)t.dropped, (unsigned long long)t.dropped_audible, (unsigned long long)t.drop_runs,
               (unsigned long long)t.underflows, (unsigned long long)t.consume_calls, t.occupancy_last,
               t.occupancy_hiwater, (unsigned long long)t.produced_p1, (unsigned long long)t.produced_p2,
               (unsigned long long)t.silent_emitted, (unsigned long long)t.priming);
  std::fflush(s_stats_out);
}

void audio_trace_on_sample(int16_t left, int16_t right, bool dropped, uint32_t occupancy) {
  s_pcm[s_stats.produced % kAudioTracePcmRing] = {left, right};
  if (dropped) {
    if (s_open_drop_event < 0 || s_stats.events_written - (uint64_t)s_open_drop_event > kAudioTraceEventRing) {
      s_open_drop_event = (int64_t)s_stats.events_written;
      push_event(kAudioEvDropRun, 1, 0, 0);
      s_stats.drop_runs++;
    } else {
      s_events[(uint64_t)s_open_drop_event % kAudioTraceEventRing].arg++;
    }
    s_stats.dropped++;
    if (left < -256 || left > 256 || right < -256 || right > 256) s_stats.dropped_audible++;
  } else {
    close_drop_run();
  }
  s_stats.produced++;
  if (s_producer == 1) s_stats.produced_p1++;
  if (s_producer == 2) s_stats.produced_p2++;
  if (occupancy > s_stats.occupancy_hiwater) s_stats.occupancy_hiwater = occupancy;
  s_stats.occupancy_last = occupancy;
  uint64_t now = audio_trace_wall_ms();
  if (now - s_last_snap_ms >= 1000) write_snapshot(now);
}

void audio_trace_on_reg_write(uint8_t reg, uint8_t value) {
  push_event(kAudioEvRegWrite, 0, reg, value);
  s_stats.reg_writes++;
  if (reg == 0x4C && value != 0) s_stats.key_on_writes++;
  close_drop_run();
}

void audio_trace_on_consume(uint32_t old_read, uint32_t frames, uint32_t frames_left) {
  (void)old_read;
  push_event(kAudioEvConsume, frames_left, 0, 0);
  s_stats.consumed += frames;
  s_stats.consume_calls++;
  if (frames > s_max_consume_chunk) s_max_consume_chunk = frames;
  close_drop_run();
}

void audio_trace_on_fast_forward_discard(uint32_t dropped, uint32_t frames_left) {
  (void)frames_left;
  s_stats.ff_discarded += dropped;
}

void audio_trace_on_output_underflow(uint32_t occupancy, uint32_t silent_frames) {
  (void)occupancy;
  s_stats.underflows++;
  s_stats.silent_emitted += silent_frames;
}

void audio_trace_on_output_priming(uint32_t occupancy) {
  (void)occupancy;
  s_stats.priming++;
}

bool audio_trace_on_pace(bool paced, int cycles) {
  s_stats.pace_cycles += (uint64_t)(int64_t)cycles;
  s_stats.pace_calls++;
  s_stats.pace_throttled = paced ? 1 : 0;
  return paced;
}

void audio_trace_on_guest_sync(bool frame_boundary, uint64_t cycles) {
  if (frame_boundary)
    s_stats.sync_frame_cycles += cycles;
  else
    s_stats.sync_port_cycles += cycles;
}

void audio_trace_on_cpu_port_write(uint8_t port, uint8_t value) {
  port &= 3;
  s_stats.cpu_port_writes++;
  push_port_event(kAudioEvCpuPortWrite, port, value);
}

void audio_trace_on_cpu_port_apply(uint8_t port, uint8_t value) {
  port &= 3;
  if (s_pending[port]) s_stats.port_overwrites[port]++;
  s_pending[port] = value != 0;
  s_spc_side_written[port] = true;
  push_port_event(kAudioEvCpuPortApply, port, value);
}

void audio_trace_on_spc_port_read(uint8_t port, uint8_t value) {
  port &= 3;
  s_stats.spc_port_reads++;
  s_pending[port] = false;
  if (!s_spc_side_written[port] && s_spc_read_seen[port] && s_spc_read_last[port] == value) return;
  s_spc_side_written[port] = false;
  s_spc_read_seen[port] = true;
  s_spc_read_last[port] = value;
  s_stats.spc_port_reads_recorded++;
  push_port_event(kAudioEvSpcPortRead, port, value);
}

void audio_trace_on_spc_port_write(uint8_t port, uint8_t value) {
  port &= 3;
  s_stats.spc_port_writes++;
  s_cpu_side_written[port] = true;
  if (s_spc_write_seen[port] && s_spc_write_last[port] == value) return;
  s_spc_write_seen[port] = true;
  s_spc_write_last[port] = value;
  push_port_event(kAudioEvSpcPortWrite, port, value);
}

void audio_trace_on_cpu_port_read(uint8_t port, uint8_t value) {
  port &= 3;
  if (!s_cpu_side_written[port] && s_cpu_read_seen[port] && s_cpu_read_last[port] == value) return;
  s_cpu_side_written[port] = false;
  s_cpu_read_seen[port] = true;
  s_cpu_read_last[port] = value;
  s_stats.cpu_port_reads_recorded++;
  push_port_event(kAudioEvCpuPortRead, port, value);
}

static void add_divergence(AudioTraceDivergence &d, double sq, double abs_value) {
  d.count++;
  d.sum_sq += sq;
  if (abs_value > d.max_abs) d.max_abs = abs_value;
}

void audio_trace_on_shadow_div(double a, double b) {
  add_divergence(s_stats.shadow, (a * a + b * b) / 2, std::fmax(std::fabs(a), std::fabs(b)));
}
void audio_trace_on_faithful_div(double x) { add_divergence(s_stats.faithful, x * x, std::fabs(x)); }
void audio_trace_on_echo_div(double x) { add_divergence(s_stats.echo, x * x, std::fabs(x)); }

void audio_trace_on_brr_compare(int16_t diff, uint8_t voice, uint8_t index, int32_t a, int32_t b, int32_t c,
                                int32_t d) {
  double x = diff / 32768.0;
  add_divergence(s_stats.brr, x * x, std::fabs(x));
  if (diff != 0 && !s_stats.brr_first.recorded) s_stats.brr_first = {1, diff, voice, index, {a, b, c, d}};
}

void audio_trace_get_stats(uint64_t out[kAudioTraceStatWords]) {
  if (!out) return;
  RtlApuLock();
  std::memcpy(out, &s_stats, sizeof s_stats);
  RtlApuUnlock();
}

// Start and count of a copy from a ring of `ring` entries holding `total` ever written.
static uint32_t ring_window(uint64_t total, uint64_t ring, uint64_t first, uint32_t max, uint64_t *start,
                            uint64_t *oldest) {
  uint64_t old = total > ring ? total - ring : 0;
  if (oldest) *oldest = old;
  *start = first > old ? first : old;
  if (*start >= total) return 0;
  uint64_t n = total - *start;
  return (uint32_t)(n < max ? n : max);
}

uint32_t audio_trace_copy_events(uint64_t first, uint32_t max, AudioTraceEvent *items, uint64_t *oldest) {
  RtlApuLock();
  uint64_t start;
  uint32_t n = ring_window(s_stats.events_written, kAudioTraceEventRing, first, items ? max : 0, &start, oldest);
  for (uint32_t i = 0; i < n; i++) items[i] = s_events[(start + i) % kAudioTraceEventRing];
  RtlApuUnlock();
  return n;
}

uint32_t audio_trace_copy_port_events(uint64_t first, uint32_t max, AudioTracePortEvent *items, uint64_t *oldest,
                                      uint64_t *total) {
  RtlApuLock();
  uint64_t start;
  uint32_t n = ring_window(s_port_count, kAudioTracePortRing, first, items ? max : 0, &start, oldest);
  for (uint32_t i = 0; i < n; i++) items[i] = s_port_ring[(start + i) % kAudioTracePortRing];
  if (total) *total = s_port_count;
  RtlApuUnlock();
  return n;
}

uint32_t audio_trace_copy_snaps(uint64_t first, uint32_t max, AudioTraceSnap *items, uint64_t *oldest) {
  RtlApuLock();
  uint64_t start;
  uint32_t n = ring_window(s_stats.snaps_written, kAudioTraceSnapRing, first, items ? max : 0, &start, oldest);
  for (uint32_t i = 0; i < n; i++) items[i] = s_snaps[(start + i) % kAudioTraceSnapRing];
  RtlApuUnlock();
  return n;
}

void audio_trace_sample_clocks(uint64_t *produced, uint64_t *consumed) {
  if (produced) *produced = s_stats.produced;
  if (consumed) *consumed = s_stats.consumed;
}

uint32_t audio_trace_consume_quantum() { return s_max_consume_chunk > 534 ? s_max_consume_chunk : 534; }

static void put_u16(uint8_t *p, uint16_t v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
}
static void put_u32(uint8_t *p, uint32_t v) {
  put_u16(p, (uint16_t)v);
  put_u16(p + 2, (uint16_t)(v >> 16));
}

int audio_trace_dump_wav(const char *path, uint64_t first, uint64_t max, uint64_t *out_first, uint64_t *out_count) {
  if (out_first) *out_first = 0;
  if (out_count) *out_count = 0;
  if (!path || !*path) return -1;
  uint64_t limit = (max >= 1 && max <= kAudioTracePcmRing) ? max : kAudioTracePcmRing;
  uint8_t *data = (uint8_t *)std::malloc((size_t)limit * 4);
  if (!data) {
    std::fprintf(stderr, "audio_trace_dump_wav: out of memory for %llu samples\n", (unsigned long long)limit);
    return -1;
  }
  RtlApuLock();
  uint64_t produced = s_stats.produced;
  uint64_t oldest = produced > kAudioTracePcmRing ? produced - kAudioTracePcmRing : 0;
  uint64_t start = (first >= oldest && first <= produced) ? first : oldest;
  uint64_t count = produced - start < limit ? produced - start : limit;
  for (uint64_t i = 0; i < count; i++) {
    const AudioTracePair &p = s_pcm[(start + i) % kAudioTracePcmRing];
    put_u16(data + i * 4, (uint16_t)p.left);
    put_u16(data + i * 4 + 2, (uint16_t)p.right);
  }
  RtlApuUnlock();

  uint8_t h[44];
  std::memcpy(h, "RIFF", 4);
  put_u32(h + 4, (uint32_t)(36 + 4 * count));
  std::memcpy(h + 8, "WAVEfmt ", 8);
  put_u32(h + 16, 16);
  put_u16(h + 20, 1);
  put_u16(h + 22, 2);
  put_u32(h + 24, 32040);
  put_u32(h + 28, 32040 * 4);
  put_u16(h + 32, 4);
  put_u16(h + 34, 16);
  std::memcpy(h + 36, "data", 4);
  put_u32(h + 40, (uint32_t)(4 * count));

  FILE *f = std::fopen(path, "wb");
  if (!f) {
    std::fprintf(stderr, "audio_trace_dump_wav: cannot open %s\n", path);
    std::free(data);
    return -1;
  }
  bool ok = std::fwrite(h, 1, sizeof h, f) == sizeof h;
  if (ok && count) ok = std::fwrite(data, 4, (size_t)count, f) == (size_t)count;
  if (std::fclose(f) != 0) ok = false;
  std::free(data);
  if (!ok) {
    std::fprintf(stderr, "audio_trace_dump_wav: write failed for %s\n", path);
    std::remove(path);
    return -1;
  }
  if (out_first) *out_first = start;
  if (out_count) *out_count = count;
  return 0;
}
