// 65816 instruction semantics for translated routines, with explicit widths:
// addressing modes (with the direct-page and page-crossing cycle extras), loads,
// stores, arithmetic and logic through the shared ALU (runtime/alu816.h), transfers,
// stack and status instructions, each keeping P in step with the flag bytes. The
// mnemonic macros at the end are what translated code writes: LDA8(DP, 0x12) ...
#pragma once

#include <cstdint>

#include "runtime/alu816.h"
#include "runtime/cpu_state.h"
#include "runtime/recomp_frame.h"

// ---- P in step with the flag bytes -------------------------------------------------

inline void recomp_p_nz(CpuState *c) { c->P = (uint8_t)((c->P & 0x7D) | c->n << 7 | c->z << 1); }
inline void recomp_p_z(CpuState *c) { c->P = (uint8_t)((c->P & 0xFD) | c->z << 1); }
inline void recomp_p_nzc(CpuState *c) { c->P = (uint8_t)((c->P & 0x7C) | c->n << 7 | c->z << 1 | c->c); }
inline void recomp_p_nvz(CpuState *c) { c->P = (uint8_t)((c->P & 0x3D) | c->n << 7 | c->v << 6 | c->z << 1); }
inline void recomp_p_nvzc(CpuState *c) { c->P = (uint8_t)((c->P & 0x3C) | c->n << 7 | c->v << 6 | c->z << 1 | c->c); }

// Packs the flag bytes (each counted as set when non-zero) into P and returns it.
inline uint8_t cpu_mirrors_to_p(CpuState *c) {
  c->P = (uint8_t)((c->n ? 0x80 : 0) | (c->v ? 0x40 : 0) | (c->m ? 0x20 : 0) | (c->x ? 0x10 : 0) | (c->d ? 0x08 : 0) |
                   (c->i ? 0x04 : 0) | (c->z ? 0x02 : 0) | (c->c ? 0x01 : 0));
  return c->P;
}
// Unpacks P into the flag bytes (not e); 8-bit index registers lose their high bytes.
inline void cpu_p_to_mirrors(CpuState *c) { cpu_unpack_p(c, c->P); }
// Writes the accumulator in the width m selects (8 bits keep the hidden B).
inline void cpu_write_a_m(CpuState *c, uint16_t value) {
  c->A = c->m ? (uint16_t)((c->A & 0xFF00) | (value & 0xFF)) : value;
}

// ---- Bus by 24-bit effective address -----------------------------------------------

// A 16-bit access whose low byte lies at $FFFF of a bank takes its high byte from $0000
// of the next bank, as the 65816 does (in bank $00, whose $0000 the next bank mirrors,
// this is also the wrap that direct-page and stack operands make).
inline uint8_t recomp_rd8(CpuState *c, uint32_t ea) { return cpu_read8(c, (uint8_t)(ea >> 16), (uint16_t)ea); }
inline uint16_t recomp_rd16(CpuState *c, uint32_t ea) {
  if ((uint16_t)ea != 0xFFFF) return cpu_read16(c, (uint8_t)(ea >> 16), (uint16_t)ea);
  uint8_t lo = recomp_rd8(c, ea);
  return (uint16_t)(lo | recomp_rd8(c, (ea + 1) & 0xFFFFFF) << 8);
}
inline void recomp_wr8(CpuState *c, uint32_t ea, uint8_t v) { cpu_write8(c, (uint8_t)(ea >> 16), (uint16_t)ea, v); }
inline void recomp_wr16(CpuState *c, uint32_t ea, uint16_t v) {
  if ((uint16_t)ea != 0xFFFF) return cpu_write16(c, (uint8_t)(ea >> 16), (uint16_t)ea, v);
  recomp_wr8(c, ea, (uint8_t)v);
  recomp_wr8(c, (ea + 1) & 0xFFFFFF, (uint8_t)(v >> 8));
}

// ---- Addressing modes: each answers the 24-bit address the 65816 forms ----------------

