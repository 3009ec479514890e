// The bridge's bus shims: which reads advance which epochs, which 16-bit accesses are
// one bus operation, and the sound unit's pending time flushed before a port write.
#include "runtime/interp_bridge_bus.h"

#include <gtest/gtest.h>

#include "../console/console_fixture.h"
#include "bridge_fixture.h"
#include "console/apu.h"
#include "console/cart.h"
#include "console/dsp.h"
#include "console/spc.h"
#include "runtime/interp_bridge_internal.h"
#include "runtime/rtl_audio.h"
#include "support/test_support.h"

namespace {

struct Epochs {
  uint64_t write, volatile_read, continuous, idle_live, progress;
  static Epochs now() {
    return Epochs{g_interp_bridge_write_epoch, g_interp_bus.volatile_read_epoch, g_interp_bus.continuous_read_epoch,
                  g_interp_bus.idle_live_epoch, g_interp_bus.dynamic_progress_epoch};
  }
  Epochs since(const Epochs &b) const {
    return Epochs{write - b.write, volatile_read - b.volatile_read, continuous - b.continuous, idle_live - b.idle_live,
                  progress - b.progress};
  }
};

class BridgeBusTest : public BridgeTest {
 protected:
  // A LoROM cartridge (the frame-runner check program) for the reads that need ROM.
  void load_cartridge() {
    rom_ = krvtest::read_file(krvtest::asm_program("frame_program"));
    ASSERT_FALSE(rom_.empty());
    ASSERT_NE(SnesInit(rom_.data(), (uint32_t)rom_.size()), nullptr);
  }
  std::vector<uint8_t> rom_;
};

TEST_F(BridgeBusTest, ReadsAdvanceTheEpochsOfWhatMayChange) {
  load_cartridge();
  struct Case {
    const char *name;
    uint32_t addr24;
    uint64_t volatile_read, continuous, idle_live;
  } cases[] = {
      {"work RAM through bank $7E", 0x7E0010, 0, 0, 0},
      {"work RAM through the low mirror", 0x000010, 0, 1, 1},
      {"ROM in bank $80", 0x808000, 0, 0, 0},
      {"nothing mapped at $00:6000", 0x006000, 1, 0, 0},
      {"a register that changes by itself ($4212)", 0x004212, 1, 1, 1},
      {"a register written only by the CPU ($4200 area, $4210)", 0x004210, 1, 0, 0},
  };
  // The reads from outside a run and the interpreter's reads inside one (which take
  // ROM and work RAM in line) answer alike.
  bridge_bus_begin_run();
  for (bool in_run : {false, true}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(in_run ? "inside a run" : "outside a run");
      Epochs before = Epochs::now();
      uint8_t v = in_run ? bridge_bus_read_user(&g_cpu, c.addr24) : bridge_bus_read(&g_cpu, c.addr24);
      Epochs d = Epochs::now().since(before);
      EXPECT_EQ(d.write, 0u);
      EXPECT_EQ(d.volatile_read, c.volatile_read);
      EXPECT_EQ(d.continuous, c.continuous);
      EXPECT_EQ(d.idle_live, c.idle_live);
      EXPECT_EQ(v, cpu_read8(&g_cpu, (uint8_t)(c.addr24 >> 16), (uint16_t)c.addr24));
    }
  }
}

