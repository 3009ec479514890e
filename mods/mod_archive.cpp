// Package archives (".snesmod", ZIP files with manifest.toml at the root): the reader
// that checks every directory record and unpacks into a private staging folder before
// the package is moved into place, raw DEFLATE through zlib within the archive's
// limits, and the deterministic stored-ZIP writer whose SHA-256 is the package digest.
#include <stdlib.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "base/digest.h"
#include "mods/mod_runtime.h"
#include "mods/mod_runtime_internal.h"

namespace fs = std::filesystem;

namespace Halyard {

namespace {

constexpr uint64_t kSizeCap = 268435456;  // 256 MiB
constexpr uint32_t kMaxEntries = 4096;

uint16_t get16(const uint8_t *p) { return (uint16_t)(p[0] | p[1] << 8); }
uint32_t get32(const uint8_t *p) {
  return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
void put16(std::vector<uint8_t> &out, uint32_t v) { out.push_back((uint8_t)v), out.push_back((uint8_t)(v >> 8)); }
void put32(std::vector<uint8_t> &out, uint32_t v) { put16(out, v & 0xFFFF), put16(out, v >> 16); }

struct ZipEntry {
  std::string name;
  uint16_t method = 0;
  uint32_t crc32 = 0, compressed_size = 0, uncompressed_size = 0, local_header_offset = 0;
  bool is_directory = false;
};

// Removes the staging folder unless the install published it.
struct Staging {
  fs::path path;
  ~Staging() {
    if (path.empty()) return;
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

}  // namespace

std::string hex32(const uint8_t digest[32]) {
  static const char kHex[] = "0123456789abcdef";
  std::string s(64, '0');
  for (int i = 0; i < 32; i++) s[i * 2] = kHex[digest[i] >> 4], s[i * 2 + 1] = kHex[digest[i] & 15];
  return s;
}

bool safe_archive_name(const std::string &name) {
  if (name.empty() || name.size() > 512 || name[0] == '/' || name[0] == '\\') return false;
  if (name.size() >= 2 && std::isalpha((unsigned char)name[0]) && name[1] == ':') return false;
  const fs::path normal = fs::path(name).lexically_normal();
  const std::string text = normal.generic_string();
  if (text.empty() || text.back() == '/') return false;
  for (const fs::path &part : normal) {
    const std::string p = part.string();
    if (p.empty() || p == "." || p == "..") return false;
  }
  return true;
}

bool inflate_deflate(const uint8_t *data, size_t size, size_t expected, std::vector<uint8_t> &out) {
  out.clear();
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return false;
  z.next_in = const_cast<Bytef *>(data);
  bool ok = false;
  // The output grows as data arrives (never past the declared size), so a small
  // archive that declares huge entries costs nothing until it delivers the bytes.
  size_t remaining_in = size;
  for (;;) {
    const uInt feed = (uInt)std::min<size_t>(remaining_in, 1u << 30);
    z.avail_in = feed;
    const size_t room = std::min<size_t>(expected - out.size(), 1u << 20);
    uint8_t overflow;
    const size_t before = out.size();
    if (room) {
      out.resize(before + room);
      z.next_out = out.data() + before;
      z.avail_out = (uInt)room;
    } else {
      z.next_out = &overflow;  // any byte here is one too many
      z.avail_out = 1;
    }
    int rc = inflate(&z, Z_NO_FLUSH);
    remaining_in -= feed - z.avail_in;
    if (room) out.resize(before + room - z.avail_out);
    if (!room && z.avail_out == 0) break;  // more output than declared
    if (rc == Z_STREAM_END) {
      ok = out.size() == expected;
      break;
    }
    if (rc != Z_OK) break;                                      // a damaged stream, or the input ran out
    if (room && z.avail_out == room && z.avail_in == 0) break;  // no progress: input exhausted
  }
  inflateEnd(&z);
  if (!ok) out.clear();
  return ok;
}

bool install_archive(Runtime &rt, const fs::path &archive, std::string *id, std::string *version, std::string *error,
                     bool replace) {
  auto fail = [&](const std::string &m) {
    if (error) *error = m;
    return false;
  };
  if (archive.extension().string() != ".snesmod") return fail("SNES mod archives must use the .snesmod extension");
  std::vector<uint8_t> zip;
  std::string why;
  if (!read_file(archive, zip, &why)) return fail(why);
  const size_t size = zip.size();
  if (size < 22) return fail("not a ZIP archive");
  size_t end_at = SIZE_MAX;
  if (get32(&zip[size - 22]) == 0x06054B50) {
    end_at = size - 22;
  } else {
    const size_t lowest = size > 65557 ? size - 65557 : 0;
    for (size_t at = size - 23 + 1; at-- > lowest;)
      if (get32(&zip[at]) == 0x06054B50) {
        end_at = at;
        break;
      }
  }
  if (end_at == SIZE_MAX) return fail("ZIP end record is missing");
  const uint32_t count = get16(&zip[end_at + 10]);
  const uint32_t dir_size = get32(&zip[end_at + 12]), dir_offset = get32(&zip[end_at + 16]);
  if (count > kMaxEntries || (uint64_t)dir_offset + dir_size > size) return fail("ZIP central directory is invalid");
  if (count == 0) return fail("archive has no root manifest.toml");
  std::vector<ZipEntry> entries;
  uint64_t total = 0;
  size_t at = dir_offset;
  for (uint32_t i = 0; i < count; i++) {
    if (at + 46 > size || get32(&zip[at]) != 0x02014B50) return fail("ZIP entry record is invalid");
    const uint8_t *r = &zip[at];
    if (get16(r + 8) & 1) return fail("encrypted ZIP entries are not supported");
    const uint16_t method = get16(r + 10);
    if (method != 0 && method != 8) return fail("ZIP compression method is not supported");
    const size_t n = get16(r + 28), m = get16(r + 30), k = get16(r + 32);
    if (at + 46 + n + m + k > size) return fail("ZIP entry name is truncated");
    ZipEntry e;
    e.name.assign(reinterpret_cast<const char *>(r + 46), n);
    std::replace(e.name.begin(), e.name.end(), '\\', '/');
    const std::string shown = e.name;
    if (!e.name.empty() && e.name.back() == '/') e.is_directory = true, e.name.pop_back();
    if (!safe_archive_name(e.name)) return fail("unsafe ZIP path: " + shown);
    e.method = method;
    e.crc32 = get32(r + 16);
    e.compressed_size = get32(r + 20);
    e.uncompressed_size = get32(r + 24);
    e.local_header_offset = get32(r + 42);
    total += e.uncompressed_size;
    if (total > kSizeCap) return fail("expanded archive exceeds the size limit");
    entries.push_back(std::move(e));
    at += 46 + n + m + k;
  }
  bool has_manifest = false;
  for (const ZipEntry &e : entries) has_manifest = has_manifest || (e.name == "manifest.toml" && !e.is_directory);
  if (!has_manifest) return fail("archive has no root manifest.toml");

  // A private, never reused staging folder in the mods root.
  std::error_code ec;
  fs::create_directories(rt.root, ec);
  std::string pattern = (rt.root / ".staging-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return fail(std::string("cannot create staging directory: ") + std::strerror(errno));
  Staging staging{pattern};
  for (const ZipEntry &e : entries) {
    const fs::path target = staging.path / fs::path(e.name).lexically_normal();
    if (e.is_directory) {
      fs::create_directories(target, ec);
      if (ec) return fail("cannot create archive directory: " + ec.message());
      continue;
    }
    const uint64_t local = e.local_header_offset;
    if (local + 30 > size || get32(&zip[local]) != 0x04034B50) return fail("ZIP local entry is invalid");
    const uint64_t data = local + 30 + get16(&zip[local + 26]) + get16(&zip[local + 28]);
    if (data + e.compressed_size > size) return fail("ZIP entry payload is invalid");
    std::vector<uint8_t> bytes;
    const uint8_t *src = zip.data() + data;
    if (e.method == 8) {
      if (!inflate_deflate(src, e.compressed_size, e.uncompressed_size, bytes))
        return fail("cannot inflate ZIP entry: " + e.name);
    } else {
      if (e.compressed_size != e.uncompressed_size) return fail("stored ZIP entry has inconsistent size");
      bytes.assign(src, src + e.compressed_size);
    }
    if (crc32_compute(bytes.data(), bytes.size()) != e.crc32) return fail("ZIP entry checksum failed: " + e.name);
    fs::create_directories(target.parent_path(), ec);
    if (ec) return fail("cannot create archive parent directory: " + ec.message());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (out && !bytes.empty()) out.write(reinterpret_cast<const char *>(bytes.data()), (std::streamsize)bytes.size());
    out.close();
    if (!out) return fail("cannot extract archive entry: " + e.name);
  }
  Package p;
  if (!read_manifest(staging.path / "manifest.toml", p, &why)) return fail(why);
  // The version names a folder: checked by the manifest reader, and again here.
  if (!valid_id(p.id) || !valid_version(p.version)) return fail("manifest version is not a valid folder name");
  const fs::path dest = rt.root / "packages" / p.id / p.version;
  if (fs::exists(fs::symlink_status(dest, ec))) {
    if (!replace) return fail(p.id + " " + p.version + " is already installed");
    fs::remove_all(dest, ec);
    if (ec) return fail("cannot replace the installed package: " + ec.message());
  }
  fs::create_directories(dest.parent_path(), ec);
  if (!ec) fs::rename(staging.path, dest, ec);
  if (ec) return fail("cannot publish installed package: " + ec.message());
  staging.path.clear();
  // A replaced or reinstalled version is new content: forget its digest.
  rt.digest_cache.erase(p.id + "@" + p.version);
  if (id) *id = p.id;
  if (version) *version = p.version;
  return true;
}

bool zip_store_tree(const fs::path &dir, std::vector<uint8_t> &out, std::string *error) {
  auto fail = [&](const std::string &m) {
    if (error) *error = m;
    return false;
  };
  std::vector<fs::path> files;
  std::error_code ec;
  const fs::path root = fs::weakly_canonical(dir, ec);
  fs::recursive_directory_iterator it(dir, fs::directory_options::none, ec), end;
  if (!ec) {
    for (; it != end; it.increment(ec)) {
      if (ec) return fail("cannot walk the package: " + ec.message());
      std::error_code type_ec;
      if (!fs::is_regular_file(it->path(), type_ec)) continue;
      // A link is packed only when what it names lies inside the package.
      if (fs::is_symlink(it->symlink_status(type_ec))) {
        const fs::path target = fs::weakly_canonical(it->path(), type_ec);
        const fs::path rel = target.lexically_relative(root);
        if (type_ec || rel.empty() || *rel.begin() == "..") continue;
      }
      files.push_back(it->path());
    }
    if (ec) return fail("cannot walk the package: " + ec.message());
  }
  if (files.empty()) return fail("package directory is empty");
  std::sort(files.begin(), files.end());
  if (files.size() > kMaxEntries) return fail("package has too many files");
  struct Stored {
    std::string name;
    uint32_t crc, size, offset;
  };
  std::vector<Stored> stored;
  for (const fs::path &f : files) {
    const fs::path rel = f.lexically_relative(dir);
    if (rel.empty()) return fail("cannot relativize " + f.string());
    const std::string name = rel.generic_string();
    if (!safe_archive_name(name)) return fail("unsafe path in package: " + name);
    std::vector<uint8_t> bytes;
    if (!read_file(f, bytes, error)) return false;
    if (out.size() + bytes.size() > kSizeCap) return fail("package exceeds the archive size limit");
    Stored s{name, crc32_compute(bytes.data(), bytes.size()), (uint32_t)bytes.size(), (uint32_t)out.size()};
    put32(out, 0x04034B50), put16(out, 20), put16(out, 0), put16(out, 0), put16(out, 0), put16(out, 0);
    put32(out, s.crc), put32(out, s.size), put32(out, s.size), put16(out, (uint32_t)name.size()), put16(out, 0);
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), bytes.begin(), bytes.end());
    stored.push_back(std::move(s));
  }
  const uint32_t dir_offset = (uint32_t)out.size();
  for (const Stored &s : stored) {
    put32(out, 0x02014B50), put16(out, 20), put16(out, 20), put16(out, 0), put16(out, 0), put16(out, 0);
    put16(out, 0), put32(out, s.crc), put32(out, s.size), put32(out, s.size), put16(out, (uint32_t)s.name.size());
    put16(out, 0), put16(out, 0), put16(out, 0), put16(out, 0), put32(out, 0), put32(out, s.offset);
    out.insert(out.end(), s.name.begin(), s.name.end());
  }
  const uint32_t dir_size = (uint32_t)out.size() - dir_offset;
  put32(out, 0x06054B50), put16(out, 0), put16(out, 0), put16(out, (uint32_t)stored.size());
  put16(out, (uint32_t)stored.size()), put32(out, dir_size), put32(out, dir_offset), put16(out, 0);
  return true;
}

bool package_digest(Runtime &rt, const std::string &id, const std::string &version, std::string &out) {
  const std::string key = id + "@" + version;
  auto cached = rt.digest_cache.find(key);
  if (cached != rt.digest_cache.end()) {
    out = cached->second;
    return !out.empty();
  }
  rt.digest_cache[key] = "";
  auto pkg = rt.packages.find(id);
  if (pkg == rt.packages.end()) return false;
  auto ver = pkg->second.find(version);
  if (ver == pkg->second.end()) return false;
  std::vector<uint8_t> zip;
  if (!zip_store_tree(ver->second.path, zip, nullptr)) return false;
  uint8_t digest[32];
  sha256_compute(zip.data(), zip.size(), digest);
  out = rt.digest_cache[key] = hex32(digest);
  return true;
}

}  // namespace Halyard

using namespace Halyard;

int snes_mod_runtime_install_blob_c(const void *data, unsigned size, const char *expected_sha256, char *id_out,
                                    unsigned id_cap, char *version_out, unsigned version_cap, char *error_out,
                                    unsigned error_cap) {
  return mod_entry("snes_mod_runtime_install_blob_c", 0, [&] {
    put_text(id_out, id_cap, ""), put_text(version_out, version_cap, ""), put_text(error_out, error_cap, "");
    auto fail = [&](const std::string &m) {
      put_text(error_out, error_cap, m);
      return 0;
    };
    Runtime &rt = state();
    if (!data || !size) return fail("nothing was received");
    if (!expected_sha256 || !*expected_sha256) return fail("refusing to install without a digest to check against");
    if (!rt.initialized) return fail("mod runtime is not initialized");
    uint8_t digest[32];
    sha256_compute(data, size, digest);
    std::string want = expected_sha256;
    for (char &c : want) c = (char)std::tolower((unsigned char)c);
    if (hex32(digest) != want)
      return fail("the package that arrived is not the one the host sent (digest mismatch); nothing was installed");
    // Through a private file in the mods root, since the installer reads archives from disk.
    std::error_code ec;
    fs::create_directories(rt.root, ec);
    std::string pattern = (rt.root / ".incoming-XXXXXX.snesmod").string();
    int fd = mkstemps(pattern.data(), 8);
    if (fd < 0) return fail("cannot write the incoming package");
    FILE *f = fdopen(fd, "wb");
    if (!f) close(fd);
    bool written = f && std::fwrite(data, 1, size, f) == size;
    if (f) written = (std::fclose(f) == 0) && written;
    std::string id, version, why;
    bool ok = written && install_archive(rt, pattern, &id, &version, &why, true);
    fs::remove(pattern, ec);
    if (!written) return fail("cannot write the incoming package");
    if (!ok) return fail(why.empty() ? "the package could not be installed" : why);
    std::string scan_error;
    if (!scan(rt, &scan_error))
      return fail(scan_error.empty() ? "installed, but the mod catalog could not be re-read" : scan_error);
    rt.selections[id].version = version;
    refresh_validation();
    put_text(id_out, id_cap, id), put_text(version_out, version_cap, version);
    return 1;
  });
}

int snes_mod_runtime_package_digest_c(const char *package_id, const char *version, char *out, unsigned out_cap) {
  return mod_entry("snes_mod_runtime_package_digest_c", 0, [&] {
    put_text(out, out_cap, "");
    Runtime &rt = state();
    if (!package_id || !rt.initialized) return 0;
    std::string v = version ? version : "";
    if (v.empty()) {
      const Package *p = selected_package(rt, package_id);
      if (!p) return 0;
      v = p->version;
    }
    std::string digest;
    if (!package_digest(rt, package_id, v, digest)) return 0;
    if (out && out_cap) {
      if (out_cap < 65) return 0;
      put_text(out, out_cap, digest);
    }
    return 1;
  });
}

int snes_mod_runtime_export_package_c(const char *package_id, const char *version, void **blob_out, uint32_t *size_out,
                                      char *digest_out, unsigned digest_cap, char *error_out, unsigned error_cap) {
  return mod_entry("snes_mod_runtime_export_package_c", 0, [&] {
    if (blob_out) *blob_out = nullptr;
    if (size_out) *size_out = 0;
    put_text(digest_out, digest_cap, ""), put_text(error_out, error_cap, "");
    auto fail = [&](const std::string &m) {
      put_text(error_out, error_cap, m);
      return 0;
    };
    if (!package_id || !version || !blob_out || !size_out) return fail("bad arguments");
    Runtime &rt = state();
    if (!rt.initialized) return fail("mod runtime is not initialized");
    auto pkg = rt.packages.find(package_id);
    if (pkg == rt.packages.end()) return fail(std::string("not installed: ") + package_id);
    auto ver = pkg->second.find(version);
    if (ver == pkg->second.end()) return fail(std::string(package_id) + " is not installed at version " + version);
    std::vector<uint8_t> zip;
    std::string why;
    if (!zip_store_tree(ver->second.path, zip, &why)) return fail(why.empty() ? "could not pack the package" : why);
    uint8_t digest[32];
    sha256_compute(zip.data(), zip.size(), digest);
    if (digest_out && digest_cap) {
      if (digest_cap < 65) return fail("digest buffer too small");
      put_text(digest_out, digest_cap, hex32(digest));
    }
    void *blob = std::malloc(zip.empty() ? 1 : zip.size());
    if (!blob) return fail("out of memory packing the package");
    std::memcpy(blob, zip.data(), zip.size());
    *blob_out = blob;
    *size_out = (uint32_t)zip.size();
    return 1;
  });
}

void snes_mod_runtime_free_blob_c(void *blob) { std::free(blob); }
