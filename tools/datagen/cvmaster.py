"""Loading the master tables of the CV description files.

The master folder holds:
  texts.tsv            key, then one column per language (de nl en es fr)
  families/<name>.tsv  one CV table per decoder family or variant
  outputs.tsv          which file is written from which table, and how

A family table is a base plus its differences: "@base" names the table it
starts from, and every row replaces the row of that CV in the base.
"""

import os
import re

LANGUAGES = ("de", "nl", "en", "es", "fr")

# Suffix forms of the file names, by language, as the readers spell them.
SUFFIX_FORMS = {
    "U": ("", "_NL", "_EN", "_ES", "_FR"),
    "L": ("", "_nl", "_en", "_es", "_fr"),
    "A": ("", "nl", "en", "es", "fr"),
}

# The word each language uses in text line 1 of an unused CV; the program
# searches for exactly these texts.
NOT_USED_WORDS = {
    "de": "Nicht verwendet",
    "nl": "Niet gebruikt",
    "en": "Not used",
    "es": "no utilizado",
    "fr": "non utilisé",
}

RULE_SETS = ("vehicleA", "vehicleB", "trailer", "xt")


class MasterError(Exception):
    """A master table that cannot be used; the text names file and line."""


class CvRow:
    def __init__(self, cv, factory, permitted, marker, key, k):
        self.cv = cv
        self.factory = factory
        self.permitted = permitted
        self.marker = marker
        self.key = key
        self.k = k


class Family:
    def __init__(self, name):
        self.name = name
        self.count = 0
        self.rules = ""
        self.label = ""
        self.rows = {}


def read_tsv(path):
    """Yields (line number, cells) for the non-empty, non-comment lines."""
    try:
        with open(path, encoding="utf-8") as handle:
            lines = handle.read().split("\n")
    except OSError as error:
        raise MasterError(f"{path}: cannot be read ({error.strerror})")
    for number, line in enumerate(lines, start=1):
        if line.strip() == "" or line.startswith("#"):
            continue
        yield number, line.rstrip("\r").split("\t")


def load_texts(folder):
    path = os.path.join(folder, "texts.tsv")
    texts = {}
    for number, cells in read_tsv(path):
        if len(cells) != 1 + len(LANGUAGES):
            raise MasterError(f"{path}:{number}: expected {1 + len(LANGUAGES)} columns, found {len(cells)}")
        key = cells[0]
        if key in texts:
            raise MasterError(f"{path}:{number}: text '{key}' is defined twice")
        for language, cell in zip(LANGUAGES, cells[1:]):
            if cell.strip() == "":
                raise MasterError(f"{path}:{number}: text '{key}' has no {language} translation")
        texts[key] = dict(zip(LANGUAGES, cells[1:]))
    return texts


def parse_cv_range(text, where):
    match = re.fullmatch(r"(\d+)(?:-(\d+))?", text)
    if not match:
        raise MasterError(f"{where}: '{text}' is not a CV number or range")
    first = int(match.group(1))
    last = int(match.group(2) or first)
    if not 1 <= first <= last <= 255:
        raise MasterError(f"{where}: CV range '{text}' lies outside 1 to 255")
    return first, last


def parameter(expression, cv, where):
    """The {k} of a row: empty, a number, "n+c", "n-c" or "c-n"."""
    if expression == "":
        return None
    match = re.fullmatch(r"(?:(\d+)|n([+-]\d+)|(\d+)-n)", expression)
    if not match:
        raise MasterError(f"{where}: parameter '{expression}' is not of the form 7, n+7, n-7 or 7-n")
    if match.group(1):
        return int(match.group(1))
    if match.group(2):
        return cv + int(match.group(2))
    return int(match.group(3)) - cv


def load_family(folder, name, texts, loading=()):
    if name in loading:
        raise MasterError(f"family '{name}' is its own base")
    path = os.path.join(folder, "families", name + ".tsv")
    if not os.path.exists(path):
        raise MasterError(f"{path}: family table missing")
    family = Family(name)
    for number, cells in read_tsv(path):
        where = f"{path}:{number}"
        if cells[0].startswith("@"):
            directive, _, value = cells[0].partition(" ")
            if directive == "@base":
                base = load_family(folder, value, texts, loading + (name,))
                family.count, family.rules, family.label = base.count, base.rules, base.label
                family.rows = dict(base.rows)
            elif directive == "@count":
                family.count = int(value)
            elif directive == "@rules":
                if value not in RULE_SETS:
                    raise MasterError(f"{where}: unknown rule set '{value}'")
                family.rules = value
            elif directive == "@label":
                family.label = value
            else:
                raise MasterError(f"{where}: unknown directive '{directive}'")
            continue
        if len(cells) not in (5, 6):
            raise MasterError(f"{where}: expected 5 or 6 columns, found {len(cells)}")
        first, last = parse_cv_range(cells[0], where)
        factory, permitted, marker, key = cells[1:5]
        for suffix in (".d", ".e"):
            if key + suffix not in texts:
                raise MasterError(f"{where}: text '{key}{suffix}' is not in texts.tsv")
        for cv in range(first, last + 1):
            k = parameter(cells[5] if len(cells) == 6 else "", cv, where)
            family.rows[cv] = CvRow(cv, factory, permitted, marker, key, k)
    if not family.rules or family.count <= 0:
        raise MasterError(f"{path}: family needs @rules and @count (directly or from its base)")
    return family


def expand_names(pattern):
    """(file name, language) pairs of one output pattern."""
    for form, suffixes in SUFFIX_FORMS.items():
        placeholder = "{" + form + "}"
        if placeholder in pattern:
            return [(pattern.replace(placeholder, s), lang) for s, lang in zip(suffixes, LANGUAGES)]
    return [(pattern, "de")]


def load_outputs(folder):
    path = os.path.join(folder, "outputs.tsv")
    outputs = []
    for number, cells in read_tsv(path):
        if len(cells) != 3:
            raise MasterError(f"{path}:{number}: expected 3 columns, found {len(cells)}")
        pattern, family, kind = cells
        for name, language in expand_names(pattern):
            outputs.append((name, family, kind, language, f"{path}:{number}"))
    return outputs
