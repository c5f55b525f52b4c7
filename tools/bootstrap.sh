#!/usr/bin/env bash
# Shared by ./run, ./test and CI: install what is missing, then configure and build.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

APT_PACKAGES=(build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libjpeg62-turbo-dev libgif-dev libpng-dev
  libfontconfig-dev fonts-liberation libxrandr-dev famfamfam-flag-png
  xvfb xdotool x11-apps x11-xserver-utils imagemagick
  desktop-file-utils appstream man-db groff-base)
# Without recommends: xdg-utils would otherwise pull in a terminal emulator.
APT_PACKAGES_NO_RECOMMENDS=(xdg-utils)

missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

install_dependencies() {
    local missing missing_nr
    missing=$(missing_packages "${APT_PACKAGES[@]}")
    missing_nr=$(missing_packages "${APT_PACKAGES_NO_RECOMMENDS[@]}")
    [ -z "$missing$missing_nr" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Run as root:" >&2
        echo "  apt-get install -y $(echo $missing) && apt-get install -y --no-install-recommends $(echo $missing_nr)" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    [ -n "$missing" ] && apt-get install -y -qq $missing
    [ -n "$missing_nr" ] && apt-get install -y -qq --no-install-recommends $missing_nr
    return 0
}

# The fuzz build alone needs clang and its sanitizer and libFuzzer runtime.
FUZZ_APT_PACKAGES=(clang libclang-rt-dev)

install_fuzz_dependencies() {
    local missing
    missing=$(missing_packages "${FUZZ_APT_PACKAGES[@]}")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages for fuzzing. Run as root:" >&2
        echo "  apt-get install -y $(echo $missing)" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq $missing
}

# build_tree DIR [cmake options...]: configure (once) and build everything into DIR.
build_tree() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}
