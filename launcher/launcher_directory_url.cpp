// Folder URLs (see launcher_directory_url.h).
#include "launcher/launcher_directory_url.h"

#include <exception>
#include <system_error>

bool launcher_directory_url(const char *folder, std::string &url, std::string &error) {
  url.clear();
  error.clear();
  if (!folder || !*folder) {
    error = "No folder selected.";
    return false;
  }
  try {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::u8path(folder), ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    const std::filesystem::file_status st = std::filesystem::status(absolute, ec);
    if (!ec && std::filesystem::is_directory(st)) {
      url = launcher_directory_path_url(absolute);
      return true;
    }
    error = ec && ec != std::errc::no_such_file_or_directory ? ec.message() : "The selected folder does not exist.";
    return false;
  } catch (const std::exception &e) {
    url.clear();
    error = std::string("Invalid folder path: ") + e.what();
    return false;
  }
}

std::string launcher_directory_path_url(const std::filesystem::path &path) {
  static const char hex[] = "0123456789ABCDEF";
  const std::string original = path.string();  // UTF-8 on this platform
  std::string s = path.lexically_normal().string();
  const bool network = original.size() >= 2 && (original[0] == '\\' || original[0] == '/') &&
                       (original[1] == '\\' || original[1] == '/');
  for (char &c : s)
    if (c == '\\') c = '/';
  if (network) {
    if (s.empty() || s[0] != '/') {
      s = "//" + s;
    } else if (s.size() < 2 || s[1] != '/') {
      s = "/" + s;
    }
  }
  std::string url = s.empty() ? "file:///" : s.rfind("//", 0) == 0 ? "file:" : s[0] == '/' ? "file://" : "file:///";
  for (size_t i = 0; i < s.size(); i++) {
    const unsigned char c = (unsigned char)s[i];
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/';
    const bool drive_colon = c == ':' && i == 1 && s.size() > 2 && s[2] == '/';
    if (plain || drive_colon) {
      url += (char)c;
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}
