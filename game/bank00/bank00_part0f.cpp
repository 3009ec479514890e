// Translated routines of $00:F800-$00:FFFF: the long-call stubs of the end of handler
// table T5 and of the tables T4, T1 and T2, the stub $00:FD1A and the bare returns
// among them. Every routine of the window has the one stub form, generated from the
// unit's rows (target of each stub there); this file holds no bodies of its own.
#include "game/bank00_part0f.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;
