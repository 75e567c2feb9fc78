#!/bin/sh
# Runs a test program as an ordinary user (nobody), from a folder of its own
# that the user cannot write: as root every folder can be written, and the
# folder the test was built in may not even be readable by others.
set -eu
program="$1"
shift
if [ "$(id -u)" -ne 0 ]; then exec "$program" "$@"; fi
. "$(dirname "$0")/as-user.sh"
cp "$program" "$work/"
mkdir "$work/home" "$work/tmp"
chown nobody "$work/home" "$work/tmp"
$as_user env HOME="$work/home" TMPDIR="$work/tmp" "$work/$(basename "$program")" "$@"
