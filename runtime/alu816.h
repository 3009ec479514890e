// The 65816 arithmetic and logic unit shared by the interpreter and the translated
// code's frame library, so that both compute every result and flag the same way.
// Each function takes a state record with u8 flag bytes n, v, z, c, d (0 or 1),
// reads the carry and decimal flags it needs and sets the flags the instruction
// sets. Widths are explicit: the 8-bit forms touch only what the low byte holds.
#pragma once

#include <cstdint>
#include <type_traits>

// ---- N and Z from a result -------------------------------------------------------

template <typename S>
inline void alu_nz8(S &s, uint8_t r) {
  s.n = (uint8_t)(r >> 7);
  s.z = (uint8_t)(r == 0);
}
template <typename S>
inline void alu_nz16(S &s, uint16_t r) {
  s.n = (uint8_t)(r >> 15);
  s.z = (uint8_t)(r == 0);
}

// ---- ADC and SBC -------------------------------------------------------------------
// Binary: r = a + v + carry (v complemented for SBC). V is set when a and v have the
// same sign and the result's sign differs. Decimal mode works digit by digit: ADC
// corrects each digit above 9 upward, SBC (adding the complement) corrects each digit
// that borrowed downward; V is taken before the final high-digit correction.

template <typename S>
inline uint8_t alu_adc8(S &s, uint8_t a, uint8_t v) {
  int r;
  if (!s.d) {
    r = a + v + s.c;
    s.v = (uint8_t)((~(a ^ v) & (a ^ r) & 0x80) >> 7);
  } else {
    int s0 = (a & 0x0F) + (v & 0x0F) + s.c;
    if (s0 >= 0x0A) s0 = ((s0 + 0x06) & 0x0F) + 0x10;
    r = (a & 0xF0) + (v & 0xF0) + s0;
    s.v = (uint8_t)((~(a ^ v) & (v ^ r) & 0x80) >> 7);
    if (r > 0x9F) r += 0x60;
  }
  s.c = (uint8_t)(r > 0xFF);
  uint8_t res = (uint8_t)r;
  alu_nz8(s, res);
  return res;
}

template <typename S>
inline uint16_t alu_adc16(S &s, uint16_t a, uint16_t v) {
  int r;
  if (!s.d) {
    r = a + v + s.c;
    s.v = (uint8_t)((~(a ^ v) & (a ^ r) & 0x8000) >> 15);
  } else {
    int s0 = (a & 0x000F) + (v & 0x000F) + s.c;
    if (s0 >= 0x000A) s0 = ((s0 + 0x0006) & 0x000F) + 0x0010;
    int s1 = (a & 0x00F0) + (v & 0x00F0) + s0;
    if (s1 >= 0x00A0) s1 = ((s1 + 0x0060) & 0x00FF) + 0x0100;
    int s2 = (a & 0x0F00) + (v & 0x0F00) + s1;
    if (s2 >= 0x0A00) s2 = ((s2 + 0x0600) & 0x0FFF) + 0x1000;
    r = (a & 0xF000) + (v & 0xF000) + s2;
    s.v = (uint8_t)((~(a ^ v) & (v ^ r) & 0x8000) >> 15);
    if (r > 0x9FFF) r += 0x6000;
  }
  s.c = (uint8_t)(r > 0xFFFF);
  uint16_t res = (uint16_t)r;
  alu_nz16(s, res);
  return res;
}

template <typename S>
inline uint8_t alu_sbc8(S &s, uint8_t a, uint8_t operand) {
  if (!s.d) return alu_adc8(s, a, (uint8_t)~operand);
  int v = (uint8_t)~operand;
  int s0 = (a & 0x0F) + (v & 0x0F) + s.c;
  if (s0 <= 0x0F) s0 = (s0 - 0x06) & (s0 <= 0x05 ? 0x0F : 0x1F);
  int r = (a & 0xF0) + (v & 0xF0) + s0;
  s.v = (uint8_t)((~(a ^ v) & (v ^ r) & 0x80) >> 7);
  if (r < 0x100) r -= 0x60;
  s.c = (uint8_t)(r > 0xFF);
  uint8_t res = (uint8_t)r;
  alu_nz8(s, res);
  return res;
}

