// The SPC700 core: one switch over the opcode, addressing and ALU work in small
// inline helpers; every memory access goes through the sound unit's bus. Called
// by the sound unit's stepper (apu_cycle, apu_runCycles_native) once per
// instruction. Keeps an optional trace (HALYARD_SPC_TRACE) dumped when it halts.
#include "console/spc.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "base/env_switch.h"
#include "base/serializer.h"
#include "console/apu.h"

static_assert(offsetof(Spc, stopped) + 1 - offsetof(Spc, a) == kSpcSaveBlockSize, "core save block layout");
static_assert(offsetof(Spc, pc) - offsetof(Spc, a) == 4, "core save block layout");

static const uint8_t kCyclesPerOpcode[256] = {
    2, 8, 4, 5, 3, 4, 3, 6, 2, 6, 5, 4, 5, 4, 6, 8,  // $0x
    2, 8, 4, 5, 4, 5, 5, 6, 5, 5, 6, 5, 2, 2, 4, 6,  // $1x
    2, 8, 4, 5, 3, 4, 3, 6, 2, 6, 5, 4, 5, 4, 5, 4,  // $2x
    2, 8, 4, 5, 4, 5, 5, 6, 5, 5, 6, 5, 2, 2, 3, 8,  // $3x
    2, 8, 4, 5, 3, 4, 3, 6, 2, 6, 4, 4, 5, 4, 6, 6,  // $4x
    2, 8, 4, 5, 4, 5, 5, 6, 5, 5, 4, 5, 2, 2, 4, 3,  // $5x
    2, 8, 4, 5, 3, 4, 3, 6, 2, 6, 4, 4, 5, 4, 5, 5,  // $6x
    2, 8, 4, 5, 4, 5, 5, 6, 5, 5, 5, 5, 2, 2, 3, 6,  // $7x
    2, 8, 4, 5, 3, 4, 3, 6, 2, 6, 5, 4, 5, 2, 4, 5,  // $8x
    2, 8, 4, 5, 4, 5, 5, 6, 5, 5, 5, 5, 2, 2, 12, 5,  // $9x
    2, 8, 4, 5, 3, 4, 3, 6, 2, 6, 4, 4, 5, 2, 4, 4,  // $Ax
    2, 8, 4, 5, 4, 5, 5, 6, 5, 5, 5, 5, 2, 2, 3, 4,  // $Bx
    2, 8, 4, 5, 4, 5, 4, 7, 2, 5, 6, 4, 5, 2, 4, 9,  // $Cx
    2, 8, 4, 5, 5, 6, 6, 7, 4, 5, 5, 5, 2, 2, 6, 3,  // $Dx
    2, 8, 4, 5, 3, 4, 3, 6, 2, 4, 5, 3, 4, 3, 4, 3,  // $Ex
    2, 8, 4, 5, 4, 5, 5, 6, 3, 4, 5, 4, 2, 2, 4, 3,  // $Fx
};

// Instruction trace, process-wide.
static EnvSwitch s_spc_trace_switch("HALYARD_SPC_TRACE");
static uint16_t s_spc_trace_pc[65536];
static uint8_t s_spc_trace_op[65536];
static uint32_t s_spc_trace_head = 0;
static uint32_t s_spc_trace_count = 0;

Spc *spc_init(Apu *apu) {
  Spc *spc = (Spc *)calloc(1, sizeof(Spc));
  if (spc) spc->apu = apu;
  return spc;
}

void spc_free(Spc *spc) { free(spc); }

// --- Bus and addressing ---

