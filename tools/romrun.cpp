// romrun: runs any cartridge image headless for a number of frames, entirely in the
// interpreter (no translated routine is ever entered), and writes the last picture as
// PNG and/or PPM. Frames are timed by the console's beam. A developer tool, and what
// the test suite runs the public console test programs with.
//
//   romrun [--frames N] [--png OUT.png] [--ppm OUT.ppm] [--input SCRIPT]
//          [--save-at N FILE] [--load FILE] [--wram OUT.bin] CARTRIDGE
//
// --save-at writes a snapshot after the Nth frame, --load starts from one (made for the
// same cartridge) instead of the reset, --wram writes the 128 KiB of work RAM at the end.
//
// The input script holds lines "wait N" (N frames without input) and
// "press BUTTONS [N]" (hold the buttons for N frames, default 1), BUTTONS being names
// joined by '+': B Y Select Start Up Down Left Right A X L R, or P2 followed by a name
// for the second pad (P2A, P2Start). '#' starts a comment. Counts are at most
// 100,000,000; a line that is not understood or longer than 255 bytes stops romrun.
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "base/digest.h"
#include "base/serializer.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "console/snes_other.h"
#include "runtime/beam_frame_driver.h"
#include "runtime/common_rtl.h"
#include "runtime/rollback.h"
#include "runtime/rtl_game.h"
#include "runtime/snapshot.h"

namespace {

constexpr long kMaxImageBytes = 16L * 1024 * 1024;
constexpr int kWidth = 256;
constexpr int kRows = 240;
constexpr long kMaxCount = 100000000;          // frames in one script line
constexpr long kMaxScriptFrames = 1000000000;  // frames a whole script may cover
constexpr size_t kMaxLineBytes = 255;

struct Options {
  long frames = 300;
  const char *png = nullptr;
  const char *ppm = nullptr;
  const char *input = nullptr;
  const char *cartridge = nullptr;
  long save_at = 0;
  const char *save_file = nullptr;
  const char *load_file = nullptr;
  const char *wram = nullptr;
};

// One held input: the pad bits during frames [first, end).
struct Press {
  long first, end;
  uint32_t bits;
};

void usage() {
  fprintf(stderr,
          "usage: romrun [--frames N] [--png OUT.png] [--ppm OUT.ppm] [--input SCRIPT] [--save-at N FILE] "
          "[--load FILE] [--wram OUT.bin] CARTRIDGE\n");
}

bool parse_args(int argc, char **argv, Options *o) {
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    bool has_value = i + 1 < argc;
    if (!strcmp(a, "--frames") && has_value) {
      char *end = nullptr;
      o->frames = strtol(argv[++i], &end, 10);
      if (!end || *end || o->frames < 1) {
        fprintf(stderr, "romrun: --frames needs a positive number, not '%s'\n", argv[i]);
        return false;
      }
    } else if (!strcmp(a, "--png") && has_value) {
      o->png = argv[++i];
    } else if (!strcmp(a, "--ppm") && has_value) {
      o->ppm = argv[++i];
    } else if (!strcmp(a, "--input") && has_value) {
      o->input = argv[++i];
    } else if (!strcmp(a, "--save-at") && i + 2 < argc) {
      char *end = nullptr;
      o->save_at = strtol(argv[++i], &end, 10);
      o->save_file = argv[++i];
      if (!end || *end || o->save_at < 1) {
        fprintf(stderr, "romrun: --save-at needs a positive frame number, not '%s'\n", argv[i - 1]);
        return false;
      }
    } else if (!strcmp(a, "--load") && has_value) {
      o->load_file = argv[++i];
    } else if (!strcmp(a, "--wram") && has_value) {
      o->wram = argv[++i];
    } else if (a[0] == '-' && a[1] != '\0') {
      fprintf(stderr, "romrun: unknown option or missing value: %s\n", a);
      return false;
    } else if (!o->cartridge) {
      o->cartridge = a;
    } else {
      fprintf(stderr, "romrun: more than one cartridge given: %s\n", a);
      return false;
    }
  }
  if (!o->cartridge) {
    usage();
    return false;
  }
  if (o->save_file && o->save_at > o->frames) {
    fprintf(stderr, "romrun: --save-at %ld lies beyond the %ld frames run\n", o->save_at, o->frames);
    return false;
  }
  return true;
}

// Pad bits of one button name, or 0 for an unknown name.
uint32_t button_bits(const std::string &name) {
  static const char *const kNames[12] = {"B",    "Y",     "Select", "Start", "Up", "Down",
                                         "Left", "Right", "A",      "X",     "L",  "R"};
  bool second = name.size() > 2 && name.compare(0, 2, "P2") == 0;
  std::string base = second ? name.substr(2) : name;
  for (int i = 0; i < 12; i++)
    if (base == kNames[i]) return 1u << (i + (second ? 12 : 0));
  return 0;
}

