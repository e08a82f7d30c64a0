# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks Darvelio's installed copyright file against Debian's machine-readable format
and against the source tree it describes.

    check_copyright.py COPYRIGHT_FILE SOURCE_DIRECTORY

Needs python3-debian (Debian's parser of the format). Exits 1 with the reasons.
"""

import fnmatch
import os
import sys

from debian.copyright import Copyright

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"

# A file of each kind the package is made of, and the licence it is under.
LICENCE_OF = (
    ("src/dictionary/word_list.cpp", "GPL-3.0-or-later"),
    ("src/mainform/main.cpp", "GPL-3.0-or-later"),
    ("packaging/org.darvelio.Darvelio.desktop", "GPL-3.0-or-later"),
    ("CHANGELOG.md", "GPL-3.0-or-later"),
    ("data/deutsch.txt", "CC-BY-SA-4.0"),
    ("data/esperanto.txt", "CC-BY-SA-4.0"),
    ("data/source/pairs.txt", "CC-BY-SA-4.0"),
    ("packaging/org.darvelio.Darvelio.metainfo.xml.in", "CC0-1.0"),
    ("LICENSES/CC-BY-SA-4.0.txt", "CC0-1.0"),
)
# Licences with a common copy on Debian systems, which the file points to instead of
# quoting; every other licence's full text must be in the file.
COMMON_LICENCES = {"GPL-3.0-or-later": "/usr/share/common-licenses/GPL-3",
                   "CC0-1.0": "/usr/share/common-licenses/CC0-1.0"}


def source_files(root):
    """The source tree's files relative to root, without dot directories and build trees."""
    for directory, subdirectories, files in os.walk(root):
        subdirectories[:] = [name for name in subdirectories
                             if not name.startswith(".")
                             and not os.path.exists(os.path.join(directory, name, "CMakeCache.txt"))]
        for name in files:
            yield os.path.relpath(os.path.join(directory, name), root)


def main(copyright_path, source_root):
    problems = []
    with open(copyright_path, encoding="utf-8") as stream:
        try:
            document = Copyright(stream, strict=True)
        except Exception as error:  # the parser's own error types differ by fault
            print(f"{copyright_path}: not in the machine-readable format: {error}")
            return 1

    if document.header.format != FORMAT:
        problems.append(f"Format is '{document.header.format}', not {FORMAT}")
    if document.header.upstream_name != "Darvelio":
        problems.append(f"Upstream-Name is '{document.header.upstream_name}'")

    for path, licence in LICENCE_OF:
        paragraph = document.find_files_paragraph(path)
        found = paragraph.license.synopsis if paragraph else None
        if found != licence:
            problems.append(f"{path} is under '{found}', not {licence}")

    files = list(source_files(source_root))
    texts = {paragraph.license.synopsis: paragraph.license.text
             for paragraph in document.all_license_paragraphs()}
    for paragraph in document.all_files_paragraphs():
        for pattern in paragraph.files:
            if not fnmatch.filter(files, pattern):
                problems.append(f"Files: {pattern} matches no file of the source tree")
        synopsis = paragraph.license.synopsis
        if not paragraph.license.text and not texts.get(synopsis):
            problems.append(f"the licence {synopsis} has no text")

    for synopsis, common_copy in COMMON_LICENCES.items():
        if synopsis in texts and common_copy not in texts[synopsis]:
            problems.append(f"the {synopsis} paragraph does not point to {common_copy}")
    with open(os.path.join(source_root, "LICENSES", "CC-BY-SA-4.0.txt"), encoding="utf-8") as stream:
        if texts.get("CC-BY-SA-4.0", "").strip() != stream.read().strip():
            problems.append("the CC-BY-SA-4.0 paragraph is not the full text of LICENSES/CC-BY-SA-4.0.txt")

    for problem in problems:
        print(f"{copyright_path}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