// Sound RAM and the boot program are read and written in place; only the I/O
// registers ($F0-$FF) go through the sound unit's bus.
static inline uint8_t rd(Spc *s, uint16_t a) {
  if ((uint16_t)(a - 0xF0) < 0x10) return apu_cpuRead(s->apu, a);
  if (a >= 0xFFC0 && s->apu->ipl_mapped) return kApuBootRom[a - 0xFFC0];
  return s->apu->sound_ram[a];
}
static inline void wr(Spc *s, uint16_t a, uint8_t v) {
  if ((uint16_t)(a - 0xF0) >= 0x10)
    s->apu->sound_ram[a] = v;
  else
    apu_cpuWrite(s->apu, a, v);
}
static inline uint8_t fetch(Spc *s) { return rd(s, s->pc++); }
static inline uint16_t fetch16(Spc *s) {
  uint16_t lo = fetch(s);
  return (uint16_t)(lo | fetch(s) << 8);
}
static inline uint16_t dp(Spc *s, uint8_t off) { return (uint16_t)((s->p ? 0x100 : 0) | off); }
static inline uint16_t rd16_dp(Spc *s, uint8_t off) {
  uint16_t lo = rd(s, dp(s, off));
  return (uint16_t)(lo | rd(s, dp(s, (uint8_t)(off + 1))) << 8);
}
static inline uint16_t rd16(Spc *s, uint16_t a) {
  uint16_t lo = rd(s, a);
  return (uint16_t)(lo | rd(s, (uint16_t)(a + 1)) << 8);
}
static inline void push(Spc *s, uint8_t v) { wr(s, (uint16_t)(0x100 | s->sp--), v); }
static inline uint8_t pull(Spc *s) { return rd(s, (uint16_t)(0x100 | ++s->sp)); }

// Effective addresses of the addressing modes (operands fetched here).
static inline uint16_t ea_d(Spc *s) { return dp(s, fetch(s)); }
static inline uint16_t ea_dx(Spc *s) { return dp(s, (uint8_t)(fetch(s) + s->x)); }
static inline uint16_t ea_dy(Spc *s) { return dp(s, (uint8_t)(fetch(s) + s->y)); }
static inline uint16_t ea_abs(Spc *s) { return fetch16(s); }
static inline uint16_t ea_absx(Spc *s) { return (uint16_t)(fetch16(s) + s->x); }
static inline uint16_t ea_absy(Spc *s) { return (uint16_t)(fetch16(s) + s->y); }
static inline uint16_t ea_ix(Spc *s) { return dp(s, s->x); }
static inline uint16_t ea_iy(Spc *s) { return dp(s, s->y); }
static inline uint16_t ea_idx(Spc *s) { return rd16_dp(s, (uint8_t)(fetch(s) + s->x)); }  // [d+X]
static inline uint16_t ea_idy(Spc *s) { return (uint16_t)(rd16_dp(s, fetch(s)) + s->y); }  // [d]+Y

// --- Flags and ALU ---

uint8_t spc_getPsw(const Spc *s) {
  return (uint8_t)(s->n << 7 | s->v << 6 | s->p << 5 | s->b << 4 | s->h << 3 | s->i << 2 | s->z << 1 | s->c);
}

void spc_setPsw(Spc *s, uint8_t v) {
  s->n = (v >> 7) & 1;
  s->v = (v >> 6) & 1;
  s->p = (v >> 5) & 1;
  s->b = (v >> 4) & 1;
  s->h = (v >> 3) & 1;
  s->i = (v >> 2) & 1;
  s->z = (v >> 1) & 1;
  s->c = v & 1;
}

