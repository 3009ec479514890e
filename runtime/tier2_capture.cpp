// Coverage capture settings. LEAST FORM (see tier2_capture.h): stores what the host
// hands over and answers from it; nothing is captured.
#include "runtime/tier2_capture.h"

static bool s_exposed;
static int s_config = -1;
static int s_launch = -1;

void tier2_capture_configure(bool exposed, int config_setting, int launch_setting) {
  s_exposed = exposed;
  s_config = config_setting;
  s_launch = launch_setting;
}

bool tier2_capture_exposed() { return s_exposed; }

bool tier2_capture_enabled() {
  if (s_launch >= 0) return s_launch != 0;
  return s_config > 0;
}
