// Implementation of snes_other.h (filled in as the unit is built).
#include "console/snes_other.h"
