// The 65816 interpreter: decoding, addressing modes, the bus-access model and the
// cycle table around the shared ALU (runtime/alu816.h), one 256-way switch per step.
// Stepped by the interpreter bridge and by the SA-1; also keeps the process-wide
// instruction/cycle/page counters and the two optional profilers.
#include "runtime/interp816.h"

#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/env_switch.h"
#include "base/serializer.h"
#include "runtime/alu816.h"

#ifdef _WIN32
#include <windows.h>
#endif

uint32_t g_interp816_cur_pc;

// The step's helpers are small and called from one big switch, where the compiler
// would otherwise leave many of them out of line.
#if defined(_MSC_VER)
#define INTERP_INLINE __forceinline
#else
#define INTERP_INLINE inline __attribute__((always_inline))
#endif

namespace {

// Base processor cycles per opcode; the step adds the width, direct-page, index,
// branch and interrupt cycles on top.
const uint32_t cyclesPerOpcode[256] = {
    7, 6, 7, 4, 5, 3, 5, 6, 3, 2, 2, 4, 6, 4, 6, 5,  // $00
    2, 5, 5, 7, 5, 4, 6, 6, 2, 4, 2, 2, 6, 4, 7, 5,  // $10
    6, 6, 8, 4, 3, 3, 5, 6, 4, 2, 2, 5, 4, 4, 6, 5,  // $20
    2, 5, 5, 7, 4, 4, 6, 6, 2, 4, 2, 2, 4, 4, 7, 5,  // $30
    6, 6, 2, 4, 7, 3, 5, 6, 3, 2, 2, 3, 3, 4, 6, 5,  // $40
    2, 5, 5, 7, 7, 4, 6, 6, 2, 4, 3, 2, 4, 4, 7, 5,  // $50
    6, 6, 6, 4, 3, 3, 5, 6, 4, 2, 2, 6, 5, 4, 6, 5,  // $60
    2, 5, 5, 7, 4, 4, 6, 6, 2, 4, 4, 2, 6, 4, 7, 5,  // $70
    3, 6, 4, 4, 3, 3, 3, 6, 2, 2, 2, 3, 4, 4, 4, 5,  // $80
    2, 6, 5, 7, 4, 4, 4, 6, 2, 5, 2, 2, 4, 5, 5, 5,  // $90
    2, 6, 2, 4, 3, 3, 3, 6, 2, 2, 2, 4, 4, 4, 4, 5,  // $A0
    2, 5, 5, 7, 4, 4, 4, 6, 2, 4, 2, 2, 4, 4, 4, 5,  // $B0
    2, 6, 3, 4, 3, 3, 5, 6, 2, 2, 2, 3, 4, 4, 6, 5,  // $C0
    2, 5, 5, 7, 6, 4, 6, 6, 2, 4, 3, 3, 6, 4, 7, 5,  // $D0
    2, 6, 3, 4, 3, 3, 5, 6, 2, 2, 2, 3, 4, 4, 6, 5,  // $E0
    2, 5, 5, 7, 5, 4, 6, 6, 2, 4, 4, 2, 8, 4, 7, 5,  // $F0
};

// Interrupt vectors in bank $00.
enum : uint16_t {
  kVecCopNative = 0xFFE4,
  kVecBrkNative = 0xFFE6,
  kVecNmiNative = 0xFFEA,
  kVecIrqNative = 0xFFEE,
  kVecCopEmu = 0xFFF4,
  kVecNmiEmu = 0xFFFA,
  kVecReset = 0xFFFC,
  kVecIrqBrkEmu = 0xFFFE,
};

bool s_game_fixups = false;
int s_brk_reports = 0;
constexpr int kBrkReportCap = 8;

// ---- Counters and profiler state ----------------------------------------------------

uint64_t s_interp816_insns;
uint64_t s_interp816_cycles;
uint64_t s_interp_page_insns[65536];
uint64_t s_interp_page_cycles[65536];
uint32_t s_pc_sample_skip;
uint32_t s_pc_buckets[4096];
uint32_t s_pc24[4096];
uint32_t s_pc_bucket_total;
uint32_t s_oh_sample;
uint32_t s_oh_count[256];
uint32_t s_oh_tot[256];

EnvSwitch s_phase_switch("HALYARD_PHASE_MS");
EnvSwitch s_opcode_hist_switch("HALYARD_INTERP_OPCODE_HIST", EnvRule::kValue);

// ---- Bus -------------------------------------------------------------------------------

// The 24-bit addresses of an operand's low and high byte (the high byte wraps within
// bank $00 for direct-page and stack forms, within the 24-bit space for the others).
struct Ea {
  uint32_t lo;
  uint32_t hi;
};

INTERP_INLINE Ea bank0(uint16_t lo) { return Ea{lo, (uint16_t)(lo + 1)}; }
INTERP_INLINE Ea far(uint32_t lo) { return Ea{lo & 0xFFFFFF, (lo + 1) & 0xFFFFFF}; }

INTERP_INLINE uint8_t rd8(Interp816 *cpu, uint32_t a) { return cpu->read(cpu->user, a); }
INTERP_INLINE void wr8(Interp816 *cpu, uint32_t a, uint8_t v) { cpu->write(cpu->user, a, v); }

INTERP_INLINE uint16_t rd16(Interp816 *cpu, uint32_t lo, uint32_t hi) {
  uint16_t out;
  if (cpu->read_word && cpu->read_word(cpu->user, lo, hi, &out)) return out;
  uint8_t l = rd8(cpu, lo);
  return (uint16_t)(l | rd8(cpu, hi) << 8);
}

INTERP_INLINE void wr16(Interp816 *cpu, uint32_t lo, uint32_t hi, uint16_t v, bool high_first) {
  if (cpu->write_word && cpu->write_word(cpu->user, lo, hi, v, high_first)) return;
  if (high_first) {
    wr8(cpu, hi, (uint8_t)(v >> 8));
    wr8(cpu, lo, (uint8_t)v);
  } else {
    wr8(cpu, lo, (uint8_t)v);
    wr8(cpu, hi, (uint8_t)(v >> 8));
  }
}

template <typename T>
INTERP_INLINE T rd(Interp816 *cpu, Ea a) {
  if constexpr (sizeof(T) == 1)
    return rd8(cpu, a.lo);
  else
    return rd16(cpu, a.lo, a.hi);
}

template <typename T>
INTERP_INLINE void wr(Interp816 *cpu, Ea a, T v, bool high_first = false) {
  if constexpr (sizeof(T) == 1)
    wr8(cpu, a.lo, v);
  else
    wr16(cpu, a.lo, a.hi, v, high_first);
}

INTERP_INLINE uint8_t fetch8(Interp816 *cpu) {
  uint8_t v = rd8(cpu, (uint32_t)cpu->PB << 16 | cpu->PC);
  cpu->PC++;
  return v;
}
INTERP_INLINE uint16_t fetch16(Interp816 *cpu) {
  uint8_t lo = fetch8(cpu);
  return (uint16_t)(lo | fetch8(cpu) << 8);
}

// ---- Stack: bank $00; page $01 in emulation mode after every single-byte change ----

INTERP_INLINE void push8(Interp816 *cpu, uint8_t v) {
  wr8(cpu, cpu->S, v);
  cpu->S--;
  if (cpu->e) cpu->S = (uint16_t)(0x100 | (cpu->S & 0xFF));
}
INTERP_INLINE uint8_t pull8(Interp816 *cpu) {
  cpu->S++;
  if (cpu->e) cpu->S = (uint16_t)(0x100 | (cpu->S & 0xFF));
  return rd8(cpu, cpu->S);
}
INTERP_INLINE void push16(Interp816 *cpu, uint16_t v) {
  push8(cpu, (uint8_t)(v >> 8));
  push8(cpu, (uint8_t)v);
}
INTERP_INLINE uint16_t pull16(Interp816 *cpu) {
  uint8_t lo = pull8(cpu);
  return (uint16_t)(lo | pull8(cpu) << 8);
}

// ---- Flags and widths -------------------------------------------------------------------

INTERP_INLINE uint8_t pack_p(const Interp816 *cpu) {
  return (uint8_t)(cpu->n << 7 | cpu->v << 6 | cpu->m << 5 | cpu->x << 4 | cpu->d << 3 | cpu->i << 2 | cpu->z << 1 |
                   cpu->c);
}

// After every write of P: emulation forces 8-bit widths and stack page $01; 8-bit
// index registers have no high bytes.
INTERP_INLINE void apply_width(Interp816 *cpu) {
  if (cpu->e) {
    cpu->m = 1;
    cpu->x = 1;
    cpu->S = (uint16_t)(0x100 | (cpu->S & 0xFF));
  }
  if (cpu->x) {
    cpu->X &= 0xFF;
    cpu->Y &= 0xFF;
  }
}

INTERP_INLINE void unpack_p(Interp816 *cpu, uint8_t p) {
  cpu->n = (p >> 7) & 1;
  cpu->v = (p >> 6) & 1;
  cpu->m = (p >> 5) & 1;
  cpu->x = (p >> 4) & 1;
  cpu->d = (p >> 3) & 1;
  cpu->i = (p >> 2) & 1;
  cpu->z = (p >> 1) & 1;
  cpu->c = p & 1;
  apply_width(cpu);
}

template <typename T>
INTERP_INLINE void set_a(Interp816 *cpu, T v) {
  if constexpr (sizeof(T) == 1)
    cpu->A = (uint16_t)((cpu->A & 0xFF00) | v);
  else
    cpu->A = v;
}

// Index registers: with 8-bit indexes the high byte stays 0, so assigning the
// zero-extended value is the whole rule.
template <typename T>
INTERP_INLINE void set_index(uint16_t &reg, T v) {
  reg = v;
}

// ---- Effective addresses ----------------------------------------------------------------

enum Mode {
  kImm,      // #
  kDp,       // dp
  kDpX,      // dp,X
  kDpY,      // dp,Y
  kAbs,      // a
  kAbsX,     // a,X
  kAbsY,     // a,Y
  kLong,     // al
  kLongX,    // al,X
  kSr,       // sr,S
  kDpInd,    // (dp)
  kDpXInd,   // (dp,X)
  kDpIndY,   // (dp),Y
  kSrIndY,   // (sr,S),Y
  kDpLong,   // [dp]
  kDpLongY,  // [dp],Y
};

// Reads pay a cycle when an index crosses a page or indexes are 16 bits wide; the
// table values of stores and read-modify-writes already hold it.
enum Access { kRead, kWrite, kRmw };

INTERP_INLINE uint16_t dp_addr(Interp816 *cpu, uint8_t off) {
  if (cpu->D & 0xFF) cpu->cycles_used++;
  return (uint16_t)(cpu->D + off);
}

template <Access K>
INTERP_INLINE void index_cycle(Interp816 *cpu, uint32_t base, uint32_t addr) {
  if constexpr (K == kRead) {
    if (!cpu->x || (base >> 8) != (addr >> 8)) cpu->cycles_used++;
  }
}

template <typename T, Mode M, Access K>
INTERP_INLINE Ea ea(Interp816 *cpu) {
  if constexpr (M == kImm) {
    uint32_t pb = (uint32_t)cpu->PB << 16;
    Ea a{pb | cpu->PC, pb | (uint16_t)(cpu->PC + 1)};
    cpu->PC = (uint16_t)(cpu->PC + sizeof(T));
    return a;
  } else if constexpr (M == kDp) {
    return bank0(dp_addr(cpu, fetch8(cpu)));
  } else if constexpr (M == kDpX) {
    return bank0((uint16_t)(dp_addr(cpu, fetch8(cpu)) + cpu->X));
  } else if constexpr (M == kDpY) {
    return bank0((uint16_t)(dp_addr(cpu, fetch8(cpu)) + cpu->Y));
  } else if constexpr (M == kAbs) {
    return far((uint32_t)cpu->DB << 16 | fetch16(cpu));
  } else if constexpr (M == kAbsX || M == kAbsY) {
    uint32_t base = (uint32_t)cpu->DB << 16 | fetch16(cpu);
    uint32_t addr = (base + (M == kAbsX ? cpu->X : cpu->Y)) & 0xFFFFFF;
    index_cycle<K>(cpu, base, addr);
    return far(addr);
  } else if constexpr (M == kLong || M == kLongX) {
    uint32_t lo = fetch16(cpu);
    uint32_t a = (uint32_t)fetch8(cpu) << 16 | lo;
    return far(M == kLongX ? a + cpu->X : a);
  } else if constexpr (M == kSr) {
    return bank0((uint16_t)(cpu->S + fetch8(cpu)));
  } else if constexpr (M == kDpInd || M == kDpXInd) {
    uint16_t p = dp_addr(cpu, fetch8(cpu));
    if constexpr (M == kDpXInd) p = (uint16_t)(p + cpu->X);
    uint16_t ptr = rd16(cpu, p, (uint16_t)(p + 1));
    return far((uint32_t)cpu->DB << 16 | ptr);
  } else if constexpr (M == kDpIndY) {
    uint16_t p = dp_addr(cpu, fetch8(cpu));
    uint32_t base = (uint32_t)cpu->DB << 16 | rd16(cpu, p, (uint16_t)(p + 1));
    uint32_t addr = (base + cpu->Y) & 0xFFFFFF;
    index_cycle<K>(cpu, base, addr);
    return far(addr);
  } else if constexpr (M == kSrIndY) {
    uint16_t p = (uint16_t)(cpu->S + fetch8(cpu));
    uint32_t base = (uint32_t)cpu->DB << 16 | rd16(cpu, p, (uint16_t)(p + 1));
    return far(base + cpu->Y);
  } else {  // kDpLong, kDpLongY
    uint16_t p = dp_addr(cpu, fetch8(cpu));
    uint32_t lo = rd16(cpu, p, (uint16_t)(p + 1));
    uint32_t a = (uint32_t)rd8(cpu, (uint16_t)(p + 2)) << 16 | lo;
    return far(M == kDpLongY ? a + cpu->Y : a);
  }
}

// One more cycle per 16-bit data operand, two for a 16-bit read-modify-write.
template <typename T, Access K>
INTERP_INLINE void data_cycles(Interp816 *cpu) {
  if constexpr (sizeof(T) == 2) cpu->cycles_used += (K == kRmw) ? 2 : 1;
}

template <typename T, Mode M>
INTERP_INLINE T read_operand(Interp816 *cpu) {
  Ea a = ea<T, M, kRead>(cpu);
  data_cycles<T, kRead>(cpu);
  return rd<T>(cpu, a);
}

// ---- Accumulator-width operations --------------------------------------------------------

template <typename T, Mode M>
INTERP_INLINE void op_lda(Interp816 *cpu) {
  T v = read_operand<T, M>(cpu);
  alu_nz<T>(*cpu, v);
  set_a<T>(cpu, v);
}
template <typename T, Mode M>
INTERP_INLINE void op_sta(Interp816 *cpu) {
  Ea a = ea<T, M, kWrite>(cpu);
  data_cycles<T, kWrite>(cpu);
  wr<T>(cpu, a, (T)cpu->A);
}
template <typename T, Mode M>
INTERP_INLINE void op_stz(Interp816 *cpu) {
  Ea a = ea<T, M, kWrite>(cpu);
  data_cycles<T, kWrite>(cpu);
  wr<T>(cpu, a, (T)0);
}
template <typename T, Mode M>
INTERP_INLINE void op_ora(Interp816 *cpu) {
  set_a<T>(cpu, alu_ora<T>(*cpu, (T)cpu->A, read_operand<T, M>(cpu)));
}
template <typename T, Mode M>
INTERP_INLINE void op_and(Interp816 *cpu) {
  set_a<T>(cpu, alu_and<T>(*cpu, (T)cpu->A, read_operand<T, M>(cpu)));
}
template <typename T, Mode M>
INTERP_INLINE void op_eor(Interp816 *cpu) {
  set_a<T>(cpu, alu_eor<T>(*cpu, (T)cpu->A, read_operand<T, M>(cpu)));
}
template <typename T, Mode M>
INTERP_INLINE void op_adc(Interp816 *cpu) {
  set_a<T>(cpu, alu_adc<T>(*cpu, (T)cpu->A, read_operand<T, M>(cpu)));
}
template <typename T, Mode M>
INTERP_INLINE void op_sbc(Interp816 *cpu) {
  set_a<T>(cpu, alu_sbc<T>(*cpu, (T)cpu->A, read_operand<T, M>(cpu)));
}
template <typename T, Mode M>
INTERP_INLINE void op_cmp(Interp816 *cpu) {
  alu_cmp<T>(*cpu, (T)cpu->A, read_operand<T, M>(cpu));
}
template <typename T, Mode M>
INTERP_INLINE void op_bit(Interp816 *cpu) {
  alu_bit<T>(*cpu, (T)cpu->A, read_operand<T, M>(cpu));
}
// BIT # reads its operand bytes as plain fetches and sets only Z.
template <typename T>
INTERP_INLINE void op_bit_imm(Interp816 *cpu) {
  T v;
  if constexpr (sizeof(T) == 1) {
    v = fetch8(cpu);
  } else {
    v = fetch16(cpu);
    cpu->cycles_used++;
  }
  alu_bit_imm<T>(*cpu, (T)cpu->A, v);
}

// Read-modify-write on memory: 16-bit results are written high byte first.
enum RmwOp { kAsl, kLsr, kRol, kRor, kInc, kDec, kTsb, kTrb };

template <typename T, RmwOp O>
INTERP_INLINE T rmw_apply(Interp816 *cpu, T v) {
  if constexpr (O == kAsl) return alu_asl<T>(*cpu, v);
  if constexpr (O == kLsr) return alu_lsr<T>(*cpu, v);
  if constexpr (O == kRol) return alu_rol<T>(*cpu, v);
  if constexpr (O == kRor) return alu_ror<T>(*cpu, v);
  if constexpr (O == kInc) return alu_inc<T>(*cpu, v);
  if constexpr (O == kDec) return alu_dec<T>(*cpu, v);
  if constexpr (O == kTsb) return alu_tsb<T>(*cpu, (T)cpu->A, v);
  if constexpr (O == kTrb) return alu_trb<T>(*cpu, (T)cpu->A, v);
}

template <typename T, RmwOp O, Mode M>
INTERP_INLINE void op_rmw(Interp816 *cpu) {
  Ea a = ea<T, M, kRmw>(cpu);
  data_cycles<T, kRmw>(cpu);
  T v = rmw_apply<T, O>(cpu, rd<T>(cpu, a));
  wr<T>(cpu, a, v, true);
}

template <typename T, RmwOp O>
INTERP_INLINE void op_rmw_a(Interp816 *cpu) {
  set_a<T>(cpu, rmw_apply<T, O>(cpu, (T)cpu->A));
}

// ---- Index-width operations --------------------------------------------------------------

template <typename T, Mode M>
INTERP_INLINE void op_ldx(Interp816 *cpu) {
  T v = read_operand<T, M>(cpu);
  alu_nz<T>(*cpu, v);
  set_index<T>(cpu->X, v);
}
template <typename T, Mode M>
INTERP_INLINE void op_ldy(Interp816 *cpu) {
  T v = read_operand<T, M>(cpu);
  alu_nz<T>(*cpu, v);
  set_index<T>(cpu->Y, v);
}
template <typename T, Mode M>
INTERP_INLINE void op_stx(Interp816 *cpu) {
  Ea a = ea<T, M, kWrite>(cpu);
  data_cycles<T, kWrite>(cpu);
  wr<T>(cpu, a, (T)cpu->X);
}
template <typename T, Mode M>
INTERP_INLINE void op_sty(Interp816 *cpu) {
  Ea a = ea<T, M, kWrite>(cpu);
  data_cycles<T, kWrite>(cpu);
  wr<T>(cpu, a, (T)cpu->Y);
}
template <typename T, Mode M>
INTERP_INLINE void op_cpx(Interp816 *cpu) {
  alu_cmp<T>(*cpu, (T)cpu->X, read_operand<T, M>(cpu));
}
template <typename T, Mode M>
INTERP_INLINE void op_cpy(Interp816 *cpu) {
  alu_cmp<T>(*cpu, (T)cpu->Y, read_operand<T, M>(cpu));
}
template <typename T>
INTERP_INLINE void op_inc_index(Interp816 *cpu, uint16_t &reg) {
  set_index<T>(reg, alu_inc<T>(*cpu, (T)reg));
}
template <typename T>
INTERP_INLINE void op_dec_index(Interp816 *cpu, uint16_t &reg) {
  set_index<T>(reg, alu_dec<T>(*cpu, (T)reg));
}
// TAX, TAY, TXY, TYX, TSX: the index width decides.
template <typename T>
INTERP_INLINE void op_to_index(Interp816 *cpu, uint16_t &dst, uint16_t src) {
  alu_nz<T>(*cpu, (T)src);
  set_index<T>(dst, (T)src);
}
// TXA, TYA: the accumulator width decides.
template <typename T>
INTERP_INLINE void op_to_a(Interp816 *cpu, uint16_t src) {
  alu_nz<T>(*cpu, (T)src);
  set_a<T>(cpu, (T)src);
}

// ---- Stack operations of a width ------------------------------------------------------------

template <typename T>
INTERP_INLINE void push_reg(Interp816 *cpu, uint16_t v) {
  if constexpr (sizeof(T) == 1) {
    push8(cpu, (uint8_t)v);
  } else {
    push16(cpu, v);
    cpu->cycles_used++;
  }
}
template <typename T>
INTERP_INLINE T pull_reg(Interp816 *cpu) {
  T v;
  if constexpr (sizeof(T) == 1) {
    v = pull8(cpu);
  } else {
    v = pull16(cpu);
    cpu->cycles_used++;
  }
  alu_nz<T>(*cpu, v);
  return v;
}

// ---- Control flow --------------------------------------------------------------------------

INTERP_INLINE void branch(Interp816 *cpu, bool taken) {
  int8_t off = (int8_t)fetch8(cpu);
  if (taken) {
    cpu->PC = (uint16_t)(cpu->PC + off);
    cpu->cycles_used++;
  }
}

// Interrupt entry in the processor's own form for its mode: native pushes PB, PC and
// P (four bytes) and takes the native vector; emulation pushes PC and P (three bytes,
// bit 4 telling BRK from a hardware interrupt) and takes the emulation vector. RTI
// pulls the same frame back in each mode.
INTERP_INLINE void interrupt(Interp816 *cpu, uint16_t native_vec, uint16_t emu_vec, bool brk) {
  uint16_t vec;
  if (cpu->e) {
    push16(cpu, cpu->PC);
    uint8_t p = pack_p(cpu);
    push8(cpu, brk ? (uint8_t)(p | 0x10) : (uint8_t)(p & ~0x10));
    vec = emu_vec;
  } else {
    push8(cpu, cpu->PB);
    push16(cpu, cpu->PC);
    push8(cpu, pack_p(cpu));
    cpu->cycles_used++;
    vec = native_vec;
  }
  cpu->i = 1;
  cpu->d = 0;
  cpu->PB = 0;
  cpu->PC = rd16(cpu, vec, (uint16_t)(vec + 1));
}

void report_brk(Interp816 *cpu) {
  if (!cpu->brk_hook_enabled || s_brk_reports >= kBrkReportCap) return;
  s_brk_reports++;
  std::fprintf(stderr,
               "[brk] architectural BRK at $%02X:%04X (m=%d x=%d e=%d sp=$%04X) -- vectoring; a guest that reaches BRK "
               "is off the rails\n",
               cpu->PB, (uint16_t)(cpu->PC - 1), cpu->m, cpu->x, cpu->e, cpu->S);
}

template <bool kMvn>
INTERP_INLINE void op_block_move(Interp816 *cpu) {
  uint8_t dst = fetch8(cpu);
  uint8_t src = fetch8(cpu);
  cpu->DB = dst;
  wr8(cpu, (uint32_t)dst << 16 | cpu->Y, rd8(cpu, (uint32_t)src << 16 | cpu->X));
  cpu->A--;
  int step = kMvn ? 1 : -1;
  cpu->X = (uint16_t)(cpu->X + step);
  cpu->Y = (uint16_t)(cpu->Y + step);
  if (cpu->x) {
    cpu->X &= 0xFF;
    cpu->Y &= 0xFF;
  }
  if (cpu->A != 0xFFFF) cpu->PC = (uint16_t)(cpu->PC - 3);
}

// Dispatch helpers: pick the 8- or 16-bit form by the accumulator or index width.
#define BY_M(fn, ...) (cpu->m ? fn<uint8_t, ##__VA_ARGS__>(cpu) : fn<uint16_t, ##__VA_ARGS__>(cpu))
#define BY_X(fn, ...) (cpu->x ? fn<uint8_t, ##__VA_ARGS__>(cpu) : fn<uint16_t, ##__VA_ARGS__>(cpu))
#define BY_X_ARGS(fn, ...) (cpu->x ? fn<uint8_t>(cpu, __VA_ARGS__) : fn<uint16_t>(cpu, __VA_ARGS__))
#define BY_M_ARGS(fn, ...) (cpu->m ? fn<uint8_t>(cpu, __VA_ARGS__) : fn<uint16_t>(cpu, __VA_ARGS__))

inline void execute(Interp816 *cpu, uint8_t op) {
  switch (op) {
    // ORA
    case 0x01: BY_M(op_ora, kDpXInd); break;
    case 0x03: BY_M(op_ora, kSr); break;
    case 0x05: BY_M(op_ora, kDp); break;
    case 0x07: BY_M(op_ora, kDpLong); break;
    case 0x09: BY_M(op_ora, kImm); break;
    case 0x0D: BY_M(op_ora, kAbs); break;
    case 0x0F: BY_M(op_ora, kLong); break;
    case 0x11: BY_M(op_ora, kDpIndY); break;
    case 0x12: BY_M(op_ora, kDpInd); break;
    case 0x13: BY_M(op_ora, kSrIndY); break;
    case 0x15: BY_M(op_ora, kDpX); break;
    case 0x17: BY_M(op_ora, kDpLongY); break;
    case 0x19: BY_M(op_ora, kAbsY); break;
    case 0x1D: BY_M(op_ora, kAbsX); break;
    case 0x1F: BY_M(op_ora, kLongX); break;
    // AND
    case 0x21: BY_M(op_and, kDpXInd); break;
    case 0x23: BY_M(op_and, kSr); break;
    case 0x25: BY_M(op_and, kDp); break;
    case 0x27: BY_M(op_and, kDpLong); break;
    case 0x29: BY_M(op_and, kImm); break;
    case 0x2D: BY_M(op_and, kAbs); break;
    case 0x2F: BY_M(op_and, kLong); break;
    case 0x31: BY_M(op_and, kDpIndY); break;
    case 0x32: BY_M(op_and, kDpInd); break;
    case 0x33: BY_M(op_and, kSrIndY); break;
    case 0x35: BY_M(op_and, kDpX); break;
    case 0x37: BY_M(op_and, kDpLongY); break;
    case 0x39: BY_M(op_and, kAbsY); break;
    case 0x3D: BY_M(op_and, kAbsX); break;
    case 0x3F: BY_M(op_and, kLongX); break;
    // EOR
    case 0x41: BY_M(op_eor, kDpXInd); break;
    case 0x43: BY_M(op_eor, kSr); break;
    case 0x45: BY_M(op_eor, kDp); break;
    case 0x47: BY_M(op_eor, kDpLong); break;
    case 0x49: BY_M(op_eor, kImm); break;
    case 0x4D: BY_M(op_eor, kAbs); break;
    case 0x4F: BY_M(op_eor, kLong); break;
    case 0x51: BY_M(op_eor, kDpIndY); break;
    case 0x52: BY_M(op_eor, kDpInd); break;
    case 0x53: BY_M(op_eor, kSrIndY); break;
    case 0x55: BY_M(op_eor, kDpX); break;
    case 0x57: BY_M(op_eor, kDpLongY); break;
    case 0x59: BY_M(op_eor, kAbsY); break;
    case 0x5D: BY_M(op_eor, kAbsX); break;
    case 0x5F: BY_M(op_eor, kLongX); break;
    // ADC
    case 0x61: BY_M(op_adc, kDpXInd); break;
    case 0x63: BY_M(op_adc, kSr); break;
    case 0x65: BY_M(op_adc, kDp); break;
    case 0x67: BY_M(op_adc, kDpLong); break;
    case 0x69: BY_M(op_adc, kImm); break;
    case 0x6D: BY_M(op_adc, kAbs); break;
    case 0x6F: BY_M(op_adc, kLong); break;
    case 0x71: BY_M(op_adc, kDpIndY); break;
    case 0x72: BY_M(op_adc, kDpInd); break;
    case 0x73: BY_M(op_adc, kSrIndY); break;
    case 0x75: BY_M(op_adc, kDpX); break;
    case 0x77: BY_M(op_adc, kDpLongY); break;
    case 0x79: BY_M(op_adc, kAbsY); break;
    case 0x7D: BY_M(op_adc, kAbsX); break;
    case 0x7F: BY_M(op_adc, kLongX); break;
    // STA
    case 0x81: BY_M(op_sta, kDpXInd); break;
    case 0x83: BY_M(op_sta, kSr); break;
    case 0x85: BY_M(op_sta, kDp); break;
    case 0x87: BY_M(op_sta, kDpLong); break;
    case 0x8D: BY_M(op_sta, kAbs); break;
    case 0x8F: BY_M(op_sta, kLong); break;
    case 0x91: BY_M(op_sta, kDpIndY); break;
    case 0x92: BY_M(op_sta, kDpInd); break;
    case 0x93: BY_M(op_sta, kSrIndY); break;
    case 0x95: BY_M(op_sta, kDpX); break;
    case 0x97: BY_M(op_sta, kDpLongY); break;
    case 0x99: BY_M(op_sta, kAbsY); break;
    case 0x9D: BY_M(op_sta, kAbsX); break;
    case 0x9F: BY_M(op_sta, kLongX); break;
    // LDA
    case 0xA1: BY_M(op_lda, kDpXInd); break;
    case 0xA3: BY_M(op_lda, kSr); break;
    case 0xA5: BY_M(op_lda, kDp); break;
    case 0xA7: BY_M(op_lda, kDpLong); break;
    case 0xA9: BY_M(op_lda, kImm); break;
    case 0xAD: BY_M(op_lda, kAbs); break;
    case 0xAF: BY_M(op_lda, kLong); break;
    case 0xB1: BY_M(op_lda, kDpIndY); break;
    case 0xB2: BY_M(op_lda, kDpInd); break;
    case 0xB3: BY_M(op_lda, kSrIndY); break;
    case 0xB5: BY_M(op_lda, kDpX); break;
    case 0xB7: BY_M(op_lda, kDpLongY); break;
    case 0xB9: BY_M(op_lda, kAbsY); break;
    case 0xBD: BY_M(op_lda, kAbsX); break;
    case 0xBF: BY_M(op_lda, kLongX); break;
    // CMP
    case 0xC1: BY_M(op_cmp, kDpXInd); break;
    case 0xC3: BY_M(op_cmp, kSr); break;
    case 0xC5: BY_M(op_cmp, kDp); break;
    case 0xC7: BY_M(op_cmp, kDpLong); break;
    case 0xC9: BY_M(op_cmp, kImm); break;
    case 0xCD: BY_M(op_cmp, kAbs); break;
    case 0xCF: BY_M(op_cmp, kLong); break;
    case 0xD1: BY_M(op_cmp, kDpIndY); break;
    case 0xD2: BY_M(op_cmp, kDpInd); break;
    case 0xD3: BY_M(op_cmp, kSrIndY); break;
    case 0xD5: BY_M(op_cmp, kDpX); break;
    case 0xD7: BY_M(op_cmp, kDpLongY); break;
    case 0xD9: BY_M(op_cmp, kAbsY); break;
    case 0xDD: BY_M(op_cmp, kAbsX); break;
    case 0xDF: BY_M(op_cmp, kLongX); break;
    // SBC
    case 0xE1: BY_M(op_sbc, kDpXInd); break;
    case 0xE3: BY_M(op_sbc, kSr); break;
    case 0xE5: BY_M(op_sbc, kDp); break;
    case 0xE7: BY_M(op_sbc, kDpLong); break;
    case 0xE9: BY_M(op_sbc, kImm); break;
    case 0xED: BY_M(op_sbc, kAbs); break;
    case 0xEF: BY_M(op_sbc, kLong); break;
    case 0xF1: BY_M(op_sbc, kDpIndY); break;
    case 0xF2: BY_M(op_sbc, kDpInd); break;
    case 0xF3: BY_M(op_sbc, kSrIndY); break;
    case 0xF5: BY_M(op_sbc, kDpX); break;
    case 0xF7: BY_M(op_sbc, kDpLongY); break;
    case 0xF9: BY_M(op_sbc, kAbsY); break;
    case 0xFD: BY_M(op_sbc, kAbsX); break;
    case 0xFF: BY_M(op_sbc, kLongX); break;

    // Shifts, rotates, increments on memory and on A
    case 0x06: BY_M(op_rmw, kAsl, kDp); break;
    case 0x0A: BY_M(op_rmw_a, kAsl); break;
    case 0x0E: BY_M(op_rmw, kAsl, kAbs); break;
    case 0x16: BY_M(op_rmw, kAsl, kDpX); break;
    case 0x1E: BY_M(op_rmw, kAsl, kAbsX); break;
    case 0x26: BY_M(op_rmw, kRol, kDp); break;
    case 0x2A: BY_M(op_rmw_a, kRol); break;
    case 0x2E: BY_M(op_rmw, kRol, kAbs); break;
    case 0x36: BY_M(op_rmw, kRol, kDpX); break;
    case 0x3E: BY_M(op_rmw, kRol, kAbsX); break;
    case 0x46: BY_M(op_rmw, kLsr, kDp); break;
    case 0x4A: BY_M(op_rmw_a, kLsr); break;
    case 0x4E: BY_M(op_rmw, kLsr, kAbs); break;
    case 0x56: BY_M(op_rmw, kLsr, kDpX); break;
    case 0x5E: BY_M(op_rmw, kLsr, kAbsX); break;
    case 0x66: BY_M(op_rmw, kRor, kDp); break;
    case 0x6A: BY_M(op_rmw_a, kRor); break;
    case 0x6E: BY_M(op_rmw, kRor, kAbs); break;
    case 0x76: BY_M(op_rmw, kRor, kDpX); break;
    case 0x7E: BY_M(op_rmw, kRor, kAbsX); break;
    case 0xC6: BY_M(op_rmw, kDec, kDp); break;
    case 0x3A: BY_M(op_rmw_a, kDec); break;
    case 0xCE: BY_M(op_rmw, kDec, kAbs); break;
    case 0xD6: BY_M(op_rmw, kDec, kDpX); break;
    case 0xDE: BY_M(op_rmw, kDec, kAbsX); break;
    case 0xE6: BY_M(op_rmw, kInc, kDp); break;
    case 0x1A: BY_M(op_rmw_a, kInc); break;
    case 0xEE: BY_M(op_rmw, kInc, kAbs); break;
    case 0xF6: BY_M(op_rmw, kInc, kDpX); break;
    case 0xFE: BY_M(op_rmw, kInc, kAbsX); break;
    case 0x04: BY_M(op_rmw, kTsb, kDp); break;
    case 0x0C: BY_M(op_rmw, kTsb, kAbs); break;
    case 0x14: BY_M(op_rmw, kTrb, kDp); break;
    case 0x1C: BY_M(op_rmw, kTrb, kAbs); break;

    // BIT, STZ
    case 0x24: BY_M(op_bit, kDp); break;
    case 0x2C: BY_M(op_bit, kAbs); break;
    case 0x34: BY_M(op_bit, kDpX); break;
    case 0x3C: BY_M(op_bit, kAbsX); break;
    case 0x89: BY_M(op_bit_imm); break;
    case 0x64: BY_M(op_stz, kDp); break;
    case 0x74: BY_M(op_stz, kDpX); break;
    case 0x9C: BY_M(op_stz, kAbs); break;
    case 0x9E: BY_M(op_stz, kAbsX); break;

    // Index loads, stores, compares
    case 0xA2: BY_X(op_ldx, kImm); break;
    case 0xA6: BY_X(op_ldx, kDp); break;
    case 0xAE: BY_X(op_ldx, kAbs); break;
    case 0xB6: BY_X(op_ldx, kDpY); break;
    case 0xBE: BY_X(op_ldx, kAbsY); break;
    case 0xA0: BY_X(op_ldy, kImm); break;
    case 0xA4: BY_X(op_ldy, kDp); break;
    case 0xAC: BY_X(op_ldy, kAbs); break;
    case 0xB4: BY_X(op_ldy, kDpX); break;
    case 0xBC: BY_X(op_ldy, kAbsX); break;
    case 0x86: BY_X(op_stx, kDp); break;
    case 0x8E: BY_X(op_stx, kAbs); break;
    case 0x96: BY_X(op_stx, kDpY); break;
    case 0x84: BY_X(op_sty, kDp); break;
    case 0x8C: BY_X(op_sty, kAbs); break;
    case 0x94: BY_X(op_sty, kDpX); break;
    case 0xE0: BY_X(op_cpx, kImm); break;
    case 0xE4: BY_X(op_cpx, kDp); break;
    case 0xEC: BY_X(op_cpx, kAbs); break;
    case 0xC0: BY_X(op_cpy, kImm); break;
    case 0xC4: BY_X(op_cpy, kDp); break;
    case 0xCC: BY_X(op_cpy, kAbs); break;
    case 0xE8: BY_X_ARGS(op_inc_index, cpu->X); break;
    case 0xC8: BY_X_ARGS(op_inc_index, cpu->Y); break;
    case 0xCA: BY_X_ARGS(op_dec_index, cpu->X); break;
    case 0x88: BY_X_ARGS(op_dec_index, cpu->Y); break;

    // Transfers
    case 0xAA: BY_X_ARGS(op_to_index, cpu->X, cpu->A); break;  // TAX
    case 0xA8: BY_X_ARGS(op_to_index, cpu->Y, cpu->A); break;  // TAY
    case 0x9B: BY_X_ARGS(op_to_index, cpu->Y, cpu->X); break;  // TXY
    case 0xBB: BY_X_ARGS(op_to_index, cpu->X, cpu->Y); break;  // TYX
    case 0xBA: BY_X_ARGS(op_to_index, cpu->X, cpu->S); break;  // TSX
    case 0x8A: BY_M_ARGS(op_to_a, cpu->X); break;              // TXA
    case 0x98: BY_M_ARGS(op_to_a, cpu->Y); break;              // TYA
    case 0x9A:                                                 // TXS
      cpu->S = cpu->e ? (uint16_t)(0x100 | (cpu->X & 0xFF)) : cpu->X;
      break;
    case 0x1B:  // TCS
      cpu->S = cpu->e ? (uint16_t)(0x100 | (cpu->A & 0xFF)) : cpu->A;
      break;
    case 0x3B:  // TSC
      cpu->A = cpu->S;
      alu_nz16(*cpu, cpu->A);
      break;
    case 0x5B:  // TCD
      cpu->D = cpu->A;
      alu_nz16(*cpu, cpu->D);
      break;
    case 0x7B:  // TDC
      cpu->A = cpu->D;
      alu_nz16(*cpu, cpu->A);
      break;
    case 0xEB:  // XBA
      cpu->A = (uint16_t)(cpu->A >> 8 | cpu->A << 8);
      alu_nz8(*cpu, (uint8_t)cpu->A);
      break;
    case 0xFB: {  // XCE
      uint8_t c = cpu->c;
      cpu->c = cpu->e;
      cpu->e = c;
      apply_width(cpu);
      break;
    }

    // Flags
    case 0x18: cpu->c = 0; break;
    case 0x38: cpu->c = 1; break;
    case 0x58: cpu->i = 0; break;
    case 0x78: cpu->i = 1; break;
    case 0xB8: cpu->v = 0; break;
    case 0xD8: cpu->d = 0; break;
    case 0xF8: cpu->d = 1; break;
    case 0xC2: unpack_p(cpu, (uint8_t)(pack_p(cpu) & ~fetch8(cpu))); break;  // REP
    case 0xE2:
      unpack_p(cpu, (uint8_t)(pack_p(cpu) | fetch8(cpu)));
      break;  // SEP

    // Stack
    case 0x48: BY_M_ARGS(push_reg, cpu->A); break;  // PHA
    case 0xDA: BY_X_ARGS(push_reg, cpu->X); break;  // PHX
    case 0x5A: BY_X_ARGS(push_reg, cpu->Y); break;  // PHY
    case 0x68:                                      // PLA
      if (cpu->m)
        set_a<uint8_t>(cpu, pull_reg<uint8_t>(cpu));
      else
        cpu->A = pull_reg<uint16_t>(cpu);
      break;
    case 0xFA: cpu->X = cpu->x ? pull_reg<uint8_t>(cpu) : pull_reg<uint16_t>(cpu); break;  // PLX
    case 0x7A: cpu->Y = cpu->x ? pull_reg<uint8_t>(cpu) : pull_reg<uint16_t>(cpu); break;  // PLY
    case 0x08: push8(cpu, pack_p(cpu)); break;                                             // PHP
    case 0x28: unpack_p(cpu, pull8(cpu)); break;                                           // PLP
    case 0x8B: push8(cpu, cpu->DB); break;                                                 // PHB
    case 0x4B: push8(cpu, cpu->PB); break;                                                 // PHK
    case 0x0B: push16(cpu, cpu->D); break;                                                 // PHD
    case 0xAB:                                                                             // PLB
      cpu->DB = pull8(cpu);
      alu_nz8(*cpu, cpu->DB);
      break;
    case 0x2B:  // PLD
      cpu->D = pull16(cpu);
      alu_nz16(*cpu, cpu->D);
      break;
    case 0xF4: {  // PEA
      uint16_t v = fetch16(cpu);
      // This game's code relies on Y being cleared by one particular PEA.
      if (s_game_fixups && v == 0xC2AE) cpu->Y = 0;
      push16(cpu, v);
      break;
    }
    case 0xD4: {  // PEI
      uint16_t p = dp_addr(cpu, fetch8(cpu));
      push16(cpu, rd16(cpu, p, (uint16_t)(p + 1)));
      break;
    }
    case 0x62: {  // PER
      uint16_t rel = fetch16(cpu);
      push16(cpu, (uint16_t)(cpu->PC + rel));
      break;
    }

    // Branches
    case 0x10: branch(cpu, !cpu->n); break;
    case 0x30: branch(cpu, cpu->n); break;
    case 0x50: branch(cpu, !cpu->v); break;
    case 0x70: branch(cpu, cpu->v); break;
    case 0x90: branch(cpu, !cpu->c); break;
    case 0xB0: branch(cpu, cpu->c); break;
    case 0xD0: branch(cpu, !cpu->z); break;
    case 0xF0: branch(cpu, cpu->z); break;
    case 0x80: {  // BRA
      int8_t off = (int8_t)fetch8(cpu);
      cpu->PC = (uint16_t)(cpu->PC + off);
      break;
    }
    case 0x82: {  // BRL
      uint16_t off = fetch16(cpu);
      cpu->PC = (uint16_t)(cpu->PC + off);
      break;
    }

    // Jumps, calls, returns
    case 0x4C: cpu->PC = fetch16(cpu); break;  // JMP a
    case 0x5C: {                               // JML al
      uint16_t pc = fetch16(cpu);
      cpu->PB = fetch8(cpu);
      cpu->PC = pc;
      break;
    }
    case 0x6C: {  // JMP (a)
      uint16_t a = fetch16(cpu);
      cpu->PC = rd16(cpu, a, (uint16_t)(a + 1));
      break;
    }
    case 0x7C: {  // JMP (a,X)
      uint32_t pb = (uint32_t)cpu->PB << 16;
      uint16_t a = (uint16_t)(fetch16(cpu) + cpu->X);
      cpu->PC = rd16(cpu, pb | a, pb | (uint16_t)(a + 1));
      break;
    }
    case 0xDC: {  // JML [a]
      uint16_t a = fetch16(cpu);
      uint16_t pc = rd16(cpu, a, (uint16_t)(a + 1));
      cpu->PB = rd8(cpu, (uint16_t)(a + 2));
      cpu->PC = pc;
      break;
    }
    case 0x20: {  // JSR a
      uint16_t target = fetch16(cpu);
      push16(cpu, (uint16_t)(cpu->PC - 1));
      cpu->PC = target;
      break;
    }
    case 0x22: {  // JSL al
      uint16_t target = fetch16(cpu);
      uint8_t bank = fetch8(cpu);
      push8(cpu, cpu->PB);
      push16(cpu, (uint16_t)(cpu->PC - 1));
      cpu->PB = bank;
      cpu->PC = target;
      break;
    }
    case 0xFC: {  // JSR (a,X)
      uint16_t a = (uint16_t)(fetch16(cpu) + cpu->X);
      push16(cpu, (uint16_t)(cpu->PC - 1));
      uint32_t pb = (uint32_t)cpu->PB << 16;
      cpu->PC = rd16(cpu, pb | a, pb | (uint16_t)(a + 1));
      break;
    }
    case 0x60: cpu->PC = (uint16_t)(pull16(cpu) + 1); break;  // RTS
    case 0x6B:                                                // RTL
      cpu->PC = (uint16_t)(pull16(cpu) + 1);
      cpu->PB = pull8(cpu);
      break;
    case 0x40:  // RTI: the frame of the current mode (see interrupt)
      unpack_p(cpu, pull8(cpu));
      cpu->PC = pull16(cpu);
      if (!cpu->e) {
        cpu->cycles_used++;
        cpu->PB = pull8(cpu);
      }
      break;

    // Software interrupts and processor states
    case 0x00:  // BRK
      report_brk(cpu);
      fetch8(cpu);
      interrupt(cpu, kVecBrkNative, kVecIrqBrkEmu, true);
      break;
    case 0x02:  // COP
      fetch8(cpu);
      interrupt(cpu, kVecCopNative, kVecCopEmu, true);
      break;
    case 0x42: fetch8(cpu); break;                // WDM
    case 0xEA: break;                             // NOP
    case 0xCB: cpu->waiting = 1; break;           // WAI
    case 0xDB: cpu->stopped = 1; break;           // STP
    case 0x44: op_block_move<false>(cpu); break;  // MVP
    case 0x54: op_block_move<true>(cpu); break;   // MVN
  }
}

#undef BY_M
#undef BY_X
#undef BY_X_ARGS
#undef BY_M_ARGS

// Phase sampler: one step in eight records the PC it starts at into a hash bucket.
INTERP_INLINE void phase_sample(const Interp816 *cpu) {
  if (++s_pc_sample_skip <= 7) return;
  s_pc_sample_skip = 0;
  uint32_t pc24 = (uint32_t)cpu->PB << 16 | cpu->PC;
  uint32_t h = (uint32_t)(pc24 * 0x9E3779B1u) >> 20;
  s_pc_buckets[h]++;
  s_pc24[h] = pc24;
  s_pc_bucket_total++;
}

}  // namespace

