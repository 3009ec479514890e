// The 65816 interpreter: every opcode in native and emulation mode against a table of
// register, flag, memory and cycle expectations, then the stepping order, interrupt
// frames, bus-access model, game fix-ups, save/load and the counters.
#include "runtime/interp816.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/serializer.h"

namespace {

// ---- A sparse flat memory bus that records every write -------------------------------

struct TestBus {
  std::unordered_map<uint32_t, uint8_t> mem;
  std::map<uint32_t, uint8_t> writes;  // last value written per address
  std::vector<std::pair<uint32_t, uint8_t>> write_order;
  std::vector<uint32_t> reads;
  bool bad_address = false;

  static uint8_t read(void *user, uint32_t a) {
    TestBus *b = (TestBus *)user;
    if (a > 0xFFFFFF) b->bad_address = true;
    b->reads.push_back(a);
    auto it = b->mem.find(a);
    return it == b->mem.end() ? 0 : it->second;
  }
  static void write(void *user, uint32_t a, uint8_t v) {
    TestBus *b = (TestBus *)user;
    if (a > 0xFFFFFF) b->bad_address = true;
    b->mem[a] = v;
    b->writes[a] = v;
    b->write_order.push_back({a, v});
  }
  void put(uint32_t a, std::initializer_list<uint8_t> bytes) {
    for (uint8_t v : bytes) mem[a++] = v;
  }
};

struct Cpu {
  TestBus bus;
  Interp816 *cpu;
  Cpu() {
    cpu = interp816_init(&bus, TestBus::read, TestBus::write);
    interp816_set_brk_hook_enabled(cpu, false);
  }
  ~Cpu() { interp816_free(cpu); }
  // Native mode with 16-bit registers, code at 00:8000.
  void native(std::initializer_list<uint8_t> code) {
    cpu->e = cpu->m = cpu->x = 0;
    cpu->S = 0x1FF0;
    cpu->PB = 0;
    cpu->PC = 0x8000;
    bus.put(0x008000, code);
  }
  void emulation(std::initializer_list<uint8_t> code) {
    native(code);
    cpu->e = cpu->m = cpu->x = 1;
    cpu->S = 0x01F0;
  }
};

// ---- State strings: "A=1234 c=1 [7E2000]=F0,80" --------------------------------------
// Upper-case names are registers (A X Y S D PC PB DB), lower-case names are the flag
// bytes (n v m x d i z c e) and states (irq nmi wait stop); [addr24]=bytes is memory.

struct State {
  std::map<std::string, unsigned> regs;
  std::map<uint32_t, uint8_t> mem;
};

State parse_state(const std::string &text) {
  State st;
  std::istringstream in(text);
  std::string tok;
  while (in >> tok) {
    size_t eq = tok.find('=');
    if (eq == std::string::npos) {
      ADD_FAILURE() << "bad token " << tok;
      continue;
    }
    std::string key = tok.substr(0, eq), val = tok.substr(eq + 1);
    if (key.front() == '[') {
      uint32_t a = (uint32_t)std::stoul(key.substr(1, key.size() - 2), nullptr, 16);
      std::istringstream bytes(val);
      std::string b;
      while (std::getline(bytes, b, ',')) st.mem[a++] = (uint8_t)std::stoul(b, nullptr, 16);
    } else {
      st.regs[key] = (unsigned)std::stoul(val, nullptr, 16);
    }
  }
  return st;
}

uint8_t *flag_field(Interp816 *c, const std::string &k) {
  if (k == "n") return &c->n;
  if (k == "v") return &c->v;
  if (k == "m") return &c->m;
  if (k == "x") return &c->x;
  if (k == "d") return &c->d;
  if (k == "i") return &c->i;
  if (k == "z") return &c->z;
  if (k == "c") return &c->c;
  if (k == "e") return &c->e;
  if (k == "irq") return &c->irq_wanted;
  if (k == "nmi") return &c->nmi_wanted;
  if (k == "wait") return &c->waiting;
  if (k == "stop") return &c->stopped;
  if (k == "PB") return &c->PB;
  if (k == "DB") return &c->DB;
  return nullptr;
}
uint16_t *reg_field(Interp816 *c, const std::string &k) {
  if (k == "A") return &c->A;
  if (k == "X") return &c->X;
  if (k == "Y") return &c->Y;
  if (k == "S") return &c->S;
  if (k == "D") return &c->D;
  if (k == "PC") return &c->PC;
  return nullptr;
}

void apply_regs(Interp816 *c, const State &st) {
  for (const auto &[k, v] : st.regs) {
    if (uint16_t *r = reg_field(c, k))
      *r = (uint16_t)v;
    else if (uint8_t *f = flag_field(c, k))
      *f = (uint8_t)v;
    else
      ADD_FAILURE() << "unknown name " << k;
  }
}

std::string describe(const Interp816 *c) {
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "A=%04X X=%04X Y=%04X S=%04X D=%04X PC=%04X PB=%02X DB=%02X n%d v%d m%d x%d d%d i%d z%d c%d e%d "
                "irq%d nmi%d wait%d stop%d",
                c->A, c->X, c->Y, c->S, c->D, c->PC, c->PB, c->DB, c->n, c->v, c->m, c->x, c->d, c->i, c->z, c->c, c->e,
                c->irq_wanted, c->nmi_wanted, c->waiting, c->stopped);
  return buf;
}

// ---- One table row ---------------------------------------------------------------------
// `code` is the instruction's bytes at PB:8000; `setup` applies to both runs; `native`
// and `emu` are the changes expected after one step in native mode (16-bit A and
// indexes unless the setup says otherwise) and in emulation mode ("-": not run there).
// Every register, flag and state not named must keep its value; the memory named is
// exactly the set of bytes written. PC defaults to 8000 + the code's length.

struct OpCase {
  std::string name;
  std::string code;
  std::string setup;
  std::string native;
  int native_cycles;
  std::string emu;
  int emu_cycles;
};

std::vector<uint8_t> parse_code(const std::string &code) {
  std::vector<uint8_t> out;
  std::istringstream in(code);
  std::string b;
  while (in >> b) out.push_back((uint8_t)std::stoul(b, nullptr, 16));
  return out;
}

// Runs a row in one mode; returns the opcode.
void run_case(const OpCase &k, bool emu, std::set<int> &seen) {
  const std::string &expect = emu ? k.emu : k.native;
  if (expect == "-") return;
  SCOPED_TRACE(k.name + (emu ? " [emulation]" : " [native]"));
  Cpu t;
  Interp816 *c = t.cpu;
  c->S = emu ? 0x01F0 : 0x1FF0;
  c->e = c->m = c->x = emu ? 1 : 0;
  c->PC = 0x8000;
  State setup = parse_state(k.setup);
  apply_regs(c, setup);
  if (c->e) {
    c->m = c->x = 1;
    c->S = (uint16_t)(0x100 | (c->S & 0xFF));
  }
  if (c->x) {
    c->X &= 0xFF;
    c->Y &= 0xFF;
  }
  for (const auto &[a, v] : setup.mem) t.bus.mem[a] = v;
  std::vector<uint8_t> code = parse_code(k.code);
  uint32_t pc24 = (uint32_t)c->PB << 16 | c->PC;
  for (size_t i = 0; i < code.size(); i++) t.bus.mem[pc24 + i] = code[i];
  seen.insert(code[0]);

  Interp816 want = *c;
  want.PC = (uint16_t)(c->PC + code.size());
  State exp = parse_state(expect);
  apply_regs(&want, exp);

  int cycles = interp816_runOpcode(c);
  EXPECT_EQ(describe(c), describe(&want));
  EXPECT_EQ(cycles, emu ? k.emu_cycles : k.native_cycles);
  EXPECT_EQ(c->cycles_used, cycles);
  EXPECT_EQ(g_interp816_cur_pc, pc24);
  EXPECT_EQ(t.bus.writes, exp.mem);
  EXPECT_FALSE(t.bus.bad_address);
}

