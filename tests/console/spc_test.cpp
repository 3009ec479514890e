// SPC700 core: one table of cases covering all 256 opcodes (registers, flags,
// memory, cycles), plus the bus side effects of stores and the halt behaviour.
#include "console/spc.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "console/apu.h"

namespace {

enum : uint8_t { N = 0x80, V = 0x40, P = 0x20, B = 0x10, H = 0x08, I = 0x04, Z = 0x02, C = 0x01 };

struct Regs {
  uint8_t a = 0, x = 0, y = 0, sp = 0xEF, psw = 0;
};

using Mem = std::vector<std::pair<uint16_t, uint8_t>>;

struct OpCase {
  const char *name;
  uint8_t op;
  std::vector<uint8_t> operands;
  Regs in;
  Mem mem_in;
  Regs out;
  Mem mem_out;
  int cycles;
  uint16_t pc = 0;  // 0: the address after the instruction
  bool stops = false;
};

constexpr uint16_t kOrg = 0x0200;

// Addressing-mode fixtures: where an operand value sits for each mode.
enum Mode { kDp, kAbs, kIndX, kDpXInd, kImm, kDpDp, kDpX, kAbsX, kAbsY, kDpIndY, kDpImm, kIndXY, kDpY };

// Puts `value` where the mode reads its operand; `dest` is the destination byte of
// the memory-to-memory modes. Returns the effective address (0 for immediates).
uint16_t place(Mode mode, uint8_t value, uint8_t dest, OpCase &c) {
  switch (mode) {
    case kDp: c.operands = {0x20}; c.mem_in.push_back({0x20, value}); return 0x20;
    case kAbs: c.operands = {0x34, 0x12}; c.mem_in.push_back({0x1234, value}); return 0x1234;
    case kIndX: c.in.x = c.out.x = 0x20; c.mem_in.push_back({0x20, value}); return 0x20;
    case kDpXInd:
      c.operands = {0x10};
      c.in.x = c.out.x = 0x02;
      c.mem_in.insert(c.mem_in.end(), {{0x12, 0x34}, {0x13, 0x12}, {0x1234, value}});
      return 0x1234;
    case kImm: c.operands = {value}; return 0;
    case kDpDp: c.operands = {0x21, 0x20}; c.mem_in.insert(c.mem_in.end(), {{0x21, value}, {0x20, dest}}); return 0x20;
    case kDpX: c.operands = {0x1E}; c.in.x = c.out.x = 0x02; c.mem_in.push_back({0x20, value}); return 0x20;
    case kAbsX:
      c.operands = {0x32, 0x12};
      c.in.x = c.out.x = 0x02;
      c.mem_in.push_back({0x1234, value});
      return 0x1234;
    case kAbsY:
      c.operands = {0x30, 0x12};
      c.in.y = c.out.y = 0x04;
      c.mem_in.push_back({0x1234, value});
      return 0x1234;
    case kDpIndY:
      c.operands = {0x10};
      c.in.y = c.out.y = 0x04;
      c.mem_in.insert(c.mem_in.end(), {{0x10, 0x30}, {0x11, 0x12}, {0x1234, value}});
      return 0x1234;
    case kDpImm: c.operands = {value, 0x20}; c.mem_in.push_back({0x20, dest}); return 0x20;
    case kIndXY:
      c.in.x = c.out.x = 0x20;
      c.in.y = c.out.y = 0x21;
      c.mem_in.insert(c.mem_in.end(), {{0x21, value}, {0x20, dest}});
      return 0x20;
    case kDpY: c.operands = {0x1C}; c.in.y = c.out.y = 0x04; c.mem_in.push_back({0x20, value}); return 0x20;
  }
  return 0;
}

// The ALU block: OR, AND, EOR, CMP, ADC, SBC in their eleven modes ($x4-$x9).
void add_alu_cases(std::vector<OpCase> &cases) {
  struct Alu {
    const char *name;
    uint8_t row;
    uint8_t a, m, result, psw_in, psw_out;
    bool writes;
  };
  const Alu alus[] = {
      {"OR", 0x00, 0x0F, 0xF0, 0xFF, 0, N, true},         {"AND", 0x20, 0xF0, 0x0F, 0x00, 0, Z, true},
      {"EOR", 0x40, 0xFF, 0x0F, 0xF0, 0, N, true},        {"CMP", 0x60, 0x10, 0x20, 0x10, C, N, false},
      {"ADC", 0x80, 0x7F, 0x01, 0x80, 0, N | V | H, true}, {"SBC", 0xA0, 0x10, 0x01, 0x0F, C, C, true},
  };
  const struct {
    uint8_t op;
    Mode mode;
    int cycles;
    bool to_memory;
  } modes[] = {
      {0x04, kDp, 3, false},    {0x05, kAbs, 4, false},   {0x06, kIndX, 3, false}, {0x07, kDpXInd, 6, false},
      {0x08, kImm, 2, false},   {0x09, kDpDp, 6, true},   {0x14, kDpX, 4, false},  {0x15, kAbsX, 5, false},
      {0x16, kAbsY, 5, false},  {0x17, kDpIndY, 6, false}, {0x18, kDpImm, 5, true}, {0x19, kIndXY, 5, true},
  };
  for (const Alu &alu : alus) {
    for (const auto &m : modes) {
      OpCase c{alu.name, (uint8_t)(alu.row + m.op), {}, {}, {}, {}, {}, m.cycles};
      c.in.psw = alu.psw_in;
      c.out.psw = alu.psw_out;
      uint16_t ea = place(m.mode, alu.m, alu.a, c);
      if (m.to_memory) {
        c.mem_out.push_back({ea, alu.writes ? alu.result : alu.a});
      } else {
        c.in.a = alu.a;
        c.out.a = alu.writes ? alu.result : alu.a;
      }
      cases.push_back(c);
    }
  }
}

// MOV loads and stores of rows $C-$F, columns 4-9 (except the compares $C8).
void add_move_cases(std::vector<OpCase> &cases) {
  const struct {
    uint8_t op;
    Mode mode;
    int cycles;
    char reg;  // 'a' or 'x'
    bool store;
  } moves[] = {
      {0xC4, kDp, 4, 'a', true},     {0xC5, kAbs, 5, 'a', true},    {0xC6, kIndX, 4, 'a', true},
      {0xC7, kDpXInd, 7, 'a', true}, {0xC9, kAbs, 5, 'x', true},    {0xD4, kDpX, 5, 'a', true},
      {0xD5, kAbsX, 6, 'a', true},   {0xD6, kAbsY, 6, 'a', true},   {0xD7, kDpIndY, 7, 'a', true},
      {0xD8, kDp, 4, 'x', true},     {0xD9, kDpY, 5, 'x', true},    {0xE4, kDp, 3, 'a', false},
      {0xE5, kAbs, 4, 'a', false},   {0xE6, kIndX, 3, 'a', false},  {0xE7, kDpXInd, 6, 'a', false},
      {0xE8, kImm, 2, 'a', false},   {0xE9, kAbs, 4, 'x', false},   {0xF4, kDpX, 4, 'a', false},
      {0xF5, kAbsX, 5, 'a', false},  {0xF6, kAbsY, 5, 'a', false},  {0xF7, kDpIndY, 6, 'a', false},
      {0xF8, kDp, 3, 'x', false},    {0xF9, kDpY, 4, 'x', false},
  };
  for (const auto &m : moves) {
    OpCase c{m.store ? "MOV store" : "MOV load", m.op, {}, {}, {}, {}, {}, m.cycles};
    if (m.store) {
      uint16_t ea = place(m.mode, 0x00, 0, c);
      (m.reg == 'a' ? c.in.a : c.in.x) = 0x5A;
      (m.reg == 'a' ? c.out.a : c.out.x) = 0x5A;
      c.mem_out.push_back({ea, 0x5A});
      c.in.psw = c.out.psw = Z;  // stores leave the flags alone
    } else {
      place(m.mode, 0x80, 0, c);
      (m.reg == 'a' ? c.out.a : c.out.x) = 0x80;
      c.out.psw = N;
    }
    cases.push_back(c);
  }
}

// TCALL n, SET1/CLR1 d.b and BBS/BBC d.b (columns 1-3 of every row).
void add_bit_cases(std::vector<OpCase> &cases) {
  for (int row = 0; row < 16; row++) {
    uint16_t vector = (uint16_t)(0xFFDE - 2 * row);
    OpCase t{"TCALL", (uint8_t)(row << 4 | 1), {}, {}, {{vector, 0x00}, {(uint16_t)(vector + 1), 0x30}}, {}, {},
             8, 0x3000};
    t.out.sp = 0xED;
    t.mem_out = {{0x01EF, 0x02}, {0x01EE, 0x01}};
    cases.push_back(t);
    int bit = row >> 1;
    bool clear = row & 1;
    OpCase s{clear ? "CLR1" : "SET1", (uint8_t)(row << 4 | 2), {0x20}, {}, {{0x20, (uint8_t)(clear ? 0xFF : 0x00)}},
             {}, {}, 4};
    s.mem_out = {{0x20, (uint8_t)(clear ? ~(1 << bit) : (1 << bit))}};
    cases.push_back(s);
    // BBS with the bit set branches (7 cycles); BBC with the bit set does not (5).
    OpCase b{clear ? "BBC" : "BBS", (uint8_t)(row << 4 | 3), {0x20, 0x04}, {}, {{0x20, (uint8_t)(1 << bit)}}, {},
             {}, clear ? 5 : 7, (uint16_t)(clear ? kOrg + 3 : kOrg + 7)};
    cases.push_back(b);
  }
}

std::vector<OpCase> all_cases() {
  std::vector<OpCase> cases = {
      // Column 0: branches and flag operations.
      {"NOP", 0x00, {}, {}, {}, {}, {}, 2},
      {"BPL taken", 0x10, {0x05}, {}, {}, {}, {}, 4, kOrg + 7},
      {"BPL not taken", 0x10, {0x05}, {.psw = N}, {}, {.psw = N}, {}, 2},
      {"CLRP", 0x20, {}, {.psw = P | C}, {}, {.psw = C}, {}, 2},
      {"BMI taken back", 0x30, {0xFE}, {.psw = N}, {}, {.psw = N}, {}, 4, kOrg},
      {"SETP", 0x40, {}, {}, {}, {.psw = P}, {}, 2},
      {"BVC not taken", 0x50, {0x05}, {.psw = V}, {}, {.psw = V}, {}, 2},
      {"CLRC", 0x60, {}, {.psw = C | Z}, {}, {.psw = Z}, {}, 2},
      {"BVS taken", 0x70, {0x10}, {.psw = V}, {}, {.psw = V}, {}, 4, kOrg + 0x12},
      {"SETC", 0x80, {}, {}, {}, {.psw = C}, {}, 2},
      {"BCC taken far back", 0x90, {0x80}, {}, {}, {}, {}, 4, kOrg + 2 - 128},
      {"EI", 0xA0, {}, {}, {}, {.psw = I}, {}, 3 - 1},
      {"BCS taken", 0xB0, {0x01}, {.psw = C}, {}, {.psw = C}, {}, 4, kOrg + 3},
      {"DI", 0xC0, {}, {.psw = I | N}, {}, {.psw = N}, {}, 2},
      {"BNE taken", 0xD0, {0x02}, {}, {}, {}, {}, 4, kOrg + 4},
      {"BNE not taken", 0xD0, {0x02}, {.psw = Z}, {}, {.psw = Z}, {}, 2},
      {"CLRV", 0xE0, {}, {.psw = V | H | C}, {}, {.psw = C}, {}, 2},
      {"BEQ taken", 0xF0, {0x03}, {.psw = Z}, {}, {.psw = Z}, {}, 4, kOrg + 5},

      // Column A: memory bits and 16-bit operations.
      {"OR1 C,m.b", 0x0A, {0x34, 0x72}, {}, {{0x1234, 0x08}}, {.psw = C}, {}, 5},
      {"DECW", 0x1A, {0x20}, {}, {{0x20, 0x00}, {0x21, 0x01}}, {}, {{0x20, 0xFF}, {0x21, 0x00}}, 6},
      {"OR1 C,/m.b", 0x2A, {0x34, 0x72}, {}, {{0x1234, 0x00}}, {.psw = C}, {}, 5},
      {"INCW", 0x3A, {0x20}, {}, {{0x20, 0xFF}, {0x21, 0x7F}}, {.psw = N}, {{0x20, 0x00}, {0x21, 0x80}}, 6},
      {"INCW wraps in page 1", 0x3A, {0xFF}, {.psw = P}, {{0x1FF, 0xFF}, {0x100, 0x00}}, {.psw = P},
       {{0x1FF, 0x00}, {0x100, 0x01}, {0x200, 0x3A}}, 6},
      {"AND1 C,m.b", 0x4A, {0x34, 0x72}, {.psw = C}, {{0x1234, 0x00}}, {}, {}, 4},
      {"CMPW equal", 0x5A, {0x20}, {.a = 0x34, .y = 0x12}, {{0x20, 0x34}, {0x21, 0x12}},
       {.a = 0x34, .y = 0x12, .psw = Z | C}, {}, 4},
      {"AND1 C,/m.b", 0x6A, {0x34, 0x72}, {.psw = C}, {{0x1234, 0x00}}, {.psw = C}, {}, 4},
      {"ADDW half carry", 0x7A, {0x20}, {.a = 0xFF, .y = 0x0F, .psw = C}, {{0x20, 0x01}, {0x21, 0x00}},
       {.a = 0x00, .y = 0x10, .psw = H}, {}, 5},
      {"EOR1 C,m.b", 0x8A, {0x34, 0x72}, {.psw = C}, {{0x1234, 0x08}}, {}, {}, 5},
      {"SUBW", 0x9A, {0x20}, {.a = 0x00, .y = 0x10}, {{0x20, 0x01}, {0x21, 0x00}}, {.a = 0xFF, .y = 0x0F, .psw = C},
       {}, 5},
      {"MOV1 C,m.b", 0xAA, {0x34, 0x72}, {}, {{0x1234, 0x08}}, {.psw = C}, {}, 4},
      {"MOVW YA,d", 0xBA, {0x20}, {}, {{0x20, 0x00}, {0x21, 0x80}}, {.a = 0x00, .y = 0x80, .psw = N}, {}, 5},
      {"MOV1 m.b,C", 0xCA, {0x34, 0x72}, {.psw = C}, {{0x1234, 0x00}}, {.psw = C}, {{0x1234, 0x08}}, 6},
      {"MOVW d,YA", 0xDA, {0x20}, {.a = 0x34, .y = 0x12}, {}, {.a = 0x34, .y = 0x12}, {{0x20, 0x34}, {0x21, 0x12}},
       5},
      {"NOT1 m.b", 0xEA, {0x34, 0x72}, {}, {{0x1234, 0x09}}, {}, {{0x1234, 0x01}}, 5},
      {"MOV dd,ds", 0xFA, {0x21, 0x20}, {.psw = Z}, {{0x21, 0x99}}, {.psw = Z}, {{0x20, 0x99}}, 5},

      // Column B: direct-page read-modify-write and Y moves.
      {"ASL d", 0x0B, {0x20}, {}, {{0x20, 0x81}}, {.psw = C}, {{0x20, 0x02}}, 4},
      {"ASL d+X", 0x1B, {0x1E}, {.x = 2}, {{0x20, 0x40}}, {.x = 2, .psw = N}, {{0x20, 0x80}}, 5},
      {"ROL d", 0x2B, {0x20}, {.psw = C}, {{0x20, 0x80}}, {.psw = C}, {{0x20, 0x01}}, 4},
      {"ROL d+X", 0x3B, {0x1E}, {.x = 2}, {{0x20, 0x01}}, {.x = 2}, {{0x20, 0x02}}, 5},
      {"LSR d", 0x4B, {0x20}, {}, {{0x20, 0x01}}, {.psw = Z | C}, {{0x20, 0x00}}, 4},
      {"LSR d+X", 0x5B, {0x1E}, {.x = 2}, {{0x20, 0x80}}, {.x = 2}, {{0x20, 0x40}}, 5},
      {"ROR d", 0x6B, {0x20}, {.psw = C}, {{0x20, 0x02}}, {.psw = N}, {{0x20, 0x81}}, 4},
      {"ROR d+X", 0x7B, {0x1E}, {.x = 2}, {{0x20, 0x01}}, {.x = 2, .psw = Z | C}, {{0x20, 0x00}}, 5},
      {"DEC d", 0x8B, {0x20}, {}, {{0x20, 0x01}}, {.psw = Z}, {{0x20, 0x00}}, 4},
      {"DEC d+X", 0x9B, {0x1E}, {.x = 2}, {{0x20, 0x00}}, {.x = 2, .psw = N}, {{0x20, 0xFF}}, 5},
      {"INC d", 0xAB, {0x20}, {.psw = C}, {{0x20, 0xFF}}, {.psw = Z | C}, {{0x20, 0x00}}, 4},
      {"INC d+X", 0xBB, {0x1E}, {.x = 2}, {{0x20, 0x7F}}, {.x = 2, .psw = N}, {{0x20, 0x80}}, 5},
      {"MOV d,Y", 0xCB, {0x20}, {.y = 0x55}, {}, {.y = 0x55}, {{0x20, 0x55}}, 4},
      {"MOV d+X,Y", 0xDB, {0x1E}, {.x = 2, .y = 0x66}, {}, {.x = 2, .y = 0x66}, {{0x20, 0x66}}, 5},
      {"MOV Y,d", 0xEB, {0x20}, {}, {{0x20, 0x80}}, {.y = 0x80, .psw = N}, {}, 3},
      {"MOV Y,d+X", 0xFB, {0x1E}, {.x = 2, .y = 5}, {{0x20, 0x00}}, {.x = 2, .psw = Z}, {}, 4},

      // Column C: absolute read-modify-write, accumulator shifts, Y.
      {"ASL !a", 0x0C, {0x34, 0x12}, {}, {{0x1234, 0x01}}, {}, {{0x1234, 0x02}}, 5},
      {"ASL A", 0x1C, {}, {.a = 0x80}, {}, {.psw = Z | C}, {}, 2},
      {"ROL !a", 0x2C, {0x34, 0x12}, {.psw = C}, {{0x1234, 0x40}}, {.psw = N}, {{0x1234, 0x81}}, 5},
      {"ROL A", 0x3C, {}, {.a = 0x01}, {}, {.a = 0x02}, {}, 2},
      {"LSR !a", 0x4C, {0x34, 0x12}, {}, {{0x1234, 0x02}}, {}, {{0x1234, 0x01}}, 5},
      {"LSR A", 0x5C, {}, {.a = 0x03}, {}, {.a = 0x01, .psw = C}, {}, 2},
      {"ROR !a", 0x6C, {0x34, 0x12}, {}, {{0x1234, 0x01}}, {.psw = Z | C}, {{0x1234, 0x00}}, 5},
      {"ROR A", 0x7C, {}, {.psw = C}, {}, {.a = 0x80, .psw = N}, {}, 2},
      {"DEC !a", 0x8C, {0x34, 0x12}, {}, {{0x1234, 0x80}}, {}, {{0x1234, 0x7F}}, 5},
      {"DEC A", 0x9C, {}, {.a = 0x01}, {}, {.psw = Z}, {}, 2},
      {"INC !a", 0xAC, {0x34, 0x12}, {}, {{0x1234, 0x10}}, {}, {{0x1234, 0x11}}, 5},
      {"INC A", 0xBC, {}, {.a = 0xFF}, {}, {.psw = Z}, {}, 2},
      {"MOV !a,Y", 0xCC, {0x34, 0x12}, {.y = 0x42}, {}, {.y = 0x42}, {{0x1234, 0x42}}, 5},
      {"DEC Y", 0xDC, {}, {}, {}, {.y = 0xFF, .psw = N}, {}, 2},
      {"MOV Y,!a", 0xEC, {0x34, 0x12}, {}, {{0x1234, 0x11}}, {.y = 0x11}, {}, 4},
      {"INC Y", 0xFC, {}, {.y = 0x7F}, {}, {.y = 0x80, .psw = N}, {}, 2},

      // Column D: stack and register moves.
      {"PUSH PSW", 0x0D, {}, {.psw = 0xC3}, {}, {.sp = 0xEE, .psw = 0xC3}, {{0x01EF, 0xC3}}, 4},
      {"DEC X", 0x1D, {}, {.x = 1}, {}, {.psw = Z}, {}, 2},
      {"PUSH A", 0x2D, {}, {.a = 0x12}, {}, {.a = 0x12, .sp = 0xEE}, {{0x01EF, 0x12}}, 4},
      {"INC X", 0x3D, {}, {.x = 0xFF}, {}, {.psw = Z}, {}, 2},
      {"PUSH X", 0x4D, {}, {.x = 0x34}, {}, {.x = 0x34, .sp = 0xEE}, {{0x01EF, 0x34}}, 4},
      {"MOV X,A", 0x5D, {}, {.a = 0x80}, {}, {.a = 0x80, .x = 0x80, .psw = N}, {}, 2},
      {"PUSH Y", 0x6D, {}, {.y = 0x56}, {}, {.y = 0x56, .sp = 0xEE}, {{0x01EF, 0x56}}, 4},
      {"MOV A,X", 0x7D, {}, {.a = 5}, {}, {.psw = Z}, {}, 2},
      {"MOV Y,#", 0x8D, {0x00}, {.y = 3}, {}, {.psw = Z}, {}, 2},
      {"MOV X,SP", 0x9D, {}, {}, {}, {.x = 0xEF, .psw = N}, {}, 2},
      {"CMP Y,#", 0xAD, {0x10}, {.y = 0x10}, {}, {.y = 0x10, .psw = Z | C}, {}, 2},
      {"MOV SP,X", 0xBD, {}, {.x = 0x30, .psw = Z}, {}, {.x = 0x30, .sp = 0x30, .psw = Z}, {}, 2},
      {"MOV X,#", 0xCD, {0x80}, {}, {}, {.x = 0x80, .psw = N}, {}, 2},
      {"MOV A,Y", 0xDD, {}, {.y = 0x01}, {}, {.a = 0x01, .y = 0x01}, {}, 2},
      {"NOTC", 0xED, {}, {}, {}, {.psw = C}, {}, 3},
      {"MOV Y,A", 0xFD, {}, {.y = 9}, {}, {.psw = Z}, {}, 2},

      // Column E: test-and-set, compares, CBNE/DBNZ, pops, DIV, DAS.
      {"TSET1", 0x0E, {0x34, 0x12}, {.a = 0x0F}, {{0x1234, 0xF0}}, {.a = 0x0F}, {{0x1234, 0xFF}}, 6},
      {"CMP X,!a", 0x1E, {0x34, 0x12}, {.x = 0x20}, {{0x1234, 0x10}}, {.x = 0x20, .psw = C}, {}, 4},
      {"CBNE taken", 0x2E, {0x20, 0x03}, {.a = 1}, {{0x20, 2}}, {.a = 1}, {}, 7, kOrg + 6},
      {"CMP X,d", 0x3E, {0x20}, {.x = 0x10}, {{0x20, 0x20}}, {.x = 0x10, .psw = N}, {}, 3},
      {"TCLR1", 0x4E, {0x34, 0x12}, {.a = 0x0F}, {{0x1234, 0xFF}}, {.a = 0x0F}, {{0x1234, 0xF0}}, 6},
      {"CMP Y,!a", 0x5E, {0x34, 0x12}, {.y = 0x80}, {{0x1234, 0x80}}, {.y = 0x80, .psw = Z | C}, {}, 4},
      {"DBNZ d not taken", 0x6E, {0x20, 0xFD}, {}, {{0x20, 1}}, {}, {{0x20, 0}}, 5},
      {"DBNZ d taken", 0x6E, {0x20, 0xFD}, {}, {{0x20, 2}}, {}, {{0x20, 1}}, 7, kOrg},
      {"CMP Y,d", 0x7E, {0x20}, {}, {{0x20, 0x01}}, {.psw = N}, {}, 3},
      {"POP PSW", 0x8E, {}, {}, {{0x01F0, 0xFF}}, {.sp = 0xF0, .psw = 0xFF}, {}, 4},
      {"DIV", 0x9E, {}, {.a = 0x23, .x = 0x10, .y = 0x01}, {}, {.a = 0x12, .x = 0x10, .y = 0x03, .psw = H}, {}, 12},
      {"DIV by zero", 0x9E, {}, {.a = 0x42}, {}, {.a = 0xFF, .y = 0x42, .psw = N | V | H}, {}, 12},
      {"DIV quotient 256", 0x9E, {}, {.x = 0x10, .y = 0x10}, {}, {.x = 0x10, .psw = V | H | Z}, {}, 12},
      {"DIV overflow region", 0x9E, {}, {.x = 0x10, .y = 0x40}, {}, {.a = 0xDD, .x = 0x10, .y = 0x30, .psw = N | V | H},
       {}, 12},
      {"POP A", 0xAE, {}, {}, {{0x01F0, 0x77}}, {.a = 0x77, .sp = 0xF0}, {}, 4},
      {"DAS", 0xBE, {}, {.a = 0x0F, .psw = C}, {}, {.a = 0x09, .psw = C}, {}, 3},
      {"POP X", 0xCE, {}, {}, {{0x01F0, 0x88}}, {.x = 0x88, .sp = 0xF0}, {}, 4},
      {"CBNE d+X not taken", 0xDE, {0x1E, 0x10}, {.a = 5, .x = 2}, {{0x20, 5}}, {.a = 5, .x = 2}, {}, 6},
      {"POP Y", 0xEE, {}, {}, {{0x01F0, 0x99}}, {.y = 0x99, .sp = 0xF0}, {}, 4},
      {"DBNZ Y taken", 0xFE, {0x04}, {.y = 2}, {}, {.y = 1}, {}, 6, kOrg + 6},

      // Column F: BRK, jumps, calls, returns and the rest.
      {"BRK", 0x0F, {}, {.psw = I | C}, {{0xFFDE, 0x00}, {0xFFDF, 0x30}}, {.sp = 0xEC, .psw = B | C},
       {{0x01EF, 0x02}, {0x01EE, 0x01}, {0x01ED, I | C}}, 8, 0x3000},
      {"JMP [!a+X]", 0x1F, {0x30, 0x12}, {.x = 4}, {{0x1234, 0x78}, {0x1235, 0x56}}, {.x = 4}, {}, 6, 0x5678},
      {"BRA", 0x2F, {0x10}, {}, {}, {}, {}, 4, kOrg + 0x12},
      {"CALL", 0x3F, {0x56, 0x34}, {}, {}, {.sp = 0xED}, {{0x01EF, 0x02}, {0x01EE, 0x03}}, 8, 0x3456},
      {"PCALL", 0x4F, {0x20}, {}, {}, {.sp = 0xED}, {{0x01EF, 0x02}, {0x01EE, 0x02}}, 6, 0xFF20},
      {"JMP !a", 0x5F, {0x34, 0x12}, {}, {}, {}, {}, 3, 0x1234},
      {"RET", 0x6F, {}, {.sp = 0xED}, {{0x01EE, 0x34}, {0x01EF, 0x12}}, {}, {}, 5, 0x1234},
      {"RETI", 0x7F, {}, {.sp = 0xEC}, {{0x01ED, 0x83}, {0x01EE, 0x34}, {0x01EF, 0x12}}, {.psw = 0x83}, {}, 6,
       0x1234},
      {"MOV d,#", 0x8F, {0x5A, 0x20}, {}, {}, {}, {{0x20, 0x5A}}, 5},
      {"XCN", 0x9F, {}, {.a = 0x12}, {}, {.a = 0x21}, {}, 5},
      {"MOV (X)+,A", 0xAF, {}, {.a = 0x33, .x = 0x20}, {}, {.a = 0x33, .x = 0x21}, {{0x20, 0x33}}, 4},
      {"MOV A,(X)+", 0xBF, {}, {.x = 0x20}, {{0x20, 0x80}}, {.a = 0x80, .x = 0x21, .psw = N}, {}, 4},
      {"MUL", 0xCF, {}, {.a = 0x34, .y = 0x12}, {}, {.a = 0xA8, .y = 0x03}, {}, 9},
      {"DAA", 0xDF, {}, {.a = 0x9A}, {}, {.a = 0x00, .psw = Z | C}, {}, 3},
      {"SLEEP", 0xEF, {}, {}, {}, {}, {}, 3, 0, true},
      {"STOP", 0xFF, {}, {}, {}, {}, {}, 3, 0, true},

      // Compares of X with immediates and the direct page on page 1.
      {"CMP X,#", 0xC8, {0x01}, {.x = 0x00}, {}, {.psw = N}, {}, 2},
      {"MOV A,d on page 1", 0xE4, {0x20}, {.psw = P}, {{0x0120, 0x44}, {0x0020, 0x11}}, {.a = 0x44, .psw = P}, {}, 3},
      {"BBC taken", 0x13, {0x20, 0x04}, {}, {{0x20, 0xFE}}, {}, {}, 7, kOrg + 7},
  };
  add_alu_cases(cases);
  add_move_cases(cases);
  add_bit_cases(cases);
  return cases;
}

class SpcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    apu = apu_init();
    apu_reset(apu);
    apu->ipl_mapped = 0;  // the vectors at $FFxx come from RAM in these cases
  }
  void TearDown() override { apu_free(apu); }
  Apu *apu = nullptr;
};

