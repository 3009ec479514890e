// Implementation of cx4.h (filled in as the unit is built).
#include "console/cx4.h"
