// The run core's state ring: which step of a loop stops the run as quiescent, which
// earlier step the idle fast-forward is offered, and how epoch changes, restarted step
// counts and epochs set back are taken. Checked against the plain rule (every stored
// entry compared, in ring order) over random step sequences, and on the loop shapes a
// caller relies on.
#include "runtime/interp_bridge_ring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// The plain rule: 64 entries by step position, all compared at every step.
struct PlainRing {
  struct Entry {
    bool stored = false;
    QuietStep q{};
    int32_t quiescent_count = 0, idle_count = 0;
  };
  Entry e[64];

  template <class TryIdle>
  int step(const QuietStep &q, bool idle_polls, TryIdle &&try_idle) {
    int32_t qc = 0, ic = 0;
    bool first = true;
    for (int p = 0; p < 64; p++) {
      const Entry &c = e[p];
      if (!c.stored || c.q.step == 0 || q.step - c.q.step > 256) continue;
      bool same = c.q.regs[0] == q.regs[0] && c.q.regs[1] == q.regs[1] && c.q.regs[2] == q.regs[2] &&
                  c.q.write_epoch == q.write_epoch && c.q.idle_live_epoch == q.idle_live_epoch;
      if (!same) continue;
      if (first) {
        first = false;
        if (idle_polls && c.q.volatile_epoch == q.volatile_epoch) {
          ic = c.idle_count + 1;
          int res = try_idle(c.q.step, c.idle_count, q.step - c.q.step);
          if (res != QuietRing::kGoOn) return res;
        }
      }
      if (c.q.continuous_epoch != q.continuous_epoch) continue;
      if (c.quiescent_count >= 1) return QuietRing::kQuiescent;
      qc = c.quiescent_count + 1;
      break;
    }
    Entry &s = e[q.step & 63];
    s.stored = true;
    s.q = q;
    s.quiescent_count = qc;
    s.idle_count = ic;
    return QuietRing::kGoOn;
  }
};

struct IdleOffer {
  int32_t step, idle_count, d;
  bool operator==(const IdleOffer &o) const = default;
};

// A random machine: registers from a small set, epochs that mostly hold, step counts
// that sometimes restart, and now and then an epoch set back. With `loops`, it mostly
// goes round a loop of 1 to 6 states (some repeated) for a while, reading a volatile
// register now and then, and leaves it at random.
struct Walk {
  std::mt19937_64 rng;
  QuietStep q{};
  bool loops;
  uint64_t loop[6][3] = {};
  int loop_len = 0, loop_at = 0, loop_left = 0;
  Walk(uint64_t seed, bool loops_) : rng(seed), loops(loops_) {}
  uint32_t pick(uint32_t n) { return (uint32_t)(rng() % n); }
  void random_regs(uint64_t r[3]) {
    r[0] = pick(6);
    r[1] = pick(2) ? 0x8000 : 0x8000 + pick(3);
    r[2] = pick(100) < 95 ? 0x0001000000010000ull : 0;
  }
  void next_step() {
    if (pick(100) < 3)
      q.step = 0;  // progress restarts the count
    else if (pick(1000) < 2)
      q.step = (int32_t)pick(400);
    else
      q.step++;
  }
  void next() {
    if (loops && loop_left > 0) {
      loop_left--;
      memcpy(q.regs, loop[loop_at], sizeof q.regs);
      loop_at = (loop_at + 1) % loop_len;
      if (pick(100) < 10) q.volatile_epoch++;
      if (pick(1000) < 3) q.continuous_epoch++;
      if (pick(1000) < 3) q.write_epoch++;
      if (pick(1000) < 2) random_regs(q.regs);  // a step off the loop
      q.step = pick(1000) < 3 ? 0 : pick(1000) < 2 ? (int32_t)pick(400) : q.step + 1;
      return;
    }
    if (loops && pick(100) < 5) {
      loop_len = 1 + (int)pick(6);
      for (int i = 0; i < loop_len; i++) random_regs(loop[i]);
      loop_at = 0;
      loop_left = (int)pick(400);
    }
    random_regs(q.regs);
    if (pick(100) < 6) q.write_epoch++;
    if (pick(100) < 6) q.idle_live_epoch++;
    if (pick(100) < 5) q.continuous_epoch++;
    if (pick(100) < 20) q.volatile_epoch++;
    if (pick(1000) < 3) q.write_epoch = pick(4);  // set back (a snapshot loaded inside a run)
    if (pick(1000) < 3) q.idle_live_epoch = pick(4);
    next_step();
  }
};

TEST(QuietRingTest, AgreesWithThePlainRuleOverRandomRuns) {
  for (uint64_t seed = 1; seed <= 80; seed++) {
    SCOPED_TRACE(seed);
    Walk w(seed, seed % 2 == 0);
    // Idle polls are registered and cleared now and then in some runs; in some, every
    // third fast-forward offered ends the run.
    bool idle_polls = false;
    int idle_answer = seed % 8 == 0 ? 0 : QuietRing::kGoOn;
    QuietRing ring;
    PlainRing plain;
    ring.reset(w.q.write_epoch, w.q.idle_live_epoch);
    int stops = 0;
    for (int n = 0; n < 20000; n++) {
      w.next();
      if (seed % 4 == 0 && w.pick(100) < 2) idle_polls = !idle_polls;
      std::vector<IdleOffer> got, want;
      int a = ring.step(w.q, idle_polls, [&](const QuietEntryView &c, int d) {
        got.push_back({c.step, c.idle_count, d});
        return got.size() % 3 == 0 ? idle_answer : QuietRing::kGoOn;
      });
      int b = plain.step(w.q, idle_polls, [&](int32_t step, int32_t idle_count, int d) {
        want.push_back({step, idle_count, d});
        return want.size() % 3 == 0 ? idle_answer : QuietRing::kGoOn;
      });
      ASSERT_EQ(a, b) << "step " << n;
      ASSERT_EQ(got, want) << "step " << n;
      if (a != QuietRing::kGoOn) {  // the run ended; the next one starts empty
        stops++;
        ring.reset(w.q.write_epoch, w.q.idle_live_epoch);
        plain = PlainRing{};
        w.q.step = -1;
      }
    }
    EXPECT_GT(stops, 0);
  }
}

// A loop of L distinct states entered at step 0, nothing else changing: the run stops
// at step 64 + L; a loop longer than the ring never stops.
TEST(QuietRingTest, SteadyLoopStopsOnceTheRingHasWrapped) {
  struct Case {
    int length;
    int stop;  // -1: never within 1,000 steps
  } cases[] = {{1, 65}, {2, 66}, {3, 67}, {64, 129}, {65, -1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.length);
    QuietRing ring;
    ring.reset(0, 0);
    int stopped_at = -1;
    for (int s = 0; s < 1000 && stopped_at < 0; s++) {
      QuietStep q{};
      q.regs[1] = 0x8000 + (uint64_t)(s % c.length);
      q.step = s;
      if (ring.step(q, false, [](const QuietEntryView &, int) { return QuietRing::kGoOn; }) == QuietRing::kQuiescent)
        stopped_at = s;
    }
    EXPECT_EQ(stopped_at, c.stop);
  }
}

}  // namespace
