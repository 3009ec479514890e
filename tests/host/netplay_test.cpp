// Netplay settings from the environment, the return-to-lobby flag, and the
// inactive answers the save-state browser relies on.
#include "host/netplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct EnvGuard {
  const char *name;
  explicit EnvGuard(const char *n, const char *v) : name(n) { setenv(n, v, 1); }
  ~EnvGuard() { unsetenv(name); }
};

TEST(Netplay, DefaultsAndEnvironment) {
  SnesNetplayConfig c;
  snes_netplay_config_defaults(&c);
  EXPECT_EQ(c.enabled, 0);
  EXPECT_EQ(c.slot_count, 2);
  EXPECT_EQ(c.input_player, -1);
  EXPECT_EQ(c.input_delay, 2);
  EXPECT_EQ(c.rollback_mode, 1);
  EXPECT_EQ(c.session_id, 1u);
  EXPECT_STREQ(c.bind_address, "0.0.0.0:7777");
  EXPECT_STREQ(c.peer_address, "127.0.0.1:7778");

  struct Case {
    const char *name, *var, *value;
    int32_t SnesNetplayConfig::*field;
    int32_t want;
  } cases[] = {
      {"enabled by 0 keeps", "SNES_NETPLAY", "0", &SnesNetplayConfig::enabled, 0},
      {"enabled by empty keeps", "SNES_NETPLAY", "", &SnesNetplayConfig::enabled, 0},
      {"enabled by yes", "SNES_NETPLAY", "yes", &SnesNetplayConfig::enabled, 1},
      {"mode rb", "SNES_NET_MODE", "rb", &SnesNetplayConfig::rollback_mode, 1},
      {"mode other word", "SNES_NET_MODE", "lockstep", &SnesNetplayConfig::rollback_mode, 0},
      {"delay digits then text", "SNES_NET_DELAY", "5frames", &SnesNetplayConfig::input_delay, 5},
      {"transport mixed case keeps", "SNES_NET_TRANSPORT", "Ice", &SnesNetplayConfig::transport, 0},
      {"transport LAN", "SNES_NET_TRANSPORT", "LAN", &SnesNetplayConfig::transport, 2},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    snes_netplay_config_defaults(&c);
    EnvGuard g(k.var, k.value);
    snes_netplay_apply_env(&c);
    EXPECT_EQ(c.*k.field, k.want);
  }

  std::string long_peer(80, 'p');
  EnvGuard g(("SNES_NET_PEER"), long_peer.c_str());
  snes_netplay_apply_env(&c);
  EXPECT_EQ(std::string(c.peer_address), long_peer.substr(0, 63));
  snes_netplay_apply_env(nullptr);
}

TEST(Netplay, InactiveAnswersAndLobbyFlag) {
  EXPECT_EQ(snes_netplay_active(), 0);
  EXPECT_EQ(snes_netplay_request_save(3), 0);
  EXPECT_EQ(snes_netplay_local_slot(), -1);
  EXPECT_EQ(snes_netplay_start(nullptr), -1);
  EXPECT_EQ(snes_netplay_poll_admit(), 1);
  EXPECT_STREQ(snes_netplay_transport_name(), "none");
  EXPECT_EQ(snes_netplay_refusal(), nullptr);
  EXPECT_EQ(snes_netplay_return_to_lobby_requested(), 0);
  snes_netplay_request_return_to_lobby();
  EXPECT_EQ(snes_netplay_return_to_lobby_requested(), 1);
  snes_netplay_clear_return_to_lobby();
  EXPECT_EQ(snes_netplay_return_to_lobby_requested(), 0);
}

}  // namespace
