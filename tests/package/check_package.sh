#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the packages with scripts/package (which itself fails on any lintian tag, a missing
# hardening protection or two builds that differ) into the scratch folder $1, without the unit
# and CLI tests that scripts/test has already run in the developers' build, and checks them as a
# Debian desktop would: the CLI package free of GTK and usable by other architectures, valid
# desktop entry and AppStream file, manual pages that render without warnings, a real install
# into a root of its own where the autopkgtests of debian/tests pass, and a purge that leaves
# nothing behind. $2 is the source tree.
set -eu
scratch=$1 source=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

"$source/scripts/package" --no-tests --out "$scratch" >"$scratch.log" 2>&1 ||
    { cat "$scratch.log" >&2; fail "scripts/package"; }
cd "$scratch"
cli_deb=$(ls tonfeld-cli_*.deb)
gui_deb=$(ls tonfeld_*.deb)
ls tonfeld-cli-dbgsym_*.deb tonfeld-dbgsym_*.deb >/dev/null || fail "no dbgsym packages"

# tonfeld-cli runs where there is no GTK at all, and serves every architecture's scripts.
dpkg-deb -f "$cli_deb" Multi-Arch | grep -qx foreign || fail "tonfeld-cli is not Multi-Arch: foreign"
for field in Depends Pre-Depends Recommends; do
    if dpkg-deb -f "$cli_deb" "$field" | grep -Eq 'gtk|libwx|libx11'; then
        fail "tonfeld-cli $field pulls in the GUI toolkit: $(dpkg-deb -f "$cli_deb" "$field")"
    fi
done
for deb in "$cli_deb" "$gui_deb"; do
    dpkg-deb -f "$deb" Depends | grep -q 'libcairo2' || fail "$deb: Depends lacks cairo"
    dpkg-deb -f "$deb" Depends | grep -q 'libfluidsynth3' || fail "$deb: Depends lacks FluidSynth"
    dpkg-deb -f "$deb" Recommends | grep -q 'timgm6mb-soundfont' ||
        fail "$deb: Recommends lacks a SoundFont"
    dpkg-deb -f "$deb" Suggests | grep -q 'lilypond' || fail "$deb: Suggests lacks lilypond"
done
dpkg-deb -f "$gui_deb" Depends | grep -q 'libwx' || fail "tonfeld Depends lacks wx"

mkdir x
dpkg-deb -x "$cli_deb" x
dpkg-deb -x "$gui_deb" x
id=org.tonfeld.tonfeld
desktop-file-validate "x/usr/share/applications/$id.desktop" || fail "desktop entry invalid"
appstreamcli validate --pedantic --no-net "x/usr/share/metainfo/$id.metainfo.xml" ||
    fail "AppStream metainfo invalid"
[ -f "x/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for page in man1/tonfeld.1 man1/tonfeld-cli.1 man5/tonfeld-groups.5; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l \
        "x/usr/share/man/$page.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
done
bash -n x/usr/share/bash-completion/completions/tonfeld-cli || fail "bash completion does not parse"

# A real dpkg install, into a root of its own, and the autopkgtests against it.
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
: >"$root/var/lib/dpkg/status"
dpkg --root="$root" --log=/dev/null --force-depends --force-not-root --force-script-chrootless \
    -i "$cli_deb" "$gui_deb" >dpkg.log 2>&1 || { cat dpkg.log >&2; fail "dpkg -i failed"; }
for p in tonfeld-cli tonfeld; do
    dpkg --root="$root" -s "$p" | grep -q '^Status: install ok installed' ||
        fail "dpkg does not list $p as installed"
done
for t in "$source"/debian/tests/*; do
    name=$(basename "$t")
    [ "$name" != control ] || continue
    mkdir "tmp-$name"
    PATH="$root/usr/bin:$PATH" AUTOPKGTEST_TMP="$scratch/tmp-$name" "$t" >"$name.log" 2>&1 ||
        { cat "$name.log" >&2; fail "autopkgtest $name"; }
done

dpkg --root="$root" --log=/dev/null --force-depends --force-not-root --force-script-chrootless \
    --purge tonfeld tonfeld-cli >>dpkg.log 2>&1 || { cat dpkg.log >&2; fail "dpkg --purge failed"; }
left=$(find "$root" -mindepth 1 -path "$root/var/lib/dpkg" -prune -o -type f -print)
[ -z "$left" ] || fail "purge left: $left"
echo "package ok: $cli_deb $gui_deb"
