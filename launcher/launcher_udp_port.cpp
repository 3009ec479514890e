// UDP port probes and endpoints (see launcher_udp_port.h), over POSIX sockets.
#include "launcher/launcher_udp_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kDefaultPort = 7777;

// A UDP socket bound to 0.0.0.0:port and closed at once; no socket option is set, so a
// port another program holds counts as taken.
bool bindable(int port) {
  zav_net_startup();
  const int fd = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  if (fd < 0) return false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_ANY);
  addr.sin_port = htons((uint16_t)port);
  const bool ok = bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

}  // namespace

int zav_net_startup() { return 1; }

int launcher_udp_port_available(int port) {
  if (port < 1 || port > 65535) return 0;
  return bindable(port) ? 1 : 0;
}

int launcher_udp_find_free_port(int start, int count) {
  if (start < 1 || start > 65535) start = kDefaultPort;
  if (count <= 0) count = 32;
  for (int i = 0; i < count && start + i <= 65535; i++)
    if (bindable(start + i)) return start + i;
  return -1;
}

int launcher_udp_prepare_guest_bind(char *buffer, size_t size) {
  for (int port = 7778; port <= 7809; port++) {
    if (!bindable(port)) continue;
    if (!buffer || size < 16) return -1;
    const int n = std::snprintf(buffer, size, "0.0.0.0:%d", port);
    return n > 0 && (size_t)n < size ? 0 : -1;
  }
  return -1;
}

int launcher_endpoint_port(const char *endpoint) {
  if (!endpoint || !*endpoint) return kDefaultPort;
  const char *colon = std::strrchr(endpoint, ':');
  if (!colon || !colon[1]) return kDefaultPort;
  const long port = std::strtol(colon + 1, nullptr, 10);
  return port >= 1 && port <= 65535 ? (int)port : kDefaultPort;
}

int launcher_endpoint_set_port(char *endpoint, size_t size, int port) {
  if (!endpoint || size < 4 || port < 1 || port > 65535) return -1;
  const char *colon = std::strrchr(endpoint, ':');
  std::string host(endpoint, colon ? (size_t)(colon - endpoint) : std::strlen(endpoint));
  // Built whole first: an endpoint that does not fit is left as it was, never cut.
  std::string text = (host.empty() ? std::string("0.0.0.0") : host) + ":" + std::to_string(port);
  if (text.size() >= size) return -1;
  std::memcpy(endpoint, text.c_str(), text.size() + 1);
  return 0;
}
