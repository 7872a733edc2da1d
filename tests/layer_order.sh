#!/usr/bin/env bash
# The layers of the game, lowest first. Three checks, each failing the test:
#  - includes: a file may include only its own layer and the ones below it,
#    no headers may include each other in a circle, and a folder's
#    test_hooks.h (hooks for tests only) and its private headers (listed
#    below) are included by no file of another folder, nor a backend's
#    headers (src/platform/sdl/, src/platform/headless/) by a file outside
#    that backend: what both share is in src/platform/common/ and
#    src/platform/media/, which stand below the backends;
#  - calls: no object of a layer uses a function or variable that a higher
#    layer defines (read with nm from the build's objects, so a call that no
#    include shows is found too);
#  - declarations: no function or variable declared in a header of a layer
#    is defined in a higher layer.
# Inside platform/ the folders stand in one order too, lowest first: media/
# (codecs, the mixer, pixel primitives), the seam (platform.h,
# twin_calls.h), common/ (what both backends share to give the seam), the
# backends: no include runs up that order, and no object of media/ uses a
# name that another part of the platform defines.
# A lower layer reaches a higher one only through a hook that the higher one
# registers at start-up (setExitHook, setSceneTick): a function pointer,
# which neither nm nor the headers show as an arrow. The one entry of the
# game, gameMain (declared in platform.h, defined in app/), is called by the
# executables' entries (src/platform/*/main_*.cpp), which stand above every
# layer.
#   platform < resources < shell (core: flags, clocks, waits, input state,
#   hooks) < screen < assets < game_data < ui < live < scenes < app (window
#   procedure, input handlers, menu commands, main flow, shutdown)
# Args: build dir, content dir (unused).
set -uo pipefail
build=$(cd "${1:?build dir}" && pwd)
cd "$(dirname "$0")/.."
layers="platform resources shell screen assets game_data ui live scenes app"
entry=gameMain
# Headers private to their folder: the surface store and the write tracking
# are the inside of screen/'s surface table (everything else writes pixels
# through a SurfaceWriter, which reports them).
private_headers="screen/surface_store.h screen/write_tracking.h"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The awk functions that place a path under src/ in its layer.
layer_awk='
  BEGIN { n = split(layers, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
  function rank_of(path,   top) {  # the layer index of a path under src/, or 0
    sub(/^src\//, "", path)
    top = path
    sub(/\/.*/, "", top)
    return (top in rank) ? rank[top] : 0
  }'

# ---- includes ----------------------------------------------------------------
# Every quoted include of src/ as "file:line:target", read in one pass.
check_includes() {
  find src -name '*.cpp' -o -name '*.h' | sort |
    xargs grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' |
    awk -v layers="$layers" -v private_list="$private_headers" "$layer_awk"'
  BEGIN {
    status = 0
    k = split(private_list, list, " ")
    for (i = 1; i <= k; i++) private[list[i]] = 1
  }
  {
    file = $0
    sub(/:.*/, "", file)
    if (file ~ /^src\/platform\/[^\/]+\/main_[^\/]*\.cpp$/) next
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*/, "", target)
    folder = file
    sub(/\/[^\/]*$/, "", folder)
    if (target ~ /(^|\/)test_hooks\.h$/ && "src/" target != folder "/test_hooks.h") {
      printf "%s includes \"%s\": the hooks for tests of another folder\n", file, target
      status = 1
    }
    if ((target in private) && index(file, "src/" substr(target, 1, index(target, "/"))) != 1) {
      printf "%s includes \"%s\": a header private to its folder\n", file, target
      status = 1
    }
    if (match(target, /^platform\/(sdl|headless)\//) && index(file, "src/" substr(target, 1, RLENGTH)) != 1) {
      printf "%s includes \"%s\": a backend\047s header outside that backend\n", file, target
      status = 1
    }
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
}

# ---- inside the platform ---------------------------------------------------------
# The place of a path under src/platform/ in the platform's own order, or 0.
platform_awk='
  function platform_rank(path) {
    if (path ~ /^src\/platform\/media\//) return 1
    if (path ~ /^src\/platform\/[^\/]+\.h$/) return 2
    if (path ~ /^src\/platform\/common\//) return 3
    if (path ~ /^src\/platform\/(sdl|headless)\//) return 4
    return 0
  }'
platform_parts="media/,the seam,common/,a backend"

check_platform_includes() {
  find src/platform -name '*.cpp' -o -name '*.h' | sort |
    xargs grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"platform/[^"]+"' |
    awk -v parts="$platform_parts" "$platform_awk"'
  BEGIN { split(parts, part, ","); status = 0 }
  {
    file = $0
    sub(/:.*/, "", file)
    if (file ~ /\/main_[^\/]*\.cpp$/) next
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*/, "", target)
    from = platform_rank(file)
    to = platform_rank("src/" target)
    if (from > 0 && to > from) {
      printf "%s includes \"%s\": %s is above %s\n", file, target, part[to], part[from]
      status = 1
    }
  }
  END {
    if (status) print "Includes in the platform must run down its order: media/ < platform.h, twin_calls.h < common/ < sdl/, headless/"
    exit status
  }'
}

# An object of media/ that uses a name defined elsewhere in the platform.
check_media_alone() {
  awk "$platform_awk"'
  $2 ~ /^[TDBR]$/ { defined[$3] = $1; next }
  $2 == "U" && platform_rank($1) == 1 { uses[++n] = $1 " " $3 }
  END {
    for (i = 1; i <= n; i++) {
      split(uses[i], u, " ")
      if ((u[2] in defined) && platform_rank(defined[u[2]]) > 1)
        print u[1] " uses " u[2] ", defined in " defined[u[2]]
    }
  }' "$work/symbols" | c++filt | sort -u >"$work/media_calls"
  [ -s "$work/media_calls" ] || return 0
  echo "media/ uses the rest of the platform (it stands below the seam and includes nothing else of it):"
  cat "$work/media_calls"
  return 1
}

# ---- the objects' symbols ------------------------------------------------------
# Every global symbol of the objects built from src/ (the CMake object
# folders of build/CMakeFiles/*.dir/src/), as "FILE TYPE SYMBOL" with FILE
# the source under src/. An object whose source is gone is stale and left out.
read_symbols() {
  find "$build/CMakeFiles" -path '*/src/*' -name '*.cpp.o' | sort >"$work/objects.all"
  while read -r object; do
    source=src/${object#*/src/}
    [ -f "${source%.o}" ] && echo "$object"
  done <"$work/objects.all" >"$work/objects"
  if [ ! -s "$work/objects" ]; then
    echo "No objects of src/ in $build: build the tree first."
    return 1
  fi
  xargs nm -A -g <"$work/objects" |
    awk '{ object = $0; sub(/:.*/, "", object); sub(/^.*\/src\//, "src/", object); sub(/\.o$/, "", object)
           print object, $(NF - 1), $NF }' >"$work/symbols"
}

# A use (U) in a layer of a symbol that a higher layer defines (T, D, B, R).
check_calls() {
  awk -v layers="$layers" "$layer_awk"'
  $2 ~ /^[TDBR]$/ { defined[$3] = $1; next }
  $2 == "U" { uses[++n] = $1 " " $3 }
  END {
    for (i = 1; i <= n; i++) {
      split(uses[i], u, " ")
      if (!(u[2] in defined)) continue
      from = rank_of(u[1])
      to = rank_of(defined[u[2]])
      if (to > from) print u[1] " uses " u[2] ", defined above it in " defined[u[2]]
    }
  }' "$work/symbols" | c++filt | grep -vE " uses $entry\(\), " | sort -u >"$work/calls"
  [ -s "$work/calls" ] || return 0
  echo "Calls back up the layers (a lower layer reaches a higher one only through a hook it registers):"
  cat "$work/calls"
  return 1
}

# Each function or extern variable that a header of src/ declares, as
# "QUALIFIED_NAME<TAB>HEADER", with the namespaces and classes around it
# (read as text: comments, strings and function bodies are passed over).
header_declarations() {
  find src -name '*.h' | sort | xargs awk '
  function scope(   s, i) {
    s = ""
    for (i = 1; i <= depth; i++) if (kind[i] != "block") s = s name[i] "::"
    return s
  }
  function in_block(   i) { for (i = 1; i <= depth; i++) if (kind[i] == "block") return 1; return 0 }
  FNR == 1 { depth = 0; in_comment = 0 }
  {
    line = $0
    if (in_comment) { if (sub(/^.*\*\//, "", line)) in_comment = 0; else next }
    gsub(/\/\*[^*]*\*+([^\/*][^*]*\*+)*\//, "", line)
    if (sub(/\/\*.*$/, "", line)) in_comment = 1
    sub(/\/\/.*$/, "", line)
    gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
    gsub(/\047([^\047\\]|\\.)*\047/, "\047\047", line)
    if (line ~ /^[[:space:]]*#/) next
    if (!in_block()) {
      s = scope()
      t = line
      if (t ~ /^[[:space:]]*extern[[:space:]]/ && t !~ /extern[[:space:]]*""/) {
        sub(/=.*$/, ";", t)  # extern int a, b[3];
        while (match(t, /[A-Za-z_][A-Za-z0-9_]*[[:space:]]*[\[;,]/)) {
          id = substr(t, RSTART, RLENGTH)
          sub(/[[:space:]]*[\[;,]$/, "", id)
          print s id "\t" FILENAME
          t = substr(t, RSTART + RLENGTH)
        }
      } else {
        while (match(t, /[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(/)) {  # name(
          id = substr(t, RSTART, RLENGTH)
          sub(/[[:space:]]*\($/, "", id)
          before = substr(t, 1, RSTART - 1)
          if (id !~ /^(if|for|while|switch|return|sizeof|alignof|alignas|decltype|static_assert|noexcept|operator|defined)$/ &&
              before !~ /([=.]|->|::)[[:space:]]*$/)
            print s id "\t" FILENAME
          t = substr(t, RSTART + RLENGTH)
          sub(/^[^()]*\)/, "", t)  # its parameters
        }
      }
    }
    # The braces of the line open and close scopes in order.
    t = line
    while (match(t, /[{}]/)) {
      c = substr(t, RSTART, 1)
      before = substr(t, 1, RSTART - 1)
      t = substr(t, RSTART + 1)
      if (c == "}") { if (depth > 0) depth--; continue }
      depth++
      kind[depth] = "block"
      if (match(before, /namespace[[:space:]]+[A-Za-z_][A-Za-z0-9_:]*[[:space:]]*$/)) {
        kind[depth] = "scope"
        name[depth] = substr(before, RSTART)
        sub(/^namespace[[:space:]]+/, "", name[depth])
        gsub(/[[:space:]]/, "", name[depth])
      } else if (before ~ /namespace[[:space:]]*$/) {
        kind[depth] = "scope"
        name[depth] = "(anonymous namespace)"
      } else if (before !~ /enum/ && match(before, /(struct|class|union)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*/)) {
        kind[depth] = "scope"
        name[depth] = substr(before, RSTART, RLENGTH)
        sub(/^(struct|class|union)[[:space:]]+/, "", name[depth])
      }
    }
  }'
}

# A definition in a layer of a name that a header of a lower layer declares.
check_declarations() {
  header_declarations >"$work/declared"
  awk '$2 ~ /^[TDBR]$/ { print $1 "\t" $3 }' "$work/symbols" | c++filt >"$work/defined"
  awk -F '\t' -v layers="$layers" -v entry="$entry" "$layer_awk"'
  function qualified(d,   i, c, open) {  # a demangled name without its parameters
    gsub(/\[abi:[a-z0-9]+\]/, "", d)
    sub(/ const$/, "", d)
    if (d ~ /\)$/) {
      open = 0
      for (i = length(d); i > 0; i--) {
        c = substr(d, i, 1)
        if (c == ")") open++
        else if (c == "(" && --open == 0) break
      }
      d = substr(d, 1, i - 1)
    }
    while (match(d, /<[^<>]*>/)) d = substr(d, 1, RSTART - 1) substr(d, RSTART + RLENGTH)
    return d
  }
  FNR == NR {
    r = rank_of($2)
    if (r > 0 && (!($1 in lowest) || r < lowest[$1])) { lowest[$1] = r; header[$1] = $2 }
    next
  }
  {
    q = qualified($2)
    if (q == entry || !(q in lowest)) next
    r = rank_of($1)
    if (r > lowest[q]) print q ": declared in " header[q] ", defined in " $1 " above it"
  }' "$work/declared" "$work/defined" | sort -u >"$work/declarations"
  [ -s "$work/declarations" ] || return 0
  echo "Declared in one layer, defined in a higher one (declare a function where it is defined):"
  cat "$work/declarations"
  return 1
}

status=0
check_includes || status=1
check_platform_includes || status=1
if read_symbols; then
  check_calls || status=1
  check_media_alone || status=1
  check_declarations || status=1
else
  status=1
fi
exit $status
