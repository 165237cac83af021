#!/bin/sh
# Every text of the editor has its Russian translation, and the English
# plural forms are all written: lupdate run over the sources into copies of
# the translation files finds nothing new, nothing unfinished, nothing gone.
#
# translations_complete.sh LUPDATE SOURCE_ROOT
set -eu
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
cp "$root/editor/translations/tuko-edit_ru.ts" "$work/ru.ts"
cp "$root/editor/translations/tuko-edit_en.ts" "$work/en.ts"
"$lupdate" -silent -I "$root" -locations none "$root/editor" -ts "$work/ru.ts"
"$lupdate" -silent -I "$root" -locations none -pluralonly "$root/editor" -ts "$work/en.ts"
status=0
for ts in ru en; do
    if grep -n -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$work/$ts.ts"; then
        echo "FAIL: tuko-edit_$ts.ts has texts without a translation, or translations of texts that are gone" >&2
        status=1
    fi
done
exit $status
