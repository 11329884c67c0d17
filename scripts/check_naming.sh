#!/usr/bin/env bash
# check_naming.sh BUILD_DIR [--fix]: checks every source file of the tree against the naming convention in
# .clang-tidy, in parallel. The compile commands of BUILD_DIR are used without the precompiled header, which
# clang cannot read from g++. With --fix the names are changed in place instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
fix=()
[[ "${2:-}" == "--fix" ]] && fix=(-fix)
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
python3 - "$build/compile_commands.json" "$db/compile_commands.json" <<'PY'
import json, re, sys
entries = []
for entry in json.load(open(sys.argv[1])):
    if "_autogen/" in entry["file"]:
        continue
    command = re.sub(r" -include \S+cmake_pch\.hxx", "", entry["command"])
    entry["command"] = command.replace(" -fpch-preprocess", "").replace(" -Winvalid-pch", "")
    entries.append(entry)
json.dump(entries, open(sys.argv[2], "w"))
PY
run-clang-tidy -quiet -j "$(nproc)" -p "$db" "${fix[@]}" "$root/(src|tests|bench|tools)/" >"$db/log" 2>&1 || true
if sed "s/\x1b\[[0-9;]*m//g" "$db/log" | grep -E "warning:|error:" | sort -u | grep . ; then
    [[ ${#fix[@]} -gt 0 ]] && exit 0
    echo "names that break the convention in .clang-tidy (scripts/check_naming.sh BUILD --fix renames them)"
    exit 1
fi
echo "naming: every name follows the convention"