static inline uint8_t nz(Spc *s, uint8_t v) {
  s->z = v == 0;
  s->n = v >> 7;
  return v;
}
static inline void nz16(Spc *s, uint16_t v) {
  s->z = v == 0;
  s->n = v >> 15;
}
static inline uint8_t op_or(Spc *s, uint8_t a, uint8_t b) { return nz(s, a | b); }
static inline uint8_t op_and(Spc *s, uint8_t a, uint8_t b) { return nz(s, a & b); }
static inline uint8_t op_eor(Spc *s, uint8_t a, uint8_t b) { return nz(s, a ^ b); }
static inline uint8_t op_adc(Spc *s, uint8_t a, uint8_t b) {
  int r = a + b + s->c;
  s->v = (~(a ^ b) & (a ^ r) & 0x80) != 0;
  s->h = ((a & 15) + (b & 15) + s->c) > 15;
  s->c = r > 255;
  return nz(s, (uint8_t)r);
}
static inline uint8_t op_sbc(Spc *s, uint8_t a, uint8_t b) { return op_adc(s, a, (uint8_t)~b); }
static inline uint8_t op_cmp(Spc *s, uint8_t a, uint8_t b) {
  s->c = a >= b;
  nz(s, (uint8_t)(a - b));
  return a;  // compare writes nothing back
}
static inline uint8_t op_asl(Spc *s, uint8_t v) {
  s->c = v >> 7;
  return nz(s, (uint8_t)(v << 1));
}
static inline uint8_t op_rol(Spc *s, uint8_t v) {
  uint8_t c = s->c;
  s->c = v >> 7;
  return nz(s, (uint8_t)(v << 1 | c));
}
static inline uint8_t op_lsr(Spc *s, uint8_t v) {
  s->c = v & 1;
  return nz(s, v >> 1);
}
static inline uint8_t op_ror(Spc *s, uint8_t v) {
  uint8_t c = s->c;
  s->c = v & 1;
  return nz(s, (uint8_t)(v >> 1 | c << 7));
}
static inline uint8_t op_inc(Spc *s, uint8_t v) { return nz(s, (uint8_t)(v + 1)); }
static inline uint8_t op_dec(Spc *s, uint8_t v) { return nz(s, (uint8_t)(v - 1)); }

typedef uint8_t (*AluFn)(Spc *, uint8_t, uint8_t);
typedef uint8_t (*ShiftFn)(Spc *, uint8_t);

// A op= memory.
static inline void alu_a(Spc *s, AluFn f, uint16_t ea) { s->a = f(s, s->a, rd(s, ea)); }
// Memory-to-memory: read source, read destination, write destination (not for CMP).
static inline void alu_mm(Spc *s, AluFn f, uint16_t dst, uint8_t src, bool write) {
  uint8_t r = f(s, rd(s, dst), src);
  if (write) wr(s, dst, r);
}
static inline void rmw(Spc *s, ShiftFn f, uint16_t ea) { wr(s, ea, f(s, rd(s, ea))); }
// Store with the destination read first (the chip's dummy read).
static inline void store(Spc *s, uint16_t ea, uint8_t v) {
  rd(s, ea);
  wr(s, ea, v);
}
static inline void branch(Spc *s, bool take) {
  int8_t off = (int8_t)fetch(s);
  if (take) {
    s->pc = (uint16_t)(s->pc + off);
    s->opcode_cycles += 2;
  }
}

void spc_adcm(Spc *s, uint16_t dst, uint16_t src) {
  uint8_t v = rd(s, src);
  wr(s, dst, op_adc(s, rd(s, dst), v));
}

void spc_sbcm(Spc *s, uint16_t dst, uint16_t src) {
  uint8_t v = rd(s, src);
  wr(s, dst, op_sbc(s, rd(s, dst), v));
}

static inline uint16_t ya(Spc *s) { return (uint16_t)(s->y << 8 | s->a); }
static inline void set_ya(Spc *s, uint16_t v) {
  s->a = (uint8_t)v;
  s->y = (uint8_t)(v >> 8);
}
// 16-bit add with the carry out of bit 11 as H (ADDW; SUBW adds the complement plus 1).
static uint16_t add16(Spc *s, uint16_t a, uint16_t b, int carry) {
  uint32_t r = (uint32_t)a + b + carry;
  s->h = ((a & 0xFFF) + (b & 0xFFF) + carry) > 0xFFF;
  s->v = (~(a ^ b) & (a ^ r) & 0x8000) != 0;
  s->c = r > 0xFFFF;
  nz16(s, (uint16_t)r);
  return (uint16_t)r;
}

static void div_ya(Spc *s) {
  uint32_t yva = ya(s), x = s->x;
  s->h = (s->y & 15) >= (x & 15);
  s->v = s->y >= x;
  if (s->y < (x << 1)) {
    s->a = (uint8_t)(yva / x);
    s->y = (uint8_t)(yva % x);
  } else {  // the chip's result in the overflow region (X = 0 included)
    s->a = (uint8_t)(255 - (yva - (x << 9)) / (256 - x));
    s->y = (uint8_t)(x + (yva - (x << 9)) % (256 - x));
  }
  nz(s, s->a);
}

