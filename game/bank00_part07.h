// Translated routines of $00:B800-$00:BFFF (unit bank00_part07): the entry function of
// each register width, the alias and the call-site descriptor of every routine. Used by
// the translated units of bank 00 that call them, by the dispatch table and by the tests.
#pragma once

#include "runtime/recomp_frame.h"

uint32_t bank_00_B840_M0X0(CpuState *cpu);
uint32_t bank_00_B840(CpuState *cpu);
uint32_t bank_00_B855_M0X1(CpuState *cpu);
uint32_t bank_00_B855(CpuState *cpu);
uint32_t bank_00_B87B_M0X1(CpuState *cpu);
uint32_t bank_00_B87B(CpuState *cpu);
uint32_t bank_00_B889_M0X1(CpuState *cpu);
uint32_t bank_00_B889(CpuState *cpu);
uint32_t bank_00_B8A9_M0X0(CpuState *cpu);
uint32_t bank_00_B8A9(CpuState *cpu);
uint32_t bank_00_B8BA_M0X0(CpuState *cpu);
uint32_t bank_00_B8BA(CpuState *cpu);
uint32_t bank_00_B8CB_M0X0(CpuState *cpu);
uint32_t bank_00_B8CB(CpuState *cpu);
uint32_t bank_00_B8EB_M0X0(CpuState *cpu);
uint32_t bank_00_B8EB(CpuState *cpu);
uint32_t bank_00_B90B_M0X0(CpuState *cpu);
uint32_t bank_00_B90B(CpuState *cpu);
uint32_t bank_00_B913_M0X0(CpuState *cpu);
uint32_t bank_00_B913(CpuState *cpu);
uint32_t bank_00_B91B_M0X0(CpuState *cpu);
uint32_t bank_00_B91B(CpuState *cpu);
uint32_t bank_00_BA32_M0X0(CpuState *cpu);
uint32_t bank_00_BA32(CpuState *cpu);
uint32_t bank_00_BB6C_M0X1(CpuState *cpu);
uint32_t bank_00_BB6C_M1X1(CpuState *cpu);
uint32_t bank_00_BB6C(CpuState *cpu);
uint32_t bank_00_BB70_M0X1(CpuState *cpu);
uint32_t bank_00_BB70_M1X1(CpuState *cpu);
uint32_t bank_00_BB70(CpuState *cpu);
uint32_t bank_00_BC60_M0X0(CpuState *cpu);
uint32_t bank_00_BC60(CpuState *cpu);
uint32_t bank_00_BC9E_M0X0(CpuState *cpu);
uint32_t bank_00_BC9E(CpuState *cpu);
uint32_t bank_00_BCD5_M0X0(CpuState *cpu);
uint32_t bank_00_BCD5(CpuState *cpu);
uint32_t bank_00_BD0C_M1X1(CpuState *cpu);
uint32_t bank_00_BD0C(CpuState *cpu);
uint32_t bank_00_BD90_M1X1(CpuState *cpu);
uint32_t bank_00_BD90(CpuState *cpu);
uint32_t bank_00_BE3B_M1X0(CpuState *cpu);
uint32_t bank_00_BE3B(CpuState *cpu);
uint32_t bank_00_BE81_M1X1(CpuState *cpu);
uint32_t bank_00_BE81(CpuState *cpu);
uint32_t bank_00_BE98_M1X1(CpuState *cpu);
uint32_t bank_00_BE98(CpuState *cpu);
uint32_t bank_00_BFAD_M1X1(CpuState *cpu);
uint32_t bank_00_BFAD(CpuState *cpu);
uint32_t bank_00_BFD8_M1X1(CpuState *cpu);
uint32_t bank_00_BFD8(CpuState *cpu);

constexpr RecompRoutine kRoutine00B840 = {0x00B840, {bank_00_B840_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00B855 = {0x00B855, {nullptr, bank_00_B855_M0X1, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00B87B = {0x00B87B, {nullptr, bank_00_B87B_M0X1, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00B889 = {0x00B889, {nullptr, bank_00_B889_M0X1, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00B8A9 = {0x00B8A9, {bank_00_B8A9_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00B8BA = {0x00B8BA, {bank_00_B8BA_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00B8CB = {0x00B8CB, {bank_00_B8CB_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00B8EB = {0x00B8EB, {bank_00_B8EB_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00B90B = {0x00B90B, {bank_00_B90B_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00B913 = {0x00B913, {bank_00_B913_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00B91B = {0x00B91B, {bank_00_B91B_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00BA32 = {0x00BA32, {bank_00_BA32_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00BB6C = {0x00BB6C, {nullptr, bank_00_BB6C_M0X1, nullptr, bank_00_BB6C_M1X1}};
constexpr RecompRoutine kRoutine00BB70 = {0x00BB70, {nullptr, bank_00_BB70_M0X1, nullptr, bank_00_BB70_M1X1}};
constexpr RecompRoutine kRoutine00BC60 = {0x00BC60, {bank_00_BC60_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00BC9E = {0x00BC9E, {bank_00_BC9E_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00BCD5 = {0x00BCD5, {bank_00_BCD5_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00BD0C = {0x00BD0C, {nullptr, nullptr, nullptr, bank_00_BD0C_M1X1}};
constexpr RecompRoutine kRoutine00BD90 = {0x00BD90, {nullptr, nullptr, nullptr, bank_00_BD90_M1X1}};
constexpr RecompRoutine kRoutine00BE3B = {0x00BE3B, {nullptr, nullptr, bank_00_BE3B_M1X0, nullptr}};
constexpr RecompRoutine kRoutine00BE81 = {0x00BE81, {nullptr, nullptr, nullptr, bank_00_BE81_M1X1}};
constexpr RecompRoutine kRoutine00BE98 = {0x00BE98, {nullptr, nullptr, nullptr, bank_00_BE98_M1X1}};
constexpr RecompRoutine kRoutine00BFAD = {0x00BFAD, {nullptr, nullptr, nullptr, bank_00_BFAD_M1X1}};
constexpr RecompRoutine kRoutine00BFD8 = {0x00BFD8, {nullptr, nullptr, nullptr, bank_00_BFD8_M1X1}};
