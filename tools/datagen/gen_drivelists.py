#!/usr/bin/env python3
"""Writes the speed-step lists, brake lists and start and top speed presets of
the known drives from their master table.

    python3 tools/datagen/gen_drivelists.py <master folder> <program folder>

The master folder holds drives.tsv. The program folder gets FS_listen with
FS_<drive>.fcr and FS_<drive>_CV2_CV5.fcr, and ABS_listen with the brake lists
of the drives and of the braking editor's presets. Every file is built and
checked in memory against the rules the program's readers apply; only when
all pass are they written (CP1252, CR LF), each through a temporary file. A
failed check names the master line and ends with exit status 1.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from datafile import run_generator, write_lines  # noqa: E402

HEADER = "CV-Nummer;CV-Wert;CV-Text"
STEPS_FOLDER = "FS_listen"
BRAKE_FOLDER = "ABS_listen"

# The descriptions of the brake list lines, as the braking editor writes them.
BRAKE_LINES = [
    (48, "Bremswert wenn vom vorrausfahrenden Fahrzeug FAHRT empfangen wurde"),
    (52, "Unterhalb dieser Fahrstufe wird schneller beschleunigt, oberhalb langsamer"),
    (53, "Zeit in 5ms die zwischen jedem Hochschalten der Fahrstufe liegt, wenn die Fahrstufe unterhalb von CV 52 liegt"),
    (54, "Zeit in 5ms die zwischen jedem Hochschalten der Fahrstufe liegt, wenn die Fahrstufe oberhalb von CV 52 liegt"),
]

# The values the braking editor sets from its "Grundeinstellungen" menu: its lists must agree.
EDITOR_PRESETS = {"CI_26": (67, 142, 50, 100), "CI_46": (67, 142, 50, 100), "Werk": (48, 142, 100, 200)}

# What the start and top speed dialog lets through.
LOWEST_START = 3
HIGHEST_TOP = 168
LEAST_DISTANCE = 28


class MasterError(Exception):
    pass


def number(text, at):
    try:
        return int(text)
    except ValueError:
        raise MasterError(f"{at}: '{text}' is not a whole number")


def load(path):
    """Returns the drives as (name, brake list, brake values, steps, where) and the editor's
    presets as (name, brake values, where)."""
    drives, presets = [], []
    with open(path, encoding="utf-8") as handle:
        for lineno, raw in enumerate(handle, 1):
            line = raw.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            at = f"{os.path.basename(path)}:{lineno}"
            fields = line.split("\t")
            if fields[0] == "@editor":
                if len(fields) != 6:
                    raise MasterError(f"{at}: an editor preset has a name and four values")
                presets.append((fields[1], [number(v, at) for v in fields[2:]], at))
                continue
            if len(fields) != 7:
                raise MasterError(f"{at}: expected drive, brake list, four values and the steps")
            steps = [number(v, at) for v in fields[6].split()]
            drives.append((fields[0], fields[1], [number(v, at) for v in fields[2:6]], steps, at))
    if not drives:
        raise MasterError(f"{path}: no drives")
    return drives, presets


def data_line(cv, value, description):
    return f"{cv};{value};{description}"


def brake_list(values):
    return [HEADER] + [data_line(cv, value, text) for (cv, text), value in zip(BRAKE_LINES, values)]


def steps_list(steps):
    return [HEADER] + [data_line(98 - step, value, f"Fahrstufe {step}") for step, value in enumerate(steps, 1)]


def preset_list(start, top):
    return [HEADER, data_line(2, start, "Anfahrgeschwindigkeit"), data_line(5, top, "Höchstgeschwindigkeit")]


def check_list(lines, data_lines, cvs, at):
    """The rules of the list readers: a header, then the data lines, each a CV number, a value
    from 0 to 255 and a description without ";"."""
    if lines[0] != HEADER or len(lines) != data_lines + 1:
        raise MasterError(f"{at}: a list has the header and {data_lines} data lines")
    for line, cv in zip(lines[1:], cvs):
        fields = line.split(";")
        if len(fields) != 3 or fields[0] != str(cv):
            raise MasterError(f"{at}: '{line}' is not a line of CV{cv} with value and description")
        value = int(fields[1])
        if not 0 <= value <= 255:
            raise MasterError(f"{at}: CV{cv} value {value} outside 0 to 255")
        if not fields[2]:
            raise MasterError(f"{at}: CV{cv} has no description")


def check_brakes(values, at):
    check_list(brake_list(values), 4, [48, 52, 53, 54], at)
    # The braking editor puts back a 0, and a value above 255 except in CV52.
    if any(value == 0 for value in values):
        raise MasterError(f"{at}: the braking editor refuses a brake value of 0")


def build(drives, presets):
    files = {}
    for name, brakes, values, steps, at in drives:
        if len(steps) != 28:
            raise MasterError(f"{at}: {name} has {len(steps)} speed steps, not 28")
        if any(b <= a for a, b in zip(steps, steps[1:])) or steps[-1] > HIGHEST_TOP:
            raise MasterError(f"{at}: the speed steps of {name} must rise up to at most {HIGHEST_TOP}")
        start, top = steps[0], steps[-1]
        if start < LOWEST_START or top - start < LEAST_DISTANCE:
            raise MasterError(f"{at}: the preset {start}/{top} of {name} fails the start and top speed checks")
        check_brakes(values, at)
        if brakes in EDITOR_PRESETS and tuple(values) != EDITOR_PRESETS[brakes]:
            raise MasterError(f"{at}: {brakes}.bcr differs from the braking editor's own values")
        lines = steps_list(steps)
        check_list(lines, 28, range(97, 69, -1), at)
        check_list(preset_list(start, top), 2, [2, 5], at)
        files[os.path.join(STEPS_FOLDER, f"FS_{name}.fcr")] = lines
        files[os.path.join(STEPS_FOLDER, f"FS_{name}_CV2_CV5.fcr")] = preset_list(start, top)
        files[os.path.join(BRAKE_FOLDER, f"{brakes}.bcr")] = brake_list(values)
    for name, values, at in presets:
        if name not in EDITOR_PRESETS or tuple(values) != EDITOR_PRESETS[name]:
            raise MasterError(f"{at}: {name} is not one of the braking editor's presets with its values")
        check_brakes(values, at)
        files[os.path.join(BRAKE_FOLDER, f"{name}.bcr")] = brake_list(values)
    missing = [name for name in EDITOR_PRESETS if os.path.join(BRAKE_FOLDER, f"{name}.bcr") not in files]
    if missing:
        raise MasterError(f"drives.tsv: no list for the braking editor's preset {', '.join(missing)}")
    return files


def generate(master, target):
    drives, presets = load(os.path.join(master, "drives.tsv"))
    files = build(drives, presets)
    for relative, lines in files.items():
        folder = os.path.join(target, os.path.dirname(relative))
        os.makedirs(folder, exist_ok=True)
        write_lines(os.path.join(target, relative), lines)
    return len(files)


def main(argv):
    return run_generator(argv, ["master folder", "program folder"], generate, MasterError,
                         lambda count: f"{count} files written to {argv[2]}")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
