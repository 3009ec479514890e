// Translated routines of $00:C000-$00:C7FF (unit bank00_part08): the entry function of
// each register width, the alias and the call-site descriptor of every routine. Used by
// the translated units of bank 00 that call them, by the dispatch table and by the tests.
#pragma once

#include "runtime/recomp_frame.h"

uint32_t bank_00_C052_M1X1(CpuState *cpu);
uint32_t bank_00_C052(CpuState *cpu);
uint32_t bank_00_C06B_M1X1(CpuState *cpu);
uint32_t bank_00_C06B(CpuState *cpu);
uint32_t bank_00_C0A8_M1X1(CpuState *cpu);
uint32_t bank_00_C0A8(CpuState *cpu);
uint32_t bank_00_C0C7_M1X1(CpuState *cpu);
uint32_t bank_00_C0C7(CpuState *cpu);
uint32_t bank_00_C131_M1X1(CpuState *cpu);
uint32_t bank_00_C131(CpuState *cpu);
uint32_t bank_00_C14C_M1X1(CpuState *cpu);
uint32_t bank_00_C14C(CpuState *cpu);
uint32_t bank_00_C1BC_M1X1(CpuState *cpu);
uint32_t bank_00_C1BC(CpuState *cpu);
uint32_t bank_00_C304_M1X1(CpuState *cpu);
uint32_t bank_00_C304(CpuState *cpu);
uint32_t bank_00_C343_M1X1(CpuState *cpu);
uint32_t bank_00_C343(CpuState *cpu);
uint32_t bank_00_C34C_M1X1(CpuState *cpu);
uint32_t bank_00_C34C(CpuState *cpu);
uint32_t bank_00_C359_M1X1(CpuState *cpu);
uint32_t bank_00_C359(CpuState *cpu);
uint32_t bank_00_C38F_M1X1(CpuState *cpu);
uint32_t bank_00_C38F(CpuState *cpu);
uint32_t bank_00_C39E_M1X1(CpuState *cpu);
uint32_t bank_00_C39E(CpuState *cpu);
uint32_t bank_00_C3AC_M1X1(CpuState *cpu);
uint32_t bank_00_C3AC(CpuState *cpu);
uint32_t bank_00_C3BF_M1X1(CpuState *cpu);
uint32_t bank_00_C3BF(CpuState *cpu);
uint32_t bank_00_C3F7_M1X1(CpuState *cpu);
uint32_t bank_00_C3F7(CpuState *cpu);
uint32_t bank_00_C410_M1X1(CpuState *cpu);
uint32_t bank_00_C410(CpuState *cpu);
uint32_t bank_00_C41D_M1X1(CpuState *cpu);
uint32_t bank_00_C41D(CpuState *cpu);
uint32_t bank_00_C433_M1X1(CpuState *cpu);
uint32_t bank_00_C433(CpuState *cpu);
uint32_t bank_00_C52D_M1X1(CpuState *cpu);
uint32_t bank_00_C52D(CpuState *cpu);
uint32_t bank_00_C54F_M1X1(CpuState *cpu);
uint32_t bank_00_C54F(CpuState *cpu);
uint32_t bank_00_C55F_M1X1(CpuState *cpu);
uint32_t bank_00_C55F(CpuState *cpu);
uint32_t bank_00_C58E_M1X1(CpuState *cpu);
uint32_t bank_00_C58E(CpuState *cpu);
uint32_t bank_00_C72B_M1X1(CpuState *cpu);
uint32_t bank_00_C72B(CpuState *cpu);
uint32_t bank_00_C7E8_M1X1(CpuState *cpu);
uint32_t bank_00_C7E8(CpuState *cpu);
uint32_t bank_00_C7EA_M1X1(CpuState *cpu);
uint32_t bank_00_C7EA(CpuState *cpu);

