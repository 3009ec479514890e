// Seat assignment for gamepads and raw joysticks, with virtual devices: disabled
// seats, SDL's player index, a seat kept for the launcher's choice while that device
// is connected, a repeated added event, raw joysticks, and the hint with no devices.
#include "host/gamepads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/config.h"

namespace {

class Gamepads : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SDL_Init(SDL_INIT_GAMEPAD)) << SDL_GetError();
    config_reset_for_test();
    g_config.enable_gamepad[0] = g_config.enable_gamepad[1] = 1;
    ConfigSetPadSeats(2);
    GamepadSeatsReset();
    for (int &s : g_seat_instance) s = 0;
    g_selftest_pad = 0;
  }
  void TearDown() override {
    for (SDL_JoystickID id : attached_) SDL_DetachVirtualJoystick(id);
    GamepadSeatsReset();
    SDL_Quit();
  }

  SDL_JoystickID Attach(const char *name, bool gamepad = true) {
    SDL_VirtualJoystickDesc desc;
    SDL_INIT_INTERFACE(&desc);
    desc.type = gamepad ? SDL_JOYSTICK_TYPE_GAMEPAD : SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = gamepad ? 6 : 2;
    desc.nbuttons = gamepad ? 15 : 4;
    desc.button_mask = gamepad ? 0x7FFF : 0;
    desc.axis_mask = gamepad ? 0x3F : 0;
    desc.name = name;
    SDL_JoystickID id = SDL_AttachVirtualJoystick(&desc);
    EXPECT_NE(id, 0u) << SDL_GetError();
    attached_.push_back(id);
    return id;
  }
  void Detach(SDL_JoystickID id) {
    SDL_DetachVirtualJoystick(id);
    std::erase(attached_, id);
  }
  static int SeatOf(SDL_JoystickID id) {
    for (int s = 0; s < kGamepadSeats; s++) {
      if (g_gamepad[s].instance_id == (int32_t)id) return s;
    }
    return -1;
  }
  // Opens as the device-added event does, returning what was printed.
  static std::string Open(SDL_JoystickID id) {
    testing::internal::CaptureStdout();
    OpenOneGamepad(id);
    return testing::internal::GetCapturedStdout();
  }

  std::vector<SDL_JoystickID> attached_;
};

TEST_F(Gamepads, DisabledFirstSeatSendsTheFirstPadToPlayerTwo) {
  g_config.enable_gamepad[0] = 0;
  SDL_JoystickID a = Attach("Pad A"), b = Attach("Pad B");
  testing::internal::CaptureStdout();
  EXPECT_EQ(OpenAllGamepads(), 2);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(SeatOf(a), 1);
  EXPECT_EQ(SeatOf(b), -1);
  EXPECT_NE(out.find("[Gamepad] SDL reports 2 joystick(s). enable_gamepad=[0,1,0,0,0]"), std::string::npos) << out;
  EXPECT_NE(out.find("[Gamepad]   #0 name=Pad A is_game_controller=1"), std::string::npos) << out;
  EXPECT_NE(out.find("Found controller 'Pad A' assigning to player 2"), std::string::npos) << out;
  EXPECT_NE(out.find("Found controller 'Pad B' assigning to player 0"), std::string::npos) << out;
  EXPECT_EQ(g_gamepad[1].seat, 1);
  EXPECT_EQ(g_gamepad[1].raw, 0);
}

TEST_F(Gamepads, PlayerIndexChoosesTheSeat) {
  SDL_JoystickID a = Attach("Pad A");
  SDL_Gamepad *held = SDL_OpenGamepad(a);
  ASSERT_NE(held, nullptr);
  ASSERT_TRUE(SDL_SetGamepadPlayerIndex(held, 1));
  Open(a);
  EXPECT_EQ(SeatOf(a), 1);
  EXPECT_EQ(g_gamepad[0].instance_id, -1);
  SDL_CloseGamepad(held);
}

TEST_F(Gamepads, SeatKeptForTheLaunchersChoiceWhileItIsConnected) {
  g_config.enable_gamepad[1] = 0;
  SDL_JoystickID a = Attach("Pad A"), b = Attach("Pad B");
  g_seat_instance[0] = (int)b + 1;
  EXPECT_NE(Open(a).find("assigning to player 0"), std::string::npos);
  EXPECT_EQ(SeatOf(a), -1);
  Detach(b);
  EXPECT_NE(Open(a).find("assigning to player 1"), std::string::npos);
  EXPECT_EQ(SeatOf(a), 0);
}

TEST_F(Gamepads, ChosenControllerTakesItsSeatFirst) {
  SDL_JoystickID a = Attach("Pad A");
  g_seat_instance[1] = (int)a + 1;
  Open(a);
  EXPECT_EQ(SeatOf(a), 1);
}

TEST_F(Gamepads, RepeatedAddedEventGivesNoSecondSeat) {
  SDL_JoystickID a = Attach("Pad A");
  Open(a);
  EXPECT_EQ(Open(a), "");
  int seats = 0;
  for (const GamepadSlot &s : g_gamepad) seats += s.instance_id == (int32_t)a;
  EXPECT_EQ(seats, 1);
}

TEST_F(Gamepads, SelfTestPadIsTheOnlyOneAccepted) {
  SDL_JoystickID a = Attach("Pad A"), b = Attach("Pad B");
  g_selftest_pad = b;
  Open(a);
  Open(b);
  EXPECT_EQ(SeatOf(a), -1);
  EXPECT_EQ(SeatOf(b), 0);
}

TEST_F(Gamepads, RawJoystickTakesAFreeSeat) {
  SDL_JoystickID j = Attach("Stick", false);
  ASSERT_FALSE(SDL_IsGamepad(j));
  std::string out = Open(j);
  EXPECT_NE(out.find("Found unmapped raw joystick 'Stick' assigning to player 1"), std::string::npos) << out;
  ASSERT_EQ(SeatOf(j), 0);
  EXPECT_EQ(g_gamepad[0].raw, 1);
  EXPECT_NE(g_gamepad[0].joystick, nullptr);
}

TEST_F(Gamepads, NoDevicesPrintsTheHint) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(OpenAllGamepads(), 0);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("[Gamepad] No joysticks detected. On Windows, plug controller in BEFORE launching"),
            std::string::npos)
      << out;
}

}  // namespace
