# SPDX-License-Identifier: GPL-3.0-or-later
"""The transitivity mark stands after the verb, so a verb typed as it is still selects its
own line: the real program (darvelio --print, given as the argument) looks up every marked
verb of the bundled esperanto.txt without its mark and must select "verb (mark) ;...".

    test_marked_lookup.py PATH_TO_DARVELIO"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from data_files import DATA, GENERATED, entries

MARKED = re.compile(r"(?P<verb>[a-z][a-z-]*i) \((tr|ntr)\)")
SELECTED = re.compile(r"^> (?P<row>.*)$", re.MULTILINE)
ESPERANTO_WINDOW = "Esperanto/Esperanta => Deutsch/Germana\n"


class MarkedLookup(unittest.TestCase):
    program = None

    def test_every_marked_verb_selects_its_own_line(self):
        verbs = [match.group("verb") for _, headword, _ in entries("esperanto.txt")
                 for match in [MARKED.fullmatch(headword)] if match]
        self.assertGreater(len(verbs), 2000)
        with tempfile.TemporaryDirectory() as directory:
            program = shutil.copy2(self.program, os.path.join(directory, "darvelio"))
            for name in GENERATED:
                shutil.copy2(DATA / name, os.path.join(directory, name))
            env = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "LC_ALL", "LC_COLLATE")}
            env["LANG"] = "de_DE.UTF-8"
            done = subprocess.run([program, "--print"], input="".join(verb + "\n" for verb in verbs), env=env,
                                  capture_output=True, text=True, timeout=300, cwd="/")
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        windows = done.stdout.split(ESPERANTO_WINDOW)[1:]
        self.assertEqual(len(windows), len(verbs))
        wrong = [f"{verb} selects {SELECTED.search(window).group('row')!r}" for verb, window in zip(verbs, windows)
                 if not SELECTED.search(window).group("row").startswith(f"{verb} (")]
        if wrong:
            self.fail(f"{len(wrong)} verb(s) miss their line, the first:\n" + "\n".join(wrong[:25]))


if __name__ == "__main__":
    MarkedLookup.program = sys.argv.pop(1)
    unittest.main()
