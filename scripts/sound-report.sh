#!/usr/bin/env bash
# The sound report: plays examples/level.script headless from seed 1 with its sound
# recorded (--record-audio), turns the recording into a WAV with sox (installed when
# missing), prints its statistics (peak, RMS) for the whole level and for a busy
# trading stretch, and those of the music alone (10 s of the menu, untouched), and
# draws the level's spectrogram to docs/sound-level.png.
# Usage: scripts/sound-report.sh
# MR_BUILD_DIR=DIR uses the game already built there instead of installing and building.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ -n "${MR_BUILD_DIR:-}" ]; then
  build="$MR_BUILD_DIR"
  command -v sox >/dev/null || bash "$root/scripts/deps.sh" sox
else
  bash "$root/scripts/deps.sh" sox
  bash "$root/scripts/build.sh"
  build="$root/build"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true
"$build/marketroad" --headless --seed 1 --script "$root/examples/level.script" --data-dir "$work/data" \
  --record-audio "$work/level.f32" >"$work/run.log" 2>&1
"$build/marketroad" --headless --seed 1 --frames 600 --data-dir "$work/menu" \
  --record-audio "$work/menu.f32" >>"$work/run.log" 2>&1
for name in level menu; do
  sox -t raw -r 48000 -e floating-point -b 32 -c 1 "$work/$name.f32" "$work/$name.wav"
done

figures() {  # label, recording, then sox trim arguments (none: all of it)
  local label="$1" wav="$work/$2.wav"
  shift 2
  sox "$wav" -n ${1:+trim "$@"} stats 2>&1 |
    awk -v label="$label" '/^Pk lev dB/ {pk = $4} /^RMS lev dB/ {rms = $4}
      END {printf "%-28s peak %6s dBFS   RMS %6s dBFS\n", label, pk, rms}'
}
echo "length $(soxi -D "$work/level.wav") s"
figures "whole level" level
figures "trading (11.5-13.5 s)" level 11.5 2
figures "music alone (menu, 10 s)" menu
sox "$work/level.wav" -n spectrogram -x 1200 -y 257 -z 90 -t "examples/level.script, seed 1" \
  -o "$root/docs/sound-level.png"
echo "spectrogram: docs/sound-level.png"