// Memory bit operand: 13-bit address and bit number.
static inline void mbit(Spc *s, uint16_t *addr, uint8_t *bit) {
  uint16_t w = fetch16(s);
  *addr = w & 0x1FFF;
  *bit = (uint8_t)(w >> 13);
}

static void call(Spc *s, uint16_t target) {
  push(s, (uint8_t)(s->pc >> 8));
  push(s, (uint8_t)s->pc);
  s->pc = target;
}

// The shared ALU block: OR/AND/EOR/CMP/ADC/SBC in their eleven addressing modes
// (rows $0-$B, columns 4-9), one copy per operation so that it is inlined.
template <AluFn f>
static inline void alu_block(Spc *s, uint8_t row, uint8_t col) {
  constexpr bool write = f != op_cmp;
  if ((row & 1) == 0) {
    switch (col) {
      case 4: alu_a(s, f, ea_d(s)); return;
      case 5: alu_a(s, f, ea_abs(s)); return;
      case 6: alu_a(s, f, ea_ix(s)); return;
      case 7: alu_a(s, f, ea_idx(s)); return;
      case 8: s->a = f(s, s->a, fetch(s)); return;
      default: {  // dd, ds
        uint8_t src = rd(s, ea_d(s));
        alu_mm(s, f, ea_d(s), src, write);
        return;
      }
    }
  }
  switch (col) {
    case 4: alu_a(s, f, ea_dx(s)); return;
    case 5: alu_a(s, f, ea_absx(s)); return;
    case 6: alu_a(s, f, ea_absy(s)); return;
    case 7: alu_a(s, f, ea_idy(s)); return;
    case 8: {  // d, #imm
      uint8_t imm = fetch(s);
      alu_mm(s, f, ea_d(s), imm, write);
      return;
    }
    default: {  // (X), (Y)
      uint8_t src = rd(s, ea_iy(s));
      alu_mm(s, f, ea_ix(s), src, write);
      return;
    }
  }
}

