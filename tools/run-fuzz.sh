#!/usr/bin/env bash
# Runs the fuzz targets of fuzz/targets.txt, built in BUILD by `make fuzz`:
#   run-fuzz.sh BUILD SECONDS [NAME...]
# each for SECONDS, FUZZ_PARALLEL (default 1) at a time, from its seeds and
# regression inputs (tests/fuzz/NAME/) and the corpus it grew in earlier runs
# (BUILD/corpus/NAME). Prints the executions per target; an input that breaks
# a target is left in BUILD/artifacts/NAME/, to be kept as a regression input
# in tests/fuzz/NAME/regressions/. Fails when any target failed.
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
shift 2
parallel=${FUZZ_PARALLEL:-1}

declare -A dictionary
names=()
while read -r name dict; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  dictionary[$name]=${dict:-}
  names+=("$name")
done < fuzz/targets.txt
[[ $# -gt 0 ]] && names=("$@")

run_one() {
  local name=$1
  local program=$build/fuzz/fuzz_$name
  local corpus=$build/corpus/$name
  local artifacts=$build/artifacts/$name
  mkdir -p "$corpus" "$artifacts"
  local inputs=("$corpus" "tests/fuzz/$name/seeds")
  [[ -d tests/fuzz/$name/regressions ]] && inputs+=("tests/fuzz/$name/regressions")
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                 -artifact_prefix="$artifacts/")
  [[ -n "${dictionary[$name]:-}" ]] && options+=(-dict="tests/fuzz/${dictionary[$name]}")
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$program" "${options[@]}" "${inputs[@]}" > "$build/fuzz-$name.log" 2>&1
  echo $? > "$build/fuzz-$name.status"
}

for name in "${names[@]}"; do
  [[ -x $build/fuzz/fuzz_$name ]] || { echo "run-fuzz: no target fuzz_$name in $build"; exit 2; }
done

for name in "${names[@]}"; do
  while [[ $(jobs -rp | wc -l) -ge $parallel ]]; do wait -n; done
  rm -f "$build/fuzz-$name.status"
  run_one "$name" &
done
wait

failed=0
printf '%-28s %14s  %s\n' target executions result
for name in "${names[@]}"; do
  if [[ $(cat "$build/fuzz-$name.status" 2>/dev/null) == 0 ]]; then result=ok; else result=FAILED; failed=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/fuzz-$name.log" | grep -o '[0-9]*$' || echo 0)
  printf '%-28s %14s  %s\n' "$name" "${runs:-0}" "$result"
  if [[ $result == FAILED ]]; then
    grep -E 'invariant broken|ERROR:|SUMMARY:|Test unit written' "$build/fuzz-$name.log" | head -5 | sed 's/^/    /'
  fi
done
exit $failed
