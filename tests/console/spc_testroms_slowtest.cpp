// The public SPC700 instruction test programs run on the console with the 65816
// interpreter driving the bus and the sound unit on the frame time line; each
// result line the program writes to its text screen must read PASS.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "console/apu.h"
#include "console/dsp.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "console/snes_other.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp816.h"
#include "runtime/rtl_audio.h"
#include "support/screen_text.h"
#include "support/test_support.h"

namespace {

uint8_t bus_read(void *, uint32_t a) { return snes_read(g_snes, a); }
void bus_write(void *, uint32_t a, uint8_t v) { snes_write(g_snes, a, v); }

// Runs the program for `frames` frames and returns every distinct result line,
// prefixed with the opcode line above it; `peak` receives the loudest output sample.
std::set<std::string> run_program(const std::vector<uint8_t> &rom, int frames, int *peak = nullptr) {
  std::vector<uint8_t> wram(0x20000);
  g_snes = snes_init(wram.data());
  std::set<std::string> results;
  if (!snes_loadRom(g_snes, rom.data(), (int)rom.size())) return results;
  snes_reset(g_snes, true);
  g_cpu = CpuState{};
  g_cpu.wram = wram.data();
  snes_frame_counter = 0;
  g_apu_frame_time_valid = false;
  Interp816 *cpu = interp816_init(nullptr, bus_read, bus_write);
  interp816_reset(cpu);
  uint64_t frame_start = 0;
  rtl_apu_frame_start();
  while ((int)snes_frame_counter < frames) {
    g_cpu.master_cycles += (uint64_t)interp816_runOpcode(cpu) * 8;
    uint16_t line = g_snes->vpos;
    snes_sync_master_clock(g_snes, g_cpu.master_cycles);
    if (line < 225 && g_snes->vpos >= 225 && g_snes->nmi_enable) cpu->nmi_wanted = 1;
    if (g_cpu.master_cycles - frame_start < 357368) continue;
    std::string opcode;
    for (const std::string &l : krvtest::screen_text_lines(g_snes->ppu)) {
      if (l.find("Opcode") != std::string::npos) opcode = l;
      if (l.find("PASS") != std::string::npos || l.find("FAIL") != std::string::npos) results.insert(opcode + "|" + l);
    }
    snes_frame_counter++;
    rtl_apu_frame_end();
    Dsp *dsp = g_snes->apu->dsp;
    for (uint32_t i = 0; peak && i < dsp_available(dsp); i++) {
      int16_t l, r;
      dsp_peek(dsp, i, &l, &r);
      *peak = std::max({*peak, std::abs((int)l), std::abs((int)r)});
    }
    dsp_advance(dsp, dsp_available(dsp));
    frame_start = g_cpu.master_cycles;
    rtl_apu_frame_start();
  }
  interp816_free(cpu);
  snes_free(g_snes);
  g_snes = nullptr;
  return results;
}

TEST(SpcTestPrograms, EveryResultLineReadsPass) {
  for (const char *name : {"ADC", "AND", "DEC", "EOR", "INC"}) {
    SCOPED_TRACE(name);
    std::string path = krvtest::testroms_dir() + "/CPUTest/SPC700/" + name + "/SPC700" + name + ".sfc";
    std::vector<uint8_t> rom = krvtest::read_file(path);
    if (rom.empty()) GTEST_SKIP() << "test program not found: " << path;
    std::set<std::string> results = run_program(rom, 2400);
    size_t passes = 0;
    for (const std::string &r : results) {
      EXPECT_EQ(r.find("FAIL"), std::string::npos) << r;
      passes += r.find("PASS") != std::string::npos;
    }
    std::string all;
    for (const std::string &r : results) all += r + "\n";
    EXPECT_GE(passes, 14u) << all;  // at least seven instructions with two results each
  }
}

TEST(SpcTestPrograms, SoundProgramsAreHeard) {
  for (const char *name : {"PlayBRRSample", "PlayNoise"}) {
    SCOPED_TRACE(name);
    std::string path = krvtest::testroms_dir() + "/SPC700/" + name + "/" + name + ".sfc";
    std::vector<uint8_t> rom = krvtest::read_file(path);
    if (rom.empty()) GTEST_SKIP() << "test program not found: " << path;
    int peak = 0;
    run_program(rom, 240, &peak);
    EXPECT_GT(peak, 1000);
  }
}

}  // namespace
