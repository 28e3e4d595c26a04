#!/usr/bin/env bash
# Records the object tree after every step of every script in tests/scripts/, seeded with 7,
# so that a change meant to keep behaviour (a restructuring) can be checked byte for byte:
#   tools/seeded_dumps.sh BINARY OUTDIR        record
#   diff -r -I "$(tools/seeded_dumps.sh --clock-lines)" OUTDIR-before OUTDIR-after
#                                              compare two records
# The comparison leaves out the lines that show the wall clock (the daily challenge's countdown,
# "HH:MM:SS"): two runs a few seconds apart differ there and nowhere else.
# Each script runs in a fresh data folder; a copy of it with a `dump` after each step is
# written beside the dumps, so the dump for step N is OUTDIR/SCRIPT/NNNN.json.
set -euo pipefail
if [ "${1:-}" = "--clock-lines" ]; then
  echo '"text": "[0-9][0-9]:[0-9][0-9]:[0-9][0-9]",'
  exit 0
fi
bin=$(realpath "$1"); out=$(realpath -m "$2")
root="$(cd "$(dirname "$0")/.." && pwd)"
rm -rf "$out"; mkdir -p "$out"
for f in "$root"/tests/scripts/*.fss; do
  name=$(basename "$f" .fss); dir="$out/$name"; mkdir -p "$dir"
  awk '{ print }
       /^[[:space:]]*(#|$)/ { next }
       { n++; printf "dump %04d.json\n", n }' "$f" > "$dir/script.fss"
  data=$(mktemp -d)
  set +e
  (cd "$dir" && timeout 600 "$bin" --headless --seed 7 --data-dir "$data" --script script.fss \
      >stdout.txt 2>stderr.txt)
  echo "exit $?" > "$dir/status.txt"
  set -e
  rm -rf "$data" "$dir/shots"
done
ls "$out"/*/ | grep -c json || true
