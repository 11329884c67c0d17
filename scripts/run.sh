#!/usr/bin/env bash
# run.sh [FILE]: installs what is missing, builds, and starts the planner. Without a display it paints the
# window off screen into a picture and says where it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# Compiler cache entries do not depend on where the checkout lives, so a fresh clone reuses them.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
"$root/scripts/configure.sh" "$root/build"
cmake --build "$root/build" --target planner
program="$root/build/bin/tessarine"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    out="$root/build/tessarine.png"
    QT_QPA_PLATFORM=offscreen "$program" --render "$out" "$@"
    echo "No display: the planner window was painted to $out"
else
    exec "$program" "$@"
fi
