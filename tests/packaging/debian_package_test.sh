#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# `cpack -G DEB` makes one kovaline_<version>_<arch>.deb with the shared-library dependencies
# worked out, the run-time ones named, and the installed files in it; lintian finds no error and
# no warning in it, and its software-centre metadata validates.
set -euo pipefail
build=$1
if ! command -v dpkg-shlibdeps >/dev/null; then
    echo "note: dpkg-dev not installed, Debian package not built"
    exit 0
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
debs=("$out"/kovaline_*_"$(dpkg --print-architecture)".deb)
[ "${#debs[@]}" = 1 ] && [ -f "${debs[0]}" ] || { ls "$out"; exit 1; }
deb=${debs[0]}
info=$(dpkg-deb -f "$deb" Package Version Depends Section Description)
echo "$info"
for dep in libqt6widgets6 libqt6svg6 libqt6printsupport6 libwmf-0.2-7 libemf2svg1 \
    qt6-translations-l10n fonts-liberation2 fonts-urw-base35; do
    grep -q "$dep" <<<"$info" || { echo "Depends lacks $dep"; exit 1; }
done
grep -q 'álgebra' <<<"$info" && grep -q 'linear algebra' <<<"$info"
files=$(dpkg-deb -c "$deb")
for f in ./usr/bin/kovaline ./usr/share/applications/kovaline.desktop \
    ./usr/share/mime/packages/kovaline.xml ./usr/share/man/man1/kovaline.1.gz \
    ./usr/share/doc/kovaline/copyright ./usr/share/doc/kovaline/changelog.gz \
    ./usr/share/metainfo/org.example.kovaline.metainfo.xml; do
    grep -q " $f\$" <<<"$files" || { echo "package lacks $f"; exit 1; }
done
if command -v lintian >/dev/null; then
    # Root runs lintian in CI; it then refuses to unpack without this.
    report=$(lintian --allow-root --tag-display-limit 0 "$deb" || true)
    echo "$report"
    if grep -qE '^[EW]: ' <<<"$report"; then
        echo "lintian reports errors or warnings"
        exit 1
    fi
else
    echo "note: lintian not installed, package not checked by it"
fi
if command -v appstreamcli >/dev/null; then
    tree="$out/tree"
    dpkg-deb -x "$deb" "$tree"
    appstreamcli validate --no-net "$tree"/usr/share/metainfo/org.example.kovaline.metainfo.xml
else
    echo "note: appstream not installed, metadata not validated"
fi
echo "package $(basename "$deb") complete"
