#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the AppStream metainfo the build made, offline and strictly (infos fail
# too), and checks what software centres take from it against the build's settings:
# the newest release is the project's version, dated as the newest changelog entry,
# and the homepage is the web address the About box names.
#
# Usage: check_metainfo.sh METAINFO_FILE VERSION WEB_ADDRESS CHANGELOG_MD
set -euo pipefail

metainfo=$1
version=$2
web_address=$3
changelog=$4
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

report=$(appstreamcli validate --no-net --strict --no-color "$metainfo" 2>&1) ||
  fail "appstreamcli validate: $report"

newest_entry=$(sed -n 's/^## \([^ ]*\) .* \([0-9-]*\)$/\1 \2/p' "$changelog" | head -n 1)
[[ -n $newest_entry ]] || fail "$changelog has no entry '## VERSION — YYYY-MM-DD'"

# Each line: what is read (an XPath expression) and the value it must have.
while IFS='|' read -r query expected; do
  actual=$(xmllint --xpath "$query" "$metainfo" 2>/dev/null) || actual="(nothing)"
  [[ $actual == "$expected" ]] || fail "$query is '$actual', not '$expected'"
done <<TABLE
string(/component/@type)|desktop-application
string(/component/id)|org.darvelio.Darvelio
string(/component/launchable[@type="desktop-id"])|org.darvelio.Darvelio.desktop
string(/component/metadata_license)|CC0-1.0
string(/component/project_license)|GPL-3.0-or-later AND CC-BY-SA-4.0
string(/component/url[@type="homepage"])|$web_address
concat(/component/releases/release[1]/@version, " ", /component/releases/release[1]/@date)|$newest_entry
string(/component/releases/release[1]/@version)|$version
string(/component/screenshots/screenshot[@type="default"]/image)|https://darvelio.example.org/screenshot.png
TABLE

# English, German and Esperanto: the summary, the description and the caption.
for language in '' de eo; do
  if [[ -z $language ]]; then
    condition='not(@xml:lang)'
  else
    condition="@xml:lang=\"$language\""
  fi
  for element in summary 'description/p' 'description/ul/li' 'screenshots/screenshot/caption'; do
    count=$(xmllint --xpath "count(/component/$element[$condition])" "$metainfo")
    ((count > 0)) || fail "no $element in '${language:-English}'"
  done
done
echo "$(basename "$metainfo") is valid; release $version, homepage $web_address"