template <typename S>
inline uint16_t alu_sbc16(S &s, uint16_t a, uint16_t operand) {
  if (!s.d) return alu_adc16(s, a, (uint16_t)~operand);
  int v = (uint16_t)~operand;
  int s0 = (a & 0x000F) + (v & 0x000F) + s.c;
  if (s0 <= 0x000F) s0 = (s0 - 0x0006) & (s0 <= 0x0005 ? 0x000F : 0x001F);
  int s1 = (a & 0x00F0) + (v & 0x00F0) + s0;
  if (s1 <= 0x00FF) s1 = (s1 - 0x0060) & (s1 <= 0x005F ? 0x00FF : 0x01FF);
  int s2 = (a & 0x0F00) + (v & 0x0F00) + s1;
  if (s2 <= 0x0FFF) s2 = (s2 - 0x0600) & (s2 <= 0x05FF ? 0x0FFF : 0x1FFF);
  int r = (a & 0xF000) + (v & 0xF000) + s2;
  s.v = (uint8_t)((~(a ^ v) & (v ^ r) & 0x8000) >> 15);
  if (r < 0x10000) r -= 0x6000;
  s.c = (uint8_t)(r > 0xFFFF);
  uint16_t res = (uint16_t)r;
  alu_nz16(s, res);
  return res;
}

// ---- AND, ORA, EOR (N, Z) ------------------------------------------------------------

template <typename S>
inline uint8_t alu_and8(S &s, uint8_t a, uint8_t v) {
  uint8_t r = a & v;
  alu_nz8(s, r);
  return r;
}
template <typename S>
inline uint16_t alu_and16(S &s, uint16_t a, uint16_t v) {
  uint16_t r = a & v;
  alu_nz16(s, r);
  return r;
}
template <typename S>
inline uint8_t alu_ora8(S &s, uint8_t a, uint8_t v) {
  uint8_t r = a | v;
  alu_nz8(s, r);
  return r;
}
template <typename S>
inline uint16_t alu_ora16(S &s, uint16_t a, uint16_t v) {
  uint16_t r = a | v;
  alu_nz16(s, r);
  return r;
}
template <typename S>
inline uint8_t alu_eor8(S &s, uint8_t a, uint8_t v) {
  uint8_t r = a ^ v;
  alu_nz8(s, r);
  return r;
}
template <typename S>
inline uint16_t alu_eor16(S &s, uint16_t a, uint16_t v) {
  uint16_t r = a ^ v;
  alu_nz16(s, r);
  return r;
}

// ---- ASL, LSR, ROL, ROR (N, Z, C) ------------------------------------------------------

template <typename S>
inline uint8_t alu_asl8(S &s, uint8_t v) {
  s.c = (uint8_t)(v >> 7);
  uint8_t r = (uint8_t)(v << 1);
  alu_nz8(s, r);
  return r;
}
template <typename S>
inline uint16_t alu_asl16(S &s, uint16_t v) {
  s.c = (uint8_t)(v >> 15);
  uint16_t r = (uint16_t)(v << 1);
  alu_nz16(s, r);
  return r;
}
template <typename S>
inline uint8_t alu_lsr8(S &s, uint8_t v) {
  s.c = (uint8_t)(v & 1);
  uint8_t r = (uint8_t)(v >> 1);
  alu_nz8(s, r);
  return r;
}
template <typename S>
inline uint16_t alu_lsr16(S &s, uint16_t v) {
  s.c = (uint8_t)(v & 1);
  uint16_t r = (uint16_t)(v >> 1);
  alu_nz16(s, r);
  return r;
}
template <typename S>
inline uint8_t alu_rol8(S &s, uint8_t v) {
  uint8_t r = (uint8_t)(v << 1 | s.c);
  s.c = (uint8_t)(v >> 7);
  alu_nz8(s, r);
  return r;
}
template <typename S>
inline uint16_t alu_rol16(S &s, uint16_t v) {
  uint16_t r = (uint16_t)(v << 1 | s.c);
  s.c = (uint8_t)(v >> 15);
  alu_nz16(s, r);
  return r;
}
template <typename S>
inline uint8_t alu_ror8(S &s, uint8_t v) {
  uint8_t r = (uint8_t)(v >> 1 | s.c << 7);
  s.c = (uint8_t)(v & 1);
  alu_nz8(s, r);
  return r;
}
template <typename S>
inline uint16_t alu_ror16(S &s, uint16_t v) {
  uint16_t r = (uint16_t)(v >> 1 | s.c << 15);
  s.c = (uint8_t)(v & 1);
  alu_nz16(s, r);
  return r;
}

// ---- CMP, CPX, CPY (N, Z, C): reg - v, carry set when no borrow ----------------------

template <typename S>
inline void alu_cmp8(S &s, uint8_t reg, uint8_t v) {
  s.c = (uint8_t)(reg >= v);
  alu_nz8(s, (uint8_t)(reg - v));
}
template <typename S>
inline void alu_cmp16(S &s, uint16_t reg, uint16_t v) {
  s.c = (uint8_t)(reg >= v);
  alu_nz16(s, (uint16_t)(reg - v));
}

