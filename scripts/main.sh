#!/usr/bin/env bash
# The main job: install what is missing, build, generate a short test signal
# (plucked tones and noise bursts) and render it through the plug-in with the
# command-line host. An optional argument picks the program, by number or name.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build

if [ ! -f build/Vykarion.so ]; then
  echo "main: build/Vykarion.so was not built" >&2
  exit 1
fi
program=()
if [ $# -gt 0 ]; then program=(--program "$1"); fi

build/vykhost gen build/demo-in.wav --seconds 4
build/vykhost render build/Vykarion.so build/demo-in.wav build/demo-out.wav "${program[@]}"
echo "Rendered: $(pwd)/build/demo-out.wav (input: $(pwd)/build/demo-in.wav)"
