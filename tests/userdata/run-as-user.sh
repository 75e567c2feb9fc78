#!/bin/sh
# Runs a test program as an ordinary user (nobody), from a folder of its own
# that the user cannot write: as root every folder can be written, and the
# folder the test was built in may not even be readable by others.
set -eu
program="$1"
shift
if [ "$(id -u)" -ne 0 ]; then exec "$program" "$@"; fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$program" "$work/"
# The sanitizers' suppressions must be readable by that user too.
case "${LSAN_OPTIONS:-}" in
    *suppressions=*)
        options=""
        for option in $(printf '%s' "$LSAN_OPTIONS" | tr ':' ' '); do
            case "$option" in
                suppressions=*)
                    cp "${option#suppressions=}" "$work/lsan.supp"
                    chmod 644 "$work/lsan.supp"
                    option="suppressions=$work/lsan.supp"
                    ;;
            esac
            options="${options:+$options:}$option"
        done
        LSAN_OPTIONS="$options"
        export LSAN_OPTIONS
        ;;
esac
mkdir "$work/home" "$work/tmp"
chown nobody "$work/home" "$work/tmp"
setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME="$work/home" TMPDIR="$work/tmp" "$work/$(basename "$program")" "$@"