// One short case per opcode; the ALU columns (rows $0-$B, columns 4-9) share helpers.
void spc_doOpcode(Spc *s, uint8_t op) {
  uint8_t col = op & 15, row = op >> 4;
  uint16_t ea, w;
  uint8_t v, bit;
  // One jump over all 256 opcodes: the shared blocks take their rows and columns.
  // clang-format off
#define SPC_ALU_PAIR(r)                                                                                  \
  case r | 0x04: case r | 0x05: case r | 0x06: case r | 0x07: case r | 0x08: case r | 0x09:            \
  case r | 0x14: case r | 0x15: case r | 0x16: case r | 0x17: case r | 0x18: case r | 0x19
#define SPC_COLUMN(c)                                                                                     \
  case 0x00 | c: case 0x10 | c: case 0x20 | c: case 0x30 | c: case 0x40 | c: case 0x50 | c:             \
  case 0x60 | c: case 0x70 | c: case 0x80 | c: case 0x90 | c: case 0xA0 | c: case 0xB0 | c:             \
  case 0xC0 | c: case 0xD0 | c: case 0xE0 | c: case 0xF0 | c
  switch (op) {
    SPC_ALU_PAIR(0x00) : alu_block<op_or>(s, row, col); return;
    SPC_ALU_PAIR(0x20) : alu_block<op_and>(s, row, col); return;
    SPC_ALU_PAIR(0x40) : alu_block<op_eor>(s, row, col); return;
    SPC_ALU_PAIR(0x60) : alu_block<op_cmp>(s, row, col); return;
    SPC_ALU_PAIR(0x80) : alu_block<op_adc>(s, row, col); return;
    SPC_ALU_PAIR(0xA0) : alu_block<op_sbc>(s, row, col); return;

    // TCALL n, SET1/CLR1 d.b and BBS/BBC d.b in columns 1-3.
    SPC_COLUMN(0x01) : call(s, rd16(s, (uint16_t)(0xFFDE - 2 * row))); return;
    // clang-format on
    SPC_COLUMN(0x02) : {
      ea = ea_d(s);
      uint8_t mask = (uint8_t)(1 << (row >> 1));
      v = rd(s, ea);
      wr(s, ea, (row & 1) ? (uint8_t)(v & ~mask) : (uint8_t)(v | mask));
      return;
    }
    SPC_COLUMN(0x03) : {
      v = rd(s, ea_d(s));
      bool set = (v >> (row >> 1)) & 1;
      branch(s, (row & 1) ? !set : set);
      return;
    }
#undef SPC_ALU_PAIR
#undef SPC_COLUMN

    // Column 0: flag branches and flag operations.
    case 0x00: return;  // NOP
    case 0x10: branch(s, !s->n); return;
    case 0x20: s->p = 0; return;
    case 0x30: branch(s, s->n); return;
    case 0x40: s->p = 1; return;
    case 0x50: branch(s, !s->v); return;
    case 0x60: s->c = 0; return;
    case 0x70: branch(s, s->v); return;
    case 0x80: s->c = 1; return;
    case 0x90: branch(s, !s->c); return;
    case 0xA0: s->i = 1; return;
    case 0xB0: branch(s, s->c); return;
    case 0xC0: s->i = 0; return;
    case 0xD0: branch(s, !s->z); return;
    case 0xE0: s->v = 0, s->h = 0; return;
    case 0xF0: branch(s, s->z); return;

    // Memory-bit operations.
    case 0x0A: mbit(s, &ea, &bit); s->c |= (rd(s, ea) >> bit) & 1; return;
    case 0x2A: mbit(s, &ea, &bit); s->c |= !((rd(s, ea) >> bit) & 1); return;
    case 0x4A: mbit(s, &ea, &bit); s->c &= (rd(s, ea) >> bit) & 1; return;
    case 0x6A: mbit(s, &ea, &bit); s->c &= !((rd(s, ea) >> bit) & 1); return;
    case 0x8A: mbit(s, &ea, &bit); s->c ^= (rd(s, ea) >> bit) & 1; return;
    case 0xAA: mbit(s, &ea, &bit); s->c = (rd(s, ea) >> bit) & 1; return;
    case 0xCA:
      mbit(s, &ea, &bit);
      v = rd(s, ea);
      wr(s, ea, s->c ? (uint8_t)(v | 1 << bit) : (uint8_t)(v & ~(1 << bit)));
      return;
    case 0xEA: mbit(s, &ea, &bit); v = rd(s, ea); wr(s, ea, (uint8_t)(v ^ 1 << bit)); return;

    // Shifts, rotates, increments and decrements.
    case 0x0B: rmw(s, op_asl, ea_d(s)); return;
    case 0x0C: rmw(s, op_asl, ea_abs(s)); return;
    case 0x1B: rmw(s, op_asl, ea_dx(s)); return;
    case 0x1C: s->a = op_asl(s, s->a); return;
    case 0x2B: rmw(s, op_rol, ea_d(s)); return;
    case 0x2C: rmw(s, op_rol, ea_abs(s)); return;
    case 0x3B: rmw(s, op_rol, ea_dx(s)); return;
    case 0x3C: s->a = op_rol(s, s->a); return;
    case 0x4B: rmw(s, op_lsr, ea_d(s)); return;
    case 0x4C: rmw(s, op_lsr, ea_abs(s)); return;
    case 0x5B: rmw(s, op_lsr, ea_dx(s)); return;
    case 0x5C: s->a = op_lsr(s, s->a); return;
    case 0x6B: rmw(s, op_ror, ea_d(s)); return;
    case 0x6C: rmw(s, op_ror, ea_abs(s)); return;
    case 0x7B: rmw(s, op_ror, ea_dx(s)); return;
    case 0x7C: s->a = op_ror(s, s->a); return;
    case 0x8B: rmw(s, op_dec, ea_d(s)); return;
    case 0x8C: rmw(s, op_dec, ea_abs(s)); return;
    case 0x9B: rmw(s, op_dec, ea_dx(s)); return;
    case 0x9C: s->a = op_dec(s, s->a); return;
    case 0xAB: rmw(s, op_inc, ea_d(s)); return;
    case 0xAC: rmw(s, op_inc, ea_abs(s)); return;
    case 0xBB: rmw(s, op_inc, ea_dx(s)); return;
    case 0xBC: s->a = op_inc(s, s->a); return;
    case 0x1D: s->x = op_dec(s, s->x); return;
    case 0x3D: s->x = op_inc(s, s->x); return;
    case 0xDC: s->y = op_dec(s, s->y); return;
    case 0xFC: s->y = op_inc(s, s->y); return;

    // Compares of X and Y.
    case 0x1E: op_cmp(s, s->x, rd(s, ea_abs(s))); return;
    case 0x3E: op_cmp(s, s->x, rd(s, ea_d(s))); return;
    case 0x5E: op_cmp(s, s->y, rd(s, ea_abs(s))); return;
    case 0x7E: op_cmp(s, s->y, rd(s, ea_d(s))); return;
    case 0xAD: op_cmp(s, s->y, fetch(s)); return;
    case 0xC8: op_cmp(s, s->x, fetch(s)); return;

    // 16-bit operations.
    case 0x1A:
    case 0x3A: {  // DECW / INCW d
      uint8_t off = fetch(s);
      w = rd16_dp(s, off);
      w = (uint16_t)(op == 0x3A ? w + 1 : w - 1);
      wr(s, dp(s, off), (uint8_t)w);
      wr(s, dp(s, (uint8_t)(off + 1)), (uint8_t)(w >> 8));
      nz16(s, w);
      return;
    }
    case 0x5A: {  // CMPW YA, d
      w = rd16_dp(s, fetch(s));
      uint16_t r = (uint16_t)(ya(s) - w);
      s->c = ya(s) >= w;
      nz16(s, r);
      return;
    }
    case 0x7A: w = rd16_dp(s, fetch(s)); set_ya(s, add16(s, ya(s), w, 0)); return;
    case 0x9A: w = rd16_dp(s, fetch(s)); set_ya(s, add16(s, ya(s), (uint16_t)~w, 1)); return;
    case 0xBA: w = rd16_dp(s, fetch(s)); set_ya(s, w); nz16(s, w); return;
    case 0xDA: {  // MOVW d, YA: reads the low byte first
      uint8_t off = fetch(s);
      rd(s, dp(s, off));
      wr(s, dp(s, off), s->a);
      wr(s, dp(s, (uint8_t)(off + 1)), s->y);
      return;
    }

    // Test-and-set/clear, jumps, calls, returns.
    case 0x0E:
    case 0x4E:
      ea = ea_abs(s);
      v = rd(s, ea);
      nz(s, (uint8_t)(s->a - v));
      wr(s, ea, op == 0x0E ? (uint8_t)(v | s->a) : (uint8_t)(v & ~s->a));
      return;
    case 0x0F:  // BRK
      push(s, (uint8_t)(s->pc >> 8));
      push(s, (uint8_t)s->pc);
      push(s, spc_getPsw(s));
      s->i = 0;
      s->b = 1;
      s->pc = rd16(s, 0xFFDE);
      return;
    case 0x1F: s->pc = rd16(s, ea_absx(s)); return;
    case 0x2F: branch(s, true); s->opcode_cycles -= 2; return;  // BRA: base cycles only
    case 0x3F: ea = fetch16(s); call(s, ea); return;
    case 0x4F: v = fetch(s); call(s, (uint16_t)(0xFF00 | v)); return;
    case 0x5F: s->pc = fetch16(s); return;
    case 0x6F: v = pull(s); s->pc = (uint16_t)(v | pull(s) << 8); return;
    case 0x7F:
      spc_setPsw(s, pull(s));
      v = pull(s);
      s->pc = (uint16_t)(v | pull(s) << 8);
      return;
    case 0x2E: v = rd(s, ea_d(s)); branch(s, s->a != v); return;
    case 0xDE: v = rd(s, ea_dx(s)); branch(s, s->a != v); return;
    case 0x6E:
      ea = ea_d(s);
      v = (uint8_t)(rd(s, ea) - 1);
      wr(s, ea, v);
      branch(s, v != 0);
      return;
    case 0xFE: s->y--; branch(s, s->y != 0); return;

    // Stack.
    case 0x0D: push(s, spc_getPsw(s)); return;
    case 0x2D: push(s, s->a); return;
    case 0x4D: push(s, s->x); return;
    case 0x6D: push(s, s->y); return;
    case 0x8E: spc_setPsw(s, pull(s)); return;
    case 0xAE: s->a = pull(s); return;
    case 0xCE: s->x = pull(s); return;
    case 0xEE: s->y = pull(s); return;

    // Register moves.
    case 0x5D: s->x = nz(s, s->a); return;
    case 0x7D: s->a = nz(s, s->x); return;
    case 0x9D: s->x = nz(s, s->sp); return;
    case 0xBD: s->sp = s->x; return;
    case 0xDD: s->a = nz(s, s->y); return;
    case 0xFD: s->y = nz(s, s->a); return;

    // Loads.
    case 0x8D: s->y = nz(s, fetch(s)); return;
    case 0xCD: s->x = nz(s, fetch(s)); return;
    case 0xE8: s->a = nz(s, fetch(s)); return;
    case 0xE4: s->a = nz(s, rd(s, ea_d(s))); return;
    case 0xE5: s->a = nz(s, rd(s, ea_abs(s))); return;
    case 0xE6: s->a = nz(s, rd(s, ea_ix(s))); return;
    case 0xE7: s->a = nz(s, rd(s, ea_idx(s))); return;
    case 0xF4: s->a = nz(s, rd(s, ea_dx(s))); return;
    case 0xF5: s->a = nz(s, rd(s, ea_absx(s))); return;
    case 0xF6: s->a = nz(s, rd(s, ea_absy(s))); return;
    case 0xF7: s->a = nz(s, rd(s, ea_idy(s))); return;
    case 0xBF: s->a = nz(s, rd(s, ea_ix(s))); s->x++; return;
    case 0xE9: s->x = nz(s, rd(s, ea_abs(s))); return;
    case 0xF8: s->x = nz(s, rd(s, ea_d(s))); return;
    case 0xF9: s->x = nz(s, rd(s, ea_dy(s))); return;
    case 0xEB: s->y = nz(s, rd(s, ea_d(s))); return;
    case 0xEC: s->y = nz(s, rd(s, ea_abs(s))); return;
    case 0xFB: s->y = nz(s, rd(s, ea_dx(s))); return;

    // Stores.
    case 0xC4: store(s, ea_d(s), s->a); return;
    case 0xC5: store(s, ea_abs(s), s->a); return;
    case 0xC6: store(s, ea_ix(s), s->a); return;
    case 0xC7: store(s, ea_idx(s), s->a); return;
    case 0xD4: store(s, ea_dx(s), s->a); return;
    case 0xD5: store(s, ea_absx(s), s->a); return;
    case 0xD6: store(s, ea_absy(s), s->a); return;
    case 0xD7: store(s, ea_idy(s), s->a); return;
    case 0xAF: wr(s, ea_ix(s), s->a); s->x++; return;
    case 0xC9: store(s, ea_abs(s), s->x); return;
    case 0xD8: store(s, ea_d(s), s->x); return;
    case 0xD9: store(s, ea_dy(s), s->x); return;
    case 0xCB: store(s, ea_d(s), s->y); return;
    case 0xCC: store(s, ea_abs(s), s->y); return;
    case 0xDB: store(s, ea_dx(s), s->y); return;
    case 0x8F: v = fetch(s); store(s, ea_d(s), v); return;
    case 0xFA: v = rd(s, ea_d(s)); wr(s, ea_d(s), v); return;

    // Arithmetic on A and YA.
    case 0x9E: div_ya(s); return;
    case 0xCF: set_ya(s, (uint16_t)(s->y * s->a)); nz(s, s->y); return;
    case 0x9F: s->a = nz(s, (uint8_t)(s->a >> 4 | s->a << 4)); return;
    case 0xDF:  // DAA
      if (s->a > 0x99 || s->c) {
        s->a = (uint8_t)(s->a + 0x60);
        s->c = 1;
      }
      if ((s->a & 15) > 9 || s->h) s->a = (uint8_t)(s->a + 6);
      nz(s, s->a);
      return;
    case 0xBE:  // DAS
      if (s->a > 0x99 || !s->c) {
        s->a = (uint8_t)(s->a - 0x60);
        s->c = 0;
      }
      if ((s->a & 15) > 9 || !s->h) s->a = (uint8_t)(s->a - 6);
      nz(s, s->a);
      return;
    case 0xED: s->c ^= 1; return;
    case 0xEF:
    case 0xFF: s->stopped = 1; return;  // SLEEP, STOP
    default: return;  // every opcode is handled above
  }
}

