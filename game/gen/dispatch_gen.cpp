// Build step of the game library: reads the dispatch row files (one per source
// unit, game/bankBB/<unit>.rows) and the module's identity file, checks them, and
// writes the generated C++ source that holds g_dispatch_table, the declared widths
// per row, the rows' source units and the module's digests; with --units, also the
// scaffolding of every unit that has bodies: its header (entry functions, aliases,
// routine records) and its entry source (one wrapper per built width, one alias per
// routine). Run by CMake at build time.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
  int body[4] = {0, 1, 2, 3};  // the width whose body a wrapper runs ("M1X0@M0X0")
  bool yield = false;          // the entries also yield at the routine's address while the scheduler runs
  bool deferred = false;       // the body's block addresses are not known: no yield inside it
  bool alias = false;          // an alias although no width is built (it runs the interpreter)
  bool stub = false;           // a long-call stub or bare return whose bodies are generated
  uint32_t stub_target = 0;    // the stub's long-call target, 0 for a bare return
  int unit = 0;                // index into the unit list
  std::string where;           // file:line, for messages
};

struct Unit {
  std::string name;
  uint32_t lo = 0, hi = 0;  // 24-bit window that the unit's rows must lie in
  std::string rows_path;    // the row file
  bool has_bodies = false;  // <unit>.cpp stands beside the row file
};

