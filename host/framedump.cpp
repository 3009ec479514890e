// Frame dumps (least form): only the callback pointer, never set here.
#include "host/framedump.h"

FrameDumpCallback g_framedump_callback = nullptr;