// The eight accumulator operations over their fifteen addressing modes. Setup for all:
// A=$1234, X=4, Y=6, DB=$7E, carry set; the operand $80F0 lies at the effective address.
struct AccMode {
  const char *name;
  uint8_t low;  // opcode = operation's base + low
  const char *operand_native, *operand_emu;
  const char *memory;
  const char *ea_native, *ea_emu;  // where a store lands
  int base, store_base;            // table cycles of a read and of a store
  bool indexed_read;               // reads pay a cycle with 16-bit indexes
};
const AccMode kAccModes[] = {
    {"(dp,X)", 0x01, "10", "10", "[000014]=00,20 [7E2000]=F0,80", "7E2000", "7E2000", 6, 6, false},
    {"sr,S", 0x03, "03", "03", "[001FF3]=F0,80 [0001F3]=F0,80", "001FF3", "0001F3", 4, 4, false},
    {"dp", 0x05, "10", "10", "[000010]=F0,80", "000010", "000010", 3, 3, false},
    {"[dp]", 0x07, "10", "10", "[000010]=00,30,7F [7F3000]=F0,80", "7F3000", "7F3000", 6, 6, false},
    {"#", 0x09, "F0 80", "F0", "", "", "", 2, 0, false},
    {"abs", 0x0D, "00 20", "00 20", "[7E2000]=F0,80", "7E2000", "7E2000", 4, 4, false},
    {"long", 0x0F, "00 30 7F", "00 30 7F", "[7F3000]=F0,80", "7F3000", "7F3000", 5, 5, false},
    {"(dp),Y", 0x11, "10", "10", "[000010]=00,20 [7E2006]=F0,80", "7E2006", "7E2006", 5, 6, true},
    {"(dp)", 0x12, "10", "10", "[000010]=00,20 [7E2000]=F0,80", "7E2000", "7E2000", 5, 5, false},
    {"(sr,S),Y", 0x13, "03", "03", "[001FF3]=00,20 [0001F3]=00,20 [7E2006]=F0,80", "7E2006", "7E2006", 7, 7, false},
    {"dp,X", 0x15, "10", "10", "[000014]=F0,80", "000014", "000014", 4, 4, false},
    {"[dp],Y", 0x17, "10", "10", "[000010]=00,30,7F [7F3006]=F0,80", "7F3006", "7F3006", 6, 6, false},
    {"abs,Y", 0x19, "00 20", "00 20", "[7E2006]=F0,80", "7E2006", "7E2006", 4, 5, true},
    {"abs,X", 0x1D, "00 20", "00 20", "[7E2004]=F0,80", "7E2004", "7E2004", 4, 5, true},
    {"long,X", 0x1F, "00 30 7F", "00 30 7F", "[7F3004]=F0,80", "7F3004", "7F3004", 5, 5, false},
};
struct AccOp {
  const char *name;
  uint8_t base;
  const char *native, *emu;  // "" for STA: the store is checked instead
};
const AccOp kAccOps[] = {
    {"ORA", 0x00, "A=92F4 n=1", "A=12F4 n=1"},
    {"AND", 0x20, "A=0030", "A=1230"},
    {"EOR", 0x40, "A=92C4 n=1", "A=12C4 n=1"},
    {"ADC", 0x60, "A=9325 n=1 c=0", "A=1225"},
    {"STA", 0x80, "", ""},
    {"LDA", 0xA0, "A=80F0 n=1", "A=12F0 n=1"},
    {"CMP", 0xC0, "n=1 c=0", "c=0"},
    {"SBC", 0xE0, "A=9144 n=1 v=1 c=0", "A=1244 c=0"},
};

// Shifts, rotates, increments and decrements on memory; the operand is $8081, carry set.
struct RmwMode {
  const char *name;
  uint8_t low;
  const char *operand;
  const char *ea;
  int base;
};
const RmwMode kRmwModes[] = {
    {"dp", 0x06, "10", "000010", 5},
    {"abs", 0x0E, "00 20", "7E2000", 6},
    {"dp,X", 0x16, "10", "000014", 6},
    {"abs,X", 0x1E, "00 20", "7E2004", 7},
};
struct RmwOp {
  const char *name;
  uint8_t base;
  const char *native_bytes, *native_flags, *emu_bytes, *emu_flags;
};
const RmwOp kRmwOps[] = {
    {"ASL", 0x00, "02,01", "", "02", ""},       {"ROL", 0x20, "03,01", "", "03", ""},
    {"LSR", 0x40, "40,40", "", "40", ""},       {"ROR", 0x60, "40,C0", "n=1", "C0", "n=1"},
    {"DEC", 0xC0, "80,80", "n=1", "80", "n=1"}, {"INC", 0xE0, "82,80", "n=1", "82", "n=1"},
};

std::string hex2(int v) {
  char b[4];
  std::snprintf(b, sizeof b, "%02X", v);
  return b;
}

std::vector<OpCase> generated_cases() {
  std::vector<OpCase> out;
  for (const AccOp &op : kAccOps)
    for (const AccMode &md : kAccModes) {
      bool store = op.base == 0x80;
      if (store && md.low == 0x09) continue;  // $89 is BIT #
      int opcode = op.base + md.low;
      OpCase k;
      k.name = std::string(op.name) + " " + md.name;
      k.setup = std::string("A=1234 X=0004 Y=0006 DB=7E c=1 ") + md.memory;
      std::string code = hex2(opcode) + " ";
      k.code = code + md.operand_native;
      int base = store ? md.store_base : md.base;
      k.native_cycles = base + 1 + (md.indexed_read && !store ? 1 : 0);
      k.emu_cycles = base;
      if (store) {
        k.native = std::string("[") + md.ea_native + "]=34,12";
        k.emu = std::string("[") + md.ea_emu + "]=34";
      } else {
        k.native = op.native;
        k.emu = op.emu;
      }
      out.push_back(k);
      if (md.low == 0x09) {
        // The immediate is one byte shorter in emulation mode: its own row there.
        out.back().emu = "-";
        OpCase e = k;
        e.name += " (8-bit)";
        e.code = code + md.operand_emu;
        e.native = "-";
        e.emu = op.emu;
        out.push_back(e);
      }
    }
  for (const RmwOp &op : kRmwOps)
    for (const RmwMode &md : kRmwModes) {
      OpCase k;
      k.name = std::string(op.name) + " " + md.name;
      k.code = hex2(op.base + md.low) + " " + md.operand;
      k.setup = std::string("X=0004 DB=7E c=1 [") + md.ea + "]=81,80";
      k.native = std::string("[") + md.ea + "]=" + op.native_bytes + " " + op.native_flags;
      k.native_cycles = md.base + 2;
      k.emu = std::string("[") + md.ea + "]=" + op.emu_bytes + " " + op.emu_flags;
      k.emu_cycles = md.base;
      out.push_back(k);
    }
  return out;
}

