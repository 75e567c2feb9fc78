#!/bin/sh
# The installed program, started by an ordinary user from a folder that user
# cannot write, names the user's data folder in its --help: by default
# ~/.local/share/appbewertung, or below XDG_DATA_HOME when that is set.
set -eu
program="$1"
. "$(dirname "$0")/as-user.sh"
mkdir "$work/bin" "$work/home"
cp "$program" "$work/bin/"
if [ -n "$as_user" ]; then
    chown nobody "$work/home"
else
    chmod 555 "$work/bin"
fi
check() {
    expected="$1"
    shift
    found="$($as_user env "$@" "$work/bin/appbewertung" --help | sed -n 's/^Data: //p')"
    if [ "$found" != "$expected" ]; then
        echo "expected the data in '$expected', --help says '$found'"
        exit 1
    fi
    echo "ok: $expected"
}
check "$work/home/.local/share/appbewertung/" -u XDG_DATA_HOME HOME="$work/home"
check "$work/home/xdg/appbewertung/" HOME="$work/home" XDG_DATA_HOME="$work/home/xdg"
