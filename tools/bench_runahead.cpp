// Benchmark of run-ahead and rewind on a busy cartridge (built here: its main loop
// counts in work RAM for the whole frame, sprites on screen, NMI every frame) driven by
// the game's frame function: a plain host frame (frame and picture), a frame with two
// frames run ahead, and one rewind capture. Prints "plain_us ahead2_us ratio rewind_ms".
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/k3_frame.h"
#include "host/present.h"
#include "host/snes_rewind.h"
#include "host/snes_runahead.h"
#include "runtime/rtl_game.h"

namespace {

std::vector<uint8_t> BusyCartridge() {
  std::vector<uint8_t> rom(0x8000, 0);
  const uint8_t reset[] = {0x78, 0x18, 0xFB, 0xC2, 0x30, 0xA2, 0xFF, 0x1F,
                           0x9A, 0xE2, 0x20,                                 // sei clc xce rep ldx txs sep
                           0xA9, 0x10, 0x8D, 0x2C, 0x21,                     // sprites on the main screen
                           0xA9, 0x0F, 0x8D, 0x00, 0x21,                     // screen on
                           0xA9, 0x81, 0x8D, 0x00, 0x42,                     // NMI and joypad read
                           0xEE, 0x00, 0x02, 0xEE, 0x01, 0x02, 0x80, 0xF8};  // count for ever
  std::memcpy(&rom[0], reset, sizeof reset);
  const uint8_t nmi[] = {0xAD, 0x10, 0x42, 0x40};  // lda $4210; rti
  std::memcpy(&rom[0x40], nmi, sizeof nmi);
  std::memcpy(&rom[0x7FC0], "BUSY BENCH           ", 21);
  rom[0x7FD5] = 0x20;
  rom[0x7FD7] = 0x05;
  rom[0x7FD9] = 0x01;
  rom[0x7FDC] = rom[0x7FDD] = 0xFF;
  rom[0x7FEA] = 0x40;  // native NMI $8040
  rom[0x7FEB] = 0x80;
  rom[0x7FFC] = 0x00;  // reset $8000
  rom[0x7FFD] = 0x80;
  return rom;
}

double Seconds(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  std::vector<uint8_t> rom = BusyCartridge();
  RtlRegisterGame(&kK3GameInfo);
  if (!SnesInit(rom.data(), (uint32_t)rom.size())) return 1;
  uint32_t frame = 0;
  const int kFrames = 300;
  for (int i = 0; i < 30; i++) RtlRunFrame(0);

  // Frames of both kinds alternate and each kind reports its median: the machine may
  // be shared, and a median ignores the frames another process interrupted.
  std::vector<double> plain, ahead;
  snes_runahead_set_capture(RunaheadCapture, &frame);
  for (int i = 0; i < kFrames; i++) {
    auto t0 = std::chrono::steady_clock::now();
    RtlRunFrame(0);
    CaptureSimulationFrame(++frame);
    plain.push_back(Seconds(t0));
    snes_runahead_set_frames(2);
    t0 = std::chrono::steady_clock::now();
    if (!snes_runahead_run_frame(0)) return 1;
    ahead.push_back(Seconds(t0));
    frame++;
    snes_runahead_set_frames(0);
  }
  double plain_s = Median(plain), ahead_s = Median(ahead);

  setenv("HALYARD_REWIND_INTERVAL", "1", 1);
  snes_rewind_configure();
  snes_rewind_note_frame();  // measures the snapshot and allocates the first slot
  const int kCaptures = 200;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kCaptures; i++) snes_rewind_note_frame();
  double capture = Seconds(t0) / kCaptures;
  if (snes_rewind_count() < 2) return 1;

  std::printf("%.1f %.1f %.2f %.3f\n", plain_s * 1e6, ahead_s * 1e6, ahead_s / plain_s, capture * 1e3);
  return 0;
}
