// The console's record of the upward calls (see console_hooks.h).
#include "console/console_hooks.h"

ConsoleHooks g_console_hooks;
