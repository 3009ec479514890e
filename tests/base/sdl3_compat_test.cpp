// The SDL adapter over SDL2: SDL2 events come out in SDL3's shapes, joystick ids are
// SDL3's (non-zero, one per device across added/button/removed events), and audio
// streams queue, hand out whole frames and feed an SDL2 device through their callback.
// Runs headless on SDL's dummy video driver and the disk audio driver. SDL2's header
// is seen here too, so the adapter's names are qualified (some are SDL2 macros).
#if !KRV_HAVE_SDL3

#define KRV_SDL3_COMPAT_IMPL 1
#include "base/sdl3_compat.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

class SdlAdapter : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(krvsdl::SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER)) << krvsdl::SDL_GetError();
    krvsdl::SDL_Event e;
    while (krvsdl::SDL_PollEvent(&e)) {
    }
  }
  void TearDown() override { krvsdl::SDL_Quit(); }

  // The next event the adapter hands out, or one of type 0 when none is pending. SDL
  // stops a poll loop once at the mark of its last pump, hence the second try.
  static krvsdl::SDL_Event Next() {
    krvsdl::SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    if (!krvsdl::SDL_PollEvent(&e) && !krvsdl::SDL_PollEvent(&e)) e.type = 0;
    return e;
  }
};

TEST_F(SdlAdapter, Sdl2EventsArriveInSdl3Shape) {
  struct Case {
    const char *name;
    ::SDL_Event in;
    void (*check)(const krvsdl::SDL_Event &);
  };
  std::vector<Case> cases;
  ::SDL_Event e;

  std::memset(&e, 0, sizeof(e));
  e.type = ::SDL_QUIT;
  cases.push_back({"quit", e, [](const krvsdl::SDL_Event &o) { EXPECT_EQ(o.type, 0x100u); }});

  std::memset(&e, 0, sizeof(e));
  e.type = ::SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = 1;
  e.key.keysym.sym = SDLK_F12;
  e.key.keysym.scancode = SDL_SCANCODE_F12;
  e.key.keysym.mod = KMOD_LCTRL | KMOD_RSHIFT;
  cases.push_back({"key down with repeat and modifiers", e, [](const krvsdl::SDL_Event &o) {
                     EXPECT_EQ(o.type, krvsdl::SDL_EVENT_KEY_DOWN);
                     EXPECT_EQ(o.key.key, krvsdl::SDLK_F12);
                     EXPECT_EQ(o.key.scancode, 69);
                     EXPECT_EQ(o.key.mod, krvsdl::SDL_KMOD_LCTRL | krvsdl::SDL_KMOD_RSHIFT);
                     EXPECT_TRUE(o.key.down);
                     EXPECT_TRUE(o.key.repeat);
                   }});

  std::memset(&e, 0, sizeof(e));
  e.type = ::SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  e.key.keysym.sym = 'r';
  cases.push_back({"key up", e, [](const krvsdl::SDL_Event &o) {
                     EXPECT_EQ(o.type, krvsdl::SDL_EVENT_KEY_UP);
                     EXPECT_EQ(o.key.key, (krvsdl::SDL_Keycode)'r');
                     EXPECT_FALSE(o.key.down);
                     EXPECT_FALSE(o.key.repeat);
                   }});

  std::memset(&e, 0, sizeof(e));
  e.type = ::SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.clicks = 2;
  e.button.x = 17;
  e.button.y = 23;
  cases.push_back({"double click", e, [](const krvsdl::SDL_Event &o) {
                     EXPECT_EQ(o.type, krvsdl::SDL_EVENT_MOUSE_BUTTON_DOWN);
                     EXPECT_EQ(o.button.button, 1);
                     EXPECT_TRUE(o.button.down);
                     EXPECT_EQ(o.button.clicks, 2);
                     EXPECT_EQ(o.button.x, 17.0f);
                     EXPECT_EQ(o.button.y, 23.0f);
                   }});

  std::memset(&e, 0, sizeof(e));
  e.type = ::SDL_MOUSEWHEEL;
  e.wheel.y = -1;
  e.wheel.preciseY = -1.5f;
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  cases.push_back({"wheel keeps the fractional amount", e, [](const krvsdl::SDL_Event &o) {
                     EXPECT_EQ(o.type, krvsdl::SDL_EVENT_MOUSE_WHEEL);
                     EXPECT_EQ(o.wheel.y, -1.5f);
                     EXPECT_EQ(o.wheel.direction, krvsdl::SDL_MOUSEWHEEL_FLIPPED);
                   }});

  std::memset(&e, 0, sizeof(e));
  e.type = ::SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 640;
  e.window.data2 = 480;
  cases.push_back({"window size change is its own event type", e, [](const krvsdl::SDL_Event &o) {
                     EXPECT_EQ(o.type, krvsdl::SDL_EVENT_WINDOW_PIXEL_SIZE_CHANGED);
                     EXPECT_EQ(o.window.data1, 640);
                     EXPECT_EQ(o.window.data2, 480);
                   }});

  std::memset(&e, 0, sizeof(e));
  e.type = ::SDL_USEREVENT + 3;
  e.user.code = 42;
  cases.push_back({"user event", e, [](const krvsdl::SDL_Event &o) {
                     EXPECT_EQ(o.type, krvsdl::SDL_EVENT_USER + 3);
                     EXPECT_EQ(o.user.code, 42);
                   }});

  std::memset(&e, 0, sizeof(e));
  e.type = ::SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.which = 0;  // SDL2's first instance id
  e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
  e.cbutton.state = SDL_PRESSED;
  cases.push_back({"gamepad button of SDL2 instance 0", e, [](const krvsdl::SDL_Event &o) {
                     EXPECT_EQ(o.type, krvsdl::SDL_EVENT_GAMEPAD_BUTTON_DOWN);
                     EXPECT_EQ(o.gbutton.which, 1u);
                     EXPECT_EQ(o.gbutton.button, krvsdl::SDL_GAMEPAD_BUTTON_DPAD_LEFT);
                     EXPECT_TRUE(o.gbutton.down);
                   }});

  std::memset(&e, 0, sizeof(e));
  e.type = ::SDL_CONTROLLERAXISMOTION;
  e.caxis.which = 4;
  e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  e.caxis.value = 16000;
  cases.push_back({"gamepad trigger", e, [](const krvsdl::SDL_Event &o) {
                     EXPECT_EQ(o.type, krvsdl::SDL_EVENT_GAMEPAD_AXIS_MOTION);
                     EXPECT_EQ(o.gaxis.which, 5u);
                     EXPECT_EQ(o.gaxis.axis, krvsdl::SDL_GAMEPAD_AXIS_RIGHT_TRIGGER);
                     EXPECT_EQ(o.gaxis.value, 16000);
                   }});

  std::memset(&e, 0, sizeof(e));
  e.type = ::SDL_JOYAXISMOTION;
  e.jaxis.which = 7;
  e.jaxis.axis = 1;
  e.jaxis.value = -20000;
  cases.push_back({"raw joystick axis", e, [](const krvsdl::SDL_Event &o) {
                     EXPECT_EQ(o.type, krvsdl::SDL_EVENT_JOYSTICK_AXIS_MOTION);
                     EXPECT_EQ(o.jaxis.which, 8u);
                     EXPECT_EQ(o.jaxis.axis, 1);
                     EXPECT_EQ(o.jaxis.value, -20000);
                   }});

  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    // An event without an SDL3 form in front of it is skipped, not returned.
    ::SDL_Event skipped;
    std::memset(&skipped, 0, sizeof(skipped));
    skipped.type = ::SDL_CLIPBOARDUPDATE;
    ASSERT_EQ(::SDL_PushEvent(&skipped), 1);
    ASSERT_EQ(::SDL_PushEvent(&c.in), 1);
    krvsdl::SDL_Event out = Next();
    c.check(out);
    EXPECT_EQ(Next().type, 0u);
  }
}

