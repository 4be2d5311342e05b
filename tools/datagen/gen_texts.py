#!/usr/bin/env python3
"""Write the fifteen language files from the master text tables.

Usage: gen_texts.py MASTER_DIR OUT_DIR

MASTER_DIR holds var.tsv, mnu.tsv and cap.tsv: one row per text number with
the German, Dutch, English, Spanish and French wording side by side, and a
last column naming where the program shows the text (window, role, what is
joined to it). That column is for the people who word the texts: it is never
written to a language file. Each
language gets <Prefix>_var.txt, <Prefix>_mnu.txt and <Prefix>_cap.txt in
CP1252 with CR LF, where line n is entry n. Every line starts with the number
in four characters (the readers skip it); caption and menu lines end with a
tab, because their readers cut the text at the first tab. Numbers without a
row still get their line, so the numbering holds.

Any broken constraint that the program's readers rely on stops the run with a
message naming the row, and no file is written.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from datafile import ENCODING, encode_lines, run_generator, write_files  # noqa: E402

LANGUAGES = ["Deutsch", "Dutch", "English", "Spanisch", "Franz"]
TABLES = {"var": 1000, "mnu": 500, "cap": 1000}

# Maintenance entry texts: the first two characters are the code written to
# the decoder, so they must be the same in every language.
MAINTENANCE_HEADER = [327, 328, 329]
MAINTENANCE_LOG = (
    list(range(337, 353))
    + list(range(357, 374))
    + list(range(377, 381))
    + list(range(387, 392))
)

# Characters of message 601 that the identity caption shows as a short word.
SHORT_WORD_601 = {"Deutsch": (1, 4), "Dutch": (1, 5), "English": (1, 5),
                  "Spanisch": (13, 17), "Franz": (15, 19)}

# Numbers the main window reads; none may be empty in any language.
MAIN_CAPTIONS = list(range(872, 885)) + [358]
MAIN_MENUS = [n for n in range(1, 128)
              if n not in (11, 25, 28, 31, 47, 54, 61, 66, 68, 69, 70, 71, 79)] + list(range(176, 192))

# Numbers the receiver set-up windows, presets and help viewers read; none may be empty in any
# language.
RECEIVER_TEXTS = {
    "var": (list(range(39, 54)) + list(range(55, 61)) + list(range(62, 77))
            + [95, 153, 178, 179, 180, 181, 191, 229, 237, 238, 290, 479, 480, 486, 522, 577, 578]
            + list(range(138, 145)) + list(range(150, 161))
            + list(range(539, 553)) + list(range(557, 572)) + list(range(582, 593))),
    "cap": (list(range(122, 126)) + list(range(134, 203)) + [330, 384, 904, 989, 990]
            + list(range(343, 352)) + list(range(495, 537)) + list(range(539, 543))
            + list(range(545, 550)) + list(range(552, 558)) + list(range(560, 567))
            + list(range(582, 595)) + list(range(831, 838)) + list(range(865, 869))
            + list(range(937, 955))),
    "mnu": [144, 145, 146, 147, 148, 150, 151, 152, 153, 154],
}


# Captions that a window shows as headings over columns: the texts of the
# columns stand apart by runs of two or more blanks.
COLUMN_HEADINGS = {41: 3, 432: 3, 846: 3, 847: 3, 848: 3}


class MasterError(Exception):
    pass


def read_table(path, table):
    """Return {number: [text per language]} with the source line of each row."""
    rows = {}
    where = {}
    with open(path, encoding="utf-8", newline="") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            at = f"{os.path.basename(path)}:{lineno}"
            fields = line.split("\t")
            if len(fields) not in (1 + len(LANGUAGES), 2 + len(LANGUAGES)):
                raise MasterError(f"{at}: expected {1 + len(LANGUAGES)} "
                                  f"tab-separated fields and a column of "
                                  f"places of use, found {len(fields)}")
            texts = fields[1:1 + len(LANGUAGES)]
            try:
                number = int(fields[0])
            except ValueError:
                raise MasterError(f"{at}: '{fields[0]}' is not a number")
            if not 1 <= number <= TABLES[table]:
                raise MasterError(f"{at}: {table} {number} outside 1.."
                                  f"{TABLES[table]}")
            if number in rows:
                raise MasterError(f"{at}: {table} {number} already defined "
                                  f"at {where[number]}")
            for lang, text in zip(LANGUAGES, texts):
                try:
                    text.encode(ENCODING)
                except UnicodeEncodeError as e:
                    raise MasterError(f"{at}: {table} {number} ({lang}) holds "
                                      f"{text[e.start]!r}, not in CP1252")
            rows[number] = texts
            where[number] = at
    return rows, where


def check(tables, where):
    def text(table, number, lang):
        row = tables[table].get(number)
        return row[LANGUAGES.index(lang)] if row else ""

    def fail(table, number, lang, why):
        at = where[table].get(number, "no row")
        raise MasterError(f"{at}: {table} {number} ({lang}): {why}")

    for lang in LANGUAGES:
        step = text("var", 301, lang)
        if len(step) != 9 or " " in step:
            fail("var", 301, lang, f"{step!r} must be nine characters "
                 "without a blank")
        for n in (298, 299):
            if len(text("var", n, lang)) <= 4:
                fail("var", n, lang, "must be longer than four characters")
        if text("var", 298, lang) == text("var", 299, lang):
            fail("var", 299, lang, "must differ from text 298")
        seen = {}
        for n in (873, 886, 887):
            t = text("cap", n, lang)
            if not t or t in seen:
                fail("cap", n, lang, "must be set and differ from captions "
                     "873, 886 and 887")
            seen[t] = n
        for n in MAIN_CAPTIONS:
            if not text("cap", n, lang):
                fail("cap", n, lang, "the main window needs this caption")
        for n in MAIN_MENUS:
            if not text("mnu", n, lang):
                fail("mnu", n, lang, "the main window needs this menu text")
        for table, numbers in RECEIVER_TEXTS.items():
            for n in numbers:
                if not text(table, n, lang):
                    fail(table, n, lang, "the receiver set-up needs this text")
        first, last = SHORT_WORD_601[lang]
        word = text("var", 601, lang)[first - 1:last]
        if len(word) != last - first + 1 or " " in word:
            fail("var", 601, lang, f"characters {first} to {last} must be a "
                 f"word, found {word!r}")
        if not any("Berechnete" in text("var", n, lang)
                   for n in (303, 304, 305, 306, 575)):
            fail("var", 575, lang, "the battery list heading must contain "
                 "'Berechnete' (saved lists are cut there)")
        for n, columns in COLUMN_HEADINGS.items():
            parts = re.split(r"\s{2,}", text("cap", n, lang).strip())
            if len(parts) != columns:
                fail("cap", n, lang, f"must give {columns} column texts "
                     f"parted by two or more blanks, found {len(parts)}")
        low = text("var", 514, lang)
        if len(low) < 26 or low[24] != " ":
            fail("var", 514, lang, "is shown as characters 5-24 and 26 on; "
                 "character 25 must be a blank")
        if len(text("var", 521, lang)) < 10:
            fail("var", 521, lang, "is read from its tenth character; "
                 "too short")

    codes = {}
    for n in MAINTENANCE_HEADER + MAINTENANCE_LOG:
        for lang in LANGUAGES:
            t = text("var", n, lang)
            code = t[:2]
            if len(t) < 4 or not code.isdigit() or t[2] != " ":
                fail("var", n, lang, "a maintenance entry starts with its "
                     "two-digit code and a blank")
            if codes.setdefault(n, code) != code:
                fail("var", n, lang, f"code {code} differs from "
                     f"{codes[n]} of the German row")
        is_header = n in MAINTENANCE_HEADER
        if is_header != codes[n].startswith("0"):
            fail("var", n, "all", "header codes start with 0, log codes "
                 "never do")
    if len(set(codes.values())) != len(codes):
        raise MasterError("maintenance entry codes are not unique")


def render(table, rows, lang_index):
    last = max(rows) if rows else 0
    lines = []
    for n in range(1, last + 1):
        row = rows.get(n)
        body = row[lang_index] if row else ""
        if table != "var":
            body += "\t"
        lines.append(f"{n:04d}{body}")
    return encode_lines(lines)


def generate(master_dir, out_dir):
    tables, where = {}, {}
    for table in TABLES:
        path = os.path.join(master_dir, f"{table}.tsv")
        if not os.path.isfile(path):
            raise MasterError(f"{path}: master table missing")
        tables[table], where[table] = read_table(path, table)
    check(tables, where)
    outputs = {}
    for i, lang in enumerate(LANGUAGES):
        for table in TABLES:
            outputs[f"{lang}_{table}.txt"] = render(table, tables[table], i)
    return write_files(out_dir, outputs)


def main(argv):
    return run_generator(argv, ["master folder", "program folder"], generate, (MasterError, OSError))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