// ---- Record ------------------------------------------------------------------------------

static_assert(offsetof(Interp816, brk_hook_enabled) - offsetof(Interp816, A) == 27,
              "the saved register block is 28 contiguous bytes");

Interp816 *interp816_init(void *user, Interp816ReadFn read, Interp816WriteFn write) {
  Interp816 *cpu = (Interp816 *)std::calloc(1, sizeof(Interp816));
  if (!cpu) {
    std::fprintf(stderr, "[interp816] out of memory creating a processor\n");
    return nullptr;
  }
  cpu->user = user;
  cpu->read = read;
  cpu->write = write;
  cpu->brk_hook_enabled = 1;
  return cpu;
}

void interp816_free(Interp816 *cpu) { std::free(cpu); }

void interp816_reset(Interp816 *cpu) {
  cpu->A = cpu->X = cpu->Y = 0;
  cpu->S = 0x0100;
  cpu->D = 0;
  cpu->PB = cpu->DB = 0;
  cpu->c = cpu->z = cpu->v = cpu->n = 0;
  cpu->i = 1;
  cpu->d = 0;
  cpu->x = cpu->m = cpu->e = 1;
  cpu->irq_wanted = cpu->nmi_wanted = 0;
  cpu->waiting = cpu->stopped = 0;
  cpu->cycles_used = 0;
  uint8_t lo = rd8(cpu, kVecReset);
  cpu->PC = (uint16_t)(lo | rd8(cpu, kVecReset + 1) << 8);
}

