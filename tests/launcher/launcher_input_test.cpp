// The launcher's gamepads against SDL virtual pads: listing and opening, the button
// mask and the at-rest rule, closing pads that went away.
#include "launcher/launcher_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/sdl3_compat.h"

namespace {

struct VirtualPads : testing::Test {
  void SetUp() override { ASSERT_TRUE(SDL_Init(SDL_INIT_GAMEPAD)) << SDL_GetError(); }
  void TearDown() override {
    launcher_input_shutdown();
    SDL_Quit();
  }
  SDL_JoystickID Attach(const char *name) {
    SDL_VirtualJoystickDesc d;
    SDL_INIT_INTERFACE(&d);
    d.type = SDL_JOYSTICK_TYPE_GAMEPAD;
    d.naxes = SDL_GAMEPAD_AXIS_COUNT;
    d.nbuttons = SDL_GAMEPAD_BUTTON_DPAD_RIGHT + 1;
    d.name = name;
    return SDL_AttachVirtualJoystick(&d);
  }
};

TEST_F(VirtualPads, PollListsAndOpensPads) {
  SDL_JoystickID a = Attach("Pad A");
  ASSERT_NE(a, 0u) << SDL_GetError();
  SDL_JoystickID b = Attach("Pad B");
  LauncherPadInfo rows[8];
  EXPECT_EQ(launcher_input_poll(nullptr, 8, false), 0);
  EXPECT_EQ(launcher_input_poll(rows, 0, false), 0);
  EXPECT_EQ(launcher_input_poll(rows, 1, false), 1) << "only max rows";
  ASSERT_EQ(launcher_input_poll(rows, 20, false), 2);
  EXPECT_EQ(rows[0].joystick_id, (int32_t)a);
  EXPECT_STREQ(rows[0].name, "Pad A");
  EXPECT_EQ(std::strlen(rows[0].guid), 32u);
  EXPECT_EQ(rows[1].joystick_id, (int32_t)b);
  EXPECT_EQ(rows[1].gyro_valid, 0);

  SDL_DetachVirtualJoystick(b);
  EXPECT_EQ(launcher_input_poll(rows, 8, false), 1);
  SDL_Joystick *held = SDL_OpenJoystick(a);
  SDL_SetJoystickVirtualButton(held, SDL_GAMEPAD_BUTTON_SOUTH, true);
  SDL_PumpEvents();
  EXPECT_EQ(launcher_input_gamepad_button_mask((int)b), 0u) << "a closed pad";
  EXPECT_TRUE(launcher_input_gamepad_at_rest((int)b));
  EXPECT_EQ(launcher_input_gamepad_button_mask((int)a), 1u);
  SDL_CloseJoystick(held);
  SDL_DetachVirtualJoystick(a);
}

TEST_F(VirtualPads, LongNameIsCutBeforeAWholeCharacter) {
  std::string name = std::string(62, 'a') + "\xC3\xA9" + "b";
  SDL_JoystickID id = Attach(name.c_str());
  ASSERT_NE(id, 0u) << SDL_GetError();
  LauncherPadInfo rows[8];
  ASSERT_EQ(launcher_input_poll(rows, 8, false), 1);
  EXPECT_EQ(std::string(rows[0].name), std::string(62, 'a')) << "never half of the last character";
  SDL_DetachVirtualJoystick(id);
}

TEST_F(VirtualPads, ButtonMaskAndRestFollowTheInputs) {
  SDL_JoystickID id = Attach("Pad");
  ASSERT_NE(id, 0u) << SDL_GetError();
  LauncherPadInfo rows[8];
  ASSERT_EQ(launcher_input_poll(rows, 8, false), 1);
  SDL_Joystick *js = SDL_OpenJoystick(id);
  ASSERT_NE(js, nullptr);
  struct Case {
    const char *name;
    int button;  // -1 none
    int axis;    // -1 none
    int value;
    uint32_t want_mask;
    bool want_rest;
  } cases[] = {
      {"idle", -1, -1, 0, 0, true},
      {"south", SDL_GAMEPAD_BUTTON_SOUTH, -1, 0, 1u << 0, false},
      {"start", SDL_GAMEPAD_BUTTON_START, -1, 0, 1u << 6, false},
      {"dpad right", SDL_GAMEPAD_BUTTON_DPAD_RIGHT, -1, 0, 1u << 14, false},
      {"stick at 7999", -1, SDL_GAMEPAD_AXIS_LEFTX, 7999, 0, true},
      {"stick at -7999", -1, SDL_GAMEPAD_AXIS_LEFTY, -7999, 0, true},
      {"stick at 8000", -1, SDL_GAMEPAD_AXIS_RIGHTX, 8000, 0, false},
      {"stick at -8000", -1, SDL_GAMEPAD_AXIS_RIGHTY, -8000, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    if (c.button >= 0) SDL_SetJoystickVirtualButton(js, c.button, true);
    if (c.axis >= 0) SDL_SetJoystickVirtualAxis(js, c.axis, (Sint16)c.value);
    SDL_PumpEvents();
    EXPECT_EQ(launcher_input_gamepad_button_mask((int)id), c.want_mask);
    EXPECT_EQ(launcher_input_gamepad_at_rest((int)id), c.want_rest);
    if (c.button >= 0) SDL_SetJoystickVirtualButton(js, c.button, false);
    if (c.axis >= 0) SDL_SetJoystickVirtualAxis(js, c.axis, 0);
    SDL_PumpEvents();
  }
  SDL_CloseJoystick(js);
  SDL_DetachVirtualJoystick(id);
}

}  // namespace