// Every other opcode, one row (or more) each.
const OpCase kCases[] = {
    // Accumulator shifts and increments: no width cycle.
    {"ASL A", "0A", "A=8081", "A=0102 c=1", 2, "A=8002 c=1", 2},
    {"ROL A", "2A", "A=8081 c=1", "A=0103", 2, "A=8003", 2},
    {"LSR A", "4A", "A=8081", "A=4040 c=1", 2, "A=8040 c=1", 2},
    {"ROR A", "6A", "A=8081 c=1", "A=C040 n=1", 2, "A=80C0 n=1", 2},
    {"INC A", "1A", "A=80FF", "A=8100 n=1", 2, "A=8000 z=1", 2},
    {"DEC A", "3A", "A=8000", "A=7FFF", 2, "A=80FF n=1", 2},
    // TSB/TRB: Z from A & memory.
    {"TSB dp", "04 10", "A=1234 [000010]=F0,80", "[000010]=F4,92", 7, "[000010]=F4", 5},
    {"TSB abs", "0C 00 20", "A=1234 DB=7E [7E2000]=F0,80", "[7E2000]=F4,92", 8, "[7E2000]=F4", 6},
    {"TRB dp", "14 10", "A=1234 [000010]=F0,80", "[000010]=C0,80", 7, "[000010]=C0", 5},
    {"TRB abs no overlap", "1C 00 20", "A=0F0F DB=7E [7E2000]=F0,F0", "[7E2000]=F0,F0 z=1", 8, "[7E2000]=F0 z=1", 6},
    // BIT: memory forms take N and V from the operand.
    {"BIT dp", "24 10", "A=1234 [000010]=F0,C0", "n=1 v=1", 4, "n=1 v=1", 3},
    {"BIT abs", "2C 00 20", "A=1234 DB=7E [7E2000]=0F,00", "z=0", 5, "z=0", 4},
    {"BIT dp,X", "34 10", "A=0000 X=0004 [000014]=40,80", "n=1 z=1", 5, "v=1 z=1", 4},
    {"BIT abs,X", "3C 00 20", "A=1234 X=0004 DB=7E [7E2004]=F0,C0", "n=1 v=1", 6, "n=1 v=1", 4},
    {"BIT # 16-bit sets only Z", "89 00 C0", "A=1234", "z=1", 3, "-", 0},
    {"BIT # 8-bit sets only Z", "89 C0", "A=12F4 z=1", "-", 0, "z=0", 2},
    {"BIT # 8-bit zero", "89 C0", "A=1200 n=1", "-", 0, "z=1", 2},
    // STZ
    {"STZ dp", "64 10", "", "[000010]=00,00", 4, "[000010]=00", 3},
    {"STZ dp,X", "74 10", "X=0004", "[000014]=00,00", 5, "[000014]=00", 4},
    {"STZ abs", "9C 00 20", "DB=7E", "[7E2000]=00,00", 5, "[7E2000]=00", 4},
    {"STZ abs,X", "9E 00 20", "X=0004 DB=7E", "[7E2004]=00,00", 6, "[7E2004]=00", 5},
    // Index loads, stores and compares: the X flag decides the width.
    {"LDX # 16-bit", "A2 F0 80", "", "X=80F0 n=1", 3, "-", 0},
    {"LDX # 8-bit", "A2 F0", "", "-", 0, "X=00F0 n=1", 2},
    {"LDX dp", "A6 10", "[000010]=F0,80", "X=80F0 n=1", 4, "X=00F0 n=1", 3},
    {"LDX abs", "AE 00 20", "DB=7E [7E2000]=00,01", "X=0100", 5, "X=0000 z=1", 4},
    {"LDX dp,Y", "B6 10", "Y=0006 [000016]=F0,80", "X=80F0 n=1", 5, "X=00F0 n=1", 4},
    {"LDX abs,Y", "BE 00 20", "Y=0006 DB=7E [7E2006]=F0,80", "X=80F0 n=1", 6, "X=00F0 n=1", 4},
    {"LDY # 16-bit", "A0 F0 80", "", "Y=80F0 n=1", 3, "-", 0},
    {"LDY # 8-bit", "A0 F0", "", "-", 0, "Y=00F0 n=1", 2},
    {"LDY dp", "A4 10", "[000010]=F0,80", "Y=80F0 n=1", 4, "Y=00F0 n=1", 3},
    {"LDY abs", "AC 00 20", "DB=7E [7E2000]=F0,80", "Y=80F0 n=1", 5, "Y=00F0 n=1", 4},
    {"LDY dp,X", "B4 10", "X=0004 [000014]=F0,80", "Y=80F0 n=1", 5, "Y=00F0 n=1", 4},
    {"LDY abs,X", "BC 00 20", "X=0004 DB=7E [7E2004]=F0,80", "Y=80F0 n=1", 6, "Y=00F0 n=1", 4},
    {"STX dp", "86 10", "X=1234", "[000010]=34,12", 4, "[000010]=34", 3},
    {"STX abs", "8E 00 20", "X=1234 DB=7E", "[7E2000]=34,12", 5, "[7E2000]=34", 4},
    {"STX dp,Y", "96 10", "X=1234 Y=0006", "[000016]=34,12", 5, "[000016]=34", 4},
    {"STY dp", "84 10", "Y=1234", "[000010]=34,12", 4, "[000010]=34", 3},
    {"STY abs", "8C 00 20", "Y=1234 DB=7E", "[7E2000]=34,12", 5, "[7E2000]=34", 4},
    {"STY dp,X", "94 10", "Y=1234 X=0004", "[000014]=34,12", 5, "[000014]=34", 4},
    {"CPX # 16-bit", "E0 F0 80", "X=1234", "n=1", 3, "-", 0},
    {"CPX # 8-bit", "E0 34", "X=1234", "-", 0, "z=1 c=1", 2},
    {"CPX dp", "E4 10", "X=1234 [000010]=F0,80", "n=1", 4, "", 3},
    {"CPX abs", "EC 00 20", "X=9234 DB=7E [7E2000]=F0,80", "c=1", 5, "", 4},
    {"CPY # 16-bit", "C0 F0 80", "Y=1234", "n=1", 3, "-", 0},
    {"CPY # 8-bit", "C0 35", "Y=1234", "-", 0, "n=1", 2},
    {"CPY dp", "C4 10", "Y=1234 [000010]=F0,80", "n=1", 4, "", 3},
    {"CPY abs", "CC 00 20", "Y=1234 DB=7E [7E2000]=34,12", "z=1 c=1", 5, "z=1 c=1", 4},
    {"INX", "E8", "X=00FF", "X=0100", 2, "X=0000 z=1", 2},
    {"INY", "C8", "Y=7FFF", "Y=8000 n=1", 2, "Y=0000 z=1", 2},
    {"DEX", "CA", "X=0001", "X=0000 z=1", 2, "X=0000 z=1", 2},
    {"DEY", "88", "Y=0000", "Y=FFFF n=1", 2, "Y=00FF n=1", 2},
    // Transfers.
    {"TAX", "AA", "A=8012", "X=8012 n=1", 2, "X=0012", 2},
    {"TAY", "A8", "A=8012", "Y=8012 n=1", 2, "Y=0012", 2},
    {"TXY", "9B", "X=1234", "Y=1234", 2, "Y=0034", 2},
    {"TYX", "BB", "Y=5678", "X=5678", 2, "X=0078", 2},
    {"TSX", "BA", "", "X=1FF0", 2, "X=00F0 n=1", 2},
    {"TXA", "8A", "A=8012 X=1234", "A=1234", 2, "A=8034", 2},
    {"TYA", "98", "A=8012 Y=0080", "A=0080", 2, "A=8080 n=1", 2},
    {"TXS", "9A", "X=0080", "S=0080", 2, "S=0180", 2},
    {"TCS", "1B", "A=8012", "S=8012", 2, "S=0112", 2},
    {"TSC moves 16 bits", "3B", "A=FFFF", "A=1FF0", 2, "A=01F0", 2},
    {"TCD moves 16 bits", "5B", "A=8012", "D=8012 n=1", 2, "D=8012 n=1", 2},
    {"TDC moves 16 bits", "7B", "D=F000", "A=F000 n=1", 2, "A=F000 n=1", 2},
    {"XBA", "EB", "A=8012", "A=1280 n=1", 3, "A=1280 n=1", 3},
    {"XBA zero low byte", "EB", "A=00FF n=1", "A=FF00 n=0 z=1", 3, "A=FF00 n=0 z=1", 3},
    {"XCE to emulation", "FB", "c=1 X=1234 Y=5678 S=1FF0", "e=1 c=0 m=1 x=1 X=0034 Y=0078 S=01F0", 2, "-", 0},
    {"XCE to native", "FB", "c=0", "-", 0, "e=0 c=1", 2},
    // Flags.
    {"CLC", "18", "c=1", "c=0", 2, "c=0", 2},
    {"SEC", "38", "", "c=1", 2, "c=1", 2},
    {"CLI", "58", "i=1", "i=0", 2, "i=0", 2},
    {"SEI", "78", "", "i=1", 2, "i=1", 2},
    {"CLV", "B8", "v=1", "v=0", 2, "v=0", 2},
    {"CLD", "D8", "d=1", "d=0", 2, "d=0", 2},
    {"SED", "F8", "", "d=1", 2, "d=1", 2},
    {"REP #$FF", "C2 FF", "n=1 v=1 m=1 x=1 d=1 i=1 z=1 c=1", "n=0 v=0 m=0 x=0 d=0 i=0 z=0 c=0", 3,
     "n=0 v=0 d=0 i=0 z=0 c=0", 3},
    {"SEP #$FF clears index high bytes", "E2 FF", "X=1234 Y=5678", "n=1 v=1 m=1 x=1 d=1 i=1 z=1 c=1 X=0034 Y=0078", 3,
     "n=1 v=1 d=1 i=1 z=1 c=1", 3},
    // Stack.
    {"PHA", "48", "A=1234", "[001FEF]=34,12 S=1FEE", 4, "[0001F0]=34 S=01EF", 3},
    {"PHX", "DA", "X=1234", "[001FEF]=34,12 S=1FEE", 4, "[0001F0]=34 S=01EF", 3},
    {"PHY", "5A", "Y=1234", "[001FEF]=34,12 S=1FEE", 4, "[0001F0]=34 S=01EF", 3},
    {"PLA", "68", "A=1234 [001FF1]=F0,80 [0001F1]=00", "A=80F0 n=1 S=1FF2", 5, "A=1200 z=1 S=01F1", 4},
    {"PLX", "FA", "X=1234 [001FF1]=F0,80 [0001F1]=80", "X=80F0 n=1 S=1FF2", 5, "X=0080 n=1 S=01F1", 4},
    {"PLY", "7A", "Y=1234 [001FF1]=00,00 [0001F1]=01", "Y=0000 z=1 S=1FF2", 5, "Y=0001 S=01F1", 4},
    {"PHP", "08", "n=1 c=1", "[001FF0]=81 S=1FEF", 3, "[0001F0]=B1 S=01EF", 3},
    {"PLP", "28", "X=1234 Y=5678 [001FF1]=FF [0001F1]=C3", "n=1 v=1 m=1 x=1 d=1 i=1 z=1 c=1 X=0034 Y=0078 S=1FF1", 4,
     "n=1 v=1 z=1 c=1 S=01F1", 4},
    {"PHB", "8B", "DB=7E", "[001FF0]=7E S=1FEF", 3, "[0001F0]=7E S=01EF", 3},
    {"PHK", "4B", "PB=12", "[001FF0]=12 S=1FEF", 3, "[0001F0]=12 S=01EF", 3},
    {"PHD", "0B", "D=F000", "[001FEF]=00,F0 S=1FEE", 4, "[0001EF]=00,F0 S=01EE", 4},
    {"PLB", "AB", "[001FF1]=80 [0001F1]=00", "DB=80 n=1 S=1FF1", 4, "DB=00 z=1 S=01F1", 4},
    {"PLD", "2B", "[001FF1]=00,80 [0001F1]=34,12", "D=8000 n=1 S=1FF2", 5, "D=1234 S=01F2", 5},
    {"PEA", "F4 34 12", "Y=5555", "[001FEF]=34,12 S=1FEE", 5, "[0001EF]=34,12 S=01EE", 5},
    {"PEI", "D4 10", "[000010]=78,56", "[001FEF]=78,56 S=1FEE", 6, "[0001EF]=78,56 S=01EE", 6},
    {"PER", "62 00 01", "", "[001FEF]=03,81 S=1FEE", 6, "[0001EF]=03,81 S=01EE", 6},
    // Branches: one more cycle when taken, none for a page crossing.
    {"BPL taken", "10 10", "", "PC=8012", 3, "PC=8012", 3},
    {"BPL not taken", "10 10", "n=1", "", 2, "", 2},
    {"BMI taken backward", "30 FE", "n=1", "PC=8000", 3, "PC=8000", 3},
    {"BMI not taken", "30 FE", "", "", 2, "", 2},
    {"BVC taken", "50 10", "", "PC=8012", 3, "PC=8012", 3},
    {"BVC not taken", "50 10", "v=1", "", 2, "", 2},
    {"BVS taken", "70 10", "v=1", "PC=8012", 3, "PC=8012", 3},
    {"BVS not taken", "70 10", "", "", 2, "", 2},
    {"BCC taken crossing a page", "90 7F", "PC=80F0", "PC=8171", 3, "PC=8171", 3},
    {"BCC not taken", "90 10", "c=1", "", 2, "", 2},
    {"BCS taken", "B0 10", "c=1", "PC=8012", 3, "PC=8012", 3},
    {"BCS not taken", "B0 10", "", "", 2, "", 2},
    {"BNE taken", "D0 10", "", "PC=8012", 3, "PC=8012", 3},
    {"BNE not taken", "D0 10", "z=1", "", 2, "", 2},
    {"BEQ taken wraps in bank", "F0 80", "z=1 PC=0010", "PC=FF92", 3, "PC=FF92", 3},
    {"BEQ not taken", "F0 10", "", "", 2, "", 2},
    {"BRA", "80 F0", "", "PC=7FF2", 3, "PC=7FF2", 3},
    {"BRL wraps in bank", "82 00 80", "", "PC=0003", 4, "PC=0003", 4},
    // Jumps, calls and returns.
    {"JMP a", "4C 34 12", "", "PC=1234", 3, "PC=1234", 3},
    {"JML al", "5C 34 12 7E", "", "PC=1234 PB=7E", 4, "PC=1234 PB=7E", 4},
    {"JMP (a) reads bank 0", "6C 00 20", "PB=12 DB=7E [002000]=78,56", "PC=5678", 5, "PC=5678", 5},
    {"JMP (a,X) reads the program bank", "7C 00 20", "PB=12 X=0004 [122004]=78,56", "PC=5678", 6, "PC=5678", 6},
    {"JML [a]", "DC 00 20", "PB=12 [002000]=78,56,7E", "PC=5678 PB=7E", 6, "PC=5678 PB=7E", 6},
    {"JSR a", "20 34 12", "", "PC=1234 [001FEF]=02,80 S=1FEE", 6, "PC=1234 [0001EF]=02,80 S=01EE", 6},
    {"JSL al", "22 34 12 7E", "PB=12", "PC=1234 PB=7E [001FEE]=03,80,12 S=1FED", 8,
     "PC=1234 PB=7E [0001EE]=03,80,12 S=01ED", 8},
    {"JSR (a,X)", "FC 00 20", "PB=12 X=0004 [122004]=78,56", "PC=5678 [001FEF]=02,80 S=1FEE", 8,
     "PC=5678 [0001EF]=02,80 S=01EE", 8},
    {"RTS", "60", "[001FF1]=33,12 [0001F1]=33,12", "PC=1234 S=1FF2", 6, "PC=1234 S=01F2", 6},
    {"RTL", "6B", "[001FF1]=33,12,7E [0001F1]=33,12,7E", "PC=1234 PB=7E S=1FF3", 6, "PC=1234 PB=7E S=01F3", 6},
    {"RTI pulls the frame of its mode", "40", "X=1234 [001FF1]=CF,34,12,7E [0001F1]=CF,34,12,7E",
     "n=1 v=1 d=1 i=1 z=1 c=1 PC=1234 PB=7E S=1FF4", 7, "n=1 v=1 d=1 i=1 z=1 c=1 PC=1234 S=01F3", 6},
    // Software interrupts and processor states.
    {"BRK", "00 EA", "PB=12 d=1 c=1 [00FFE6]=00,90 [00FFFE]=00,A0", "PB=00 PC=9000 i=1 d=0 [001FED]=09,02,80,12 S=1FEC",
     8, "PB=00 PC=A000 i=1 d=0 [0001EE]=39,02,80 S=01ED", 7},
    {"COP", "02 EA", "PB=12 d=1 c=1 [00FFE4]=00,91 [00FFF4]=00,A1", "PB=00 PC=9100 i=1 d=0 [001FED]=09,02,80,12 S=1FEC",
     8, "PB=00 PC=A100 i=1 d=0 [0001EE]=39,02,80 S=01ED", 7},
    {"WDM", "42 FF", "", "", 2, "", 2},
    {"NOP", "EA", "", "", 2, "", 2},
    {"WAI", "CB", "", "wait=1", 3, "wait=1", 3},
    {"STP", "DB", "", "stop=1", 3, "stop=1", 3},
    {"MVP repeats", "44 7E 7F", "A=0001 X=0010 Y=0020 [7F0010]=AB", "[7E0020]=AB A=0000 X=000F Y=001F DB=7E PC=8000", 7,
     "[7E0020]=AB A=0000 X=000F Y=001F DB=7E PC=8000", 7},
    {"MVN last byte", "54 7E 7F", "A=0000 X=0010 Y=0020 [7F0010]=AB", "[7E0020]=AB A=FFFF X=0011 Y=0021 DB=7E", 7,
     "[7E0020]=AB A=FFFF X=0011 Y=0021 DB=7E", 7},
    {"MVN 8-bit indexes wrap", "54 7E 7F", "A=0005 X=00FF Y=00FF x=1 [7F00FF]=AB",
     "[7E00FF]=AB A=0004 X=0000 Y=0000 DB=7E PC=8000", 7, "[7E00FF]=AB A=0004 X=0000 Y=0000 DB=7E PC=8000", 7},
    // Cycle rules beyond the table.
    {"LDA abs,X crossing a page with 8-bit index", "BD F0 34", "X=00FF DB=12 x=1 [1235EF]=77", "A=0077", 6, "A=0077",
     5},
    {"LDA abs,X 16-bit index", "BD F0 34", "X=00FF DB=12 [1235EF]=77", "A=0077", 6, "-", 0},
    {"STA abs,X pays no index cycle", "9D F0 34", "X=00FF DB=12 A=1234", "[1235EF]=34,12", 6, "[1235EF]=34", 5},
    {"LDA (dp),Y crossing a page", "B1 10", "Y=00FF m=1 x=1 DB=7E [000010]=80,20 [7E217F]=01", "A=0001", 6, "A=0001",
     6},
    {"LDA dp with D low byte set", "A5 10", "D=0101 [000111]=34,12", "A=1234", 5, "A=0034", 4},
    {"PEI with D low byte set", "D4 10", "D=0001 [000011]=78,56", "[001FEF]=78,56 S=1FEE", 7, "[0001EF]=78,56 S=01EE",
     7},
    {"LDA abs,X carries into the next bank", "BD FF FF", "X=0002 DB=7E [7F0001]=12,34", "A=3412", 6, "-", 0},
    {"LDA dp,X wraps in bank 0", "B5 F0", "D=FF00 X=0020 [000010]=12,34", "A=3412", 5, "-", 0},
    {"LDA dp word at $FFFF wraps to $0000", "A5 FF", "D=FF00 [00FFFF]=12 [000000]=34", "A=3412", 4, "-", 0},
    {"LDA long word at bank end crosses banks", "AF FF FF 7E", "[7EFFFF]=12 [7F0000]=34", "A=3412", 6, "-", 0},
    {"LDA [dp],Y sum carries into the bank", "B7 10", "Y=0010 [000010]=F8,FF,7E [7F0008]=CD,AB", "A=ABCD n=1", 7, "-",
     0},
    {"8-bit ADC in native keeps B", "69 01", "A=12FF m=1", "A=1200 z=1 c=1", 2, "-", 0},
};

