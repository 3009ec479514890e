// Implementation of dma.h (filled in as the unit is built).
#include "console/dma.h"
