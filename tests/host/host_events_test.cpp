// Input at run time: gamepad buttons and their latched commands, sticks and triggers,
// device removal, keyboard commands and the key-map commands that change settings.
#include "host/host_events.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/audio_stream.h"
#include "host/config.h"
#include "host/gamepads.h"
#include "host/keymap.h"
#include "host/snes_runahead.h"

namespace {

constexpr uint32_t kPadB = 0x1, kPadSelect = 0x4, kPadUp = 0x10, kPadRight = 0x80, kPadA = 0x100, kPadR = 0x800;

struct HostEventsTest : ::testing::Test {
  void SetUp() override {
    config_reset_for_test();
    host_events_reset_for_test();
    GamepadSeatsReset();
    for (GamepadSlot &s : g_gamepad) s.instance_id = -1;
    g_config.gamepad_deadzone = 3277;
  }
  void TearDown() override {
    host_events_reset_for_test();
    GamepadSeatsReset();
    config_reset_for_test();
  }
  // Seats a pretend device (no handle) with its SDL id.
  void Seat(int slot, int id) {
    g_gamepad[slot] = GamepadSlot{};
    g_gamepad[slot].instance_id = id;
    g_gamepad[slot].seat = (uint8_t)slot;
  }
  static bool Device(uint32_t type, int id, int button = 0, int value = 0) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    if (type == SDL_EVENT_GAMEPAD_AXIS_MOTION) {
      e.gaxis.which = (SDL_JoystickID)id;
      e.gaxis.axis = (uint8_t)button;
      e.gaxis.value = (int16_t)value;
    } else if (type == SDL_EVENT_GAMEPAD_BUTTON_DOWN || type == SDL_EVENT_GAMEPAD_BUTTON_UP) {
      e.gbutton.which = (SDL_JoystickID)id;
      e.gbutton.button = (uint8_t)button;
      e.gbutton.down = type == SDL_EVENT_GAMEPAD_BUTTON_DOWN;
    } else {
      e.gdevice.which = (SDL_JoystickID)id;
    }
    return HandleDeviceEvent(&e);
  }
};

TEST_F(HostEventsTest, StickDirections) {
  struct Case {
    const char *name;
    int x, y;
    uint8_t want;
  } cases[] = {
      {"right", 20000, 0, kPadRight},
      {"right and down", 20000, 20000, 0xA0},
      {"up", 0, -20000, kPadUp},
      {"left", -20000, 0, 0x40},
      {"up and left at the corner", -32768, -32768, 0x50},
      {"up and right", 20000, -20000, 0x90},
      {"down, a little left", -5000, 20000, 0x20},
      {"inside the dead zone", 2000, -2000, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StickDirection(c.x, c.y, 3277), c.want);
  }
}

TEST_F(HostEventsTest, ButtonsReachThePadWordsOfTheirSeat) {
  ASSERT_TRUE(GamepadMapHandleIni("Controls", "DpadUp, DpadDown, DpadLeft, DpadRight, Back, Start, A, B"));
  AddDefaultGamepadControls();
  Seat(0, 7);
  Seat(1, 9);
  EXPECT_TRUE(Device(SDL_EVENT_GAMEPAD_BUTTON_DOWN, 7, kPadSouth));
  EXPECT_TRUE(Device(SDL_EVENT_GAMEPAD_BUTTON_DOWN, 7, kPadBack));
  EXPECT_TRUE(Device(SDL_EVENT_GAMEPAD_BUTTON_DOWN, 9, kPadEast));  // seat 1's default A
  EXPECT_EQ(g_pad_buttons, kPadA | kPadSelect | (kPadA << 12));
  EXPECT_TRUE(Device(SDL_EVENT_GAMEPAD_BUTTON_UP, 7, kPadSouth));
  EXPECT_EQ(g_pad_buttons, kPadSelect | (kPadA << 12));
  // An unknown device is consumed without effect; other events are left to the caller.
  EXPECT_TRUE(Device(SDL_EVENT_GAMEPAD_BUTTON_DOWN, 99, kPadBack));
  EXPECT_EQ(g_pad_buttons, kPadSelect | (kPadA << 12));
  SDL_Event quit;
  std::memset(&quit, 0, sizeof quit);
  quit.type = SDL_EVENT_QUIT;
  EXPECT_FALSE(HandleDeviceEvent(&quit));
}

TEST_F(HostEventsTest, AReleaseUndoesWhatThePressStarted) {
  // Start alone is the pad's Start; with Back held it is Pause. Releasing Back first must
  // still release what the press of Start began.
  ASSERT_TRUE(GamepadMapHandleIni("Turbo", "Back+Start"));
  ASSERT_TRUE(GamepadMapHandleIni("Controls", "DpadUp, DpadDown, DpadLeft, DpadRight, Back, Start"));
  Seat(0, 3);
  HandleGamepadInput(0, kPadBack, true);
  HandleGamepadInput(0, kPadStart, true);
  EXPECT_TRUE(g_turbo);
  HandleGamepadInput(0, kPadBack, false);
  HandleGamepadInput(0, kPadStart, false);
  EXPECT_FALSE(g_turbo);
  EXPECT_EQ(g_pad_buttons, 0u);
}