TEST_F(SdlAdapter, PushedEventsComeBackAndOtherTypesAreRefused) {
  krvsdl::SDL_Event e;
  std::memset(&e, 0, sizeof(e));
  e.type = krvsdl::SDL_EVENT_QUIT;
  ASSERT_TRUE(krvsdl::SDL_PushEvent(&e));
  EXPECT_EQ(Next().type, krvsdl::SDL_EVENT_QUIT);

  std::memset(&e, 0, sizeof(e));
  e.type = krvsdl::SDL_EVENT_KEY_DOWN;
  e.key.key = krvsdl::SDLK_RETURN;
  e.key.mod = krvsdl::SDL_KMOD_LALT;
  e.key.down = true;
  ASSERT_TRUE(krvsdl::SDL_PushEvent(&e));
  krvsdl::SDL_Event k = Next();
  EXPECT_EQ(k.type, krvsdl::SDL_EVENT_KEY_DOWN);
  EXPECT_EQ(k.key.key, krvsdl::SDLK_RETURN);
  EXPECT_EQ(k.key.mod, krvsdl::SDL_KMOD_LALT);
  EXPECT_TRUE(k.key.down);

  std::memset(&e, 0, sizeof(e));
  e.type = krvsdl::SDL_EVENT_GAMEPAD_ADDED;
  EXPECT_FALSE(krvsdl::SDL_PushEvent(&e));
  EXPECT_EQ(Next().type, 0u);
}

