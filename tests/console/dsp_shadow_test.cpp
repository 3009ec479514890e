// The shadow mixer and its verifier: the switch, silence, the console mix before
// trust, trust and fall-back with the doubling of required windows, calibration.
#include "console/dsp_shadow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/audio_shadow.h"
#include "console/dsp.h"

namespace {

constexpr int kWindowFrames = kShadowWindow * kShadowDecimation;

struct Verifier {
  DspShadow s;
  int frame = 0;
  Verifier() { shadow_verifier_init(&s); }
  // One window of a slowly varying console level with the shadow at q times it;
  // returns the last verdict.
  int window(double q) {
    int verdict = 0;
    for (int i = 0; i < kWindowFrames; i++, frame++) {
      float level = (float)(0.2 + 0.1 * std::sin(frame / 5000.0));
      float sign = (frame & 1) ? 1.0f : -1.0f;
      int v = shadow_verifier_judge(&s, sign * level, sign * level, (float)(sign * level * q), (float)(sign * level * q));
      if (v) verdict = v;
    }
    return verdict;
  }
};

TEST(DspShadow, SwitchValues) {
  EXPECT_FALSE(dsp_shadow_switch_on(nullptr));
  EXPECT_FALSE(dsp_shadow_switch_on("0"));
  EXPECT_TRUE(dsp_shadow_switch_on(""));
  EXPECT_TRUE(dsp_shadow_switch_on("1"));
  EXPECT_TRUE(dsp_shadow_switch_on("00"));
}

TEST(DspShadow, SilenceNeverChangesTrust) {
  Verifier v;
  for (int i = 0; i < 2 * kWindowFrames; i++) EXPECT_EQ(shadow_verifier_judge(&v.s, 0, 0, 0.5f, 0.5f), 0);
  EXPECT_FALSE(v.s.trusted);
  EXPECT_EQ(v.s.passes, 0u);
  EXPECT_EQ(v.s.history_count, 0u);
}

TEST(DspShadow, TrustFallBackAndLongerProbation) {
  Verifier v;
  EXPECT_EQ(v.window(1.0), 1);
  EXPECT_TRUE(v.s.trusted);
  const uint32_t required[] = {2, 4, 8, 16, 16};
  for (uint32_t need : required) {
    SCOPED_TRACE(need);
    EXPECT_EQ(v.window(10.0), 2);
    EXPECT_EQ(v.window(10.0), 2);
    EXPECT_TRUE(v.s.trusted);  // two strikes
    EXPECT_EQ(v.window(10.0), 2);
    EXPECT_FALSE(v.s.trusted);
    EXPECT_EQ(v.s.required_passes, need);
    std::string msg = v.s.message;
    EXPECT_NE(msg.find("level ratio 10.00"), std::string::npos) << msg;
    v.s.message[0] = '\0';
    for (uint32_t i = 0; i + 1 < need; i++) v.window(1.0);
    EXPECT_FALSE(v.s.trusted);
    v.window(1.0);
    EXPECT_TRUE(v.s.trusted);
  }
}

TEST(DspShadow, CalibrationFromThreeConsistentReadings) {
  Verifier good;
  good.window(1.2);
  good.window(1.25);
  good.window(1.3);
  EXPECT_TRUE(good.s.calibrated);
  EXPECT_NEAR(good.s.gain, 1 / 1.25, 0.01);
  Verifier spread;
  spread.window(1.2);
  spread.window(1.2);
  spread.window(1.5);
  EXPECT_FALSE(spread.s.calibrated);
  EXPECT_FLOAT_EQ(spread.s.gain, 1.0f);
}

TEST(DspShadow, ConsoleMixIsHeardUntilTrusted) {
  setenv("HALYARD_AUDIO_SHADOW", "1", 1);
  std::vector<uint8_t> ram(65536);
  Dsp *dsp = dsp_init(ram.data());
  unsetenv("HALYARD_AUDIO_SHADOW");
  ASSERT_NE(dsp->shadow, nullptr);
  dsp_reset(dsp);
  dsp->voices[0].vol_l = 10;
  dsp->voices[0].envelope = 0x7FF;
  dsp->voices[0].decoded[4] = 3000;
  dsp->main_vol_l = 127;
  int l, r;
  dsp_shadow_process(dsp->shadow, dsp, 123, -45, &l, &r);
  EXPECT_EQ(l, 123);
  EXPECT_EQ(r, -45);
  dsp->shadow->trusted = true;
  dsp_shadow_process(dsp->shadow, dsp, 123, -45, &l, &r);
  EXPECT_NE(l, 123);  // the shadow mix replaces the console's once trusted
  dsp_free(dsp);
}

}  // namespace
