#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how often the bundled dictionary answers a word of a real text with the
# word's own entry: each word of the texts below is looked up as typed into the search
# box (bench/text_coverage.cpp, the program's own loader and lookup), and a word counts
# when the entry the lookup selects is its own (its headword is the word under the
# collation, or the word followed by a blank, a comma or a bracket). The texts come from
# Debian packages, German words checked in deutsch.txt, Esperanto words in esperanto.txt:
#   de-quotations    fortunes-de: anecdotes, poems, last words, proverbs, sayings,
#                    howlers, jokes, trivia, quotations
#   de-manpages      manpages-de: section 1, rendered by groff, without the
#                    translators' note that every page ends with
#   de-messages      the German translations (.mo) of the programs listed below
#   eo-proverbs      fortunes-eo: Zamenhof's collection of proverbs
#   eo-messages      the Esperanto translations of the same programs
# The program messages are their msgstr texts without printf conversions (%s, %d, ...);
# only programs translated into both languages are used, and the script names them.
# Words are the runs of letters, in the case they stand in. Prints, per text, the share
# and the most frequent misses with the headword selected instead:
#   <text>: words=<count> own_entry=<count> share=<percent>
#   <count> <word> -> <headword selected instead>
#
# Usage: bench/run-text-coverage.sh [DATA_DIRECTORY]   (default: data in the source tree)
#   DARVELIO_MISSES=N            misses shown per text (default 30)
#   DARVELIO_COVERAGE_BUILD=DIR  build directory (default: build-coverage in the source tree)
#   DARVELIO_KEEP_TEXTS=DIR      keep the word lists (one word a line) in DIR
#   DARVELIO_JOBS=N              parallel build jobs (default 2)
# Needs the Debian packages fortunes-de, fortunes-eo, manpages-de, groff-base, gettext
# and python3. Runs in the locale de_DE.UTF-8 like the other measurements.
set -euo pipefail

export LC_ALL=C
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=benchmark-helpers.sh
source "$source_dir/bench/benchmark-helpers.sh"
data_dir=$(cd "${1:-$source_dir/data}" && pwd)
build_dir=${DARVELIO_COVERAGE_BUILD:-$source_dir/build-coverage}
misses=${DARVELIO_MISSES:-30}
locale_name=de_DE.UTF-8
domains=(coreutils bash dpkg tar grep sed findutils diffutils libc man-db wget gettext-runtime
         xz psmisc Linux-PAM gnupg2 glib20 gtk30)

for needed in groff msgunfmt python3; do
  command -v "$needed" >/dev/null || die "$needed is missing"
done
for needed in /usr/share/games/fortunes/de /usr/share/games/fortunes/eo/proverbaro /usr/share/man/de/man1; do
  [[ -e $needed ]] || die "$needed is missing (Debian packages fortunes-de, fortunes-eo, manpages-de)"
done
configure_and_build "$build_dir" -DDARVELIO_BUILD_GUI=OFF darvelio_text_coverage
require_german_locale

texts=${DARVELIO_KEEP_TEXTS:-}
if [[ -z $texts ]]; then
  texts=$(mktemp -d "${TMPDIR:-/tmp}/darvelio-coverage.XXXXXX")
  trap 'rm -rf "$texts"' EXIT
fi
mkdir -p "$texts"

# The runs of letters of standard input, one a line.
words() {
  python3 -c '
import re, sys
for word in re.findall(r"[^\W\d_]+", sys.stdin.read()):
    print(word)'
}

# The translated texts of a message catalogue, without escapes and printf conversions.
messages() {
  msgunfmt "$1" | python3 -c '
import re, sys
inside = False
for line in sys.stdin:
    if line.startswith("msgstr"):
        inside = True
        line = line.split(" ", 1)[1]
    elif not line.startswith("\""):
        inside = False
    if inside:
        text = line.strip()[1:-1]
        text = re.sub(r"\\[ntr]", " ", text)
        print(re.sub(r"%(\d+\$)?[-+ #0-9.*]*(hh|h|ll|l|j|z|t|L|q)?[a-zA-Z]", " ", text))'
}

log "Tokenising the texts into $texts"
(cd /usr/share/games/fortunes/de &&
  cat anekdoten gedichte letzteworte sprichworte sprueche stilblueten witze wusstensie zitate) |
  words >"$texts/de-quotations"
for page in /usr/share/man/de/man1/*; do
  zcat -f "$page" | preconv -e UTF-8 2>/dev/null | groff -t -man -Tutf8 -rHY=0 -rLL=200n -P-cbou 2>/dev/null |
    awk '/^[^ ]/ { skip = ($0 == "ÜBERSETZUNG") } !skip' || true
done | words >"$texts/de-manpages"
words </usr/share/games/fortunes/eo/proverbaro >"$texts/eo-proverbs"
used=()
: >"$texts/de-messages"
: >"$texts/eo-messages"
for domain in "${domains[@]}"; do
  german=/usr/share/locale/de/LC_MESSAGES/$domain.mo
  esperanto=/usr/share/locale/eo/LC_MESSAGES/$domain.mo
  [[ -f $german && -f $esperanto ]] || continue
  used+=("$domain")
  messages "$german" | words >>"$texts/de-messages"
  messages "$esperanto" | words >>"$texts/eo-messages"
done
printf 'program messages of: %s\n' "${used[*]}"

for text in de-quotations de-manpages de-messages eo-proverbs eo-messages; do
  log "$text"
  printf '%s: ' "$text"
  LC_ALL=$locale_name "$build_dir/bin/darvelio_text_coverage" "$data_dir" "${text%%-*}" "$misses" <"$texts/$text"
done
