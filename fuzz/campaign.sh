#!/usr/bin/env bash
# Runs a fuzz campaign: every harness (or those named) for a number of
# CPU seconds each (default 600), on a copy of its seed corpus grown in build-fuzz/corpus/,
# with the dictionary dict/<harness>.dict where there is one,
# inside a network namespace with loopback only (tests/isolated.sh), at the
# lowest priority (or at niceness $FUZZ_NICE). A harness that fails leaves its input as
# build-fuzz/findings/<harness>/crash-*; copy such inputs into
# fuzz/regressions/<harness>/ once fixed, so that the replay test keeps them.
#
#   fuzz/campaign.sh [-t SECONDS] [-j PARALLEL] [harness...]
#
# Prints one line per harness: runs, corpus size, coverage, result. A
# dictionary fuzz/dict/<harness>.dict, when there is one, is given to the
# fuzzer.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${FUZZ_BUILD_DIR:-$here/../build-fuzz}"
seconds=600
parallel=4
while getopts "t:j:" opt; do
  case "$opt" in
    t) seconds="$OPTARG" ;;
    j) parallel="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for f in "$here"/harnesses/*.cpp; do harnesses+=("$(basename "$f" .cpp)"); done
fi
bash "$here/build.sh"
mkdir -p "$out/logs"

run_one() {
  local h="$1"
  local corpus="$out/corpus/$h" findings="$out/findings/$h"
  mkdir -p "$corpus" "$findings"
  cp -n "$here/corpus/$h/"* "$corpus/" 2>/dev/null || true
  [ -d "$here/regressions/$h" ] && cp -n "$here/regressions/$h/"* "$corpus/" 2>/dev/null || true
  # -max_total_time counts wall time, and on a shared machine at the lowest
  # priority a harness gets less CPU than wall time: it runs in slices of at
  # most two minutes until the CPU time it used (measured, and added up in
  # logs/<harness>.cpu) reaches the goal.
  local start end status=0 cpu=0 runs=0 slice=0 used n
  # A dictionary of the format's tokens, where the harness has one.
  local dict=()
  [ -f "$here/dict/$h.dict" ] && dict=(-dict="$here/dict/$h.dict")
  start=$(date +%s)
  : >"$out/logs/$h.log"
  : >"$out/logs/$h.cpu"
  while [ "$cpu" -lt "$seconds" ] && [ $status -eq 0 ]; do
    slice=$((slice + 1))
    /usr/bin/time -f "%U %S" -o "$out/logs/$h.time" \
      nice -n "${FUZZ_NICE:-19}" sh "$here/../tests/isolated.sh" "$out/fuzz_$h" \
        -max_total_time=$(( seconds - cpu < 120 ? seconds - cpu : 120 )) -timeout=120 -rss_limit_mb=2048 -max_len=8192 \
        -artifact_prefix="$findings/" -print_final_stats=1 "${dict[@]}" "$corpus" >"$out/logs/$h.$slice.log" 2>&1 || status=$?
    cat "$out/logs/$h.$slice.log" >>"$out/logs/$h.log"
    used=$(tail -1 "$out/logs/$h.time" | awk '{printf "%d", $1 + $2 + 0.5}' 2>/dev/null || echo 0)
    [ "$used" -gt 0 ] || used=1
    cpu=$((cpu + used))
    echo "$slice $used $cpu" >>"$out/logs/$h.cpu"
    n=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$h.$slice.log" | grep -o '[0-9]*$' || echo 0)
    runs=$((runs + ${n:-0}))
  done
  end=$(date +%s)
  local cov
  cov=$(grep -o 'cov: [0-9]*' "$out/logs/$h.log" | tail -1 | grep -o '[0-9]*' || echo "?")
  printf '%-18s wall %5ss cpu %5ss runs %10s corpus %5s cov %5s %s\n' "$h" $((end - start)) "$cpu" "$runs" \
    "$(ls "$corpus" | wc -l)" "$cov" "$([ $status -eq 0 ] && echo ok || echo "FAILED (see $findings)")"
}
export -f run_one
export here out seconds
# Leaks that Qt itself makes are not ours to find.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
printf '%s\n' "${harnesses[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} | tee "$out/logs/summary.txt"
! grep -q FAILED "$out/logs/summary.txt"
