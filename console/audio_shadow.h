// The shadow mixer's record and its verifier: compares the level envelopes of the
// float shadow mix with the console-accurate mix over windows of 1,024 entries
// (one per 64 frames) and decides whether the shadow mix may be heard. Fed one
// frame at a time by the shadow mixer (dsp_shadow).
#pragma once

#include <cstdint>

struct ShadowEnvelopePair {
  float left, right;
};

constexpr int kShadowWindow = 1024;
constexpr int kShadowDecimation = 64;

struct DspShadow {
  float envelope[4];  // console left, console right, shadow left, shadow right
  ShadowEnvelopePair history_console[kShadowWindow];
  ShadowEnvelopePair history_shadow[kShadowWindow];
  uint32_t history_count;
  uint32_t decimation;
  uint32_t strikes;
  float gain;
  bool calibrated;
  float calibration[3];
  uint32_t calibration_count;
  bool trusted;
  uint32_t required_passes;
  uint32_t passes;
  uint64_t fallbacks;
  char message[160];
  uint32_t armed;
};

// Zeroes the record; gain 1.0, one good window needed.
void shadow_verifier_init(DspShadow *shadow);
// Feeds one frame (values at full scale 1.0): 0 no verdict, 1 good window, 2 bad.
int shadow_verifier_judge(DspShadow *shadow, float console_left, float console_right, float shadow_left,
                          float shadow_right);
