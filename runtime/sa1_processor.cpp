// The SA-1's processor core: wraps the 65816 interpreter in the operations the
// console's SA-1 steps its processor with, so that the console never includes the
// runtime. Start-up (SnesInit) installs it; tests install it themselves.
#include "runtime/sa1_processor.h"

#include "console/sa1.h"
#include "runtime/interp816.h"
#include "runtime/tier2_capture.h"

static Interp816 *op_create(void *user, Sa1BusReadFn read, Sa1BusWriteFn write) {
  Interp816 *cpu = interp816_init(user, read, write);
  if (cpu) interp816_set_brk_hook_enabled(cpu, false);
  return cpu;
}

static void op_reset(Interp816 *cpu) {
  interp816_reset(cpu);
  interp816_set_brk_hook_enabled(cpu, false);
}

static void op_start(Interp816 *cpu, uint16_t pc) {
  interp816_reset(cpu);
  cpu->PC = pc;
  cpu->PB = cpu->DB = 0;
  cpu->waiting = cpu->stopped = 0;
}

static void op_view(const Interp816 *cpu, Sa1ProcessorView *out) {
  out->pc24 = (uint32_t)cpu->PB << 16 | cpu->PC;
  out->X = cpu->X;
  out->i = cpu->i;
  out->m = cpu->m;
  out->x = cpu->x;
  out->e = cpu->e;
  out->waiting = cpu->waiting;
  out->stopped = cpu->stopped;
  out->nmi_wanted = cpu->nmi_wanted;
  out->irq_wanted = cpu->irq_wanted;
}

static void op_set_requests(Interp816 *cpu, bool nmi, bool irq) {
  cpu->nmi_wanted = nmi ? 1 : 0;
  cpu->irq_wanted = irq ? 1 : 0;
}

// One step; while coverage capture is on it counts as an SA-1 instruction cost.
static int op_step(Interp816 *cpu) {
  if (!g_tier2_capture_active) return interp816_runOpcode(cpu);
  uint32_t pc24 = (uint32_t)cpu->PB << 16 | cpu->PC;
  uint8_t mode = (uint8_t)(cpu->m << 1 | cpu->x), e = cpu->e;
  int cycles = interp816_runOpcode(cpu);
  tier2_capture_cpu_instruction(1, pc24, mode, e, (uint32_t)(cycles < 1 ? 1 : cycles));
  return cycles;
}

static const Sa1ProcessorOps kOps = {
    op_create, interp816_free, op_reset, op_start, op_step, op_view, op_set_requests, interp816_saveload,
};

void sa1_processor_install() { sa1_set_processor_ops(&kOps); }