constexpr RecompRoutine kRoutine00C052 = {0x00C052, {nullptr, nullptr, nullptr, bank_00_C052_M1X1}};
constexpr RecompRoutine kRoutine00C06B = {0x00C06B, {nullptr, nullptr, nullptr, bank_00_C06B_M1X1}};
constexpr RecompRoutine kRoutine00C0A8 = {0x00C0A8, {nullptr, nullptr, nullptr, bank_00_C0A8_M1X1}};
constexpr RecompRoutine kRoutine00C0C7 = {0x00C0C7, {nullptr, nullptr, nullptr, bank_00_C0C7_M1X1}};
constexpr RecompRoutine kRoutine00C131 = {0x00C131, {nullptr, nullptr, nullptr, bank_00_C131_M1X1}};
constexpr RecompRoutine kRoutine00C14C = {0x00C14C, {nullptr, nullptr, nullptr, bank_00_C14C_M1X1}};
constexpr RecompRoutine kRoutine00C1BC = {0x00C1BC, {nullptr, nullptr, nullptr, bank_00_C1BC_M1X1}};
constexpr RecompRoutine kRoutine00C304 = {0x00C304, {nullptr, nullptr, nullptr, bank_00_C304_M1X1}};
constexpr RecompRoutine kRoutine00C343 = {0x00C343, {nullptr, nullptr, nullptr, bank_00_C343_M1X1}};
constexpr RecompRoutine kRoutine00C34C = {0x00C34C, {nullptr, nullptr, nullptr, bank_00_C34C_M1X1}};
constexpr RecompRoutine kRoutine00C359 = {0x00C359, {nullptr, nullptr, nullptr, bank_00_C359_M1X1}};
constexpr RecompRoutine kRoutine00C38F = {0x00C38F, {nullptr, nullptr, nullptr, bank_00_C38F_M1X1}};
constexpr RecompRoutine kRoutine00C39E = {0x00C39E, {nullptr, nullptr, nullptr, bank_00_C39E_M1X1}};
constexpr RecompRoutine kRoutine00C3AC = {0x00C3AC, {nullptr, nullptr, nullptr, bank_00_C3AC_M1X1}};
constexpr RecompRoutine kRoutine00C3BF = {0x00C3BF, {nullptr, nullptr, nullptr, bank_00_C3BF_M1X1}};
constexpr RecompRoutine kRoutine00C3F7 = {0x00C3F7, {nullptr, nullptr, nullptr, bank_00_C3F7_M1X1}};
constexpr RecompRoutine kRoutine00C410 = {0x00C410, {nullptr, nullptr, nullptr, bank_00_C410_M1X1}};
constexpr RecompRoutine kRoutine00C41D = {0x00C41D, {nullptr, nullptr, nullptr, bank_00_C41D_M1X1}};
constexpr RecompRoutine kRoutine00C433 = {0x00C433, {nullptr, nullptr, nullptr, bank_00_C433_M1X1}};
constexpr RecompRoutine kRoutine00C52D = {0x00C52D, {nullptr, nullptr, nullptr, bank_00_C52D_M1X1}};
constexpr RecompRoutine kRoutine00C54F = {0x00C54F, {nullptr, nullptr, nullptr, bank_00_C54F_M1X1}};
constexpr RecompRoutine kRoutine00C55F = {0x00C55F, {nullptr, nullptr, nullptr, bank_00_C55F_M1X1}};
constexpr RecompRoutine kRoutine00C58E = {0x00C58E, {nullptr, nullptr, nullptr, bank_00_C58E_M1X1}};
constexpr RecompRoutine kRoutine00C72B = {0x00C72B, {nullptr, nullptr, nullptr, bank_00_C72B_M1X1}};
constexpr RecompRoutine kRoutine00C7E8 = {0x00C7E8, {nullptr, nullptr, nullptr, bank_00_C7E8_M1X1}};
constexpr RecompRoutine kRoutine00C7EA = {0x00C7EA, {nullptr, nullptr, nullptr, bank_00_C7EA_M1X1}};
