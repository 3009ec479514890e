#!/bin/bash
# Speed figures of the interpreter path, the picture unit and the desktop program,
# side by side with their goals. Run from the source tree after a build:
#
#   tools/bench_speed.sh [BUILD_DIR] [TESTROMS_DIR]
#
# BUILD_DIR defaults to ./build, TESTROMS_DIR to ../shared/testroms. Timed figures are
# the best of three runs. The desktop figure needs xvfb-run; it is skipped without it.
set -u
build=$(cd "${1:-build}" && pwd) || exit 1
roms=$(cd "${2:-../shared/testroms}" && pwd) || exit 1
frames=1200

best_of_3() {  # best_of_3 MAX|MIN COMMAND...: the best first number printed by three runs
  local pick=$1
  shift
  for _ in 1 2 3; do "$@" 2>/dev/null | grep -oE '[0-9]+(\.[0-9]+)?' | head -1; done |
    sort -g | if [ "$pick" = MAX ]; then tail -1; else head -1; fi
}

verdict() {  # verdict VALUE OP GOAL: "ok" or "MISSED"
  awk -v v="$1" -v op="$2" -v g="$3" 'BEGIN { ok = (op == ">=") ? (v >= g) : (v <= g); print ok ? "ok" : "MISSED" }'
}

row() {  # row NAME VALUE UNIT OP GOAL
  printf '%-46s %10s %-8s goal %s %-6s %s\n' "$1" "$2" "$3" "$4" "$5" "$(verdict "$2" "$4" "$5")"
}

echo "== romrun, $frames frames, interpreter only"
for rom in HelloWorld/HelloWorld.sfc PPU/Mode7/RotZoom/RotZoom.sfc PPU/HDMA/Mode7HDMA/Mode7HDMA.sfc; do
  fps=$(best_of_3 MAX "$build/tools/romrun" --frames "$frames" "$roms/$rom")
  row "romrun $(basename "$rom" .sfc)" "${fps:-0}" fps ">=" 1200
done

echo "== bridge against the bare interpreter (same program)"
line=$(for _ in 1 2 3; do "$build/tools/bench_interp_bridge" 2>/dev/null | grep 'ns/insn'; done | sort -g -k3 | head -1)
bridge_ns=$(echo "$line" | awk '{print $3}')
bare_ns=$(echo "$line" | awk '{print $5}')
ratio=$(echo "$line" | awk '{print $7}')
printf '%-46s %10s %-8s\n' "bridge ns per instruction" "${bridge_ns:-?}" ns
printf '%-46s %10s %-8s\n' "bare interpreter ns per instruction" "${bare_ns:-?}" ns
row "bridge / bare" "${ratio:-99}" x "<=" 2

echo "== picture unit, one frame of the busy fixture"
pixel_us=$(best_of_3 MIN "$build/tools/bench_ppu")
span_us=$(best_of_3 MIN "$build/tools/bench_ppu" span)
row "per-pixel renderer" "$(awk -v u="${pixel_us:-0}" 'BEGIN{printf "%.3f", u/1000}')" ms "<=" 1.0
row "line renderer" "$(awk -v u="${span_us:-0}" 'BEGIN{printf "%.3f", u/1000}')" ms "<=" 0.5

echo "== translated code against the interpreter (bank \$00 routines)"
program="$build/tests/asm/bank00_part00_04.bin"
if [ -f "$program" ]; then
  out=$("$build/tools/bench_translated" "$program" 2>/dev/null)
  echo "$out" | sed 's/^/  /'
  tr_ratio=$(echo "$out" | awk '/over the set/ {print $5}')
  row "translated / interpreted" "${tr_ratio:-0}" x ">=" 10
else
  echo "  skipped: $program not built"
fi

echo "== desktop program under Xvfb (SDL renderer), host work per frame apart from the console"
if command -v xvfb-run >/dev/null && [ -x "$build/korvane3" ]; then
  dir=$(mktemp -d)
  (cd "$dir" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy HALYARD_RUN_FRAMES=300 HALYARD_HOST_PROFILE=1 \
    xvfb-run -a "$build/korvane3" --no-launcher "$roms/HelloWorld/HelloWorld.sfc" >run.log 2>&1)
  # Console work is the "guest" stage, pacing the "deadline-wait" stage; the rest is host work.
  host=$(awk '/video profile: stage=/ {
      split($0, a, "stage="); split(a[2], b, " "); stage = b[1];
      split($0, c, "total_ms="); split(c[2], d, " "); total = d[1];
      if (stage == "guest") guest = total; else if (stage != "deadline-wait") host += total }
    /video profile window:/ { split($0, p, "presentations="); n = p[2] + 0 }
    END { if (n > 0) printf "%.3f %.3f", host / n, guest / n }' "$dir/run.log")
  printf '%-46s %10s %-8s\n' "console work per frame" "$(echo "$host" | awk '{print $2}')" ms
  row "host work per frame" "$(echo "$host" | awk '{print $1}')" ms "<=" 2
  rm -rf "$dir"
else
  echo "  skipped: no xvfb-run or no $build/korvane3"
fi
