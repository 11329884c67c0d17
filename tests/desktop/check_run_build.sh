#!/usr/bin/env bash
# check_run_build.sh SOURCE_DIR BUILD_DIR GENERATOR...: the targets scripts/run.sh builds run every GENERATOR
# (the programs that write the shipped data and the icon into the build tree, which the install and package
# steps take from there), whatever is built already.
set -euo pipefail
source=$1
build=$2
shift 2
read -r -a targets < <(sed -n 's/^cmake --build "$root\/build" --target //p' "$source/scripts/run.sh")
[[ ${#targets[@]} -gt 0 ]] || { echo "FAIL: scripts/run.sh builds no named target" >&2; exit 1; }
commands=$(ninja -C "$build" -t commands "${targets[@]}")
status=0
for generator in "$@"; do
    if ! grep -q "/$generator " <<<"$commands"; then
        echo "FAIL: building ${targets[*]} does not run $generator" >&2
        status=1
    fi
done
exit $status
