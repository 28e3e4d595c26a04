#!/usr/bin/env bash
# Installs what is missing from Debian's packages, then configures and builds
# (the targets named as arguments, or everything).
# Quiet and quick when everything is already in place.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

wanted=()
for list in scripts/debian-packages.txt tools/debian-packages.txt; do
  [ -f "$list" ] || continue
  while read -r pkg _; do
    case "$pkg" in ''|'#'*) continue ;; esac
    wanted+=("$pkg")
  done < "$list"
done

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build="${FS_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Build; say nothing when there is nothing to do, so that ./run's own messages stand alone.
set +e
# Arguments name the targets to build (./run builds just the game); none builds everything.
targets=()
for t in "$@"; do targets+=(--target "$t"); done
# One compile of a test file takes up to half a gigabyte: take no more jobs than the free memory
# holds, and let ninja hold back while the machine is already loaded (several builds at once).
cores=$(nproc)
free_gb=$(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo "$cores")
jobs=$(( free_gb < cores ? free_gb : cores ))
[ "$jobs" -ge 1 ] || jobs=1
# FS_JOBS caps it further (a machine shared with other builds).
[ -z "${FS_JOBS:-}" ] || [ "$FS_JOBS" -ge "$jobs" ] || jobs=$FS_JOBS
cmake --build "$build" -j"$jobs" "${targets[@]}" -- -l"$cores" 2>&1 | grep -vE '^ninja: no work to do\.$|Re-checking globbed directories'
status=${PIPESTATUS[0]}
set -e
exit "$status"
