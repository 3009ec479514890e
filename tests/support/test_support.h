// Small helpers shared by the test programs: where the fixtures are, reading a
// whole file, and a scratch folder per test that is removed afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace krvtest {

// Folder of the public console test programs (may be missing on a bare checkout).
std::string testroms_dir();
// Path of a test program assembled from tests/*/asm at build time.
std::string asm_program(const std::string &name);
// Whole file as bytes; empty when it cannot be read.
std::vector<uint8_t> read_file(const std::string &path);
bool file_exists(const std::string &path);

// A fresh private folder under the system temporary folder, removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir &) = delete;
  ScratchDir &operator=(const ScratchDir &) = delete;
  const std::string &path() const { return path_; }
  std::string file(const std::string &name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace krvtest
