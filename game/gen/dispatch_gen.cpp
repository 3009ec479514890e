// Build step of the game library: reads the dispatch row files of game/dispatch
// (one per source unit) and the module's identity file, checks them, and writes
// the generated C++ source that holds g_dispatch_table, the declared widths per
// row, the rows' source units and the module's digests. Run by CMake at build time.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/digest.h"

namespace {

const char *const kWidthNames[4] = {"M0X0", "M0X1", "M1X0", "M1X1"};

struct Row {
  uint32_t pc24 = 0;
  uint8_t declared = 0;        // bit (m << 1) | x: the routine has a native entry for those widths
  uint8_t built = 0;           // subset of declared: the wrapper exists and fills the slot
  std::string names[4];        // wrapper names (the naming rule, or a label given in the file)
  int unit = 0;                // index into the unit list
  std::string where;           // file:line, for messages
};

struct Unit {
  std::string name;
  uint32_t lo = 0, hi = 0;  // 24-bit window that the unit's rows must lie in
};

struct Module {
  std::string id = "main";
  std::string label;
  uint32_t rom_size = 0;
  std::string rom_sha256;  // 64 hex digits
};

bool s_failed = false;

void fail(const std::string &where, const std::string &what) {
  std::fprintf(stderr, "[dispatch_gen] %s: %s\n", where.c_str(), what.c_str());
  s_failed = true;
}

std::string base_name(const std::string &path) {
  size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

bool parse_hex(const std::string &text, uint32_t *out) {
  if (text.empty() || text.size() > 8) return false;
  uint32_t v = 0;
  for (char c : text) {
    if (!std::isxdigit((unsigned char)c)) return false;
    v = v << 4 | (uint32_t)(std::isdigit((unsigned char)c) ? c - '0' : std::toupper((unsigned char)c) - 'A' + 10);
  }
  *out = v;
  return true;
}

bool is_identifier(const std::string &s) {
  if (s.empty() || std::isdigit((unsigned char)s[0])) return false;
  for (char c : s)
    if (!std::isalnum((unsigned char)c) && c != '_') return false;
  return true;
}

// Unit names follow the source units of game/: bankBB_partPP is the 2 KiB window
// $BB:8000 + PP * $800, bankBB_v2 a whole small bank, bank00_wram the low work-RAM mirror.
bool unit_window(const std::string &name, Unit *unit) {
  uint32_t bank = 0, part = 0;
  unit->name = name;
  if (name.size() < 6 || name.compare(0, 4, "bank") != 0 || !parse_hex(name.substr(4, 2), &bank)) return false;
  std::string rest = name.substr(6);
  if (rest == "_v2") {
    unit->lo = bank << 16 | 0x8000;
    unit->hi = bank << 16 | 0xFFFF;
    return true;
  }
  if (rest == "_wram" && bank == 0) {
    unit->lo = 0x000000;
    unit->hi = 0x001FFF;
    return true;
  }
  if (rest.size() == 7 && rest.compare(0, 5, "_part") == 0 && parse_hex(rest.substr(5), &part) && part < 16) {
    unit->lo = bank << 16 | (0x8000 + part * 0x800);
    unit->hi = unit->lo + 0x7FF;
    return true;
  }
  return false;
}

std::string default_name(uint32_t pc24, int slot) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "bank_%02X_%04X_%s", (unsigned)(pc24 >> 16), (unsigned)(pc24 & 0xFFFF),
                kWidthNames[slot]);
  return buf;
}

