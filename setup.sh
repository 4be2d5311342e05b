#!/usr/bin/env bash
# Installs what is missing (Debian packages), builds, then starts Ordavi ("run") or runs every
# test ("test"). Works as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")"

# qt6-translations-l10n: Qt's own words (message box buttons, file and print dialogs) in the
# program's five languages.
packages=(build-essential cmake ninja-build pkg-config python3 qt6-base-dev qt6-translations-l10n libzip-dev
          libgtest-dev libgmock-dev)
# The fuzz targets of the test: clang with libFuzzer and its sanitizer runtimes.
test_packages=(clang libclang-rt-14-dev)

install_missing() {
    local missing=()
    for p in "${packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

case "${1:-run}" in
run)
    install_missing
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORDAVI_TESTS=OFF
    cmake --build build -j "$jobs"
    exec build/bin/ordavi
    ;;
test)
    install_missing "${test_packages[@]}"
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORDAVI_SANITIZE=ON
    # The layer fences (no folder cycle, no Qt Widgets in the core) before anything is built.
    python3 tools/check_layers.py --build-dir build-test
    cmake --build build-test -j "$jobs"
    # A failing test program prints its failures only, not every test that passed.
    GTEST_BRIEF=1 ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-test --output-on-failure -j "$jobs"
    # The readers of outside input under libFuzzer: each target replays its seeds, then fuzzes
    # for a short, fixed time (tests/fuzz/CMakeLists.txt).
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORDAVI_TESTS=OFF \
        -DORDAVI_FUZZ=ON
    cmake --build build-fuzz -j "$jobs" --target ordavi_fuzz
    ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
    ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