TEST_F(SpcTest, EveryOpcodeFromTheTable) {
  std::set<int> covered;
  for (const OpCase &c : all_cases()) {
    SCOPED_TRACE(testing::Message() << c.name << " $" << std::hex << (int)c.op);
    apu_reset(apu);
    apu->ipl_mapped = 0;
    Spc *s = apu->spc;
    for (const auto &[addr, value] : c.mem_in) apu->sound_ram[addr] = value;
    apu->sound_ram[kOrg] = c.op;
    for (size_t i = 0; i < c.operands.size(); i++) apu->sound_ram[kOrg + 1 + i] = c.operands[i];
    s->a = c.in.a;
    s->x = c.in.x;
    s->y = c.in.y;
    s->sp = c.in.sp;
    spc_setPsw(s, c.in.psw);
    s->pc = kOrg;
    int cycles = spc_runOpcode(s);
    EXPECT_EQ(cycles, c.cycles);
    EXPECT_EQ(s->a, c.out.a);
    EXPECT_EQ(s->x, c.out.x);
    EXPECT_EQ(s->y, c.out.y);
    EXPECT_EQ(s->sp, c.out.sp);
    EXPECT_EQ(spc_getPsw(s), c.out.psw);
    uint16_t pc = c.pc ? c.pc : (uint16_t)(kOrg + 1 + c.operands.size());
    EXPECT_EQ(s->pc, pc);
    EXPECT_EQ(s->stopped != 0, c.stops);
    for (const auto &[addr, value] : c.mem_out) EXPECT_EQ(apu->sound_ram[addr], value) << "at $" << addr;
    covered.insert(c.op);
  }
  EXPECT_EQ(covered.size(), 256u) << "opcodes without a case";
}

