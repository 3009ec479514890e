// The interpreter bridge's diagnostic rings and its rollback block: every change of
// the scheduler's resume address (resume ring), every interpreted control transfer off
// the straight line (edge ring), every interpreted instruction (recent-step ring),
// their dumps, and the 584-byte block that rollback snapshots keep of the bridge.
// Written by the run core and the scheduler; read by dumps, the write log and rollback.
#pragma once

#include <cstdint>
#include <cstdio>

struct InterpResumeRecord {
  uint32_t from;
  uint32_t to;
  uint32_t frame;
  uint16_t s;
  uint8_t site;
  uint8_t kind;
  uint8_t depth;
  uint8_t sched_depth;
  uint8_t zero[2];
};
static_assert(sizeof(InterpResumeRecord) == 20, "resume record is 20 bytes");

struct InterpEdgeRecord {
  uint32_t from;
  uint32_t to;
  uint32_t first_frame;
  uint32_t last_frame;
  uint32_t count;
  uint16_t s;
  uint8_t kind;
  uint8_t opcode;
};
static_assert(sizeof(InterpEdgeRecord) == 24, "edge record is 24 bytes");

struct InterpStepRecord {
  uint32_t pc24;
  uint32_t frame;
  uint16_t s;
  uint8_t opcode;
  uint8_t zero;
};
static_assert(sizeof(InterpStepRecord) == 12, "step record is 12 bytes");

enum : uint32_t { kResumeRingSize = 1024, kEdgeRingSize = 16384, kStepRingSize = 8192, kInterpRbStateSize = 584 };

extern InterpResumeRecord g_resume_ring[kResumeRingSize];
extern uint64_t g_resume_ring_n;
extern InterpEdgeRecord g_interp_edges[kEdgeRingSize];
extern uint64_t g_interp_edges_n;
extern InterpStepRecord g_itrace_recent[kStepRingSize];
extern uint64_t g_itrace_recent_n;

// Called by the bus write log before it ends the process on a watched write.
typedef void (*InterpRecentDumpHook)(int n, FILE *out);
extern InterpRecentDumpHook g_interp_recent_dump_hook;

void resume_ring_note(uint8_t site, uint8_t kind, uint32_t from, uint32_t to, uint16_t s);
uint64_t interp_bridge_resume_total();
uint32_t interp_bridge_resume_capacity();
bool interp_bridge_resume_get(uint64_t index, InterpResumeRecord *out);
const char *interp_bridge_resume_site_name(int site);
const char *interp_bridge_resume_kind_name(int kind);
void interp_bridge_dump_resume_ring(int n, FILE *out);

void interp_edge_note(uint32_t from, uint32_t to, uint8_t kind, uint8_t opcode, uint16_t s);
// Where interp_edge_note last found or put each edge: 1 + its record's index, by
// interp_edge_slot (0: none). A hint for the run core's repeated edges; the record is
// always compared before it is counted.
extern uint64_t g_interp_edge_last[256];
inline uint32_t interp_edge_slot(uint32_t from, uint32_t to, uint8_t kind) {
  return ((from ^ to * 0x9E3779B1u ^ kind) * 0x85EBCA6Bu) >> 24;
}
uint64_t interp_bridge_edge_total();
uint32_t interp_bridge_edge_capacity();
bool interp_bridge_edge_get(uint64_t index, InterpEdgeRecord *out);
const char *interp_bridge_edge_kind_name(int kind);
void interp_bridge_dump_recent_edges(int n, FILE *out);

// One interpreted instruction into the recent-step ring (the run core's hot path).
inline void interp_step_note(uint32_t pc24, uint32_t frame, uint16_t s, uint8_t opcode) {
  InterpStepRecord &r = g_itrace_recent[g_itrace_recent_n & (kStepRingSize - 1)];
  r.pc24 = pc24;
  r.frame = frame;
  r.s = s;
  r.opcode = opcode;
  r.zero = 0;
  g_itrace_recent_n++;
}
void interp_bridge_dump_recent_steps(int n, FILE *out);
void interp_bridge_dump_recent(int n, FILE *out);

// A run's (pc24, opcode) pair, as the run core keeps its head and trace ring.
struct InterpTracePair {
  uint32_t pc24;
  uint8_t opcode;
};
// The run core's dump at a bail: the head of the run and the last steps of its ring (256 pairs).
void itrace_dump(uint32_t entry_pc24, const InterpTracePair *head, uint64_t head_count, const InterpTracePair *ring,
                 long total_steps);

uint32_t interp_bridge_rb_state_size();
void interp_bridge_rb_state_save(void *block);
void interp_bridge_rb_state_load(const void *block);
