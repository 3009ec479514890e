// The DSP-1 command executor: computes DSP-1 commands directly in fixed point
// (multiplication, sine/cosine scaling, inverse, lengths, rotation and the projection
// pipeline) instead of running the firmware. The console's DSP-1 runs its firmware;
// only the command-shape table serves it (its timing trace).
#pragma once

#include <cstdint>

// Projection state set by command $02 and read by $06 and $0A.
struct Dsp1HleState {
  int16_t sin_azimuth, cos_azimuth, sin_zenith, cos_zenith;
  int16_t normal_x, normal_y, normal_z;
  int16_t origin_x, origin_y, origin_z;
  int16_t screen_coef, screen_exp, screen_distance;
  int16_t centre_coef, centre_exp;
  int16_t vertical_offset;
  int16_t sec_zenith_coef, sec_zenith_exp;
  uint8_t valid;
  uint8_t reserved[67];
};
static_assert(sizeof(Dsp1HleState) == 104, "executor state is 104 bytes");

// Input and output counts of a command; false (outputs untouched) for an unknown one.
bool dsp1_hle_command_shape(uint8_t command, uint8_t *inputs, uint8_t *outputs);
void dsp1_hle_state_reset(Dsp1HleState *state);
int dsp1_hle_execute_state(Dsp1HleState *state, uint8_t command, const int16_t *inputs, int input_count,
                           int16_t *outputs, uint8_t output_capacity, int *out_count);
int dsp1_hle_execute(uint8_t command, const int16_t *inputs, int input_count, int16_t *outputs, uint8_t output_capacity,
                     int *out_count);
int16_t dsp1_sin(int16_t angle);
int16_t dsp1_cos(int16_t angle);
// Inverse of coefficient x with exponent e: coefficient and exponent of 1 / (x * 2^e).
void dsp1_inverse(int16_t x, int16_t e, int16_t *coef, int16_t *exp);
