#!/bin/sh
# Validates the desktop entry and the AppStream metainfo as distributions do,
# and checks that they agree with each other, and that they and the package's
# changelog name the program's version.
# Usage: check-metadata.sh DESKTOP_FILE METAINFO_FILE CHANGELOG APP_ID VERSION
set -u
desktop="$1" metainfo="$2" changelog="$3" app_id="$4" version="$5"
status=0
fail() { echo "$*" >&2; status=1; }

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null 2>&1 || { echo "'$tool' is missing (packages desktop-file-utils, appstream)" >&2; exit 1; }
done

# desktop-file-validate exits 0 on warnings and hints; any line it prints is a fault.
report="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate failed"
[ -z "$report" ] || fail "$report"

# Offline, so that the test does not depend on the network; strict, so that
# infos and warnings fail too (only pedantic remarks pass).
appstreamcli validate --no-net --strict "$metainfo" >&2 || fail "appstreamcli validate failed"

# The icon and the launchable are found by the application id.
grep -qx "Icon=$app_id" "$desktop" || fail "$desktop: Icon is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "$metainfo: the launchable is not $app_id.desktop"

# The validator accepts a metainfo without a licence; ours is MIT (LICENSE).
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "$metainfo: project_license is not MIT"

# The newest release (the first one listed) is the version being built.
newest="$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
[ "$newest" = "$version" ] || fail "$metainfo: newest release is '$newest', the program is $version"
newest="$(sed -n '1s/^appbewertung (\([^)]*\)).*/\1/p' "$changelog")"
[ "$newest" = "$version" ] || fail "$changelog: newest entry is '$newest', the program is $version"

[ "$status" -eq 0 ] && echo "desktop entry and metainfo are valid and name version $version"
exit "$status"
