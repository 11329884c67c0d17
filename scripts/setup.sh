#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; does nothing when all are there.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache
    clang libclang-rt-14-dev clang-tidy
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-l10n-tools qt6-translations-l10n libgl-dev
    libgsf-1-dev libical-dev libgtest-dev libbenchmark-dev
    fonts-liberation fonts-urw-base35 fonts-dejavu-core
    python3 python3-olefile poppler-utils
    radicale xandikos python3-caldav
    qtkeychain-qt6-dev gnome-keyring
    desktop-file-utils dpkg-dev shared-mime-info libglib2.0-bin
    dbus-daemon
    xvfb trayer xdotool libx11-dev
    at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
