#!/usr/bin/env bash
# Runs the libFuzzer targets (fuzz/) on their seed corpora and prints one line of figures per target.
#   scripts/fuzz.sh [SECONDS]          each target for SECONDS (default 8)
#   scripts/fuzz.sh --runs N           each target for N executions (the long run: --runs 10000000)
#   ... [TARGET...]                    only these targets (names as in fuzz/CMakeLists.txt)
# Builds build-fuzz/ with clang first (the "fuzz" preset of CMakePresets.json; QEL_WERROR=ON in the
# environment turns warnings into errors). New inputs found go to build-fuzz/fuzz-work/<target>/ (the seed
# corpus in the repo is only read); a crashing input is kept in build-fuzz/fuzz-artifacts/. Exits 1 when
# any target crashed, leaked or hit a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=8)
if [ "${1:-}" = "--runs" ]; then
    limit=(-runs="$2")
    shift 2
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
    limit=(-max_total_time="$1")
    shift
fi

bash scripts/setup-debian.sh
cmake --preset fuzz ${QEL_WERROR:+-DQEL_WERROR="$QEL_WERROR"} >/dev/null
cmake --build --preset fuzz -j"${QEL_JOBS:-$(nproc)}" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
printf '%-22s %12s %8s %8s %8s %10s  %s\n' target executions cov ft corpus exec/s result
for t in "${targets[@]}"; do
    work=build-fuzz/fuzz-work/$t
    artifacts=build-fuzz/fuzz-artifacts/$t/
    mkdir -p "$work" "$artifacts"
    log=build-fuzz/fuzz-work/$t.log
    result=ok
    if ! "build-fuzz/fuzz/fuzz_$t" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts" "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
        result="CRASH (see $log)"
        failed+=("$t")
    fi
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
    runs=$(grep -E '^stat::number_of_executed_units:' "$log" | awk '{print $2}' | tail -1 || true)
    cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$done_line")
    ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$done_line")
    corp=$(sed -nE 's/.* corp: ([0-9]+)\/.*/\1/p' <<<"$done_line")
    speed=$(grep -E '^stat::average_exec_per_sec:' "$log" | awk '{print $2}' | tail -1 || true)
    printf '%-22s %12s %8s %8s %8s %10s  %s\n' "$t" "${runs:--}" "${cov:--}" "${ft:--}" "${corp:--}" "${speed:--}" "$result"
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found crashes in: ${failed[*]}" >&2
    exit 1
fi
