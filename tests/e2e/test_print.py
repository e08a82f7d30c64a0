# SPDX-License-Identifier: GPL-3.0-or-later
"""darvelio --print as a console dictionary, where no display, no Wayland compositor and
no session bus is: words from the command line and, one a line, from standard input are
answered with both result windows as text; a missing word list is reported on standard
error with exit code 1, and the other list still answers."""

import os
import shutil
import subprocess
import sys
import tempfile

from checks import TIMEOUT, check, step
from dictionary_fixture import ESPERANTO, GERMAN, file_text


def window_text(heading, rows, current, translation):
    """A result window as --print writes it; rows are the six row texts."""
    lines = [heading] + [("> " if row == current else "  ") + text for row, text in enumerate(rows)]
    return "\n".join(lines + ["= " + translation]) + "\n"


def rows_around(lines, position):
    return [lines[index].split(" ;")[0] + " " if 0 <= index < len(lines) else ""
            for index in range(position - 2, position + 4)]


def answer(esperanto_position, german_position, esperanto=ESPERANTO, german=GERMAN):
    text = ""
    for heading, lines, position in (("Esperanto/Esperanta => Deutsch/Germana", esperanto, esperanto_position),
                                     ("Deutsch/Germana => Esperanto/Esperanta", german, german_position)):
        translation = lines[position].split(" ;", 1)[1] if lines else ""
        text += window_text(heading, rows_around(lines, position), 2, translation)
    return text + "\n"


def run(program, arguments, stdin=b""):
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM", "LC_ALL",
                                "LC_COLLATE")}
    # German collation; the system's error texts in English, as the test expects them.
    env.update(LANG="de_DE.UTF-8", LC_MESSAGES="C.UTF-8")
    done = subprocess.run([program, "--print", *arguments], input=stdin, env=env, capture_output=True,
                          timeout=TIMEOUT, cwd="/")
    return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")


def main(executable):
    with tempfile.TemporaryDirectory() as directory:
        program = shutil.copy2(executable, os.path.join(directory, "darvelio"))
        for name, lines in (("esperanto.txt", ESPERANTO), ("deutsch.txt", GERMAN)):
            with open(os.path.join(directory, name), "w", encoding="utf-8") as out:
                out.write(file_text(lines))

        step("words on the command line: one of each list and one in Esperanto letters")
        code, output, errors = run(program, ["hundo", "Käse", "ĉevalo"])
        check(code == 0 and errors == "", f"exit code {code}, stderr {errors!r}")
        expected = answer(7, 5) + answer(8, 5) + answer(4, 4)
        check(output == expected, f"printed\n{output}\nexpected\n{expected}")

        step("words from standard input, an empty line and one past the last entry among them")
        code, output, errors = run(program, [], "hundo\n\nzzz\n".encode())
        expected = answer(7, 5) + answer(0, 0) + answer(16, 8)
        check(code == 0 and output == expected, f"exit code {code}, printed\n{output}\nexpected\n{expected}")

        step("a missing German list")
        os.remove(os.path.join(directory, "deutsch.txt"))
        code, output, errors = run(program, ["hundo"])
        message = f'darvelio: Unable to open file "{os.path.realpath(directory)}/deutsch.txt": No such file or directory\n'
        check(code == 1, f"exit code {code} with a missing file, expected 1")
        check(errors == message, f"stderr {errors!r}, expected {message!r}")
        expected = answer(7, 0, german=[])
        check(output == expected, f"printed\n{output}\nexpected\n{expected}")
    print("PASSED test_print")


if __name__ == "__main__":
    main(sys.argv[1])
