#!/usr/bin/env bash
# The balance report: the careful autoplayer and a careless player (random drags) each
# play LEVELS seeded levels headless (default 1000, in parallel batches with seeds
# 1, 2, ...); their profit distributions are plotted to docs/balance.png with gnuplot
# and the summary figures (win rate, mean and median profit, levels lost) are printed,
# with the line of every level that ended in a game over.
# Usage: scripts/balance.sh [LEVELS]
# MR_BUILD_DIR=DIR uses the game already built there instead of installing and building.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
levels="${1:-1000}"
if ! [[ "$levels" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/balance.sh [LEVELS]   (LEVELS: a positive whole number)" >&2
  exit 2
fi

if ! command -v gnuplot >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y --no-install-recommends gnuplot-nox >/dev/null
  else sudo apt-get install -y --no-install-recommends gnuplot-nox >/dev/null; fi
fi
if [ -n "${MR_BUILD_DIR:-}" ]; then
  build="$MR_BUILD_DIR"
else
  bash "$root/scripts/deps.sh"
  bash "$root/scripts/build.sh"
  build="$root/build"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
batches=$(( $(nproc) < 8 ? $(nproc) : 8 ))
(( batches > levels )) && batches=$levels
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true

# Plays one style in batches (batch b: seed b, its share of the levels); level lines to $work/STYLE.txt.
play() {
  local style="$1" pids=()
  for ((b = 1; b <= batches; b++)); do
    local share=$(( levels / batches + (b <= levels % batches ? 1 : 0) ))
    mkdir -p "$work/$style-$b"
    "$build/marketroad" --headless --seed "$b" --autoplay="$style" --levels "$share" \
      --data-dir "$work/$style-$b" >"$work/$style-$b.out" 2>/dev/null &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  cat "$work/$style"-*.out | grep '^level ' >"$work/$style.txt"
}

# "profit result" per line, from "level N: budget A -> B, profit P, bought X, sold Y, RESULT".
profits() { sed -E 's/.*profit (-?[0-9]+), .*, (completed|game over)$/\1 \2/' "$work/$1.txt"; }

summary() {
  profits "$1" | sort -n | awk -v name="$1" '
    { p[NR] = $1; sum += $1; if ($2 == "completed") won++; if ($1 > 0) gained++ }
    END {
      median = NR % 2 ? p[(NR + 1) / 2] : (p[NR / 2] + p[NR / 2 + 1]) / 2
      printf "%-9s %d levels, win rate %.1f%% (finish line reached), with a profit %.1f%%, mean profit %.1f, median profit %.1f, game over %d\n",
             name ":", NR, 100 * won / NR, 100 * gained / NR, sum / NR, median, NR - won
    }'
  # Every level lost, so one lost with money in hand would show (buying never goes below zero).
  grep 'game over$' "$work/$1.txt" | sed "s/^/  $1 /" || true
}

start=$(date +%s)
play careful
play careless
seconds=$(( $(date +%s) - start ))
for style in careful careless; do profits "$style" | cut -d' ' -f1 >"$work/$style.dat"; done

mkdir -p "$root/docs"
gnuplot <<EOF
set terminal pngcairo size 900,520 font "DejaVu Sans,11"
set output "$root/docs/balance.png"
set title "Profit per level: $levels seeded levels each (start budget \$100)"
set xlabel "profit in a level (\$)"
set ylabel "levels"
set style fill transparent solid 0.45 noborder
set boxwidth 9.5
set key top left
set grid ytics
set offsets graph 0.03, graph 0.03, graph 0.08, 0
bin(x) = 10 * floor(x / 10.0) + 5
plot "$work/careless.dat" using (bin(\$1)):(1) smooth frequency with boxes lc rgb "#d9534f" title "careless (random drags)", \
     "$work/careful.dat" using (bin(\$1)):(1) smooth frequency with boxes lc rgb "#2e8b57" title "careful autoplayer"
EOF

summary careful
summary careless
echo "$((2 * levels)) levels played in ${seconds}s ($batches batches in parallel); plot: docs/balance.png"