TEST_F(HostEventsTest, UnpluggingReleasesHeldCommands) {
  ASSERT_TRUE(GamepadMapHandleIni("Turbo", "Guide"));
  AddDefaultGamepadControls();
  Seat(0, 5);
  Device(SDL_EVENT_GAMEPAD_BUTTON_DOWN, 5, kPadGuide);
  Device(SDL_EVENT_GAMEPAD_AXIS_MOTION, 5, SDL_GAMEPAD_AXIS_LEFTX, 30000);
  EXPECT_TRUE(g_turbo);
  EXPECT_EQ(g_gamepad[0].stick_dir, kPadRight);
  EXPECT_TRUE(Device(SDL_EVENT_GAMEPAD_REMOVED, 5));
  EXPECT_FALSE(g_turbo);
  EXPECT_EQ(g_gamepad[0].instance_id, -1);
  EXPECT_EQ(g_gamepad[0].stick_dir, 0);
}

TEST_F(HostEventsTest, TriggersHaveAHysteresisBand) {
  Seat(0, 4);
  struct Step {
    int value;
    bool held;
  } steps[] = {{0, false}, {13000, false}, {16000, true}, {13000, true}, {12000, true}, {11999, false}};
  for (const Step &s : steps) {
    SCOPED_TRACE(s.value);
    HandleGamepadAxisInput(0, SDL_GAMEPAD_AXIS_RIGHT_TRIGGER, s.value);
    EXPECT_EQ((g_gamepad[0].buttons >> kPadRightTrigger & 1) != 0, s.held);
  }
}

TEST_F(HostEventsTest, GamepadCommandsWaitWhileAFrozenInterfaceIsOpen) {
  ASSERT_TRUE(GamepadMapHandleIni("Pause", "Guide"));
  ASSERT_TRUE(GamepadMapHandleIni("Controls", "DpadUp"));
  Seat(0, 2);
  g_overlay_modal = true;
  HandleGamepadInput(0, kPadGuide, true);
  HandleGamepadInput(0, kPadDpadUp, true);
  EXPECT_FALSE(g_paused);
  EXPECT_EQ(g_pad_buttons, kPadUp);  // pad buttons still reach the interface
}

TEST_F(HostEventsTest, KeyboardCommandsSetPadBitsOfEachPlayer) {
  HandleKeyCommand(kCmdPad1 + 7, true);       // player 1 B
  HandleKeyCommand(kCmdPad2 + 11, true);      // player 2 R
  HandleKeyCommand(kCmdPad3 + 12 + 3, true);  // player 4 Right, through HandleCommand
  EXPECT_EQ(g_input_state, kPadB | (kPadR << 12));
  EXPECT_EQ(g_seat_keymap[3], kPadRight);
  HandleKeyCommand(kCmdPad1 + 7, false);
  HandleKeyCommand(kCmdPad3 + 12 + 3, false);
  EXPECT_EQ(g_input_state, kPadR << 12);
  EXPECT_EQ(g_seat_keymap[3], 0);
}

TEST_F(HostEventsTest, VolumeStepsStayInRange) {
  struct Case {
    int start;
    uint16_t command;
    int want;
  } cases[] = {{3, kCmdVolumeDown, 0}, {98, kCmdVolumeUp, 100}, {50, kCmdVolumeUp, 55}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.start);
    g_config.volume = c.start;
    g_config_dirty = false;
    HandleCommand(c.command, true);
    EXPECT_EQ(g_config.volume, c.want);
    EXPECT_EQ(g_sdl_audio_mixer_volume, (c.want * 128 + 50) / 100);
    EXPECT_TRUE(g_config_dirty);
  }
}

TEST_F(HostEventsTest, SettingCommands) {
  // Screenshots: one per half second.
  testing::internal::CaptureStderr();
  HandleCommand(kCmdScreenshot, true);
  HandleCommand(kCmdScreenshot, true);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.find("Screenshots require"), err.rfind("Screenshots require"));
  EXPECT_NE(err.find("Screenshots require"), std::string::npos);

  // Run-ahead: the command cycles 3, 4, 0, 1 and the stored value never leaves 0..4.
  g_config.run_ahead = 3;
  testing::internal::CaptureStderr();
  for (int want : {4, 0, 1}) {
    HandleCommand(kCmdToggleRunAhead, true);
    EXPECT_EQ(g_config.run_ahead, want);
    EXPECT_EQ(snes_runahead_frames(), want);
  }
  g_config.run_ahead = 57;  // a hand-edited file
  HandleCommand(kCmdToggleRunAhead, true);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(g_config.run_ahead, 0);
  snes_runahead_set_frames(0);

  // Commands act on press only, except turbo.
  HandleCommand(kCmdPause, false);
  EXPECT_FALSE(g_paused);
  HandleCommand(kCmdPause, true);
  EXPECT_TRUE(g_paused);
  HandleCommand(kCmdTurbo, true);
  EXPECT_TRUE(g_turbo);
  HandleCommand(kCmdTurbo, false);
  EXPECT_FALSE(g_turbo);
  HandleCommand(kCmdSaveStateMenu, true);
  HandleCommand(kCmdRewind, true);
  HandleCommand(kCmdOpenLauncher, true);  // no in-game launcher without a descriptor that offers it
  EXPECT_EQ(g_savestate_menu_hotkey, 1);
  EXPECT_EQ(g_rewind_hotkey, 1);
  EXPECT_EQ(g_open_launcher_hotkey, 0);
}

}  // namespace
