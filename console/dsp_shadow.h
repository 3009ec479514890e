// The S-DSP shadow mixer: re-mixes the eight voices in floating point with a cubic
// interpolation and, while the verifier trusts it, replaces the console mix before
// echo. Switched on by HALYARD_AUDIO_SHADOW; created by dsp_init and called by
// dsp_cycle once per frame.
#pragma once

struct Dsp;
struct DspShadow;

// Null unless the switch is on (any value but exactly "0", an empty one included).
DspShadow *dsp_shadow_create();
void dsp_shadow_free(DspShadow *shadow);
// Whether a value of HALYARD_AUDIO_SHADOW (null = unset) switches the mixer on.
bool dsp_shadow_switch_on(const char *value);
void dsp_shadow_process(DspShadow *shadow, Dsp *dsp, int left, int right, int *out_left, int *out_right);
void dsp_shadow_verify_brr();
void dsp_shadow_verify_echo();
