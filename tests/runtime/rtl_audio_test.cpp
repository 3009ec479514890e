// The runtime's sound glue and audio output against a real console: guest time,
// port writes in both modes, frame-end catch-up with normal and extended timing,
// observers, the fast upload, and the renderer (priming, steady reading, speed
// limits, underflow fade, rate limits, fast-forward trim, producer rewind).
#include "runtime/rtl_audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/apu_lock.h"
#include "console/apu.h"
#include "console/console_fixture.h"
#include "console/dsp.h"
#include "console/snes.h"
#include "console/spc.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"

namespace {

struct GlueTest : testing::Test {
  std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000);
  std::vector<uint8_t> rom;
  Apu *apu = nullptr;

  void SetUp() override {
    g_snes = snes_init(wram.data());
    krvtest::RomSpec spec;
    rom = krvtest::make_rom(spec);
    ASSERT_TRUE(snes_loadRom(g_snes, rom.data(), (int)rom.size()));
    snes_reset(g_snes, true);
    apu = g_snes->apu;
    g_cpu = CpuState{};
    g_cpu.wram = wram.data();
    snes_frame_counter = 0;
    g_apu_frame_time_valid = false;
    g_apu_frame_start_master = 0;
    g_apu_frame_clock = {};
    g_extended_frame_timing = false;
    g_interp_apu_driving = 0;
    rtl_audio_output_reset();
    RtlSetAudioOutputRate(32040);
  }
  void TearDown() override {
    snes_free(g_snes);
    g_snes = nullptr;
  }
  // One frame of `clocks` master clocks through the frame runner's two steps.
  void run_frame(uint64_t clocks) {
    rtl_apu_frame_start();
    g_cpu.master_cycles += clocks;
    snes_frame_counter++;
    rtl_apu_frame_end();
  }
};

// --- Guest time and port writes ---

TEST_F(GlueTest, GuestTimeIsLimitedToTheFrameAndCountsIn64Bits) {
  snes_frame_counter = 3;
  g_apu_frame_start_master = 1000;
  g_cpu.master_cycles = 1000 + 357368 / 2;
  EXPECT_EQ(rtl_apu_guest_time_now(), 3u * 17088 + 8544);
  g_cpu.master_cycles = 1000 + 2 * 357368;  // a write after more than a whole frame
  EXPECT_EQ(rtl_apu_guest_time_now(), 3u * 17088 + 17087);
  snes_frame_counter = 0xFFFFFFF0u;  // years of frames: no wrap of the time line
  g_cpu.master_cycles = 1000;
  EXPECT_EQ(rtl_apu_guest_time_now(), (uint64_t)0xFFFFFFF0u * 17088);
}

TEST_F(GlueTest, TouchModeWritesAtOnceTimelineModeQueues) {
  RtlApuWrite(0x2141, 0x77);
  EXPECT_EQ(apu->cpu_to_spc[1], 0x77);
  EXPECT_EQ(apu_portQueueDepth(apu), 0u);
  rtl_apu_frame_start();
  g_cpu.master_cycles += 357368 / 4;
  RtlApuWrite(0x2142, 0x55);
  EXPECT_EQ(apu->cpu_to_spc[2], 0x00);  // not seen by the SPC700 yet
  EXPECT_EQ(apu_portQueueDepth(apu), 1u);
  EXPECT_EQ(apu->last_guest_time, 17088u / 4);
  RtlApuLock();
  rtl_sync_apu_to_cpu_locked();  // a port read brings the unit up to the CPU
  RtlApuUnlock();
  EXPECT_EQ(apu->cpu_to_spc[2], 0x55);
  EXPECT_EQ(apu_portQueueDepth(apu), 0u);
}

TEST_F(GlueTest, NormalTimingAdvancesOneFrameOfSoundPerFrame) {
  run_frame(357368);  // the first frame anchors the time line
  uint64_t clock = apu->queue_clock;
  run_frame(100);  // however few master clocks the frame ran
  EXPECT_EQ(apu->queue_clock - clock, 17088u);
  run_frame(5 * 357368);
  EXPECT_EQ(apu->queue_clock - clock, 2u * 17088);
  EXPECT_DOUBLE_EQ(RtlLastFramePeriods(), 1.0);
}

