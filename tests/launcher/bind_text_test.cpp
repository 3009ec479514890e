// Text helpers of the binding stores: pad names cleaned before they reach a file.
#include "launcher/bind_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BindText, CleanNameTurnsControlsIntoBlanksAndNeverCutsACharacter) {
  const std::string long_ascii(62, 'a');
  struct Case {
    const char *name;
    std::string src;
    size_t size;
    std::string want;
  } cases[] = {
      {"line breaks become blanks", "Pad\r\n[x]", 64, "Pad  [x]"},
      {"fits exactly", long_ascii + "\xC3\xA9", 65, long_ascii + "\xC3\xA9"},
      {"two-byte character at the cut", long_ascii + "\xC3\xA9", 64, long_ascii},
      {"three-byte character at the cut", std::string(61, 'a') + "\xE2\x80\xA6", 64, std::string(61, 'a')},
      {"four-byte character at the cut", std::string(60, 'a') + "\xF0\x9F\x8E\xAE", 64, std::string(60, 'a')},
      {"cut after a whole character", long_ascii + "\xC3\xA9" + "b", 65, long_ascii + "\xC3\xA9"},
      {"tiny buffer", "\xC3\xA9", 2, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    char out[80];
    bind_clean_name(out, c.size, c.src.c_str());
    EXPECT_EQ(std::string(out), c.want);
  }
}

}  // namespace