struct Module {
  std::string id = "main";
  std::string label;
  uint32_t rom_size = 0;
  std::string rom_sha256;  // 64 hex digits, or empty: the build names no supported image
  std::string rom_crc32;   // 8 hex digits, or empty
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

// "BB:AAAA" as bank << 16 | address.
bool parse_address(const std::string &text, uint32_t *pc24) {
  uint32_t bank = 0, address = 0;
  if (text.size() != 7 || text[2] != ':' || !parse_hex(text.substr(0, 2), &bank) ||
      !parse_hex(text.substr(3), &address))
    return false;
  *pc24 = bank << 16 | address;
  return true;
}

int width_slot(const std::string &word) {
  for (int s = 0; s < 4; s++)
    if (word == kWidthNames[s]) return s;
  return -1;
}

// One row line: "BB:AAAA" then either "-" or widths, each optionally "=label"
// (a wrapper named otherwise than by the rule), "@MmXx" (the wrapper runs the body
// of that width) and "*" (its wrapper is built).
void parse_row_line(const std::string &line, const std::string &where, int unit_index, const Unit &unit,
                    std::vector<Row> *rows) {
  std::istringstream in(line);
  std::string addr, word;
  in >> addr;
  Row row;
  row.unit = unit_index;
  row.where = where;
  if (!parse_address(addr, &row.pc24)) {
    fail(where, "expected an address BB:AAAA, got \"" + addr + "\"");
    return;
  }
  if (row.pc24 < unit.lo || row.pc24 > unit.hi) fail(where, addr + " lies outside the window of " + unit.name);
  bool none = false;
  int words = 0;
  while (in >> word) {
    if (word.compare(0, 5, "stub=") == 0) {
      // "stub=BB:TTTT": JSL BB:TTTT at the row's address, RTS after it; "stub=rts": a lone RTS.
      std::string target = word.substr(5);
      if (row.stub) fail(where, "stub given twice");
      row.stub = true;
      if (target != "rts" && (!parse_address(target, &row.stub_target) || row.stub_target == 0))
        fail(where, "expected stub=BB:TTTT or stub=rts, got \"" + word + "\"");
      continue;
    }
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
    int body = -1;
    size_t at = word.find('@');
    if (at != std::string::npos) {
      body = width_slot(word.substr(at + 1));
      if (body < 0) fail(where, "unknown body width \"" + word.substr(at + 1) + "\"");
      word = word.substr(0, at);
    }
    std::string label;
    size_t eq = word.find('=');
    if (eq != std::string::npos) {
      label = word.substr(eq + 1);
      word = word.substr(0, eq);
      if (!is_identifier(label)) fail(where, "wrapper name \"" + label + "\" is not an identifier");
    }
    int slot = width_slot(word);
    if (slot < 0) {
      fail(where, "unknown width \"" + word + "\" (use M0X0, M0X1, M1X0, M1X1 or -)");
      continue;
    }
    if (row.declared & (1u << slot)) fail(where, "width " + word + " given twice");
    row.declared |= (uint8_t)(1u << slot);
    if (built) row.built |= (uint8_t)(1u << slot);
    row.names[slot] = label.empty() ? default_name(row.pc24, slot) : label;
    if (body >= 0) row.body[slot] = body;
  }
  if (words == 0) fail(where, "row " + addr + " names no width (write \"-\" for a row without entries)");
  if (none && words != 1) fail(where, "\"-\" must stand alone");
  if (row.stub && row.built == 0) fail(where, "a stub row needs a built width");
  for (int s = 0; s < 4; s++)
    if (row.stub && row.body[s] != s) fail(where, "a stub row's widths run their own generated bodies");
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
  unit.rows_path = path;
  int unit_index = (int)units->size();
  units->push_back(unit);
  size_t unit_first_row = rows->size();
  struct Kind {
    std::string word, addr, where;
  };
  std::vector<Kind> kinds;
  std::string line;
  int number = 0;
  uint32_t last = 0;
  bool first = true;
  while (std::getline(in, line)) {
    number++;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::istringstream words(line);
    std::string head, addr;
    words >> head;
    if (head == "yield" || head == "deferred" || head == "alias") {
      while (words >> addr) kinds.push_back({head, addr, path + ":" + std::to_string(number)});
      continue;
    }
    size_t before = rows->size();
    parse_row_line(line, path + ":" + std::to_string(number), unit_index, unit, rows);
    if (rows->size() == before) continue;
    uint32_t pc = rows->back().pc24;
    if (!first && pc <= last) fail(path + ":" + std::to_string(number), "rows must be in ascending address order");
    last = pc;
    first = false;
  }
  // "yield BB:AAAA ..." and "deferred BB:AAAA ..." give the entry kind of rows of this
  // file; "alias BB:AAAA ..." gives rows without a built width an alias all the same.
  for (const Kind &k : kinds) {
    Row *found = nullptr;
    uint32_t pc24 = 0;
    if (parse_address(k.addr, &pc24))
      for (size_t i = unit_first_row; i < rows->size(); i++)
        if ((*rows)[i].pc24 == pc24) found = &(*rows)[i];
    if (!found) {
      fail(k.where, k.word + " names " + k.addr + ", which is no row of this file");
      continue;
    }
    if (k.word == "alias") {
      found->alias = true;
      continue;
    }
    if (!found->built) fail(k.where, k.word + " names " + k.addr + ", which has no built wrapper");
    (k.word == "yield" ? found->yield : found->deferred) = true;
  }
}

// A digest of the supported image in lowercase: empty (none named) or `digits` hex digits.
std::string digest_text(const std::string &where, const std::string &key, const std::string &value, size_t digits) {
  bool ok = value.empty() || value.size() == digits;
  std::string lower;
  for (char c : value) {
    ok = ok && std::isxdigit((unsigned char)c);
    lower += (char)std::tolower((unsigned char)c);
  }
  if (!ok) fail(where, key + " must be " + std::to_string(digits) + " hexadecimal digits or nothing");
  return ok ? lower : std::string();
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
      module->rom_sha256 = digest_text(where, key, value, 64);
    } else if (key == "rom_crc32") {
      module->rom_crc32 = digest_text(where, key, value, 8);
    } else {
      fail(where, "unknown key \"" + key + "\"");
    }
  }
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
    if (r.stub) {
      std::snprintf(buf, sizeof buf, " stub=%06X", (unsigned)r.stub_target);
      text += buf;
    }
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
  o << "// Generated by dispatch_gen from the row files game/bank*/*.rows; do not edit.\n"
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
    if (!module.rom_sha256.empty()) parse_hex(module.rom_sha256.substr(i * 2, 2), &byte);
    std::snprintf(buf, sizeof buf, "%s0x%02X", i ? ", " : "", (unsigned)byte);
    o << buf;
  }
  o << "},\n    " << c_string(identity_digest(rows, module)) << ",\n    " << c_string(build_digest) << ",\n    "
    << c_string(module.rom_sha256) << ",\n    " << c_string(module.rom_crc32) << ",\n};\n";
  return o.str();
}

// ---- Unit scaffolding ----------------------------------------------------------------

std::string hex_upper(uint32_t v, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, (unsigned)v);
  return buf;
}

std::string record_name(const Row &r) { return "kRoutine" + hex_upper(r.pc24, 6); }

std::string body_name(const Row &r, int slot) {
  return "body_" + hex_upper(r.pc24 >> 16, 2) + "_" + hex_upper(r.pc24 & 0xFFFF, 4) + "_" + kWidthNames[r.body[slot]];
}