TEST_F(GlueTest, ExtendedTimingFollowsTheMasterClock) {
  RtlEnableExtendedFrameTiming();
  run_frame(357368);
  uint64_t clock = apu->queue_clock;
  run_frame(2 * 357368);
  EXPECT_EQ(apu->queue_clock - clock, 34176u);
  EXPECT_DOUBLE_EQ(RtlLastFramePeriods(), 2.0);
  clock = apu->queue_clock;
  run_frame(1000);  // shorter than a frame: still one frame of sound
  EXPECT_EQ(apu->queue_clock - clock, 17088u);
  EXPECT_DOUBLE_EQ(RtlLastFramePeriods(), 1.0);
}

// The main CPU's side of the boot program's transfer, the way translated game code
// does it: port writes and reads through the console's bus while the master clock
// runs, frames ending every 357,368 clocks.
struct GameSide {
  uint64_t frame_start = 0;
  void tick(uint64_t clocks) {
    g_cpu.master_cycles += clocks;
    if (g_cpu.master_cycles - frame_start >= 357368) {
      snes_frame_counter++;
      rtl_apu_frame_end();
      frame_start = g_cpu.master_cycles;
      rtl_apu_frame_start();
    }
  }
  uint8_t read(uint16_t port) { return snes_read(g_snes, 0x2140u + port); }
  void write(uint16_t port, uint8_t v) { snes_write(g_snes, 0x2140u + port, v); }
  bool wait(uint16_t port, uint8_t value) {
    for (int i = 0; i < 200000; i++) {
      if (read(port) == value) return true;
      tick(96);
    }
    return false;
  }
};

TEST_F(GlueTest, BootUploadThroughTheConsoleBusInFrameTimeline) {
  GameSide game;
  rtl_apu_frame_start();
  ASSERT_TRUE(game.wait(0, 0xAA));
  ASSERT_TRUE(game.wait(1, 0xBB));
  const uint8_t program[] = {0x8F, 0x5A, 0xF7, 0x2F, 0xFE};  // MOV $F7,#$5A ; BRA $
  game.write(2, 0x00);
  game.write(3, 0x07);
  game.write(1, 0x01);
  game.write(0, 0xCC);
  ASSERT_TRUE(game.wait(0, 0xCC));
  for (uint8_t i = 0; i < sizeof(program); i++) {
    game.write(1, program[i]);
    game.write(0, i);
    game.tick(40);
    ASSERT_TRUE(game.wait(0, i));
  }
  game.write(2, 0x00);
  game.write(3, 0x07);
  game.write(1, 0x00);
  game.write(0, (uint8_t)(sizeof(program) + 1));
  EXPECT_TRUE(game.wait(3, 0x5A));
  EXPECT_EQ(apu->sound_ram[0x0700], 0x8F);
}

// --- Observers ---

int s_calls[3];
int swallow_first(uint16_t, uint8_t) { return ++s_calls[0], 1; }
int count_second(uint16_t, uint8_t) { return ++s_calls[1], 0; }
int replace_read(uint16_t, uint8_t *v) { return *v = 0x99, 1; }
int never_reached(uint16_t, uint8_t *) { return ++s_calls[2], 0; }

TEST_F(GlueTest, ObserversSwallowReplaceAndAreBounded) {
  s_calls[0] = s_calls[1] = s_calls[2] = 0;
  ASSERT_TRUE(RtlAddApuPortObserver(swallow_first));
  ASSERT_TRUE(RtlAddApuPortObserver(count_second));
  EXPECT_TRUE(RtlAddApuPortObserver(count_second));  // no second entry
  RtlApuWrite(0x2140, 0x12);
  EXPECT_EQ(apu->cpu_to_spc[0], 0x00);  // swallowed
  EXPECT_EQ(s_calls[0], 1);
  EXPECT_EQ(s_calls[1], 1);  // later observers still see it
  RtlRemoveApuPortObserver(swallow_first);
  RtlApuWrite(0x2140, 0x12);
  EXPECT_EQ(apu->cpu_to_spc[0], 0x12);
  EXPECT_EQ(s_calls[1], 2);
  RtlRemoveApuPortObserver(count_second);

  ASSERT_TRUE(RtlAddApuPortReadObserver(replace_read));
  ASSERT_TRUE(RtlAddApuPortReadObserver(never_reached));
  EXPECT_EQ(rtl_apu_port_observers_read(0x2140, 0x11), 0x99);
  EXPECT_EQ(s_calls[2], 0);
  RtlRemoveApuPortReadObserver(replace_read);
  RtlRemoveApuPortReadObserver(never_reached);
  EXPECT_EQ(rtl_apu_port_observers_read(0x2140, 0x11), 0x11);
  EXPECT_FALSE(RtlAddApuPortReadObserver(nullptr));
}