// Direct-page operands cost one cycle more while the low byte of D is not 0.
inline uint16_t recomp_dp_base(CpuState *c, uint8_t offset) {
  if (c->D & 0xFF) recomp_charge_extra(c);
  return (uint16_t)(c->D + offset);
}
inline uint32_t recomp_ea_dp(CpuState *c, uint8_t o) { return recomp_dp_base(c, o); }
inline uint32_t recomp_ea_dpx(CpuState *c, uint8_t o) { return (uint16_t)(recomp_dp_base(c, o) + c->X); }
inline uint32_t recomp_ea_dpy(CpuState *c, uint8_t o) { return (uint16_t)(recomp_dp_base(c, o) + c->Y); }
inline uint32_t recomp_ea_dpind(CpuState *c, uint8_t o) {
  return (uint32_t)c->DB << 16 | cpu_read16(c, 0, recomp_dp_base(c, o));
}
inline uint32_t recomp_ea_dpindx(CpuState *c, uint8_t o) {
  return (uint32_t)c->DB << 16 | cpu_read16(c, 0, (uint16_t)(recomp_dp_base(c, o) + c->X));
}
inline uint32_t recomp_ea_dpindy(CpuState *c, uint8_t o) {
  uint32_t base = (uint32_t)c->DB << 16 | cpu_read16(c, 0, recomp_dp_base(c, o));
  return (base + c->Y) & 0xFFFFFF;
}
inline uint32_t recomp_ea_dpindl(CpuState *c, uint8_t o) {
  uint16_t p = recomp_dp_base(c, o);
  uint16_t lo = cpu_read16(c, 0, p);
  return (uint32_t)cpu_read8(c, 0, (uint16_t)(p + 2)) << 16 | lo;
}
inline uint32_t recomp_ea_dpindly(CpuState *c, uint8_t o) { return (recomp_ea_dpindl(c, o) + c->Y) & 0xFFFFFF; }
inline uint32_t recomp_ea_abs(CpuState *c, uint16_t a) { return (uint32_t)c->DB << 16 | a; }
inline uint32_t recomp_ea_absx(CpuState *c, uint16_t a) { return (((uint32_t)c->DB << 16 | a) + c->X) & 0xFFFFFF; }
inline uint32_t recomp_ea_absy(CpuState *c, uint16_t a) { return (((uint32_t)c->DB << 16 | a) + c->Y) & 0xFFFFFF; }
inline uint32_t recomp_ea_longx(CpuState *c, uint32_t a) { return (a + c->X) & 0xFFFFFF; }
inline uint32_t recomp_ea_sr(CpuState *c, uint8_t o) { return (uint16_t)(c->S + o); }
inline uint32_t recomp_ea_sriy(CpuState *c, uint8_t o) {
  uint32_t base = (uint32_t)c->DB << 16 | cpu_read16(c, 0, (uint16_t)(c->S + o));
  return (base + c->Y) & 0xFFFFFF;
}

// Indexed absolute reads with 8-bit index registers (or any, under the policy) pay one
// cycle for leaving the base address's page (when the unit's policy counts it).
template <class Policy>
inline uint32_t recomp_ea_indexed_read(CpuState *c, uint16_t a, uint16_t index) {
  if (Policy::kPageCrossCycle && (c->x || Policy::kPageCrossAnyIndexWidth) &&
      (((uint32_t)a + index) >> 8) != ((uint32_t)a >> 8))
    recomp_charge_extra(c);
  return (((uint32_t)c->DB << 16 | a) + index) & 0xFFFFFF;
}

// ---- Loads and stores ---------------------------------------------------------------------

inline void recomp_lda8(CpuState *c, uint8_t v) {
  c->A = (uint16_t)((c->A & 0xFF00) | v);
  alu_nz8(*c, v);
  recomp_p_nz(c);
}
inline void recomp_lda16(CpuState *c, uint16_t v) {
  c->A = v;
  alu_nz16(*c, v);
  recomp_p_nz(c);
}
inline void recomp_ldi8(CpuState *c, uint16_t *reg, uint8_t v) {
  *reg = v;
  alu_nz8(*c, v);
  recomp_p_nz(c);
}
inline void recomp_ldi16(CpuState *c, uint16_t *reg, uint16_t v) {
  *reg = v;
  alu_nz16(*c, v);
  recomp_p_nz(c);
}

// ---- Accumulator arithmetic and logic --------------------------------------------------------

