// Environment switches: diagnostics and tuning settings read from the environment
// once, on first use, and cached for the life of the process. Two rules decide "on":
// present (the variable exists, any value) and value (non-empty and not starting
// with '0'). Every unit reads its switches through these helpers.
//
//   static EnvSwitch s_pacelog("HALYARD_PACELOG");              // present rule
//   static EnvSwitch s_floor("HALYARD_FORCE_FLOOR", EnvRule::kValue);
//   if (s_pacelog.on()) ...
#pragma once

#include <atomic>
#include <cstdlib>

enum class EnvRule { kPresent, kValue };

// The rules on their own, uncached.
inline bool env_rule_on(const char *value, EnvRule rule) {
  if (!value) return false;
  if (rule == EnvRule::kPresent) return true;
  return value[0] != '\0' && value[0] != '0';
}

class EnvSwitch {
 public:
  constexpr explicit EnvSwitch(const char *name, EnvRule rule = EnvRule::kPresent) : name_(name), rule_(rule) {}

  // On by the switch's rule; the environment is read at the first call only.
  bool on() const {
    int s = state_.load(std::memory_order_relaxed);
    if (s < 0) s = read();
    return s != 0;
  }
  // The cached value (null when absent); read at the first call only.
  const char *value() const {
    on();
    return value_;
  }
  const char *name() const { return name_; }
  // Forget the cached reading (tests that change the environment).
  void reset() const { state_.store(-1, std::memory_order_relaxed); }

 private:
  int read() const {
    value_ = std::getenv(name_);
    int s = env_rule_on(value_, rule_) ? 1 : 0;
    state_.store(s, std::memory_order_relaxed);
    return s;
  }
  const char *name_;
  EnvRule rule_;
  mutable const char *value_ = nullptr;
  mutable std::atomic<int> state_{-1};
};

// Integer value of a variable, or `fallback` when absent, empty or not a number.
inline long env_long(const char *name, long fallback) {
  const char *v = std::getenv(name);
  if (!v || !*v) return fallback;
  char *end = nullptr;
  long r = std::strtol(v, &end, 0);
  return (end && *end == '\0') ? r : fallback;
}
