// The shadow mixer's verifier: smoothed level envelopes of the console and shadow
// mixes, sampled every 64 frames into windows of 1,024 entries; each window is
// judged on level ratio and shape correlation, with level calibration, trust after
// good windows and fall-back after three bad ones. Called by dsp_shadow.
#include "console/audio_shadow.h"

#include <cmath>
#include <cstdio>
#include <cstring>

void shadow_verifier_init(DspShadow *s) {
  memset(s, 0, sizeof(*s));
  s->gain = 1.0f;
  s->required_passes = 1;
}

// Pearson correlation of n console entries from c0 with n shadow entries from s0,
// for one channel; false when either side is flat.
static bool pearson(const ShadowEnvelopePair *con, const ShadowEnvelopePair *sha, int n, bool right, double *out) {
  double mc = 0, ms = 0;
  for (int i = 0; i < n; i++) {
    mc += right ? con[i].right : con[i].left;
    ms += right ? sha[i].right : sha[i].left;
  }
  mc /= n;
  ms /= n;
  double sxy = 0, sxx = 0, syy = 0;
  for (int i = 0; i < n; i++) {
    double x = (right ? con[i].right : con[i].left) - mc;
    double y = (right ? sha[i].right : sha[i].left) - ms;
    sxy += x * y;
    sxx += x * x;
    syy += y * y;
  }
  if (!(sxx > 1e-12 && syy > 1e-12)) return false;
  *out = sxy / std::sqrt(sxx * syy);
  return true;
}

static bool console_flat(const DspShadow *s) {
  double ml = 0, mr = 0;
  for (int i = 0; i < kShadowWindow; i++) {
    ml += s->history_console[i].left;
    mr += s->history_console[i].right;
  }
  ml /= kShadowWindow;
  mr /= kShadowWindow;
  double dev = 0;
  for (int i = 0; i < kShadowWindow; i++) {
    double a = s->history_console[i].left - ml, b = s->history_console[i].right - mr;
    dev += a * a + b * b;
  }
  return dev / kShadowWindow <= 1e-10;
}

// Best shape score over the lags 0, 2 .. 58; false when no lag qualified.
static bool best_correlation(const DspShadow *s, double *r) {
  enum { kFirst = 56, kCount = kShadowWindow - kFirst };
  bool any = false;
  for (int lag = 0; lag <= 58; lag += 2) {
    double sum = 0, v;
    int channels = 0;
    for (int ch = 0; ch < 2; ch++) {
      if (pearson(s->history_console + kFirst, s->history_shadow + kFirst - lag, kCount, ch == 1, &v)) {
        sum += v;
        channels++;
      }
    }
    if (channels == 0) continue;
    double score = sum / channels;
    if (!any || score > *r) *r = score;
    any = true;
  }
  return any;
}

static int good_window(DspShadow *s) {
  if (s->trusted) {
    if (s->strikes > 0) s->strikes--;
  } else if (++s->passes >= s->required_passes) {
    s->trusted = true;
    s->strikes = 0;
  }
  return 1;
}

static int bad_window(DspShadow *s, bool have_r, double r, double q) {
  if (!s->trusted) {
    s->passes = 0;
    return 2;
  }
  if (++s->strikes >= 3) {
    snprintf(s->message, sizeof(s->message),
             "shadow/canon correlation %.2f, level ratio %.2f (driver variant or unsupported feature)",
             have_r ? r : 0.0, q);
    s->required_passes = s->required_passes * 2 > 16 ? 16 : s->required_passes * 2;
    s->trusted = false;
    s->passes = 0;
    s->strikes = 0;
    s->fallbacks++;
  }
  return 2;
}

static void calibration_reading(DspShadow *s, double q) {
  s->calibration[s->calibration_count % 3] = (float)q;
  s->calibration_count++;
  if (s->calibration_count < 3) return;
  double u = (s->calibration[0] + s->calibration[1] + s->calibration[2]) / 3.0;
  for (int i = 0; i < 3; i++)
    if (!(std::fabs(s->calibration[i] / u - 1.0) < 0.1)) return;
  double g = s->gain / u;
  s->gain = (float)(g < 0.25 ? 0.25 : g > 4.0 ? 4.0 : g);
  s->calibrated = true;
  s->strikes = 0;
}

int shadow_verifier_judge(DspShadow *s, float cl, float cr, float sl, float sr) {
  const float in[4] = {cl, cr, sl, sr};
  for (int i = 0; i < 4; i++) s->envelope[i] += (std::fabs(in[i]) - s->envelope[i]) * 0.0075f;
  if (++s->decimation < kShadowDecimation) return 0;
  s->decimation = 0;
  s->history_console[s->history_count] = {s->envelope[0], s->envelope[1]};
  s->history_shadow[s->history_count] = {s->envelope[2], s->envelope[3]};
  if (++s->history_count < kShadowWindow) return 0;
  s->history_count = 0;
  double m = 0, ms = 0;
  for (int i = 0; i < kShadowWindow; i++) {
    m += (s->history_console[i].left + s->history_console[i].right) / 2.0;
    ms += (s->history_shadow[i].left + s->history_shadow[i].right) / 2.0;
  }
  m /= kShadowWindow;
  ms /= kShadowWindow;
  if (m < 0.002) return 0;  // too quiet to judge
  double q = ms / m;
  double r = 0;
  bool flat = console_flat(s);
  bool have_r = flat ? (r = 1.0, true) : best_correlation(s, &r);
  if (!s->calibrated && have_r && r >= 0.7) {
    if (q >= 0.85 && q <= 1.15) return good_window(s);
    bool off_band = (q >= 0.2 && q < 0.85) || (q > 1.15 && q <= 5.0);
    if (off_band && s->calibration_count < 6) {
      calibration_reading(s, q);
      return 0;
    }
    if (off_band && q >= 0.55 && q <= 1.6) return good_window(s);
    return bad_window(s, have_r, r, q);
  }
  if (q < 0.55 || q > 1.6) return bad_window(s, have_r, r, q);
  if (have_r && r >= 0.5) return good_window(s);
  return bad_window(s, have_r, r, q);
}
