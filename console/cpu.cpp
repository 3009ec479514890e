// Implementation of cpu.h (filled in as the unit is built).
#include "console/cpu.h"
