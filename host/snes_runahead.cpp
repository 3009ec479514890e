// Least form of the host's run-ahead: not configured, so never active. Called by
// the runtime's sound glue (touch pacing).
#include "host/snes_runahead.h"

bool snes_runahead_active() { return false; }