TEST(Interp816Opcodes, EveryOpcodeInBothModes) {
  std::vector<OpCase> all = generated_cases();
  for (const OpCase &k : kCases) all.push_back(k);
  std::set<int> native, emu;
  for (const OpCase &k : all) {
    run_case(k, false, native);
    run_case(k, true, emu);
  }
  EXPECT_EQ(native.size(), 256u) << "opcodes missing from the native-mode rows";
  EXPECT_EQ(emu.size(), 256u) << "opcodes missing from the emulation-mode rows";
  for (int op = 0; op < 256; op++) {
    EXPECT_TRUE(native.count(op)) << "native mode misses opcode " << hex2(op);
    EXPECT_TRUE(emu.count(op)) << "emulation mode misses opcode " << hex2(op);
  }
}

// A step whose opcode the owner read itself does what a full step does after that read:
// every opcode in both modes, the same registers, writes, later reads and cycles.
TEST(Interp816Opcodes, FetchedStepMatchesAFullStep) {
  for (bool emulation : {false, true}) {
    for (int op = 0; op < 256; op++) {
      SCOPED_TRACE(hex2(op) + (emulation ? " emulation" : " native"));
      Cpu full, fetched;
      for (Cpu *t : {&full, &fetched}) {
        std::initializer_list<uint8_t> code = {(uint8_t)op, 0x34, 0x12, 0x7E};
        emulation ? t->emulation(code) : t->native(code);
        t->cpu->D = 0x0100;
        t->cpu->X = 0x0002;
        t->bus.put(0x000134, {0x00, 0x90, 0x7E});
      }
      int full_cycles = interp816_runOpcode(full.cpu);
      ASSERT_TRUE(interp816_plain_step(fetched.cpu));
      uint8_t opcode = TestBus::read(&fetched.bus, 0x008000);
      int fetched_cycles = interp816_runFetched(fetched.cpu, opcode);
      EXPECT_EQ(describe(fetched.cpu), describe(full.cpu));
      EXPECT_EQ(fetched_cycles, full_cycles);
      EXPECT_EQ(fetched.bus.write_order, full.bus.write_order);
      EXPECT_EQ(fetched.bus.reads, full.bus.reads);
    }
  }
}

