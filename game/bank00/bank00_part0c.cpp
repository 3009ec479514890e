// Translated routines of $00:E000-$00:E7FF: the camera record's states, scroll steps
// and limit update, the layer record's scroll driver and coordinate routines, the start
// positions and the camera and layer position set-up.
#include "game/bank00_part0c.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;
