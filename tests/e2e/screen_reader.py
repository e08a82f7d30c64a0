# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, the screen reader of GNOME, on the test's desktop, telling through its debug log
what it presents: each utterance is a line "SPEECH OUTPUT: '...'", and Orca notes there
which object it follows as the user's focus ("locusOfFocus: [role | name]"). Orca writes
what it would speak also without a speech server; it is kept from starting one
(speech-dispatcher would want a sound device), so that nothing outlives the test.

Orca is started the way its launcher /usr/bin/orca starts it, by this file run as a
script, with two differences: the debug log is written line by line (the launcher's is
block-buffered, so the last utterances would wait in the buffer), and Orca runs beside any
other Orca of the same user (the launcher refuses to, which would fail tests run in
parallel)."""

import os
import re
import shutil
import subprocess
import sys

from checks import TIMEOUT, check, poll, step

# The text, then perhaps the voice and Orca's voice settings: "SPEECH OUTPUT: 'h ' {...}".
# A text of several lines (paragraphs) goes on over the log's next lines.
_UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?(?:\{[^}]*\})?$", re.MULTILINE | re.DOTALL)
_LOCUS = re.compile(r"EVENT MANAGER: locusOfFocus: \[([^|\]]*) \| ([^\]]*)\]")
# Orca has registered its event listeners and starts handling events.
_READY = "ORCA: Starting registry"


class ScreenReader:
    def __init__(self, desktop):
        check(shutil.which("orca"), "missing tool: orca (Debian package orca)")
        self._log = os.path.join(desktop.directory, "orca-debug.txt")
        preferences = os.path.join(desktop.directory, "orca-preferences")
        os.makedirs(preferences)
        env = dict(desktop.env, SPEECHD_CMD="/bin/false",
                   SPEECHD_ADDRESS=f"unix_socket:{os.path.join(desktop.directory, 'no-speech-dispatcher')}")
        desktop.spawn([sys.executable, "-B", __file__, self._log, preferences], "orca.log",
                      stdout=subprocess.DEVNULL, env=env, report=True)
        poll("Orca to start handling events", lambda: _READY in self._text())
        self._mark = 0
        step("Orca is running")

    def _text(self):
        try:
            with open(self._log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def mark(self):
        """What Orca presents from now on is what utterances_since_mark returns."""
        self._mark = len(self._text())

    def utterances_since_mark(self):
        # The log indents an utterance's further lines under the time of its first.
        return [re.sub(r"\n +", "\n", found.group(1)) for found in _UTTERANCE.finditer(self._text()[self._mark:])]

    def locus_of_focus(self):
        """(role, name) of the object Orca last followed as the focus, or None."""
        found = _LOCUS.findall(self._text())
        return found[-1] if found else None

    def wait_utterance(self, what, accept, timeout=TIMEOUT):
        """The first utterance since the mark for which accept holds."""
        spoken = poll(f"Orca to speak {what} (seen: what it spoke since)", self.utterances_since_mark,
                      lambda seen: any(accept(utterance) for utterance in seen), timeout=timeout)
        return next(utterance for utterance in spoken if accept(utterance))


def _run_orca(log_path, preferences):
    from orca import debug

    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")
    from orca import orca

    manager = orca.getSettingsManager()
    manager.activate(preferences, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(_run_orca(*sys.argv[1:]))
