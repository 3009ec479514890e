// The MSU-1 media chip: register file at $2000-$2007, the ".msu" data file and
// the PCM track files, and the mixer that resamples the playing 44,100 Hz track
// into the host buffer. Set up by the runtime at game registration (msu1_init),
// reached through the register shims and mixed by the audio output.
#include "console/msu1.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/apu_lock.h"
#include "base/env_switch.h"

struct Msu1State {
  bool configured;
  bool base_from_rom;
  bool base_known;
  char base[1024];
  FILE *track_file;
  uint32_t loop_frame;
  uint32_t data_offset;
  bool playing, repeat, track_missing;
  uint8_t volume;
  uint16_t track;
  FILE *data_file;
  bool data_open_tried;
  uint8_t seek[4];
};

static const char kMsuId[6] = {'S', '-', 'M', 'S', 'U', '1'};
constexpr int kMaxPrefixes = 16;
constexpr size_t kMixCarry = 8;

static Msu1State s_msu;
static EnvSwitch s_msu1_switch("HALYARD_MSU1");
static int16_t *s_mix_buf = nullptr;
static size_t s_mix_buf_cap = 0;
static double s_mix_phase = 0;
static int16_t s_mix_carry[kMixCarry * 2];
static int s_mix_carry_count = 0;
static Msu1TrackResolver s_track_resolver = nullptr;
static void *s_track_context = nullptr;

static void copy_path(char *dst, const char *src, size_t cap) {
  size_t n = strlen(src);
  if (n > cap - 1) n = cap - 1;
  memcpy(dst, src, n);
  dst[n] = '\0';
}

