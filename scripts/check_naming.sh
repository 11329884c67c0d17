#!/usr/bin/env bash
# check_naming.sh BUILD_DIR [--all | --fix]: checks names against the convention in .clang-tidy with the
# compile commands of BUILD_DIR.
#   (no option)  every header under src/, read together in one translation unit: the classes, members,
#                methods and functions the code shares, in well under a minute (the test script runs this)
#   --all        every source file of the tree, one by one (several minutes on two cores)
#   --fix        the same as --all, renaming what breaks the convention in place
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
mode=${2:-}
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
# g++'s precompiled header means nothing to clang, and every file includes what it needs anyway.
python3 - "$build/compile_commands.json" "$db" "$root" "$mode" <<'PY'
import json, os, re, sys
source, db, root, mode = sys.argv[1:5]
entries = []
for entry in json.load(open(source)):
    if "_autogen/" in entry["file"]:
        continue
    command = re.sub(r" -include \S+cmake_pch\.hxx", "", entry["command"])
    entry["command"] = command.replace(" -fpch-preprocess", "").replace(" -Winvalid-pch", "")
    entries.append(entry)
if not mode:
    # The program's own main sees every library's include folders and definitions.
    program = next(e for e in entries if e["file"].endswith("/src/app/main.cpp"))
    headers = sorted(os.path.relpath(os.path.join(folder, name), os.path.join(root, "src"))
                     for folder, _, names in os.walk(os.path.join(root, "src")) for name in names
                     if name.endswith(".h"))
    unit = os.path.join(db, "all_headers.cpp")
    with open(unit, "w") as out:
        out.writelines('#include "%s"\n' % header for header in headers)
    program["command"] = program["command"].replace(program["file"], unit)
    program["file"] = unit
    entries = [program]
json.dump(entries, open(os.path.join(db, "compile_commands.json"), "w"))
PY
case "$mode" in
"") files="$db/all_headers.cpp" ;;
--all | --fix) files="$root/(src|tests|bench|tools)/" ;;
*) echo "usage: $0 BUILD_DIR [--all | --fix]" >&2; exit 2 ;;
esac
fix=()
[[ "$mode" == "--fix" ]] && fix=(-fix)
# Given outright: the file of headers lies outside the tree, where clang-tidy would not find .clang-tidy.
config=$(grep -v '^ *#' "$root/.clang-tidy")
run-clang-tidy -quiet -j "$(nproc)" -p "$db" -config="$config" "${fix[@]}" "$files" >"$db/log" 2>&1 || true
if sed 's/\x1b\[[0-9;]*m//g' "$db/log" | grep -E 'warning:|error:' | sort -u | grep .; then
    [[ "$mode" == "--fix" ]] && exit 0
    echo "names that break the convention in .clang-tidy (scripts/check_naming.sh BUILD_DIR --fix renames them)"
    exit 1
fi
echo "naming: every name follows the convention"
