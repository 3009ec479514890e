// UDP port probes and endpoint texts of the netplay pages: whether a UDP port of this
// machine can be bound (a throw-away socket), the first free one from a start port, a
// local port for a guest, and the port part of "host:port" texts. The only sockets the
// launcher itself opens.
#pragma once

#include <cstddef>

// 1 once the socket layer is ready (nothing to start on this platform).
int zav_net_startup();
int launcher_udp_port_available(int port);
// First bindable port from `start` (1..65535, else 7777), trying `count` (else 32); -1 when none.
int launcher_udp_find_free_port(int start, int count);
// "0.0.0.0:<port>" for the first bindable port of 7778..7809; 0, or -1.
int launcher_udp_prepare_guest_bind(char *buffer, size_t size);
// The port of "host:port", 7777 when absent or invalid.
int launcher_endpoint_port(const char *endpoint);
// Replaces (or adds) the port in place; 0, or -1 when refused or cut.
int launcher_endpoint_set_port(char *endpoint, size_t size, int port);
