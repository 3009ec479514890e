// Boot timing: elapsed milliseconds at named points of the launcher's start-up,
// printed to standard error as "[boot-timing]" lines when PSX_LAUNCHER_BOOT_TIMING or
// ZAV_BOOT_TIMING asks for them. The launcher entry, the window and the shell mark.
#pragma once

void launcher_boot_timing_mark(const char *label);
// Whether the switch values ask for timing: PSX_LAUNCHER_BOOT_TIMING when set and
// non-empty, else ZAV_BOOT_TIMING; on when the chosen text is non-empty and does not
// begin with '0'. Either may be null.
bool launcher_boot_timing_wanted(const char *psx_value, const char *zav_value);