// ---- BIT: memory forms set N and V from the operand and Z from a & v; the immediate
// form sets only Z. --------------------------------------------------------------------

template <typename S>
inline void alu_bit8(S &s, uint8_t a, uint8_t v) {
  s.n = (uint8_t)(v >> 7);
  s.v = (uint8_t)((v >> 6) & 1);
  s.z = (uint8_t)((a & v) == 0);
}
template <typename S>
inline void alu_bit16(S &s, uint16_t a, uint16_t v) {
  s.n = (uint8_t)(v >> 15);
  s.v = (uint8_t)((v >> 14) & 1);
  s.z = (uint8_t)((a & v) == 0);
}
template <typename S>
inline void alu_bit_imm8(S &s, uint8_t a, uint8_t v) {
  s.z = (uint8_t)((a & v) == 0);
}
template <typename S>
inline void alu_bit_imm16(S &s, uint16_t a, uint16_t v) {
  s.z = (uint8_t)((a & v) == 0);
}

// ---- INC, DEC (N, Z) --------------------------------------------------------------------

template <typename S>
inline uint8_t alu_inc8(S &s, uint8_t v) {
  uint8_t r = (uint8_t)(v + 1);
  alu_nz8(s, r);
  return r;
}
template <typename S>
inline uint16_t alu_inc16(S &s, uint16_t v) {
  uint16_t r = (uint16_t)(v + 1);
  alu_nz16(s, r);
  return r;
}
template <typename S>
inline uint8_t alu_dec8(S &s, uint8_t v) {
  uint8_t r = (uint8_t)(v - 1);
  alu_nz8(s, r);
  return r;
}
template <typename S>
inline uint16_t alu_dec16(S &s, uint16_t v) {
  uint16_t r = (uint16_t)(v - 1);
  alu_nz16(s, r);
  return r;
}

// ---- TSB, TRB: Z from a & memory; the result is the new memory value ------------------

template <typename S>
inline uint8_t alu_tsb8(S &s, uint8_t a, uint8_t mem) {
  s.z = (uint8_t)((a & mem) == 0);
  return (uint8_t)(mem | a);
}
template <typename S>
inline uint16_t alu_tsb16(S &s, uint16_t a, uint16_t mem) {
  s.z = (uint8_t)((a & mem) == 0);
  return (uint16_t)(mem | a);
}
template <typename S>
inline uint8_t alu_trb8(S &s, uint8_t a, uint8_t mem) {
  s.z = (uint8_t)((a & mem) == 0);
  return (uint8_t)(mem & ~a);
}
template <typename S>
inline uint16_t alu_trb16(S &s, uint16_t a, uint16_t mem) {
  s.z = (uint8_t)((a & mem) == 0);
  return (uint16_t)(mem & ~a);
}

// ---- Width-generic forms: T is uint8_t or uint16_t (alu_adc<uint16_t>(s, a, v)). Code
// that is itself templated on the operand width calls these. ---------------------------

#define ALU816_GENERIC1(name)                                                 \
  template <typename T, typename S>                                           \
  inline T alu_##name(S &s, T v) {                                            \
    static_assert(std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t>); \
    if constexpr (sizeof(T) == 1)                                             \
      return alu_##name##8(s, v);                                             \
    else                                                                      \
      return alu_##name##16(s, v);                                            \
  }
#define ALU816_GENERIC2(name, R)                                              \
  template <typename T, typename S>                                           \
  inline R alu_##name(S &s, T a, T v) {                                       \
    static_assert(std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t>); \
    if constexpr (sizeof(T) == 1)                                             \
      return alu_##name##8(s, a, v);                                          \
    else                                                                      \
      return alu_##name##16(s, a, v);                                         \
  }

ALU816_GENERIC2(adc, T)
ALU816_GENERIC2(sbc, T)
ALU816_GENERIC2(and, T)
ALU816_GENERIC2(ora, T)
ALU816_GENERIC2(eor, T)
ALU816_GENERIC2(cmp, void)
ALU816_GENERIC2(bit, void)
ALU816_GENERIC2(bit_imm, void)
ALU816_GENERIC2(tsb, T)
ALU816_GENERIC2(trb, T)
ALU816_GENERIC1(asl)
ALU816_GENERIC1(lsr)
ALU816_GENERIC1(rol)
ALU816_GENERIC1(ror)
ALU816_GENERIC1(inc)
ALU816_GENERIC1(dec)

#undef ALU816_GENERIC1
#undef ALU816_GENERIC2

template <typename T, typename S>
inline void alu_nz(S &s, T r) {
  if constexpr (sizeof(T) == 1)
    alu_nz8(s, r);
  else
    alu_nz16(s, r);
}