// One row line: "BB:AAAA" then either "-" or widths, each optionally "=label"
// (a wrapper named otherwise than by the rule) and "*" (its wrapper is built).
void parse_row_line(const std::string &line, const std::string &where, int unit_index, const Unit &unit,
                    std::vector<Row> *rows) {
  std::istringstream in(line);
  std::string addr, word;
  in >> addr;
  Row row;
  row.unit = unit_index;
  row.where = where;
  uint32_t bank = 0, address = 0;
  if (addr.size() != 7 || addr[2] != ':' || !parse_hex(addr.substr(0, 2), &bank) ||
      !parse_hex(addr.substr(3), &address)) {
    fail(where, "expected an address BB:AAAA, got \"" + addr + "\"");
    return;
  }
  row.pc24 = bank << 16 | address;
  if (row.pc24 < unit.lo || row.pc24 > unit.hi) fail(where, addr + " lies outside the window of " + unit.name);
  bool none = false;
  int words = 0;
  while (in >> word) {
    words++;
    if (word == "-") {
      none = true;
      continue;
    }
    bool built = false;
    if (word.back() == '*') {
      built = true;
      word.pop_back();
    }
    std::string label;
    size_t eq = word.find('=');
    if (eq != std::string::npos) {
      label = word.substr(eq + 1);
      word = word.substr(0, eq);
      if (!is_identifier(label)) fail(where, "wrapper name \"" + label + "\" is not an identifier");
    }
    int slot = -1;
    for (int s = 0; s < 4; s++)
      if (word == kWidthNames[s]) slot = s;
    if (slot < 0) {
      fail(where, "unknown width \"" + word + "\" (use M0X0, M0X1, M1X0, M1X1 or -)");
      continue;
    }
    if (row.declared & (1u << slot)) fail(where, "width " + word + " given twice");
    row.declared |= (uint8_t)(1u << slot);
    if (built) row.built |= (uint8_t)(1u << slot);
    row.names[slot] = label.empty() ? default_name(row.pc24, slot) : label;
  }
  if (words == 0) fail(where, "row " + addr + " names no width (write \"-\" for a row without entries)");
  if (none && words != 1) fail(where, "\"-\" must stand alone");
  rows->push_back(row);
}

void read_rows_file(const std::string &path, std::vector<Unit> *units, std::vector<Row> *rows) {
  Unit unit;
  if (!unit_window(base_name(path), &unit)) {
    fail(path, "file name is not a source unit name (bankBB_partPP, bankBB_v2 or bank00_wram)");
    return;
  }
  std::ifstream in(path);
  if (!in) {
    fail(path, "cannot be read");
    return;
  }
  int unit_index = (int)units->size();
  units->push_back(unit);
  std::string line;
  int number = 0;
  uint32_t last = 0;
  bool first = true;
  while (std::getline(in, line)) {
    number++;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    size_t before = rows->size();
    parse_row_line(line, path + ":" + std::to_string(number), unit_index, unit, rows);
    if (rows->size() == before) continue;
    uint32_t pc = rows->back().pc24;
    if (!first && pc <= last) fail(path + ":" + std::to_string(number), "rows must be in ascending address order");
    last = pc;
    first = false;
  }
}

void read_module_file(const std::string &path, Module *module) {
  std::ifstream in(path);
  if (!in) {
    fail(path, "cannot be read");
    return;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    number++;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string key, value;
    if (!(words >> key)) continue;
    words >> value;
    std::string where = path + ":" + std::to_string(number);
    if (key == "id") {
      if (!is_identifier(value)) fail(where, "id must be a plain name");
      module->id = value;
    } else if (key == "label") {
      module->label = value;
    } else if (key == "rom_size") {
      char *end = nullptr;
      unsigned long v = std::strtoul(value.c_str(), &end, 0);
      if (value.empty() || *end) fail(where, "rom_size must be a number");
      module->rom_size = (uint32_t)v;
    } else if (key == "rom_sha256") {
      bool ok = value.size() == 64;
      for (char c : value) ok = ok && std::isxdigit((unsigned char)c);
      if (!ok) fail(where, "rom_sha256 must be 64 hexadecimal digits");
      module->rom_sha256 = value;
    } else {
      fail(where, "unknown key \"" + key + "\"");
    }
  }
  if (module->rom_sha256.empty()) fail(path, "rom_sha256 is missing");
}

std::string hex_digest(const uint8_t digest[32]) {
  static const char kHex[] = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 32; i++) {
    s += kHex[digest[i] >> 4];
    s += kHex[digest[i] & 15];
  }
  return s;
}

// The tree's identity: the digest of the rows in table order, so any change of a
// row, a width or a built wrapper gives a new identity.
std::string identity_digest(const std::vector<Row> &rows, const Module &module) {
  std::string text = module.id + "\n";
  char buf[64];
  for (const Row &r : rows) {
    std::snprintf(buf, sizeof buf, "%06X %X %X", (unsigned)r.pc24, r.declared, r.built);
    text += buf;
    for (int s = 0; s < 4; s++)
      if (r.built & (1u << s)) text += " " + r.names[s];
    text += "\n";
  }
  uint8_t digest[32];
  sha256_compute(text.data(), text.size(), digest);
  return hex_digest(digest);
}

