// The on-screen display with a test clock: the frame-rate readout, toasts with the
// slot numbers the player sees, the image sizes, expiry, and the volume indicator.
#include "host/snes_osd.h"

#include <gtest/gtest.h>

#include <string>

namespace {

uint32_t s_ms;
uint64_t s_counter;
uint32_t Ms() { return s_ms; }
uint64_t Counter() { return s_counter; }

class OsdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s_ms = 1000;
    s_counter = 1;
    snes_osd_reset_for_test(Ms, Counter, 600);  // 600 counts a second: 10 per 60 Hz frame
  }
  void TearDown() override { snes_osd_reset_for_test(nullptr, nullptr, 0); }
  static void Frames(int n) {
    for (int i = 0; i < n; i++) {
      s_counter += 10;
      snes_osd_note_frame();
    }
  }
  static int Width() {
    int w = 0, h = 0;
    snes_osd_image(nullptr, &w, &h);
    return w;
  }
  static int Height() {
    int w = 0, h = 0;
    snes_osd_image(nullptr, &w, &h);
    return h;
  }
};

TEST_F(OsdTest, FrameRateReadoutAndImageSizes) {
  snes_osd_set_fps_visible(1);
  EXPECT_EQ(Width(), 16 * 5 + 8);  // "0 FPS"
  EXPECT_EQ(Height(), 24);
  snes_osd_note_frame();  // the first frame only stores its tick
  Frames(10);
  EXPECT_FLOAT_EQ(snes_osd_fps(), 60.0f);
  snes_osd_push_slot_saved(2);
  EXPECT_EQ(Width(), 200);  // "60 FPS" and "Slot 3 saved": 12 characters
  EXPECT_EQ(Height(), 42);
}

TEST_F(OsdTest, ToastsShowTheSlotNumberThePanelShows) {
  struct Case {
    void (*push)(int);
    int slot;
    const char *text;
  } cases[] = {{snes_osd_push_slot_saved, 0, "Slot 1 saved"},
               {snes_osd_push_slot_loaded, 4, "Slot 5 loaded"},
               {snes_osd_push_slot_empty, 11, "Slot 12 empty"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    c.push(c.slot);
    EXPECT_EQ(Width(), 16 * (int)std::string(c.text).size() + 8);
  }
}

TEST_F(OsdTest, ToastsExpireAndAskForOneClearingPresent) {
  snes_osd_push("", 0);  // ignored
  EXPECT_EQ(snes_osd_image(nullptr, nullptr, nullptr), 0);
  snes_osd_push("Hello", 0);  // 2,000 ms
  s_ms += 1999;
  EXPECT_EQ(snes_osd_image(nullptr, nullptr, nullptr), 1);
  s_ms += 1;
  EXPECT_EQ(snes_osd_image(nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(snes_osd_needs_present(), 1);
  snes_osd_present_done();
  EXPECT_EQ(snes_osd_needs_present(), 0);
  snes_osd_set_turbo(1);
  EXPECT_EQ(Width(), 16 * 5 + 8);  // "TURBO"
  snes_osd_set_turbo(0);
  EXPECT_EQ(snes_osd_needs_present(), 1);
}

TEST_F(OsdTest, VolumeIndicator) {
  snes_osd_note_volume(150);
  EXPECT_EQ(snes_osd_volume(), 100);
  snes_osd_note_volume(50);
  const uint32_t *img = nullptr;
  int w = 0, h = 0;
  ASSERT_EQ(snes_osd_volume_image(&img, &w, &h), 1);
  EXPECT_EQ(w, 60);
  EXPECT_EQ(h, 160);
  EXPECT_EQ(img[67 * 60 + 30], 0xFF505050u);  // the track above the level
  EXPECT_EQ(img[68 * 60 + 30], 0xFFFFFFFFu);  // q = 32: rows 68..131
  EXPECT_EQ(img[131 * 60 + 30], 0xFFFFFFFFu);
  s_ms += 1500;
  EXPECT_EQ(snes_osd_volume_image(&img, &w, &h), 0);
  EXPECT_EQ(img, nullptr);
}

}  // namespace