// A count of frames: digits only, at most kMaxCount.
bool parse_count(const char *text, long *out) {
  if (!*text) return false;
  long n = 0;
  for (const char *c = text; *c; c++) {
    if (*c < '0' || *c > '9') return false;
    n = n * 10 + (*c - '0');
    if (n > kMaxCount) return false;
  }
  *out = n;
  return true;
}

// Pad bits of "A+B+P2Start", or 0 when a name is empty or unknown.
uint32_t buttons_bits(const std::string &names) {
  uint32_t bits = 0;
  size_t at = 0;
  for (;;) {
    size_t plus = names.find('+', at);
    uint32_t b = button_bits(names.substr(at, plus == std::string::npos ? std::string::npos : plus - at));
    if (b == 0) return 0;
    bits |= b;
    if (plus == std::string::npos) return bits;
    at = plus + 1;
  }
}

// One script line (comment removed) into the presses; false when it is not understood.
bool script_line(const std::string &text, long *at, std::vector<Press> *out) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isspace((unsigned char)text[i])) i++;
    size_t start = i;
    while (i < text.size() && !isspace((unsigned char)text[i])) i++;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  if (words.empty()) return true;
  long n = 1;
  if (words[0] == "wait" && words.size() == 2) {
    if (!parse_count(words[1].c_str(), &n)) return false;
  } else if (words[0] == "press" && (words.size() == 2 || words.size() == 3)) {
    uint32_t bits = buttons_bits(words[1]);
    if (bits == 0 || (words.size() == 3 && (!parse_count(words[2].c_str(), &n) || n < 1))) return false;
    out->push_back(Press{*at, *at + n, bits});
  } else {
    return false;
  }
  if (*at + n > kMaxScriptFrames) return false;
  *at += n;
  return true;
}

bool regular_file(const char *path, const char *what) {
  struct stat st;
  if (stat(path, &st) != 0) {
    fprintf(stderr, "romrun: cannot open %s '%s': %s\n", what, path, strerror(errno));
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    fprintf(stderr, "romrun: cannot open %s '%s': not a regular file\n", what, path);
    return false;
  }
  return true;
}

bool load_script(const char *path, std::vector<Press> *out) {
  if (!regular_file(path, "input script")) return false;
  FILE *f = fopen(path, "r");
  if (!f) {
    fprintf(stderr, "romrun: cannot open input script '%s': %s\n", path, strerror(errno));
    return false;
  }
  long at = 0;
  int number = 0;
  bool ok = true;
  std::string line;
  int c = 0;
  while (ok && c != EOF) {
    line.clear();
    while ((c = fgetc(f)) != EOF && c != '\n' && line.size() <= kMaxLineBytes) line.push_back((char)c);
    if (c == EOF && line.empty()) break;
    number++;
    if (line.size() > kMaxLineBytes) {
      fprintf(stderr, "romrun: %s:%d: line longer than %d bytes\n", path, number, (int)kMaxLineBytes);
      ok = false;
      break;
    }
    size_t hash = line.find('#');
    if (!script_line(line.substr(0, hash), &at, out)) {
      fprintf(stderr, "romrun: %s:%d: not understood: %s\n", path, number, line.c_str());
      ok = false;
    }
  }
  fclose(f);
  return ok;
}

uint32_t input_for(const std::vector<Press> &script, long frame) {
  uint32_t bits = 0;
  for (const Press &p : script)
    if (frame >= p.first && frame < p.end) bits |= p.bits;
  return bits;
}

bool read_image(const char *path, std::vector<uint8_t> *out) {
  if (!regular_file(path, "cartridge image")) return false;
  FILE *f = fopen(path, "rb");
  if (!f) {
    fprintf(stderr, "romrun: cannot open cartridge image '%s': %s\n", path, strerror(errno));
    return false;
  }
  uint8_t buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
    out->insert(out->end(), buf, buf + n);
    if ((long)out->size() > kMaxImageBytes) break;
  }
  bool failed = ferror(f) != 0;
  fclose(f);
  if (failed || out->empty() || (long)out->size() > kMaxImageBytes) {
    fprintf(stderr, "romrun: '%s' is not a cartridge image (empty, unreadable or larger than 16 MiB)\n", path);
    return false;
  }
  return true;
}

// The picture as 8-bit RGB, rows of the visible height.
std::vector<uint8_t> rgb_picture(const std::vector<uint32_t> &pixels, int height) {
  std::vector<uint8_t> rgb((size_t)kWidth * height * 3);
  for (int i = 0; i < kWidth * height; i++) {
    uint32_t p = pixels[i];
    rgb[i * 3 + 0] = (uint8_t)(p >> 16);
    rgb[i * 3 + 1] = (uint8_t)(p >> 8);
    rgb[i * 3 + 2] = (uint8_t)p;
  }
  return rgb;
}

