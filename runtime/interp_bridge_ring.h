// The state ring of the run core's quiescence form: the machine state at the top of
// each of the last 64 steps, found again by its registers when a loop comes round to
// it, with the repeat counts that decide when a loop that changes nothing stops the
// run. Owned by one run (a member of its context); used only by the run core
// (interp_bridge_core.cpp), which builds each step's record and acts on the verdict.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runtime/interp816.h"

// One step's record. The registers are the interpreter's own bytes from A to e, read
// as three words: A X Y S | PC D PB DB c z | v n i d x m e (the flags masked to bit 0,
// the byte after e left out), so that equal words are equal machines.
struct QuietStep {
  uint64_t regs[3];
  uint64_t write_epoch, idle_live_epoch, continuous_epoch, volatile_epoch;
  int32_t step;
};

// A stored record, as the idle fast-forward sees it.
struct QuietEntryView {
  const uint64_t *regs;  // three words
  int32_t step;
  int32_t idle_count;
  uint32_t pc24() const { return (uint32_t)(regs[1] >> 32 & 0xFF) << 16 | (uint16_t)regs[1]; }
  bool irq_masked() const { return (regs[2] >> 16) & 1; }
};

static_assert(offsetof(Interp816, X) == offsetof(Interp816, A) + 2 &&
                  offsetof(Interp816, PC) == offsetof(Interp816, A) + 8 &&
                  offsetof(Interp816, PB) == offsetof(Interp816, A) + 12 &&
                  offsetof(Interp816, c) == offsetof(Interp816, A) + 14 &&
                  offsetof(Interp816, v) == offsetof(Interp816, A) + 16 &&
                  offsetof(Interp816, i) == offsetof(Interp816, A) + 18 &&
                  offsetof(Interp816, e) == offsetof(Interp816, A) + 22,
              "the register bytes A..e lie in the order the ring reads them");

constexpr uint64_t kQuietFlagMask1 = 0x0101FFFFFFFFFFFFull;  // c z
constexpr uint64_t kQuietFlagMask2 = 0x0001010101010101ull;  // v n i d x m e

// The three register words of an interpreter.
inline void quiet_regs_of(const Interp816 &ip, uint64_t regs[3]) {
  const uint8_t *b = reinterpret_cast<const uint8_t *>(&ip.A);
  uint64_t w0, w1, w2;
  memcpy(&w0, b, 8);
  memcpy(&w1, b + 8, 8);
  memcpy(&w2, b + 16, 8);
  regs[0] = w0;
  regs[1] = w1 & kQuietFlagMask1;
  regs[2] = w2 & kQuietFlagMask2;
}

// Puts the registers of a record back into an interpreter (A to e; nothing after e).
inline void quiet_regs_restore(Interp816 &ip, const uint64_t regs[3]) { memcpy(&ip.A, regs, 23); }

// The ring and its index. A candidate for a step is an entry of the same machine
// (registers, write epoch and idle-live epoch equal) with a non-zero step count at most
// 256 steps before; candidates are visited in ascending ring position. Entries are
// found through two masks of ring positions: the bucket of their registers' hash
// (each stored position sits in at most one bucket; entries of step 0 in none) and the
// positions stored under the current write and idle-live epochs. When an epoch moves
// to a value no stored entry has, the generation starts empty; otherwise (an epoch set
// back) it is rebuilt from the entries. Fields are kept one array each (position
// order), so a step touches only the words it compares or stores.
struct QuietRing {
  uint64_t regs[64][3];
  int32_t step_of[64];
  int32_t quiescent_count[64];
  uint64_t continuous_epoch[64];
  uint64_t volatile_epoch[64];
  int32_t idle_count[64];
  uint64_t write_epoch[64], idle_live_epoch[64];
  uint64_t bucket_mask[65];  // bucket 64: positions never stored
  uint8_t pos_bucket[64];
  uint64_t stored_mask;  // positions stored in this run
  uint64_t gen_mask;
  uint64_t gen_write, gen_idle_live;  // epochs of the generation
  uint64_t max_write, max_idle_live;  // highest epochs stored in this run

  enum : int { kGoOn = -1, kQuiescent = -2 };

