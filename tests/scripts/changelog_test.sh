#!/bin/sh
# The release history read as the metainfo's releases (cmake/changelog.cmake):
# every entry, newest first, with its date and its items whole (a semicolon
# inside one kept, & and < escaped); the newest date and month for the manual
# pages; and a changelog whose newest entry is not the project's version
# refused.
#
# changelog_test.sh SOURCE_ROOT
set -eu
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cat >"$work/changelog" <<'EOF_CHANGELOG'
tuko (1.2.0) unstable; urgency=medium

  * Levels & solutions: a list; and a note
    over two lines.
  * Boxes <pushed>.

 -- A Packager <a@example.org>  Sat, 7 Mar 2026 10:00:00 +0000

tuko (1.1.0) unstable; urgency=low

  * The first.

 -- A Packager <a@example.org>  Mon, 14 Dec 2025 09:30:00 +0000
EOF_CHANGELOG
# The paths reach the script as variables, quoted where it uses them: they
# may hold spaces.
cat >"$work/read.cmake" <<'EOF_SCRIPT'
include("${ROOT}/cmake/changelog.cmake")
tuko_read_changelog("${CHANGELOG}")
file(WRITE "${OUT}" "${TUKO_RELEASES_XML}\n${TUKO_RELEASE_DATE}\n${TUKO_RELEASE_MONTH}\n")
EOF_SCRIPT

cmake -DROOT="$root" -DPROJECT_VERSION=1.2.0 -DCHANGELOG="$work/changelog" -DOUT="$work/out" -P "$work/read.cmake" ||
    fail "the changelog was not read"
cat >"$work/expected" <<'EOF_EXPECTED'
    <release version="1.2.0" date="2026-03-07">
      <description>
        <ul>
          <li>Levels &amp; solutions: a list; and a note over two lines.</li>
          <li>Boxes &lt;pushed&gt;.</li>
        </ul>
      </description>
    </release>
    <release version="1.1.0" date="2025-12-14">
      <description>
        <ul>
          <li>The first.</li>
        </ul>
      </description>
    </release>
2026-03-07
March 2026
EOF_EXPECTED
diff "$work/expected" "$work/out" || fail "the releases read are not the changelog's"

# The version raised in CMake without an entry for it.
if cmake -DROOT="$root" -DPROJECT_VERSION=1.3.0 -DCHANGELOG="$work/changelog" -DOUT="$work/out" \
    -P "$work/read.cmake" >"$work/refused" 2>&1; then
    fail "a changelog without the project's version 1.3.0 was taken"
fi
grep -q "newest entry is '1.2.0'" "$work/refused" || fail "no reason given: $(cat "$work/refused")"
echo "the changelog's releases, dates and the version check hold"
