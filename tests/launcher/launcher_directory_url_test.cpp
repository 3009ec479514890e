// Folder URLs: percent-encoding, drive and network forms, and the folder checks.
#include "launcher/launcher_directory_url.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_support.h"

namespace {

TEST(DirectoryUrl, PathUrls) {
  struct Case {
    const char *path, *url;
  } cases[] = {
      {"C:/Program Files/Game", "file:///C:/Program%20Files/Game"},
      {"\\\\server\\share\\dir", "file://server/share/dir"},
      {"/home/user/mods", "file:///home/user/mods"},
      {"/a/./b/../c", "file:///a/c"},
      {"/x:y", "file:///x%3Ay"},
      {"C:", "file:///C%3A"},
      {"/caf\xc3\xa9", "file:///caf%C3%A9"},
  };
  for (const Case &c : cases) EXPECT_EQ(launcher_directory_path_url(c.path), c.url) << c.path;
}

TEST(DirectoryUrl, FolderChecks) {
  krvtest::ScratchDir dir;
  std::string url, error;
  EXPECT_TRUE(launcher_directory_url(dir.path().c_str(), url, error)) << error;
  EXPECT_EQ(url, launcher_directory_path_url(dir.path()));
  std::ofstream(dir.file("file.txt")) << "x";
  EXPECT_FALSE(launcher_directory_url(dir.file("file.txt").c_str(), url, error));
  EXPECT_EQ(error, "The selected folder does not exist.");
  EXPECT_TRUE(url.empty());
  EXPECT_FALSE(launcher_directory_url("", url, error));
  EXPECT_EQ(error, "No folder selected.");
}

}  // namespace