TEST(Interp816Step, OnlyAPlainInstructionIsAPlainStep) {
  struct Case {
    const char *name;
    uint8_t Interp816::*field;
  } cases[] = {{"stopped", &Interp816::stopped},
               {"nmi", &Interp816::nmi_wanted},
               {"irq", &Interp816::irq_wanted},
               {"waiting", &Interp816::waiting}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Cpu t;
    t.native({0xEA});
    EXPECT_TRUE(interp816_plain_step(t.cpu));
    t.cpu->*c.field = 1;
    EXPECT_FALSE(interp816_plain_step(t.cpu));
  }
}

// ---- Stepping, interrupts and processor states ------------------------------------------

TEST(Interp816Step, ResetLoadsPowerOnStateAndVectorByBytes) {
  Cpu t;
  Interp816 *c = t.cpu;
  static int hook_calls;
  hook_calls = 0;
  c->read_word = [](void *, uint32_t, uint32_t, uint16_t *) {
    hook_calls++;
    return false;
  };
  t.bus.put(0x00FFFC, {0x34, 0x92});
  c->A = c->X = c->Y = 0x1234;
  c->D = 0x55;
  c->stopped = c->waiting = c->nmi_wanted = c->irq_wanted = 1;
  c->brk_hook_enabled = 0;
  interp816_reset(c);
  EXPECT_EQ(describe(c),
            "A=0000 X=0000 Y=0000 S=0100 D=0000 PC=9234 PB=00 DB=00 n0 v0 m1 x1 d0 i1 z0 c0 e1 irq0 nmi0 wait0 stop0");
  EXPECT_EQ(c->brk_hook_enabled, 0);
  EXPECT_EQ(hook_calls, 0);
  EXPECT_EQ(t.bus.reads, (std::vector<uint32_t>{0x00FFFC, 0x00FFFD}));
}

TEST(Interp816Step, StoppedProcessorIdlesUntilReset) {
  Cpu t;
  t.native({0xDB, 0xEA});
  t.bus.put(0x00FFFC, {0x00, 0x80});
  EXPECT_EQ(interp816_runOpcode(t.cpu), 3);
  uint64_t insns = interp816_insns_total();
  t.cpu->nmi_wanted = 1;
  t.cpu->irq_wanted = 1;
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(interp816_runOpcode(t.cpu), 1);
    EXPECT_EQ(t.cpu->PC, 0x8001);
  }
  EXPECT_EQ(interp816_insns_total(), insns);
  interp816_reset(t.cpu);
  EXPECT_EQ(t.cpu->stopped, 0);
  EXPECT_EQ(interp816_runOpcode(t.cpu), 3);  // STP again, from the vector
}