std::string file_digest(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  uint8_t digest[32];
  sha256_compute(text.data(), text.size(), digest);
  return hex_digest(digest);
}

std::string c_string(const std::string &s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string generate(const std::vector<Row> &rows, const std::vector<Unit> &units, const Module &module,
                     const std::string &build_digest) {
  std::ostringstream o;
  o << "// Generated by dispatch_gen from game/dispatch; do not edit.\n"
       "#include \"game/module_v2.h\"\n"
       "#include \"runtime/program_module.h\"\n\n";
  for (const Row &r : rows)
    for (int s = 0; s < 4; s++)
      if (r.built & (1u << s)) o << "uint32_t " << r.names[s] << "(CpuState *cpu);\n";
  o << "\nconst DispatchEntry g_dispatch_table[] = {\n";
  char buf[64];
  for (const Row &r : rows) {
    std::snprintf(buf, sizeof buf, "    {0x%06X, {", (unsigned)r.pc24);
    o << buf;
    for (int s = 0; s < 4; s++) o << (s ? ", " : "") << ((r.built & (1u << s)) ? r.names[s] : "nullptr");
    o << "}, 0},\n";
  }
  o << "};\nconst uint32_t g_dispatch_table_count = " << rows.size() << ";\n\n";
  o << "const uint8_t g_dispatch_declared[] = {";
  for (size_t i = 0; i < rows.size(); i++) o << (i % 32 ? "" : "\n    ") << (int)rows[i].declared << ",";
  o << "\n};\nconst uint16_t g_dispatch_row_unit[] = {";
  for (size_t i = 0; i < rows.size(); i++) o << (i % 32 ? "" : "\n    ") << rows[i].unit << ",";
  o << "\n};\nconst DispatchUnit g_dispatch_units[] = {\n";
  for (const Unit &u : units) {
    std::snprintf(buf, sizeof buf, "0x%06X, 0x%06X", (unsigned)u.lo, (unsigned)u.hi);
    o << "    {" << c_string(u.name) << ", " << buf << "},\n";
  }
  o << "};\nconst uint32_t g_dispatch_unit_count = " << units.size() << ";\n\n";
  o << "const ModuleIdentity g_module_identity = {\n    " << c_string(module.id) << ",\n    "
    << c_string(module.label) << ",\n    " << module.rom_size << ",\n    {";
  for (int i = 0; i < 32; i++) {
    uint32_t byte = 0;
    parse_hex(module.rom_sha256.substr(i * 2, 2), &byte);
    std::snprintf(buf, sizeof buf, "%s0x%02X", i ? ", " : "", (unsigned)byte);
    o << buf;
  }
  o << "},\n    " << c_string(identity_digest(rows, module)) << ",\n    " << c_string(build_digest) << ",\n};\n";
  return o.str();
}

// Writes only when the content changed, through a temporary file, so an
// unchanged table does not recompile and a failed write leaves the old file.
bool write_if_changed(const std::string &path, const std::string &text) {
  {
    std::ifstream old(path, std::ios::binary);
    std::string current((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (old && current == text) return true;
  }
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    out << text;
    if (!out.flush()) {
      fail(tmp, "cannot be written");
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    fail(path, "cannot be replaced");
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 5) {
    std::fprintf(stderr,
                 "[dispatch_gen] usage: dispatch_gen <output.cpp> <generator source> <module file> <rows files...>\n");
    return 2;
  }
  std::string output = argv[1];
  std::string build_digest = file_digest(argv[2]);
  Module module;
  read_module_file(argv[3], &module);
  std::vector<std::string> files(argv + 4, argv + argc);
  std::sort(files.begin(), files.end());
  std::vector<Unit> units;
  std::vector<Row> rows;
  for (const std::string &f : files) read_rows_file(f, &units, &rows);
  std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.pc24 < b.pc24; });
  for (size_t i = 1; i < rows.size(); i++)
    if (rows[i].pc24 == rows[i - 1].pc24) fail(rows[i].where, "address also listed at " + rows[i - 1].where);
  std::set<std::string> names;
  for (const Row &r : rows)
    for (int s = 0; s < 4; s++)
      if ((r.built & (1u << s)) && !names.insert(r.names[s]).second)
        fail(r.where, "wrapper " + r.names[s] + " fills two slots");
  if (rows.empty()) fail(output, "no rows");
  if (s_failed) return 1;
  return write_if_changed(output, generate(rows, units, module, build_digest)) ? 0 : 1;
}
