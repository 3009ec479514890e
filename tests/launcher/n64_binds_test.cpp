// The N64 input.cfg store: the strict line form, slot-0 lines resetting slot 1,
// unbound slots falling back to defaults, and the labels.
#include "launcher/n64_binds.h"

#include <gtest/gtest.h>

#include <string>

#include "launcher_test_dir.h"

namespace {

std::pair<int, int> get(const std::string &path, int device, int input, int slot) {
  int kind = 9, value = 9;
  vui_n64_binds_get(path.c_str(), device, input, slot, &kind, &value);
  return {kind, value};
}

TEST(N64Binds, RoundTripOfAFixture) {
  LauncherTestDir dir;
  std::string path = dir.file("input.cfg");
  dir.write("input.cfg",
            "# mine\r\n"
            "kb.A.0=key:27\r\n"
            "kb.A.1=key:44\n"
            "kb.B.1=key:5\n"
            "kb.B.0=key:6\n"    // resets B's slot 1
            "kb.Z.0 = key:9\n"  // blanks: not recognised
            "pad.Z.1=axis+:5\n"
            "pad.L.0=joyaxis-:3\n"
            "pad.R.0=none\n"
            "pad.R.1=wheel:2\n");
  vui_n64_binds_init(path.c_str());
  struct Row {
    int device, input, slot;
    std::pair<int, int> binding;
  } rows[] = {{0, 0, 0, {1, 27}}, {0, 0, 1, {1, 44}}, {0, 1, 0, {1, 6}},  {0, 1, 1, {0, -1}}, {0, 2, 0, {1, 225}},
              {1, 2, 1, {3, 5}},  {1, 8, 0, {7, 3}},  {1, 9, 0, {0, -1}}, {2, 0, 0, {0, -1}}};
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << r.device << "/" << r.input << "/" << r.slot);
    EXPECT_EQ(get(path, r.device, r.input, r.slot), r.binding);
  }
  vui_n64_binds_set(path.c_str(), 1, 9, 0, 0, -1);  // cleared: not written, the default comes back
  std::string text = dir.read("input.cfg");
  EXPECT_EQ(text.rfind("# Gannetmoor input bindings", 0), 0u);
  EXPECT_NE(text.find("kb.A.1=key:44\n"), std::string::npos);
  EXPECT_NE(text.find("pad.L.0=joyaxis-:3\n"), std::string::npos);
  EXPECT_EQ(text.find("pad.R.0"), std::string::npos);
  vui_n64_binds_init(path.c_str());
  EXPECT_EQ(get(path, 1, 9, 0), std::make_pair(2, 10));
  EXPECT_EQ(get(path, 1, 8, 0), std::make_pair(7, 3));
  vui_n64_binds_reset_device(path.c_str(), 1);
  EXPECT_EQ(get(path, 1, 8, 0), std::make_pair(2, 9));
}

TEST(N64Binds, Labels) {
  struct Case {
    int kind, value;
    const char *label;
  } cases[] = {{1, 27, "X"},      {1, 300, "Key 300"},     {2, 11, "D-Pad Up"},
               {2, 15, "Button"}, {3, 0, "L-Stick Right"}, {4, 1, "L-Stick Up"},
               {3, 7, "Axis+"},   {4, 9, "Axis-"},         {5, 4, "Btn 4"},
               {6, 2, "Axis 2+"}, {7, 2, "Axis 2-"},       {0, -1, "\xE2\x80\x94"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    char out[32];
    vui_n64_binds_label(c.kind, c.value, out, sizeof out);
    EXPECT_STREQ(out, c.label);
  }
}

}  // namespace
