// Implementation of cart.h (filled in as the unit is built).
#include "console/cart.h"
