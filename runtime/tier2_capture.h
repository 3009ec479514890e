// Coverage capture: whether the optional coverage-capture mod is offered, and the
// settings that decide whether capture is on for this run. LEAST FORM: only the
// settings are stored; the capture itself (cost table, journal, manifest) is not built.
#pragma once

// Stores whether capture is offered, the configuration's setting and the command
// line's setting (-1 unset, 0 off, 1 on). Cannot fail.
void tier2_capture_configure(bool exposed, int config_setting, int launch_setting);
bool tier2_capture_exposed();
// On when the command line says so, else when the configuration says so.
bool tier2_capture_enabled();
