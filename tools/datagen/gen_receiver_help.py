#!/usr/bin/env python3
"""Write the receiver's help files from their master texts.

Usage: gen_receiver_help.py MASTER_DIR OUT_DIR

Each master NAME.txt in MASTER_DIR becomes NAME.hlp in OUT_DIR. The viewers show
one file in every language, so a master holds five sections, each opened by its
language's heading line: [Deutsch], [Nederlands], [English], [Español],
[Français], in this order. Lines starting with "#" before the first section are
notes for the people who write the texts and are not written. The help file is
CP1252 with CR LF; its viewer does not wrap, so no line may be longer than 100
characters.

Any broken constraint stops the run with a message naming the file and line,
and no file is written.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from datafile import ENCODING, encode_lines, run_generator, write_files  # noqa: E402

SECTIONS = ["[Deutsch]", "[Nederlands]", "[English]", "[Español]", "[Français]"]
MAX_LINE = 100


class MasterError(Exception):
    pass


def render(path):
    name = os.path.basename(path)
    with open(path, encoding="utf-8", newline="") as f:
        raw = f.read().split("\n")
    if raw and raw[-1] == "":
        raw.pop()
    lines = []
    seen = []
    for lineno, line in enumerate(raw, 1):
        line = line.rstrip("\r")
        at = f"{name}:{lineno}"
        if not seen and line.startswith("#"):
            continue
        if line in SECTIONS:
            expected = SECTIONS[len(seen)] if len(seen) < len(SECTIONS) else None
            if line != expected:
                raise MasterError(f"{at}: {line} out of order, expected {expected}")
            if seen and not any(l.strip() for l in lines[seen[-1]:]):
                raise MasterError(f"{at}: section {SECTIONS[len(seen) - 1]} is empty")
            seen.append(len(lines) + 1)
        elif not seen and line.strip():
            raise MasterError(f"{at}: text before the first section {SECTIONS[0]}")
        if "\t" in line:
            raise MasterError(f"{at}: a tab; the viewer shows text as it stands")
        if len(line) > MAX_LINE:
            raise MasterError(f"{at}: {len(line)} characters, at most {MAX_LINE}")
        try:
            line.encode(ENCODING)
        except UnicodeEncodeError as e:
            raise MasterError(f"{at}: {line[e.start]!r} is not in CP1252")
        lines.append(line)
    if len(seen) != len(SECTIONS):
        missing = SECTIONS[len(seen)]
        raise MasterError(f"{name}: section {missing} missing")
    if not any(l.strip() for l in lines[seen[-1]:]):
        raise MasterError(f"{name}: section {SECTIONS[-1]} is empty")
    return encode_lines(lines)


def generate(master_dir, out_dir):
    masters = sorted(n for n in os.listdir(master_dir) if n.endswith(".txt"))
    if not masters:
        raise MasterError(f"{master_dir}: no master texts")
    outputs = {os.path.splitext(n)[0] + ".hlp": render(os.path.join(master_dir, n)) for n in masters}
    return write_files(out_dir, outputs)


def main(argv):
    return run_generator(argv, ["master folder", "program folder"], generate, (MasterError, OSError))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
