#!/bin/sh
# The installed program, started by an ordinary user from a folder that user
# cannot write, names the user's data folder in its --help: by default
# ~/.local/share/appbewertung, or below XDG_DATA_HOME when that is set.
set -eu
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/bin" "$work/home"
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
cp "$program" "$work/bin/"
as_user=""
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$work/home"
    as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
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
