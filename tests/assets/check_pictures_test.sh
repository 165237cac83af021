#!/bin/sh
# scripts/check-pictures against altered copies of assets/: a banner rewritten
# without change passes, and a banner with one colour one unit off, or with
# one letter moved by a pixel, fails and is described frame by frame.
# Arguments: the source folder and the build folder.
set -eu
top=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# A copy of assets/ whose banner.gif is the committed one's frames, composed and
# changed by `convert`'s arguments, in ImageMagick's own lossless format (its GIF
# writer would choose colours anew, and slowly); the check reads either alike.
altered() { # folder convert-arguments...
  folder=$work/$1
  shift
  mkdir -p "$folder"
  cp "$top"/assets/* "$folder/"
  convert "$top/assets/banner.gif" -coalesce "$@" miff:"$folder/banner.gif"
}
check() { # folder
  "$top/scripts/check-pictures" "$build" "$work/$1" >"$work/$1.out" 2>&1
  status=$?
  cat "$work/$1.out" >&2
  return $status
}
expect_in() { # folder text
  grep -qF -- "$2" "$work/$1.out" || fail "$1: no '$2' in: $(cat "$work/$1.out")"
}

# The same pixels in another file: the check compares pixels, not bytes.
altered rewritten
cmp -s "$top/assets/banner.gif" "$work/rewritten/banner.gif" && fail "the rewritten banner has the same bytes"
check rewritten || fail "rewritten: the same pixels fail: $(cat "$work/rewritten.out")"

# The banner's most used opaque colour, one unit redder in every frame.
colour=$(convert "$top/assets/banner.gif" -coalesce -append -format %c histogram:info:- |
  grep 'FF srgba' | sort -rn | head -n 1 | grep -o '#[0-9A-F]\{6\}')
[ -n "$colour" ] || { fail "no opaque colour found in the banner"; exit 1; }
red=$(printf '%d' "0x$(echo "$colour" | cut -c2-3)")
redder=$(printf '#%02X%s' $(((red + 1) % 256)) "$(echo "$colour" | cut -c4-7)")
altered recoloured -fill "$redder" -opaque "$colour"
if check recoloured; then
  fail "recoloured: $colour made $redder passes"
else
  expect_in recoloured "differ from $work/recoloured: banner.gif"
  expect_in recoloured "frames differ"
  expect_in recoloured "the largest difference 1 of 255"
  expect_in recoloured "libqt6gui6 "
fi

# In frame 13, the letters face on; the strip of the first letter or two moves right.
altered moved \( -clone 12 -region 40x57+20+0 -roll +1+0 +region \) -swap 12 +delete
if check moved; then
  fail "moved: a letter moved by a pixel passes"
else
  expect_in moved "banner.gif frame 13 of 50:"
  expect_in moved "banner.gif: 1 of 50 frames differ"
  expect_in moved "fonts-dejavu-core "
fi

[ "$failures" -eq 0 ] || exit 1
echo "check-pictures: the same pixels pass, a colour one unit off and a moved letter fail"
