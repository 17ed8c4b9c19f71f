#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the build folder $1 (sources in $2, version $3) into a scratch folder,
# then checks it as a Debian desktop would: lintian without errors, a valid desktop entry and
# AppStream file, manual pages that render without warnings, and an install into a scratch root
# whose tonfeld-cli answers --version.
set -eu
build=$1 source=$2 version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack could not build the package"; }
deb="$scratch/out/tonfeld_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb"

dpkg-deb -f "$deb" Depends | grep -q 'libwx' || fail "Depends lacks the computed wx libraries"
dpkg-deb -f "$deb" Suggests | grep -q 'lilypond' || fail "Suggests lacks lilypond"
dpkg-deb -f "$deb" Depends | grep -q 'libfluidsynth3' || fail "Depends lacks FluidSynth"
dpkg-deb -f "$deb" Recommends | grep -q 'timgm6mb-soundfont' || fail "Recommends lacks a SoundFont"

# lintian refuses some checks as root only with a warning; its E: lines are what counts.
lintian --no-tag-display-limit "$deb" >"$scratch/lintian.log" 2>&1 || true
if grep -q '^E:' "$scratch/lintian.log"; then
    cat "$scratch/lintian.log" >&2
    fail "lintian reports errors"
fi

mkdir "$scratch/x"
dpkg-deb -x "$deb" "$scratch/x"
desktop-file-validate "$scratch/x/usr/share/applications/tonfeld.desktop" ||
    fail "desktop entry invalid"
appstreamcli validate --no-net "$scratch/x/usr/share/metainfo/org.example.tonfeld.metainfo.xml" ||
    fail "AppStream metainfo invalid"
for page in man1/tonfeld.1 man1/tonfeld-cli.1 man5/tonfeld-groups.5; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l \
        "$scratch/x/usr/share/man/$page.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
done
bash -n "$scratch/x/usr/share/bash-completion/completions/tonfeld-cli" ||
    fail "bash completion does not parse"

# A real dpkg install, into a root of its own.
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
: >"$root/var/lib/dpkg/status"
dpkg --root="$root" --log=/dev/null --force-depends --force-not-root --force-script-chrootless \
    -i "$deb" >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log" >&2; fail "dpkg -i failed"; }
dpkg --root="$root" -s tonfeld | grep -q '^Status: install ok installed' ||
    fail "dpkg does not list tonfeld as installed"
answer=$("$root/usr/bin/tonfeld-cli" --version)
[ "$answer" = "tonfeld-cli $version" ] || fail "installed tonfeld-cli --version said: $answer"
echo "package ok: $deb"
