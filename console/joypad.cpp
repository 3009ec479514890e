// Implementation of joypad.h (filled in as the unit is built).
#include "console/joypad.h"