#define RECOMP_ACC_OP(name, sync)                                             \
  inline void recomp_##name##8(CpuState * c, uint8_t v) {                     \
    c->A = (uint16_t)((c->A & 0xFF00) | alu_##name##8(*c, (uint8_t)c->A, v)); \
    sync(c);                                                                  \
  }                                                                           \
  inline void recomp_##name##16(CpuState * c, uint16_t v) {                   \
    c->A = alu_##name##16(*c, c->A, v);                                       \
    sync(c);                                                                  \
  }
RECOMP_ACC_OP(adc, recomp_p_nvzc)
RECOMP_ACC_OP(sbc, recomp_p_nvzc)
RECOMP_ACC_OP(and, recomp_p_nz)
RECOMP_ACC_OP(ora, recomp_p_nz)
RECOMP_ACC_OP(eor, recomp_p_nz)
#undef RECOMP_ACC_OP

inline void recomp_cmp8(CpuState *c, uint16_t reg, uint8_t v) {
  alu_cmp8(*c, (uint8_t)reg, v);
  recomp_p_nzc(c);
}
inline void recomp_cmp16(CpuState *c, uint16_t reg, uint16_t v) {
  alu_cmp16(*c, reg, v);
  recomp_p_nzc(c);
}
inline void recomp_bit8(CpuState *c, uint8_t v) {
  alu_bit8(*c, (uint8_t)c->A, v);
  recomp_p_nvz(c);
}
inline void recomp_bit16(CpuState *c, uint16_t v) {
  alu_bit16(*c, c->A, v);
  recomp_p_nvz(c);
}
inline void recomp_bit_imm8(CpuState *c, uint8_t v) {
  alu_bit_imm8(*c, (uint8_t)c->A, v);
  recomp_p_z(c);
}
inline void recomp_bit_imm16(CpuState *c, uint16_t v) {
  alu_bit_imm16(*c, c->A, v);
  recomp_p_z(c);
}

// ---- Read-modify-write: memory and accumulator forms --------------------------------------------

#define RECOMP_RMW_OP(name, sync)                                          \
  inline void recomp_##name##8_mem(CpuState * c, uint32_t ea) {            \
    recomp_wr8(c, ea, alu_##name##8(*c, recomp_rd8(c, ea)));               \
    sync(c);                                                               \
  }                                                                        \
  inline void recomp_##name##16_mem(CpuState * c, uint32_t ea) {           \
    recomp_wr16(c, ea, alu_##name##16(*c, recomp_rd16(c, ea)));            \
    sync(c);                                                               \
  }                                                                        \
  inline void recomp_##name##8_acc(CpuState * c) {                         \
    c->A = (uint16_t)((c->A & 0xFF00) | alu_##name##8(*c, (uint8_t)c->A)); \
    sync(c);                                                               \
  }                                                                        \
  inline void recomp_##name##16_acc(CpuState * c) {                        \
    c->A = alu_##name##16(*c, c->A);                                       \
    sync(c);                                                               \
  }
RECOMP_RMW_OP(inc, recomp_p_nz)
RECOMP_RMW_OP(dec, recomp_p_nz)
RECOMP_RMW_OP(asl, recomp_p_nzc)
RECOMP_RMW_OP(lsr, recomp_p_nzc)
RECOMP_RMW_OP(rol, recomp_p_nzc)
RECOMP_RMW_OP(ror, recomp_p_nzc)
#undef RECOMP_RMW_OP

inline void recomp_tsb8(CpuState *c, uint32_t ea) {
  recomp_wr8(c, ea, alu_tsb8(*c, (uint8_t)c->A, recomp_rd8(c, ea)));
  recomp_p_z(c);
}
inline void recomp_tsb16(CpuState *c, uint32_t ea) {
  recomp_wr16(c, ea, alu_tsb16(*c, c->A, recomp_rd16(c, ea)));
  recomp_p_z(c);
}
inline void recomp_trb8(CpuState *c, uint32_t ea) {
  recomp_wr8(c, ea, alu_trb8(*c, (uint8_t)c->A, recomp_rd8(c, ea)));
  recomp_p_z(c);
}
inline void recomp_trb16(CpuState *c, uint32_t ea) {
  recomp_wr16(c, ea, alu_trb16(*c, c->A, recomp_rd16(c, ea)));
  recomp_p_z(c);
}