  void reset(uint64_t write_epoch_now, uint64_t idle_live_epoch_now) {
    memset(bucket_mask, 0, sizeof bucket_mask);
    memset(pos_bucket, 64, sizeof pos_bucket);
    stored_mask = gen_mask = 0;
    gen_write = max_write = write_epoch_now;
    gen_idle_live = max_idle_live = idle_live_epoch_now;
  }

  QuietEntryView at(int pos) const { return QuietEntryView{regs[pos & 63], step_of[pos & 63], idle_count[pos & 63]}; }

  static uint32_t bucket_of(const uint64_t r[3]) {
    uint64_t h = r[0] * 0x9E3779B97F4A7C15ull ^ r[1];
    h ^= r[2] * 0xC2B2AE3D27D4EB4Full;
    return (uint32_t)((h * 0x9E3779B97F4A7C15ull) >> 58);
  }

  // Entries stored under these epochs (an epoch went back to a value seen in this run).
  __attribute__((noinline)) uint64_t generation_of(uint64_t w, uint64_t il) const {
    uint64_t found = 0;
    for (uint64_t m = stored_mask; m; m &= m - 1) {
      int pos = std::countr_zero(m);
      if (write_epoch[pos] == w && idle_live_epoch[pos] == il) found |= 1ull << pos;
    }
    return found;
  }

  void enter_generation(uint64_t w, uint64_t il) {
    bool unseen = w > max_write || il > max_idle_live;
    gen_mask = unseen ? 0 : generation_of(w, il);
    gen_write = w;
    gen_idle_live = il;
    if (w > max_write) max_write = w;
    if (il > max_idle_live) max_idle_live = il;
  }

  // One step: q is checked against the ring and stored with the repeat counts it found.
  // The first candidate is offered to the idle fast-forward (try_idle (candidate, loop
  // length): kGoOn or a run result) when idle polls are registered and its
  // volatile-read epoch matches too; the first candidate with the same
  // continuous-read epoch decides: a repeat count of 1 or more stops the run as
  // quiescent (q is not stored), else q counts one repeat more than it. Returns kGoOn,
  // kQuiescent or the result of try_idle.
  template <class TryIdle>
  inline __attribute__((always_inline)) int step(const QuietStep &q, bool idle_polls, TryIdle &&try_idle) {
    if (q.write_epoch != gen_write || q.idle_live_epoch != gen_idle_live)
      enter_generation(q.write_epoch, q.idle_live_epoch);
    const uint64_t r0 = q.regs[0], r1 = q.regs[1], r2 = q.regs[2];
    const uint32_t bucket = bucket_of(q.regs);
    int32_t qcount = 0, icount = 0;
    bool first = true;
    for (uint64_t mask = bucket_mask[bucket] & gen_mask; mask; mask &= mask - 1) {
      int c = std::countr_zero(mask);
      if (q.step - step_of[c] > 256) continue;
      if (((regs[c][0] ^ r0) | (regs[c][1] ^ r1) | (regs[c][2] ^ r2)) != 0) continue;
      if (first) {
        first = false;
        if (idle_polls && volatile_epoch[c] == q.volatile_epoch) {
          icount = idle_count[c] + 1;
          int res = try_idle(at(c), q.step - step_of[c]);
          if (res != kGoOn) return res;
        }
      }
      if (continuous_epoch[c] != q.continuous_epoch) continue;
      if (quiescent_count[c] >= 1) return kQuiescent;
      qcount = quiescent_count[c] + 1;
      break;
    }
    const int pos = q.step & 63;
    const uint64_t bit = 1ull << pos;
    regs[pos][0] = r0;
    regs[pos][1] = r1;
    regs[pos][2] = r2;
    step_of[pos] = q.step;
    quiescent_count[pos] = qcount;
    idle_count[pos] = icount;
    continuous_epoch[pos] = q.continuous_epoch;
    volatile_epoch[pos] = q.volatile_epoch;
    write_epoch[pos] = q.write_epoch;
    idle_live_epoch[pos] = q.idle_live_epoch;
    bucket_mask[pos_bucket[pos]] &= ~bit;
    bucket_mask[bucket] |= q.step != 0 ? bit : 0;  // an entry of step 0 never matches
    pos_bucket[pos] = (uint8_t)bucket;
    stored_mask |= bit;
    gen_mask |= bit;
    return kGoOn;
  }
};
