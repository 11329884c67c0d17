#!/usr/bin/env bash
# test.sh: installs what is missing, then builds and runs the tests twice (plain, then with AddressSanitizer
# and UndefinedBehaviorSanitizer), checks the names of the shared code and the Debian package of the plain
# build once, then runs each fuzz target for a bounded time on its seed corpus, as many at once as there are
# processors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-30}
"$root/scripts/setup.sh"
# Compiler cache entries do not depend on where the checkout lives, so a fresh clone reuses them.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true

run_tests() { # BUILD_DIR: every test but the package check
    local log=$1/ctest.log
    ctest --test-dir "$1" -j "$jobs" --output-on-failure --timeout 300 -LE package 2>&1 | tee "$log"
    return "${PIPESTATUS[0]}"
}

echo "== Build and test"
"$root/scripts/configure.sh" "$root/build"
cmake --build "$root/build" -j "$jobs"
run_tests "$root/build"

echo "== Naming convention of the shared code"
"$root/scripts/check_naming.sh" "$root/build"

echo "== Debian package, unpacked and run"
ctest --test-dir "$root/build" -L package --output-on-failure

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/configure.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTESSARINE_SANITIZE=ON \
    -DTESSARINE_BENCH=OFF
cmake --build "$root/build-asan" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
run_tests "$root/build-asan"

echo "== Fuzz targets, ${fuzz_seconds}s each, $jobs at a time"
"$root/scripts/configure.sh" "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARINE_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build "$root/build-fuzz" -j "$jobs"
fuzz_run() { # TARGET WORK: fuzzes TARGET on its seeds in the folder WORK; its log and exit status go beside it
    local name seeds rc=0
    name=$(basename "$1")
    seeds="$root/fuzz/corpus/${name#fuzz_}"
    QT_QPA_PLATFORM=offscreen "$1" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=0 -artifact_prefix="$2-" "$2" "$seeds" 2>"$2.log" || rc=$?
    echo "$rc" >"$2.rc"
}
targets=() works=()
for target in "$root"/build-fuzz/fuzz/fuzz_*; do
    [[ -f "$target" && -x "$target" ]] || continue  # skip the build system's autogen folders
    while (( $(jobs -rp | wc -l) >= jobs )); do wait -n || true; done
    work=$(mktemp -d)
    targets+=("$target") works+=("$work")
    fuzz_run "$target" "$work" &
done
wait
failed=0
for i in "${!targets[@]}"; do  # reported in order, whichever finished first
    work=${works[$i]}
    echo "-- $(basename "${targets[$i]}")"
    if [[ $(cat "$work.rc") != 0 ]]; then
        tail -50 "$work.log"
        failed=1
        continue
    fi
    grep -E '^#[0-9]+.*DONE' "$work.log" | tail -1 || true
    rm -rf "$work" "$work.log" "$work.rc"
done
(( failed == 0 )) || exit 1

echo "== Summary"
for dir in build build-asan; do
    echo "$dir: $(grep -E 'tests passed' "$root/$dir/ctest.log")"
done
tail -n 3 "$root/build-asan/ctest.log"