// Index increments and decrements.
inline void recomp_inc_index8(CpuState *c, uint16_t *reg, int delta) {
  *reg = (uint8_t)(*reg + delta);
  alu_nz8(*c, (uint8_t)*reg);
  recomp_p_nz(c);
}
inline void recomp_inc_index16(CpuState *c, uint16_t *reg, int delta) {
  *reg = (uint16_t)(*reg + delta);
  alu_nz16(*c, *reg);
  recomp_p_nz(c);
}

// ---- Transfers -------------------------------------------------------------------------------

// Into an index register (X, Y): the width is the index width.
inline void recomp_to_index8(CpuState *c, uint16_t *reg, uint16_t v) { recomp_ldi8(c, reg, (uint8_t)v); }
inline void recomp_to_index16(CpuState *c, uint16_t *reg, uint16_t v) { recomp_ldi16(c, reg, v); }
// Into the accumulator (TXA, TYA): the width is the accumulator width.
inline void recomp_to_a8(CpuState *c, uint16_t v) { recomp_lda8(c, (uint8_t)v); }
inline void recomp_to_a16(CpuState *c, uint16_t v) { recomp_lda16(c, v); }
inline void recomp_xba(CpuState *c) {
  c->A = (uint16_t)(c->A >> 8 | c->A << 8);
  alu_nz8(*c, (uint8_t)c->A);
  recomp_p_nz(c);
}
inline void recomp_xce(CpuState *c) {
  uint8_t carry = c->c;
  c->c = c->e;
  c->e = carry;
  if (c->e) {
    c->m = 1;
    c->x = 1;
    c->X &= 0xFF;
    c->Y &= 0xFF;
    c->S = (uint16_t)(0x0100 | (c->S & 0xFF));
  }
  cpu_mirrors_to_p(c);
}

// ---- Stack ---------------------------------------------------------------------------------------

inline void recomp_pull_db(CpuState *c) {
  c->DB = recomp_pull8(c);
  alu_nz8(*c, c->DB);
  recomp_p_nz(c);
}
inline void recomp_plp(CpuState *c) { cpu_unpack_p(c, recomp_pull8(c)); }
inline void recomp_rep(CpuState *c, uint8_t bits) { cpu_unpack_p(c, (uint8_t)(cpu_mirrors_to_p(c) & ~bits)); }
inline void recomp_sep(CpuState *c, uint8_t bits) { cpu_unpack_p(c, (uint8_t)(cpu_mirrors_to_p(c) | bits)); }

// Sets one flag byte and its bit of P.
inline void recomp_set_flag(CpuState *c, uint8_t *flag, uint8_t bit, uint8_t value) {
  *flag = value;
  c->P = (uint8_t)(value ? (c->P | bit) : (c->P & ~bit));
}

// ---- Operand forms: RECOMP_EA_<mode> answers an address, RECOMP_RD8_/RD16_<mode> a value -----------

#define RECOMP_EA_DP(o) recomp_ea_dp(cpu, (uint8_t)(o))
#define RECOMP_EA_DPX(o) recomp_ea_dpx(cpu, (uint8_t)(o))
#define RECOMP_EA_DPY(o) recomp_ea_dpy(cpu, (uint8_t)(o))
#define RECOMP_EA_DPIND(o) recomp_ea_dpind(cpu, (uint8_t)(o))
#define RECOMP_EA_DPINDX(o) recomp_ea_dpindx(cpu, (uint8_t)(o))
#define RECOMP_EA_DPINDY(o) recomp_ea_dpindy(cpu, (uint8_t)(o))
#define RECOMP_EA_DPINDL(o) recomp_ea_dpindl(cpu, (uint8_t)(o))
#define RECOMP_EA_DPINDLY(o) recomp_ea_dpindly(cpu, (uint8_t)(o))
#define RECOMP_EA_ABS(a) recomp_ea_abs(cpu, (uint16_t)(a))
#define RECOMP_EA_ABSX(a) recomp_ea_absx(cpu, (uint16_t)(a))
#define RECOMP_EA_ABSY(a) recomp_ea_absy(cpu, (uint16_t)(a))
#define RECOMP_EA_LONG(a) ((uint32_t)(a)&0xFFFFFF)
#define RECOMP_EA_LONGX(a) recomp_ea_longx(cpu, (uint32_t)(a))
#define RECOMP_EA_SR(o) recomp_ea_sr(cpu, (uint8_t)(o))
#define RECOMP_EA_SRINDY(o) recomp_ea_sriy(cpu, (uint8_t)(o))