// The alias runs whatever widths the CPU holds: "bank_BB_AAAA", or the common stem
// of the row's labels without their "_MmXx" ("I_RESET_M1X1" gives "I_RESET").
std::string alias_name(const Row &r) {
  std::string stem;
  for (int s = 0; s < 4; s++) {
    if (!(r.declared & (1u << s))) continue;
    std::string suffix = std::string("_") + kWidthNames[s];
    const std::string &n = r.names[s];
    if (n.size() <= suffix.size() || n.compare(n.size() - suffix.size(), suffix.size(), suffix) != 0) {
      fail(r.where, "wrapper name " + n + " does not end in " + suffix + ", so the row's alias has no name");
      continue;
    }
    std::string this_stem = n.substr(0, n.size() - suffix.size());
    if (!stem.empty() && stem != this_stem)
      fail(r.where, "wrapper names " + stem + suffix + " and " + n + " differ in more than their width");
    if (stem.empty()) stem = this_stem;
  }
  return stem.empty() ? "bank_" + hex_upper(r.pc24 >> 16, 2) + "_" + hex_upper(r.pc24 & 0xFFFF, 4) : stem;
}

const char *entry_macro(const Row &r) {
  if (r.deferred) return r.yield ? "RECOMP_ENTRY_DEFERRED_SCHEDULER_YIELD" : "RECOMP_ENTRY_DEFERRED";
  return r.yield ? "RECOMP_ENTRY_SCHEDULER_YIELD" : "RECOMP_ENTRY";
}

// "bank00_part0e" as "Bank00Part0e", for the names of the unit's tables.
std::string unit_tag(const Unit &u) {
  std::string tag;
  bool upper = true;
  for (char c : u.name) {
    if (c == '_') {
      upper = true;
      continue;
    }
    tag += upper ? (char)std::toupper((unsigned char)c) : c;
    upper = false;
  }
  return tag;
}

std::string window_text(const Unit &u) {
  return "$" + hex_upper(u.lo >> 16, 2) + ":" + hex_upper(u.lo & 0xFFFF, 4) + "-$" + hex_upper(u.hi >> 16, 2) + ":" +
         hex_upper(u.hi & 0xFFFF, 4);
}

// The unit's header: its entry functions, the aliases of its routines with built
// widths (and of rows marked "alias") and the record of each row,
// for the unit itself, its callers in other units, the dispatch table and the tests.
std::string unit_header(const Unit &u, const std::vector<const Row *> &rows, const std::string &source_dir) {
  std::ostringstream o;
  o << "// Generated by dispatch_gen from " << source_dir << "/" << u.name << ".rows; do not edit.\n"
    << "// Translated routines of " << window_text(u) << " (bodies in " << source_dir << "/" << u.name
    << ".cpp): one entry\n// function per built width, one alias per routine that runs whatever widths the CPU "
       "holds,\n// and the record by which call sites name each row.\n"
    << "#pragma once\n\n#include \"runtime/recomp_frame.h\"\n";
  bool stubs = std::any_of(rows.begin(), rows.end(), [](const Row *r) { return r->stub; });
  if (stubs) o << "#include \"game/long_call_stub.h\"\n";
  o << "\n";
  for (const Row *r : rows)
    for (int s = 0; s < 4; s++)
      if (r->built & (1u << s)) o << "uint32_t " << r->names[s] << "(CpuState *cpu);\n";
  o << "\n";
  for (const Row *r : rows)
    if (r->built || r->alias) o << "uint32_t " << alias_name(*r) << "(CpuState *cpu);\n";
  o << "\n";
  for (const Row *r : rows) {
    o << "inline constexpr RecompRoutine " << record_name(*r) << " = {0x" << hex_upper(r->pc24, 6) << ", {";
    for (int s = 0; s < 4; s++) o << (s ? ", " : "") << ((r->built & (1u << s)) ? r->names[s] : "nullptr");
    o << "}};\n";
  }
  if (stubs) {
    o << "\n// The unit's long-call stubs and bare returns (target 0), in address order.\n"
      << "inline constexpr LongCallStub k" << unit_tag(u) << "Stubs[] = {\n";
    for (const Row *r : rows)
      if (r->stub) o << "    {0x" << hex_upper(r->pc24, 6) << ", 0x" << hex_upper(r->stub_target, 6) << "},\n";
    o << "};\n";
  }
  return o.str();
}

