#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# `cmake --install` into a scratch root: every file lands in its standard place, the desktop
# entry validates, and the document type maps *.KOVA and *.kova to our RTF subtype.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

missing=0
for f in usr/bin/kovaline usr/bin/kova-solve usr/bin/kova-convert \
    usr/share/kovaline/KOVA.HLP usr/share/applications/kovaline.desktop \
    usr/share/mime/packages/kovaline.xml usr/share/icons/hicolor/scalable/apps/kovaline.svg \
    usr/share/man/man1/kovaline.1.gz usr/share/man/man1/kova-solve.1.gz \
    usr/share/man/man1/kova-convert.1.gz usr/share/metainfo/org.example.kovaline.metainfo.xml \
    usr/share/doc/kovaline/copyright usr/share/doc/kovaline/changelog.gz; do
    [ -e "$root/$f" ] || { echo "missing: /$f"; missing=1; }
done
for side in 16 22 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${side}x$side/apps/kovaline.png
    [ -e "$png" ] || { echo "missing: icon ${side}x$side"; missing=1; continue; }
    # PNG header: width and height are big-endian at bytes 16 and 20.
    size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$size" = "${side}x$side" ] || { echo "icon ${side}x$side is $size"; missing=1; }
done
# The modules, in the library folder (lib, or lib/<multiarch> when built for /usr).
for name in kova_metafile_draw kova_algebra; do
    module=$(cd "$root" && find usr/lib -path "*/kovaline/$name.so" 2>/dev/null || true)
    [ "$(wc -w <<<"$module")" = 1 ] || { echo "module $name: '$module'"; missing=1; }
done
[ "$missing" = 0 ]

# The installed converter finds its metafile module: an EMF picture reaches the document.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
printf '{\\rtf1\\ansi{\\pict\\emfblip %s}\\par}' \
    "$(od -An -v -tx1 "$source_dir/tests/data/pictures/rect.emf" | tr -d ' \n')" >"$root/emf.rtf"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/kova-convert" "$root/emf.rtf" "$root/emf.html"
grep -q '<img ' "$root/emf.html" || { echo "installed kova-convert drew no metafile"; exit 1; }
rm "$root/emf.rtf" "$root/emf.html"

# The installed solver finds its exact algebra module: a parameter is discussed.
printf 'a\t1\n1\ta\n' >"$root/parameter.tsv"
"$root/usr/bin/kova-solve" det --fractions "$root/parameter.tsv" | grep -qx 'Det A = 0 para a = −1 y para a = 1' ||
    { echo "installed kova-solve discussed no parameter"; exit 1; }
rm "$root/parameter.tsv"

# Nothing of the tests, benchmarks or build helpers is installed.
extra=$(cd "$root" && find . -type f | grep -Ev '^\./usr/(bin/(kovaline|kova-solve|kova-convert)|lib/([a-z0-9_-]+/)?kovaline/kova_(metafile_draw|algebra)\.so|share/(kovaline|applications|mime/packages|icons/hicolor|man/man1|metainfo|doc/kovaline)/)' || true)
[ -z "$extra" ] || { echo "installed but not ours to install:"; echo "$extra"; exit 1; }

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/kovaline.desktop"
    grep -q '^MimeType=application/x-kovaline;$' "$root/usr/share/applications/kovaline.desktop"
else
    echo "note: desktop-file-validate not installed, desktop entry not validated"
fi

if command -v update-mime-database >/dev/null; then
    update-mime-database "$root/usr/share/mime"
    grep -qx '50:application/x-kovaline:\*\.KOVA:cs' "$root/usr/share/mime/globs2"
    grep -qx '50:application/x-kovaline:\*\.kova' "$root/usr/share/mime/globs2"
    grep -qx 'application/x-kovaline text/rtf' "$root/usr/share/mime/subclasses"
else
    echo "note: update-mime-database not installed, document type not checked"
fi
echo "install tree complete"