TEST(Interp816Step, NmiIsTakenBeforeIrqAndIrqStaysPending) {
  Cpu t;
  t.native({0xEA});
  t.bus.put(0x00FFEA, {0x00, 0x90});
  t.bus.put(0x00FFEE, {0x00, 0xA0});
  t.bus.put(0x009000, {0x40});  // RTI
  t.cpu->PB = 0x12;
  t.bus.put(0x128000, {0xEA});
  t.cpu->nmi_wanted = t.cpu->irq_wanted = 1;
  t.cpu->c = 1;
  EXPECT_EQ(interp816_runOpcode(t.cpu), 8);
  EXPECT_EQ(t.cpu->PB, 0);
  EXPECT_EQ(t.cpu->PC, 0x9000);
  EXPECT_EQ(t.cpu->irq_wanted, 1);
  EXPECT_EQ(t.cpu->nmi_wanted, 0);
  EXPECT_EQ(t.cpu->i, 1);
  EXPECT_EQ(t.cpu->S, 0x1FEC);
  std::map<uint32_t, uint8_t> frame{{0x1FF0, 0x12}, {0x1FEF, 0x80}, {0x1FEE, 0x00}, {0x1FED, 0x01}};
  EXPECT_EQ(t.bus.writes, frame);
  // The masked IRQ waits; RTI restores I = 0 and the IRQ is taken next.
  EXPECT_EQ(interp816_runOpcode(t.cpu), 7);
  EXPECT_EQ(t.cpu->PB, 0x12);
  EXPECT_EQ(t.cpu->PC, 0x8000);
  EXPECT_EQ(t.cpu->S, 0x1FF0);
  EXPECT_EQ(interp816_runOpcode(t.cpu), 8);
  EXPECT_EQ(t.cpu->PC, 0xA000);
  EXPECT_EQ(t.cpu->irq_wanted, 0);
}

TEST(Interp816Step, MaskedIrqEndsWaitAndRunsTheNextInstruction) {
  Cpu t;
  t.native({0xCB, 0x58, 0xEA});  // WAI; CLI; NOP
  t.bus.put(0x00FFEE, {0x00, 0xA0});
  t.cpu->i = 1;
  EXPECT_EQ(interp816_runOpcode(t.cpu), 3);
  EXPECT_EQ(interp816_runOpcode(t.cpu), 1);  // waiting, nothing pending
  EXPECT_EQ(t.cpu->PC, 0x8001);
  t.cpu->irq_wanted = 1;
  EXPECT_EQ(interp816_runOpcode(t.cpu), 2);  // CLI runs in the same step
  EXPECT_EQ(t.cpu->waiting, 0);
  EXPECT_EQ(t.cpu->i, 0);
  EXPECT_EQ(t.cpu->PC, 0x8002);
  EXPECT_EQ(interp816_runOpcode(t.cpu), 8);
  EXPECT_EQ(t.cpu->PC, 0xA000);
}

TEST(Interp816Step, NmiEndsWait) {
  Cpu t;
  t.native({0xCB});
  t.bus.put(0x00FFEA, {0x00, 0x90});
  interp816_runOpcode(t.cpu);
  t.cpu->nmi_wanted = 1;
  EXPECT_EQ(interp816_runOpcode(t.cpu), 8);
  EXPECT_EQ(t.cpu->waiting, 0);
  EXPECT_EQ(t.cpu->PC, 0x9000);
}