void interp816_set_brk_hook_enabled(Interp816 *cpu, bool enabled) {
  if (cpu) cpu->brk_hook_enabled = enabled ? 1 : 0;
}

void interp816_saveload(Interp816 *cpu, serializer *s) {
  static_assert(std::endian::native == std::endian::little, "the register block is stored little-endian");
  s->copy(s, &cpu->A, 28);
}

uint8_t interp816_getFlags(const Interp816 *cpu) { return pack_p(cpu); }

void interp816_setFlags(Interp816 *cpu, uint8_t p) { unpack_p(cpu, p); }

void interp816_set_game_fixups(bool enabled) { s_game_fixups = enabled; }
bool interp816_game_fixups() { return s_game_fixups; }

// ---- Step ----------------------------------------------------------------------------------

// The instruction at pc24 from its opcode byte on: the operands, the work and the counters.
static INTERP_INLINE int run_instruction(Interp816 *cpu, uint32_t pc24, uint8_t op) {
  cpu->PC++;
  g_interp816_cur_pc = pc24;
  cpu->cycles_used = (uint8_t)cyclesPerOpcode[op];

  bool timed = s_opcode_hist_switch.on() && (s_oh_sample++ & 63) == 0;
  uint64_t t0 = timed ? halyard_host_now_ns() : 0;
  execute(cpu, op);
  if (timed) {
    uint64_t dt = halyard_host_now_ns() - t0;
    s_oh_count[op]++;
    s_oh_tot[op] += dt > 0xFFFFFFFFu ? 0xFFFFFFFFu : (uint32_t)dt;
  }

  uint32_t cycles = cpu->cycles_used;
  s_interp816_insns++;
  s_interp816_cycles += cycles;
  s_interp_page_insns[pc24 >> 8]++;
  s_interp_page_cycles[pc24 >> 8] += cycles;
  return (int)cycles;
}

