# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading what the program shows through its accessibility interface (AT-SPI, as a screen
reader does): texts that X does not carry, such as the error box's message, and the state
of menu items. Qt offers it with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on a session D-Bus.

Each reading runs this file as a script of its own, so that it sees the program as it is
now rather than what an earlier reading cached."""

import json
import subprocess
import sys

from checks import TIMEOUT, Failure


def accessible_tree(desktop, pid):
    """The program's accessible objects as nested {"role", "name", "description", "states",
    "text", "relations", "children"}, or None while the program has not registered. text is
    the object's text (None for objects without one), relations maps a relation's name
    ("labelled by") to the names of its targets."""
    try:
        done = subprocess.run([sys.executable, "-B", __file__, str(pid)], env=desktop.env, capture_output=True,
                              timeout=TIMEOUT, text=True)
    except subprocess.TimeoutExpired:
        raise Failure(f"reading the accessible objects took more than {TIMEOUT:.0f} s") from None
    if done.returncode != 0:
        raise Failure(f"reading the accessible objects failed: {done.stderr}")
    return json.loads(done.stdout)


def find(tree, role):
    """Every object of the role in the tree, in order."""
    return find_all(tree, lambda node: node["role"] == role)


def find_all(tree, accept):
    """Every object in the tree for which accept(object) holds, in order."""
    if tree is None:
        return []
    found = [tree] if accept(tree) else []
    for child in tree["children"]:
        found += find_all(child, accept)
    return found


def _text(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def _describe(node):
    relations = {}
    for relation in node.getRelationSet():
        targets = [relation.getTarget(index) for index in range(relation.getNTargets())]
        relations[relation.getRelationType().value_nick.replace("-", " ")] = [target.name for target in targets]
    return {
        "role": node.getRoleName(),
        "name": node.name,
        "description": node.description,
        "states": sorted(state.value_nick for state in node.getState().getStates()),
        "text": _text(node),
        "relations": relations,
        "children": [_describe(node.getChildAtIndex(index)) for index in range(node.childCount)],
    }


def _print_tree(pid):
    import pyatspi

    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            print(json.dumps(_describe(application)))
            return
    print("null")


if __name__ == "__main__":
    _print_tree(int(sys.argv[1]))
