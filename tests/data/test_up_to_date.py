# SPDX-License-Identifier: GPL-3.0-or-later
"""data/deutsch.txt and data/esperanto.txt are exactly what data/source gives."""

import subprocess
import sys
import unittest

from data_files import GENERATOR


class UpToDate(unittest.TestCase):
    def test_generated_files_match_the_source(self):
        run = subprocess.run([sys.executable, str(GENERATOR), "--check"], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)


if __name__ == "__main__":
    unittest.main()