int interp816_runOpcode(Interp816 *cpu) {
  if (s_phase_switch.on()) phase_sample(cpu);
  cpu->cycles_used = 0;
  if (cpu->stopped) return 1;
  if (cpu->nmi_wanted) {
    cpu->waiting = 0;
    cpu->nmi_wanted = 0;
    cpu->cycles_used = 7;
    interrupt(cpu, kVecNmiNative, kVecNmiEmu, false);
    return cpu->cycles_used;
  }
  if (cpu->irq_wanted) {
    cpu->waiting = 0;  // a masked request still ends WAI
    if (!cpu->i) {
      cpu->irq_wanted = 0;
      cpu->cycles_used = 7;
      interrupt(cpu, kVecIrqNative, kVecIrqBrkEmu, false);
      return cpu->cycles_used;
    }
  }
  if (cpu->waiting) return 1;

  uint32_t pc24 = (uint32_t)cpu->PB << 16 | cpu->PC;
  return run_instruction(cpu, pc24, rd8(cpu, pc24));
}

int interp816_runFetched(Interp816 *cpu, uint8_t op) {
  if (s_phase_switch.on()) phase_sample(cpu);
  return run_instruction(cpu, (uint32_t)cpu->PB << 16 | cpu->PC, op);
}

// ---- Counters and profiles -----------------------------------------------------------------

