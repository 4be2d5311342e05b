#!/usr/bin/env python3
"""Writes the standard CV lists (CV_Standart*.txt) and explanation files
(CV_exp*.txt) of every decoder family from the master tables.

    python3 tools/datagen/gen_cvfiles.py <master folder> <program folder>

Every file is built and checked in memory first; only when all of them pass
are they written (CP1252, CR LF), each through a temporary file, so a broken
master table never leaves a half-written set behind. A failed check names the
file and line and ends with exit status 1.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from cvchecks import check_file  # noqa: E402
from cvmaster import LANGUAGES, CvRow, MasterError, load_family, load_outputs, load_texts  # noqa: E402
from datafile import run_generator, write_lines  # noqa: E402

UNUSED = "unused"
UNUSED_FIELDS = ("0", "0", "--")


class Renderer:
    def __init__(self, texts):
        self.texts = texts

    def text(self, key, language, cv=0, k=None, label=""):
        value = self.texts[key][language]
        value = value.replace("{n}", str(cv)).replace("{f}", label)
        return value.replace("{k}", "" if k is None else str(k))

    def row(self, family, cv):
        if cv in family.rows:
            return family.rows[cv]
        factory, permitted, marker = UNUSED_FIELDS
        return CvRow(cv, factory, permitted, marker, UNUSED, None)

    def list_line(self, family, cv, language):
        row = self.row(family, cv)
        description = self.text(row.key + ".d", language, cv, row.k)
        fields = [str(cv), row.factory, row.factory, description] + [""] * 8 + [row.permitted, row.marker]
        return ";".join(fields)

    def block(self, family, cv, language, header=None):
        row = self.row(family, cv)
        lines = [self.text(row.key + ".d", language, cv, row.k)]
        lines += [line.strip() for line in self.text(row.key + ".e", language, cv, row.k).split("|")]
        if header is None:
            header = f"{cv:03d};{len(lines)}"
        return [header] + lines


# The presets 1 to 4 of the bus and fire-brigade automatics: the editors' defaults with the hazard
# blinker during the halt; light 2 switched on in presets 2 and 4, the rear distance control
# switched off in presets 3 and 4.
PRESET_COMMON = {103: 20, 104: 5, 105: 10, 106: 2, 109: 5, 110: 10, 112: 3}
PRESET_LIGHT2 = (1, 123, 1, 123)
PRESET_DISTANCE = {"bus": (15, 15, 14, 14), "fw": (11, 11, 10, 10)}


def preset_values(spec):
    """The current values that preset "KIND:N" gives the automatic CVs."""
    kind, _, number = spec.partition(":")
    if kind not in PRESET_DISTANCE or number not in ("1", "2", "3", "4"):
        raise MasterError(f"unknown preset '{spec}'")
    index = int(number) - 1
    values = dict(PRESET_COMMON)
    values[100] = PRESET_DISTANCE[kind][index]
    values[111] = PRESET_LIGHT2[index]
    return values


def cv_numbers(spec, count):
    """CV numbers of a spec such as "1-", "160-", "25,56,183-" or "28,30"."""
    numbers = []
    for part in spec.split(","):
        if part.endswith("-"):
            numbers += range(int(part[:-1]), count + 1)
        elif "-" in part:
            first, last = part.split("-")
            numbers += range(int(first), int(last) + 1)
        else:
            numbers.append(int(part))
    return numbers


def build(renderer, family, kind, language):
    """The lines of one output file."""
    name, _, spec = kind.partition(":")
    if name == "listpreset":
        values = preset_values(spec)
        lines = build(renderer, family, "list", language)
        for cv, value in values.items():
            fields = lines[cv].split(";")
            fields[1] = str(value)
            lines[cv] = ";".join(fields)
        return lines
    numbers = cv_numbers(spec or "1-", family.count)
    if name == "list":
        header = renderer.text("hdr.list", language, label=family.label)
        return [header] + [renderer.list_line(family, cv, language) for cv in numbers]
    if name == "lines":
        return [renderer.list_line(family, cv, language) for cv in numbers]
    if name == "exp":
        return [line for cv in numbers for line in renderer.block(family, cv, language)]
    if name == "exp160":
        # Two readers look for this block: one by a "160;" header, the
        # list loaders by a line that begins "CV160" with the count behind.
        first = renderer.block(family, 160, language)
        count = len(first) - 1
        return first + [f"CV160{count:02d}"] + first[1:]
    raise MasterError(f"unknown output kind '{kind}'")


def generate(master, target):
    texts = load_texts(master)
    families = {}
    built = []
    errors = []
    for name, family_name, kind, language, where in load_outputs(master):
        if family_name not in families:
            families[family_name] = load_family(master, family_name, texts)
        family = families[family_name]
        try:
            lines = build(Renderer(texts), family, kind, language)
        except MasterError as error:
            raise MasterError(f"{where}: {error}")
        errors += [f"{name}:{number}: {message}" for number, message in check_file(family, kind, language, lines)]
        built.append((name, lines))
    names = [name.lower() for name, _ in built]
    errors += [f"{name}: written twice" for name in sorted({n for n in names if names.count(n) > 1})]
    if errors:
        raise MasterError("\n".join(errors))
    os.makedirs(target, exist_ok=True)
    for name, lines in built:
        write_lines(os.path.join(target, name), lines)
    return len(built)


def main(argv):
    return run_generator(argv, ["master folder", "program folder"], generate, MasterError,
                         lambda count: f"{count} files written to {argv[2]} ({len(LANGUAGES)} languages)")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