#define RECOMP_RD8_IMM(v) ((uint8_t)(v))
#define RECOMP_RD16_IMM(v) ((uint16_t)(v))
#define RECOMP_RD8_ABSX(a) recomp_rd8(cpu, recomp_ea_indexed_read<RecompPolicy>(cpu, (uint16_t)(a), cpu->X))
#define RECOMP_RD16_ABSX(a) recomp_rd16(cpu, recomp_ea_indexed_read<RecompPolicy>(cpu, (uint16_t)(a), cpu->X))
#define RECOMP_RD8_ABSY(a) recomp_rd8(cpu, recomp_ea_indexed_read<RecompPolicy>(cpu, (uint16_t)(a), cpu->Y))
#define RECOMP_RD16_ABSY(a) recomp_rd16(cpu, recomp_ea_indexed_read<RecompPolicy>(cpu, (uint16_t)(a), cpu->Y))
#define RECOMP_RD8_DP(o) recomp_rd8(cpu, RECOMP_EA_DP(o))
#define RECOMP_RD16_DP(o) recomp_rd16(cpu, RECOMP_EA_DP(o))
#define RECOMP_RD8_DPX(o) recomp_rd8(cpu, RECOMP_EA_DPX(o))
#define RECOMP_RD16_DPX(o) recomp_rd16(cpu, RECOMP_EA_DPX(o))
#define RECOMP_RD8_DPY(o) recomp_rd8(cpu, RECOMP_EA_DPY(o))
#define RECOMP_RD16_DPY(o) recomp_rd16(cpu, RECOMP_EA_DPY(o))
#define RECOMP_RD8_DPIND(o) recomp_rd8(cpu, RECOMP_EA_DPIND(o))
#define RECOMP_RD16_DPIND(o) recomp_rd16(cpu, RECOMP_EA_DPIND(o))
#define RECOMP_RD8_DPINDX(o) recomp_rd8(cpu, RECOMP_EA_DPINDX(o))
#define RECOMP_RD16_DPINDX(o) recomp_rd16(cpu, RECOMP_EA_DPINDX(o))
#define RECOMP_RD8_DPINDY(o) recomp_rd8(cpu, RECOMP_EA_DPINDY(o))
#define RECOMP_RD16_DPINDY(o) recomp_rd16(cpu, RECOMP_EA_DPINDY(o))
#define RECOMP_RD8_DPINDL(o) recomp_rd8(cpu, RECOMP_EA_DPINDL(o))
#define RECOMP_RD16_DPINDL(o) recomp_rd16(cpu, RECOMP_EA_DPINDL(o))
#define RECOMP_RD8_DPINDLY(o) recomp_rd8(cpu, RECOMP_EA_DPINDLY(o))
#define RECOMP_RD16_DPINDLY(o) recomp_rd16(cpu, RECOMP_EA_DPINDLY(o))
#define RECOMP_RD8_ABS(a) recomp_rd8(cpu, RECOMP_EA_ABS(a))
#define RECOMP_RD16_ABS(a) recomp_rd16(cpu, RECOMP_EA_ABS(a))
#define RECOMP_RD8_LONG(a) recomp_rd8(cpu, RECOMP_EA_LONG(a))
#define RECOMP_RD16_LONG(a) recomp_rd16(cpu, RECOMP_EA_LONG(a))
#define RECOMP_RD8_LONGX(a) recomp_rd8(cpu, RECOMP_EA_LONGX(a))
#define RECOMP_RD16_LONGX(a) recomp_rd16(cpu, RECOMP_EA_LONGX(a))
#define RECOMP_RD8_SR(o) recomp_rd8(cpu, RECOMP_EA_SR(o))
#define RECOMP_RD16_SR(o) recomp_rd16(cpu, RECOMP_EA_SR(o))
#define RECOMP_RD8_SRINDY(o) recomp_rd8(cpu, RECOMP_EA_SRINDY(o))
#define RECOMP_RD16_SRINDY(o) recomp_rd16(cpu, RECOMP_EA_SRINDY(o))

