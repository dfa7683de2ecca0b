#!/bin/sh
# Refresh translation files from the sources, as the build does with
# BEAMDESK_UPDATE_TRANSLATIONS=ON, but only for the language codes given
# (default: every Beamdesk_*.ts). Texts no longer in the code are dropped;
# existing translations are kept.
#   scripts/ts-update.sh de_DE fr_FR
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
lupdate=/usr/lib/qt5/bin/lupdate
[ -x "$lupdate" ] || lupdate=lupdate
list=$(mktemp)
trap 'rm -f "$list"' EXIT
find src \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) ! -path 'src/app/main.cpp' | sort > "$list"
if [ $# -eq 0 ]; then
    set -- $(ls resources/translations/Beamdesk_*.ts | sed 's/.*Beamdesk_\(.*\)\.ts/\1/')
fi
for code in "$@"; do
    "$lupdate" @"$list" -locations none -no-obsolete -silent -ts "resources/translations/Beamdesk_$code.ts"
    python3 scripts/ts-tool.py stats "resources/translations/Beamdesk_$code.ts"
done
