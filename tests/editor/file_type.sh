#!/bin/sh
# The file type of .mp: the editor's mime XML, run through update-mime-database
# as the package's trigger does, gives *.mp the type the desktop entry opens.
#
# file_type.sh SOURCE_ROOT
set -eu
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p "$work/mime/packages"
cp "$root/packaging/tuko-edit.mime.xml" "$work/mime/packages/tuko-edit.xml"
update-mime-database "$work/mime" 2>/dev/null
grep -q '^[0-9]*:application/x-tuko-map:\*\.mp$' "$work/mime/globs2" ||
    { echo "FAIL: *.mp is not application/x-tuko-map: $(cat "$work/mime/globs2")" >&2; exit 1; }
grep -q '^MimeType=application/x-tuko-map;$' "$root/packaging/tuko-edit.desktop" ||
    { echo "FAIL: the desktop entry does not open application/x-tuko-map" >&2; exit 1; }
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/packaging/tuko-edit.desktop"
fi
echo "*.mp is application/x-tuko-map, opened by tuko-edit"