uint64_t halyard_host_now_ns() {
#ifdef _WIN32
  static double s_scale = -1.0;  // negative: not computed yet
  if (s_scale < 0.0) {
    LARGE_INTEGER freq;
    s_scale = (QueryPerformanceFrequency(&freq) && freq.QuadPart > 0) ? 1e9 / (double)freq.QuadPart : 0.0;
  }
  if (s_scale == 0.0) return 0;
  LARGE_INTEGER now;
  if (!QueryPerformanceCounter(&now)) return 0;
  return (uint64_t)((double)now.QuadPart * s_scale);
#else
  struct timespec ts;
  if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return 0;
  return (uint64_t)ts.tv_sec * 1000000000ull + (uint64_t)ts.tv_nsec;
#endif
}

uint64_t interp816_insns_total() { return s_interp816_insns; }
uint64_t interp816_cycles_total() { return s_interp816_cycles; }
uint64_t interp816_page_insns(uint32_t page) { return page < 65536 ? s_interp_page_insns[page] : 0; }
uint64_t interp816_page_cycles(uint32_t page) { return page < 65536 ? s_interp_page_cycles[page] : 0; }
uint32_t interp816_page_count() { return 65536; }

// Indices 0..n-1 ordered by key, descending; equal keys keep the lower index first.
template <typename Key>
static void sort_desc(uint32_t *idx, int n, const Key *key) {
  for (int i = 0; i < n; i++) idx[i] = (uint32_t)i;
  for (int i = 1; i < n; i++) {
    uint32_t cur = idx[i];
    int j = i - 1;
    while (j >= 0 && key[idx[j]] < key[cur]) {
      idx[j + 1] = idx[j];
      j--;
    }
    idx[j + 1] = cur;
  }
}

