#!/bin/sh
# Runs a test in a virtual X server of its own, on a free display, so that it
# neither needs nor disturbs the desktop it is started from. E2E_SCREEN sets
# the screen's size and depth (default 1400x900x24).
set -eu
for tool in xvfb-run Xvfb xauth; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "cannot run the window under X: '$tool' is missing (Debian packages xvfb and xauth)" >&2
        exit 1
    fi
done
exec xvfb-run -a -e /dev/stderr -s "-screen 0 ${E2E_SCREEN:-1400x900x24} -nolisten tcp" "$@"