TEST_F(SpcTest, ResetStartsInTheBootProgram) {
  apu_reset(apu);
  EXPECT_EQ(apu->spc->pc, 0xFFC0);
  EXPECT_EQ(apu_cpuRead(apu, 0xFFC0), 0xCD);  // MOV X,#$EF
}

TEST_F(SpcTest, StoreReadsTheDestinationFirst) {
  // MOV $FD,A: the read clears timer 0's counter, then RAM takes A.
  apu->timers[0].counter = 5;
  apu->sound_ram[0x200] = 0xC4;
  apu->sound_ram[0x201] = 0xFD;
  apu->spc->pc = 0x200;
  apu->spc->a = 0x77;
  spc_runOpcode(apu->spc);
  EXPECT_EQ(apu->timers[0].counter, 0);
  EXPECT_EQ(apu->sound_ram[0xFD], 0x77);
  // MOV (X)+,A writes without reading: the counter survives.
  apu->timers[1].counter = 3;
  apu->sound_ram[0x202] = 0xAF;
  apu->spc->x = 0xFE;
  spc_runOpcode(apu->spc);
  EXPECT_EQ(apu->timers[1].counter, 3);
}

TEST_F(SpcTest, StoppedCoreIdlesOneCycleUntilReset) {
  apu->sound_ram[0x200] = 0xFF;
  apu->spc->pc = 0x200;
  EXPECT_EQ(spc_runOpcode(apu->spc), 3);
  EXPECT_EQ(spc_runOpcode(apu->spc), 1);
  EXPECT_EQ(apu->spc->pc, 0x201);
  apu->ipl_mapped = 1;
  spc_reset(apu->spc);
  EXPECT_EQ(apu->spc->stopped, 0);
}

}  // namespace
