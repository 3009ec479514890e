#!/usr/bin/env bash
# Checks that the folders depend on each other in one direction only: every
# #include "<folder>/..." of the project's own headers must name a folder that the
# including folder may use. Prints file, line and the forbidden direction of every
# offending include and fails when there is one.
#
#   base/      base
#   console/   base console
#   runtime/   base console runtime
#   game/      base console runtime game
#   host/      everything below it, plus mods and launcher
#   mods/      base mods          (the host only through a narrow header of their own
#   launcher/  base launcher       that the host implements)
#   tools/ and tests/ may include anything.
#
#   tools/check_layers.sh [repository root]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

folders="base console runtime game host mods launcher"
files=()
for dir in $folders; do
  [ -d "$dir" ] || continue
  while IFS= read -r f; do files+=("$f"); done < <(find "$dir" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.c' \
    -o -name '*.cc' -o -name '*.cpp' -o -name '*.inc' \) | LC_ALL=C sort)
done
[ "${#files[@]}" -gt 0 ] || { echo "[layers] no sources under $root" >&2; exit 1; }

awk -v folders="$folders" '
BEGIN {
  allowed["base"] = "base"
  allowed["console"] = "base console"
  allowed["runtime"] = "base console runtime"
  allowed["game"] = "base console runtime game"
  allowed["host"] = "base console runtime game host mods launcher"
  allowed["mods"] = "base mods"
  allowed["launcher"] = "base launcher"
  n = split(folders, list, " ")
  for (i = 1; i <= n; i++) project[list[i]] = 1
  bad = 0
}
FNR == 1 {
  split(FILENAME, parts, "/")
  from = parts[1]
  split(allowed[from], ok_list, " ")
  delete ok
  for (k in ok_list) ok[ok_list[k]] = 1
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
  line = $0
  sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", line)
  sub(/".*$/, "", line)
  sub(/^(\.\.?\/)+/, "", line)
  slash = index(line, "/")
  if (slash == 0) next
  to = substr(line, 1, slash - 1)
  if (!(to in project) || (to in ok)) next
  printf "%s:%d: %s may not include %s (\"%s\"); allowed: %s\n", FILENAME, FNR, from, to, line, allowed[from]
  bad++
}
END {
  if (bad) {
    printf "[layers] %d include(s) point the wrong way\n", bad > "/dev/stderr"
    exit 1
  }
}
' "${files[@]}"
echo "[layers] ${#files[@]} files checked, every include points down"
