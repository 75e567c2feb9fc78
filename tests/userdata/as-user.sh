# Sourced by the scripts that run a program as an ordinary user: makes
# $work, a folder of its own removed at the end that every user can read,
# and makes the sanitizers' suppressions readable there too. As root,
# $as_user runs a command as the user nobody; otherwise it is empty.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
as_user=""
[ "$(id -u)" -eq 0 ] && as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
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
