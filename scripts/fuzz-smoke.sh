#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for a few seconds on its seed corpus. Exits non-zero
# when a target crashes, leaks or is missing. Build first:
#   cmake --preset fuzz && cmake --build --preset fuzz
set -u

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
seconds="${FUZZ_SECONDS:-5}"
targets=()
for src in "$root"/fuzz/fuzz_*.cpp; do
  [ -e "$src" ] && targets+=("$(basename "$src" .cpp)")
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
for t in "${targets[@]}"; do
  bin="$build/fuzz/$t"
  [ -x "$bin" ] || bin="$build/$t"
  if [ ! -x "$bin" ]; then
    echo "fuzz-smoke: $t is not built" >&2
    status=1
    continue
  fi
  # New inputs go to a scratch corpus; the seeds in the tree stay as they are.
  mkdir -p "$work/$t/corpus" "$work/$t/artifacts"
  if "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/$t/artifacts/" "$work/$t/corpus" "$root/fuzz/corpus/$t" \
      >"$work/$t/log" 2>&1; then
    echo "fuzz-smoke: $t ok ($(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/$t/log" | grep -o '[0-9]*$' || echo '?') runs)"
  else
    echo "fuzz-smoke: $t FAILED" >&2
    tail -n 40 "$work/$t/log" >&2
    for a in "$work/$t/artifacts/"*; do
      [ -e "$a" ] && cp "$a" "$root/build/fuzz/" && echo "fuzz-smoke: input kept as build/fuzz/$(basename "$a")" >&2
    done
    status=1
  fi
done
exit "$status"