// The status registers wait loops poll take a short path inside and outside a run: it
// answers what the console's bus answers, moves the beam as that does ($4212 polled
// outside the sound unit's driving) and leaves the same open-bus byte, bus note, clocks
// and register count.
TEST_F(BridgeBusTest, StatusRegisterReadsAnswerAsTheConsoleBusDoes) {
  load_cartridge();
  struct State {
    const char *name;
    uint16_t hpos, vpos;
    uint8_t nmi_flag, nmi_in_service, irq_flag;
    uint16_t autojoy_busy;
  } states[] = {
      {"mid picture", 200, 100, 0, 0, 0, 0},
      {"horizontal blank", 1100, 100, 0, 1, 1, 0},
      {"vertical blank, joypad read running", 300, 226, 1, 0, 0, 900},
      {"the last dots of line 224", 1340, 224, 0, 0, 0, 0},
      {"the last dots of the frame", 1340, 261, 1, 0, 1, 0},
  };
  struct Seen {
    uint8_t value, mdr, nmi_flag, nmi_in_service, irq_flag;
    uint16_t hpos, vpos, autojoy_busy;
    uint32_t cpu_bus, bus_master;
    uint64_t register_count;
  };
  auto set = [](const State &s) {
    g_snes->hpos = s.hpos;
    g_snes->vpos = s.vpos;
    g_snes->in_vblank = s.vpos >= kSnesFirstBlankLine;
    g_snes->nmi_flag = s.nmi_flag;
    g_snes->nmi_in_service = s.nmi_in_service;
    g_snes->irq_flag = s.irq_flag;
    g_snes->autojoy_busy = s.autojoy_busy;
    g_snes->cart->cpu_bus = 0;
    g_cpu.mdr = 0x5A;
    g_interp_bus.timing_active = true;
    g_interp_bus.bus_cycles = 0;
    g_interp_bus.bus_master = 0;
  };
  auto seen = [](uint8_t v, uint64_t count_before) {
    g_interp_bus.timing_active = false;
    return Seen{v,
                g_cpu.mdr,
                g_snes->nmi_flag,
                g_snes->nmi_in_service,
                g_snes->irq_flag,
                g_snes->hpos,
                g_snes->vpos,
                g_snes->autojoy_busy,
                g_snes->cart->cpu_bus,
                (uint32_t)g_interp_bus.bus_master,
                g_main_cpu_cycles_estimate - count_before};
  };
  int saved_driving = g_interp_apu_driving;
  bridge_bus_begin_run();
  for (uint32_t a : {0x004210u, 0x004211u, 0x004212u, 0x9F4212u}) {
    for (const State &s : states) {
      for (int driving : {0, 1}) {
        for (bool in_run : {false, true}) {
          SCOPED_TRACE(testing::Message() << "$" << std::hex << a << ", " << s.name << ", driving " << driving
                                          << (in_run ? ", inside a run" : ", outside a run"));
          g_interp_apu_driving = driving;
          set(s);
          uint64_t count = g_main_cpu_cycles_estimate;
          Seen bus = seen(cpu_read8(&g_cpu, (uint8_t)(a >> 16), (uint16_t)a), count);
          set(s);
          count = g_main_cpu_cycles_estimate;
          Seen bridge = seen(in_run ? bridge_bus_read_user(&g_cpu, a) : bridge_bus_read(&g_cpu, a), count);
          EXPECT_EQ(bridge.value, bus.value);
          EXPECT_EQ(bridge.mdr, bus.mdr);
          EXPECT_EQ(bridge.nmi_flag, bus.nmi_flag);
          EXPECT_EQ(bridge.nmi_in_service, bus.nmi_in_service);
          EXPECT_EQ(bridge.irq_flag, bus.irq_flag);
          EXPECT_EQ(bridge.hpos, bus.hpos);
          EXPECT_EQ(bridge.vpos, bus.vpos);
          EXPECT_EQ(bridge.autojoy_busy, bus.autojoy_busy);
          EXPECT_EQ(bridge.cpu_bus, bus.cpu_bus);
          EXPECT_EQ(bridge.register_count, bus.register_count);
          EXPECT_EQ(bridge.bus_master, cpu_region_speed(a));
        }
      }
    }
  }
  g_interp_apu_driving = saved_driving;
}

TEST_F(BridgeBusTest, ProgressCountsOnlyChangedValues) {
  g_ram[0x0010] = 5;
  bridge_bus_read(&g_cpu, 0x000010);
  Epochs before = Epochs::now();
  bridge_bus_read(&g_cpu, 0x000010);
  EXPECT_EQ(Epochs::now().since(before).progress, 0u);
  g_ram[0x0010] = 6;
  bridge_bus_read(&g_cpu, 0x000010);
  EXPECT_EQ(Epochs::now().since(before).progress, 1u);
  Epochs w = Epochs::now();
  bridge_bus_write(&g_cpu, 0x7E0020, 1);
  EXPECT_EQ(Epochs::now().since(w).write, 1u);
}

TEST_F(BridgeBusTest, WordAccessesInTheRegisterWindowAreOneOperation) {
  uint16_t v;
  EXPECT_TRUE(bridge_bus_read_word(&g_cpu, 0x004218, 0x004219, &v));
  EXPECT_FALSE(bridge_bus_read_word(&g_cpu, 0x005FFF, 0x006000, &v));  // straddles the window
  EXPECT_FALSE(bridge_bus_read_word(&g_cpu, 0x7E0010, 0x7E0011, &v));
  EXPECT_TRUE(bridge_bus_write_word(&g_cpu, 0x002116, 0x002117, 0x1234, false));
  EXPECT_FALSE(bridge_bus_write_word(&g_cpu, 0x002116, 0x002117, 0x1234, true));  // read-modify-write order
}

TEST_F(BridgeBusTest, PortWriteFlushesThePendingSoundTime) {
  load_cartridge();
  g_interp_bus.apu_pending_master = 500;
  bridge_bus_write(&g_cpu, 0x002140, 0x12);
  EXPECT_EQ(g_interp_bus.apu_pending_master, 0u);
}