// ---- Mnemonics -------------------------------------------------------------------------------------

#define LDA8(mode, arg) recomp_lda8(cpu, RECOMP_RD8_##mode(arg))
#define LDA16(mode, arg) recomp_lda16(cpu, RECOMP_RD16_##mode(arg))
#define LDX8(mode, arg) recomp_ldi8(cpu, &cpu->X, RECOMP_RD8_##mode(arg))
#define LDX16(mode, arg) recomp_ldi16(cpu, &cpu->X, RECOMP_RD16_##mode(arg))
#define LDY8(mode, arg) recomp_ldi8(cpu, &cpu->Y, RECOMP_RD8_##mode(arg))
#define LDY16(mode, arg) recomp_ldi16(cpu, &cpu->Y, RECOMP_RD16_##mode(arg))

#define STA8(mode, arg) recomp_wr8(cpu, RECOMP_EA_##mode(arg), (uint8_t)cpu->A)
#define STA16(mode, arg) recomp_wr16(cpu, RECOMP_EA_##mode(arg), cpu->A)
#define STX8(mode, arg) recomp_wr8(cpu, RECOMP_EA_##mode(arg), (uint8_t)cpu->X)
#define STX16(mode, arg) recomp_wr16(cpu, RECOMP_EA_##mode(arg), cpu->X)
#define STY8(mode, arg) recomp_wr8(cpu, RECOMP_EA_##mode(arg), (uint8_t)cpu->Y)
#define STY16(mode, arg) recomp_wr16(cpu, RECOMP_EA_##mode(arg), cpu->Y)
#define STZ8(mode, arg) recomp_wr8(cpu, RECOMP_EA_##mode(arg), 0)
#define STZ16(mode, arg) recomp_wr16(cpu, RECOMP_EA_##mode(arg), 0)

#define ADC8(mode, arg) recomp_adc8(cpu, RECOMP_RD8_##mode(arg))
#define ADC16(mode, arg) recomp_adc16(cpu, RECOMP_RD16_##mode(arg))
#define SBC8(mode, arg) recomp_sbc8(cpu, RECOMP_RD8_##mode(arg))
#define SBC16(mode, arg) recomp_sbc16(cpu, RECOMP_RD16_##mode(arg))
#define AND8(mode, arg) recomp_and8(cpu, RECOMP_RD8_##mode(arg))
#define AND16(mode, arg) recomp_and16(cpu, RECOMP_RD16_##mode(arg))
#define ORA8(mode, arg) recomp_ora8(cpu, RECOMP_RD8_##mode(arg))
#define ORA16(mode, arg) recomp_ora16(cpu, RECOMP_RD16_##mode(arg))
#define EOR8(mode, arg) recomp_eor8(cpu, RECOMP_RD8_##mode(arg))
#define EOR16(mode, arg) recomp_eor16(cpu, RECOMP_RD16_##mode(arg))
#define CMP8(mode, arg) recomp_cmp8(cpu, cpu->A, RECOMP_RD8_##mode(arg))
#define CMP16(mode, arg) recomp_cmp16(cpu, cpu->A, RECOMP_RD16_##mode(arg))
#define CPX8(mode, arg) recomp_cmp8(cpu, cpu->X, RECOMP_RD8_##mode(arg))
#define CPX16(mode, arg) recomp_cmp16(cpu, cpu->X, RECOMP_RD16_##mode(arg))
#define CPY8(mode, arg) recomp_cmp8(cpu, cpu->Y, RECOMP_RD8_##mode(arg))
#define CPY16(mode, arg) recomp_cmp16(cpu, cpu->Y, RECOMP_RD16_##mode(arg))

