// File URLs of folders, for opening a resource folder in the system's file manager.
#pragma once

#include <filesystem>
#include <string>

// True with the folder's "file:" URL when it exists and is a directory; false with a message.
bool launcher_directory_url(const char *folder, std::string &url, std::string &error);
// The percent-encoded "file:" URL of a path (no existence check).
std::string launcher_directory_path_url(const std::filesystem::path &path);
