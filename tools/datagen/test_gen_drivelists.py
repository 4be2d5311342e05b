"""Tests of the drive list generator: run with
    python3 -m unittest discover -s tools/datagen
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_drivelists  # noqa: E402
from gen_drivelists import MasterError  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SHIPPED = os.path.join(REPO, "ordavi", "data", "drives")

STEPS = " ".join(str(40 + 4 * step) for step in range(1, 29))
GOOD = (
    f"Werk\tWerk\t48\t142\t100\t200\t{STEPS}\n"
    "@editor\tCI_26\t67\t142\t50\t100\n"
    "@editor\tCI_46\t67\t142\t50\t100\n"
)


def generate(master_text):
    """The error text of a run over the master, empty when it passed; nothing may be written
    when it fails."""
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "drives.tsv"), "w", encoding="utf-8") as handle:
            handle.write(master_text)
        target = os.path.join(folder, "out")
        try:
            gen_drivelists.generate(folder, target)
            return ""
        except MasterError as error:
            assert not os.path.exists(target), "nothing may be written when a check fails"
            return str(error)


class ShippedListsTest(unittest.TestCase):
    def test_every_list_the_program_names_is_written(self):
        with tempfile.TemporaryDirectory() as target:
            gen_drivelists.generate(SHIPPED, target)
            steps = set(os.listdir(os.path.join(target, "FS_listen")))
            brakes = set(os.listdir(os.path.join(target, "ABS_listen")))
            for drive in ("CI26_12", "CI26_24", "CI46_12", "CI46_24", "Werk"):
                self.assertIn(f"FS_{drive}.fcr", steps)
                self.assertIn(f"FS_{drive}_CV2_CV5.fcr", steps)
            for name in ("CI_26_12", "CI_26_24", "CI_46_12", "CI_46_24", "Werk", "CI_26", "CI_46"):
                self.assertIn(f"{name}.bcr", brakes)
            with open(os.path.join(target, "FS_listen", "FS_Werk_CV2_CV5.fcr"), "rb") as handle:
                data = handle.read()
            self.assertEqual(data, "CV-Nummer;CV-Wert;CV-Text\r\n2;45;Anfahrgeschwindigkeit\r\n"
                                   "5;168;Höchstgeschwindigkeit\r\n".encode("cp1252"))


class CheckTest(unittest.TestCase):
    def test_good_master_passes(self):
        self.assertEqual(generate(GOOD), "")

    def test_faults_name_the_master_line(self):
        rising = STEPS.replace("48 52", "52 48")
        cases = [
            (GOOD.replace("\t200\t", "\t300\t"), "drives.tsv:1: CV54 value 300 outside 0 to 255"),
            (GOOD.replace("\t48\t142", "\t0\t142"), "drives.tsv:1: the braking editor refuses"),
            (GOOD.replace(STEPS, rising), "drives.tsv:1: the speed steps of Werk must rise"),
            (GOOD.replace(STEPS, STEPS.replace("152", "170")), "must rise up to at most 168"),
            (GOOD.replace(STEPS, STEPS + " 160"), "drives.tsv:1: Werk has 29 speed steps"),
            (GOOD.replace(STEPS, "2 " + STEPS.split(" ", 1)[1]), "fails the start and top speed checks"),
            (GOOD.replace("\t48\t142\t100\t200", "\t47\t142\t100\t200"), "Werk.bcr differs from the braking editor"),
            (GOOD.replace("@editor\tCI_46\t67", "@editor\tCI_46\t66"), "drives.tsv:3: CI_46 is not one of"),
            (GOOD.replace("@editor\tCI_46\t67\t142\t50\t100\n", ""), "no list for the braking editor's preset CI_46"),
            (GOOD.replace("\t142\t100", "\tviel\t100"), "drives.tsv:1: 'viel' is not a whole number"),
        ]
        for master, expected in cases:
            with self.subTest(expected=expected):
                self.assertIn(expected, generate(master))

    def test_a_description_with_a_semicolon_breaks_the_line(self):
        original = gen_drivelists.BRAKE_LINES
        gen_drivelists.BRAKE_LINES = [(48, "Bremswert; neu")] + original[1:]
        try:
            self.assertIn("is not a line of CV48", generate(GOOD))
        finally:
            gen_drivelists.BRAKE_LINES = original


if __name__ == "__main__":
    unittest.main()
