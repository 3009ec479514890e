// Implementation of snes.h (filled in as the unit is built).
#include "console/snes.h"
