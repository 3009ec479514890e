// Translated routines of $00:C800-$00:CFFF (unit bank00_part09): the entry function of
// each register width, the alias and the call-site descriptor of every routine. Used by
// the translated units of bank 00 that call them, by the dispatch table and by the tests.
#pragma once

#include "runtime/recomp_frame.h"

uint32_t bank_00_C80C_M1X1(CpuState *cpu);
uint32_t bank_00_C80C(CpuState *cpu);
uint32_t bank_00_C80E_M1X1(CpuState *cpu);
uint32_t bank_00_C80E(CpuState *cpu);
uint32_t bank_00_C8D3_M1X1(CpuState *cpu);
uint32_t bank_00_C8D3(CpuState *cpu);
uint32_t bank_00_C8EB_M1X1(CpuState *cpu);
uint32_t bank_00_C8EB(CpuState *cpu);
uint32_t bank_00_C978_M1X1(CpuState *cpu);
uint32_t bank_00_C978(CpuState *cpu);
uint32_t bank_00_C987_M1X1(CpuState *cpu);
uint32_t bank_00_C987(CpuState *cpu);
uint32_t bank_00_C996_M1X1(CpuState *cpu);
uint32_t bank_00_C996(CpuState *cpu);
uint32_t bank_00_C9C6_M1X1(CpuState *cpu);
uint32_t bank_00_C9C6(CpuState *cpu);
uint32_t bank_00_C9EF_M1X1(CpuState *cpu);
uint32_t bank_00_C9EF(CpuState *cpu);
uint32_t bank_00_CA81_M1X1(CpuState *cpu);
uint32_t bank_00_CA81(CpuState *cpu);
uint32_t bank_00_CAA9_M1X1(CpuState *cpu);
uint32_t bank_00_CAA9(CpuState *cpu);
uint32_t bank_00_CD6E_M1X1(CpuState *cpu);
uint32_t bank_00_CD6E(CpuState *cpu);
uint32_t bank_00_CD7C_M1X1(CpuState *cpu);
uint32_t bank_00_CD7C(CpuState *cpu);
uint32_t bank_00_CDC2_M1X1(CpuState *cpu);
uint32_t bank_00_CDC2(CpuState *cpu);
uint32_t bank_00_CE33_M1X1(CpuState *cpu);
uint32_t bank_00_CE33(CpuState *cpu);
uint32_t bank_00_CE61_M1X1(CpuState *cpu);
uint32_t bank_00_CE61(CpuState *cpu);
uint32_t bank_00_CF1D_M1X1(CpuState *cpu);
uint32_t bank_00_CF1D(CpuState *cpu);
uint32_t bank_00_CF2E_M1X1(CpuState *cpu);
uint32_t bank_00_CF2E(CpuState *cpu);
uint32_t bank_00_CF67_M0X0(CpuState *cpu);
uint32_t bank_00_CF67(CpuState *cpu);
uint32_t bank_00_CF92_M1X1(CpuState *cpu);
uint32_t bank_00_CF92(CpuState *cpu);
uint32_t bank_00_CFCB_M1X1(CpuState *cpu);
uint32_t bank_00_CFCB(CpuState *cpu);
uint32_t bank_00_CFEA_M1X1(CpuState *cpu);
uint32_t bank_00_CFEA(CpuState *cpu);

constexpr RecompRoutine kRoutine00C80C = {0x00C80C, {nullptr, nullptr, nullptr, bank_00_C80C_M1X1}};
constexpr RecompRoutine kRoutine00C80E = {0x00C80E, {nullptr, nullptr, nullptr, bank_00_C80E_M1X1}};
constexpr RecompRoutine kRoutine00C8D3 = {0x00C8D3, {nullptr, nullptr, nullptr, bank_00_C8D3_M1X1}};
constexpr RecompRoutine kRoutine00C8EB = {0x00C8EB, {nullptr, nullptr, nullptr, bank_00_C8EB_M1X1}};
constexpr RecompRoutine kRoutine00C978 = {0x00C978, {nullptr, nullptr, nullptr, bank_00_C978_M1X1}};
constexpr RecompRoutine kRoutine00C987 = {0x00C987, {nullptr, nullptr, nullptr, bank_00_C987_M1X1}};
constexpr RecompRoutine kRoutine00C996 = {0x00C996, {nullptr, nullptr, nullptr, bank_00_C996_M1X1}};
constexpr RecompRoutine kRoutine00C9C6 = {0x00C9C6, {nullptr, nullptr, nullptr, bank_00_C9C6_M1X1}};
constexpr RecompRoutine kRoutine00C9EF = {0x00C9EF, {nullptr, nullptr, nullptr, bank_00_C9EF_M1X1}};
constexpr RecompRoutine kRoutine00CA81 = {0x00CA81, {nullptr, nullptr, nullptr, bank_00_CA81_M1X1}};
constexpr RecompRoutine kRoutine00CAA9 = {0x00CAA9, {nullptr, nullptr, nullptr, bank_00_CAA9_M1X1}};
constexpr RecompRoutine kRoutine00CD6E = {0x00CD6E, {nullptr, nullptr, nullptr, bank_00_CD6E_M1X1}};
constexpr RecompRoutine kRoutine00CD7C = {0x00CD7C, {nullptr, nullptr, nullptr, bank_00_CD7C_M1X1}};
constexpr RecompRoutine kRoutine00CDC2 = {0x00CDC2, {nullptr, nullptr, nullptr, bank_00_CDC2_M1X1}};
constexpr RecompRoutine kRoutine00CE33 = {0x00CE33, {nullptr, nullptr, nullptr, bank_00_CE33_M1X1}};
constexpr RecompRoutine kRoutine00CE61 = {0x00CE61, {nullptr, nullptr, nullptr, bank_00_CE61_M1X1}};
constexpr RecompRoutine kRoutine00CF1D = {0x00CF1D, {nullptr, nullptr, nullptr, bank_00_CF1D_M1X1}};
constexpr RecompRoutine kRoutine00CF2E = {0x00CF2E, {nullptr, nullptr, nullptr, bank_00_CF2E_M1X1}};
constexpr RecompRoutine kRoutine00CF67 = {0x00CF67, {bank_00_CF67_M0X0, nullptr, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00CF92 = {0x00CF92, {nullptr, nullptr, nullptr, bank_00_CF92_M1X1}};
constexpr RecompRoutine kRoutine00CFCB = {0x00CFCB, {nullptr, nullptr, nullptr, bank_00_CFCB_M1X1}};
constexpr RecompRoutine kRoutine00CFEA = {0x00CFEA, {nullptr, nullptr, nullptr, bank_00_CFEA_M1X1}};