// Eight distinct observers fill the table; a ninth is refused.
template <int N>
int numbered(uint16_t, uint8_t) {
  return 0;
}

TEST_F(GlueTest, NinthObserverIsRefused) {
  RtlApuPortObserver fns[] = {numbered<0>, numbered<1>, numbered<2>, numbered<3>, numbered<4>,
                              numbered<5>, numbered<6>, numbered<7>, numbered<8>};
  for (int i = 0; i < 8; i++) ASSERT_TRUE(RtlAddApuPortObserver(fns[i]));
  EXPECT_FALSE(RtlAddApuPortObserver(fns[8]));
  for (auto fn : fns) RtlRemoveApuPortObserver(fn);
  EXPECT_TRUE(RtlAddApuPortObserver(fns[8]));
  RtlRemoveApuPortObserver(fns[8]);
}

// --- Fast upload ---

// Puts the stream at $00:9000 (ROM offset $1000) and its pointer at the direct page.
void put_stream(GlueTest &t, const std::vector<uint8_t> &stream) {
  std::copy(stream.begin(), stream.end(), t.rom.begin() + 0x1000);
  ASSERT_TRUE(snes_loadRom(g_snes, t.rom.data(), (int)t.rom.size()));
  g_cpu.D = 0x0010;
  t.wram[0x10] = 0x00;
  t.wram[0x11] = 0x90;
  t.wram[0x12] = 0x00;
}

TEST_F(GlueTest, UploadWithoutEndBlockFailsNamingTheStream) {
  std::vector<uint8_t> stream;
  for (int i = 0; i < 513; i++) stream.insert(stream.end(), {0x01, 0x00, 0x00, 0x04, 0xEA});
  put_stream(*this, stream);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(RtlHandleSpcUpload(&g_cpu));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[apu] bad SPC upload stream at 00:9000"), std::string::npos) << err;
  EXPECT_EQ(apu->sound_ram[0x0400], 0xEA);  // copied bytes are kept
}

TEST_F(GlueTest, UploadIntoTheBootProgram) {
  const std::vector<uint8_t> stream = {0x03, 0x00, 0x00, 0x05, 0x11, 0x22, 0x33, 0x00, 0x00, 0x00, 0x00};
  put_stream(*this, stream);
  apu->spc->a = 0x42;
  uint16_t pc = apu->spc->pc;
  EXPECT_TRUE(RtlUploadSpcImageFromDpInternal(&g_cpu, false, false));
  EXPECT_EQ(apu->sound_ram[0x0500], 0x11);
  EXPECT_EQ(apu->sound_ram[0x0502], 0x33);
  EXPECT_EQ(apu->ipl_mapped, 0);
  EXPECT_EQ(apu->spc->a, 0x42);  // start address 0: registers untouched
  EXPECT_EQ(apu->spc->pc, pc);

  std::vector<uint8_t> with_start = {0x01, 0x00, 0x00, 0x06, 0x2F, 0x00, 0x00, 0x00, 0x06};
  apu_reset(apu);
  put_stream(*this, with_start);
  g_cpu.A = 0x1234;
  g_cpu.X = 5;
  EXPECT_TRUE(RtlHandleSpcUpload(&g_cpu));
  EXPECT_EQ(apu->spc->pc, 0x0600);
  EXPECT_EQ(apu->spc->sp, 0xEF);
  EXPECT_EQ(apu->spc->a, 0);
  EXPECT_EQ(g_cpu.A, 0x1200);
  EXPECT_EQ(g_cpu.X, 0);
  EXPECT_EQ(g_cpu.z, 1);
  EXPECT_EQ(g_cpu.P & 0x82, 0x02);
}

// --- Audio output ---

