#!/usr/bin/python3
"""Runs the Orca screen reader with its debug file written line by line.

Orca opens its --debug-file with the default buffering, so what it spoke
reaches the file only in blocks, long after it was said. A test that waits
for a line of speech needs each line as it is written. Orca also refuses to
start while any other Orca of the same user runs, on any display; the
tests' Orca has a bus and display of its own, so that check is left out.

    orca_line_buffered.py [ORCA ARGUMENTS...]
"""
import builtins
import sys

ORCA = "/usr/bin/orca"
_open = builtins.open


def debug_file():
    for i, argument in enumerate(sys.argv):
        if argument.startswith("--debug-file="):
            return argument.split("=", 1)[1]
        if argument == "--debug-file" and i + 1 < len(sys.argv):
            return sys.argv[i + 1]
    return None


def main():
    name = debug_file()

    def line_buffered_open(file, mode="r", *args, **kwargs):
        if name is not None and file == name and "w" in mode:
            return _open(file, mode, buffering=1)
        return _open(file, mode, *args, **kwargs)

    with _open(ORCA, encoding="utf-8") as source:
        code = compile(source.read(), ORCA, "exec")
    launcher = {"__name__": "orca_launcher", "__file__": ORCA}
    exec(code, launcher)
    launcher["otherOrcas"] = lambda: []
    builtins.open = line_buffered_open
    sys.argv[0] = ORCA
    return launcher["main"]()


if __name__ == "__main__":
    sys.exit(main())
