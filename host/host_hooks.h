// The host's side of the one-way layering: host_install_hooks puts the host's and the
// mod runtime's services into the hook records of the layers below (the console's mod
// services, the runtime's run-ahead and mod services, the report's fatal exit).
// halyard_desktop_main calls it at start-up, before the host report starts; so does
// every test program.
#pragma once

// Installs the hooks (idempotent).
void host_install_hooks();