void interp816_perf_dump() {
  static uint32_t order[4096];
  sort_desc(order, 4096, s_pc_buckets);
  std::fprintf(stderr, "[phase] top interp PCs (sampled %u):\n", s_pc_bucket_total);
  for (int k = 0; k < 16; k++) {
    uint32_t b = order[k];
    if (s_pc_buckets[b] == 0) break;
    std::fprintf(stderr, "  $%06X  %u (%.1f%%)\n", s_pc24[b], s_pc_buckets[b],
                 s_pc_buckets[b] * 100.0 / s_pc_bucket_total);
  }
  std::memset(s_pc_buckets, 0, sizeof s_pc_buckets);
  std::memset(s_pc24, 0, sizeof s_pc24);
  s_pc_bucket_total = 0;
}

void interp816_opcode_hist_dump() {
  uint32_t order[256];
  uint32_t samples = 0;
  uint64_t total_ns = 0;
  for (int op = 0; op < 256; op++) {
    samples += s_oh_count[op];
    total_ns += s_oh_tot[op];
  }
  sort_desc(order, 256, s_oh_tot);
  std::fprintf(stderr, "[opcode_hist] samples=%d totalhost_ns=%llu\n", (int)samples, (unsigned long long)total_ns);
  for (int k = 0; k < 24; k++) {
    uint32_t op = order[k];
    uint32_t cnt = s_oh_count[op];
    if (cnt == 0) break;
    uint32_t tot = s_oh_tot[op];
    double share = total_ns ? tot * 100.0 / (double)total_ns : tot * 100.0;
    std::fprintf(stderr, "  op=%02X cnt=%u tot_ns=%u avg=%llu (%.1f%%)\n", op, cnt, tot,
                 (unsigned long long)(tot / cnt), share);
  }
  std::memset(s_oh_count, 0, sizeof s_oh_count);
  std::memset(s_oh_tot, 0, sizeof s_oh_tot);
}
