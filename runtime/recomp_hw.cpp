// Implementation of recomp_hw.h (filled in as the unit is built).
#include "runtime/recomp_hw.h"
