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
layers="platform resources shell screen assets game_data ui live scenes app"

# Every quoted include of src/ as "file:line:target", read in one pass.
find src -name '*.cpp' -o -name '*.h' | sort |
  xargs grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' |
  awk -v layers="$layers" '
  BEGIN {
    n = split(layers, names, " ")
    for (i = 1; i <= n; i++) rank[names[i]] = i
    status = 0
  }
  function rank_of(path,   top) {  # the layer index of a path under src/, or 0
    sub(/^src\//, "", path)
    top = path
    sub(/\/.*/, "", top)
    return (top in rank) ? rank[top] : 0
  }
  {
    file = $0
    sub(/:.*/, "", file)
    if (file ~ /^src\/platform\/[^\/]+\/main_[^\/]*\.cpp$/) next
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*/, "", target)
    from = rank_of(file)
    if (from == 0) next
    to = rank_of("src/" target)
    if (to == 0) next
    if (to > from) {
      printf "%s includes \"%s\": %s is above %s\n", file, target, names[to], names[from]
      status = 1
    }
    if (file ~ /\.h$/ && file != "src/" target) {
      out[file] = out[file] " src/" target
      nodes[file] = 1
      nodes["src/" target] = 1
    }
  }
  # Circles between headers: a depth-first walk that reports each back edge.
  function walk(node,   list, k, i, m, j, line) {
    state[node] = 1
    path[++depth] = node
    k = split(out[node], list, " ")
    for (i = 1; i <= k; i++) {
      m = list[i]
      if (state[m] == 1) {
        line = m
        for (j = depth; j >= 1 && path[j] != m; j--) line = path[j] " -> " line
        circles = circles m " -> " line "\n"
      } else if (state[m] == 0) walk(m)
    }
    state[node] = 2
    depth--
  }
  END {
    for (node in nodes) if (state[node] == 0) walk(node)
    if (circles != "") {
      print "Headers that include each other in a circle:"
      printf "%s", circles
      status = 1
    }
    if (status) print "Includes must run down the layers: " layers
    exit status
  }'
