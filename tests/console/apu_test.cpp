// Sound unit: the port-write queue and its time base, timers, batched versus
// single-step running, the boot program's upload handshake through the four
// ports, and the save block.
#include "console/apu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/serializer.h"
#include "console/dsp.h"
#include "console/spc.h"

namespace {

struct ApuHolder {
  Apu *apu;
  ApuHolder() : apu(apu_init()) { apu_reset(apu); }
  ~ApuHolder() { apu_free(apu); }
};

// Same emulated state (everything a snapshot or the queue holds).
void expect_same_state(const Apu *a, const Apu *b) {
  EXPECT_EQ(memcmp(a->sound_ram, b->sound_ram, kApuSaveBlockSize), 0) << "unit block";
  EXPECT_EQ(memcmp(&a->spc->a, &b->spc->a, kSpcSaveBlockSize), 0) << "core block";
  EXPECT_EQ(memcmp(a->dsp->regs, b->dsp->regs, kDspSaveBlockSize), 0) << "S-DSP block";
  EXPECT_EQ(a->queue_clock, b->queue_clock);
  EXPECT_EQ(a->queue_head, b->queue_head);
}

TEST(ApuQueue, FullQueueRefusesWithoutChangeUntilAStepFreesASlot) {
  ApuHolder h;
  for (int i = 0; i < kApuPortQueueSize; i++) ASSERT_TRUE(apu_schedulePortWrite(h.apu, 0, (uint8_t)i, 0));
  uint32_t tail = h.apu->queue_tail;
  uint64_t last_due = h.apu->last_due;
  EXPECT_FALSE(apu_schedulePortWrite(h.apu, 1, 0xEE, 5));
  EXPECT_EQ(h.apu->queue_tail, tail);
  EXPECT_EQ(h.apu->last_due, last_due);
  EXPECT_EQ(apu_portQueueDepth(h.apu), 1024u);
  apu_cycle(h.apu);  // all entries are due at once: the step applies them
  EXPECT_EQ(h.apu->cpu_to_spc[0], (uint8_t)(kApuPortQueueSize - 1));
  EXPECT_TRUE(apu_schedulePortWrite(h.apu, 1, 0xEE, 5));
}

TEST(ApuQueue, WritesKeepTheirGuestSpacingAndNeverRunAhead) {
  ApuHolder h;
  apu_runCycles_native(h.apu, 100);
  ASSERT_TRUE(apu_schedulePortWrite(h.apu, 0, 0x11, 1000));  // first write: base at the current clock
  EXPECT_EQ(h.apu->port_queue[0].due, 100u);
  ASSERT_TRUE(apu_schedulePortWrite(h.apu, 1, 0x22, 1040));
  EXPECT_EQ(h.apu->port_queue[1].due, 140u);
  apu_runCycles_native(h.apu, 1);
  EXPECT_EQ(h.apu->cpu_to_spc[0], 0x11);
  EXPECT_EQ(h.apu->cpu_to_spc[1], 0x00);
  apu_runCycles_native(h.apu, 39);  // clock 140: the second write is applied at the next step
  EXPECT_EQ(h.apu->cpu_to_spc[1], 0x00);
  apu_runCycles_native(h.apu, 1);
  EXPECT_EQ(h.apu->cpu_to_spc[1], 0x22);
}

TEST(ApuQueue, PastAndBackwardGuestTimesRebase) {
  ApuHolder h;
  ASSERT_TRUE(apu_schedulePortWrite(h.apu, 0, 1, 500));
  apu_runCycles_native(h.apu, 300);  // clock 300; guest 600 would map to 100: in the past
  ASSERT_TRUE(apu_schedulePortWrite(h.apu, 0, 2, 600));
  EXPECT_EQ(h.apu->port_queue[1].due, 300u);
  ASSERT_TRUE(apu_schedulePortWrite(h.apu, 0, 3, 650));  // spacing from the rebased write kept
  EXPECT_EQ(h.apu->port_queue[2].due, 350u);
  ASSERT_TRUE(apu_schedulePortWrite(h.apu, 0, 4, 10));  // time went backwards
  EXPECT_EQ(h.apu->guest_base, 10u);
  EXPECT_EQ(h.apu->queue_base, 300u);
  EXPECT_EQ(h.apu->port_queue[3].due, 350u);  // never before an earlier write
}

TEST(ApuQueue, RunToGuestCycle) {
  ApuHolder h;
  // Before any time base: nothing runs on this call.
  EXPECT_TRUE(apu_runToGuestCycle(h.apu, 5000, 100000));
  EXPECT_EQ(h.apu->queue_clock, 0u);
  // The call anchored guest 5000 at clock 0, so later runs advance from there.
  EXPECT_TRUE(apu_runToGuestCycle(h.apu, 6000, 100000));
  EXPECT_EQ(h.apu->queue_clock, 1000u);
  ASSERT_TRUE(apu_schedulePortWrite(h.apu, 2, 0x33, 6500));
  EXPECT_FALSE(apu_runToGuestCycle(h.apu, 7000, 200));  // budget runs out first, work kept
  EXPECT_EQ(h.apu->queue_clock, 1200u);
  EXPECT_TRUE(apu_runToGuestCycle(h.apu, 7000, 100000));
  EXPECT_EQ(h.apu->queue_clock, 2000u);
  EXPECT_EQ(h.apu->cpu_to_spc[2], 0x33);
  ASSERT_TRUE(apu_schedulePortWrite(h.apu, 3, 0x44, 9000));
  EXPECT_TRUE(apu_runUntilPortQueueEmpty(h.apu, 100000));
  EXPECT_EQ(h.apu->cpu_to_spc[3], 0x44);
  EXPECT_EQ(h.apu->queue_clock, 4001u);
}

TEST(ApuTimers, TargetCountingWrapAndReadClear) {
  ApuHolder h;
  Apu *apu = h.apu;
  apu_cpuWrite(apu, 0xFA, 0);  // timer 0 target 0 counts 256
  apu_cpuWrite(apu, 0xFC, 2);  // timer 2 target 2
  apu_cpuWrite(apu, 0xF1, 0x05);
  apu->spc->stopped = 1;  // the core idles; only the timers matter
  apu_runCycles_native(apu, 128 * 256);
  EXPECT_EQ(apu->timers[0].counter, 1);
  apu_runCycles_native(apu, 128 * 256 * 15);
  EXPECT_EQ(apu->timers[0].counter, 0);  // 16 counts wrap to 0
  EXPECT_EQ(apu->timers[2].counter, (128 * 256 * 16 / 16 / 2) & 15);
  apu->timers[2].counter = 7;
  EXPECT_EQ(apu_cpuRead(apu, 0xFF), 7);
  EXPECT_EQ(apu_cpuRead(apu, 0xFF), 0);
  // Enabling a running timer again keeps its divider and counter.
  apu->timers[0].counter = 3;
  apu->timers[0].divider = 9;
  apu_cpuWrite(apu, 0xF1, 0x01);
  EXPECT_EQ(apu->timers[0].counter, 3);
  EXPECT_EQ(apu->timers[0].divider, 9);
  // A disabled timer started again restarts from 0.
  apu_cpuWrite(apu, 0xF1, 0x00);
  apu_cpuWrite(apu, 0xF1, 0x01);
  EXPECT_EQ(apu->timers[0].counter, 0);
  EXPECT_EQ(apu->timers[0].divider, 0);
}

TEST(ApuStepping, BatchedRunEqualsSingleSteps) {
  const int lengths[] = {0, 1, 5, 31, 32, 33, 127, 129, 1000, 4099, 17088};
  for (int n : lengths) {
    SCOPED_TRACE(n);
    ApuHolder a, b;
    for (Apu *apu : {a.apu, b.apu}) {
      apu_cpuWrite(apu, 0xFA, 3);
      apu_cpuWrite(apu, 0xFC, 5);
      apu_cpuWrite(apu, 0xF1, 0x85);  // timers 0 and 2 on, boot program mapped
      apu_schedulePortWrite(apu, 0, 0xCC, 0);
      apu_schedulePortWrite(apu, 1, 0x01, 77);
    }
    apu_runCycles_native(a.apu, n);
    for (int i = 0; i < n; i++) apu_cycle(b.apu);
    expect_same_state(a.apu, b.apu);
  }
}

// A program that reads the three timer counters in a loop, stores what it reads,
// sets targets from those readings (often below the running divider, and 0 for
// 256) and switches timers 1 and 2 on and off: runs in pieces of random length (the
// batched stepper owes timer cycles between register accesses) against single steps.
TEST(ApuStepping, TimerRegisterTrafficBatchedEqualsSingleSteps) {
  const uint8_t program[] = {
      0x8F, 0x00, 0x10, 0x8F, 0x04, 0x11,                    // ptr at $10 = $0400
      0x8F, 0x05, 0xFA, 0x8F, 0x03, 0xFC, 0x8F, 0x07, 0xF1,  // targets, timers on
      0xE4, 0xFD, 0xD7, 0x10, 0xFC,                          // loop: A = T0 counter, [ptr]+Y = A, Y++
      0xE4, 0xFF, 0xD7, 0x10, 0xFC, 0xC4, 0xFB,              // A = T2 counter, store, T1 target = A
      0xE4, 0xFE, 0xD7, 0x10, 0xFC, 0xC4, 0xFA,              // A = T1 counter, store, T0 target = A
      0xDD, 0x5C, 0x5C, 0x5C, 0x5C, 0x08, 0x01, 0xC4, 0xF1,  // timers 1 and 2 on/off from Y >> 4
      0xCD, 0x28, 0x1D, 0xD0, 0xFD,                          // a delay of 40 turns
      0x2F, 0xDD,                                            // BRA loop
  };
  static_assert(sizeof(program) == 0x32, "loop branch offset");
  const uint32_t seeds[] = {1, 2, 3};
  for (uint32_t seed : seeds) {
    SCOPED_TRACE(seed);
    ApuHolder a, b;
    for (Apu *apu : {a.apu, b.apu}) {
      memcpy(&apu->sound_ram[0x200], program, sizeof(program));
      apu->spc->pc = 0x200;
      apu->opcode_cycles_left = 0;
    }
    uint32_t rng = seed;
    for (int piece = 0; piece < 400; piece++) {
      rng = rng * 1103515245u + 12345u;
      int n = (int)((rng >> 16) % (piece % 8 == 0 ? 5000 : 300));
      apu_runCycles_native(a.apu, n);
      for (int i = 0; i < n; i++) apu_cycle(b.apu);
    }
    expect_same_state(a.apu, b.apu);
    EXPECT_NE(a.apu->spc->y, 0) << "the loop should be running";
    // Then a long stretch without register traffic from targets equal to the
    // dividers (the next match is 256 ticks away).
    for (Apu *apu : {a.apu, b.apu}) {
      apu->spc->stopped = 1;
      apu_cpuWrite(apu, 0xF1, 0x07);
      for (int t = 0; t < 3; t++) apu_cpuWrite(apu, (uint16_t)(0xFA + t), apu->timers[t].divider);
    }
    apu_runCycles_native(a.apu, 70000);
    for (int i = 0; i < 70000; i++) apu_cycle(b.apu);
    expect_same_state(a.apu, b.apu);
  }
}

// The main CPU's half of the boot program's transfer protocol, polling every
// `poll` cycles; `batched` chooses the stepper.
struct BootHost {
  Apu *apu;
  bool batched;
  int poll = 64;
  uint64_t cycles = 0;

