"""The permitted-values forms that the program's value check can cut.

The value check cuts a permitted-values text by position: " / " between the
pieces of a slash list, ", " between the one-character parts of a comma list,
" - " inside a range, " oder " and " und " as words, " + " in front of an
addend. A text that is cut in another place admits values nobody meant, so
every text is checked here against the form its CV is checked with.
"""

import re

NUMBER = r"\d{1,3}"
RANGE = r" {0,3}\d{1,3} - \d{1,3}"
SLASH_PIECE = f"(?:{RANGE}|{NUMBER})"


def _range_ok(text):
    match = re.fullmatch(r" {0,3}(\d{1,3}) - (\d{1,3})", text) or re.fullmatch(r"(\d{1,3}) oder (\d{1,3})", text)
    if not match:
        return False
    low, high = int(match.group(1)), int(match.group(2))
    return low <= high <= 255


def _slash_ok(text, limit):
    if not re.fullmatch(f"{SLASH_PIECE}(?: / {SLASH_PIECE})*", text):
        return False
    pieces = text.split(" / ")
    return len(pieces) <= limit and all(_range_ok(p) for p in pieces if "-" in p)


def check_range(text):
    if text == "0" or _range_ok(text):
        return None
    return "a range 'lo - hi' or 'lo oder hi' (or exactly '0')"


def check_slash(text):
    return None if _slash_ok(text, 10) else "a slash list 'a / b / c - d' of at most 10 pieces"


def check_fixed_extension(text):
    # Only the first four pieces are the text's own; the check adds 64 to 192.
    return None if _slash_ok(text, 4) else "a slash list of at most 4 pieces"


def check_comma(text):
    # Parts 1 to 3 are one character each; parts 4 and 5 are always the range.
    if re.fullmatch(r"\d, \d, \d und \d{1,3} - \d{1,3}", text):
        return None
    return "a comma list 'a, b, c und lo - hi' with one-digit values"


def check_bit7(text):
    match = re.fullmatch(r"\d - (\d+) und (\d+)", text)
    # The upper bound is cut as long as the last part plus one character.
    if match and len(match.group(1)) - 1 <= len(match.group(2)) <= len(match.group(1)):
        return None
    return "the form 'lo - hi und c' with a one-digit lo"


def check_fixed25(text):
    # The check uses its own fixed set; the text shows the same set.
    return None if text == "0 / 1 / 4 / 16 / 17 / 20" else "the text '0 / 1 / 4 / 16 / 17 / 20'"


def check_cv22(text):
    # Checked as a slash list by some families and as a range by others.
    if check_range(text) is None or check_slash(text) is None:
        return None
    return "a range or a slash list"


def check_xt_bits(text):
    if _range_ok(text) or re.fullmatch(r"\d{1,3}(?: / \d{1,3})*(?: \+ \d{1,3})*(?: oder \d{1,3})*", text):
        return None
    return "a bit list 'a / b + c oder d' or a range"


def check_xt_path(text):
    if text == "0":
        return None
    if "-" in text:
        return check_range(text)
    if "oder" in text:
        if re.fullmatch(r"\d{1,3}(?: / \d{1,3})* \+ \d{1,3} oder \d{1,3}", text):
            return None
        return "a range written 'a / b + lo oder hi'"
    if "/" in text:
        pieces = text.split(" / ")
        if re.fullmatch(r"\d{1,3}(?: / \d{1,3})*", text) and len(pieces) <= 12:
            return None
        return "a receiver slash list of at most 12 numbers"
    return "a text the module check can cut (a lone value admits only 0)"


def _in(cv, spec):
    return any(low <= cv <= high for low, high in spec)


VEHICLE_A = [
    ([(19, 19), (57, 57), (60, 60), (111, 111), (160, 160), (162, 173), (176, 177), (180, 188), (190, 200)],
     check_slash),
    ([(58, 58), (189, 189)], check_comma),
    ([(62, 62)], check_fixed_extension),
    ([(161, 161)], check_bit7),
    ([(22, 22)], check_cv22),
]
VEHICLE_B = [
    ([(19, 19), (57, 57), (60, 60), (111, 111), (160, 175)], check_slash),
    ([(25, 25)], check_fixed25),
    ([(58, 58)], check_comma),
    ([(62, 62)], check_fixed_extension),
    ([(22, 22)], check_cv22),
]
TRAILER = [
    ([(19, 19), (57, 57), (60, 60), (111, 111), (160, 160), (162, 181)], check_slash),
    ([(58, 58)], check_comma),
    ([(62, 62)], check_fixed_extension),
    # The read of a trailer decoder puts the vehicles' CV22 texts here too.
    ([(22, 22)], check_cv22),
]
XT = [
    ([(120, 135), (140, 155), (168, 175)], check_xt_bits),
    # The second module kind takes the vehicle rules, which cut CV58 as a comma list; the
    # module's own range rule reads the same text from its first number to its last.
    ([(58, 58)], check_comma),
]

TABLES = {
    "vehicleA": (VEHICLE_A, check_range),
    "vehicleB": (VEHICLE_B, check_range),
    "trailer": (TRAILER, check_range),
    "xt": (XT, check_xt_path),
}


def check_permitted(rules, cv, text):
    """None when the text fits the form that CV is checked with, else the form."""
    table, default = TABLES[rules]
    for spec, check in table:
        if _in(cv, spec):
            return check(text)
    return default(text)