static void trace_dump(uint16_t pc, uint8_t op) {
  const char *name = op == 0xEF ? "SLEEP" : op == 0xFF ? "STOP" : "other";
  fprintf(stderr, "[spc] HALT at pc=%04x opcode=%02x (%s) after %u traced insns\n", pc, op, name,
          s_spc_trace_count);
  uint32_t start = (s_spc_trace_head - s_spc_trace_count) & 0xFFFF;
  for (uint32_t k = 0; k < s_spc_trace_count; k++) {
    uint32_t i = (start + k) & 0xFFFF;
    fprintf(stderr, "[spc] %04x: %02x\n", s_spc_trace_pc[i], s_spc_trace_op[i]);
  }
  s_spc_trace_count = 0;
}

static inline int run_opcode(Spc *s) {
  s->opcode_cycles = 0;
  if (s->stopped) return 1;
  uint16_t at = s->pc;
  uint8_t op = fetch(s);
  bool tracing = s_spc_trace_switch.on();
  if (tracing) {
    s_spc_trace_pc[s_spc_trace_head] = at;
    s_spc_trace_op[s_spc_trace_head] = op;
    s_spc_trace_head = (s_spc_trace_head + 1) & 0xFFFF;
    if (s_spc_trace_count < 65536) s_spc_trace_count++;
  }
  s->opcode_cycles = kCyclesPerOpcode[op];
  spc_doOpcode(s, op);
  if (s->stopped && tracing) trace_dump(at, op);
  return s->opcode_cycles;
}

int spc_runOpcode(Spc *s) { return run_opcode(s); }

uint32_t spc_runWindow(Spc *s, uint32_t window) {
  Apu *apu = s->apu;
  if (s->stopped) {  // one idle cycle after another
    s->opcode_cycles = 0;
    apu->timer_owed += window;
    return window;
  }
  uint32_t used = 0;
  do {
    uint32_t c = (uint32_t)run_opcode(s);
    used += c;
    apu->timer_owed += c;
  } while (used < window);
  return used;
}

void spc_reset(Spc *s) {
  s->a = s->x = s->y = s->sp = 0;
  s->c = s->z = s->v = s->n = s->i = s->h = s->p = s->b = 0;
  s->stopped = 0;
  s->opcode_cycles = 0;
  s->pc = rd16(s, 0xFFFE);
}

void spc_saveload(Spc *s, serializer *ser) {
  sl_bytes(ser, &s->a, kSpcSaveBlockSize);
  if (!serializer_saving(ser)) {  // flags are one bit each
    uint8_t *flags[] = {&s->c, &s->z, &s->v, &s->n, &s->i, &s->h, &s->p, &s->b, &s->stopped};
    for (uint8_t *f : flags) *f = *f ? 1 : 0;
  }
}