// The run core's flushes between port accesses only account the sound unit's cycles
// (bridge_apu_account); run at the next real flush, they leave the unit exactly where
// a real flush at every point would have: same clock, same catch-up remainder, same
// program position, same samples.
TEST_F(BridgeBusTest, AccountedFlushesLeaveTheSoundUnitWhereFlushesDo) {
  struct Point {
    uint64_t queue_clock;
    double catchup;
    uint16_t spc_pc;
    uint32_t samples;
    bool owed_seen;
  };
  auto run = [](bool account) {
    release_console();
    EXPECT_NE(SnesInit(nullptr, 0), nullptr);
    g_cpu.master_cycles = 0;
    g_interp_bus.apu_pending_master = 0;
    g_interp_apu_driving = 1;
    snes_frame_counter = 0;
    rtl_apu_frame_start();
    Point p{};
    uint32_t seed = 7;
    for (int i = 0; i < 4000; i++) {
      seed = seed * 1103515245u + 12345u;
      uint64_t clocks = 6 + (seed >> 16) % 700;  // one instruction to a short run of them
      g_cpu.master_cycles += clocks;
      g_interp_bus.apu_pending_master += clocks;
      if (account && i > 0)
        bridge_apu_account(&g_cpu);
      else
        bridge_apu_flush(&g_cpu);
      p.owed_seen |= g_apu_owed_cycles != 0;
      if (i % 37 == 36) bridge_bus_write(&g_cpu, 0x002140 + (i & 3), (uint8_t)i);     // rebases the port queue
      if (g_cpu.master_cycles - g_apu_frame_start_master >= kMasterClocksPerFrame) {  // as RtlRunFrame does
        bridge_apu_flush(&g_cpu);
        snes_frame_counter++;
        rtl_apu_frame_end();
        rtl_apu_frame_start();
      }
    }
    bridge_apu_flush(&g_cpu);
    EXPECT_EQ(g_apu_owed_cycles, 0u);
    p.queue_clock = g_snes->apu->queue_clock;
    p.catchup = g_snes->apu_catchup;
    p.spc_pc = g_snes->apu->spc->pc;
    p.samples = dsp_available(g_snes->apu->dsp);
    g_interp_apu_driving = 0;
    rtl_apu_restore_pacing(0, false);  // later tests start off the frame timeline
    snes_frame_counter = 0;
    return p;
  };
  Point flushed = run(false), accounted = run(true);
  EXPECT_FALSE(flushed.owed_seen);
  EXPECT_TRUE(accounted.owed_seen);
  EXPECT_GT(flushed.queue_clock, 50000u);
  EXPECT_EQ(accounted.queue_clock, flushed.queue_clock);
  EXPECT_EQ(accounted.catchup, flushed.catchup);
  EXPECT_EQ(accounted.spc_pc, flushed.spc_pc);
  EXPECT_EQ(accounted.samples, flushed.samples);
}

// ROM reads answer what the cartridge maps, with the access's clocks, after a new
// cartridge of another mapping and size was loaded into the same console.
TEST_F(BridgeBusTest, RomReadsFollowTheLoadedCartridge) {
  krvtest::RomSpec lorom;
  lorom.size = 0x40000;
  krvtest::RomSpec hirom;
  hirom.size = 0x44800;  // an odd size: the loader mirrors it up to 512 KiB
  hirom.header = 0xFFC0;
  hirom.map = 0x21;
  const uint32_t probes[] = {0x008000, 0x00FFFF, 0x018123, 0x07FFFF, 0x3F9000, 0x40ABCD, 0x7D0001, 0x808000, 0x9FC000,
                             0xC01234, 0xC44900, 0xC4C000, 0x44F000, 0xC5F00F, 0xF00100, 0xFF7FFF, 0xFFFFFF, 0x004000};
  for (const krvtest::RomSpec &spec : {lorom, hirom}) {
    SCOPED_TRACE(spec.map == 0x21 ? "HiROM" : "LoROM");
    std::vector<uint8_t> image = krvtest::make_rom(spec);
    for (size_t i = 0; i < image.size(); i++)
      if (i < (size_t)spec.header || i >= (size_t)spec.header + 0x40) image[i] = (uint8_t)(i * 7 + (i >> 11));
    testing::internal::CaptureStderr();
    ASSERT_NE(SnesInit(image.data(), (uint32_t)image.size()), nullptr);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(g_snes->cart->type, spec.map == 0x21 ? kCartHirom : kCartLorom);
    for (uint8_t memsel : {0, 1}) {
      g_memsel = memsel;
      for (uint32_t a : probes) {
        SCOPED_TRACE(testing::Message() << "$" << std::hex << a << " memsel " << (int)memsel);
        const uint8_t *p = cart_getRomPtr(g_snes->cart, (uint8_t)(a >> 16), (uint16_t)a);
        g_interp_bus.timing_active = true;
        g_interp_bus.bus_cycles = 0;
        g_interp_bus.bus_master = 0;
        uint8_t v = bridge_bus_read(&g_cpu, a);
        g_interp_bus.timing_active = false;
        if (p) EXPECT_EQ(v, *p);
        EXPECT_EQ(g_interp_bus.bus_cycles, 1u);
        EXPECT_EQ(g_interp_bus.bus_master, cpu_region_speed(a));
      }
    }
    g_memsel = 0;
  }
}

TEST_F(BridgeBusTest, IdlePollListHoldsEightAddresses) {
  interp_bridge_clear_idle_polls();
  for (uint32_t i = 0; i < 8; i++) EXPECT_TRUE(interp_bridge_set_idle_poll(0x808000 + i));
  EXPECT_TRUE(interp_bridge_set_idle_poll(0x008003));  // listed already (bits 0-22)
  EXPECT_FALSE(interp_bridge_set_idle_poll(0x009000));
  interp_bridge_clear_idle_polls();
  EXPECT_TRUE(interp_bridge_set_idle_poll(0x009000));
  interp_bridge_clear_idle_polls();
}

}  // namespace
