// The desktop host's entry and its fatal-error exit.
#pragma once

// Ends the process for a condition the host cannot survive: "Error: <message>" on
// standard error, then exit code 1.
[[noreturn]] void Die(const char *message);