bool write_ppm(const char *path, const std::vector<uint8_t> &rgb, int height) {
  FILE *f = fopen(path, "wb");
  if (!f) {
    fprintf(stderr, "romrun: cannot write '%s'\n", path);
    return false;
  }
  fprintf(f, "P6\n%d %d\n255\n", kWidth, height);
  bool ok = fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size();
  ok = (fclose(f) == 0) && ok;
  if (!ok) fprintf(stderr, "romrun: cannot write '%s'\n", path);
  return ok;
}

bool write_wram(const char *path) {
  FILE *f = fopen(path, "wb");
  bool ok = f && fwrite(g_ram, 1, sizeof(g_ram), f) == sizeof(g_ram);
  if (f && fclose(f) != 0) ok = false;
  if (!ok) fprintf(stderr, "romrun: cannot write '%s'\n", path);
  return ok;
}

// Snapshots carry what the frame runner needs to go on exactly (the execution state
// and the frame driver's own state) and are bound to the cartridge by its digest.
char g_identity[32];
const char *snapshot_identity() { return g_identity; }
void snapshot_extra(serializer *s) {
  RtlSaveExecutionState(s);
  snes_beam_frame_driver_saveload(s);
}
void snapshot_extra_load(serializer *s, int version) {
  (void)version;
  if (!RtlLoadExecutionState(s)) RtlStateStreamFail(s);
  snes_beam_frame_driver_saveload(s);
}
void snapshot_after_load(int version) {
  (void)version;
  RtlApplyExecutionState();
}

void set_identity(const std::vector<uint8_t> &image) {
  uint8_t digest[32];
  sha256_compute(image.data(), image.size(), digest);
  int n = snprintf(g_identity, sizeof g_identity, "romrun:");
  for (int i = 0; n < 31; i++) n += snprintf(g_identity + n, sizeof g_identity - n, "%02x", digest[i]);
}

bool write_png(const char *path, const std::vector<uint8_t> &rgb, int height) {
  if (!stbi_write_png(path, kWidth, height, 3, rgb.data(), kWidth * 3)) {
    fprintf(stderr, "romrun: cannot write '%s'\n", path);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  Options o;
  if (!parse_args(argc, argv, &o)) return 2;
  std::vector<Press> script;
  if (o.input && !load_script(o.input, &script)) return 2;
  std::vector<uint8_t> image;
  if (!read_image(o.cartridge, &image)) return 1;

  // No translated routine may run: the dispatcher sees an empty program.
  cpu_select_interpreted_program();
  static RtlGameInfo info = {};
  info.id = "romrun";
  info.run_frame = snes_beam_frame_driver_run_frame;
  info.draw_ppu_frame = snes_beam_frame_driver_draw_ppu_frame;
  info.save_prefix = "save";
  info.on_reset = snes_beam_frame_driver_reset;
  info.snapshot_extra_save = snapshot_extra;
  info.snapshot_extra_load = snapshot_extra_load;
  info.after_load = snapshot_after_load;
  info.guard_identity = snapshot_identity;
  set_identity(image);
  snes_beam_frame_driver_set_line_render(true);
  RtlRegisterGame(&info);
  snes_set_rom_path(o.cartridge);
  if (!SnesInit(image.data(), (uint32_t)image.size())) {
    fprintf(stderr, "romrun: '%s' cannot be run: the image was refused (see the message above)\n", o.cartridge);
    return 1;
  }

  std::vector<uint32_t> pixels((size_t)kWidth * kRows);
  PpuBeginDrawing(g_ppu, pixels.data(), kWidth * 4, 0);
  if (o.load_file && !RtlLoadSnapshot(o.load_file)) {
    fprintf(stderr, "romrun: cannot start from the snapshot '%s' (see the message above)\n", o.load_file);
    return 1;
  }
  auto start = std::chrono::steady_clock::now();
  for (long f = 0; f < o.frames; f++) {
    RtlRunFrame(input_for(script, f));
    info.draw_ppu_frame();
    if (o.save_file && f + 1 == o.save_at && !RtlSaveSnapshot(o.save_file)) return 1;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  int height = g_ppu->overscan_latched ? 239 : 224;
  std::vector<uint8_t> rgb = rgb_picture(pixels, height);
  bool ok = true;
  if (o.png) ok &= write_png(o.png, rgb, height);
  if (o.ppm) ok &= write_ppm(o.ppm, rgb, height);
  if (o.wram) ok &= write_wram(o.wram);
  printf("fps: %.0f\n", seconds > 0 ? (double)o.frames / seconds : 0.0);
  return ok ? 0 : 1;
}
