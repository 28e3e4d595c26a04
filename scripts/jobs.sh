#!/usr/bin/env bash
# Prints how many jobs a build or test step takes: as many as the cores and the free memory
# allow (one compile of a test file takes up to half a gigabyte), and no more than FS_JOBS when
# it is set (a machine shared with other builds). Every build and test step asks here.
cores=$(nproc)
free_gb=$(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo "$cores")
jobs=$(( free_gb < cores ? free_gb : cores ))
[ "$jobs" -ge 1 ] || jobs=1
case "${FS_JOBS:-}" in
  ''|*[!0-9]*) ;;
  *) [ "$FS_JOBS" -lt 1 ] || [ "$FS_JOBS" -ge "$jobs" ] || jobs=$FS_JOBS ;;
esac
echo "$jobs"
