"""Tests of the CV file generator: run with
    python3 -m unittest discover -s tools/datagen
"""

import itertools
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_cvfiles  # noqa: E402
from cvchecks import check_preset  # noqa: E402
from cvforms import check_permitted  # noqa: E402
from cvmaster import MasterError  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SHIPPED = os.path.join(REPO, "ordavi", "data", "cv")

TEXTS = {
    "hdr.list": "Liste {f}",
    "unused.d": "Nicht verwendet|Niet gebruikt|Not used|CV no utilizado|CV non utilisé",
    "unused.e": "Keine Funktion.",
    "plain.d": "CV {n}",
    "plain.e": "Erklärung {n}.",
}


def write_master(folder, family_rows, texts=None, count=60, outputs="CV_Standart_x{A}.txt\tfam\tlist\nCV_exp_x{U}.txt\tfam\texp\n"):
    os.makedirs(os.path.join(folder, "families"))
    lines = []
    for key, value in (texts or TEXTS).items():
        cells = value.split("|") if "|" in value and key == "unused.d" else [value] * 5
        lines.append("\t".join([key] + cells))
    with open(os.path.join(folder, "texts.tsv"), "w", encoding="utf-8") as handle:
        handle.write("\n".join(lines) + "\n")
    with open(os.path.join(folder, "families", "fam.tsv"), "w", encoding="utf-8") as handle:
        handle.write(f"@label X\n@rules vehicleB\n@count {count}\n" + family_rows)
    with open(os.path.join(folder, "outputs.tsv"), "w", encoding="utf-8") as handle:
        handle.write(outputs)


GOOD_ROWS = (
    "1-21\t0\t0 - 255\t--\tplain\n22\t0\t  0 - 255\trot\tplain\n23-60\t0\t0 - 255\t--\tplain\n"
    "25\t0\t0 / 1 / 4 / 16 / 17 / 20\t--\tplain\n58\t0\t0, 1, 2 und 10 - 255\t--\tplain\n"
)


