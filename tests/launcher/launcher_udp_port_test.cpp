// UDP port probes on the loopback machine and endpoint texts.
#include "launcher/launcher_udp_port.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

TEST(UdpPort, AHeldPortIsTakenAndTheNextFreeOneFound) {
  // Hold an ephemeral port on the loopback address... then probe it on all addresses.
  const int fd = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len), 0);
  const int held = ntohs(addr.sin_port);
  EXPECT_EQ(launcher_udp_port_available(held), 0);
  const int found = launcher_udp_find_free_port(held, 32);
  EXPECT_GT(found, held);
  close(fd);
  for (int bad : {0, -1, 65536}) EXPECT_EQ(launcher_udp_port_available(bad), 0) << bad;
  char small[15];
  EXPECT_EQ(launcher_udp_prepare_guest_bind(small, sizeof small), -1);
  char guest[32];
  if (launcher_udp_prepare_guest_bind(guest, sizeof guest) == 0) {
    EXPECT_EQ(std::strncmp(guest, "0.0.0.0:", 8), 0);
    EXPECT_GE(launcher_endpoint_port(guest), 7778);
    EXPECT_LE(launcher_endpoint_port(guest), 7809);
  }
}

TEST(UdpPort, EndpointTexts) {
  struct Case {
    const char *text;
    int port;
  } cases[] = {{"host", 7777},     {"host:", 7777},        {"host:0", 7777},   {"host:70000", 7777},
               {"host:abc", 7777}, {"1.2.3.4:5000", 5000}, {"::1:6000", 6000}, {nullptr, 7777}};
  for (const Case &c : cases) EXPECT_EQ(launcher_endpoint_port(c.text), c.port) << (c.text ? c.text : "null");
  char ep[32] = ":7777";
  EXPECT_EQ(launcher_endpoint_set_port(ep, sizeof ep, 7780), 0);
  EXPECT_STREQ(ep, "0.0.0.0:7780");
  char named[32] = "example.net";
  EXPECT_EQ(launcher_endpoint_set_port(named, sizeof named, 9000), 0);
  EXPECT_STREQ(named, "example.net:9000");
  char tiny[3] = "ab";
  EXPECT_EQ(launcher_endpoint_set_port(tiny, sizeof tiny, 9000), -1);
  EXPECT_STREQ(tiny, "ab");
  char small[8] = "host:1";
  EXPECT_EQ(launcher_endpoint_set_port(small, sizeof small, 65535), -1);
  EXPECT_STREQ(small, "host:1") << "a port that does not fit leaves the endpoint as it was";
  std::string long_host(100, 'h');
  char wide[128];
  std::snprintf(wide, sizeof wide, "%s:1", long_host.c_str());
  EXPECT_EQ(launcher_endpoint_set_port(wide, sizeof wide, 9000), 0);
  EXPECT_EQ(std::string(wide), long_host + ":9000") << "a long host name is kept whole";
  EXPECT_EQ(launcher_udp_find_free_port(65530, 32) >= 65530 || launcher_udp_find_free_port(65530, 32) == -1, true);
}

}  // namespace