// The launcher's scripted input: text (split where SDL2's 31-byte events need it,
// never inside a UTF-8 sequence), mouse motion and buttons come back as pushed, and
// the native poll hands out SDL2's own event beside the SDL3 form.
TEST_F(SdlAdapter, PushedTextAndMouseEventsComeBack) {
  krvsdl::SDL_Event e;
  std::memset(&e, 0, sizeof(e));
  e.type = krvsdl::SDL_EVENT_TEXT_INPUT;
  std::string text = std::string(30, 'a') + "\xc3\xa9" + "tail";  // an é across the 31-byte mark
  e.text.text = text.c_str();
  ASSERT_TRUE(krvsdl::SDL_PushEvent(&e));
  std::string back;
  for (krvsdl::SDL_Event t = Next(); t.type == krvsdl::SDL_EVENT_TEXT_INPUT; t = Next()) back += t.text.text;
  EXPECT_EQ(back, text);

  std::memset(&e, 0, sizeof(e));
  e.type = krvsdl::SDL_EVENT_MOUSE_MOTION;
  e.motion.x = 120.4f;
  e.motion.y = 33.6f;
  ASSERT_TRUE(krvsdl::SDL_PushEvent(&e));
  std::memset(&e, 0, sizeof(e));
  e.type = krvsdl::SDL_EVENT_MOUSE_BUTTON_DOWN;
  e.button.button = 1;  // left (SDL2 names it with a macro)
  e.button.down = true;
  e.button.clicks = 1;
  e.button.x = 120;
  e.button.y = 34;
  ASSERT_TRUE(krvsdl::SDL_PushEvent(&e));

  const void *native = nullptr;
  krvsdl::SDL_Event m;
  ASSERT_TRUE(krvsdl::PollEventWithNative(&m, &native));
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(static_cast<const ::SDL_Event *>(native)->type, (Uint32)SDL_MOUSEMOTION);
  EXPECT_EQ(m.type, krvsdl::SDL_EVENT_MOUSE_MOTION);
  EXPECT_EQ(m.motion.x, 120.0f);
  EXPECT_EQ(m.motion.y, 34.0f);
  krvsdl::SDL_Event b = Next();
  EXPECT_EQ(b.type, krvsdl::SDL_EVENT_MOUSE_BUTTON_DOWN);
  EXPECT_EQ(b.button.button, 1);
  EXPECT_TRUE(b.button.down);
  EXPECT_EQ(b.button.clicks, 1);
  EXPECT_EQ(b.button.x, 120.0f);

  // An SDL2 event without an SDL3 form here still comes out of the native poll.
  ::SDL_Event raw;
  std::memset(&raw, 0, sizeof(raw));
  raw.type = SDL_TEXTEDITING;
  ASSERT_EQ(::SDL_PushEvent(&raw), 1);
  ASSERT_TRUE(krvsdl::PollEventWithNative(&m, &native) || krvsdl::PollEventWithNative(&m, &native));
  EXPECT_EQ(m.type, (Uint32)krvsdl::SDL_EVENT_FIRST);
  EXPECT_EQ(static_cast<const ::SDL_Event *>(native)->type, (Uint32)SDL_TEXTEDITING);
}

