# SPDX-License-Identifier: GPL-3.0-or-later
"""Entries of megabytes: an Esperanto entry of 50 MB and twenty German lines of a million
spaces each. The window comes up, follows the navigation keys, and F1 and F2 copy the
whole entries, however little of them the window shows."""

import hashlib

from checks import TIMEOUT, poll, step
from desktop import run_test
from dictionary_fixture import ESPERANTO, GERMAN

GIANT = "grandega ;" + "longa traduko kun ĉ kaj ŭ " * (50 * 2**20 // 28)
SPACES = " " * 10**6
# Lines of spaces alone have no separator: all of it is translation, and they sort first.
GERMAN_WITH_SPACES = [SPACES] * 20 + GERMAN


def copy_of(line):
    """The text F1 or F2 copies for line: the row text, "= " and the translation."""
    if " ;" not in line:
        return "= " + line
    headword, translation = line.split(" ;", 1)
    return f"{headword} = {translation}"


def digest(text):
    return None if text is None else (len(text), hashlib.sha256(text.encode()).hexdigest())


def expect_copy(program, key, line):
    """Presses key until the clipboard holds the copy of line, told apart by length and
    digest so that a failure names no megabytes. Tens of megabytes pass through the X
    server in some seconds, many more on a loaded machine."""
    expected = digest(copy_of(line))

    def press_and_read():
        program.check_running()
        program.desktop.keys(key)
        return digest(program.desktop.clipboard(timeout=TIMEOUT))
    seen = poll(f"{key} to copy {line[:30]!r}... ({expected[0]} characters; seen: characters, digest)",
                press_and_read, lambda seen: seen == expected, timeout=3 * TIMEOUT, interval=0.2)
    return seen


def test(desktop, executable):
    program = desktop.start(executable, esperanto=ESPERANTO + [GIANT], german=GERMAN_WITH_SPACES)
    # Some 70 MB to load and sort first, which takes a sanitized build on a loaded
    # machine more than the usual wait.
    program.wait_main_window(timeout=3 * TIMEOUT)

    step("the 50 MB entry is found, and F1 copies all of it")
    desktop.type("grandega")
    expect_copy(program, "F1", GIANT)

    step("the navigation keys move past it and back")
    desktop.keys("Down")
    expect_copy(program, "F1", "hundo ;Hund")
    desktop.keys("Up")
    expect_copy(program, "F1", GIANT)

    step("the lines of a million spaces come first; F2 copies one whole")
    desktop.keys("Home")
    expect_copy(program, "F2", SPACES)
    desktop.keys("Next", "Next", "Next", "Next")
    expect_copy(program, "F2", GERMAN[0])
    desktop.keys("End")
    expect_copy(program, "F2", GERMAN[-1])
    program.stop()


if __name__ == "__main__":
    run_test(test)