// BIT #imm sets only Z; the memory forms set N and V from the operand as well.
#define RECOMP_BIT8_IMM(v) recomp_bit_imm8(cpu, (uint8_t)(v))
#define RECOMP_BIT16_IMM(v) recomp_bit_imm16(cpu, (uint16_t)(v))
#define RECOMP_BIT8_DP(o) recomp_bit8(cpu, RECOMP_RD8_DP(o))
#define RECOMP_BIT16_DP(o) recomp_bit16(cpu, RECOMP_RD16_DP(o))
#define RECOMP_BIT8_DPX(o) recomp_bit8(cpu, RECOMP_RD8_DPX(o))
#define RECOMP_BIT16_DPX(o) recomp_bit16(cpu, RECOMP_RD16_DPX(o))
#define RECOMP_BIT8_ABS(a) recomp_bit8(cpu, RECOMP_RD8_ABS(a))
#define RECOMP_BIT16_ABS(a) recomp_bit16(cpu, RECOMP_RD16_ABS(a))
#define RECOMP_BIT8_ABSX(a) recomp_bit8(cpu, RECOMP_RD8_ABSX(a))
#define RECOMP_BIT16_ABSX(a) recomp_bit16(cpu, RECOMP_RD16_ABSX(a))
#define BIT8(mode, arg) RECOMP_BIT8_##mode(arg)
#define BIT16(mode, arg) RECOMP_BIT16_##mode(arg)

#define INC8(mode, arg) recomp_inc8_mem(cpu, RECOMP_EA_##mode(arg))
#define INC16(mode, arg) recomp_inc16_mem(cpu, RECOMP_EA_##mode(arg))
#define DEC8(mode, arg) recomp_dec8_mem(cpu, RECOMP_EA_##mode(arg))
#define DEC16(mode, arg) recomp_dec16_mem(cpu, RECOMP_EA_##mode(arg))
#define ASL8(mode, arg) recomp_asl8_mem(cpu, RECOMP_EA_##mode(arg))
#define ASL16(mode, arg) recomp_asl16_mem(cpu, RECOMP_EA_##mode(arg))
#define LSR8(mode, arg) recomp_lsr8_mem(cpu, RECOMP_EA_##mode(arg))
#define LSR16(mode, arg) recomp_lsr16_mem(cpu, RECOMP_EA_##mode(arg))
#define ROL8(mode, arg) recomp_rol8_mem(cpu, RECOMP_EA_##mode(arg))
#define ROL16(mode, arg) recomp_rol16_mem(cpu, RECOMP_EA_##mode(arg))
#define ROR8(mode, arg) recomp_ror8_mem(cpu, RECOMP_EA_##mode(arg))
#define ROR16(mode, arg) recomp_ror16_mem(cpu, RECOMP_EA_##mode(arg))
#define TSB8(mode, arg) recomp_tsb8(cpu, RECOMP_EA_##mode(arg))
#define TSB16(mode, arg) recomp_tsb16(cpu, RECOMP_EA_##mode(arg))
#define TRB8(mode, arg) recomp_trb8(cpu, RECOMP_EA_##mode(arg))
#define TRB16(mode, arg) recomp_trb16(cpu, RECOMP_EA_##mode(arg))

#define INC_A8() recomp_inc8_acc(cpu)
#define INC_A16() recomp_inc16_acc(cpu)
#define DEC_A8() recomp_dec8_acc(cpu)
#define DEC_A16() recomp_dec16_acc(cpu)
#define ASL_A8() recomp_asl8_acc(cpu)
#define ASL_A16() recomp_asl16_acc(cpu)
#define LSR_A8() recomp_lsr8_acc(cpu)
#define LSR_A16() recomp_lsr16_acc(cpu)
#define ROL_A8() recomp_rol8_acc(cpu)
#define ROL_A16() recomp_rol16_acc(cpu)
#define ROR_A8() recomp_ror8_acc(cpu)
#define ROR_A16() recomp_ror16_acc(cpu)

#define INX8() recomp_inc_index8(cpu, &cpu->X, 1)
#define INX16() recomp_inc_index16(cpu, &cpu->X, 1)
#define INY8() recomp_inc_index8(cpu, &cpu->Y, 1)
#define INY16() recomp_inc_index16(cpu, &cpu->Y, 1)
#define DEX8() recomp_inc_index8(cpu, &cpu->X, -1)
#define DEX16() recomp_inc_index16(cpu, &cpu->X, -1)
#define DEY8() recomp_inc_index8(cpu, &cpu->Y, -1)
#define DEY16() recomp_inc_index16(cpu, &cpu->Y, -1)

