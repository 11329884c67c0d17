#!/usr/bin/env bash
# test.sh: installs what is missing, then builds and runs the tests twice (plain, then with AddressSanitizer
# and UndefinedBehaviorSanitizer), checks the Debian package of the plain build once, then runs each fuzz
# target for a bounded time on its seed corpus.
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

echo "== Fuzz targets, ${fuzz_seconds}s each"
"$root/scripts/configure.sh" "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARINE_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build "$root/build-fuzz" -j "$jobs"
for target in "$root"/build-fuzz/fuzz/fuzz_*; do
    [[ -f "$target" && -x "$target" ]] || continue  # skip the build system's autogen folders
    name=$(basename "$target")
    work=$(mktemp -d)
    seeds="$root/fuzz/corpus/${name#fuzz_}"
    echo "-- $name"
    QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=0 -artifact_prefix="$work-" "$work" "$seeds" 2>"$work.log" || { tail -50 "$work.log"; exit 1; }
    grep -E '^#[0-9]+.*DONE' "$work.log" | tail -1 || true
    rm -rf "$work" "$work.log"
done

echo "== Summary"
for dir in build build-asan; do
    echo "$dir: $(grep -E 'tests passed' "$root/$dir/ctest.log")"
done
tail -n 3 "$root/build-asan/ctest.log"
