"""Checks of the generated lines against what the program's readers rely on.

Each check returns (line number, message) pairs; line numbers count from 1.
"""

import re

from cvforms import check_permitted
from cvmaster import NOT_USED_WORDS

MAX_FIELDS = 16
MAX_LIST_LINES = 256  # header and CV1 to CV255: rows end at 256
MAX_BLOCKS = 256
MAX_BLOCK_LINES = 70
PERMITTED = 12  # index of the permitted-values field
MARKER = 13

# Tails that the read of a decoder cuts off the CV22 and CV56 lines and
# replaces; the rest of the line must stay a valid line.
TAIL_CHANGES = (
    (22, 13, "4 / 8 / 16;--", "4 / 8 / 16"),
    (22, 10, "4 - 127;--", "4 - 127"),
    (56, 10, "0 - 7;--", "0 - 7"),
)


def check_encoding(lines):
    problems = []
    for number, line in enumerate(lines, start=1):
        try:
            line.encode("cp1252")
        except UnicodeEncodeError as error:
            problems.append((number, f"character '{line[error.start]}' is not in the Windows-1252 code page"))
        if "\r" in line or "\n" in line:
            problems.append((number, "line break inside a line"))
    return problems


def check_list_line(family, number, line, full_list):
    problems = []
    fields = line.split(";")
    if len(fields) > MAX_FIELDS:
        return [(number, f"{len(fields)} fields, at most {MAX_FIELDS} are read")]
    if len(fields) != MARKER + 1:
        return [(number, f"{len(fields)} fields where {MARKER + 1} were written (a ';' in a text?)")]
    if not fields[0].isdigit():
        return [(number, f"CV number '{fields[0]}' is not a number")]
    cv = int(fields[0])
    for field in fields[:-1]:
        if field.count("$") > 1:
            problems.append((number, "a field with two '$': only the first becomes a line break"))
    form = check_permitted(family.rules, cv, fields[PERMITTED])
    if form:
        problems.append((number, f"CV{cv} permitted values '{fields[PERMITTED]}' are not {form}"))
    if full_list and family.rules != "xt":
        for tail_cv, length, replacement, expected in TAIL_CHANGES:
            if cv != tail_cv:
                continue
            changed = (line[:-length] + replacement).split(";")
            if (
                len(changed) != len(fields)
                or not changed[PERMITTED].strip().endswith(expected)
                or check_permitted(family.rules, cv, changed[PERMITTED]) is not None
            ):
                problems.append((number, f"CV{cv} line does not take the {length}-character tail '{replacement}'"))
    return problems


# What the automatic editors accept in the CVs a preset sets.
PRESET_BOUNDS = {
    100: {10, 11, 14, 15},
    103: range(0, 64),
    104: range(1, 64),
    105: range(1, 29),
    106: range(1, 64),
    109: range(1, 64),
    110: range(1, 29),
    111: {1, 123},
    112: range(0, 256),
}


def check_preset(lines):
    problems = []
    for cv, accepted in PRESET_BOUNDS.items():
        if cv >= len(lines):
            problems.append((len(lines), f"no line for CV{cv}"))
            continue
        value = lines[cv].split(";")[1]
        if not value.isdigit() or int(value) not in accepted:
            problems.append((cv + 1, f"CV{cv} preset value '{value}' is not one the automatic editors accept"))
    return problems


def check_list(family, kind, lines):
    full_list = kind.startswith("list")
    problems = []
    if kind.startswith("listpreset"):
        problems += check_preset(lines)
    if full_list and len(lines) > MAX_LIST_LINES:
        problems.append((len(lines), f"{len(lines)} lines, at most {MAX_LIST_LINES} fit the CV table"))
    if full_list and lines and "*" in lines[0]:
        # A saved list keeps the firmware variant behind a "*" appended to this header.
        problems.append((1, "the header holds '*', which starts the firmware suffix of a saved list"))
    body = lines[1:] if full_list else lines
    first = 2 if full_list else 1
    for number, line in enumerate(body, start=first):
        problems += check_list_line(family, number, line, full_list)
    if full_list:
        for number, line in enumerate(body, start=1):
            if line.split(";")[0] != str(number):
                problems.append((number + 1, f"line for CV{number} names CV{line.split(';')[0]}"))
                break
    return problems


def check_blocks(family, language, lines):
    problems = []
    position = 0
    blocks = 0
    while position < len(lines):
        header = lines[position]
        number = position + 1
        if re.fullmatch(r"CV160\d+", header):
            # The list loaders' copy of the CV160 block, checked by check_cv160.
            position += 1 + int(header[4:])
            continue
        match = re.fullmatch(r"(\d{3});(\d+)", header)
        if not match:
            problems.append((number, f"'{header}' is not a block header 'NNN;n'"))
            break
        cv, count = int(match.group(1)), int(match.group(2))
        blocks += 1
        if not 1 <= count <= MAX_BLOCK_LINES:
            problems.append((number, f"block of {count} lines, 1 to {MAX_BLOCK_LINES} allowed"))
        text = lines[position + 1 : position + 1 + count]
        if len(text) != count:
            problems.append((number, f"block announces {count} lines, the file ends after {len(text)}"))
            break
        for offset, line in enumerate(text, start=1):
            if line.strip() == "":
                problems.append((number + offset, "empty text line (it ends what the display shows)"))
        word = NOT_USED_WORDS[language]
        unused = cv not in family.rows
        if unused and word not in text[0]:
            problems.append((number + 1, f"unused CV{cv} lacks '{word}' in its first line"))
        if not unused and word in text[0]:
            problems.append((number + 1, f"CV{cv} is used but its first line says '{word}'"))
        position += 1 + count
    if blocks > MAX_BLOCKS:
        problems.append((len(lines), f"{blocks} blocks, at most {MAX_BLOCKS} are read"))
    return problems


def check_cv160(kind, lines):
    """The read of a decoder takes the first line that holds "160" as the
    CV160 header; the list loaders take the first line beginning "CV160"."""
    problems = []
    holding = [i for i, line in enumerate(lines) if "160" in line]
    if holding and not lines[holding[0]].startswith("160;"):
        problems.append((holding[0] + 1, "first line holding '160' is not the CV160 block header '160;n'"))
    if kind == "exp160":
        starts = [i for i, line in enumerate(lines) if line.startswith("CV160")]
        if not starts or not lines[starts[0]][4:].isdigit():
            problems.append((len(lines), "no line 'CV160' followed by the count"))
        elif len(lines) - starts[0] - 1 < int(lines[starts[0]][4:]):
            problems.append((starts[0] + 1, "the CV160 block ends before its count"))
    return problems


def check_file(family, kind, language, lines):
    problems = check_encoding(lines)
    if kind.startswith("list") or kind.startswith("lines"):
        problems += check_list(family, kind, lines)
    else:
        problems += check_blocks(family, language, lines)
        problems += check_cv160(kind, lines)
    return problems