#define TAX8() recomp_to_index8(cpu, &cpu->X, cpu->A)
#define TAX16() recomp_to_index16(cpu, &cpu->X, cpu->A)
#define TAY8() recomp_to_index8(cpu, &cpu->Y, cpu->A)
#define TAY16() recomp_to_index16(cpu, &cpu->Y, cpu->A)
#define TSX8() recomp_to_index8(cpu, &cpu->X, cpu->S)
#define TSX16() recomp_to_index16(cpu, &cpu->X, cpu->S)
#define TXY8() recomp_to_index8(cpu, &cpu->Y, cpu->X)
#define TXY16() recomp_to_index16(cpu, &cpu->Y, cpu->X)
#define TYX8() recomp_to_index8(cpu, &cpu->X, cpu->Y)
#define TYX16() recomp_to_index16(cpu, &cpu->X, cpu->Y)
#define TXA8() recomp_to_a8(cpu, cpu->X)
#define TXA16() recomp_to_a16(cpu, cpu->X)
#define TYA8() recomp_to_a8(cpu, cpu->Y)
#define TYA16() recomp_to_a16(cpu, cpu->Y)
#define TXS() (cpu->S = cpu->X)
#define TCS() (cpu->S = cpu->A)
#define TSC() recomp_lda16(cpu, cpu->S)
#define TCD() recomp_ldi16(cpu, &cpu->D, cpu->A)
#define TDC() recomp_lda16(cpu, cpu->D)
#define XBA() recomp_xba(cpu)
#define XCE() recomp_xce(cpu)

#define PHA8() recomp_push8(cpu, (uint8_t)cpu->A)
#define PHA16() recomp_push16(cpu, cpu->A)
#define PHX8() recomp_push8(cpu, (uint8_t)cpu->X)
#define PHX16() recomp_push16(cpu, cpu->X)
#define PHY8() recomp_push8(cpu, (uint8_t)cpu->Y)
#define PHY16() recomp_push16(cpu, cpu->Y)
#define PHB() recomp_push8(cpu, cpu->DB)
#define PHD() recomp_push16(cpu, cpu->D)
#define PHK() recomp_push8(cpu, cpu->PB)
#define PHP() recomp_push8(cpu, cpu_mirrors_to_p(cpu))
#define PEA(value) recomp_push16(cpu, (uint16_t)(value))
#define PER(value) recomp_push16(cpu, (uint16_t)(value))
#define PEI(o) recomp_push16(cpu, RECOMP_RD16_DP(o))
#define PLA8() recomp_lda8(cpu, recomp_pull8(cpu))
#define PLA16() recomp_lda16(cpu, recomp_pull16(cpu))
#define PLX8() recomp_ldi8(cpu, &cpu->X, recomp_pull8(cpu))
#define PLX16() recomp_ldi16(cpu, &cpu->X, recomp_pull16(cpu))
#define PLY8() recomp_ldi8(cpu, &cpu->Y, recomp_pull8(cpu))
#define PLY16() recomp_ldi16(cpu, &cpu->Y, recomp_pull16(cpu))
#define PLB() recomp_pull_db(cpu)
#define PLD() recomp_ldi16(cpu, &cpu->D, recomp_pull16(cpu))
#define PLP() recomp_plp(cpu)

#define REP(bits) recomp_rep(cpu, (uint8_t)(bits))
#define SEP(bits) recomp_sep(cpu, (uint8_t)(bits))
#define CLC() recomp_set_flag(cpu, &cpu->c, 0x01, 0)
#define SEC() recomp_set_flag(cpu, &cpu->c, 0x01, 1)
#define CLI() recomp_set_flag(cpu, &cpu->i, 0x04, 0)
#define SEI() recomp_set_flag(cpu, &cpu->i, 0x04, 1)
#define CLD() recomp_set_flag(cpu, &cpu->d, 0x08, 0)
#define SED() recomp_set_flag(cpu, &cpu->d, 0x08, 1)
#define CLV() recomp_set_flag(cpu, &cpu->v, 0x40, 0)
#define NOP() ((void)0)
#define WDM(v) ((void)(v))