// An interrupt and its RTI agree on the frame in both modes: the stack pointer, PC,
// PB and P come back exactly.
TEST(Interp816Step, InterruptFrameAndRtiAgreeInEachMode) {
  struct Case {
    const char *name;
    bool emu;
    bool nmi;
    uint16_t vector;
    int entry_cycles, rti_cycles;
    std::map<uint32_t, uint8_t> frame;
  } cases[] = {
      {"native IRQ", false, false, 0xFFEE, 8, 7, {{0x1FF0, 0x00}, {0x1FEF, 0x80}, {0x1FEE, 0x00}, {0x1FED, 0x09}}},
      {"native NMI", false, true, 0xFFEA, 8, 7, {{0x1FF0, 0x00}, {0x1FEF, 0x80}, {0x1FEE, 0x00}, {0x1FED, 0x09}}},
      // Emulation: PC and P only, bit 4 clear for a hardware interrupt.
      {"emulation IRQ", true, false, 0xFFFE, 7, 6, {{0x01F0, 0x80}, {0x01EF, 0x00}, {0x01EE, 0x29}}},
      {"emulation NMI", true, true, 0xFFFA, 7, 6, {{0x01F0, 0x80}, {0x01EF, 0x00}, {0x01EE, 0x29}}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    Cpu t;
    if (k.emu)
      t.emulation({0xEA});
    else
      t.native({0xEA});
    t.cpu->c = t.cpu->d = 1;
    t.bus.put(k.vector, {0x00, 0x90});
    t.bus.put(0x009000, {0x40});
    Interp816 before = *t.cpu;
    (k.nmi ? t.cpu->nmi_wanted : t.cpu->irq_wanted) = 1;
    EXPECT_EQ(interp816_runOpcode(t.cpu), k.entry_cycles);
    EXPECT_EQ(t.cpu->PC, 0x9000);
    EXPECT_EQ(t.cpu->d, 0);
    EXPECT_EQ(t.cpu->i, 1);
    EXPECT_EQ(t.bus.writes, k.frame);
    EXPECT_EQ(interp816_runOpcode(t.cpu), k.rti_cycles);
    EXPECT_EQ(describe(t.cpu), describe(&before));
  }
}

TEST(Interp816Step, EmulationStackStaysInPageOne) {
  Cpu t;
  t.emulation({0x48, 0xF4, 0x34, 0x12, 0x22, 0x00, 0x90, 0x00});  // PHA; PEA; JSL
  t.cpu->S = 0x0100;
  t.cpu->A = 0x00AA;
  interp816_runOpcode(t.cpu);
  EXPECT_EQ(t.bus.writes, (std::map<uint32_t, uint8_t>{{0x000100, 0xAA}}));
  EXPECT_EQ(t.cpu->S, 0x01FF);
  t.cpu->S = 0x0100;
  interp816_runOpcode(t.cpu);  // PEA: high byte at $0100, low byte wraps to $01FF
  EXPECT_EQ(t.bus.mem[0x000100], 0x12);
  EXPECT_EQ(t.bus.mem[0x0001FF], 0x34);
  EXPECT_EQ(t.cpu->S, 0x01FE);
  t.cpu->S = 0x0101;
  interp816_runOpcode(t.cpu);  // JSL
  EXPECT_EQ(t.bus.mem[0x000101], 0x00);
  EXPECT_EQ(t.bus.mem[0x000100], 0x80);
  EXPECT_EQ(t.bus.mem[0x0001FF], 0x07);
  EXPECT_EQ(t.cpu->S, 0x01FE);
}

TEST(Interp816Step, BlockMoveRunsOneBytePerStepForTheFullCount) {
  Cpu t;
  t.native({0x54, 0x7E, 0x7F});  // MVN $7F -> $7E
  t.cpu->A = 0xFFFF;
  for (uint32_t i = 0; i < 0x10000; i++) t.bus.mem[0x7F0000 + i] = (uint8_t)(i * 7);
  int steps = 0;
  t.cpu->irq_wanted = 1;  // masked: never taken, never in the way
  t.cpu->i = 1;
  while (steps < 0x20000) {
    EXPECT_EQ(interp816_runOpcode(t.cpu), 7);
    steps++;
    if (t.cpu->PC != 0x8000) break;
  }
  EXPECT_EQ(steps, 0x10000);
  EXPECT_EQ(t.cpu->A, 0xFFFF);
  EXPECT_EQ(t.cpu->X, 0x0000);
  EXPECT_EQ(t.cpu->Y, 0x0000);
  EXPECT_EQ(t.cpu->PC, 0x8003);
  for (uint32_t i = 0; i < 0x10000; i += 0x111) ASSERT_EQ(t.bus.mem[0x7E0000 + i], (uint8_t)(i * 7));
}

TEST(Interp816Step, BlockMoveTakesInterruptsBetweenBytes) {
  Cpu t;
  t.native({0x44, 0x7E, 0x7F});  // MVP
  t.bus.put(0x00FFEA, {0x00, 0x90});
  t.cpu->A = 0x0002;
  t.cpu->X = t.cpu->Y = 0x0010;
  interp816_runOpcode(t.cpu);
  t.cpu->nmi_wanted = 1;
  interp816_runOpcode(t.cpu);
  EXPECT_EQ(t.cpu->PC, 0x9000);
  EXPECT_EQ(t.bus.mem[0x001FEF], 0x80);  // the return address is the block move itself
  EXPECT_EQ(t.bus.mem[0x001FEE], 0x00);
  EXPECT_EQ(t.cpu->A, 0x0001);
}

TEST(Interp816Step, DecimalArithmeticThroughTheInstructions) {
  struct Case {
    const char *name;
    std::initializer_list<uint8_t> code;
    uint16_t a;
    uint8_t c;
    uint16_t want_a;
    uint8_t want_c;
  } cases[] = {
      {"ADC 99+01", {0x69, 0x01}, 0x0099, 0, 0x0000, 1},
      {"SBC 00-01", {0xE9, 0x01}, 0x0000, 1, 0x0099, 0},
      {"ADC 16-bit 1234+5678", {0x69, 0x78, 0x56}, 0x1234, 0, 0x6912, 0},
      {"SBC 16-bit 1000-0001", {0xE9, 0x01, 0x00}, 0x1000, 1, 0x0999, 1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    Cpu t;
    t.native(k.code);
    if (k.code.size() == 2) t.cpu->m = 1;
    t.cpu->d = 1;
    t.cpu->A = k.a;
    t.cpu->c = k.c;
    interp816_runOpcode(t.cpu);
    EXPECT_EQ(t.cpu->A, k.want_a);
    EXPECT_EQ(t.cpu->c, k.want_c);
  }
}

TEST(Interp816Step, PeaFixupOnlyWithThisGamesCartridge) {
  struct Case {
    const char *name;
    bool fixups;
    uint8_t lo, hi;
    uint16_t want_y;
  } cases[] = {
      {"plain processor", false, 0xAE, 0xC2, 0x1234},
      {"game cartridge", true, 0xAE, 0xC2, 0x0000},
      {"game cartridge, other operand", true, 0xAF, 0xC2, 0x1234},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    interp816_set_game_fixups(k.fixups);
    EXPECT_EQ(interp816_game_fixups(), k.fixups);
    Cpu t;
    t.native({0xF4, k.lo, k.hi});
    t.cpu->Y = 0x1234;
    interp816_runOpcode(t.cpu);
    EXPECT_EQ(t.cpu->Y, k.want_y);
    EXPECT_EQ(t.bus.mem[0x1FF0], k.hi);
    EXPECT_EQ(t.bus.mem[0x1FEF], k.lo);
  }
  interp816_set_game_fixups(false);
}

TEST(Interp816Step, FlagAccessorsApplyTheWidthRule) {
  Cpu t;
  t.native({0xEA});
  t.cpu->X = 0x1234;
  t.cpu->Y = 0x5678;
  interp816_setFlags(t.cpu, 0xD3);
  EXPECT_EQ(interp816_getFlags(t.cpu), 0xD3);
  EXPECT_EQ(t.cpu->X, 0x0034);
  EXPECT_EQ(t.cpu->Y, 0x0078);
  t.cpu->e = 1;
  t.cpu->S = 0x1FF0;
  interp816_setFlags(t.cpu, 0x00);
  EXPECT_EQ(interp816_getFlags(t.cpu), 0x30);
  EXPECT_EQ(t.cpu->S, 0x01F0);
}

TEST(Interp816Step, BrkIsReportedAtMostEightTimesPerProcess) {
  Cpu t;
  t.bus.put(0x00FFE6, {0x00, 0x80});
  t.native({0x00, 0x00});
  t.cpu->PB = 0;
  // A record with the report off prints nothing and uses none of the allowance.
  testing::internal::CaptureStderr();
  interp816_runOpcode(t.cpu);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  interp816_set_brk_hook_enabled(t.cpu, true);
  interp816_set_brk_hook_enabled(nullptr, true);  // ignored
  testing::internal::CaptureStderr();
  for (int i = 0; i < 9; i++) {
    t.cpu->PC = 0x8000;
    t.cpu->S = 0x1FF0;
    EXPECT_EQ(interp816_runOpcode(t.cpu), 8);
    EXPECT_EQ(t.cpu->PC, 0x8000);  // taken every time
  }
  std::string out = testing::internal::GetCapturedStderr();
  std::string line =
      "[brk] architectural BRK at $00:8000 (m=0 x=0 e=0 sp=$1FF0) -- vectoring; a guest that reaches BRK is off the "
      "rails\n";
  std::string eight;
  for (int i = 0; i < 8; i++) eight += line;
  EXPECT_EQ(out, eight);
}

// ---- Bus-access model ------------------------------------------------------------------

struct HookLog {
  std::vector<std::string> calls;
  bool accept = true;
  static bool read_word(void *user, uint32_t lo, uint32_t hi, uint16_t *out) {
    auto *t = (std::pair<TestBus, HookLog> *)user;
    char b[64];
    std::snprintf(b, sizeof b, "r %06X %06X", lo, hi);
    t->second.calls.push_back(b);
    if (!t->second.accept) return false;
    *out = (uint16_t)(TestBus::read(&t->first, lo) | TestBus::read(&t->first, hi) << 8);
    return true;
  }
  static bool write_word(void *user, uint32_t lo, uint32_t hi, uint16_t v, bool high_first) {
    auto *t = (std::pair<TestBus, HookLog> *)user;
    char b[64];
    std::snprintf(b, sizeof b, "w %06X %06X %04X%s", lo, hi, v, high_first ? " high-first" : "");
    t->second.calls.push_back(b);
    if (!t->second.accept) return false;
    TestBus::write(&t->first, lo, (uint8_t)v);
    TestBus::write(&t->first, hi, (uint8_t)(v >> 8));
    return true;
  }
};

TEST(Interp816Bus, WordAccessesOfferTheHookWithBothAddresses) {
  struct Case {
    const char *name;
    std::vector<uint8_t> code;
    const char *setup;
    std::vector<std::string> calls;
  } cases[] = {
      {"LDA abs", {0xAD, 0x00, 0x20}, "DB=7E", {"r 7E2000 7E2001"}},
      {"LDA # reads PB:PC and wraps in the bank", {0xA9, 0x00, 0x00}, "PB=12 PC=FFFE", {"r 12FFFF 120000"}},
      {"LDA dp at $FFFF wraps to $0000", {0xA5, 0xFF}, "D=FF00", {"r 00FFFF 000000"}},
      {"LDA abs at bank end crosses into the next", {0xAD, 0xFF, 0xFF}, "DB=7E", {"r 7EFFFF 7F0000"}},
      {"LDA (dp),Y: pointer then data",
       {0xB1, 0x10},
       "DB=7E Y=0002 [000010]=00,20",
       {"r 000010 000011", "r 7E2002 7E2003"}},
      {"LDA [dp]: bank byte read alone", {0xA7, 0x10}, "[000010]=00,20,7F", {"r 000010 000011", "r 7F2000 7F2001"}},
      {"BIT # reads its bytes directly", {0x89, 0x00, 0x80}, "", {}},
      {"STA abs writes low first", {0x8D, 0x00, 0x20}, "DB=7E A=1234", {"w 7E2000 7E2001 1234"}},
      {"INC abs writes high first",
       {0xEE, 0x00, 0x20},
       "DB=7E [7E2000]=FF,00",
       {"r 7E2000 7E2001", "w 7E2000 7E2001 0100 high-first"}},
      {"TSB dp writes high first", {0x04, 0x10}, "A=0001", {"r 000010 000011", "w 000010 000011 0001 high-first"}},
      {"stack bytes never use the hook", {0x48}, "A=1234", {}},
      {"PLA 16-bit", {0x68}, "", {}},
      {"JMP (a) pointer", {0x6C, 0x00, 0x20}, "", {"r 002000 002001"}},
      {"JMP (a,X) pointer in the program bank", {0x7C, 0xFF, 0xFF}, "PB=12 X=0001", {"r 120000 120001"}},
      {"JML [a] low word", {0xDC, 0x00, 0x20}, "", {"r 002000 002001"}},
      {"PEI pointer", {0xD4, 0x10}, "", {"r 000010 000011"}},
      {"BRK vector", {0x00, 0x00}, "", {"r 00FFE6 00FFE7"}},
      {"COP vector", {0x02, 0x00}, "", {"r 00FFE4 00FFE5"}},
      {"MVN bytes", {0x54, 0x7E, 0x7F}, "", {}},
      {"LDA 8-bit never uses the hook", {0xAD, 0x00, 0x20}, "m=1", {}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    std::pair<TestBus, HookLog> ctx;
    Interp816 *c = interp816_init(&ctx, TestBus::read, TestBus::write);
    interp816_set_brk_hook_enabled(c, false);
    c->read_word = HookLog::read_word;
    c->write_word = HookLog::write_word;
    c->S = 0x1FF0;
    c->PC = 0x8000;
    State st = parse_state(k.setup);
    apply_regs(c, st);
    for (const auto &[a, v] : st.mem) ctx.first.mem[a] = v;
    for (size_t i = 0; i < k.code.size(); i++)
      ctx.first.mem[((uint32_t)c->PB << 16) | (uint16_t)(c->PC + i)] = k.code[i];
    interp816_runOpcode(c);
    EXPECT_EQ(ctx.second.calls, k.calls);
    interp816_free(c);
  }
}

TEST(Interp816Bus, RefusedHookFallsBackToByteAccessesInOrder) {
  std::pair<TestBus, HookLog> ctx;
  ctx.second.accept = false;
  Interp816 *c = interp816_init(&ctx, TestBus::read, TestBus::write);
  c->read_word = HookLog::read_word;
  c->write_word = HookLog::write_word;
  c->S = 0x1FF0;
  c->PC = 0x8000;
  c->DB = 0x7E;
  ctx.first.put(0x008000, {0x0E, 0x00, 0x20, 0x8D, 0x10, 0x20});  // ASL $2000; STA $2010
  ctx.first.put(0x7E2000, {0x01, 0x80});
  interp816_runOpcode(c);
  using W = std::vector<std::pair<uint32_t, uint8_t>>;
  EXPECT_EQ(ctx.first.write_order, (W{{0x7E2001, 0x00}, {0x7E2000, 0x02}}));
  EXPECT_EQ(c->c, 1);
  ctx.first.write_order.clear();
  c->A = 0xBEEF;
  interp816_runOpcode(c);
  EXPECT_EQ(ctx.first.write_order, (W{{0x7E2010, 0xEF}, {0x7E2011, 0xBE}}));
  EXPECT_EQ(ctx.second.calls.size(), 3u);  // offered each time
  interp816_free(c);
}

// ---- Save/load ---------------------------------------------------------------------------

TEST(Interp816State, SaveloadCopiesTheTwentyEightByteRegisterBlock) {
  Cpu a;
  Interp816 *c = a.cpu;
  c->A = 0x1234;
  c->X = 0x0056;
  c->Y = 0x789A;
  c->S = 0x1FEE;
  c->PC = 0xBCDE;
  c->D = 0x0300;
  c->PB = 0x12;
  c->DB = 0x7E;
  c->c = c->v = c->i = c->m = 1;
  c->irq_wanted = 1;
  c->waiting = 1;
  c->brk_hook_enabled = 1;
  uint8_t buf[64] = {};
  memory_serializer save = memory_serializer_make(buf, sizeof buf, true);
  interp816_saveload(c, &save.base);
  EXPECT_FALSE(serializer_failed(&save.base));
  EXPECT_EQ(save.position, 28u);
  const uint8_t want[28] = {0x34, 0x12, 0x56, 0x00, 0x9A, 0x78, 0xEE, 0x1F, 0xDE, 0xBC, 0x00, 0x03, 0x12, 0x7E,
                            1,    0,    1,    0,    1,    0,    0,    1,    0,    1,    0,    1,    0,    1};
  EXPECT_EQ(std::vector<uint8_t>(buf, buf + 28), std::vector<uint8_t>(want, want + 28));

  Cpu b;
  Interp816 *d = b.cpu;
  d->cycles_used = 9;
  memory_serializer load = memory_serializer_make(buf, sizeof buf, false);
  interp816_saveload(d, &load.base);
  EXPECT_EQ(describe(d), describe(c));
  EXPECT_EQ(d->brk_hook_enabled, 1);
  EXPECT_EQ(d->user, &b.bus);  // callbacks are not part of the block
  EXPECT_EQ(d->cycles_used, 9);
}

// ---- Counters and profiles ---------------------------------------------------------------

TEST(Interp816Counters, InstructionStepsFeedTotalsAndPages) {
  Cpu t;
  t.native({0xEA, 0xCB});
  t.cpu->PB = 0x7F;
  t.bus.put(0x7F8000, {0xEA, 0xCB});
  t.bus.put(0x00FFEA, {0x00, 0x90});
  uint64_t insns = interp816_insns_total(), cycles = interp816_cycles_total();
  uint64_t page_i = interp816_page_insns(0x7F80), page_c = interp816_page_cycles(0x7F80);
  interp816_runOpcode(t.cpu);  // NOP
  interp816_runOpcode(t.cpu);  // WAI
  interp816_runOpcode(t.cpu);  // idle
  t.cpu->nmi_wanted = 1;
  interp816_runOpcode(t.cpu);  // interrupt entry
  EXPECT_EQ(interp816_insns_total() - insns, 2u);
  EXPECT_EQ(interp816_cycles_total() - cycles, 5u);
  EXPECT_EQ(interp816_page_insns(0x7F80) - page_i, 2u);
  EXPECT_EQ(interp816_page_cycles(0x7F80) - page_c, 5u);
  EXPECT_EQ(g_interp816_cur_pc, 0x7F8001u);
  EXPECT_EQ(interp816_page_count(), 65536u);
  EXPECT_EQ(interp816_page_cycles(65536), 0u);
  EXPECT_EQ(interp816_page_insns(0xFFFFFFFF), 0u);
  t.bus.put(0xFFFFFF, {0xEA});
  t.cpu->PB = 0xFF;
  t.cpu->PC = 0xFFFF;
  uint64_t last = interp816_page_cycles(65535);
  interp816_runOpcode(t.cpu);
  EXPECT_EQ(interp816_page_cycles(65535) - last, 2u);
  EXPECT_EQ(t.cpu->PC, 0x0000);  // wraps within the bank
  EXPECT_EQ(t.cpu->PB, 0xFF);
}

TEST(Interp816Counters, DumpsWithoutSamplesPrintOnlyTheirHeader) {
  interp816_perf_dump();
  interp816_opcode_hist_dump();
  testing::internal::CaptureStderr();
  interp816_perf_dump();
  interp816_opcode_hist_dump();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[phase] top interp PCs (sampled 0):\n[opcode_hist] samples=0 totalhost_ns=0\n");
}

TEST(Interp816Counters, HostClockAdvances) {
  uint64_t a = halyard_host_now_ns();
  uint64_t b = halyard_host_now_ns();
  EXPECT_GT(a, 0u);
  EXPECT_GE(b, a);
}

}  // namespace
