#!/usr/bin/env bash
# The layers of the game, lowest first; a file may include only its own
# layer and the ones below it, and no headers may include each other in a
# circle. The executables' entries (src/platform/*/main_*.cpp) stand above
# every layer.
#   platform < resources < shell (core: flags, clocks, waits, input state,
#   hooks) < screen < assets < game_data < ui < live < scenes < app (window
#   procedure, input handlers, menu commands, main flow, shutdown)
# Args: build dir, content dir (unused).
set -uo pipefail
cd "$(dirname "$0")/.."
layers=(platform resources shell screen assets game_data ui live scenes app)

rank_of() {  # the layer's index for a path under src/, or -1
  local top=${1#src/}
  top=${top%%/*}
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$top" ] && { echo "$i"; return; }
  done
  echo -1
}

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
status=0
while IFS= read -r file; do
  case "$file" in src/platform/*/main_*.cpp) continue ;; esac
  from=$(rank_of "$file")
  [ "$from" -lt 0 ] && continue
  while IFS= read -r target; do
    to=$(rank_of "src/$target")
    [ "$to" -lt 0 ] && continue
    if [ "$to" -gt "$from" ]; then
      echo "$file includes \"$target\": ${layers[$to]} is above ${layers[$from]}"
      status=1
    fi
    [[ "$file" == *.h ]] && echo "$file src/$target" >>"$edges"
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file")
done < <(find src -name '*.cpp' -o -name '*.h' | sort)

# Circles between headers: a depth-first walk that reports each back edge.
circles=$(awk '
  $1 != $2 { out[$1] = out[$1] " " $2; nodes[$1] = 1; nodes[$2] = 1 }
  function walk(n,   list, k, i, m) {
    state[n] = 1; path[++depth] = n
    k = split(out[n], list, " ")
    for (i = 1; i <= k; i++) {
      m = list[i]
      if (state[m] == 1) {
        line = m
        for (j = depth; j >= 1 && path[j] != m; j--) line = path[j] " -> " line
        print m " -> " line
      } else if (state[m] == 0) walk(m)
    }
    state[n] = 2; depth--
  }
  END { for (n in nodes) if (state[n] == 0) walk(n) }' "$edges")
if [ -n "$circles" ]; then
  echo "Headers that include each other in a circle:"
  echo "$circles"
  status=1
fi
[ $status -eq 0 ] || echo "Includes must run down the layers: ${layers[*]}"
exit $status
