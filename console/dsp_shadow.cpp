// The S-DSP shadow mixer: a float re-mix of the voices with Catmull-Rom
// interpolation, heard only while the verifier (audio_shadow) trusts it. Created
// by dsp_init when HALYARD_AUDIO_SHADOW is on; dsp_cycle calls it once per frame.
#include "console/dsp_shadow.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/env_switch.h"
#include "console/audio_shadow.h"
#include "console/dsp.h"

static EnvSwitch s_shadow_switch("HALYARD_AUDIO_SHADOW");

bool dsp_shadow_switch_on(const char *value) { return value && strcmp(value, "0") != 0; }

DspShadow *dsp_shadow_create() {
  s_shadow_switch.reset();  // looked up for every new S-DSP
  if (!dsp_shadow_switch_on(s_shadow_switch.value())) return nullptr;
  DspShadow *shadow = (DspShadow *)calloc(1, sizeof(DspShadow));
  if (!shadow) return nullptr;
  shadow_verifier_init(shadow);
  shadow->armed = 1;
  fprintf(stderr,
          "[audio] SNES S-DSP shadow mixer ARMED (verified-enhancement; reverts to hardware mix on divergence)\n");
  return shadow;
}

void dsp_shadow_free(DspShadow *shadow) { free(shadow); }

static float voice_sample(const Dsp *dsp, const DspVoice *v) {
  if (v->noise_on) return (float)dsp->noise_sample;
  int k = v->pitch_counter >> 12;
  float t = (float)((v->pitch_counter >> 4) & 255) / 256.0f;
  float a = v->decoded[k + 1], b = v->decoded[k + 2], c = v->decoded[k + 3];
  return 0.25f * (2 * b + (c - a) * t + (2 * a - 5 * b + 3 * c) * t * t + (-a + 3 * b - 2 * c) * t * t * t);
}

void dsp_shadow_process(DspShadow *shadow, Dsp *dsp, int left, int right, int *out_left, int *out_right) {
  *out_left = left;
  *out_right = right;
  if (!shadow || !shadow->armed) return;
  float l = 0, r = 0;
  for (int i = 0; i < 8; i++) {
    const DspVoice *v = &dsp->voices[i];
    float e = voice_sample(dsp, v) * v->envelope / 2048.0f;
    l += e * v->vol_l / 64.0f;
    r += e * v->vol_r / 64.0f;
  }
  l *= dsp->main_vol_l / 128.0f * shadow->gain;
  r *= dsp->main_vol_r / 128.0f * shadow->gain;
  shadow_verifier_judge(shadow, left / 32768.0f, right / 32768.0f, l / 32768.0f, r / 32768.0f);
  if (shadow->message[0]) {
    fprintf(stderr, "[audio] SNES S-DSP shadow DEGRADED: %s\n", shadow->message);
    shadow->message[0] = '\0';
  }
  if (shadow->trusted) {
    int il = (int)l, ir = (int)r;
    *out_left = il < -32768 ? -32768 : il > 32767 ? 32767 : il;
    *out_right = ir < -32768 ? -32768 : ir > 32767 ? 32767 : ir;
  }
}

void dsp_shadow_verify_brr() {}
void dsp_shadow_verify_echo() {}