// The unit's entry source: one wrapper per built width around its body, then the aliases.
std::string unit_entries(const Unit &u, const std::vector<const Row *> &rows, const std::string &source_dir) {
  std::ostringstream o;
  o << "// Generated by dispatch_gen from " << source_dir << "/" << u.name << ".rows; do not edit.\n"
    << "// Entry functions and aliases of the routines of " << window_text(u) << ".\n"
    << "#include \"game/" << u.name << ".h\"\n\n";
  std::set<std::string> bodies;
  for (const Row *r : rows)
    for (int s = 0; s < 4; s++)
      if (!r->stub && (r->built & (1u << s)) && bodies.insert(body_name(*r, s)).second)
        o << "uint32_t " << body_name(*r, s) << "(CpuState *cpu);\n";
  o << "\n";
  // The bodies of the stub rows: one shared form with the row's address and target.
  for (const Row *r : rows)
    for (int s = 0; s < 4; s++)
      if (r->stub && (r->built & (1u << s))) {
        o << "static uint32_t " << body_name(*r, s) << "(CpuState *cpu) { return ";
        if (r->stub_target)
          o << "long_call_stub(cpu, 0x" << hex_upper(r->pc24, 6) << ", 0x" << hex_upper(r->stub_target, 6) << "); }\n";
        else
          o << "bare_return(cpu, 0x" << hex_upper(r->pc24, 6) << "); }\n";
      }
  o << "\n";
  for (const Row *r : rows)
    for (int s = 0; s < 4; s++)
      if (r->built & (1u << s))
        o << entry_macro(*r) << "(" << r->names[s] << ", 0x" << hex_upper(r->pc24 & 0xFFFF, 4) << ", "
          << body_name(*r, s) << ")\n";
  o << "\n";
  for (const Row *r : rows)
    if (r->built || r->alias) o << "RECOMP_ALIAS(" << alias_name(*r) << ", " << record_name(*r) << ")\n";
  return o.str();
}

std::string dir_name(const std::string &path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool file_exists(const std::string &path) { return std::ifstream(path).good(); }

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
  // Options first: --units <dir> writes the scaffolding of the units with bodies under
  // <dir>/game; --rom-sha256 and --rom-crc32 name the supported image (empty: none).
  std::string units_dir;
  std::vector<std::pair<std::string, std::string>> digests;
  int a = 1;
  for (; a + 1 < argc && std::string(argv[a]).rfind("--", 0) == 0; a += 2) {
    std::string option = argv[a];
    if (option == "--units")
      units_dir = argv[a + 1];
    else if (option == "--rom-sha256" || option == "--rom-crc32")
      digests.push_back({option.substr(2), argv[a + 1]});
    else
      fail("command line", "unknown option " + option);
  }
  if (argc - a < 4) {
    std::fprintf(stderr,
                 "[dispatch_gen] usage: dispatch_gen [--units <dir>] [--rom-sha256 <hex>] [--rom-crc32 <hex>] "
                 "<output.cpp> <generator source> <module file> <rows files...>\n");
    return 2;
  }
  std::string output = argv[a];
  std::string build_digest = file_digest(argv[a + 1]);
  Module module;
  read_module_file(argv[a + 2], &module);
  for (const auto &d : digests) {
    if (d.first == "rom-sha256") module.rom_sha256 = digest_text("--rom-sha256", "rom_sha256", d.second, 64);
    if (d.first == "rom-crc32") module.rom_crc32 = digest_text("--rom-crc32", "rom_crc32", d.second, 8);
  }
  std::vector<std::string> files(argv + a + 3, argv + argc);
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
  // The scaffolding of each unit that has bodies; a built width needs them.
  std::vector<std::pair<std::string, std::string>> unit_files;
  if (!units_dir.empty()) {
    for (Unit &u : units) u.has_bodies = file_exists(dir_name(u.rows_path) + "/" + u.name + ".cpp");
    for (int i = 0; i < (int)units.size(); i++) {
      std::vector<const Row *> own;
      for (const Row &r : rows)
        if (r.unit == i) own.push_back(&r);
      const Unit &u = units[i];
      if (!u.has_bodies) {
        for (const Row *r : own)
          if (r->built) fail(r->where, "a built width, but " + u.name + ".cpp with the bodies is missing");
        continue;
      }
      std::string source_dir = "game/" + base_name(dir_name(u.rows_path));
      unit_files.push_back({units_dir + "/game/" + u.name + ".h", unit_header(u, own, source_dir)});
      unit_files.push_back({units_dir + "/game/" + u.name + "_entries.cpp", unit_entries(u, own, source_dir)});
    }
  }
  if (s_failed) return 1;
  if (!unit_files.empty()) {
    std::error_code error;
    std::filesystem::create_directories(units_dir + "/game", error);
  }
  bool ok = true;
  for (const auto &f : unit_files) ok = write_if_changed(f.first, f.second) && ok;
  return ok && write_if_changed(output, generate(rows, units, module, build_digest)) ? 0 : 1;
}