  void run() {
    if (batched) {
      apu_runCycles_native(apu, poll);
    } else {
      for (int i = 0; i < poll; i++) apu_cycle(apu);
    }
    cycles += poll;
  }
  bool wait_port0(uint8_t value) {
    for (int i = 0; i < 100000; i++) {
      if (apu->spc_to_cpu[0] == value) return true;
      run();
    }
    return false;
  }
  bool upload(uint16_t dest, const std::vector<uint8_t> &bytes, uint16_t start) {
    for (int i = 0; i < 100000 && !(apu->spc_to_cpu[0] == 0xAA && apu->spc_to_cpu[1] == 0xBB); i++) run();
    if (apu->spc_to_cpu[0] != 0xAA) return false;
    apu_writePortNow(apu, 2, (uint8_t)dest);
    apu_writePortNow(apu, 3, (uint8_t)(dest >> 8));
    apu_writePortNow(apu, 1, 1);
    apu_writePortNow(apu, 0, 0xCC);
    if (!wait_port0(0xCC)) return false;
    uint8_t counter = 0;
    for (uint8_t b : bytes) {
      apu_writePortNow(apu, 1, b);
      apu_writePortNow(apu, 0, counter);
      if (!wait_port0(counter)) return false;
      counter++;
    }
    uint8_t kick = (uint8_t)(counter + 1);
    if (kick == 0) kick = 1;
    apu_writePortNow(apu, 2, (uint8_t)start);
    apu_writePortNow(apu, 3, (uint8_t)(start >> 8));
    apu_writePortNow(apu, 1, 0);
    apu_writePortNow(apu, 0, kick);  // the started program owns port 0 from here on
    return true;
  }
};

TEST(ApuBoot, UploadAndStartAProgramThroughThePorts) {
  // MOV $F5,#$A5 ; MOV $F4,#$5A ; BRA $ (the program answers on ports 1 and 0)
  const std::vector<uint8_t> program = {0x8F, 0xA5, 0xF5, 0x8F, 0x5A, 0xF4, 0x2F, 0xFE};
  ApuHolder batched_unit, stepped_unit;
  BootHost batched{batched_unit.apu, true};
  BootHost stepped{stepped_unit.apu, false};
  ASSERT_TRUE(batched.upload(0x0300, program, 0x0300));
  ASSERT_TRUE(stepped.upload(0x0300, program, 0x0300));
  EXPECT_EQ(memcmp(&batched_unit.apu->sound_ram[0x300], program.data(), program.size()), 0);
  EXPECT_TRUE(batched.wait_port0(0x5A));
  EXPECT_TRUE(stepped.wait_port0(0x5A));
  EXPECT_EQ(batched_unit.apu->spc_to_cpu[1], 0xA5);
  EXPECT_EQ(batched.cycles, stepped.cycles);
  expect_same_state(batched_unit.apu, stepped_unit.apu);
}

TEST(ApuBoot, HelpersWaitForReadyAndJump) {
  ApuHolder h;
  ASSERT_TRUE(apu_waitForTransferReady(h.apu, 1, 0, 100000));
  const uint8_t program[] = {0x8F, 0x77, 0xF6, 0x2F, 0xFE};  // MOV $F6,#$77 ; BRA $
  memcpy(&h.apu->sound_ram[0x0400], program, sizeof(program));
  ASSERT_TRUE(apu_finishHleTransfer(h.apu, 0x0400, 100000));
  EXPECT_EQ(h.apu->cpu_to_spc[0], 0);
  apu_runCycles_native(h.apu, 200);
  EXPECT_EQ(h.apu->spc_to_cpu[2], 0x77);
}

TEST(ApuSaveload, RoundTripRestoresTheUnitExceptTheQueue) {
  ApuHolder h;
  apu_schedulePortWrite(h.apu, 0, 0xCC, 0);
  apu_runCycles_native(h.apu, 12345);
  std::vector<uint8_t> buf(200000);
  memory_serializer save = memory_serializer_make(buf.data(), buf.size(), true);
  apu_saveload(h.apu, &save.base);
  EXPECT_EQ(save.position, (size_t)kApuSaveBlockSize + kDspSaveBlockSize + kSpcSaveBlockSize);
  ApuHolder copy;
  memory_serializer load = memory_serializer_make(buf.data(), save.position, false);
  apu_saveload(copy.apu, &load.base);
  EXPECT_FALSE(serializer_failed(&load.base));
  EXPECT_EQ(memcmp(h.apu->sound_ram, copy.apu->sound_ram, kApuSaveBlockSize), 0);
  EXPECT_EQ(memcmp(&h.apu->spc->a, &copy.apu->spc->a, kSpcSaveBlockSize), 0);
  EXPECT_EQ(memcmp(h.apu->dsp->regs, copy.apu->dsp->regs, kDspSaveBlockSize), 0);
  // Saving the loaded copy gives the same bytes.
  std::vector<uint8_t> again(buf.size());
  memory_serializer save2 = memory_serializer_make(again.data(), again.size(), true);
  apu_saveload(copy.apu, &save2.base);
  EXPECT_EQ(memcmp(buf.data(), again.data(), save.position), 0);
}

TEST(ApuSaveload, PortQueuePieceRoundTrip) {
  ApuHolder h, copy;
  apu_runCycles_native(h.apu, 50);
  apu_schedulePortWrite(h.apu, 1, 0x42, 900);
  apu_schedulePortWrite(h.apu, 2, 0x43, 950);
  std::vector<uint8_t> piece(kApuPortSchedSize);
  apu_port_sched_save(h.apu, piece.data());
  apu_port_sched_restore(copy.apu, piece.data());
  EXPECT_EQ(copy.apu->queue_tail, 2u);
  EXPECT_EQ(copy.apu->port_queue[1].due, h.apu->port_queue[1].due);
  EXPECT_EQ(copy.apu->port_queue[1].value, 0x43);
  EXPECT_EQ(copy.apu->queue_clock, 50u);
  EXPECT_EQ(copy.apu->guest_base, 900u);
  EXPECT_EQ(copy.apu->time_base_valid, 1);
  apu_port_sched_save(nullptr, piece.data());  // null pointers do nothing
  apu_port_sched_restore(copy.apu, nullptr);
}

}  // namespace
