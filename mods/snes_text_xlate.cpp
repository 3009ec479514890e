// The text patcher: puts translated text into the running game between frames. Reads
// a translation table (ROM, work-RAM and VRAM sites with their source bytes and the
// bytes or text of each language, the glyph map and language fallbacks) and writes a
// site only while it still holds its source or a known translation. The console's
// memories come from the host through the mod runtime's service record.
#include "mods/snes_text_xlate.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "mods/mod_host.h"
#include "mods/mod_runtime_internal.h"

namespace {

using Halyard::parse_string;
using Halyard::strip_comment;
using Halyard::trim;

struct Glyph {
  std::string text;
  std::vector<uint8_t> bytes;
};

struct Patch {
  std::string kind;
  uint32_t address = 0;
  std::vector<uint8_t> source;
  std::map<std::string, std::vector<uint8_t>> bytes;
  std::map<std::string, std::string> text;
  uint32_t guard_address = 0;
  std::vector<uint8_t> guard;
};

struct State {
  std::string table_path;
  std::string default_language = "en";
  std::string requested_language = "off";
  std::map<std::string, std::string> fallbacks;
  std::string last_error;
  std::vector<Glyph> glyphs;
  std::vector<Patch> rom_patches, ram_patches, vram_patches;
  bool active = false;
  bool language_changed = true;
  bool vram_dirty = true;
  uint64_t rom_applies = 0, ram_applies = 0, vram_applies = 0;
};

State &state() {
  static State s;
  return s;
}

bool parse_hex(const std::string &value, std::vector<uint8_t> &out) {
  std::string text;
  if (!parse_string(value, text)) return false;
  std::string digits;
  for (char c : text)
    if (!std::strchr(" \t\n\v\f\r-:_", c)) digits += c;
  if (digits.size() % 2) return false;
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < digits.size(); i += 2) {
    auto nibble = [](char c) {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    int hi = nibble(digits[i]), lo = nibble(digits[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes.push_back((uint8_t)(hi << 4 | lo));
  }
  out = bytes;
  return true;
}

bool parse_u32(const std::string &value, uint32_t &out) {
  if (value.empty()) return false;
  const bool hex = value.size() >= 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
  errno = 0;
  char *end = nullptr;
  unsigned long v = std::strtoul(value.c_str(), &end, hex ? 16 : 10);
  if (errno || end != value.c_str() + value.size() || v > 0xFFFFFFFFul) return false;
  out = (uint32_t)v;
  return true;
}

bool ends_with(const std::string &s, const std::string &tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void patch_key(Patch &p, const std::string &key, const std::string &value) {
  uint32_t n;
  std::vector<uint8_t> bytes;
  std::string text;
  if ((key == "address" || key == "addr") && parse_u32(value, n)) {
    p.address = n;
  } else if ((key == "source_hex" || key == "src_hex") && parse_hex(value, bytes)) {
    p.source = bytes;
  } else if (key == "guard_address" && parse_u32(value, n)) {
    p.guard_address = n;
  } else if (key == "guard_hex" && parse_hex(value, bytes)) {
    p.guard = bytes;
  } else if (key.size() > 4 && ends_with(key, "_hex") && parse_hex(value, bytes)) {
    p.bytes[key.substr(0, key.size() - 4)] = bytes;
  } else if (parse_string(value, text)) {
    p.text[key] = text;
  }
}

bool parse_table(const std::filesystem::path &path, std::string *error) {
  State &s = state();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open translation table: " + path.string();
    return false;
  }
  std::string section, raw;
  Patch *current = nullptr;
  int line_no = 0;
  while (std::getline(in, raw)) {
    line_no++;
    const std::string line = trim(strip_comment(raw));
    if (line.empty()) continue;
    if (line.size() >= 4 && line.compare(0, 2, "[[") == 0 && ends_with(line, "]]")) {
      section = trim(line.substr(2, line.size() - 4));
      current = nullptr;
      std::vector<Patch> *list = section == "rom_patch"    ? &s.rom_patches
                                 : section == "vram_patch" ? &s.vram_patches
                                 : (section == "ram_patch" || section == "entry" || section == "glyph_label")
                                     ? &s.ram_patches
                                     : nullptr;
      if (section == "glyph") s.glyphs.emplace_back();
      if (list) {
        list->emplace_back();
        current = &list->back();
        current->kind = section;
      }
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos) {
      *error = "invalid translation line " + std::to_string(line_no);
      return false;
    }
    const std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    std::string text;
    std::vector<uint8_t> bytes;
    if (section.empty()) {
      if (key == "default_lang" && parse_string(value, text)) {
        s.default_language = text;
      } else if (key.compare(0, 9, "fallback_") == 0 && parse_string(value, text)) {
        s.fallbacks[key.substr(9)] = text;
      } else if (key.size() > 9 && ends_with(key, "_fallback") && parse_string(value, text)) {
        s.fallbacks[key.substr(0, key.size() - 9)] = text;
      }
    } else if (section == "glyph") {
      Glyph &g = s.glyphs.back();
      if ((key == "char" || key == "utf8") && parse_string(value, text)) g.text = text;
      if ((key == "hex" || key == "bytes_hex") && parse_hex(value, bytes)) g.bytes = bytes;
    } else if (current) {
      patch_key(*current, key, value);
    }
  }
  std::vector<Glyph> kept;
  for (Glyph &g : s.glyphs)
    if (!g.text.empty() && !g.bytes.empty()) kept.push_back(std::move(g));
  s.glyphs = std::move(kept);
  return true;
}

std::vector<std::string> language_chain(const std::string &language) {
  const State &s = state();
  std::vector<std::string> chain;
  std::string l = language.empty() ? s.default_language : language;
  while (!l.empty() && l != "off" && chain.size() < 8) {
    bool seen = false;
    for (const std::string &c : chain) seen = seen || c == l;
    if (seen) break;
    chain.push_back(l);
    auto next = s.fallbacks.find(l);
    if (next == s.fallbacks.end()) break;
    l = next->second;
  }
  return chain;
}

bool encode_text(const std::string &text, std::vector<uint8_t> &out, std::string *error) {
  out.clear();
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = (unsigned char)text[i];
    size_t n = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
    if (i + n > text.size()) n = 1;
    const std::string ch = text.substr(i, n);
    i += n;
    const Glyph *found = nullptr;
    for (const Glyph &g : state().glyphs)
      if (g.text == ch) {
        found = &g;
        break;
      }
    if (found) {
      out.insert(out.end(), found->bytes.begin(), found->bytes.end());
    } else if (n == 1 && lead < 0x80) {
      out.push_back(lead);
    } else {
      if (error) *error = "missing glyph mapping for '" + ch + "'";
      return false;
    }
  }
  return true;
}

bool patch_native_target(const Patch &p, const std::string &language, std::vector<uint8_t> &out) {
  if (language.empty() || language == "off") return false;
  for (const std::string &l : language_chain(language)) {
    auto b = p.bytes.find(l);
    if (b != p.bytes.end()) return out = b->second, true;
    auto t = p.text.find(l);
    if (t != p.text.end() && encode_text(t->second, out, &state().last_error)) return true;
  }
  return false;
}

bool patch_matches_any_target(const Patch &p, const std::vector<uint8_t> &current) {
  if (current == p.source) return true;
  for (const auto &b : p.bytes)
    if (current == b.second) return true;
  std::vector<uint8_t> encoded;
  for (const auto &t : p.text)
    if (encode_text(t.second, encoded, nullptr) && current == encoded) return true;
  return false;
}

std::string language_in_use() {
  const State &s = state();
  return s.requested_language.empty() ? s.default_language : s.requested_language;
}

std::string json_escape(const std::string &text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

uint8_t vram_byte(const uint16_t *vram, uint32_t a) { return (uint8_t)(a & 1 ? vram[a >> 1] >> 8 : vram[a >> 1]); }

void rom_pass(const ModConsoleMemory &m) {
  State &s = state();
  const std::string language = language_in_use();
  if (m.console) {
    for (const Patch &p : s.rom_patches) {
      if (!m.rom || p.source.empty() || (uint64_t)p.address + p.source.size() > m.rom_size) continue;
      std::vector<uint8_t> chosen;
      if (!patch_native_target(p, language, chosen)) chosen = p.source;
      if (chosen.size() != p.source.size()) continue;
      std::vector<uint8_t> current(m.rom + p.address, m.rom + p.address + p.source.size());
      if (patch_matches_any_target(p, current) && current != chosen) {
        std::memcpy(m.rom + p.address, chosen.data(), chosen.size());
        s.rom_applies++;
      }
    }
  }
  s.language_changed = false;
}

void ram_pass(const ModConsoleMemory &m) {
  State &s = state();
  if (!m.console) return;
  const std::string language = language_in_use();
  for (const Patch &p : s.ram_patches) {
    const uint32_t offset = p.address >= 0x7E0000 && p.address <= 0x7FFFFF ? p.address - 0x7E0000 : p.address;
    if (!m.wram || p.source.empty() || (uint64_t)offset + p.source.size() > 0x20000) continue;
    std::vector<uint8_t> target;
    if (!patch_native_target(p, language, target) || target.size() != p.source.size()) continue;
    std::vector<uint8_t> current(m.wram + offset, m.wram + offset + target.size());
    if (patch_matches_any_target(p, current) && current != target) {
      std::memcpy(m.wram + offset, target.data(), target.size());
      s.ram_applies++;
    }
  }
}

void vram_pass(const ModConsoleMemory &m) {
  State &s = state();
  const std::string language = language_in_use();
  if (m.vram) {
    for (const Patch &p : s.vram_patches) {
      if (p.source.empty() || (uint64_t)p.address + p.source.size() > 0x10000) continue;
      std::vector<uint8_t> target;
      if (!patch_native_target(p, language, target) || target.size() != p.source.size()) continue;
      std::vector<uint8_t> current;
      for (size_t i = 0; i < target.size(); i++) current.push_back(vram_byte(m.vram, p.address + (uint32_t)i));
      bool allowed;
      if (p.guard.empty()) {
        allowed = patch_matches_any_target(p, current);
      } else {
        allowed = (uint64_t)p.guard_address + p.guard.size() <= 0x10000;
        for (size_t i = 0; allowed && i < p.guard.size(); i++)
          allowed = vram_byte(m.vram, p.guard_address + (uint32_t)i) == p.guard[i];
      }
      if (!allowed || current == target) continue;
      for (size_t i = 0; i < target.size(); i++) {
        const uint32_t a = p.address + (uint32_t)i;
        uint16_t &word = m.vram[a >> 1];
        word = a & 1 ? (uint16_t)((word & 0x00FF) | target[i] << 8) : (uint16_t)((word & 0xFF00) | target[i]);
      }
      s.vram_applies++;
    }
  }
  s.vram_dirty = false;
}

}  // namespace

int snes_text_xlate_init_c(const char *table_path, const char *language) {
  State &s = state();
  s = State();
  if (!table_path || !*table_path) {
    s.last_error = "missing translation table path";
    return 0;
  }
  s.table_path = table_path;
  s.requested_language = language && *language ? language : "off";
  if (!parse_table(table_path, &s.last_error)) return 0;
  s.active = true;
  s.vram_dirty = true;
  return 1;
}

void snes_text_xlate_set_language_c(const char *language) {
  State &s = state();
  s.requested_language = language && *language ? language : "off";
  s.language_changed = true;
  s.vram_dirty = true;
}

void snes_text_xlate_shutdown_c() { state() = State(); }

void snes_text_xlate_on_frame_c() {
  State &s = state();
  if (!s.active) return;
  ModConsoleMemory m{};
  if (g_mod_host_services.console_memory) g_mod_host_services.console_memory(&m);
  if (s.language_changed) rom_pass(m);
  ram_pass(m);
  if (s.vram_dirty) vram_pass(m);
}

extern "C" void snes_text_xlate_on_vram_write_c(uint16_t) {
  State &s = state();
  if (s.active) s.vram_dirty = true;
}

void snes_text_xlate_identity_c(char *out, int size) {
  if (!out || size <= 0) return;
  const State &s = state();
  const std::string id = s.active && !s.requested_language.empty() ? s.requested_language : "off";
  std::snprintf(out, (size_t)size, "%s", id.c_str());
}

const char *snes_text_xlate_last_error_c() { return state().last_error.c_str(); }

int snes_text_xlate_debug_json_c(const char *command, char *out, int size) {
  if (!out || size <= 0) return 0;
  const State &s = state();
  const std::string cmd = command ? command : "stats";
  if (cmd != "stats") return std::snprintf(out, (size_t)size, "{\"ok\":false,\"error\":\"unsupported xlate command\"}");
  const std::vector<std::string> chain = language_chain(s.requested_language);
  const std::string effective = !chain.empty()                  ? chain.back()
                                : !s.requested_language.empty() ? s.requested_language
                                                                : s.default_language;
  return std::snprintf(out, (size_t)size,
                       "{\"ok\":true,\"language\":\"%s\",\"effective_language\":\"%s\",\"table\":\"%s\","
                       "\"rom_patches\":%zu,\"ram_patches\":%zu,\"vram_patches\":%zu,\"glyphs\":%zu,"
                       "\"language_fallbacks\":%zu,\"rom_applies\":%llu,\"ram_applies\":%llu,\"vram_applies\":%llu}",
                       json_escape(s.requested_language).c_str(), json_escape(effective).c_str(),
                       json_escape(s.table_path).c_str(), s.rom_patches.size(), s.ram_patches.size(),
                       s.vram_patches.size(), s.glyphs.size(), s.fallbacks.size(), (unsigned long long)s.rom_applies,
                       (unsigned long long)s.ram_applies, (unsigned long long)s.vram_applies);
}
