#!/usr/bin/env bash
# What the window costs, against its targets:
#  - instructions from start to the first painted frame (callgrind), the
#    program against a plain Qt window of the same widgets: at most 1.3 times;
#  - the program's peak memory with 499 stored apps after START: under 50 MB;
#  - a keystroke in the list's search field with 499 apps, to the painted
#    list: within a frame (16.7 ms), in a real X server (Xvfb, 1920 x 1080)
#    when one can be started, else offscreen.
#
#   bench/window/measure.sh [BUILD]
#
# BUILD is a build folder of the project that builds bench/window; without
# it, bench/window is built on its own into build-window/ beside the sources.
# Needs valgrind (and xvfb-run for the keystroke in a real X server). Exits
# non-zero when a target is missed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

if [ $# -ge 1 ]; then
    BUILD="$(cd "$1" && pwd)"
    cmake --build "$BUILD" --target window_bench typing_bench -j"$(nproc)" >/dev/null
    BENCH="$BUILD/bench/window/window_bench"
else
    BUILD="$ROOT/build-window"
    cmake -S "$ROOT/bench/window" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD" -j"$(nproc)" >/dev/null
    BENCH="$BUILD/window_bench"
fi
[ -x "$BENCH" ] || { echo "no window_bench in $BUILD" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing (Debian package valgrind)" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
# The program's folder: the logo it shows on the start screen, nothing else.
mkdir -p "$WORK/start/logo"
cp "$ROOT/assets/logo/logo.png" "$WORK/start/logo/"

echo "Widgets by kind (program, plain window):"
"$BENCH" kinds 2>/dev/null | sed 's/^/  /'

# Once without valgrind, so that font caches are warm for both windows alike.
"$BENCH" program "$WORK/start" 2>/dev/null
"$BENCH" plain "$WORK/start" 2>/dev/null

# Instructions of a run: the whole process, or only what follows the
# QApplication's construction (the function untilFirstFrame).
instructions() {
    local what=$1 part=$2 log="$WORK/callgrind.log"
    local options=()
    [ "$part" = window ] && options=(--collect-atstart=no "--toggle-collect=*untilFirstFrame*")
    valgrind --tool=callgrind "${options[@]}" --callgrind-out-file="$WORK/callgrind.out" --log-file="$log" \
        "$BENCH" "$what" "$WORK/start" 2>/dev/null
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$log"
}

failed=0
ratio_line() {
    local name=$1 program=$2 plain=$3
    local ratio
    ratio=$(awk -v a="$program" -v b="$plain" 'BEGIN { printf "%.3f", a / b }')
    local verdict="met"
    awk -v r="$ratio" 'BEGIN { exit !(r > 1.3) }' && { verdict="MISSED"; failed=1; }
    printf "  %-38s %15d %15d   %s x (target at most 1.3: %s)\n" "$name" "$program" "$plain" "$ratio" "$verdict"
}

echo
echo "Instructions to the first painted frame (offscreen):"
printf "  %-38s %15s %15s   %s\n" "" "program" "plain Qt" "ratio"
ratio_line "whole process" "$(instructions program all)" "$(instructions plain all)"
ratio_line "after the QApplication (the window)" "$(instructions program window)" "$(instructions plain window)"

echo
mkdir -p "$WORK/full/logo"
cp "$ROOT/assets/logo/logo.png" "$WORK/full/logo/"
"$BENCH" seed "$WORK/full"
line="$("$BENCH" memory "$WORK/full" 2>/dev/null)"
kib=$(echo "$line" | sed -n 's/.*: \([0-9]*\) KiB/\1/p')
[ -n "$kib" ] || { echo "the memory run failed: $line" >&2; exit 1; }
mb=$(awk -v k="$kib" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }')
verdict="met"
awk -v m="$mb" 'BEGIN { exit !(m >= 50) }' && { verdict="MISSED"; failed=1; }
echo "Peak memory after START with 499 apps: $kib KiB = $mb MB (target under 50 MB: $verdict)"

echo
TYPING="$(dirname "$BENCH")/typing_bench"
if command -v xvfb-run >/dev/null && command -v xauth >/dev/null; then
    echo "A keystroke in the list's search field with 499 apps (X server, 1920 x 1080):"
    typing() { xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb "$TYPING" "$WORK/full"; }
else
    echo "A keystroke in the list's search field with 499 apps (offscreen):"
    typing() { "$TYPING" "$WORK/full"; }
fi
typing >"$WORK/typing.log" 2>/dev/null || failed=1
sed 's/^/  /' "$WORK/typing.log"

exit $failed
