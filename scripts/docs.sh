#!/usr/bin/env bash
# Builds the developer documentation: the layer picture from the build's own target graph
# (docs/architecture-layers.dot and .svg, committed) and the API reference with Doxygen
# into build/docs/api/, then lists the public declarations that have no comment.
# Usage: scripts/docs.sh [--check]   (--check: fail when the committed picture is stale)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
check=0
[ "${1:-}" = "--check" ] && check=1
bash scripts/deps.sh
out=build/docs
mkdir -p "$out/graphviz"

# The target graph of a fresh configuration (tests and benchmarks left out: they are not layers).
cmake -S . -B "$out/config" -G Ninja -DMR_BUILD_TESTS=OFF -DMR_BUILD_BENCH=OFF \
  --graphviz="$out/graphviz/targets.dot" >/dev/null
python3 scripts/layers.py "$out/graphviz/targets.dot" "$out/architecture-layers.dot"
if [ $check -eq 1 ]; then
  if ! cmp -s "$out/architecture-layers.dot" docs/architecture-layers.dot; then
    echo "docs/architecture-layers.dot is stale: run scripts/docs.sh and commit the result" >&2
    diff docs/architecture-layers.dot "$out/architecture-layers.dot" >&2 || true
    exit 1
  fi
  echo "layer picture up to date"
  exit 0
fi
cp "$out/architecture-layers.dot" docs/architecture-layers.dot
dot -Tsvg docs/architecture-layers.dot -o docs/architecture-layers.svg

doxygen docs/Doxyfile
undocumented=$(grep "is not documented" "$out/undocumented.txt" | sort -u | wc -l)
echo "API reference: $out/api/html/index.html"
echo "public declarations without a comment: $undocumented (list: $out/undocumented.txt); by folder:"
grep "is not documented" "$out/undocumented.txt" | sort -u | cut -d: -f1 | sed -E "s|^$root/||; s|/[^/]+$||" | sort | uniq -c | sort -rn