struct OutputTest : GlueTest {
  Dsp *dsp() { return apu->dsp; }
  // Puts n frames of value v (left) and -v (right) into the ring.
  void fill(uint32_t n, int16_t v) {
    for (uint32_t i = 0; i < n; i++) {
      DspFrame &f = dsp()->ring[dsp()->ring_write % kDspRingFrames];
      f.left = v;
      f.right = (int16_t)-v;
      dsp()->ring_write++;
    }
  }
  std::vector<int16_t> render(int frames) {
    std::vector<int16_t> out(2 * frames, 0);
    RtlRenderAudio(out.data(), frames, 2);
    return out;
  }
};

TEST_F(OutputTest, PrimesUntilTheBacklogThenFadesIn) {
  render(64);  // the fade-out pending after reset
  fill(2135, 1000);
  std::vector<int16_t> out = render(256);
  for (int16_t s : out) ASSERT_EQ(s, 0);
  EXPECT_EQ(dsp_available(dsp()), 2135u);
  fill(1, 1000);
  out = render(256);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[2 * 32], 1000 * 32 / 64);
  EXPECT_EQ(out[2 * 100], 1000);
  EXPECT_EQ(out[2 * 100 + 1], -1000);
  EXPECT_EQ(dsp_available(dsp()), 2136u - 256);
}

TEST_F(OutputTest, SteadyBacklogConsumesExactlyTheFramesAsked) {
  render(64);
  fill(2136, 10);
  for (int call = 0; call < 20; call++) {
    uint32_t before = dsp()->ring_read;
    render(534);
    EXPECT_EQ(dsp()->ring_read - before, 534u);
    fill(534, 10);
  }
}

TEST_F(OutputTest, FullerRingIsReadFasterWithinTheLimit) {
  render(64);
  fill(4272, 10);
  uint32_t before = dsp()->ring_read;
  render(2000);
  EXPECT_NEAR((double)(dsp()->ring_read - before), 2000 * 1.005, 1.0);
}

TEST_F(OutputTest, UnderflowFadesToSilenceThenPrimes) {
  render(64);
  fill(2136, 3200);
  std::vector<int16_t> out = render(2136 + 100);
  int rendered = 2136 - 1;  // the last frame is kept as the next interpolation point
  EXPECT_EQ(out[2 * (rendered - 1)], 3200);
  EXPECT_EQ(out[2 * rendered], 3200 * 63 / 64);
  EXPECT_EQ(out[2 * (rendered + 63)], 0);
  EXPECT_EQ(out[2 * (rendered + 80)], 0);
  fill(100, 3200);
  out = render(64);
  for (int16_t s : out) ASSERT_EQ(s, 0);  // priming again
}

TEST_F(OutputTest, OutputRateLimits) {
  RtlSetAudioOutputRate(48000);
  RtlSetAudioOutputRate(7999);
  RtlSetAudioOutputRate(192001);
  EXPECT_EQ(RtlAudioOutputRate(), 48000.0);
  RtlSetAudioOutputRate(8000);
  EXPECT_EQ(RtlAudioOutputRate(), 8000.0);
  RtlSetAudioOutputRate(192000);
  EXPECT_EQ(RtlAudioOutputRate(), 192000.0);
}

TEST_F(OutputTest, LeavingFastForwardTrimsAndCrossFades) {
  render(64);
  fill(2136, 500);
  render(100);  // last frame heard: 500 / -500
  RtlAudioSetFastForward(true);
  fill(6000 - dsp_available(dsp()), -2000);
  ASSERT_EQ(dsp_available(dsp()), 6000u);
  RtlAudioSetFastForward(false);
  EXPECT_EQ(dsp_available(dsp()), 2136u);
  EXPECT_EQ(g_audio_recovery_remaining, 128);
  std::vector<int16_t> out = render(200);
  EXPECT_EQ(out[0], (500 * 127 + -2000 * 1) / 128);
  EXPECT_EQ(out[2 * 127], -2000);
  EXPECT_EQ(g_audio_recovery_remaining, 0);
}

TEST_F(OutputTest, RewindingBehindTheConsumerEmptiesTheRing) {
  fill(100, 1);
  dsp_advance(dsp(), 50);
  uint32_t cursor = RtlAudioProducerCursor();
  EXPECT_EQ(cursor, 100u);
  RtlAudioRewindProducer(10);
  EXPECT_EQ(dsp_available(dsp()), 0u);
  RtlSetSpeculativeFrame(true);
  EXPECT_TRUE(RtlSpeculativeFrame());
  EXPECT_EQ(dsp()->output_suppressed, 1);
  RtlSetSpeculativeFrame(false);
}

}  // namespace