// A virtual gamepad through the adapter: one non-zero id everywhere, for the device
// list, the added events (SDL2 reports a device index there), buttons and removal.
TEST_F(SdlAdapter, VirtualGamepadKeepsOneIdAcrossItsEvents) {
  krvsdl::SDL_VirtualJoystickDesc desc;
  desc = {};
  desc.version = sizeof(desc);
  desc.type = krvsdl::SDL_JOYSTICK_TYPE_GAMEPAD;
  desc.naxes = 6;
  desc.nbuttons = 15;
  desc.button_mask = 0x7FFF;
  desc.axis_mask = 0x3F;
  desc.name = "Test Pad";

  std::vector<krvsdl::SDL_JoystickID> ids;
  for (int round = 0; round < 2; round++) {
    SCOPED_TRACE(round);
    krvsdl::SDL_JoystickID id = krvsdl::SDL_AttachVirtualJoystick(&desc);
    ASSERT_NE(id, 0u) << krvsdl::SDL_GetError();
    for (krvsdl::SDL_JoystickID old : ids) EXPECT_NE(id, old);
    ids.push_back(id);
    EXPECT_TRUE(krvsdl::SDL_IsGamepad(id));
    EXPECT_STREQ(krvsdl::SDL_GetGamepadNameForID(id), "Test Pad");

    int count = 0;
    krvsdl::SDL_JoystickID *list = krvsdl::SDL_GetGamepads(&count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(list[0], id);
    krvsdl::SDL_free(list);

    bool saw_joystick_added = false, saw_gamepad_added = false;
    for (krvsdl::SDL_Event e = Next(); e.type; e = Next()) {
      if (e.type == krvsdl::SDL_EVENT_JOYSTICK_ADDED) saw_joystick_added = e.jdevice.which == id;
      if (e.type == krvsdl::SDL_EVENT_GAMEPAD_ADDED) saw_gamepad_added = e.gdevice.which == id;
    }
    EXPECT_TRUE(saw_joystick_added);
    EXPECT_TRUE(saw_gamepad_added);

    krvsdl::SDL_Gamepad *pad = krvsdl::SDL_OpenGamepad(id);
    ASSERT_NE(pad, nullptr) << krvsdl::SDL_GetError();
    EXPECT_EQ(krvsdl::SDL_GetGamepadID(pad), id);
    EXPECT_EQ(krvsdl::SDL_GetJoystickID(krvsdl::SDL_GetGamepadJoystick(pad)), id);
    while (Next().type) {
    }

    ASSERT_TRUE(krvsdl::SDL_SetJoystickVirtualButton(krvsdl::SDL_GetGamepadJoystick(pad),
                                                     krvsdl::SDL_GAMEPAD_BUTTON_START, true));
    bool saw_button = false;
    for (krvsdl::SDL_Event e = Next(); e.type; e = Next()) {
      if (e.type == krvsdl::SDL_EVENT_GAMEPAD_BUTTON_DOWN) {
        EXPECT_EQ(e.gbutton.which, id);
        EXPECT_EQ(e.gbutton.button, krvsdl::SDL_GAMEPAD_BUTTON_START);
        EXPECT_TRUE(e.gbutton.down);
        saw_button = true;
      }
    }
    EXPECT_TRUE(saw_button);

    ASSERT_TRUE(krvsdl::SDL_DetachVirtualJoystick(id));
    bool saw_removed = false;
    for (krvsdl::SDL_Event e = Next(); e.type; e = Next()) {
      if (e.type == krvsdl::SDL_EVENT_GAMEPAD_REMOVED) saw_removed = e.gdevice.which == id;
    }
    EXPECT_TRUE(saw_removed);
    EXPECT_FALSE(krvsdl::SDL_IsGamepad(id));
    EXPECT_EQ(krvsdl::SDL_OpenGamepad(id), nullptr);
    krvsdl::SDL_CloseGamepad(pad);
  }
}

TEST(SdlAdapterAudio, StreamQueuesWholeFrames) {
  krvsdl::SDL_AudioSpec spec = {krvsdl::SDL_AUDIO_S16LE, 2, 48000};
  krvsdl::SDL_AudioStream *s = krvsdl::SDL_CreateAudioStream(&spec, &spec);
  ASSERT_NE(s, nullptr);

  // Enough traffic to wrap the queue and to grow it while it holds data.
  std::vector<uint8_t> sent, got;
  uint8_t next = 0;
  for (int round = 0; round < 40; round++) {
    SCOPED_TRACE(round);
    int put = 4 * (37 * round % 3001 + 1);
    std::vector<uint8_t> chunk((size_t)put);
    for (uint8_t &b : chunk) b = next++;
    ASSERT_TRUE(krvsdl::SDL_PutAudioStreamData(s, chunk.data(), put));
    sent.insert(sent.end(), chunk.begin(), chunk.end());
    EXPECT_EQ(krvsdl::SDL_GetAudioStreamQueued(s), (int)(sent.size() - got.size()));

    int want = 4 * (53 * round % 2000) + 3;  // a partial frame is never handed out
    std::vector<uint8_t> out((size_t)want);
    int n = krvsdl::SDL_GetAudioStreamData(s, out.data(), want);
    int queued = (int)(sent.size() - got.size());
    EXPECT_EQ(n, std::min(want - 3, queued));
    got.insert(got.end(), out.begin(), out.begin() + n);
  }
  ASSERT_EQ(0, std::memcmp(sent.data(), got.data(), got.size()));

  uint8_t odd[6] = {};
  EXPECT_FALSE(krvsdl::SDL_PutAudioStreamData(s, odd, 6));  // one and a half frames
  EXPECT_TRUE(krvsdl::SDL_ClearAudioStream(s));
  EXPECT_EQ(krvsdl::SDL_GetAudioStreamQueued(s), 0);

  krvsdl::SDL_AudioSpec other = {krvsdl::SDL_AUDIO_S16LE, 2, 44100};
  EXPECT_EQ(krvsdl::SDL_CreateAudioStream(&spec, &other), nullptr);
  krvsdl::SDL_DestroyAudioStream(s);
}

TEST(SdlAdapterAudio, MixScalesByVolume) {
  int16_t src[4] = {1000, -1000, 32767, -32768};
  struct Case {
    const char *name;
    float volume;
    int16_t expect[4];
  };
  const Case cases[] = {
      {"full", 1.0f, {1000, -1000, 32767, -32768}},
      {"half", 0.5f, {500, -500, 16383, -16384}},
      {"silent", 0.0f, {0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    int16_t dst[4] = {};
    ASSERT_TRUE(krvsdl::SDL_MixAudio(reinterpret_cast<uint8_t *>(dst), reinterpret_cast<const uint8_t *>(src),
                                     krvsdl::SDL_AUDIO_S16LE, sizeof(src), c.volume));
    for (int i = 0; i < 4; i++) EXPECT_NEAR(dst[i], c.expect[i], 1) << i;
  }
}

struct CallbackLog {
  int calls = 0;
  int first_additional = -1;
  int first_total = -1;
  int16_t next = 0;
};

void FillRamp(void *userdata, krvsdl::SDL_AudioStream *stream, int additional, int total) {
  CallbackLog *log = static_cast<CallbackLog *>(userdata);
  if (log->calls++ == 0) {
    log->first_additional = additional;
    log->first_total = total;
  }
  std::vector<int16_t> samples((size_t)additional / 2);
  for (int16_t &s : samples) s = log->next++;
  krvsdl::SDL_PutAudioStreamData(stream, samples.data(), additional);
}

// The disk driver writes what the device callback gets; the stream's callback is asked
// for exactly what the queue lacks, and its samples arrive in order.
TEST(SdlAdapterAudio, DeviceStreamDrainsThroughItsCallback) {
  krvtest::ScratchDir dir;
  std::string raw = dir.file("out.raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  ASSERT_TRUE(krvsdl::SDL_Init(SDL_INIT_AUDIO)) << krvsdl::SDL_GetError();
  krvsdl::SDL_SetHint(SDL_HINT_AUDIO_DEVICE_SAMPLE_FRAMES, "256");

  CallbackLog log;
  krvsdl::SDL_AudioSpec spec = {krvsdl::SDL_AUDIO_S16LE, 2, 48000};
  krvsdl::SDL_AudioStream *s =
      krvsdl::SDL_OpenAudioDeviceStream(krvsdl::SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, &spec, FillRamp, &log);
  ASSERT_NE(s, nullptr) << krvsdl::SDL_GetError();
  krvsdl::SDL_AudioDeviceID device = krvsdl::SDL_GetAudioStreamDevice(s);
  EXPECT_NE(device, 0u);
  krvsdl::SDL_AudioSpec src = {}, dst = {};
  ASSERT_TRUE(krvsdl::SDL_GetAudioStreamFormat(s, &src, &dst));
  EXPECT_EQ(src.freq, 48000);
  EXPECT_EQ(src.channels, 2);
  EXPECT_EQ(src.format, krvsdl::SDL_AUDIO_S16LE);
  EXPECT_TRUE(krvsdl::SDL_AudioStreamDevicePaused(s));

  krvsdl::SDL_Delay(30);
  EXPECT_EQ(log.calls, 0);  // opened paused

  // Two frames queued up front: the first request asks only for the rest.
  int16_t head[4] = {-1, -2, -3, -4};
  ASSERT_TRUE(krvsdl::SDL_PutAudioStreamData(s, head, sizeof(head)));
  ASSERT_TRUE(krvsdl::SDL_ResumeAudioStreamDevice(s));
  for (int i = 0; i < 200 && log.calls < 6; i++) krvsdl::SDL_Delay(5);
  krvsdl::SDL_DestroyAudioStream(s);
  krvsdl::SDL_Quit();

  ASSERT_GE(log.calls, 6);
  EXPECT_EQ(log.first_total, 256 * 4);
  EXPECT_EQ(log.first_additional, 256 * 4 - 8);
  // SDL2 keeps writing silence while the device is paused; the stream's data follows.
  std::vector<uint8_t> bytes = krvtest::read_file(raw);
  const int16_t *pcm = reinterpret_cast<const int16_t *>(bytes.data());
  size_t n = bytes.size() / 2, start = 0;
  while (start < n && pcm[start] == 0) start++;
  ASSERT_GE(n - start, 256u * 2 * 5);
  EXPECT_EQ(start % (256 * 2), 0u);
  for (size_t i = 0; i < 4; i++) EXPECT_EQ(pcm[start + i], head[i]);
  for (size_t i = 4; i < 256 * 2 * 5; i++) ASSERT_EQ(pcm[start + i], (int16_t)(i - 4)) << i;
}

}  // namespace

#endif  // !KRV_HAVE_SDL3
