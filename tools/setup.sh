#!/usr/bin/env bash
# Shared by tools/run and tools/test: installs the Debian packages that are
# missing, then configures and builds the project into build/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

# Packages for building and running the program.
# libpq-dev brings libpq5, the client library of a shared catalogue on a
# PostgreSQL server.
PROGRAM_PACKAGES=(build-essential cmake g++ qt6-base-dev qt6-qpa-plugins libsqlitecpp-dev
                  libsqlite3-dev nlohmann-json3-dev fonts-dejavu-core libicu-dev qt6-translations-l10n libpq-dev)
# Packages the tests add: unit tests, benchmarks, the real window under X and
# the fuzz targets (clang with libFuzzer), the PDF report's checks (poppler-utils),
# the throwaway PostgreSQL server of the shared catalogue's tests with the
# certificates of its TLS connection (postgresql-15, openssl).
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev xvfb xauth clang libclang-rt-14-dev desktop-file-utils appstream
               poppler-utils postgresql-15 openssl)

install_missing() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please run as root or install sudo." >&2; exit 1; }
        sudo="sudo"
    fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$BUILD_DIR" -j"$(nproc)"
}
