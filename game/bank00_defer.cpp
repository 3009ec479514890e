// The deferral depth of game/bank00_defer.h: how many routines with blocks that are
// not all known are on the native call stack. Raised and lowered only by their entries.
#include "game/bank00_defer.h"

int g_recomp_deadline_defer = 0;
