// Benchmark of input-replay recording: the median host frame without recording and
// with recording (input line, memory images for the digests, checkpoints at segment
// starts), the added time, and that time as a share of a 60 Hz frame. The writer thread
// gets 2 ms between frames, as it has at the console's pace. Usage: bench_replay [rom]
// (a small idle cartridge when no ROM is given). Prints
// "plain_us record_us added_us share_of_frame_pct".
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "host/k3_frame.h"
#include "host/krv_replay.h"
#include "runtime/rtl_game.h"

namespace {

// Enables NMI and waits for it for ever.
std::vector<uint8_t> IdleCartridge() {
  std::vector<uint8_t> rom(0x8000, 0);
  const uint8_t reset[] = {0x78, 0x18, 0xFB, 0xA9, 0x81, 0x8D, 0x00, 0x42, 0xCB, 0x80, 0xFD};  // ... wai, bra
  std::memcpy(&rom[0], reset, sizeof reset);
  rom[0x40] = 0x40;  // rti
  std::memcpy(&rom[0x7FC0], "IDLE BENCH           ", 21);
  rom[0x7FD5] = 0x20;
  rom[0x7FD7] = 0x05;
  rom[0x7FEA] = 0x40;
  rom[0x7FEB] = 0x80;
  rom[0x7FFD] = 0x80;
  return rom;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::vector<double> TimeFrames(int count, bool pause) {
  std::vector<double> out;
  for (int i = 0; i < count; i++) {
    auto t0 = std::chrono::steady_clock::now();
    RtlRunFrame((uint32_t)(i & 0xFFF));
    out.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (pause) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return out;
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<uint8_t> rom = IdleCartridge();
  if (argc > 1) {
    std::ifstream f(argv[1], std::ios::binary);
    rom.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  char folder[] = "/tmp/bench-replay-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  setenv("KRV_REPLAY_DIR", folder, 1);
  setenv("KRV_REPLAY_RECORD", "0", 1);  // off until the second phase
  RtlRegisterGame(&kK3GameInfo);
  if (!SnesInit(rom.data(), (uint32_t)rom.size())) return 1;
  TimeFrames(30, false);
  double plain = Median(TimeFrames(600, true));
  KrvReplayEnable(true);
  double recorded = Median(TimeFrames(1200, true));  // two segments, each with its checkpoint
  KrvReplayShutdown();
  bool failed = KrvReplayFailed();
  std::filesystem::remove_all(folder);
  if (failed) return 1;
  double added = std::max(0.0, recorded - plain);
  std::printf("%.1f %.1f %.1f %.2f\n", plain * 1e6, recorded * 1e6, added * 1e6, added / (1.0 / 60.0) * 100.0);
  return 0;
}