class ShippedFilesTest(unittest.TestCase):
    def test_every_reader_name_is_written_in_cp1252_with_cr_lf(self):
        with tempfile.TemporaryDirectory() as target:
            gen_cvfiles.generate(SHIPPED, target)
            names = set(os.listdir(target))
            for name in (
                "CV_exp.txt", "CV_exp_FR.txt", "CV_Standart180_NL.txt", "CV_Standart172.txt",
                "CV_exp_Mai10_4.txt", "CV_Standart_Mai10_4.txt", "CV_Standart172_Mai10_6.txt",
                "CV_exp_mv07_F4_EN.txt", "CV_Standart_mv08_F3es.txt", "CV_exp_mv08_V1_NL.txt",
                "CV_Standart_receiver_nl.txt", "CV_exp_Receiver_240216_fr_neu.txt",
                "CV_Standart_Receiver_270222_nl.txt", "CV_exp_mv07LCnl.txt", "CV_Standart_mv08Tacho.txt",
                "CV_Standart_an07_V1es.txt", "CV_exp_v1_6_ES.txt", "CV_Standart_November12_5_NL.txt",
                "CV_Standart180_v1_FR.txt",
            ):
                self.assertIn(name, names)
            with open(os.path.join(target, "CV_exp_FR.txt"), "rb") as handle:
                data = handle.read()
            self.assertIn("é".encode("cp1252"), data)
            self.assertEqual(data.count(b"\n"), data.count(b"\r\n"))

    def test_speed_steps_of_the_newer_layout_hold_what_a_complement_to_184_can(self):
        # A decoder of the newer layout keeps each step's complement to 184 beside it: its lists
        # permit CV5 and CV70 to CV97 0 to 184 with factory values inside; the older layout's
        # lists keep 0 to 255.
        steps = [5] + list(range(70, 98))
        with tempfile.TemporaryDirectory() as target:
            gen_cvfiles.generate(SHIPPED, target)

            def fields(name, cv):
                with open(os.path.join(target, name), "rb") as handle:
                    return handle.read().decode("cp1252").split("\r\n")[cv].split(";")

            for name, top in (
                ("CV_Standart180.txt", 184), ("CV_Standart180_v1_FR.txt", 184), ("CV_MV04_Bus_V3_08_EN.txt", 184),
                ("CV_Standart172.txt", 255), ("CV_Standart_mv07.txt", 255), ("CV_MV04_FW_V1_09.txt", 255),
            ):
                for cv in steps:
                    with self.subTest(name=name, cv=cv):
                        line = fields(name, cv)
                        self.assertEqual(line[12], f"0 - {top}")
                        self.assertLessEqual(int(line[1]), top)
                        self.assertLessEqual(int(line[2]), top)
            self.assertEqual([fields("CV_Standart180.txt", cv)[1] for cv in (5, 70, 84, 97)], ["184", "184", "92", "7"])

    def test_automatic_presets_differ_only_in_distance_control_and_light_2(self):
        # Each language's presets are its standard list with the preset values.
        families = {
            "MV05": ("", "CV_Standart172_v1_5{U}.txt"), "MV06": ("", "CV_Standart172_v1_6{U}.txt"),
            "MV07": ("", "CV_Standart_mv07{A}.txt"), "MV08": ("", "CV_Standart_mv08{A}.txt"),
            "MV04_08": ("_08", "CV_Standart180{U}.txt"), "MV04_09": ("_09", "CV_Standart172{U}.txt"),
        }
        languages = (("", ""), ("_NL", "nl"), ("_EN", "en"), ("_ES", "es"), ("_FR", "fr"))
        distance = {"Bus": ("15", "15", "14", "14"), "FW": ("11", "11", "10", "10")}
        common = {103: "20", 104: "5", 105: "10", 106: "2", 109: "5", 110: "10", 112: "3"}
        with tempfile.TemporaryDirectory() as target:
            gen_cvfiles.generate(SHIPPED, target)

            def read(name):
                with open(os.path.join(target, name), "rb") as handle:
                    return handle.read().decode("cp1252").split("\r\n")[:-1]

            for (family, (suffix, standard)), (upper, glued) in itertools.product(families.items(), languages):
                base = read(standard.replace("{U}", upper).replace("{A}", glued))
                for kind in ("Bus", "FW"):
                    for n in range(1, 5):
                        name = f"CV_{family[:4]}_{kind}_V{n}{suffix}{upper}.txt"
                        with self.subTest(name=name):
                            lines = read(name)
                            self.assertEqual(len(lines), len(base))
                            values = dict(common)
                            values[100] = distance[kind][n - 1]
                            values[111] = "123" if n % 2 == 0 else "1"
                            for cv, (line, standard_line) in enumerate(zip(lines, base)):
                                fields, standard_fields = line.split(";"), standard_line.split(";")
                                if cv in values:
                                    self.assertEqual(fields[1], values[cv], f"CV{cv}")
                                    fields[1] = standard_fields[1]
                                self.assertEqual(fields, standard_fields, f"line {cv + 1}")

    def test_preset_values_outside_the_editors_bounds_are_reported(self):
        lines = ["header"] + [f"{cv};5;5;x" for cv in range(1, 113)]
        lines[100] = "100;15;0;x"
        lines[105] = "105;29;5;x"
        lines[111] = "111;0;0;x"
        self.assertEqual([number for number, _ in check_preset(lines)], [106, 112])


