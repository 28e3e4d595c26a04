#!/usr/bin/env bash
# Records the object tree after every step of every script in tests/scripts/, seeded with 7,
# so that a change meant to keep behaviour (a restructuring) can be checked byte for byte:
#   tools/seeded_dumps.sh BINARY OUTDIR        record
#   diff -r OUTDIR-before OUTDIR-after         compare two records
# Each script runs in a fresh data and Pictures folder, on a fixed date; a copy of it with a `dump` after each step is
# written beside the dumps, so the dump for step N is OUTDIR/SCRIPT/NNNN.json.
set -euo pipefail
bin=$(realpath "$1"); out=$(realpath -m "$2")
root="$(cd "$(dirname "$0")/.." && pwd)"
rm -rf "$out"; mkdir -p "$out"
# The wall clock fixed too (the daily challenge's card shows the date's challenge and the time
# left in it), where the build knows the flag.
clock=()
if "$bin" --help 2>/dev/null | grep -q -- '--clock'; then clock=(--clock 2027-01-05T12:00:00); fi
for f in "$root"/tests/scripts/*.fss; do
  name=$(basename "$f" .fss); dir="$out/$name"; mkdir -p "$dir"
  awk '{ print }
       /^[[:space:]]*(#|$)/ { next }
       { n++; printf "dump %04d.json\n", n }' "$f" > "$dir/script.fss"
  data=$(mktemp -d)
  set +e
  (cd "$dir" && timeout 600 "$bin" --headless --seed 7 "${clock[@]}" --data-dir "$data" --pictures-dir "$data/Pictures" --script script.fss \
      >stdout.txt 2>stderr.txt)
  echo "exit $?" > "$dir/status.txt"
  set -e
  rm -rf "$data" "$dir/shots"
done
ls "$out"/*/ | grep -c json || true
