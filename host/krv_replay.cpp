// Input replays (see krv_replay.h). Segment index format, one item per line:
//   KRV3REPLAY 1 / BUILD <version> <build> <engine> / ROM <fnv> / MODS <fnv>
//   S <offset> <size> <fnv>        a checkpoint in the ".sav" file
//   I <frame> <input> <flags> <width> 0   the input of one frame
//   H <frame> <wram> <cgram> <oam> <vram> the memories' digests after it
#include "host/krv_replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "console/cart.h"
#include "console/ppu.h"
#include "console/ppu_widescreen.h"
#include "console/snes.h"
#include "host/config.h"
#include "host/exe_paths.h"
#include "host/host_control.h"
#include "host/present.h"
#include "host/replay_writer.h"
#include "host/snes_runahead.h"
#include "runtime/common_rtl.h"
#include "runtime/program_module.h"
#include "runtime/rtl_audio.h"
#include "runtime/rtl_game.h"
#include "runtime/snapshot.h"

namespace {

enum : uint32_t {
  kSegmentFrames = 600,
  kMaxSegments = 360,
  kCheckpointMax = 2u * 1024 * 1024,
  kSegmentStatesMax = 16u * 1024 * 1024,
  kPathMax = 1280,
  kDirMax = 1024,
  kLineMax = 256,
  kWramSize = 0x20000,
  kCgramSize = 512,
  kOamSize = 544,
  kVramSize = 0x10000,
  kFlagsAllowed = 0x2D,
};
constexpr char kVersion[] = "0.1.1";
constexpr char kSuffixes[5][12] = {"", ".sav", ".config.ini", ".mods.toml", ".mods.txt"};
static_assert(offsetof(Ppu, oam_high) == offsetof(Ppu, oam) + 512, "OAM digest reads low and high table as one");

// Recording.
struct Recorder {
  bool enabled = false;  // the switch (environment or KrvReplayEnable)
  bool recording = false;
  bool pending = false;
  bool failed = false;
  bool suspended_reported = false;
  bool error_reported = false;
  bool announced = false;
  SnesReplayWriter *writer = nullptr;
  char stem[kDirMax + 64] = "";
  char path[kPathMax] = "";
  uint32_t segment = 0;
  uint32_t oldest_segment = 1;
  uint32_t rows = 0;
  uint64_t history_sizes[kMaxSegments] = {};
  uint64_t history_bytes = 0;
  uint64_t segment_state_bytes = 0;
  uint32_t next_frame = 0;
  uint64_t generation = 0;
  uint64_t loads_at_record = 0;
};

// Playback.
struct Playback {
  bool playing = false;
  bool finished = false;
  bool failed = false;
  bool pending = false;
  bool header_checked = false;
  bool checkpointed = false;
  FILE *stream = nullptr;
  FILE *states = nullptr;
  char path[kPathMax] = "";
  uint32_t rows = 0;
  int width = 256;
  uint32_t next_frame = 0;
  uint32_t expected[4] = {};
};

Recorder s_rec;
Playback s_play;
uint64_t s_state_loads = 0;
uint32_t s_rom_identity = 0;
char s_build[80] = "unknown";
char s_config_path[kPathMax] = "";
uint64_t s_history_limit = 0;
bool s_switches_read = false;
bool s_exit_registered = false;
uint8_t *s_snapshot = nullptr;
size_t s_snapshot_capacity = 0;

uint32_t Fnv(const void *data, size_t size) { return replay_fnv1a32(kFnv1aBasis, data, size); }

// The effective mod set as text: this build runs without mods.
const char *ModSetText() { return ""; }

const char *EngineDigest() {
  const ProgramModule *m = snes_program_module_active();
  if (!m || !m->identity || !*m->identity) m = &g_program_module;
  return m->identity && *m->identity ? m->identity : "unknown";
}

void ReadSwitches() {
  if (s_switches_read) return;
  s_switches_read = true;
  const char *record = std::getenv("KRV_REPLAY_RECORD");
  s_rec.enabled = !(record && record[0] == '0');
  s_history_limit = 256;
  const char *mib = std::getenv("KRV_REPLAY_HISTORY_MIB");
  if (mib && *mib) {
    char *end = nullptr;
    long v = std::strtol(mib, &end, 10);
    if (*end == '\0' && v >= 2 && v <= 256 && std::isdigit((unsigned char)mib[0])) s_history_limit = (uint64_t)v;
  }
  s_history_limit *= 1024 * 1024;
}

bool Snapshot(size_t size) {
  if (size <= s_snapshot_capacity) return true;
  uint8_t *p = static_cast<uint8_t *>(std::realloc(s_snapshot, size));
  if (!p) return false;
  s_snapshot = p;
  s_snapshot_capacity = size;
  return true;
}

// ---- Folders ----

bool MakeFolders(const char *dir, mode_t mode) {
  char part[kDirMax];
  size_t n = std::strlen(dir);
  if (n == 0 || n >= sizeof part) return false;
  for (size_t i = 1; i <= n; i++) {
    if (i < n && dir[i] != '/') continue;
    std::memcpy(part, dir, i);
    part[i] = '\0';
    if (mkdir(part, mode) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return stat(dir, &st) == 0 && S_ISDIR(st.st_mode);
}

// Probes a folder by creating and removing a fresh file in it.
bool Writable(const char *dir) {
  char probe[kDirMax + 64];
  int n = std::snprintf(probe, sizeof probe, "%s/.krv3-replay-%ld", dir, (long)getpid());
  if (n < 0 || (size_t)n >= sizeof probe) return false;
  int fd = open(probe, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  unlink(probe);
  return true;
}

// The fallback under the temporary folder: private to this user (mode 0700, owner checked).
bool PrivateFolder(char *out, size_t size) {
  char base[kDirMax];
  if (!halyard_private_temp_dir("Korvane3Halyard", base, sizeof base)) return false;
  int n = std::snprintf(out, size, "%s/logs", base);
  if (n < 0 || (size_t)n >= size) return false;
  if (mkdir(out, 0700) != 0 && errno != EEXIST) return false;
  struct stat st;
  return lstat(out, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

bool ReplayFolder(char *out, size_t size) {
  const char *env = std::getenv("KRV_REPLAY_DIR");
  if (env && *env) {
    if (std::strlen(env) >= kDirMax || !MakeFolders(env, 0755)) return false;
    std::snprintf(out, size, "%s", env);
    return true;
  }
  if (halyard_exe_dir_path("logs", out, size) && MakeFolders(out, 0755) && Writable(out)) return true;
  return PrivateFolder(out, size) && Writable(out);
}

// ---- Recording ----

void Fail(const char *reason);

bool InitStem() {
  if (s_rec.stem[0]) return true;
  char dir[kDirMax] = "", absolute[kDirMax];
  if (!ReplayFolder(dir, sizeof dir) || !halyard_abspath(dir, absolute, sizeof absolute)) {
    std::fprintf(stderr, "[krv3-replay] %s: %s\n", dir, "cannot create replay directory");
    s_rec.failed = true;
    return false;
  }
  char when[32] = "session";
  std::time_t now = std::time(nullptr);
  std::tm local;
  if (now != (std::time_t)-1 && localtime_r(&now, &local)) std::strftime(when, sizeof when, "%Y%m%d-%H%M%S", &local);
  std::snprintf(s_rec.stem, sizeof s_rec.stem, "%s/krv3-replay-%s-%ld", absolute, when, (long)getpid());
  if (!s_exit_registered) {
    s_exit_registered = true;
    std::atexit(KrvReplayShutdown);
  }
  return true;
}

void SegmentFile(char *out, size_t size, uint32_t segment, const char *suffix) {
  std::snprintf(out, size, "%s-%06u.replay%s", s_rec.stem, segment, suffix);
}

void RemoveOldestSegment() {
  char file[kPathMax + 16];
  for (const char *suffix : kSuffixes) {
    SegmentFile(file, sizeof file, s_rec.oldest_segment, suffix);
    SnesReplayWriterRemove(s_rec.writer, file);
  }
  uint64_t &slot = s_rec.history_sizes[s_rec.oldest_segment % kMaxSegments];
  s_rec.history_bytes -= slot;
  slot = 0;
  s_rec.oldest_segment++;
}

void ReportWriterError() {
  const char *error = SnesReplayWriterError(s_rec.writer);
  if (!error || s_rec.error_reported) return;
  s_rec.error_reported = true;
  std::fprintf(stderr, "[krv3-replay] %s; capture stopped\n", error);
}

void CloseRecording() {
  if (s_rec.recording) SnesReplayWriterEnd(s_rec.writer);
  s_rec.recording = false;
  s_rec.pending = false;
  ReportWriterError();
}

void DestroyWriter() {
  if (!s_rec.writer) return;
  const char *error = SnesReplayWriterDestroy(s_rec.writer);
  if (error && !s_rec.error_reported) std::fprintf(stderr, "[krv3-replay] %s; capture stopped\n", error);
  s_rec.error_reported = true;
  s_rec.writer = nullptr;
}

// A writer refusal: fails with the writer's own text.
void FailWriter() {
  const char *error = SnesReplayWriterError(s_rec.writer);
  s_rec.error_reported = true;  // reported by the failure line
  Fail(error ? error : "replay file write failed");
}

bool StartSegment() {
  CloseRecording();
  if (s_rec.failed || !InitStem()) return false;
  if (!s_rec.writer && !(s_rec.writer = SnesReplayWriterCreate())) {
    Fail("cannot start replay writer");
    return false;
  }
  s_rec.segment++;
  while (s_rec.segment - s_rec.oldest_segment >= kMaxSegments) RemoveOldestSegment();
  s_rec.history_sizes[s_rec.segment % kMaxSegments] = 0;
  s_rec.segment_state_bytes = 0;
  s_rec.rows = 0;
  SegmentFile(s_rec.path, sizeof s_rec.path, s_rec.segment, "");
  s_rec.next_frame = snes_frame_counter;
  s_rec.generation = RtlStateGeneration();
  if (!s_config_path[0] && !halyard_abspath("config.ini", s_config_path, sizeof s_config_path)) s_config_path[0] = '\0';
  char mods[kPathMax];
  if (!halyard_abspath("mods/preloaded/state.toml", mods, sizeof mods)) {
    Fail("cannot save the active mod selection");
    return false;
  }
  const char *text = ModSetText();
  char header[512];
  std::snprintf(header, sizeof header, "KRV3REPLAY 1\nBUILD %s %s %s\nROM %08x\nMODS %u\n", kVersion, s_build,
                EngineDigest(), s_rom_identity, Fnv(text, std::strlen(text)));
  if (!SnesReplayWriterBegin(s_rec.writer, s_rec.path, header, s_config_path, mods, text)) {
    FailWriter();
    return false;
  }
  s_rec.recording = true;
  if (!s_rec.announced) {
    s_rec.announced = true;
    std::fprintf(stderr,
                 "[krv3-replay] recording %s (background writer; up to one hour, bounded checkpoint storage; attach "
                 "all segments and sidecars)\n",
                 s_rec.path);
  }
  return true;
}

bool Checkpoint() {
  size_t size = RtlSaveSnapshotToMemory(nullptr, 0);
  if (size < 1 || size > kCheckpointMax || s_rec.segment_state_bytes + size > kSegmentStatesMax) return false;
  if (!Snapshot(size)) return false;
  size = RtlSaveSnapshotToMemory(s_snapshot, s_snapshot_capacity);
  if (size == 0) return false;
  while (s_rec.oldest_segment < s_rec.segment && s_rec.history_bytes + size > s_history_limit) RemoveOldestSegment();
  if (!SnesReplayWriterSnapshot(s_rec.writer, s_snapshot, size)) return false;
  s_rec.segment_state_bytes += size;
  s_rec.history_bytes += size;
  s_rec.history_sizes[s_rec.segment % kMaxSegments] += size;
  return true;
}

uint32_t FrameFlags() {
  uint32_t flags = 0;
  if (g_config.widescreen) flags |= 1u;
  if (g_config.new_renderer) flags |= 4u;
  if (g_config.no_sprite_limits) flags |= 8u;
  if (rtl_apu_extended_frame_timing()) flags |= 0x20u;
  return flags;
}

void RecordBegin(uint32_t input) {
  if (!s_rec.enabled || s_rec.failed) return;
  if (SnesReplayWriterError(s_rec.writer)) {
    FailWriter();
    return;
  }
  if (snes_runahead_active() || RtlSpeculativeFrame()) {
    if (!s_rec.suspended_reported) {
      s_rec.suspended_reported = true;
      std::fprintf(stderr, "[krv3-replay] capture suspended: run-ahead/speculative rendering is not supported\n");
    }
    CloseRecording();
    return;
  }
  bool discontinuity = snes_frame_counter != s_rec.next_frame || RtlStateGeneration() != s_rec.generation ||
                       s_state_loads != s_rec.loads_at_record;
  bool checkpoint = discontinuity;
  uint64_t segment_cap = std::min<uint64_t>(s_history_limit, kSegmentStatesMax) - kCheckpointMax;
  if (!s_rec.recording || s_rec.rows >= kSegmentFrames || (discontinuity && s_rec.segment_state_bytes > segment_cap)) {
    if (!StartSegment()) return;
    checkpoint = true;
  }
  if (checkpoint && !Checkpoint()) {
    if (SnesReplayWriterError(s_rec.writer))
      FailWriter();
    else
      Fail("cannot serialize machine checkpoint");
    return;
  }
  s_rec.generation = RtlStateGeneration();
  s_rec.loads_at_record = s_state_loads;
  char line[96];
  std::snprintf(line, sizeof line, "I %u %08x %02x %d %d\n", snes_frame_counter, input, FrameFlags(),
                halyard_desktop_frame_width(), 0);
  if (!SnesReplayWriterLine(s_rec.writer, line)) {
    FailWriter();
    return;
  }
  s_rec.pending = true;
  s_rec.next_frame = snes_frame_counter + 1;
}

void RecordEnd() {
  if (!s_rec.pending) return;
  s_rec.pending = false;
  const uint8_t *oam = reinterpret_cast<const uint8_t *>(g_ppu->oam);
  if (!SnesReplayWriterFrame(s_rec.writer, snes_frame_counter, g_ram, kWramSize,
                             reinterpret_cast<const uint8_t *>(g_ppu->cgram), kCgramSize, oam, kOamSize,
                             reinterpret_cast<const uint8_t *>(g_ppu->vram), kVramSize)) {
    FailWriter();
    return;
  }
  s_rec.rows++;
}

// ---- Playback ----

void ClosePlaybackFiles() {
  if (s_play.stream) std::fclose(s_play.stream);
  if (s_play.states) std::fclose(s_play.states);
  s_play.stream = s_play.states = nullptr;
}

void Fail(const char *reason) {
  bool playing = s_play.playing;
  std::fprintf(stderr, "[krv3-replay] %s: %s\n", playing ? s_play.path : s_rec.path, reason);
  if (playing) {
    s_play.failed = true;
    s_play.pending = false;
  } else {
    s_rec.failed = true;
    s_rec.pending = false;
    if (s_rec.recording) SnesReplayWriterEnd(s_rec.writer);
    s_rec.recording = false;
  }
  ClosePlaybackFiles();
}

void Finish() {
  ClosePlaybackFiles();
  s_play.finished = true;
  s_play.pending = false;
  std::fprintf(stderr, "[krv3-replay] all recorded checkpoints matched\n");
}

enum class Read { kLine, kEnd, kError, kLong };

// One line without its line end; longer lines than the buffer are refused.
Read ReadLine(FILE *f, char line[kLineMax]) {
  if (!std::fgets(line, kLineMax, f)) return std::ferror(f) ? Read::kError : Read::kEnd;
  size_t n = std::strlen(line);
  if (n > 0 && line[n - 1] == '\n') {
    line[n - 1] = '\0';
    return Read::kLine;
  }
  if (std::feof(f)) return Read::kLine;
  return Read::kLong;
}

// Splits a line into its tag word and exactly `count` more blank-separated words.
bool Words(char *line, const char *tag, char *words[], int count) {
  char *save = nullptr;
  char *first = strtok_r(line, " ", &save);
  if (!first || std::strcmp(first, tag) != 0) return false;
  for (int i = 0; i < count; i++) {
    words[i] = strtok_r(nullptr, " ", &save);
    if (!words[i]) return false;
  }
  return strtok_r(nullptr, " ", &save) == nullptr;
}

// A whole word as an unsigned number of at most 32 bits (base 10 or 16), or signed.
bool Unsigned(const char *word, int base, uint32_t *out) {
  if (!std::isxdigit((unsigned char)word[0])) return false;
  char *end = nullptr;
  errno = 0;
  unsigned long long v = std::strtoull(word, &end, base);
  if (errno || *end || v > 0xFFFFFFFFull) return false;
  *out = (uint32_t)v;
  return true;
}

bool Signed(const char *word, int *out) {
  const char *digits = word[0] == '-' ? word + 1 : word;
  uint32_t v;
  if (!std::isdigit((unsigned char)digits[0]) || !Unsigned(digits, 10, &v) || v > 0x7FFFFFFF) return false;
  *out = word[0] == '-' ? -(int)v : (int)v;
  return true;
}

bool CheckHeader() {
  char line[kLineMax];
  char *w[3];
  uint32_t version = 0, rom = 0, mods = 0;
  char recorded[3][80];
  bool ok = ReadLine(s_play.stream, line) == Read::kLine && Words(line, "KRV3REPLAY", w, 1) &&
            Unsigned(w[0], 10, &version) && version == 1;
  ok = ok && ReadLine(s_play.stream, line) == Read::kLine && Words(line, "BUILD", w, 3);
  for (int i = 0; ok && i < 3; i++) {
    ok = std::strlen(w[i]) < sizeof recorded[i];
    if (ok) std::strcpy(recorded[i], w[i]);
  }
  ok = ok && ReadLine(s_play.stream, line) == Read::kLine && Words(line, "ROM", w, 1) && Unsigned(w[0], 16, &rom) &&
       g_snes && rom == s_rom_identity;
  ok = ok && ReadLine(s_play.stream, line) == Read::kLine && Words(line, "MODS", w, 1) && Unsigned(w[0], 10, &mods);
  if (!ok) {
    Fail("invalid header or different ROM");
    return false;
  }
  std::fprintf(stderr, "[krv3-replay] recorded build %s revision %s engine %s; replay build %s revision %s engine %s\n",
               recorded[0], recorded[1], recorded[2], kVersion, s_build, EngineDigest());
  const char *text = ModSetText();
  if (Fnv(text, std::strlen(text)) != mods) {
    Fail("enable the recorded mods and options before replay");
    return false;
  }
  if (snes_runahead_active()) {
    Fail("disable run-ahead before replay");
    return false;
  }
  char states[kPathMax + 8];
  std::snprintf(states, sizeof states, "%s.sav", s_play.path);
  if (!(s_play.states = std::fopen(states, "rb"))) {
    Fail("cannot open checkpoint file");
    return false;
  }
  s_play.header_checked = true;
  return true;
}

// Loads a checkpoint record's bytes, checked against its digest and by the snapshot loader.
bool LoadCheckpoint(char *line) {
  char *w[3];
  uint32_t offset, size, digest;
  if (!Words(line, "S", w, 3) || !Unsigned(w[0], 10, &offset) || !Unsigned(w[1], 10, &size) ||
      !Unsigned(w[2], 16, &digest))
    return false;
  if (offset > kSegmentStatesMax || size < 1 || size > kCheckpointMax || !Snapshot(size)) return false;
  if (std::fseek(s_play.states, (long)offset, SEEK_SET) != 0) return false;
  if (std::fread(s_snapshot, 1, size, s_play.states) != size || Fnv(s_snapshot, size) != digest) return false;
  return RtlLoadSnapshotFromMemory(s_snapshot, size);
}

void ApplyFlags(uint32_t flags, int width) {
  g_ws_extra = width / 2 - 128;
  g_ws_active = g_ws_extra != 0;
  if (g_ppu) PpuSetExtraSpace(g_ppu, (uint16_t)g_ws_extra);
  // Only changes go to the host: a change of widescreen is written to the configuration.
  if ((g_config.widescreen != 0) != ((flags & 1u) != 0)) halyard_desktop_set_widescreen(flags & 1u);
  if ((g_config.new_renderer != 0) != ((flags & 4u) != 0)) halyard_desktop_set_new_renderer((flags >> 2) & 1u);
  g_config.no_sprite_limits = (flags >> 3) & 1u;
  if (flags & 0x20u) RtlEnableExtendedFrameTiming();
}

bool PlaybackBegin(uint32_t *input) {
  if (s_play.finished || s_play.failed) return false;
  if (!s_play.header_checked && !CheckHeader()) return false;
  char line[kLineMax];
  Read r = ReadLine(s_play.stream, line);
  if (r == Read::kEnd) {
    if (s_play.rows > 0)
      Finish();
    else
      Fail("replay contains no completed frames");
    return false;
  }
  if (r == Read::kError) {
    Fail("input read failed");
    return false;
  }
  bool checkpoint = r == Read::kLine && line[0] == 'S';
  if (checkpoint) {
    if (!LoadCheckpoint(line) || ReadLine(s_play.stream, line) != Read::kLine) {
      Fail("missing, damaged or incompatible machine checkpoint");
      return false;
    }
    s_play.checkpointed = true;
  }
  char *w[5];
  uint32_t frame, word, flags;
  int width, last;
  if (r == Read::kLong || !s_play.checkpointed || !Words(line, "I", w, 5) || !Unsigned(w[0], 10, &frame) ||
      !Unsigned(w[1], 16, &word) || !Unsigned(w[2], 16, &flags) || !Signed(w[3], &width) || !Signed(w[4], &last) ||
      (flags & ~(uint32_t)kFlagsAllowed) || width < 256 || width > 800 || (width & 1) || last != 0) {
    Fail("invalid input record");
    return false;
  }
  // A checkpoint is the machine at the start of the frame that follows it.
  if (checkpoint) snes_frame_counter = frame;
  if (frame != snes_frame_counter) {
    Fail("frame discontinuity has no machine checkpoint");
    return false;
  }
  ApplyFlags(flags, width);
  if (rtl_apu_extended_frame_timing() != ((flags & 0x20u) != 0)) {
    Fail("frame timing mode differs");
    return false;
  }
  s_play.pending = true;
  s_play.width = width;
  s_play.next_frame = frame + 1;
  *input = word;
  return true;
}

void PlaybackEnd() {
  if (!s_play.pending) return;
  s_play.pending = false;
  const uint32_t actual[4] = {Fnv(g_ram, kWramSize), Fnv(g_ppu->cgram, kCgramSize), Fnv(g_ppu->oam, kOamSize),
                              Fnv(g_ppu->vram, kVramSize)};
  char line[kLineMax];
  char *w[5];
  uint32_t frame = 0;
  Read r = ReadLine(s_play.stream, line);
  bool ok = r == Read::kLine && Words(line, "H", w, 5) && Unsigned(w[0], 10, &frame) && frame == s_play.next_frame;
  for (int i = 0; ok && i < 4; i++) ok = Unsigned(w[1 + i], 16, &s_play.expected[i]);
  if (!ok) {
    Fail("incomplete or invalid checkpoint after input (the recorded frame may have hung/crashed)");
    return;
  }
  if (frame == snes_frame_counter && std::equal(actual, actual + 4, s_play.expected)) {
    s_play.rows++;
    int c = std::fgetc(s_play.stream);
    if (c == EOF) {
      if (std::ferror(s_play.stream))
        Fail("input read failed");
      else
        Finish();
    } else {
      std::ungetc(c, s_play.stream);
    }
    return;
  }
  const uint32_t *e = s_play.expected;
  std::fprintf(stderr,
               "[krv3-replay] FIRST DIVERGENCE frame=%u WRAM=%08x/%08x CGRAM=%08x/%08x OAM=%08x/%08x "
               "VRAM=%08x/%08x\n",
               s_play.next_frame - 1, actual[0], e[0], actual[1], e[1], actual[2], e[2], actual[3], e[3]);
  if (RtlSaveSnapshot("replay-divergence.sav"))
    std::fprintf(stderr, "[krv3-replay] saved actual divergent machine to replay-divergence.sav\n");
  Fail("checkpoint mismatch");
}

}  // namespace

void KrvReplaySetConfigPath(const char *path) {
  if (!halyard_abspath(path, s_config_path, sizeof s_config_path)) {
    s_config_path[0] = '\0';
    std::fprintf(stderr, "[krv3-replay] cannot resolve configuration path\n");
  }
}

void KrvReplayRomLoaded(const char *build_digest) {
  ReadSwitches();
  std::snprintf(s_build, sizeof s_build, "%s", build_digest && *build_digest ? build_digest : "unknown");
  Cart *cart = g_snes ? g_snes->cart : nullptr;
  s_rom_identity = cart && cart->rom ? Fnv(cart->rom, cart->rom_real_size) : 0;
  if (s_rec.enabled && !s_play.playing) InitStem();
}

void KrvReplayEnable(bool on) {
  ReadSwitches();
  if (on) {
    if (!s_rec.enabled) s_rec.failed = false;
    s_rec.enabled = true;
    InitStem();
  } else {
    s_rec.enabled = false;
    if (!s_play.playing) CloseRecording();
  }
}

bool KrvReplayPlayback(const char *path) {
  CloseRecording();
  DestroyWriter();
  ClosePlaybackFiles();
  s_play = Playback{};
  s_play.playing = true;
  if (!path || !halyard_abspath(path, s_play.path, sizeof s_play.path)) {
    std::snprintf(s_play.path, sizeof s_play.path, "%s", path ? path : "");
    Fail("invalid replay path");
    return false;
  }
  if (!(s_play.stream = std::fopen(s_play.path, "rb"))) {
    Fail("cannot open replay");
    return false;
  }
  return true;
}

bool KrvReplayBegin(uint32_t *input_word) {
  if (s_play.playing) return PlaybackBegin(input_word);
  RecordBegin(*input_word);
  return true;
}

void KrvReplayEnd() {
  if (s_play.playing)
    PlaybackEnd();
  else
    RecordEnd();
}

void KrvReplayStateLoaded() { s_state_loads++; }

void KrvReplayClose() { CloseRecording(); }

void KrvReplayShutdown() {
  CloseRecording();
  DestroyWriter();
  std::free(s_snapshot);
  s_snapshot = nullptr;
  s_snapshot_capacity = 0;
}

const char *KrvReplayPath() { return s_play.playing ? s_play.path : s_rec.path; }
bool KrvReplayPlaying() { return s_play.playing; }
bool KrvReplayFinished() { return s_play.finished; }
bool KrvReplayFailed() { return s_play.playing ? s_play.failed : s_rec.failed; }

void KrvReplayViewport(int *frame_width, int *extra) {
  if (!s_play.playing || !s_play.header_checked) return;
  if (frame_width) *frame_width = s_play.width;
  if (extra) *extra = (s_play.width - 256) / 2;
}

void KrvReplayResetForTest() {
  KrvReplayShutdown();
  ClosePlaybackFiles();
  s_rec = Recorder{};
  s_play = Playback{};
  s_state_loads = 0;
  s_switches_read = false;
  s_config_path[0] = '\0';
  ReadSwitches();
}

void KrvReplayWaitForWriterForTest() {
  if (s_rec.writer) SnesReplayWriterWaitForTest(s_rec.writer);
}