class CheckTest(unittest.TestCase):
    def run_generator(self, rows, **master):
        with tempfile.TemporaryDirectory() as folder:
            write_master(os.path.join(folder, "m"), rows, **master)
            target = os.path.join(folder, "out")
            try:
                gen_cvfiles.generate(os.path.join(folder, "m"), target)
                return ""
            except MasterError as error:
                self.assertFalse(os.path.exists(target), "nothing may be written when a check fails")
                return str(error)

    def test_good_master_passes(self):
        self.assertEqual(self.run_generator(GOOD_ROWS), "")

    def test_faults_are_reported_with_file_and_line(self):
        cases = [
            # CV22 permitted text too long for the replaced tails
            (GOOD_ROWS.replace("  0 - 255\trot", "0 - 255 und mehr\trot"), "CV_Standart_x.txt:23: CV22 line"),
            # CV56 text of another length: its last 10 characters are replaced
            (GOOD_ROWS + "56\t0\t0 - 63 x\t--\tplain\n", "CV_Standart_x.txt:57: CV56 permitted"),
            # a slash list cut in the wrong place
            (GOOD_ROWS + "19\t0\t0 / 1 /2\t--\tplain\n", "CV_Standart_x.txt:20: CV19 permitted"),
            # a comma list with a two-digit single value
            (GOOD_ROWS + "58\t0\t0, 10, 2 und 10 - 255\t--\tplain\n", "CV_Standart_x.txt:59: CV58 permitted"),
            # a range where the check expects one
            (GOOD_ROWS + "30\t0\t5 bis 9\t--\tplain\n", "CV_Standart_x.txt:31: CV30 permitted"),
        ]
        for rows, expected in cases:
            with self.subTest(expected=expected):
                self.assertIn(expected, self.run_generator(rows))

    def test_list_header_with_a_star(self):
        texts = dict(TEXTS, **{"hdr.list": "Liste * {f}"})
        self.assertIn("CV_Standart_x.txt:1: the header holds '*'", self.run_generator(GOOD_ROWS, texts=texts))

    def test_description_with_a_semicolon_breaks_the_fields(self):
        texts = dict(TEXTS, **{"plain.d": "CV {n}; Teil"})
        self.assertIn("fields where 14 were written", self.run_generator(GOOD_ROWS, texts=texts))

    def test_unused_cv_must_say_so_in_every_language(self):
        texts = dict(TEXTS, **{"unused.d": "Nicht verwendet|Niet gebruikt|Unused|CV no utilizado|CV non utilisé"})
        rows = GOOD_ROWS.replace("23-60", "24-60")
        self.assertIn("CV_exp_x_EN.txt:", self.run_generator(rows, texts=texts))
        self.assertIn("unused CV23 lacks 'Not used'", self.run_generator(rows, texts=texts))

    def test_text_mentioning_160_before_the_cv160_block(self):
        rows = GOOD_ROWS.replace("23-60", "23-159") + "160\t0\t0 / 1\t--\tplain\n"
        texts = dict(TEXTS, **{"plain.e": "Wert bis 160 für CV {n}."})
        outputs = "CV_exp_x_V1{U}.txt\tfam\texp160\nCV_exp_x{U}.txt\tfam\texp\n"
        message = self.run_generator(rows, texts=texts, count=160, outputs=outputs)
        self.assertIn("CV_exp_x.txt:", message)
        self.assertIn("first line holding '160' is not the CV160 block header", message)


class PermittedFormsTest(unittest.TestCase):
    def test_forms_by_rule_table(self):
        cases = [
            ("vehicleB", 19, "0 / 1 / 4 - 7", True),
            ("vehicleB", 19, "0/1", False),
            ("vehicleB", 25, "0 / 1 / 4 / 16 / 17 / 20", True),
            ("vehicleA", 25, "0 / 1 / 4 / 16 / 17 / 20", False),
            ("vehicleA", 161, "0 - 127 und 128", True),
            ("vehicleB", 161, "0 - 127 und 128", False),
            ("vehicleB", 58, "0, 1, 2 und 10 - 255", True),
            ("vehicleB", 62, "0 / 1 / 2 / 3 / 4", False),
            ("vehicleB", 69, "5 oder 9", True),
            ("vehicleB", 30, "7", False),
            ("vehicleB", 30, "0", True),
            ("xt", 30, "1 / 2 / 12", True),
            ("xt", 30, "5", False),
            ("xt", 120, "0 / 1 / 2 / 4 + 8 + 16 oder 128", True),
            ("xt", 58, "0, 1, 2 und 3 - 255", True),
            ("xt", 58, "0 - 255", False),
        ]
        for rules, cv, text, good in cases:
            with self.subTest(rules=rules, cv=cv, text=text):
                self.assertEqual(check_permitted(rules, cv, text) is None, good)


if __name__ == "__main__":
    unittest.main()