static bool is_directory(const char *path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// A base naming a folder becomes "<folder>/<prefix>" of the prefix with the most
// "<prefix>-<n>.pcm" files in it.
static void resolve_base_if_dir() {
  if (!is_directory(s_msu.base)) return;
  char dir[1024];
  copy_path(dir, s_msu.base, sizeof(dir));
  size_t len = strlen(dir);
  while (len > 1 && (dir[len - 1] == '/' || dir[len - 1] == '\\')) dir[--len] = '\0';
  DIR *d = opendir(dir);
  if (!d) return;
  static char prefixes[kMaxPrefixes][1023];
  int counts[kMaxPrefixes] = {0};
  int used = 0;
  while (struct dirent *e = readdir(d)) {
    const char *name = e->d_name;
    size_t n = strlen(name);
    if (n <= 6) continue;
    const char *ext = name + n - 4;
    if (!(ext[0] == '.' && tolower((unsigned char)ext[1]) == 'p' && tolower((unsigned char)ext[2]) == 'c' &&
          tolower((unsigned char)ext[3]) == 'm'))
      continue;
    const char *p = ext;
    while (p > name && isdigit((unsigned char)p[-1])) p--;
    if (p == ext || p - 1 <= name || p[-1] != '-') continue;
    size_t plen = (size_t)(p - 1 - name);
    if (plen > 1022) continue;
    int found = -1;
    for (int i = 0; i < used; i++)
      if (strlen(prefixes[i]) == plen && memcmp(prefixes[i], name, plen) == 0) found = i;
    if (found >= 0) {
      counts[found]++;
    } else if (used < kMaxPrefixes) {
      memcpy(prefixes[used], name, plen);
      prefixes[used][plen] = '\0';
      counts[used++] = 1;
    }
  }
  closedir(d);
  if (used == 0) return;
  int best = 0;
  for (int i = 1; i < used; i++)
    if (counts[i] > counts[best]) best = i;
  std::string joined = std::string(dir) + "/" + prefixes[best];
  copy_path(s_msu.base, joined.c_str(), sizeof(s_msu.base));
  printf("[MSU-1] pack base auto-detected: %s (%d tracks)\n", s_msu.base, counts[best]);
  fflush(stdout);
}

static bool word_is(const char *value, const char *word) {
  for (; *value && *word; value++, word++)
    if (tolower((unsigned char)*value) != *word) return false;
  return *value == '\0' && *word == '\0';
}

void msu1_init() {
  if (s_msu.track_file) fclose(s_msu.track_file);
  if (s_msu.data_file) fclose(s_msu.data_file);
  memset(&s_msu, 0, sizeof(s_msu));
  s_msu.volume = 255;
  s_mix_phase = 0;
  s_mix_carry_count = 0;
  // Read again at every init: the chip is set up once per game registration.
  s_msu1_switch.reset();
  const char *v = s_msu1_switch.value();
  if (!v || !*v) return;
  s_msu.configured = true;
  if (word_is(v, "1") || word_is(v, "on") || word_is(v, "true") || word_is(v, "auto")) {
    s_msu.base_from_rom = true;
    printf("[MSU-1] enabled: base='%s'\n", "(awaiting ROM path)");
  } else {
    copy_path(s_msu.base, v, sizeof(s_msu.base));
    s_msu.base_known = true;
    resolve_base_if_dir();
    printf("[MSU-1] enabled: base='%s'\n", s_msu.base);
  }
  fflush(stdout);
}

void msu1_set_rom_path(const char *rom_path) {
  if (!s_msu.configured || !s_msu.base_from_rom || s_msu.base_known || !rom_path || !*rom_path) return;
  copy_path(s_msu.base, rom_path, sizeof(s_msu.base));
  char *dot = strrchr(s_msu.base, '.');
  char *slash = strrchr(s_msu.base, '/');
  char *bslash = strrchr(s_msu.base, '\\');
  if (dot && (!slash || dot > slash) && (!bslash || dot > bslash)) *dot = '\0';
  s_msu.base_known = true;
}

bool msu1_enabled() { return s_msu.configured && s_msu.base_known; }

static void open_data_file() {
  if (s_msu.data_open_tried) return;
  s_msu.data_open_tried = true;
  char path[1100];
  snprintf(path, sizeof(path), "%s.msu", s_msu.base);
  s_msu.data_file = fopen(path, "rb");
}

uint8_t msu1_read(uint16_t address) {
  if (!msu1_enabled()) return 0;
  RtlApuLock();
  uint8_t v = 0;
  switch (address & 7) {
    case 0:
      v = (uint8_t)(1 | s_msu.track_missing << 3 | s_msu.playing << 4 | s_msu.repeat << 5);
      break;
    case 1: {
      open_data_file();
      int c = s_msu.data_file ? fgetc(s_msu.data_file) : EOF;
      v = c == EOF ? 0 : (uint8_t)c;
      break;
    }
    default: v = (uint8_t)kMsuId[(address & 7) - 2]; break;
  }
  RtlApuUnlock();
  return v;
}

static void open_track() {
  if (s_msu.track_file) fclose(s_msu.track_file);
  s_msu.track_file = nullptr;
  s_msu.playing = false;
  s_msu.track_missing = false;
  s_mix_phase = 0;
  s_mix_carry_count = 0;
  char path[kMsu1ResolverPathSize];
  bool have_path;
  if (s_track_resolver) {
    path[0] = '\0';
    have_path = s_track_resolver(s_track_context, s_msu.base, s_msu.track, path, sizeof(path)) && path[0] &&
                memchr(path, '\0', sizeof(path)) != nullptr;
  } else {
    have_path = snprintf(path, sizeof(path), "%s-%u.pcm", s_msu.base, (unsigned)s_msu.track) < (int)sizeof(path);
  }
  FILE *f = have_path ? fopen(path, "rb") : nullptr;
  if (!f) {
    s_msu.track_missing = true;
    return;
  }
  uint8_t header[8];
  if (fread(header, 1, 8, f) == 8 && memcmp(header, "MSU1", 4) == 0) {
    s_msu.data_offset = 8;
    s_msu.loop_frame = (uint32_t)(header[4] | header[5] << 8 | header[6] << 16 | (uint32_t)header[7] << 24);
  } else {
    s_msu.data_offset = 0;
    s_msu.loop_frame = 0;
    fseek(f, 0, SEEK_SET);
  }
  s_msu.track_file = f;
}

void msu1_write(uint16_t address, uint8_t value) {
  if (!msu1_enabled()) return;
  RtlApuLock();
  switch (address & 7) {
    case 0: case 1: case 2: s_msu.seek[address & 7] = value; break;
    case 3:
      s_msu.seek[3] = value;
      open_data_file();
      if (s_msu.data_file) {
        long offset = (long)(s_msu.seek[0] | s_msu.seek[1] << 8 | s_msu.seek[2] << 16 | (uint32_t)s_msu.seek[3] << 24);
        fseek(s_msu.data_file, offset, SEEK_SET);
      }
      break;
    case 4: s_msu.track = value; break;
    case 5:
      s_msu.track = (uint16_t)(value << 8 | (s_msu.track & 0xFF));
      open_track();
      break;
    case 6: s_msu.volume = value; break;
    case 7:
      s_msu.repeat = (value >> 1) & 1;
      s_msu.playing = (value & 1) && s_msu.track_file && !s_msu.track_missing;
      break;
  }
  RtlApuUnlock();
}

// Reads whole 4-byte frames into dst; returns the frames read.
static size_t read_frames(int16_t *dst, size_t frames) {
  size_t got = 0;
  uint8_t raw[4];
  while (got < frames && fread(raw, 1, 4, s_msu.track_file) == 4) {
    dst[2 * got] = (int16_t)(raw[0] | raw[1] << 8);
    dst[2 * got + 1] = (int16_t)(raw[2] | raw[3] << 8);
    got++;
  }
  return got;
}

void msu1_mix(int16_t *out, int frames, double output_rate) {
  if (!s_msu.configured || !s_msu.base_known || !s_msu.playing || !s_msu.track_file || frames <= 0 || !out) return;
  double step = output_rate < 1 ? 1.0 : 44100.0 / output_rate;
  long need_l = (long)((frames - 1) * step + s_mix_phase) + 2;
  size_t need = need_l < 2 ? 2 : (size_t)need_l;
  if (need > s_mix_buf_cap) {
    int16_t *grown = (int16_t *)realloc(s_mix_buf, need * 2 * sizeof(int16_t));
    if (!grown) return;
    s_mix_buf = grown;
    s_mix_buf_cap = need;
  }
  size_t have = (size_t)s_mix_carry_count < need ? (size_t)s_mix_carry_count : need;
  memcpy(s_mix_buf, s_mix_carry, have * 2 * sizeof(int16_t));
  have += read_frames(s_mix_buf + 2 * have, need - have);
  if (have < need && s_msu.repeat &&
      fseek(s_msu.track_file, (long)s_msu.data_offset + 4L * s_msu.loop_frame, SEEK_SET) == 0) {
    have += read_frames(s_mix_buf + 2 * have, need - have);
  }
  if (have < need) {
    memset(s_mix_buf + 2 * have, 0, (need - have) * 2 * sizeof(int16_t));
    s_msu.playing = false;
  }
  if (s_msu.volume != 0) {
    for (int i = 0; i < frames; i++) {
      double pos = i * step + s_mix_phase;
      size_t k = (size_t)pos;
      double f = pos - (double)k;
      size_t k0 = k < need - 1 ? k : need - 1, k1 = k + 1 < need - 1 ? k + 1 : need - 1;
      for (int ch = 0; ch < 2; ch++) {
        int s0 = s_mix_buf[2 * k0 + ch], s1 = s_mix_buf[2 * k1 + ch];
        int sample = (int)(s0 + (s1 - s0) * f);
        int v = out[2 * i + ch] + sample * s_msu.volume / 255;
        out[2 * i + ch] = (int16_t)(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
      }
    }
  }
  double end = frames * step + s_mix_phase;
  size_t used = (size_t)end < need ? (size_t)end : need;
  size_t carry = need - used > kMixCarry ? kMixCarry : need - used;
  memcpy(s_mix_carry, s_mix_buf + 2 * used, carry * 2 * sizeof(int16_t));
  s_mix_carry_count = (int)carry;
  s_mix_phase = end - (double)used;
}

void msu1_set_track_resolver(Msu1TrackResolver resolver, void *context) {
  RtlApuLock();
  s_track_resolver = resolver;
  s_track_context = context;
  RtlApuUnlock();
}
