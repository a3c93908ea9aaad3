#!/usr/bin/python3
"""Looks for a program on the accessibility bus as a screen reader would.

    a11y_probe.py SECONDS PID FRAME MENU_ITEM...

Succeeds once process PID shows a frame named FRAME whose menu bar holds
every MENU_ITEM, by accessible name, and the process is on the bus as one
application only: a second one, from another toolkit's bridge in the same
process, leaves a screen reader two to choose from, one of them empty.
Every call has a short timeout, so a program that never answers makes the
probe fail rather than hang; what each application answered is printed.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

CALL_MS = 1000


def children(node):
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c]


def find(node, role, name, depth):
    """The first descendant with ROLE and NAME, at most DEPTH levels down."""
    for child in children(node):
        if child.get_role() == role and child.get_name() == name:
            return child
        if depth > 1:
            found = find(child, role, name, depth - 1)
            if found is not None:
                return found
    return None


def describe(application):
    return f"'{application.get_name()}' ({application.get_toolkit_name()})"


def look(pid, frame_name, items):
    """Returns (found, the program's applications, what they answered)."""
    mine = [a for a in children(Atspi.get_desktop(0)) if a.get_process_id() == pid]
    seen = []
    found = False
    for application in mine:
        try:
            label = describe(application)
            frame = find(application, Atspi.Role.FRAME, frame_name, 1)
            if frame is None:
                seen.append(f"{label}: no frame '{frame_name}'")
                continue
            missing = [i for i in items if find(frame, Atspi.Role.MENU_ITEM, i, 3) is None]
            if missing:
                seen.append(f"{label}: frame without menu items {missing}")
                continue
            seen.append(f"{label}: frame and menu found")
            found = True
        except GLib.Error as error:
            seen.append(f"an application did not answer: {error.message}")
    return found, mine, seen


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    seconds, pid, frame_name = float(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    items = sys.argv[4:]
    Atspi.set_timeout(CALL_MS, CALL_MS)
    deadline = time.monotonic() + seconds
    while True:
        try:
            found, mine, seen = look(pid, frame_name, items)
        except GLib.Error as error:
            found, mine, seen = False, [], [f"the desktop did not answer: {error.message}"]
        if found and len(mine) == 1:
            print(f"a11y_probe: {seen[0]}")
            return 0
        if found:
            print(f"a11y_probe: process {pid} is on the bus as {len(mine)} applications: "
                  f"{'; '.join(seen)}", file=sys.stderr)
            return 1
        if time.monotonic() > deadline:
            print(f"a11y_probe: no frame '{frame_name}' with its menu from process {pid} "
                  f"after {seconds:g}s; last look: {'; '.join(seen) or 'no application'}",
                  file=sys.stderr)
            return 1
        time.sleep(0.2)


if __name__ == "__main__":
    sys.exit(main())
