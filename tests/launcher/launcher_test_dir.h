// A fresh temporary folder for one launcher test, removed with its files at the end.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

struct LauncherTestDir {
  std::string path;
  LauncherTestDir() {
    char tmpl[] = "/tmp/krv_launcher_XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~LauncherTestDir() { std::system(("rm -rf '" + path + "'").c_str()); }
  std::string file(const std::string &name) const { return path + "/" + name; }
  void write(const std::string &name, const std::string &text) const {
    std::ofstream(file(name), std::ios::binary) << text;
  }
  std::string read(const std::string &name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

inline bool file_exists_in(const LauncherTestDir &dir, const std::string &name) {
  return access(dir.file(name).c_str(), F_OK) == 0;
}

#include "launcher/launcher_model.h"

// launcher_model_init with an empty working folder, so that no remembered ROM
// ("rom.cfg") that another test left in the shared folder is picked up.
inline void init_isolated(LauncherModel *model, const LauncherSettings *settings, const LauncherGameDesc *desc,
                          const char *rom_path) {
  LauncherTestDir empty;
  char cwd[1024];
  if (!getcwd(cwd, sizeof cwd) || chdir(empty.path.c_str()) != 0) {
    launcher_model_init(model, settings, desc, rom_path);
    return;
  }
  launcher_model_init(model, settings, desc, rom_path);
  if (chdir(cwd) != 0) std::perror("chdir");
}
