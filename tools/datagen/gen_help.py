#!/usr/bin/env python3
"""Writes the help texts of the program folder: CV_Hilfe.txt from the CV master
tables, and Hilfe_Gattung01.txt from its master text.

    python3 tools/datagen/gen_help.py <CV master folder> <help master folder> <program folder>

CV_Hilfe.txt holds, for every CV 1 to 255 that a family describes, a heading
("CV", a blank, the number right-aligned in three places, the German
description and a colon), then one line per language and meaning, each starting with its
language tag ("de: " to "fr: ") and ending with the family groups that give
the CV that meaning. The search window reads it: a line that begins with "CV"
in any case is a heading whose number ends in character 6, and a click on any
listed line whose last three characters are a number jumps to that CV. The
generated lines are checked against these rules before anything is written.
Both files are CP1252 with CR LF, each written through a temporary file.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from cvmaster import LANGUAGES, MasterError, load_family, load_outputs, load_texts, read_tsv  # noqa: E402
from datafile import run_generator, write_lines  # noqa: E402

HELP_FILE = "CV_Hilfe.txt"
CLASS_HELP_FILE = "Hilfe_Gattung01.txt"
UNUSED = "unused"
HEADING = re.compile(r"CV [ \d]{2}\d", re.IGNORECASE)


class Group:
    def __init__(self, prefixes, names):
        self.prefixes = prefixes
        self.names = names


def load_groups(folder):
    path = os.path.join(folder, "groups.tsv")
    groups = []
    for number, cells in read_tsv(path):
        if len(cells) != 2 + len(LANGUAGES):
            raise MasterError(f"{path}:{number}: expected {2 + len(LANGUAGES)} columns, found {len(cells)}")
        groups.append(Group(cells[1].split(","), dict(zip(LANGUAGES, cells[2:]))))
    return groups


def group_of(groups, family_name):
    for group in groups:
        if any(family_name.startswith(prefix) for prefix in group.prefixes):
            return group
    raise MasterError(f"family '{family_name}' belongs to no group of groups.tsv")


def render(texts, key, language, cv, k):
    value = texts[key][language].replace("{n}", str(cv)).replace("{f}", "")
    return value.replace("{k}", "" if k is None else str(k))


def meanings_by_cv(cv_master, groups):
    """{cv: [(texts per language, [groups])]} in the order the outputs name the families."""
    texts = load_texts(cv_master)
    families = []
    for _, family_name, _, _, _ in load_outputs(cv_master):
        if family_name not in families:
            families.append(family_name)
    meanings = {}
    for family_name in families:
        family = load_family(cv_master, family_name, texts)
        group = group_of(groups, family_name)
        for cv, row in sorted(family.rows.items()):
            if row.key == UNUSED or cv > min(family.count, 255):
                continue
            meaning = {
                language: (
                    render(texts, row.key + ".d", language, cv, row.k),
                    " ".join(part.strip() for part in render(texts, row.key + ".e", language, cv, row.k).split("|")),
                )
                for language in LANGUAGES
            }
            entries = meanings.setdefault(cv, [])
            for known, known_groups in entries:
                if known == meaning:
                    if group not in known_groups:
                        known_groups.append(group)
                    break
            else:
                entries.append((meaning, [group]))
    return meanings


def help_lines(meanings):
    lines = []
    for cv in sorted(meanings):
        entries = meanings[cv]
        # The colon closes the title, so that a title ending in a number is not read as a CV.
        lines.append(f"CV {cv:>3} {entries[0][0]['de'][0]}:")
        for meaning, groups in entries:
            for language in LANGUAGES:
                description, explanation = meaning[language]
                named = ", ".join(group.names[language] for group in groups)
                lines.append(f"{language}: {description}: {explanation} ({named})")
    return lines


def check_help(lines):
    """(line number, problem) for each line that the search would read wrongly."""
    problems = []
    seen = set()
    for number, line in enumerate(lines, start=1):
        if line.lower().startswith("cv"):
            if not HEADING.match(line):
                problems.append((number, "begins with 'CV' but is no heading 'CV' + blank + number in three places"))
            else:
                cv = int(line[3:6])
                if not 1 <= cv <= 255 or cv in seen:
                    problems.append((number, f"heading of CV{cv}: outside 1 to 255 or given twice"))
                seen.add(cv)
        if line[-1:].isdigit():
            problems.append((number, "ends in a digit: a click on it would choose a CV"))
        try:
            line.encode("cp1252")
        except UnicodeEncodeError as error:
            problems.append((number, f"character '{line[error.start]}' is not in the Windows-1252 code page"))
    return problems


def class_help_lines(help_master):
    path = os.path.join(help_master, CLASS_HELP_FILE)
    try:
        with open(path, encoding="utf-8") as handle:
            lines = [line.rstrip("\r\n") for line in handle]
    except OSError as error:
        raise MasterError(f"{path}: cannot be read ({error.strerror})")
    lines = [line for line in lines if not line.startswith("#")]
    while lines and lines[0] == "":
        lines.pop(0)
    for number, line in enumerate(lines, start=1):
        try:
            line.encode("cp1252")
        except UnicodeEncodeError as error:
            raise MasterError(f"{path}: shipped line {number}: '{line[error.start]}' is not in Windows-1252")
    return lines


def generate(cv_master, help_master, target):
    lines = help_lines(meanings_by_cv(cv_master, load_groups(help_master)))
    problems = check_help(lines)
    if problems:
        raise MasterError("\n".join(f"{HELP_FILE}:{number}: {problem}" for number, problem in problems))
    class_help = class_help_lines(help_master)
    os.makedirs(target, exist_ok=True)
    write_lines(os.path.join(target, HELP_FILE), lines)
    write_lines(os.path.join(target, CLASS_HELP_FILE), class_help)
    return len(lines)


def main(argv):
    return run_generator(argv, ["CV master folder", "help master folder", "program folder"], generate, MasterError,
                         lambda count: f"{HELP_FILE} ({count} lines) and {CLASS_HELP_FILE} written to {argv[3]}")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
